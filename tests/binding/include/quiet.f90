! The same units in free form, each under implicit none.
subroutine none
  implicit none
  include 'appwrap.inc'
end subroutine none

subroutine some(iwin)
  implicit none
  include 'appwrap.inc'
  integer, intent(out) :: iwin
  iwin = new_window([10, 10, 200, 100], 'Quiet', 0)
  if (ask_yes_no_cancel('Quit', 'Quit now?') == cancel) call del_app
end subroutine some

program quiet
  implicit none
  include 'appwrap.inc'
  character(len=20) :: answer
  integer :: iwin
  answer = ' '
  call new_app
  call some(iwin)
  if (ask_file_open('Open', 'Which file?', 'x', answer)) call none
end program quiet
