#!/usr/bin/env bash
# Resizes resize.f's window as a user would and reads the pixels back: the
# controls keep their places and sizes, the menu bar keeps its height and
# spans the width, the new space stays empty. Then the blank key texts: no
# shortcut on Ctrl+Space and none shown in the menu. Runs inside with-xvfb.sh.
# Usage: resize_tour.sh PROGRAM TOOLKIT_PROBE SCREENSHOT_DIR
set -u
program=$1 probe=$2 shots=$3
support=$(dirname "$0")/../../support
# shellcheck source=../../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../../support/geometry.sh
source "$support/geometry.sh"
use_scratch
toolkit_geometry "$probe"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
out=$scratch/out
"$program" >"$out" 2>"$scratch/err" &
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Resize window")
xdo_wait_file_line "$out" '^shown$'
bar=$menu_bar_h

# crop FILE GEOMETRY OUT
crop() { convert "$1" -crop "$2" +repage "$3"; }
# same WHAT FILE1 GEOMETRY1 FILE2 GEOMETRY2: the two regions are pixel for pixel equal.
same() {
  crop "$2" "$3" "$scratch/a.png"
  crop "$4" "$5" "$scratch/b.png"
  local diff
  diff=$(compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1)
  [ "$diff" = 0 ] || fail "$1: $diff pixels differ ($2 $3 against $4 $5)"
}
# colours FILE GEOMETRY: the number of distinct colours in the region.
colours() { convert "$1" -crop "$2" +repage -format %k info:; }
# pixel FILE X Y: the colour at (X, Y).
pixel() { convert "$1" -crop "1x1+$2+$3" -format '%[pixel:p{0,0}]' info:; }
# resize W H FILE: resizes the window and saves it once it shows that size, drawn.
resize() {
  local i
  xdotool windowsize "$win" "$1" "$2"
  for ((i = 0; i < 200; i++)); do
    xdo_drawn_screenshot "$win" "$3"
    [ "$(identify -format %wx%h "$3")" = "$1x$2" ] && return 0
    sleep 0.05
  done
  fail "the window did not take the size $1x$2"
}

xdo_drawn_screenshot "$win" "$shots/resize_before.png"
read -r W H <<<"$(identify -format '%w %h' "$shots/resize_before.png")"
[ "$W" -gt 16 ] && [ "$H" -gt $((bar + 16)) ] || fail "window of ${W}x$H"
background=$(pixel "$shots/resize_before.png" $((W - 2)) $((H - 2)))

# Larger: everything the window showed is where it was, pixel for pixel; the
# bar's right end is at the new right edge; below the bar the new space is
# the background alone.
resize 520 300 "$shots/resize_larger.png"
same "controls after growing" "$shots/resize_before.png" "${W}x$((H - bar))+0+$bar" \
  "$shots/resize_larger.png" "${W}x$((H - bar))+0+$bar"
same "menu bar's right end" "$shots/resize_before.png" "12x$bar+$((W - 12))+0" \
  "$shots/resize_larger.png" "12x$bar+$((520 - 12))+0"
same "menu bar's left part" "$shots/resize_before.png" "$((W - 12))x$bar+0+0" \
  "$shots/resize_larger.png" "$((W - 12))x$bar+0+0"
for region in "$((520 - W))x$((300 - bar))+$W+$bar" "520x$((300 - H))+0+$H"; do
  [ "$(colours "$shots/resize_larger.png" "$region")" = 1 ] || fail "new space $region is not empty"
done
[ "$(pixel "$shots/resize_larger.png" $((520 - 2)) $((300 - 2)))" = "$background" ] ||
  fail "the new space is not the window's background"

# Smaller: what still fits is unchanged, the bar ends at the new right edge.
resize 200 90 "$shots/resize_smaller.png"
same "controls after shrinking" "$shots/resize_before.png" "200x$((90 - bar))+0+$bar" \
  "$shots/resize_smaller.png" "200x$((90 - bar))+0+$bar"
same "menu bar's right end when smaller" "$shots/resize_before.png" "12x$bar+$((W - 12))+0" \
  "$shots/resize_smaller.png" "12x$bar+$((200 - 12))+0"
resize "$W" "$H" "$scratch/back.png"
same "back at the first size" "$shots/resize_before.png" "${W}x$H+0+0" "$scratch/back.png" "${W}x$H+0+0"

# Blank key texts: Ctrl+Space activates nothing (the button click after it
# shows the keys were handled), and the menu looks exactly like the same
# items with no shortcut at all (menu Plain, key CHAR(0)).
xdo_click "$win" 200 $((bar + 17))
xdo_key "$win" ctrl+space
xdo_key "$win" ctrl+space
xdo_click "$win" 200 $((bar + 52))
xdo_wait_file_line "$out" '^button$'
! grep -qE '^blank' "$out" || fail "Ctrl+Space activated a blank-key item: $(cat "$out")"
# menu_shot X FILE: opens the menu whose title is at X in the bar, saves it, closes it.
menu_shot() {
  local menu
  menu=$(xdo_open_menu "$win" "$1" $((bar / 2)))
  xdo_drawn_screenshot "$menu" "$2"
  xdotool key Escape
  xdo_wait_gone "$menu"
}
menu_shot 15 "$shots/resize_blank_keys_menu.png"
menu_shot 100 "$scratch/plain_menu.png"
[ "$(identify -format %wx%h "$shots/resize_blank_keys_menu.png")" = "$(identify -format %wx%h "$scratch/plain_menu.png")" ] &&
  [ "$(compare -metric AE "$shots/resize_blank_keys_menu.png" "$scratch/plain_menu.png" null: 2>&1)" = 0 ] ||
  fail "the blank-key menu differs from the same menu without shortcuts"
xdo_key "$win" ctrl+q
xdo_wait_file_line "$out" '^quit$'
wait_exit "$pid" 10 "the program"
status=$?
[ "$status" -eq 0 ] || { cat "$scratch/err" >&2; fail "exit status $status"; }
[ ! -s "$scratch/err" ] || fail "stderr: $(cat "$scratch/err")"
echo "resize: controls kept their places at 520x300 and 200x90; blank keys gave no shortcut"
