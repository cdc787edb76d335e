/*
 * Carries the Fortran dialog calls to the toolkit. Titles and messages are copied into C strings,
 * the dialog opens on gapp, and the copies are freed once it closes. Message dialogs run through
 * ask_answer, which brings back a number; text dialogs run through ask_reply, which brings back a
 * heap block. ask_text copies that block into a fixed-length Fortran field and frees it, while
 * appwrap_ask_text passes it out whole, to be given back through appwrap_release_text. The
 * running-application check comes before any text is converted.
 */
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

// Works in place: one character replaces one, so the block keeps its length.
void use_native_separator(char *text) {
  if (native_separator == '/')
    return;
  for (char *p = text; *p != '\0'; ++p)
    if (*p == '/')
      *p = native_separator;
}

// The entry point each dialog is shown by, for messages.
Entry entry_of(Dialog selector) {
  // Indexed by the selector's value, so the order must follow Dialog: ASK_STRING is 4 and finds
  // entries::ask_string. The index is not checked here; a number from outside has to be
  // range-checked before it becomes a Dialog.
  static constexpr Entry by_dialog[] = {entries::ask_oke,      entries::ask_oke_cancel,
                                        entries::ask_yes_no,   entries::ask_yes_no_cancel,
                                        entries::ask_string,   entries::ask_file_open,
                                        entries::ask_file_save};
  return by_dialog[selector];
}

} // namespace

std::int16_t ask_answer(Dialog selector, const char *title, const char *message, ftnlen title_len,
                        ftnlen message_len) {
  need_running_app(entry_of(selector));
  char *t = _stringF2C(title, title_len);
  char *m = _stringF2C(message, message_len);
  // Stays 0 for ASK_OK, whose toolkit call gives no answer, and for a text dialog's selector,
  // which opens nothing here.
  int answer = 0;
  switch (selector) {
  case ASK_OK:
    app_ask_ok(gapp, t, m);
    break;
  case ASK_OK_CANCEL:
    answer = app_ask_ok_cancel(gapp, t, m);
    break;
  case ASK_YES_NO:
    answer = app_ask_yes_no(gapp, t, m);
    break;
  case ASK_YES_NO_CANCEL:
    answer = app_ask_yes_no_cancel(gapp, t, m);
    break;
  default:
    break;
  }
  std::free(t);
  std::free(m);
  // Going through uint16_t drops the high bits before the sign is read: 65535 comes out as -1 and
  // 65537 as 1. The INTEGER functions below then widen the result with its sign.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(answer));
}

char *ask_reply(Dialog selector, const char *title, const char *question, const char *deflt,
                ftnlen title_len, ftnlen question_len, ftnlen deflt_len) {
  need_running_app(entry_of(selector));
  // All three are converted before the dialog opens, so the default may be
  // the answer field itself.
  char *t = _stringF2C(title, title_len);
  char *q = _stringF2C(question, question_len);
  char *d = _stringF2C(deflt, deflt_len);
  // A selector that is no text dialog leaves this null, which callers read as cancelled.
  char *reply = nullptr;
  switch (selector) {
  case ASK_STRING:
    reply = app_ask_string(gapp, t, q, d);
    break;
  case ASK_FILE_OPEN:
    reply = app_ask_file_open(gapp, t, q, d);
    break;
  case ASK_FILE_SAVE:
    reply = app_ask_file_save(gapp, t, q, d);
    break;
  default:
    break;
  }
  std::free(t);
  std::free(q);
  std::free(d);
  // A cancelled dialog has no text to walk. The rewrite covers a typed string as well as a file
  // path.
  if (reply != nullptr)
    use_native_separator(reply);
  return reply;
}

fint ask_text(Dialog selector, char *answer, ftnlen answer_len, const char *title,
              const char *question, const char *deflt, ftnlen title_len, ftnlen question_len,
              ftnlen deflt_len) {
  char *reply = ask_reply(selector, title, question, deflt, title_len, question_len, deflt_len);
  if (reply == nullptr)
    return -1;
  // The reply is still needed here, so it is freed only after the copy into the field.
  _stringC2F(answer, reply, answer_len);
  std::free(reply);
  return 0;
}

} // namespace appwrap

