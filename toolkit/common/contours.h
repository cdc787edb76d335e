// Contour lines of a grid of values by marching squares, as polylines in
// world coordinates added as ordinary line commands. Backend-neutral.
#ifndef APPTK_CONTOURS_H
#define APPTK_CONTOURS_H

#include "display_list.h"

#include <vector>

namespace apptk {

// The grid's values stand at the centres of the cells of an image of the
// same rectangle (image.h): z[j * nx + i] at column i, row j of nx by ny
// cells filling (x1,y1)-(x2,y2).
struct Grid {
  int nx, ny;
  const float *z;
  float x1, y1, x2, y2;
};

// The lines where the grid crosses level, joined into polylines: x and y
// get their points, a NaN point between two polylines; a closed line ends
// on its first point. A square with a NaN corner has no line (a gap); a
// saddle square (two opposite corners above) is decided by the mean of
// its corners, the same way at every level. Values equal to the level
// count as above it.
void contour_lines(const Grid &g, float level, std::vector<float> &x, std::vector<float> &y);

// One line command a level, in the colour, width and style in force.
// APP_DRAW_BAD_VALUE for nx or ny below 1 or nlev below 0.
int add_contours(DrawingState &s, const Grid &g, int nlev, const float *levels);

} // namespace apptk

#endif
