#!/usr/bin/env bash
# The README's plot: its code is demos/plot/plot.f as it stands, and the
# program saves plot.png, the very pixels its window then shows, and ends
# with status 0 when the window is closed. Runs inside with-xvfb.sh.
# Usage: plot_check.sh PROGRAM SOURCE README PNG_PROBE WM_CLOSE SCREENSHOT_DIR
#   A Windows build (PROGRAM.exe) runs under Wine (inside
#   tests/wine/with-wine.sh) and is given the toolkit probe (.exe) in place
#   of WM_CLOSE: the client area's place in the frame Wine draws comes from
#   it, and Alt+F4 closes the window.
set -u
program=$1 source=$2 readme=$3 probe=$4 wm_close=$5 shots=$6
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../support/geometry.sh
source "$support/geometry.sh"
client_x=0 client_y=0 run=()
if [[ $program == *.exe ]]; then
  toolkit_geometry "$wm_close"
  run=(wine)
fi
# The first fortran block of the README's section "Plotting".
awk '/^### / {section = ($0 == "### Plotting")} section && /^```fortran$/ {on = 1; next}
  on && /^```$/ {exit} on' "$readme" | diff -u "$source" - ||
  fail "the README's plot differs from $source (- file, + README)"
use_scratch
cd "$scratch" || exit 1
# An older plot.png is replaced whole.
echo "an older file" >plot.png
"${run[@]}" "$program" >out 2>err &
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Damped oscillation")
[ "$("$probe" plot.png size)" = "560 360" ] || fail "plot.png is not 560 by 360 when the window shows"
[ "$(ls | tr '\n' ' ')" = "err out plot.png " ] || fail "files left beside plot.png: $(ls)"
mkdir -p "$shots"
cp plot.png "$shots/plot_saved.png"
for _ in $(seq 100); do
  xdo_screenshot "$win" "$shots/plot.png"
  [ "$("$probe" "$shots/plot.png" differ plot.png "$client_x" "$client_y")" = 0 ] && break
  sleep 0.05
done
differ=$("$probe" "$shots/plot.png" differ plot.png "$client_x" "$client_y")
[ "$differ" = 0 ] || fail "plot.png differs from the window in $differ pixels"
xdo_close_program "$win" "$pid" "$program" "$wm_close" 5
[ ! -s out ] && [ ! -s err ] || fail "the plot wrote: $(cat out err)"
echo "plot as the README shows it"
