# shellcheck shell=bash
# What the browser tours of this folder share, over browser.sh (run inside
# with-browser.sh); each wait is bounded by APPWRAP_BROWSER_WAIT seconds:
#   page EXPRESSION          its value in the page, as JSON
#   page_is EXPRESSION JSON  waits until EXPRESSION's value is JSON
#   shows QUERY TEXT         waits until QUERY shows TEXT
#   wait_line FILE PATTERN [WHAT]  waits for a line of FILE matching PATTERN
# shellcheck source=../support/browser.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/browser.sh"

page() { browse eval "$1"; }

# _until COMMAND...: true once COMMAND succeeds, false when the wait is over.
_until() {
  local i
  for ((i = 0; i < ${APPWRAP_BROWSER_WAIT:-10} * 20; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

_page_is() { [ "$(page "$1")" = "$2" ]; }
page_is() { _until _page_is "$1" "$2" || fail "in the page $1 is $(page "$1"), not $2"; }

_shows() { [ "$(browse text "$1")" = "$2" ]; }
shows() { _until _shows "$1" "$2" || fail "$1 shows '$(browse text "$1")', not '$2'"; }

wait_line() {
  _until grep -qE -- "$2" "$1" || fail "${3:-no line '$2'}; the program's last lines: $(tail -n 5 "$1")"
}
