// The seven modal dialogs: FLTK's common dialogs and its own file chooser.
// Return answers the default button, Escape cancels.
#include "internal.h"
#include "long_text.h"
#include "report.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/filename.H>
#include <FL/fl_ask.H>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace apptk;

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
bool unselect_file_name(Fl_Widget *w) {
  if (Fl_File_Input *input = dynamic_cast<Fl_File_Input *>(w)) {
    input->position(input->size()); // no selection
    return true;
  }
  if (Fl_Group *g = w ? w->as_group() : nullptr)
    for (int i = 0; i < g->children(); ++i)
      if (unselect_file_name(g->child(i)))
        return true;
  return false;
}

// Fl_File_Chooser starts in the default when it is a directory, else in
// the default's directory with its file name preset. It resolves a typed
// relative name against the process's working directory, so that is the
// start directory while the chooser is open. The chooser has no room for
// the question beside its title (its field label is short).
char *choose_file(App *app, const char *title, const char *question, const char *deflt, int type) {
  (void)question;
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
  char *answer;
  {
    Fl_File_Chooser chooser(".", "*", type, title ? title : "");
    if (!name.empty())
      chooser.value(name.c_str());
    chooser.show();
    unselect_file_name(Fl::first_window());
    while (chooser.shown())
      Fl::wait();
    answer = copy(chooser.value()); // null when cancelled
  }
  if (moved && chdir(cwd) != 0)
    report(nullptr, "cannot return to the working directory: %s", std::strerror(errno));
  std::free(cwd);
  return answer;
}

} // namespace

void app_ask_ok(App *app, const char *title, const char *message) {
  if (!live_app(app))
    return;
  fl_message_title(title ? title : "");
  fl_message("%s", dialog_message(message).c_str());
}

int app_ask_ok_cancel(App *app, const char *title, const char *message) {
  return choose(app, title, message, fl_cancel, fl_ok, nullptr) == 1 ? APP_YES : APP_CANCEL;
}

int app_ask_yes_no(App *app, const char *title, const char *message) {
  return choose(app, title, message, fl_no, fl_yes, nullptr) == 1 ? APP_YES : APP_NO;
}

int app_ask_yes_no_cancel(App *app, const char *title, const char *message) {
  switch (choose(app, title, message, fl_cancel, fl_yes, fl_no)) {
  case 1:
    return APP_YES;
  case 2:
    return APP_NO;
  default:
    return APP_CANCEL;
  }
}

char *app_ask_string(App *app, const char *title, const char *question, const char *deflt) {
  if (!live_app(app))
    return nullptr;
  fl_message_title(title ? title : "");
  // fl_input answers from its own buffer: the caller gets a copy.
  return copy(fl_input("%s", deflt ? deflt : "", dialog_message(question).c_str()));
}

char *app_ask_file_open(App *app, const char *title, const char *question, const char *deflt) {
  return choose_file(app, title, question, deflt, Fl_File_Chooser::SINGLE);
}

char *app_ask_file_save(App *app, const char *title, const char *question, const char *deflt) {
  return choose_file(app, title, question, deflt, Fl_File_Chooser::CREATE);
}
