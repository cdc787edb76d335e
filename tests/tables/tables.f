C     Tables and tab pages: a table of 100,000 rows on the page "Data", a
C     row holding a button on the page "Settings". The program fills the
C     table, checks that its REAL column comes back exactly (through
C     GET_TABLE_COLUMN_REAL and through READ of each cell's text), then
C     answers the user: the table's hook writes the cell edited and its
C     text; Go writes the page shown, changes a cell and shows "Data".
      PROGRAM TABLES
      INCLUDE 'appwrap.inc'
      EXTERNAL TABHK
      INTEGER NROWS
      PARAMETER (NROWS = 100000)
      INTEGER RECT(4), RECT0(4), ID, I, NBAD, NREAD, ICOL, IP1, IP2
      INTEGER IROW, IGO
      REAL X(NROWS), Y(NROWS), V
      DOUBLE PRECISION D(3), DB(3)
      CHARACTER*20 GET_TABLE_CELL, CELL
      INTEGER ITAB, ITABS
      COMMON /TABLS/ ITAB, ITABS
      DATA RECT0 /0, 0, 0, 0/
      DATA RECT /100, 100, 520, 420/
      DATA D /0.1D0, 3.0D-20, -123456.789D0/
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Tables window', 1008)
      ICOL = NEW_COLUMN(IWIN)
      ITABS = NEW_TABS(ICOL, RECT0)
      CALL SET_STRETCH(ITABS, 1)
      IP1 = NEW_TAB(ITABS, 'Data')
      IP2 = NEW_TAB(ITABS, 'Settings')
      RECT(1) = 5
      RECT(2) = 5
      RECT(3) = 470
      RECT(4) = 300
      ITAB = NEW_TABLE(IP1, RECT, NROWS, 3, TABHK)
      CALL SET_TABLE_HEADER(ITAB, 1, 'x')
      CALL SET_TABLE_HEADER(ITAB, 2, 'f(x)')
      CALL SET_TABLE_HEADER(ITAB, 3, 'note')
C     Values of every size and sign, most needing all nine digits.
      DO 20 I = 1, NROWS
        X(I) = REAL(I) / 7.0 * 10.0**(MOD(I, 13) - 6)
        IF (MOD(I, 2) .EQ. 0) X(I) = -X(I)
   20 CONTINUE
      CALL SET_TABLE_COLUMN_REAL(ITAB, 1, NROWS, X)
      CALL SET_TABLE_EDITABLE(ITAB, 1, 0)
      CALL SET_TABLE_CELL(ITAB, 1, 2, 'alpha')
      CALL SET_TABLE_CELL(ITAB, 2, 2, 'beta')
      CALL SET_TABLE_CELL(ITAB, 3, 2, '2.5')
      CALL GET_TABLE_COLUMN_REAL(ITAB, 1, NROWS, Y)
      NBAD = 0
      NREAD = 0
      DO 30 I = 1, NROWS
        IF (Y(I) .NE. X(I)) NBAD = NBAD + 1
        CELL = GET_TABLE_CELL(ITAB, I, 1)
        READ(CELL, *) V
        IF (V .NE. X(I)) NREAD = NREAD + 1
   30 CONTINUE
      WRITE(6,'(A,I7,A,I7,A)') 'column back:', NBAD, ' differ,', NREAD,
     &  ' differ by READ'
C     DOUBLE PRECISION through REAL; a cell of text reads as NaN.
      CALL SET_TABLE_COLUMN_REAL_D(ITAB, 3, 3, D)
      CALL GET_TABLE_COLUMN_REAL_D(ITAB, 3, 3, DB)
      WRITE(6,'(A,3L2)') 'double back:', (DB(I) .EQ. DBLE(REAL(D(I))),
     &  I = 1, 3)
      CALL GET_TABLE_COLUMN_REAL(ITAB, 2, 3, Y)
      WRITE(6,'(A,2L2,F5.1)') 'column 2 NaN NaN 2.5:', Y(1) .NE. Y(1),
     &  Y(2) .NE. Y(2), Y(3)
      CALL SET_TABLE_CELL(ITAB, 1, 3, 'first row')
      CALL SET_TABLE_CELL(ITAB, NROWS, 3, 'the last row')
      DO 40 I = 1, 3
        CELL = GET_TABLE_CELL(ITAB, I, 3)
        WRITE(6,'(A,I2,3A)') 'cell', I, ' 3 [', CELL, ']'
   40 CONTINUE
      CELL = GET_TABLE_CELL(ITAB, 1, 1)
      WRITE(6,'(3A)') 'cell 1 1 [', CELL, ']'
      IROW = NEW_ROW(IP2)
      IGO = NEW_BUTTON(IROW, RECT0, 'Go', 0)
      CALL SET_STRETCH(IGO, 1)
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A,I2)') 'shown on page', GET_CONTROL_VALUE(ITABS)
      CALL FLUSH(6)
   10 ID = WAIT_EVENT()
      IF (ID .EQ. 0) GOTO 90
      IF (ID .EQ. IGO) THEN
        WRITE(6,'(A,I2)') 'go on page', GET_CONTROL_VALUE(ITABS)
        CALL SET_TABLE_CELL(ITAB, NROWS, 3, 'changed by Go')
        CALL SET_CONTROL_VALUE(ITABS, 0)
        CALL FLUSH(6)
      END IF
      GOTO 10
   90 WRITE(6,'(A)') 'ended'
      CALL DEL_APP
      END

C     After the user edited a cell: the cursor, the cell's new text, and
C     the first cell of the read-only column, which no edit may change.
      SUBROUTINE TABHK(IT)
      INTEGER IT
      INCLUDE 'appwrap.inc'
      INTEGER ITAB, ITABS, IR, IC
      COMMON /TABLS/ ITAB, ITABS
      CHARACTER*20 GET_TABLE_CELL, CELL, FIRST
      CALL GET_TABLE_CURSOR(ITAB, IR, IC)
      CELL = GET_TABLE_CELL(ITAB, IR, IC)
      FIRST = GET_TABLE_CELL(ITAB, 1, 1)
      WRITE(6,'(A,I7,I2,5A)') 'edited', IR, IC, ' [', CELL, '] [',
     &  FIRST, ']'
      CALL FLUSH(6)
      END
