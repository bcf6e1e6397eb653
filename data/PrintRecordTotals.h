#pragma once
// The totals of a print run's record set that the Print dialog shows.

#include <cstdint>

// -1 when not computed.
struct PrintRecordTotals {
    int32_t lResultantTotalRows = -1;    // records that print (rows with no copies left out)
    int32_t lResultantMarkedRows = -1;   // records the print mode selects
};
