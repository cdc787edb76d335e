C     Controls changed after creation, labels, a check box, a slider, a
C     progress bar, a computation that stays responsive through
C     CHECK_EVENT, and a close box that asks first. Most activations
C     come back from WAIT_EVENT; Edit > Rename and File > Quit call
C     procedure hooks. Every line is flushed at once so a test can
C     follow the program.
      PROGRAM CTRLS
      INCLUDE 'appwrap.inc'
      EXTERNAL QUITH, RENAMH
      INTEGER RECORD, NONE
      PARAMETER (RECORD = 0, NONE = -1)
      INTEGER RECT(4), STYLE, IBAR, IFILE, IEDIT, ID, I
      CHARACTER*12 GET_LIST_BOX_TEXT, LINE
      CHARACTER*25 GET_CONTROL_TEXT
      INCLUDE 'controls.inc'
      STYLE = 1008
      CALL NEW_APP
      CALL SETR(RECT, 100, 100, 320, 185)
      IWIN = NEW_WINDOW(RECT, 'Controls window', STYLE)
      IBAR = NEW_MENU_BAR(IWIN)
      IFILE = NEW_MENU(IBAR, 'File')
      IEDIT = NEW_MENU(IBAR, 'Edit')
      IOPEN = NEW_MENU_ITEM(IFILE, 'Open', 'O', RECORD)
      CALL ADD_MENU_SEPARATOR(IFILE)
      ISAVE = NEW_MENU_ITEM(IFILE, 'Save', 'S', RECORD)
      CALL ADD_MENU_SEPARATOR(IFILE)
      IQUIT = NEW_MENU_ITEM(IFILE, 'Quit', 'Q', QUITH)
      IRENAM = NEW_MENU_ITEM(IEDIT, 'Rename', 'R', NONE)
      CALL ENABLE_CONTROL(ISAVE, 0)
      CALL SETR(RECT, 5, 5, 60, 25)
      ILABEL = NEW_LABEL(IWIN, RECT, 'Celsius:')
      CALL SETR(RECT, 70, 5, 100, 25)
      IBOX = NEW_TEXT_BOX(IWIN, RECT, '20')
      CALL SETR(RECT, 180, 5, 90, 25)
      ICONV = NEW_BUTTON(IWIN, RECT, 'Convert', RECORD)
      CALL SETR(RECT, 5, 40, 200, 80)
C     Recorded: selecting a line from the program must not activate it.
      ILIST = NEW_LIST_BOX(IWIN, RECT, '', RECORD)
      CALL SETR(RECT, 215, 40, 100, 25)
      ICHECK = NEW_CHECK_BOX(IWIN, RECT, 'Kelvin', RECORD)
      CALL SETR(RECT, 215, 70, 100, 20)
      ISLIDE = NEW_SLIDER(IWIN, RECT, 1, 10, RECORD)
      CALL SETR(RECT, 215, 95, 100, 25)
      IRUN = NEW_BUTTON(IWIN, RECT, 'Run', RECORD)
      CALL SETR(RECT, 5, 130, 200, 20)
      IPROG = NEW_PROGRESS_BAR(IWIN, RECT)
      CALL SETR(RECT, 215, 130, 100, 25)
      ICANCL = NEW_BUTTON(IWIN, RECT, 'Cancel', RECORD)
      CALL SETR(RECT, 5, 160, 310, 20)
      ISTAT = NEW_LABEL(IWIN, RECT, 'ready')
      CALL SET_CLOSE_HOOK(IWIN, RECORD)
      CALL SHOW_WINDOW(IWIN)
