C     Handler entries called by the toolkit. It passes the activated
C     record's address by value, so that address arrives where the dummy
C     argument's address is expected: the handle is the dummy's address,
C     HANDLE_OF(OBJ), and the dummy itself is never read.
      SUBROUTINE QUIT_HOOK(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      CALL QUIT_BODY(HANDLE_OF(OBJ))
      END

      SUBROUTINE ABOUT_HOOK(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      CALL ABOUT_BODY(HANDLE_OF(OBJ))
      END

      SUBROUTINE HELP_HOOK(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      CALL HELP_BODY(HANDLE_OF(OBJ))
      END

      SUBROUTINE LIST_HOOK(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      CALL LIST_BODY(HANDLE_OF(OBJ))
      END

      SUBROUTINE BUTTON_HOOK(OBJ)
      INCLUDE 'appwrap.inc'
      INTEGER OBJ
      CALL BUTTON_BODY(HANDLE_OF(OBJ))
      END
