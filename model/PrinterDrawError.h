#pragma once
// A failure of a label object that a printer's own command writer finds (a
// value its command language cannot carry), reported as a drawing error of
// the object on the printer: the same dialog, page and label as DrawMe's
// reports.

#include <QString>
#include <cstdint>

namespace PrinterDrawError {
// Reports the failure of object sName with "Error n : sDescription".
// 0 when the answer goes on without the object (Ignore, Ignore To All, or
// bIgnoreAll already set), else lNumber. Ignore To All sets bIgnoreAll.
int16_t Report(const QString& sName, int32_t lNumber, const QString& sDescription, bool& bIgnoreAll);
}
