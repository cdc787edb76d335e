C     Handler entries called by the toolkit. It passes the activated
C     record's address by value, so that address arrives where the dummy
C     argument's address is expected: the handle is the dummy's address,
C     and the dummy itself is never read.
      SUBROUTINE QUIT_HOOK(OBJ)
      INTEGER OBJ, ADDRESS_OF
      CALL QUIT_BODY(ADDRESS_OF(OBJ))
      END

      SUBROUTINE ABOUT_HOOK(OBJ)
      INTEGER OBJ, ADDRESS_OF
      CALL ABOUT_BODY(ADDRESS_OF(OBJ))
      END

      SUBROUTINE HELP_HOOK(OBJ)
      INTEGER OBJ, ADDRESS_OF
      CALL HELP_BODY(ADDRESS_OF(OBJ))
      END

      SUBROUTINE LIST_HOOK(OBJ)
      INTEGER OBJ, ADDRESS_OF
      CALL LIST_BODY(ADDRESS_OF(OBJ))
      END

      SUBROUTINE BUTTON_HOOK(OBJ)
      INTEGER OBJ, ADDRESS_OF
      CALL BUTTON_BODY(ADDRESS_OF(OBJ))
      END
