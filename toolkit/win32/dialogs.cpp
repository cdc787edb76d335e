// The seven modal dialogs: MessageBox for messages and questions, a text
// dialog of our own (Win32 has none: an in-memory dialog template), and the
// common file dialogs. Return answers the default button, Escape cancels.
#include "dialog_template.h"
#include "file_types.h"
#include "internal.h"
#include "text_fit.h"

#include <algorithm>
#include <commdlg.h>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace apptk::win32 {
namespace {

// MessageBox shows nothing at all of a line far wider than the screen: each
// line is cut where a dialog as wide as the screen ends, in the message font,
// and only as many lines are kept as the screen's height holds.
std::string fitted_message(const char *message) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  HFONT font = SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)
                   ? CreateFontIndirectA(&metrics.lfMessageFont)
                   : nullptr;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  const int room = GetSystemMetrics(SM_CXSCREEN) - SCREEN_MARGIN;
  TEXTMETRICA tm;
  const int line_h = GetTextMetricsA(dc, &tm) ? std::max<int>(tm.tmHeight, 1) : 16;
  const long lines = std::max(1, (GetSystemMetrics(SM_CYSCREEN) - SCREEN_MARGIN) / line_h);
  std::string fitted = fit_lines(
      message, room, room,
      [dc](const char *p, int n) {
        SIZE size;
        return GetTextExtentPoint32A(dc, p, n, &size) ? static_cast<int>(size.cx) : 0;
      },
      lines);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  if (font)
    DeleteObject(font);
  return fitted;
}

int message_box(App *app, const char *title, const char *message, UINT type) {
  if (!live_app(app))
    return IDCANCEL;
  return MessageBoxA(dialog_owner(app), fitted_message(message ? message : "").c_str(),
                     title ? title : "", type | MB_TASKMODAL);
}

char *copy(const char *text) {
  return text ? strdup(text) : nullptr;
}

// --- the text dialog --------------------------------------------------------

enum { ID_QUESTION = 100, ID_ANSWER };

struct Asked {
  const char *deflt;
  std::string answer;
};

INT_PTR CALLBACK text_dialog_proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
  case WM_INITDIALOG:
    SetWindowLongPtrA(dlg, DWLP_USER, lp);
    SetDlgItemTextA(dlg, ID_ANSWER, reinterpret_cast<Asked *>(lp)->deflt);
    return TRUE; // the focus goes to the answer, its text all selected
  case WM_COMMAND:
    if (LOWORD(wp) == IDOK) {
      Asked *asked = reinterpret_cast<Asked *>(GetWindowLongPtrA(dlg, DWLP_USER));
      HWND edit = GetDlgItem(dlg, ID_ANSWER);
      std::vector<char> text(GetWindowTextLengthA(edit) + 1, '\0');
      GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
      asked->answer = text.data();
      EndDialog(dlg, IDOK);
      return TRUE;
    }
    if (LOWORD(wp) == IDCANCEL) {
      EndDialog(dlg, IDCANCEL);
      return TRUE;
    }
    break;
  }
  return FALSE;
}

char *ask_text(App *app, const char *title, const char *question, const char *deflt) {
  Template t; // sizes in dialog units
  t.dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  t.dword(0);
  t.word(4); // items
  for (short v : {0, 0, 230, 74})
    t.word(static_cast<WORD>(v));
  t.word(0); // no menu
  t.word(0); // the standard dialog class
  t.text(title ? title : "");
  t.word(8);
  t.text("MS Shell Dlg");
  t.item(SS_LEFT | SS_NOPREFIX, 7, 7, 216, 20, ID_QUESTION, 0x82, question ? question : "");
  t.item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 30, 216, 13, ID_ANSWER, 0x81, "");
  t.item(WS_TABSTOP | BS_DEFPUSHBUTTON, 119, 53, 50, 14, IDOK, 0x80, "OK");
  t.item(WS_TABSTOP | BS_PUSHBUTTON, 173, 53, 50, 14, IDCANCEL, 0x80, "Cancel");
  Asked asked = {deflt ? deflt : "", ""};
  INT_PTR answer = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.get(), dialog_owner(app),
                                           text_dialog_proc, reinterpret_cast<LPARAM>(&asked));
  return answer == IDOK ? copy(asked.answer.c_str()) : nullptr;
}

