/*
 * Works out radio groups by walking a window's record tree, since no list of members is stored. A
 * button's data points to its group's first button and is null in that first button itself.
 * Switching a button on and stepping to a neighbour both start from the list group_members builds.
 */
#include "radio_groups.h"

#include "backend.h"

#include <algorithm>

namespace apptk {

namespace {

template <typename F> void for_each_record(Control *parent, F visit) {
  for (Control *c = parent->first_child; c; c = c->next) {
    visit(c);
    for_each_record(c, visit);
  }
}

} // namespace

Control *group_to_join(Control *parent, Control *group, bool &ok) {
  ok = true;
  if (!group)
    return nullptr;
  if (!live_control(group, KIND_RADIO_BUTTON) || window_of(group) != window_of(parent)) {
    ok = false;
    return nullptr;
  }
  return group->data ? static_cast<Control *>(group->data) : group;
}

std::vector<Control *> group_members(Control *c) {
  Control *first = c->data ? static_cast<Control *>(c->data) : c;
  std::vector<Control *> members;
  Control *window = window_of(c);
  // Outside a window the list is empty, and next_in_group then returns c.
  if (!window)
    return members;
  for_each_record(window, [&](Control *r) {
    if (r->kind == KIND_RADIO_BUTTON && (r == first || r->data == first))
      members.push_back(r);
  });
  return members;
}

bool turn_radio_on(Control *c) {
  const bool was_on = radio_shows_on(c);
  // The others go off first, so two buttons never show on together.
  for (Control *m : group_members(c))
    if (m != c && radio_shows_on(m))
      show_radio(m, false);
  if (!was_on)
    show_radio(c, true);
  return !was_on;
}

Control *next_in_group(Control *c, int dir) {
  const std::vector<Control *> members = group_members(c);
  const auto at = std::find(members.begin(), members.end(), c);
  if (at == members.end())
    return c;
  const int n = static_cast<int>(members.size()), i = static_cast<int>(at - members.begin());
  for (int step = 1; step < n; ++step) {
    // Adding n keeps the index from going negative: with n = 3, i = 0 and dir = -1, step 1 gives
    // (-1 + 3) % 3 = 2, the last button.
    Control *m = members[((i + dir * step) % n + n) % n];
    if (!m->disabled)
      return m;
  }
  return c;
}

} // namespace apptk
