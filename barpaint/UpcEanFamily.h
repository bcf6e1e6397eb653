#pragma once
// UPC-A, UPC-E, EAN-8, EAN-13 and ISBN with their two- and five-digit
// add-ons and their own human-readable digits. The encoder delivers items:
// guards, digits with their parity and bar length, digits printed outside the
// bars, and blanks.

#include "barpaint/BarFamily.h"

namespace BarPaint {

// Nominal sizes: module 0.013 inch, height 1.02 inch, digits 10.831832 points.
float UpcModuleInUnits(const BarCanvas& canvas, int32_t unit, int32_t rotation, BarResolution* res);
float UpcHeightInUnits(const BarCanvas& canvas, int32_t unit, int32_t rotation, BarResolution* res);
constexpr float UpcDigitPoints = 10.831832f;

class UpcEanFamily : public BarFamily {
public:
    UpcEanFamily(const BarCanvas& canvas, float module, float height, int32_t rotation, const BarFont& captionFont,
                 int32_t symbology, BarResolution* res);

    int32_t TranslatePattern(const uint8_t* codes, int32_t length, uint8_t* out, int32_t outSize) override;
    float GetFullWidth(const uint8_t* pattern, int32_t length) override;
    float GetQuietZone() override { return 9.0f * m_fModule; }
    float GetBarWidth(const uint8_t* pattern, int32_t length) override;
    int32_t Draw(BarCanvas& canvas, float x, float y, const uint8_t* pattern, int32_t length) override;

    // Heights derived at creation, for tests.
    float Magnification() const { return m_fMagnification; }
    float GuardHeight() const { return m_fGuardHeight; }
    float DigitHeight() const { return m_fDigitHeight; }
    float AddOnHeight() const { return m_fAddOnHeight; }
    float OutsideTextTop() const { return m_fOutsideTextTop; }
    float DigitTextGap() const { return m_fDigitTextGap; }
    float AddOnTextGap() const { return m_fAddOnTextGap; }
    int32_t OutsideDigitHeight(const BarCanvas& canvas) const;
    const std::vector<int32_t>& ItemKinds() const { return m_itemKinds; }

private:
    int32_t BaseItems() const;
    float ItemWidth(uint8_t index, int32_t kind) const;
    void DrawDigit(BarCanvas& canvas, float px, float py, float a, float b, int32_t align, char digit,
                   bool outside, bool& drawn);

    BarResolution* m_pResolution;
    int32_t m_nSymbology;
    float m_fModule;
    float m_fGuardHeight = 0;
    float m_fDigitHeight = 0;
    float m_fAddOnHeight = 0;
    float m_fHeight;
    float m_fOutsideTextTop = 0;
    float m_fDigitTextGap = 0;
    float m_fAddOnTextGap = 0;
    int32_t m_nRotation;
    float m_fMagnification = 1;
    float m_fResolution = 0;
    BarFont m_captionFont;
    std::vector<int32_t> m_itemKinds;
};

}
