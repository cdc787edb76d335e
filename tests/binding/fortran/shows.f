C     Changes that show at once: the button's hook sets a label's text, a
C     progress bar's value and draws a box, then computes for 2 s without
C     CHECK_EVENT; what the screen shows meanwhile is compared with what
C     it shows after (shows_tour.sh). A timer ends the program 1.5 s
C     after the computation.
      PROGRAM SHOWS
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, IWIN, IBUTTN
      EXTERNAL CHANGE
      INTEGER ILABEL, IPROG, IDRAW
      COMMON /SHOWN/ ILABEL, IPROG, IDRAW
      STYLE = 1008
      CALL NEW_APP
      CALL SETR(RECT, 100, 100, 320, 220)
      IWIN = NEW_WINDOW(RECT, 'Shows at once', STYLE)
      CALL SETR(RECT, 0, 0, 320, 60)
      IBUTTN = NEW_BUTTON(IWIN, RECT, 'Change', CHANGE)
      CALL SETR(RECT, 10, 70, 300, 24)
      ILABEL = NEW_LABEL(IWIN, RECT, ' ')
      CALL SETR(RECT, 10, 100, 300, 24)
      IPROG = NEW_PROGRESS_BAR(IWIN, RECT)
      CALL SETR(RECT, 10, 130, 300, 80)
      IDRAW = NEW_DRAWING(IWIN, RECT, -1)
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A)') 'shown'
      CALL FLUSH(6)
      CALL MAIN_LOOP
      WRITE(6,'(A)') 'end'
      END

      SUBROUTINE SETR(RECT, IX, IY, IW, IH)
      INTEGER RECT(4), IX, IY, IW, IH
      RECT(1) = IX
      RECT(2) = IY
      RECT(3) = IW
      RECT(4) = IH
      END

      SUBROUTINE CHANGE(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ, T0, IMS, IQUIT
      EXTERNAL QUITH
      INTEGER ILABEL, IPROG, IDRAW
      COMMON /SHOWN/ ILABEL, IPROG, IDRAW
      CALL SET_CONTROL_TEXT(ILABEL, 'Changed while computing')
      CALL SET_CONTROL_VALUE(IPROG, 70)
      CALL SET_DRAWING_COLOR(IDRAW, 200, 0, 0)
      CALL DRAW_BOX(IDRAW, 20.0, 10.0, 150.0, 60.0, 1)
      WRITE(6,'(A)') 'computing'
      CALL FLUSH(6)
      CALL WALLMS(T0)
   10 CALL WALLMS(IMS)
      IF (IMS - T0 .LT. 2000) GO TO 10
      WRITE(6,'(A)') 'computed'
      CALL FLUSH(6)
      IQUIT = NEW_TIMER(1500, QUITH)
      END

      SUBROUTINE QUITH(OBJ)
      INTEGER OBJ
      CALL DEL_APP
      END
