#pragma once
// "Extract Data from QuickBooks": asks whether to fetch the QuickBooks data
// again before printing, with "Don't show this reminder again".

#include <QDialog>

class IQBDataSource;
class QCheckBox;
class QLabel;
class QPushButton;

class frmAskQBRefetchData : public QDialog {
    Q_OBJECT
public:
    explicit frmAskQBRefetchData(IQBDataSource& eds, QWidget* parent = nullptr);

    QLabel* lblInstruction = nullptr;
    QLabel* lblQuestion = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
    QCheckBox* chkDontShowEachTime = nullptr;

    void LoadMyResStrings();
    void reject() override;   // Escape: as No

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void answer(bool bYes);
    IQBDataSource& m_eds;
    bool m_bAnswered = false;
};
