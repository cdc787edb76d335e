! Images and contours through the module's generic names, with default
! REAL and REAL(8) fields alike, a section of a larger array among them;
! as the first argument says: draw (every form, which must reach the
! toolkit as the same calls), or a count the arrays do not have (rows,
! columns, levels), which must be refused.
program images
  use appwrap
  implicit none
  character(len=16) :: which
  integer :: win, drawing
  real :: z(3, 2) = reshape([1.0, 2.0, 3.0, 4.0, 5.0, 6.0], [3, 2]), big(5, 2)
  real(8) :: dz(3, 2)
  real :: levels(2) = [2.5, 4.5]
  real(8) :: dlevels(2)
  call get_command_argument(1, which)
  dz = z
  dlevels = levels
  big = 0
  big(2:4, :) = z
  call new_app()
  win = new_window([0, 0, 300, 200], 'Images', 0)
  drawing = new_drawing(win, [5, 5, 200, 100], APPWRAP_NO_ACTION)
  select case (which)
  case ('draw')
    call set_color_map(drawing, 'magma')
    call draw_image(drawing, 3, 2, z, 0.0, 8.0, 0.0, 0.0, 3.0, 2.0)
    call draw_image(drawing, 3, 2, dz, 0.0d0, 8.0d0, 0.0d0, 0.0d0, 3.0d0, 2.0d0)
    call draw_image_d(drawing, 3, 1, dz, 0.0d0, 8.0d0, 0.0d0, 0.0d0, 3.0d0, 2.0d0)
    call draw_image(drawing, 3, 2, big(2:4, :), 0.0, 8.0, 0.0, 0.0, 3.0, 2.0)
    call draw_color_bar(drawing, 'T')
    call draw_contours(drawing, 3, 2, z, 2, levels, 0.0, 0.0, 3.0, 2.0)
    call draw_contours(drawing, 3, 2, dz, 2, dlevels, 0.0d0, 0.0d0, 3.0d0, 2.0d0)
  case ('rows')
    call draw_image(drawing, 2, 2, z, 0.0, 8.0, 0.0, 0.0, 3.0, 2.0)
  case ('columns')
    call draw_image(drawing, 3, 3, dz, 0.0d0, 8.0d0, 0.0d0, 0.0d0, 3.0d0, 2.0d0)
  case ('levels')
    call draw_contours(drawing, 3, 2, z, 3, levels, 0.0, 0.0, 3.0, 2.0)
  end select
  write (*, '(a)') 'drawn'
  call del_app()
end program images
