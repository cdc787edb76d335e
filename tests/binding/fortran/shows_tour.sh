#!/usr/bin/env bash
# Runs shows.f: clicks its button, whose hook changes a label, a progress
# bar and a drawing and then computes for 2 s without returning to the
# loop. A screenshot 0.3 s into the computation must show the changes: it
# differs from the one before the click and equals the one after.
# Usage: shows_tour.sh PROGRAM SCREENSHOT_DIR (under a display)
set -u
program=$1 shots=$2
support=$(dirname "$0")/../../support
# shellcheck source=../../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../../support/pictures.sh
source "$support/pictures.sh"
use_scratch
export GFORTRAN_UNBUFFERED_PRECONNECTED=y # gfortran: unit 6 written at once
out=$scratch/out
xdo_start_program "$out" "$scratch/err" "$program"
win=$(xdo_wait_window "Shows at once")
xdo_wait_file_line "$out" '^shown$'
mkdir -p "$shots"
xdo_drawn_screenshot "$win" "$shots/shows_before.png"
# The button spans the window's top 60 pixels: this lands on it below a
# title bar that Wine draws, too.
xdo_click "$win" 160 45
xdo_wait_file_line "$out" '^computing$'
sleep 0.3
xdo_screenshot "$win" "$shots/shows_during.png"
grep -q '^computed$' "$out" && fail "the computation was over before the screenshot"
xdo_wait_file_line "$out" '^computed$' 10
xdo_drawn_screenshot "$win" "$shots/shows_after.png"
[ "$(picture_difference "$shots/shows_before.png" "$shots/shows_after.png")" -gt 0 ] ||
  fail "the changes changed nothing on the screen"
differ=$(picture_difference "$shots/shows_during.png" "$shots/shows_after.png")
[ "$differ" -eq 0 ] || fail "during the computation $differ pixels still showed the old state"
wait_exit "$pid" 10 "the program" || fail "exit status $?, stderr: $(cat "$scratch/err")"
grep -q '^end$' "$out" || fail "MAIN_LOOP did not return after DEL_APP"
echo "the changes showed while the hook computed"
