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
# Needs DISPLAY (run it inside with-xvfb.sh); wm_close is looked for beside
# the program, in ../tests, or given as WM_CLOSE.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/xdo.sh
source "$here/../support/xdo.sh"

shots="" reference="" runner="" wait=10 print=0
while [ $# -gt 0 ]; do
  case $1 in
  --shots) shots=$2; shift 2 ;;
  --reference) reference=$2; shift 2 ;;
  --runner) runner=$2; shift 2 ;;
  --wait) wait=$2; shift 2 ;;
  --print) print=1; shift ;;
  *) break ;;
  esac
done
[ $# -ge 2 ] || xdo_fail "usage: tour.sh [options] PROGRAM STEP... END"
program=$1
shift
name=$(basename "$program")
case $name in
hookdemo | polldemo) ;;
*) xdo_fail "unknown program '$name'" ;;
esac
scratch=$(mktemp -d)
trace=$scratch/trace.txt
errors=$scratch/stderr.txt
wm_close=${WM_CLOSE:-}
for candidate in "$(dirname "$program")/../tests/wm_close" "$(dirname "$program")/wm_close"; do
  [ -n "$wm_close" ] || { [ -x "$candidate" ] && wm_close=$candidate; }
done

# Where things are, in pixels from the window's top-left corner. The menu
# bar runs above the client area, to which the program's rectangles refer.
menu_bar_h=25
file_title_x=20 help_title_x=60 title_y=12
client_y=$menu_bar_h
# List lines are the items' font height plus one pixel: 14 + 1 for the
# toolkit's 12-pixel Helvetica; the list area's frame is 2 pixels.
list_x=5 list_y=30 line_h=15
text_box_x=$((5 + 150)) text_box_y=$((client_y + 110 + 12))
button_x=$((215 + 45)) button_y=$((client_y + 110 + 10))

pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# --- the trace --------------------------------------------------------------

consumed=0 # lines of the trace already checked

# expect LINE...: the next lines of the trace are exactly these, once they
# have been written (bounded wait); a line too many shows at the next check.
expect() {
  local want=$# i got
  for ((i = 0; i < wait * 20; i++)); do
    got=$(wc -l <"$trace")
    [ "$got" -ge $((consumed + want)) ] && break
    sleep 0.05
  done
  local n=$consumed line
  for line in "$@"; do
    n=$((n + 1))
    got=$(sed -n "${n}p" "$trace")
    if [ "$got" != "$line" ]; then
      echo "trace so far:" >&2
      cat -A "$trace" >&2
      xdo_fail "trace line $n: expected '$line', got '$got'"
    fi
  done
  show_lines $((consumed + 1)) "$n"
  consumed=$n
}

# say TEXT: notes what the user does next, above the trace lines it gives.
say() { echo "-- $name: $*"; }

# show_lines FIRST LAST: with --print, prints those lines of the trace.
show_lines() {
  [ "$print" -eq 1 ] && [ "$1" -le "$2" ] && sed -n "$1,$2p" "$trace"
  return 0
}

# The lines that tell an activation of handle $1 in this program: polldemo's
# loop traces each identifier it receives before dispatching.
activation() {
  if [ "$name" = polldemo ]; then
    expect "  callback =  $1"
  fi
}

