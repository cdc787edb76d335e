#!/usr/bin/env bash
# Kills save.f at random moments while it saves a large drawing over and over
# (SIGKILL or SIGTERM, to the program or to its process group) and checks
# after each kill that the folder holds the picture and nothing else, byte
# for byte the one a complete save writes. On Linux, then, the moment between
# the temporary file's link and its rename, held open by strace: a kill of
# the program there too leaves the new picture alone.
# Runs inside with-xvfb.sh. Usage: save_kill_check.sh PROGRAM [KILLS]
#   A Windows build (PROGRAM.exe) runs under Wine (inside
#   tests/wine/with-wine.sh).
set -u
program=$(realpath "$1") kills=${2:-30}
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
run=("$program")
[[ $program != *.exe ]] || run=(wine "$program")
points=400000
mkdir saves
(cd saves && printf '%s\nplot.svg\n' $points | "${run[@]}" >/dev/null) || fail "the first save failed"
cp saves/plot.svg whole.svg
tail -c 7 whole.svg | grep -q '</svg>' || fail "the first save is not a whole SVG"

saves=0
for ((i = 1; i <= kills; i++)); do
  # The program in a process group of its own, saving until it is killed.
  (cd saves && exec setsid "${run[@]}" < <(echo $points; yes plot.svg) >"$scratch/out" 2>"$scratch/err") &
  pid=$!
  watch_process "$pid"
  # Once it has saved one, it is saving: a kill a moment later falls in a save.
  for _ in $(seq 2400); do # up to a minute on a loaded machine
    grep -q saved "$scratch/out" && break
    sleep 0.025
  done
  grep -q saved "$scratch/out" || fail "run $i: no save finished"
  sleep "$(printf 0.%03d $((RANDOM % 150)))"
  case $((i % 3)) in
  0) kill -KILL "$pid" ;;
  1) kill -TERM "$pid" ;;
  2) kill -KILL -- "-$pid" ;;
  esac
  wait_exit "$pid" 10 "the program after kill $i" 2>/dev/null
  saves=$((saves + $(grep -c '^saved  *0$' "$scratch/out")))
  # libf2c says "Killed" on SIGTERM; anything else would be a failed save.
  ! grep -qvx Killed "$scratch/err" || fail "kill $i: the program said: $(cat "$scratch/err")"
  left=$(ls -A saves | tr '\n' ' ')
  [ "$left" = "plot.svg " ] || fail "kill $i: the folder holds: $left"
  cmp -s saves/plot.svg whole.svg || fail "kill $i: plot.svg is not the whole picture"
done
echo "$kills killed runs, $saves saves finished: each left the whole picture alone"

[[ $program != *.exe ]] || exit 0
# The link done, the rename held back two seconds: the program is killed then.
mkdir held
echo old >held/plot.svg
(cd held && exec strace -f -qq -o /dev/null -e trace=linkat -e inject=linkat:delay_exit=2000000 \
  "$program" < <(printf '1000\nplot.svg\n') >/dev/null 2>&1) &
tracer=$!
watch_process "$tracer"
for _ in $(seq 200); do
  compgen -G 'held/.*[^.]*' >/dev/null && break
  sleep 0.05
done
compgen -G 'held/.*[^.]*' >/dev/null || fail "no linked temporary file showed up"
pid=$(pgrep -o -P "$tracer") || fail "no program under strace"
kill -KILL "$pid"
wait_exit "$tracer" 20 "strace" 2>/dev/null
left=$(ls -A held | tr '\n' ' ')
[ "$left" = "plot.svg " ] || fail "a kill between link and rename left: $left"
tail -c 7 held/plot.svg | grep -q '</svg>' || fail "a kill between link and rename lost the new picture"
echo "a kill between link and rename left the new picture alone"
