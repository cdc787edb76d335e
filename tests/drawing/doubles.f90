! doubles.f's pictures through the module: the REAL(8) specifics of the
! generic drawing procedures against the default REAL ones, the same files.
program doubles
  use appwrap
  implicit none
  integer, parameter :: n = 200, dp = kind(1d0)
  integer :: win, id, stat, i
  real :: x(n), y(n), mx(20), my(20)
  real(dp) :: base, wx(3), wy(3)
  call new_app()
  win = new_window([50, 50, 430, 320], 'Doubles test', 1008)
  id = new_drawing(win, [10, 10, 405, 300], APPWRAP_POLL)
  x = [(10.0 * (i - 1) / (n - 1), i = 1, n)]
  y = sin(x)
  mx = x(5:n:10)
  my = 0.5 * y(5:n:10)

  call set_drawing_scale(id, 0.0, 10.0, -1.25, 1.25)
  call draw_axes(id, 'x', 'sin x')
  call set_line_width(id, 2)
  call set_drawing_color(id, 200, 30, 30)
  call draw_polyline(id, n, x, y)
  call set_marker(id, 1, 7)
  call draw_markers(id, 20, mx, my)
  call draw_line(id, 0.5, -1.0, 9.5, 1.0)
  call draw_box(id, 1.0, -0.25, 2.0, 0.25, 0)
  call draw_text(id, 6.0, -1.0, 'peak')
  stat = save_drawing(id, 'real.png') + save_drawing(id, 'real.svg')
  print '(a,i2)', 'real', stat

  call clear_drawing(id)
  call set_line_width(id, 1)
  call set_drawing_color(id, 0, 0, 0)
  call set_marker(id, 0, 5)
  call set_drawing_scale(id, 0d0, 10d0, -1.25d0, 1.25d0)
  call draw_axes(id, 'x', 'sin x')
  call set_line_width(id, 2)
  call set_drawing_color(id, 200, 30, 30)
  call draw_polyline(id, n, real(x, dp), real(y, dp))
  call set_marker(id, 1, 7)
  call draw_markers(id, 20, real(mx, dp), real(my, dp))
  call draw_line(id, 0.5d0, -1d0, 9.5d0, 1d0)
  call draw_box(id, 1d0, -0.25d0, 2d0, 0.25d0, 0)
  call draw_text(id, 6d0, -1d0, 'peak')
  stat = save_drawing(id, 'double.png') + save_drawing(id, 'double.svg')
  print '(a,i2)', 'double', stat

  ! The narrow scale far from 0.
  base = 1d6
  wx = base + [0.0011d0, 0.0015d0, 0.0019d0]
  wy = [0.2d0, 0.9d0, 0.2d0]
  call clear_drawing(id)
  call set_drawing_scale(id, real(base + 0.001d0), real(base + 0.002d0), 0.0, 1.0)
  call set_drawing_scale(id, base + 0.001d0, base + 0.002d0, 0d0, 1d0)
  call draw_axes(id, 'x', 'y')
  call draw_polyline(id, 3, wx, wy)
  call draw_markers(id, 1, [base + 0.0015d0], [0.5d0])
  call draw_line(id, base + 0.0011d0, 0.1d0, base + 0.0019d0, 0.1d0)
  stat = save_drawing(id, 'narrow.png') + save_drawing(id, 'narrow.svg')
  print '(a,i2)', 'narrow', stat

  call clear_drawing(id)
  call set_drawing_scale(id, 0.001, 0.002, 0.0, 1.0)
  call draw_axes(id, 'x', 'y')
  call draw_polyline(id, 3, real(wx - base), real(wy))
  call draw_markers(id, 1, [real(0.0015d0)], [0.5])
  call draw_line(id, 0.0011, 0.1, 0.0019, 0.1)
  stat = save_drawing(id, 'shifted.png')
  print '(a,i2)', 'shifted', stat
  call del_app()
end program doubles
