! Calls every procedure of the module appwrap as a free-form program does and
! writes what comes back; the trace shows what reached the toolkit. The
! recording toolkit answers text dialogs with their question (none for
! 'cancel'), question dialogs with the number in their message, and runs the
! activations the environment scripts (APPWRAP_DOUBLE_EVENTS, _LOOP).
module recorded
  use appwrap, only: c_int
  implicit none
  integer :: last_handle = 0
contains
  subroutine proc(handle) bind(c)
    integer(c_int), value :: handle
    last_handle = handle
    write (*, '(a)') 'proc called'
  end subroutine proc
end module recorded

program module_conventions
  use appwrap
  use recorded
  implicit none
  integer :: win, bar, file, quit, about, none, item, list, box, button, id
  integer :: label, check_box, slider, progress, drawing, pad
  real :: x, y, xs(3) = [1.0, 2.0, 3.0], ys(3) = [-0.5, 0.0, 0.5]
  real :: vy1, vy2 ! a view's y range
  double precision :: dx, dy, dxs(3) = [1d0, 2d0, 3d0], dys(3) = [-0.5d0, 0d0, 0.5d0]
  character(:), allocatable :: text, answer

  call new_app()
  win = new_window([100, 200, 300, 100], 'List window  ', 1008)
  bar = new_menu_bar(win)
  file = new_menu(bar, 'File')
  quit = new_menu_item(file, 'Quit', 'Q', APPWRAP_POLL)
  about = new_menu_item(file, '  About', 'A', APPWRAP_POLL)
  none = new_menu_item(file, 'None', 'N', APPWRAP_NO_ACTION)
  item = new_menu_item(file, 'Proc', 'P', proc)
  list = new_list_box(win, [5, 30, 100, 75], 'first', APPWRAP_POLL)
  call add_list_box_item(list, 'second  ')
  write (*, '(a, i0)') 'selected ', get_list_box_item(list)
  box = new_text_box(win, [5, 110, 200, 25], 'edit regel  ')
  button = new_button(win, [215, 110, 80, 25], 'show text', proc)
  call show_window(win)
  text = get_control_text(box)
  write (*, '(a, i0, 3a)') 'text of ', len(text), ' [', text, ']'

  ! Controls after creation, and the controls that hold a value.
  call set_control_text(box, 'new text  ')
  call enable_control(box, 0)
  call set_control_hook(box, proc)
  call set_control_hook(none, APPWRAP_NO_ACTION)
  call add_menu_separator(file)
  label = new_label(win, [5, 140, 100, 20], 'Label:')
  check_box = new_check_box(win, [110, 140, 80, 20], 'check', APPWRAP_POLL)
  slider = new_slider(win, [5, 165, 150, 20], 1, 10, proc)
  progress = new_progress_bar(win, [160, 165, 100, 20])
  call set_control_value(slider, 7)
  write (*, '(a, i0)') 'slider at ', get_control_value(slider)
  call set_list_box_item(list, 1)
  text = get_list_box_text(list, 1)
  write (*, '(a, i0, 3a)') 'line of ', len(text), ' [', text, ']'
  call clear_list_box(list)
  call set_close_hook(win, APPWRAP_POLL)
  id = check_event()
  call check('check_event recorded', id == about)

  ! Drawing areas: REAL coordinates pass as they are, the first n points of
  ! an array, texts without their trailing blanks, both kinds of hook.
  drawing = new_drawing(win, [5, 190, 200, 100], proc)
  pad = new_drawing(win, [210, 190, 50, 50], APPWRAP_POLL)
  call set_drawing_scale(drawing, 0.0, 10.0, -1.0, 1.0)
  call set_drawing_color(drawing, 255, 0, 10)
  call set_line_width(drawing, 2)
  call draw_line(drawing, 0.0, -1.0, 10.0, 1.0)
  call draw_polyline(drawing, 3, [0.0, 5.0, 10.0], [0.5, -0.5, 0.25])
  call draw_markers(drawing, 2, xs, ys)
  ! A strided section reaches the toolkit as its own elements.
  call draw_polyline(drawing, 2, xs(3:1:-2), ys(3:1:-2))
  call draw_box(drawing, 1.0, -0.5, 2.0, 0.5, 1)
  call draw_text(drawing, 1.5, 0.0, 'peak  ')
  call draw_axes(drawing, 'time (s)', 'amplitude')
  x = -7.0
  y = -7.0
  call get_drawing_point(pad, x, y)
  call check('no click: the point kept', x == -7.0 .and. y == -7.0)
  ! The same through the REAL(8) specifics: the _d entry points where there
  ! is one (a line is a polyline of two points), default REAL otherwise;
  ! a point far from 0 counted from the first.
  call set_drawing_scale(drawing, 0d0, 10d0, -1d0, 1d0)
  call draw_line(drawing, 0d0, -1d0, 10d0, 1d0)
  call draw_polyline(drawing, 3, [0d0, 5d0, 10d0], [0.5d0, -0.5d0, 0.25d0])
  call draw_markers(drawing, 2, dxs, dys)
  call draw_polyline(drawing, 2, dxs(3:1:-2), dys(3:1:-2))
  call draw_markers(drawing, 2, [1d6 + 0.001d0, 1d6 + 0.0015d0], dys)
  call draw_box(drawing, 1d0, -0.5d0, 2d0, 0.5d0, 1)
  call draw_text(drawing, 1.5d0, 0d0, 'peak  ')
  dx = -7d0 + 1d-9
  dy = dx
  call get_drawing_point(pad, dx, dy)
  call check('no click: the REAL(8) point kept', dx == -7d0 + 1d-9 .and. dy == dx)
  call check('saved', save_drawing(drawing, 'plot.svg  ') == 0)
  ! Zoom: the flag as given, the view through four default REALs.
  call set_drawing_zoom(drawing, 1)
  call get_drawing_view(drawing, x, y, vy1, vy2)
  call check('view', x == 0.0 .and. y == 1.0 .and. vy1 == 0.0 .and. vy2 == 1.0)
  call clear_drawing(drawing)

  ! Events: About; Proc; the button; None; then main_loop runs Quit, the
  ! next event activates nothing, and the end comes.
  id = wait_event()
  call check('about recorded', id == about)
  id = wait_event()
  call check('proc gives 1', id == 1)
  call check('proc got the item', last_handle == item)
  id = wait_event()
  call check('proc got the button', last_handle == button)
  id = wait_event()
  call check('no action gives 1', id == 1)
  call main_loop()
  id = wait_event()
  call check('recorded in main_loop', id == quit)
  id = wait_event()
  call check('the end gives 0', id == 0)

  call ask_oke('About', 'line 1' // new_line('a') // 'line 2')
  call check('yes', ask_oke_cancel('Q', '1') == YES)
  call check('no', ask_yes_no('Q', '0') == NO)
  call check('cancel', ask_yes_no_cancel('Q', '-1') == CANCEL)
  answer = 'kept'
  call check('cancelled', ask_string('T', 'cancel', 'd', answer) .eqv. .true.)
  call check('answer kept', answer == 'kept')
  call check('answered', .not. ask_file_open('T', '/tmp/a/rather/long/path/to/a/file.txt  ', &
                                             '', answer))
  write (*, '(a, i0, 3a)') 'answer of ', len(answer), ' [', answer, ']'
  call check('save cancelled', ask_file_save('T', 'cancel', 'x', answer))
  call close_window(win)
  call del_app()
  write (*, '(a)') 'stopped'

contains

  subroutine check(what, ok)
    character(*), intent(in) :: what
    logical, intent(in) :: ok
    if (ok) then
      write (*, '(2a)') 'ok ', what
    else
      write (*, '(2a)') 'FAILED ', what
    end if
  end subroutine check

end program module_conventions
