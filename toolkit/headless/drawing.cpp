// Drawing areas: the display list painted by the native renderer into the
// area's picture only when a save asks for its pixels, so a saved PNG has
// the pixels the screen would show; PDF and SVG as natively.
#include "drawing_backend.h"
#include "drawing_records.h"
#include "drawing_render.h"
#include "internal.h"

#include <cairo-pdf.h>

#include <cstdio>

namespace apptk {
namespace headless {
namespace {

cairo_status_t write_to(void *file, const unsigned char *data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE *>(file)) == length
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace

const char SVG_FONTS[] = "DejaVu Sans, Helvetica, Arial, sans-serif";

void backend_redraw_drawing(Control *drawing) {
  widgetless(drawing)->picture.stale();
}

void backend_show_readout(Control *drawing) {
  (void)drawing;
}

bool backend_render_rgb(Control *drawing, const DrawingState &s, std::vector<unsigned char> &rgb) {
  return picture_rgb(widgetless(drawing)->picture, s, drawing->font->size, rgb);
}

bool write_pdf(Control *drawing, const DrawingState &s, std::FILE *out, std::string &why) {
  cairo_surface_t *pdf = cairo_pdf_surface_create_for_stream(write_to, out, s.width, s.height);
  cairo_t *cr = cairo_create(pdf);
  paint_display_list(cr, s, drawing->font->size);
  cairo_destroy(cr);
  cairo_surface_finish(pdf);
  const cairo_status_t status = cairo_surface_status(pdf);
  cairo_surface_destroy(pdf);
  if (status == CAIRO_STATUS_SUCCESS)
    return true;
  why = status == CAIRO_STATUS_WRITE_ERROR ? "the file could not be written"
                                           : cairo_status_to_string(status);
  return false;
}

Control *app_new_drawing(Control *window, Rect r, MenuAction action) {
  Control *c = new_drawing_record(window, r, action);
  return c && add_to_window(window, c) ? c : nullptr;
}

} // namespace headless
} // namespace apptk
