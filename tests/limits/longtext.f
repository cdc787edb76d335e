C     Texts far longer than any control, on the real toolkit: a window
C     title, a menu title and item, a label, a button, a check box and a
C     list box's item of 300,000 characters, set again after the window
C     is shown; dialogs of a 300,000-character message and of one of
C     10,000 lines; a DRAW_TEXT and axis labels of 5,000 bytes, saved as
C     PNG. Every text starts 'S'. Lines are flushed at once for the tour.
      PROGRAM LONGT
      INCLUDE 'appwrap.inc'
      INTEGER N
      PARAMETER (N = 300000)
      CHARACTER*(N) LONG
      CHARACTER*20000 LINES
      INTEGER RECT(4), IWIN, IBAR, IMENU, ITEM, ILAB, IBUT, ICHK
      INTEGER ID, IAX, ILIST, I
      LONG(1:5) = 'Start'
      DO 10 I = 6, N
         LONG(I:I) = CHAR(97 + MOD(I, 26))
   10 CONTINUE
      DO 20 I = 1, 20000, 2
         LINES(I:I) = 'x'
         LINES(I + 1:I + 1) = CHAR(10)
   20 CONTINUE
      LINES(1:1) = 'S'
      CALL NEW_APP
      RECT(1) = 40
      RECT(2) = 40
      RECT(3) = 340
      RECT(4) = 400
      IWIN = NEW_WINDOW(RECT, 'Long texts', 1008)
      IBAR = NEW_MENU_BAR(IWIN)
      IMENU = NEW_MENU(IBAR, LONG)
      ITEM = NEW_MENU_ITEM(IMENU, LONG, 'q', -1)
      RECT(1) = 10
      RECT(2) = 10
      RECT(3) = 300
      RECT(4) = 20
      ILAB = NEW_LABEL(IWIN, RECT, LONG)
      RECT(2) = 40
      RECT(4) = 25
      IBUT = NEW_BUTTON(IWIN, RECT, LONG, -1)
      RECT(2) = 75
      RECT(4) = 20
      ICHK = NEW_CHECK_BOX(IWIN, RECT, LONG, -1)
      RECT(2) = 105
      RECT(4) = 60
      ID = NEW_DRAWING(IWIN, RECT, -1)
      CALL DRAW_TEXT(ID, 5.0, 30.0, LONG(1:5000))
      RECT(2) = 175
      RECT(4) = 200
      IAX = NEW_DRAWING(IWIN, RECT, -1)
      CALL SET_DRAWING_SCALE(IAX, 0.0, 1.0, 0.0, 1.0)
      CALL DRAW_AXES(IAX, LONG(1:5000), LONG(1:5000))
      RECT(2) = 385
      RECT(4) = 60
      ILIST = NEW_LIST_BOX(IWIN, RECT, LONG, -1)
      WRITE (*, '(A, I2)') 'text png', SAVE_DRAWING(ID, 'text.png')
      WRITE (*, '(A, I2)') 'axes png', SAVE_DRAWING(IAX, 'axes.png')
      CALL FLUSH
      CALL SHOW_WINDOW(IWIN)
C     The window is drawn under the dialog, which waits for Return.
      CALL ASK_OKE('Long message', LONG)
      CALL ASK_OKE('Many lines', LINES)
C     The same texts again, one character later, after the window showed.
      CALL SET_CONTROL_TEXT(IWIN, LONG)
      CALL SET_CONTROL_TEXT(IMENU, LONG(2:N))
      CALL SET_CONTROL_TEXT(ITEM, LONG(2:N))
      CALL SET_CONTROL_TEXT(ILAB, LONG(2:N))
      CALL SET_CONTROL_TEXT(IBUT, LONG(2:N))
      CALL SET_CONTROL_TEXT(ICHK, LONG(2:N))
      CALL ADD_LIST_BOX_ITEM(ILIST, LONG(2:N))
      CALL SET_CONTROL_TEXT(IWIN, 'Long texts changed')
      WRITE (*, '(A)') 'changed'
      CALL FLUSH
      CALL MAIN_LOOP
      CALL DEL_APP
      WRITE (*, '(A)') 'ended'
      END
