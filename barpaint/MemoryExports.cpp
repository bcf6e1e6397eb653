// Raw value and memory helpers of the printer object.

#include "barpaint/barpaint32.h"

#include <cstring>

BARPAINT32_API int64_t fn4AddressOf(int64_t value) { return value; }

BARPAINT32_API void fn4Copy(const void* source, void* target, int32_t count)
{
    if (!source || !target || count <= 0)
        return;
    std::memmove(target, source, size_t(count));
}