# Checks the construction trace and sets the handles it shows. A handle is
# a positive number; ten objects give ten distinct numbers.
check_construction() {
  xdo_wait_file_line "$trace" '^ Show window$' "$wait"
  local patterns=(
    '^ Get start Call-Back system$'
    '^ Is started$'
    '^ Has window [1-9][0-9]*$'
    '^ Has bar [1-9][0-9]*$'
    '^ Has file [1-9][0-9]*$'
    '^ Has help [1-9][0-9]*$'
    '^ Has menu quit [1-9][0-9]*$'
    '^ Has menu about [1-9][0-9]*$'
    '^ Has menu help [1-9][0-9]*$'
    '^listbox text 1e regel$'
    '^ Has list box [1-9][0-9]*$'
    '^ Has text box [1-9][0-9]*$'
    '^ Has buttom [1-9][0-9]*$'
    '^ Show window$')
  local i line
  for i in "${!patterns[@]}"; do
    line=$(sed -n "$((i + 1))p" "$trace")
    [[ "$line" =~ ${patterns[$i]} ]] || {
      cat -A "$trace" >&2
      xdo_fail "construction line $((i + 1)): '$line' does not match '${patterns[$i]}'"
    }
  done
  consumed=${#patterns[@]}
  show_lines 1 "$consumed"
  handle() { sed -n "$1p" "$trace" | awk '{print $NF}'; }
  H_WINDOW=$(handle 3) H_BAR=$(handle 4) H_FILE=$(handle 5) H_HELP_MENU=$(handle 6)
  H_QUIT=$(handle 7) H_ABOUT=$(handle 8) H_HELP=$(handle 9)
  H_LIST=$(handle 11) H_TEXT=$(handle 12) H_BUTTON=$(handle 13)
  local all="$H_WINDOW $H_BAR $H_FILE $H_HELP_MENU $H_QUIT $H_ABOUT $H_HELP $H_LIST $H_TEXT $H_BUTTON"
  [ "$(echo "$all" | tr ' ' '\n' | sort -u | wc -l)" -eq 10 ] || xdo_fail "handles not distinct: $all"
  for h in $all; do
    [ "$h" -lt 2147483648 ] || xdo_fail "handle $h does not fit a signed 32-bit integer"
  done
}

# --- the screen -------------------------------------------------------------

# shot ID FILE: saves what window ID shows as a PNG once it has been drawn:
# more than two colours, and the same in two captures.
shot() {
  local i key last=""
  for ((i = 0; i < wait * 10; i++)); do
    xdo_screenshot "$1" "$2"
    key=$(picture_key "$2")
    [ "$key" = "$last" ] && [ "$(convert "$2" -format %k info:)" -gt 2 ] && return 0
    last=$key
    sleep 0.1
  done
  xdo_fail "window $1 never settled for its screenshot $2"
}
picture_key() { # FILE: a digest of its pixels
  [ -s "$1" ] || xdo_fail "no picture in $1"
  convert "$1" rgb:- | md5sum | cut -d' ' -f1
}
window_shot() { [ -z "$shots" ] || shot "$window" "$shots/$name-$1.png"; }

# reference_picture TITLE MESSAGE: prints the file of a screenshot of the
# dialog that the reference program shows for this title and message.
reference_picture() {
  local file
  file="$scratch/reference-$(printf '%s\n%s' "$1" "$2" | md5sum | cut -c1-16).png"
  if [ ! -f "$file" ]; then
    "$reference" "$1" "$2" >/dev/null &
    local ref=$! id i
    id=$(xdo_wait_window "$1" "$wait") || exit 1
    shot "$id" "$file"
    xdo_key "$id" Return
    for ((i = 0; i < wait * 20; i++)); do
      kill -0 "$ref" 2>/dev/null || break
      sleep 0.05
    done
    wait "$ref" || xdo_fail "the reference dialog '$1' ended badly"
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
    shot "$id" "$file"
  }
  xdo_key "$id" "$4"
  xdo_wait_gone "$id" "$wait"
  if [ -n "$shots" ] && [ -n "$reference" ]; then
    local shown expected
    shown=$(picture_key "$file") || exit 1
    expected=$(reference_picture "$1" "$2") || exit 1
    expected=$(picture_key "$expected") || exit 1
    [ "$shown" = "$expected" ] || xdo_fail "dialog '$1' ($3) does not show the message '$2'"
  fi
}

# open_menu X: clicks the menu title at X in the menu bar and prints the id
# of the menu that drops down.
open_menu() {
  xdo_click "$window" "$1" "$title_y"
  xdo_wait_popup "$wait"
}

# choose_item MENU-TITLE-X ROW ROWS [STEM]: opens the menu and clicks the
# middle of its ROW-th item (from 1) of ROWS; with STEM, first saves a
# screenshot of the window with the menu open.
choose_item() {
  local popup height
  popup=$(open_menu "$1") || exit 1
  height=$(xwininfo -id "$popup" | awk '/^  Height:/ {print $2}')
  [ -z "${4:-}" ] || [ -z "$shots" ] || screen_shot "$4"
  xdo_click "$popup" 20 $(((2 * $2 - 1) * height / (2 * $3)))
}

# screen_shot STEM: saves the part of the screen the window covers, with
# whatever lies over it (an open menu is a window of its own).
screen_shot() {
  local geometry
  geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} /^  Width/ {w = $2} /^  Height/ {h = $2}
    END {printf "%dx%d+%d+%d", w, h, x, y}')
  local file="$shots/$name-$1.png" i key last=""
  for ((i = 0; i < wait * 10; i++)); do # until two captures agree
    import -window root -crop "$geometry" +repage "$file" || xdo_fail "screenshot $1 failed"
    key=$(picture_key "$file")
    [ "$key" = "$last" ] && return 0
    last=$key
    sleep 0.1
  done
  xdo_fail "the screen never settled for its screenshot $file"
}

click_text_box() { xdo_click "$window" "$text_box_x" "$text_box_y"; }
click_button() { xdo_click "$window" "$button_x" "$button_y"; }
# Below the last of the three lines, inside the list area.
click_list_empty() {
  xdo_click "$window" $((list_x + 30)) $((client_y + list_y + 2 + 3 * line_h + 6))
}
# The middle of the ROW-th line (from 1) of the list box.
click_list_row() {
  xdo_click "$window" $((list_x + 30)) $((client_y + list_y + 2 + (2 * $1 - 1) * line_h / 2))
}

