#!/usr/bin/env bash
# Drives tables.f's window with xdotool as a user would and checks what the
# program writes. Runs inside with-xvfb.sh.
# Usage: tables_tour.sh PROGRAM TOOLKIT_PROBE SCREENSHOT_DIR
# (WM_CLOSE in the environment: the program that closes a window as its
# close box does.) A Windows build (PROGRAM.exe, the probe too) runs under
# Wine. The window's column sits 10 pixels inside it, a page's content
# below the row of tabs, the font's height (the probe's line height less
# 1) and 12 pixels. With FLTK a table's header row is 8 pixels more than
# the font, a row 6; under Wine the probe measures the list view's rows,
# the tab's place and where the client area starts.
set -u
program=$1 probe=$2 shots=$3
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../support/geometry.sh
source "$support/geometry.sh"
# shellcheck source=../support/pictures.sh
source "$support/pictures.sh"
use_scratch
toolkit_geometry "$probe" File
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
out=$scratch/out
xdo_start_program "$out" "$scratch/err" "$program"
win=$(xdo_wait_window "Tables window" 20)
xdo_wait_file_line "$out" '^shown on page 0$' 20
mkdir -p "$shots"

font_h=$((line_h - 1))
bar=$((font_h + 12)) header=$((font_h + 8)) row_h=$((font_h + 6)) tab2_x=95 tab2_y=$((bar / 2))
ox=0 oy=0
if [[ $program == *.exe ]]; then
  ox=$plain_client_x oy=$plain_client_y header=$table_first_row row_h=$table_row_height
  tab2_x=$second_tab_x tab2_y=$tab_y
fi
page_y=$((10 + bar))
table_x=15 table_y=$((page_y + 5))
# row_y N: the middle of the table's N-th row in view.
row_y() { echo $((table_y + header + (2 * $1 - 1) * row_h / 2)); }
# click_at X Y, move_to X Y: at client coordinates.
click_at() { xdo_click "$win" $((ox + $1)) $((oy + $2)); }
move_to() { xdo_move "$win" $((ox + $1)) $((oy + $2)); }
keys() { xdo_key "$win" "$@"; }
# edited ROW COL TEXT: the hook's line for that cell, the first cell unchanged.
first_cell=$(sed -n 's/^cell 1 1 \[\(.*\)\]$/\1/p' "$out")
edited() { printf '^edited +%s %s \\[%s *\\] \\[%s\\]$' "$1" "$2" "$3" "$first_cell"; }

# What the program set reads back, before any user.
grep -qx 'column back:      0 differ,      0 differ by READ' "$out" ||
  fail "the REAL column did not come back exactly: $(grep '^column back' "$out")"
grep -qx 'double back: T T T' "$out" || fail "DOUBLE PRECISION: $(grep '^double' "$out")"
grep -qx 'column 2 NaN NaN 2.5: T T  2.5' "$out" || fail "text cells: $(grep '^column 2' "$out")"
grep -qx 'cell 1 3 \[first row           \]' "$out" || fail "cell 1 3: $(grep '^cell 1 3' "$out")"
grep -qx 'cell 2 3 \[3E-20               \]' "$out" || fail "cell 2 3: $(grep '^cell 2 3' "$out")"
grep -qx 'cell 3 3 \[-123456.79          \]' "$out" || fail "cell 3 3: $(grep '^cell 3 3' "$out")"
[[ $first_cell =~ ^-?[0-9.]+(E[-+][0-9]+)?\ *$ ]] || fail "cell 1 1 is not a number: '$first_cell'"
xdo_drawn_screenshot "$win" "$shots/tables_data.png"
# The cells the program set are drawn: ink in the first three rows, none
# in rows far below the texts set (the table is taller than them).
dark=$(picture_darkest "$shots/tables_data.png" "300x$((3 * row_h - 4))+$((ox + table_x + 80))+$((oy + table_y + header + 2))")
[ "$dark" -lt 100 ] || fail "no text drawn in the first rows (darkest $dark)"

