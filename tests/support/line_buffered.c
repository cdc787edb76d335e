/* Preloaded (LD_PRELOAD) into a program under test: its standard output
 * becomes line-buffered, so each line reaches a file as it is written.
 * Built for the same machine as the program (coreutils' stdbuf preloads a
 * 64-bit library, which a 32-bit program cannot load). */
#include <stdio.h>

__attribute__((constructor)) static void line_buffered(void) {
  setvbuf(stdout, NULL, _IOLBF, BUFSIZ);
}
