#!/usr/bin/env bash
# Without a display app_new_app writes one line on standard error that
# says what to do, and returns NULL (the probe then prints "no app").
# Usage: no_display.sh PROBE
set -u
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for display in unset ":97" ""; do
  if [ "$display" = unset ]; then
    env -u DISPLAY "$1" window main >"$scratch/out" 2>"$scratch/err"
  else
    DISPLAY=$display "$1" window main >"$scratch/out" 2>"$scratch/err"
  fi
  status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: DISPLAY=$display: exit status $status" >&2; exit 1; }
  [ "$(cat "$scratch/out")" = "no app" ] || { echo "FAIL: DISPLAY=$display: stdout: $(cat "$scratch/out")" >&2; exit 1; }
  [ "$(wc -l <"$scratch/err")" -eq 1 ] &&
    grep -q 'no X display could be opened.*DISPLAY.*xvfb-run' "$scratch/err" ||
    { echo "FAIL: DISPLAY=$display: stderr:" >&2; cat "$scratch/err" >&2; exit 1; }
done
echo "no display: $(cat "$scratch/err")"
