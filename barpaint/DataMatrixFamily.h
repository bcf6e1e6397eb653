#pragma once
// Data Matrix: the family that encodes its data into a module matrix
// (DataMatrixEncoder) and draws its dark modules.

#include "barpaint/DataMatrixEncoder.h"
#include "barpaint/TwoDFamily.h"

namespace BarPaint {

class DataMatrixFamily : public TwoDFamily {
public:
    DataMatrixFamily(float module, int32_t rotation, int32_t capHeight, int32_t capAlign, const BarDmOption* option);

    int32_t Encode(int32_t symbology, const QByteArray& data, int32_t checkDigit, uint8_t* buffer, int32_t bufferSize,
                   int32_t& length) override;
    float GetFullHeight() override;
    float GetFullWidth(const uint8_t*, int32_t) override { return float(m_symbol.cols + 2) * m_fX; }
    float GetBarWidth(const uint8_t*, int32_t) override { return float(m_symbol.cols) * m_fX; }
    float GetQuietZone() override { return m_fX; }
    int32_t Draw(BarCanvas& canvas, float x, float y, const uint8_t*, int32_t) override;

    float ModuleSize() const { return m_fX; }
    const DataMatrixSymbol& Symbol() const { return m_symbol; }

private:
    float m_fX;         // module, whole device units
    int32_t m_nOption;  // data length; 0: up to the end of the text
    DataMatrixSymbol m_symbol;
};

}
