// The seven modal dialogs: FLTK's common dialogs and its own file chooser.
// Return answers the default button, Escape cancels.
#include "file_types.h"
#include "internal.h"
#include "long_text.h"
#include "report.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/filename.H>
#include <FL/fl_ask.H>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace apptk::fltk {

namespace {

// fl_choice's button 0 answers Escape (and a window-manager close), button 1
// is the default that answers Return.
int choose(App *app, const char *title, const char *message, const char *escape, const char *deflt,
           const char *third) {
  if (!live_app(app))
    return APP_CANCEL;
  fl_message_title(title ? title : "");
  return fl_choice("%s", escape, deflt, third, dialog_message(message).c_str());
}

char *copy(const char *text) {
  return text ? strdup(text) : nullptr;
}

// The chooser shows its file name field all selected, so that the first
// key typed replaces the directory with a relative name, which it then
// expands with the cursor at the front: typing "new.txt" would give a
// mangled path. With the cursor at the end, typed names extend the path.
Fl_File_Input *file_name_field(Fl_Widget *w) {
  if (Fl_File_Input *input = dynamic_cast<Fl_File_Input *>(w))
    return input;
  if (Fl_Group *g = w ? w->as_group() : nullptr)
    for (int i = 0; i < g->children(); ++i)
      if (Fl_File_Input *input = file_name_field(g->child(i)))
        return input;
  return nullptr;
}

Fl_Widget *ok_button(Fl_Widget *w) {
  if (dynamic_cast<Fl_Return_Button *>(w))
    return w;
  if (Fl_Group *g = w ? w->as_group() : nullptr)
    for (int i = 0; i < g->children(); ++i)
      if (Fl_Widget *ok = ok_button(g->child(i)))
        return ok;
  return nullptr;
}

// The chooser completes the file name at every key: it appends the rest
// of the first matching name, selected, and on a '/' reads that folder
// and rewrites the field. Keys typed while it does so land amid the
// completion, so a fast-typed path comes out mangled. The field's own
// callback is therefore only passed Return (which takes the name or opens
// the folder); while typing, only OK follows whether there is a name.
struct TypedName {
  Fl_Callback *chooser_callback;
  void *chooser_data;
  Fl_Widget *ok;
};

void typed_name(Fl_Widget *w, void *data) {
  TypedName *t = static_cast<TypedName *>(data);
  const int key = Fl::event_key();
  if (Fl::event() == FL_KEYBOARD && (key == FL_Enter || key == FL_KP_Enter)) {
    t->chooser_callback(w, t->chooser_data);
    return;
  }
  if (t->ok) {
    if (static_cast<Fl_Input *>(w)->size() > 0)
      t->ok->activate();
    else
      t->ok->deactivate();
  }
}

// "Label (*.a *.b)" as the chooser's "Label (*.{a,b})" style: one pattern,
// or the patterns as alternatives in braces; entries apart by tabs.
std::string chooser_filter() {
  std::string out;
  for (const FileType &type : file_types()) {
    std::string pattern = type.patterns.size() == 1 ? type.patterns[0] : "{";
    if (type.patterns.size() > 1) {
      for (std::size_t i = 0; i < type.patterns.size(); ++i)
        pattern += (i ? "," : "") + type.patterns[i];
      pattern += "}";
    }
    const std::string label = type.label.substr(0, type.label.find('('));
    out += (out.empty() ? "" : "\t") + label + "(" + pattern + ")";
  }
  return out.empty() ? "*" : out;
}

bool exists_as_file(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 && !S_ISDIR(st.st_mode);
}

// Fl_File_Chooser starts in the default when it is a directory, else in
// the default's directory with its file name preset. It resolves a typed
// relative name against the process's working directory, so that is the
// start directory while the chooser is open. The question stands in a line
// of its own under the chooser's fields.
char *choose_file(App *app, const char *title, const char *question, const char *deflt, int type) {
  if (!live_app(app))
    return nullptr;
  std::string start = deflt && *deflt ? deflt : ".", name;
  if (!fl_filename_isdir(start.c_str())) {
    size_t slash = start.rfind('/');
    name = slash == std::string::npos ? start : start.substr(slash + 1);
    start = slash == std::string::npos ? "." : start.substr(0, slash + 1);
  }
  // Only move when the way back is known.
  char *cwd = getcwd(nullptr, 0);
  bool moved = cwd && chdir(start.c_str()) == 0;
  char *answer = nullptr;
  {
    const std::string filter = chooser_filter();
    Fl_File_Chooser chooser(".", filter.c_str(), type, title ? title : "");
    chooser.preview(0);
    Fl_Group::current(nullptr);
    Fl_Box line(0, 0, 400, 2 * FL_NORMAL_SIZE);
    const std::string asked = dialog_message(question);
    line.label(asked.c_str());
    line.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    if (!asked.empty())
      chooser.add_extra(&line);
    if (!name.empty())
      chooser.value(name.c_str());
    Fl_File_Input *field = nullptr;
    TypedName typed{nullptr, nullptr, nullptr};
    for (;;) {
      chooser.show();
      if (!field && (field = file_name_field(Fl::first_window())) != nullptr) {
        typed = {field->callback(), field->user_data(), ok_button(field->window())};
        field->callback(typed_name, &typed);
      }
      if (field)
        field->position(field->size()); // no selection
      while (chooser.shown())
        Fl::wait();
      const char *chosen = chooser.value(); // null when cancelled
      // Saving over a file that exists is asked first; No goes back.
      if (chosen && type == Fl_File_Chooser::CREATE && exists_as_file(chosen)) {
        const std::string path = chosen;
        fl_message_title(title ? title : "");
        if (fl_choice("%s exists already.\nDo you want to replace it?", fl_no, fl_yes, nullptr,
                      path.c_str()) != 1) {
          chooser.value(path.c_str());
          continue;
        }
      }
      answer = copy(chosen);
      break;
    }
  }
  if (moved && chdir(cwd) != 0)
    report(nullptr, "cannot return to the working directory: %s", std::strerror(errno));
  std::free(cwd);
  return answer;
}

} // namespace

void ask_ok(App *app, const char *title, const char *message) {
  if (!live_app(app))
    return;
  fl_message_title(title ? title : "");
  fl_message("%s", dialog_message(message).c_str());
}

int ask_ok_cancel(App *app, const char *title, const char *message) {
  return choose(app, title, message, fl_cancel, fl_ok, nullptr) == 1 ? APP_YES : APP_CANCEL;
}

int ask_yes_no(App *app, const char *title, const char *message) {
  return choose(app, title, message, fl_no, fl_yes, nullptr) == 1 ? APP_YES : APP_NO;
}

int ask_yes_no_cancel(App *app, const char *title, const char *message) {
  switch (choose(app, title, message, fl_cancel, fl_yes, fl_no)) {
  case 1:
    return APP_YES;
  case 2:
    return APP_NO;
  default:
    return APP_CANCEL;
  }
}

char *ask_string(App *app, const char *title, const char *question, const char *deflt) {
  if (!live_app(app))
    return nullptr;
  fl_message_title(title ? title : "");
  // fl_input answers from its own buffer: the caller gets a copy.
  return copy(fl_input("%s", deflt ? deflt : "", dialog_message(question).c_str()));
}

char *ask_file_open(App *app, const char *title, const char *question, const char *deflt) {
  return choose_file(app, title, question, deflt, Fl_File_Chooser::SINGLE);
}

char *ask_file_save(App *app, const char *title, const char *question, const char *deflt) {
  return choose_file(app, title, question, deflt, Fl_File_Chooser::CREATE);
}

} // namespace apptk::fltk
