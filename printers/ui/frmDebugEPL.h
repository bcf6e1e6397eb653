#pragma once
// "EPL Debug Tools": has the printer print what it holds (graphics, forms,
// soft fonts) and edits the clear-image choice, the user setup string and
// the job-setup step it follows.

#include <QDialog>
#include <array>
#include <functional>

class classEPL;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDebugEPL : public QDialog {
    Q_OBJECT
public:
    explicit frmDebugEPL(classEPL& epl, QWidget* parent = nullptr);

    classEPL& m_epl;

    QLabel* lblPrinter = nullptr;
    QLabel* lblPort = nullptr;
    QLabel* lblSts = nullptr;
    // Indices 0, 5 and 12 of the control array.
    QPushButton* cmdCommand0 = nullptr;
    QPushButton* cmdCommand5 = nullptr;
    QPushButton* cmdCommand12 = nullptr;
    QComboBox* cboClearImageEachLabel = nullptr;
    QLabel* lblUSS = nullptr;
    QLineEdit* txtUSS = nullptr;
    QComboBox* cboApplyUSS = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void ShowStatus(const QString& sText);
    void cmdCommand_Click(int nIndex);
    void cmdOK_Click();

private:
    void guard(const char* handler, const std::function<void()>& body);
};
