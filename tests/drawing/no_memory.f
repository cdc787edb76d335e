C     A polyline whose points the drawing cannot get the memory for: the
C     test runs this under a limit on the address space. N is far more
C     than the arrays hold, on purpose: the toolkit asks for the memory
C     before it reads a point, and the program must end there.
      PROGRAM NOMEM
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, IWIN, ID, NOHOOK, N
      REAL X(2), Y(2)
      DATA RECT / 10, 10, 200, 100 /, X / 1.0, 2.0 /, Y / 1.0, 2.0 /
      STYLE = 1008
      NOHOOK = -1
      N = 1000000000
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'No memory', STYLE)
      ID = NEW_DRAWING(IWIN, RECT, NOHOOK)
      CALL DRAW_POLYLINE(ID, N, X, Y)
      WRITE(6,'(A)') 'not reached'
      END
