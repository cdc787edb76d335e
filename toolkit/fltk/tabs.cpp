// Tab pages: an Fl_Tabs whose pages are groups under its row of tabs. The
// window places the set, its pages and what they hold from their records
// (common/containers.cpp), so no group moves its children itself.
// Ctrl+Tab and Ctrl+Shift+Tab show the next and the previous page.
#include "internal.h"
#include "show_changes.h"
#include "tables.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Tabs.H>

#include <algorithm>

namespace apptk::fltk {
namespace {

class Tabs : public Fl_Tabs {
public:
  Tabs() : Fl_Tabs(0, 0, 1, 1) {
    end();
    resizable(nullptr);
    callback(page_changed);
  }

  int handle(int event) override {
    // The set holding the focus takes Ctrl+Tab, else the first that sees it.
    if (event == FL_SHORTCUT && Fl::event_key() == FL_Tab && (Fl::event_state() & FL_CTRL) &&
        children() > 0 && (!Fl::focus() || contains(Fl::focus()) || !focus_in_other_tabs())) {
      const int step = (Fl::event_state() & FL_SHIFT) ? children() - 1 : 1;
      show_page((find(value()) + step) % children());
      return 1;
    }
    return Fl_Tabs::handle(event);
  }

  void show_page(int index) {
    if (children() == 0)
      return;
    value(child(std::clamp(index, 0, children() - 1)));
    redraw();
  }

private:
  static void page_changed(Fl_Widget *, void *) {} // a page change records nothing

  bool focus_in_other_tabs() const {
    for (Fl_Widget *w = Fl::focus(); w; w = w->parent())
      if (w != this && dynamic_cast<Fl_Tabs *>(w))
        return true;
    return false;
  }
};

} // namespace

int backend_tabs_value(Control *tabs) {
  Tabs *t = static_cast<Tabs *>(tabs->widget);
  return t->children() > 0 ? t->find(t->value()) : -1;
}

void backend_set_tabs_value(Control *tabs, int index) {
  Tabs *t = static_cast<Tabs *>(tabs->widget);
  if (t->children() == 0 || backend_tabs_value(tabs) == std::clamp(index, 0, t->children() - 1))
    return;
  t->show_page(index);
  show_change();
}

} // namespace apptk::fltk

namespace apptk::fltk {

Control *new_tabs(Control *parent, Rect r) {
  Control *c = new_window_control(parent, KIND_TABS, r, "", nullptr);
  if (!c)
    return nullptr;
  Tabs *tabs = new Tabs();
  tabs->labelsize(c->font->size);
  add_to_window(parent, c, tabs);
  return c;
}

Control *new_tab(Control *tabs, const char *label) {
  Control *page = new_record(tabs, KIND_TABS, KIND_TAB_PAGE, label);
  if (!page)
    return nullptr;
  page->font = tabs->font;
  Fl_Group *group = new Fl_Group(0, 0, 1, 1);
  group->end();
  group->resizable(nullptr);
  group->labelsize(page->font->size);
  group->copy_label(plain_label(page->text).c_str());
  Tabs *t = static_cast<Tabs *>(tabs->widget);
  if (t->children() > 0)
    group->hide(); // the first page shows until another is chosen
  add_to_window(tabs, page, group);
  return page;
}

} // namespace apptk::fltk
