# shellcheck shell=bash
# Checks what a program writes, line by line, as it writes it. Each check
# takes the lines after those already checked, so a line too many shows at
# the next check or at expect_end.
#   expect_output FILE [SECONDS [NAME]]  the file the checks read, each wait
#                                        bounded by SECONDS, NAME in messages
#   expect_print=1                       also print each line once checked
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

expect_output() {
  expect_file=$1 expect_wait=${2:-10} expect_name=${3:-output} expect_checked=0
  expect_print=${expect_print:-0}
}

# expect LINE...: the next lines are exactly these, once they have been written.
expect() { _expect_lines exact "$@"; }
# expect_like PATTERN...: the next lines match these (bash regular expressions).
expect_like() { _expect_lines like "$@"; }
# expect_skip: the lines written so far count as checked.
expect_skip() { expect_checked=$(wc -l <"$expect_file"); }
# expect_end: no line beyond those checked.
expect_end() {
  local total
  total=$(wc -l <"$expect_file")
  [ "$total" -eq "$expect_checked" ] || _expect_fail "$expect_name has $total lines, $expect_checked expected"
}

_expect_lines() { # exact|like LINE...
  local how=$1 i n=$expect_checked line got
  shift
  for ((i = 0; i < expect_wait * 20; i++)); do
    [ "$(wc -l <"$expect_file")" -ge $((n + $#)) ] && break
    sleep 0.05
  done
  for line in "$@"; do
    n=$((n + 1))
    got=$(sed -n "${n}p" "$expect_file")
    if [ "$how" = exact ]; then
      [ "$got" = "$line" ] || _expect_fail "$expect_name line $n: expected '$line', got '$got'"
    else
      [[ "$got" =~ $line ]] || _expect_fail "$expect_name line $n: '$got' does not match '$line'"
    fi
  done
  [ "$expect_print" -eq 1 ] && [ "$n" -gt "$expect_checked" ] && sed -n "$((expect_checked + 1)),${n}p" "$expect_file"
  expect_checked=$n
}

_expect_fail() { # MESSAGE
  echo "$expect_name so far:" >&2
  cat -A "$expect_file" >&2
  fail "$*"
}
