// Zoom and pan of a drawing area: the part of the program's scale that the
// plot frame shows, changed by the wheel, a drag and Home. Display-free: the
// backends turn the mouse and keys into these calls and paint the result.
#ifndef APPTK_VIEW_H
#define APPTK_VIEW_H

#include <string>

namespace apptk {

struct DrawingState;
struct Mapping;
struct Scale;

// The range shown, in the program's world coordinates. Kept in double: a
// view far into a scale is narrower than a float tells apart.
struct View {
  bool enabled = false; // the mouse zooms and pans (SET_DRAWING_ZOOM 1)
  bool moved = false;   // the range differs from the program's scale
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  // The pointer, for the readout and a drag (pixels of the area).
  bool pointer_in = false;
  int pointer_x = 0, pointer_y = 0;
  bool pressed = false, panning = false; // the left button is down; it has dragged
  bool changed_since_press = false;      // a wheel, drag or Home since the last press
  bool double_press = false;             // the press is a double click's second
  int press_x = 0, press_y = 0;
};

// How far a view may go from the program's scale: a span at least
// VIEW_MIN_SPAN and at most VIEW_MAX_SPAN times the program's.
constexpr double VIEW_MIN_SPAN = 1e-6;
constexpr double VIEW_MAX_SPAN = 1e6;
// One wheel step zooms in (or out) by this factor.
constexpr double VIEW_WHEEL_STEP = 1.25;
// A press becomes a drag once the pointer is this many pixels away.
constexpr int VIEW_DRAG_START = 3;

// Turns the mouse's zoom and pan on or off; off returns to the program's
// scale.
void enable_view(DrawingState &s, bool on);
// Each returns false and changes nothing without a world scale, or where
// the view would not change (at a limit, a move of no pixels). Otherwise
// the commands are mapped anew and the axes made again for the new view.
// Zooms by factor (above 1 in, below 1 out) keeping the world point under
// pixel px, py of the area where it is.
bool zoom_view(DrawingState &s, double px, double py, double factor);
// Moves the view so that what was under a pixel is dx, dy pixels further.
bool pan_view(DrawingState &s, double dx, double dy);
// Back to the program's scale.
bool reset_view(DrawingState &s);
// The range shown; false without a world scale.
bool view_range(const DrawingState &s, double *xmin, double *xmax, double *ymin, double *ymax);

// The mapping of what was drawn in the scale `drawn` under the view: the
// program's own mapping where the view has not moved.
Mapping view_mapping(const DrawingState &s, const Scale &drawn);
// The scale `drawn` as far as the view shows it (for the axes' ticks).
Scale view_scale(const DrawingState &s, const Scale &drawn);

// The readout shown while the pointer is at pixel px, py of the area: its
// world point, e.g. "x = 2.5  y = -0.125"; empty without a world scale.
// The value of an image's cell under the pointer joins it here.
std::string readout_text(const DrawingState &s, int px, int py);

} // namespace apptk

#endif
