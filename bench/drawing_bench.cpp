// Measures a drawing area's polyline of 1,000,000 points, side by side in
// one run on one display:
//  - adding it through the entry point DRAW_POLYLINE against a plain copy
//    of the two arrays (malloc and memcpy of each);
//  - the memory it takes, per point;
//  - one full redraw of the drawing against a window whose widget runs
//    FLTK's own fl_begin_line / fl_vertex / fl_end_line loop over the same
//    points, mapped the same way; both pictures are compared pixel by pixel.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "app.h"
#include "appwrap.h"
#include "polyline_bench.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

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

// The same mapping as the drawing's scale 0..XMAX by -1..1 over its frame.
struct Map {
  double sx, ox, sy, oy;
};
Map frame_map() {
  const double left = APP_PLOT_LEFT, right = W - APP_PLOT_RIGHT;
  const double top = APP_PLOT_TOP, bottom = H - APP_PLOT_BOTTOM;
  return Map{(right - left) / XMAX, left, -(bottom - top) / 2.0, (top + bottom) / 2.0};
}

// FLTK's own loop over the points. fl_vertex cuts a coordinate towards zero
// where the drawing rounds it to the nearest pixel: adding 0.5 makes the two
// agree, so that the pictures can be compared.
class FltkLoop : public Fl_Widget {
public:
  FltkLoop(const Data *d) : Fl_Widget(0, 0, W, H), data_(d) {}
  void draw() override {
    fl_push_clip(x(), y(), w(), h());
    fl_color(FL_WHITE);
    fl_rectf(x(), y(), w(), h());
    fl_color(0, 0, 0);
    const Map m = frame_map();
    fl_begin_line();
    for (int i = 0; i < N; ++i)
      fl_vertex(x() + m.ox + data_->x[i] * m.sx + 0.5, y() + m.oy + data_->y[i] * m.sy + 0.5);
    fl_end_line();
    fl_pop_clip();
  }
  const Data *data_;
};

// Draws the window now and waits until the X server has drawn it too.
double redraw(Fl_Window *win, Fl_Widget *w) {
  return seconds([&] {
    w->redraw();
    Fl::flush();
    XSync(fl_display, False);
    (void)win;
  });
}

std::vector<unsigned char> pixels(Fl_Window *win) {
  win->make_current();
  unsigned char *p = fl_read_image(nullptr, 0, 0, W, H);
  std::vector<unsigned char> out(p, p + W * H * 3);
  delete[] p;
  return out;
}

void bench(const Data &d, int32_t drawing, Fl_Window *ours, Fl_Widget *our_area) {
  std::printf("\n%s, %d points\n", d.name, N);
  const int32_t n = N;
  bench_add(d, drawing);

  clear_drawing__(&drawing);
  const std::size_t before = heap_in_use();
  draw_polyline__(&drawing, &n, d.x.data(), d.y.data());
  const std::size_t after = heap_in_use();
  std::printf("  memory: %.2f bytes a point (%zu bytes for the command)\n",
              static_cast<double>(after - before) / N, after - before);

  Fl_Double_Window theirs(W + 20, 0, W, H, "FLTK loop");
  FltkLoop loop(&d);
  theirs.end();
  theirs.show();
  while (!theirs.visible() || !ours->visible())
    Fl::wait(0.05);
  for (int i = 0; i < 10; ++i)
    Fl::wait(0.01);
  double our_draw = best_of(5, [&] { return redraw(ours, our_area); });
  double their_draw = best_of(5, [&] { return redraw(&theirs, &loop); });
  std::printf("  redraw: drawing area %7.2f ms, FLTK's fl_vertex loop %7.2f ms, ratio %.2f\n",
              our_draw * 1e3, their_draw * 1e3, our_draw / their_draw);
  const std::vector<unsigned char> a = pixels(ours), b = pixels(&theirs);
  long differ = 0;
  for (std::size_t i = 0; i < a.size(); i += 3)
    differ += std::memcmp(&a[i], &b[i], 3) != 0;
  std::printf("  pictures: %ld of %d pixels differ\n", differ, W * H);
  theirs.hide();
  Fl::wait(0.05);
}

} // namespace

int main() {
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
  for (const Data &d : {damped(), noise()})
    bench(d, drawing, static_cast<Fl_Window *>(win->widget),
          static_cast<Fl_Widget *>(area->widget));
  return 0;
}
