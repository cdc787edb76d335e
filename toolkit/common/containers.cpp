/*
 * Lays out a tree of control records in two directions: least sizes are gathered from the leaves
 * up, then areas are handed down from the window, with box_minimum and box_place doing the sums.
 * Sets of tabs take part both ways, passing through their pages to the rows and columns inside. A
 * control made in a container goes through enter_container first, which turns its rectangle into
 * the least size that natural_size reads later. The scale is settled on first use and kept in the
 * app. The public functions that change the tree or a stretch flag then have layout_window lay the
 * window out again.
 */
#include "containers.h"

#include "backend.h"
#include "fonts.h"
#include "layout.h"
#include "tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace apptk {

namespace {

int scaled(double scale, int pixels) {
  return static_cast<int>(std::lround(pixels * scale));
}

int text_width(const Control *c) {
  return app_font_width(c->font, c->text, static_cast<int>(std::strlen(c->text)));
}

BoxChild child_of(const Control *c, double scale);
void place(Control *container, Rect area, double scale, int spacing);

// The least size of a tab page's content: its rows and columns stacked in
// its margin, and the extent of what it holds by rectangles.
Size page_minimum(const Control *page, double scale) {
  const BoxMetrics m = scaled_metrics(scale);
  std::vector<BoxChild> stacked;
  Size extent{0, 0};
  for (const Control *c = page->first_child; c; c = c->next) {
    if (is_container(c))
      stacked.push_back(child_of(c, scale));
    else {
      // Counts from the page's origin to the control's far edge and a margin: x 20, width 100 and
      // margin 10 ask for 130.
      extent.width = std::max(extent.width, c->area.x + c->area.width + m.margin);
      extent.height = std::max(extent.height, c->area.y + c->area.height + m.margin);
    }
  }
  Size s = box_minimum(false, stacked, m.spacing);
  // Only the stacked part needs the margin added, as extent has it already. The two parts are not
  // added up; the larger one decides on each axis.
  if (!stacked.empty())
    s = {s.width + 2 * m.margin, s.height + 2 * m.margin};
  return {std::max(s.width, extent.width), std::max(s.height, extent.height)};
}

// The pages' areas under the row of tabs, and the rows and columns in each
// stacked as a window stacks its own, sharing the page's room.
void place_pages(Control *tabs, double scale) {
  // Has to come first, since each page's area is read below.
  place_tab_pages(tabs);
  const BoxMetrics m = scaled_metrics(scale);
  for (Control *page = tabs->first_child; page; page = page->next) {
    std::vector<Control *> tops;
    std::vector<BoxChild> children;
    for (Control *c = page->first_child; c; c = c->next)
      if (is_container(c)) {
        tops.push_back(c);
        children.push_back(child_of(c, scale));
        // Overrides the container's own flag, so the page's room is shared among all its rows and
        // columns.
        children.back().stretch = true;
      }
    if (tops.empty())
      continue;
    const Rect a = page->area;
    const std::vector<Rect> rects =
        box_place(false,
                  app_new_rect(a.x + m.margin, a.y + m.margin, std::max(a.width - 2 * m.margin, 0),
                               std::max(a.height - 2 * m.margin, 0)),
                  children, m.spacing);
    // tops, children and rects are in the same order, so one index joins a record to its
    // rectangle.
    for (std::size_t i = 0; i < tops.size(); ++i) {
      tops[i]->area = rects[i];
      place(tops[i], rects[i], scale, m.spacing);
    }
  }
}

// A container's least size: its children's, without a margin of its own.
Size content_minimum(const Control *container, double scale, int spacing) {
  std::vector<BoxChild> children;
  for (const Control *c = container->first_child; c; c = c->next)
    children.push_back(child_of(c, scale));
  return box_minimum(container->kind == KIND_ROW, children, spacing);
}

// Measures the whole subtree below a container and keeps no result, so place measures the deeper
// levels again each time it goes down one. Its recursion with content_minimum ends at controls
// that are not containers.
BoxChild child_of(const Control *c, double scale) {
  BoxChild b;
  b.stretch = c->stretch != 0;
  b.fill_across = b.stretch || is_container(c);
  b.minimum = is_container(c) ? content_minimum(c, scale, scaled_metrics(scale).spacing)
                              : natural_size(c, scale);
  return b;
}

// Sets the areas of the container's children inside `area`, depth first.
void place(Control *container, Rect area, double scale, int spacing) {
  std::vector<BoxChild> children;
  for (const Control *c = container->first_child; c; c = c->next)
    children.push_back(child_of(c, scale));
  const std::vector<Rect> rects = box_place(container->kind == KIND_ROW, area, children, spacing);
  std::size_t i = 0;
  for (Control *c = container->first_child; c; c = c->next, ++i) {
    // Set before going deeper, because place_pages is given no area and works from the record
    // alone.
    c->area = rects[i];
    if (is_container(c))
      place(c, c->area, scale, spacing);
    else if (c->kind == KIND_TABS)
      place_pages(c, scale);
  }
}

} // namespace

