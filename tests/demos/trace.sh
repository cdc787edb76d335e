# shellcheck shell=bash
# The console trace hookdemo and polldemo must print, as the tours check it
# line by line (lines.sh's expect), whichever way the window is shown. The
# tour sets name (hookdemo or polldemo), trace (the file of the trace) and
# wine (1 for a Windows build's trace).

# An INTEGER item of a list-directed WRITE: libf2c writes a blank and the
# digits, gfortran the digits right-aligned in 12 columns and, when a text
# item follows, a blank after them (then_text).
num() { if [ "$wine" -eq 1 ]; then printf '%12d' "$1"; else printf ' %d' "$1"; fi; }
then_text=""
[ "$wine" -eq 0 ] || then_text=" "

# say TEXT: notes what the user does next, above the trace lines it gives.
say() { echo "-- $name: $*"; }

# The lines that tell an activation of handle $1 in this program: polldemo's
# loop traces each identifier it receives before dispatching.
activation() {
  if [ "$name" = polldemo ]; then
    expect "  callback = $(num "$1")"
  fi
}

# Checks the construction trace and sets the handles it shows. A handle is
# a positive number; ten objects give ten distinct numbers.
check_construction() {
  local h=' [1-9][0-9]*' # a handle as num writes it
  [ "$wine" -eq 0 ] || h=' {3}[1-9][0-9]{8}'
  expect_like \
    '^ Get start Call-Back system$' \
    '^ Is started$' \
    "^ Has window$h\$" \
    "^ Has bar$h\$" \
    "^ Has file$h\$" \
    "^ Has help$h\$" \
    "^ Has menu quit$h\$" \
    "^ Has menu about$h\$" \
    "^ Has menu help$h\$" \
    '^listbox text 1e regel$' \
    "^ Has list box$h\$" \
    "^ Has text box$h\$" \
    "^ Has buttom$h\$" \
    '^ Show window$'
  handle() { sed -n "$1p" "$trace" | awk '{print $NF}'; }
  H_WINDOW=$(handle 3) H_BAR=$(handle 4) H_FILE=$(handle 5) H_HELP_MENU=$(handle 6)
  H_QUIT=$(handle 7) H_ABOUT=$(handle 8) H_HELP=$(handle 9)
  H_LIST=$(handle 11) H_TEXT=$(handle 12) H_BUTTON=$(handle 13)
  local all="$H_WINDOW $H_BAR $H_FILE $H_HELP_MENU $H_QUIT $H_ABOUT $H_HELP $H_LIST $H_TEXT $H_BUTTON"
  [ "$(echo "$all" | tr ' ' '\n' | sort -u | wc -l)" -eq 10 ] || fail "handles not distinct: $all"
  for h in $all; do
    [ "$h" -lt 2147483648 ] || fail "handle $h does not fit a signed 32-bit integer"
  done
}

about_text=$'Wrap voor apptoolkit in Fortran\nPoging 1 24-03-2006 door Vlommerdijkstraten'
help_text="List box toepassing"
about_lines() { activation "$H_ABOUT"; expect "$(num "$H_ABOUT")"; }
help_lines() { activation "$H_HELP"; expect "$(num "$H_HELP")"; }
button_lines() { # the 25-character field as the trace shows it
  activation "$H_BUTTON"
  expect " text = $(printf '%-25.25s' "$1")"
}

quit_lines() {
  activation "$H_QUIT"
  expect "$(num "$H_QUIT")" " end mainloop" " Stopped"
}
# The window closed: the loop ends, then the program.
close_lines() { expect " end mainloop" " Stopped main program"; }
