C     A hook integer other than 0 or -1 must be reported at creation,
C     before anything could jump to it.
      PROGRAM BADHK
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, IWIN, IB, IHOOK
      DATA RECT /0, 0, 100, 100/
      STYLE = 0
      IHOOK = 5
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'w', STYLE)
      WRITE(6,'(A)') 'creating the button'
      IB = NEW_BUTTON(IWIN, RECT, 'b', IHOOK)
      WRITE(6,'(A)') 'not reached'
      END
