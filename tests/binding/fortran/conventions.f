C     Calls every entry point the way a Fortran 77 program does and writes
C     what comes back. The recording toolkit answers text dialogs with
C     their question (none for 'cancel'), question dialogs with the number
C     in their message, and runs the activations that the environment
C     scripts (APPWRAP_DOUBLE_EVENTS, APPWRAP_DOUBLE_LOOP).
      PROGRAM CONVS
      INCLUDE 'appwrap.inc'
      EXTERNAL PROC
      INTEGER RECORD, NOACT
      PARAMETER (RECORD = 0)
      INTEGER RECT(4), STYLE, IWIN, IBAR, IFILE, IQUIT, IABOUT, INONE
      INTEGER ILIST, IBOX, IBUTTN, IPROC, ID, K
      INTEGER HANDLE
      COMMON /CALLED/ HANDLE
      CHARACTER*20 TITLE
      CHARACTER*25 GET_CONTROL_TEXT, FIELD
      CHARACTER*4 SHORT
      CHARACTER*20 ANSWER
      CHARACTER*8 CUT
      LOGICAL CANCLD
      NOACT = -1
      STYLE = 1008
      TITLE = 'List window'
      HANDLE = 0
      WRITE(6,'(A)') 'start'
      CALL NEW_APP
      RECT(1) = 100
      RECT(2) = 200
      RECT(3) = 300
      RECT(4) = 100
      IWIN = NEW_WINDOW(RECT, TITLE, STYLE)
      IBAR = NEW_MENU_BAR(IWIN)
      IFILE = NEW_MENU(IBAR, 'File')
      IQUIT = NEW_MENU_ITEM(IFILE, 'Quit', 'Quit', RECORD)
      IABOUT = NEW_MENU_ITEM(IFILE, '  About', 'A', RECORD)
      INONE = NEW_MENU_ITEM(IFILE, 'None', CHAR(233), NOACT)
      IPROC = NEW_MENU_ITEM(IFILE, 'Proc', 'P', PROC)
      WRITE(6,'(A)') 'before list box'
      RECT(1) = 5
      RECT(2) = 30
      RECT(3) = 100
      RECT(4) = 75
      ILIST = NEW_LIST_BOX(IWIN, RECT, '1e regel', RECORD)
      WRITE(6,'(A)') 'after list box'
      CALL ADD_LIST_BOX_ITEM(ILIST, 'Deze regel is veel langer')
      CALL ADD_LIST_BOX_ITEM(ILIST, 'regel 3e is langer  ')
      K = GET_LIST_BOX_ITEM(ILIST)
      WRITE(6,'(A,I3)') 'selected item', K
      RECT(2) = 110
      RECT(3) = 200
      RECT(4) = 25
      IBOX = NEW_TEXT_BOX(IWIN, RECT, 'edit regel')
      RECT(1) = 215
      IBUTTN = NEW_BUTTON(IWIN, RECT, 'show text', PROC)
      CALL SHOW_WINDOW(IWIN)
      FIELD = GET_CONTROL_TEXT(IBOX)
      WRITE(6,'(3A)') '[', FIELD, ']'
      SHORT = GET_CONTROL_TEXT(IBOX)
      WRITE(6,'(3A)') '[', SHORT, ']'
      CALL CHECK('handles differ', IWIN .NE. IBAR .AND. IBOX .NE. ILIST)
      CALL CHECK('handles above 1', IQUIT .GT. 1 .AND. IBUTTN .GT. 1)

C     Events: About; nothing; Quit and About in one event; None; Proc;
C     the button; then main_loop runs About, and the end comes.
      ID = WAIT_EVENT()
      CALL CHECK('about recorded', ID .EQ. IABOUT)
      ID = WAIT_EVENT()
      CALL CHECK('nothing gives 1', ID .EQ. 1)
      ID = WAIT_EVENT()
      CALL CHECK('the last of two', ID .EQ. IABOUT)
      ID = WAIT_EVENT()
      CALL CHECK('no action gives 1', ID .EQ. 1)
      ID = WAIT_EVENT()
      CALL CHECK('proc gives 1', ID .EQ. 1)
      CALL CHECK('proc got the item', HANDLE .EQ. IPROC)
      ID = WAIT_EVENT()
      CALL CHECK('proc got the button', HANDLE .EQ. IBUTTN)
      CALL MAIN_LOOP
      CALL CHECK('main_loop ran proc', HANDLE .EQ. IPROC)
      ID = WAIT_EVENT()
      CALL CHECK('recorded in main_loop', ID .EQ. IQUIT)
      ID = WAIT_EVENT()
      CALL CHECK('the end gives 0', ID .EQ. 0)

C     Dialogs.
      CALL ASK_OKE('About', 'line 1'//CHAR(10)//'line 2')
      CALL CHECK('yes', ASK_OKE_CANCEL('Q', '1') .EQ. YES)
      CALL CHECK('no', ASK_YES_NO('Q', '0') .EQ. NO)
      CALL CHECK('cancel', ASK_YES_NO_CANCEL('Q', '-1') .EQ. CANCEL)
      WRITE(6,'(A,I7)') '70000 arrives as', ASK_YES_NO('Q', '70000')
      WRITE(6,'(A,I7)') '98304 arrives as', ASK_YES_NO('Q', '98304')
      ANSWER = 'my default'
      CANCLD = ASK_STRING('T', 'cancel', ANSWER, ANSWER)
      IF (CANCLD) WRITE(6,'(A)') 'ask_string cancelled'
      WRITE(6,'(3A)') '[', ANSWER, ']'
      IF (ASK_STRING('T', 'a/b/c name', ANSWER, ANSWER)) THEN
         WRITE(6,'(A)') 'ask_string cancelled'
      ELSE
         WRITE(6,'(A)') 'ask_string answered'
      END IF
      WRITE(6,'(3A)') '[', ANSWER, ']'
      IF (.NOT. ASK_FILE_OPEN('T', '/tmp/some/file.txt', '', CUT)) THEN
         WRITE(6,'(A)') 'file dialog answered'
      END IF
      WRITE(6,'(3A)') '[', CUT, ']'
      IF (ASK_FILE_SAVE('T', 'cancel', 'x', CUT))
     &   WRITE(6,'(A)') 'file save cancelled'
      WRITE(6,'(3A)') '[', CUT, ']'
      CALL DEL_APP
      WRITE(6,'(A)') 'stopped'
      END

C     A procedure hook: the toolkit passes the handle by value, so the
C     handle is the address of the dummy argument.
      SUBROUTINE PROC(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      INTEGER HANDLE
      COMMON /CALLED/ HANDLE
      HANDLE = HANDLE_OF(OBJ)
      WRITE(6,'(A)') 'proc called'
      END

      SUBROUTINE CHECK(WHAT, OK)
      CHARACTER*(*) WHAT
      LOGICAL OK
      IF (OK) THEN
         WRITE(6,'(2A)') 'ok ', WHAT
      ELSE
         WRITE(6,'(2A)') 'FAILED ', WHAT
      END IF
      END
