C     Help: traces the item's handle and shows the help message.
      SUBROUTINE HELP_BODY(H)
      INTEGER H
      WRITE(6,*) H
      CALL ASK_OKE('help', 'List box toepassing')
      END
