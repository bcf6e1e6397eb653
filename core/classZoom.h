#pragma once
// The zoom percent chosen for a document and the fixed zoom steps.

#include <cstdint>

class classZoom {
public:
    classZoom();
    ~classZoom();

    int16_t ZoomPct() const { return m_nZoomPct; }
    // 0 means 100; the value is kept between Min and Max (it need not be a step).
    void SetZoomPct(int32_t nNewValue);
    int16_t Max() const { return m_nSteps[0]; }
    int16_t Min() const { return m_nSteps[kSteps - 1]; }
    int16_t Steps() const { return kSteps; }
    // The step at an index, clamped to 0..5 (200, 150, 100, 75, 50, 25).
    int16_t GetStep(int16_t nIndex) const;
    // Zoom in to the next larger step; nothing at Max and above.
    void NextStep();
    // Zoom out to the next smaller step; nothing at Min and below.
    void PreviousStep();

private:
    static constexpr int kSteps = 6;
    int16_t m_nZoomPct = 100;
    int16_t m_nSteps[kSteps] = {200, 150, 100, 75, 50, 25};
};

// The offset, in inches, of the label being drawn on its output page.
class classWorkingPalette {
public:
    classWorkingPalette();
    ~classWorkingPalette();
    void SetMargins(float fLeft, float fTop)
    {
        m_fMarginLeft = fLeft;
        m_fMarginTop = fTop;
    }
    float GetMarginLeft() const { return m_fMarginLeft; }
    float GetMarginTop() const { return m_fMarginTop; }

private:
    float m_fMarginLeft = 0;
    float m_fMarginTop = 0;
};
