#pragma once
// The titles of the dialogs that name the open label: "Grid - Box.lab".

#include <QString>

namespace modVeltraneCommon {
// The caption, " - " and the file name (without its folder) of the given label file, or of the
// current document's; nothing after " - " for a label never saved.
QString ModalDlgTitle(const QString& sCaption, const QString& sLabFN);
QString ModalDlgTitle(const QString& sCaption);
// The dialog's caption gains " - " and the current label's file name.
template <class Dialog>
void lc_SetModalDlgTitle(Dialog& dlg)
{
    dlg.setWindowTitle(ModalDlgTitle(dlg.windowTitle()));
}
}
