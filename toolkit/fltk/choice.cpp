// Choices: a drop-down list of lines (Fl_Choice); its action runs after the
// user has chosen a line, with the mouse or the keyboard.
#include "changes.h"
#include "containers.h"
#include "internal.h"
#include "show_changes.h"

#include <FL/Fl_Choice.H>

#include <algorithm>
#include <cstring>
#include <string>

namespace apptk::fltk {

namespace {

Fl_Choice *choice_of(Control *c) {
  return static_cast<Fl_Choice *>(c->widget);
}

void chosen_callback(Fl_Widget *w, void *) {
  run_action(control_of(w));
}

} // namespace


int choice_value(Control *choice) {
  return choice_of(choice)->value();
}

void set_choice_value(Control *choice, int line) {
  if (line < 0 || choice_of(choice)->value() == line)
    return;
  choice_of(choice)->value(line);
  choice_of(choice)->redraw();
  show_change();
}

// The line as it was added: FLTK holds it with its marks doubled.
const char *choice_text(Control *choice) {
  const char *shown = choice_of(choice)->text();
  std::string text(shown ? shown : "");
  if (text.rfind("@@", 0) == 0)
    text.erase(0, 1);
  for (std::size_t at = 0; (at = text.find("&&", at)) != std::string::npos; ++at)
    text.erase(at, 1);
  if (text != choice->text)
    set_record_text(choice, text.c_str());
  return choice->text;
}


Control *new_choice(Control *window, Rect r, MenuAction action) {
  Control *c = new_window_control(window, KIND_CHOICE, r, "", action);
  if (!c)
    return nullptr;
  Fl_Choice *choice = new Fl_Choice(0, 0, 1, 1);
  choice->down_box(FL_BORDER_BOX);
  choice->callback(chosen_callback);
  choice->when(FL_WHEN_CHANGED);
  add_to_window(window, c, choice);
  if (is_container(c->parent))
    choice->textsize(c->font->size);
  return c;
}

void add_choice_item(Control *choice, const char *text) {
  if (!live_control(choice, KIND_CHOICE))
    return;
  Fl_Choice *w = choice_of(choice);
  // add() reads '/' as a submenu and '&' as a mark: the line goes in whole.
  const int at = w->add("", 0, nullptr);
  w->replace(at, plain_label(text ? text : "").c_str());
  if (w->value() < 0)
    w->value(0);
  const int width = app_font_width(choice->font, text ? text : "",
                                   static_cast<int>(std::strlen(text ? text : "")));
  if (width > choice->extra) {
    choice->extra = width; // the widest line, for its natural size
    if (is_container(choice->parent))
      layout_window(window_of(choice));
  }
  w->redraw();
  show_change();
}

} // namespace apptk::fltk
