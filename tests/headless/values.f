C     A program run without a display (APPWRAP_DISPLAY=none): every kind
C     of control keeps the values set, clamped as on screen; the loops
C     return at once, a timer never ticks, and each dialog is answered
C     as by a user who is not there. Writes what it reads back. Mode on
C     standard input: 0 all of it, 1 the values alone (which a run on a
C     display gives the same).
      PROGRAM VALUES
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), IWIN, IBAR, IMENU, ITEM, IBOX, ILAB, ICHK, ISLD
      INTEGER IPRG, ICHO, IR1, IR2, INUM, IVIEW, ITABS, IPAGE, ITAB
      INTEGER ILIST, ITIM, K, N, T0, T1, IROW, ICOL, MODE, IDRAW
      INTEGER DRECT(4)
      REAL V
      LOGICAL CANCD
      CHARACTER*24 GET_CONTROL_TEXT, GET_TABLE_CELL, GET_LIST_BOX_TEXT
      CHARACTER*24 ANSWER
      CHARACTER*60 NML
      EXTERNAL TICK
      INTEGER NTICK
      COMMON /TICKS/ NTICK
      DATA RECT /10, 10, 120, 24/, DRECT /10, 200, 160, 100/
      NTICK = 0
      READ(5, *) MODE
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Values', 1008)
      IBAR = NEW_MENU_BAR(IWIN)
      IMENU = NEW_MENU(IBAR, 'File')
      ITEM = NEW_MENU_ITEM(IMENU, 'Quit', 'Q', -1)
      IBOX = NEW_TEXT_BOX(IWIN, RECT, 'first')
      WRITE(6, 100) 'text box', GET_CONTROL_TEXT(IBOX)
      CALL SET_CONTROL_TEXT(IBOX, 'second')
      WRITE(6, 100) 'text box', GET_CONTROL_TEXT(IBOX)
      ILAB = NEW_LABEL(IWIN, RECT, 'label')
      CALL SET_CONTROL_TEXT(ILAB, 'relabelled')
      WRITE(6, 100) 'label', GET_CONTROL_TEXT(ILAB)
      ICHK = NEW_CHECK_BOX(IWIN, RECT, 'check', -1)
      CALL SET_CONTROL_VALUE(ICHK, 5)
      WRITE(6, 101) 'check box', GET_CONTROL_VALUE(ICHK)
      ISLD = NEW_SLIDER(IWIN, RECT, 3, 10, -1)
      WRITE(6, 101) 'slider', GET_CONTROL_VALUE(ISLD)
      CALL SET_CONTROL_VALUE(ISLD, 20)
      WRITE(6, 101) 'slider', GET_CONTROL_VALUE(ISLD)
      CALL SET_CONTROL_VALUE(ISLD, 7)
      WRITE(6, 101) 'slider', GET_CONTROL_VALUE(ISLD)
      IPRG = NEW_PROGRESS_BAR(IWIN, RECT)
      CALL SET_CONTROL_VALUE(IPRG, 150)
      WRITE(6, 101) 'progress', GET_CONTROL_VALUE(IPRG)
      CALL SET_CONTROL_VALUE(IPRG, 42)
      WRITE(6, 101) 'progress', GET_CONTROL_VALUE(IPRG)
      ICHO = NEW_CHOICE(IWIN, RECT, -1)
      CALL SET_CONTROL_VALUE(ICHO, 1)
      WRITE(6, 102) 'choice', GET_CONTROL_VALUE(ICHO),
     &              GET_CONTROL_TEXT(ICHO)
      CALL ADD_CHOICE_ITEM(ICHO, 'red')
      CALL ADD_CHOICE_ITEM(ICHO, 'green')
      CALL ADD_CHOICE_ITEM(ICHO, 'blue')
      WRITE(6, 102) 'choice', GET_CONTROL_VALUE(ICHO),
     &              GET_CONTROL_TEXT(ICHO)
      CALL SET_CONTROL_VALUE(ICHO, 7)
      WRITE(6, 102) 'choice', GET_CONTROL_VALUE(ICHO),
     &              GET_CONTROL_TEXT(ICHO)
      CALL SET_CONTROL_VALUE(ICHO, 1)
      WRITE(6, 102) 'choice', GET_CONTROL_VALUE(ICHO),
     &              GET_CONTROL_TEXT(ICHO)
      IR1 = NEW_RADIO_BUTTON(IWIN, RECT, 'one', 0, -1)
      IR2 = NEW_RADIO_BUTTON(IWIN, RECT, 'two', IR1, -1)
      WRITE(6, 103) 'radio', GET_CONTROL_VALUE(IR1),
     &              GET_CONTROL_VALUE(IR2)
      CALL SET_CONTROL_VALUE(IR2, 1)
      WRITE(6, 103) 'radio', GET_CONTROL_VALUE(IR1),
     &              GET_CONTROL_VALUE(IR2)
      CALL SET_CONTROL_VALUE(IR2, 0)
      WRITE(6, 103) 'radio', GET_CONTROL_VALUE(IR1),
     &              GET_CONTROL_VALUE(IR2)
      INUM = NEW_NUMBER_BOX(IWIN, RECT, 2.5, 0.0, 10.0, -1)
      CALL SET_CONTROL_REAL(INUM, 20.0)
      CALL GET_CONTROL_REAL(INUM, V)
      WRITE(6, 101) 'number box x 100', NINT(100.0 * V)
      CALL SET_CONTROL_REAL(INUM, 0.25)
      CALL GET_CONTROL_REAL(INUM, V)
      WRITE(6, 101) 'number box x 100', NINT(100.0 * V)
      IVIEW = NEW_TEXT_VIEW(IWIN, RECT)
      CALL APPEND_TEXT(IVIEW, 'line one')
      CALL APPEND_TEXT(IVIEW, 'line two')
      WRITE(6, 100) 'text view', GET_CONTROL_TEXT(IVIEW)
      CALL SET_CONTROL_TEXT(IVIEW, 'replaced')
      WRITE(6, 100) 'text view', GET_CONTROL_TEXT(IVIEW)
      ITABS = NEW_TABS(IWIN, RECT)
      WRITE(6, 101) 'tabs', GET_CONTROL_VALUE(ITABS)
      IPAGE = NEW_TAB(ITABS, 'One')
      IPAGE = NEW_TAB(ITABS, 'Two')
      WRITE(6, 101) 'tabs', GET_CONTROL_VALUE(ITABS)
      CALL SET_CONTROL_VALUE(ITABS, 5)
      WRITE(6, 101) 'tabs', GET_CONTROL_VALUE(ITABS)
      ITAB = NEW_TABLE(IPAGE, RECT, 3, 2, -1)
      CALL SET_TABLE_CELL(ITAB, 2, 1, 'cell')
      CALL GET_TABLE_CURSOR(ITAB, IROW, ICOL)
      WRITE(6, 105) 'table', GET_TABLE_CELL(ITAB, 2, 1), IROW, ICOL
      ILIST = NEW_LIST_BOX(IWIN, RECT, 'alpha', -1)
      CALL ADD_LIST_BOX_ITEM(ILIST, 'beta')
      CALL SET_LIST_BOX_ITEM(ILIST, 1)
      WRITE(6, 102) 'list box', GET_LIST_BOX_ITEM(ILIST),
     &              GET_LIST_BOX_TEXT(ILIST, 1)
