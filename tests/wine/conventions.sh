#!/usr/bin/env bash
# The binding's conventions test (tests/binding/fortran) for a Windows
# build, under Wine: the same program and the recording toolkit, the same
# expected output and calls except that a text dialog's answer comes back
# with '\' for '/', as the platform writes paths.
# Usage: conventions.sh EXPECTED_STDOUT EXPECTED_TRACE PROGRAM.exe (inside with-wine.sh)
set -u
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
# The answers are the bracketed fields; no other one holds a '/'.
sed '/^\[/ s|/|\\|g' "$1" >"$scratch/expected.out"
cmp -s "$1" "$scratch/expected.out" && fail "no slashed answer in $1 to turn into backslashes"
# gfortran ends its lines in CR LF on Windows; a pipe keeps its lines and
# the binding's in order.
exec bash "$(dirname "$0")/../binding/fortran/expect_output.sh" "$scratch/expected.out" "$2" \
  bash -c 'set -o pipefail; wine "$0" | tr -d "\r"' "$3"
