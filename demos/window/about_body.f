C     About: traces the item's handle and shows a two-line message,
C     75 characters with the line feed between the lines.
      SUBROUTINE ABOUT_BODY(H)
      INTEGER H
      CHARACTER*75 MSG
      MSG(1:31) = 'Wrap voor apptoolkit in Fortran'
      MSG(32:32) = CHAR(10)
      MSG(33:75) = 'Poging 1 24-03-2006 door Vlommerdijkstraten'
      WRITE(6,*) H
      CALL ASK_OKE('About', MSG)
      END
