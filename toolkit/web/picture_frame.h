// An area's picture as the page receives it (drawing_image.cpp): the
// rectangle that changed since the picture last sent, as a PNG at zlib's
// fastest level, which the page decodes and paints at the rectangle's place.
#ifndef APPTK_WEB_PICTURE_FRAME_H
#define APPTK_WEB_PICTURE_FRAME_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace apptk::web {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// The smallest rectangle holding every pixel where now and before differ,
// both width by height pixels of 0x??RRGGBB words (the top byte unused),
// words a row; empty when they are the same.
PixelRect changed_rect(const std::uint32_t *now, const std::uint32_t *before, int width, int height,
                       std::size_t words);

// The rectangle r of the picture (0x??RRGGBB words, words a row) as an RGB
// PNG in out (replaced). False, with why, when the encoder fails.
bool encode_png(const std::uint32_t *pixels, std::size_t words, PixelRect r,
                std::vector<unsigned char> &out, std::string &why);

} // namespace apptk::web

#endif