using namespace appwrap;

void FORTRAN_ENTRY(ask_oke)(const char *title, const char *message, ftnlen title_len,
                            ftnlen message_len) {
  ask_answer(ASK_OK, title, message, title_len, message_len);
}

fint FORTRAN_ENTRY(ask_oke_cancel)(const char *title, const char *message, ftnlen title_len,
                                   ftnlen message_len) {
  return ask_answer(ASK_OK_CANCEL, title, message, title_len, message_len);
}

fint FORTRAN_ENTRY(ask_yes_no)(const char *title, const char *message, ftnlen title_len,
                               ftnlen message_len) {
  return ask_answer(ASK_YES_NO, title, message, title_len, message_len);
}

fint FORTRAN_ENTRY(ask_yes_no_cancel)(const char *title, const char *message, ftnlen title_len,
                                      ftnlen message_len) {
  return ask_answer(ASK_YES_NO_CANCEL, title, message, title_len, message_len);
}

// The hidden lengths follow all visible arguments, in the order of the texts they belong to.
// ask_text takes the answer and its length first, so the call below reorders them.
fint FORTRAN_ENTRY(ask_string)(const char *title, const char *question, const char *deflt,
                               char *answer, ftnlen title_len, ftnlen question_len,
                               ftnlen deflt_len, ftnlen answer_len) {
  return ask_text(ASK_STRING, answer, answer_len, title, question, deflt, title_len, question_len,
                  deflt_len);
}

fint FORTRAN_ENTRY(ask_file_open)(const char *title, const char *question, const char *deflt,
                                  char *answer, ftnlen title_len, ftnlen question_len,
                                  ftnlen deflt_len, ftnlen answer_len) {
  return ask_text(ASK_FILE_OPEN, answer, answer_len, title, question, deflt, title_len,
                  question_len, deflt_len);
}

fint FORTRAN_ENTRY(ask_file_save)(const char *title, const char *question, const char *deflt,
                                  char *answer, ftnlen title_len, ftnlen question_len,
                                  ftnlen deflt_len, ftnlen answer_len) {
  return ask_text(ASK_FILE_SAVE, answer, answer_len, title, question, deflt, title_len,
                  question_len, deflt_len);
}

void FORTRAN_ENTRY(set_file_types)(const char *types, ftnlen types_len) {
  need_running_app(entries::set_file_types);
  char *t = _stringF2C(types, types_len);
  char why[200];
  const int taken = app_set_file_types(gapp, t, why, sizeof why);
  // Freed before the result is looked at, because report_and_exit does not come back. The reason
  // is in why, a buffer of its own, and stays readable.
  std::free(t);
  if (taken != 0)
    report_and_exit(entries::set_file_types, "%s", why);
}

char *appwrap_ask_text(fint dialog, const char *title, const char *question, const char *deflt,
                       gfc_charlen title_len, gfc_charlen question_len, gfc_charlen deflt_len) {
  // Checked before the cast, since entry_of would index its table with whatever came in. A message
  // dialog such as 3 is refused too, and with no entry point to name yet, the report carries
  // Entry{}.
  if (dialog < ASK_STRING || dialog > ASK_FILE_SAVE)
    report_and_exit(Entry{}, "appwrap_ask_text: dialog %d is no text dialog; give %d, %d or %d",
                    static_cast<int>(dialog), ASK_STRING, ASK_FILE_OPEN, ASK_FILE_SAVE);
  const Dialog selector = static_cast<Dialog>(dialog);
  // Looked up before the lengths are narrowed, so that an overlong text is reported under the name
  // of the dialog asked for.
  const Entry entry = entry_of(selector);
  return ask_reply(selector, title, question, deflt, narrow_length(entry, title_len),
                   narrow_length(entry, question_len), narrow_length(entry, deflt_len));
}

// Gives the block back to the same C library that the binding frees with. Null, the result of a
// cancelled dialog, is accepted, as free ignores it.
void appwrap_release_text(char *text) {
  std::free(text);
}