# --- the steps --------------------------------------------------------------

about_text=$'Wrap voor apptoolkit in Fortran\nPoging 1 24-03-2006 door Vlommerdijkstraten'
help_text="List box toepassing"
about_lines() { activation "$H_ABOUT"; expect " $H_ABOUT"; }
help_lines() { activation "$H_HELP"; expect " $H_HELP"; }
button_lines() { # the 25-character field as the trace shows it
  activation "$H_BUTTON"
  expect " text = $(printf '%-25.25s' "$1")"
}

# About and Help by their menus, then by their shortcuts, first with no
# widget focused and then with the text box focused; the text box's text
# must come through the shortcuts unchanged.
step_menus() {
  window_shot window
  say "Help > About, by the menu"
  choose_item "$help_title_x" 1 2 help-menu-open
  about_lines
  dialog About "$about_text" about Return
  say "Help > Help, by the menu"
  choose_item "$help_title_x" 2 2
  help_lines
  dialog help "$help_text" help Escape
  local focus
  for focus in none text-box; do
    [ "$focus" = text-box ] && say "a click into the text box, which takes the focus" && click_text_box
    say "Ctrl+A (About), focus: $focus"
    xdo_key "$window" ctrl+a
    about_lines
    dialog About "$about_text" "about-ctrl-a-focus-$focus" Escape
    say "Ctrl+H (Help), focus: $focus"
    xdo_key "$window" ctrl+h
    help_lines
    dialog help "$help_text" "help-ctrl-h-focus-$focus" Return
  done
  say "the button 'show text': the text box kept its text through the shortcuts"
  click_button
  button_lines "edit regel"
  dialog "Text box" "edit regel" text-after-shortcuts Return
}

# The list box with nothing selected, then with each item selected.
step_listbox() {
  say "a click into the list box below its items: nothing selected"
  click_list_empty
  activation "$H_LIST"
  expect " Control =  $H_LIST selected item =  -1"
  dialog "List Box" "Niets geselecteerd" list-none Return
  local row
  for row in 1 2 3; do
    say "a click on item $row of the list box"
    click_list_row "$row"
    activation "$H_LIST"
    expect " Control =  $H_LIST selected item =  $((row - 1))"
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
  xdotool key End shift+Home
  xdotool type "$thirty"
  click_button
  button_lines "${thirty:0:25}"
  dialog "Text box" "${thirty:0:25}" text-cut Escape
  say "the text box emptied, then the button"
  click_text_box
  xdotool key End shift+Home BackSpace
  click_button
  button_lines ""
  dialog "Text box" "" text-empty Return
}

# The program's end: waits for the process (bounded) and checks status 0.
finish() {
  local i
  for ((i = 0; i < wait * 20; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && xdo_fail "$name still running after its end"
  wait "$pid"
  local status=$?
  pid=""
  [ "$status" -eq 0 ] || {
    cat "$errors" >&2
    xdo_fail "$name exited with status $status"
  }
  local total
  total=$(wc -l <"$trace")
  [ "$total" -eq "$consumed" ] || {
    cat -A "$trace" >&2
    xdo_fail "trace has $total lines, $consumed expected"
  }
}

quit_lines() {
  activation "$H_QUIT"
  expect " $H_QUIT" " end mainloop" " Stopped"
}
end_quit_key() { say "Ctrl+Q (Quit)"; xdo_key "$window" ctrl+q; quit_lines; finish; }
end_quit_menu() { say "File > Quit, by the menu"; choose_item "$file_title_x" 1 1; quit_lines; finish; }
end_close() {
  say "the window closed as by the window manager's close button"
  "$wm_close" "$window" || xdo_fail "wm_close failed"
  expect " end mainloop" " Stopped main program"
  finish
}

# --- the tour ---------------------------------------------------------------

[ -n "$shots" ] && mkdir -p "$shots"
# Line-buffered standard output, so that each trace line can be awaited as
# it is written; stdbuf preloads a library, which AddressSanitizer accepts
# when told not to insist on coming first.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
# shellcheck disable=SC2086 # the runner is a command line
stdbuf -oL $runner "$program" >"$trace" 2>"$errors" &
pid=$!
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
    [ -x "$wm_close" ] || xdo_fail "wm_close not found: set WM_CLOSE"
    end_close
    ;;
  *) xdo_fail "unknown step '$step'" ;;
  esac
done
[ -z "$pid" ] || xdo_fail "the tour must end with quit-key, quit-menu or close"
if [ -s "$errors" ] && [ -z "$runner" ]; then
  cat "$errors" >&2
  xdo_fail "$name wrote to standard error"
fi
echo "$name: tour '$*' passed"
