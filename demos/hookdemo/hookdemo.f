C     hookdemo: the demonstration window with its handlers given as
C     procedure hooks. The toolkit calls each handler itself, from inside
C     MAIN_LOOP, when the user activates its item or control.
      PROGRAM HOOKDEMO
      EXTERNAL QUIT_HOOK, ABOUT_HOOK, HELP_HOOK, LIST_HOOK, BUTTON_HOOK
      INTEGER IWIN, IBAR, IFILE, IHELP, IQUIT, IABOUT, IHITEM, ILIST
      INTEGER IBUTTN
      CALL BUILD_WINDOW(QUIT_HOOK, ABOUT_HOOK, HELP_HOOK, LIST_HOOK,
     &                  BUTTON_HOOK, IWIN, IBAR, IFILE, IHELP, IQUIT,
     &                  IABOUT, IHITEM, ILIST, IBUTTN)
      CALL MAIN_LOOP
C     The loop returns when the application has ended (its window closed).
      WRITE(6,*) 'end mainloop'
      CALL DEL_APP
      WRITE(6,*) 'Stopped main program'
      STOP
      END
