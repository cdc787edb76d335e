// The legend's box: where it goes in the frame and how large it is, from
// the entries' text widths and the area's line height. Backend-neutral.
#ifndef APPTK_LEGEND_H
#define APPTK_LEGEND_H

#include "display_list.h"

namespace apptk {

constexpr int LEGEND_MARGIN = 8;  // from the frame's sides
constexpr int LEGEND_PAD = 6;     // inside the box, around the rows
constexpr int LEGEND_SAMPLE = 28; // a line's sample, in pixels
constexpr int LEGEND_GAP = 6;     // between the sample and the text

struct LegendBox {
  int left, top, width, height, row; // row: the height of one entry
};

// The box of entries at position (APP_LEGEND_*) inside frame f.
LegendBox legend_box(const std::vector<LegendEntry> &entries, int position, int line_height,
                     const Frame &f);

} // namespace apptk

#endif
