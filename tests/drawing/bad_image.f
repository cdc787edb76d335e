C     Each case a mistake with images: an unknown colour map (1), ZMIN
C     not below ZMAX (2), NX below 1 (3), a colour bar before any image
C     (4). Each must end the program with one line and status 1.
      PROGRAM BADIMG
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), IWIN, ID
      CHARACTER*8 ARG
      REAL Z(2, 2)
      DATA RECT / 50, 50, 300, 200 /
      DATA Z / 1.0, 2.0, 3.0, 4.0 /
      CALL GETARG(1, ARG)
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Bad image', 1008)
      ID = NEW_DRAWING(IWIN, RECT, 0)
      IF (ARG .EQ. '1') CALL SET_COLOR_MAP(ID, 'jet')
      IF (ARG .EQ. '2') CALL DRAW_IMAGE(ID, 2, 2, Z, 4.0, 4.0,
     &                                  0.0, 0.0, 1.0, 1.0)
      IF (ARG .EQ. '3') CALL DRAW_IMAGE(ID, 0, 2, Z, 0.0, 4.0,
     &                                  0.0, 0.0, 1.0, 1.0)
      IF (ARG .EQ. '4') CALL DRAW_COLOR_BAR(ID, 'none yet')
      WRITE(6,'(A)') 'not refused'
      CALL DEL_APP
      END
