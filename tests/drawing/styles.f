C     Line styles, marker shapes and text sizes on the real toolkit, with
C     the scale 0..30 by 0..24 (10 pixels a unit; frame columns 75..375,
C     rows 20..260). Black lines 2 pixels wide from x = 1 to 29 (columns
C     85..365): solid on row 40, dashed on 70, dotted on 100, dash-dot on
C     130. Markers 15 pixels across on row 180, at columns 105, 145, ...,
C     305: square, circle, triangle, plus, cross, diamond. A line running
C     past the frame on row 250. Text 40 pixels high with its baseline at
C     row 240 from column 95, UTF-8 labels in the area's font, a Latin-1
C     one at column 325 with its baseline on row 60. Saved as
C     PNG, SVG and PDF. Then, cleared: 'λ (nm)', '? (nm)' and a letter
C     no font has (U+E000) 40 pixels high from column 95 with baselines on
C     rows 80, 140 and 200, a diagonal line, and a polyline of two
C     points on one spot (column 325, row 60), saved as letters.png. A
C     second application after DEL_APP: a black box saved as again.png.
      PROGRAM STYLET
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, IWIN, ID, ISTAT, I
      REAL X(2), Y(2), MX(1), MY(1)
      STYLE = 1008
      CALL NEW_APP
      RECT(1) = 50
      RECT(2) = 50
      RECT(3) = 430
      RECT(4) = 320
      IWIN = NEW_WINDOW(RECT, 'Styles test', STYLE)
      RECT(1) = 10
      RECT(2) = 10
      RECT(3) = 405
      RECT(4) = 300
      ID = NEW_DRAWING(IWIN, RECT, 0)
      CALL SET_DRAWING_SCALE(ID, 0.0, 30.0, 0.0, 24.0)
C     A Latin-1 degree sign first: read as the letter, and all that follows
C     is still drawn.
      CALL DRAW_TEXT(ID, 25.0, 20.0, 'T ('//CHAR(176)//'C)')
      CALL SET_LINE_WIDTH(ID, 2)
      X(1) = 1.0
      X(2) = 29.0
      DO 10 I = 0, 3
         Y(1) = 22.0 - 3.0 * I
         Y(2) = Y(1)
         CALL SET_LINE_STYLE(ID, I)
         CALL DRAW_POLYLINE(ID, 2, X, Y)
   10 CONTINUE
      CALL SET_LINE_STYLE(ID, 0)
      MY(1) = 8.0
      DO 20 I = 0, 5
         MX(1) = 3.0 + 4.0 * I
         CALL SET_MARKER(ID, I, 15)
         CALL DRAW_MARKERS(ID, 1, MX, MY)
   20 CONTINUE
      CALL DRAW_LINE(ID, -5.0, 1.0, 35.0, 1.0)
      CALL SET_TEXT_SIZE(ID, 40)
      CALL DRAW_TEXT(ID, 2.0, 2.0, 'λ (nm)')
      CALL SET_TEXT_SIZE(ID, 12)
      CALL DRAW_TEXT(ID, 22.0, 3.0, 'm s⁻¹')
      CALL DRAW_AXES(ID, 'µm', 'T (°C)')
      ISTAT = SAVE_DRAWING(ID, 'styles.png')
      WRITE(6,'(A,I2)') 'png', ISTAT
      ISTAT = SAVE_DRAWING(ID, 'styles.svg')
      WRITE(6,'(A,I2)') 'svg', ISTAT
      ISTAT = SAVE_DRAWING(ID, 'styles.pdf')
      WRITE(6,'(A,I2)') 'pdf', ISTAT
      CALL CLEAR_DRAWING(ID)
      CALL SET_TEXT_SIZE(ID, 40)
      CALL DRAW_TEXT(ID, 2.0, 18.0, 'λ (nm)')
      CALL DRAW_TEXT(ID, 2.0, 12.0, '? (nm)')
      CALL DRAW_TEXT(ID, 2.0, 6.0, ' (nm)')
      CALL DRAW_LINE(ID, 16.0, 2.0, 28.0, 10.0)
      DO 30 I = 1, 2
         X(I) = 25.0
         Y(I) = 20.0
   30 CONTINUE
      CALL DRAW_POLYLINE(ID, 2, X, Y)
      ISTAT = SAVE_DRAWING(ID, 'letters.png')
      WRITE(6,'(A,I2)') 'letters', ISTAT
      CALL DEL_APP
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Styles again', STYLE)
      ID = NEW_DRAWING(IWIN, RECT, 0)
      CALL DRAW_BOX(ID, 10.0, 10.0, 40.0, 30.0, 1)
      ISTAT = SAVE_DRAWING(ID, 'again.png')
      WRITE(6,'(A,I2)') 'again', ISTAT
      CALL DEL_APP
      END
