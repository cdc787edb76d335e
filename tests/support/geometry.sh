# shellcheck shell=bash
# The toolkit's geometry that clicks are aimed by, as the toolkit's probe
# prints it (probe geometry), so that no script copies it. Needs DISPLAY.
#   toolkit_geometry PROBE [MENU-TITLE...]
#                           sets menu_bar_h (the menu bar above a window's
#                           client area), line_h (a list box's line) and
#                           list_inset (where a list box's first line starts);
#                           client_x, client_y (the client area's origin) and
#                           title_y. Where the platform draws frame and menus
#                           (a Windows build, .exe, run under Wine) also
#                           title_xs (the menu titles' centres) and the close
#                           box's place (close_from_right, close_y), and for a
#                           window without a menu bar holding a table and tab
#                           pages: plain_client_x, plain_client_y,
#                           table_first_row, table_row_height (from the
#                           table's top), second_tab_x, tab_y (from the set's)
#   list_line_y TOP ROW     the middle of the ROW-th line (from 1) of a list
#                           box whose top is at TOP
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

toolkit_geometry() {
  local out name value probe=$1
  shift
  if [[ $probe == *.exe ]]; then # a Windows build, under Wine
    out=$(wine "$probe" geometry "$@" | tr -d '\r') || fail "$probe geometry: exit status $?"
  else
    out=$("$probe" geometry "$@") || fail "$probe geometry: exit status $?"
  fi
  menu_bar_h="" line_h="" list_inset="" client_x=0 client_y="" title_y="" title_xs=()
  close_from_right="" close_y=""
  plain_client_x=0 plain_client_y=0 table_first_row="" table_row_height="" second_tab_x="" tab_y=""
  while read -r name value; do
    case $name in
    menu_bar_height) menu_bar_h=$value ;;
    line_height) line_h=$value ;;
    list_inset) list_inset=$value ;;
    client_x) client_x=$value ;;
    client_y) client_y=$value ;;
    title_x) title_xs+=("$value") ;;
    title_y) title_y=$value ;;
    close_from_right) close_from_right=$value ;;
    close_y) close_y=$value ;;
    plain_client_x) plain_client_x=$value ;;
    plain_client_y) plain_client_y=$value ;;
    table_first_row) table_first_row=$value ;;
    table_row_height) table_row_height=$value ;;
    second_tab_x) second_tab_x=$value ;;
    tab_y) tab_y=$value ;;
    esac
  done <<<"$out"
  [[ $menu_bar_h =~ ^[0-9]+$ && $line_h =~ ^[1-9][0-9]*$ && $list_inset =~ ^[0-9]+$ ]] ||
    fail "$probe geometry printed: $out"
  # A menu bar drawn inside the window: the client area starts below it.
  client_y=${client_y:-$menu_bar_h}
  title_y=${title_y:-$((menu_bar_h / 2))}
}

list_line_y() { echo $(($1 + list_inset + (2 * $2 - 1) * line_h / 2)); }
