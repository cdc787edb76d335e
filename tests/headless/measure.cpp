// Prints the toolkit's text measures, the same lines whichever backend
// measures them: the font's height and the widths of a table of texts
// (ASCII, UTF-8, Latin-1 bytes, a long line), for the application's font
// and for the font of a control in a row (scaled by APPWRAP_SCALE).
#include "app.h"
#include "records.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void print(const char *which, AppFont *f) {
  const std::string long_line(300, 'x');
  const char *texts[] = {"File",
                         "show text",
                         "-0.12345678E+00",
                         "WWWW iiii",
                         "\xc3\xa9t\xc3\xa9 \xe2\x82\xac",
                         "caf\xe9 cr\xe8me",
                         "tab\there",
                         long_line.c_str()};
  std::printf("%s height %d\n", which, app_font_height(f));
  for (const char *t : texts)
    std::printf("%s width %d of %zu bytes\n", which, app_font_width(f, t, std::strlen(t)),
                std::strlen(t));
}

} // namespace

int main(int argc, char **argv) {
  App *app = app_new_app(argc, argv);
  if (!app)
    return 1;
  Control *win = app_new_window(app, app_new_rect(0, 0, 200, 100), "Measures", APP_STANDARD_WINDOW);
  Control *label = app_new_label(win, app_new_rect(0, 0, 100, 20), "plain");
  Control *row = app_new_row(win);
  Control *scaled = app_new_label(row, app_new_rect(0, 0, 0, 0), "in a row");
  if (!label || !scaled)
    return 1;
  print("window", label->font);
  print("row", scaled->font);
  app_del_app(app);
  return 0;
}
