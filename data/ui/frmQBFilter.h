#pragma once
// "QuickBooks Data Fetching Filter": limits a transaction fetch with line
// items to the first N records, a range of transaction or modification
// dates, or a reference number. The logic lives in QBFilterModel; the
// countdown's timer can be replaced by tests.

#include "data/QBFilterModel.h"

#include <QDialog>
#include <array>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

class frmQBFilter : public QDialog {
    Q_OBJECT
public:
    frmQBFilter(QBFilterModel& model, QBFilterResult& result, QWidget* parent = nullptr);

    std::array<QRadioButton*, 4> optFilter{};
    QComboBox* cboTop = nullptr;
    QLabel* lblClock = nullptr;
    QLabel *lblFromT = nullptr, *lblToT = nullptr, *lblFromM = nullptr, *lblToM = nullptr;
    QDateEdit *dtpFromT = nullptr, *dtpToT = nullptr, *dtpFromM = nullptr, *dtpToM = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 4> optRefNumber{};
    std::array<QLineEdit*, 5> tbRefNumber{};
    QLabel* lblToRef = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QListWidget* listRefNumber = nullptr;
    QLabel* lblTitle = nullptr;
    QTimer* TimerClock = nullptr;

    void LoadMyResStrings();
    // Enables the controls of the chosen filter and match option.
    void EnableRefNumberTextBox();
    void EnableFrame1Objects(bool bValue);
    // One tick of the countdown (the timer's handler).
    void TimerClock_Timer();

    void reject() override;   // the close box: as Cancel (Escape does nothing)

private:
    void optFilter_Click(int k);
    void optRefNumber_Click(int i);
    void btnOK_Click();
    void btnCancel_Click();
    void readScreen();
    void finish(bool bAccept);

    QBFilterModel& m_model;
    QBFilterResult& m_result;
    bool m_bLoading = false;
};
