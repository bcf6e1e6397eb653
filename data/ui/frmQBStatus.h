#pragma once
// "Fetch QuickBooks Data": the small modal window that runs the parse of a
// QuickBooks response on its first showing and closes when it ends. Cancel
// sets the fetch's cancel flag; the parse stops at its next record and the
// window closes then. The close box and Escape do nothing.

#include "data/QBStatusModel.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

class frmQBStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmQBStatus(QWidget* parent = nullptr);

    QLabel* lblDescription = nullptr;
    QLabel* lblCount = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* Timer1 = nullptr;

    void LoadMyResStrings();
    // Shows the window modally and runs the model's parse in it.
    QBParseOutcome Run(QBStatusModel& model, const QBStatusModel::Options& options);

    void reject() override { }   // Escape does nothing

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Activate();
    void cmdCancel_Click();

    QBStatusModel* m_model = nullptr;
    QBStatusModel::Options m_options;
    QBParseOutcome m_outcome;
    bool m_bFirstActivate = false;
    bool m_bClosing = false;
};
