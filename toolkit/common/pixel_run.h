// A run of pixel commands (axes, grid, title, legend) added from the state
// in force: the state is set to pixels and restored after, and the commands
// are kept as a run that a new size makes again. Backend-neutral.
#ifndef APPTK_PIXEL_RUN_H
#define APPTK_PIXEL_RUN_H

#include "display_list.h"

#include <new>
#include <utility>

namespace apptk {

struct PixelRun {
  DrawingState &s;
  Mapping world;
  Scale scale;
  std::uint8_t red, green, blue;
  std::int32_t width;
  LineStyle dash;
  MarkerShape shape;
  int marker_size, text_size;
  std::size_t before;
  // clipped: kept inside the frame (a grid), else drawn over the margins.
  PixelRun(DrawingState &state, bool clipped)
      : s(state), world(state.map), scale(state.scale), red(state.red), green(state.green),
        blue(state.blue), width(state.line_width), dash(state.dash), shape(state.shape),
        marker_size(state.marker_size), text_size(state.text_size), before(state.commands.size()) {
    s.map = Mapping{};
    s.in_world = clipped;
    s.scale.world = false; // made again, not remapped, at a new size
    s.text_size = 0;       // the area's font, solid lines
    s.dash = LINE_SOLID;
  }
  PixelRun(const PixelRun &) = delete;
  PixelRun &operator=(const PixelRun &) = delete;
  // Restores the state; keeps the commands as run (all or nothing).
  int end(int result, AxesRun run) {
    s.map = world;
    s.scale = scale;
    s.in_world = scale.world;
    s.red = red, s.green = green, s.blue = blue;
    s.line_width = width;
    s.dash = dash;
    s.shape = shape;
    s.marker_size = marker_size;
    s.text_size = text_size;
    if (result == DRAWN) {
      run.first = before;
      run.count = s.commands.size() - before;
      run.scale = scale;
      try {
        s.axes.push_back(std::move(run));
      } catch (const std::bad_alloc &) {
        result = NO_MEMORY;
      }
    }
    if (result != DRAWN)
      truncate(s, before);
    return result;
  }
};

} // namespace apptk

#endif
