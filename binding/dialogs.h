// The shared bodies of the dialog entry points, steered by a selector:
// 0 ok, 1 ok/cancel, 2 yes/no, 3 yes/no/cancel, 4 string, 5 file open, 6 file save.
#ifndef APPWRAP_DIALOGS_H
#define APPWRAP_DIALOGS_H

#include "conventions.h"

namespace appwrap {

// Shows a message or question dialog; the answer code's low 16 bits, signed.
std::int16_t ask_answer(fint selector, const char *title, const char *message, ftnlen title_len,
                        ftnlen message_len);

// Shows a text dialog: the answer, whole and with the platform's separators,
// in a malloc'd block the caller frees; null when cancelled.
char *ask_reply(fint selector, const char *title, const char *question, const char *deflt,
                ftnlen title_len, ftnlen question_len, ftnlen deflt_len);

// Shows a text dialog. Cancelled: -1 and the answer field untouched.
// Answered: 0 and the answer in the field, blank-padded or cut.
fint ask_text(fint selector, char *answer, ftnlen answer_len, const char *title,
              const char *question, const char *deflt, ftnlen title_len, ftnlen question_len,
              ftnlen deflt_len);

} // namespace appwrap

#endif
