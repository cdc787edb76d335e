// The records' descriptions for the page, and the marks that send a run of
// changes to one record as one message.
#include "page_sync.h"
#include "containers.h"
#include "internal.h"
#include "pictures.h"
#include "server.h"

#include <unordered_map>
#include <vector>

namespace apptk {
namespace web {
namespace {

using nlohmann::json;

const char *const KIND_NAMES[] = {"NONE",
#define APPTK_WEB_KIND_NAME(name, words) #name,
                                  APP_KINDS(APPTK_WEB_KIND_NAME)
#undef APPTK_WEB_KIND_NAME
};

// Records the page has an element for: windows and the kinds of kinds.cpp.
bool shown_as_element(const Control *c) {
  return c->kind == KIND_WINDOW || kind_entry(c->kind) != nullptr;
}

// The record whose element shows c: menus show in their window, a list
// box's bars and area in the list box; rows and columns in nothing.
Control *element_of(Control *c) {
  switch (c->kind) {
  case KIND_MENU_BAR:
  case KIND_MENU:
  case KIND_MENU_ITEM:
  case KIND_SEPARATOR:
    return window_of(c);
  case KIND_SCROLL_BAR:
  case KIND_LIST_AREA:
    return c->parent;
  default:
    return shown_as_element(c) ? c : nullptr;
  }
}

// The element c's element is put in: its window's, or a control's that
// holds others (tab pages); rows and columns are passed through.
Control *page_parent(Control *c) {
  Control *p = c->parent;
  while (p && (p->kind == KIND_ROW || p->kind == KIND_COLUMN))
    p = p->parent;
  return p;
}

// The children's elements of c, rows and columns passed through.
void add_children(Control *c, json &list) {
  for (Control *child = c->first_child; child; child = child->next) {
    if (child->kind == KIND_ROW || child->kind == KIND_COLUMN)
      add_children(child, list);
    else if (kind_entry(child->kind))
      list.push_back(control_json(child, true));
  }
}

// Records marked since the last flush, in the order of their first mark;
// added: the page has no element for it yet.
std::vector<Control *> marked;
std::unordered_map<Control *, bool> added;
bool updating = false; // control_json is describing an update

void mark(Control *c, bool is_new) {
  auto [at, first] = added.emplace(c, is_new);
  if (first)
    marked.push_back(c);
  else if (is_new)
    at->second = true;
}

std::vector<std::string> frames; // attached to the message being described

// The message, and the binary frames attached while it was described.
void send(json message) {
  Server *s = server();
  if (!frames.empty())
    message["frames"] = frames.size();
  if (s)
    s->send_text(message.dump(-1, ' ', false, json::error_handler_t::replace));
  for (const std::string &frame : frames)
    if (s)
      s->send_binary(reinterpret_cast<const unsigned char *>(frame.data()), frame.size());
  frames.clear();
}

} // namespace

json control_json(Control *c, bool children) {
  json out = json::object();
  out["id"] = handle_of(c);
  out["kind"] = c->kind > 0 && c->kind < APP_KIND_COUNT ? KIND_NAMES[c->kind] : "NONE";
  if (c->kind == KIND_WINDOW) {
    describe_WINDOW(c, out);
  } else {
    const Rect r = placed_area(c);
    out["x"] = r.x;
    out["y"] = r.y;
    out["w"] = r.width;
    out["h"] = r.height;
    out["text"] = c->text ? c->text : "";
    out["enabled"] = !c->disabled;
    if (const KindEntry *entry = kind_entry(c->kind))
      if (entry->describe)
        entry->describe(c, out);
  }
  if (children) {
    json list = json::array();
    add_children(c, list);
    out["children"] = std::move(list);
  }
  return out;
}

int attach_frame(std::string bytes) {
  frames.push_back(std::move(bytes));
  return static_cast<int>(frames.size()) - 1;
}

bool describing_update() {
  return updating;
}

void page_add(Control *c) {
  if (c && shown_as_element(c))
    mark(c, true);
}

Control *page_added(Control *c) {
  page_add(c);
  // In a row or column a new control moves the others, and may grow the
  // window: headless's layout placed them all again.
  if (c && c->kind != KIND_WINDOW && is_container(c->parent)) {
    Control *window = window_of(c);
    for_each_placed(window, [](Control *placed) { page_update(placed); });
    page_update(window);
  }
  return c;
}

void page_update(Control *c) {
  if (Control *e = c ? element_of(c) : nullptr)
    mark(e, false);
}

void page_remove(Control *c) {
  page_flush(); // what was marked before it left goes first
  send(json{{"t", "remove"}, {"id", handle_of(c)}});
}

void page_flush() {
  if (marked.empty())
    return send_pictures(false);
  std::vector<Control *> now;
  now.swap(marked);
  std::unordered_map<Control *, bool> is_new;
  is_new.swap(added);
  for (Control *c : now) {
    if (!live_control(c))
      continue;
    if (is_new[c]) {
      Control *parent = c->kind == KIND_WINDOW ? nullptr : page_parent(c);
      send(json{{"t", "add"},
                {"parent", parent ? handle_of(parent) : 0},
                {"control", control_json(c, true)}});
    } else {
      updating = true;
      json control = control_json(c, false);
      updating = false;
      send(json{{"t", "update"}, {"control", std::move(control)}});
    }
  }
  send_pictures(false);
}

void page_send_state() {
  page_forget();
  pictures_to_new_page();
  json windows = json::array();
  if (App *app = page_app())
    for (Control *w = app->first_window; w; w = w->next)
      if (live_control(w, KIND_WINDOW))
        windows.push_back(control_json(w, true));
  send(json{{"t", "state"}, {"windows", std::move(windows)}});
  send_pictures(true);
}

void page_forget() {
  marked.clear();
  added.clear();
}

void page_send(const json &message) {
  page_flush();
  send(message);
}

} // namespace web
} // namespace apptk
