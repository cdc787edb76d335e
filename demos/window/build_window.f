C     Builds the demonstration window "List window" through the binding
C     and writes one trace line after each step. The five hooks (Quit,
C     About, Help, list box, button) are passed on to the binding as they
C     come: handler procedures, or the integer 0 that asks the binding to
C     record the activated handle. The nine handles are returned to the
C     main routine; the text box's goes into TEXT_BOX_HANDLE.
      SUBROUTINE BUILD_WINDOW(QUITHK, ABOUHK, HELPHK, LISTHK, BUTTHK,
     &                        IWIN, IBAR, IFILE, IHELP, IQUIT, IABOUT,
     &                        IHITEM, ILIST, IBUTTN)
      INCLUDE 'appwrap.inc'
      INCLUDE 'textbox.inc'
C     Hooks: the address of a procedure or of an integer, only passed on.
      INTEGER QUITHK, ABOUHK, HELPHK, LISTHK, BUTTHK
      INTEGER IWIN, IBAR, IFILE, IHELP, IQUIT, IABOUT, IHITEM, ILIST
      INTEGER IBUTTN
C     One rectangle (x, y, width, height), filled before each call.
      INTEGER RECT(4), STYLE
      STYLE = 1008

      WRITE(6,*) 'Get start Call-Back system'
      CALL NEW_APP
      WRITE(6,*) 'Is started'

      RECT(1) = 100
      RECT(2) = 200
      RECT(3) = 300
      RECT(4) = 100
      IWIN = NEW_WINDOW(RECT, 'List window', STYLE)
      WRITE(6,*) 'Has window', IWIN

      IBAR = NEW_MENU_BAR(IWIN)
      WRITE(6,*) 'Has bar', IBAR
      IFILE = NEW_MENU(IBAR, 'File')
      WRITE(6,*) 'Has file', IFILE
      IHELP = NEW_MENU(IBAR, 'Help')
      WRITE(6,*) 'Has help', IHELP

      IQUIT = NEW_MENU_ITEM(IFILE, 'Quit', 'Q', QUITHK)
      WRITE(6,*) 'Has menu quit', IQUIT
      IABOUT = NEW_MENU_ITEM(IHELP, 'About', 'A', ABOUHK)
      WRITE(6,*) 'Has menu about', IABOUT
      IHITEM = NEW_MENU_ITEM(IHELP, 'Help', 'H', HELPHK)
      WRITE(6,*) 'Has menu help', IHITEM

      RECT(1) = 5
      RECT(2) = 30
      RECT(3) = 100
      RECT(4) = 75
      ILIST = NEW_LIST_BOX(IWIN, RECT, '1e regel', LISTHK)
      WRITE(6,*) 'Has list box', ILIST
      CALL ADD_LIST_BOX_ITEM(ILIST, 'Deze regel is veel langer')
      CALL ADD_LIST_BOX_ITEM(ILIST, 'regel 3e is langer')

      RECT(1) = 5
      RECT(2) = 110
      RECT(3) = 200
      RECT(4) = 25
      TEXT_BOX_HANDLE = NEW_TEXT_BOX(IWIN, RECT, 'edit regel')
      WRITE(6,*) 'Has text box', TEXT_BOX_HANDLE

      RECT(1) = 215
      RECT(2) = 110
      RECT(3) = 90
      RECT(4) = 20
      IBUTTN = NEW_BUTTON(IWIN, RECT, 'show text', BUTTHK)
      WRITE(6,*) 'Has buttom', IBUTTN

      CALL SHOW_WINDOW(IWIN)
      WRITE(6,*) 'Show window'
      END
