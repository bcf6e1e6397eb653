// The page-setup command of the label windows.
#include "app/modVeltraneCommon_menus.h"

#include "app/CommandFrame.h"
#include "app/frmChild.h"
#include "core/AppState.h"
#include "core/classTrace.h"
#include "core/modVeltraneCommon.h"
#include "print/ui/frmPageSetup.h"

#include <QApplication>
#include <QPointer>

namespace modVeltraneCommon {

// With bFromWindow the document window owns the dialog and gets the wait cursor, focus and redraw
// state handled around it; otherwise the active window owns it and those steps are skipped.
void lc_mnuFilePageSetup_Click(frmChild& frm, bool bFromWindow, bool bPrinterPage)
{
    const QString place = CommandPlace("lc_mnuFilePageSetup_Click");
    const auto trace = [](const char* s) {
        if (g_bTraceOn)
            classTrace::Current().Log(QString::fromLatin1(s));
    };
    // Turns null if the window is destroyed while the dialog or the event pass below runs; frm
    // must not be touched after that until this has been tested.
    QPointer<frmChild> self(&frm);
    bool bKeptAutoRedraw = true;
    if (bFromWindow) {
        lc_Step(place, [&] { frm.setCursor(Qt::WaitCursor); });
        trace("PageSetup()...");
    }
    // The history is cleared before the dialog opens and its outcome is not looked at, so
    // cancelling does not bring the undo steps back.
    if (!g_bPlivant)
        lc_Step(place, [&] { lc_UndoClear(&frm); });
    if (bFromWindow)
        lc_Step(place, [&] {
            // Kept for the matching lc_SetAutoRedraw, which has to come after the redraw below.
            bKeptAutoRedraw = lc_AutoRedrawOn(frm);
            frm.unsetCursor();
        });
    lc_Step(place, [&] {
        frmPageSetup::ShowModal(bFromWindow ? static_cast<QWidget*>(&frm) : QApplication::activeWindow(), bPrinterPage);
    });
    trace("PageSetup() out from show");
    lc_Step(place, [] { QCoreApplication::processEvents(); });
    if (!self)
        return;
    if (bFromWindow) {
        lc_Step(place, [&] { frm.setFocus(); });
        trace("PageSetup() out from set focus");
    }
    lc_Step(place, [&] {
        if (lc_RedrawAfterDialog(frm, bFromWindow))
            trace("PageSetup() out from set redraw");
        else
            trace("PageSetup() out from set refresh");
    });
    if (bFromWindow) {
        lc_Step(place, [&] { lc_SetAutoRedraw(frm, bKeptAutoRedraw); });
        trace("PageSetup() out from set auto");
        lc_Step(place, [&] {
            lc_fnStatus(QString());
            frm.unsetCursor();
        });
    }
    trace("PageSetup() lc_mnuFilePageSetup_Click out");
}
}
