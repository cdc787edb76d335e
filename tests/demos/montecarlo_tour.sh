#!/usr/bin/env bash
# A tour of the montecarlo example, worked with the mouse and the keyboard
# through xdotool as a user would, every step checked against the
# program's trace, line by line; the results it saves are checked too.
# Clicks are aimed at the areas the toolkit gave the controls of the
# window's rows and columns, which the program (built with
# montecarlo_areas.c) writes to areas.txt once its window is shown.
#
# Usage: montecarlo_tour.sh [--shots DIR] [--print] PROGRAM END
#   END  close: the close box, asked and answered No, then Save, then the
#        close box again (no question once saved);
#        quit:  File > Quit (Ctrl+Q) during a run, asked and answered
#        Yes, which deletes the application inside its hook.
# PROGRAM.exe is a Windows build, run under Wine (inside with-wine.sh).
# Needs DISPLAY (run it inside with-xvfb.sh), WM_CLOSE (the wm_close
# program), TOOLKIT_PROBE (the toolkit's probe, for its geometry), PNG_PROBE
# (the png_probe program, for the pixels of captures) and, on Linux,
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
wine=0
[[ $program == *.exe ]] && wine=1
[ -e "${TOOLKIT_PROBE:-}" ] || fail "set TOOLKIT_PROBE to the toolkit's probe"
[ -x "${WM_CLOSE:-}" ] || fail "set WM_CLOSE to the wm_close program"
[ -x "${PNG_PROBE:-}" ] || fail "set PNG_PROBE to the png_probe program"
[ "$wine" -eq 1 ] || [ -f "${LINE_BUFFERED:-}" ] || fail "set LINE_BUFFERED to libline_buffered.so"
toolkit_geometry "$TOOLKIT_PROBE" File Help
use_scratch
trace=$scratch/trace.txt

expect_print=$print
expect_output "$trace" 20 trace
# the line last checked
last_line() { sed -n "${expect_checked}p" "$trace"; }
say() { [ "$print" -eq 0 ] || echo "-- montecarlo: $*"; }
shot() { [ -z "$shots" ] || xdo_drawn_screenshot "$1" "$shots/montecarlo-$2.png"; }
# seed_colour NAME: the colour (R,G,B) of the seed's field right of its text,
# in a capture of the window saved as NAME.
seed_colour() {
  local x y file=$scratch/$1.png
  xdo_drawn_screenshot "$win" "$file"
  [ -z "$shots" ] || cp "$file" "$shots/montecarlo-$1.png"
  read -r x y <<<"$(at "$seed" 70)"
  convert "$file" -crop "1x1+$x+$y" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' \
    info: 2>/dev/null || fail "no pixel at $x $y of $file"
}
pink='^25[0-5],1[7-9][0-9],1[7-9][0-9]$'

# --- the tour ---------------------------------------------------------------
[ -z "$shots" ] || mkdir -p "$shots"
cd "$scratch" || exit 1 # the results and the areas are written here
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
if [ "$wine" -eq 1 ]; then
  # Lines end in CR LF; gfortran writes F9.6 of a fraction with its
  # optional leading zero where f2c leaves a blank: the trace is compared
  # in f2c's form.
  (wine "$program" 2>"$scratch/stderr.txt" | sed -u 's/\r$//; s/ 0\./  ./g' >"$trace"
   exit "${PIPESTATUS[0]}") &
else
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
  LD_PRELOAD=$LINE_BUFFERED "$program" >"$trace" 2>"$scratch/stderr.txt" &
fi
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Monte Carlo pi" 20)
expect "Monte Carlo pi: window shown"
xdo_wait_file_line areas.txt '^window ' 10

# The window is made of rows and columns: its controls in the order made,
# each but the menu bar inside the client area and none over another.
mapfile -t areas < <(awk '$1 == "area" {print $2, $3, $4, $5, $6}' areas.txt)
kinds=$(for a in "${areas[@]}"; do echo "${a%% *}"; done | tr '\n' ' ')
# the menu bar; label, number box, label, number box, check box, two
# buttons, text view, progress bar, label (app.h's APP_KINDS)
[ "$kinds" = "2 10 21 10 21 11 6 6 22 13 10 " ] || fail "the window's controls are of kinds $kinds"
awk '$1 == "area" && $2 != 2 { x[++n] = $3; y[n] = $4; w[n] = $5; h[n] = $6 }
  $1 == "window" { W = $2; H = $3 }
  END {
    for (i = 1; i <= n; i++) {
      if (w[i] <= 0 || h[i] <= 0 || x[i] < 0 || y[i] < 0 || x[i] + w[i] > W || y[i] + h[i] > H) {
        print "control " i " at " x[i] "," y[i] " " w[i] "x" h[i] " is empty or leaves the window " W "x" H
        exit 1
      }
      for (j = i + 1; j <= n; j++)
        if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i]) {
          print "controls " i " and " j " overlap"; exit 1
        }
    }
  }' areas.txt || fail "the window's layout: $(cat areas.txt)"
# at N FX: the point FX/100 across area N, half way down, from the window's
# top-left corner.
at() {
  local x y w h
  read -r _ x y w h <<<"${areas[$1 - 1]}"
  echo $((client_x + x + w * $2 / 100)) $((client_y + y + h / 2))
}
samples=3 seed=5 check=6 run=7 cancel=8
# dark N NAME: the dark pixels (text) of area N inside its frame, in the
# capture NAME.
dark() {
  local x y w h
  read -r _ x y w h <<<"${areas[$1 - 1]}"
  "$PNG_PROBE" "$scratch/$2.png" dark $((client_x + x + 4)) $((client_y + y + 4)) $((w - 8)) $((h - 8))
}
# shellcheck disable=SC2046 # at prints the two coordinates
click() { xdo_click "$win" $(at "$1" "${2:-50}"); }
# type_in N TEXT: the number box N's text replaced by TEXT. Its step
# buttons are at its right: the click goes to the field's left part.
type_in() {
  click "$1" 25
  xdotool key End shift+Home
  xdotool type "$2"
}
shot "$win" window

