C     List box: reads the selection (from 0, negative for none), traces
C     it with the list box's handle and names the item in a dialog.
      SUBROUTINE LIST_BODY(H)
      INCLUDE 'appwrap.inc'
      INTEGER H, K
      K = GET_LIST_BOX_ITEM(H)
      WRITE(6,*) 'Control = ', H, ' selected item = ', K
      IF (K .LT. 0) THEN
         CALL ASK_OKE('List Box', 'Niets geselecteerd')
      ELSE IF (K .EQ. 0) THEN
         CALL ASK_OKE('List Box', 'Item 1')
      ELSE IF (K .EQ. 1) THEN
         CALL ASK_OKE('List Box', 'Item 2')
      ELSE IF (K .EQ. 2) THEN
         CALL ASK_OKE('List Box', 'Item 3')
      ELSE
         CALL ASK_OKE('List Box', 'Dit mag niet voorkomen')
      END IF
      END
