#pragma once
// The Welcome dialog: a first step at start-up (label wizard, example, blank label, or an
// existing label: a recent file or any file through the Open dialog). Its decisions are
// GreetModel's; the dialog shows them and passes its events on.

#include "core/GreetModel.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmGreet : public QDialog {
    Q_OBJECT
public:
    // recentFiles: full names, most recent first.
    explicit frmGreet(const QStringList& recentFiles, bool bPlivant = false, QWidget* parent = nullptr);

    const GreetModel& Model() const { return m_model; }
    int m_nReturnCode() const { return m_model.ReturnCode(); }
    bool m_bShowWelcome() const { return m_model.bShowWelcome(); }
    const QStringList& m_colRecentFiles() const { return m_model.RecentFilesChosen(); }

    QLabel* imgLogo = nullptr;
    std::array<QLabel*, 4> imgChoice{};   // the pictures beside the choices
    QGroupBox* fraNewGroup = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> optChoice{};
    QListWidget* lstRecent = nullptr;
    QCheckBox* chkShowWelcome = nullptr;
    QPushButton* cmdGettingStarted = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void optChoice_Click(int index);
    void lstRecent_Click();
    void lstRecent_DblClick();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdGettingStarted_Click();
    // Esc and the close button count as Cancel.
    void reject() override;

private:
    void showModel();
    void finishIfClosed();

    GreetModel m_model;
    bool m_bSyncing = false;
};

namespace GreetBas {
// Shows the Welcome dialog modally: the return code (GreetModel's), the box's state in
// bShowWelcome and the chosen recent file appended to recentFiles.
int ShowWelcomeDlg(bool& bShowWelcome, QStringList& recentFiles);
}
