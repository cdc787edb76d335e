#!/usr/bin/env bash
# valgrind memcheck over a whole tour of one demo: any invalid read or
# write, use of an undefined value or definite leak makes valgrind exit 99,
# which the tour reports as a failed end. Leaks in the caches that font
# libraries keep for the process's life are suppressed by name (memcheck.supp).
# Usage: memcheck.sh PROGRAM LOG-DIR END   (inside with-xvfb.sh; END as in tour.sh)
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=$1
log="$2/$(basename "$program")-memcheck.log"
end=$3
valgrind="valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
  --show-leak-kinds=definite --errors-for-leak-kinds=definite
  --suppressions=$here/memcheck.supp --num-callers=30 --log-file=$log"
# The list box is worked last so that its items exist for the leak check.
if bash "$here/tour.sh" --runner "$valgrind" --wait 60 "$program" \
  menus button listbox "$end"; then
  echo "memcheck clean: $log"
else
  echo "--- $log ---" >&2
  cat "$log" >&2
  exit 1
fi
