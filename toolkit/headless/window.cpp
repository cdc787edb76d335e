// Windows without a display: the records and their layout, a window marked
// shown or hidden, nothing on any screen.
#include "containers.h"
#include "drawing_records.h"
#include "internal.h"
#include "layout.h"
#include "list_area.h"
#include "tables.h"

#include <algorithm>

namespace apptk::headless {

void hide_window(Control *window) {
  if (Widgetless *w = widgetless(window))
    w->shown = false;
}

void destroy_window(Control *window) {
  if (window->widget)
    free_widgetless(window);
}

bool any_window_shown(App *app) {
  for (Control *w = app->first_window; w; w = w->next)
    if (Widgetless *state = widgetless(w); state && state->shown)
      return true;
  return false;
}

// As natively: rows and columns placed, every control's place noted, a
// list box in a container laid out again and a drawing area's list sized
// at a new size, the client area grown to hold the content.
void layout_window(Control *window) {
  window = window_of(window);
  const int top = window->menu_bar ? MENU_BAR_HEIGHT : 0;
  const Size least = place_containers(window);
  for_each_placed(window, [](Control *c) {
    Widgetless *w = widgetless(c);
    const Rect r = window_rect(c);
    const Rect placed{r.x, r.y, std::max(r.width, 0), std::max(r.height, 0)};
    if (placed.x == w->placed.x && placed.y == w->placed.y && placed.width == w->placed.width &&
        placed.height == w->placed.height)
      return;
    w->placed = placed;
    if (c->kind == KIND_LIST_BOX && is_container(c->parent))
      lay_out_list_box(c);
    if (c->kind == KIND_DRAWING)
      if (DrawingState *s = drawing_state_of(c))
        if (s->width != placed.width || s->height != placed.height) {
          set_area_size(*s, placed.width, placed.height);
          w->picture.stale();
        }
  });
  window->client = containers_client_area(window, top, least);
}

Control *new_window(App *app, Rect r, const char *title, long flags) {
  Control *c = new_window_record(app, r, title, flags);
  if (!c || !attach_widgetless(c))
    return nullptr;
  layout_window(c);
  return c;
}

// Shown for the loops' guard and app_has_ended; nothing appears.
void show_window(Control *window) {
  if (!live_control(window, KIND_WINDOW) || window->app->ended)
    return;
  widgetless(window)->shown = true;
}

} // namespace apptk::headless
