// The mouse and keys of a drawing area turned into clicks and view changes.
#include "view_input.h"

#include "drawing_backend.h"
#include "drawing_records.h"
#include "records.h"
#include "view.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace apptk {
namespace {

// Sorts a drawing area's mouse and key events into clicks and view changes. With zoom off, a press
// runs the action at once. With zoom on, a press is only noted in the area's View, motion decides
// whether it becomes a drag, and the release runs the click, ends the drag or resets the view.
// Wheel, drag and Home ask for a repaint only when the view functions report a change.
void click(Control *c, DrawingState &s, int x, int y) {
  s.clicked = true;
  s.click_x = x;
  s.click_y = y;
  run_action(c);
}

// A repeated event at the same pixel draws nothing; entering the area counts as a move.
void pointer_at(Control *c, View &v, int x, int y) {
  const bool moved = !v.pointer_in || v.pointer_x != x || v.pointer_y != y;
  v.pointer_in = true;
  v.pointer_x = x;
  v.pointer_y = y;
  if (moved && v.enabled)
    backend_show_readout(c);
}

} // namespace

void drawing_press(Control *c, int x, int y, bool double_click) {
  DrawingState *s = drawing_state_of(c);
  if (!s)
    return;
  View &v = s->view;
  if (!v.enabled)
    return click(c, *s, x, y);
  // A click, a wheel turn and a click soon after are two clicks, not a double.
  v.double_press = double_click && !v.changed_since_press;
  // Cleared only after double_press has read it, so it covers the time from this press to the
  // next.
  v.changed_since_press = false;
  v.pressed = true;
  v.panning = false;
  v.press_x = x;
  v.press_y = y;
}

void drawing_motion(Control *c, int x, int y) {
  DrawingState *s = drawing_state_of(c);
  if (!s)
    return;
  View &v = s->view;
  if (v.enabled && v.pressed) {
    // The distance is tested on each axis alone: 2 pixels across and 2 down is still a click, 3
    // across is a drag.
    if (!v.panning && (std::abs(x - v.press_x) >= VIEW_DRAG_START ||
                       std::abs(y - v.press_y) >= VIEW_DRAG_START)) {
      v.panning = true;
      v.changed_since_press = true;
      v.pointer_x = v.press_x; // the drag starts where the button went down
      v.pointer_y = v.press_y;
    }
    // The step is taken from the last pointer position, so pointer_at() must store the new one
    // afterwards.
    if (v.panning && pan_view(*s, x - v.pointer_x, y - v.pointer_y))
      backend_redraw_drawing(c);
  }
  pointer_at(c, s->view, x, y);
}

void drawing_release(Control *c, int, int) { // a click is where the button went down
  DrawingState *s = drawing_state_of(c);
  if (!s || !s->view.enabled || !s->view.pressed)
    return;
  View &v = s->view;
  // Cleared before the action can run, so that the press is already over by then.
  v.pressed = false;
  if (v.panning) {
    v.panning = false;
    return;
  }
  // The first click of a double click has already run the action on its own release.
  if (!v.double_press)
    return click(c, *s, v.press_x, v.press_y);
  if (reset_view(*s)) // a double click without a drag: back to the program's scale
    backend_redraw_drawing(c);
}

void drawing_wheel(Control *c, int x, int y, int steps) {
  DrawingState *s = drawing_state_of(c);
  if (!s || !s->view.enabled || steps == 0)
    return;
  s->view.changed_since_press = true;
  // Two steps in give 1.25 * 1.25 = 1.5625, one step out gives 0.8.
  if (zoom_view(*s, x, y, std::pow(VIEW_WHEEL_STEP, steps)))
    backend_redraw_drawing(c);
  pointer_at(c, s->view, x, y);
}

bool drawing_home(Control *c) {
  DrawingState *s = drawing_state_of(c);
  if (!s || !s->view.enabled)
    return false;
  s->view.changed_since_press = true;
  if (reset_view(*s))
    backend_redraw_drawing(c);
  return true;
}

void drawing_pointer_left(Control *c) {
  DrawingState *s = drawing_state_of(c);
  if (!s || !s->view.pointer_in)
    return;
  // Cleared first, so that drawing_readout() answers null when the area is drawn again.
  s->view.pointer_in = false;
  if (s->view.enabled)
    backend_show_readout(c);
}

const char *drawing_readout(Control *c) {
  static std::string text; // one at a time: the backend draws it at once
  DrawingState *s = drawing_state_of(c);
  if (!s || !s->view.enabled || !s->view.pointer_in)
    return nullptr;
  text = readout_text(*s, s->view.pointer_x, s->view.pointer_y);
  return text.empty() ? nullptr : text.c_str();
}

} // namespace apptk

using namespace apptk;

int app_set_drawing_zoom(Control *d, int on) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  if (on != 0 && on != 1)
    return APP_DRAW_BAD_VALUE;
  // Read before enable_view(), which clears it when zoom goes off.
  const bool was_moved = s->view.moved;
  enable_view(*s, on == 1);
  // A button still held is forgotten: its release then runs no action.
  s->view.pressed = s->view.panning = false;
  if (was_moved && !s->view.moved)
    backend_redraw_drawing(d);
  else
    backend_show_readout(d);
  return APP_DRAW_OK;
}

int app_get_drawing_view(Control *d, float *xmin, float *xmax, float *ymin, float *ymax) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  double x0, x1, y0, y1;
  if (!view_range(*s, &x0, &x1, &y0, &y1))
    return APP_DRAW_NO_SCALE;
  *xmin = static_cast<float>(x0);
  *xmax = static_cast<float>(x1);
  *ymin = static_cast<float>(y0);
  *ymax = static_cast<float>(y1);
  return APP_DRAW_OK;
}
