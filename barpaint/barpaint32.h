#pragma once
// Exported entry points of the barcode drawing library.

#include <cstdint>

#if defined(BARPAINT32_BUILD)
#define BARPAINT32_API extern "C" __attribute__((visibility("default")))
#else
#define BARPAINT32_API extern "C"
#endif

BARPAINT32_API int16_t BARPNT_VersionMajor();
BARPAINT32_API int16_t BARPNT_VersionMinor();
BARPAINT32_API int16_t BARPNT_VersionRevision();
