// The seven modal dialogs: FLTK's common dialogs and its own file chooser.
// Return answers the default button, Escape cancels.
#include "internal.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/fl_ask.H>

#include <cstdlib>
#include <cstring>

using namespace apptk;

namespace {

// fl_choice's button 0 answers Escape (and a window-manager close), button 1
// is the default that answers Return.
int choose(App *app, const char *title, const char *message, const char *escape, const char *deflt,
           const char *third) {
  if (!live_app(app))
    return APP_CANCEL;
  fl_message_title(title ? title : "");
  return fl_choice("%s", escape, deflt, third, message ? message : "");
}

char *copy(const char *text) {
  return text ? strdup(text) : nullptr;
}

// Fl_File_Chooser starts in the default's directory, with its file name
// preset; the question labels the file name field (in place of "Filename:").
char *choose_file(App *app, const char *title, const char *question, const char *deflt, int type) {
  if (!live_app(app))
    return nullptr;
  const char *field_label = Fl_File_Chooser::filename_label;
  if (question && *question)
    Fl_File_Chooser::filename_label = question; // read by the constructor only
  Fl_File_Chooser chooser(".", "*", type, title ? title : "");
  Fl_File_Chooser::filename_label = field_label;
  if (deflt && *deflt)
    chooser.value(deflt);
  chooser.show();
  while (chooser.shown())
    Fl::wait();
  return copy(chooser.value()); // null when cancelled
}

} // namespace

void app_ask_ok(App *app, const char *title, const char *message) {
  if (!live_app(app))
    return;
  fl_message_title(title ? title : "");
  fl_message("%s", message ? message : "");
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
  return copy(fl_input("%s", deflt ? deflt : "", question ? question : ""));
}

char *app_ask_file_open(App *app, const char *title, const char *question, const char *deflt) {
  return choose_file(app, title, question, deflt, Fl_File_Chooser::SINGLE);
}

char *app_ask_file_save(App *app, const char *title, const char *question, const char *deflt) {
  return choose_file(app, title, question, deflt, Fl_File_Chooser::CREATE);
}
