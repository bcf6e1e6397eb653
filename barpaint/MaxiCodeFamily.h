#pragma once
// MaxiCode: the encoder (structured carrier message, text, Reed-Solomon
// over GF(64), module pattern) and the painter (hexagonal modules, the
// orientation modules and the bull's eye) of ISO/IEC 16023.

#include "barpaint/MaxiCodeText.h"
#include "barpaint/TwoDFamily.h"

#include <QByteArray>
#include <QPoint>

namespace BarPaint {

// The nominal module pitch (0.87931037 mm) in the record's unit; for pixels,
// at the device's resolution across the symbol.
inline float MaxiCodeSize(const BarCanvas& dc, int32_t unit, int32_t rotation)
{
    constexpr float kPitchMm = 0.87931037f;
    switch (unit) {
    case 2: return 10.0f * kPitchMm;
    case 3: return 100.0f * kPitchMm;
    case 4: return 3.937008f * kPitchMm;
    case 5: return 39.37008f * kPitchMm;
    case 6: return 56.692913f * kPitchMm;
    default:
        return float((rotation == 0 || rotation == 2) ? dc.LogPixelsX() : dc.LogPixelsY()) * 0.03937008f * kPitchMm;
    }
}

// Cells of the 33 x 30 module grid.
enum : int16_t { MAXI_DARK = -2, MAXI_LIGHT = -1, MAXI_NONE = -3 };
// The module sequence: bit number 0 to 863 of the pattern, or one of the above.
int16_t MaxiCell(int32_t row, int32_t column);

// Reed-Solomon check codewords over GF(64) (x^6 + x + 1), generator roots
// alpha^1 to alpha^n, highest power first.
void MaxiReedSolomon(const uint8_t* data, int32_t count, int32_t nCheck, uint8_t* check);

class MaxiCodeFamily : public TwoDFamily {
public:
    MaxiCodeFamily(const BarCanvas& dc, float size, int32_t rotation, int32_t capHeight, int32_t capAlign,
                   const BarMaxiInfo* info);

    // Encoding.
    int32_t Encode(int32_t symbology, const QByteArray& data, int32_t checkDigit, uint8_t* buffer,
                   int32_t bufferSize, int32_t& length) override;
    // The structured carrier message of modes 2 and 3; 0, or 32537 for a
    // postal code, country or class of service that cannot be encoded.
    int32_t BuildPrimary();

    // Measures and drawing.
    void SetColors(BarColorRef bar, BarColorRef back) override
    {
        m_lBarColor = bar;
        m_lBackColor = back;
    }
    float GetFullHeight() override { return 35.0f * float(m_nP) + float(m_nCapHeight); }
    float GetFullWidth(const uint8_t*, int32_t) override { return 32.0f * float(m_nW); }
    float GetQuietZone() override { return float(m_nW); }
    float GetBarWidth(const uint8_t*, int32_t) override { return 30.0f * float(m_nW); }
    int32_t Draw(BarCanvas& canvas, float x, float y, const uint8_t* pattern, int32_t length) override;

    // Read-outs for tests.
    int32_t ModulePitch() const { return m_nW; }
    int32_t HexHeight() const { return m_nH; }
    int32_t RowPitch() const { return m_nP; }
    int32_t Gap1() const { return m_nG1; }
    int32_t Gap2() const { return m_nG2; }
    const uint8_t* Primary() const { return m_primary; }
    const uint8_t* Message() const { return m_message; }
    int32_t MessageCount() const { return m_nMessageCount; }
    const uint8_t* SymbolCodewords() const { return m_symbol; }
    bool ModuleBit(int32_t bit) const { return (m_pattern[bit / 32] >> (bit % 32)) & 1u; }

private:
    void FitModule(const BarCanvas& dc);
    int32_t DrawHexagon(BarCanvas& canvas, float px, float py);
    int32_t DrawBullseye(BarCanvas& canvas, float x, float y, float Y0, float Wf, float Hf);
    void RotatePoints(QPoint* points, int32_t n, int32_t L, int32_t T, int32_t R, int32_t B) const;

    // Encoding stores.
    int32_t m_nMode;
    int32_t m_nDataLength;
    QByteArray m_postal;
    QByteArray m_country;
    QByteArray m_class;
    uint8_t m_message[144] = {};
    int32_t m_nMessageCount = 0;
    uint8_t m_primary[10] = {};
    uint8_t m_primaryCheck[10] = {};
    uint8_t m_secondary[84] = {};
    uint8_t m_secondaryCheck[56] = {};
    uint8_t m_symbol[144] = {};
    uint32_t m_pattern[27] = {};

    // Drawing.
    int32_t m_nW = 1;
    int32_t m_nH = 1;
    int32_t m_nP = 1;
    int32_t m_nG1 = 0;
    int32_t m_nG2 = 0;
    int32_t m_nDotsAcross = 96;
    int32_t m_nDotsAlong = 96;
    BarColorRef m_lBarColor = 0;
    BarColorRef m_lBackColor = 0xFFFFFF;
};

}
