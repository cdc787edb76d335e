! A user's free-form program on the installed binding, through the module:
! a procedure hook and polled menu items, a whole text back from a text box,
! a text dialog answered and cancelled, and BLAS's SDOT in the same program.
! Every line is flushed at once so a test can follow the program.
module modern_hooks
  use appwrap
  implicit none
  integer :: box = 0
contains
  subroutine read_box(handle) bind(c)
    integer(c_int), value :: handle
    character(:), allocatable :: text
    text = get_control_text(box)
    write (*, '(a, i0)') 'button hook got ', handle
    write (*, '(a, i0, 3a)') 'text of ', len(text), ' [', text, ']'
    flush (6)
  end subroutine read_box
end module modern_hooks

program modern
  use appwrap
  use modern_hooks
  implicit none
  real, external :: sdot
  real :: x(3) = [1.0, 2.0, 3.0], y(3) = [4.0, 5.0, 6.0]
  integer :: win, bar, file, name, quit, button, id
  character(:), allocatable :: answer

  write (*, '(a, f0.1)') 'sdot ', sdot(3, x, 1, y, 1)
  call new_app()
  win = new_window([100, 100, 360, 60], 'Module window', 1008)
  bar = new_menu_bar(win)
  file = new_menu(bar, 'File')
  name = new_menu_item(file, 'Name', 'E', APPWRAP_POLL)
  quit = new_menu_item(file, 'Quit', 'Q', APPWRAP_POLL)
  box = new_text_box(win, [5, 10, 250, 25], '')
  button = new_button(win, [265, 10, 90, 25], 'read', read_box)
  write (*, '(a, i0)') 'button ', button
  write (*, '(a, i0)') 'name item ', name
  call show_window(win)
  write (*, '(a)') 'shown'
  flush (6)

  answer = 'nobody'
  do
    id = wait_event()
    if (id == 0 .or. id == quit) exit
    if (id == name) then
      write (*, '(a, i0)') 'polled ', id
      ! .not. of the result: right only when it is a true LOGICAL.
      if (.not. ask_string('Name', 'Your name?', 'nobody', answer)) then
        write (*, '(3a)') 'answered [', answer, ']'
      else
        write (*, '(3a)') 'cancelled, still [', answer, ']'
      end if
    end if
    flush (6)
  end do
  write (*, '(a)') 'quit'
  call del_app()
  write (*, '(a)') 'stopped'
end program modern