// The search starts at c itself, so a window gives its own widget; null when no window is found
// above c.
void *window_widget(const Control *c) {
  while (c && c->kind != KIND_WINDOW)
    c = c->parent;
  return c ? c->widget : nullptr;
}

bool is_container(const Control *c) {
  return c->kind == KIND_ROW || c->kind == KIND_COLUMN;
}

// Tab pages count as well. live_control comes first, so the kind is read only from a live record.
bool holds_controls(const Control *parent) {
  return live_control(parent) &&
         (parent->kind == KIND_WINDOW || is_container(parent) || parent->kind == KIND_TAB_PAGE);
}

double scale_from_environment(const char *value) {
  if (!value || !*value)
    return 0;
  char *end = nullptr;
  const double v = std::strtod(value, &end);
  // The end test refuses trailing characters, so "1.5" gives 1.5 while "1.5x" gives 0. A NaN fails
  // the range comparisons and gives 0 too.
  return *end == '\0' && v >= 0.5 && v <= 4 ? v : 0;
}

double layout_scale(App *app) {
  // 0 or less stands for a scale not asked for yet. The value stored below stays as it is, so a
  // later change of the environment or the screen has no effect on this app.
  if (app->scale <= 0) {
    double s = scale_from_environment(std::getenv("APPWRAP_SCALE"));
    if (s <= 0)
      s = std::clamp(backend_screen_scale(), 0.5, 4.0);
    app->scale = s;
  }
  return app->scale;
}

// Only makes the record; the caller lays the window out. Null when parent cannot hold controls or
// no record could be made.
Control *new_container(Control *parent, int kind) {
  if (!holds_controls(parent))
    return nullptr;
  Control *c = new_control(parent->app, parent, kind, "");
  if (c)
    c->widget = window_of(parent)->widget; // the window's: no widget of its own
  return c;
}

// Leaves a control alone when its parent is no row or column, so it keeps its rectangle and font.
// Call it once for each control: the area is overwritten with scaled sizes, and a second call
// would scale them again. At scale 1.5 a request of 80 by 24 becomes 120 by 36.
void enter_container(Control *c) {
  if (!c->parent || !is_container(c->parent))
    return;
  App *app = c->app;
  const double scale = layout_scale(app);
  c->min_width = scaled(scale, std::max(c->area.width, 0));
  c->min_height = scaled(scale, std::max(c->area.height, 0));
  // The position asked for is dropped, since the container decides it.
  c->area = app_new_rect(0, 0, c->min_width, c->min_height);
  // One scaled font is made per app and shared by its controls. Where the size rounds to the same
  // number the app's own font serves.
  if (!app->scaled_font && app->font) {
    const int size = scaled(scale, app->font->size);
    app->scaled_font = size == app->font->size ? app->font : new_font(app->font->face, size);
  }
  // Without a scaled font the control keeps the one it has.
  if (app->scaled_font)
    c->font = app->scaled_font;
}

// Works out the kind's own size first, then weighs it against what was asked. At scale 1 a label
// with text 50 wide in a font 16 high needs 54 by 22, so a request for width 40 still gives 54,
// while a text box asked for 40 gets 40 instead of its usual 120.
Size natural_size(const Control *c, double scale) {
  const int line = app_font_height(c->font);
  Size own{0, 0};
  switch (c->kind) {
  case KIND_LABEL:
    own = {text_width(c) + scaled(scale, 4), line + scaled(scale, 6)};
    break;
  case KIND_BUTTON:
    own = {text_width(c) + scaled(scale, 24), line + scaled(scale, 12)};
    break;
  case KIND_CHECK_BOX:
    own = {text_width(c) + line + scaled(scale, 16), line + scaled(scale, 8)};
    break;
  case KIND_TEXT_BOX:
    own = {scaled(scale, 120), line + scaled(scale, 10)};
    break;
  case KIND_SLIDER:
    own = {scaled(scale, 150), scaled(scale, 24)};
    break;
  case KIND_PROGRESS_BAR:
    own = {scaled(scale, 150), std::max(scaled(scale, 20), line + scaled(scale, 6))};
    break;
  case KIND_LIST_BOX:
    own = {scaled(scale, 150), scaled(scale, 100)};
    break;
  case KIND_DRAWING:
    own = {scaled(scale, 200), scaled(scale, 150)};
    break;
  case KIND_CHOICE: // its widest line (extra) beside the arrow
    // extra goes in unscaled, so it must already be in the pixels of the control's font.
    own = {std::max(c->extra, scaled(scale, 60)) + line + scaled(scale, 20),
           line + scaled(scale, 10)};
    break;
  case KIND_RADIO_BUTTON:
    own = {text_width(c) + line + scaled(scale, 16), line + scaled(scale, 8)};
    break;
  case KIND_NUMBER_BOX:
    own = {scaled(scale, 100), line + scaled(scale, 10)};
    break;
  case KIND_TEXT_VIEW:
    own = {scaled(scale, 300), 8 * line + scaled(scale, 8)};
    break;
  case KIND_TABLE:
    own = {scaled(scale, 300), scaled(scale, 200)};
    break;
  case KIND_TABS: {
    // The floor for tabs with no or small pages. Each page can only raise it, so the result has
    // room for the largest one.
    Size content{scaled(scale, 200), scaled(scale, 100)};
    for (const Control *page = c->first_child; page; page = page->next) {
      const Size p = page_minimum(page, scale);
      content = {std::max(content.width, p.width), std::max(content.height, p.height)};
    }
    own = {content.width, content.height + tab_bar_height(c)};
    break;
  }
  // Other kinds have no size of their own and get just what was asked.
  default:
    break;
  }
  // A text needs its room whatever was asked; other controls take what was
  // asked, or their own size for 0.
  const bool texted = c->kind == KIND_LABEL || c->kind == KIND_BUTTON ||
                      c->kind == KIND_CHECK_BOX || c->kind == KIND_RADIO_BUTTON ||
                      c->kind == KIND_CHOICE;
  Size s;
  s.width =
      c->min_width > 0 ? (texted ? std::max(c->min_width, own.width) : c->min_width) : own.width;
  s.height = c->min_height > 0 ? (texted ? std::max(c->min_height, own.height) : c->min_height)
                               : own.height;
  // Applied last, so that a requested size is held to the limit too.
  if (c->kind == KIND_DRAWING) {
    s.width = std::min<int>(s.width, APP_DRAWING_MAX_SIDE);
    s.height = std::min<int>(s.height, APP_DRAWING_MAX_SIDE);
  }
  return s;
}

