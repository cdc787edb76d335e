#include "dialogs.h"

#include "application.h"
#include "appwrap.h"
#include "report.h"
#include "text.h"

#include <cstdlib>

namespace appwrap {
namespace {

// Answers use the platform's directory separator; on POSIX systems that is
// the slash itself, so paths arrive as the file dialogs give them.
#ifdef _WIN32
constexpr char native_separator = '\\';
#else
constexpr char native_separator = '/';
#endif

void use_native_separator(char *text) {
  if (native_separator == '/')
    return;
  for (char *p = text; *p != '\0'; ++p)
    if (*p == '/')
      *p = native_separator;
}

} // namespace

std::int16_t ask_answer(fint selector, const char *title, const char *message, ftnlen title_len,
                        ftnlen message_len) {
  char *t = _stringF2C(title, title_len);
  char *m = _stringF2C(message, message_len);
  int answer = 0;
  switch (selector) {
  case 0:
    app_ask_ok(gapp, t, m);
    break;
  case 1:
    answer = app_ask_ok_cancel(gapp, t, m);
    break;
  case 2:
    answer = app_ask_yes_no(gapp, t, m);
    break;
  case 3:
    answer = app_ask_yes_no_cancel(gapp, t, m);
    break;
  }
  std::free(t);
  std::free(m);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(answer));
}

char *ask_reply(fint selector, const char *title, const char *question, const char *deflt,
                ftnlen title_len, ftnlen question_len, ftnlen deflt_len) {
  // All three are converted before the dialog opens, so the default may be
  // the answer field itself.
  char *t = _stringF2C(title, title_len);
  char *q = _stringF2C(question, question_len);
  char *d = _stringF2C(deflt, deflt_len);
  char *reply = nullptr;
  switch (selector) {
  case 4:
    reply = app_ask_string(gapp, t, q, d);
    break;
  case 5:
    reply = app_ask_file_open(gapp, t, q, d);
    break;
  case 6:
    reply = app_ask_file_save(gapp, t, q, d);
    break;
  }
  std::free(t);
  std::free(q);
  std::free(d);
  if (reply != nullptr)
    use_native_separator(reply);
  return reply;
}

fint ask_text(fint selector, char *answer, ftnlen answer_len, const char *title,
              const char *question, const char *deflt, ftnlen title_len, ftnlen question_len,
              ftnlen deflt_len) {
  char *reply = ask_reply(selector, title, question, deflt, title_len, question_len, deflt_len);
  if (reply == nullptr)
    return -1;
  _stringC2F(answer, reply, answer_len);
  std::free(reply);
  return 0;
}

} // namespace appwrap

using namespace appwrap;

void FORTRAN_ENTRY(ask_oke)(const char *title, const char *message, ftnlen title_len,
                            ftnlen message_len) {
  ask_answer(0, title, message, title_len, message_len);
}

fint FORTRAN_ENTRY(ask_oke_cancel)(const char *title, const char *message, ftnlen title_len,
                                   ftnlen message_len) {
  return ask_answer(1, title, message, title_len, message_len);
}

fint FORTRAN_ENTRY(ask_yes_no)(const char *title, const char *message, ftnlen title_len,
                               ftnlen message_len) {
  return ask_answer(2, title, message, title_len, message_len);
}

fint FORTRAN_ENTRY(ask_yes_no_cancel)(const char *title, const char *message, ftnlen title_len,
                                      ftnlen message_len) {
  return ask_answer(3, title, message, title_len, message_len);
}

fint FORTRAN_ENTRY(ask_string)(const char *title, const char *question, const char *deflt,
                               char *answer, ftnlen title_len, ftnlen question_len,
                               ftnlen deflt_len, ftnlen answer_len) {
  return ask_text(4, answer, answer_len, title, question, deflt, title_len, question_len,
                  deflt_len);
}

fint FORTRAN_ENTRY(ask_file_open)(const char *title, const char *question, const char *deflt,
                                  char *answer, ftnlen title_len, ftnlen question_len,
                                  ftnlen deflt_len, ftnlen answer_len) {
  return ask_text(5, answer, answer_len, title, question, deflt, title_len, question_len,
                  deflt_len);
}

fint FORTRAN_ENTRY(ask_file_save)(const char *title, const char *question, const char *deflt,
                                  char *answer, ftnlen title_len, ftnlen question_len,
                                  ftnlen deflt_len, ftnlen answer_len) {
  return ask_text(6, answer, answer_len, title, question, deflt, title_len, question_len,
                  deflt_len);
}

char *appwrap_ask_text(fint dialog, const char *title, const char *question, const char *deflt,
                       gfc_charlen title_len, gfc_charlen question_len, gfc_charlen deflt_len) {
  static constexpr Entry text_entries[] = {entries::ask_string, entries::ask_file_open,
                                           entries::ask_file_save};
  if (dialog < 4 || dialog > 6)
    report_and_exit(Entry{}, "appwrap_ask_text: dialog %d is no text dialog; give 4, 5 or 6",
                    static_cast<int>(dialog));
  const Entry entry = text_entries[dialog - 4];
  return ask_reply(dialog, title, question, deflt, narrow_length(entry, title_len),
                   narrow_length(entry, question_len), narrow_length(entry, deflt_len));
}

void appwrap_release_text(char *text) {
  std::free(text);
}
