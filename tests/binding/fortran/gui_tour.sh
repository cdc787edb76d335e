#!/usr/bin/env bash
# Drives gui.f's window with xdotool as a user would and checks what the
# program writes, line by line. Runs inside with-xvfb.sh.
# Usage: gui_tour.sh PROGRAM TOOLKIT_PROBE SCREENSHOT_DIR
set -u
program=$1 probe=$2 shots=$3
support=$(dirname "$0")/../../support
# shellcheck source=../../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../../support/geometry.sh
source "$support/geometry.sh"
use_scratch
toolkit_geometry "$probe"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y # gfortran: unit 6 written at once
out=$scratch/out
"$program" >"$out" 2>"$scratch/err" &
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Binding window")
xdo_wait_file_line "$out" '^shown$'
bar=$menu_bar_h # above the client area

# The second item of the list box.
xdo_click "$win" 60 "$(list_line_y $((bar + 5)) 2)"
xdo_wait_file_line "$out" '^list box selected  1$'
# Into the text box, at the end of its text, and type.
xdo_click "$win" 195 $((bar + 90 + 12))
xdotool type --delay 20 ' plus'
xdo_screenshot "$win" "$shots/binding_gui.png"
# The button's procedure hook reads the text box.
xdo_click "$win" 260 $((bar + 90 + 12))
xdo_wait_file_line "$out" '^button hook \[edit regel plus'
# Shortcuts: Ctrl+N twice (recorded), Ctrl+A (procedure hook with a dialog).
xdo_key "$win" ctrl+n
xdo_wait_file_line "$out" '^count  1$'
xdo_key "$win" ctrl+n
xdo_wait_file_line "$out" '^count  2$'
xdo_key "$win" ctrl+a
xdo_wait_file_line "$out" '^about hook'
about=$(xdo_wait_window "About")
xdo_screenshot "$about" "$shots/binding_gui_about.png"
xdo_key "$about" Return
xdo_wait_file_line "$out" '^about closed$'
# A text dialog: the answer, slashes and all, comes back padded.
xdo_key "$win" ctrl+e
name=$(xdo_wait_window "Name")
xdo_key "$name" ctrl+a
xdotool type --delay 20 'a/b c'
xdo_key "$name" Return
xdo_wait_file_line "$out" '^name \['
xdo_key "$win" ctrl+e
name=$(xdo_wait_window "Name")
xdo_key "$name" Escape
xdo_wait_file_line "$out" '^name cancelled'
# Quit is recorded; the loop ends the program.
xdo_key "$win" ctrl+q
wait_exit "$pid" 10 "the program"
status=$?
[ "$status" -eq 0 ] || { cat "$scratch/err" >&2; fail "exit status $status"; }
cat >"$scratch/expected" <<'END'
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
diff -u "$scratch/expected" "$out" || fail "the program's lines differ (- expected, + actual)"
echo "tour passed"
