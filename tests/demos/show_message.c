/* Shows one message dialog through the binding, as the demos' handlers do,
 * so that a tour can compare a demo's dialog with one whose text is known.
 * Usage: show_message TITLE MESSAGE */
#include "appwrap.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: show_message TITLE MESSAGE\n");
    return 2;
  }
  new_app__();
  ask_oke__(argv[1], argv[2], (int32_t)strlen(argv[1]), (int32_t)strlen(argv[2]));
  del_app__();
  return 0;
}
