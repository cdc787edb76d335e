C     Handler entries called by the polling loop with a reference to the
C     identifier WAIT_EVENT returned; its value is the handle.
      SUBROUTINE QUIT_HOOK(ID)
      INTEGER ID
      CALL QUIT_BODY(ID)
      END

      SUBROUTINE ABOUT_HOOK(ID)
      INTEGER ID
      CALL ABOUT_BODY(ID)
      END

      SUBROUTINE HELP_HOOK(ID)
      INTEGER ID
      CALL HELP_BODY(ID)
      END

      SUBROUTINE LIST_HOOK(ID)
      INTEGER ID
      CALL LIST_BODY(ID)
      END

      SUBROUTINE BUTTON_HOOK(ID)
      INTEGER ID
      CALL BUTTON_BODY(ID)
      END
