C     The application's life and its windows': calls before NEW_APP or
C     after the application has ended, handles of a closed window, a full
C     record space, a loop of windows made and closed, and a window closed
C     by its own close hook. The row comes on standard input (a soak row
C     also gives its number of cycles); a handle given is written first.
      PROGRAM LIFECY
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, NOACT, IROW, K, NCYCLE
      INTEGER IWIN, IWIN2, IBAR, IMENU, IBUTTN, ILIST, IDRAW
      CHARACTER*8 FIELD
      EXTERNAL CLOSEH
      COMMON /HOOKED/ NHOOK, IBHOOK
      INTEGER NHOOK, IBHOOK
      DATA RECT /10, 10, 200, 100/
      STYLE = 1008
      NOACT = -1
      NHOOK = 0
      READ(5,*) IROW, NCYCLE
C     Before NEW_APP.
      IF (IROW .EQ. 1) THEN
        K = NEW_WINDOW(RECT, 'Too early', STYLE)
      ELSE IF (IROW .EQ. 2) THEN
        CALL ASK_OKE('Too early', 'shown?')
      ELSE IF (IROW .EQ. 3) THEN
        K = ASK_YES_NO('Too early', 'answered?')
      ELSE IF (IROW .EQ. 4) THEN
        IF (ASK_FILE_OPEN('Too early', 'file?', 'a.txt', FIELD)) K = 1
      ELSE IF (IROW .EQ. 5) THEN
        CALL MAIN_LOOP
      ELSE IF (IROW .EQ. 6) THEN
        K = WAIT_EVENT()
      ELSE IF (IROW .EQ. 7) THEN
        CALL SHOW_WINDOW(5)
      ELSE IF (IROW .EQ. 8) THEN
        CALL DEL_APP
      END IF
      IF (IROW .LE. 8) GO TO 900
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Lifecycle main', STYLE)
      IWIN2 = NEW_WINDOW(RECT, 'Lifecycle closing', STYLE)
      IBAR = NEW_MENU_BAR(IWIN2)
      IMENU = NEW_MENU(IBAR, 'File')
      K = NEW_MENU_ITEM(IMENU, 'Quit', 'Q', NOACT)
      IBUTTN = NEW_BUTTON(IWIN2, RECT, 'b', NOACT)
      ILIST = NEW_LIST_BOX(IWIN2, RECT, 'first', NOACT)
      IDRAW = NEW_DRAWING(IWIN2, RECT, NOACT)
      CALL SHOW_WINDOW(IWIN)
C     After the application has ended: its one shown window closed.
      IF (IROW .GE. 9 .AND. IROW .LE. 12) THEN
        IF (IROW .EQ. 12) THEN
          CALL DEL_APP
        ELSE
          CALL CLOSE_WINDOW(IWIN)
        END IF
        IF (IROW .EQ. 9) CALL SHOW_WINDOW(IWIN2)
        IF (IROW .EQ. 10 .OR. IROW .EQ. 12)
     &    K = NEW_WINDOW(RECT, 'Too late', STYLE)
        IF (IROW .EQ. 11) CALL ASK_OKE('Too late', 'shown?')
        GO TO 900
      END IF
C     The handles of a closed window and of everything in it are dead.
      IF (IROW .GE. 13 .AND. IROW .LE. 18) THEN
        CALL CLOSE_WINDOW(IWIN2)
        IF (IROW .EQ. 13) THEN
          CALL GIVES(IDRAW)
          CALL DRAW_LINE(IDRAW, 0.0, 0.0, 1.0, 1.0)
        ELSE IF (IROW .EQ. 14) THEN
          CALL GIVES(IBUTTN)
          CALL SET_CONTROL_TEXT(IBUTTN, 'x')
        ELSE IF (IROW .EQ. 15) THEN
          CALL GIVES(ILIST)
          CALL ADD_LIST_BOX_ITEM(ILIST, 'x')
        ELSE IF (IROW .EQ. 16) THEN
          CALL GIVES(IMENU)
          K = NEW_MENU_ITEM(IMENU, 'Open', 'O', NOACT)
        ELSE IF (IROW .EQ. 17) THEN
          CALL GIVES(IWIN2)
          CALL CLOSE_WINDOW(IWIN2)
        ELSE IF (IROW .EQ. 18) THEN
          CALL GIVES(IDRAW)
          K = SAVE_DRAWING(IDRAW, 'closed.png')
        END IF
        GO TO 900
      END IF
