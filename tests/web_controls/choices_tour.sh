#!/usr/bin/env bash
# choices.f (tests/controls) in the browser, worked with mouse and keyboard
# as its Xvfb tour works it, with the same checks where the page has them:
# the values the program set (no hook), a line chosen from the choice by
# the keyboard (the hook sees that line alone), radio buttons by click and
# arrow key, the number box typed into (valid, no number, out of range:
# marked pink, the value kept, no hook) and stepped by keys and its
# button, the text view following its end, staying once scrolled up, its
# text selectable and replaced; Ctrl+Q ends the program by its menu.
# Runs inside with-browser.sh. Usage: choices_tour.sh PROGRAM SHOTS-DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tour.sh
source "$here/tour.sh"
program=$1 shots=$2
use_scratch
mkdir -p "$shots"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
out=$scratch/out
# The program reads its mode (1: rows and columns) from standard input,
# given by a shell that is not itself preloaded (it may be of another
# word size than the program).
# shellcheck disable=SC2016 # the shell expands them
LINE_BUFFERED='' web_start "$out" "$scratch/err" \
  bash -c 'LD_PRELOAD=$1 exec "$0" <<<1' "$program" "${LINE_BUFFERED:-}"
browse open "$web_address"
browse wait RADIO_BUTTON:B

# expect PATTERN [WHAT]: a line of the program's matching PATTERN, soon.
expect() { wait_line "$out" "$@"; }
# lines PATTERN: how many lines of the program's match PATTERN.
lines() { grep -cE -- "$1" "$out"; }
field='document.querySelector("[data-kind=NUMBER_BOX] input")'
view='document.querySelector("[data-kind=TEXT_VIEW]")'

expect '^shown$'
for want in '^choice set  2  0 Euler *$' '^radio set B 0 1 0 1 0$' '^radio off B 0 1 0 1 0$' \
  '^number set  1.0000 +0?.2500$' '^view lines   40  319$'; do
  [ "$(lines "$want")" -eq 1 ] || fail "no line '$want' in: $(cat "$out")"
done
[ "$(lines '^(choice|radio|number|slider) +[-0-9.]')" -eq 0 ] || fail "a value set by the program ran a hook"
# What the program set shows.
[ "$(browse text CHOICE)" = "Euler" ] || fail "the choice shows '$(browse text CHOICE)'"
[ "$(page "$field.value")" = '"0.5"' ] || fail "the number box shows $(page "$field.value")"
browse shot "$shots/web_choices.png"

# The choice: opened by a click, the third line chosen by the keyboard.
browse click CHOICE
browse wait 'css:.aw-choice-list'
browse key Down Down Return
expect '^choice  2 Runge-Kutta *$' "choosing the third line gave: $(grep '^choice ' "$out")"
sleep 0.3
[ "$(lines '^choice +[0-9]')" -eq 1 ] || fail "the choice's hook saw other lines: $(grep '^choice ' "$out")"
[ "$(browse text CHOICE)" = "Runge-Kutta" ] || fail "the choice shows '$(browse text CHOICE)'"

# Radio buttons: B by a click, C by the Down key from B, Y by a click in
# the other group, C clicked again (on already: no hook), X by a click.
browse click RADIO_BUTTON:B
expect '^radio 0 1 0 1 0$' "a click on B"
browse key Down
expect '^radio 0 0 1 1 0$' "Down from B"
browse click RADIO_BUTTON:Y
expect '^radio 0 0 1 0 1$' "a click on Y"
browse click RADIO_BUTTON:C
browse click RADIO_BUTTON:X
expect '^radio 0 0 1 1 0$' "a click on X"
sleep 0.3
[ "$(lines '^radio [01]')" -eq 4 ] || fail "radio hooks: $(grep '^radio [01]' "$out")"
[ "$(page '[...document.querySelectorAll("[data-kind=RADIO_BUTTON] input")].map(i => +i.checked).join("")')" = '"00110"' ] ||
  fail "the radio buttons show $(page '[...document.querySelectorAll("[data-kind=RADIO_BUTTON] input")].map(i => +i.checked).join("")')"

