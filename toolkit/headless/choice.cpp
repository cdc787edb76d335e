// Choices: the lines as added, the chosen one from 0 (the first once there
// is one, -1 before).
#include "changes.h"
#include "containers.h"
#include "internal.h"

#include <cstring>

namespace apptk::headless {

int choice_value(Control *choice) {
  return widgetless(choice)->value;
}

void set_choice_value(Control *choice, int line) {
  Widgetless *w = widgetless(choice);
  // A line outside the list leaves the choice as it was: with three lines only 0 to 2 are taken,
  // and an empty list stays at -1.
  if (line >= 0 && line < static_cast<int>(w->lines.size()))
    w->value = line;
}

const char *choice_text(Control *choice) {
  Widgetless *w = widgetless(choice);
  const char *text = w->value >= 0 ? w->lines[static_cast<std::size_t>(w->value)].c_str() : "";
  // The caller gets the record's copy, not a pointer into lines; it is rewritten only when the
  // chosen line's text differs.
  if (std::strcmp(text, choice->text) != 0)
    set_record_text(choice, text);
  return choice->text;
}

Control *new_choice(Control *window, Rect r, MenuAction action) {
  Control *c = new_window_control(window, KIND_CHOICE, r, "", action);
  Widgetless *w = c ? add_to_window(window, c) : nullptr;
  if (!w)
    return nullptr;
  // A negative value marks that nothing is chosen yet; add_choice_item tests for it to choose the
  // first line.
  w->value = -1;
  return c;
}

void add_choice_item(Control *choice, const char *text) {
  if (!live_control(choice, KIND_CHOICE))
    return;
  Widgetless *w = widgetless(choice);
  w->lines.emplace_back(text ? text : "");
  if (w->value < 0)
    w->value = 0;
  const int width = app_font_width(choice->font, text ? text : "",
                                   static_cast<int>(std::strlen(text ? text : "")));
  // The width only grows: after a line of 70 pixels, one of 55 changes nothing and needs no new
  // layout.
  if (width > choice->extra) {
    choice->extra = width; // the widest line, for its natural size
    if (is_container(choice->parent))
      layout_window(window_of(choice));
  }
}

} // namespace apptk::headless
