#!/usr/bin/env bash
# The start-up cost of the web backend for a program that does not ask for
# it: the same NEW_APP+DEL_APP program run against the toolkit as built and
# against one built without the web backend (APPWRAP_WITH_WEB=OFF), runs
# interleaved, N each (default 300); then the dynamic loader's own figures
# (LD_DEBUG=statistics), the instructions executed (valgrind's callgrind)
# and whether the server library is loaded at all.
# Runs under a display (with-xvfb.sh).
#   web_startup.sh PROGRAM TOOLKIT_DIR NO_WEB_TOOLKIT_DIR
set -eu
program=$1 with=$2 without=$3 n=${N:-300}
times=$(mktemp -d)
trap 'rm -rf "$times"' EXIT
run() { LD_LIBRARY_PATH=$1 "$program"; }
for ((i = 0; i < n; i++)); do
  for v in with without; do
    dir=${!v}
    start=$(date +%s%N)
    run "$dir" || { echo "the program failed against $dir" >&2; exit 1; }
    echo $((($(date +%s%N) - start) / 1000)) >>"$times/$v"
  done
done
for v in with without; do
  sort -n "$times/$v" | awk -v v="$v" '{t[NR] = $1; s += $1}
    END {printf "%-7s web backend: median %.2f ms, mean %.2f ms, 10%% %.2f ms, 90%% %.2f ms (%d runs)\n",
         v, t[int((NR + 1) / 2)] / 1000, s / NR / 1000, t[int(NR * 0.1) + 1] / 1000, t[int(NR * 0.9)] / 1000, NR}'
done
# Wall time on a shared machine varies by more than the difference sought:
# the instructions executed (callgrind), the loader's among them, are exact.
for v in with without; do
  dir=${!v}
  stats=$(LD_DEBUG=statistics LD_LIBRARY_PATH=$dir "$program" 2>&1)
  relocs=$(sed -n 's/.*final number of relocations: \([0-9]*\).*/\1/p' <<<"$stats" | head -1)
  relative=$(sed -n 's/.*number of relative relocations: \([0-9]*\).*/\1/p' <<<"$stats" | head -1)
  loaded=$(LD_DEBUG=libs LD_LIBRARY_PATH=$dir "$program" 2>&1 | grep -c 'calling init:.*libcivetweb' || true)
  LD_LIBRARY_PATH=$dir valgrind -q --tool=callgrind --callgrind-out-file="$times/cg" "$program"
  total=$(sed -n 's/^summary: \([0-9]*\).*/\1/p' "$times/cg")
  loader=$(callgrind_annotate --inclusive=yes "$times/cg" 2>/dev/null |
    sed -n 's/^ *\([0-9,]*\) .*rtld.c:dl_main .*/\1/p' | head -1 | tr -d ,)
  echo "$v web backend: $total instructions, $loader of them in the loader;" \
    "$relocs symbol relocations, $relative relative; civetweb loaded: $loaded"
done
