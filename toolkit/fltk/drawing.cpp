// Drawing areas: a widget that draws its display list on every expose, a
// click that runs the action, and saving as PNG or SVG.
#include "drawing_records.h"
#include "drawing_render.h"
#include "internal.h"
#include "png_writer.h"
#include "safe_file.h"
#include "svg_writer.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

namespace apptk {
namespace {

class DrawingArea : public Fl_Widget {
public:
  explicit DrawingArea(Control *c) : Fl_Widget(0, 0, 1, 1), drawing_(c) {}

  void draw() override {
    if (DrawingState *s = drawing_state_of(drawing_))
      draw_display_list(*s, drawing_->font, x(), y());
  }

  int handle(int event) override {
    DrawingState *s = drawing_state_of(drawing_);
    if (event == FL_PUSH && s && Fl::event_button() == FL_LEFT_MOUSE) {
      s->clicked = true;
      s->click_x = Fl::event_x() - x();
      s->click_y = Fl::event_y() - y();
      run_action(drawing_);
      return 1;
    }
    return Fl_Widget::handle(event);
  }

  void resize(int X, int Y, int W, int H) override {
    Fl_Widget::resize(X, Y, W, H);
    if (DrawingState *s = drawing_state_of(drawing_))
      if (s->width != W || s->height != H)
        set_area_size(*s, W, H);
  }

private:
  Control *drawing_;
};

// Runs an edit of the display list and shows its result.
template <typename Edit> int edit(Control *c, Edit e) {
  DrawingState *s = drawing_state_of(c);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  const int result = e(*s);
  static_cast<Fl_Widget *>(c->widget)->redraw();
  return result;
}

bool ends_with_svg(const char *path) {
  const std::size_t n = std::strlen(path);
  if (n < 4)
    return false;
  std::string end(path + n - 4);
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return end == ".svg";
}

bool save(Control *c, const DrawingState &s, const char *path, std::string &why) {
  if (s.width <= 0 || s.height <= 0) {
    why = "the drawing area has no pixels";
    return false;
  }
  if (ends_with_svg(path))
    return write_whole_file(
        path,
        [&](std::FILE *out, std::string &reason) {
          if (write_svg(out, s, "Helvetica, Arial, sans-serif", c->font->size))
            return true;
          reason = std::strerror(errno);
          return false;
        },
        why);
  std::vector<unsigned char> rgb;
  if (!render_rgb(s, c->font, rgb)) {
    why = "the X server could not draw the picture";
    return false;
  }
  return write_whole_file(
      path,
      [&](std::FILE *out, std::string &reason) {
        return write_png(out, rgb.data(), s.width, s.height, reason);
      },
      why);
}

} // namespace

} // namespace apptk

using namespace apptk;

Control *app_new_drawing(Control *window, Rect r, MenuAction action) {
  if (!live_control(window, KIND_WINDOW))
    return nullptr;
  DrawingState *s = new (std::nothrow) DrawingState;
  if (!s)
    return nullptr;
  Control *c = new_control(window->app, window, KIND_DRAWING, "");
  if (!c) {
    delete s;
    return nullptr;
  }
  c->area = r;
  c->action = action;
  c->data = s;
  set_area_size(*s, r.width, r.height);
  DrawingArea *area = new DrawingArea(c);
  area->user_data(c);
  c->widget = area;
  static_cast<Fl_Window *>(window->widget)->add(area);
  layout_window(window);
  return c;
}

int app_set_drawing_scale(Control *d, float xmin, float xmax, float ymin, float ymax) {
  DrawingState *s = drawing_state_of(d);
  return s ? set_scale(*s, xmin, xmax, ymin, ymax) : APP_DRAW_NOT_A_DRAWING;
}

int app_set_drawing_color(Control *d, int red, int green, int blue) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  set_color(*s, red, green, blue);
  return APP_DRAW_OK;
}

int app_set_line_width(Control *d, int width) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  set_line_width(*s, width);
  return APP_DRAW_OK;
}

int app_draw_line(Control *d, float x1, float y1, float x2, float y2) {
  return edit(d, [&](DrawingState &s) { return add_line(s, x1, y1, x2, y2); });
}

int app_draw_polyline(Control *d, int n, const float *x, const float *y) {
  return edit(d, [&](DrawingState &s) { return add_points(s, DRAW_LINES, n, x, y); });
}

int app_draw_markers(Control *d, int n, const float *x, const float *y) {
  return edit(d, [&](DrawingState &s) { return add_points(s, DRAW_MARKERS, n, x, y); });
}

int app_draw_box(Control *d, float x1, float y1, float x2, float y2, int fill) {
  return edit(d, [&](DrawingState &s) { return add_box(s, x1, y1, x2, y2, fill == 1); });
}

int app_draw_text(Control *d, float x, float y, const char *text) {
  return edit(d, [&](DrawingState &s) { return add_text(s, x, y, text); });
}

int app_draw_axes(Control *d, const char *xlabel, const char *ylabel) {
  return edit(d, [&](DrawingState &s) { return add_axes(s, xlabel, ylabel); });
}

int app_clear_drawing(Control *d) {
  return edit(d, [](DrawingState &s) {
    clear(s);
    return APP_DRAW_OK;
  });
}

int app_get_drawing_point(Control *d, float *x, float *y) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  if (!s->clicked)
    return APP_DRAW_NO_CLICK;
  unmap(*s, s->click_x, s->click_y, x, y);
  return APP_DRAW_OK;
}

int app_save_drawing(Control *d, const char *path, char *why, int why_size) {
  DrawingState *s = drawing_state_of(d);
  std::string reason;
  int result = APP_DRAW_OK;
  if (!s) {
    reason = "not a drawing";
    result = APP_DRAW_NOT_A_DRAWING;
  } else {
    try {
      if (!save(d, *s, path ? path : "", reason))
        result = APP_DRAW_NOT_SAVED;
    } catch (const std::bad_alloc &) {
      reason = "out of memory for the picture";
      result = APP_DRAW_NOT_SAVED;
    }
  }
  if (result != APP_DRAW_OK && why && why_size > 0) {
    std::strncpy(why, reason.c_str(), why_size - 1);
    why[why_size - 1] = '\0';
  }
  return result;
}
