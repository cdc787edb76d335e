// Message, question and text dialogs as modal boxes on the page. The
// program waits in a nested loop for the answer, as a native modal dialog
// does: the page's other input is dropped meanwhile and timers still run.
// A page that connects (a reload, or the first page) is shown the dialogs
// still open.
#include "internal.h"
#include "page_sync.h"
#include "server.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace apptk {
namespace web {
namespace {

using nlohmann::json;

struct OpenDialog {
  long long id;
  json shown;                 // the message that shows it
  const char *const *buttons; // the answers it takes, null-terminated
  bool answered = false;
  std::string button; // the answer
  std::string text;   // a text dialog's field
};

std::vector<OpenDialog *> open_dialogs; // innermost last
long long last_dialog = 0;

const char *const OK[] = {"ok", nullptr};
const char *const OK_CANCEL[] = {"ok", "cancel", nullptr};
const char *const YES_NO[] = {"yes", "no", nullptr};
const char *const YES_NO_CANCEL[] = {"yes", "no", "cancel", nullptr};

bool takes(const OpenDialog &d, const std::string &button) {
  for (const char *const *b = d.buttons; *b; ++b)
    if (button == *b)
      return true;
  return false;
}

// Shows the dialog and waits for its answer (the page's button).
void run_dialog(OpenDialog &d, const char *type, const char *title, json fields) {
  d.id = ++last_dialog;
  d.shown = std::move(fields);
  d.shown["t"] = "dialog";
  d.shown["dialog"] = d.id;
  d.shown["type"] = type;
  d.shown["title"] = title ? title : "";
  open_dialogs.push_back(&d);
  page_send(d.shown);
  while (!d.answered && server())
    handle_next_event(-1, true, true);
  open_dialogs.pop_back();
  page_send(json{{"t", "dialog_done"}, {"dialog", d.id}});
}

// The answer code of a question dialog: a page gone for good counts as
// the Escape answer.
int answer_code(App *app, const char *type, const char *const *buttons, const char *title,
                const char *message, const char *escape) {
  if (!live_app(app))
    return APP_CANCEL;
  OpenDialog d;
  d.buttons = buttons;
  run_dialog(d, type, title, json{{"message", message ? message : ""}});
  const std::string &b = d.answered ? d.button : std::string(escape);
  return b == "yes" || b == "ok" ? APP_YES : b == "no" ? APP_NO : APP_CANCEL;
}

} // namespace

void on_answer(const json &m) {
  long long id = 0;
  std::string button;
  if (!int_field(m, "dialog", id) || !string_field(m, "button", button))
    return;
  if (open_dialogs.empty() || open_dialogs.back()->id != id)
    return ignored(m, "its \"dialog\" is not the dialog waiting for an answer");
  OpenDialog &d = *open_dialogs.back();
  if (!takes(d, button))
    return ignored(m, "its \"button\" is none of the dialog's");
  std::string text;
  if (d.shown["type"] == "string" && button == "ok" && !string_field(m, "text", text))
    return;
  d.button = button;
  d.text = text;
  d.answered = true;
}

void send_open_dialogs() {
  for (OpenDialog *d : open_dialogs)
    page_send(d->shown);
}

void ask_ok(App *app, const char *title, const char *message) {
  answer_code(app, "ok", OK, title, message, "ok");
}

int ask_ok_cancel(App *app, const char *title, const char *message) {
  return answer_code(app, "ok_cancel", OK_CANCEL, title, message, "cancel");
}

int ask_yes_no(App *app, const char *title, const char *message) {
  return answer_code(app, "yes_no", YES_NO, title, message, "no");
}

int ask_yes_no_cancel(App *app, const char *title, const char *message) {
  return answer_code(app, "yes_no_cancel", YES_NO_CANCEL, title, message, "cancel");
}

char *ask_string(App *app, const char *title, const char *question, const char *deflt) {
  if (!live_app(app))
    return nullptr;
  OpenDialog d;
  d.buttons = OK_CANCEL;
  run_dialog(d, "string", title,
             json{{"message", question ? question : ""}, {"text", deflt ? deflt : ""}});
  if (!d.answered || d.button != "ok")
    return nullptr;
  return strdup(d.text.c_str());
}

} // namespace web
} // namespace apptk
