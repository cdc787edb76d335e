#!/usr/bin/env bash
# Runs a program and compares its standard output, and the recording
# toolkit's trace when a trace file is expected, with the expected files.
# Usage: expect_output.sh EXPECTED_STDOUT EXPECTED_TRACE|- PROGRAM [ARGS...]
set -u
# shellcheck source=../../support/common.sh
source "$(dirname "$0")/../../support/common.sh"
expected_out=$1 expected_trace=$2
shift 2
use_scratch
work=$scratch
export APPWRAP_DOUBLE_TRACE="$work/trace"
"$@" >"$work/out" 2>"$work/err"
status=$?
failed=0
if [ "$status" -ne 0 ]; then
  echo "exit status $status; standard error:" >&2
  cat "$work/err" >&2
  failed=1
fi
if ! diff -u "$expected_out" "$work/out"; then
  echo "standard output differs (- expected, + actual)" >&2
  failed=1
fi
if [ "$expected_trace" != "-" ] && ! diff -u "$expected_trace" "$work/trace"; then
  echo "calls to the toolkit differ (- expected, + actual)" >&2
  failed=1
fi
exit $failed
