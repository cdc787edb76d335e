// Drawing areas: a widget that keeps its display list painted as a picture
// and copies it to the screen on every expose (painting again only after a
// change), and runs the action on a click; the operations are common.
#include "drawing_backend.h"
#include "drawing_records.h"
#include "drawing_render.h"
#include "internal.h"
#include "show_changes.h"
#include "view_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cairo-pdf.h>

#include <cstdio>

namespace apptk::fltk {
namespace {

// Shows a drawing area on an FLTK window and sends its events to the shared input code. The
// display list is kept painted in a Picture, which draw() copies to the screen with the readout
// laid over it. A change must mark that picture stale before asking for a redraw, while a readout
// change needs the redraw alone. The same display list is also painted to RGB bytes or, through
// cairo, to a PDF stream.
class DrawingArea : public Fl_Widget {
public:
  explicit DrawingArea(Control *c) : Fl_Widget(0, 0, 1, 1), drawing_(c) {}

  void draw() override {
    DrawingState *s = drawing_state_of(drawing_);
    if (!s)
      return;
    // The stride is in bytes and a pixel takes four, so a stride of 1280 is 320 words. The braces
    // evaluate left to right: pixels() runs before stride() is read.
    copy_ = Copy{picture_.pixels(*s, drawing_->font->size), picture_.stride() / 4};
    if (!copy_.pixels) { // no memory for the picture: a white area
      fl_color(FL_WHITE);
      fl_rectf(x(), y(), w(), h());
      return;
    }
    // Keeps the picture and a readout wider than the area from painting over neighbouring widgets.
    fl_push_clip(x(), y(), w(), h());
    fl_draw_image(copy_row, &copy_, x(), y(), s->width, s->height, 3);
    if (const char *readout = drawing_readout(drawing_))
      draw_readout(readout);
    fl_pop_clip();
  }

  Picture &picture() { return picture_; }

  int handle(int event) override {
    DrawingState *s = drawing_state_of(drawing_);
    if (!s)
      return Fl_Widget::handle(event);
    // FLTK gives event positions relative to the window; the shared code wants pixels of the area.
    const int px = Fl::event_x() - x(), py = Fl::event_y() - y();
    const bool zoom = s->view.enabled;
    switch (event) {
    case FL_PUSH:
      if (Fl::event_button() != FL_LEFT_MOUSE)
        break;
      if (zoom)
        Fl::focus(this); // for Home
      // event_clicks() is 0 for a single press and above 0 from the second press of a double click
      // on.
      drawing_press(drawing_, px, py, Fl::event_clicks() > 0);
      return 1;
    // Answering 1 to FL_ENTER is what makes FLTK send the later FL_MOVE and FL_LEAVE here.
    case FL_DRAG:
    case FL_MOVE:
    case FL_ENTER:
      drawing_motion(drawing_, px, py);
      return 1;
    case FL_RELEASE:
      if (Fl::event_button() == FL_LEFT_MOUSE)
        drawing_release(drawing_, px, py);
      return 1;
    case FL_LEAVE:
      drawing_pointer_left(drawing_);
      return 1;
    case FL_MOUSEWHEEL:
      // With zoom off the wheel is left unused, so that FLTK can offer it elsewhere.
      if (!zoom || Fl::event_dy() == 0)
        break;
      drawing_wheel(drawing_, px, py, -Fl::event_dy()); // dy < 0: the wheel turned away
      return 1;
    // Focus is taken only with zoom on, since Home is the one key used here.
    case FL_FOCUS:
    case FL_UNFOCUS:
      return zoom ? 1 : 0;
    case FL_KEYBOARD:
      if (Fl::event_key() == FL_Home && drawing_home(drawing_))
        return 1;
      break;
    }
    return Fl_Widget::handle(event);
  }

