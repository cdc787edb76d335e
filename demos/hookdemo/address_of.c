/* ADDRESS_OF(X): the address of X as a Fortran INTEGER, the LOC that f2c
 * lacks. The toolkit keeps its records below 2^31, so a handle fits.
 * INTEGER is f2c's integer, 32 bits (f2c.h is not there for every target). */
#include <stdint.h>

int32_t address_of__(void *x) { return (int32_t)(intptr_t)x; }
