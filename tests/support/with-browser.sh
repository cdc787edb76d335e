#!/usr/bin/env bash
# Runs one command beside a private headless browser with a fresh profile,
# then stops the browser. The command finds its DevTools port in
# APPWRAP_BROWSER_PORT and the driver in APPWRAP_BROWSER_JS (browser.js).
# Usage: with-browser.sh COMMAND [ARGS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=common.sh
source "$here/common.sh"
[ -d "$here/node_modules/chrome-remote-interface" ] ||
  fail "with-browser: the DevTools client is not installed: run scripts/setup.sh"
use_scratch
mapfile -t command < <(node "$here/browser.js" flags "$scratch/profile") ||
  fail "with-browser: no browser command"
[ ${#command[@]} -gt 1 ] || fail "with-browser: no browser found"
# Its own process group: Debian's chromium is a script that does not exec
# the browser, so the whole group is stopped at the end.
setsid "${command[@]}" >"$scratch/browser.log" 2>&1 &
watch_process "-$!"
for ((i = 0; i < 400; i++)); do
  [ -s "$scratch/profile/DevToolsActivePort" ] && break
  sleep 0.05
done
port=$(head -n 1 "$scratch/profile/DevToolsActivePort" 2>/dev/null)
[ -n "$port" ] || fail "with-browser: the browser did not start: $(tail -n 5 "$scratch/browser.log")"
export APPWRAP_BROWSER_PORT=$port APPWRAP_BROWSER_JS=$here/browser.js
"$@"
