#include "headless_backend.h"

#include "backend.h"
#include "changes.h"
#include "containers.h"
#include "fonts.h"

#include <cstdlib>

namespace {
std::vector<headless::ScrollBarCall> calls;
} // namespace

namespace headless {
void reset() {
  calls.clear();
}
const std::vector<ScrollBarCall> &scroll_bar_calls() {
  return calls;
}
} // namespace headless

namespace {
int font_height(const AppFont *f) {
  return f->size;
}
int text_width(const AppFont *, const char *, int len) {
  return 7 * len;
}
} // namespace

void app_change_scroll_bar(Control *bar, int pos, int max, int page) {
  calls.push_back({bar, pos, max, page});
}

// The rest of what the common sources call on a backend: areas kept in the
// record, no window to redraw or hide.
void app_set_control_area(Control *c, Rect r) {
  c->area = r;
}
void app_redraw_control(Control *) {}
namespace apptk {
void close_window(Control *) {}
} // namespace apptk

// Rows and columns: the screen has no scale of its own, and a layout only
// places the records.
namespace {
double screen_scale() {
  return 1;
}
void layout(Control *window) {
  apptk::place_containers(window);
}
} // namespace

// Tables: a store with nothing to draw; the redraws each change asks for
// are counted.
namespace {
int table_redraws = 0;
}
namespace headless {
int table_redraw_count() {
  return table_redraws;
}
} // namespace headless
namespace {
void redraw_table(Control *) {
  ++table_redraws;
}
} // namespace
namespace apptk {
void show_change() {}

// The table the common sources call through: only the rows they use here.
const Backend &backend() {
  static const Backend table = [] {
    Backend b{};
    b.name = "rules";
    b.backend_font_height = font_height;
    b.backend_text_width = text_width;
    b.backend_screen_scale = screen_scale;
    b.layout_window = layout;
    b.backend_redraw_table = redraw_table;
    return b;
  }();
  return table;
}
} // namespace apptk
