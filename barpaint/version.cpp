/*
 * Three exported functions each return one constant part of the version.
 */
#include "barpaint/barpaint32.h"

// The library's own version, 5.3.0.
BARPAINT32_API int32_t BARPNT_VersionMajor() { return 5; }
BARPAINT32_API int32_t BARPNT_VersionMinor() { return 3; }
BARPAINT32_API int32_t BARPNT_VersionRevision() { return 0; }
