! hello.f's program through the module: a user's free-form program built
! against an installed (or packaged) binding; the same lines.
program hello
  use appwrap
  implicit none
  integer :: win, list
  write (*, '(a)') 'hello'
  flush (6)
  call new_app()
  win = new_window([100, 100, 200, 120], 'Installed', 1008)
  list = new_list_box(win, [100, 100, 200, 120], 'first item', APPWRAP_NO_ACTION)
  call add_list_box_item(list, 'second item')
  call show_window(win)
  write (*, '(a, i2)') 'selected', get_list_box_item(list)
  call del_app()
  write (*, '(a)') 'bye'
end program hello
