// The legend: a white box with a thin grey border in a corner of the frame,
// one row an entry: a sample drawn as the series was (a line in its colour,
// style and width, or one of its markers), then its text in black.
#include "legend.h"
#include "pixel_run.h"

#include <algorithm>

namespace apptk {

LegendBox legend_box(const std::vector<LegendEntry> &entries, int position, int line_height,
                     const Frame &f) {
  LegendBox b{};
  int text = 0;
  b.row = std::max(line_height, 1) + 4;
  for (const LegendEntry &e : entries) {
    text = std::max(text, e.text_width);
    b.row = std::max(b.row, (e.kind == DRAW_MARKERS ? e.marker_size : e.width) + 4);
  }
  b.width = 2 * LEGEND_PAD + LEGEND_SAMPLE + LEGEND_GAP + text;
  b.height = 2 * LEGEND_PAD + b.row * static_cast<int>(entries.size());
  const bool right = position == APP_LEGEND_UPPER_RIGHT || position == APP_LEGEND_LOWER_RIGHT;
  const bool upper = position == APP_LEGEND_UPPER_RIGHT || position == APP_LEGEND_UPPER_LEFT;
  b.left = right ? f.right - LEGEND_MARGIN - b.width : f.left + LEGEND_MARGIN;
  b.top = upper ? f.top + LEGEND_MARGIN : f.bottom - LEGEND_MARGIN - b.height;
  return b;
}

int add_legend(DrawingState &s, int position, int line_height) {
  if (position < APP_LEGEND_UPPER_RIGHT || position > APP_LEGEND_LOWER_RIGHT)
    return APP_DRAW_BAD_VALUE;
  const Frame f = plot_frame(s);
  AxesRun r{};
  r.kind = RUN_LEGEND;
  r.position = position;
  r.line_height = line_height;
  try {
    r.entries = s.legend;
  } catch (const std::bad_alloc &) {
    return NO_MEMORY;
  }
  PixelRun run(s, false); // the entries' own attributes, the state's restored after
  int result = DRAWN;
  if (!r.entries.empty()) {
    const LegendBox b = legend_box(r.entries, position, line_height, f);
    const float x1 = static_cast<float>(b.left), y1 = static_cast<float>(b.top);
    const float x2 = static_cast<float>(b.left + b.width),
                y2 = static_cast<float>(b.top + b.height);
    s.line_width = 1;
    s.dash = LINE_SOLID;
    set_color(s, 255, 255, 255);
    result = add_box(s, x1, y1, x2, y2, true);
    set_color(s, 160, 160, 160);
    if (result == DRAWN)
      result = add_box(s, x1, y1, x2, y2, false);
    float mid = y1 + LEGEND_PAD + b.row / 2.0f;
    for (const LegendEntry &e : r.entries) {
      if (result != DRAWN)
        break;
      const float sx = x1 + LEGEND_PAD, cy = std::rint(mid);
      set_color(s, e.red, e.green, e.blue);
      s.line_width = e.width;
      s.dash = e.dash;
      s.shape = e.shape;
      s.marker_size = e.marker_size;
      if (e.kind == DRAW_MARKERS) {
        const float mx = sx + LEGEND_SAMPLE / 2.0f;
        result = add_points_only(s, DRAW_MARKERS, 1, &mx, &cy);
      } else {
        result = add_line(s, sx, cy, sx + LEGEND_SAMPLE, cy);
      }
      set_color(s, 0, 0, 0);
      if (result == DRAWN) // baseline about a third of the line below the middle
        result = add_text(s, sx + LEGEND_SAMPLE + LEGEND_GAP, std::rint(mid + line_height / 3.0f),
                          e.text.c_str());
      mid += b.row;
    }
  }
  return run.end(result, std::move(r));
}

} // namespace apptk
