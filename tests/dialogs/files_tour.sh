#!/usr/bin/env bash
# Works files.f's three file dialogs as a user would: the open dialog lists
# only the file types set (its list ends with the last one of them), and
# shows its question; the save dialog asks before replacing a file (No goes
# back to the chooser, Yes takes it); a path typed at full speed into the
# last one is answered exactly as typed.
# Runs inside with-xvfb.sh (a Windows build, PROGRAM.exe, inside with-wine.sh).
# Usage: files_tour.sh PROGRAM SCREENSHOT_DIR
set -u
program=$1 shots=$2
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
use_scratch
mkdir -p "$shots" "$scratch/files/subdir_one/subdir_two"
cd "$scratch/files" || exit 1
touch a.dat b.txt y.txt z.log
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
windows=false
[[ $program == *.exe ]] && windows=true
if $windows; then
  (wine "$program" 2>../err | sed -u 's/\r$//' >../out; exit "${PIPESTATUS[0]}") &
else
  "$program" >../out 2>../err &
fi
pid=$!
watch_process "$pid"
here=$PWD
native() { if $windows; then winepath -w "$1" 2>/dev/null; else echo "$1"; fi; }

# ink ID X Y W H: the darkest grey level (0-255) in that part of window ID.
ink() {
  local shot=$scratch/ink.png
  xdo_screenshot "$1" "$shot"
  convert "$shot" -crop "$4x$5+$2+$3" -colorspace Gray -format '%[fx:int(255*minima)]' info:
}

open=$(xdo_wait_window "Open test" 15)
xdo_move "$open" 5 5
sleep 0.5
xdo_screenshot "$open" "$shots/file-dialog-open.png"
height=$(xdo_height "$open")
# The question's line, at the bottom on the left, under the chooser's
# buttons (FLTK) or its file type field, whose edge is just above (Wine):
# text there.
strip=$((height - 34))
$windows && strip=$((height - 22))
[ "$(ink "$open" 5 "$strip" 250 16)" -lt 100 ] || fail "the question is not shown"
# Down from a.dat to the list's end comes to the last file of the types
# set, y.txt, not z.log.
if $windows; then
  xdo_click "$open" 130 83
else
  xdo_click "$open" 60 100
fi
xdotool key Down Down Down Down Down Return
xdo_wait_gone "$open"

save=$(xdo_wait_window "Save test" 15)
xdo_move "$save" 5 5
$windows && sleep 1 # Wine lays its file dialogs out after showing them
xdotool type --delay 20 a.dat
xdotool key Return
if $windows; then
  # The question comes over the file dialog, which stays: n answers No,
  # y Yes.
  sleep 1
  import -window root "$shots/file-dialog-replace.png"
  xdotool key n
  sleep 1
  xwininfo -id "$save" 2>/dev/null | grep -q IsViewable || fail "No did not go back to the dialog"
  xdotool key Return
  sleep 1
  xdotool key y
  xdo_wait_gone "$save"
else
  xdo_wait_gone "$save"
  asked=$(xdo_wait_window "Save test" 15)
  xdo_screenshot "$asked" "$shots/file-dialog-replace.png"
  xdo_move "$asked" 5 5
  xdotool key Escape # No: back in the chooser
  xdo_wait_gone "$asked"
  again=$(xdo_wait_window "Save test" 15)
  xdo_move "$again" 5 5
  sleep 0.3
  xdotool key Return
  xdo_wait_gone "$again"
  asked=$(xdo_wait_window "Save test" 15)
  xdo_move "$asked" 5 5
  xdotool key Return # Yes: replace it
  xdo_wait_gone "$asked"
fi

typed=$(xdo_wait_window "Typed test" 15)
xdo_move "$typed" 5 5
sleep 0.3
$windows && sleep 1
path=$(native "$here/subdir_one/subdir_two/new results.dat")
xdotool key End shift+Home
xdotool type --delay 0 -- "$path"
xdotool key Return
xdo_wait_gone "$typed"

wait_exit "$pid" 15 "the program" || fail "the program failed: $(cat "$scratch/err")"
expected="open $(native "$here/y.txt")
save $(native "$here/a.dat")
typed $path"
got=$(sed 's/ *$//' "$scratch/out")
[ "$got" = "$expected" ] || fail "expected:
$expected
got:
$got"
echo "file types, question, replace question and typed path as expected"
