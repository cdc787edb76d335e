# shellcheck shell=bash
# Shell functions for driving a program under Xvfb as a user would.
# Source it from a test script that runs inside with-xvfb.sh.
# Every wait is bounded: a test fails with a message instead of hanging.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# xdo_start_program OUT ERR PROGRAM [ARG...]: starts PROGRAM in the
# background, its standard output into OUT and its errors into ERR; a
# Windows build (PROGRAM.exe) runs under wine, its CR LF line ends made LF.
# Sets pid to the program's process and watches it (watch_process).
xdo_start_program() {
  local out=$1 err=$2 program=$3
  shift 3
  if [[ $program == *.exe ]]; then # a pipe keeps the lines in order
    (wine "$program" "$@" 2>"$err" | sed -u 's/\r$//' >"$out"; exit "${PIPESTATUS[0]}") &
  else
    "$program" "$@" >"$out" 2>"$err" &
  fi
  pid=$!
  watch_process "$pid"
}

# xdo_wait_window NAME [SECONDS]: prints the id of the newest visible window
# whose name matches NAME exactly.
# xdotool's search ignores case, so the name is compared again exactly. One
# search with --sync keeps one connection to the server while it waits: a
# server whose last client leaves resets, and a program connecting during
# that reset fails to open the display. A window that goes while xdotool
# reads it (Wine's short-lived helper windows) ends the search early with an
# X error: it is searched again while time is left.
xdo_wait_window() {
  local name=$1 secs=${2:-10} id found="" names="" end=$((SECONDS + ${2:-10})) left
  while [ -z "$names" ] && left=$((end - SECONDS)) && [ "$left" -gt 0 ]; do
    for id in $(timeout "$left" xdotool search --sync --onlyvisible --name "^${name}\$" 2>/dev/null); do
      local actual
      actual=$(xdotool getwindowname "$id" 2>/dev/null)
      [ "$actual" = "$name" ] && found=$id
      names="$names '$actual'"
    done
  done
  [ -n "$names" ] || fail "no window named '$name' within ${secs}s"
  [ -n "$found" ] || fail "no window named exactly '$name', only:$names"
  echo "$found"
}

# xdo_wait_gone ID [SECONDS]: waits until window ID is no longer viewable.
xdo_wait_gone() {
  local id=$1 secs=${2:-10} i
  for ((i = 0; i < secs * 20; i++)); do
    xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.05
  done
  fail "window $id still shown after ${secs}s"
}

# xdo_wait_file_line FILE PATTERN [SECONDS]: waits until FILE has a line matching PATTERN (grep -E).
xdo_wait_file_line() {
  local file=$1 pattern=$2 secs=${3:-10} i
  for ((i = 0; i < secs * 20; i++)); do
    grep -qE -- "$pattern" "$file" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "no line matching '$pattern' in $file within ${secs}s"
}

# xdo_close_program ID PID PROGRAM WM_CLOSE [SECONDS]: closes window ID as
# its user would (Alt+F4 where PROGRAM is a Windows build under Wine, else
# WM_CLOSE's close request) and fails unless the watched process PID then
# ends with status 0 within SECONDS (default 5), showing err's lines.
xdo_close_program() {
  local win=$1 pid=$2 program=$3 wm_close=$4 secs=${5:-5} status
  if [[ $program == *.exe ]]; then
    xdo_key "$win" alt+F4
  else
    "$wm_close" "$win" || fail "wm_close failed"
  fi
  wait_exit "$pid" "$secs" "the program"
  status=$?
  [ "$status" -eq 0 ] || { cat err >&2; fail "exit status $status"; }
}

# xdo_click ID X Y: clicks at (X, Y) relative to window ID's top-left corner.
xdo_click() {
  xdo_move "$@"
  xdotool click 1
}

# xdo_move ID X Y: moves the pointer to (X, Y) from window ID's top-left
# corner and waits until it is there. A pointer already there is left
# alone: mousemove --sync would wait 15 s for a motion that never comes.
xdo_move() {
  local X Y WIDTH HEIGHT SCREEN WINDOW tx ty
  eval "$(xdotool getwindowgeometry --shell "$1")"
  tx=$((X + $2)) ty=$((Y + $3))
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" -eq "$tx" ] && [ "$Y" -eq "$ty" ] || xdotool mousemove --sync "$tx" "$ty"
}

# xdo_key ID KEY...: moves the pointer onto window ID (keys go to the window
# under the pointer when no window manager runs) and presses the keys.
xdo_key() {
  local id=$1
  shift
  # No --sync: it waits for a motion event, which never comes when the
  # pointer is already there. The server handles the warp before the keys.
  xdotool mousemove --window "$id" 5 5
  xdotool key --clearmodifiers "$@"
}

