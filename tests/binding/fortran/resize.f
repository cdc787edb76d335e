C     A resizable window with controls and a menu bar, for the resize
C     test, and menu items whose key text is blank (no shortcut); the
C     menu Plain has the same items with the key CHAR(0), which is no
C     shortcut either. Every recorded activation is written, so Ctrl+Space
C     can be seen to do nothing.
      PROGRAM RESIZE
      INCLUDE 'appwrap.inc'
      INTEGER RECORD
      PARAMETER (RECORD = 0)
      INTEGER RECT(4), STYLE, IWIN, IBAR, IFILE, IEXIT, IBLANK, IBLNKS
      INTEGER IQUIT, ILIST, IBOX, IBUTTN, ID, IPLAIN, K
      CHARACTER*3 BLANKS
      STYLE = 1008
      BLANKS = ' '
      CALL NEW_APP
      RECT(1) = 100
      RECT(2) = 100
      RECT(3) = 320
      RECT(4) = 130
      IWIN = NEW_WINDOW(RECT, 'Resize window', STYLE)
      IBAR = NEW_MENU_BAR(IWIN)
      IFILE = NEW_MENU(IBAR, 'File')
      IEXIT = NEW_MENU(IBAR, 'Exit')
      IPLAIN = NEW_MENU(IBAR, 'Plain')
      IBLANK = NEW_MENU_ITEM(IFILE, 'Blank', ' ', RECORD)
      IBLNKS = NEW_MENU_ITEM(IFILE, 'Blanks', BLANKS, RECORD)
      IQUIT = NEW_MENU_ITEM(IEXIT, 'Quit', 'Q', RECORD)
      K = NEW_MENU_ITEM(IPLAIN, 'Blank', CHAR(0), RECORD)
      K = NEW_MENU_ITEM(IPLAIN, 'Blanks', CHAR(0), RECORD)
      RECT(1) = 5
      RECT(2) = 5
      RECT(3) = 150
      RECT(4) = 75
      ILIST = NEW_LIST_BOX(IWIN, RECT, 'first line', RECORD)
      CALL ADD_LIST_BOX_ITEM(ILIST, 'second line')
      RECT(1) = 160
      RECT(3) = 155
      RECT(4) = 25
      IBOX = NEW_TEXT_BOX(IWIN, RECT, 'text')
      RECT(2) = 40
      RECT(3) = 90
      IBUTTN = NEW_BUTTON(IWIN, RECT, 'button', RECORD)
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A)') 'shown'
      CALL FLUSH(6)
   10 ID = WAIT_EVENT()
      IF (ID .EQ. 0) GOTO 20
      IF (ID .EQ. IBLANK) WRITE(6,'(A)') 'blank'
      IF (ID .EQ. IBLNKS) WRITE(6,'(A)') 'blanks'
      IF (ID .EQ. IBUTTN) WRITE(6,'(A)') 'button'
      IF (ID .EQ. IQUIT) THEN
        WRITE(6,'(A)') 'quit'
        CALL FLUSH(6)
        CALL DEL_APP
        STOP
      END IF
      CALL FLUSH(6)
      GOTO 10
   20 WRITE(6,'(A)') 'ended'
      END
