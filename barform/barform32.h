#pragma once
// Exported entry points of the barcode encoder library.

#include <cstdint>

#if defined(BARFORM32_BUILD)
#define BARFORM32_API extern "C" __attribute__((visibility("default")))
#else
#define BARFORM32_API extern "C"
#endif

BARFORM32_API int16_t SYMQ_VersionMajor();
BARFORM32_API int16_t SYMQ_VersionMinor();
BARFORM32_API int16_t SYMQ_VersionRevision();
