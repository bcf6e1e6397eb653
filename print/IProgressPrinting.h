#pragma once
// What a print job tells its progress display and asks of it. The print
// loops, the printer object and the thermal drivers call it; the progress
// and cancel window implements it, tests and unattended runs use their own.

#include <QString>
#include <cstdint>

class IProgressPrinting {
public:
    virtual ~IProgressPrinting() = default;
    // The job starts (bStarting True) or ends; the print loops pass mode 1.
    virtual void State(bool bStarting, int16_t nMode) = 0;
    // Called only by the implementer's own Cancel button.
    virtual void CancelMe() = 0;
    // Shown as done / total x 100 per cent.
    virtual void Percent(float fDone, float fTotal) = 0;
    // True when the user asked to cancel the job.
    virtual bool CheckForCancel() = 0;
    // After every object drawn.
    virtual void LabPercent() = 0;
    // The zero-based sheet being printed.
    virtual void PageZB(int32_t nPageZB) = 0;
    virtual void Title(const QString& sTitle) = 0;
    virtual void CancelButton(bool bShow) = 0;
    virtual void TotalRecs(int32_t nTotal) = 0;
};
