// Windows, menus, items, text boxes and buttons: what reaches the toolkit.
#include "binding_fixture.h"

#include <cstring>

namespace {

// Does nothing and is never run here; the tests only follow its address into the toolkit.
void quit_hook(Control *) {}

class Controls : public BindingTest {
protected:
  // Makes a new window at each call. The tests that want their calls numbered from window1 call it
  // once.
  int32_t window() {
    const int32_t r[4] = {100, 200, 300, 100}, style = 1008;
    return new_window__(r, "List window", &style, 11);
  }
};

TEST_F(Controls, WindowGetsTheApplicationTrimmedTitleRectAndFlags) {
  // Trailing blanks go and leading ones stay; an all-blank title becomes "". The title "a\0b" is
  // built with its length, as the NUL would otherwise end it early. All three bytes are converted,
  // but the toolkit reads a C text and sees only "a". Style values pass unchanged, negative ones
  // too.
  const struct {
    std::string title;
    int32_t style;
    const char *expected;
  } cases[] = {
      {"List window         ", 1008, "app_new_window(app1, {1,-2,3,4}, \"List window\", 1008)"},
      {"  lead  ", 0, "app_new_window(app1, {1,-2,3,4}, \"  lead\", 0)"},
      {"    ", -1, "app_new_window(app1, {1,-2,3,4}, \"\", -1)"},
      {std::string("a\0b", 3), 17, "app_new_window(app1, {1,-2,3,4}, \"a\", 17)"},
  };
  for (const auto &c : cases) {
    recording::clear_calls();
    int32_t r[4] = {1, -2, 3, 4};
    const int32_t handle = new_window__(r, c.title.data(), &c.style, len(c.title));
    r[0] = 99; // the rectangle was copied at the call
    EXPECT_EQ(calls(), std::vector<std::string>{c.expected});
    // rfind at position 0 tests how the name begins. The number behind it is left open because the
    // loop makes several windows.
    EXPECT_EQ(recording::name_of(record<Control>(handle)).rfind("window", 0), 0u);
    expect_texts_released();
  }
}

TEST_F(Controls, MenuItemShortcutIsTheKeysFirstByteWithItsSign) {
  const int32_t w = window(), bar = new_menu_bar__(&w), menu = new_menu__(&bar, "File  ", 6);
  const int32_t record_it = 0;
  // The shortcut is the first byte read as a signed char: 0xe9 is 233, and 233 - 256 = -23; 0x80
  // gives -128. A key that is empty or starts with a blank gives 0, so " Q" does not become Q:
  // leading blanks aren't skipped.
  const struct {
    std::string key;
    int shortcut;
  } cases[] = {{"Q", 81}, {"Quit", 81}, {"\xe9", -23}, {"\x7f", 127}, {"\x80", -128},
               {" ", 0},  {"    ", 0},  {"", 0},       {" Q", 0}};
  for (const auto &c : cases) {
    recording::clear_calls();
    // The two lengths follow the order of the texts, 4 for "Quit" and then the key's, both behind
    // the hook.
    new_menu_item__(&menu, "Quit", c.key.data(), &record_it, 4, len(c.key));
    EXPECT_EQ(calls(), std::vector<std::string>{"app_new_menu_item(menu1, \"Quit\", " +
                                                std::to_string(c.shortcut) + ", callback)"});
  }
  expect_texts_released();
}

TEST_F(Controls, BuildingAWindowMakesTheseCallsInThisOrder) {
  // Named before the menu item is made, so that the recorded call can show quit_hook and not just
  // an address.
  recording::name_action(quit_hook, "quit_hook");
  const int32_t w = window();
  const int32_t bar = new_menu_bar__(&w);
  const int32_t file = new_menu__(&bar, "File      ", 10);
  const int32_t record_it = 0, no_action = -1;
  const int32_t quit =
      new_menu_item__(&file, "Quit", "Q", reinterpret_cast<void *>(quit_hook), 4, 1);
  new_menu_item__(&file, "About", "A", &record_it, 5, 1);
  // Only the H of the key "Help" counts, hence 72 in the expected call.
  new_menu_item__(&file, "Help      ", "Help", &no_action, 10, 4);
  const int32_t r[4] = {5, 110, 200, 25};
  const int32_t box = new_text_box__(&w, r, "edit regel     ", 15);
  const int32_t b[4] = {215, 110, 90, 20};
  const int32_t button = new_button__(&w, b, "show text", &record_it, 9);
  show_window__(&w);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_new_window(app1, {100,200,300,100}, \"List window\", 1008)",
                         "app_new_menu_bar(window1)",
                         "app_new_menu(bar1, \"File\")",
                         "app_new_menu_item(menu1, \"Quit\", 81, quit_hook)",
                         "app_new_menu_item(menu1, \"About\", 65, callback)",
                         "app_new_menu_item(menu1, \"Help\", 72, none)",
                         "app_new_text_box(window1, {5,110,200,25}, \"edit regel\")",
                         "app_new_button(window1, {215,110,90,20}, \"show text\", callback)",
                         "app_show_window(window1)",
                     }));
  // Handles are the records' addresses, as the toolkit returned them.
  EXPECT_EQ(recording::name_of(record<Control>(quit)), "item1");
  EXPECT_EQ(recording::name_of(record<Control>(box)), "textbox1");
  EXPECT_EQ(recording::name_of(record<Control>(button)), "button1");
  // The program's hook is stored as it is, with no wrapper of the binding around it.
  EXPECT_EQ(record<Control>(quit)->action, quit_hook);
  expect_texts_released();
}

TEST_F(Controls, ControlTextIsPaddedOrCutAndStaysTheToolkits) {
  const int32_t w = window(), r[4] = {0, 0, 10, 10};
  const int32_t box = new_text_box__(&w, r, "x", 1);
  // A longer text is cut at the field's 25 characters, a null text gives blanks, and length 0
  // writes nothing.
  const struct {
    const char *text;
    int32_t length;
    std::string expected;
  } cases[] = {{"edit regel", 25, "edit regel" + std::string(15, ' ')},
               {"0123456789012345678901234567890123456789", 25, "0123456789012345678901234"},
               {nullptr, 25, std::string(25, ' ')},
               {"abc", 0, ""}};
  for (const auto &c : cases) {
    // The text is put into the record directly, so that a null can be tried, which
    // set_control_text__ would never pass on.
    recording::set_control_text(record<Control>(box), c.text);
    // The extra '#' must survive, which shows that neither a NUL nor a blank is written behind the
    // field.
    std::string field(static_cast<std::size_t>(c.length) + 1, '#');
    get_control_text__(field.data(), c.length, &box);
    EXPECT_EQ(field, c.expected + "#"); // freeing the toolkit's arena text would abort
  }
}

} // namespace
