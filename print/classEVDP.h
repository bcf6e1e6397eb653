#pragma once
// classEVDP: the progress of print jobs started in the record grid (frmDBEdit). The grid's status
// panel fills as a progress bar, its total panel shows the job's total once, and a Cancel button
// in its status bar cancels the job. The grid window implements the panes and keeps one
// classEVDP for its whole life.

#include "print/IProgressPrinting.h"

#include <QString>
#include <cstdint>

// What classEVDP drives on the record grid window.
class IEVDPPanes {
public:
    virtual ~IEVDPPanes() = default;
    // The status panel's progress fill: on or off, and its percentage.
    virtual void SetStatusFill(bool bOn, float fPercent) = 0;
    // The status panel's text colour (a VB colour long: 0 black, 0xFFFFFF white).
    virtual void SetStatusTextColor(uint32_t lColor) = 0;
    virtual void SetStatusText(const QString& sText) = 0;
    // frmDBEdit::PrtTotal: the total panel (" label: total").
    virtual void PrtTotal(const QString& sLabel, int32_t nTotal) = 0;
    // cmdCancelPrint.
    virtual void SetCancelButton(bool bVisible, bool bEnabled) = 0;
};

class classEVDP : public IProgressPrinting {
public:
    explicit classEVDP(IEVDPPanes& panes) : m_panes(panes) {}

    void State(bool bStarting, int16_t nMode) override;
    void CancelMe() override;
    void Percent(float fN, float fM) override;
    bool CheckForCancel() override;
    void LabPercent() override {}
    void PageZB(int32_t) override {}
    void Title(const QString&) override {}
    void CancelButton(bool) override {}
    void TotalRecs(int32_t nTotal) override { m_fTotal = static_cast<float>(nTotal); }

private:
    IEVDPPanes& m_panes;
    bool m_bCancel = false;
    bool m_bTotalShown = false;
    float m_fTotal = 0;
};
