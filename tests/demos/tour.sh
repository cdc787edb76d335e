#!/usr/bin/env bash
# A scripted tour of hookdemo or polldemo, worked with the mouse and the
# keyboard through xdotool as a user would, every step checked against the
# program's console trace, line by line, and each dialog by its title and
# (against a reference dialog) its text.
#
# Usage: tour.sh [options] PROGRAM STEP... END
#   PROGRAM  path of hookdemo or polldemo (the name decides which trace to expect)
#   STEP     menus | listbox | button
#   END      quit-key | quit-menu | close
# Options:
#   --shots DIR     save screenshots of the window and of each dialog there
#   --reference EXE with --shots: compare each dialog, pixel for pixel, with
#                   the one EXE (show_message TITLE MESSAGE) shows for the
#                   text the handler must show
#   --runner CMD    run the program under CMD (split on blanks), e.g. valgrind
#   --wait SECONDS  bound of every wait (default 10)
#   --print         print the trace as it is checked, between the steps' notes
#   --wine          PROGRAM is a Windows build (.exe) to run under Wine (inside
#                   tests/wine/with-wine.sh): its trace has gfortran's
#                   list-directed spacing, the window Wine's frame and native menus
# Needs DISPLAY (run it inside with-xvfb.sh). The helpers wm_close,
# toolkit_probe and libline_buffered.so are looked for in the build tree the
# program was built in, or given as WM_CLOSE, TOOLKIT_PROBE and LINE_BUFFERED.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/xdo.sh
source "$here/../support/xdo.sh"
# shellcheck source=../support/lines.sh
source "$here/../support/lines.sh"
# shellcheck source=../support/geometry.sh
source "$here/../support/geometry.sh"

shots="" reference="" runner="" wait=10 print=0 wine=0
while [ $# -gt 0 ]; do
  case $1 in
  --shots) shots=$2; shift 2 ;;
  --reference) reference=$2; shift 2 ;;
  --runner) runner=$2; shift 2 ;;
  --wait) wait=$2; shift 2 ;;
  --print) print=1; shift ;;
  --wine) wine=1; shift ;;
  *) break ;;
  esac
done
[ $# -ge 2 ] || fail "usage: tour.sh [options] PROGRAM STEP... END"
program=$1
shift
name=$(basename "$program" .exe)
case $name in
hookdemo | polldemo) ;;
*) fail "unknown program '$name'" ;;
esac
# shellcheck source=trace.sh
source "$here/trace.sh"
# shellcheck source=steps.sh
source "$here/steps.sh"
use_scratch
trace=$scratch/trace.txt
errors=$scratch/stderr.txt
# helper NAME VALUE: VALUE when set, else the executable NAME in the build tree.
helper() {
  local candidate build
  build=$(dirname "$program")/..
  [ -n "$2" ] && { echo "$2"; return; }
  for candidate in "$build/tests/$1" "$build/tests/toolkit/$1" "$(dirname "$program")/$1" \
    "$(dirname "$program")/$1.exe"; do
    [ -x "$candidate" ] && { echo "$candidate"; return; }
  done
}
wm_close=$(helper wm_close "${WM_CLOSE:-}")
probe=$(helper toolkit_probe "${TOOLKIT_PROBE:-}")
line_buffered=$(helper libline_buffered.so "${LINE_BUFFERED:-}")
[ -x "$probe" ] || fail "toolkit_probe not found: set TOOLKIT_PROBE"
[ "$wine" -eq 1 ] || [ -f "$line_buffered" ] || fail "libline_buffered.so not found: set LINE_BUFFERED"
toolkit_geometry "$probe" File Help

# Where things are, in pixels from the window's top-left corner. The menu
# bar runs above the client area, to which the program's rectangles refer.
file_title_x=${title_xs[0]:-20} help_title_x=${title_xs[1]:-60}
list_x=$((client_x + 5)) list_y=30
text_box_x=$((client_x + 5 + 150)) text_box_y=$((client_y + 110 + 12))
button_x=$((client_x + 215 + 45)) button_y=$((client_y + 110 + 10))

# --- the trace --------------------------------------------------------------

expect_print=$print
expect_output "$trace" "$wait" trace


# --- the screen -------------------------------------------------------------

window_shot() { [ -z "$shots" ] || xdo_drawn_screenshot "$window" "$shots/$name-$1.png" "$wait"; }

# reference_picture TITLE MESSAGE: prints the file of a screenshot of the
# dialog that the reference program shows for this title and message.
reference_picture() {
  local file
  file="$scratch/reference-$(printf '%s\n%s' "$1" "$2" | md5sum | cut -c1-16).png"
  if [ ! -f "$file" ]; then
    "$reference" "$1" "$2" >/dev/null &
    local ref=$! id
    watch_process "$ref"
    id=$(xdo_wait_window "$1" "$wait") || exit 1
    xdo_drawn_screenshot "$id" "$file" "$wait"
    xdo_key "$id" Return
    wait_exit "$ref" "$wait" "the reference dialog '$1'" || fail "the reference dialog '$1' ended badly"
  fi
  echo "$file"
}

