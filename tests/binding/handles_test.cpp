// Handle checks: every entry point given a handle accepts the kinds it works
// on and reports anything else in one line, with exit status 1.
#include "binding_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The fixture builds one live record of each kind, and the tables in entries() and
// drawing_entries() say which of them each entry point takes. The tests cross the two: a pair
// listed as accepted must reach the toolkit, and a pair not listed must end in a report. A new
// kind of record therefore needs a member, a line in SetUp and a line in records(), and a new
// entry point needs a line in one of the tables.
class Handles : public BindingTest {
protected:
  void SetUp() override {
    BindingTest::SetUp();
    // Arguments go to the entry points by address, numbers included, so even constants such as
    // style and no_action need a variable.
    const int32_t r[4] = {0, 0, 300, 200}, style = 1008, no_action = -1;
    window = new_window__(r, "w", &style, 1);
    // Each step passes on the handle the step before it returned: the bar needs the window, the
    // menu needs the bar and the item needs the menu, so these four lines can't change places.
    bar = new_menu_bar__(&window);
    menu = new_menu__(&bar, "File", 4);
    // The lengths of the texts come after all other arguments, in the order of the texts: here 4
    // belongs to "Quit" and 1 to "Q". A changed text needs its length changed with it.
    item = new_menu_item__(&menu, "Quit", "Q", &no_action, 4, 1);
    text_box = new_text_box__(&window, r, "t", 1);
    button = new_button__(&window, r, "b", &no_action, 1);
    list = new_list_box__(&window, r, "", &no_action, 0);
    drawing = new_drawing__(&window, r, &no_action);
    // No entry point here returns a scroll bar, so its handle is made from the pointer the list
    // box keeps in its state. This has to follow the creation of list. No table row accepts
    // scroll_bar, so every entry point has to turn it down, although it is a live control.
    scroll_bar =
        appwrap::handle_of(static_cast<ListBoxState *>(record<Control>(list)->data)->v_bar);
    label = new_label__(&window, r, "l", 1);
    check_box = new_check_box__(&window, r, "c", &no_action, 1);
    const int32_t low = 0, high = 10;
    slider = new_slider__(&window, r, &low, &high, &no_action);
    progress_bar = new_progress_bar__(&window, r);
    row = new_row__(&window);
    column = new_column__(&row);
    const int32_t ms = 10;
    timer = new_timer__(&ms, &no_action);
    choice = new_choice__(&window, r, &no_action);
    const int32_t new_group = 0;
    radio = new_radio_button__(&window, r, "r", &new_group, &no_action, 1);
    const float value = 0.5f, vmin = 0, vmax = 1;
    number_box = new_number_box__(&window, r, &value, &vmin, &vmax, &no_action);
    text_view = new_text_view__(&window, r);
    // Drops the calls that creating the records caused, so that a test starts with an empty
    // recording.
    recording::clear_calls();
  }

  // Each record made above, with the words a report uses for it.
  struct Record {
    int32_t handle;
    // Compared word for word with the report, article included, so a change of wording in the
    // binding must be made here too.
    const char *what;
  };
  // Built from the members at the time of the call, so it is of use only after SetUp has filled
  // them.
  std::vector<Record> records() const {
    return {{window, "a window"},
            {bar, "a menu bar"},
            {menu, "a menu"},
            {item, "a menu item"},
            {text_box, "a text box"},
            {button, "a button"},
            {list, "a list box"},
            {scroll_bar, "a list box's scroll bar"},
            {label, "a label"},
            {check_box, "a check box"},
            {slider, "a slider"},
            {progress_bar, "a progress bar"},
            {drawing, "a drawing area"},
            {row, "a row"},
            {column, "a column"},
            {timer, "a timer"},
            {choice, "a choice"},
            {radio, "a radio button"},
            {number_box, "a number box"},
            {text_view, "a text view"}};
  }

