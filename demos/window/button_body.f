C     Button "show text": reads the text box into a 25-character field
C     (cut or blank-padded), traces all of it and shows it in a dialog,
C     where the binding drops the trailing blanks. H is not used.
      SUBROUTINE BUTTON_BODY(H)
      INCLUDE 'textbox.inc'
      INTEGER H
      CHARACTER*25 GET_CONTROL_TEXT, FIELD
      FIELD = GET_CONTROL_TEXT(TEXT_BOX_HANDLE)
      WRITE(6,*) 'text = ', FIELD
      CALL ASK_OKE('Text box', FIELD)
      END
