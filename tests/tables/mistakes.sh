#!/usr/bin/env bash
# Runs mistakes.f's rows: each must end with status 1 and exactly one line
# on standard error, the one given here (a handle shows as H).
# Usage: mistakes.sh PROGRAM (under a display; PROGRAM.exe under Wine)
set -u
program=$1 exec_with=""
[[ $program == *.exe ]] && exec_with=wine
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
failed=0
while IFS='|' read -r row want; do
  # shellcheck disable=SC2086 # EXEC is empty or one word
  $exec_with "$program" <<<"$row" >"$scratch/out" 2>"$scratch/err"
  status=$?
  got=$(sed -E 's/\r$//; s/: -?[0-9]+ is /: H is /' "$scratch/err")
  if [ "$status" -ne 1 ] || [ "$got" != "$want" ]; then
    echo "FAIL: row $row: status $status, expected 1; stderr:" >&2
    cat "$scratch/err" >&2
    echo "expected exactly: $want" >&2
    failed=1
  else
    echo "row $row: $got"
  fi
done <<'ROWS'
1|appwrap: set_table_cell: row 0 is outside the table's rows 1..4
2|appwrap: get_table_cell: column 4 is outside the table's columns 1..3
3|appwrap: set_table_column_real: N is 5; give 0 to 4 (the table's rows)
4|appwrap: set_table_header: column 0 is outside the table's columns 1..3
5|appwrap: new_table: NROWS is 0 and NCOLS 3; give at least 1 of each
6|appwrap: set_table_editable: the flag holds 2; give 1 (the user may edit the column) or 0 (not)
7|appwrap: new_tab: H is a window, not a set of tab pages (new_tabs)
8|appwrap: get_table_cursor: H is a button, not a table
9|appwrap: get_table_column_real_d: column 9 is outside the table's columns 1..3
10|appwrap: set_table_cell: row 5 is outside the table's rows 1..4
11|appwrap: get_table_column_real: N is -1; give 0 to 4 (the table's rows)
ROWS
exit $failed
