#!/usr/bin/env bash
# Works form.f's window of rows and columns at APPWRAP_SCALE=SCALE: as it
# fits its content, resized from outside larger and then far smaller than
# its content. At each size every control lies inside the window, none
# overlaps another, and the stretching drawing area follows the window's
# size (read from the records the program writes, and seen in screenshots).
# Runs inside with-xvfb.sh; a Windows build (PROGRAM.exe) under Wine
# (inside with-wine.sh).
# Usage: form_tour.sh PROGRAM SCALE WM_CLOSE PNG_PROBE SCREENSHOT_DIR
set -u
program=$1 scale=$2 wm_close=$3 probe=$4 shots=$5
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
use_scratch
cd "$scratch" || exit 1
mkdir -p "$shots"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
export APPWRAP_SCALE=$scale
xdo_start_program out err "$program"
win=$(xdo_wait_window "Rows and columns" 15)

# resize W H: gives the window the outer size W x H from outside: the X
# window's size under Xvfb; under Wine, whose frames are its own, a drag of
# the frame's bottom-right corner as the user would.
resize() {
  if [[ $program == *.exe ]]; then
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove --sync $((X + WIDTH - 2)) $((Y + HEIGHT - 2)) mousedown 1
    sleep 0.2
    xdotool mousemove --sync $((X + (WIDTH + $1) / 2)) $((Y + (HEIGHT + $2) / 2))
    xdotool mousemove --sync $((X + $1 - 2)) $((Y + $2 - 2)) mouseup 1
  else
    xdotool windowsize --sync "$win" "$1" "$2" 2>/dev/null
  fi
  sleep 0.3
}

# report N: the Nth report's lines, after the window was asked to close.
report() {
  "$wm_close" "$win" || fail "wm_close failed"
  local i
  for ((i = 0; i < 300; i++)); do
    [ "$(grep -c '^done$' out)" -ge "$1" ] && break
    sleep 0.05
  done
  [ "$(grep -c '^done$' out)" -ge "$1" ] || fail "scale $scale: no report $1 within 15s"
  awk -v n="$1" '/^done$/ {k++; next} k == n - 1' out >"report$1"
}

# check N WHAT: the Nth report's controls inside its window, apart, not empty.
check() {
  awk -v what="$2" '
    /^area/ { k[++n] = $2; x[n] = $3; y[n] = $4; w[n] = $5; h[n] = $6 }
    /^window/ { W = $2; H = $3 }
    END {
      if (n != 9) { print what ": " n " controls, expected 9"; exit 1 }
      for (i = 1; i <= n; i++) {
        if (w[i] <= 0 || h[i] <= 0) { print what ": control " i " is empty"; exit 1 }
        if (x[i] < 0 || y[i] < 0 || x[i] + w[i] > W || y[i] + h[i] > H) {
          print what ": control " i " at " x[i] "," y[i] " " w[i] "x" h[i] " leaves the window " W "x" H
          exit 1
        }
        for (j = i + 1; j <= n; j++)
          if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i]) {
            print what ": controls " i " and " j " overlap"; exit 1
          }
      }
    }' "report$1" || fail "scale $scale, $2"
}
# drawing N: the drawing area's width and height in report N.
drawing() { awk '$1 == "area" && $2 == 15 {print $5, $6, $3, $4}' "report$1"; }
window() { awk '$1 == "window" {print $2, $3}' "report$1"; }

sleep 0.3
xdo_drawn_screenshot "$win" "$shots/form-$scale-fitted.png"
report 1
check 1 "as fitted"
read -r fit_w fit_h < <(window 1)
read -r draw_w draw_h _ _ < <(drawing 1)

read -r outer_w outer_h < <(xdotool getwindowgeometry --shell "$win" |
  awk -F= '$1 == "WIDTH" {w = $2} $1 == "HEIGHT" {h = $2} END {print w, h}')
# Wine's frame round the client area (none under Xvfb): a border on each
# side and below, and the title bar above.
border=$(((outer_w - fit_w) / 2))
title=$((outer_h - fit_h - border))
screen_h=$(xwininfo -root | awk '/^  Height:/ {print $2}')
want_h=$((outer_h + 200 > screen_h ? screen_h : outer_h + 200))
resize $((outer_w + 300)) "$want_h"
xdo_drawn_screenshot "$win" "$shots/form-$scale-large.png"
report 2
check 2 "made larger"
read -r large_w large_h < <(window 2)
read -r w h draw_x draw_y < <(drawing 2)
gain_w=$((large_w - fit_w)) gain_h=$((large_h - fit_h))
[ "$gain_w" -ge 250 ] && [ "$gain_h" -ge $((want_h - outer_h - 50)) ] ||
  fail "scale $scale: the window is ${large_w}x$large_h after a resize to $((outer_w + 300))x$want_h from ${fit_w}x$fit_h"
[ "$w" -eq $((draw_w + gain_w)) ] || fail "scale $scale: the drawing area is $w wide, expected $((draw_w + gain_w))"
# The list box stretches too: the drawing area gets half the height gained
# (the odd pixel).
[ "$h" -eq $((draw_h + (gain_h + 1) / 2)) ] ||
  fail "scale $scale: the drawing area is $h high, expected $((draw_h + (gain_h + 1) / 2))"

# The picture was drawn again at the new size: the plot frame's right edge
# (30 pixels inside the area's) is a dark column of the screenshot, where
# the frame of the first size left nothing.
shot=$shots/form-$scale-large.png
read -r shot_w shot_h < <("$probe" "$shot" size)
top=$((title + draw_y + 25)) bottom=$((title + draw_y + h - 45))
[ "$bottom" -le "$shot_h" ] || bottom=$shot_h
column() { # X: dark pixels of the 3-pixel strip centred on column X
  [ $(($1 + 2)) -le "$shot_w" ] || fail "scale $scale: column $1 is off the screenshot"
  "$probe" "$shot" dark $(($1 - 1)) "$top" 3 $((bottom - top))
}
edge=$(column $((border + draw_x + w - 30)))
[ "$edge" -ge $(((bottom - top) * 9 / 10)) ] ||
  fail "scale $scale: $edge dark pixels where the frame's new right edge is, of $((bottom - top))"
old=$(column $((border + draw_x + draw_w - 30)))
[ "$old" -le 12 ] || fail "scale $scale: $old dark pixels where the frame's first right edge was"

resize 60 40
xdo_drawn_screenshot "$win" "$shots/form-$scale-small.png"
report 3
check 3 "made too small"
read -r w h < <(window 3)
[ "$w" -ge "$fit_w" ] && [ "$h" -ge "$fit_h" ] ||
  fail "scale $scale: the window shrank to ${w}x$h below its content's ${fit_w}x$fit_h"

"$wm_close" "$win" || fail "wm_close failed"
wait_exit "$pid" 10 "the program"
status=$?
[ "$status" -eq 0 ] || { cat err >&2; fail "exit status $status"; }
[ ! -s err ] || [[ $program == *.exe ]] || { cat err >&2; fail "standard error is not empty"; }
echo "rows and columns at scale $scale passed"
