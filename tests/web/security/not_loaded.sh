#!/usr/bin/env bash
# The server's library is loaded only where a server starts: a program on
# the native windows runs without it; the server program loads it.
#   not_loaded.sh NATIVE_PROGRAM SERVER_PROGRAM
set -u
source "$(dirname "$0")/../../support/common.sh"
source "$(dirname "$0")/../../support/web_address.sh"
use_scratch
LD_DEBUG=libs "$1" 2>"$scratch/native" || fail "the native program failed: $(tail -5 "$scratch/native")"
grep -q 'calling init:.*libapptoolkit' "$scratch/native" || fail "no loader trace of the toolkit"
grep -q libcivetweb "$scratch/native" && fail "the native program loaded civetweb"
# The same trace of a program that starts a server names it.
LD_DEBUG=libs "$2" 0 2>"$scratch/server" &
pid=$!
watch_process "$pid"
wait_web_address "$scratch/server" "$pid" 5 >/dev/null
grep -q 'calling init:.*libcivetweb' "$scratch/server" || fail "the server did not load civetweb"
echo "ok: civetweb loaded by the server only"
