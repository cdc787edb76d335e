C     A window built only from rows and columns, fitted to its content:
C     a line of label and stretching text box, a stretching drawing area
C     with axes, a slider, a progress bar, a check box, a list box and a
C     row of buttons. Each close request (the window manager's close box)
C     writes every control's area and its window's size; the fourth ends
C     the program.
      PROGRAM FORM
      INCLUDE 'appwrap.inc'
      INTEGER RECT0(4), RMIN(4), IWIN, ICOL, IROW, IBTNS, N, IEV
      INTEGER ILAB, ITXT, IDRAW, ISLI, IPRO, ICHK, ILST, IOK, ICAN
      DATA RECT0 /0, 0, 0, 0/, RMIN /0, 0, 0, 60/
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT0, 'Rows and columns', 1008)
      ICOL = NEW_COLUMN(IWIN)
      IROW = NEW_ROW(ICOL)
      ILAB = NEW_LABEL(IROW, RECT0, 'Number of samples:')
      ITXT = NEW_TEXT_BOX(IROW, RECT0, '1000')
      CALL SET_STRETCH(ITXT, 1)
      IDRAW = NEW_DRAWING(ICOL, RECT0, -1)
      CALL SET_STRETCH(IDRAW, 1)
      CALL SET_DRAWING_SCALE(IDRAW, 0.0, 1.0, 0.0, 1.0)
      CALL DRAW_AXES(IDRAW, 'x', 'y')
      CALL DRAW_LINE(IDRAW, 0.0, 0.0, 1.0, 1.0)
      ISLI = NEW_SLIDER(ICOL, RECT0, 1, 10, -1)
      IPRO = NEW_PROGRESS_BAR(ICOL, RECT0)
      CALL SET_CONTROL_VALUE(IPRO, 40)
      ICHK = NEW_CHECK_BOX(ICOL, RECT0, 'Antithetic pairs', -1)
      ILST = NEW_LIST_BOX(ICOL, RMIN, 'first line', -1)
      CALL SET_STRETCH(ILST, 1)
      IBTNS = NEW_ROW(ICOL)
      IOK = NEW_BUTTON(IBTNS, RECT0, 'Run', -1)
      ICAN = NEW_BUTTON(IBTNS, RECT0, 'Cancel', -1)
      CALL SET_CLOSE_HOOK(IWIN, 0)
      CALL SHOW_WINDOW(IWIN)
      N = 0
   10 IEV = WAIT_EVENT()
      IF (IEV .EQ. 0) STOP 1
      IF (IEV .NE. IWIN) GO TO 10
      N = N + 1
      CALL WRITE_AREAS(IWIN)
      IF (N .LT. 4) GO TO 10
      CALL DEL_APP
      END
