! Draws through arrays shorter than the count it gives, as the first
! argument says: polyline (x short), markers (y short), or fits (n equal
! to both sizes, which must draw).
program too_few_points
  use appwrap
  implicit none
  character(len=16) :: which
  integer :: win, drawing
  real :: x(3) = [1.0, 2.0, 3.0], y(4) = [4.0, 5.0, 6.0, 7.0]
  call get_command_argument(1, which)
  call new_app()
  win = new_window([0, 0, 300, 200], 'Points', 0)
  drawing = new_drawing(win, [5, 5, 200, 100], APPWRAP_NO_ACTION)
  select case (which)
  case ('polyline')
    call draw_polyline(drawing, 4, x, y)
  case ('markers')
    call draw_markers(drawing, 4, y, x)
  case ('fits')
    call draw_polyline(drawing, 3, x, y(2:4))
  end select
  write (*, '(a)') 'drawn'
  call del_app()
end program too_few_points
