// The kinds the page shows as elements of their own, each with the function
// that describes it and the one that takes the page's messages for it. One
// line a kind; windows, menus and menu items are the framework's own.
#include "internal.h"

namespace apptk {
namespace web {
namespace {

struct Row {
  int kind;
  KindEntry entry;
};

const Row ROWS[] = {
    // buttons, labels, text boxes, value controls and list boxes
    {KIND_BUTTON, {describe_BUTTON, on_BUTTON_message}},
    {KIND_LABEL, {describe_LABEL, nullptr}},
    {KIND_TEXT_BOX, {describe_TEXT_BOX, on_TEXT_BOX_message}},
    {KIND_CHECK_BOX, {describe_CHECK_BOX, on_CHECK_BOX_message}},
    {KIND_SLIDER, {describe_SLIDER, on_SLIDER_message}},
    {KIND_PROGRESS_BAR, {describe_PROGRESS_BAR, nullptr}},
    {KIND_LIST_BOX, {describe_LIST_BOX, on_LIST_BOX_message}},
    // choices, radio buttons, number boxes, text views, tab pages, tables
    {KIND_CHOICE, {describe_CHOICE, on_CHOICE_message}},
    {KIND_RADIO_BUTTON, {describe_RADIO_BUTTON, on_RADIO_BUTTON_message}},
    {KIND_NUMBER_BOX, {describe_NUMBER_BOX, on_NUMBER_BOX_message}},
    {KIND_TEXT_VIEW, {describe_TEXT_VIEW, nullptr}},
    {KIND_TABS, {describe_TABS, on_TABS_message}},
    {KIND_TAB_PAGE, {describe_TAB_PAGE, nullptr}},
    {KIND_TABLE, {describe_TABLE, on_TABLE_message}},
    // drawing areas
    {KIND_DRAWING, {describe_DRAWING, on_DRAWING_message}},
};

} // namespace

const KindEntry *kind_entry(int kind) {
  for (const Row &row : ROWS)
    if (row.kind == kind)
      return &row.entry;
  return nullptr;
}

} // namespace web
} // namespace apptk
