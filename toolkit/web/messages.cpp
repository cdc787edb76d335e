// Parsing and checking the page's messages, and handing them on by type and
// by the kind of the record they name.
#include "messages.h"
#include "internal.h"
#include "report.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace apptk {
namespace web {
namespace {

using nlohmann::json;

// The types that name a record by "id" and go to its kind's handler.
const char *const CONTROL_MESSAGES[] = {"click", "menu",  "text",   "value", "close",
                                        "key",   "mouse", "scroll", "cell",  "tab"};

bool control_message(const std::string &type) {
  for (const char *t : CONTROL_MESSAGES)
    if (type == t)
      return true;
  return false;
}

// A message shown in a line cut short: it may be long, and is the page's.
std::string excerpt(const std::string &text) {
  constexpr size_t SHOWN = 60;
  std::string out;
  for (size_t i = 0; i < text.size() && i < SHOWN; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    out += ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?';
  }
  return text.size() > SHOWN ? out + "..." : out;
}

std::string type_of(const json &m) {
  auto t = m.find("t");
  return t != m.end() && t->is_string() ? t->get<std::string>() : std::string("?");
}

bool missing(const json &m, const char *name, const char *what) {
  report(nullptr, "web page: message \"%s\": field \"%s\" %s: ignored", type_of(m).c_str(), name,
         what);
  return false;
}

} // namespace

void ignored(const json &m, const char *why) {
  report(nullptr, "web page: message \"%s\": %s: ignored", type_of(m).c_str(), why);
}

bool int_field(const json &m, const char *name, long long &value) {
  auto f = m.find(name);
  if (f == m.end())
    return missing(m, name, "is missing");
  if (f->is_number_integer()) {
    if (f->is_number_unsigned() && f->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
      return missing(m, name, "is out of range");
    value = f->get<long long>();
    return true;
  }
  if (f->is_number_float()) {
    const double d = f->get<double>();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) {
      value = static_cast<long long>(d);
      return true;
    }
  }
  return missing(m, name, "is no whole number");
}

bool number_field(const json &m, const char *name, double &value) {
  auto f = m.find(name);
  if (f == m.end())
    return missing(m, name, "is missing");
  if (!f->is_number() || !std::isfinite(f->get<double>()))
    return missing(m, name, "is no number");
  value = f->get<double>();
  return true;
}

bool string_field(const json &m, const char *name, std::string &value) {
  auto f = m.find(name);
  if (f == m.end())
    return missing(m, name, "is missing");
  if (!f->is_string())
    return missing(m, name, "is no text");
  value = f->get<std::string>();
  return true;
}

bool bool_field(const json &m, const char *name, bool &value) {
  auto f = m.find(name);
  if (f == m.end())
    return missing(m, name, "is missing");
  if (!f->is_boolean())
    return missing(m, name, "is not true or false");
  value = f->get<bool>();
  return true;
}

uint64_t handle_of(const Control *c) {
  return reinterpret_cast<uintptr_t>(c);
}

Control *record_named(const json &id, int kind) {
  uint64_t n = 0;
  if (id.is_number_unsigned())
    n = id.get<uint64_t>();
  else if (id.is_number_integer() && id.get<int64_t>() > 0)
    n = static_cast<uint64_t>(id.get<int64_t>());
  else if (id.is_number_float() && id.get<double>() > 0 && id.get<double>() < 1e15 &&
           id.get<double>() == std::floor(id.get<double>()))
    n = static_cast<uint64_t>(id.get<double>());
  if (n == 0 || n > UINTPTR_MAX)
    return nullptr;
  // app_kind_of reads only where records are kept: any number may be asked.
  const void *record = reinterpret_cast<const void *>(static_cast<uintptr_t>(n));
  const int found = app_kind_of(record);
  if (found == APP_KIND_NONE || (kind != 0 && found != kind))
    return nullptr;
  Control *c = const_cast<Control *>(static_cast<const Control *>(record));
  return c->app == page_app() ? c : nullptr;
}

void handle_message(const std::string &text, bool modal) {
  // The parser stops at a NUL byte, which no JSON text holds: such a text
  // is refused whole rather than taken up to it.
  json m = text.find('\0') == std::string::npos ? json::parse(text, nullptr, false) : json();
  if (m.is_discarded() || !m.is_object()) {
    report(nullptr, "web page: a message that is no JSON object (\"%s\"): ignored",
           excerpt(text).c_str());
    return;
  }
  std::string type;
  auto t = m.find("t");
  if (t == m.end() || !t->is_string()) {
    report(nullptr, "web page: a message without a text \"t\" (\"%s\"): ignored",
           excerpt(text).c_str());
    return;
  }
  type = t->get<std::string>();
  if (type == "answer")
    return on_answer(m);
  if (!control_message(type)) {
    report(nullptr, "web page: a message of unknown type \"%s\": ignored", excerpt(type).c_str());
    return;
  }
  auto id = m.find("id");
  if (id == m.end()) {
    missing(m, "id", "is missing");
    return;
  }
  Control *c = record_named(*id);
  if (!c) {
    ignored(m, "its \"id\" names no live record");
    return;
  }
  OnMessage take = nullptr;
  if (c->kind == KIND_WINDOW)
    take = on_WINDOW_message;
  else if (c->kind == KIND_MENU_ITEM)
    take = on_MENU_ITEM_message;
  else if (const KindEntry *entry = kind_entry(c->kind))
    take = entry->on_message;
  if (!take) {
    ignored(m, "its record takes no messages");
    return;
  }
  // A modal dialog keeps input from the windows; a window that is not
  // shown, or a disabled control, takes none.
  if (modal)
    return;
  if (!enabled_on_page(c))
    return;
  take(c, m);
}

} // namespace web
} // namespace apptk
