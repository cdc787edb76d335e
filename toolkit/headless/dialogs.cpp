// The dialogs without a display: one line on stderr each, with the title
// and the message, and the answer of a user who is not there: Cancel where
// it is offered, else No (OK in a message's dialog, its only answer); the
// text, file and form dialogs are cancelled.
#include "internal.h"
#include "report.h"

#include <string>

namespace apptk::headless {
std::string one_line(const char *text) {
  std::string out;
  for (const char *p = text ? text : ""; *p; ++p)
    if (*p == '\n')
      out += "\\n";
    else if (*p != '\r')
      out += *p;
  return out;
}

namespace {

void tell(const char *operation, const char *title, const char *message, const char *answer) {
  report(operation, "\"%s\": %s -- %s, as no one can answer without a display",
         one_line(title).c_str(), one_line(message).c_str(), answer);
}

} // namespace

void ask_ok(App *app, const char *title, const char *message) {
  if (live_app(app))
    tell("app_ask_ok", title, message, "answered OK");
}

int ask_ok_cancel(App *app, const char *title, const char *message) {
  if (live_app(app))
    tell("app_ask_ok_cancel", title, message, "answered Cancel");
  return APP_CANCEL;
}

int ask_yes_no(App *app, const char *title, const char *message) {
  if (live_app(app))
    tell("app_ask_yes_no", title, message, "answered No");
  return APP_NO;
}

int ask_yes_no_cancel(App *app, const char *title, const char *message) {
  if (live_app(app))
    tell("app_ask_yes_no_cancel", title, message, "answered Cancel");
  return APP_CANCEL;
}

char *ask_string(App *app, const char *title, const char *question, const char *deflt) {
  (void)deflt;
  if (live_app(app))
    tell("app_ask_string", title, question, "cancelled");
  return nullptr;
}

char *ask_file_open(App *app, const char *title, const char *question, const char *deflt) {
  (void)deflt;
  if (live_app(app))
    tell("app_ask_file_open", title, question, "cancelled");
  return nullptr;
}

char *ask_file_save(App *app, const char *title, const char *question, const char *deflt) {
  (void)deflt;
  if (live_app(app))
    tell("app_ask_file_save", title, question, "cancelled");
  return nullptr;
}

} // namespace apptk::headless