say "Ctrl+S with no results: Save is disabled, nothing happens"
xdo_key "$win" ctrl+s
say "2 million typed, Return; the Up and Down keys step by 2; then 3 typed"
type_in $samples 2
xdotool key Return
expect "samples:   2.0 million"
xdotool key Up
expect "samples:   4.0 million"
xdotool key Down Down
expect "samples:   2.0 million" "samples:   1.0 million"
type_in $samples 3
xdotool key Return
expect "samples:   3.0 million"
# The estimates below were computed apart from the program, with the same
# generator in exact integer arithmetic: they check the Fortran as well.
say "the seed 4711 typed, taken as the focus goes to Run"
type_in $seed 4711
click $run
expect "seed:    4711" \
  "run:   3000000 samples, seed       4711, antithetic 0" \
  "batch  1    300000  pi = 3.140627 +-  .002999" \
  "batch  2    600000  pi = 3.141467 +-  .002120" \
  "batch  3    900000  pi = 3.141329 +-  .001731" \
  "batch  4   1200000  pi = 3.140727 +-  .001500" \
  "batch  5   1500000  pi = 3.140275 +-  .001342" \
  "batch  6   1800000  pi = 3.140902 +-  .001224" \
  "batch  7   2100000  pi = 3.141244 +-  .001133" \
  "batch  8   2400000  pi = 3.140992 +-  .001060" \
  "batch  9   2700000  pi = 3.141079 +-  .001000" \
  "batch 10   3000000  pi = 3.141535 +-  .000948" \
  done
say "a seed that is not a number, then one out of range: refused, 4711 kept"
type_in $seed x7
xdotool key Return
type_in $seed 0
xdotool key Return
[[ $(seed_colour bad-seed) =~ $pink ]] || fail "the seed's field is not marked after '0'"
say "Antithetic pairs checked, then the Run button: the log is refilled"
click $check 10
click $run
expect "run:   3000000 samples, seed       4711, antithetic 1" \
  "batch  1    300000  pi = 3.142427 +-  .002997" \
  "batch  2    600000  pi = 3.143160 +-  .002119" \
  "batch  3    900000  pi = 3.143409 +-  .001730" \
  "batch  4   1200000  pi = 3.141307 +-  .001499" \
  "batch  5   1500000  pi = 3.141195 +-  .001341" \
  "batch  6   1800000  pi = 3.140604 +-  .001225" \
  "batch  7   2100000  pi = 3.140583 +-  .001134" \
  "batch  8   2400000  pi = 3.140598 +-  .001060" \
  "batch  9   2700000  pi = 3.140911 +-  .001000" \
  "batch 10   3000000  pi = 3.140812 +-  .000948"
expect done
colour=$(seed_colour results)
[[ $colour =~ $pink ]] && fail "the seed's field stays marked after a run: $colour"
# check_saved N: the saved file holds the log's lines, the N batches of the
# last run, each as the trace shows it, in order, and nothing else.
check_saved() {
  awk '/^run: / {n = 0; delete b} /^batch / {b[++n] = $0} END {for (i = 1; i <= n; i++) print b[i]}' \
    "$trace" >"$scratch/batches.txt"
  [ "$(wc -l <"$scratch/batches.txt")" -eq "$1" ] || fail "the trace shows no $1 batches"
  tr -d '\r' <"$scratch/pi-results.txt" | sed 's/ 0\./  ./g' >"$scratch/saved.txt"
  diff -u "$scratch/batches.txt" "$scratch/saved.txt" ||
    fail "the saved file is not the run's batches (- trace, + file)"
}
# many_samples: the seed 99 and 200 million samples, then Run, until the
# first batch is done.
many_samples() {
  type_in $seed 99
  type_in $samples 200
  expect "seed:      99"
  xdotool key Return
  expect "samples: 200.0 million"
  click $run
  expect "run: 200000000 samples, seed         99, antithetic 1"
  expect_like '^batch  1 '
}

finish() {
  wait_exit "$pid" 10 montecarlo
  local status=$?
  [ "$status" -eq 0 ] || { cat "$scratch/stderr.txt" >&2; fail "exit status $status"; }
  expect_end
  [ "$wine" -eq 1 ] || [ ! -s "$scratch/stderr.txt" ] ||
    { cat "$scratch/stderr.txt" >&2; fail "the program wrote to standard error"; }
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
  xdo_screenshot "$win" "$scratch/running.png"
  [ -z "$shots" ] || cp "$scratch/running.png" "$shots/montecarlo-running.png"
  # During the run Run is disabled and Cancel enabled, the other way round
  # before it: a disabled button's text is grey, not dark.
  [ $(($(dark $run running) * 2)) -lt "$(dark $run results)" ] ||
    fail "Run is not disabled during the run: $(dark $run running) dark pixels, $(dark $run results) before"
  [ $(($(dark $cancel results) * 2)) -lt "$(dark $cancel running)" ] ||
    fail "Cancel is not enabled during the run: $(dark $cancel running) dark pixels, $(dark $cancel results) before"
  click $cancel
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
