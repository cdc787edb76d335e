// List boxes: the toolkit builds one from a vector given once; appends edit
// its ListBoxState in place. The vector and its texts belong to the list box.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "list_layout.h"
#include "text.h"

#include <cstdio>
#include <cstdlib>

using namespace appwrap;

// gfortran keeps unit 6 in a buffer of its own; when the program is a
// gfortran one this flushes it, so the diagnostic line keeps its place among
// the program's own lines. f2c's unit 6 is C's stdout and needs nothing.
extern "C" void _gfortran_flush_i4(const std::int32_t *unit) __attribute__((weak));

namespace {

void write_list_box_line(const char *text) {
  if (_gfortran_flush_i4 != nullptr) {
    const std::int32_t unit = 6;
    _gfortran_flush_i4(&unit);
  }
  std::printf("listbox text %s\n", text);
  std::fflush(stdout);
}

} // namespace

fint FORTRAN_ENTRY(new_list_box)(const fint *window, const fint *rect, const char *first,
                                 const void *hook, ftnlen first_len) {
  Control *parent = checked(window, "new_list_box", WINDOW);
  const Rect r = rect_of(rect, "new_list_box");
  char **items = nullptr; // handed to the list box, which keeps it
  if (first_len != 0) {
    items = static_cast<char **>(std::malloc(2 * sizeof(char *)));
    if (items == nullptr)
      out_of_memory("creating a list box");
    items[0] = _stringF2C(first, first_len);
    items[1] = nullptr;
    write_list_box_line(items[0]);
  }
  MenuAction action = get_hook(hook, "new_list_box");
  return handle_of(app_new_list_box(parent, r, items, action));
}

void FORTRAN_ENTRY(add_list_box_item)(const fint *list, const char *item, ftnlen item_len) {
  Control *L = checked(list, "add_list_box_item", LIST_BOX);
  ListBoxState &S = *static_cast<ListBoxState *>(L->data);
  // Everything is allocated before the record changes, so an append happens
  // whole or not at all. A vector held at count 0 is neither reused nor freed.
  char *text = _stringF2C(item, item_len);
  const bool remembered = layout_remembers(L);
  const fint count = S.count != 0 ? S.count + 1 : 1;
  void *grown = S.count != 0 ? std::realloc(S.items, (count + 1) * sizeof(char *))
                             : std::malloc(2 * sizeof(char *));
  if (grown == nullptr) {
    std::free(text);
    out_of_memory("appending a list box item");
  }
  S.items = static_cast<char **>(grown);
  S.count = count;
  S.items[count] = nullptr;
  S.items[count - 1] = text;
  if (S.owner->value >= count)
    S.owner->value = count - 1;
  if (remembered)
    note_append(L);
  update_list_box(L);
  app_redraw_control(S.list_area);
}

fint FORTRAN_ENTRY(get_list_box_item)(const fint *list) {
  return app_get_list_box_item(checked(list, "get_list_box_item", LIST_BOX));
}
