// List boxes: the ListBoxState record, two scroll bars and a list area that
// draws from the record every time, so edits of the record by the caller
// show after a redraw. The owner of the record is the list box's Control.
#include "changes.h"
#include "internal.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace apptk {
namespace {

constexpr int INSET = 2; // the list area's frame, inside which the items are drawn

ListBoxState *state_of(Control *list) {
  return live_control(list, KIND_LIST_BOX) ? static_cast<ListBoxState *>(list->data) : nullptr;
}

int line_height(const ListBoxState *s) {
  return app_font_height(s->owner->font) + 1;
}

void scroll_to(ListBoxState *s, int pos) {
  s->v_pos = std::clamp(pos, 0, std::max(s->v_max, 0));
  app_change_scroll_bar(s->v_bar, s->v_pos, s->v_max, s->v_page);
  static_cast<Fl_Widget *>(s->list_area->widget)->redraw();
}

class ListArea : public Fl_Widget {
public:
  explicit ListArea(Control *list) : Fl_Widget(0, 0, 1, 1), list_(list) {
    selection_color(FL_SELECTION_COLOR);
  }

  void draw() override {
    draw_box(FL_DOWN_BOX, FL_BACKGROUND2_COLOR);
    ListBoxState *s = state_of(list_);
    if (!s)
      return;
    AppFont *f = s->owner->font;
    int lh = line_height(s), n = line_count(s);
    fl_push_clip(x() + INSET, y() + INSET, w() - 2 * INSET, h() - 2 * INSET);
    fl_font(f->face, f->size);
    int bottom = y() + h() - INSET;
    for (int i = std::max(s->v_pos, 0), row = 0; i < n; ++i, ++row) {
      int top = y() + INSET + row * lh;
      if (top >= bottom)
        break;
      // A disabled list box draws greyed.
      const Fl_Color ink = active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR);
      if (i == s->owner->value) {
        Fl_Color mark = active_r() ? selection_color() : fl_inactive(selection_color());
        fl_color(mark);
        fl_rectf(x() + INSET, top, w() - 2 * INSET, lh);
        fl_color(fl_contrast(ink, mark));
      } else {
        fl_color(ink);
      }
      fl_draw(s->items[i], x() + INSET + 2 - s->h_pos, top + f->height - fl_descent());
    }
    fl_pop_clip();
  }

  int handle(int event) override {
    ListBoxState *s = state_of(list_);
    if (!s)
      return Fl_Widget::handle(event);
    switch (event) {
    case FL_PUSH: {
      if (Fl::event_button() != FL_LEFT_MOUSE)
        return 1;
      take_focus();
      int row = (Fl::event_y() - y() - INSET) / line_height(s);
      int index = std::max(s->v_pos, 0) + row;
      if (Fl::event_y() >= y() + INSET && index < line_count(s))
        s->owner->value = index;
      redraw();
      run_action(list_);
      return 1;
    }
    case FL_FOCUS:
    case FL_UNFOCUS:
      return 1;
    case FL_KEYBOARD:
      if (Fl::event_key() == FL_Up || Fl::event_key() == FL_Down) {
        move_selection(s, Fl::event_key() == FL_Up ? -1 : 1);
        return 1;
      }
      return 0;
    case FL_MOUSEWHEEL:
      scroll_to(s, s->v_pos + 3 * Fl::event_dy());
      return 1;
    }
    return Fl_Widget::handle(event);
  }

private:
  void move_selection(ListBoxState *s, int step) {
    int n = line_count(s);
    if (n == 0)
      return;
    int value = s->owner->value < 0 ? 0 : std::clamp(s->owner->value + step, 0, n - 1);
    s->owner->value = value;
    scroll_to(s, position_showing(s, value)); // keep the selection in view
    redraw();
    run_action(list_);
  }

  Control *list_;
};

void scroll_callback(Fl_Widget *w, void *data) {
  Control *list = static_cast<Control *>(data);
  ListBoxState *s = state_of(list);
  Control *bar = control_of(w);
  if (!s || !bar)
    return;
  int pos = static_cast<int>(static_cast<Fl_Scrollbar *>(w)->value());
  if (bar == s->v_bar)
    s->v_pos = pos;
  else
    s->h_pos = pos;
  static_cast<Fl_Widget *>(s->list_area->widget)->redraw();
}

} // namespace

void release_list_box(Control *list) {
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  if (!s)
    return;
  empty_list_record(s); // the list box owns the vector and its texts (app.h)
  arena_release(s, sizeof(ListBoxState));
  list->data = nullptr;
}

} // namespace apptk

