// Choices: a drop-down list and the lines added to it.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "text.h"

#include <cstdlib>

using namespace appwrap;

// Parent, hook and rectangle are all checked before the toolkit is called, so a bad argument ends
// the program with no choice made.
fint FORTRAN_ENTRY(new_choice)(const fint *window, const fint *rect, const void *hook) {
  Control *parent = checked(window, entries::new_choice, PARENT);
  MenuAction action = get_hook(hook, entries::new_choice);
  return handle_made(app_new_choice(parent, rect_of(rect, entries::new_choice), action),
                     entries::new_choice);
}

// The handle must be that of a choice, not of a list box. The converted line lives just for the
// toolkit call.
void FORTRAN_ENTRY(add_choice_item)(const fint *choice, const char *text, ftnlen text_len) {
  Control *c = checked(choice, entries::add_choice_item, CHOICE);
  char *line = _stringF2C(text, text_len);
  app_add_choice_item(c, line);
  std::free(line);
}
