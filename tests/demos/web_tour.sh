#!/usr/bin/env bash
# A scripted tour of hookdemo or polldemo shown in the browser
# (APPWRAP_DISPLAY=web), worked with the page's mouse and keyboard as a user
# would, every step checked against the same console trace as the tours
# under Xvfb (trace.sh), and each dialog by its title and message.
#
# Usage (inside with-browser.sh): web_tour.sh [options] PROGRAM STEP... END
#   PROGRAM  path of hookdemo or polldemo (the name decides which trace to expect)
#   STEP     menus | listbox | button | reload
#   END      quit-key | quit-menu | close
# Options:
#   --shots DIR     save screenshots of the page: the window, each dialog
#   --wait SECONDS  bound of every wait (default 10)
#   --print         print the trace as it is checked, between the steps' notes
# The page marks each window, menu and control with data-kind and data-id
# (its handle, as the trace shows it) and each dialog with data-dialog.
# LINE_BUFFERED is the preloaded library that line-buffers the program's
# output.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/browser.sh
source "$here/../support/browser.sh"
# shellcheck source=../support/lines.sh
source "$here/../support/lines.sh"

shots="" wait=10 print=0 wine=0
while [ $# -gt 0 ]; do
  case $1 in
  --shots) shots=$2; shift 2 ;;
  --wait) wait=$2; shift 2 ;;
  --print) print=1; shift ;;
  *) break ;;
  esac
done
[ $# -ge 2 ] || fail "usage: web_tour.sh [options] PROGRAM STEP... END"
program=$1
shift
name=$(basename "$program")
case $name in
hookdemo | polldemo) ;;
*) fail "unknown program '$name'" ;;
esac
# shellcheck source=trace.sh
source "$here/trace.sh"
[ -f "${LINE_BUFFERED:-}" ] || fail "set LINE_BUFFERED to libline_buffered.so"
export APPWRAP_BROWSER_WAIT=$wait
use_scratch
trace=$scratch/trace.txt
errors=$scratch/stderr.txt
expect_print=$print
expect_output "$trace" "$wait" trace

dialog_query='css:[data-dialog]'

window_shot() { [ -z "$shots" ] || browse shot "$shots/$name-web-$1.png" "#$H_WINDOW"; }

# dialog TITLE MESSAGE STEM KEY: the dialog titled TITLE shows MESSAGE; saves
# its screenshot as STEM, dismisses it with KEY and waits until it has gone.
dialog() {
  local shown
  browse wait "$dialog_query"
  shown=$(browse text "$dialog_query")
  # The title and the message, with the dialog's buttons around them.
  [[ "$shown" == *"$1"* ]] || fail "the dialog shows '$shown', not the title '$1'"
  [ -z "$2" ] || [[ "$shown" == *"$2"* ]] || fail "dialog '$1' shows '$shown', not '$2'"
  [ -z "$shots" ] || browse shot "$shots/$name-web-$3.png" "$dialog_query"
  browse key "$4"
  browse gone "$dialog_query"
}

# choose_item MENU ITEM [STEM]: opens the menu by its title, then clicks the
# item (both by their handles); with STEM, saves the page with the menu open.
choose_item() {
  browse click "#$1"
  browse wait "#$2"
  [ -z "${3:-}" ] || [ -z "$shots" ] || browse shot "$shots/$name-web-$3.png"
  browse click "#$2"
}

click_text_box() { browse click "#$H_TEXT"; }
click_button() { browse click "#$H_BUTTON"; }

# --- the steps --------------------------------------------------------------

