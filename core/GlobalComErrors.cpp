/*
 * Turns a drawing error number into a message for the user. The number is first made into a
 * catalogue identifier by position in one fixed table, and that identifier is then looked up
 * through PtText. Callers that need the identifier itself can stop after the first step. Nothing
 * is stored between calls.
 */
#include "core/GlobalComErrors.h"
#include "text/PtText.h"


namespace GlobalComErrors {
namespace {
// The position carries the meaning: entry i belongs to number 30000 + i, so 30012 is read from
// index 12. An entry put in or taken out in the middle would shift the numbers after it, and the
// literal limits in GlobErrId() have to change with the length.
const char* const kIds[] = {
    "ID_BAS_GLOBERR_INVALID_ROTATION",                          // 30000
    "ID_BAS_GLOBERR_ERROR_WITH_FONT",                           // 30001
    "ID_BAS_GLOBERR_INVALID_MAG_LEVEL",                         // 30002
    "ID_BAS_GLOBERR_ERROR_CREATING_FONT",                       // 30003
    "ID_BAS_GLOBERR_TEXT_LEN_INVALID",                          // 30004
    "ID_BAS_GLOBERR_TEXTOUT_ROUTINE_FAILED",                    // 30005
    "ID_BAS_GLOBERR_NUM_LINES_OF_TEXT_INVALID",                 // 30006
    "ID_BAS_GLOBERR_INVALID_TEXT_WIDTH",                        // 30007
    "ID_BAS_GLOBERR_INVALID_AUTOSIZE",                          // 30008
    "",                                                         // 30009
    "",                                                         // 30010
    "ID_BAS_GLOBERR_PRINTER_NOT_SUPPORT_GRAPHICS_PRINT_METHOD", // 30011
    "ID_BAS_GLOBERR_INVALID_PALETTE_SIZE",                      // 30012
    "ID_BAS_GLOBERR_ERROR_ALLOCATING_IMAGE_MEMORY",             // 30013
    "ID_BAS_GLOBERR_ERROR_CREATING_IMAGE_IN_MEMORY",            // 30014
    "ID_BAS_GLOBERR_ERROR_GETTING_SRC_IMAGE_COLORS",            // 30015
    "ID_BAS_GLOBERR_ERROR_COPYING_SOURCE_IMAGE",                // 30016
    "ID_BAS_GLOBERR_ERROR_ALLOCATING_DI_MEMORY",                // 30017
    "ID_BAS_GLOBERR_ERROR_LOCKING_DI_MEMORY",                   // 30018
    "ID_BAS_GLOBERR_ERROR_GETTING_DI_IMAGE",                    // 30019
    "ID_BAS_GLOBERR_ERROR_COPYING_DI_TO_PRINTER",               // 30020
    "ID_BAS_GLOBERR_ERROR_UNLOCKING_DI_IMAGE",                  // 30021
    "ID_BAS_GLOBERR_ERROR_FREEING_DI_MEMORY",                   // 30022
    "ID_BAS_GLOBERR_ERROR_RESTORING_IMAGE_COLORS",              // 30023
    "ID_BAS_GLOBERR_ERROR_DELETING_MEM_IMAGE",                  // 30024
    "ID_BAS_GLOBERR_ERROR_FREEING_IMAGE_MEM",                   // 30025
    "ID_BAS_GLOBERR_ALL_UCC128_CHARS_NUMERIC",                  // 30026
    "ID_BAS_GLOBERR_INVALID_LEN_UCC128",                        // 30027
    "ID_BAS_GLOBERR_INVALID_MAXICODE_CLASSSERVICE",             // 30028
    "ID_BAS_GLOBERR_INVALID_MAXICODE_COUNTRYCODE",              // 30029
    "ID_BAS_GLOBERR_INVALID_MAXICODE_POSTALCODE",               // 30030
    "ID_SOFTWARE_LOGIC_ERROR",                                  // 30031
};
}

// The pointer refers to a string literal, so it is not null, stays valid for the whole run and
// must not be freed.
const char* GlobErrId(int32_t nCode)
{
    // Both ends are tested before the subtraction: 30031 gives index 31, the last entry, while
    // 29999 and 30032 fall through to the unknown identifier.
    if (nCode >= 30000 && nCode <= 30031)
        return kIds[nCode - 30000];
    return "ID_BAS_GLOBERR_UNKNOWN_ERROR";
}

QString fnbGlobErrStr(int32_t nCode)
{
    const char* id = GlobErrId(nCode);
    // An empty identifier has nothing to look up, so the caller gets an empty text and PtText is
    // not called.
    return *id ? PtText(id) : QString();
}
}