// --- the file dialogs -------------------------------------------------------

// "Label\0*.a;*.b\0...\0\0" from the file types set, or all files.
std::string filter_text() {
  std::string out;
  for (const FileType &type : file_types()) {
    out += type.label + '\0';
    for (std::size_t i = 0; i < type.patterns.size(); ++i)
      out += (i ? ";" : "") + type.patterns[i];
    out += '\0';
  }
  if (out.empty())
    out = std::string("All files (*.*)\0*.*\0", 20);
  return out + '\0';
}

enum { ID_FILE_QUESTION = 120 };

// The question, in a child dialog under the common dialog's own controls.
UINT_PTR CALLBACK question_hook(HWND, UINT, WPARAM, LPARAM) {
  return 0; // the common dialog does the rest
}

Template question_template(const char *question) {
  Template t;
  t.dword(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | DS_3DLOOK | DS_CONTROL | DS_SETFONT);
  t.dword(0);
  t.word(1);
  for (short v : {0, 0, 260, 22})
    t.word(static_cast<WORD>(v));
  t.word(0);
  t.word(0);
  t.text("");
  t.word(8);
  t.text("MS Shell Dlg");
  t.item(SS_LEFT | SS_NOPREFIX, 7, 4, 246, 16, ID_FILE_QUESTION, 0x82, question);
  return t;
}

// Starts in the default when it is a folder, else in the default's folder
// with its file name preset; the question stands under the dialog's fields.
char *choose_file(App *app, const char *title, const char *question, const char *deflt, bool save) {
  std::string start = deflt ? deflt : "", folder;
  for (char &ch : start)
    if (ch == '/')
      ch = '\\';
  std::vector<char> file(32768, '\0');
  DWORD attributes = start.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(start.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    folder = start;
  } else {
    size_t slash = start.rfind('\\');
    folder = slash == std::string::npos ? "" : start.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? start : start.substr(slash + 1);
    std::strncpy(file.data(), name.c_str(), file.size() - 1);
  }
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = dialog_owner(app);
  const std::string filter = filter_text();
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.lpstrTitle = title && *title ? title : nullptr;
  ofn.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
              (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
  const Template asked = question_template(question ? question : "");
  if (question && *question) {
    ofn.Flags |= OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
    ofn.hInstance = reinterpret_cast<HINSTANCE>(const_cast<DLGTEMPLATE *>(asked.get()));
    ofn.lpfnHook = question_hook;
  }
  BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  return chosen ? copy(file.data()) : nullptr;
}

} // namespace
} // namespace apptk::win32

namespace apptk::win32 {

void ask_ok(App *app, const char *title, const char *message) {
  message_box(app, title, message, MB_OK);
}

// Escape gives IDCANCEL in every kind of box under Wine (real Windows
// ignores it in MB_YESNO): the answers are mapped to ours here.
int ask_ok_cancel(App *app, const char *title, const char *message) {
  return message_box(app, title, message, MB_OKCANCEL) == IDOK ? APP_YES : APP_CANCEL;
}

int ask_yes_no(App *app, const char *title, const char *message) {
  return message_box(app, title, message, MB_YESNO) == IDYES ? APP_YES : APP_NO;
}

int ask_yes_no_cancel(App *app, const char *title, const char *message) {
  switch (message_box(app, title, message, MB_YESNOCANCEL)) {
  case IDYES:
    return APP_YES;
  case IDNO:
    return APP_NO;
  default:
    return APP_CANCEL;
  }
}

char *ask_string(App *app, const char *title, const char *question, const char *deflt) {
  return live_app(app) ? ask_text(app, title, question, deflt) : nullptr;
}

char *ask_file_open(App *app, const char *title, const char *question, const char *deflt) {
  return live_app(app) ? choose_file(app, title, question, deflt, false) : nullptr;
}

char *ask_file_save(App *app, const char *title, const char *question, const char *deflt) {
  return live_app(app) ? choose_file(app, title, question, deflt, true) : nullptr;
}

} // namespace apptk::win32
