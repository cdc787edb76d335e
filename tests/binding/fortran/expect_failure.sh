#!/usr/bin/env bash
# Runs a program that must fail: checks its exit status and that standard
# error is exactly one line, matching a pattern (grep -E).
# Usage: expect_failure.sh STATUS PATTERN PROGRAM [ARGS...]
set -u
# shellcheck source=../../support/common.sh
source "$(dirname "$0")/../../support/common.sh"
want=$1 pattern=$2
shift 2
use_scratch
err=$scratch/err
"$@" 2>"$err"
status=$?
cat "$err" >&2
[ "$status" -eq "$want" ] || fail "exit status $status, expected $want"
[ "$(wc -l <"$err")" -eq 1 ] || fail "$(wc -l <"$err") lines on stderr, expected one"
grep -qE -- "$pattern" "$err" || fail "stderr does not match '$pattern'"
