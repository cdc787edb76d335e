// Dialogs that talk with the page until they are done (the form and file
// dialogs): shown as the question dialogs are, in a nested loop, with each
// answer of the page handed to the dialog's own function.
#ifndef APPTK_WEB_PAGE_DIALOG_H
#define APPTK_WEB_PAGE_DIALOG_H

#include <nlohmann/json.hpp>

#include <functional>

namespace apptk::web {

// Shows dialog (its fields; "t", "dialog", "type" and "title" are filled
// in) and hands take each answer the page sends for it, with the dialog as
// shown, until take returns true; take may change the dialog (what a page
// that connects meanwhile is shown) and send the page what it needs. Ends
// without an answer when the page's server is gone.
using DialogAnswer = std::function<bool(const nlohmann::json &answer, nlohmann::json &dialog)>;
void run_page_dialog(const char *type, const char *title, nlohmann::json dialog,
                     const DialogAnswer &take);

} // namespace apptk::web

#endif
