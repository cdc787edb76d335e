// Changing a control after creation: its text, whether it is enabled, and
// its action. Menus and menu items are entries of their bar's FLTK menu,
// which is rebuilt from the records.
#include "changes.h"
#include "internal.h"
#include "long_text.h"
#include "show_changes.h"
#include "timers.h"

#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>

#include <cstring>

namespace apptk::fltk {

namespace {

Control *bar_of(Control *c) {
  if (c->kind == KIND_MENU)
    return c->parent;
  if (c->kind == KIND_MENU_ITEM)
    return c->parent->parent;
  return nullptr;
}

} // namespace

void set_control_text(Control *c, const char *text) {
  if (!text_changes(c, text))
    return;
  if (Control *bar = bar_of(c)) {
    rebuild_menu(bar);
    return show_change();
  }
  Fl_Widget *w = static_cast<Fl_Widget *>(c->widget);
  switch (c->kind) {
  case KIND_WINDOW:
    // The title, shown as written. Fl_Widget's copy_label is not virtual:
    // only the window's own tells the window manager.
    static_cast<Fl_Window *>(w)->copy_label(c->text);
    break;
  case KIND_TEXT_BOX:
    static_cast<Fl_Input *>(w)->value(c->text);
    break;
  case KIND_TEXT_VIEW:
    return set_text_view_text(c, c->text);
  default:
    w->copy_label(control_label(c, w).c_str());
    w->redraw();
  }
  show_change();
}

void enable_control(Control *c, int enabled) {
  if (is_timer(c))
    return enable_timer(c, enabled);
  if (!live_control(c) || !can_be_disabled(c->kind))
    return;
  c->disabled = !enabled;
  if (Control *bar = bar_of(c)) {
    rebuild_menu(bar);
    return show_change();
  }
  Fl_Widget *w = static_cast<Fl_Widget *>(c->widget);
  if (enabled)
    w->activate();
  else
    w->deactivate();
  show_change();
}

void set_control_action(Control *c, MenuAction action) {
  if (!live_control(c) || !takes_action(c->kind))
    return;
  c->action = action;
  if (c->kind == KIND_TEXT_BOX)
    watch_return(c);
}

} // namespace apptk::fltk
