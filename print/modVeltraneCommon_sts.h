#pragma once
// The tips of the main window's layout and printer panels: what the current document prints on;
// and the titles of the dialogs that name the open label.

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

// "Grid - Box.lab": the caption, " - " and the file name (without its folder) of the given
// label file, or of the current document's; nothing after " - " for a label never saved.
QString ModalDlgTitle(const QString& sCaption, const QString& sLabFN);
QString ModalDlgTitle(const QString& sCaption);
// The dialog's caption gains " - " and the current label's file name.
template <class Dialog>
void lc_SetModalDlgTitle(Dialog& dlg)
{
    dlg.setWindowTitle(ModalDlgTitle(dlg.windowTitle()));
}
}
