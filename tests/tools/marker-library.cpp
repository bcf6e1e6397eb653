// libvtrnmarker.so: a shared library the program must never load. Loaded, it writes "loaded" to
// vtrnmarker-loaded in the data folder (VELTRANE_HOME), so a test can tell that it ran.

#include <cstdio>
#include <cstdlib>

namespace {
__attribute__((constructor)) void markLoaded()
{
    const char* home = std::getenv("VELTRANE_HOME");
    if (!home)
        return;
    char path[4096];
    std::snprintf(path, sizeof path, "%s/vtrnmarker-loaded", home);
    if (FILE* f = std::fopen(path, "w")) {
        std::fputs("loaded\n", f);
        std::fclose(f);
    }
}
}
