#!/usr/bin/env bash
# The README's plot: its code is demos/plot/plot.f as it stands, and the
# program saves plot.png, the very pixels its window then shows, and ends
# with status 0 when the window is closed. Runs inside with-xvfb.sh.
# Usage: plot_check.sh PROGRAM SOURCE README PNG_PROBE WM_CLOSE SCREENSHOT_DIR
set -u
program=$1 source=$2 readme=$3 probe=$4 wm_close=$5 shots=$6
# shellcheck source=../support/xdo.sh
source "$(dirname "$0")/../support/xdo.sh"
# The first fortran block of the README's section "Plotting".
awk '/^### / {section = ($0 == "### Plotting")} section && /^```fortran$/ {on = 1; next}
  on && /^```$/ {exit} on' "$readme" | diff -u "$source" - ||
  fail "the README's plot differs from $source (- file, + README)"
use_scratch
cd "$scratch" || exit 1
"$program" >out 2>err &
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Damped oscillation")
[ -s plot.png ] || fail "no plot.png before the window was shown"
[ "$("$probe" plot.png size)" = "560 360" ] || fail "plot.png is not 560 by 360"
mkdir -p "$shots"
cp plot.png "$shots/plot_saved.png"
for _ in $(seq 100); do
  xdo_screenshot "$win" "$shots/plot.png"
  [ "$("$probe" "$shots/plot.png" differ plot.png 0 0)" = 0 ] && break
  sleep 0.05
done
differ=$("$probe" "$shots/plot.png" differ plot.png 0 0)
[ "$differ" = 0 ] || fail "plot.png differs from the window in $differ pixels"
"$wm_close" "$win" || fail "wm_close failed"
wait_exit "$pid" 5 "the program"
status=$?
[ "$status" -eq 0 ] || { cat err >&2; fail "exit status $status"; }
[ ! -s out ] && [ ! -s err ] || fail "the plot wrote: $(cat out err)"
echo "plot as the README shows it"
