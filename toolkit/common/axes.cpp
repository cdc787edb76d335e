// Axes: the plot frame, round ticks with their values and the two labels,
// added as pixel commands for the scale in force.
#include "display_list.h"
#include "ticks.h"

#include <cmath>
#include <new>

namespace apptk {

namespace {

constexpr int TICK_LENGTH = 4;
constexpr int X_PIXELS_A_TICK = 60; // room for a value such as "-2.0E+05"
constexpr int Y_PIXELS_A_TICK = 40;
constexpr int X_VALUE_BASELINE = 17; // below the frame
constexpr int X_LABEL_BASELINE = 34;
constexpr int Y_VALUE_GAP = 7;       // right end of a value, left of the frame
constexpr int Y_VALUE_RAISE = 4;     // baseline below the tick: about half a digit
constexpr int Y_LABEL_BASELINE = 14; // column of the turned label's baseline

} // namespace

int add_axes(DrawingState &s, const char *xlabel, const char *ylabel) {
  if (!s.scale.world)
    return NO_SCALE;
  const Mapping world = s.map;
  const Scale scale = s.scale;
  const std::size_t before = s.commands.size(); // all or nothing
  const Frame f = plot_frame(s);
  s.map = Mapping{}; // ticks and values go in pixels, outside the frame's clip
  s.in_world = false;
  s.scale.world = false; // made again, not remapped, at a new size
  const int text_size = s.text_size;
  const LineStyle dash = s.dash;
  s.text_size = 0; // the area's font, solid lines
  s.dash = LINE_SOLID;
  int result = add_box(s, static_cast<float>(f.left), static_cast<float>(f.top),
                       static_cast<float>(f.right), static_cast<float>(f.bottom), false);

  const Ticks xt = round_ticks(scale.xmin, scale.xmax, (f.right - f.left) / X_PIXELS_A_TICK);
  for (double v : xt.values) {
    if (result != DRAWN)
      break;
    const float px = static_cast<float>(std::rint(world.px(static_cast<float>(v))));
    result = add_line(s, px, static_cast<float>(f.bottom), px,
                      static_cast<float>(f.bottom + TICK_LENGTH));
    if (result == DRAWN)
      result = add_text(s, px, static_cast<float>(f.bottom + X_VALUE_BASELINE),
                        tick_label(v, xt).c_str(), ALIGN_CENTRE);
  }
  const Ticks yt = round_ticks(scale.ymin, scale.ymax, (f.bottom - f.top) / Y_PIXELS_A_TICK);
  for (double v : yt.values) {
    if (result != DRAWN)
      break;
    const float py = static_cast<float>(std::rint(world.py(static_cast<float>(v))));
    result =
        add_line(s, static_cast<float>(f.left - TICK_LENGTH), py, static_cast<float>(f.left), py);
    if (result == DRAWN)
      result = add_text(s, static_cast<float>(f.left - Y_VALUE_GAP), py + Y_VALUE_RAISE,
                        tick_label(v, yt).c_str(), ALIGN_RIGHT);
  }
  if (result == DRAWN && xlabel && *xlabel)
    result = add_text(s, (f.left + f.right) / 2.0f, static_cast<float>(f.bottom + X_LABEL_BASELINE),
                      xlabel, ALIGN_CENTRE);
  if (result == DRAWN && ylabel && *ylabel)
    result = add_text(s, static_cast<float>(Y_LABEL_BASELINE), (f.top + f.bottom) / 2.0f, ylabel,
                      ALIGN_CENTRE, true);
  s.map = world;
  s.in_world = true;
  s.text_size = text_size;
  s.dash = dash;
  s.scale = scale;
  if (result == DRAWN) {
    try { // kept so that a new size makes them again for its frame
      s.axes.push_back(
          {before, s.commands.size() - before, scale, xlabel ? xlabel : "", ylabel ? ylabel : ""});
    } catch (const std::bad_alloc &) {
      result = NO_MEMORY;
    }
  }
  if (result != DRAWN)
    truncate(s, before);
  return result;
}

} // namespace apptk
