#!/usr/bin/env bash
# Text measured without a display is measured as on the display: measure's
# lines (a font's height, a table of widths) the same with APPWRAP_DISPLAY=none
# and DISPLAY unset as on the display, at the screen's scale and at 1.5.
# Runs inside with-xvfb.sh. Usage: measure.sh PROGRAM
set -u
program=$1
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
for scale in "" 1.5; do
  APPWRAP_SCALE=$scale "$program" >"$scratch/windows" 2>&1 || fail "on the display: $(cat "$scratch/windows")"
  env -u DISPLAY APPWRAP_DISPLAY=none APPWRAP_SCALE=$scale "$program" >"$scratch/none" 2>&1 ||
    fail "without a display: $(cat "$scratch/none")"
  diff -u "$scratch/windows" "$scratch/none" ||
    fail "scale '$scale': measures without a display differ (- display, + none)"
  cat "$scratch/none"
done
