// Images of 2-D fields: the image command (cells kept as floats, a world
// rectangle), its pixels for the area as it is now, the colour bar beside
// the frame and the value under a point. Backend-neutral: every backend,
// the PNG and the SVG take their pixels from here.
#ifndef APPTK_IMAGE_H
#define APPTK_IMAGE_H

#include "display_list.h"

#include <cstdint>
#include <vector>

namespace apptk {

// Adds z (nx by ny cells, z[j * nx + i] at column i, row j) filling the
// rectangle (x1,y1)-(x2,y2): cell (0,0) at the (x1,y1) corner, (nx-1, ny-1)
// at (x2,y2); values clamped into zmin..zmax by the colour map in force.
// APP_DRAW_BAD_VALUE for nx or ny below 1 or zmin not below zmax.
int add_image(DrawingState &s, int nx, int ny, const float *z, float zmin, float zmax, float x1,
              float y1, float x2, float y2);
// The map of the images that follow (colormap.h's names); false: unknown.
bool set_color_map(DrawingState &s, const char *name);
// A bar right of the frame in the last image's map, with ticks and values
// over its zmin..zmax and the label beside it; the frame's right margin
// grows to make room. APP_DRAW_NO_IMAGE when no image is drawn.
int add_color_bar(DrawingState &s, const char *label);
// The same for a given range and map (made again at a new size).
int add_color_bar_for(DrawingState &s, const char *label, float zmin, float zmax, ColorMap map);

// The right margin that holds a colour bar, its values and its label.
constexpr int COLOR_BAR_MARGIN = 110;

// An image's pixels in the area: 0xFFRRGGBB, rows top to bottom, width
// pixels a row, placed with its top-left pixel at (x, y).
struct ImagePixels {
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// The pixels of image command c for an area of width by height: each pixel
// takes the colour of the cell under its centre, the rectangle's edges
// extended by half a pixel so that a rectangle over the whole scale fills
// the frame; clipped to the frame (a world image) and to the area. False,
// out untouched, when none shows or memory is short.
bool rasterise_image(const DrawCommand &c, int width, int height, ImagePixels &out);

// The value of the cell under world point (x, y) of the last image there
// (NaN for a cell without one); false when no image is under it.
bool image_value_at(const DrawingState &s, double x, double y, float *z);

} // namespace apptk

#endif
