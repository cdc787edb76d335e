#!/usr/bin/env bash
# The plot example and the heat example's --save, run with APPWRAP_DISPLAY=none
# and DISPLAY unset, save PNG files byte for byte the ones they save on the
# display (where the plot's window shows the very same pixels, see
# tests/drawing/plot_check.sh). Runs inside with-xvfb.sh; a Windows build
# (.exe) under Wine, closed by Alt+F4 (WM_CLOSE none).
# Usage: same_pixels.sh PLOT HEAT WM_CLOSE
set -u
plot=$1 heat=$2 wm_close=$3
# shellcheck source=../support/xdo.sh
source "$(dirname "$0")/../support/xdo.sh"
use_scratch
runner=()
[[ $plot == *.exe ]] && runner=(wine)
mkdir "$scratch/windows" "$scratch/none"
# On the display: the plot saves, then shows its window until it is closed.
cd "$scratch/windows" || exit 1
xdo_start_program out err "$plot"
win=$(xdo_wait_window "Damped oscillation")
xdo_close_program "$win" "$pid" "$plot" "$wm_close" 5
"${runner[@]}" "$heat" --save . >heat.out 2>&1 || fail "heat --save on the display: $(cat heat.out)"
# Without one: the plot's MAIN_LOOP returns at once, so it ends by itself.
cd "$scratch/none" || exit 1
env -u DISPLAY APPWRAP_DISPLAY=none timeout 30 "${runner[@]}" "$plot" >out 2>err ||
  fail "the plot without a display: exit status $?: $(cat err)"
[ ! -s out ] && [ ! -s err ] || fail "the plot without a display wrote: $(cat out err)"
env -u DISPLAY APPWRAP_DISPLAY=none timeout 60 "${runner[@]}" "$heat" --save . >heat.out 2>&1 ||
  fail "heat --save without a display: $(cat heat.out)"
[ ! -s heat.out ] || fail "heat --save without a display wrote: $(cat heat.out)"
for png in plot.png heat-field.png heat-cuts.png; do
  [ -s "$scratch/windows/$png" ] || fail "$png was not saved on the display"
  cmp "$scratch/windows/$png" "$scratch/none/$png" ||
    fail "$png saved without a display differs from the one saved on it"
  echo "$png: $(stat -c %s "$png") bytes, the same both ways"
done
