#include "app/modMayBSave.h"

#include "app/AppObjects.h"
#include "app/AppServices.h"
#include "app/classBoss.h"

#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "text/PtText.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace modMayBSave {
bool ProcessSaveList(QList<classMayBSave>& list, int16_t mode, bool bAnyChanged, bool bMainExit, const Actor& act)
{
    bool result = true;
    if (mode != 2 && bAnyChanged) {
        const std::optional<bool> chosen = AppServices().Current().ChooseSaves(list, bMainExit);
        result = chosen ? *chosen : ShowDialog(list, bMainExit);
    }
    if (!result)
        return false;
    // Every asked save first; the windows close only when all of them succeeded. A failed save
    // stops here: its document and every window stay open.
    for (const classMayBSave& e : list) {
        const bool save = mode == 2 ? true : e.bNeedToSave;
        if (save && !act(e.Name, true, false))
            return false;
    }
    if (mode == 2)
        return true;
    bool allClosed = true;
    for (const classMayBSave& e : list)
        allClosed = act(e.Name, false, true) && allClosed;
    return allClosed;
}

bool MayBSaveAll(frmMain& main, int16_t mode, bool bMainExit)
{
    QList<classMayBSave> list;
    QList<QPointer<frmChild>> windows;
    bool any = false;
    for (QMdiSubWindow* w : main.MdiArea()->subWindowList()) {
        auto* c = qobject_cast<frmChild*>(w);
        if (!c || c->IsClosed())
            continue;
        classMayBSave e;
        e.Name = c->LabFN();
        e.bNeedToSave = c->AmIDirty();
        any = any || e.bNeedToSave;
        list << e;
        windows << c;
    }
    if (list.isEmpty())
        return true;
    // Windows are found by the names they had when listed: Save As may rename a document.
    QStringList listed;
    for (const classMayBSave& e : list)
        listed << e.Name;
    return ProcessSaveList(list, mode, any, bMainExit, [&windows, &listed](const QString& name, bool save, bool close) {
        for (int i = 0; i < windows.size(); ++i) {
            frmChild* c = windows[i];
            if (!c || listed[i].compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (save && !c->Save(false))
                return false;   // the window stays open with its changes
            if (close) {
                c->SetIgnoreDirty(true);
                return c->close();
            }
            return true;
        }
        return true;
    });
}

// A failure inside one of the dialog's handlers is reported under its name and goes no further.
void guarded(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QStringLiteral("frmMayBSave::") + QLatin1String(sProc), f);
}

// The dialog sees key presses before its controls: Y, N and C press Yes, No and Cancel.
class SaveListKeys : public QObject {
public:
    SaveListKeys(QPushButton* yes, QPushButton* no, QPushButton* cancel) : m_yes(yes), m_no(no), m_cancel(cancel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        QPushButton* b = nullptr;
        switch (k->key()) {
        case Qt::Key_Y: b = m_yes; break;
        case Qt::Key_N: b = m_no; break;
        case Qt::Key_C: b = m_cancel; break;
        default: return false;
        }
        guarded("Form_KeyPress()", [b] { b->click(); });
        return true;
    }

private:
    QPushButton* m_yes;
    QPushButton* m_no;
    QPushButton* m_cancel;
};

bool ShowDialog(QList<classMayBSave>& list, bool bMainExit)
{
    // Over the main window, so it has no task bar entry of its own.
    const classBoss* boss = ProgramObjects::Boss();
    QDialog dlg(boss ? boss->MainWindow() : nullptr);
    dlg.setObjectName(QStringLiteral("frmMayBSave"));
    // A title bar without buttons: no close, minimise or maximise.
    dlg.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dlg.setWindowModality(Qt::ApplicationModal);
    CommonForm::SetHelpContext(&dlg, 18);
    dlg.setWindowTitle(AppInfo::ProductName() + QStringLiteral(" - ") +
                       PtText(bMainExit ? "ID_FRM_MAYBSAVE_SAVE_AND_EXIT_QUESTION" : "ID_FRM_MAYBSAVE_SAVE_QUESTION"));
    auto* lblListTitle = new QLabel(PtText("ID_frmMayBSave_lblListTitle"), &dlg);
    lblListTitle->setObjectName(QStringLiteral("lblListTitle"));
    auto* lstFiles = new QListWidget(&dlg);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    lstFiles->setSelectionMode(QAbstractItemView::MultiSelection);
    // 4635 x 2205 twips at the least, as the dialog is laid out.
    lstFiles->setMinimumSize(static_cast<int>(ScreenMetrics::TwipsToPixelsX(4635)),
                             static_cast<int>(ScreenMetrics::TwipsToPixelsY(2205)));
    guarded("Form_Load()", [&] {
        for (classMayBSave& e : list) {
            if (e.bNeedToSave) {
                lstFiles->addItem(e.Name);
                lstFiles->item(lstFiles->count() - 1)->setSelected(true);
            }
            e.bNeedToSave = false;
        }
    });
    auto* cmdSave = new QPushButton(PtText("ID_BTN_YES"), &dlg);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    auto* cmdNoSave = new QPushButton(PtText("ID_BTN_NO"), &dlg);
    cmdNoSave->setObjectName(QStringLiteral("cmdNoSave"));
    auto* cmdCancel = new QPushButton(PtText("ID_BTN_CANCEL"), &dlg);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdNoSave);
    buttons->addWidget(cmdCancel);
    auto* left = new QVBoxLayout;
    left->addWidget(lblListTitle);
    left->addWidget(lstFiles);
    auto* top = new QHBoxLayout(&dlg);
    top->addLayout(left);
    top->addLayout(buttons);
    bool bContinue = true;
    QObject::connect(cmdSave, &QPushButton::clicked, &dlg, [&] {
        guarded("cmdSave_Click()", [&] {
            if (lstFiles->selectedItems().isEmpty()) {
                DialogService::Current().MsgBox(PtText("ID_FRM_MAYBSAVE_NO_SELECTED_FILES_TO_SAVE"), Vb::vbOKOnly,
                                                AppInfo::ProgramTitle());
                return;
            }
            for (int i = 0; i < lstFiles->count(); ++i) {
                if (!lstFiles->item(i)->isSelected())
                    continue;
                for (classMayBSave& e : list)
                    if (e.Name == lstFiles->item(i)->text()) {
                        e.bNeedToSave = true;
                        break;
                    }
            }
            bContinue = true;
            dlg.accept();
        });
    });
    QObject::connect(cmdNoSave, &QPushButton::clicked, &dlg, [&] {
        guarded("cmdNoSave_Click()", [&] {
            bContinue = true;
            dlg.accept();
        });
    });
    QObject::connect(cmdCancel, &QPushButton::clicked, &dlg, [&] {
        guarded("cmdCancel_Click()", [&] {
            bContinue = false;
            dlg.reject();
        });
    });
    CommonForm::CenterForm(&dlg);
    SaveListKeys keys(cmdSave, cmdNoSave, cmdCancel);
    dlg.installEventFilter(&keys);
    for (QWidget* w : dlg.findChildren<QWidget*>())
        w->installEventFilter(&keys);
    if (dlg.exec() != QDialog::Accepted && bContinue)
        bContinue = false;   // closed by Esc
    return bContinue;
}
}
