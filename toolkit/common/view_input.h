// A drawing area's mouse and keys as each backend delivers them: a click,
// and with zoom on the wheel, a drag, a double click, Home and the pointer
// for the readout. Shared so that every backend behaves alike.
#ifndef APPTK_VIEW_INPUT_H
#define APPTK_VIEW_INPUT_H

#include "app.h"

namespace apptk {

// The left button went down at x, y (pixels of the area); double_click: the
// second press of a double click. Zoom off: the click, its action at once.
void drawing_press(Control *drawing, int x, int y, bool double_click);
// The pointer is at x, y inside the area, the left button down or not.
void drawing_motion(Control *drawing, int x, int y);
// The left button came up: a press that did not drag is a click.
void drawing_release(Control *drawing, int x, int y);
// Wheel steps at x, y: above 0 away from the user (zoom in), below 0 out.
void drawing_wheel(Control *drawing, int x, int y, int steps);
// Home: back to the program's scale. False (not used) with zoom off.
bool drawing_home(Control *drawing);
// The pointer left the area.
void drawing_pointer_left(Control *drawing);
// The readout to show now, or null (zoom off, the pointer outside, no
// scale); valid until the next call for any area.
const char *drawing_readout(Control *drawing);

} // namespace apptk

#endif
