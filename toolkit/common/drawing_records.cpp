/*
 * Ties a drawing area's control record to the display list held in its data pointer. The list is
 * allocated before the record, so when no record can be made only the list has to be deleted; once
 * attached it belongs to the record until release_drawing frees it.
 */
#include "drawing_records.h"

#include "containers.h"
#include "records.h"

#include <algorithm>

#include <new>

namespace apptk {

DrawingState *drawing_state_of(Control *drawing) {
  return live_control(drawing, KIND_DRAWING) ? static_cast<DrawingState *>(drawing->data) : nullptr;
}

Control *new_drawing_record(Control *window, Rect r, MenuAction action) {
  if (!holds_controls(window) || r.width > APP_DRAWING_MAX_SIDE || r.height > APP_DRAWING_MAX_SIDE)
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
  enter_container(c);
  // r met this limit above, so this catches an area that enter_container left larger. The minimum
  // sizes come down too, and the display list is sized only afterwards.
  if (c->area.width > APP_DRAWING_MAX_SIDE || c->area.height > APP_DRAWING_MAX_SIDE) {
    c->area.width = std::min<int>(c->area.width, APP_DRAWING_MAX_SIDE);
    c->area.height = std::min<int>(c->area.height, APP_DRAWING_MAX_SIDE);
    c->min_width = std::min<int>(c->min_width, APP_DRAWING_MAX_SIDE);
    c->min_height = std::min<int>(c->min_height, APP_DRAWING_MAX_SIDE);
  }
  set_area_size(*s, c->area.width, c->area.height);
  return c;
}

void release_drawing(Control *drawing) {
  delete static_cast<DrawingState *>(drawing->data);
  drawing->data = nullptr;
}

} // namespace apptk
