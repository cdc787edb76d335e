// Measures a drawing area's polyline of 1,000,000 points, side by side in
// one run on one display:
//  - adding it through the entry point DRAW_POLYLINE against a plain copy
//    of the two arrays (malloc and memcpy of each);
//  - the memory it takes, per point;
//  - one redraw of the drawing after a change (its picture painted again,
//    then copied to the screen), 2 pixels wide, against cairo's own
//    cairo_move_to / cairo_line_to / cairo_stroke of the same points, mapped
//    the same way and clipped to the same frame, into an image surface of
//    the same size (one path; the drawing strokes pieces of 4,096 points);
//    both pictures are compared pixel by pixel;
//  - a redraw after the area was covered: a copy of the kept picture.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "app.h"
#include "appwrap.h"
#include "polyline_bench.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cairo.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace polyline_bench;

std::size_t heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// The drawing's mapping of the scale 0..XMAX by -1..1 onto its frame, in
// the same arithmetic, and the same pixel centres.
struct Map {
  double sx, ox, sy, oy;
  int left, top, right, bottom;
};
Map frame_map() {
  const int left = APP_PLOT_LEFT, right = W - APP_PLOT_RIGHT;
  const int top = APP_PLOT_TOP, bottom = H - APP_PLOT_BOTTOM;
  return Map{(right - left) / static_cast<double>(XMAX),
             static_cast<double>(left),
             -(bottom - top) / 2.0,
             static_cast<double>(bottom),
             left,
             top,
             right,
             bottom};
}

// cairo's own stroke of the points into an image surface of the area's size.
struct CairoOwn {
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  ~CairoOwn() { cairo_surface_destroy(surface); }
  void draw(const Data &d) {
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const Map m = frame_map();
    cairo_rectangle(cr, m.left, m.top, m.right - m.left + 1, m.bottom - m.top + 1);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < N; ++i) {
      const double px = m.ox + static_cast<double>(d.x[i]) * m.sx + 0.5;
      const double py = m.oy + (static_cast<double>(d.y[i]) + 1) * m.sy + 0.5;
      if (i == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  std::vector<unsigned char> rgb() const {
    std::vector<unsigned char> out;
    const unsigned char *p = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const std::uint32_t v = *reinterpret_cast<const std::uint32_t *>(p + y * stride + 4 * x);
        out.push_back(static_cast<unsigned char>(v >> 16));
        out.push_back(static_cast<unsigned char>(v >> 8));
        out.push_back(static_cast<unsigned char>(v));
      }
    return out;
  }
};

// Draws the window now and waits until the X server has drawn it too.
double redraw(Fl_Widget *w) {
  return seconds([&] {
    w->redraw();
    Fl::flush();
    XSync(fl_display, False);
  });
}

std::vector<unsigned char> pixels(Fl_Window *win) {
  win->make_current();
  unsigned char *p = fl_read_image(nullptr, 0, 0, W, H);
  std::vector<unsigned char> out(p, p + W * H * 3);
  delete[] p;
  return out;
}

// tries: redraws timed, the best taken (cairo strokes the noise's 1,000,000
// segments, each across the frame, in minutes).
void bench(const Data &d, int tries, int32_t drawing, Fl_Window *ours, Fl_Widget *our_area) {
  std::printf("\n%s, %d points\n", d.name, N);
  const int32_t n = N, wide = 2, black = 0;
  set_drawing_color__(&drawing, &black, &black, &black);
  bench_add(d, drawing);

  clear_drawing__(&drawing);
  const std::size_t before = heap_in_use();
  draw_polyline__(&drawing, &n, d.x.data(), d.y.data());
  const std::size_t after = heap_in_use();
  std::printf("  memory: %.2f bytes a point (%zu bytes for the command)\n",
              static_cast<double>(after - before) / N, after - before);

  set_line_width__(&drawing, &wide);
  while (!ours->visible())
    Fl::wait(0.05);
  for (int i = 0; i < 10; ++i)
    Fl::wait(0.01);
  // Each time the list changed, so the picture is painted again: a change
  // shows at once, so the change is timed with its painting (the add's own
  // cost, measured above, is in it).
  const double changed = best_of(tries, [&] {
    return seconds([&] {
      clear_drawing__(&drawing);
      draw_polyline__(&drawing, &n, d.x.data(), d.y.data());
      our_area->redraw();
      Fl::flush();
      XSync(fl_display, False);
    });
  });
  const double covered = best_of(5, [&] { return redraw(our_area); });
  CairoOwn cairo;
  const double own = best_of(tries, [&] { return seconds([&] { cairo.draw(d); }); });
  std::printf("  redraw: drawing area %7.2f ms, cairo's own stroke into an image %7.2f ms, "
              "ratio %.2f\n",
              changed * 1e3, own * 1e3, changed / own);
  std::printf("  redraw after the area was covered (a copy of the kept picture): %.2f ms\n",
              covered * 1e3);
  const std::vector<unsigned char> a = pixels(ours), b = cairo.rgb();
  long differ = 0;
  for (std::size_t i = 0; i < a.size(); i += 3)
    differ += std::memcmp(&a[i], &b[i], 3) != 0;
  std::printf("  pictures: %ld of %d pixels differ\n", differ, W * H);
}

} // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it comes
  new_app__();
  int32_t rect[4] = {0, 0, W, H};
  int32_t style = APP_STANDARD_WINDOW, no_hook = -1;
  int32_t window = new_window__(rect, "drawing bench", &style, 13);
  int32_t drawing = new_drawing__(&window, rect, &no_hook);
  const float x0 = 0, x1 = XMAX, y0 = -1, y1 = 1;
  set_drawing_scale__(&drawing, &x0, &x1, &y0, &y1);
  show_window__(&window);
  Control *win = reinterpret_cast<Control *>(static_cast<intptr_t>(window));
  Control *area = reinterpret_cast<Control *>(static_cast<intptr_t>(drawing));
  bench(damped(), 3, drawing, static_cast<Fl_Window *>(win->widget),
        static_cast<Fl_Widget *>(area->widget));
  bench(noise(), 1, drawing, static_cast<Fl_Window *>(win->widget),
        static_cast<Fl_Widget *>(area->widget));
  return 0;
}
