C     Timers through the loops, timed by a wall clock: ticks counted by
C     WAIT_EVENT and CHECK_EVENT (hook 0) never above elapsed / interval
C     + 1, a new interval, stop and restart, ticks merged after a long
C     procedure hook, and no tick after DEL_APP. Each check writes its
C     figures and OK or BAD. Mode on standard input: 0 that run, 1 and
C     2 a bad interval (given to NEW_TIMER, to SET_CONTROL_VALUE).
      PROGRAM TIMERS
      INCLUDE 'appwrap.inc'
      INTEGER RECT(4), STYLE, MODE, IWIN, IT, ICLOCK, IS, K, IBAD
      INTEGER N, NCLK, NOLD, T0, IMS
      EXTERNAL SLOW
      INTEGER NSLOW, TSTART, TEND
      COMMON /SLOWC/ NSLOW, TSTART, TEND
      DATA RECT /100, 100, 240, 80/
      STYLE = 1008
      IBAD = 0
      READ(5,*) MODE
      CALL WALLMS(T0)
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Timers', STYLE)
      CALL SHOW_WINDOW(IWIN)
      IF (MODE .EQ. 1) THEN
        IT = NEW_TIMER(0, 0)
      ELSE IF (MODE .EQ. 2) THEN
        IT = NEW_TIMER(10, 0)
        CALL SET_CONTROL_VALUE(IT, -3)
      END IF
C     Polled by WAIT_EVENT, then by CHECK_EVENT.
      IT = NEW_TIMER(20, 0)
      CALL COUNT(IT, 0, 1000, 1, N, NCLK, IMS)
      CALL CHECK('wait_event', N, IMS, 20, 4, IBAD)
      CALL COUNT(IT, 0, 500, 0, N, NCLK, IMS)
      CALL CHECK('check_event', N, IMS, 20, 4, IBAD)
C     A new interval.
      CALL SET_CONTROL_VALUE(IT, 100)
      WRITE(6,*) 'interval', GET_CONTROL_VALUE(IT)
      CALL COUNT(IT, 0, 1000, 1, N, NCLK, IMS)
      CALL CHECK('new interval', N, IMS, 100, 4, IBAD)
C     Stopped: no tick while a second timer keeps the loop going.
      CALL ENABLE_CONTROL(IT, 0)
      ICLOCK = NEW_TIMER(25, 0)
      CALL COUNT(IT, ICLOCK, 400, 1, N, NCLK, IMS)
      WRITE(6,*) 'stopped', N, 'ticks,', NCLK, 'of the clock'
      IF (N .NE. 0 .OR. NCLK .LT. 1) IBAD = 1
C     The clock stopped: of two ticks recorded in one event, WAIT_EVENT
C     returns the later only.
      CALL ENABLE_CONTROL(ICLOCK, 0)
      CALL ENABLE_CONTROL(IT, 1)
      CALL COUNT(IT, 0, 600, 1, N, NCLK, IMS)
      CALL CHECK('started again', N, IMS, 100, 4, IBAD)
      CALL ENABLE_CONTROL(IT, 0)
C     A hook that computes for 300 ms at its first tick: the ticks that
C     fell due meanwhile come as one, then the interval holds again.
      NSLOW = 0
      TEND = -1
      CALL WALLMS(TSTART)
      IS = NEW_TIMER(10, SLOW)
   10 K = WAIT_EVENT()
      CALL WALLMS(IMS)
      IF (TEND .LT. 0 .OR. IMS - TEND .LT. 200) GO TO 10
      CALL CHECK('after a long hook', NSLOW - 1, IMS - TEND, 10, 4,
     &           IBAD)
      CALL CHECK('long hook overall', NSLOW, IMS - TSTART, 10, 20,
     &           IBAD)
C     DEL_APP ends every timer: a new application's loop runs none.
      CALL DEL_APP
      NOLD = NSLOW
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Timers again', STYLE)
      CALL SHOW_WINDOW(IWIN)
      IT = NEW_TIMER(20, 0)
      CALL COUNT(IT, 0, 300, 1, N, NCLK, IMS)
      CALL CHECK('new application', N, IMS, 20, 4, IBAD)
      WRITE(6,*) 'old hook ran', NSLOW - NOLD, 'times'
      IF (NSLOW .NE. NOLD) IBAD = 1
      CALL DEL_APP
      IF (IBAD .EQ. 0) THEN
        WRITE(6,*) 'timers OK'
      ELSE
        WRITE(6,*) 'timers BAD'
      END IF
      END

C     For MS milliseconds, handles events by WAIT_EVENT (IWAIT 1) or
C     CHECK_EVENT (0); N counts the returns of IT, NCLK those of ICLOCK;
C     IMS is the time taken.
      SUBROUTINE COUNT(IT, ICLOCK, MS, IWAIT, N, NCLK, IMS)
      INCLUDE 'appwrap.inc'
      INTEGER IT, ICLOCK, MS, IWAIT, N, NCLK, IMS, T0, ID
      N = 0
      NCLK = 0
      CALL WALLMS(T0)
   10 IF (IWAIT .EQ. 1) THEN
        ID = WAIT_EVENT()
      ELSE
        ID = CHECK_EVENT()
      END IF
      IF (ID .EQ. IT) N = N + 1
      IF (ID .EQ. ICLOCK .AND. ICLOCK .NE. 0) NCLK = NCLK + 1
      CALL WALLMS(IMS)
      IMS = IMS - T0
      IF (IMS .LT. MS) GO TO 10
      END

C     N ticks in IMS milliseconds of an interval INTV: at most IMS / INTV
C     + 1, and (on a busy machine too) at least 1 / LOW of IMS / INTV.
      SUBROUTINE CHECK(WHAT, N, IMS, INTV, LOW, IBAD)
      CHARACTER*(*) WHAT
      INTEGER N, IMS, INTV, LOW, IBAD
      LOGICAL GOOD
      GOOD = N .LE. IMS / INTV + 1 .AND. N * LOW .GE. IMS / INTV
      IF (GOOD) THEN
        WRITE(6,*) WHAT, ':', N, 'ticks in', IMS, 'ms, every', INTV,
     &             'ms: OK'
      ELSE
        WRITE(6,*) WHAT, ':', N, 'ticks in', IMS, 'ms, every', INTV,
     &             'ms: BAD'
        IBAD = 1
      END IF
      END

C     The long hook: its first tick computes for 300 ms.
      SUBROUTINE SLOW(ITIMER)
      INTEGER ITIMER, IMS
      INTEGER NSLOW, TSTART, TEND
      COMMON /SLOWC/ NSLOW, TSTART, TEND
      NSLOW = NSLOW + 1
      IF (NSLOW .EQ. 1) THEN
        CALL WALLMS(TEND)
   10   CALL WALLMS(IMS)
        IF (IMS - TEND .LT. 300) GO TO 10
        TEND = IMS
      END IF
      END
