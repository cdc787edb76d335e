C     The namelist dialog through a real caller: the group WRITE gives,
C     edited in the dialog and READ back; then a dialog cancelled,
C     which leaves the text as it was. The group goes through a scratch
C     file, as every compiler writes it there (libf2c writes a namelist
C     into no single variable, and f2c -a translates no internal
C     namelist WRITE): its records side by side in one long variable.
      PROGRAM NMLDLG
      INCLUDE 'appwrap.inc'
      INTEGER N, K(3), IWIN, RECT(4)
      REAL X, A(3)
      LOGICAL FLAG
      CHARACTER*8 NAME
      CHARACTER*2400 TEXT, BEFORE
      NAMELIST /RUN/ N, X, FLAG, NAME, A, K
      DATA RECT /50, 50, 200, 60/
      N = 10
      X = 1.5
      FLAG = .TRUE.
      NAME = 'abc'
      A(1) = 1.0
      A(2) = 2.0
      A(3) = 3.0
      K(1) = 7
      K(2) = 7
      K(3) = 7
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Namelist owner', 0)
      CALL SHOW_WINDOW(IWIN)
      OPEN (10, STATUS='SCRATCH')
      WRITE (10, RUN)
      CALL GROUP(TEXT)
      IF (ASK_NAMELIST('Namelist test', TEXT)) THEN
         PRINT '(A)', 'cancelled'
      ELSE
         CALL UNGRP(TEXT)
         READ (10, RUN)
         PRINT 100, N, X, FLAG, NAME, A, K
      END IF
      REWIND 10
      WRITE (10, RUN)
      CALL GROUP(TEXT)
      BEFORE = TEXT
      IF (ASK_NAMELIST('Namelist again', TEXT)) THEN
         IF (TEXT .EQ. BEFORE) PRINT '(A)', 'cancelled, text unchanged'
         IF (TEXT .NE. BEFORE) PRINT '(A)', 'cancelled, text CHANGED'
      ELSE
         PRINT '(A)', 'answered'
      END IF
      CALL DEL_APP
  100 FORMAT ('N', I4, ' X', F7.2, ' FLAG ', L1, ' NAME ', A,
     &        ' A', 3F6.2, ' K', 3I3)
      END

C     The records unit 10 holds, from its start, 200 characters each.
      SUBROUTINE GROUP(TEXT)
      CHARACTER*2400 TEXT
      INTEGER I
      TEXT = ' '
      REWIND 10
      DO 10 I = 1, 12
         READ (10, '(A)', END=20) TEXT(200*I-199:200*I)
   10 CONTINUE
   20 REWIND 10
      END

C     TEXT's records written over unit 10, to be read from its start.
      SUBROUTINE UNGRP(TEXT)
      CHARACTER*2400 TEXT
      INTEGER I
      REWIND 10
      DO 10 I = 1, 12
   10 WRITE (10, '(A)') TEXT(200*I-199:200*I)
      REWIND 10
      END
