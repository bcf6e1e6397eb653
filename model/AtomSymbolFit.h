#pragma once
// Whether a barcode object's symbol, for the value it prints now, stays on the label: measured
// with the drawing library on a scratch picture before anything is drawn on the page. The
// office printing path and the thermal drivers (whose printers draw the symbol themselves)
// share this one measure.

#include <QString>
#include <cstdint>

class classAtom;
struct AtomBarRecords;
class DeviceContext;

namespace AtomSymbolFit {
// The records drawn by the library entry of the object's symbology; the library's status.
int32_t Draw(const classAtom& atom, DeviceContext& dc, int32_t lResH, int32_t lResV, AtomBarRecords& records);
// The symbol of the records at zoom 100 on a scratch picture of the dots per inch given: the
// library's status, and the extent across and down in record units.
int32_t Measure(const classAtom& atom, const AtomBarRecords& records, int nDpiX, int nDpiY, int32_t lResH,
                int32_t lResV, float& fWidth, float& fHeight);
// 32510 when a symbol of that extent (inches) at the object's place runs past any edge of the
// current label, else 0, whether or not the object itself lies outside the label. *pWhy, when
// given, gets the message naming each edge passed and by how much.
int16_t Status(const classAtom& atom, float fWidth, float fHeight, QString* pWhy = nullptr);
// True when the symbol the object prints now, measured at a printer's dots per inch, runs past
// the label (Status 32510); false when it fits or cannot be measured (the printer's command
// then reports the value as it does).
bool RunsPastLabel(classAtom& atom, int32_t lResH, int32_t lResV);
// A thermal driver's check before it writes a barcode's command: 0 and bPlace when the symbol
// fits; otherwise the failure is reported as a printing drawing error (Ignore, Ignore To All,
// Abort) and bPlace is false: 0 to go on without the object, the error to stop the job.
int16_t PrinterCheck(classAtom& atom, int32_t lResH, int32_t lResV, bool& bIgnoreAll, bool& bPlace);
}
