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

// gfortran and flang keep unit 6 in a buffer of their own; when the program
// is built by one of them this flushes it, so the diagnostic line keeps its
// place among the program's own lines. f2c's unit 6 is C's stdout and needs
// nothing. Weak: each run-time is there only in its own programs.
extern "C" void _gfortran_flush_i4(const std::int32_t *unit) __attribute__((weak));
extern "C" void *_FortranAioBeginFlush(std::int32_t unit, const char *file, int line)
    __attribute__((weak));
extern "C" int _FortranAioEndIoStatement(void *statement) __attribute__((weak));

namespace {

void write_list_box_line(const char *text) {
  const std::int32_t unit = 6;
  if (_gfortran_flush_i4 != nullptr)
    _gfortran_flush_i4(&unit);
  if (_FortranAioBeginFlush != nullptr && _FortranAioEndIoStatement != nullptr)
    _FortranAioEndIoStatement(_FortranAioBeginFlush(unit, __FILE__, __LINE__));
  std::printf("listbox text %s\n", text);
  std::fflush(stdout);
}

} // namespace

fint FORTRAN_ENTRY(new_list_box)(const fint *window, const fint *rect, const char *first,
                                 const void *hook, ftnlen first_len) {
  Control *parent = checked(window, entries::new_list_box, PARENT);
  const Rect r = rect_of(rect, entries::new_list_box);
  char **items = nullptr; // handed to the list box, which keeps it
  if (first_len != 0) {
    items = static_cast<char **>(std::malloc(2 * sizeof(char *)));
    if (items == nullptr)
      out_of_memory("creating a list box");
    items[0] = _stringF2C(first, first_len);
    items[1] = nullptr;
    write_list_box_line(items[0]);
  }
  MenuAction action = get_hook(hook, entries::new_list_box);
  Control *list = app_new_list_box(parent, r, items, action);
  if (list != nullptr)
    forget_list_box(list); // a record released before may have had this address
  return handle_made(list, entries::new_list_box);
}

void FORTRAN_ENTRY(add_list_box_item)(const fint *list, const char *item, ftnlen item_len) {
  Control *L = checked(list, entries::add_list_box_item, LIST_BOX);
  ListBoxState &S = *static_cast<ListBoxState *>(L->data);
  // Everything is allocated before the record changes, so an append happens
  // whole or not at all. The vector grows by doubling (list_layout.cpp).
  char *text = _stringF2C(item, item_len);
  const fint count = S.count != 0 ? S.count + 1 : 1;
  char **items = room_for_items(L, static_cast<std::size_t>(count) + 1);
  if (items == nullptr) {
    std::free(text);
    out_of_memory("appending a list box item");
  }
  S.items = items;
  S.count = count;
  S.items[count] = nullptr;
  S.items[count - 1] = text;
  if (S.owner->value >= count)
    S.owner->value = count - 1;
  note_append(L);
  update_list_box(L);
}

fint FORTRAN_ENTRY(get_list_box_item)(const fint *list) {
  return app_get_list_box_item(checked(list, entries::get_list_box_item, LIST_BOX));
}
