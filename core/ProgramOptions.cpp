#include "core/ProgramOptions.h"

bool g_bShowNames = true;
bool g_bPropertiesOnTop = true;

namespace ProgramOptions {

Values& Current()
{
    static Values v;
    return v;
}

void Reset()
{
    Current() = Values{};
    g_bShowNames = true;
    g_bPropertiesOnTop = true;
}

}
