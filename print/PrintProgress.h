#pragma once
// The program's print progress (the cancel window of the document window's print commands and
// of command-line printing), and a progress that shows nothing.

#include "print/IProgressPrinting.h"

// Shows nothing; cancels only when told to (unattended runs without a window, tests).
class SilentProgressPrinting : public IProgressPrinting {
public:
    void State(bool, int16_t) override { m_bCancel = false; }
    void CancelMe() override { m_bCancel = true; }
    void Percent(float, float) override {}
    bool CheckForCancel() override { return m_bCancel; }
    void LabPercent() override {}
    void PageZB(int32_t) override {}
    void Title(const QString&) override {}
    void CancelButton(bool) override {}
    void TotalRecs(int32_t) override {}

private:
    bool m_bCancel = false;
};

namespace PrintProgress {
// The print services' progress window; a silent one without.
IProgressPrinting& Current();
}
