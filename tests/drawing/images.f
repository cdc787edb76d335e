C     Images of 2-D fields on the real toolkit, saved for images_check.sh.
C     A 405 by 300 area, the scale 0..4 by 0..3. A 4 by 3 field with
C     values 0..9 (ZMIN 0, ZMAX 9), one below and one above the range and
C     a NaN, in viridis with its colour bar (the frame then ends at
C     column 295: cells 55 pixels wide, 80 high): images.png, .svg.
C     The same by DRAW_IMAGE_D: images_d.png. Contours of a cone
C     z = sqrt(x**2 + y**2), 41 by 41 over -1..1 by -1..1, at 0.3, 0.6
C     and 0.9, black: cone.png, and by DRAW_CONTOURS_D: cone_d.png. The
C     field in magma, named in capitals: magma.png.
      PROGRAM IMAGES
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), IWIN, ID, I, J, ISTAT
      REAL Z(4, 3), C(41, 41), LEV(3), X, Y, ZERO
      DOUBLE PRECISION DZ(4, 3), DC(41, 41), DLEV(3)
      COMMON /ZEROC/ ZERO
      DATA Z / -5.0, 1.0, 2.0, 3.0, 4.0, 0.0, 5.0, 6.0,
     &         7.0, 8.0, 9.0, 99.0 /
      DATA LEV / 0.3, 0.6, 0.9 /
      Z(2, 2) = ZERO / ZERO
      CALL NEW_APP
      RECT(1) = 50
      RECT(2) = 50
      RECT(3) = 430
      RECT(4) = 320
      IWIN = NEW_WINDOW(RECT, 'Images test', 1008)
      RECT(1) = 10
      RECT(2) = 10
      RECT(3) = 405
      RECT(4) = 300
      ID = NEW_DRAWING(IWIN, RECT, 0)
      CALL SET_DRAWING_SCALE(ID, 0.0, 4.0, 0.0, 3.0)
      CALL DRAW_IMAGE(ID, 4, 3, Z, 0.0, 9.0, 0.0, 0.0, 4.0, 3.0)
      CALL DRAW_AXES(ID, 'x', 'y')
      CALL DRAW_COLOR_BAR(ID, 'T (°C)')
      ISTAT = SAVE_DRAWING(ID, 'images.png')
      ISTAT = ISTAT + SAVE_DRAWING(ID, 'images.svg')
      CALL SHOW_WINDOW(IWIN)
      DO 20 J = 1, 3
         DO 10 I = 1, 4
            DZ(I, J) = Z(I, J)
   10    CONTINUE
   20 CONTINUE
      CALL CLEAR_DRAWING(ID)
      CALL DRAW_IMAGE_D(ID, 4, 3, DZ, 0.0D0, 9.0D0, 0.0D0, 0.0D0,
     &                  4.0D0, 3.0D0)
      CALL DRAW_AXES(ID, 'x', 'y')
      CALL DRAW_COLOR_BAR(ID, 'T (°C)')
      ISTAT = ISTAT + SAVE_DRAWING(ID, 'images_d.png')
      CALL CLEAR_DRAWING(ID)
      CALL SET_COLOR_MAP(ID, 'MAGMA   ')
      CALL DRAW_IMAGE(ID, 4, 3, Z, 0.0, 9.0, 0.0, 0.0, 4.0, 3.0)
      ISTAT = ISTAT + SAVE_DRAWING(ID, 'magma.png')
C     The cone's values at the cells' centres.
      DO 40 J = 1, 41
         DO 30 I = 1, 41
            X = -1.0 + (I - 0.5) * 2.0 / 41.0
            Y = -1.0 + (J - 0.5) * 2.0 / 41.0
            C(I, J) = SQRT(X * X + Y * Y)
            DC(I, J) = C(I, J)
   30    CONTINUE
   40 CONTINUE
      DO 50 I = 1, 3
         DLEV(I) = LEV(I)
   50 CONTINUE
      CALL CLEAR_DRAWING(ID)
      CALL SET_DRAWING_SCALE(ID, -1.0, 1.0, -1.0, 1.0)
      CALL DRAW_CONTOURS(ID, 41, 41, C, 3, LEV, -1.0, -1.0, 1.0, 1.0)
      ISTAT = ISTAT + SAVE_DRAWING(ID, 'cone.png')
      CALL CLEAR_DRAWING(ID)
      CALL DRAW_CONTOURS_D(ID, 41, 41, DC, 3, DLEV, -1.0D0, -1.0D0,
     &                     1.0D0, 1.0D0)
      ISTAT = ISTAT + SAVE_DRAWING(ID, 'cone_d.png')
      WRITE(6,'(A,I2)') 'saved', ISTAT
      CALL DEL_APP
      END

      BLOCK DATA ZEROD
      REAL ZERO
      COMMON /ZEROC/ ZERO
      DATA ZERO / 0.0 /
      END
