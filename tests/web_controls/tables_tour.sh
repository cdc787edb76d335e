#!/usr/bin/env bash
# tables.f (tests/tables) in the browser, worked as its Xvfb tour works it:
# a table of 100,000 rows of which the page holds only the rows in view, a
# cell edited by a double click and by Enter, the read-only column left
# alone, Escape dropping an edit, Ctrl+Home and Ctrl+End; the tab pages by
# a click on a tab and by Alt+Page Down and Up, the button of the hidden page out of
# reach, and a page shown by the program.
# Runs inside with-browser.sh. Usage: tables_tour.sh PROGRAM SHOTS-DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tour.sh
source "$here/tour.sh"
program=$1 shots=$2
use_scratch
mkdir -p "$shots"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
out=$scratch/out
web_start "$out" "$scratch/err" "$program"
browse open "$web_address"
browse wait TABLE

expect() { wait_line "$out" "$@"; }
cell() { echo "css:.aw-cell[data-row=\"$1\"][data-column=\"$2\"]"; }
first_cell=$(sed -n 's/^cell 1 1 \[\(.*\)\]$/\1/p' "$out")
edited() { printf '^edited +%s %s \\[%s *\\] \\[%s\\]$' "$1" "$2" "$3" "$first_cell"; }

expect '^shown on page 0$'
grep -qx 'column back:      0 differ,      0 differ by READ' "$out" ||
  fail "the REAL column did not come back exactly: $(grep '^column back' "$out")"
grep -qx 'cell 1 3 \[first row           \]' "$out" || fail "cell 1 3: $(grep '^cell 1 3' "$out")"
# The cells the program set are shown; only rows near the view are on the page.
browse wait "$(cell 3 2)"
page_is '[...document.querySelectorAll(".aw-head-cell")].map(e => e.textContent).join("|")' '"x|f(x)|note"'
shows "$(cell 1 3)" "first row"
shows "$(cell 3 2)" 2.5
rows=$(page 'document.querySelectorAll(".aw-row").length')
[ "$rows" -gt 5 ] && [ "$rows" -lt 100 ] || fail "$rows rows of 100,000 on the page"
browse shot "$shots/web_tables_data.png"

# A double click on row 3 of column 2 ("2.5"): type, Enter.
browse double "$(cell 3 2)"
browse wait 'css:.aw-cell-edit'
browse type 7.25
browse key Return
expect "$(edited 3 2 7.25)"
# By the keyboard: the first row, column 1 (read-only): Enter opens no
# editor, typing changes nothing; then column 2 of row 2.
browse key ctrl+Home Left Left Left Return
browse type 99
browse key Return Right Down Return
browse wait 'css:.aw-cell-edit'
browse type 42.5
browse key Return
expect "$(edited 2 2 42.5)"
if grep -qE '^edited +[0-9]+ 1 ' "$out"; then fail "the read-only column was edited"; fi
# Escape drops an edit: no hook.
browse key Return
browse type dropped
browse key Escape
# The last of 100,000 rows, by Ctrl+End: shown, and edited there.
browse key ctrl+End
browse wait "$(cell 100000 3)"
shows "$(cell 100000 3)" "the last row"
rows=$(page 'document.querySelectorAll(".aw-row").length')
[ "$rows" -lt 100 ] || fail "$rows rows on the page at the table's end"
browse shot "$shots/web_tables_end.png"
browse key Return
browse type end
browse key Return
expect "$(edited 100000 2 end)"
if grep -q 'dropped' "$out"; then fail "an edit left by Escape was kept"; fi
[ "$(grep -c '^edited' "$out")" -eq 3 ] || fail "hooks: $(grep '^edited' "$out")"
shows "$(cell 100000 2)" end

# Messages the page could not have sent for this table: an edit of the
# read-only column, cells out of range, too many rows at once, a page the
# set lacks. Each is one
# line on standard error; nothing changes and no hook runs.
table=$(page 'Number(document.querySelector("[data-kind=TABLE]").dataset.id)')
for m in "{t: 'cell', id: $table, row: 1, column: 1, text: 'forged'}" \
  "{t: 'cell', id: $table, row: 100001, column: 2, text: 'forged'}" \
  "{t: 'cell', id: $table, row: 5, column: 4, text: 'forged'}" \
  "{t: 'cursor', id: $table, row: 0, column: 1}" \
  "{t: 'cells', id: $table, row: 1, count: 100000}" \
  "{t: 'cells', id: $table, row: 100001, count: 1}" \
  "{t: 'value', id: $(page 'Number(document.querySelector("[data-kind=TABS]").dataset.id)'), value: 2}"; do
  page "AW.send($m), 1" >/dev/null
done
expect_ignored() { [ "$(grep -c ': ignored$' "$scratch/err")" -eq 7 ]; }
_until expect_ignored || fail "forged table messages: $(cat "$scratch/err")"
shows "$(cell 100000 2)" end
[ "$(grep -c '^edited' "$out")" -eq 3 ] || fail "a forged edit ran the hook: $(grep '^edited' "$out")"
grep -v ': ignored$' "$scratch/err" >"$scratch/err.address"

# Page 2's button is hidden while page 1 shows; a click on its tab shows it.
[ "$(browse count BUTTON:Go)" = 0 ] || fail "Go shows on the hidden page"
browse click 'css:.aw-tab:nth-child(2)'
browse wait BUTTON:Go
browse shot "$shots/web_tables_settings.png"
browse click BUTTON:Go
expect '^go on page 1$'
# Go changed the last row's note and showed page 1 ("Data") again, still
# at the table's end.
browse wait "$(cell 100000 3)"
shows "$(cell 100000 3)" "changed by Go"
[ "$(browse count BUTTON:Go)" = 0 ] || fail "Go is still shown after Go showed page 1"
# Alt+Page Down, the focus in the table, shows the next page (the browser
# keeps Ctrl+Tab for its own tabs); Alt+Page Up the one before.
browse click "$(cell 100000 1)"
browse key alt+Next
browse wait BUTTON:Go
browse key alt+Prior
browse gone BUTTON:Go
browse key alt+Next
browse wait BUTTON:Go
browse click BUTTON:Go
twice() { [ "$(grep -c '^go on page 1$' "$out")" -eq 2 ]; }
_until twice || fail "Go after Alt+Page Down: $(grep '^go' "$out")"

# The window's close box; the program ends by its loop.
browse click 'css:[data-kind=WINDOW] .aw-close'
expect '^ended$'
wait_exit "$web_pid" 10 "$program"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$scratch/err")"
web_errors "$scratch/err.address"
echo "tables in the browser: $(grep -c '^edited' "$out") edits, $rows rows on the page at most"
