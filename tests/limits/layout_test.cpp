// The client area grows to every control's extent without overflowing, up
// to the most a window system takes: a C caller of the toolkit may give a
// control at the end of the integers.
#include "app.h"
#include "layout.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Layout, AControlFarOutHoldsTheClientAreaToTheLargest) {
  App *app = app_new_app(0, nullptr);
  ASSERT_NE(app, nullptr);
  using apptk::MAX_CLIENT_SIDE;
  struct {
    int32_t window_width;
    Rect control;
    int32_t width, height;
  } cases[] = {
      {50, {INT32_MAX - 10, 0, 100, 20}, MAX_CLIENT_SIDE, 50},       // x + width past the integers
      {50, {0, INT32_MAX, 20, INT32_MAX}, 50, MAX_CLIENT_SIDE},      // y + height past them
      {50, {INT32_MAX - 102, 0, 100, 20}, MAX_CLIENT_SIDE, 50},      // the margin takes it past
      {50, {10, 10, 2000000000, 20}, MAX_CLIENT_SIDE, 50},           // far past any display
      {50, {10, 10, MAX_CLIENT_SIDE - 15, 20}, MAX_CLIENT_SIDE, 50}, // just the most
      {2000000000, {10, 10, 100, 20}, MAX_CLIENT_SIDE, 50},          // the window itself
      {50, {10, 10, 100, 20}, 115, 50},                              // within: grown by the margin
  };
  for (const auto &c : cases) {
    Control *window =
        app_new_window(app, app_new_rect(0, 0, c.window_width, 50), "Layout", APP_STANDARD_WINDOW);
    ASSERT_NE(app_new_label(window, c.control, "x"), nullptr);
    const Rect area = app_get_control_area(window);
    EXPECT_EQ(area.width, c.width) << c.control.x << " " << c.control.width;
    EXPECT_EQ(area.height, c.height) << c.control.y << " " << c.control.height;
  }
  app_del_app(app);
}
