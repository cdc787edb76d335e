#!/usr/bin/env bash
# Runs wronghandle.f's rows: each must end with status 1 and exactly one
# line on standard error naming the entry point, the handle and what it is.
# Usage: wrong_handle.sh PROGRAM (under a display)
set -u
program=$1
# shellcheck source=../../support/common.sh
source "$(dirname "$0")/../../support/common.sh"
use_scratch
work=$scratch
fail=0
# row | entry point | what the handle is (after the handle itself)
while IFS='|' read -r row entry what; do
  "$program" <<<"$row" >"$work/out" 2>"$work/err"
  status=$?
  handle=$(awk '$1 == "handle" {print $2}' "$work/out")
  want="appwrap: $entry: $handle $what"
  if [ "$status" -ne 1 ] || [ -z "$handle" ] || [ "$(cat "$work/err")" != "$want" ] ||
    [ "$(wc -l <"$work/err")" -ne 1 ]; then
    echo "FAIL: row $row: status $status, expected 1; stderr:" >&2
    cat "$work/err" >&2
    echo "expected exactly: $want" >&2
    fail=1
  else
    echo "row $row: $want"
  fi
done <<'ROWS'
1|add_list_box_item|is a button, not a list box
2|new_menu_item|is a window, not a menu
3|get_list_box_item|is not a handle
4|get_control_text|is a menu bar, not a window, menu, menu item or control with text
5|show_window|is a menu, not a window
6|add_list_box_item|is not a handle
7|set_control_value|is a list box, not a check box, slider, progress bar, timer, choice, radio button or set of tab pages
8|enable_control|is a menu bar, not a menu, menu item, control or timer
9|clear_list_box|is a button, not a list box
10|set_close_hook|is a button, not a window
11|new_label|is a list box, not a window, row, column or tab page
12|close_window|is not a handle
13|draw_line|is a button, not a drawing area
14|add_list_box_item|is a drawing area, not a list box
15|set_list_box_item|is a menu, not a list box
ROWS
exit $fail
