# shellcheck shell=bash
# The address a program under APPWRAP_DISPLAY=web writes on standard error.
#   web_address_pattern           the address, as a regular expression
#   wait_web_address ERR PID [S]  waits up to S seconds (default 10) for PID
#                                 to write its address line into ERR, and
#                                 prints the address (nothing when none came
#                                 or PID ended first)
web_address_pattern='http://127\.0\.0\.1:[0-9]+/\?token=[^[:space:]]+'

wait_web_address() {
  local err=$1 pid=$2 i address
  for ((i = 0; i < ${3:-10} * 20; i++)); do
    address=$(grep -Eo "^appwrap: open $web_address_pattern" "$err" | head -n 1)
    [ -n "$address" ] && { echo "${address#appwrap: open }"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.05
  done
}
