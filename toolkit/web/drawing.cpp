// Drawing areas on the page: the area's picture is painted here by the
// native renderer (the pixels SAVE_DRAWING writes) and sent when it changed,
// as the part that changed (drawing_render.cpp); the page's pointer and Home
// run the common view input, as the native areas do.
#include "drawing_backend.h"
#include "drawing_records.h"
#include "internal.h"
#include "page_sync.h"
#include "pictures.h"
#include "show_changes.h"
#include "view_input.h"

#include <algorithm>
#include <string>

namespace apptk {
namespace web {
namespace {

// Far outside any area: keeps a page's number within the view's arithmetic.
constexpr long long POINTER_LIMIT = 1 << 20;
// Wheel steps at most in one message.
constexpr long long WHEEL_LIMIT = 10;

bool pointer_field(const nlohmann::json &m, const char *name, int &value) {
  long long v = 0;
  if (!int_field(m, name, v))
    return false;
  value = static_cast<int>(std::clamp(v, -POINTER_LIMIT, POINTER_LIMIT));
  return true;
}

} // namespace

void backend_redraw_drawing(Control *drawing) {
  headless::backend_redraw_drawing(drawing);
  picture_changed(drawing);
  show_change();
}

// The readout is part of the area's description: the page draws it over
// the canvas, so the canvas always holds the saved picture's pixels.
void backend_show_readout(Control *drawing) {
  page_update(drawing);
}

Control *new_drawing(Control *window, Rect r, MenuAction action) {
  Control *c = page_added(headless::new_drawing(window, r, action));
  if (c)
    picture_new(c);
  return c;
}

void describe_DRAWING(Control *c, nlohmann::json &out) {
  const DrawingState *s = drawing_state_of(c);
  out["zoom"] = s && s->view.enabled;
  const char *readout = drawing_readout(c);
  out["readout"] = readout ? readout : "";
}

// {"t":"mouse","id":H,"type":T,"x":n,"y":n} with T down, double (the
// second press of a double click), up, move or leave (no x, y), and wheel
// with "steps" (above 0: away from the user); {"t":"key","id":H,"key":"Home"}.
void on_DRAWING_message(Control *c, const nlohmann::json &m) {
  std::string t, type;
  string_field(m, "t", t);
  if (t == "key") {
    std::string key;
    if (!string_field(m, "key", key))
      return;
    if (key != "Home" || !drawing_home(c))
      ignored(m, "a drawing area takes Home only, with zoom on");
    return;
  }
  if (t != "mouse")
    return ignored(m, "a drawing area takes the mouse and Home only");
  if (!string_field(m, "type", type))
    return;
  if (type == "leave")
    return drawing_pointer_left(c);
  int x = 0, y = 0;
  if (!pointer_field(m, "x", x) || !pointer_field(m, "y", y))
    return;
  if (type == "down" || type == "double") {
    drawing_press(c, x, y, type == "double");
  } else if (type == "up") {
    drawing_release(c, x, y);
  } else if (type == "move") {
    drawing_motion(c, x, y);
  } else if (type == "wheel") {
    long long steps = 0;
    if (!int_field(m, "steps", steps))
      return;
    drawing_wheel(c, x, y, static_cast<int>(std::clamp(steps, -WHEEL_LIMIT, WHEEL_LIMIT)));
  } else {
    ignored(m, "unknown mouse type");
  }
}

} // namespace web
} // namespace apptk
