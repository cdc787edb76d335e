# shellcheck shell=bash
# The browser tours' shell functions, over browser.js (run inside
# with-browser.sh, which gives APPWRAP_BROWSER_PORT and APPWRAP_BROWSER_JS):
#   web_start OUT ERR PROGRAM [ARGS...]  starts PROGRAM under APPWRAP_DISPLAY=web
#                                        (a free port), its output in OUT and ERR
#                                        (line-buffered with LINE_BUFFERED), and
#                                        waits for its address: sets web_pid,
#                                        web_address
#   web_errors ERR                       fails unless ERR holds the address line only
#   browse STEP ARGS...                  one step of browser.js (see there); fails
#                                        the test when the step fails
# Each wait is bounded by APPWRAP_BROWSER_WAIT seconds (default 10).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=web_address.sh
source "$(dirname "${BASH_SOURCE[0]}")/web_address.sh"

[ -n "${APPWRAP_BROWSER_PORT:-}" ] || fail "no browser: run the test inside with-browser.sh"

browse() { node "$APPWRAP_BROWSER_JS" "$@" || fail "the browser step '$*' failed"; }

web_start() {
  local out=$1 err=$2
  shift 2
  # shellcheck disable=SC2031 # the preload is the program's alone
  # Under the sanitizers the preload comes before their run-time library,
  # which they would refuse.
  APPWRAP_DISPLAY=web LD_PRELOAD=${LINE_BUFFERED:-} \
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "$@" >"$out" 2>"$err" &
  web_pid=$!
  watch_process "$web_pid"
  web_address=$(wait_web_address "$err" "$web_pid" "${APPWRAP_BROWSER_WAIT:-10}")
  [ -n "$web_address" ] && return 0
  cat "$err" >&2
  fail "$(basename "$1") gave no address to open"
}

web_errors() {
  local others
  others=$(grep -Ev "^appwrap: open $web_address_pattern\$" "$1")
  [ -z "$others" ] || fail "standard error has more than the address: $others"
  [ "$(grep -c . "$1")" -eq 1 ] || fail "standard error has $(grep -c . "$1") address lines"
}
