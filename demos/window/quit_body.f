C     Quit: traces the item's handle, deletes the application and ends
C     the program from inside the handler; it never returns.
      SUBROUTINE QUIT_BODY(H)
      INTEGER H
      WRITE(6,*) H
      WRITE(6,*) 'end mainloop'
      CALL DEL_APP
      WRITE(6,*) 'Stopped'
      STOP
      END
