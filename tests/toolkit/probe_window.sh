#!/usr/bin/env bash
# Works the probe's sample window with xdotool, step by step, and checks
# every line its actions print.
# Usage: probe_window.sh PROBE WM_CLOSE SHOTS-DIR main|wait STEP...
# (inside with-xvfb.sh). PROBE_RUNNER, when set, is the command that runs
# the probe (valgrind ...), PROBE_WAIT the bound of every wait (seconds).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xdo.sh"
probe=$1 wm_close=$2 shots=$3 loop=$4
shift 4

scratch=$(mktemp -d)
out=$scratch/out.txt
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck disable=SC2086 # the runner is a command line
${PROBE_RUNNER:-} "$probe" window "$loop" >"$out" 2>"$scratch/err.txt" &
pid=$!
wait=${PROBE_WAIT:-10}
window=$(xdo_wait_window "Probe window" "$wait") || exit 1
xdo_wait_file_line "$out" '^shown$' "$wait"
# Input is sent once the window has been drawn (more than two colours):
# under valgrind a click that comes earlier is lost.
for ((i = 0; i < wait * 10; i++)); do
  xdo_screenshot "$window" "$scratch/drawn.png"
  [ "$(convert "$scratch/drawn.png" -format %k info:)" -gt 2 ] && break
  sleep 0.1
done

consumed=$(grep -c . "$out")
# expect LINE...: the next lines the probe prints are exactly these.
expect() {
  local want=$# i got n line
  for ((i = 0; i < wait * 20; i++)); do
    [ "$(wc -l <"$out")" -ge $((consumed + want)) ] && break
    sleep 0.05
  done
  n=$consumed
  for line in "$@"; do
    n=$((n + 1))
    got=$(sed -n "${n}p" "$out")
    [ "$got" = "$line" ] || { cat "$out" >&2; xdo_fail "line $n: expected '$line', got '$got'"; }
  done
  consumed=$n
}
text="edit me" # the text box's text as the steps leave it
h() { awk -v n="$1" '$1 == "handle" && $2 == n {print $3}' "$out"; }
line_h=$(awk '$1 == "line_height" {print $2}' "$out")

# Where things are, from the window's top-left corner: the menu bar is 25
# high, the rectangles are relative to the client area below it.
client_y=25 edit_title_x=60 file_title_x=20 title_y=12
text_x=55 text_y=$((client_y + 110 + 12))
button_x=260 button_y=$((client_y + 110 + 12))
list_row_y() { echo $((client_y + 5 + 2 + (2 * $1 - 1) * line_h / 2)); } # row from 1
open_menu() { xdo_click "$window" "$1" "$title_y"; xdo_wait_popup "$wait"; }
choose() { # MENU-X ROW ROWS
  local popup height
  popup=$(open_menu "$1") || exit 1
  height=$(xwininfo -id "$popup" | awk '/^  Height:/ {print $2}')
  xdo_click "$popup" 20 $(((2 * $2 - 1) * height / (2 * $3)))
}
alive() { kill -0 "$pid" 2>/dev/null || xdo_fail "the probe died"; }

step_handles() {
  local all name v
  all=$(awk '$1 == "handle" {print $3}' "$out")
  [ "$(wc -l <<<"$all")" -eq 17 ] || xdo_fail "expected 17 handles: $all"
  [ "$(sort -u <<<"$all" | wc -l)" -eq 17 ] || xdo_fail "handles not distinct: $all"
  for v in $all; do
    [ "$v" -gt 1 ] && [ "$v" -lt 2147483648 ] || xdo_fail "handle $v outside (1, 2^31)"
  done
  # The controls at y=110 in a window 100 high grew the client area.
  local height
  height=$(xwininfo -id "$window" | awk '/^  Height:/ {print $2}')
  [ "$height" -ge $((client_y + 135)) ] || xdo_fail "window only $height high"
}

step_menu() {
  local popup
  popup=$(open_menu "$edit_title_x") || exit 1 # the menu shows the shortcuts
  xdo_screenshot "$popup" "$shots/toolkit-edit-menu.png"
  xdotool key Escape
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
  xdo_click "$window" 40 "$(list_row_y 2)"
  expect "list $L" "selected 1"
  xdo_click "$window" 40 "$(list_row_y 1)"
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
  xdo_click "$window" 40 "$(list_row_y 1)"
  expect "list $L" "selected 0"
  local i lines=()
  for i in 1 2 3 4 5 6 7 8 9; do lines+=("list $L" "selected $((i < 8 ? i : 8))"); done
  xdotool key Down Down Down Down Down Down Down Down Down
  expect "${lines[@]}"
  xdo_screenshot "$window" "$shots/toolkit-window-added-line.png"
}

# FLTK 1.3.8 crashes on these keys in an open menu with the pointer off it.
step_menu_guard() {
  open_menu "$file_title_x" >/dev/null || exit 1
  xdotool mousemove --sync 900 700
  xdotool key BackSpace shift+Tab BackSpace
  alive
  xdotool key Escape
  xdo_key "$window" ctrl+a
  expect "item $(h select)" "text $text"
}

step_escape() {
  xdo_key "$window" Escape
  xdo_key "$window" Escape
  xdo_key "$window" ctrl+a
  expect "item $(h select)" "text $text"
  xwininfo -id "$window" | grep -q IsViewable || xdo_fail "Escape closed the window"
}

step_screenshot() {
  local i
  for ((i = 0; i < 50; i++)); do
    xdo_screenshot "$window" "$shots/toolkit-window.png"
    [ "$(convert "$shots/toolkit-window.png" -format %k info:)" -gt 2 ] && return 0
    sleep 0.1
  done
}

after_end() {
  if [ "$loop" = wait ]; then expect "wait_event 0" "wait_event again 0"; else
    expect "main loop returned" "wait_event after end 0"
  fi
  expect "after delete: window (nil), item -1, text (nil), wait 0" "end"
}

finish() { # STATUS
  local i status
  for ((i = 0; i < wait * 20; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && xdo_fail "the probe did not end"
  wait "$pid"
  status=$?
  pid=""
  [ "$status" -eq "$1" ] || { cat "$scratch/err.txt" >&2; xdo_fail "exit status $status, expected $1"; }
  [ -z "${PROBE_RUNNER:-}" ] || cat "$scratch/err.txt"
  [ "$(wc -l <"$out")" -eq "$consumed" ] || { cat "$out" >&2; xdo_fail "unexpected lines"; }
}

end_close() { "$wm_close" "$window"; after_end; finish 0; }
end_delete() { xdo_key "$window" ctrl+d; expect "delete $(h delete)" "deleted"; after_end; finish 0; }
end_exit() { xdo_key "$window" ctrl+e; expect "exit $(h exit)"; finish 3; }

mkdir -p "$shots"
for step in "$@"; do
  case $step in
  close | delete | exit) "end_$step" ;;
  *) "step_${step//-/_}" ;;
  esac
done
[ -z "$pid" ] || xdo_fail "steps must end with close, delete or exit"
echo "probe window ($loop): $* passed"
