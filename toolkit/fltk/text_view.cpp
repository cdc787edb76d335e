// Text views: a read-only log of lines (Fl_Text_Display over an
// Fl_Text_Buffer) in a fixed-width font. Appended lines wait in the view
// until FLTK next draws (take_pending_text), then go into the buffer at once,
// so a run of appends costs a copy each; the view then shows its last line
// if it showed it before (the user has not scrolled up). The text can be
// selected with the mouse and copied with Ctrl+C.
#include "changes.h"
#include "internal.h"
#include "show_changes.h"

#include <FL/Fl.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace apptk::fltk {

namespace {

class TextView;
std::vector<TextView *> waiting; // views holding appended lines not in their buffer yet

class TextView : public Fl_Text_Display {
public:
  Fl_Text_Buffer text_buffer;
  std::string pending; // lines after the buffer's, each with its '\n' before it but the first
  bool empty = true;   // no line yet, in the buffer or pending
  // FLTK's display loops for ever measuring a widget a pixel wide: it
  // starts at a size of its own, and the layout sizes it.
  TextView() : Fl_Text_Display(0, 0, 200, 100) {
    buffer(&text_buffer);
    textfont(FL_COURIER);
    box(FL_DOWN_BOX);
  }
  ~TextView() override {
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    buffer(nullptr);
  }
  void append(const char *line) {
    if (pending.empty())
      waiting.push_back(this);
    if (!empty)
      pending += '\n';
    pending += line;
    empty = false;
    damage(FL_DAMAGE_ALL);
  }
  // The pending lines into the buffer, following the end if it was shown.
  void take_pending() {
    if (pending.empty())
      return;
    const bool at_end = mTopLineNum + mNVisibleLines - 1 >= mNBufferLines + 1;
    text_buffer.append(pending.c_str());
    pending.clear();
    if (at_end)
      show_end();
  }
  // The end in view, a last line cut by the bottom edge too.
  void show_end() {
    insert_position(text_buffer.length());
    show_insert_position();
  }
  void replace(const char *text) {
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    pending.clear();
    text_buffer.text(text);
    empty = !*text;
    show_end();
  }
};

TextView *view_of(Control *c) {
  return static_cast<TextView *>(c->widget);
}

void take_all_pending(void *) {
  take_pending_text();
}

} // namespace


void take_pending_text() {
  const std::vector<TextView *> views = waiting;
  waiting.clear();
  for (TextView *v : views)
    v->take_pending();
}

const char *text_view_text(Control *view) {
  TextView *v = view_of(view);
  v->take_pending();
  waiting.erase(std::remove(waiting.begin(), waiting.end(), v), waiting.end());
  char *all = v->text_buffer.text(); // malloc'd: the record keeps it
  std::free(view->text);
  view->text = all;
  return view->text;
}

void set_text_view_text(Control *view, const char *text) {
  view_of(view)->replace(text ? text : "");
  view_of(view)->redraw();
  show_change();
}


Control *new_text_view(Control *window, Rect r) {
  Control *c = new_window_control(window, KIND_TEXT_VIEW, r, "", nullptr);
  if (!c)
    return nullptr;
  static bool checked = false;
  if (!checked) {
    Fl::add_check(take_all_pending);
    checked = true;
  }
  TextView *view = new TextView;
  view->textsize(c->font->size);
  add_to_window(window, c, view);
  return c;
}

void append_text(Control *view, const char *line) {
  if (!live_control(view, KIND_TEXT_VIEW))
    return;
  view_of(view)->append(line ? line : "");
  show_change();
}

} // namespace apptk::fltk
