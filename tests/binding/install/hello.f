C     A user's program, built against the installed binding.
      PROGRAM HELLO
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, IWIN, ILIST
      DATA RECT /100, 100, 200, 120/
      STYLE = 1008
      WRITE(6,'(A)') 'hello'
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Installed', STYLE)
      ILIST = NEW_LIST_BOX(IWIN, RECT, 'first item', -1)
      CALL ADD_LIST_BOX_ITEM(ILIST, 'second item')
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A,I2)') 'selected', GET_LIST_BOX_ITEM(ILIST)
      CALL DEL_APP
      WRITE(6,'(A)') 'bye'
      END
