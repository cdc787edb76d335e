// Measures an image of a 512 by 512 field as a program shows one live:
// CLEAR_DRAWING, DRAW_IMAGE, DRAW_COLOR_BAR, then the area painted (each
// edit is shown at once; CHECK_EVENT lets the window system paint), frames
// a second over two seconds; and, where the C library counts its heap, the
// bytes a cell of a kept 2048 by 2048 image takes. The same source on Linux
// and under Wine. Run under a display (the bench target wraps it in Xvfb).
#include "appwrap.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int SIDE = 512;

void field(std::vector<float> &z, int side, float phase) {
  z.resize(static_cast<std::size_t>(side) * side);
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i)
      z[static_cast<std::size_t>(j) * side + i] =
          std::sin(0.05f * i + phase) * std::cos(0.03f * j - phase);
}

#if defined(__GLIBC__)
std::size_t heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}
#endif

} // namespace

int main() {
  new_app__();
  int32_t rect[4] = {20, 20, 720, 620};
  const int32_t style = 1008;
  int32_t window = new_window__(rect, "image bench", &style, 11);
  rect[0] = rect[1] = 0;
  const int32_t no_action = -1;
  int32_t drawing = new_drawing__(&window, rect, &no_action);
  show_window__(&window);
  for (int i = 0; i < 20; ++i)
    check_event__();
  const float zmin = -1, zmax = 1, x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  set_drawing_scale__(&drawing, &x1, &x2, &y1, &y2);
  const int32_t side = SIDE;
  std::vector<float> z;
  using clock = std::chrono::steady_clock;
  int frames = 0;
  const auto start = clock::now();
  double elapsed = 0;
  while (elapsed < 2.0) {
    field(z, SIDE, 0.1f * frames); // outside the time below
    const auto t0 = clock::now();
    clear_drawing__(&drawing);
    draw_image__(&drawing, &side, &side, z.data(), &zmin, &zmax, &x1, &y1, &x2, &y2);
    draw_color_bar__(&drawing, "value", 5);
    check_event__();
    elapsed += std::chrono::duration<double>(clock::now() - t0).count();
    ++frames;
  }
  std::printf("image bench: 512 x 512 CLEAR_DRAWING + DRAW_IMAGE + DRAW_COLOR_BAR + paint, "
              "700 x 600 area: %.1f frames a second (%d in %.2f s of %.2f s)\n",
              frames / elapsed, frames, elapsed,
              std::chrono::duration<double>(clock::now() - start).count());
#if defined(__GLIBC__)
  clear_drawing__(&drawing);
  const int32_t big = 2048;
  field(z, big, 0);
  const std::size_t before = heap_in_use();
  draw_image__(&drawing, &big, &big, z.data(), &zmin, &zmax, &x1, &y1, &x2, &y2);
  const std::size_t after = heap_in_use();
  std::printf("image bench: a kept 2048 x 2048 image: %.3f bytes a cell\n",
              static_cast<double>(after - before) / (static_cast<double>(big) * big));
#endif
  del_app__();
  return 0;
}
