// Radio buttons: the first of a group, or one that joins a group.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "report.h"
#include "text.h"

#include <cstdlib>

using namespace appwrap;

fint FORTRAN_ENTRY(new_radio_button)(const fint *window, const fint *rect, const char *label,
                                     const fint *igroup, const void *hook, ftnlen label_len) {
  Control *parent = checked(window, entries::new_radio_button, PARENT);
  // An IGROUP of 0 passes a null group, which starts a new one; other values go through checked()
  // as a radio button's handle.
  Control *group =
      *igroup == 0 ? nullptr : checked(igroup, entries::new_radio_button, RADIO_BUTTON);
  MenuAction action = get_hook(hook, entries::new_radio_button);
  char *text = _stringF2C(label, label_len);
  Control *button =
      app_new_radio_button(parent, rect_of(rect, entries::new_radio_button), text, group, action);
  // Freed ahead of the report below, which does not return. That report is for a refused group
  // whose button and parent window both still exist; a null button for other reasons goes on to
  // handle_made().
  std::free(text);
  // A live group the toolkit refuses is another window's.
  if (!button && group && app_kind_of(group) == APP_KIND_RADIO_BUTTON &&
      app_kind_of(parent) != APP_KIND_NONE)
    report_and_exit(entries::new_radio_button,
                    "IGROUP %d is a radio button of another window; give one of this window's, "
                    "or 0 to start a group",
                    static_cast<int>(*igroup));
  return handle_made(button, entries::new_radio_button);
}
