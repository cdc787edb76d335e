C     Sizes at their limits, one case a run, named by the first argument:
C     rectangles whose sums leave the 32-bit integers (window, button,
C     label), drawing areas too large (wide, tall) and the largest
C     (widest), a window grown past any display by a control (huge), line
C     widths past the area (width), a shortcut taken twice (keys). A refused case ends the program with one line; the others
C     print what they saved and end with status 0.
      PROGRAM LIMITS
      INCLUDE 'appwrap.inc'
      CHARACTER*8 CASE
      INTEGER RECT(4), IWIN, ID, IBAR, IMENU, ITEM, I, IEV
      CALL GETARG(1, CASE)
      CALL NEW_APP
      CALL SETR(RECT, 2147483600, 10, 100, 100)
      IF (CASE .EQ. 'window') IWIN = NEW_WINDOW(RECT, 'Limits', 1008)
      CALL SETR(RECT, 40, 40, 300, 200)
      IWIN = NEW_WINDOW(RECT, 'Limits', 1008)
      IF (CASE .EQ. 'button') THEN
         CALL SETR(RECT, 10, 2147483647, 100, 1)
         ITEM = NEW_BUTTON(IWIN, RECT, 'Never', -1)
      ELSE IF (CASE .EQ. 'label') THEN
         CALL SETR(RECT, -2147483647 - 1, 10, -1, 20)
         ITEM = NEW_LABEL(IWIN, RECT, 'Never')
      ELSE IF (CASE .EQ. 'wide') THEN
         CALL SETR(RECT, 0, 0, 8193, 10)
         ID = NEW_DRAWING(IWIN, RECT, -1)
      ELSE IF (CASE .EQ. 'tall') THEN
         CALL SETR(RECT, 0, 0, 10, 2147483647)
         ID = NEW_DRAWING(IWIN, RECT, -1)
      ELSE IF (CASE .EQ. 'widest') THEN
         CALL SETR(RECT, 0, 0, 8192, 8)
         ID = NEW_DRAWING(IWIN, RECT, -1)
         CALL DRAW_LINE(ID, 8191.0, 0.0, 8191.0, 8.0)
         WRITE (*, '(A, I2)') 'widest', SAVE_DRAWING(ID, 'widest.png')
      ELSE IF (CASE .EQ. 'huge') THEN
C        Shown and drawn: the window holds its client area to what the
C        window system takes.
         CALL SETR(RECT, 10, 10, 2000000000, 1000000000)
         ITEM = NEW_BUTTON(IWIN, RECT, 'Huge', -1)
         CALL SHOW_WINDOW(IWIN)
         DO 10 I = 1, 20
            IEV = CHECK_EVENT()
   10    CONTINUE
         WRITE (*, '(A)') 'huge'
      ELSE IF (CASE .EQ. 'width') THEN
C        Lines across the middle of areas of 60 by 40, as wide as asked:
C        each covers its whole area.
         CALL SETR(RECT, 0, 0, 60, 40)
         ID = NEW_DRAWING(IWIN, RECT, -1)
         CALL SET_LINE_WIDTH(ID, 65536)
         CALL DRAW_LINE(ID, 0.0, 20.0, 60.0, 20.0)
         WRITE (*, '(A, I2)') 'w65536', SAVE_DRAWING(ID, 'w65536.png')
         CALL CLEAR_DRAWING(ID)
         CALL SET_LINE_WIDTH(ID, 2147483647)
         CALL DRAW_LINE(ID, 30.0, 0.0, 30.0, 40.0)
         WRITE (*, '(A, I2)') 'wmax', SAVE_DRAWING(ID, 'wmax.png')
      ELSE IF (CASE .EQ. 'keys') THEN
         IBAR = NEW_MENU_BAR(IWIN)
         IMENU = NEW_MENU(IBAR, 'File')
         ITEM = NEW_MENU_ITEM(IMENU, 'Quit', 'q', -1)
         ITEM = NEW_MENU_ITEM(IMENU, 'Other', 'x', -1)
         IMENU = NEW_MENU(IBAR, 'Edit')
         ITEM = NEW_MENU_ITEM(IMENU, 'None', ' ', -1)
         ITEM = NEW_MENU_ITEM(IMENU, 'Exit', 'Q', -1)
         ITEM = NEW_MENU_ITEM(IMENU, 'None again', ' ', -1)
         WRITE (*, '(A)') 'keys'
      END IF
      CALL DEL_APP
      WRITE (*, '(A)') 'ended'
      END

      SUBROUTINE SETR(RECT, X, Y, W, H)
      INTEGER RECT(4), X, Y, W, H
      RECT(1) = X
      RECT(2) = Y
      RECT(3) = W
      RECT(4) = H
      END