# The number box: a valid value typed, then a text that is no number
# (marked, no hook), Up from the kept value, Down, then a value out of
# range (marked, no hook), Up again, and the up button.
pink='"rgb(255, 190, 190)"'
retype() {
  browse click NUMBER_BOX
  browse key End shift+Home
  browse type "$1"
  browse key Return
}
retype 0.75
expect '^number +0?.7500$' "typing 0.75"
retype abc
sleep 0.5
[ "$(page "getComputedStyle($field).backgroundColor")" = "$pink" ] ||
  fail "the number box is not marked after 'abc': $(page "getComputedStyle($field).backgroundColor")"
browse shot "$shots/web_choices_marked.png"
browse key Up
expect '^number +0?.7600$' "Up from the kept 0.75"
browse key Down
sleep 0.3
[ "$(lines '^number +[0-9.]')" -eq 3 ] || fail "number hooks: $(grep -E '^number +[0-9.]' "$out")"
retype 7
sleep 0.3
[ "$(page "getComputedStyle($field).backgroundColor")" = "$pink" ] || fail "7 is out of range but not marked"
browse key Up
sleep 0.5
[ "$(lines '^number +[0-9.]')" -eq 4 ] && [[ $(tail -n 1 "$out") =~ ^number\ +0?\.7600$ ]] ||
  fail "out of range and Up: $(grep -E '^number +[0-9.]' "$out")"
[ "$(page "getComputedStyle($field).backgroundColor")" = "$pink" ] && fail "the number box stays marked after Up"
browse click 'css:[data-kind=NUMBER_BOX] .aw-up'
expect '^number +0?.7700$' "the up button"

# The text view shows its end, and follows it after an append; once
# scrolled up it stays where it is.
at_end="($view.scrollTop + $view.clientHeight >= $view.scrollHeight - 2)"
[ "$(page "$at_end")" = true ] || fail "the text view does not show its end"
browse click BUTTON:More
expect '^appended line 41 *$'
sleep 0.3
[ "$(page "$at_end && $view.textContent.endsWith('line 41')")" = true ] ||
  fail "the text view did not follow its end"
browse click TEXT_VIEW
browse key Prior
sleep 0.3
before=$(page "$view.scrollTop")
[ "$(page "$at_end")" = false ] || fail "Page Up did not scroll the text view"
browse click BUTTON:More
expect '^appended line 42 *$'
sleep 0.3
[ "$(page "$view.scrollTop")" = "$before" ] && [ "$(page "$view.textContent.endsWith('line 42')")" = true ] ||
  fail "the text view moved to its end though the user had scrolled up"
browse shot "$shots/web_choices_scrolled.png"
# Its text is the page's: a double click selects some of it.
selected='(s => s.toString().length > 0 && '"$view"'.contains(s.anchorNode))(window.getSelection())'
browse double TEXT_VIEW
[ "$(page "$selected")" = true ] ||
  fail "a double click in the text view selected $(page 'window.getSelection().toString()')"

# Replaced whole by SET_CONTROL_TEXT.
browse click BUTTON:Replace
expect '^view \[fresh\]$'
sleep 0.3
[ "$(browse text TEXT_VIEW)" = fresh ] || fail "the text view shows '$(browse text TEXT_VIEW)'"

# Messages the page could not have sent for these controls: a line the
# choice lacks, a step of 2, a value for a radio button. Each is one line
# on standard error, and no hook runs.
id_of() { page "Number(document.querySelector('[data-kind=$1]').dataset.id)"; }
before=$(grep -c . "$out")
for m in "{t: 'value', id: $(id_of CHOICE), value: 3}" "{t: 'step', id: $(id_of NUMBER_BOX), dir: 2}" \
  "{t: 'value', id: $(id_of RADIO_BUTTON), value: 1}"; do
  page "AW.send($m), 1" >/dev/null
done
three_ignored() { [ "$(grep -c ': ignored$' "$scratch/err")" -eq 3 ]; }
_until three_ignored || fail "forged control messages: $(cat "$scratch/err")"
[ "$(grep -c . "$out")" -eq "$before" ] || fail "a forged message ran a hook: $(tail -n 2 "$out")"
grep -v ': ignored$' "$scratch/err" >"$scratch/err.address"

# Ctrl+Q runs File > Quit, which closes the window: the program ends.
browse key ctrl+q
expect '^ended$'
wait_exit "$web_pid" 10 "$program"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$scratch/err")"
web_errors "$scratch/err.address"
echo "choices in the browser: $(lines '^(choice|radio|number) ') hooks as natively"
