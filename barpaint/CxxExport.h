#pragma once
// C++ classes and functions of barpaint32 that its tests and tools reach directly; the
// library hides every other symbol.
#define BARPAINT_CXX_API __attribute__((visibility("default")))
