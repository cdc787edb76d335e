#!/usr/bin/env bash
# The browser harness against a page of known controls (fixture.html, served
# by fixture_program.py as the web backend serves a program's page): each
# step must reach the page as the event a user's action gives, and each
# step that a user could not take must fail within its bound.
# Usage (inside with-browser.sh): harness_test.sh PNG_PROBE SHOTS-DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/browser.sh
source "$here/../support/browser.sh"
# shellcheck source=../support/lines.sh
source "$here/../support/lines.sh"
png_probe=$1 shots=$2
mkdir -p "$shots"
use_scratch
web_start "$scratch/out" "$scratch/err" python3 "$here/fixture_program.py"
web_errors "$scratch/err"
expect_output "$scratch/out" 10 "the page's events"

browse open "$web_address"
expect loaded
browse click "BUTTON:show text"
expect "click show text: edit regel"
browse double '#101'
expect "click show text: edit regel" "click show text: edit regel" "double show text"

# Typing replaces the selection; shortcuts with modifiers reach the page as
# keys, named keys too, and the text box keeps what was typed.
browse click TEXT_BOX
browse key End shift+Home
expect "key End in TEXT_BOX" "key shift+Home in TEXT_BOX"
browse type "héllo wörld"
[ "$(browse text TEXT_BOX)" = "héllo wörld" ] || fail "typed text: $(browse text TEXT_BOX)"
browse key ctrl+a ctrl+shift+Q alt+F1 Escape
expect "key ctrl a in TEXT_BOX" "key ctrl+shift Q in TEXT_BOX" "key alt F1 in TEXT_BOX" \
  "key Escape in TEXT_BOX"
[ "$(browse text TEXT_BOX)" = "héllo wörld" ] || fail "the shortcuts changed the text"
browse click "show text"
expect "click show text: héllo wörld"

# A list's lines, both as a select and as rows of a list.
browse choose '#103' 2
expect "choose 103 row 2"
browse choose '#103' 3
expect "choose 103 row 3"
browse choose '#104' 3
expect "choose 104 gamma"
# Offsets from the corner, and from the far edges.
browse click '#104' 5 3
browse click '#104' -5 -3
expect "choose 104 alpha" "choose 104 gamma"

# An element that shows only later is waited for; its click changes a label.
browse click BUTTON:later
browse click BUTTON:new
expect "click new"
[ "$(browse text '#107')" = yes ] || fail "the label reads $(browse text '#107')"
[ "$(browse count BUTTON)" = 5 ] || fail "count BUTTON: $(browse count BUTTON) (5 shown)"

# What a user cannot do fails, within the bound, and reaches nothing.
export APPWRAP_BROWSER_WAIT=1
# step|what its failure says
while IFS='|' read -r step why; do
  # shellcheck disable=SC2086 # the step's words
  node "$APPWRAP_BROWSER_JS" $step 2>"$scratch/why" && fail "'$step' did not fail"
  grep -q -- "$why" "$scratch/why" || fail "'$step' failed saying: $(cat "$scratch/why")"
done <<'END'
click BUTTON:off|is disabled
click BUTTON:under|covered by <div#cover>
click BUTTON:absent|did not show within 1s
choose #103 4|has 3 lines, not a line 4
wait #999|did not show
gone BUTTON:later|still shows after 1s
key ctrl+nokey|unknown key 'nokey'
key hyper+a|unknown modifier 'hyper'
END
expect_end
unset APPWRAP_BROWSER_WAIT

# The screenshot is the page: the red block at (300, 10), 40 by 30.
browse shot "$shots/harness-page.png"
viewport=$(browse eval 'innerWidth + " " + innerHeight' | tr -d '"')
[ "$("$png_probe" "$shots/harness-page.png" size)" = "$viewport" ] || fail "page shot size"
[ "$("$png_probe" "$shots/harness-page.png" pixel 320 25)" = "255 0 0" ] || fail "page shot pixels"
browse shot "$scratch/red.png" css:#red
[ "$("$png_probe" "$scratch/red.png" size)" = "40 30" ] || fail "element shot size"
[ "$("$png_probe" "$scratch/red.png" near 255 0 0 0 0 40 30)" = 1200 ] || fail "element shot pixels"

# A reload loads the page anew; a closed page says so, and opens again.
browse reload
expect closed loaded
browse close
expect closed
browse open "$web_address"
expect loaded
[ "$(browse text TEXT_BOX)" = "edit regel" ] || fail "a new page kept the old text"
kill -0 "$web_pid" || fail "the program ended"
expect_end
echo "browser harness: passed"
