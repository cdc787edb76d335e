#!/usr/bin/env bash
# A program shown in the browser ends when it is told to (SIGTERM, as kill
# and timeout send it): libf2c's handler calls exit while the program
# waits for the page, and nothing may hold the exit up.
#   terminate.sh PROGRAM
set -u
source "$(dirname "$0")/../../support/common.sh"
source "$(dirname "$0")/../../support/web_address.sh"
use_scratch

APPWRAP_DISPLAY=web "$1" >"$scratch/out" 2>"$scratch/err" &
pid=$!
[ -n "$(wait_web_address "$scratch/err" "$pid")" ] || fail "no address line: $(cat "$scratch/err")"
sleep 0.3 # into the loop, waiting for the page
kill -TERM "$pid"
for ((i = 0; i < 100; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  fail "still running 5 s after SIGTERM"
fi
wait "$pid"
echo "ended by SIGTERM with status $?"
