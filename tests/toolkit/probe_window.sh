#!/usr/bin/env bash
# Works the probe's sample window with xdotool, step by step, and checks
# every line its actions print.
# Usage: probe_window.sh PROBE WM_CLOSE SHOTS-DIR main|wait STEP...
# (inside with-xvfb.sh). PROBE_RUNNER, when set, is the command that runs
# the probe (valgrind ..., wine for a Windows build, whose WM_CLOSE is
# "none": the close box is clicked), PROBE_WAIT the bound of every wait (seconds).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xdo.sh"
source "$here/../support/lines.sh"
source "$here/../support/geometry.sh"
probe=$1 wm_close=$2 shots=$3 loop=$4
shift 4

use_scratch
out=$scratch/out.txt
wait=${PROBE_WAIT:-10}
toolkit_geometry "$probe" File Edit
# shellcheck disable=SC2086 # the runner is a command line
${PROBE_RUNNER:-} "$probe" window "$loop" >"$out" 2>"$scratch/err.txt" &
pid=$!
watch_process "$pid"
window=$(xdo_wait_window "Probe window" "$wait") || exit 1
xdo_wait_file_line "$out" '^shown$' "$wait"
# Input is sent once the window has been drawn: under valgrind a click that
# comes earlier is lost.
xdo_drawn_screenshot "$window" "$scratch/drawn.png" "$wait"

expect_output "$out" "$wait" "the probe's output"
expect_skip # the handles, read by h
text="edit me" # the text box's text as the steps leave it
h() { awk -v n="$1" '$1 == "handle" && $2 == n {print $3}' "$out"; }

# Where things are, from the window's top-left corner: the rectangles are
# relative to the client area below the menu bar.
file_title_x=${title_xs[0]:-20} edit_title_x=${title_xs[1]:-60}
text_x=$((client_x + 55)) text_y=$((client_y + 110 + 12))
button_x=$((client_x + 260)) button_y=$((client_y + 110 + 12))
list_x=$((client_x + 40))
list_row_y() { list_line_y $((client_y + 5)) "$1"; } # row from 1
open_menu() { xdo_open_menu "$window" "$1" "$title_y" "$wait"; }
choose() { # MENU-X ROW ROWS
  local popup
  popup=$(open_menu "$1") || exit 1
  xdo_click_row "$popup" "$2" "$3"
}
alive() { kill -0 "$pid" 2>/dev/null || fail "the probe died"; }

step_handles() {
  local all name v
  all=$(awk '$1 == "handle" {print $3}' "$out")
  [ "$(wc -l <<<"$all")" -eq 17 ] || fail "expected 17 handles: $all"
  [ "$(sort -u <<<"$all" | wc -l)" -eq 17 ] || fail "handles not distinct: $all"
  for v in $all; do
    [ "$v" -gt 1 ] && [ "$v" -lt 2147483648 ] || fail "handle $v outside (1, 2^31)"
  done
  # The controls at y=110 in a window 100 high grew the client area.
  local height
  height=$(xdo_height "$window")
  [ "$height" -ge $((client_y + 135)) ] || fail "window only $height high"
}

step_menu() {
  local popup
  popup=$(open_menu "$edit_title_x") || exit 1 # the menu shows the shortcuts
  xdo_screenshot "$popup" "$shots/toolkit-edit-menu.png"
  xdotool key Escape Escape # the menu, then the menu bar's keyboard mode (Win32)
  xdo_wait_gone "$popup" "$wait"
  choose "$edit_title_x" 1 3
  expect "item $(h select)" "text edit me"
  choose "$edit_title_x" 2 3
  expect "item $(h help)" "text edit me"
}

# Ctrl+A and Ctrl+H reach the menu with nothing focused and with the text
# box focused, where Fl_Input would take them; the text stays as it was.
step_shortcuts() {
  xdo_key "$window" ctrl+a
  expect "item $(h select)" "text edit me"
  xdo_key "$window" ctrl+shift+a
  expect "item $(h select)" "text edit me"
  xdo_click "$window" "$text_x" "$text_y"
  xdotool key ctrl+h ctrl+a
  expect "item $(h help)" "text edit me" "item $(h select)" "text edit me"
  xdotool key End && xdotool type "x" # the text box still has the focus, its text whole
  xdo_click "$window" "$button_x" "$button_y"
  expect "button $(h button)" "text edit mex"
  text="edit mex"
}

