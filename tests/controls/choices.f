C     A choice, two groups of radio buttons, a number box, a live
C     slider and a text view, read from standard input as 1 (in rows
C     and columns, natural sizes) or 2 (placed by rectangles); 3 gives
C     a radio button's group to another window (reported). Values
C     set by the program come first (they run no hook); then every
C     activation comes back from WAIT_EVENT and is written as a line.
C     The areas of the controls, in creation order, come from
C     WRITE_AREAS (areas.c), for the tour to aim its clicks.
      PROGRAM CHOICE
      INCLUDE 'appwrap.inc'
      INTEGER MODE, R(4), IWIN, IBAR, IFILE, IQUIT, ICOL, IP1, IP2
      INTEGER IP3, IP4, ID, I, N, L, LASTNB, IWIN2
      REAL V
      DOUBLE PRECISION D
      CHARACTER*12 CHOSEN
      CHARACTER*2000 ALL, GET_CONTROL_TEXT
      CHARACTER*10 LINE
      INTEGER ICH, IRA, IRB, IRC, IRX, IRY, INUM, ISL, IVIEW, IMORE
      INTEGER IREPL
      COMMON /HANDLS/ ICH, IRA, IRB, IRC, IRX, IRY, INUM, ISL, IVIEW
      READ(5,*) MODE
      CALL NEW_APP
      CALL SETR(R, 0, 0, 0, 0)
      IF (MODE .EQ. 2) CALL SETR(R, 100, 100, 450, 300)
      IWIN = NEW_WINDOW(R, 'Choices window', 1008)
      IBAR = NEW_MENU_BAR(IWIN)
      IFILE = NEW_MENU(IBAR, 'File')
      IQUIT = NEW_MENU_ITEM(IFILE, 'Quit', 'Q', 0)
      IF (MODE .EQ. 1) THEN
         ICOL = NEW_COLUMN(IWIN)
         IP1 = NEW_ROW(ICOL)
         IP2 = NEW_ROW(ICOL)
         IP3 = ICOL
      ELSE
         IP1 = IWIN
         IP2 = IWIN
         IP3 = IWIN
         IP4 = IWIN
      END IF
      CALL PLACE(MODE, R, 5, 5, 120, 25)
      ICH = NEW_CHOICE(IP1, R, 0)
      CALL ADD_CHOICE_ITEM(ICH, 'Euler   ')
      CALL ADD_CHOICE_ITEM(ICH, 'Heun')
      CALL ADD_CHOICE_ITEM(ICH, 'Runge-Kutta')
      CALL PLACE(MODE, R, 135, 5, 50, 25)
      IRA = NEW_RADIO_BUTTON(IP1, R, 'A', 0, 0)
C     3: a button of this window's group given to another window.
      IF (MODE .EQ. 3) THEN
         IWIN2 = NEW_WINDOW(R, 'Second window', 1008)
         WRITE(6,'(A,I12)') 'group', IRA
         CALL FLUSH(6)
         I = NEW_RADIO_BUTTON(IWIN2, R, 'Z', IRA, 0)
         WRITE(6,'(A)') 'not reached'
      END IF
      CALL PLACE(MODE, R, 190, 5, 50, 25)
      IRB = NEW_RADIO_BUTTON(IP1, R, 'B', IRA, 0)
      CALL PLACE(MODE, R, 245, 5, 50, 25)
      IRC = NEW_RADIO_BUTTON(IP1, R, 'C', IRB, 0)
      CALL PLACE(MODE, R, 5, 40, 50, 25)
      IRX = NEW_RADIO_BUTTON(IP2, R, 'X', 0, 0)
      CALL PLACE(MODE, R, 60, 40, 50, 25)
      IRY = NEW_RADIO_BUTTON(IP2, R, 'Y', IRX, 0)
      CALL PLACE(MODE, R, 120, 40, 100, 25)
      INUM = NEW_NUMBER_BOX(IP2, R, 0.5, 0.0, 1.0, 0)
      CALL PLACE(MODE, R, 230, 40, 200, 25)
      ISL = NEW_SLIDER(IP2, R, 0, 100, 0)
      CALL SET_SLIDER_LIVE(ISL, 1)
      CALL PLACE(MODE, R, 5, 75, 440, 140)
      IVIEW = NEW_TEXT_VIEW(IP3, R)
      IF (MODE .EQ. 1) IP4 = NEW_ROW(ICOL)
      CALL PLACE(MODE, R, 5, 225, 90, 25)
      IMORE = NEW_BUTTON(IP4, R, 'More', 0)
      CALL PLACE(MODE, R, 100, 225, 90, 25)
      IREPL = NEW_BUTTON(IP4, R, 'Replace', 0)
      DO 10 I = 1, 40
         WRITE(LINE, '(A,I2.2,A)') 'line ', I, '   '
         CALL APPEND_TEXT(IVIEW, LINE)
   10 CONTINUE
      CALL SHOW_WINDOW(IWIN)
