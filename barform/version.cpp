/*
 * Reports the library version as separate numbers, here 3, 0, 0.
 */
#include "barform/barform32.h"

BARFORM32_API int16_t SYMQ_VersionMajor() { return 3; }
BARFORM32_API int16_t SYMQ_VersionMinor() { return 0; }
BARFORM32_API int16_t SYMQ_VersionRevision() { return 0; }