step_button() {
  xdo_click "$window" "$button_x" "$button_y"
  expect "button $(h button)" "text $text"
  xdotool key space
  expect "button $(h button)" "text $text"
  xdotool key Return
  expect "button $(h button)" "text $text"
}

step_list() {
  local L
  L=$(h list)
  xdo_click "$window" "$list_x" "$(list_row_y 2)"
  expect "list $L" "selected 1"
  xdo_click "$window" "$list_x" "$(list_row_y 1)"
  expect "list $L" "selected 0"
  xdotool key Up # already at the top
  expect "list $L" "selected 0"
  xdotool key Down Down
  expect "list $L" "selected 1" "list $L" "selected 2"
  xdotool key Up
  expect "list $L" "selected 1"
  # An item added by editing the record is reached by the keys and shown.
  xdo_key "$window" ctrl+l
  expect "add $(h add)"
  xdo_click "$window" "$list_x" "$(list_row_y 1)"
  expect "list $L" "selected 0"
  local i lines=()
  for i in 1 2 3 4 5 6 7 8 9; do lines+=("list $L" "selected $((i < 8 ? i : 8))"); done
  xdotool key Down Down Down Down Down Down Down Down Down
  expect "${lines[@]}"
  xdo_screenshot "$window" "$shots/toolkit-window-added-line.png"
  # The vertical bar scrolls the lines, with the range the added line gave:
  # the list is at its end, one click on the bar's up arrow (the list box is
  # 150 by 90 at 5,5) shows one line more above, and row 1 is that line.
  local page=$(((90 - 24) / line_h))
  xdo_click "$window" $((client_x + 5 + 150 - 8)) $((client_y + 5 + 8))
  xdo_click "$window" "$list_x" "$(list_row_y 1)"
  expect "list $L" "selected $((9 - page - 1))"
}

# FLTK 1.3.8 crashes on these keys in an open menu with the pointer off it.
step_menu_guard() {
  open_menu "$file_title_x" >/dev/null || exit 1
  xdotool mousemove --sync 900 700
  xdotool key BackSpace shift+Tab BackSpace
  alive
  xdotool key Escape Escape
  xdo_key "$window" ctrl+a
  expect "item $(h select)" "text $text"
}

step_escape() {
  xdo_key "$window" Escape
  xdo_key "$window" Escape
  xdo_key "$window" ctrl+a
  expect "item $(h select)" "text $text"
  xwininfo -id "$window" | grep -q IsViewable || fail "Escape closed the window"
}

step_screenshot() { xdo_drawn_screenshot "$window" "$shots/toolkit-window.png" 5; }

after_end() {
  if [ "$loop" = wait ]; then expect "wait_event 0" "wait_event again 0"; else
    expect "main loop returned" "wait_event after end 0"
  fi
  expect "after delete: window (nil), item -1, text (nil), wait 0" "end"
}

finish() { # STATUS
  local status
  wait_exit "$pid" "$wait" "the probe"
  status=$?
  pid=""
  [ "$status" -eq "$1" ] || { cat "$scratch/err.txt" >&2; fail "exit status $status, expected $1"; }
  [ -z "${PROBE_RUNNER:-}" ] || cat "$scratch/err.txt"
  expect_end
}

end_close() {
  if [ "$wm_close" = none ]; then xdo_click_close_box "$window"; else "$wm_close" "$window"; fi
  after_end
  finish 0
}
end_delete() { xdo_key "$window" ctrl+d; expect "delete $(h delete)" "deleted"; after_end; finish 0; }
end_exit() { xdo_key "$window" ctrl+e; expect "exit $(h exit)"; finish 3; }

mkdir -p "$shots"
for step in "$@"; do
  case $step in
  close | delete | exit) "end_$step" ;;
  *) "step_${step//-/_}" ;;
  esac
done
[ -z "$pid" ] || fail "steps must end with close, delete or exit"
echo "probe window ($loop): $* passed"