C     Set by the program: clamped, and no hook runs.
      CALL SET_CONTROL_VALUE(ICH, 7)
      I = GET_CONTROL_VALUE(ICH)
      CALL SET_CONTROL_VALUE(ICH, -3)
      CHOSEN = GET_CONTROL_TEXT(ICH)
      WRITE(6,'(A,2I3,2A)') 'choice set', I, GET_CONTROL_VALUE(ICH),
     &   ' ', CHOSEN
      CALL SET_CONTROL_VALUE(IRB, 1)
      CALL RADIOS('radio set B')
      CALL SET_CONTROL_VALUE(IRB, 0)
      CALL RADIOS('radio off B')
      CALL SET_CONTROL_VALUE(IRA, 1)
      CALL SET_CONTROL_REAL(INUM, 5.0)
      CALL GET_CONTROL_REAL(INUM, V)
      CALL SET_CONTROL_REAL_D(INUM, 0.25D0)
      CALL GET_CONTROL_REAL_D(INUM, D)
      WRITE(6,'(A,2F8.4)') 'number set', V, D
      CALL SET_CONTROL_REAL(INUM, 0.5)
      CALL SET_CONTROL_REAL(ISL, 42.4)
      I = GET_CONTROL_VALUE(ISL)
      CALL SET_CONTROL_VALUE(ISL, 0)
      CALL GET_CONTROL_REAL(ISL, V)
      WRITE(6,'(A,I4,F6.1)') 'slider set', I, V
      ALL = GET_CONTROL_TEXT(IVIEW)
      CALL COUNT(ALL, N, L)
      WRITE(6,'(A,2I5)') 'view lines', N, L
      CALL WRITE_AREAS(IWIN)
      WRITE(6,'(A)') 'shown'
      CALL FLUSH(6)

   20 ID = WAIT_EVENT()
      IF (ID .EQ. 0) GOTO 90
      IF (ID .EQ. ICH) THEN
         CHOSEN = GET_CONTROL_TEXT(ICH)
         WRITE(6,'(A,I3,2A)') 'choice', GET_CONTROL_VALUE(ICH), ' ',
     &      CHOSEN
      ELSE IF (ID .EQ. IRA .OR. ID .EQ. IRB .OR. ID .EQ. IRC .OR.
     &         ID .EQ. IRX .OR. ID .EQ. IRY) THEN
         CALL RADIOS('radio')
      ELSE IF (ID .EQ. INUM) THEN
         CALL GET_CONTROL_REAL(INUM, V)
         WRITE(6,'(A,F8.4)') 'number', V
      ELSE IF (ID .EQ. ISL) THEN
         WRITE(6,'(A,I4)') 'slider', GET_CONTROL_VALUE(ISL)
      ELSE IF (ID .EQ. IMORE) THEN
         N = N + 1
         WRITE(LINE, '(A,I2.2)') 'line ', N
         CALL APPEND_TEXT(IVIEW, LINE)
         WRITE(6,'(2A)') 'appended ', LINE
      ELSE IF (ID .EQ. IREPL) THEN
         CALL SET_CONTROL_TEXT(IVIEW, 'fresh    ')
         ALL = GET_CONTROL_TEXT(IVIEW)
         WRITE(6,'(3A)') 'view [', ALL(1:LASTNB(ALL)), ']'
      ELSE IF (ID .EQ. IQUIT) THEN
         CALL CLOSE_WINDOW(IWIN)
      END IF
      CALL FLUSH(6)
      GOTO 20
   90 WRITE(6,'(A)') 'ended'
      CALL DEL_APP
      END

      SUBROUTINE SETR(R, IX, IY, IW, IH)
      INTEGER R(4), IX, IY, IW, IH
      R(1) = IX
      R(2) = IY
      R(3) = IW
      R(4) = IH
      END

C     In rows and columns every control takes its natural size.
      SUBROUTINE PLACE(MODE, R, IX, IY, IW, IH)
      INTEGER MODE, R(4), IX, IY, IW, IH
      IF (MODE .EQ. 1) THEN
         CALL SETR(R, 0, 0, 0, 0)
      ELSE
         CALL SETR(R, IX, IY, IW, IH)
      END IF
      END

C     The values of the radio buttons A B C and X Y after a label.
      SUBROUTINE RADIOS(WHAT)
      INCLUDE 'appwrap.inc'
      CHARACTER*(*) WHAT
      INTEGER ICH, IRA, IRB, IRC, IRX, IRY, INUM, ISL, IVIEW
      COMMON /HANDLS/ ICH, IRA, IRB, IRC, IRX, IRY, INUM, ISL, IVIEW
      WRITE(6,'(A,5I2)') WHAT, GET_CONTROL_VALUE(IRA),
     &   GET_CONTROL_VALUE(IRB), GET_CONTROL_VALUE(IRC),
     &   GET_CONTROL_VALUE(IRX), GET_CONTROL_VALUE(IRY)
      END

C     N lines in TEXT (newlines plus one) and its length L.
      SUBROUTINE COUNT(TEXT, N, L)
      CHARACTER*(*) TEXT
      INTEGER N, L, I, LASTNB
      L = LASTNB(TEXT)
      N = 1
      DO 10 I = 1, L
         IF (TEXT(I:I) .EQ. CHAR(10)) N = N + 1
   10 CONTINUE
      END

C     The length of TEXT up to its last non-blank (f2c has no LEN_TRIM).
      INTEGER FUNCTION LASTNB(TEXT)
      CHARACTER*(*) TEXT
      DO 10 LASTNB = LEN(TEXT), 1, -1
         IF (TEXT(LASTNB:LASTNB) .NE. ' ') RETURN
   10 CONTINUE
      LASTNB = 0
      END
