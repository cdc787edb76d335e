C     A malformed file type text ends the program with one line.
      PROGRAM BADTYP
      INCLUDE 'appwrap.inc'
      CALL NEW_APP
      CALL SET_FILE_TYPES('Data (*.dat)|Text *.txt')
      PRINT '(A)', 'not reached'
      END