  // Each entry point that takes a handle: what it accepts and how to call it.
  struct Entry {
    // Used twice: as the name the report gives after "appwrap: ", and to form the name of the
    // expected toolkit operation.
    const char *name;
    // The end of the report, after ", not ". It is the full list of kinds in the binding's own
    // words and may name kinds for which this fixture has no record, such as a tab page or a
    // table.
    const char *wanted;
    // Handles from this fixture. Leaving one out is itself a claim: the test then expects the
    // entry point to refuse that record.
    std::vector<int32_t> accepted;
    // Calls the entry point with valid values for everything but the handle, so that the handle
    // alone decides the outcome.
    std::function<void(const int32_t *)> call;
    // The toolkit operation an accepted handle reaches, given its record
    // first; none named: app_ and the entry's name.
    const char *operation = nullptr;
    // For example, show_window gives "app_show_window", while set_close_hook names its own and
    // gives "app_set_close_action".
    std::string expected_operation() const {
      return operation ? operation : std::string("app_") + name;
    }
  };
  std::vector<Entry> entries() const {
    // The returned lambdas outlive this array, so those that need it capture it by value as [r]. A
    // capture by reference would leave them with a dangling pointer.
    const int32_t r[4] = {1, 2, 3, 4};
    // Static, so the lambdas can use it and pass its address without capturing it, after this
    // function has returned.
    static const int32_t no_action = -1;
    return {
        {"show_window", "a window", {window}, [](const int32_t *h) { show_window__(h); }},
        {"new_menu_bar", "a window", {window}, [](const int32_t *h) { new_menu_bar__(h); }},
        {"new_menu", "a menu bar", {bar}, [](const int32_t *h) { new_menu__(h, "M", 1); }},
        {"new_menu_item",
         "a menu",
         {menu},
         [](const int32_t *h) { new_menu_item__(h, "I", "I", &no_action, 1, 1); }},
        {"new_text_box",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_text_box__(h, r, "t", 1); }},
        {"new_button",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_button__(h, r, "b", &no_action, 1); }},
        {"new_list_box",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_list_box__(h, r, "", &no_action, 0); }},
        {"add_list_box_item",
         "a list box",
         {list},
         [](const int32_t *h) { add_list_box_item__(h, "x", 1); },
         "app_redraw_control"}, // the record is edited in place, its area drawn again
        {"get_list_box_item",
         "a list box",
         {list},
         [](const int32_t *h) { get_list_box_item__(h); }},
        {"get_control_text",
         "a window, menu, menu item or control with text",
         {window, menu, item, text_box, button, label, check_box, radio, text_view, choice},
         [](const int32_t *h) {
           // Only a place for the result to go. The text isn't looked at, since these rows are
           // about the handle and the operation reached. A choice is accepted here but not by
           // set_control_text below.
           char field[8];
           get_control_text__(field, 8, h);
         }},
        // Changing controls, the controls that hold a value, closing.
        {"set_control_text",
         "a window, menu, menu item or control with text",
         {window, menu, item, text_box, button, label, check_box, radio, text_view},
         [](const int32_t *h) { set_control_text__(h, "t", 1); }},
        {"enable_control",
         "a menu, menu item, control or timer",
         {menu, item, text_box, button, list, label, check_box, slider, progress_bar, drawing,
          timer, choice, radio, number_box, text_view},
         [](const int32_t *h) {
           static const int32_t off = 0;
           enable_control__(h, &off);
         }},
        {"set_control_hook",
         "a menu item, button, list box, text box, check box, slider, drawing area, timer, "
         "choice, radio button, number box or table",
         {item, button, list, text_box, check_box, slider, drawing, timer, choice, radio,
          number_box},
         [](const int32_t *h) { set_control_hook__(h, &no_action); },
         "app_set_control_action"},
        {"clear_list_box", "a list box", {list}, [](const int32_t *h) { clear_list_box__(h); }},
        {"set_list_box_item",
         "a list box",
         {list},
         [](const int32_t *h) { set_list_box_item__(h, &no_action); }},
        {"get_list_box_text",
         "a list box",
         {list},
         [](const int32_t *h) {
           // As above, the text is dropped. The last argument borrows no_action just for its
           // value, -1, and the call must still reach app_get_list_box_text.
           char field[8];
           get_list_box_text__(field, 8, h, &no_action);
         }},
        {"add_menu_separator", "a menu", {menu}, [](const int32_t *h) { add_menu_separator__(h); }},
        {"new_label",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_label__(h, r, "l", 1); }},
        {"new_check_box",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_check_box__(h, r, "c", &no_action, 1); }},
        {"new_slider",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) {
           static const int32_t low = 1, high = 5;
           new_slider__(h, r, &low, &high, &no_action);
         }},
        {"new_progress_bar",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_progress_bar__(h, r); }},
        {"get_control_value",
         "a check box, slider, progress bar, timer, choice, radio button or set of tab pages",
         {check_box, slider, progress_bar, timer, choice, radio},
         [](const int32_t *h) { get_control_value__(h); }},
        {"set_control_value",
         "a check box, slider, progress bar, timer, choice, radio button or set of tab pages",
         {check_box, slider, progress_bar, timer, choice, radio},
         [](const int32_t *h) {
           static const int32_t ten = 10; // a timer's interval is at least 1
           set_control_value__(h, &ten);
         }},
        {"set_close_hook",
         "a window",
         {window},
         [](const int32_t *h) { set_close_hook__(h, &no_action); },
         "app_set_close_action"},
        {"close_window", "a window", {window}, [](const int32_t *h) { close_window__(h); }},
        {"new_drawing",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_drawing__(h, r, &no_action); }},
        {"new_row",
         "a window, row, column or tab page",
         {window, row, column},
         [](const int32_t *h) { new_row__(h); }},
        {"new_column",
         "a window, row, column or tab page",
         {window, row, column},
         [](const int32_t *h) { new_column__(h); }},
        {"set_stretch",
         "a control, row or column",
         {text_box, button, list, label, check_box, slider, progress_bar, drawing, row, column,
          choice, radio, number_box, text_view},
         [](const int32_t *h) {
           static const int32_t on = 1;
           set_stretch__(h, &on);
         }},
        // Choices, radio buttons, number boxes, live sliders and text views.
        {"new_choice",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_choice__(h, r, &no_action); }},
        {"add_choice_item",
         "a choice",
         {choice},
         [](const int32_t *h) { add_choice_item__(h, "c", 1); }},
        {"new_radio_button",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) {
           static const int32_t new_group = 0;
           new_radio_button__(h, r, "r", &new_group, &no_action, 1);
         }},
        {"new_number_box",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) {
           static const float value = 1, vmin = 0, vmax = 2;
           new_number_box__(h, r, &value, &vmin, &vmax, &no_action);
         }},
        {"get_control_real",
         "a number box or slider",
         {number_box, slider},
         [](const int32_t *h) {
           // Left without a value because the entry point fills it in, and nothing reads it
           // afterwards.
           float v;
           get_control_real__(h, &v);
         }},
        {"set_control_real",
         "a number box or slider",
         {number_box, slider},
         [](const int32_t *h) {
           // One value has to suit both accepted records: 1 is the upper end of the number box's
           // range of 0 to 1 and lies within the slider's 0 to 10.
           static const float v = 1;
           set_control_real__(h, &v);
         }},
        {"get_control_real_d",
         "a number box or slider",
         {number_box, slider},
         [](const int32_t *h) {
           double v;
           get_control_real_d__(h, &v);
         },
         "app_get_control_real"},
        {"set_control_real_d",
         "a number box or slider",
         {number_box, slider},
         [](const int32_t *h) {
           // The double and the float forms end in the same toolkit operation, so this row names
           // it. The default would look for app_set_control_real_d and fail.
           static const double v = 1;
           set_control_real_d__(h, &v);
         },
         "app_set_control_real"},
        {"set_slider_live",
         "a slider",
         {slider},
         [](const int32_t *h) {
           static const int32_t on = 1;
           set_slider_live__(h, &on);
         }},
        {"new_text_view",
         "a window, row, column or tab page",
         {window, row, column},
         [r](const int32_t *h) { new_text_view__(h, r); }},
        {"append_text",
         "a text view",
         {text_view},
         [](const int32_t *h) { append_text__(h, "t", 1); }},
    };
  }

  // The drawing entry points: each takes a drawing area and nothing else.
  std::vector<Entry> drawing_entries() const {
    // Static for the same reason as no_action in entries(): the lambdas below capture nothing and
    // pass these addresses later. Taken as points, the arrays hold (1, 3) and (2, 4).
    static const float x[2] = {1, 2}, y[2] = {3, 4};
    static const double dx[2] = {1, 2}, dy[2] = {3, 4};
    static const int32_t two = 2, one = 1;
    // Fills in what the drawing rows share, the wanted words and the accepted record. It captures
    // this to read the drawing member, so SetUp must have run before.
    auto entry = [this](const char *name, std::function<void(const int32_t *)> call,
                        const char *operation = nullptr) {
      return Entry{name, "a drawing area", {drawing}, std::move(call), operation};
    };
    // Three rows name their operation. The float form of set_drawing_scale goes to the operation
    // of the double form, and the double forms of the polyline and the markers go to operations
    // ending in _at.
    return {
        entry(
            "set_drawing_scale",
            [](const int32_t *h) { set_drawing_scale__(h, &x[0], &x[1], &y[0], &y[1]); },
            "app_set_drawing_scale_d"),
        entry("set_drawing_scale_d",
              [](const int32_t *h) { set_drawing_scale_d__(h, &dx[0], &dx[1], &dy[0], &dy[1]); }),
        entry(
            "draw_polyline_d", [](const int32_t *h) { draw_polyline_d__(h, &two, dx, dy); },
            "app_draw_polyline_at"),
        entry(
            "draw_markers_d", [](const int32_t *h) { draw_markers_d__(h, &two, dx, dy); },
            "app_draw_markers_at"),
        entry("set_drawing_color",
              [](const int32_t *h) { set_drawing_color__(h, &one, &one, &one); }),
        entry("set_line_width", [](const int32_t *h) { set_line_width__(h, &one); }),
        entry("draw_line", [](const int32_t *h) { draw_line__(h, &x[0], &y[0], &x[1], &y[1]); }),
        entry("draw_polyline", [](const int32_t *h) { draw_polyline__(h, &two, x, y); }),
        entry("draw_markers", [](const int32_t *h) { draw_markers__(h, &two, x, y); }),
        entry("draw_box",
              [](const int32_t *h) { draw_box__(h, &x[0], &y[0], &x[1], &y[1], &one); }),
        entry("draw_text", [](const int32_t *h) { draw_text__(h, &x[0], &y[0], "t", 1); }),
        entry("draw_axes", [](const int32_t *h) { draw_axes__(h, "x", "y", 1, 1); }),
        entry("clear_drawing", [](const int32_t *h) { clear_drawing__(h); }),
        entry("get_drawing_point",
              [](const int32_t *h) {
                float px, py;
                get_drawing_point__(h, &px, &py);
              }),
        entry("save_drawing", [](const int32_t *h) { save_drawing__(h, "f.png", 5); }),
    };
  }
  std::vector<Entry> all_entries() const {
    std::vector<Entry> all = entries(), more = drawing_entries();
    all.insert(all.end(), more.begin(), more.end());
    return all;
  }

  // SetUp must replace each of these zeros. Zero is reported as no handle, so a member left out
  // there would fail its rows in the first test, whether accepted or refused.
  int32_t window = 0, bar = 0, menu = 0, item = 0, text_box = 0, button = 0, list = 0,
          scroll_bar = 0, label = 0, check_box = 0, slider = 0, progress_bar = 0, row = 0,
          column = 0, drawing = 0, timer = 0, choice = 0, radio = 0, number_box = 0, text_view = 0;
};

