#include "barpaint/barpaint32.h"

BARPAINT32_API int16_t BARPNT_VersionMajor() { return 3; }
BARPAINT32_API int16_t BARPNT_VersionMinor() { return 0; }
BARPAINT32_API int16_t BARPNT_VersionRevision() { return 0; }
