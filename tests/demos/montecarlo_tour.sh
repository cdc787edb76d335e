#!/usr/bin/env bash
# A tour of the montecarlo example, worked with the mouse and the keyboard
# through xdotool as a user would, every step checked against the
# program's trace, line by line; the results it saves are checked too.
#
# Usage: montecarlo_tour.sh [--shots DIR] [--print] PROGRAM END
#   END  close: the close box, asked and answered No, then Save, then the
#        close box again (no question once saved);
#        quit:  File > Quit (Ctrl+Q) during a run, asked and answered
#        Yes, which deletes the application inside its hook.
# Needs DISPLAY (run it inside with-xvfb.sh), WM_CLOSE (the wm_close
# program), TOOLKIT_PROBE (the toolkit's probe, for its geometry) and
# LINE_BUFFERED (the preload that line-buffers the program's output).
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/xdo.sh
source "$here/../support/xdo.sh"
# shellcheck source=../support/lines.sh
source "$here/../support/lines.sh"
# shellcheck source=../support/geometry.sh
source "$here/../support/geometry.sh"
shots="" print=0
while [ $# -gt 0 ]; do
  case $1 in
  --shots) shots=$2; shift 2 ;;
  --print) print=1; shift ;;
  *) break ;;
  esac
done
[ $# -eq 2 ] || fail "usage: montecarlo_tour.sh [--shots DIR] [--print] PROGRAM close|quit"
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") end=$2
[ -x "${TOOLKIT_PROBE:-}" ] || fail "set TOOLKIT_PROBE to the toolkit's probe"
[ -f "${LINE_BUFFERED:-}" ] || fail "set LINE_BUFFERED to libline_buffered.so"
toolkit_geometry "$TOOLKIT_PROBE"
use_scratch
trace=$scratch/trace.txt

# Where things are, from the window's top-left corner: the program's
# rectangles refer to the client area below the menu bar.
client=$menu_bar_h
slider_y=$((client + 22)) slider_left=90 slider_right=275
seed_x=130 seed_y=$((client + 52))
check_x=210 check_y=$((client + 52))
run_x=55 cancel_x=155 buttons_y=$((client + 87))

expect_print=$print
expect_output "$trace" 20 trace
# the line last checked
last_line() { sed -n "${expect_checked}p" "$trace"; }
say() { [ "$print" -eq 0 ] || echo "-- montecarlo: $*"; }
shot() { [ -z "$shots" ] || xdo_drawn_screenshot "$1" "$shots/montecarlo-$2.png"; }

# --- the tour ---------------------------------------------------------------
[ -z "$shots" ] || mkdir -p "$shots"
cd "$scratch" || exit 1 # the results are saved here
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
LD_PRELOAD=$LINE_BUFFERED "$program" >"$trace" 2>"$scratch/stderr.txt" &
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Monte Carlo pi")
expect "Monte Carlo pi: window shown"
shot "$win" window

say "Ctrl+S with no results: Save is disabled, nothing happens"
xdo_key "$win" ctrl+s
say "a click on the slider, then the Left key down to 1 million and Right twice"
xdo_click "$win" "$slider_left" "$slider_y"
expect_like '^samples: +([0-9]+) million$'
for ((n = BASH_REMATCH[1] - 1; n >= 1; n--)); do
  xdotool key Left
  expect "$(printf 'samples: %3d million' "$n")"
done
xdotool key Right Right
expect "samples:   2 million" "samples:   3 million"
# The estimates below were computed apart from the program, with the same
# generator in exact integer arithmetic: they check the Fortran as well.
say "the seed 4711 typed, and Return in the text box runs"
xdo_click "$win" "$seed_x" "$seed_y"
xdotool key End shift+Home
xdotool type 4711
xdotool key Return
expect "run:   3000000 samples, seed       4711, antithetic 0" \
  "batch  1     300000 samples  pi = 3.140627 +-  .002999" \
  "batch  2     600000 samples  pi = 3.141467 +-  .002120" \
  "batch  3     900000 samples  pi = 3.141329 +-  .001731" \
  "batch  4    1200000 samples  pi = 3.140727 +-  .001500" \
  "batch  5    1500000 samples  pi = 3.140275 +-  .001342" \
  "batch  6    1800000 samples  pi = 3.140902 +-  .001224" \
  "batch  7    2100000 samples  pi = 3.141244 +-  .001133" \
  "batch  8    2400000 samples  pi = 3.140992 +-  .001060" \
  "batch  9    2700000 samples  pi = 3.141079 +-  .001000" \
  "batch 10    3000000 samples  pi = 3.141535 +-  .000948" \
  done
say "Antithetic pairs checked, then the Run button: the list is refilled"
xdo_click "$win" "$check_x" "$check_y"
xdo_click "$win" "$run_x" "$buttons_y"
expect "run:   3000000 samples, seed       4711, antithetic 1" \
  "batch  1     300000 samples  pi = 3.142427 +-  .002997" \
  "batch  2     600000 samples  pi = 3.143160 +-  .002119" \
  "batch  3     900000 samples  pi = 3.143409 +-  .001730" \
  "batch  4    1200000 samples  pi = 3.141307 +-  .001499" \
  "batch  5    1500000 samples  pi = 3.141195 +-  .001341" \
  "batch  6    1800000 samples  pi = 3.140604 +-  .001225" \
  "batch  7    2100000 samples  pi = 3.140583 +-  .001134" \
  "batch  8    2400000 samples  pi = 3.140598 +-  .001060" \
  "batch  9    2700000 samples  pi = 3.140911 +-  .001000" \
  "batch 10    3000000 samples  pi = 3.140812 +-  .000948"
expect done
shot "$win" results
say "a seed that is not a number: the program says so"
xdo_click "$win" "$seed_x" "$seed_y"
xdotool key End shift+Home
xdotool type 'x7'
xdotool key Return
expect "bad seed"
seed=$(xdo_wait_window Seed)
shot "$seed" bad-seed
xdo_key "$seed" Return
xdo_wait_gone "$seed"
# check_saved N: the saved file holds the list's lines, the N batches of the
# last run, each as the trace shows it, in order, and nothing else.
check_saved() {
  awk '/^run: / {n = 0; delete b} /^batch / {b[++n] = $0} END {for (i = 1; i <= n; i++) print b[i]}' \
    "$trace" >"$scratch/batches.txt"
  [ "$(wc -l <"$scratch/batches.txt")" -eq "$1" ] || fail "the trace shows no $1 batches"
  diff -u "$scratch/batches.txt" "$scratch/pi-results.txt" ||
    fail "the saved file is not the run's batches (- trace, + file)"
}
# many_samples: the seed 99 and the slider at its right end, then Run,
# until the first batch is done.
many_samples() {
  xdo_click "$win" "$seed_x" "$seed_y"
  xdotool key End shift+Home
  xdotool type 99
  xdo_click "$win" "$slider_right" "$slider_y"
  expect_like '^samples: 1[5-9][0-9] million$|^samples: 200 million$'
  xdo_click "$win" "$run_x" "$buttons_y"
  expect_like '^run: +1?[0-9]{9} samples, seed +99, antithetic 1$'
  expect_like '^batch  1 '
}

finish() {
  wait_exit "$pid" 10 montecarlo
  local status=$?
  [ "$status" -eq 0 ] || { cat "$scratch/stderr.txt" >&2; fail "exit status $status"; }
  expect_end
  [ -s "$scratch/stderr.txt" ] && { cat "$scratch/stderr.txt" >&2; fail "the program wrote to standard error"; }
  echo "montecarlo: tour '$end' passed"
}

case $end in
close)
  say "File > Save results (Ctrl+S), the name proposed taken with Return: the ten batches"
  xdo_key "$win" ctrl+s
  chooser=$(xdo_wait_window "Save results")
  xdo_key "$chooser" Return
  expect "saved 10 lines"
  check_saved 10
  mv "$scratch/pi-results.txt" "$scratch/first-results.txt" # the next save asks no overwrite
  say "many samples, Run, and Cancel during the run"
  many_samples
  # The window changes all the time now: one capture, not a settled one.
  [ -z "$shots" ] || xdo_screenshot "$win" "$shots/montecarlo-running.png"
  xdo_click "$win" "$cancel_x" "$buttons_y"
  expect_like '^(batch  2 .*|Cancelled after batch  1)$'
  [[ $(last_line) == Cancelled* ]] || expect_like '^Cancelled after batch  2$'
  lines=$(last_line)
  lines=${lines##* }
  shot "$win" cancelled
  say "the close box with unsaved results: asked, and No keeps the window"
  "$WM_CLOSE" "$win" || fail "wm_close failed"
  expect "asked: quit without saving?"
  ask=$(xdo_wait_window "Unsaved results")
  shot "$ask" quit-question
  xdo_key "$ask" Escape
  expect "close: window stays"
  say "File > Save results (Ctrl+S), the name proposed taken with Return"
  xdo_key "$win" ctrl+s
  chooser=$(xdo_wait_window "Save results")
  xdo_key "$chooser" Return
  expect "saved  $lines lines"
  check_saved "$lines"
  say "the close box once saved: no question"
  "$WM_CLOSE" "$win" || fail "wm_close failed"
  expect "close: window closed" "end of main loop"
  ;;
quit)
  # Quit's hook runs inside CHECK_EVENT, inside Run's hook, inside
  # MAIN_LOOP; it deletes the application, and each of them returns.
  say "many samples, Run, and Ctrl+Q during the run: asked, and Yes quits"
  many_samples
  xdo_key "$win" ctrl+q
  # Batches may end before the key is handled.
  expect_like '^(batch .*|asked: quit without saving\?)$'
  while [[ $(last_line) == batch* ]]; do
    expect_like '^(batch .*|asked: quit without saving\?)$'
  done
  ask=$(xdo_wait_window "Unsaved results")
  xdo_key "$ask" Return
  expect quit "run stopped: the application has ended" "end of main loop"
  ;;
*) fail "unknown end '$end'" ;;
esac
finish
