#include "drawing_image.h"

#include "image.h"

namespace apptk::fltk {

void paint_image(cairo_t *cr, const DrawCommand &c, const DrawingState &s) {
  ImagePixels p;
  if (!rasterise_image(c, s.width, s.height, p))
    return;
  // 0xFFRRGGBB words are cairo's RGB24 pixels; a whole pixel place, so the
  // nearest filter copies them unchanged.
  const int stride = p.width * 4;
  if (cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, p.width) != stride)
    return;
  cairo_surface_t *image =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char *>(p.pixels.data()),
                                          CAIRO_FORMAT_RGB24, p.width, p.height, stride);
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_set_source_surface(cr, image, p.x, p.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, p.x, p.y, p.width, p.height);
    cairo_fill(cr);
  }
  cairo_surface_destroy(image);
}

} // namespace apptk::fltk
