#!/usr/bin/env bash
# Drives gui.f's window with xdotool as a user would and checks what the
# program writes, line by line. Runs inside with-xvfb.sh.
# Usage: gui_tour.sh PROGRAM SCREENSHOT_DIR
set -u
program=$1 shots=$2
# shellcheck source=../../support/xdo.sh
source "$(dirname "$0")/../../support/xdo.sh"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export GFORTRAN_UNBUFFERED_PRECONNECTED=y # gfortran: unit 6 written at once
"$program" >"$work/out" 2>"$work/err" &
pid=$!
out=$work/out
win=$(xdo_wait_window "Binding window")
xdo_wait_file_line "$out" '^shown$'
bar=25 # the menu bar's height above the client area

# press ID KEY...: keys to window ID with the pointer on it. Unlike
# xdo_key it does not wait for the pointer to move, which takes 15 s when
# the pointer is already there.
press() {
  local id=$1
  shift
  xdotool mousemove --window "$id" 5 5
  xdotool key --clearmodifiers "$@"
}

# The second item of the list box (rows start 2 pixels in, 14 to 18 high).
xdo_click "$win" 60 $((bar + 5 + 2 + 23))
xdo_wait_file_line "$out" '^list box selected  1$'
# Into the text box, at the end of its text, and type.
xdo_click "$win" 195 $((bar + 90 + 12))
xdotool type --delay 20 ' plus'
xdo_screenshot "$win" "$shots/binding_gui.png"
# The button's procedure hook reads the text box.
xdo_click "$win" 260 $((bar + 90 + 12))
xdo_wait_file_line "$out" '^button hook \[edit regel plus'
# Shortcuts: Ctrl+N twice (recorded), Ctrl+A (procedure hook with a dialog).
press "$win" ctrl+n
xdo_wait_file_line "$out" '^count  1$'
press "$win" ctrl+n
xdo_wait_file_line "$out" '^count  2$'
press "$win" ctrl+a
xdo_wait_file_line "$out" '^about hook'
about=$(xdo_wait_window "About")
xdo_screenshot "$about" "$shots/binding_gui_about.png"
press "$about" Return
xdo_wait_file_line "$out" '^about closed$'
# A text dialog: the answer, slashes and all, comes back padded.
press "$win" ctrl+e
name=$(xdo_wait_window "Name")
press "$name" ctrl+a
xdotool type --delay 20 'a/b c'
press "$name" Return
xdo_wait_file_line "$out" '^name \['
press "$win" ctrl+e
name=$(xdo_wait_window "Name")
press "$name" Escape
xdo_wait_file_line "$out" '^name cancelled'
# Quit is recorded; the loop ends the program.
press "$win" ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { cat "$work/err" >&2; xdo_fail "exit status $status"; }
cat >"$work/expected" <<'END'
before list box
listbox text 1e regel
after list box
shown
list box selected  1
button hook [edit regel plus          ]
count  1
count  2
about hook with its handle
about closed
name [a/b c       ]
name cancelled [nobody      ]
quit
stopped
END
diff -u "$work/expected" "$out" || xdo_fail "the program's lines differ (- expected, + actual)"
echo "tour passed"
