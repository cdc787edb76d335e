// Remembered measurement must change nothing: over random appends, sizes,
// scrolling, selections and font changes every figure equals that of a full
// measurement done from scratch by the steps of the layout.
#include "binding_fixture.h"

#include <algorithm>
#include <map>
#include <random>

namespace {

struct Figures {
  std::vector<std::string> items;
  std::vector<int32_t> numbers;     // count, v_pos, v_max, v_page, h_pos, h_max, h_page, selection
  std::vector<int32_t> areas;       // v_bar, h_bar, list area: x, y, width, height each
  std::string v_bar_set, h_bar_set; // the last scroll-bar calls
  bool operator==(const Figures &o) const {
    return items == o.items && numbers == o.numbers && areas == o.areas &&
           v_bar_set == o.v_bar_set && h_bar_set == o.h_bar_set;
  }
};

std::ostream &operator<<(std::ostream &os, const Figures &f) {
  os << "numbers";
  for (int32_t v : f.numbers)
    os << " " << v;
  os << " areas";
  for (int32_t v : f.areas)
    os << " " << v;
  return os << " [" << f.v_bar_set << "] [" << f.h_bar_set << "] items " << f.items.size();
}

std::string bar_call(const std::string &bar, int pos, int max, int page) {
  return "app_change_scroll_bar(" + bar + ", " + std::to_string(pos) + ", " + std::to_string(max) +
         ", " + std::to_string(page) + ")";
}

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ')
    s.pop_back();
  return s;
}

// One list box and what the test knows of it: the items it appended and the
// font height it set.
struct Model {
  int32_t handle;
  std::string name;
  std::vector<std::string> items;
  int font_height = 13;
};

// The layout from scratch, after appending item to the record as it is now.
Figures expected_after_append(const Model &m, const Control &list, const std::string &item) {
  const ListBoxState &s = *static_cast<const ListBoxState *>(list.data);
  Figures f;
  f.items = m.items;
  f.items.push_back(trimmed(item));
  const int n = static_cast<int>(f.items.size());
  const int W = list.area.width, H = list.area.height, line = m.font_height + 1;
  const int P = (H - 24) / line, M = std::max(n - P, 0);
  int X = 0;
  for (const auto &t : f.items)
    X = std::max(X, recording::width_of(s.owner->font, t));
  const int Q = W - 24, N = std::max(X - Q, 0);
  const int v_pos = std::min(s.v_pos, M), h_pos = std::min(s.h_pos, N);
  const int selection = s.owner->value >= n ? n - 1 : s.owner->value;
  f.numbers = {n, v_pos, M, P, h_pos, N, Q, selection};
  f.areas = {W - 16, 0, 16, H - 16, 0, H - 16, W - 16, 16, 0, 0, W - 16, H - 16};
  f.v_bar_set = bar_call(m.name + ".vbar", v_pos, M, P);
  f.h_bar_set = bar_call(m.name + ".hbar", h_pos, N, Q);
  return f;
}

Figures actual(const Control &list, const std::vector<std::string> &calls,
               const std::string &name) {
  const ListBoxState &s = *static_cast<const ListBoxState *>(list.data);
  Figures f;
  for (int i = 0; i < s.count; ++i)
    f.items.push_back(s.items[i]);
  if (s.items[s.count] != nullptr)
    f.items.push_back("(vector not terminated)");
  f.numbers = {s.count, s.v_pos, s.v_max, s.v_page, s.h_pos, s.h_max, s.h_page, s.owner->value};
  for (const Control *c : {s.v_bar, s.h_bar, s.list_area})
    f.areas.insert(f.areas.end(), {c->area.x, c->area.y, c->area.width, c->area.height});
  // A bar keeps what it was last set to: an append that leaves it as it
  // was sets nothing.
  static std::map<std::string, std::string> last_set;
  for (const auto &c : calls)
    for (const std::string &bar : {name + ".vbar", name + ".hbar"})
      if (c.rfind("app_change_scroll_bar(" + bar + ",", 0) == 0)
        last_set[bar] = c;
  f.v_bar_set = last_set[name + ".vbar"];
  f.h_bar_set = last_set[name + ".hbar"];
  return f;
}

class ListLayoutProperty : public BindingTest {};

TEST_F(ListLayoutProperty, RememberedMeasurementGivesTheFiguresOfAFullOne) {
  std::mt19937 random(20061224);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int32_t r[4] = {0, 0, 400, 400}, style = 0, no_action = -1;
  const int32_t window = new_window__(r, "w", &style, 1);

  std::vector<Model> lists;
  for (int i = 0; i < 6; ++i) {
    const int32_t area[4] = {0, 0, pick(0, 300), pick(0, 300)};
    const std::string first = i % 3 == 0 ? "" : std::string(pick(0, 30), 'f');
    Model m{new_list_box__(&window, area, first.data(), &no_action, len(first)), "", {}};
    m.name = recording::name_of(record<Control>(m.handle));
    if (!first.empty())
      m.items.push_back(first);
    lists.push_back(m);
  }
  int full_checks = 0;
  for (int step = 0; step < 600; ++step) {
    Model &m = lists[static_cast<std::size_t>(pick(0, 5))];
    Control &list = *record<Control>(m.handle);
    ListBoxState &s = *static_cast<ListBoxState *>(list.data);
    // What a user or the toolkit may do between appends.
    switch (pick(0, 9)) {
    case 0:
      s.v_pos = pick(-2, 40);
      s.h_pos = pick(-2, 400);
      break;
    case 1:
      s.owner->value = pick(-3, static_cast<int>(m.items.size()) + 3);
      break;
    case 2:
      list.area.width = pick(0, 300);
      list.area.height = pick(0, 300);
      break;
    case 3:
      if (pick(0, 3) == 0) {
        m.font_height = pick(0, 30);
        s.owner->font = recording::font(m.font_height);
      }
      break;
    }
    std::string item(static_cast<std::size_t>(pick(0, 45)), ' ');
    for (char &ch : item)
      ch = pick(0, 4) == 0 ? ' ' : static_cast<char>(pick('a', 'z'));
    const Figures expected = expected_after_append(m, list, item);
    recording::clear_calls();
    add_list_box_item__(&m.handle, item.data(), len(item));
    m.items.push_back(trimmed(item));
    ASSERT_EQ(actual(list, calls(), m.name), expected) << "step " << step;
    if (calls_of("app_font_width").size() > 1)
      ++full_checks;
  }
  EXPECT_GT(full_checks, 0); // font changes made some appends measure everything again
}

// With nothing changed behind its back an append measures only its own item.
TEST_F(ListLayoutProperty, AnUndisturbedAppendMeasuresOneItem) {
  const int32_t r[4] = {0, 0, 100, 75}, style = 0, no_action = -1;
  const int32_t window = new_window__(r, "w", &style, 1);
  const int32_t list = new_list_box__(&window, r, "first", &no_action, 5);
  for (int i = 0; i < 300; ++i) {
    recording::clear_calls();
    add_list_box_item__(&list, "item", 4);
    EXPECT_EQ(calls_of("app_font_width").size(), i == 0 ? 2u : 1u);
  }
}

} // namespace