C     Windows made and never closed, until no record can be had.
      IF (IROW .EQ. 19) THEN
   10   K = NEW_WINDOW(RECT, 'Many', STYLE)
        GO TO 10
      END IF
C     Windows made with their contents and closed, NCYCLE times.
      IF (IROW .EQ. 20) THEN
        CALL SOAK(NCYCLE)
        CALL DEL_APP
        STOP
      END IF
C     A window closed by its close hook, which then finds its button dead.
      IF (IROW .EQ. 21) THEN
        IBHOOK = IBUTTN
        CALL SET_CLOSE_HOOK(IWIN2, CLOSEH)
        CALL SHOW_WINDOW(IWIN2)
        WRITE(6,'(A)') 'shown'
        CALL FLUSH(6)
   20   K = WAIT_EVENT()
        IF (K .NE. 0 .AND. NHOOK .EQ. 0) GO TO 20
        WRITE(6,'(A)') 'loop left'
        CALL GIVES(IBUTTN)
        CALL SET_CONTROL_TEXT(IBUTTN, 'x')
      END IF
  900 WRITE(6,'(A)') 'not reached'
      END

C     The close hook: the window's record is the dummy argument.
      SUBROUTINE CLOSEH(IH)
      INCLUDE 'appwrap.inc'
      INTEGER IH
      COMMON /HOOKED/ NHOOK, IBHOOK
      INTEGER NHOOK, IBHOOK, K
      K = HANDLE_OF(IH)
      CALL CLOSE_WINDOW(K)
      NHOOK = NHOOK + 1
      WRITE(6,'(A)') 'closed in its hook'
      CALL FLUSH(6)
      END

C     NCYCLE windows, each with a menu, a button, a list box of two lines
C     and a drawing with a line, made and closed. Writes the resident size
C     (KiB, -1 where unknown) and the highest handle after the first fifth
C     of the cycles and at the end.
      SUBROUTINE SOAK(NCYCLE)
      INCLUDE 'appwrap.inc'
      INTEGER NCYCLE, I, IW, IB, IM, IL, ID, K, IHIGH, NOACT
      INTEGER RECT(4), IRSS, IRSS1, IHIGH1
      DATA RECT /10, 10, 200, 100/
      NOACT = -1
      IHIGH = 0
      DO 30 I = 1, NCYCLE
        IW = NEW_WINDOW(RECT, 'Soak', 1008)
        IB = NEW_MENU_BAR(IW)
        IM = NEW_MENU(IB, 'File')
        K = NEW_MENU_ITEM(IM, 'Quit', 'Q', NOACT)
        IHIGH = MAX(IHIGH, IW, K)
        K = NEW_BUTTON(IW, RECT, 'b', NOACT)
        IL = NEW_LIST_BOX(IW, RECT, 'first', NOACT)
        CALL ADD_LIST_BOX_ITEM(IL, 'second')
        ID = NEW_DRAWING(IW, RECT, NOACT)
        CALL DRAW_LINE(ID, 0.0, 0.0, 1.0, 1.0)
        IHIGH = MAX(IHIGH, K, IL, ID)
        CALL CLOSE_WINDOW(IW)
        IF (I .EQ. MAX(NCYCLE / 5, 1)) THEN
          CALL RSS(IRSS1)
          IHIGH1 = IHIGH
        END IF
   30 CONTINUE
      CALL RSS(IRSS)
      WRITE(6,'(A,I12,I12)') 'rss', IRSS1, IRSS
      WRITE(6,'(A,I12,I12)') 'highest', IHIGH1, IHIGH
      END

C     The resident size in KiB from /proc/self/statm (pages of 4 KiB),
C     -1 where the system has none.
      SUBROUTINE RSS(KIB)
      INTEGER KIB, ISIZE, IRES
      KIB = -1
      OPEN(UNIT=10, FILE='/proc/self/statm', STATUS='OLD', ERR=40)
      READ(10, *, ERR=40, END=40) ISIZE, IRES
      KIB = IRES * 4
   40 CLOSE(10)
      END

      SUBROUTINE GIVES(IH)
      INTEGER IH
      WRITE(6,'(A,I12)') 'handle', IH
      CALL FLUSH(6)
      END
