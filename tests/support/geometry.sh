# shellcheck shell=bash
# The toolkit's geometry that clicks are aimed by, as the toolkit's probe
# prints it (probe geometry), so that no script copies it. Needs DISPLAY.
#   toolkit_geometry PROBE  sets menu_bar_h (the menu bar above a window's
#                           client area), line_h (a list box's line) and
#                           list_inset (where a list box's first line starts)
#   list_line_y TOP ROW     the middle of the ROW-th line (from 1) of a list
#                           box whose top is at TOP
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

toolkit_geometry() {
  local out name value
  out=$("$1" geometry) || fail "$1 geometry: exit status $?"
  menu_bar_h="" line_h="" list_inset=""
  while read -r name value; do
    case $name in
    menu_bar_height) menu_bar_h=$value ;;
    line_height) line_h=$value ;;
    list_inset) list_inset=$value ;;
    esac
  done <<<"$out"
  [[ $menu_bar_h =~ ^[0-9]+$ && $line_h =~ ^[1-9][0-9]*$ && $list_inset =~ ^[0-9]+$ ]] ||
    fail "$1 geometry printed: $out"
}

list_line_y() { echo $(($1 + list_inset + (2 * $2 - 1) * line_h / 2)); }
