C     SVG of long polylines. A polyline of 1,000,000 points (two periods
C     of a sine, 2 pixels wide) over the scale 0..1 by -1.2..1.2, saved as
C     long.svg; then, cleared, one of 20,000 points (ten periods, dashed,
C     2 pixels wide) and one of 9,000 (1 pixel wide) in mid.svg.
      PROGRAM LONGSV
      INCLUDE 'appwrap.inc'
      INTEGER N, M, L
      PARAMETER (N = 1000000, M = 20000, L = 9000)
      INTEGER RECT(4), STYLE, IWIN, ID, ISTAT, I
      REAL X(N), Y(N)
      STYLE = 1008
      CALL NEW_APP
      RECT(1) = 50
      RECT(2) = 50
      RECT(3) = 430
      RECT(4) = 320
      IWIN = NEW_WINDOW(RECT, 'Long SVG test', STYLE)
      RECT(1) = 10
      RECT(2) = 10
      RECT(3) = 405
      RECT(4) = 300
      ID = NEW_DRAWING(IWIN, RECT, 0)
      CALL SET_DRAWING_SCALE(ID, 0.0, 1.0, -1.2, 1.2)
      DO 10 I = 1, N
         X(I) = REAL(I - 1) / REAL(N - 1)
         Y(I) = SIN(12.566371 * X(I))
   10 CONTINUE
      CALL SET_LINE_WIDTH(ID, 2)
      CALL DRAW_POLYLINE(ID, N, X, Y)
      ISTAT = SAVE_DRAWING(ID, 'long.svg')
      WRITE(6,'(A,I2)') 'long', ISTAT
      CALL CLEAR_DRAWING(ID)
      DO 20 I = 1, M
         X(I) = REAL(I - 1) / REAL(M - 1)
         Y(I) = SIN(62.83185 * X(I))
   20 CONTINUE
      CALL SET_LINE_STYLE(ID, 1)
      CALL DRAW_POLYLINE(ID, M, X, Y)
      DO 30 I = 1, L
         X(I) = REAL(I - 1) / REAL(L - 1)
         Y(I) = 0.5 * COS(31.415926 * X(I))
   30 CONTINUE
      CALL SET_LINE_STYLE(ID, 0)
      CALL SET_LINE_WIDTH(ID, 1)
      CALL DRAW_POLYLINE(ID, L, X, Y)
      ISTAT = SAVE_DRAWING(ID, 'mid.svg')
      WRITE(6,'(A,I2)') 'mid', ISTAT
      CALL DEL_APP
      END
