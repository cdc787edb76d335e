C     A style, marker or text size out of range: the case from the command
C     line, 1 to 6. Each ends the program with one line and status 1.
      PROGRAM BADSTY
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, IWIN, ID, ICASE
      CHARACTER*4 ARG
      CALL GETARG(1, ARG)
      READ(ARG, '(I4)') ICASE
      STYLE = 1008
      CALL NEW_APP
      RECT(1) = 50
      RECT(2) = 50
      RECT(3) = 200
      RECT(4) = 200
      IWIN = NEW_WINDOW(RECT, 'Bad style', STYLE)
      ID = NEW_DRAWING(IWIN, RECT, 0)
      IF (ICASE .EQ. 1) CALL SET_LINE_STYLE(ID, 4)
      IF (ICASE .EQ. 2) CALL SET_LINE_STYLE(ID, -1)
      IF (ICASE .EQ. 3) CALL SET_MARKER(ID, 6, 5)
      IF (ICASE .EQ. 4) CALL SET_MARKER(ID, 1, 0)
      IF (ICASE .EQ. 5) CALL SET_TEXT_SIZE(ID, 0)
      IF (ICASE .EQ. 6) CALL SET_TEXT_SIZE(ID, 201)
      WRITE(6,'(A)') 'not refused'
      CALL DEL_APP
      END
