#!/usr/bin/env bash
# Works longtext.f's window: every text of 300,000 characters (5,000 in the
# drawing areas) shows its start, cut where its control, the area or the
# screen ends, and the program ends with status 0 after the dialog, the
# changed texts, an open menu and redraws. Runs inside with-xvfb.sh.
# Usage: longtext_tour.sh PROGRAM PNG_PROBE TOOLKIT_PROBE WM_CLOSE SCREENSHOT_DIR
#   A Windows build (PROGRAM.exe) runs under Wine (inside with-wine.sh);
#   Alt+F4 closes it and WM_CLOSE is not used.
set -u
program=$1 probe=$2 toolkit_probe=$3 wm_close=$4 shots=$5
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../support/geometry.sh
source "$support/geometry.sh"
toolkit_geometry "$toolkit_probe" M # a window with a menu bar, as the program's
use_scratch
cd "$scratch" || exit 1
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
xdo_start_program out err "$program"
screen_w=$(xwininfo -root | awk '/^  Width:/ {print $2}')
screen_h=$(xwininfo -root | awk '/^  Height:/ {print $2}')

# expect_text FILE X Y W H WHAT: text (dark pixels) shows in the rectangle.
expect_text() {
  local n
  n=$("$probe" "$1" dark "$2" "$3" "$4" "$5") || fail "$6: png_probe $*"
  [ "$n" -gt 20 ] || fail "$6: $n dark pixels at $2,$3 ${4}x$5 of $1, expected text"
}

# The dialog opens over the shown window: as wide as the screen at most.
dialog=$(xdo_wait_window "Long message" 15)
xdo_drawn_screenshot "$dialog" "$shots/longtext-dialog.png"
width=$(xwininfo -id "$dialog" | awk '/^  Width:/ {print $2}')
[ "$width" -le "$screen_w" ] || fail "the dialog is $width pixels wide, the screen $screen_w"
# Its one line of message sets its width: a dialog that shows none is narrow.
[ "$width" -gt $((screen_w / 2)) ] || fail "the dialog is $width pixels wide: no message shows"
expect_text "$shots/longtext-dialog.png" 0 0 "$width" "$(xdo_height "$dialog")" "the dialog's message"
xdo_key "$dialog" Return
# Then one of 10,000 lines: no taller than the screen, its first line shown.
dialog=$(xdo_wait_window "Many lines" 15)
xdo_drawn_screenshot "$dialog" "$shots/longtext-lines.png"
height=$(xdo_height "$dialog")
[ "$height" -le "$screen_h" ] || fail "the dialog is $height pixels high, the screen $screen_h"
[ "$height" -gt $((screen_h / 2)) ] || fail "the dialog is $height pixels high: no lines show"
xdo_key "$dialog" Return
xdo_wait_file_line out '^changed$' 15
win=$(xdo_wait_window "Long texts changed")
xdo_drawn_screenshot "$win" "$shots/longtext-window.png"
shot=$shots/longtext-window.png
# Each text's first 40 pixels show ink: the start of the text, not its middle.
at() { echo $((client_x + $1)) $((client_y + $2)); }
expect_text "$shot" $(at 10 10) 40 20 "the label"
expect_text "$shot" $(at 10 40) 40 25 "the button"
expect_text "$shot" $(at 30 75) 40 20 "the check box"
expect_text "$shot" $(at 10 105) 40 60 "DRAW_TEXT of 5,000 bytes on the screen"
expect_text "$shot" $(at 10 175) 60 200 "the axes' vertical label on the screen"
expect_text "$shot" $(at 10 385) 40 40 "the list box's two items"
# The saves: the same texts in the PNG files.
[ "$(grep -c '^text png 0$\|^axes png 0$' out)" = 2 ] || fail "the saves failed: $(cut -c1-40 out)"
expect_text text.png 0 0 40 60 "DRAW_TEXT of 5,000 bytes in the PNG"
expect_text axes.png 0 0 40 200 "the axes' vertical label in the PNG"
expect_text axes.png 75 180 225 20 "the axes' horizontal label in the PNG"

# The menu of the long title drops down, no wider than the screen.
title_x=20 # the long title spans the bar
popup=$(xdo_open_menu "$win" "$title_x" "${title_y}")
width=$(xwininfo -id "$popup" | awk '/^  Width:/ {print $2}')
[ "$width" -le "$screen_w" ] || fail "the menu is $width pixels wide, the screen $screen_w"
xdo_screen_screenshot "$popup" "$shots/longtext-menu.png"
expect_text "$shots/longtext-menu.png" 0 0 60 "$(xdo_height "$popup")" "the menu item"
xdo_key "$popup" Escape
xdo_wait_gone "$popup"

xdo_close_program "$win" "$pid" "$program" "$wm_close" 10
[ ! -s err ] || [[ $program == *.exe ]] || { cat err >&2; fail "standard error is not empty"; }
# NEW_LIST_BOX writes its first item: the whole 300,000 characters.
cut -c1-20 out >lines
printf 'listbox text Startgh\ntext png 0\naxes png 0\nchanged\nended\n' >expected
diff -u expected lines || fail "the program's lines differ (- expected, + actual)"
[ "$(head -1 out | wc -c)" -eq $((13 + 300000 + 1)) ] || fail "the list box's line is not whole"
echo "long texts tour passed"
