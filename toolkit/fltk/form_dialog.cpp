// The form dialog: a modal window of labelled fields, one a value, with OK
// and Cancel. A field whose text is not of its kind turns red and OK stays
// off until every field is mended. Return answers OK, Escape cancels.
#include "form_values.h"
#include "internal.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Scroll.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <memory>
#include <vector>

namespace apptk::fltk {

namespace {

constexpr int margin = 10, row_h = 25, gap = 5, field_w = 280, button_w = 90;
const Fl_Color marked = fl_rgb_color(255, 190, 190);

struct Form {
  const AppField *fields = nullptr;
  std::vector<Fl_Widget *> inputs; // Fl_Input or Fl_Check_Button, one a field
  Fl_Return_Button *ok = nullptr;
  bool answered = false;

  std::string text(std::size_t i) const {
    if (auto *check = dynamic_cast<Fl_Check_Button *>(inputs[i]))
      return check->value() ? "T" : "F";
    return static_cast<Fl_Input *>(inputs[i])->value();
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < inputs.size(); ++i)
      out.push_back(text(i));
    return out;
  }
  // Marks each field that does not hold its kind; OK only when none does.
  void check() {
    bool all = true;
    std::vector<std::string> values;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      auto *input = dynamic_cast<Fl_Input *>(inputs[i]);
      if (!input)
        continue;
      const bool good = form_values(fields[i], input->value(), values);
      input->color(good ? FL_BACKGROUND2_COLOR : marked);
      input->redraw();
      all = all && good;
    }
    if (all)
      ok->activate();
    else
      ok->deactivate();
  }
};

// While OK is off, Return stays with the field it was typed in (FLTK would
// otherwise take it for moving the focus on).
class FormWindow : public Fl_Double_Window {
public:
  FormWindow(int w, int h, const Form &form) : Fl_Double_Window(w, h), form_(form) {}
  int handle(int event) override {
    const int key = Fl::event_key();
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && (key == FL_Enter || key == FL_KP_Enter) &&
        !form_.ok->active()) {
      fl_beep();
      return 1;
    }
    return Fl_Double_Window::handle(event);
  }

private:
  const Form &form_;
};

void changed(Fl_Widget *, void *form) {
  static_cast<Form *>(form)->check();
}

void answer(Fl_Widget *w, void *form) {
  Form *f = static_cast<Form *>(form);
  f->answered = (w == f->ok);
  w->window()->hide();
}

// Escape (and the close box) cancel; an Escape that a field did not take
// arrives here as the window's callback.
void cancel(Fl_Widget *w, void *form) {
  static_cast<Form *>(form)->answered = false;
  w->hide();
}

std::string label_of(const AppField &f) {
  return plain_label(f.label ? f.label : "");
}

} // namespace

char *ask_form(App *app, const char *title, const AppField *fields, int nfields) {
  if (!live_app(app) || nfields < 0)
    return nullptr;
  fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
  int label_w = 0;
  for (int i = 0; i < nfields; ++i)
    label_w = std::max(label_w, static_cast<int>(fl_width(label_of(fields[i]).c_str())));
  label_w += gap;
  // The fields scroll when the screen cannot hold them all.
  const int rows_h = nfields * (row_h + gap);
  const int room = std::max(row_h + gap, Fl::h() - 4 * margin - row_h);
  const int scroll_h = std::min(rows_h, room);
  const int w = margin + label_w + field_w + margin + Fl::scrollbar_size();
  const int h = margin + scroll_h + margin + row_h + margin;

  Form form;
  form.fields = fields;
  FormWindow win(w, h, form);
  win.copy_label(title ? title : "");
  Fl_Scroll scroll(0, margin, w, scroll_h);
  scroll.type(Fl_Scroll::VERTICAL);
  for (int i = 0; i < nfields; ++i) {
    const int y = margin + i * (row_h + gap);
    auto *label = new Fl_Box(margin, y, label_w - gap, row_h);
    label->copy_label(label_of(fields[i]).c_str());
    label->align(FL_ALIGN_RIGHT | FL_ALIGN_INSIDE);
    const char *value = fields[i].value ? fields[i].value : "";
    if (fields[i].kind == APP_FIELD_LOGICAL && fields[i].count <= 1) {
      auto *check = new Fl_Check_Button(margin + label_w, y, row_h, row_h);
      check->value(form_check_on(fields[i]));
      form.inputs.push_back(check);
    } else {
      auto *input = new Fl_Input(margin + label_w, y, field_w, row_h);
      input->value(value);
      input->when(FL_WHEN_CHANGED);
      input->callback(changed, &form);
      form.inputs.push_back(input);
    }
  }
  scroll.end();
  const int by = h - margin - row_h;
  form.ok = new Fl_Return_Button(w - 2 * (button_w + margin), by, button_w, row_h, fl_ok);
  form.ok->callback(answer, &form);
  auto *cancel_button = new Fl_Button(w - button_w - margin, by, button_w, row_h, fl_cancel);
  cancel_button->callback(answer, &form);
  win.end();
  win.callback(cancel, &form);
  form.check();
  win.set_modal();
  win.position((Fl::w() - w) / 2, (Fl::h() - h) / 2); // as the Win32 dialog, centred
  win.show();
  if (!form.inputs.empty())
    form.inputs[0]->take_focus();
  while (win.shown())
    Fl::wait();
  return form.answered ? form_answer(fields, form.texts()) : nullptr;
}

} // namespace apptk::fltk
