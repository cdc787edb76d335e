#!/usr/bin/env bash
# APPWRAP_DISPLAY chooses the backend; a value it does not know (or a bad
# port) makes app_new_app write one line saying what it takes and return
# NULL (the probe then prints "no app"), whatever the display.
# Usage: display_choice.sh PROBE
set -u
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
while IFS='|' read -r value expected; do
  APPWRAP_DISPLAY=$value "$1" window main >"$scratch/out" 2>"$scratch/err"
  status=$?
  [ "$status" -eq 0 ] || fail "APPWRAP_DISPLAY=$value: exit status $status"
  [ "$(cat "$scratch/out")" = "no app" ] || fail "APPWRAP_DISPLAY=$value: stdout: $(cat "$scratch/out")"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q -- "APPWRAP_DISPLAY is \"$value\": $expected" "$scratch/err" ||
    fail "APPWRAP_DISPLAY=$value: stderr: $(cat "$scratch/err")"
done <<'CASES'
bogus|APPWRAP_DISPLAY must be unset .*, none .* or web\[:PORT\]
WEB|APPWRAP_DISPLAY must be unset
none |APPWRAP_DISPLAY must be unset
web:0|the port after "web:" must be a number from 1 to 65535
web:65536|the port after "web:" must be a number from 1 to 65535
web:80x|the port after "web:" must be a number from 1 to 65535
web:|the port after "web:" must be a number from 1 to 65535
webs|APPWRAP_DISPLAY must be unset
CASES
echo "display choice: $(cat "$scratch/err")"
