// Fonts: each font's printable single-byte characters are measured once
// into its record; a text made only of them is summed from that table, any
// other byte (UTF-8 sequences, control codes) goes to the backend.
#ifndef APPTK_FONTS_H
#define APPTK_FONTS_H

#include "records.h"

namespace apptk {

// A font record of the backend's face and size, its table filled.
AppFont *new_font(int face, int size);
bool live_font(const AppFont *f);

// The backend's measurements (its fonts.cpp), in pixels.
int backend_font_height(const AppFont *f);
int backend_text_width(const AppFont *f, const char *text, int len);

} // namespace apptk

#endif
