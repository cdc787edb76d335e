      PROGRAM PLOT
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), IWIN, IDRAW, I
      REAL T(400), A(400)
      DATA RECT / 100, 100, 560, 360 /
      DO 10 I = 1, 400
         T(I) = 0.05 * (I - 1)
         A(I) = EXP(-0.25 * T(I)) * COS(3.0 * T(I))
   10 CONTINUE
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Damped oscillation', 1008)
      RECT(1) = 0
      RECT(2) = 0
      IDRAW = NEW_DRAWING(IWIN, RECT, -1)
      CALL SET_DRAWING_SCALE(IDRAW, 0.0, 20.0, -1.0, 1.0)
      CALL DRAW_AXES(IDRAW, 'time (s)', 'amplitude')
      CALL SET_DRAWING_COLOR(IDRAW, 200, 30, 30)
      CALL SET_LINE_WIDTH(IDRAW, 2)
      CALL DRAW_POLYLINE(IDRAW, 400, T, A)
      IF (SAVE_DRAWING(IDRAW, 'plot.png') .NE. 0) STOP 1
      CALL SHOW_WINDOW(IWIN)
      CALL MAIN_LOOP
      END
