#!/usr/bin/env bash
# values.f (mode 0) under valgrind's memcheck with APPWRAP_DISPLAY=none and
# DISPLAY unset: no error, no memory definitely lost.
# Usage: memcheck.sh PROGRAM
set -u
program=$1 suppressions=$(cd "$(dirname "$0")/../demos" && pwd)/memcheck.supp
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
env -u DISPLAY APPWRAP_DISPLAY=none valgrind -q --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --suppressions="$suppressions" \
  "$program" <<<0 >out 2>err
status=$?
grep -v '^apptoolkit: app_ask' err >&2
[ "$status" -eq 0 ] || fail "exit status $status under memcheck"
grep -q '^done$' out || fail "the program did not end: $(cat out)"
echo "memcheck: clean"
