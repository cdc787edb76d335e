// Drawing a display list with FLTK: on the screen, and into an offscreen
// picture for saving.
#ifndef APPTK_FLTK_DRAWING_RENDER_H
#define APPTK_FLTK_DRAWING_RENDER_H

#include "display_list.h"
#include "records.h"

#include <vector>

namespace apptk {

// Draws the whole list, white background first, with the area's top-left
// corner at (ox, oy) of the current surface, clipped to the area.
void draw_display_list(const DrawingState &s, const AppFont *font, int ox, int oy);

// The list drawn offscreen at the area's size, as rows of RGB bytes, the
// same pixels the screen shows. False when X refuses the picture.
bool render_rgb(const DrawingState &s, const AppFont *font, std::vector<unsigned char> &rgb);

} // namespace apptk

#endif
