C     Gives an entry point a handle of the wrong kind, or no handle at all:
C     the binding must say so in one line and end with status 1, never
C     crash. The row to run comes on standard input; the handle given is
C     written first, so the test knows the exact line to expect.
      PROGRAM WRONGH
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, NOACT, IROW, K
      INTEGER IWIN, IBAR, IMENU, IBUTTN, ILIST, IDRAW
      CHARACTER*8 GET_CONTROL_TEXT, FIELD
      DATA RECT /10, 10, 200, 100/
      STYLE = 1008
      NOACT = -1
      READ(5,*) IROW
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Wrong handles', STYLE)
      IBAR = NEW_MENU_BAR(IWIN)
      IMENU = NEW_MENU(IBAR, 'File')
      IBUTTN = NEW_BUTTON(IWIN, RECT, 'b', NOACT)
      ILIST = NEW_LIST_BOX(IWIN, RECT, 'first', NOACT)
      IDRAW = NEW_DRAWING(IWIN, RECT, NOACT)
      IF (IROW .EQ. 1) THEN
        CALL GIVES(IBUTTN)
        CALL ADD_LIST_BOX_ITEM(IBUTTN, 'x')
      ELSE IF (IROW .EQ. 2) THEN
        CALL GIVES(IWIN)
        K = NEW_MENU_ITEM(IWIN, 'Quit', 'Q', NOACT)
      ELSE IF (IROW .EQ. 3) THEN
        CALL GIVES(5)
        K = GET_LIST_BOX_ITEM(5)
      ELSE IF (IROW .EQ. 4) THEN
        CALL GIVES(IBAR)
        FIELD = GET_CONTROL_TEXT(IBAR)
      ELSE IF (IROW .EQ. 5) THEN
        CALL GIVES(IMENU)
        CALL SHOW_WINDOW(IMENU)
      ELSE IF (IROW .EQ. 6) THEN
        CALL DEL_APP
        CALL GIVES(ILIST)
        CALL ADD_LIST_BOX_ITEM(ILIST, 'x')
C     Changing controls, the controls that hold a value, closing.
      ELSE IF (IROW .EQ. 7) THEN
        CALL GIVES(ILIST)
        CALL SET_CONTROL_VALUE(ILIST, 5)
      ELSE IF (IROW .EQ. 8) THEN
        CALL GIVES(IBAR)
        CALL ENABLE_CONTROL(IBAR, 0)
      ELSE IF (IROW .EQ. 9) THEN
        CALL GIVES(IBUTTN)
        CALL CLEAR_LIST_BOX(IBUTTN)
      ELSE IF (IROW .EQ. 10) THEN
        CALL GIVES(IBUTTN)
        CALL SET_CLOSE_HOOK(IBUTTN, NOACT)
      ELSE IF (IROW .EQ. 11) THEN
        CALL GIVES(ILIST)
        K = NEW_LABEL(ILIST, RECT, 'x')
      ELSE IF (IROW .EQ. 12) THEN
        CALL DEL_APP
        CALL GIVES(IWIN)
        CALL CLOSE_WINDOW(IWIN)
C     Drawing areas.
      ELSE IF (IROW .EQ. 13) THEN
        CALL GIVES(IBUTTN)
        CALL DRAW_LINE(IBUTTN, 0.0, 0.0, 1.0, 1.0)
      ELSE IF (IROW .EQ. 14) THEN
        CALL GIVES(IDRAW)
        CALL ADD_LIST_BOX_ITEM(IDRAW, 'x')
      ELSE IF (IROW .EQ. 15) THEN
        CALL GIVES(IMENU)
        CALL SET_LIST_BOX_ITEM(IMENU, 1)
      END IF
      WRITE(6,'(A)') 'not reached'
      END

      SUBROUTINE GIVES(IH)
      INTEGER IH
      WRITE(6,'(A,I12)') 'handle', IH
      CALL FLUSH(6)
      END
