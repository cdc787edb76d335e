C     Zoom and pan of a drawing area on the real toolkit: the scale
C     0..30 by 0..24 maps 10 pixels to a unit onto the plot frame,
C     columns 75..375 and rows 260 (y = 0) up to 20 (y = 24), with axes
C     and a red box over 10..20 by 8..16. Each click prints its point and
C     the view shown, in hundredths, and saves the picture as PNG and SVG. Started with
C     the argument 'bad': GET_DRAWING_VIEW before any scale.
      PROGRAM ZOOMT
      INCLUDE 'appwrap.inc'
      EXTERNAL CLICKH
      INTEGER RECT(4), STYLE, IWIN, ID, IEV
      CHARACTER*8 ARG
      REAL V(4)
      COMMON /ZOOMC/ ID
      STYLE = 1008
      CALL NEW_APP
      RECT(1) = 50
      RECT(2) = 50
      RECT(3) = 430
      RECT(4) = 320
      IWIN = NEW_WINDOW(RECT, 'Zoom test', STYLE)
      RECT(1) = 10
      RECT(2) = 10
      RECT(3) = 405
      RECT(4) = 300
      ID = NEW_DRAWING(IWIN, RECT, CLICKH)
      CALL GETARG(1, ARG)
      IF (ARG .EQ. 'bad') CALL GET_DRAWING_VIEW(ID, V(1), V(2), V(3),
     &    V(4))
      CALL SET_DRAWING_SCALE(ID, 0.0, 30.0, 0.0, 24.0)
      CALL DRAW_AXES(ID, 'x', 'y')
      CALL SET_DRAWING_COLOR(ID, 255, 0, 0)
      CALL DRAW_BOX(ID, 10.0, 8.0, 20.0, 16.0, 1)
      CALL SET_DRAWING_ZOOM(ID, 1)
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A)') 'shown'
      CALL FLUSH
   30 IEV = WAIT_EVENT()
      IF (IEV .NE. 0) GOTO 30
      WRITE(6,'(A)') 'ended'
      CALL DEL_APP
      END

C     The click's point and the view, then the picture saved.
      SUBROUTINE CLICKH(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      INTEGER ID, ISTAT
      COMMON /ZOOMC/ ID
      REAL PX, PY, V(4)
      INTEGER I
      CALL GET_DRAWING_POINT(ID, PX, PY)
      CALL GET_DRAWING_VIEW(ID, V(1), V(2), V(3), V(4))
      ISTAT = SAVE_DRAWING(ID, 'zoom.svg')
      IF (ISTAT .EQ. 0) ISTAT = SAVE_DRAWING(ID, 'zoom.png')
      WRITE(6,'(A,2I6,A,4I6,I2)') 'point', NINT(PX * 100),
     &    NINT(PY * 100), ' view', (NINT(V(I) * 100), I = 1, 4), ISTAT
      CALL FLUSH
      END