C     Values are clamped, and setting one runs no hook.
      CALL SET_CONTROL_VALUE(IPROG, 150)
      WRITE(6,'(A,I4)') 'progress 150:', GET_CONTROL_VALUE(IPROG)
      CALL SET_CONTROL_VALUE(IPROG, -5)
      WRITE(6,'(A,I4)') 'progress -5:', GET_CONTROL_VALUE(IPROG)
      CALL SET_CONTROL_VALUE(ISLIDE, 99)
      WRITE(6,'(A,I4)') 'slider 99:', GET_CONTROL_VALUE(ISLIDE)
      CALL SET_CONTROL_VALUE(ISLIDE, -5)
      WRITE(6,'(A,I4)') 'slider -5:', GET_CONTROL_VALUE(ISLIDE)
      CALL SET_CONTROL_VALUE(ISLIDE, 3)
      CALL SET_CONTROL_VALUE(ICHECK, 1)
      WRITE(6,'(A,2I4)') 'slider, check:', GET_CONTROL_VALUE(ISLIDE),
     &                   GET_CONTROL_VALUE(ICHECK)
      CALL SET_CONTROL_VALUE(ICHECK, 0)
      CALL SET_CONTROL_VALUE(IPROG, 40)
      WRITE(6,'(A)') 'shown'
      CALL FLUSH(6)

   10 ID = WAIT_EVENT()
      IF (ID .EQ. 0) GOTO 90
      IF (ID .EQ. ICONV .OR. ID .EQ. IBOX) THEN
         CALL CONVRT(ID)
      ELSE IF (ID .EQ. ISAVE) THEN
         WRITE(6,'(A)') 'save'
         DO 20 I = 0, 2
            LINE = GET_LIST_BOX_TEXT(ILIST, I)
            WRITE(6,'(3A)') '[', LINE, ']'
   20    CONTINUE
      ELSE IF (ID .EQ. IOPEN) THEN
         CALL CLEAR_LIST_BOX(ILIST)
         CALL ADD_LIST_BOX_ITEM(ILIST, 'alpha')
         CALL ADD_LIST_BOX_ITEM(ILIST, 'beta')
         CALL ADD_LIST_BOX_ITEM(ILIST, 'gamma')
         CALL SET_LIST_BOX_ITEM(ILIST, 2)
         LINE = GET_LIST_BOX_TEXT(ILIST, 2)
         I = GET_LIST_BOX_ITEM(ILIST)
         WRITE(6,'(A,I3,3A)') 'open: selected', I, ' [', LINE, ']'
         CALL SET_CONTROL_HOOK(IRENAM, RENAMH)
      ELSE IF (ID .EQ. ICHECK) THEN
         WRITE(6,'(A,I3)') 'kelvin', GET_CONTROL_VALUE(ICHECK)
      ELSE IF (ID .EQ. ISLIDE) THEN
         WRITE(6,'(A,I3)') 'slider', GET_CONTROL_VALUE(ISLIDE)
      ELSE IF (ID .EQ. IRUN) THEN
         CALL RUN
      ELSE IF (ID .EQ. IWIN) THEN
         WRITE(6,'(A)') 'close asked'
         CALL FLUSH(6)
         IF (ASK_YES_NO('Quit', 'Quit without saving?') .EQ. YES) THEN
            CALL CLOSE_WINDOW(IWIN)
         ELSE
            WRITE(6,'(2A)') 'window stays: ', GET_CONTROL_TEXT(IWIN)
         END IF
      ELSE IF (ID .NE. 1) THEN
         WRITE(6,'(A,I12)') 'unexpected identifier', ID
      END IF
      CALL FLUSH(6)
      GOTO 10
   90 WRITE(6,'(A)') 'ended'
      CALL DEL_APP
      END

      SUBROUTINE SETR(RECT, IX, IY, IW, IH)
      INTEGER RECT(4), IX, IY, IW, IH
      RECT(1) = IX
      RECT(2) = IY
      RECT(3) = IW
      RECT(4) = IH
      END

