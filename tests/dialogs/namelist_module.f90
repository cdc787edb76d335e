! The namelist dialog through the module: gfortran's own form, the group
! written into one variable as one record, edited and READ back; then a
! dialog cancelled. Prints what namelist.f prints.
program namelist_module
  use appwrap
  implicit none
  integer :: n = 10, k(3) = 7, iwin
  real :: x = 1.5, a(3) = [1.0, 2.0, 3.0]
  logical :: flag = .true.
  character(len=8) :: name = 'abc'
  character(len=400) :: record
  character(:), allocatable :: text, before
  namelist /run/ n, x, flag, name, a, k

  call new_app()
  iwin = new_window([50, 50, 200, 60], 'Namelist owner', 0)
  call show_window(iwin)
  write (record, nml=run)
  text = trim(record)
  if (ask_namelist('Namelist test', text)) then
    print '(a)', 'cancelled'
  else
    read (text, nml=run)
    print 100, n, x, flag, name, a, k
  end if
  write (record, nml=run)
  text = trim(record)
  before = text
  if (ask_namelist('Namelist again', text)) then
    if (text == before) print '(a)', 'cancelled, text unchanged'
    if (text /= before) print '(a)', 'cancelled, text CHANGED'
  else
    print '(a)', 'answered'
  end if
  call del_app()
100 format('N', i4, ' X', f7.2, ' FLAG ', l1, ' NAME ', a, ' A', 3f6.2, ' K', 3i3)
end program namelist_module