# dialog TITLE MESSAGE STEM KEY: the dialog titled TITLE is open. Saves its
# screenshot as STEM, dismisses it with KEY and waits until it has gone;
# then checks that it showed MESSAGE, against the reference.
dialog() {
  local id file
  id=$(xdo_wait_window "$1" "$wait") || exit 1
  [ -z "$shots" ] || {
    file="$shots/$name-$3.png"
    xdo_drawn_screenshot "$id" "$file" "$wait"
  }
  xdo_key "$id" "$4"
  xdo_wait_gone "$id" "$wait"
  if [ -n "$shots" ] && [ -n "$reference" ]; then
    local shown expected
    shown=$(xdo_picture_key "$file") || exit 1
    expected=$(reference_picture "$1" "$2") || exit 1
    expected=$(xdo_picture_key "$expected") || exit 1
    [ "$shown" = "$expected" ] || fail "dialog '$1' ($3) does not show the message '$2'"
  fi
}

# choose_item MENU-TITLE-X ROW ROWS [STEM]: opens the menu and clicks the
# middle of its ROW-th item (from 1) of ROWS; with STEM, first saves a
# screenshot of the window with the menu open.
choose_item() {
  local popup
  popup=$(xdo_open_menu "$window" "$1" "$title_y" "$wait") || exit 1
  [ -z "${4:-}" ] || [ -z "$shots" ] || xdo_screen_screenshot "$window" "$shots/$name-$4.png" "$wait"
  xdo_click_row "$popup" "$2" "$3"
}

# menu_item MENU ITEM [STEM]: File > Quit, Help > About or Help > Help.
menu_item() {
  case $1:$2 in
  file:quit) choose_item "$file_title_x" 1 1 "${3:-}" ;;
  help:about) choose_item "$help_title_x" 1 2 "${3:-}" ;;
  help:help) choose_item "$help_title_x" 2 2 "${3:-}" ;;
  *) fail "no menu item $1:$2" ;;
  esac
}
shortcut() { xdo_key "$window" "$@"; }
# Keys and text to the focused text box, under the pointer.
edit_keys() { xdotool key "$@"; }
type_text() { xdotool type "$1"; }
click_text_box() { xdo_click "$window" "$text_box_x" "$text_box_y"; }
click_button() { xdo_click "$window" "$button_x" "$button_y"; }
# Below the last of the three lines, inside the list area.
click_list_empty() {
  xdo_click "$window" $((list_x + 30)) $((client_y + list_y + list_inset + 3 * line_h + 6))
}
# The middle of the ROW-th line (from 1) of the list box.
click_list_row() {
  xdo_click "$window" $((list_x + 30)) "$(list_line_y $((client_y + list_y)) "$1")"
}

# --- the steps --------------------------------------------------------------


# Its window has gone with the program.
shown_ended() { :; }

end_close() {
  if [ "$wine" -eq 1 ]; then
    say "a click on the window's close box"
    xdo_click_close_box "$window"
  else
    say "the window closed as by the window manager's close button"
    "$wm_close" "$window" || fail "wm_close failed"
  fi
  close_lines
  finish
}

# --- the tour ---------------------------------------------------------------

[ -n "$shots" ] && mkdir -p "$shots"
# Line-buffered standard output, so that each trace line can be awaited as
# it is written: a preloaded library, which AddressSanitizer accepts when
# told not to insist on coming first. (A runner's own 64-bit launcher
# cannot load a 32-bit one: ld.so says so on the standard error, unchecked
# with a runner, and the program still gets it.)
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
if [ "$wine" -eq 1 ]; then
  # Under Wine unit 6 is unbuffered on a pipe (on a file it is written at
  # exit), and its lines end in CR LF.
  (wine "$program" 2>"$errors" | sed -u 's/\r$//' >"$trace"; exit "${PIPESTATUS[0]}") &
else
  # shellcheck disable=SC2086 # the runner is a command line
  LD_PRELOAD=$line_buffered $runner "$program" >"$trace" 2>"$errors" &
fi
pid=$!
watch_process "$pid"
window=$(xdo_wait_window "List window" "$wait") || {
  echo "--- trace ---" >&2
  cat "$trace" >&2
  echo "--- standard error ---" >&2
  cat "$errors" >&2
  exit 1
}
check_construction
for step in "$@"; do
  case $step in
  menus | listbox | button) "step_$step" ;;
  quit-key) end_quit_key ;;
  quit-menu) end_quit_menu ;;
  close)
    [ "$wine" -eq 1 ] || [ -x "$wm_close" ] || fail "wm_close not found: set WM_CLOSE"
    end_close
    ;;
  *) fail "unknown step '$step'" ;;
  esac
done
[ -z "$pid" ] || fail "the tour must end with quit-key, quit-menu or close"
if [ -s "$errors" ] && [ -z "$runner" ]; then
  cat "$errors" >&2
  fail "$name wrote to standard error"
fi
echo "$name: tour '$*' passed"
