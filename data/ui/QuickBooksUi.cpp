/*
 * Gives the QuickBooks link its windows through one installed Windows object. The filter, notice
 * and refetch dialogs are built for one request and destroyed after it, while the status window is
 * created on first use and then reused. RegisterWindows sets the owner before installing;
 * UnregisterWindows takes all of it back, after which registering again is possible.
 */
#include "data/ui/QuickBooksUi.h"

#include "data/DataWindowService.h"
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
    // The pointer is null before the first use and also after the parent has destroyed the window;
    // either way a new one is made.
    if (!statusWindow())
        statusWindow() = new frmQBStatus(owner());
    return statusWindow();
}

class Windows : public IQuickBooksWindows {
public:
    std::optional<QBParseOutcome> ShowStatus(QBStatusModel& model, const QBStatusModel::Options& options) override
    {
        return status()->Run(model, options);
    }
    void SetStatusCount(const QString& text) override { status()->lblCount->setText(text); }
    // True means shown. The value of exec is dropped, so the user's choice travels in result.
    bool ShowFilter(QBFilterModel& model, QBFilterResult& result) override
    {
        frmQBFilter dlg(model, result, owner());
        dlg.exec();
        return true;
    }
    std::optional<bool> ShowBgWarning() override
    {
        frmQBInBgWarning dlg(owner());
        return dlg.ShowNotice();
    }
    bool ShowRefetchQuestion(IQBDataSource& eds) override
    {
        frmAskQBRefetchData dlg(eds, owner());
        dlg.exec();
        return true;
    }
};

Windows& windows()
{
    static Windows w;
    return w;
}
}

void RegisterWindows(QWidget* parent)
{
    owner() = parent;
    QuickBooksWindows().Install(&windows());
}

void UnregisterWindows()
{
    // Windows installed by someone else in the meantime stay in place.
    if (QuickBooksWindows().Installed() == &windows())
        QuickBooksWindows().Install(nullptr);
    // Deleting null does nothing, and the QPointer clears itself after a real delete.
    delete statusWindow().data();
    owner() = nullptr;
}
}
