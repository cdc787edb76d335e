C     DOUBLE PRECISION drawing on the real toolkit, against REAL drawing.
C     One picture (axes, a polyline 2 pixels wide, circles, a line, a box
C     and a text) is drawn by the REAL entry points and saved as real.png
C     and real.svg, then, cleared, by the _D ones with the same values
C     (REALs all) into double.png and double.svg. Then the scale
C     1.0D6+0.001 .. 1.0D6+0.002 by 0..1, which REAL cannot hold (its two
C     ends are the same REAL: refused, one line), with a polyline, a line
C     and a marker in it (narrow.png, narrow.svg), and the same picture
C     moved to 0.001 .. 0.002 in REAL (shifted.png). doubles.f90 draws the
C     same through the module.
      PROGRAM DOUBLT
      INCLUDE 'appwrap.inc'
      INTEGER N
      PARAMETER (N = 200)
      INTEGER RECT(4), STYLE, IWIN, ID, ISTAT, I
      REAL X(N), Y(N), MX(20), MY(20), SX(3), SY(3), SMX(1), SMY(1)
      DOUBLE PRECISION DX(N), DY(N), DMX(20), DMY(20)
      DOUBLE PRECISION WX(3), WY(3), WMX(1), WMY(1), BASE, LX(2), LY(2)
      STYLE = 1008
      CALL NEW_APP
      RECT(1) = 50
      RECT(2) = 50
      RECT(3) = 430
      RECT(4) = 320
      IWIN = NEW_WINDOW(RECT, 'Doubles test', STYLE)
      RECT(1) = 10
      RECT(2) = 10
      RECT(3) = 405
      RECT(4) = 300
      ID = NEW_DRAWING(IWIN, RECT, 0)
      DO 10 I = 1, N
         X(I) = 10.0 * (I - 1) / (N - 1)
         Y(I) = SIN(X(I))
         DX(I) = X(I)
         DY(I) = Y(I)
   10 CONTINUE
      DO 20 I = 1, 20
         MX(I) = X(10 * I - 5)
         MY(I) = 0.5 * Y(10 * I - 5)
         DMX(I) = MX(I)
         DMY(I) = MY(I)
   20 CONTINUE
      CALL SET_DRAWING_SCALE(ID, 0.0, 10.0, -1.25, 1.25)
      CALL DRAW_AXES(ID, 'x', 'sin x')
      CALL SET_LINE_WIDTH(ID, 2)
      CALL SET_DRAWING_COLOR(ID, 200, 30, 30)
      CALL DRAW_POLYLINE(ID, N, X, Y)
      CALL SET_MARKER(ID, 1, 7)
      CALL DRAW_MARKERS(ID, 20, MX, MY)
      CALL DRAW_LINE(ID, 0.5, -1.0, 9.5, 1.0)
      CALL DRAW_BOX(ID, 1.0, -0.25, 2.0, 0.25, 0)
      CALL DRAW_TEXT(ID, 6.0, -1.0, 'peak')
      ISTAT = SAVE_DRAWING(ID, 'real.png')
      ISTAT = ISTAT + SAVE_DRAWING(ID, 'real.svg')
      WRITE(6,'(A,I2)') 'real', ISTAT
      CALL CLEAR_DRAWING(ID)
      CALL SET_LINE_WIDTH(ID, 1)
      CALL SET_DRAWING_COLOR(ID, 0, 0, 0)
      CALL SET_MARKER(ID, 0, 5)
      CALL SET_DRAWING_SCALE_D(ID, 0.0D0, 10.0D0, -1.25D0, 1.25D0)
      CALL DRAW_AXES(ID, 'x', 'sin x')
      CALL SET_LINE_WIDTH(ID, 2)
      CALL SET_DRAWING_COLOR(ID, 200, 30, 30)
      CALL DRAW_POLYLINE_D(ID, N, DX, DY)
      CALL SET_MARKER(ID, 1, 7)
      CALL DRAW_MARKERS_D(ID, 20, DMX, DMY)
      CALL DRAW_LINE(ID, 0.5, -1.0, 9.5, 1.0)
      CALL DRAW_BOX(ID, 1.0, -0.25, 2.0, 0.25, 0)
      CALL DRAW_TEXT(ID, 6.0, -1.0, 'peak')
      ISTAT = SAVE_DRAWING(ID, 'double.png')
      ISTAT = ISTAT + SAVE_DRAWING(ID, 'double.svg')
      WRITE(6,'(A,I2)') 'double', ISTAT
C     The narrow scale: x at BASE + 0.0011, 0.0015, 0.0019.
      BASE = 1.0D6
      WX(1) = BASE + 0.0011D0
      WX(2) = BASE + 0.0015D0
      WX(3) = BASE + 0.0019D0
      WY(1) = 0.2D0
      WY(2) = 0.9D0
      WY(3) = 0.2D0
      WMX(1) = BASE + 0.0015D0
      WMY(1) = 0.5D0
      CALL CLEAR_DRAWING(ID)
      CALL SET_DRAWING_SCALE(ID, REAL(BASE + 0.001D0),
     &     REAL(BASE + 0.002D0), 0.0, 1.0)
      CALL SET_DRAWING_SCALE_D(ID, BASE + 0.001D0, BASE + 0.002D0,
     &     0.0D0, 1.0D0)
      CALL DRAW_AXES(ID, 'x', 'y')
      CALL DRAW_POLYLINE_D(ID, 3, WX, WY)
      CALL DRAW_MARKERS_D(ID, 1, WMX, WMY)
      LX(1) = BASE + 0.0011D0
      LX(2) = BASE + 0.0019D0
      LY(1) = 0.1D0
      LY(2) = 0.1D0
      CALL DRAW_POLYLINE_D(ID, 2, LX, LY)
      ISTAT = SAVE_DRAWING(ID, 'narrow.png')
      ISTAT = ISTAT + SAVE_DRAWING(ID, 'narrow.svg')
      WRITE(6,'(A,I2)') 'narrow', ISTAT
      DO 30 I = 1, 3
         SX(I) = REAL(WX(I) - BASE)
         SY(I) = REAL(WY(I))
   30 CONTINUE
      SMX(1) = REAL(WMX(1) - BASE)
      SMY(1) = REAL(WMY(1))
      CALL CLEAR_DRAWING(ID)
      CALL SET_DRAWING_SCALE(ID, 0.001, 0.002, 0.0, 1.0)
      CALL DRAW_AXES(ID, 'x', 'y')
      CALL DRAW_POLYLINE(ID, 3, SX, SY)
      CALL DRAW_MARKERS(ID, 1, SMX, SMY)
      CALL DRAW_LINE(ID, 0.0011, 0.1, 0.0019, 0.1)
      ISTAT = SAVE_DRAWING(ID, 'shifted.png')
      WRITE(6,'(A,I2)') 'shifted', ISTAT
      CALL DEL_APP
      END