# xdo_screenshot ID FILE: saves what window ID shows as a PNG.
xdo_screenshot() {
  # import without a window waits for a click: never let it.
  [ -n "$1" ] || fail "no window to screenshot for $2"
  mkdir -p "$(dirname "$2")"
  import -window "$1" "$2" 2>/dev/null || fail "screenshot of $1 failed"
}

# xdo_drawn_screenshot ID FILE [SECONDS]: saves what window ID shows once it
# has been drawn: more than two colours, and the same in two captures.
xdo_drawn_screenshot() {
  _xdo_settle "$2" "${3:-10}" xdo_screenshot "$1" "$2"
}

# xdo_screen_screenshot ID FILE [SECONDS]: the same for the part of the
# screen window ID covers, with whatever lies over it (an open menu is a
# window of its own).
xdo_screen_screenshot() {
  local geometry
  geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} /^  Width/ {w = $2} /^  Height/ {h = $2}
    END {printf "%dx%d+%d+%d", w, h, x, y}')
  mkdir -p "$(dirname "$2")"
  _xdo_settle "$2" "${3:-10}" _xdo_import_root "$geometry" "$2"
}
_xdo_import_root() { # GEOMETRY FILE
  import -window root -crop "$1" +repage "$2" 2>/dev/null || fail "screenshot $2 failed"
}

_xdo_settle() { # FILE SECONDS CAPTURE...: captures into FILE until it has been drawn
  local file=$1 secs=$2 i key last=""
  shift 2
  for ((i = 0; i < secs * 10; i++)); do
    "$@"
    key=$(xdo_picture_key "$file") || exit 1
    [ "$key" = "$last" ] && [ "$(convert "$file" -format %k info:)" -gt 2 ] && return 0
    last=$key
    sleep 0.1
  done
  fail "the picture $file never settled"
}

# xdo_picture_key FILE: prints a digest of the picture's pixels.
xdo_picture_key() {
  [ -s "$1" ] || fail "no picture in $1"
  convert "$1" rgb:- | md5sum | cut -d' ' -f1
}

# xdo_height ID: prints the height of window ID.
xdo_height() { xwininfo -id "$1" | awk '/^  Height:/ {print $2}'; }

# xdo_open_menu ID X Y [SECONDS]: clicks the menu title at (X, Y) in window
# ID and prints the id of the menu that drops down. Under Wine a click that
# comes while the menu bar is still leaving its keyboard mode (after an
# Escape) opens nothing: as a user would, it clicks again.
xdo_open_menu() {
  local secs=${4:-10} try popup
  if [ -n "${WINEPREFIX:-}" ]; then
    for ((try = 0; try < secs; try++)); do
      xdo_click "$1" "$2" "$3"
      popup=$(xdo_wait_popup 1 "$1" 2>/dev/null) && { echo "$popup"; return 0; }
    done
  fi
  xdo_click "$1" "$2" "$3"
  xdo_wait_popup "$secs" "$1"
}

# xdo_click_close_box ID: clicks the close box of a window whose frame Wine
# draws, where toolkit_geometry (geometry.sh) found it.
xdo_click_close_box() {
  local width
  width=$(xwininfo -id "$1" | awk '/^  Width:/ {print $2}')
  xdo_click "$1" $((width - close_from_right)) "$close_y"
}

# xdo_click_row POPUP ROW ROWS: clicks the middle of the ROW-th (from 1) of
# the ROWS items of the open menu POPUP.
xdo_click_row() {
  local height
  height=$(xdo_height "$1")
  xdo_click "$1" 20 $(((2 * $2 - 1) * height / (2 * $3)))
}

# xdo_wait_popup [SECONDS [OWNER]]: prints the id of an open menu: the
# tallest viewable override-redirect window other than window OWNER (a menu
# bar's drop-down comes with a small title window of its own; neither has a
# name; under Wine without a window manager every window is override-redirect).
xdo_wait_popup() {
  local secs=${1:-10} owner=${2:-0} i id info best height best_h
  for ((i = 0; i < secs * 20; i++)); do
    best="" best_h=0
    for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
      [ $((id)) -eq $((owner)) ] && continue
      info=$(xwininfo -id "$id" 2>/dev/null) || continue
      [[ $info == *"IsViewable"* && $info == *"Override Redirect State: yes"* ]] || continue
      height=$(awk '/^  Height:/ {print $2}' <<<"$info")
      [ "$height" -gt "$best_h" ] && best=$id best_h=$height
    done
    [ -n "$best" ] && { echo "$best"; return 0; }
    sleep 0.05
  done
  fail "no menu opened within ${secs}s"
}
