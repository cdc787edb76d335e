// An in-memory DLGTEMPLATE for the dialogs of our own (Win32 has no text
// or form dialog): built word by word, items of the predefined classes.
#ifndef APPTK_WIN32_DIALOG_TEMPLATE_H
#define APPTK_WIN32_DIALOG_TEMPLATE_H

#include <windows.h>

#include <vector>

namespace apptk::win32 {

// A DLGTEMPLATE and its items, built word by word; sizes in dialog units.
class Template {
public:
  void word(WORD w) { words_.push_back(w); }
  void dword(DWORD d) {
    word(LOWORD(d));
    word(HIWORD(d));
  }
  void text(const char *s) {
    int n = MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
    std::vector<wchar_t> wide(n > 0 ? n : 1, L'\0');
    if (n > 0)
      MultiByteToWideChar(CP_ACP, 0, s, -1, wide.data(), n);
    for (wchar_t ch : wide)
      word(static_cast<WORD>(ch));
  }
  void align() { // items start on a DWORD boundary
    if (words_.size() % 2)
      word(0);
  }
  // An item of a predefined class (0x80 button, 0x81 edit, 0x82 static).
  void item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD cls,
            const char *title) {
    align();
    dword(WS_CHILD | WS_VISIBLE | style);
    dword(0);
    for (short v : {x, y, cx, cy})
      word(static_cast<WORD>(v));
    word(id);
    word(0xFFFF);
    word(cls);
    text(title);
    word(0); // no creation data
  }
  LPCDLGTEMPLATEA get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(words_.data()); }

private:
  std::vector<WORD> words_;
};

} // namespace apptk::win32

#endif
