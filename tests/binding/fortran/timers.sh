#!/usr/bin/env bash
# Runs timers.f: the timed run must write every check OK (its figures go
# into the test's log), and each bad interval ends the program with status
# 1 and one line naming the entry point.
# Usage: timers.sh PROGRAM (under a display)
set -u
program=$1
# shellcheck source=../../support/common.sh
source "$(dirname "$0")/../../support/common.sh"
use_scratch
runner=()
[[ $program == *.exe ]] && runner=(wine)
timeout 60 "${runner[@]}" "$program" <<<0 >"$scratch/out" 2>"$scratch/err"
status=$?
tr -d '\r' <"$scratch/out" >"$scratch/lines" # Windows ends lines in CR LF
cat "$scratch/lines"
cat "$scratch/err" >&2
[ "$status" -eq 0 ] || fail "timed run: exit status $status"
grep -q BAD "$scratch/lines" && fail "a check above is BAD"
[ "$(grep -c 'OK$' "$scratch/lines")" -eq 8 ] || fail "not every check ran"
grep -q ' interval *100' "$scratch/lines" || fail "GET_CONTROL_VALUE does not give the new interval"
for row in "1|new_timer|the interval holds 0 milliseconds; give 1 or more" \
  "2|set_control_value|the interval holds -3 milliseconds; give 1 or more"; do
  IFS='|' read -r mode entry what <<<"$row"
  timeout 60 "${runner[@]}" "$program" <<<"$mode" >/dev/null 2>"$scratch/err"
  status=$?
  err=$(tr -d '\r' <"$scratch/err")
  [ "$status" -eq 1 ] && [ "$err" = "appwrap: $entry: $what" ] ||
    fail "mode $mode: status $status, stderr '$err', expected 1 and 'appwrap: $entry: $what'"
  echo "mode $mode: $err"
done
