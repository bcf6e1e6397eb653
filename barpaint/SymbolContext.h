#pragma once
// One draw call's symbol: makes the family of the record's symbology and
// forwards the family operations to it.

#include "barpaint/BarFamily.h"

#include <memory>

namespace BarPaint {

enum class FamilyKind {
    Code39, Codabar, Itf25, Msi, Code93, Postnet, Code128, UpcEan, Pdf417, MicroPdf, MaxiCode, DataMatrix, Rss,
};

// The family of a symbology number; every number outside 1 to 29 is Code 39's.
FamilyKind FamilyOf(int32_t symbology);
// The RSS variant 0 to 5 of symbologies 17 to 20, 22 and 23; -1 for others.
int32_t RssVariant(int32_t symbology);

struct SymbolArgs {
    BarCanvas* dc = nullptr;
    int32_t symbology = 0;
    float narrow = 0;
    float barHeight = 0;
    int32_t ratio = 0;
    int32_t rotation = 0;
    const BarFont* captionFont = nullptr;
    int32_t textHeight = 0;
    int32_t capAlign = 0;
    void* extra = nullptr;
    const BarBearerInfo* bearer = nullptr;
    BarResolution* resolution = nullptr;
};

class SymbolContext {
public:
    // Makes the family object; false when it cannot be had.
    bool Create(const SymbolArgs& args);
    int32_t Encode(const QByteArray& data, int32_t checkDigit, uint8_t* buffer, int32_t bufferSize,
                   int32_t& length);
    float GetFullHeight();
    float GetFullWidth(const uint8_t* pattern, int32_t length);
    int32_t TranslatePattern(const uint8_t* codes, int32_t length, uint8_t* out, int32_t outSize);
    void SetColors(BarColorRef bar, BarColorRef back);
    int32_t Draw(BarCanvas& dc, float x, float y, const uint8_t* pattern, int32_t length);
    float GetQuietZone();
    float GetBarWidth(const uint8_t* pattern, int32_t length);
    void Release();

    int32_t Symbology() const { return m_nSymbology; }
    BarFamily* Family() const { return m_family.get(); }

private:
    int32_t m_nSymbology = 0;
    std::unique_ptr<BarFamily> m_family;
};

}
