/* A program that does not ask for the web backend: NEW_APP and DEL_APP on
 * the native windows, nothing else. Its run time is the start-up cost. */
#include "app.h"

int main(int argc, char **argv) {
  App *app = app_new_app(argc, argv);
  if (!app)
    return 1;
  app_del_app(app);
  return 0;
}
