// Windows: the title, the menu bar above the client area, a client area
// that grows to hold every control, and the style flags.
//
// Style flags, as far as FLTK on X11 can honour them:
//   APP_CENTERED   the window is centred on the screen when shown; x, y ignored
//   APP_TITLEBAR,  with neither of the two the window has no frame at all
//   APP_BORDER     (FLTK's clear_border); with either, the window manager's frame
//   APP_CLOSEBOX   the window manager's close request closes the window, or runs
//                  the close action once one is set; without it the request is ignored
//   APP_RESIZABLE  the user may resize the window (FLTK's resizable); without it
//                  the size range is fixed, which window managers honour
//   APP_MINIMIZE,  left to the window manager: FLTK offers no way to remove
//   APP_MAXIMIZE   these buttons, and without a window manager they are moot
#include "backend.h"
#include "containers.h"
#include "internal.h"
#include "layout.h"
#include "long_text.h"
#include "tables.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input_.H>

#include <algorithm>

namespace apptk::fltk {
namespace {

bool laying_out = false; // layout_window is sizing a window, not the user

// Escape reaches a window's callback when nothing else takes it: FLTK would
// hide the window. A window-manager close arrives with a stale event_key,
// so the event itself is tested.
void window_callback(Fl_Widget *widget, void *) {
  int event = Fl::event();
  if ((event == FL_SHORTCUT || event == FL_KEYBOARD) && Fl::event_key() == FL_Escape)
    return;
  Control *c = control_of(widget);
  if (!c) {
    widget->hide();
    return;
  }
  if (!(c->flags & APP_CLOSEBOX))
    return;
  if (c->on_close) {
    run_action(c); // the program decides
    return;
  }
  close_window(c);
}

// A window the user resizes moves and stretches none of its controls: they
// keep the rectangles the program gave them; the menu bar spans the width.
// FLTK's group resize would scale every child in proportion, so it runs
// with no resizable widget, which leaves a window's children in place.
class Window : public Fl_Double_Window {
public:
  using Fl_Double_Window::Fl_Double_Window;
  void resize(int X, int Y, int W, int H) override {
    Fl_Widget *stretch = resizable();
    resizable(nullptr);
    Fl_Double_Window::resize(X, Y, W, H);
    resizable(stretch);
    Control *c = control_of(this);
    if (!c)
      return;
    const int top = c->menu_bar ? MENU_BAR_HEIGHT : 0;
    if (c->menu_bar && c->menu_bar->widget)
      static_cast<Fl_Widget *>(c->menu_bar->widget)->resize(0, 0, W, MENU_BAR_HEIGHT);
    if (!laying_out) {
      // The user's size becomes the window's own, so a later layout keeps it.
      c->area.width = c->client.width = W;
      c->area.height = c->client.height = std::max(H - top, 1);
      // Rows and columns follow the new size.
      if (place_containers(c).width > 0)
        layout_window(c);
    }
  }
};

} // namespace

void hide_window(Control *c) {
  static_cast<Fl_Widget *>(c->widget)->hide();
}

void destroy_window(Control *c) {
  Fl_Window *win = static_cast<Fl_Window *>(c->widget);
  if (!win)
    return;
  win->hide();
  win->user_data(nullptr);
  c->widget = nullptr;
  // Inside an action FLTK may still touch the widget that called it:
  // deletion waits until the event has been handled. The group deletes
  // the window's children with it.
  if (action_depth() > 0)
    Fl::delete_widget(win);
  else
    delete win;
}

bool any_window_shown(App *app) {
  for (Control *w = app->first_window; w; w = w->next)
    if (w->widget && static_cast<Fl_Window *>(w->widget)->shown())
      return true;
  return false;
}

void add_to_window(Control *window, Control *c, Fl_Widget *w) {
  w->user_data(c);
  c->widget = w;
  if (is_container(c->parent)) { // in a container: the font its size was measured with
    w->labelsize(c->font->size);
    if (Fl_Input_ *input = dynamic_cast<Fl_Input_ *>(w))
      input->textsize(c->font->size);
  }
  window = window_of(window);
  // A set of tab pages holds its pages, a page what is made in it.
  Fl_Group *group = static_cast<Fl_Window *>(window->widget);
  for (Control *p = c->parent; p && p->kind != KIND_WINDOW; p = p->parent)
    if (p->kind == KIND_TABS || p->kind == KIND_TAB_PAGE) {
      group = static_cast<Fl_Group *>(p->widget);
      break;
    }
  group->add(w);
  layout_window(window);
}

void layout_window(Control *window) {
  window = window_of(window);
  Fl_Window *win = static_cast<Fl_Window *>(window->widget);
  int top = window->menu_bar ? MENU_BAR_HEIGHT : 0;
  const Size least = place_containers(window);
  for_each_placed(window, [top](Control *c) {
    const Rect r = window_rect(c);
    Fl_Widget *w = static_cast<Fl_Widget *>(c->widget);
    const int width = std::max(r.width, 0), height = std::max(r.height, 0);
    const bool same = w->x() == r.x && w->y() == top + r.y && w->w() == width && w->h() == height;
    if (same)
      return;
    w->resize(r.x, top + r.y, width, height);
    if (!is_container(c->parent))
      return;
    if (c->kind == KIND_LIST_BOX)
      lay_out_list_box(c);
    // A text is cut to its control's width: cut again at the new one.
    if (c->kind == KIND_LABEL || c->kind == KIND_BUTTON || c->kind == KIND_CHECK_BOX ||
        c->kind == KIND_RADIO_BUTTON)
      w->copy_label(control_label(c, w).c_str());
  });
  window->client = containers_client_area(window, top, least);
  const int width = window->client.width, height = window->client.height;
  if (window->menu_bar)
    static_cast<Fl_Widget *>(window->menu_bar->widget)->resize(0, 0, width, MENU_BAR_HEIGHT);
  laying_out = true;
  win->size(width, top + height);
  laying_out = false;
  if (!(window->flags & APP_RESIZABLE))
    win->size_range(win->w(), win->h(), win->w(), win->h());
  else if (least.width > 0) // never smaller than its content
    win->size_range(least.width, top + least.height);
  win->redraw();
}

} // namespace apptk::fltk

namespace apptk::fltk {

Control *new_window(App *app, Rect r, const char *title, long flags) {
  Control *c = new_window_record(app, r, title, flags);
  if (!c)
    return nullptr;
  Window *win = new Window(r.x, r.y, std::max(r.width, 1), std::max(r.height, 1), c->text);
  win->end();
  win->user_data(c);
  win->callback(window_callback);
  if (!(flags & (APP_BORDER | APP_TITLEBAR)))
    win->clear_border();
  if (flags & APP_RESIZABLE)
    win->resizable(win);
  c->widget = win;
  layout_window(c);
  return c;
}

void show_window(Control *window) {
  if (!live_control(window, KIND_WINDOW) || window->app->ended)
    return;
  Fl_Window *win = static_cast<Fl_Window *>(window->widget);
  if (window->flags & APP_CENTERED)
    win->position((Fl::w() - win->w()) / 2, (Fl::h() - win->h()) / 2);
  win->show();
}

} // namespace apptk::fltk
