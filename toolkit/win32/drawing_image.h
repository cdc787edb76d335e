// An image command blitted into a device context: its pixels
// (common/image.h) copied one to one.
#ifndef APPTK_WIN32_DRAWING_IMAGE_H
#define APPTK_WIN32_DRAWING_IMAGE_H

#include "display_list.h"

#include <windows.h>

namespace apptk::win32 {

void draw_image(HDC dc, const DrawCommand &c, const DrawingState &s);

} // namespace apptk::win32

#endif
