#!/usr/bin/env bash
# Works drawing.f's window as a user would and checks what it shows: pixels
# of the screen against the scale, the saved PNG against the screen, the SVG,
# the failed save, the click and the picture after a dialog covered it.
# Runs inside with-xvfb.sh.
# Usage: drawing_tour.sh PROGRAM PNG_PROBE WM_CLOSE SCREENSHOT_DIR
#   A Windows build (PROGRAM.exe) runs under Wine (inside
#   tests/wine/with-wine.sh) and is given the toolkit probe (.exe) in place
#   of WM_CLOSE: the client area's place in the frame Wine draws comes from
#   it, and Alt+F4 closes the window.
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
win=$(xdo_wait_window "Drawing test")
xdo_wait_file_line out '^shown$'
# The drawing's place in the window's picture: 10, 10 of the client area.
at_x=$((client_x + 10)) at_y=$((client_y + 10))

pixel() { # FILE X Y, in the drawing's pixels
  "$probe" "$1" pixel $((at_x + $2)) $((at_y + $3))
}
# The window is drawn when its first paint reaches the screen: poll a pixel.
for _ in $(seq 100); do
  xdo_screenshot "$win" "$shots/drawing.png"
  [ "$(pixel "$shots/drawing.png" 105 240)" = "255 0 0" ] && break
  sleep 0.05
done

failures=0
while read -r x y want what; do
  got=$(pixel "$shots/drawing.png" "$x" "$y")
  got=${got// /_}
  [ "$got" = "$want" ] || { echo "FAIL: $what at ($x, $y): $got, expected $want" >&2; failures=$((failures + 1)); }
done <<'END'
2 3 128_128_128 box in pixels before any scale, top-left corner
6 8 128_128_128 box in pixels before any scale, bottom-right corner
1 5 255_255_255 left of the box in pixels
4 9 255_255_255 below the box in pixels
85 230 255_0_0 red box, top-left corner
125 250 255_0_0 red box, bottom-right corner
84 240 255_255_255 left of the red box
126 240 255_255_255 right of the red box
105 229 255_255_255 above the red box
105 251 255_255_255 below the red box
175 240 0_160_0 green outline, left edge
215 240 0_160_0 green outline, right edge
195 230 0_160_0 green outline, top edge
195 250 0_160_0 green outline, bottom edge
195 240 255_255_255 inside the green outline
120 60 0_0_255 blue line, middle
120 58 0_0_255 blue line, 2 above
120 62 0_0_255 blue line, 2 below
120 56 255_255_255 blue line, 4 above
120 64 255_255_255 blue line, 4 below
225 60 255_255_255 blue line, broken by the NaN
300 60 0_0_255 blue line after the break
120 160 0_0_0 black line
120 159 255_255_255 black line is one pixel wide
225 160 255_255_255 black line, broken by the infinity
300 160 0_0_0 black line after the break
225 110 255_0_255 marker centre
223 108 255_0_255 marker corner
227 112 255_0_255 marker corner
222 110 255_255_255 left of the marker
255 110 255_0_255 second marker
335 240 255_200_0 box drawn after the refused scale, on the kept scale
200 40 200_100_0 line past the frame, inside it
76 40 200_100_0 line past the frame, at the frame's left column
60 40 255_255_255 line past the frame, clipped in the left margin
390 40 255_255_255 line past the frame, clipped in the right margin
365 150 200_100_0 line past the frame and below it, inside
365 270 255_255_255 line past the frame, clipped in the bottom margin
365 12 255_255_255 line past the frame, clipped in the top margin
END
[ "$failures" -eq 0 ] || fail "$failures pixels differ from what the scale says"

# Saved before the window was shown: the same pixels as the screen.
[ "$("$probe" drawing.png size)" = "405 300" ] || fail "drawing.png is not 405 by 300"
# Compressed: a mostly white picture is far below its 364,500 bytes of pixels.
size=$(stat -c %s drawing.png)
[ "$size" -lt 40000 ] || fail "drawing.png takes $size bytes: not compressed"
differ=$("$probe" "$shots/drawing.png" differ drawing.png $at_x $at_y)
[ "$differ" = 0 ] || fail "drawing.png differs from the screen in $differ pixels"
xmllint --noout drawing.svg || fail "drawing.svg is not well-formed"
polylines=$(grep -c '<polyline ' drawing.svg)
points=$(grep -o '<polyline points="[^"]*"' drawing.svg | sed 's/.*points="//; s/"$//' | wc -w)
[ "$polylines" = 6 ] && [ "$points" = 12 ] ||
  fail "drawing.svg has $polylines polylines of $points points, expected 6 of 12 in all"
# World commands are clipped to the frame: columns 75..375, rows 20..260.
grep -q '<clipPath id="frame1"><rect width="301" height="241" x="74.5" y="19.5"/></clipPath>' drawing.svg ||
  fail "drawing.svg lacks the plot frame's clip"
[ "$(grep -c '<g clip-path="url(#frame1)">' drawing.svg)" -ge 1 ] || fail "drawing.svg clips nothing"
grep -q '>A &amp; &lt;b&gt;</text>' drawing.svg || fail "drawing.svg lacks the text"
# The failed save: one line, no file, no temporary file left.
[ ! -e no ] || fail "the failed save created something"
[ "$(ls | sort | tr '\n' ' ')" = "drawing.png drawing.svg err out " ] ||
  fail "files left beside the saves: $(ls)"

# A click: its point in world coordinates, a marker there, a dialog over it.
xdo_click "$win" $((at_x + 225)) $((at_y + 140))
xdo_wait_file_line out '^point   15.00   12.00$'
cover=$(xdo_wait_window "Cover")
xdo_screenshot root "$shots/drawing_covered.png"
xdo_key "$cover" Return
xdo_wait_file_line out '^covered$'
xdo_wait_gone "$cover"
xdo_screenshot "$win" "$shots/drawing_after.png"
# Drawn again in full with the new marker: 25 more pixels, nothing else.
differ=$("$probe" "$shots/drawing.png" differ "$shots/drawing_after.png" 0 0)
[ "$differ" = 25 ] || fail "after the dialog $differ pixels differ, expected the marker's 25"
[ "$(pixel "$shots/drawing_after.png" 225 140)" = "0 128 128" ] || fail "no marker at the click"

if [[ $program == *.exe ]]; then
  xdo_key "$win" alt+F4
else
  "$wm_close" "$win" || fail "wm_close failed"
fi
wait_exit "$pid" 5 "the program"
status=$?
[ "$status" -eq 0 ] || { cat err >&2; fail "exit status $status"; }
cat >expected <<'END'
png 0
svg 0
missing folder 1
shown
point   15.00   12.00
covered
ended
END
diff -u expected out || fail "the program's lines differ (- expected, + actual)"
cat >expected <<'END'
appwrap: set_drawing_scale: XMIN..XMAX = 1..1, YMIN..YMAX = 0..1: each pair must differ and be finite; the previous scale is kept
appwrap: save_drawing: cannot create no/such/folder/drawing.png: No such file or directory
END
diff -u expected err || fail "standard error differs (- expected, + actual)"
echo "drawing tour passed"
