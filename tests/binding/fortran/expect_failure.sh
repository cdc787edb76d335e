#!/usr/bin/env bash
# Runs a program that must fail: checks its exit status and that standard
# error holds a line matching a pattern (grep -E).
# Usage: expect_failure.sh STATUS PATTERN PROGRAM [ARGS...]
set -u
want=$1 pattern=$2
shift 2
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$@" 2>"$err"
status=$?
cat "$err" >&2
[ "$status" -eq "$want" ] || { echo "FAIL: exit status $status, expected $want" >&2; exit 1; }
grep -qE -- "$pattern" "$err" || { echo "FAIL: no line matching '$pattern' on stderr" >&2; exit 1; }
