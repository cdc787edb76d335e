#!/usr/bin/env bash
# The module's explicit interfaces: each call below with a wrong argument
# must be a compile error, and the same calls done right must compile.
# Usage: wrong_types.sh GFORTRAN MODULE_DIR
set -u
gfortran=$1 module_dir=$2
# shellcheck source=../../support/common.sh
source "$(dirname "$0")/../../support/common.sh"
use_scratch

# compile NAME DECLARATIONS STATEMENT: a program using the module.
compile() {
  cat >"$scratch/$1.f90" <<END
module hooks_$1
  implicit none
contains
  subroutine good_hook(handle) bind(c)
    use appwrap, only: c_int
    integer(c_int), value :: handle
  end subroutine
  subroutine f77_hook(obj)
    integer :: obj
  end subroutine
end module
program $1
  use appwrap
  use hooks_$1
  implicit none
  integer :: w = 0, i, r(4) = 0
  $2
  $3
end program
END
  "$gfortran" -fsyntax-only -I"$module_dir" -J"$scratch" "$scratch/$1.f90" 2>"$scratch/$1.err"
}

# name | declarations | a wrong call | the call done right
cases=(
  "real_style||i = new_window(r, 'w', 1.5)|i = new_window(r, 'w', 1008)"
  "number_text||i = new_menu(w, 7)|i = new_menu(w, 'File')"
  "f77_hook||i = new_button(w, r, 'b', f77_hook)|i = new_button(w, r, 'b', good_hook)"
  "real_hook||i = new_list_box(w, r, 'x', 0.0)|i = new_list_box(w, r, 'x', APPWRAP_POLL)"
  "fixed_answer|character(10) :: a|if (ask_string('t', 'q', 'd', a)) i = 1|i = 0"
  "text_result|character(10) :: t|t = get_control_text(w, 10)|t = get_control_text(w)"
  "loop_argument||call main_loop(w)|call main_loop()"
  "slider_hook||i = new_slider(w, r, 0, 9, f77_hook)|i = new_slider(w, r, 0, 9, good_hook)"
  "real_value||call set_control_value(w, 2.5)|call set_control_value(w, 2)"
  "integer_coordinate||call draw_line(w, 0, 0, 1.0, 1.0)|call draw_line(w, 0.0, 0.0, 1.0, 1.0)"
  "mixed_points|real :: x(3); double precision :: y(3)|call draw_polyline(w, 3, x, y)|call draw_polyline(w, 3, x, real(y))"
  "mixed_scale||call set_drawing_scale(w, 0.0, 1d0, 0.0, 1.0)|call set_drawing_scale(w, 0d0, 1d0, 0d0, 1d0)"
  "double_colour||call set_drawing_color(w, 1d0, 0, 0)|call set_drawing_color(w, 255, 0, 0)"
  "real_colour||call set_drawing_color(w, 1.0, 0, 0)|call set_drawing_color(w, 255, 0, 0)"
  "drawing_f77_hook||i = new_drawing(w, r, f77_hook)|i = new_drawing(w, r, good_hook)"
  "save_as_subroutine||call save_drawing(w, 'p.png')|i = save_drawing(w, 'p.png')"
)
failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r name decl wrong right <<<"$c"
  if compile "${name}_wrong" "$decl" "$wrong"; then
    echo "FAIL: $name: '$wrong' compiled" >&2
    failed=1
  elif ! grep -q "Error:" "$scratch/${name}_wrong.err"; then
    cat "$scratch/${name}_wrong.err" >&2
    echo "FAIL: $name: no compile error for '$wrong'" >&2
    failed=1
  fi
  compile "${name}_right" "$decl" "$right" || {
    cat "$scratch/${name}_right.err" >&2
    echo "FAIL: $name: '$right' did not compile" >&2
    failed=1
  }
done
[ "$failed" -eq 0 ] || exit 1
echo "${#cases[@]} wrong calls refused, the right ones compiled"
