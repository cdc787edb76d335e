// DOUBLE PRECISION drawing and SVGs of long polylines, 1,000,000 points:
// DRAW_POLYLINE_D's copy into REALs against DRAW_POLYLINE, and the SVG
// save's time and size, for the damped oscillation and the noise.
#include "polyline_bench.h"

#include <sys/stat.h>

using namespace polyline_bench;

int main() {
  new_app__();
  const int32_t rect[4] = {0, 0, W + 20, H + 20}, style = 1008, none = -1;
  // The window is never passed to show_window__: adding and saving are timed here, not a redraw on
  // the screen.
  const int32_t window = new_window__(rect, "bench", &style, 5);
  const int32_t area[4] = {10, 10, W, H};
  const int32_t drawing = new_drawing__(&window, area, &none);
  const float x0 = 0, x1 = XMAX, y0 = -1.1f, y1 = 1.1f;
  set_drawing_scale__(&drawing, &x0, &x1, &y0, &y1);
  const int32_t n = N;
  for (const Data &d : {damped(), noise()}) {
    std::printf("%s, %d points\n", d.name, N);
    // Widening a float to double is exact, so narrowing these again gives the same REALs that
    // DRAW_POLYLINE gets.
    const std::vector<double> dx(d.x.begin(), d.x.end()), dy(d.y.begin(), d.y.end());
    std::vector<double> far_x(dx);
    // Near 1e6 neighbouring floats lie 0.0625 apart, so narrowing these x values directly would
    // merge close points.
    for (double &v : far_x)
      v += 1e6; // far from 0: the copy about an origin
    struct Case {
      const char *name;
      std::function<void()> draw;
    } cases[] = {
        {"DRAW_POLYLINE           ",
         [&] { draw_polyline__(&drawing, &n, d.x.data(), d.y.data()); }},
        {"DRAW_POLYLINE_D (REALs) ",
         [&] { draw_polyline_d__(&drawing, &n, dx.data(), dy.data()); }},
        {"DRAW_POLYLINE_D (1e6 + )",
         [&] { draw_polyline_d__(&drawing, &n, far_x.data(), dy.data()); }},
    };
    for (const Case &c : cases) {
      // Clearing stays outside seconds(), so the figure covers the add alone and each try starts
      // from an empty list.
      const double t = best_of(9, [&] {
        clear_drawing__(&drawing);
        return seconds(c.draw);
      });
      std::printf("  add:  %s %7.2f ms\n", c.name, t * 1e3);
    }
    // The last case left the shifted points behind; the SVG must hold the plain polyline once.
    clear_drawing__(&drawing);
    draw_polyline__(&drawing, &n, d.x.data(), d.y.data());
    const char *file = "double_bench.svg";
    int32_t saved = 0;
    const double t =
        best_of(3, [&] { return seconds([&] { saved = save_drawing__(&drawing, file, 16); }); });
    // Zeroed, so a failed stat prints 0.00 MB.
    struct stat st {};
    stat(file, &st);
    std::printf("  save: SVG %7.2f ms, %.2f MB (%s)\n", t * 1e3, st.st_size / 1e6,
                saved == 0 ? "written" : "NOT written");
    // Otherwise a failed save in the next pass would report this file's size.
    std::remove(file);
  }
  del_app__();
  return 0;
}
