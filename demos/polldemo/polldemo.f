C     polldemo: the demonstration window with every hook the integer 0,
C     so the binding records each activated handle and WAIT_EVENT hands
C     it to this loop, which traces it and calls the matching handler.
      PROGRAM POLLDEMO
      INCLUDE 'appwrap.inc'
      INTEGER RECORD
      PARAMETER (RECORD = 0)
      INTEGER IWIN, IBAR, IFILE, IHELP, IQUIT, IABOUT, IHITEM, ILIST
      INTEGER IBUTTN, ID
      CALL BUILD_WINDOW(RECORD, RECORD, RECORD, RECORD, RECORD,
     &                  IWIN, IBAR, IFILE, IHELP, IQUIT, IABOUT,
     &                  IHITEM, ILIST, IBUTTN)
C     WAIT_EVENT: 0 once the application has ended, 1 for an event that
C     activated nothing, otherwise the activated handle.
      ID = WAIT_EVENT()
   10 IF (ID .NE. 0) THEN
         IF (ID .GT. 1) WRITE(6,*) ' callback = ', ID
         IF (ID .EQ. IHITEM) THEN
            CALL HELP_HOOK(ID)
         ELSE IF (ID .EQ. IABOUT) THEN
            CALL ABOUT_HOOK(ID)
         ELSE IF (ID .EQ. IQUIT) THEN
            CALL QUIT_HOOK(ID)
         ELSE IF (ID .EQ. ILIST) THEN
            CALL LIST_HOOK(ID)
         ELSE IF (ID .EQ. IBUTTN) THEN
            CALL BUTTON_HOOK(ID)
         END IF
         ID = WAIT_EVENT()
         GOTO 10
      END IF
      WRITE(6,*) 'end mainloop'
      CALL DEL_APP
      WRITE(6,*) 'Stopped main program'
      STOP
      END
