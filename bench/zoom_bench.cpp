// Measures a wheel step on a drawing area holding a polyline of 1,000,000
// points and its axes, zoom on: the step re-maps the kept commands, makes
// the axes again and paints the picture once, then copies it to the screen.
// Beside it, the same area's repaint after a change of its list (clear and
// draw the polyline again), the cost a program pays to redraw a new view
// itself, and the re-map alone on a display list. Run under a display (the bench target wraps it in
// a private Xvfb).
#include "app.h"
#include "appwrap.h"
#include "display_list.h"
#include "polyline_bench.h"
#include "view.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdio>

namespace {

using namespace polyline_bench;

// One wheel step at the frame's middle, as FLTK delivers it, drawn and on
// the screen before the time stops.
double wheel_step(Fl_Widget *area, int dy) {
  return seconds([&] {
    Fl::e_x = area->x() + (APP_PLOT_LEFT + W - APP_PLOT_RIGHT) / 2;
    Fl::e_y = area->y() + (APP_PLOT_TOP + H - APP_PLOT_BOTTOM) / 2;
    Fl::e_dx = 0;
    Fl::e_dy = dy;
    area->handle(FL_MOUSEWHEEL);
    Fl::flush();
    XSync(fl_display, False);
  });
}

// The re-map alone, without a display: the view's change on a display list
// holding the same polyline and axes.
double remap_only(const Data &d) {
  apptk::DrawingState s;
  apptk::set_area_size(s, W, H);
  apptk::set_scale(s, 0, XMAX, -1, 1);
  apptk::add_axes(s, "x", "y");
  apptk::add_points(s, apptk::DRAW_LINES, N, d.x.data(), d.y.data());
  apptk::enable_view(s, true);
  int step = 0;
  return best_of(9, [&] {
    return seconds([&] { apptk::zoom_view(s, W / 2.0, H / 2.0, ++step % 2 ? 1.25 : 0.8); });
  });
}

} // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  new_app__();
  int32_t rect[4] = {0, 0, W, H};
  int32_t style = APP_STANDARD_WINDOW, no_hook = -1, on = 1;
  int32_t window = new_window__(rect, "zoom bench", &style, 10);
  int32_t drawing = new_drawing__(&window, rect, &no_hook);
  const float x0 = 0, x1 = XMAX, y0 = -1, y1 = 1;
  set_drawing_scale__(&drawing, &x0, &x1, &y0, &y1);
  draw_axes__(&drawing, "x", "y", 1, 1);
  const Data d = damped();
  const int32_t n = N, wide = 2;
  set_line_width__(&drawing, &wide);
  draw_polyline__(&drawing, &n, d.x.data(), d.y.data());
  set_drawing_zoom__(&drawing, &on);
  show_window__(&window);
  Control *win = reinterpret_cast<Control *>(static_cast<intptr_t>(window));
  Control *area = reinterpret_cast<Control *>(static_cast<intptr_t>(drawing));
  Fl_Widget *widget = static_cast<Fl_Widget *>(area->widget);
  while (!static_cast<Fl_Window *>(win->widget)->visible())
    Fl::wait(0.05);
  for (int i = 0; i < 10; ++i)
    Fl::wait(0.01);
  std::printf("%s, %d points, 2 pixels wide, with axes, %d by %d\n", d.name, N, W, H);
  int step = 0;
  const double in = best_of(9, [&] { return wheel_step(widget, ++step % 2 ? -1 : 1); });
  float v[4];
  get_drawing_view__(&drawing, &v[0], &v[1], &v[2], &v[3]);
  const double changed = best_of(5, [&] {
    return seconds([&] {
      clear_drawing__(&drawing);
      draw_axes__(&drawing, "x", "y", 1, 1);
      draw_polyline__(&drawing, &n, d.x.data(), d.y.data());
      widget->redraw();
      Fl::flush();
      XSync(fl_display, False);
    });
  });
  std::printf("  wheel step (re-map, axes again, one paint, copy): %7.2f ms (view %g..%g)\n",
              in * 1e3, v[0], v[1]);
  std::printf("  the list drawn again by the program and painted:   %7.2f ms\n", changed * 1e3);
  std::printf("  of the wheel step, the re-map and axes alone:      %7.3f ms\n",
              remap_only(d) * 1e3);
  return 0;
}
