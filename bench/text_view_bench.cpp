// Measures, side by side in one run on one display: N lines appended to a
// shown text view through the Fortran entry point append_text (until the
// view holds them: one check_event after the appends), against FLTK's own
// Fl_Text_Buffer::append of the same lines into a buffer shown by an
// Fl_Text_Display, and into a buffer alone.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "app.h"
#include "appwrap.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Lines of about 40 characters, each different, as Fortran fields of 60.
std::vector<std::string> make_lines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "batch %6d: pi = 3.14159 +- 0.00%04d", i, i % 10000);
    std::string field(buf);
    field.resize(60, ' ');
    lines.push_back(field);
  }
  return lines;
}

double time_binding(const std::vector<std::string> &lines) {
  int32_t rect[4] = {100, 100, 420, 320}, style = 1008, view_rect[4] = {5, 5, 400, 300};
  int32_t window = new_window__(rect, "Text view bench", &style, 15);
  int32_t view = new_text_view__(&window, view_rect);
  show_window__(&window);
  check_event__();
  auto start = Clock::now();
  for (const std::string &line : lines)
    append_text__(&view, line.data(), static_cast<int32_t>(line.size()));
  check_event__(); // the view takes what waits
  const double t = seconds_since(start);
  // All of them are in the view (not timed).
  const char *all = app_get_control_text(reinterpret_cast<Control *>(static_cast<intptr_t>(view)));
  const long newlines = std::count(all, all + std::strlen(all), '\n');
  if (newlines != static_cast<long>(lines.size()) - 1) {
    std::fprintf(stderr, "the view holds %ld lines, not %zu\n", newlines + 1, lines.size());
    std::exit(1);
  }
  return t; // the window stays: closing the last one would end the app
}

// The lines as C texts, trailing blanks dropped as the binding does, each
// after a newline but the first.
double time_buffer(const std::vector<std::string> &lines, bool shown) {
  Fl_Double_Window *win = nullptr;
  Fl_Text_Display *display = nullptr;
  Fl_Text_Buffer buffer;
  if (shown) {
    win = new Fl_Double_Window(100, 100, 420, 320, "Fl_Text_Buffer bench");
    display = new Fl_Text_Display(5, 5, 400, 300);
    display->buffer(&buffer);
    win->end();
    win->show();
    Fl::check();
  }
  auto start = Clock::now();
  bool first = true;
  for (const std::string &line : lines) {
    std::string text = first ? "" : "\n";
    text += line.substr(0, line.find_last_not_of(' ') + 1);
    buffer.append(text.c_str());
    first = false;
  }
  if (shown)
    Fl::check();
  const double t = seconds_since(start);
  if (shown) {
    display->buffer(nullptr);
    delete win;
    Fl::check();
  }
  return t;
}

} // namespace

int main() {
  new_app__();
  const int n = 100000;
  const std::vector<std::string> lines = make_lines(n);
  // Taken in turn, five of each, the best kept: the machine's other load
  // moves all alike.
  double ours = 1e9, shown = 1e9, alone = 1e9;
  for (int round = 0; round < 5; ++round) {
    ours = std::min(ours, time_binding(lines));
    shown = std::min(shown, time_buffer(lines, true));
    alone = std::min(alone, time_buffer(lines, false));
  }
  // The ratio is to the cheapest of FLTK's: the buffer alone.
  std::printf("%d lines appended                          ms   ns a line  ratio\n", n);
  std::printf("APPEND_TEXT to a shown text view     %9.2f %9.0f %6.2f\n", ours * 1e3,
              ours / n * 1e9, ours / alone);
  std::printf("Fl_Text_Buffer::append, displayed    %9.2f %9.0f %6.2f\n", shown * 1e3,
              shown / n * 1e9, shown / alone);
  std::printf("Fl_Text_Buffer::append, no display   %9.2f %9.0f %6.2f\n", alone * 1e3,
              alone / n * 1e9, 1.0);
  del_app__();
  return 0;
}
