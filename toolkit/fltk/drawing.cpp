// Drawing areas: a widget that draws its display list on every expose and
// runs the action on a click; the operations themselves are common.
#include "drawing_backend.h"
#include "drawing_records.h"
#include "drawing_render.h"
#include "internal.h"
#include "show_changes.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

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

} // namespace

const char BACKEND_SVG_FONTS[] = "Helvetica, Arial, sans-serif";

void backend_redraw_drawing(Control *drawing) {
  static_cast<Fl_Widget *>(drawing->widget)->redraw();
  show_change();
}

bool backend_render_rgb(Control *drawing, const DrawingState &s, std::vector<unsigned char> &rgb) {
  return render_rgb(s, drawing->font, rgb);
}

} // namespace apptk

using namespace apptk;

Control *app_new_drawing(Control *window, Rect r, MenuAction action) {
  Control *c = new_drawing_record(window, r, action);
  if (!c)
    return nullptr;
  DrawingArea *area = new DrawingArea(c);
  area->user_data(c);
  c->widget = area;
  static_cast<Fl_Window *>(window->widget)->add(area);
  layout_window(window);
  return c;
}
