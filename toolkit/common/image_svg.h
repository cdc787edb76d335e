// An image command in an SVG document: one <image> of the cell grid as a
// PNG stretched over the rectangle, drawn pixelated so that cells keep
// sharp edges. Readers that smooth it anyway (librsvg does) blur only a
// pixel at each cell's edge: a cell is as many pixels of the PNG as it
// covers on the screen, whole, or one where it covers less. Backend-neutral.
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

// The cells' colours as RGB rows top to bottom as the picture shows them,
// each cell repeated across pixels times and down lines times.
void image_cell_rgb(const DrawCommand &c, int pixels, int lines, std::vector<unsigned char> &rgb);

// Base64 of bytes (for a data URI).
std::string base64(const std::vector<unsigned char> &bytes);

} // namespace apptk

#endif
