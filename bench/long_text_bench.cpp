// Measures what a text far longer than its room costs, against one that
// fits: a DRAW_TEXT drawn into a saved picture (left-aligned and centred),
// and a label's text set and drawn. Run under a display (the bench target
// wraps it in a private Xvfb).
#include "app.h"

#include <FL/Fl.H>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int ROUNDS = 50;

double millis_per_round(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / ROUNDS;
}

std::string text_of(std::size_t n) {
  std::string t(n, ' ');
  for (std::size_t i = 0; i < n; ++i)
    t[i] = static_cast<char>('a' + i % 26);
  return t;
}

} // namespace

int main() {
  App *app = app_new_app(0, nullptr);
  if (!app)
    return 1;
  Control *window =
      app_new_window(app, app_new_rect(50, 50, 320, 140), "long text bench", APP_STANDARD_WINDOW);
  Control *drawing = app_new_drawing(window, app_new_rect(0, 0, 300, 100), nullptr);
  Control *label = app_new_label(window, app_new_rect(0, 110, 300, 20), "");
  app_show_window(window);
  Fl::check();
  char why[200];
  const char *picture = "long_text_bench.png"; // in the working directory, removed at the end
  std::printf("%-40s %12s\n", "", "ms a round");
  for (std::size_t n : {std::size_t{40}, std::size_t{300000}}) {
    const std::string text = text_of(n);
    for (int centred = 0; centred < 2; ++centred) {
      app_clear_drawing(drawing);
      app_set_drawing_scale(drawing, 0, 1, 0, 1);
      if (centred)
        app_draw_axes(drawing, text.c_str(), "");
      else
        app_draw_text(drawing, 0.1f, 0.5f, text.c_str());
      const auto start = Clock::now();
      for (int i = 0; i < ROUNDS; ++i)
        if (app_save_drawing(drawing, picture, why, sizeof why) != APP_DRAW_OK)
          std::printf("save failed: %s\n", why);
      std::printf("%-40s %12.2f\n",
                  (std::string(centred ? "axis label of " : "DRAW_TEXT of ") + std::to_string(n) +
                   " bytes, PNG saved")
                      .c_str(),
                  millis_per_round(start));
    }
    const auto start = Clock::now();
    for (int i = 0; i < ROUNDS; ++i) {
      app_set_control_text(label, ((i % 2 ? "b" : "c") + text).c_str()); // a new text each time
      app_redraw_control(label);
      Fl::check();
    }
    std::printf("%-40s %12.2f\n",
                ("label of " + std::to_string(n) + " bytes, set and drawn").c_str(),
                millis_per_round(start));
  }
  app_del_app(app);
  std::remove(picture);
  return 0;
}
