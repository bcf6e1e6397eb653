// The page-setup command of the label windows.
#include "app/modVeltraneCommon_menus.h"

#include "app/frmChild.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/modVeltraneCommon.h"
#include "design/classUndo.h"
#include "print/ui/frmPageSetup.h"

#include <QApplication>

namespace modVeltraneCommon {

void lc_mnuFilePageSetup_Click(frmChild& frm, bool bFromWindow, bool bPrinterPage)
{
    try {
        if (!g_bPlivant)
            if (classUndo* undo = CurrentDocument::UndoStack())
                undo->UndoClear();
        frmPageSetup::ShowModal(bFromWindow ? static_cast<QWidget*>(&frm) : QApplication::activeWindow(),
                                bPrinterPage);
        QCoreApplication::processEvents();
        if (bFromWindow)
            frm.setFocus();
        frm.ReDrawObjects();
        if (bFromWindow)
            lc_fnStatus(QString());
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("modVeltraneCommon::lc_mnuFilePageSetup_Click"),
                                       TraceErr::FromCurrentException());
    }
}
}
