C     Series and decoration on the real toolkit, saved for decor_check.sh.
C     The area is 405 by 300: frame columns 75..375, rows 20..260.
C     decor1: SCALE_TO_DATA over x 0.3..9.7, y -0.5..2.2, rounded out to
C     0..10 by -0.5..2.5 (30 pixels an x unit, 80 a y unit); a grid, axes,
C     a title; a red line (legend 'red line') on y = 2 (row 60), blue
C     circles (legend 'blue λ dots') on y = 0.5 (row 180), a green error bar
C     at x = 5 (column 225) over y 0.5..1.5 (rows 180..100), a NaN bar
C     skipped; the legend in the upper right.
C     decor2: a log y axis 1..1000 (80 pixels a decade) over x 0..3: a grid,
C     axes, the red line y = 10**x (straight from (75, 260) to (375, 20)),
C     a blue line at y = 50 (row 124) broken by a point at 0 between
C     x = 1 and 2 (columns 175..275).
C     The case from the command line: 0 both pictures with the REAL entry
C     points, 10 decor1 with the DOUBLE PRECISION ones (decor1d), 20 decor2
C     shown in the window, each click's point printed until the window is
C     closed, 1 to 5 a misuse that ends the program with one line and
C     status 1.
      PROGRAM DECORT
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), IWIN, ID, ICASE, I, ISTAT, IEV
      REAL X(5), Y(5), DY(5), PX(31), PY(31)
      DOUBLE PRECISION DX(5), DYY(5), DDY(5)
      CHARACTER*4 ARG
      CALL GETARG(1, ARG)
      READ(ARG, '(I4)') ICASE
      CALL NEW_APP
      RECT(1) = 50
      RECT(2) = 50
      RECT(3) = 430
      RECT(4) = 320
      IWIN = NEW_WINDOW(RECT, 'Decoration test', 1008)
      RECT(1) = 10
      RECT(2) = 10
      RECT(3) = 405
      RECT(4) = 300
      ID = NEW_DRAWING(IWIN, RECT, 0)
      X(1) = 0.3
      X(2) = 9.7
      X(3) = 5.0
      X(4) = 1.0
      X(5) = 0.0
      X(5) = X(5) / X(5)
      Y(1) = -0.5
      Y(2) = 2.2
      Y(3) = 1.0
      Y(4) = X(5)
      Y(5) = 1.0
      DO 5 I = 1, 5
         DY(I) = 0.5
         DX(I) = X(I)
         DYY(I) = Y(I)
         DDY(I) = DY(I)
    5 CONTINUE
      IF (ICASE .EQ. 1) CALL DRAW_LEGEND(ID, 5)
      IF (ICASE .EQ. 2) THEN
         CALL SET_LOG_SCALE(ID, 0, 1)
         CALL SET_DRAWING_SCALE(ID, 0.0, 1.0, 0.0, 10.0)
      END IF
      IF (ICASE .EQ. 3) CALL SCALE_TO_DATA(ID, 1, Y(4), X(5))
      IF (ICASE .EQ. 4) CALL SET_LOG_SCALE(ID, 2, 0)
      IF (ICASE .EQ. 5) THEN
         CALL SET_LOG_SCALE(ID, 1, 1)
         CALL SCALE_TO_DATA_D(ID, 1, DYY(1), DDY(1))
      END IF
      IF (ICASE .GE. 1 .AND. ICASE .LE. 5) THEN
         WRITE(6,'(A)') 'not refused'
         STOP
      END IF
      IF (ICASE .EQ. 20) GO TO 50
      IF (ICASE .EQ. 10) THEN
         CALL SCALE_TO_DATA_D(ID, 5, DX, DYY)
      ELSE
         CALL SCALE_TO_DATA(ID, 5, X, Y)
      END IF
      CALL DRAW_GRID(ID)
      CALL DRAW_AXES(ID, 'x', 'y')
      CALL DRAW_TITLE(ID, 'Two series')
      CALL SET_DRAWING_COLOR(ID, 220, 0, 0)
      CALL SET_LINE_WIDTH(ID, 2)
      CALL SET_LEGEND_TEXT(ID, 'red line')
      PX(1) = 1.0
      PX(2) = 9.0
      PY(1) = 2.0
      PY(2) = 2.0
      CALL DRAW_POLYLINE(ID, 2, PX, PY)
      CALL SET_DRAWING_COLOR(ID, 0, 0, 220)
      CALL SET_MARKER(ID, 1, 9)
      CALL SET_LEGEND_TEXT(ID, 'blue λ dots')
      DO 10 I = 1, 4
         PX(I) = 2.0 * I
         PY(I) = 0.5
   10 CONTINUE
      CALL DRAW_MARKERS(ID, 4, PX, PY)
      CALL SET_DRAWING_COLOR(ID, 0, 150, 0)
      CALL SET_LINE_WIDTH(ID, 1)
      IF (ICASE .EQ. 10) THEN
         CALL DRAW_ERROR_BARS_D(ID, 1, DX(3), DYY(3), DDY(3))
         CALL DRAW_ERROR_BARS_D(ID, 1, DX(4), DYY(4), DDY(4))
      ELSE
         CALL DRAW_ERROR_BARS(ID, 2, X(3), Y(3), DY(3))
      END IF
      CALL DRAW_LEGEND(ID, 1)
      IF (ICASE .EQ. 10) THEN
         ISTAT = SAVE_DRAWING(ID, 'decor1d.png')
         WRITE(6,'(A,I2)') 'decor1d.png', ISTAT
         CALL DEL_APP
         GO TO 99
      END IF
      ISTAT = SAVE_DRAWING(ID, 'decor1.png')
      WRITE(6,'(A,I2)') 'decor1.png', ISTAT
      ISTAT = SAVE_DRAWING(ID, 'decor1.svg')
      WRITE(6,'(A,I2)') 'decor1.svg', ISTAT

      CALL CLEAR_DRAWING(ID)
   50 CALL SET_DRAWING_COLOR(ID, 0, 0, 0)
      CALL SET_LOG_SCALE(ID, 0, 1)
      CALL SET_DRAWING_SCALE(ID, 0.0, 3.0, 1.0, 1000.0)
      CALL DRAW_GRID(ID)
      CALL DRAW_AXES(ID, 'x', '10**x')
      DO 20 I = 1, 31
         PX(I) = 0.1 * (I - 1)
         PY(I) = 10.0 ** PX(I)
   20 CONTINUE
      CALL SET_DRAWING_COLOR(ID, 220, 0, 0)
      CALL SET_LINE_WIDTH(ID, 2)
      CALL DRAW_POLYLINE(ID, 31, PX, PY)
      DO 30 I = 1, 5
         PX(I) = 0.5 * I
         PY(I) = 50.0
   30 CONTINUE
      PY(3) = 0.0
      CALL SET_DRAWING_COLOR(ID, 0, 0, 220)
      CALL DRAW_POLYLINE(ID, 5, PX, PY)
      ISTAT = SAVE_DRAWING(ID, 'decor2.png')
      WRITE(6,'(A,I2)') 'decor2.png', ISTAT
      ISTAT = SAVE_DRAWING(ID, 'decor2.svg')
      WRITE(6,'(A,I2)') 'decor2.svg', ISTAT
      IF (ICASE .EQ. 20) THEN
         CALL SHOW_WINDOW(IWIN)
         WRITE(6,'(A)') 'shown'
         CALL FLUSH(6)
   60    IEV = WAIT_EVENT()
         IF (IEV .EQ. ID) THEN
            CALL GET_DRAWING_POINT(ID, PX(1), PY(1))
            WRITE(6,'(A,2F8.2)') 'point', PX(1), PY(1)
            CALL FLUSH(6)
         END IF
         IF (IEV .NE. 0) GO TO 60
         GO TO 99
      END IF
      CALL DEL_APP
   99 CONTINUE
      END
