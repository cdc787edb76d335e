#!/usr/bin/env bash
# Shows decor.f's log picture in its window as a user sees it: the screen
# the same pixels as the saved PNG, and clicks on the log axis coming back
# as the world points under them (decades evenly spaced). Runs inside
# with-xvfb.sh.
# Usage: decor_tour.sh PROGRAM PNG_PROBE WM_CLOSE SCREENSHOT_DIR
#   A Windows build (PROGRAM.exe) runs under Wine and is given the toolkit
#   probe in place of WM_CLOSE (the client area's place in Wine's frame);
#   Alt+F4 closes its window.
set -u
program=$1 probe=$2 wm_close=$3 shots=$4
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../support/geometry.sh
source "$support/geometry.sh"
client_x=0 client_y=0
[[ $program != *.exe ]] || toolkit_geometry "$wm_close"
use_scratch
cd "$scratch" || exit 1
mkdir -p "$shots"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
xdo_start_program out err "$program" 20
win=$(xdo_wait_window "Decoration test")
xdo_wait_file_line out '^shown$'
at_x=$((client_x + 10)) at_y=$((client_y + 10)) # the drawing in the window

# The window is drawn when its first paint reaches the screen: poll until
# the screen shows the saved picture.
differ=-1
for _ in $(seq 100); do
  xdo_screenshot "$win" "$shots/decor_log.png"
  differ=$("$probe" "$shots/decor_log.png" differ decor2.png $at_x $at_y)
  [ "$differ" = 0 ] && break
  sleep 0.05
done
[ "$differ" = 0 ] || fail "the screen differs from decor2.png in $differ pixels"

# Clicks at the decades: x = 1 on column 175, y = 10 on row 180; x = 2 on
# 275, y = 100 on row 100; halfway between 1 and 10 (row 220) is 10**0.5.
click=0
for spec in "175 180 1.00 10.00" "275 100 2.00 100.00" "225 220 1.50 3.16"; do
  read -r x y wx wy <<<"$spec"
  xdo_click "$win" $((at_x + x)) $((at_y + y))
  click=$((click + 1))
  want=$(printf 'point%8s%8s' "$wx" "$wy")
  for _ in $(seq 100); do
    grep -q "^$want\$" out && break
    sleep 0.05
  done
  grep -q "^$want\$" out || fail "click $click at ($x, $y): $(grep point out | tail -1), expected $want"
done

xdo_close_program "$win" "$pid" "$program" "$wm_close" 5
[ ! -s err ] || fail "standard error: $(cat err)"
echo "decor tour passed"
