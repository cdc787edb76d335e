// Text views: a read-only multi-line EDIT in a fixed-width font. Appended
// lines wait in the view until the loop next looks for messages or a
// change is shown (take_pending_text), then go in with one EM_REPLACESEL:
// the user's selection stays, and the view shows its last line if it
// showed it before (the user has not scrolled up), else stays where it was.
// Ctrl+C copies the selection (the EDIT's own).
#include "internal.h"
#include "show_changes.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace apptk::win32 {
namespace {

struct Pending {
  Control *view;
  std::string text; // "\r\n" between lines
};
std::vector<Pending> waiting;

// Lines in "\n" as the EDIT holds them, in "\r\n".
std::string edit_text(const char *text) {
  std::string s;
  for (const char *p = text; *p; ++p) {
    if (*p == '\n')
      s += '\r';
    s += *p;
  }
  return s;
}

bool shows_end(HWND edit) {
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  if (!GetScrollInfo(edit, SB_VERT, &si) || si.nPage == 0)
    return true; // no bar: everything shows
  return si.nPos + static_cast<int>(si.nPage) > si.nMax;
}

void take(Control *view, const std::string &text) {
  HWND edit = hwnd_of(view);
  const bool at_end = shows_end(edit);
  const LRESULT first = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  SendMessageA(edit, WM_SETREDRAW, FALSE, 0);
  const int length = GetWindowTextLengthA(edit);
  const std::string line = length > 0 ? "\r\n" + text : text;
  SendMessageA(edit, EM_SETSEL, length, length);
  SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
  SendMessageA(edit, EM_SETSEL, start, end);
  if (at_end) {
    SendMessageA(edit, WM_VSCROLL, SB_BOTTOM, 0);
  } else {
    const LRESULT now = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageA(edit, EM_LINESCROLL, 0, first - now);
  }
  SendMessageA(edit, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(edit, nullptr, TRUE);
}

void forget(Control *view) {
  waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                               [view](const Pending &p) { return p.view == view; }),
                waiting.end());
}

void take_view(Control *view) {
  for (auto it = waiting.begin(); it != waiting.end(); ++it)
    if (it->view == view) {
      const std::string text = std::move(it->text);
      waiting.erase(it);
      take(view, text);
      return;
    }
}

} // namespace

void take_pending_text() {
  std::vector<Pending> now;
  now.swap(waiting);
  for (Pending &p : now)
    if (live_control(p.view, KIND_TEXT_VIEW) && p.view->widget)
      take(p.view, p.text);
}

// The EDIT's text with "\n" between lines, into the record's text.
const char *text_view_text(Control *view) {
  take_view(view);
  HWND edit = hwnd_of(view);
  const int length = GetWindowTextLengthA(edit);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowTextA(edit, &text[0], length + 1);
  text.resize(std::char_traits<char>::length(text.c_str()));
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  char *copy = static_cast<char *>(std::malloc(text.size() + 1));
  if (copy) {
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = '\0';
    std::free(view->text);
    view->text = copy;
  }
  return view->text;
}

void set_text_view_text(Control *view, const char *text) {
  forget(view);
  HWND edit = hwnd_of(view);
  SetWindowTextA(edit, edit_text(text ? text : "").c_str());
  SendMessageA(edit, WM_VSCROLL, SB_BOTTOM, 0);
  show_change();
}

} // namespace apptk::win32

namespace apptk::win32 {

Control *new_text_view(Control *window, Rect r) {
  Control *c = new_window_control(window, KIND_TEXT_VIEW, r, "", nullptr);
  if (!c)
    return nullptr;
  // One fixed-width font record a size, for the process, as the others.
  static const int face = new_face("Courier New", true);
  static std::vector<AppFont *> fixed;
  auto same = std::find_if(fixed.begin(), fixed.end(),
                           [c](const AppFont *f) { return f->size == c->font->size; });
  AppFont *font = same != fixed.end() ? *same : new_font(face, c->font->size);
  if (!font)
    return nullptr;
  if (same == fixed.end())
    fixed.push_back(font);
  c->font = font;
  HWND edit = child_window(c, window, "EDIT", "",
                           WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                               ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                           WS_EX_CLIENTEDGE);
  if (!edit)
    return nullptr;
  SendMessageA(edit, EM_SETLIMITTEXT, 0, 0); // as much as memory holds
  layout_window(window);
  return c;
}

void append_text(Control *view, const char *line) {
  if (!live_control(view, KIND_TEXT_VIEW) || !view->widget)
    return;
  const std::string text = edit_text(line ? line : "");
  if (!waiting.empty() && waiting.back().view == view) {
    waiting.back().text += "\r\n";
    waiting.back().text += text;
  } else {
    bool found = false;
    for (Pending &p : waiting)
      if (p.view == view) {
        p.text += "\r\n";
        p.text += text;
        found = true;
      }
    if (!found)
      waiting.push_back({view, text});
  }
  show_change();
}

} // namespace apptk::win32
