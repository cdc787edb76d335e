// A drawing area's record and its display list (the Control's data).
#ifndef APPTK_DRAWING_RECORDS_H
#define APPTK_DRAWING_RECORDS_H

#include "display_list.h"

namespace apptk {

// A live drawing area's display list, or null.
DrawingState *drawing_state_of(Control *drawing);
// The record of a new drawing area of window at r, with its empty display
// list sized to r; null when window is not a live window, r is larger than
// APP_DRAWING_MAX_SIDE a side or memory is short.
Control *new_drawing_record(Control *window, Rect r, MenuAction action);
// Frees a drawing area's display list at deletion.
void release_drawing(Control *drawing);

} // namespace apptk

#endif
