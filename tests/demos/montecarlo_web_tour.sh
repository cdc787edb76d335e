#!/usr/bin/env bash
# The montecarlo example in the browser (APPWRAP_DISPLAY=web): a long run
# polls with CHECK_EVENT, which must take the page's Cancel while the run
# goes on; then the quit question while the results are unsaved, answered
# Yes by the page.
# Usage (inside with-browser.sh): montecarlo_web_tour.sh PROGRAM SHOTS
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/browser.sh
source "$here/../support/browser.sh"
# shellcheck source=../support/lines.sh
source "$here/../support/lines.sh"
program=$1 shots=$2
use_scratch
mkdir -p "$shots"

web_start "$scratch/out" "$scratch/err" "$program"
expect_output "$scratch/out" 20 montecarlo
browse open "$web_address"
browse wait BUTTON:Run
expect "Monte Carlo pi: window shown"

# The largest run, so that Cancel comes while it runs.
retype() { # QUERY TEXT: the number box's text replaced, taken by Return
  browse click "$1"
  browse key End shift+Home
  browse type "$2"
  browse key Return
}
retype NUMBER_BOX 200 # the first: samples
expect "samples: 200.0 million"
browse click BUTTON:Run
expect "run: 200000000 samples, seed      12345, antithetic 0"
expect_like '^batch  1 '
browse shot "$shots/montecarlo-web-running.png"
browse click BUTTON:Cancel
expect_like '^(batch  2 .*|Cancelled after batch  1)$'
# Cancel came after batch 1 or, taken in the middle of batch 2, after it.
[[ $(sed -n "${expect_checked}p" "$scratch/out") == Cancelled* ]] ||
  expect_like '^Cancelled after batch  2$'
browse shot "$shots/montecarlo-web-cancelled.png"

# Ctrl+Q with unsaved results asks; Yes on the page ends the program.
browse key ctrl+q
expect "asked: quit without saving?"
browse click "css:[data-dialog] >> Yes"
wait_exit "$web_pid" 10 montecarlo
expect "quit" "end of main loop"
expect_end
web_errors "$scratch/err"
echo "montecarlo: the web tour passed"
