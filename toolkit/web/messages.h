// The page's messages: parsed, checked and handed to the record they name.
// Nothing the page sends can do more than a user could: a message that is
// not JSON, lacks a field, names no live record of the kind it needs, or
// has a type nobody takes is one line on standard error and ignored.
#ifndef APPTK_WEB_MESSAGES_H
#define APPTK_WEB_MESSAGES_H

#include <string>

namespace apptk {
namespace web {

// Applies one text message from the page: the records change first (a
// text typed is stored), then the action runs. In a dialog (modal true)
// only answers are taken; the rest is dropped, as a modal dialog natively
// keeps input from the windows.
void handle_message(const std::string &text, bool modal);

} // namespace web
} // namespace apptk

#endif
