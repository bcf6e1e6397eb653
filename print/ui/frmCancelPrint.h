#pragma once
// The progress and cancel window of a print job: caption "<program> - Printing Page n" (or
// "Label n" on stock of one label per page), a percentage bar, the record total and a Cancel
// button. It exists from the start of a job to its end (CancelPrintProgress).

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class frmCancelPrint : public QDialog {
    Q_OBJECT
public:
    // nPrevMode: 1 printing with a Cancel button, 2 progress only.
    explicit frmCancelPrint(int16_t nPrevMode, QWidget* parent = nullptr);
    ~frmCancelPrint() override;

    int16_t nPrevMode = 1;

    void fnbPageZB(int32_t nPageZB);
    void fnbTitleStr(const QString& sTitle);
    void fnbPercent(float fN, float fM);
    void fnbLabPercent() {}
    void fnbCancelButton(bool bShow);
    void TotalRecs(float sngTotal) { m_fRecordTotal = sngTotal; }

    // Called by the Cancel button (the program's progress object).
    void SetCancelHandler(std::function<void()> handler) { m_cancel = std::move(handler); }

    QLabel* lblProgress = nullptr;
    QProgressBar* pnlProgress = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblStatus = nullptr;

    void cmdCancel_Click();

private:
    void Form_Load();

    int32_t m_lLastPage = -1;
    QString m_sPageWord;
    float m_fRecordTotal = 0.0f;
    bool m_bTotalShown = false;
    bool m_bHourglass = false;
    std::function<void()> m_cancel;
};
