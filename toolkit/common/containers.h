// Rows and columns over the records: which records hold controls, the
// scale, the natural sizes of controls, and the placing of a window's
// content. The arithmetic itself is box_layout's.
#ifndef APPTK_CONTAINERS_H
#define APPTK_CONTAINERS_H

#include "box_layout.h"
#include "records.h"

namespace apptk {

bool is_container(const Control *c);
// A live window, row or column.
bool holds_controls(const Control *parent);

// The scale of sizes in containers: APPWRAP_SCALE when it is a number from
// 0.5 to 4, else the screen's (backend_screen_scale); asked once per app.
double layout_scale(App *app);
// APPWRAP_SCALE's value, or 0 when it is unset or no such number.
double scale_from_environment(const char *value);

// A new row or column record in parent; its widget is its window's.
Control *new_container(Control *parent, int kind);
// For a control just made in a container: its rectangle becomes its least
// size at the app's scale and it takes the scaled font.
void enter_container(Control *c);

// The least size of c in its container: its own (min_width, min_height,
// already scaled) or, where that is 0 or smaller than its text needs, the
// size its kind and text take at the scale.
Size natural_size(const Control *c, double scale);

// Places every record in the window's containers for the window's size
// (its area, or its content's size where the area is 0 by 0, never less
// than the content) and returns the least client size; {0, 0} for a
// window without containers, whose controls keep their rectangles.
Size place_containers(Control *window);

// The window's client area (client_area) where place_containers gave the
// least size `least`: the window's size, or that least where it is larger
// or the window fits its content.
Rect containers_client_area(Control *window, int top, Size least);

// The widget of c's window.
void *window_widget(const Control *c);

// Calls place(c) for every control of the window whose widget the window
// places itself: its direct children but the menu bar, and every control
// in its rows and columns (not the containers); a set of tab pages before
// its pages, and each page before what it holds.
template <typename F> void for_each_placed(Control *parent, F place) {
  for (Control *c = parent->first_child; c; c = c->next) {
    if (c->kind == KIND_MENU_BAR)
      continue;
    if (is_container(c))
      for_each_placed(c, place);
    else if (c->kind == KIND_TAB_PAGE) {
      // A backend that keeps a page's controls in the window gives the
      // page the window's widget, as a row's: then it is not placed.
      if (c->widget && c->widget != c->parent->widget && c->widget != window_widget(c))
        place(c);
      for_each_placed(c, place);
    } else if (c->widget) {
      place(c);
      if (c->kind == KIND_TABS)
        for_each_placed(c, place);
    }
  }
}

} // namespace apptk

#endif
