// The file dialogs as modal boxes on the page that browse the program's
// machine (file_browse.h): the page is sent the folder's listing and asks
// for another folder, a filter, or a file; each request is checked before
// it is followed, and one the dialog could not have made is ignored with a
// line on standard error.
#include "file_browse.h"
#include "internal.h"
#include "page_dialog.h"
#include "page_sync.h"

#include <cstring>

namespace apptk::web {
namespace {

using nlohmann::json;

char *choose_file(App *app, const char *title, const char *question, const char *deflt,
                  FileBrowse::Purpose purpose) {
  if (!live_app(app))
    return nullptr;
  FileBrowse browse(purpose, deflt, file_types());
  json shown{{"message", question ? question : ""}};
  browse.describe(shown);
  char *answer = nullptr;
  const char *type = purpose == FileBrowse::OPEN ? "file_open" : "file_save";
  // {"button":"cancel"}, else a request of FileBrowse::take.
  run_page_dialog(type, title, std::move(shown), [&](const json &m, json &dialog) {
    const auto button = m.find("button");
    if (button != m.end() && *button == "cancel")
      return true;
    std::string why;
    switch (browse.take(m, why)) {
    case FileBrowse::CHOSEN:
      answer = strdup(browse.path().c_str());
      return true;
    case FileBrowse::CANCELLED:
      return true;
    case FileBrowse::REFUSED:
      ignored(m, why.c_str());
      return false;
    default: // a new listing, a note or the replace question
      browse.describe(dialog);
      page_send(dialog);
      return false;
    }
  });
  return answer;
}

} // namespace

char *ask_file_open(App *app, const char *title, const char *question, const char *deflt) {
  return choose_file(app, title, question, deflt, FileBrowse::OPEN);
}

char *ask_file_save(App *app, const char *title, const char *question, const char *deflt) {
  return choose_file(app, title, question, deflt, FileBrowse::SAVE);
}

} // namespace apptk::web
