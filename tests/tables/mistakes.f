C     A caller's mistakes with tables and tab pages: the row to run comes
C     on standard input; each must end the program with one line on
C     standard error and exit status 1 (mistakes.sh).
      PROGRAM MISTKS
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), IROW, IWIN, ITAB, IBUTTN, K, IR, IC
      REAL X(9)
      DOUBLE PRECISION D(9)
      CHARACTER*8 GET_TABLE_CELL, FIELD
      DATA RECT /10, 10, 200, 100/
      DATA X /9*1.0/
      READ(5,*) IROW
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Table mistakes', 1008)
      ITAB = NEW_TABLE(IWIN, RECT, 4, 3, -1)
      IBUTTN = NEW_BUTTON(IWIN, RECT, 'b', -1)
      IF (IROW .EQ. 1) CALL SET_TABLE_CELL(ITAB, 0, 1, 'x')
      IF (IROW .EQ. 2) FIELD = GET_TABLE_CELL(ITAB, 4, 4)
      IF (IROW .EQ. 3) CALL SET_TABLE_COLUMN_REAL(ITAB, 1, 5, X)
      IF (IROW .EQ. 4) CALL SET_TABLE_HEADER(ITAB, 0, 'x')
      IF (IROW .EQ. 5) K = NEW_TABLE(IWIN, RECT, 0, 3, -1)
      IF (IROW .EQ. 6) CALL SET_TABLE_EDITABLE(ITAB, 1, 2)
      IF (IROW .EQ. 7) K = NEW_TAB(IWIN, 'page')
      IF (IROW .EQ. 8) CALL GET_TABLE_CURSOR(IBUTTN, IR, IC)
      IF (IROW .EQ. 9) CALL GET_TABLE_COLUMN_REAL_D(ITAB, 9, 1, D)
      IF (IROW .EQ. 10) CALL SET_TABLE_CELL(ITAB, 5, 1, 'x')
      IF (IROW .EQ. 11) CALL GET_TABLE_COLUMN_REAL(ITAB, 1, -1, X)
      WRITE(6,'(A,I3,A)') 'row', IROW, ' was accepted'
      END
