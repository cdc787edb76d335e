// What each backend's drawing.cpp gives the common drawing operations.
#ifndef APPTK_DRAWING_BACKEND_H
#define APPTK_DRAWING_BACKEND_H

#include "display_list.h"
#include "records.h"

#include <cstdio>
#include <string>
#include <vector>

namespace apptk {

// The area shows its display list again (soon, not necessarily at once).
void backend_redraw_drawing(Control *drawing);

// The list drawn at the area's size as rows of RGB bytes, the very pixels
// the screen shows. False when the system refuses the picture.
bool backend_render_rgb(Control *drawing, const DrawingState &s, std::vector<unsigned char> &rgb);

// The backend's PDF writer, null where it writes none: the list drawn as a
// PDF into out, at the area's size in points (false with why when that failed).
using PdfWriter = bool (*)(Control *drawing, const DrawingState &s, std::FILE *out,
                           std::string &why);
extern const PdfWriter BACKEND_PDF_WRITER;

// The font families an SVG names for the backend's drawing font.
extern const char BACKEND_SVG_FONTS[];

} // namespace apptk

#endif
