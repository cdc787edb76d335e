#!/usr/bin/env bash
# Runs values.f with APPWRAP_DISPLAY=none and DISPLAY unset: its
# standard output and error (each dialog's line) must be the expected ones.
# Where a display is given (with-xvfb.sh), the values read back and the
# drawings saved must also be those of the same program on it, with windows.
# Usage: values.sh PROGRAM EXPECTED_OUT EXPECTED_ERR
set -u
program=$1 expected_out=$2 expected_err=$3
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
runner=()
[[ $program == *.exe ]] && runner=(wine)
display=${DISPLAY:-}
# run MODE NAME ENV_ARG...: the program under env ENV_ARG... in the folder
# NAME, its output in NAME.out and NAME.err, CR LF made LF
run() {
  local mode=$1 name=$2 status
  shift 2
  mkdir "$scratch/$name"
  (cd "$scratch/$name" && timeout 60 env "$@" "${runner[@]}" "$program" <<<"$mode" \
    >"$scratch/$name.raw" 2>"$scratch/$name.rawerr")
  status=$?
  tr -d '\r' <"$scratch/$name.raw" >"$scratch/$name.out"
  tr -d '\r' <"$scratch/$name.rawerr" >"$scratch/$name.err"
  [ "$status" -eq 0 ] || { cat "$scratch/$name.err" >&2; fail "$name: exit status $status"; }
}
# With windows first: under Wine a run without a display leaves Wine's
# desktop without one for the runs after it.
if [ -n "$display" ]; then
  run 1 windows DISPLAY="$display"
  run 1 values -u DISPLAY APPWRAP_DISPLAY=none
  diff -u "$scratch/windows.out" "$scratch/values.out" ||
    fail "values read back without a display differ from those with windows (- windows, + none)"
  # (Where PDF is not written, both refuse it with the same line.)
  diff -u "$scratch/windows.err" "$scratch/values.err" ||
    fail "standard error without a display differs from that with windows (- windows, + none)"
  for file in first.png second.png second.svg; do
    cmp "$scratch/windows/$file" "$scratch/values/$file" ||
      fail "$file saved without a display differs from the one saved with windows"
  done
  # A PDF carries the time it was made: the same kind of file, where written.
  for run in windows values; do
    [ ! -e "$scratch/$run/second.pdf" ] || [ "$(head -c 5 "$scratch/$run/second.pdf")" = "%PDF-" ] ||
      fail "$run: second.pdf is no PDF"
  done
fi
run 0 none -u DISPLAY APPWRAP_DISPLAY=none
diff -u "$expected_out" "$scratch/none.out" || fail "standard output differs (- expected, + actual)"
diff -u "$expected_err" "$scratch/none.err" || fail "standard error differs (- expected, + actual)"
cat "$scratch/none.err"
echo "values kept and dialogs answered without a display"
