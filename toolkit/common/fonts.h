// Fonts: each font's printable single-byte characters are measured once
// into its record; a text made only of them is summed from that table, any
// other byte (UTF-8 sequences, control codes) goes to the backend.
#ifndef APPTK_FONTS_H
#define APPTK_FONTS_H

#include "backend.h"
#include "records.h"

namespace apptk {

// A font record of the backend's face and size, its table filled.
AppFont *new_font(int face, int size);
bool live_font(const AppFont *f);

} // namespace apptk

#endif
