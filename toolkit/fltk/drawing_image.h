// An image command painted with cairo: its pixels (common/image.h) copied
// one to one into the picture.
#ifndef APPTK_FLTK_DRAWING_IMAGE_H
#define APPTK_FLTK_DRAWING_IMAGE_H

#include "display_list.h"

#include <cairo.h>

namespace apptk::fltk {

void paint_image(cairo_t *cr, const DrawCommand &c, const DrawingState &s);

} // namespace apptk::fltk

#endif