# About and Help by their menus, then by their shortcuts, first with the
# page's body focused and then with the text box focused; the text box's
# text must come through the shortcuts unchanged.
step_menus() {
  window_shot window
  say "Help > About, by the menu"
  choose_item "$H_HELP_MENU" "$H_ABOUT" help-menu-open
  about_lines
  dialog About "$about_text" about Return
  say "Help > Help, by the menu"
  choose_item "$H_HELP_MENU" "$H_HELP"
  help_lines
  dialog help "$help_text" help Escape
  local focus
  for focus in none text-box; do
    [ "$focus" = text-box ] && say "a click into the text box, which takes the focus" && click_text_box
    say "Ctrl+A (About), focus: $focus"
    browse key ctrl+a
    about_lines
    dialog About "$about_text" "about-ctrl-a-focus-$focus" Escape
    say "Ctrl+H (Help), focus: $focus"
    browse key ctrl+h
    help_lines
    dialog help "$help_text" "help-ctrl-h-focus-$focus" Return
  done
  say "the button 'show text': the text box kept its text through the shortcuts"
  [ "$(browse text "#$H_TEXT")" = "edit regel" ] || fail "the shortcuts changed the text box"
  click_button
  button_lines "edit regel"
  dialog "Text box" "edit regel" text-after-shortcuts Return
}

# The list box with nothing selected (a click below its lines), then with
# each line selected.
step_listbox() {
  say "a click into the list box below its items: nothing selected"
  browse click "#$H_LIST" 30 -3
  activation "$H_LIST"
  expect " Control = $(num "$H_LIST")$then_text selected item = $(num -1)"
  dialog "List Box" "Niets geselecteerd" list-none Return
  local row
  for row in 1 2 3; do
    say "a click on item $row of the list box"
    browse choose "#$H_LIST" "$row"
    activation "$H_LIST"
    expect " Control = $(num "$H_LIST")$then_text selected item = $(num $((row - 1)))"
    dialog "List Box" "Item $row" "list-item$row" Escape
  done
  window_shot window-item3-selected
}

# The button with the text as built, with 30 characters typed (the field
# keeps 25) and with the text box emptied.
step_button() {
  say "the button 'show text', the text as built"
  click_button
  button_lines "edit regel"
  dialog "Text box" "edit regel" text-unchanged Return
  local thirty=abcdefghijklmnopqrstuvwxyz0123
  say "30 characters typed into the text box, then the button"
  click_text_box
  browse key End shift+Home
  browse type "$thirty"
  click_button
  button_lines "${thirty:0:25}"
  dialog "Text box" "${thirty:0:25}" text-cut Escape
  say "the text box emptied, then the button"
  click_text_box
  browse key End shift+Home BackSpace
  click_button
  button_lines ""
  dialog "Text box" "" text-empty Return
}

# The page reloaded, then closed and opened anew: the program runs on and
# each new page shows the present state, the text typed before.
step_reload() {
  say "a text typed, then the page reloaded"
  click_text_box
  browse key End shift+Home
  browse type "weer terug"
  browse reload
  browse wait "#$H_WINDOW"
  [ "$(browse text "#$H_TEXT")" = "weer terug" ] || fail "the reloaded page lost the text"
  say "the page closed, the program left alone, then a new page"
  browse close
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "$name ended when its page closed"
  browse open "$web_address"
  browse wait "#$H_WINDOW"
  [ "$(browse text "#$H_TEXT")" = "weer terug" ] || fail "the new page lost the text"
  say "the button 'show text' on the new page"
  click_button
  button_lines "weer terug"
  dialog "Text box" "weer terug" text-after-reload Return
}

# The program's end: waits for the process (bounded), checks status 0, and
# that the page says the program has ended.
finish() {
  wait_exit "$pid" "$wait" "$name after its end"
  local status=$?
  pid=""
  [ "$status" -eq 0 ] || {
    cat "$errors" >&2
    fail "$name exited with status $status"
  }
  expect_end
  browse wait 'The program has ended.'
  [ -z "$shots" ] || browse shot "$shots/$name-web-ended.png"
}

end_quit_key() { say "Ctrl+Q (Quit)"; browse key ctrl+q; quit_lines; finish; }
end_quit_menu() { say "File > Quit, by the menu"; choose_item "$H_FILE" "$H_QUIT"; quit_lines; finish; }
end_close() {
  say "a click on the window's close box in the page"
  browse click "#$H_WINDOW >> css:.aw-close"
  close_lines
  finish
}

# --- the tour ---------------------------------------------------------------

[ -n "$shots" ] && mkdir -p "$shots"
# Line-buffered standard output (see tour.sh), and no X display: the
# program must not need one.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
unset DISPLAY
web_start "$trace" "$errors" "$program"
pid=$web_pid
check_construction
browse open "$web_address"
browse wait "#$H_WINDOW"
for step in "$@"; do
  case $step in
  menus | listbox | button | reload) "step_$step" ;;
  quit-key) end_quit_key ;;
  quit-menu) end_quit_menu ;;
  close) end_close ;;
  *) fail "unknown step '$step'" ;;
  esac
done
[ -z "$pid" ] || fail "the tour must end with quit-key, quit-menu or close"
web_errors "$errors"
echo "$name: tour '$*' in the browser passed"
