#include "drawing_records.h"

#include "records.h"

namespace apptk {

DrawingState *drawing_state_of(Control *drawing) {
  return live_control(drawing, KIND_DRAWING) ? static_cast<DrawingState *>(drawing->data) : nullptr;
}

void release_drawing(Control *drawing) {
  delete static_cast<DrawingState *>(drawing->data);
  drawing->data = nullptr;
}

} // namespace apptk
