/* ADDRESS_OF(X): the address of X as a Fortran INTEGER, the LOC that f2c
 * lacks. The toolkit keeps its records below 2^31, so a handle fits. */
#include <f2c.h>
#include <stdint.h>

integer address_of__(void *x) { return (integer)(intptr_t)x; }