C     A drawing saved, changed and saved again: each file has the
C     pixels the area would show at the time.
      IDRAW = NEW_DRAWING(IWIN, DRECT, -1)
      CALL SET_DRAWING_SCALE(IDRAW, 0.0, 1.0, 0.0, 1.0)
      CALL DRAW_LINE(IDRAW, 0.0, 0.0, 1.0, 1.0)
      CALL DRAW_TEXT(IDRAW, 0.2, 0.5, 'first')
      WRITE(6, 101) 'saved', SAVE_DRAWING(IDRAW, 'first.png')
      CALL CLEAR_DRAWING(IDRAW)
      CALL SET_DRAWING_COLOR(IDRAW, 0, 0, 200)
      CALL DRAW_BOX(IDRAW, 0.1, 0.1, 0.6, 0.9, 1)
      CALL DRAW_TEXT(IDRAW, 0.2, 0.5, 'second')
      WRITE(6, 101) 'saved', SAVE_DRAWING(IDRAW, 'second.png')
      IF (MODE .NE. 1) GO TO 25
C     SVG and PDF as natively (a backend without a PDF writer refuses
C     it, with windows or without).
      WRITE(6, 101) 'saved svg', SAVE_DRAWING(IDRAW, 'second.svg')
      WRITE(6, 101) 'saved pdf', SAVE_DRAWING(IDRAW, 'second.pdf')
      GO TO 30
