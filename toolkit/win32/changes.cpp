// Changing a control after creation: its text, whether it is enabled, and
// its action. Menus and menu items are entries of their bar's native menu.
#include "changes.h"
#include "internal.h"
#include "long_text.h"
#include "show_changes.h"
#include "timers.h"

#include <cstring>

namespace apptk::win32 {

namespace {

bool in_menu(const Control *c) {
  return c->kind == KIND_MENU || c->kind == KIND_MENU_ITEM;
}

} // namespace

void set_control_text(Control *c, const char *text) {
  if (!text_changes(c, text))
    return;
  if (in_menu(c))
    show_menu_entry(c);
  else if (c->kind == KIND_TEXT_VIEW)
    return set_text_view_text(c, c->text);
  else
    SetWindowTextA(hwnd_of(c), shown_text(c).c_str());
  show_change();
}

void enable_control(Control *c, int enabled) {
  if (is_timer(c))
    return enable_timer(c, enabled);
  if (!live_control(c) || !can_be_disabled(c->kind))
    return;
  c->disabled = !enabled;
  if (in_menu(c))
    show_menu_entry(c);
  else
    EnableWindow(hwnd_of(c), enabled ? TRUE : FALSE); // a list box's children with it
  if (c->kind == KIND_LIST_BOX)
    InvalidateRect(hwnd_of(static_cast<ListBoxState *>(c->data)->list_area), nullptr, FALSE);
  show_change();
}

// A text box's action runs on Return in it (the loop gives it the key).
void set_control_action(Control *c, MenuAction action) {
  if (!live_control(c) || !takes_action(c->kind))
    return;
  c->action = action;
}

} // namespace apptk::win32
