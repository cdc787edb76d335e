// Drawing areas: the display list painted by the native renderer into the
// area's picture only when a save asks for its pixels, so a saved PNG has
// the pixels the screen would show; PDF and SVG are written as natively
// (the table takes the native PDF writer).
#include "drawing_backend.h"
#include "drawing_records.h"
#include "drawing_render.h"
#include "internal.h"

namespace apptk::headless {

void backend_redraw_drawing(Control *drawing) {
  widgetless(drawing)->picture.stale();
}

void backend_show_readout(Control *drawing) {
  (void)drawing;
}

bool backend_render_rgb(Control *drawing, const DrawingState &s, std::vector<unsigned char> &rgb) {
#ifdef _WIN32
  Picture &picture = widgetless(drawing)->picture;
  if (!picture.update(s, drawing->font))
    return false;
  picture.rgb(rgb);
  return true;
#else
  return fltk::picture_rgb(widgetless(drawing)->picture, s, drawing->font->size, rgb);
#endif
}

Control *new_drawing(Control *window, Rect r, MenuAction action) {
  Control *c = new_drawing_record(window, r, action);
  return c && add_to_window(window, c) ? c : nullptr;
}

} // namespace apptk::headless
