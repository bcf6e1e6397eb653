#include "data/ui/QuickBooksUi.h"

#include "data/basEDSnew_QuickBooks.h"
#include "data/classQBdata.h"
#include "data/modQuickBooksUtils.h"
#include "data/ui/frmAskQBRefetchData.h"
#include "data/ui/frmQBFilter.h"
#include "data/ui/frmQBInBgWarning.h"
#include "data/ui/frmQBStatus.h"

#include <QLabel>
#include <QPointer>

namespace QuickBooksUi {
namespace {
QPointer<QWidget>& owner()
{
    static QPointer<QWidget> w;
    return w;
}
// The status window lives as long as the program; the fetch writes its count line while it is hidden.
QPointer<frmQBStatus>& statusWindow()
{
    static QPointer<frmQBStatus> w;
    return w;
}
frmQBStatus* status()
{
    if (!statusWindow())
        statusWindow() = new frmQBStatus(owner());
    return statusWindow();
}
}

void RegisterWindows(QWidget* parent)
{
    owner() = parent;
    QBStatusWindow::SetHandlers({
        [](QBStatusModel& model, const QBStatusModel::Options& options) { return status()->Run(model, options); },
        [](const QString& text) { status()->lblCount->setText(text); },
    });
    QBFilterModel::SetWindow([](QBFilterModel& model, QBFilterResult& result) {
        frmQBFilter dlg(model, result, owner());
        dlg.exec();
    });
    modQuickBooksUtils::SetBgWarningWindow([] {
        frmQBInBgWarning dlg(owner());
        return dlg.ShowNotice();
    });
    QBRefetchQuestion::SetWindow([](IQBDataSource& eds) {
        frmAskQBRefetchData dlg(eds, owner());
        dlg.exec();
    });
}

void UnregisterWindows()
{
    QBStatusWindow::SetHandlers({});
    QBFilterModel::SetWindow({});
    modQuickBooksUtils::SetBgWarningWindow({});
    QBRefetchQuestion::SetWindow({});
    delete statusWindow().data();
    owner() = nullptr;
}
}
