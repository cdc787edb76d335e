// Drawing one line of text of any length with FLTK: only the characters
// that can show are handed to it.
#ifndef APPTK_FLTK_TEXT_DRAW_H
#define APPTK_FLTK_TEXT_DRAW_H

#include "records.h"

#include <cstddef>

namespace apptk::fltk {

// Texts up to this many bytes are handed to FLTK whole, as they always were.
constexpr std::size_t WHOLE_TEXT_BYTES = 1024;

// The advance of a line of text in font f (FLTK's current font), in pixels.
long long line_advance(const AppFont *f, const char *text, std::size_t len);

// Draws a line of text in font f (FLTK's current font) and the current
// colour from (x, y), its baseline's start, rightwards, or upwards when
// vertical; FLTK is handed only the characters that reach into the columns
// (rows, when vertical) from..to. FLTK draws nothing of a text over 4,096
// bytes, and X refuses far longer ones.
void draw_line_within(const AppFont *f, const char *text, std::size_t len, long long x, long long y,
                      bool vertical, int from, int to);

} // namespace apptk::fltk

#endif
