// Changing controls after creation: texts, enabled or not, hooks, the
// lines of a list box, menu separators. One toolkit call each.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "list_layout.h"
#include "report.h"
#include "text.h"

#include <cstdlib>

using namespace appwrap;

// The text arrives as a character buffer plus a length, so it is first converted to a C string.
// The control is checked before that, so a wrong handle is dealt with before anything is
// allocated.
void FORTRAN_ENTRY(set_control_text)(const fint *control, const char *text, ftnlen text_len) {
  Control *c = checked(control, entries::set_control_text, WITH_TEXT);
  char *converted = _stringF2C(text, text_len);
  app_set_control_text(c, converted);
  // The converted text belongs to this function. Freeing it here is right because the toolkit
  // keeps its own copy.
  std::free(converted);
}

void FORTRAN_ENTRY(enable_control)(const fint *control, const fint *flag) {
  Control *c = checked(control, entries::enable_control, ENABLES);
  // Just 0 and 1 pass: a flag of 2 or -1 ends the program here, before the control changes.
  if (*flag != 0 && *flag != 1)
    report_and_exit(entries::enable_control, "the flag holds %d; give 1 (enable) or 0 (disable)",
                    static_cast<int>(*flag));
  app_enable_control(c, *flag);
}

void FORTRAN_ENTRY(set_control_hook)(const fint *control, const void *hook) {
  // WITH_HOOK is the kind of control accepted here. The hook goes through get_hook, so 0 means
  // recording the activation for wait_event, and -1 means no action.
  Control *c = checked(control, entries::set_control_hook, WITH_HOOK);
  app_set_control_action(c, get_hook(hook, entries::set_control_hook));
}

void FORTRAN_ENTRY(clear_list_box)(const fint *list) {
  Control *L = checked(list, entries::clear_list_box, LIST_BOX);
  app_clear_list_box(L);
  forget_list_box(L); // a new vector may come back at the old address
}

void FORTRAN_ENTRY(set_list_box_item)(const fint *list, const fint *index) {
  Control *L = checked(list, entries::set_list_box_item, LIST_BOX);
  // The cast relies on the LIST_BOX check above: the data of another kind of control need not be a
  // ListBoxState.
  const fint count = static_cast<ListBoxState *>(L->data)->count;
  // An empty list gets its own message, since the general one would give the range as 0 to -1.
  // Index -1 passes both tests, even with no lines.
  if (*index >= count && count == 0)
    report_and_exit(entries::set_list_box_item,
                    "line %d does not exist: the list box is empty (negative selects none)",
                    static_cast<int>(*index));
  // Indexes count from 0: with 3 lines, 2 passes and 3 ends the program.
  if (*index >= count)
    report_and_exit(entries::set_list_box_item,
                    "line %d does not exist: the list box has %d lines, 0 to %d (negative "
                    "selects none)",
                    static_cast<int>(*index), static_cast<int>(count), static_cast<int>(count - 1));
  app_set_list_box_item(L, *index);
}

void FORTRAN_ENTRY(get_list_box_text)(char *result, ftnlen result_len, const fint *list,
                                      const fint *index) {
  // The line stays the list box's: copied, never freed. No line: blanks.
  Control *L = checked(list, entries::get_list_box_text, LIST_BOX);
  // Unlike set_list_box_item, this does not compare the index with the count; a line that is not
  // there comes back as a null text.
  _stringC2F(result, app_get_list_box_text(L, *index), result_len);
}

// The C form of get_list_box_text: it returns the toolkit's own pointer instead of filling a
// buffer, so the caller must not free it. A null becomes an empty string, and errors carry the
// Fortran entry's name.
const char *appwrap_list_box_text(const fint *list, const fint *index) {
  const char *text =
      app_get_list_box_text(checked(list, entries::get_list_box_text, LIST_BOX), *index);
  return text != nullptr ? text : "";
}

void FORTRAN_ENTRY(add_menu_separator)(const fint *menu) {
  app_add_menu_separator(checked(menu, entries::add_menu_separator, MENU));
}
