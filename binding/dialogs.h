// The shared bodies of the dialog entry points, steered by a selector.
#ifndef APPWRAP_DIALOGS_H
#define APPWRAP_DIALOGS_H

#include "conventions.h"

namespace appwrap {

// The dialogs; the module's text dialogs pass the last three's numbers.
enum Dialog : fint {
  ASK_OK = 0,
  ASK_OK_CANCEL = 1,
  ASK_YES_NO = 2,
  ASK_YES_NO_CANCEL = 3,
  ASK_STRING = 4,
  ASK_FILE_OPEN = 5,
  ASK_FILE_SAVE = 6
};

// Shows a message or question dialog; the answer code's low 16 bits, signed.
std::int16_t ask_answer(Dialog selector, const char *title, const char *message, ftnlen title_len,
                        ftnlen message_len);

// Shows a text dialog: the answer, whole and with the platform's separators,
// in a malloc'd block the caller frees; null when cancelled.
char *ask_reply(Dialog selector, const char *title, const char *question, const char *deflt,
                ftnlen title_len, ftnlen question_len, ftnlen deflt_len);

// Shows a text dialog. Cancelled: -1 and the answer field untouched.
// Answered: 0 and the answer in the field, blank-padded or cut.
fint ask_text(Dialog selector, char *answer, ftnlen answer_len, const char *title,
              const char *question, const char *deflt, ftnlen title_len, ftnlen question_len,
              ftnlen deflt_len);

} // namespace appwrap

#endif
