C     A drawing area on the real toolkit, drawn in world coordinates:
C     the scale 0..30 by 0..24 maps 10 pixels to a unit onto the plot
C     frame, columns 75..375 and rows 260 (y = 0) up to 20 (y = 24) of the
C     area. A click prints its point, adds a marker there and covers the
C     drawing with a dialog. Lines are flushed at once for the test.
      PROGRAM DRAWT
      INCLUDE 'appwrap.inc'
      EXTERNAL CLICKH
      INTEGER RECT(4), STYLE, IWIN, ID, ISTAT, IEV, I
      REAL X(5), Y(5), BAD, RNAN, RINF
      COMMON /DRAWC/ ID
      STYLE = 1008
      CALL NEW_APP
      RECT(1) = 50
      RECT(2) = 50
      RECT(3) = 430
      RECT(4) = 320
      IWIN = NEW_WINDOW(RECT, 'Drawing test', STYLE)
      RECT(1) = 10
      RECT(2) = 10
      RECT(3) = 405
      RECT(4) = 300
      ID = NEW_DRAWING(IWIN, RECT, CLICKH)
C     Before any scale: pixels of the area from its top-left corner, y
C     downward. A grey box on columns 2..6, rows 3..8.
      CALL SET_DRAWING_COLOR(ID, 128, 128, 128)
      CALL DRAW_BOX(ID, 2.0, 3.0, 6.0, 8.0, 1)
      CALL SET_DRAWING_SCALE(ID, 0.0, 30.0, 0.0, 24.0)
C     A red filled box: columns 85..125, rows 230..250.
      CALL SET_DRAWING_COLOR(ID, 255, 0, 0)
      CALL DRAW_BOX(ID, 1.0, 1.0, 5.0, 3.0, 1)
C     A green outline: columns 175 and 215, rows 230 and 250.
      CALL SET_DRAWING_COLOR(ID, 0, 160, 0)
      CALL DRAW_BOX(ID, 14.0, 3.0, 10.0, 1.0, 0)
C     A blue polyline 5 pixels wide along row 60, broken by a NaN
C     between columns 175 and 275.
      BAD = RNAN()
      X(1) = 2.0
      X(2) = 10.0
      X(3) = BAD
      X(4) = 20.0
      X(5) = 28.0
      DO 10 I = 1, 5
         Y(I) = 20.0
   10 CONTINUE
      CALL SET_DRAWING_COLOR(ID, 0, 0, 255)
      CALL SET_LINE_WIDTH(ID, 5)
      CALL DRAW_POLYLINE(ID, 5, X, Y)
C     A black line one pixel wide along row 160, broken by an infinity.
      X(3) = 15.0
      Y(3) = RINF()
      DO 20 I = 1, 5
         IF (I .NE. 3) Y(I) = 10.0
   20 CONTINUE
      CALL SET_DRAWING_COLOR(ID, 0, 0, 0)
      CALL SET_LINE_WIDTH(ID, 0)
      CALL DRAW_POLYLINE(ID, 5, X, Y)
C     Two magenta markers, centred on (225, 110) and (255, 110).
      X(1) = 15.0
      X(2) = 18.0
      Y(1) = 15.0
      Y(2) = 15.0
      CALL SET_DRAWING_COLOR(ID, 255, 0, 255)
      CALL DRAW_MARKERS(ID, 2, X, Y)
C     Two orange lines 3 pixels wide running past the frame on every
C     side, clipped to it: row 40 over columns 75..375, column 365 over
C     rows 20..260; the margins stay white.
      CALL SET_DRAWING_COLOR(ID, 200, 100, 0)
      CALL SET_LINE_WIDTH(ID, 3)
      CALL DRAW_LINE(ID, -10.0, 22.0, 40.0, 22.0)
      CALL DRAW_LINE(ID, 29.0, -5.0, 29.0, 30.0)
      CALL SET_DRAWING_COLOR(ID, 0, 0, 0)
      CALL DRAW_TEXT(ID, 20.0, 1.0, 'A & <b>')
C     A refused scale keeps 0..30 by 0..24: this box lands on columns
C     325..345, rows 230..250.
      CALL SET_DRAWING_SCALE(ID, 1.0, 1.0, 0.0, 1.0)
      CALL SET_DRAWING_COLOR(ID, 255, 200, 0)
      CALL DRAW_BOX(ID, 25.0, 1.0, 27.0, 3.0, 1)
      ISTAT = SAVE_DRAWING(ID, 'drawing.png')
      WRITE(6,'(A,I2)') 'png', ISTAT
      ISTAT = SAVE_DRAWING(ID, 'drawing.svg')
      WRITE(6,'(A,I2)') 'svg', ISTAT
      ISTAT = SAVE_DRAWING(ID, 'no/such/folder/drawing.png')
      WRITE(6,'(A,I2)') 'missing folder', ISTAT
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A)') 'shown'
      CALL FLUSH
   30 IEV = WAIT_EVENT()
      IF (IEV .NE. 0) GOTO 30
      WRITE(6,'(A)') 'ended'
      CALL DEL_APP
      END

C     The click's point, a marker on it, then a dialog over the drawing.
      SUBROUTINE CLICKH(OBJ)
      INTEGER OBJ
      INTEGER ID
      COMMON /DRAWC/ ID
      REAL PX(1), PY(1)
      CALL GET_DRAWING_POINT(ID, PX(1), PY(1))
      WRITE(6,'(A,2F8.2)') 'point', PX(1), PY(1)
      CALL FLUSH
      CALL SET_DRAWING_COLOR(ID, 0, 128, 128)
      CALL DRAW_MARKERS(ID, 1, PX, PY)
      CALL ASK_OKE('Cover', 'over the drawing')
      WRITE(6,'(A)') 'covered'
      CALL FLUSH
      END

C     A quiet NaN and an infinity, made at run time.
      REAL FUNCTION RNAN()
      REAL ZERO
      COMMON /ZEROC/ ZERO
      RNAN = ZERO / ZERO
      END

      REAL FUNCTION RINF()
      REAL ZERO
      COMMON /ZEROC/ ZERO
      RINF = 1.0 / ZERO
      END

      BLOCK DATA ZEROD
      REAL ZERO
      COMMON /ZEROC/ ZERO
      DATA ZERO /0.0/
      END
