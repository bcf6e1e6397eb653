#pragma once
// The one entry of the Print dialog: makes sure the current document's
// printer exists, puts the beginning label back to the first position and
// shows the dialog (print's windows) for printing or preview.

#include "print/PrintDialogModel.h"

#include <cstdint>

namespace PrintOneBas {
// When the current printer is missing or the placeholder, the catalogue is
// rebuilt and the default printer is copied into the document's printer.
void EnsureCurrentPrinter();
// nMode 2 print, 3 preview; nCmd 1 print (or preview), 2 cancel, 3 select records now.
void ShowPrintDialog(int16_t nMode, bool bShowEdsButton, int16_t& nCmd, PrintRecordTotals* rsMeta);
}
