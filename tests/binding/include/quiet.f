C     Program units that include appwrap.inc and use none, some or the
C     answer codes of what it declares: none may be warned of.
      SUBROUTINE NONE
      INCLUDE 'appwrap.inc'
      END

      SUBROUTINE SOME(IWIN)
      INCLUDE 'appwrap.inc'
      INTEGER IWIN, RECT(4)
      DATA RECT /10, 10, 200, 100/
      IWIN = NEW_WINDOW(RECT, 'Quiet', 0)
      IF (ASK_YES_NO('Quit', 'Quit now?') .EQ. YES) CALL DEL_APP
      END

      PROGRAM QUIET
      IMPLICIT NONE
      INCLUDE 'appwrap.inc'
      CHARACTER*20 ANSWER
      INTEGER IWIN
      ANSWER = ' '
      CALL NEW_APP
      CALL SOME(IWIN)
      IF (ASK_STRING('Name', 'Your name?', 'x', ANSWER)) CALL NONE
      END
