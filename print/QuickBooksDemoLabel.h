#pragma once
// The QuickBooks demo label: one label per QuickBooks customer, its full name
// as text and its ListID as a Code 128 barcode, on the demo's address-label
// sheet, printed on the queue "PDF". Written with the program's own label
// document and data-source code.

#include <QString>

namespace QuickBooksDemoLabel {
// Writes the label file; an empty text when done, else why it was not written.
QString Write(const QString& sPath);
}