# A double click on row 3 of column 2 ("2.5"): type, Enter.
move_to $((table_x + 260)) "$(row_y 3)"
xdotool click --repeat 2 --delay 80 1
sleep 0.3
xdotool type --delay 20 '7.25'
xdotool key Return
xdo_wait_file_line "$out" "$(edited 3 2 7.25)"
# By the keyboard: the first row, column 1 (read-only): Enter opens no
# editor, typing changes nothing; then column 2 of row 2.
keys ctrl+Home Left Left Left Return
xdotool type --delay 20 '99'
xdotool key Return
keys Right Down Return
xdotool type --delay 20 '42.5'
xdotool key Return
xdo_wait_file_line "$out" "$(edited 2 2 42.5)"
if grep -qE '^edited +[0-9]+ 1 ' "$out"; then fail "the read-only column was edited"; fi
# Escape drops an edit: no hook.
keys Return
xdotool type --delay 20 'dropped'
xdotool key Escape
# The last of 100,000 rows, by Ctrl+End: shown, and edited there.
keys ctrl+End
sleep 0.3
xdo_drawn_screenshot "$win" "$shots/tables_end.png"
keys Return
xdotool type --delay 20 'end'
xdotool key Return
xdo_wait_file_line "$out" "$(edited 100000 2 end)"
if grep -q 'dropped' "$out"; then fail "an edit left by Escape was kept"; fi
[ "$(grep -c '^edited' "$out")" -eq 3 ] || fail "hooks: $(grep '^edited' "$out")"
end_before=$shots/tables_end.png

# Page 2's button is hidden while page 1 shows: a click where it lies
# reaches the table, not the button.
go_y=$((page_y + 10 + (font_h + 12) / 2))
click_at 250 "$go_y"
sleep 0.3
if grep -q '^go' "$out"; then fail "a click reached Go on the hidden page"; fi
click_at $((10 + tab2_x)) $((10 + tab2_y))
sleep 0.3
xdo_drawn_screenshot "$win" "$shots/tables_settings.png"
click_at 250 "$go_y"
xdo_wait_file_line "$out" '^go on page 1$'
# Go changed the last row's note and showed page 1 ("Data") again.
sleep 0.3
xdo_drawn_screenshot "$win" "$scratch/after_go.png"
table_region="450x290+$((ox + table_x))+$((oy + table_y))"
[ "$(picture_difference "$end_before" "$scratch/after_go.png" "$table_region")" -gt 0 ] ||
  fail "the cell Go set does not show"
# Page 1 is shown again: a click where Go lies reaches the table.
click_at 250 "$go_y"
sleep 0.3
[ "$(grep -c '^go' "$out")" -eq 1 ] || fail "Go is still shown after Go showed page 1"
# Ctrl+Tab, the focus in the table, shows the next page. The window grown
# from outside: the row on the page follows, and Go stretches to the new
# width. Under Wine, whose frames are its own, a drag of the frame's
# bottom-right corner as the user would.
keys ctrl+Tab
if [[ $program == *.exe ]]; then
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --sync $((X + WIDTH - 2)) $((Y + HEIGHT - 2)) mousedown 1
  sleep 0.2
  xdotool mousemove --sync $((X + (WIDTH + 760) / 2)) $((Y + (HEIGHT + 480) / 2))
  xdotool mousemove --sync $((X + 760 - 2)) $((Y + 480 - 2)) mouseup 1
else
  xdotool windowsize --sync "$win" 760 480 2>/dev/null || xdotool windowsize "$win" 760 480
fi
sleep 0.5
xdo_drawn_screenshot "$win" "$shots/tables_settings_wide.png"
click_at 700 "$go_y"
xdo_wait_file_line "$out" '^go on page 1$'
[ "$(grep -c '^go on page 1$' "$out")" -eq 2 ] || fail "Go after Ctrl+Tab and the resize: $(grep '^go' "$out")"

# The window closed as by its close box; the program ends by its loop.
"$WM_CLOSE" "$win"
wait_exit "$pid" 10 "the program after its window closed"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$scratch/err")"
tail -1 "$out" | grep -qx 'ended' || fail "the program did not end by its loop"
echo "tables tour: $(grep -c '' "$out") lines, $(grep -c '^edited' "$out") edits"
