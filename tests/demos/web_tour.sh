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
# shellcheck source=steps.sh
source "$here/steps.sh"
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

# menu_item MENU ITEM [STEM]: opens the menu by its title, then clicks the
# item (both by their handles); with STEM, saves the page with the menu open.
menu_item() {
  local menu item
  case $1:$2 in
  file:quit) menu=$H_FILE item=$H_QUIT ;;
  help:about) menu=$H_HELP_MENU item=$H_ABOUT ;;
  help:help) menu=$H_HELP_MENU item=$H_HELP ;;
  *) fail "no menu item $1:$2" ;;
  esac
  browse click "#$menu"
  browse wait "#$item"
  [ -z "${3:-}" ] || [ -z "$shots" ] || browse shot "$shots/$name-web-$3.png"
  browse click "#$item"
}

shortcut() { browse key "$@"; }
edit_keys() { browse key "$@"; }
type_text() { browse type "$1"; }
click_text_box() { browse click "#$H_TEXT"; }
click_button() { browse click "#$H_BUTTON"; }
# 6 px below the third line (16 px each), above the bar along its bottom.
click_list_empty() { browse click "#$H_LIST" 30 54; }
click_list_row() { browse choose "#$H_LIST" "$1"; }

# --- the steps --------------------------------------------------------------

# The page reloaded, then closed and opened anew: the program runs on and
# each new page shows the present state, the text typed before.
step_reload() {
  say "a text typed, then the page reloaded"
  click_text_box
  edit_keys End shift+Home
  type_text "weer terug"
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

# The page says the program has ended.
shown_ended() {
  browse wait 'The program has ended.'
  [ -z "$shots" ] || browse shot "$shots/$name-web-ended.png"
}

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
