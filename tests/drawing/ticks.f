C     Axes for a table of scales, each saved as SVG: ticksN.svg holds the
C     tick values of scale N as text, x axis first, then y, and the
C     scale's diagonal as a line. The last is saved as PNG too.
      PROGRAM TICKS
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, IWIN, ID, N, NOHOOK
      REAL SCALES(4, 4)
      CHARACTER*10 FILE
      DATA SCALES / 0.0, 1.0, 0.0, 1.0,
     &     -3.7, 12.2, -3.7, 12.2,
     &     0.0, 1.0E+06, 0.0, 1.0E+06,
     &     1.0E-03, 2.0E-03, 1.0E-03, 2.0E-03 /
      DATA RECT / 10, 10, 405, 300 /
      STYLE = 1008
      NOHOOK = -1
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Ticks', STYLE)
      ID = NEW_DRAWING(IWIN, RECT, NOHOOK)
      DO 10 N = 1, 4
         CALL CLEAR_DRAWING(ID)
         CALL SET_DRAWING_SCALE(ID, SCALES(1, N), SCALES(2, N),
     &        SCALES(3, N), SCALES(4, N))
         CALL DRAW_AXES(ID, 'x', 'y')
C        The scale's diagonal, from corner to corner of the axes' frame.
         CALL DRAW_LINE(ID, SCALES(1, N), SCALES(3, N), SCALES(2, N),
     &        SCALES(4, N))
         WRITE(FILE, '(A,I1,A)') 'ticks', N, '.svg'
         IF (SAVE_DRAWING(ID, FILE) .NE. 0) STOP 1
   10 CONTINUE
      IF (SAVE_DRAWING(ID, 'ticks.png') .NE. 0) STOP 1
      CALL DEL_APP
      END