Size place_containers(Control *window) {
  std::vector<Control *> tops;
  for (Control *c = window->first_child; c; c = c->next)
    if (is_container(c))
      tops.push_back(c);
    else if (c->kind == KIND_TABS) // placed by its rectangle; its pages' content inside it
      place_pages(c, layout_scale(window->app));
  // Tabs set directly in the window have been placed by now, even though the window has no
  // containers.
  if (tops.empty())
    return {0, 0};
  const double scale = layout_scale(window->app);
  const BoxMetrics m = scaled_metrics(scale);
  // The window stacks its containers as a column would, inside its margin.
  std::vector<BoxChild> children;
  for (Control *c : tops) {
    children.push_back(child_of(c, scale));
    children.back().stretch = true; // the window's containers share all its room
  }
  const Size content = box_minimum(false, children, m.spacing);
  // box_minimum holds its sums to the limit, but the margins could carry them past it again.
  const Size least{std::min(content.width + 2 * m.margin, MAX_CLIENT_SIDE),
                   std::min(content.height + 2 * m.margin, MAX_CLIENT_SIDE)};
  // The window fits its content only when neither side was given. With one side given the other is
  // raised to the least: 300 by 0 with a least size of 200 by 150 becomes 300 by 150.
  const bool fits = window->area.width <= 0 && window->area.height <= 0;
  const int width = fits ? least.width : std::max(window->area.width, least.width);
  const int height = fits ? least.height : std::max(window->area.height, least.height);
  const std::vector<Rect> rects = box_place(
      false, app_new_rect(m.margin, m.margin, width - 2 * m.margin, height - 2 * m.margin),
      children, m.spacing);
  for (std::size_t i = 0; i < tops.size(); ++i) {
    tops[i]->area = rects[i];
    place(tops[i], rects[i], scale, m.spacing);
  }
  return least;
}

// client_area takes its size from the window record, so the size in use is put there for the call
// and the requested one restored afterwards. Were it left in place, a window of 0 by 0 would stop
// fitting its content at the next layout.
Rect containers_client_area(Control *window, int top, Size least) {
  // place_containers returns a width of 0 only for a window without containers, whose own area
  // then holds.
  if (least.width <= 0)
    return client_area(window, top);
  const Rect own = window->area;
  const bool fits = own.width <= 0 && own.height <= 0;
  window->area.width = fits ? least.width : std::max(own.width, least.width);
  window->area.height = fits ? least.height : std::max(own.height, least.height);
  const Rect client = client_area(window, top);
  window->area = own;
  return client;
}

} // namespace apptk

using namespace apptk;

Control *app_new_row(Control *parent) {
  Control *c = new_container(parent, KIND_ROW);
  if (c)
    layout_window(window_of(c));
  return c;
}

Control *app_new_column(Control *parent) {
  Control *c = new_container(parent, KIND_COLUMN);
  if (c)
    layout_window(window_of(c));
  return c;
}

// On a row or column directly in a window or tab page the flag changes nothing, as
// place_containers and place_pages make those stretch anyway.
void app_set_stretch(Control *c, int stretch) {
  if (!live_control(c) || c->kind == KIND_WINDOW)
    return;
  c->stretch = stretch != 0;
  if (Control *window = window_of(c))
    layout_window(window);
}

// Answers 1 for an app that is not live; for a live one the first call may be what settles the
// scale.
double app_layout_scale(App *app) {
  return live_app(app) ? layout_scale(app) : 1.0;
}
