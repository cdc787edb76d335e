// Axes, grid and title: the plot frame, ticks with their values and the two
// labels, light lines at the ticks, a title above the frame; added as pixel
// commands for the scale in force and kept as runs made again at a new size.
#include "display_list.h"
#include "pixel_run.h"
#include "ticks.h"

#include <cmath>
#include <new>

namespace apptk {

namespace {

constexpr int TICK_LENGTH = 4;
constexpr int MINOR_TICK_LENGTH = 2;
constexpr int X_PIXELS_A_TICK = 60; // room for a value such as "-2.0E+05"
constexpr int Y_PIXELS_A_TICK = 40;
constexpr int X_VALUE_BASELINE = 17; // below the frame
constexpr int X_LABEL_BASELINE = 34;
constexpr int Y_VALUE_GAP = 7;       // right end of a value, left of the frame
constexpr int Y_VALUE_RAISE = 4;     // baseline below the tick: about half a digit
constexpr int Y_LABEL_BASELINE = 14; // column of the turned label's baseline
constexpr int TITLE_RAISE = 6;       // the title's baseline above the frame
// Grid lines: major ticks, and the lighter 2..9 of a log axis.
constexpr std::uint8_t GRID_GREY = 215, MINOR_GRID_GREY = 236;

AxisTicks x_ticks(const Scale &scale, const Frame &f) {
  return axis_ticks(scale.xmin, scale.xmax, x_tick_intervals(f), scale.xlog);
}

AxisTicks y_ticks(const Scale &scale, const Frame &f) {
  return axis_ticks(scale.ymin, scale.ymax, y_tick_intervals(f), scale.ylog);
}

// The pixel column or row of a tick value, or a negative one off the axis.
float column(const Mapping &world, double v) {
  return static_cast<float>(std::rint(world.px(v)));
}
float row(const Mapping &world, double v) {
  return static_cast<float>(std::rint(world.py(v)));
}

AxesRun run_of(RunKind kind) {
  AxesRun r{};
  r.kind = kind;
  return r;
}

} // namespace

int x_tick_intervals(const Frame &f) {
  return (f.right - f.left) / X_PIXELS_A_TICK;
}

int y_tick_intervals(const Frame &f) {
  return (f.bottom - f.top) / Y_PIXELS_A_TICK;
}

int add_axes(DrawingState &s, const char *xlabel, const char *ylabel) {
  if (!s.scale.world)
    return NO_SCALE;
  const Frame f = plot_frame(s);
  const AxisTicks xt = x_ticks(s.scale, f), yt = y_ticks(s.scale, f);
  PixelRun run(s, false);
  const Mapping &world = run.world;
  const float left = static_cast<float>(f.left), right = static_cast<float>(f.right);
  const float top = static_cast<float>(f.top), bottom = static_cast<float>(f.bottom);
  int result = add_box(s, left, top, right, bottom, false);

  for (std::size_t i = 0; i < xt.major.size() && result == DRAWN; ++i) {
    const float px = column(world, xt.major[i]);
    result = add_line(s, px, bottom, px, bottom + TICK_LENGTH);
    if (result == DRAWN)
      result = add_text(s, px, bottom + X_VALUE_BASELINE, xt.labels[i].c_str(), ALIGN_CENTRE);
  }
  for (std::size_t i = 0; i < xt.minor.size() && result == DRAWN; ++i) {
    const float px = column(world, xt.minor[i]);
    result = add_line(s, px, bottom, px, bottom + MINOR_TICK_LENGTH);
  }
  for (std::size_t i = 0; i < yt.major.size() && result == DRAWN; ++i) {
    const float py = row(world, yt.major[i]);
    result = add_line(s, left - TICK_LENGTH, py, left, py);
    if (result == DRAWN)
      result =
          add_text(s, left - Y_VALUE_GAP, py + Y_VALUE_RAISE, yt.labels[i].c_str(), ALIGN_RIGHT);
  }
  for (std::size_t i = 0; i < yt.minor.size() && result == DRAWN; ++i) {
    const float py = row(world, yt.minor[i]);
    result = add_line(s, left - MINOR_TICK_LENGTH, py, left, py);
  }
  if (result == DRAWN && xlabel && *xlabel)
    result = add_text(s, (left + right) / 2.0f, bottom + X_LABEL_BASELINE, xlabel, ALIGN_CENTRE);
  if (result == DRAWN && ylabel && *ylabel)
    result = add_text(s, static_cast<float>(Y_LABEL_BASELINE), (top + bottom) / 2.0f, ylabel,
                      ALIGN_CENTRE, true);
  AxesRun r = run_of(RUN_AXES);
  try {
    r.xlabel = xlabel ? xlabel : "";
    r.ylabel = ylabel ? ylabel : "";
  } catch (const std::bad_alloc &) {
    result = NO_MEMORY;
  }
  return run.end(result, std::move(r));
}

int add_grid(DrawingState &s) {
  if (!s.scale.world)
    return NO_SCALE;
  const Frame f = plot_frame(s);
  const AxisTicks xt = x_ticks(s.scale, f), yt = y_ticks(s.scale, f);
  PixelRun run(s, true); // clipped to the frame
  s.line_width = 1;
  const float left = static_cast<float>(f.left), right = static_cast<float>(f.right);
  const float top = static_cast<float>(f.top), bottom = static_cast<float>(f.bottom);
  int result = DRAWN;
  // The lighter lines first, so that a major one crossing them stays whole.
  for (int major = 0; major < 2 && result == DRAWN; ++major) {
    const std::uint8_t grey = major ? GRID_GREY : MINOR_GRID_GREY;
    set_color(s, grey, grey, grey);
    for (double v : major ? xt.major : xt.minor) {
      const float px = column(run.world, v);
      if (result == DRAWN && px > left && px < right)
        result = add_line(s, px, top, px, bottom);
    }
    for (double v : major ? yt.major : yt.minor) {
      const float py = row(run.world, v);
      if (result == DRAWN && py > top && py < bottom)
        result = add_line(s, left, py, right, py);
    }
  }
  return run.end(result, run_of(RUN_GRID));
}

int add_title(DrawingState &s, const char *title) {
  const Frame f = plot_frame(s);
  PixelRun run(s, false);
  AxesRun r = run_of(RUN_TITLE);
  int result = DRAWN;
  try {
    r.xlabel = title ? title : "";
  } catch (const std::bad_alloc &) {
    result = NO_MEMORY;
  }
  if (result == DRAWN && !r.xlabel.empty())
    result = add_text(s, (f.left + f.right) / 2.0f, static_cast<float>(f.top - TITLE_RAISE),
                      r.xlabel.c_str(), ALIGN_CENTRE);
  return run.end(result, std::move(r));
}

} // namespace apptk
