C     File > Save results: the log's lines, read back, to a file. The
C     log gives them as one text, a newline character after each but
C     the last.
      SUBROUTINE SAVEH(OBJ)
      INCLUDE 'appwrap.inc'
      INCLUDE 'montecarlo.inc'
      INTEGER OBJ, I, K, N, LENGTH
      CHARACTER*1000 GET_CONTROL_TEXT, TEXT
      CHARACTER*200 FNAME
      CHARACTER*80 STATUS
      FNAME = 'pi-results.txt'
      IF (ASK_FILE_SAVE('Save results', 'File:', FNAME, FNAME)) RETURN
      OPEN(UNIT=10, FILE=FNAME, STATUS='UNKNOWN', ERR=90)
      TEXT = GET_CONTROL_TEXT(ILOG)
      N = LENGTH(TEXT)
      I = 1
   10 IF (I .GT. N) GOTO 20
      K = INDEX(TEXT(I:N), CHAR(10))
      IF (K .EQ. 0) K = N - I + 2
      IF (K .GT. 1) THEN
         WRITE(10, '(A)', ERR=80) TEXT(I:I + K - 2)
      ELSE
         WRITE(10, '(A)', ERR=80)
      END IF
      I = I + K
      GOTO 10
   20 CONTINUE
      CLOSE(10)
      SAVED = .TRUE.
      WRITE(STATUS, '(A,I3,A)') 'Saved', NRES, ' lines'
      CALL SET_CONTROL_TEXT(ISTAT, STATUS)
      WRITE(6,'(A,I3,A)') 'saved', NRES, ' lines'
      RETURN
   80 CLOSE(10)
   90 WRITE(6,'(A)') 'not saved'
      CALL ASK_OKE('Save results', 'The file could not be written.')
      END

C     Whether unsaved results may go: true when there are none, or when
C     the user says so.
      LOGICAL FUNCTION MAYGO()
      INCLUDE 'appwrap.inc'
      INCLUDE 'montecarlo.inc'
      MAYGO = .TRUE.
      IF (NRES .EQ. 0 .OR. SAVED) RETURN
      WRITE(6,'(A)') 'asked: quit without saving?'
      MAYGO = ASK_YES_NO('Unsaved results',
     &                   'Quit without saving the results?') .EQ. YES
      END

C     The window's close box: the program decides, and closes the window
C     itself; MAIN_LOOP then returns.
      SUBROUTINE CLOSEH(OBJ)
      INTEGER OBJ
      LOGICAL MAYGO
      INCLUDE 'montecarlo.inc'
      IF (MAYGO()) THEN
         WRITE(6,'(A)') 'close: window closed'
         CALL CLOSE_WINDOW(IWIN)
      ELSE
         WRITE(6,'(A)') 'close: window stays'
      END IF
      END

C     File > Quit: the application is deleted inside this hook;
C     MAIN_LOOP returns once the hook has returned.
      SUBROUTINE QUITH(OBJ)
      INTEGER OBJ
      LOGICAL MAYGO
      IF (MAYGO()) THEN
         WRITE(6,'(A)') 'quit'
         CALL DEL_APP
      ELSE
         WRITE(6,'(A)') 'quit: not now'
      END IF
      END

C     The length of TEXT without its trailing blanks.
      INTEGER FUNCTION LENGTH(TEXT)
      CHARACTER*(*) TEXT
      INTEGER I
      LENGTH = 0
      DO 10 I = LEN(TEXT), 1, -1
         IF (TEXT(I:I) .NE. ' ') THEN
            LENGTH = I
            RETURN
         END IF
   10 CONTINUE
      END