  // A mere move keeps the painted picture; only a new width or height makes it stale.
  void resize(int X, int Y, int W, int H) override {
    Fl_Widget::resize(X, Y, W, H);
    if (DrawingState *s = drawing_state_of(drawing_))
      if (s->width != W || s->height != H) {
        set_area_size(*s, W, H);
        picture_.stale();
      }
  }

private:
  // The readout in small text on a light box in the area's top right corner.
  void draw_readout(const char *text) {
    // The font must be set before the text is measured, as fl_width() and fl_height() use the
    // current one.
    fl_font(FL_HELVETICA, READOUT_FONT);
    // Text 100 pixels wide gets a box of 108, with 4 pixels of space on either side.
    const int tw = static_cast<int>(fl_width(text)) + 8, th = fl_height() + 4;
    const int bx = x() + w() - tw - 2, by = y() + 2;
    fl_color(fl_rgb_color(255, 255, 230));
    fl_rectf(bx, by, tw, th);
    fl_color(fl_rgb_color(150, 150, 150));
    fl_rect(bx, by, tw, th);
    fl_color(FL_BLACK);
    // fl_draw() takes the baseline, which lies the height less the descent below the text's top.
    fl_draw(text, bx + 4, by + 2 + fl_height() - fl_descent());
  }
  static constexpr int READOUT_FONT = 11;

  struct Copy {
    const std::uint32_t *pixels;
    int words; // a row
  };
  // One row of the picture as RGB bytes, as fl_draw_image asks for it.
  static void copy_row(void *data, int x, int y, int w, uchar *out) {
    const Copy *c = static_cast<const Copy *>(data);
    // A row may be asked for from the middle, hence x. The cast widens the product before it can
    // overflow an int.
    const std::uint32_t *row = c->pixels + static_cast<std::size_t>(y) * c->words + x;
    // Red, green and blue sit in the low 24 bits: 0xFF102030 gives 0x10, 0x20, 0x30, and the top
    // byte is dropped.
    for (int i = 0; i < w; ++i) {
      *out++ = static_cast<uchar>(row[i] >> 16);
      *out++ = static_cast<uchar>(row[i] >> 8);
      *out++ = static_cast<uchar>(row[i]);
    }
  }

  Control *drawing_;
  Picture picture_;
  Copy copy_{nullptr, 0};
};

// Valid only once new_drawing() has set the control's widget.
DrawingArea *area_of(Control *drawing) {
  return static_cast<DrawingArea *>(drawing->widget);
}

// A short write becomes cairo's write error, which write_pdf() turns into its own message.
cairo_status_t write_to(void *file, const unsigned char *data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE *>(file)) == length
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace

const char SVG_FONTS[] = "DejaVu Sans, Helvetica, Arial, sans-serif";

void backend_redraw_drawing(Control *drawing) {
  area_of(drawing)->picture().stale();
  area_of(drawing)->redraw();
  show_change();
}

void backend_show_readout(Control *drawing) {
  area_of(drawing)->redraw(); // the kept picture again, the readout over it
}

bool backend_render_rgb(Control *drawing, const DrawingState &s, std::vector<unsigned char> &rgb) {
  return picture_rgb(area_of(drawing)->picture(), s, drawing->font->size, rgb);
}

// Cairo measures PDF pages in points, so one pixel of the area becomes one point. The stream stays
// open for the caller, and why is set only on failure.
bool write_pdf(Control *drawing, const DrawingState &s, std::FILE *out, std::string &why) {
  cairo_surface_t *pdf = cairo_pdf_surface_create_for_stream(write_to, out, s.width, s.height);
  cairo_t *cr = cairo_create(pdf);
  paint_display_list(cr, s, drawing->font->size);
  cairo_destroy(cr);
  // Finishing writes out what is left, so the status is complete only after it and must be read
  // before the surface is destroyed.
  cairo_surface_finish(pdf);
  const cairo_status_t status = cairo_surface_status(pdf);
  cairo_surface_destroy(pdf);
  if (status == CAIRO_STATUS_SUCCESS)
    return true;
  why = status == CAIRO_STATUS_WRITE_ERROR ? "the file could not be written"
                                           : cairo_status_to_string(status);
  return false;
}

} // namespace apptk::fltk

namespace apptk::fltk {

Control *new_drawing(Control *window, Rect r, MenuAction action) {
  Control *c = new_drawing_record(window, r, action);
  if (!c)
    return nullptr;
  DrawingArea *area = new DrawingArea(c);
  // Lets control_of() find the record from the widget.
  area->user_data(c);
  c->widget = area;
  static_cast<Fl_Window *>(window->widget)->add(area);
  layout_window(window);
  return c;
}

} // namespace apptk::fltk