C     The loops: nothing can happen, so each returns at once; the
C     timer's hook never runs however long the program polls.
   25 ITIM = NEW_TIMER(10, TICK)
      CALL SHOW_WINDOW(IWIN)
      CALL MAIN_LOOP
      WRITE(6, 101) 'wait_event', WAIT_EVENT()
      WRITE(6, 101) 'check_event', CHECK_EVENT()
      CALL WALLMS(T0)
      N = 0
   10 K = WAIT_EVENT() + CHECK_EVENT()
      N = N + 1
      IF (K .NE. 0) GO TO 20
      CALL WALLMS(T1)
      IF (T1 - T0 .LT. 300) GO TO 10
   20 WRITE(6, 101) 'polled, events', K
      WRITE(6, 101) 'timer ticks', NTICK
      WRITE(6, 101) 'timer interval', GET_CONTROL_VALUE(ITIM)
C     The dialogs, each answered as no one is there to answer.
      CALL ASK_OKE('Note', 'The run is over.')
      WRITE(6, 101) 'ok_cancel', ASK_OKE_CANCEL('Start',
     &              'Start the run?')
      WRITE(6, 101) 'yes_no', ASK_YES_NO('Save',
     &              'Save the results?'//CHAR(10)//'They are new.')
      WRITE(6, 101) 'yes_no_cancel', ASK_YES_NO_CANCEL('Quit',
     &              'Save before quitting?')
      ANSWER = 'untouched'
      CANCD = .FALSE.
      IF (ASK_STRING('Name', 'Your name?', 'nobody', ANSWER))
     &  CANCD = .TRUE.
      WRITE(6, 106) 'string', CANCD, ANSWER
      CANCD = .FALSE.
      IF (ASK_FILE_OPEN('Open', 'Data to read', 'in.dat', ANSWER))
     &  CANCD = .TRUE.
      WRITE(6, 106) 'file open', CANCD, ANSWER
      CANCD = .FALSE.
      IF (ASK_FILE_SAVE('Save as', 'Where to', 'out.dat', ANSWER))
     &  CANCD = .TRUE.
      WRITE(6, 106) 'file save', CANCD, ANSWER
      NML = '&RUN N=3, X=1.5 /'
      CANCD = .FALSE.
      IF (ASK_NAMELIST('Run', NML)) CANCD = .TRUE.
      WRITE(6, 106) 'namelist', CANCD, NML
      CALL CLOSE_WINDOW(IWIN)
      WRITE(6, 101) 'closed, wait_event', WAIT_EVENT()
   30 CALL DEL_APP
      WRITE(6, '(A)') 'done'
  100 FORMAT(A, ': ', A)
  101 FORMAT(A, ': ', I4)
  102 FORMAT(A, ': ', I4, ' ', A)
  103 FORMAT(A, ': ', I4, ' ', I4)
  105 FORMAT(A, ': ', A, ' ', I4, ' ', I4)
  106 FORMAT(A, ': ', L1, ' ', A)
      END

      SUBROUTINE TICK(IT)
      INTEGER IT
      INTEGER NTICK
      COMMON /TICKS/ NTICK
      NTICK = NTICK + 1
      END
