C     About: traces the item's handle and shows a two-line message,
C     73 characters with the line feed between the lines.
      SUBROUTINE ABOUT_BODY(H)
      INTEGER H
      CHARACTER*73 MSG
      MSG(1:29) = 'Wrap voor GraphApp in Fortran'
      MSG(30:30) = CHAR(10)
      MSG(31:73) = 'Poging 1 24-03-2006 door Vlommerdijkstraten'
      WRITE(6,*) H
      CALL ASK_OKE('About', MSG)
      END
