// Windows on the page: a framed box with the title, the menu bar and the
// client area in which the controls sit where the program's layout puts
// them. The close box sends "close", handled as the window manager's
// close request natively.
#include "containers.h"
#include "internal.h"
#include "page_sync.h"
#include "widgetless.h"

#include <utility>
#include <vector>

namespace apptk {
namespace web {
namespace {

bool same(const Rect &a, const Rect &b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool is_shown(Control *window) {
  headless::Widgetless *w = headless::widgetless(window);
  return w && w->shown;
}

} // namespace

void describe_WINDOW(Control *c, nlohmann::json &out) {
  out["title"] = c->text ? c->text : "";
  out["x"] = c->area.x;
  out["y"] = c->area.y;
  out["w"] = c->client.width;
  out["h"] = c->client.height;
  out["shown"] = is_shown(c);
  out["closable"] = (c->flags & APP_CLOSEBOX) != 0;
  out["menus"] = menus_json(c);
}

// The window manager's close request: ignored without a close box, the
// program's close action once one is set, else the window closes.
void on_WINDOW_message(Control *c, const nlohmann::json &m) {
  const std::string type = m["t"].get<std::string>();
  if (type == "key") {
    long long key = 0;
    bool ctrl = false, shift = false, alt = false;
    if (!int_field(m, "key", key) || !bool_field(m, "ctrl", ctrl) ||
        !bool_field(m, "shift", shift) || !bool_field(m, "alt", alt))
      return;
    if (ctrl && !alt && key > 0 && key < 0x10000)
      run_shortcut(c, static_cast<int>(key));
    return;
  }
  if (type != "close")
    return ignored(m, "a window takes \"close\" and \"key\"");
  if (!(c->flags & APP_CLOSEBOX))
    return;
  if (c->on_close)
    return run_action(c);
  close_window(c);
}

Control *new_window(App *app, Rect r, const char *title, long flags) {
  return page_added(headless::new_window(app, r, title, flags));
}

void show_window(Control *window) {
  headless::show_window(window);
  if (live_control(window, KIND_WINDOW)) {
    page_update(window);
    page_flush(); // a window shown before a long computation is seen at once
  }
}

void hide_window(Control *window) {
  headless::hide_window(window);
  page_update(window);
  page_flush();
}

// The layout places controls as natively; those it moved, and the window
// when its client area changed, are marked.
void layout_window(Control *window) {
  Control *w = window_of(window);
  if (!w)
    return;
  std::vector<std::pair<Control *, Rect>> before;
  for_each_placed(w, [&before](Control *c) { before.emplace_back(c, placed_area(c)); });
  const Rect client = w->client;
  headless::layout_window(w);
  size_t i = 0;
  for_each_placed(w, [&](Control *c) {
    const bool known = i < before.size() && before[i].first == c;
    if (!known || !same(before[i].second, placed_area(c)))
      page_update(c);
    if (known)
      ++i;
  });
  if (!same(client, w->client))
    page_update(w);
}

void destroy_window(Control *window) {
  page_remove(window);
  headless::destroy_window(window);
}

} // namespace web
} // namespace apptk
