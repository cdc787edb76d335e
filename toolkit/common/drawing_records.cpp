#include "drawing_records.h"

#include "records.h"

#include <new>

namespace apptk {

DrawingState *drawing_state_of(Control *drawing) {
  return live_control(drawing, KIND_DRAWING) ? static_cast<DrawingState *>(drawing->data) : nullptr;
}

Control *new_drawing_record(Control *window, Rect r, MenuAction action) {
  if (!live_control(window, KIND_WINDOW) || r.width > APP_DRAWING_MAX_SIDE ||
      r.height > APP_DRAWING_MAX_SIDE)
    return nullptr;
  DrawingState *s = new (std::nothrow) DrawingState;
  if (!s)
    return nullptr;
  Control *c = new_control(window->app, window, KIND_DRAWING, "");
  if (!c) {
    delete s;
    return nullptr;
  }
  c->area = r;
  c->action = action;
  c->data = s; // released with the record
  set_area_size(*s, r.width, r.height);
  return c;
}

void release_drawing(Control *drawing) {
  delete static_cast<DrawingState *>(drawing->data);
  drawing->data = nullptr;
}

} // namespace apptk
