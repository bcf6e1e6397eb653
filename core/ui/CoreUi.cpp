#include "core/ui/CoreUi.h"

#include "core/CoreDialogs.h"
#include "core/DrawErrorDialog.h"
#include "core/MsgBaux_Bas.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "core/ui/frmAbout.h"
#include "core/Globals2.h"
#include "core/HelpViewer.h"
#include "core/ui/frmErrDraw.h"
#include "core/ui/frmHelp.h"
#include "core/ui/frmMsgBaux.h"
#include "core/ui/frmOptions.h"
#include "core/ui/frmPassword.h"
#include "core/ui/frmTrace.h"

#include <QApplication>
#include <QPointer>

namespace CoreUi {
namespace {
QPointer<QWidget>& owner()
{
    static QPointer<QWidget> w;
    return w;
}
QPointer<frmTrace>& traceWindow()
{
    static QPointer<frmTrace> w;
    return w;
}
}

void RegisterCoreWindows(QWidget* parent)
{
    owner() = parent;
    PasswordDialog::SetHandler([](const PasswordRequest& req) { return frmPassword::ShowFor(req, owner()); });
    DrawErrorDialog::SetHandler([](const DrawErrorRequest& req) {
        frmErrDraw dlg(req, owner());
        dlg.exec();
        return dlg.m_nResult;
    });
    MsgBaux_Bas::SetHandler([](const MsgBauxRequest& req) {
        frmMsgBaux dlg(req, owner());
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        dlg.exec();
        QApplication::restoreOverrideCursor();
        return dlg.m_result;
    });
    CoreWindows::Handlers h;
    h.options = [] {
        frmOptions dlg(owner());
        dlg.exec();
        return dlg.m_bOkSelected;
    };
    h.about = [] {
        frmAbout dlg(owner());
        dlg.exec();
    };
    CoreWindows::SetHandlers(std::move(h));
    Globals2::SetHelpViewer([](const QString& page) { frmHelp::ShowPage(page, owner()); });
    CommonForm::InstallHelpKey();
    if (!traceWindow())
        traceWindow() = new frmTrace(parent);
    classTrace::Current().SetTraceWindow(traceWindow());
}

void UnregisterCoreWindows()
{
    PasswordDialog::SetHandler({});
    DrawErrorDialog::SetHandler({});
    MsgBaux_Bas::SetHandler({});
    CoreWindows::SetHandlers({});
    Globals2::SetHelpViewer({});
    if (classTrace::Current().TraceWindow() == traceWindow().data())
        classTrace::Current().SetTraceWindow(nullptr);
    delete traceWindow().data();
    owner() = nullptr;
}
}
