C     The file dialogs through a real caller: the filters SET_FILE_TYPES
C     sets, the question shown, the question before a file is replaced,
C     and a path typed fast. Each answer goes to standard output.
      PROGRAM FILES
      INCLUDE 'appwrap.inc'
      INTEGER IWIN, RECT(4)
      CHARACTER*300 ANSWER
      DATA RECT /50, 50, 200, 60/
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Files owner', 0)
      CALL SHOW_WINDOW(IWIN)
      CALL SET_FILE_TYPES('Data (*.dat *.txt)|All files (*)')
      ANSWER = ' '
      IF (ASK_FILE_OPEN('Open test', 'Which data file shall be read?',
     &                  ' ', ANSWER)) THEN
         PRINT '(A)', 'open cancelled'
      ELSE
         PRINT '(A,A)', 'open ', ANSWER
      END IF
      IF (ASK_FILE_SAVE('Save test', 'Where shall the results go?',
     &                  ' ', ANSWER)) THEN
         PRINT '(A)', 'save cancelled'
      ELSE
         PRINT '(A,A)', 'save ', ANSWER
      END IF
      IF (ASK_FILE_SAVE('Typed test', 'Type a path', ' ', ANSWER)) THEN
         PRINT '(A)', 'typed cancelled'
      ELSE
         PRINT '(A,A)', 'typed ', ANSWER
      END IF
      CALL DEL_APP
      END