bool contains(const std::vector<int32_t> &v, int32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// The exact whole of standard error: one line.
std::string only_line(const std::string &entry, const std::string &what) {
  // The result is a regular expression that is searched for in the output, so without ^ and $
  // extra text before or after the line would go unnoticed. For show_window and "5 is not a
  // handle" it is "^appwrap: show_window: 5 is not a handle\n$".
  return "^appwrap: " + entry + ": " + what + "\n$";
}

TEST_F(Handles, EveryEntryTakesWhatItAcceptsAndReportsEveryOtherRecordByKind) {
  for (const Entry &e : all_entries()) {
    for (const Record &r : records()) {
      // Names the pair in a failure message, since all pairs share the same two assertions.
      SCOPED_TRACE(std::string(e.name) + " given " + r.what);
      if (contains(e.accepted, r.handle)) {
        // In a child process: an accepted close_window ends the records
        // the rows after it use. It must reach the toolkit's own operation
        // for this entry, with this record: status 0, else 2 and the calls.
        const std::string start =
            e.expected_operation() + "(" + recording::name_of(record<Control>(r.handle));
        EXPECT_EXIT(
            {
              recording::clear_calls();
              e.call(&r.handle);
              const auto reached = [&start](const std::string &call) {
                // The character after the prefix must end the name, or "window1" would also match
                // a call on "window10". The dot lets in a part of the record, as in
                // "app_redraw_control(list1.area)". The size test comes first because strchr also
                // finds the terminating null, so a call that stops right after the name would
                // otherwise count as a match.
                return call.compare(0, start.size(), start) == 0 && call.size() > start.size() &&
                       std::strchr("),.", call[start.size()]) != nullptr;
              };
              if (!std::any_of(calls().begin(), calls().end(), reached)) {
                std::fprintf(stderr, "no call %s...) among %s\n", start.c_str(),
                             ::testing::PrintToString(calls()).c_str());
                // Differs from 1, the status of a report by the binding, so a failure shows
                // whether the handle was refused or the wrong operation was reached.
                std::exit(2);
              }
              std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
      } else {
        // For a handle numbered 7 that belongs to a list box, given to show_window, this reads "7
        // is a list box, not a window".
        const std::string what = std::to_string(r.handle) + " is " + r.what + ", not " + e.wanted;
        EXPECT_EXIT(e.call(&r.handle), ::testing::ExitedWithCode(1), only_line(e.name, what));
      }
    }
  }
}

TEST_F(Handles, WhatIsNoLiveRecordIsNotAHandle) {
  int32_t on_the_stack = 0;
  // Besides plain numbers, the values include the handle form of a real address that holds no
  // record, so being able to read the memory can't be enough to pass.
  const int32_t not_handles[] = {0,
                                 1,
                                 5,
                                 -1,
                                 appwrap::handle_of(&on_the_stack),
                                 window + 16, // inside a record, not at its start
                                 static_cast<int32_t>(0x7fffffff)};
  for (const Entry &e : all_entries())
    for (int32_t h : not_handles) {
      SCOPED_TRACE(std::string(e.name) + " given " + std::to_string(h));
      // The wording names no wanted kinds: with no record found there is no kind to compare, so
      // the line is the same for every entry point but for its name and the number.
      EXPECT_EXIT(e.call(&h), ::testing::ExitedWithCode(1),
                  only_line(e.name, std::to_string(h) + " is not a handle"));
    }
}

TEST_F(Handles, AfterDelAppNoHandleIsLive) {
  // The members keep their old numbers after this, so the calls below pass handles that were good
  // a moment ago. They must be reported as no handles at all, not by their former kind.
  del_app__();
  EXPECT_EXIT(add_list_box_item__(&list, "x", 1), ::testing::ExitedWithCode(1),
              only_line("add_list_box_item", std::to_string(list) + " is not a handle"));
  EXPECT_EXIT(show_window__(&window), ::testing::ExitedWithCode(1),
              only_line("show_window", std::to_string(window) + " is not a handle"));
}

// The list box is a live record of the wrong kind, so it is the check of the kind, not just the
// lookup, that has to come first.
TEST_F(Handles, TheCheckComesBeforeAnyOtherArgumentIsRead) {
  // Null rectangle and hook: read first, they would crash instead.
  EXPECT_EXIT(new_button__(&list, nullptr, "b", nullptr, 1), ::testing::ExitedWithCode(1),
              only_line("new_button", std::to_string(list) +
                                          " is a list box, not a window, row, column or tab page"));
}

} // namespace
