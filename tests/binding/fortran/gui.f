C     A window built through the binding on the real toolkit: menus, a
C     list box, a text box and a button. Some activations come back as
C     identifiers from WAIT_EVENT, others call procedure hooks directly.
C     Every line is flushed at once so a test can follow the program.
      PROGRAM GUI
      INCLUDE 'appwrap.inc'
      EXTERNAL ABOUTH, BUTTNH
      INTEGER RECORD
      PARAMETER (RECORD = 0)
      INTEGER RECT(4), STYLE, IWIN, IBAR, IFILE, IHELP, IQUIT, ICOUNT
      INTEGER INAME, ILIST, IBUTTN, ID, NCOUNT
      INTEGER IABOUT, IBOX
      COMMON /HANDLS/ IABOUT, IBOX
      CHARACTER*12 ANSWER
      STYLE = 1008
      NCOUNT = 0
      CALL NEW_APP
      RECT(1) = 100
      RECT(2) = 100
      RECT(3) = 320
      RECT(4) = 150
      IWIN = NEW_WINDOW(RECT, 'Binding window', STYLE)
      IBAR = NEW_MENU_BAR(IWIN)
      IFILE = NEW_MENU(IBAR, 'File')
      IHELP = NEW_MENU(IBAR, 'Help')
      IQUIT = NEW_MENU_ITEM(IFILE, 'Quit', 'Q', RECORD)
      ICOUNT = NEW_MENU_ITEM(IFILE, 'Count', 'N', RECORD)
      INAME = NEW_MENU_ITEM(IFILE, 'Name', 'E', RECORD)
      IABOUT = NEW_MENU_ITEM(IHELP, 'About', 'A', ABOUTH)
      WRITE(6,'(A)') 'before list box'
      RECT(1) = 5
      RECT(2) = 5
      RECT(3) = 150
      RECT(4) = 75
      ILIST = NEW_LIST_BOX(IWIN, RECT, '1e regel', RECORD)
      WRITE(6,'(A)') 'after list box'
      CALL ADD_LIST_BOX_ITEM(ILIST, 'item 2')
      CALL ADD_LIST_BOX_ITEM(ILIST, 'item 3   ')
      RECT(1) = 5
      RECT(2) = 90
      RECT(3) = 200
      RECT(4) = 25
      IBOX = NEW_TEXT_BOX(IWIN, RECT, 'edit regel')
      RECT(1) = 215
      RECT(3) = 90
      IBUTTN = NEW_BUTTON(IWIN, RECT, 'show text', BUTTNH)
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A)') 'shown'
      CALL FLUSH(6)

   10 ID = WAIT_EVENT()
      IF (ID .EQ. 0) GOTO 20
      IF (ID .EQ. ILIST) THEN
         WRITE(6,'(A,I3)') 'list box selected', GET_LIST_BOX_ITEM(ILIST)
      ELSE IF (ID .EQ. ICOUNT) THEN
         NCOUNT = NCOUNT + 1
         WRITE(6,'(A,I3)') 'count', NCOUNT
      ELSE IF (ID .EQ. INAME) THEN
         ANSWER = 'nobody'
         IF (ASK_STRING('Name', 'Your name?', ANSWER, ANSWER)) THEN
            WRITE(6,'(3A)') 'name cancelled [', ANSWER, ']'
         ELSE
            WRITE(6,'(3A)') 'name [', ANSWER, ']'
         END IF
      ELSE IF (ID .EQ. IQUIT) THEN
         WRITE(6,'(A)') 'quit'
         CALL DEL_APP
         WRITE(6,'(A)') 'stopped'
         STOP
      ELSE IF (ID .NE. 1) THEN
         WRITE(6,'(A,I12)') 'unknown identifier', ID
      END IF
      CALL FLUSH(6)
      GOTO 10
   20 WRITE(6,'(A)') 'ended'
      CALL DEL_APP
      END

C     Procedure hooks: the handle arrives as the dummy argument's address.
      SUBROUTINE ABOUTH(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      INTEGER IABOUT, IBOX
      COMMON /HANDLS/ IABOUT, IBOX
      IF (HANDLE_OF(OBJ) .EQ. IABOUT) THEN
         WRITE(6,'(A)') 'about hook with its handle'
      ELSE
         WRITE(6,'(A)') 'about hook with a wrong handle'
      END IF
      CALL FLUSH(6)
      CALL ASK_OKE('About', 'binding test')
      WRITE(6,'(A)') 'about closed'
      CALL FLUSH(6)
      END

      SUBROUTINE BUTTNH(OBJ)
      INTEGER OBJ
      INTEGER IABOUT, IBOX
      COMMON /HANDLS/ IABOUT, IBOX
      CHARACTER*25 GET_CONTROL_TEXT, FIELD
      FIELD = GET_CONTROL_TEXT(IBOX)
      WRITE(6,'(3A)') 'button hook [', FIELD, ']'
      CALL FLUSH(6)
      END
