/* ADDRESS_OF(X): the address of X as a Fortran INTEGER (f2c has no LOC).
 * Toolkit records lie below 2^31, so a handle fits. */
#include <stdint.h>

int32_t address_of__(void *x) {
  return (int32_t)(intptr_t)x;
}
