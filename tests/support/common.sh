# shellcheck shell=bash
# Shell functions every test script uses: failing, a scratch directory that
# is cleaned up at exit, and bounded waits for the programs a test starts.
# Source it; xdo.sh and lines.sh source it themselves.

# fail MESSAGE: report and stop the test.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# use_scratch: sets scratch to a new directory. At exit every process given
# to watch_process and not waited for is stopped, then the directory goes.
scratch="" watched=()
use_scratch() {
  scratch=$(mktemp -d) || fail "no scratch directory"
  trap _clean_up EXIT
}
_clean_up() {
  local pid i
  for pid in "${watched[@]}"; do
    kill -- "$pid" 2>/dev/null
    # One that holds out against SIGTERM for 5 s is killed.
    for ((i = 0; i < 100; i++)); do
      _running "${pid#-}" || break
      sleep 0.05
    done
    [ "$i" -lt 100 ] || kill -KILL -- "$pid" 2>/dev/null
    wait "${pid#-}" 2>/dev/null
  done
  rm -rf "$scratch"
}

# _running PID: the process PID has not ended (an ended child not yet
# waited for has).
_running() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "${state:0:1}" != Z ]
}

# watch_process PID: a process this shell started, stopped at exit unless
# waited for; -PID: the process group it leads, stopped whole.
watch_process() { watched+=("$1"); }

# wait_exit PID [SECONDS [WHAT]]: waits until the watched process PID has
# ended and returns its exit status; fails when WHAT is still running after
# SECONDS (default 10).
wait_exit() {
  local pid=$1 secs=${2:-10} what=${3:-process $1} i kept=()
  for ((i = 0; i < secs * 20; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && fail "$what still running after ${secs}s"
  for i in "${watched[@]}"; do
    [ "$i" = "$pid" ] || kept+=("$i")
  done
  watched=("${kept[@]}")
  wait "$pid"
}
