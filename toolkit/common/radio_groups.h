// Radio buttons' groups over the records: a button's data names its
// group's first button; one button of a group is on.
#ifndef APPTK_RADIO_GROUPS_H
#define APPTK_RADIO_GROUPS_H

#include "records.h"

#include <vector>

namespace apptk {

// The group a new button in parent joins: group's first button when group
// is a live radio button of parent's window, else null (group null: a new
// group). ok is false for a group that is no such button.
Control *group_to_join(Control *parent, Control *group, bool &ok);
// The buttons of c's group, in creation order.
std::vector<Control *> group_members(Control *c);
// Turns c on and the others of its group off (show_radio); true when c was off.
bool turn_radio_on(Control *c);
// The next (dir 1) or previous (-1) enabled button of c's group, around its
// end; c itself when it is alone.
Control *next_in_group(Control *c, int dir);

} // namespace apptk

#endif
