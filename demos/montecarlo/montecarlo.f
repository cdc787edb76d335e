C     montecarlo: an estimate of pi by Monte Carlo sampling, as a small
C     scientific program with a window. The number of samples and the
C     seed come from number boxes, antithetic pairs from a check box.
C     Run computes in ten batches, each a line of the log, with a
C     progress bar and a status line; Cancel stops it between steps (the
C     run calls CHECK_EVENT between them). Results can be saved to a
C     file; the close box and File > Quit ask before unsaved results are
C     lost. The window is made of rows and columns: only its first size
C     is given, and the log takes the room it gains. The handlers are
C     procedure hooks run by MAIN_LOOP; Cancel has hook 0 and comes back
C     from CHECK_EVENT. Every step is traced on standard output.
      PROGRAM MCPI
      INCLUDE 'appwrap.inc'
      INCLUDE 'montecarlo.inc'
      EXTERNAL SAVEH, QUITH, ABOUTH, SAMPH, SEEDH, RUNH, CLOSEH
      INTEGER RECORD
      PARAMETER (RECORD = 0)
      INTEGER RECT(4), RECT0(4), STYLE, IBAR, IFILE, IHELP, ID
      INTEGER ICOL, IROW
      DATA RECT /150, 100, 440, 340/, RECT0 /0, 0, 0, 0/
      STYLE = 1008
      NRES = 0
      SAVED = .FALSE.
      RUNNING = .FALSE.
      CALL NEW_APP
      IWIN = NEW_WINDOW(RECT, 'Monte Carlo pi', STYLE)
      IBAR = NEW_MENU_BAR(IWIN)
      IFILE = NEW_MENU(IBAR, 'File')
      IHELP = NEW_MENU(IBAR, 'Help')
      ISAVE = NEW_MENU_ITEM(IFILE, 'Save results...', 'S', SAVEH)
      CALL ADD_MENU_SEPARATOR(IFILE)
      IQUIT = NEW_MENU_ITEM(IFILE, 'Quit', 'Q', QUITH)
      ID = NEW_MENU_ITEM(IHELP, 'About', 'A', ABOUTH)
      CALL ENABLE_CONTROL(ISAVE, 0)

      ICOL = NEW_COLUMN(IWIN)
      IROW = NEW_ROW(ICOL)
      ID = NEW_LABEL(IROW, RECT0, 'Samples (millions):')
      INBOX = NEW_NUMBER_BOX(IROW, RECT0, 20.0, 1.0, 200.0, SAMPH)
      ID = NEW_LABEL(IROW, RECT0, 'Seed:')
C     Whole numbers up to 9999999 are exact in a REAL.
      ISBOX = NEW_NUMBER_BOX(IROW, RECT0, 12345.0, 1.0, 9999999.0,
     &                       SEEDH)
      IROW = NEW_ROW(ICOL)
      ICHECK = NEW_CHECK_BOX(IROW, RECT0, 'Antithetic pairs', -1)
      IRUN = NEW_BUTTON(IROW, RECT0, 'Run', RUNH)
      ICANCL = NEW_BUTTON(IROW, RECT0, 'Cancel', RECORD)
      CALL ENABLE_CONTROL(ICANCL, 0)
      ILOG = NEW_TEXT_VIEW(ICOL, RECT0)
      CALL SET_STRETCH(ILOG, 1)
C     In rows of their own, the progress bar and the status line take
C     the window's whole width.
      IROW = NEW_ROW(ICOL)
      IPROG = NEW_PROGRESS_BAR(IROW, RECT0)
      CALL SET_STRETCH(IPROG, 1)
      IROW = NEW_ROW(ICOL)
      ISTAT = NEW_LABEL(IROW, RECT0, 'Ready')
      CALL SET_STRETCH(ISTAT, 1)
      CALL SET_CLOSE_HOOK(IWIN, CLOSEH)
      CALL SHOW_WINDOW(IWIN)
      WRITE(6,'(A)') 'Monte Carlo pi: window shown'
      CALL MAIN_LOOP
C     MAIN_LOOP returns once the window is closed, or once QUITH has
C     deleted the application inside its hook.
      WRITE(6,'(A)') 'end of main loop'
      CALL DEL_APP
      STOP
      END

C     A new number of samples, typed or stepped.
      SUBROUTINE SAMPH(OBJ)
      INTEGER OBJ
      REAL MILL
      INCLUDE 'montecarlo.inc'
      CALL GET_CONTROL_REAL(INBOX, MILL)
      WRITE(6,'(A,F6.1,A)') 'samples:', MILL, ' million'
      END

C     A new seed: a whole number, so a fraction typed is rounded, and
C     the box shows what the run will use.
      SUBROUTINE SEEDH(OBJ)
      INTEGER OBJ, ISEED
      REAL SEED
      INCLUDE 'montecarlo.inc'
      CALL GET_CONTROL_REAL(ISBOX, SEED)
      ISEED = NINT(SEED)
      IF (REAL(ISEED) .NE. SEED) CALL SET_CONTROL_REAL(ISBOX,
     &   REAL(ISEED))
      WRITE(6,'(A,I8)') 'seed:', ISEED
      END

      SUBROUTINE ABOUTH(OBJ)
      INTEGER OBJ
      WRITE(6,'(A)') 'about'
      CALL ASK_OKE('About', 'Monte Carlo estimate of pi' // CHAR(10) //
     &             'an example of the appwrap binding')
      END
