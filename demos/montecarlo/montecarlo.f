C     montecarlo: an estimate of pi by Monte Carlo sampling, as a small
C     scientific program with a window. The number of samples comes
C     from a slider, the seed from a text box, antithetic pairs from a
C     check box. Run computes in ten batches, each a line of the list
C     box, with a progress bar and a status line; Cancel stops it
C     between steps (the run calls CHECK_EVENT between them). Results
C     can be saved to a file; the close box and File > Quit ask before
C     unsaved results are lost. The handlers are procedure hooks run by
C     MAIN_LOOP; Cancel has hook 0 and comes back from CHECK_EVENT.
C     Every step is traced on standard output.
      PROGRAM MCPI
      INCLUDE 'appwrap.inc'
      INCLUDE 'montecarlo.inc'
      EXTERNAL SAVEH, QUITH, ABOUTH, SLIDEH, RUNH, CLOSEH
      INTEGER RECORD
      PARAMETER (RECORD = 0)
      INTEGER RECT(4), STYLE, IBAR, IFILE, IHELP, ID
      STYLE = 1008
      NRES = 0
      SAVED = .FALSE.
      RUNNING = .FALSE.
      CALL NEW_APP
      CALL SETR(RECT, 150, 100, 420, 320)
      IWIN = NEW_WINDOW(RECT, 'Monte Carlo pi', STYLE)
      IBAR = NEW_MENU_BAR(IWIN)
      IFILE = NEW_MENU(IBAR, 'File')
      IHELP = NEW_MENU(IBAR, 'Help')
      ISAVE = NEW_MENU_ITEM(IFILE, 'Save results...', 'S', SAVEH)
      CALL ADD_MENU_SEPARATOR(IFILE)
      IQUIT = NEW_MENU_ITEM(IFILE, 'Quit', 'Q', QUITH)
      ID = NEW_MENU_ITEM(IHELP, 'About', 'A', ABOUTH)
      CALL ENABLE_CONTROL(ISAVE, 0)

      CALL SETR(RECT, 10, 10, 70, 25)
      ID = NEW_LABEL(IWIN, RECT, 'Samples:')
      CALL SETR(RECT, 85, 12, 195, 20)
      ISLIDE = NEW_SLIDER(IWIN, RECT, 1, 200, SLIDEH)
      CALL SETR(RECT, 290, 10, 120, 25)
      IVALUE = NEW_LABEL(IWIN, RECT, ' ')
      CALL SETR(RECT, 10, 40, 70, 25)
      ID = NEW_LABEL(IWIN, RECT, 'Seed:')
      CALL SETR(RECT, 80, 40, 100, 25)
      IBOX = NEW_TEXT_BOX(IWIN, RECT, '12345')
      CALL SETR(RECT, 200, 40, 160, 25)
      ICHECK = NEW_CHECK_BOX(IWIN, RECT, 'Antithetic pairs', -1)
      CALL SETR(RECT, 10, 75, 90, 25)
      IRUN = NEW_BUTTON(IWIN, RECT, 'Run', RUNH)
      CALL SETR(RECT, 110, 75, 90, 25)
      ICANCL = NEW_BUTTON(IWIN, RECT, 'Cancel', RECORD)
      CALL ENABLE_CONTROL(ICANCL, 0)
      CALL SETR(RECT, 10, 110, 400, 150)
      ILIST = NEW_LIST_BOX(IWIN, RECT, '', -1)
      CALL SETR(RECT, 10, 270, 400, 20)
      IPROG = NEW_PROGRESS_BAR(IWIN, RECT)
      CALL SETR(RECT, 10, 295, 400, 20)
      ISTAT = NEW_LABEL(IWIN, RECT, 'Ready')
C     Return in the seed's text box runs as the button does.
      CALL SET_CONTROL_HOOK(IBOX, RUNH)
      CALL SET_CLOSE_HOOK(IWIN, CLOSEH)
      CALL SET_CONTROL_VALUE(ISLIDE, 20)
      CALL SHOWN(20)
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A)') 'Monte Carlo pi: window shown'
      CALL MAIN_LOOP
C     MAIN_LOOP returns once the window is closed, or once QUITH has
C     deleted the application inside its hook.
      WRITE(6,'(A)') 'end of main loop'
      CALL DEL_APP
      STOP
      END

      SUBROUTINE SETR(RECT, IX, IY, IW, IH)
      INTEGER RECT(4), IX, IY, IW, IH
      RECT(1) = IX
      RECT(2) = IY
      RECT(3) = IW
      RECT(4) = IH
      END

C     Shows the number of samples, in millions, beside the slider.
      SUBROUTINE SHOWN(MILL)
      INTEGER MILL
      CHARACTER*16 TEXT
      INCLUDE 'montecarlo.inc'
      WRITE(TEXT, '(I3,A)') MILL, ' million'
      CALL SET_CONTROL_TEXT(IVALUE, TEXT)
      END

C     The slider has moved.
      SUBROUTINE SLIDEH(OBJ)
      INTEGER OBJ, MILL
      INCLUDE 'appwrap.inc'
      INCLUDE 'montecarlo.inc'
      MILL = GET_CONTROL_VALUE(ISLIDE)
      CALL SHOWN(MILL)
      WRITE(6,'(A,I4,A)') 'samples:', MILL, ' million'
      END

      SUBROUTINE ABOUTH(OBJ)
      INTEGER OBJ
      WRITE(6,'(A)') 'about'
      CALL ASK_OKE('About', 'Monte Carlo estimate of pi' // CHAR(10) //
     &             'an example of the appwrap binding')
      END
