// The form dialog as a modal box on the page: a labelled field a value (a
// check box for a single logical), OK and Cancel. Each change sends the
// fields' texts; the program checks them (form_values.h, as natively) and
// tells the page which fields to mark pink; OK is taken only when none is.
#include "form_values.h"
#include "internal.h"
#include "page_dialog.h"
#include "page_sync.h"

#include <vector>

namespace apptk::web {
namespace {

using nlohmann::json;

bool is_check(const AppField &f) {
  return f.kind == APP_FIELD_LOGICAL && f.count <= 1;
}

// The fields' texts from an answer: one string a field, "T" or "F" for a
// check box; false (after a line on stderr) for anything else.
bool answer_texts(const json &m, const AppField *fields, int n, std::vector<std::string> &texts) {
  const auto at = m.find("texts");
  if (at == m.end() || !at->is_array() || at->size() != static_cast<std::size_t>(n)) {
    ignored(m, "its \"texts\" are not one text a field");
    return false;
  }
  texts.clear();
  for (int i = 0; i < n; ++i) {
    const json &t = (*at)[static_cast<std::size_t>(i)];
    if (!t.is_string() || (is_check(fields[i]) && t != "T" && t != "F")) {
      ignored(m, "a field's text is not of its field");
      return false;
    }
    texts.push_back(t.get<std::string>());
  }
  return true;
}

// A flag a field: its text is not of its kind.
json marks(const AppField *fields, const std::vector<std::string> &texts, bool &any) {
  json out = json::array();
  any = false;
  std::vector<std::string> values;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const bool bad = !is_check(fields[i]) && !form_values(fields[i], texts[i], values);
    out.push_back(bad);
    any = any || bad;
  }
  return out;
}

} // namespace

char *ask_form(App *app, const char *title, const AppField *fields, int nfields) {
  if (!live_app(app) || nfields < 0)
    return nullptr;
  std::vector<std::string> texts;
  json list = json::array();
  for (int i = 0; i < nfields; ++i) {
    const AppField &f = fields[i];
    texts.push_back(is_check(f) ? (form_check_on(f) ? "T" : "F") : (f.value ? f.value : ""));
    list.push_back(
        {{"label", f.label ? f.label : ""}, {"check", is_check(f)}, {"text", texts.back()}});
  }
  bool any = false;
  json shown{{"fields", std::move(list)}, {"marked", marks(fields, texts, any)}};
  char *answer = nullptr;
  // {"button":"check"|"ok"|"cancel","texts":[...]}: the fields as they
  // are; the page is sent their marks, and OK with none ends the dialog.
  run_page_dialog("form", title, std::move(shown), [&](const json &m, json &dialog) {
    const auto at = m.find("button");
    const std::string button = at != m.end() && at->is_string() ? at->get<std::string>() : "";
    if (button == "cancel")
      return true;
    if ((button != "check" && button != "ok") || !answer_texts(m, fields, nfields, texts))
      return false;
    dialog["marked"] = marks(fields, texts, any);
    for (int i = 0; i < nfields; ++i)
      dialog["fields"][static_cast<std::size_t>(i)]["text"] = texts[static_cast<std::size_t>(i)];
    if (button == "ok" && !any && (answer = form_answer(fields, texts)) != nullptr)
      return true;
    page_send(
        json{{"t", "form_marks"}, {"dialog", dialog["dialog"]}, {"marked", dialog["marked"]}});
    return false;
  });
  return answer;
}

} // namespace apptk::web
