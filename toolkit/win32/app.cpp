// The application: window classes, creation, and the helpers shared by the
// backend's files.
#include "drawing_render.h"
#include "internal.h"
#include "report.h"

#include <commctrl.h>
#include <vector>

namespace apptk::win32 {

// Registers the backend's window classes, ties control records to their HWNDs and hands out menu
// command ids. new_app registers the classes first, since windows are created from them by name.
// bind stores a record's pointer in its window's user data, and control_of reads it back. Command
// ids are indexes into one shared table, offset by FIRST_COMMAND_ID, and released ones are reused.
const char WINDOW_CLASS[] = "AppToolkitWindow";
const char LIST_BOX_CLASS[] = "AppToolkitListBox";
const char LIST_AREA_CLASS[] = "AppToolkitListArea";
const char PROGRESS_CLASS_OWN[] = "AppToolkitProgress";
const char DRAWING_CLASS[] = "AppToolkitDrawing";

namespace {

// A released id leaves a null entry here; erasing it would shift the ids of later items.
std::vector<Control *> commands; // menu item records by command id
std::vector<int> free_commands;  // ids of released items, for reuse

bool register_class(const char *name, WNDPROC proc, HBRUSH background, UINT style = 0) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  // A class that already exists counts as success, so a retry after a partial failure gets past
  // those registered before.
  return RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace

bool register_classes() {
  static bool done = false;
  if (done)
    return true;
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                              ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  // The chain stops at the first failure and done stays false, so a later call tries again. Win32
  // takes a system colour index plus one as a background brush; with a null brush, the window
  // procedure has to paint the background itself.
  done =
      register_class(WINDOW_CLASS, window_proc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)) &&
      register_class(LIST_BOX_CLASS, list_box_proc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)) &&
      register_class(LIST_AREA_CLASS, list_area_proc, nullptr) &&
      register_class(PROGRESS_CLASS_OWN, progress_proc, nullptr) &&
      register_class(DRAWING_CLASS, drawing_proc, nullptr, CS_DBLCLKS); // double click: zoom's Home
  return done;
}

// The primary monitor's DPI, as the system gives it to a DPI-aware program.
double backend_screen_scale() {
  HDC dc = GetDC(nullptr);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
  if (dc)
    ReleaseDC(nullptr, dc);
  // 96 DPI is scale 1, so 144 gives 1.5; without a device context the scale is 1.
  return dpi > 0 ? dpi / 96.0 : 1;
}

Control *control_of(HWND hwnd) {
  Control *c = hwnd ? reinterpret_cast<Control *>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)) : nullptr;
  return live_control(c) ? c : nullptr;
}

void bind(Control *c, HWND hwnd) {
  c->widget = hwnd;
  if (hwnd)
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(c));
}

HWND child_window(Control *c, Control *window, const char *cls, const char *text, DWORD style,
                  DWORD ex_style) {
  // The 1 by 1 size at 0, 0 is a placeholder: new_button, for one, calls layout_window afterwards.
  HWND hwnd = CreateWindowExA(ex_style, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 1, 1,
                              hwnd_of(window), nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!hwnd)
    return nullptr;
  bind(c, hwnd);
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(hfont_of(c->font)), FALSE);
  return hwnd;
}

int command_id(Control *item) {
  if (!free_commands.empty()) {
    int id = free_commands.back();
    free_commands.pop_back();
    // After three items, releasing the second makes the next item take that same id, and the table
    // does not grow.
    commands[id - FIRST_COMMAND_ID] = item;
    return id;
  }
  commands.push_back(item);
  return FIRST_COMMAND_ID + static_cast<int>(commands.size()) - 1;
}

void release_command_id(int id) {
  int i = id - FIRST_COMMAND_ID;
  // The null check makes a second release do nothing; otherwise the id would be queued twice and
  // two items would share it.
  if (i < 0 || i >= static_cast<int>(commands.size()) || !commands[i])
    return;
  commands[i] = nullptr;
  free_commands.push_back(id);
}

Control *command_control(int id) {
  int i = id - FIRST_COMMAND_ID;
  if (i < 0 || i >= static_cast<int>(commands.size()))
    return nullptr;
  return live_control(commands[i]) ? commands[i] : nullptr;
}

// GDI+ drew the application's drawing areas.
void backend_end_app() {
  end_gdiplus();
}

} // namespace apptk::win32

namespace apptk::win32 {

App *new_app(int argc, char **argv) {
  (void)argc;
  (void)argv;
  if (!register_classes()) {
    report("app_new_app", "the toolkit's window classes could not be registered (error %lu)",
           GetLastError());
    return nullptr;
  }
  // Static, so the face is made once, on the first call that gets past registration.
  static int face = new_face("Arial");
  start_gdiplus(); // for drawing areas
  return new_app_record(face, 12);
}

} // namespace apptk::win32
