#!/usr/bin/env bash
# Works zoom.f's area as a user would: the wheel zooms around the pointer,
# a drag pans by its world length without a click, Home and a double click
# return to the program's scale, a click gives its world point in the view,
# the axes' values follow (points and views are printed in hundredths), and the readout shows on the screen only while
# the pointer is inside, never in the saved picture. Runs inside
# with-xvfb.sh.
# Usage: zoom_tour.sh PROGRAM PNG_PROBE WM_CLOSE SCREENSHOT_DIR
#   A Windows build (PROGRAM.exe) runs under Wine (inside
#   tests/wine/with-wine.sh) and is given the toolkit probe (.exe) in place
#   of WM_CLOSE, as in tests/drawing/drawing_tour.sh.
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
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
xdo_start_program out err "$program"
win=$(xdo_wait_window "Zoom test")
xdo_wait_file_line out '^shown$'
# The area's place in the window: 10, 10 of the client area.
at_x=$((client_x + 10)) at_y=$((client_y + 10))
pixel() { # FILE X Y, in the area's pixels
  "$probe" "$1" pixel $((at_x + $2)) $((at_y + $3))
}
# A screenshot once the pixel X Y of the area shows R G B.
shot_showing() { # NAME X Y "R G B"
  local i
  for ((i = 0; i < 100; i++)); do
    xdo_screenshot "$win" "$shots/$1.png"
    [ "$(pixel "$shots/$1.png" "$2" "$3")" = "$4" ] && return 0
    sleep 0.05
  done
  fail "$1: pixel ($2, $3) shows $(pixel "$shots/$1.png" "$2" "$3"), expected $4"
}
move() { xdo_move "$win" $((at_x + $1)) $((at_y + $2)); }
clicks=0
# click X Y LINE: a click in the area, and the line its hook prints.
click() {
  move "$1" "$2"
  xdotool click 1
  clicks=$((clicks + 1))
  xdo_wait_file_line out "$3"
  [ "$(grep -c '^point' out)" -eq "$clicks" ] || fail "$(grep -c '^point' out) clicks, expected $clicks"
}
# The x axis' values in the last SVG saved, in one line.
x_values() { grep -o '<text[^>]*y="276.5"[^>]*>[^<]*<' zoom.svg | sed 's/.*>//; s/<$//' | tr '\n' ' '; }
shot_showing start 225 140 "255 0 0"

# The program's scale: 0..30 by 0..24, 10 pixels a unit.
click 225 140 '^point  1500  1200 view     0  3000     0  2400 0$'
[ "$(x_values)" = "0 10 20 30 " ] || fail "the program's x values: $(x_values)"
# The wheel turned away once at (10, 16): 1.25 times nearer, (10, 16)
# still under the pointer; the red box's right end moves from column 275
# to 300.
move 175 100
xdotool click 4
shot_showing wheel_in 295 140 "255 0 0"
click 175 100 '^point  1000  1600 view   200  2600   320  2240 0$'
[ "$(x_values)" = "5 10 15 20 25 " ] || fail "the zoomed x values: $(x_values)"
# A click elsewhere gives its point in the view.
click 225 140 '^point  1400  1280 view   200  2600   320  2240 0$'
# A drag of 60 pixels right and 30 up: the view goes 4.8 left and 2.4 down,
# the box's left end from column 175 to 235; no click.
move 225 140
xdotool mousedown 1
move 255 125
move 285 110
xdotool mouseup 1
shot_showing dragged 200 140 "255 255 255"
click 225 140 '^point   920  1040 view  -280  2120    80  2000 0$'

# The readout: on the screen while the pointer is inside, not in the PNG;
# once the pointer has left, the screen is the saved picture.
shot_showing readout 400 4 "255 255 230"
[ "$("$probe" zoom.png size)" = "405 300" ] || fail "zoom.png is not 405 by 300"
[ "$("$probe" zoom.png pixel 400 4)" = "255 255 255" ] ||
  fail "the readout is in the saved picture"
xdo_move "$win" 3 3
shot_showing left 400 4 "255 255 255"
differ=$("$probe" "$shots/left.png" differ zoom.png $at_x $at_y)
[ "$differ" = 0 ] || fail "with the pointer outside, the screen differs from zoom.png in $differ pixels"

# Home, with the area focused by the clicks: the program's scale again.
xdotool key Home
shot_showing home 170 140 "255 255 255"
click 225 140 '^point  1500  1200 view     0  3000     0  2400 0$'
# Out twice, then a double click (its first click is a click) returns.
xdotool click 5
xdotool click 5
shot_showing wheel_out 185 140 "255 255 255"
click 225 140 '^point  1500  1200 view  -844  3844  -675  3075 0$'
sleep 1.1 # not a double click with the last one (FLTK counts up to a second)
xdotool click --repeat 2 --delay 80 1
clicks=$((clicks + 1))
shot_showing double_click 185 140 "255 0 0"
sleep 1.1
click 225 140 '^point  1500  1200 view     0  3000     0  2400 0$'

if [[ $program == *.exe ]]; then
  xdo_key "$win" alt+F4
else
  "$wm_close" "$win" || fail "wm_close failed"
fi
wait_exit "$pid" 5 "the program"
status=$?
[ "$status" -eq 0 ] || { cat err >&2; fail "exit status $status"; }
[ "$(tail -1 out)" = ended ] || fail "the program did not end as it should: $(tail -1 out)"
[ ! -s err ] || [[ $program == *.exe ]] || { cat err >&2; fail "lines on standard error"; }
echo "zoom tour passed"
