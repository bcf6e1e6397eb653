#include "core/ui/CoreUi.h"

#include "core/CoreDialogService.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "core/ui/frmAbout.h"
#include "core/Globals2.h"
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

// The core dialogs as windows owned by the main window.
class Dialogs : public ICoreDialogs {
public:
    std::optional<PasswordResult> ShowPassword(const PasswordRequest& req) override
    {
        return frmPassword::ShowFor(req, owner());
    }
    std::optional<int16_t> ShowDrawError(const DrawErrorRequest& req) override
    {
        frmErrDraw dlg(req, owner());
        dlg.exec();
        return dlg.m_nResult;
    }
    std::optional<MsgBauxResult> ShowMsgBaux(const MsgBauxRequest& req) override
    {
        frmMsgBaux dlg(req, owner());
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        dlg.exec();
        QApplication::restoreOverrideCursor();
        return dlg.m_result;
    }
    std::optional<bool> ShowOptions() override
    {
        frmOptions dlg(owner());
        dlg.exec();
        return dlg.m_bOkSelected;
    }
    bool ShowAbout() override
    {
        frmAbout dlg(owner());
        dlg.exec();
        return true;
    }
    bool ShowHelp(const QString& sPage) override
    {
        frmHelp::ShowPage(sPage, owner());
        return true;
    }
};

Dialogs& dialogs()
{
    static Dialogs d;
    return d;
}
}

void RegisterCoreWindows(QWidget* parent)
{
    owner() = parent;
    CoreDialogs().Install(&dialogs());
    CommonForm::InstallHelpKey();
    if (!traceWindow())
        traceWindow() = new frmTrace(parent);
    classTrace::Current().SetTraceWindow(traceWindow());
}

void UnregisterCoreWindows()
{
    if (CoreDialogs().Installed() == &dialogs())
        CoreDialogs().Install(nullptr);
    if (classTrace::Current().TraceWindow() == traceWindow().data())
        classTrace::Current().SetTraceWindow(nullptr);
    delete traceWindow().data();
    owner() = nullptr;
}
}
