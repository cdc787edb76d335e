#!/usr/bin/env bash
# The basic controls and menus in the browser (inside with-browser.sh): the
# program's trace checked line by line after each thing done on the page,
# the page's controls read back, screenshots saved.
#   tour.sh PROGRAM SHOTS_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../support/browser.sh
source "$here/../../support/browser.sh"
# shellcheck source=../../support/lines.sh
source "$here/../../support/lines.sh"
program=$1 shots=$2
mkdir -p "$shots"
use_scratch
web_start "$scratch/out" "$scratch/err" "$program"
expect_output "$scratch/out" 10 trace
shot() { browse shot "$shots/web-basic-$1.png" "${2:-css:[data-kind=WINDOW]}"; }
menu() { browse click "MENU:$1"; browse click "MENU_ITEM:$2"; }

browse open "$web_address"
browse wait "LABEL:not yet"
[ "$(browse text TEXT_BOX)" = hello ] || fail "the text box does not show its text"
shot start

# A click on the button: its action changes the label and the progress bar.
browse click BUTTON:Press
expect "button pressed 1"
browse wait "LABEL:pressed 1"
browse wait "PROGRESS_BAR:25%"

# Typed text is stored before the shortcut's action runs, and Ctrl+A goes
# to the menu item, not to the focused text box (which would select all:
# the "!" typed after it would then replace the text).
browse click TEXT_BOX
browse key End
browse type " world"
browse key ctrl+a
expect "about text=hello world"
browse type "!"
browse key Return
expect "enter hello world!"

# Check box, slider (a key moves it; it reports once moved), list box.
browse click CHECK_BOX
expect "check 1"
browse click SLIDER 2 -12
browse key Right
expect "slider 1"
browse choose LIST_BOX 2
expect "list beta 1"
browse key Down
expect "list gamma 2"
shot controls

# A question dialog from the menu: the program waits; a reload shows it
# again, with the present state behind it; the answer arrives once.
menu File Question
browse wait "css:[data-dialog]"
shot question "css:[data-dialog]"
browse reload
browse wait "css:[data-dialog]"
[[ "$(browse text "css:[data-dialog]")" == *"Go on?"*"Second line"* ]] ||
  fail "the reloaded page shows another dialog: $(browse text "css:[data-dialog]")"
browse wait "LABEL:pressed 1"
[ "$(browse text TEXT_BOX)" = "hello world!" ] || fail "the reload lost the text box's text"
[ "$(browse eval 'document.querySelector("[data-kind=CHECK_BOX] input").checked')" = true ] ||
  fail "the reload lost the check box's state"
browse click "css:[data-answer=no]"
expect "answer 0"
browse gone "css:[data-dialog]"

# While a dialog waits, the window takes no input: the page's modal box
# covers it, and a click that reaches the program still is dropped.
browse key ctrl+k
browse wait "css:[data-dialog]"
browse eval 'document.querySelector("[data-kind=BUTTON]").click()'
browse key Escape
expect "answer -1"
browse gone "css:[data-dialog]"

# The text dialog: Ctrl+G, a name typed over the default, Return.
browse key ctrl+g
browse wait "css:[data-dialog] >> css:input"
browse key ctrl+a
browse type "Ann"
shot name "css:[data-dialog]"
browse key Return
expect "name Ann"
browse gone "css:[data-dialog]"
browse key ctrl+g
browse wait "css:[data-dialog] >> css:input"
browse key Escape
expect "name (cancelled)"
browse gone "css:[data-dialog]"

# A line appended to the list box's record shows, and so do new lines in
# place of the old ones, and a line edited in place; the timer ticks three
# times from inside the loop, then stops itself.
menu Help Append
expect "appended 5"
list_rows() {
  browse eval '[...document.querySelectorAll("[data-kind=LIST_BOX] [data-row]")].map(r => r.textContent).join(",")'
}
[ "$(list_rows)" = '"alpha,beta,gamma,delta,appended"' ] ||
  fail "the list box shows $(list_rows) after an append"
menu Help Replace
expect "replaced"
browse wait "css:[data-kind=LIST_BOX][data-count='2']"
[ "$(list_rows)" = '"first,second"' ] || fail "the list box shows $(list_rows) after its lines were replaced"
menu Help Edit
expect "edited"
browse wait "LIST_BOX >> First"
menu Help Timer
expect "tick 1" "tick 2" "tick 3"

# A second window: shown beside the first; closing it leaves the program.
menu Help "Second window"
expect "second shown"
browse wait "LABEL:the second window"
shot two-windows css:body
browse click "css:#aw-windows > [data-kind=WINDOW]:nth-child(2) .aw-close"
browse gone "LABEL:the second window"

# Disabled: the button and the About item (and its shortcut) do nothing.
menu Help Disable
expect "disabled"
browse wait "css:button[data-kind=BUTTON][disabled]"
browse key ctrl+a
browse click "css:[data-kind=TEXT_BOX]"
browse key ctrl+q
expect "quit" "loop ended"
wait_exit "$web_pid" 10 "the program after Ctrl+Q" || fail "the program failed"
expect_end
browse wait "The program has ended."
shot ended css:body
web_errors "$scratch/err"
echo "basic controls tour passed"
