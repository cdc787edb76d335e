/*
 * Tests kinds, clamps values and updates records before a backend shows a change; no code here
 * calls a backend. text_changes joins the live-record test, takes_text and set_record_text, and
 * its result tells the caller whether to go on to the widget. The list box functions read the
 * state's null-ended vector of lines and its scroll numbers, while the selection is kept in the
 * owner's value.
 */
#include "changes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace apptk {

bool takes_text(int kind) {
  switch (kind) {
  case KIND_WINDOW:
  case KIND_MENU:
  case KIND_MENU_ITEM:
  case KIND_TEXT_BOX:
  case KIND_BUTTON:
  case KIND_LABEL:
  case KIND_CHECK_BOX:
  case KIND_RADIO_BUTTON:
  case KIND_TEXT_VIEW:
    return true;
  }
  return false;
}

bool takes_action(int kind) {
  switch (kind) {
  case KIND_MENU_ITEM:
  case KIND_BUTTON:
  case KIND_LIST_BOX:
  case KIND_TEXT_BOX:
  case KIND_CHECK_BOX:
  case KIND_SLIDER:
  case KIND_DRAWING:
  case KIND_TIMER:
  case KIND_CHOICE:
  case KIND_RADIO_BUTTON:
  case KIND_NUMBER_BOX:
  case KIND_TABLE:
    return true;
  }
  return false;
}

bool has_value(int kind) {
  return kind == KIND_CHECK_BOX || kind == KIND_SLIDER || kind == KIND_PROGRESS_BAR ||
         kind == KIND_CHOICE || kind == KIND_RADIO_BUTTON;
}

bool can_be_disabled(int kind) {
  return kind != KIND_WINDOW && kind != KIND_MENU_BAR && kind != KIND_SCROLL_BAR &&
         kind != KIND_LIST_AREA && kind != KIND_SEPARATOR;
}

void set_record_text(Control *c, const char *text) {
  // The copy is made before the old text is freed, so text may point into c->text itself.
  char *copy = strdup(text ? text : "");
  if (!copy)
    return; // out of memory: the old text stays
  std::free(c->text);
  c->text = copy;
}

bool text_changes(Control *c, const char *text) {
  if (!live_control(c) || !takes_text(c->kind))
    return false;
  // A text box's or text view's shown text is not the record's.
  if (c->kind != KIND_TEXT_BOX && c->kind != KIND_TEXT_VIEW &&
      std::strcmp(c->text, text ? text : "") == 0)
    return false;
  set_record_text(c, text);
  return true;
}

int clamp_percent(int value) {
  return std::clamp(value, 0, 100);
}

std::string percent_text(int percent) {
  return std::to_string(percent) + "%";
}

int chosen_line(int value, int last) {
  // Tested first because clamp needs an upper bound no lower than 0. With last 4, a value of 7
  // gives 4 and -3 gives 0.
  return last < 0 ? -1 : std::clamp(value, 0, last);
}

int line_count(const ListBoxState *s) {
  int n = 0;
  if (s->items)
    while (s->items[n])
      ++n;
  return n;
}

void empty_list_record(ListBoxState *s) {
  if (s->items) {
    for (char **p = s->items; *p; ++p)
      std::free(*p);
    std::free(s->items);
  }
  s->items = nullptr;
  s->count = 0;
  s->h_pos = s->v_pos = 0;
  s->h_max = s->v_max = 0;
  // The selection belongs to the control, so it must be reset with the lines or it would name one
  // that is gone.
  s->owner->value = -1;
}

int position_showing(const ListBoxState *s, int index) {
  int pos = s->v_pos;
  if (index < pos)
    pos = index;
  else if (s->v_page > 0 && index >= pos + s->v_page)
    pos = index - s->v_page + 1;
  return std::clamp(pos, 0, std::max(s->v_max, 0));
}

} // namespace apptk

using namespace apptk;

void app_set_close_action(Control *window, MenuAction action) {
  if (!live_control(window, KIND_WINDOW))
    return;
  window->action = action;
  // Set even for a null action, so the record tells that call from none at all.
  window->on_close = 1;
}
