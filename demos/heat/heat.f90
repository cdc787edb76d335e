! Heat flowing through a plate: the 2-D heat equation, stepped on a timer
! and shown live as an image of the temperature with a colour bar, beside
! the temperature along two cuts through the hot spot, with a legend. The
! diffusivity comes from a number field; wheel and drag zoom into the field.
! With the argument --save DIR it steps 600 times, saves both pictures as
! DIR/heat-field.png and DIR/heat-cuts.png, and ends.
module heat_model
  use appwrap
  implicit none
  integer, parameter :: n = 100       ! grid points a side
  real, parameter :: side = 1.0       ! metres
  integer, parameter :: hot_i = 35, hot_j = 60, hot_r = 6 ! the disc held at 100 degrees
  real :: u(n, n) = 0.0               ! temperature, degrees C
  real :: kappa = 0.8                 ! diffusivity, as a share of the stable step's limit
  integer :: steps = 0
  integer :: field, cuts, diffusivity, status_line
contains
  ! One explicit step: the plate's edges are held at 0, the disc at 100.
  subroutine step()
    real :: v(n, n)
    integer :: i, j
    v = u
    do j = 2, n - 1
      do i = 2, n - 1
        v(i, j) = u(i, j) + 0.25 * kappa * &
                  (u(i - 1, j) + u(i + 1, j) + u(i, j - 1) + u(i, j + 1) - 4.0 * u(i, j))
      end do
    end do
    do j = hot_j - hot_r, hot_j + hot_r
      do i = hot_i - hot_r, hot_i + hot_r
        if ((i - hot_i)**2 + (j - hot_j)**2 <= hot_r**2) v(i, j) = 100.0
      end do
    end do
    u = v
    steps = steps + 1
  end subroutine step

  ! Both pictures drawn anew from the field; the same scale each time, so
  ! a view the user zoomed into stays.
  subroutine show()
    real :: x(n)
    integer :: i
    character(len=60) :: line
    do i = 1, n
      x(i) = side * (i - 1) / (n - 1)
    end do
    call clear_drawing(field)
    call set_drawing_scale(field, 0.0, side, 0.0, side)
    call draw_image(field, n, n, u, 0.0, 100.0, 0.0, 0.0, side, side)
    call set_drawing_color(field, 255, 255, 255)
    call draw_contours(field, n, n, u, 3, [10.0, 30.0, 60.0], 0.0, 0.0, side, side)
    call set_drawing_color(field, 0, 0, 0)
    call draw_axes(field, 'x (m)', 'y (m)')
    call draw_title(field, 'Temperature')
    call draw_color_bar(field, 'T (°C)')
    call clear_drawing(cuts)
    call set_drawing_scale(cuts, 0.0, side, 0.0, 110.0)
    call draw_grid(cuts)
    call set_drawing_color(cuts, 0, 0, 0)
    call draw_axes(cuts, 'position (m)', 'T (°C)')
    call draw_title(cuts, 'Cuts through the hot spot')
    call set_line_width(cuts, 2)
    call set_drawing_color(cuts, 200, 40, 40)
    call set_legend_text(cuts, 'along x at y = 0.6 m')
    call draw_polyline(cuts, n, x, u(:, hot_j))
    call set_drawing_color(cuts, 40, 80, 200)
    call set_line_style(cuts, 1)
    call set_legend_text(cuts, 'along y at x = 0.34 m')
    call draw_polyline(cuts, n, x, u(hot_i, :))
    call set_line_style(cuts, 0)
    call set_line_width(cuts, 1)
    call set_drawing_color(cuts, 0, 0, 0)
    call draw_legend(cuts, 1)
    write (line, '(a, i0, a, f5.2)') 'Steps: ', steps, '   diffusivity: ', kappa
    call set_control_text(status_line, trim(line))
  end subroutine show

  ! Each tick of the clock: twenty steps, then the pictures.
  subroutine tick(handle) bind(c)
    integer(c_int), value :: handle
    integer :: k
    do k = 1, 20
      call step()
    end do
    call show()
  end subroutine tick

  subroutine new_diffusivity(handle) bind(c)
    integer(c_int), value :: handle
    call get_control_real(handle, kappa)
  end subroutine new_diffusivity
end module heat_model

program heat
  use heat_model
  implicit none
  integer :: window, column, plots, controls, timer, k
  character(len=512) :: dir
  call new_app()
  window = new_window([60, 60, 1000, 520], 'Heat in a plate', 1008)
  column = new_column(window)
  plots = new_row(column)
  call set_stretch(plots, 1)
  field = new_drawing(plots, [0, 0, 480, 420], APPWRAP_NO_ACTION)
  call set_stretch(field, 1)
  call set_drawing_zoom(field, 1)
  cuts = new_drawing(plots, [0, 0, 440, 420], APPWRAP_NO_ACTION)
  call set_stretch(cuts, 1)
  controls = new_row(column)
  k = new_label(controls, [0, 0, 0, 0], 'Diffusivity (share of the stable limit)')
  diffusivity = new_number_box(controls, [0, 0, 0, 0], kappa, 0.05, 1.0, new_diffusivity)
  status_line = new_label(controls, [0, 0, 0, 0], 'Steps: 0')
  call set_stretch(status_line, 1)
  if (command_argument_count() == 2) then
    call get_command_argument(2, dir)
    do k = 1, 600
      call step()
    end do
    call show()
    if (save_drawing(field, trim(dir) // '/heat-field.png') /= 0) error stop 1
    if (save_drawing(cuts, trim(dir) // '/heat-cuts.png') /= 0) error stop 1
  else
    call show()
    timer = new_timer(40, tick)
    call show_window(window)
    call main_loop()
  end if
  call del_app()
end program heat
