#!/usr/bin/env bash
# The page's messages checked (messages.js) against the basic controls
# program; it must then end by itself, having written its trace.
#   messages.sh PROGRAM NODE WS_MODULE
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/common.sh"
source "$here/../../support/web_address.sh"
program=$1 node=$2 ws=$3
use_scratch

APPWRAP_DISPLAY=web "$program" >"$scratch/out" 2>"$scratch/err" &
pid=$!
watch_process "$pid"
address=$(wait_web_address "$scratch/err" "$pid")
[ -n "$address" ] || fail "no address line: $(cat "$scratch/err")"
"$node" "$here/messages.js" "$address" "$scratch/err" "$ws" || fail "the messages' checks failed"
wait_exit "$pid" 10 "the program after Ctrl+Q" || fail "the program failed"
[ "$(tail -n 2 "$scratch/out")" = "quit
loop ended" ] || fail "the trace ends: $(tail -n 3 "$scratch/out")"
echo "ok"
