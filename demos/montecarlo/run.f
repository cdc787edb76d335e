C     Run: ten batches, each a line of the log. Between steps of 100000
C     samples the run calls CHECK_EVENT, which keeps the window drawn
C     and answering: Cancel comes back as its handle, and 0 means that
C     the application has ended meanwhile (the window closed from its
C     close box), after which no control may be touched.
      SUBROUTINE RUNH(OBJ)
      INCLUDE 'appwrap.inc'
      INCLUDE 'montecarlo.inc'
      INTEGER OBJ, NBATCH, NSTEP
      PARAMETER (NBATCH = 10, NSTEP = 100000)
      INTEGER ISEED, NTOTAL, NPER, IANTI, IB, NDONE, INSIDE, N, ID, K
      INTEGER LENGTH
      REAL SEED, MILL
      DOUBLE PRECISION PI, ERR
      CHARACTER*60 LINE
      IF (RUNNING) RETURN
C     The number boxes hold valid values only: whatever was typed last
C     that was not a number in range has been refused.
      CALL GET_CONTROL_REAL(ISBOX, SEED)
      ISEED = NINT(SEED)
      CALL GET_CONTROL_REAL(INBOX, MILL)
      NTOTAL = NINT(DBLE(MILL) * 1000000)
C     A refused text typed last gives way to the values the run uses.
      CALL SET_CONTROL_REAL(ISBOX, REAL(ISEED))
      CALL SET_CONTROL_REAL(INBOX, MILL)
      NPER = NTOTAL / NBATCH
      IANTI = GET_CONTROL_VALUE(ICHECK)
      WRITE(6,'(A,I10,A,I11,A,I2)') 'run:', NTOTAL, ' samples, seed',
     &   ISEED, ', antithetic', IANTI
      RUNNING = .TRUE.
      CALL SET_CONTROL_TEXT(ILOG, ' ')
      NRES = 0
      CALL SET_CONTROL_VALUE(IPROG, 0)
      CALL LOCK(0)
      NDONE = 0
      INSIDE = 0
      DO 20 IB = 1, NBATCH
         WRITE(LINE, '(A,I3,A,I3,A)') 'Running batch', IB, ' of',
     &      NBATCH, '...'
         CALL SET_CONTROL_TEXT(ISTAT, LINE)
         DO 10 K = 1, NPER, NSTEP
            N = MIN(NSTEP, NPER - K + 1)
            CALL SAMPLE(N, IANTI, ISEED, INSIDE)
            NDONE = NDONE + N
            CALL SET_CONTROL_VALUE(IPROG,
     &         (100 * (IB - 1) + (100 * (K + N - 1)) / NPER) / NBATCH)
            ID = CHECK_EVENT()
            IF (ID .EQ. 0) GOTO 50
            IF (ID .EQ. ICANCL) GOTO 30
   10    CONTINUE
         CALL ESTIM(INSIDE, NDONE, PI, ERR)
         WRITE(LINE, '(A,I3,I10,A,F9.6,A,F9.6)') 'batch', IB, NDONE,
     &      '  pi =', PI, ' +-', ERR
         CALL APPEND_TEXT(ILOG, LINE)
         NRES = IB
         WRITE(6,'(A)') LINE(1:LENGTH(LINE))
   20 CONTINUE
      WRITE(LINE, '(A,F9.6,A,F9.6)') 'Done: pi =', PI, ' +-', ERR
      WRITE(6,'(A)') 'done'
      GOTO 40
   30 WRITE(LINE, '(A,I3)') 'Cancelled after batch', NRES
      WRITE(6,'(A)') LINE(1:LENGTH(LINE))
   40 CALL SET_CONTROL_TEXT(ISTAT, LINE)
      SAVED = .FALSE.
      RUNNING = .FALSE.
      CALL LOCK(1)
      RETURN
   50 WRITE(6,'(A)') 'run stopped: the application has ended'
      END

C     The estimate 4 p and its standard error 4 sqrt(p (1 - p) / n),
C     p the fraction of the N points that fell inside.
      SUBROUTINE ESTIM(INSIDE, N, PI, ERR)
      INTEGER INSIDE, N
      DOUBLE PRECISION PI, ERR, P
      P = DBLE(INSIDE) / DBLE(N)
      PI = 4 * P
      ERR = 4 * SQRT(P * (1 - P) / N)
      END

C     IFREE 0: a run is under way; the parameters, Run and Save are
C     disabled and Cancel is enabled. IFREE 1: the other way round, Save
C     only when there are results.
      SUBROUTINE LOCK(IFREE)
      INCLUDE 'montecarlo.inc'
      INTEGER IFREE
      CALL ENABLE_CONTROL(INBOX, IFREE)
      CALL ENABLE_CONTROL(ISBOX, IFREE)
      CALL ENABLE_CONTROL(ICHECK, IFREE)
      CALL ENABLE_CONTROL(IRUN, IFREE)
      CALL ENABLE_CONTROL(ICANCL, 1 - IFREE)
      IF (IFREE .EQ. 1 .AND. NRES .GT. 0) THEN
         CALL ENABLE_CONTROL(ISAVE, 1)
      ELSE
         CALL ENABLE_CONTROL(ISAVE, 0)
      END IF
      END
