#pragma once
// The tips of the main window's layout and printer panels: what the current document prints on.
// The titles of the dialogs that name the open label come with it.

#include "model/modVeltraneCommon_title.h"

#include <QString>

namespace modVeltraneCommon {
// "Layout: Family : Type" of the current document's layout.
QString StsLayoutText();
// "Printer:  Name" of the current document's printer.
QString StsPrinterText();
// "Data Source is: file  Table is:table", or "Data Source: None", of the current document.
QString StsEDSText();
// Write them to the status bar's panels (nothing without a status bar).
void lc_StsLayout();
void lc_StsPrinter();
void lc_StsEDS();

}