using namespace apptk;

Control *app_new_list_box(Control *window, Rect r, char **items, MenuAction action) {
  if (!live_control(window, KIND_WINDOW))
    return nullptr;
  App *app = window->app;
  ListBoxState *s = static_cast<ListBoxState *>(arena_alloc(sizeof(ListBoxState)));
  Control *list = s ? new_control(app, window, KIND_LIST_BOX, "") : nullptr;
  if (!list)
    return nullptr;
  list->area = r;
  list->action = action;
  list->data = s;
  s->owner = list;
  s->items = items; // kept, not copied
  s->count = line_count(s);
  s->v_bar = new_control(app, list, KIND_SCROLL_BAR, "");
  s->h_bar = new_control(app, list, KIND_SCROLL_BAR, "");
  s->list_area = new_control(app, list, KIND_LIST_AREA, "");
  if (!s->v_bar || !s->h_bar || !s->list_area)
    return nullptr;

  Fl_Group *group = new Fl_Group(0, 0, std::max(r.width, 0), std::max(r.height, 0));
  group->resizable(nullptr); // moving the list box moves its children, unscaled
  group->user_data(list);
  Fl_Scrollbar *vbar = new Fl_Scrollbar(0, 0, 1, 1);
  Fl_Scrollbar *hbar = new Fl_Scrollbar(0, 0, 1, 1);
  hbar->type(FL_HORIZONTAL);
  hbar->linesize(8);
  ListArea *area = new ListArea(list);
  group->end();
  Control *children[] = {s->v_bar, s->h_bar, s->list_area};
  Fl_Widget *widgets[] = {vbar, hbar, area};
  for (int i = 0; i < 3; ++i) {
    widgets[i]->user_data(children[i]);
    children[i]->widget = widgets[i];
  }
  vbar->callback(scroll_callback, list);
  hbar->callback(scroll_callback, list);
  list->widget = group;
  static_cast<Fl_Window *>(window->widget)->add(group);
  layout_window(window);

  // The first layout, the same arithmetic the caller uses after an append.
  int W = r.width, H = r.height, lh = line_height(s);
  s->v_page = (H - 24) / lh;
  s->v_max = std::max(0, s->count - s->v_page);
  s->h_page = W - 24;
  int widest = 0;
  for (int i = 0; i < s->count; ++i)
    widest = std::max(
        widest, app_font_width(list->font, items[i], static_cast<int>(std::strlen(items[i]))));
  s->h_max = std::max(0, widest - s->h_page);
  app_set_control_area(s->v_bar,
                       app_new_rect(W - SCROLL_BAR_SIZE, 0, SCROLL_BAR_SIZE, H - SCROLL_BAR_SIZE));
  app_change_scroll_bar(s->v_bar, 0, s->v_max, s->v_page);
  app_set_control_area(s->h_bar,
                       app_new_rect(0, H - SCROLL_BAR_SIZE, W - SCROLL_BAR_SIZE, SCROLL_BAR_SIZE));
  app_change_scroll_bar(s->h_bar, 0, s->h_max, s->h_page);
  app_set_control_area(s->list_area, app_new_rect(0, 0, W - SCROLL_BAR_SIZE, H - SCROLL_BAR_SIZE));
  return list;
}

int app_get_list_box_item(Control *list) {
  ListBoxState *s = state_of(list);
  return s ? s->owner->value : -1;
}

void app_clear_list_box(Control *list) {
  ListBoxState *s = state_of(list);
  if (!s)
    return;
  empty_list_record(s);
  app_change_scroll_bar(s->v_bar, 0, 0, s->v_page);
  app_change_scroll_bar(s->h_bar, 0, 0, s->h_page);
  static_cast<Fl_Widget *>(s->list_area->widget)->redraw();
}

void app_set_list_box_item(Control *list, int index) {
  ListBoxState *s = state_of(list);
  if (!s)
    return;
  if (index < 0 || index >= line_count(s)) {
    s->owner->value = -1;
  } else {
    s->owner->value = index;
    scroll_to(s, position_showing(s, index));
  }
  static_cast<Fl_Widget *>(s->list_area->widget)->redraw();
}

const char *app_get_list_box_text(Control *list, int index) {
  ListBoxState *s = state_of(list);
  if (!s || index < 0 || index >= line_count(s))
    return nullptr;
  return s->items[index];
}
