#pragma once
// The program's print progress: the cancel window of the document window's print commands and
// of command-line printing. The window is shown from State(True) to State(False) and keeps the
// other windows from taking commands while the job runs.

#include "print/PrintProgress.h"

#include <memory>

class frmCancelPrint;
class QWidget;

class CancelPrintProgress : public IProgressPrinting {
public:
    explicit CancelPrintProgress(QWidget* parent = nullptr);
    ~CancelPrintProgress() override;

    void State(bool bStarting, int16_t nMode) override;
    void CancelMe() override { m_bCancel = true; }
    void Percent(float fN, float fM) override;
    bool CheckForCancel() override;
    void LabPercent() override;
    void PageZB(int32_t nPageZB) override;
    void Title(const QString& sTitle) override;
    void CancelButton(bool bFlag) override;
    void TotalRecs(int32_t nTotal) override;

    // The window while a job runs (null otherwise).
    frmCancelPrint* Window() const { return m_window.get(); }
    bool CancelFlag() const { return m_bCancel; }

private:
    QWidget* m_parent;
    std::unique_ptr<frmCancelPrint> m_window;
    bool m_bCancel = false;
    bool m_bCancelSeen = false;   // the loop was told to cancel
};
