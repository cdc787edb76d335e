#!/usr/bin/env bash
# The web server from outside: HTTP requests by curl (the token, fixed
# files, paths), then the socket's cases by client.js; the server must
# still answer after all of them, end cleanly and have written one line for
# each frame it ignored.
#   security.sh ECHO_SERVER CURL NODE
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/common.sh"
source "$here/../../support/web_address.sh"
server=$1 curl=$2 node=$3
[ -d "$here/node/node_modules/ws" ] ||
  fail "npm's ws is not installed in $here/node (run scripts/setup.sh)"
use_scratch

"$server" 0 2>"$scratch/stderr" &
pid=$!
watch_process "$pid"
address=$(wait_web_address "$scratch/stderr" "$pid" 5)
[[ "$address" =~ ^http://127\.0\.0\.1:([0-9]+)/\?token=([0-9a-f]{64})$ ]] ||
  fail "no address line: $(cat "$scratch/stderr")"
port=${BASH_REMATCH[1]} token=${BASH_REMATCH[2]}
base=http://127.0.0.1:$port
[ "$(grep -c . "$scratch/stderr")" = 1 ] || fail "more than the address line: $(cat "$scratch/stderr")"

# A second server on the same port says why it cannot start.
"$server" "$port" 2>"$scratch/second"
status=$?
[ "$status" = 2 ] && grep -q "cannot listen on 127.0.0.1:$port: .*in use" "$scratch/second" ||
  fail "a second server on port $port: status $status, $(cat "$scratch/second")"

# Bound to the loopback address only: nothing listens on the others.
for ip in $(hostname -I 2>/dev/null); do
  [[ "$ip" == 127.* ]] && continue
  "$curl" -s -o /dev/null --max-time 2 "http://$ip:$port/?token=$token" &&
    fail "the server answers on $ip"
done
ss -Hltn "sport = :$port" 2>/dev/null | grep -qv '127.0.0.1:' && fail "listening beyond 127.0.0.1: $(ss -Hltn "sport = :$port")"

# request CURL_ARGS...: prints "STATUS TYPE CACHE" and leaves the body in $scratch/body.
request() {
  "$curl" -s --max-time 5 -o "$scratch/body" -D "$scratch/headers" -w '%{http_code}' "$@"
  printf ' %s' "$(sed -n 's/^Content-Type: \([^;\r]*\).*/\1/ip' "$scratch/headers")"
  printf ' %s\n' "$(sed -n 's/^Cache-Control: \([^\r]*\).*/\1/ip' "$scratch/headers")"
}
other=$(printf '%064d' 0)
short=${token:0:32}
# URL after the base; the status, Content-Type and Cache-Control expected.
while IFS='|' read -r what target expected; do
  got=$(request --path-as-is "$base$target")
  [ "$got" = "$expected" ] || fail "$what ($target): '$got', expected '$expected'"
  case $expected in
  403*) [ "$(cat "$scratch/body")" = forbidden ] || fail "$what: body $(head -c 200 "$scratch/body")" ;;
  esac
done <<CASES
index without a token|/|403 text/plain no-store
index with an empty token|/?token=|403 text/plain no-store
index with another token of the same length|/?token=$other|403 text/plain no-store
index with the token's first half|/?token=$short|403 text/plain no-store
index with the token and one more digit|/?token=${token}0|403 text/plain no-store
script without a token|/app.js|403 text/plain no-store
a path without a token|/../etc/passwd|403 text/plain no-store
index|/?token=$token|200 text/html no-store
index by name|/index.html?token=$token|200 text/html no-store
script|/app.js?token=$token|200 text/javascript no-store
style sheet|/style.css?token=$token|200 text/css no-store
token after another field|/app.js?x=1&token=$token|200 text/javascript no-store
a name that is not the page's|/passwd?token=$token|404 text/plain no-store
a path up|/../etc/passwd?token=$token|404 text/plain no-store
a path up, encoded|/%2e%2e/%2e%2e/etc/passwd?token=$token|404 text/plain no-store
a page file by a path up|/x/../app.js?token=$token|404 text/plain no-store
a page file with a slash more|//app.js?token=$token|404 text/plain no-store
a page file in a folder|/page/app.js?token=$token|404 text/plain no-store
the build's copy|/page_files.cpp?token=$token|404 text/plain no-store
the socket by plain GET|/ws?token=$token|404 text/plain no-store
CASES
# The files served are the page's own, byte for byte.
request "$base/app.js?token=$token" >/dev/null
cmp -s "$scratch/body" "$here/../../../toolkit/web/page/app.js" || fail "app.js differs from the page's"
# An absolute path as the request's target: never a file.
for target in "/etc/passwd?token=$token" "$base/etc/passwd?token=$token" "file:///etc/passwd?token=$token"; do
  got=$(request --request-target "$target" "$base/")
  [[ "$got" == 200* ]] && fail "request target $target: $got"
  grep -q root: "$scratch/body" 2>/dev/null && fail "request target $target served /etc/passwd"
done
# A method other than GET, with the token.
got=$(request -X POST --data x "$base/app.js?token=$token")
[[ "$got" == 404* ]] || fail "POST: $got"
# Requests the server's library refuses itself: the same fixed short body,
# nothing naming the server.
raw_request() {
  exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "no connection for a raw request"
  printf '%b' "$1" >&3
  timeout 5 cat <&3 >"$scratch/raw"
  exec 3<&-
}
for bytes in 'GARBAGE\r\n\r\n' 'GET / HTTP/1.1\r\nHost: x\r\nContent-Length: abc\r\n\r\n' \
  'GET / HTTP/9.9\r\n\r\n'; do
  raw_request "$bytes"
  [ "$(sed -n '$p' "$scratch/raw")" = error ] || fail "raw request $bytes: $(cat "$scratch/raw")"
  grep -qi civetweb "$scratch/raw" && fail "raw request $bytes names the server: $(cat "$scratch/raw")"
done
echo "ok: HTTP requests: 403 without the token, the page's files by name, 404 otherwise"

"$node" "$here/client.js" "$address" || fail "the socket's cases"

wait_exit "$pid" 10 "the echo server" || fail "the echo server ended with $?"
# One line for each frame ignored, and nothing else of the frames.
expect_lines() {
  local n
  n=$(grep -c -- "$2" "$scratch/stderr")
  [ "$n" = "$1" ] || fail "$n lines '$2', expected $1: $(cat "$scratch/stderr")"
}
expect_lines 2 'sent a binary or unknown frame' # a binary frame, a reserved opcode
expect_lines 1 'sent a frame with reserved bits set'
expect_lines 1 'sent a continuation without a start'
expect_lines 1 'a replaced web page went on sending: closed'
expect_lines 1 'sent a fragmented message'
expect_lines 1 'sent a message over 1 MiB'
grep -E 'runtime error|AddressSanitizer' "$scratch/stderr" && fail "sanitizer report"
grep -q 'echo_server: [0-9]* pages' "$scratch/stderr" || fail "no end line: $(cat "$scratch/stderr")"
echo "ok: the server ended cleanly"
cat "$scratch/stderr"
