// The program side of the web picture bench (web_picture_bench.js drives
// it with a browser): a 512 by 512 image (CLEAR_DRAWING + DRAW_IMAGE of a
// field that moves) redrawn by a timer every 33 ms for SECONDS (first
// argument, default 12), under APPWRAP_DISPLAY=web. Prints the ticks it
// drew and the milliseconds a redraw took on average, the pictures' paint,
// encode and send included, then ends.
#include "appwrap.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int SIDE = 512;

void field(std::vector<float> &z, float phase) {
  z.resize(static_cast<std::size_t>(SIDE) * SIDE);
  for (int j = 0; j < SIDE; ++j)
    for (int i = 0; i < SIDE; ++i)
      z[static_cast<std::size_t>(j) * SIDE + i] =
          std::sin(0.05f * i + phase) * std::cos(0.03f * j - phase);
}

} // namespace

int main(int argc, char **argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 12;
  new_app__();
  int32_t rect[4] = {20, 20, SIDE + 20, SIDE + 20};
  const int32_t style = 1008;
  int32_t window = new_window__(rect, "picture bench", &style, 13);
  rect[0] = rect[1] = 10;
  rect[2] = rect[3] = SIDE;
  const int32_t no_action = -1;
  int32_t drawing = new_drawing__(&window, rect, &no_action);
  const float zmin = -1, zmax = 1, x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  set_drawing_scale__(&drawing, &x1, &x2, &y1, &y2);
  const int32_t period = 33, polled = 0, side = SIDE;
  const int32_t timer = new_timer__(&period, &polled);
  show_window__(&window);
  using clock = std::chrono::steady_clock;
  std::vector<float> z;
  int ticks = 0;
  double drawing_s = 0;
  const auto start = clock::now();
  while (std::chrono::duration<double>(clock::now() - start).count() < seconds) {
    const int32_t id = wait_event__();
    if (id == 0)
      break;
    if (id != timer)
      continue;
    field(z, 0.1f * ticks); // outside the time below
    const auto t0 = clock::now();
    clear_drawing__(&drawing);
    draw_image__(&drawing, &side, &side, z.data(), &zmin, &zmax, &x1, &y1, &x2, &y2);
    check_event__(); // what the redraw left to send
    drawing_s += std::chrono::duration<double>(clock::now() - t0).count();
    ++ticks;
  }
  std::printf("picture bench program: %d ticks in %.1f s, a redraw (clear, image, pictures "
              "painted, encoded and sent) %.2f ms on average\n",
              ticks, std::chrono::duration<double>(clock::now() - start).count(),
              ticks ? drawing_s * 1000 / ticks : 0.0);
  std::fflush(stdout);
  del_app__();
  return 0;
}
