// The state a widget keeps for its record where there is no widget: one
// Widgetless hangs from Control::widget of every record that natively has a
// widget (windows, menu bars, controls, list boxes' bars and areas, tab
// pages); rows and columns share their window's, as natively.
//
// Ownership: attach_widgetless (called by the headless row that makes the
// record) creates it; destroy_window frees the window's and those of every
// record under it, and clears their widget fields (app_del_app and the
// release of closed windows both go through destroy_window). Nothing else
// frees one.
#ifndef APPTK_HEADLESS_WIDGETLESS_H
#define APPTK_HEADLESS_WIDGETLESS_H

#include "drawing_render.h"
#include "records.h"

#include <string>
#include <vector>

namespace apptk::headless {

// Pictures are the native renderer's (its folder is on the include path).
#ifdef _WIN32
using win32::Picture;
#else
using fltk::Picture;
#endif

struct Widgetless {
  // A window: app_show_window has shown it, and no hide since.
  bool shown = false;
  // Where the layout last put the record, in its window's client area.
  Rect placed{0, 0, 0, 0};
  // A text box's field (app_get_control_text gives it); a text view's
  // lines joined by '\n'.
  std::string text;
  // A text view: no line yet.
  bool empty = true;
  // By kind: a check box's 0 or 1, a slider's value within min..max, a
  // progress bar's per cent, a choice's line from 0 (-1 while it has none),
  // a radio button's 0 or 1, a tab set's page from 0 (-1 while it has
  // none), a scroll bar's position.
  int value = 0;
  // A slider's range (min <= max) and whether it reports while dragged.
  int min = 0, max = 0;
  bool live = false;
  // A choice's lines as they were added.
  std::vector<std::string> lines;
  // A number box's field as it shows it.
  std::string field;
  // A drawing area's picture, painted by the native renderer.
  Picture picture;
};

// The Widgetless of c (a record made by this backend), or null.
Widgetless *widgetless(Control *c);
// A new Widgetless for c, hung from c->widget; null when memory is short.
Widgetless *attach_widgetless(Control *c);
// Frees the Widgetless of window and of every record under it.
void free_widgetless(Control *window);

} // namespace apptk::headless

#endif
