C     Saves one drawing under each name read from standard input, one a
C     line, and prints each status: the cases of save_check.sh and the
C     killed saves of save_kill_check.sh. The first line gives the number
C     of points of the drawing's polyline (many for a long save).
      PROGRAM SAVET
      INCLUDE 'appwrap.inc'
      INTEGER MAXN
      PARAMETER (MAXN = 400000)
      INTEGER RECT(4), STYLE, IWIN, ID, ISTAT, N, I, NOHOOK
      REAL X(MAXN), Y(MAXN)
      CHARACTER*300 NAME
      DATA RECT / 10, 10, 400, 300 /
      STYLE = 1008
      NOHOOK = -1
      READ(5, *) N
      N = MIN(N, MAXN)
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Save test', STYLE)
      ID = NEW_DRAWING(IWIN, RECT, NOHOOK)
      CALL SET_DRAWING_SCALE(ID, 0.0, 1.0, -1.0, 1.0)
      DO 10 I = 1, N
         X(I) = REAL(I) / REAL(N)
         Y(I) = SIN(0.37 * REAL(I))
   10 CONTINUE
      CALL DRAW_POLYLINE(ID, N, X, Y)
      CALL DRAW_AXES(ID, 'x', 'y')
   20 READ(5, '(A)', END=30) NAME
      ISTAT = SAVE_DRAWING(ID, NAME)
      WRITE(6, '(A,I2)') 'saved', ISTAT
      CALL FLUSH
      GOTO 20
   30 CALL DEL_APP
      END
