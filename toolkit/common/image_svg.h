// An image command in an SVG document: one <image> of the cell grid as a
// PNG (one pixel a cell) stretched over the rectangle, drawn pixelated so
// that cells keep sharp edges. Backend-neutral.
#ifndef APPTK_IMAGE_SVG_H
#define APPTK_IMAGE_SVG_H

#include "display_list.h"

#include <cstdio>
#include <string>
#include <vector>

namespace apptk {

// Written in the SVG's half-pixel shifted group; false when the PNG could
// not be made (nothing written).
bool write_svg_image(std::FILE *out, const DrawCommand &c);

// The cells' colours as RGB rows top to bottom as the picture shows them.
void image_cell_rgb(const DrawCommand &c, std::vector<unsigned char> &rgb);

// Base64 of bytes (for a data URI).
std::string base64(const std::vector<unsigned char> &bytes);

} // namespace apptk

#endif