C     Convert: Celsius from the text box to Fahrenheit in the list box.
C     The text box is emptied, Save enabled, and from now on Return in
C     the text box converts too.
      SUBROUTINE CONVRT(ID)
      INCLUDE 'appwrap.inc'
      INTEGER ID, IC, RECORD
      PARAMETER (RECORD = 0)
      CHARACTER*25 GET_CONTROL_TEXT, FIELD
      CHARACTER*12 LINE
      INCLUDE 'controls.inc'
      FIELD = GET_CONTROL_TEXT(IBOX)
      READ(FIELD, '(BN,I10)') IC
      WRITE(LINE, '(I4,A,I4,A)') IC, ' C', IC * 9 / 5 + 32, ' F'
      CALL ADD_LIST_BOX_ITEM(ILIST, LINE)
      CALL SET_CONTROL_TEXT(ISTAT, LINE)
      CALL SET_CONTROL_TEXT(IBOX, ' ')
      CALL ENABLE_CONTROL(ISAVE, 1)
      CALL SET_CONTROL_HOOK(IBOX, RECORD)
      IF (ID .EQ. IBOX) THEN
         WRITE(6,'(2A)') 'return converts: ', LINE
      ELSE
         WRITE(6,'(2A)') 'convert: ', LINE
      END IF
      END

C     A computation of many steps that stays responsive: the progress
C     bar follows it, and Cancel (hook 0) comes back from CHECK_EVENT.
      SUBROUTINE RUN
      INCLUDE 'appwrap.inc'
      INTEGER ISTEP, J, ID
      CHARACTER*20 LINE
      DOUBLE PRECISION X
      COMMON /WORK/ X
      INCLUDE 'controls.inc'
      CALL ENABLE_CONTROL(IRUN, 0)
      WRITE(6,'(A)') 'run started'
      CALL FLUSH(6)
      X = 0
      DO 20 ISTEP = 1, 1000000
         DO 10 J = 1, 20000
            X = X + SQRT(DBLE(J + ISTEP))
   10    CONTINUE
         CALL SET_CONTROL_VALUE(IPROG, MOD(ISTEP, 101))
         WRITE(LINE, '(A,I7)') 'running: step', ISTEP
         CALL SET_CONTROL_TEXT(ISTAT, LINE)
         ID = CHECK_EVENT()
         IF (ID .EQ. ICANCL) GOTO 30
         IF (ID .NE. 1) WRITE(6,'(A,I12)') 'during the run', ID
   20 CONTINUE
      WRITE(6,'(A)') 'run not cancelled'
      RETURN
   30 CALL SET_CONTROL_TEXT(ISTAT, 'cancelled')
      CALL ENABLE_CONTROL(IRUN, 1)
      WRITE(6,'(A)') 'run cancelled'
      END

C     Edit > Rename, once File > Open has given it this hook: new texts
C     everywhere, and Save and three controls disabled.
      SUBROUTINE RENAMH(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      INCLUDE 'controls.inc'
      CALL SET_CONTROL_TEXT(IWIN, 'Renamed window')
      CALL SET_CONTROL_TEXT(ILABEL, 'Kelvin:')
      CALL SET_CONTROL_TEXT(ICONV, 'Convert!')
      CALL SET_CONTROL_TEXT(ICHECK, 'Rankine')
      CALL SET_CONTROL_TEXT(IOPEN, 'Open again')
      CALL SET_CONTROL_TEXT(IBOX, 'set by the program')
      CALL ENABLE_CONTROL(ICONV, 0)
      CALL ENABLE_CONTROL(ICHECK, 0)
      CALL ENABLE_CONTROL(ISAVE, 0)
      CALL ENABLE_CONTROL(IBOX, 0)
      IF (HANDLE_OF(OBJ) .EQ. IRENAM) THEN
         WRITE(6,'(A)') 'rename hook with its handle'
      ELSE
         WRITE(6,'(A)') 'rename hook with a wrong handle'
      END IF
      CALL FLUSH(6)
      END

C     File > Quit: the application is deleted inside the hook, and
C     WAIT_EVENT then returns 0.
      SUBROUTINE QUITH(OBJ)
      INTEGER OBJ
      WRITE(6,'(A)') 'quit hook'
      CALL DEL_APP
      WRITE(6,'(A)') 'deleted in the hook'
      CALL FLUSH(6)
      END
