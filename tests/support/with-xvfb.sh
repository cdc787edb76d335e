#!/usr/bin/env bash
# Runs one command against a private Xvfb server on a free display number,
# then stops the server. Usage: with-xvfb.sh COMMAND [ARGS...]
set -u
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
use_scratch
mkfifo "$scratch/fd"
# -noreset: a server whose last client leaves would reset, and a program
# connecting meanwhile (after a helper such as the geometry probe) would fail.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/fd" >"$scratch/xvfb.log" 2>&1 &
watch_process $!
display=""
read -r -t 20 display <"$scratch/fd" || true
[ -n "$display" ] || fail "with-xvfb: Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$display"
"$@"
