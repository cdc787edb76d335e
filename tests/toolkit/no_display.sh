#!/usr/bin/env bash
# Without a display app_new_app writes one line on standard error that
# says what to do, and returns NULL (the probe then prints "no app").
# Usage: no_display.sh PROBE
set -u
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
for display in unset ":97" ""; do
  if [ "$display" = unset ]; then
    env -u DISPLAY "$1" window main >"$scratch/out" 2>"$scratch/err"
  else
    DISPLAY=$display "$1" window main >"$scratch/out" 2>"$scratch/err"
  fi
  status=$?
  [ "$status" -eq 0 ] || fail "DISPLAY=$display: exit status $status"
  [ "$(cat "$scratch/out")" = "no app" ] || fail "DISPLAY=$display: stdout: $(cat "$scratch/out")"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] &&
    grep -q 'no X display could be opened.*DISPLAY.*xvfb-run.*APPWRAP_DISPLAY=none.*without windows.*APPWRAP_DISPLAY=web.*browser' "$scratch/err" ||
    fail "DISPLAY=$display: stderr: $(cat "$scratch/err")"
done
echo "no display: $(cat "$scratch/err")"
