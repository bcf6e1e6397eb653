#pragma once
// PDF417 and MicroPDF417: the families that encode their data into a codeword matrix
// (Pdf417Encoder) and draw it row by row, bar by bar, through the bar painter.

#include "barpaint/Pdf417Encoder.h"
#include "barpaint/TwoDFamily.h"

#include <vector>

namespace BarPaint {

class Pdf417Family : public TwoDFamily {
public:
    Pdf417Family(float module, float rowHeight, int32_t rotation, int32_t capHeight, int32_t capAlign, const BarPdfInfo* info)
        : TwoDFamily(module, rotation, capHeight, capAlign), m_fRowHeight(rowHeight), m_info(info ? *info : BarPdfInfo{})
    {
    }

    int32_t Encode(int32_t symbology, const QByteArray& data, int32_t checkDigit, uint8_t* buffer, int32_t bufferSize,
                   int32_t& length) override;
    float GetFullHeight() override;
    float GetFullWidth(const uint8_t*, int32_t) override;
    float GetBarWidth(const uint8_t*, int32_t) override { return GetFullWidth(nullptr, 0) - 2.0f * QuietZone(); }
    float GetQuietZone() override { return QuietZone(); }
    int32_t Draw(BarCanvas& canvas, float x, float y, const uint8_t*, int32_t) override;

    float QuietZone() const { return 2.0f * m_fModule; }
    float TopOffset() const { return QuietZone() + (CaptionAbove(m_nCapAlign) ? float(m_nCapHeight) : 0.0f); }
    int32_t Rows() const { return m_symbol.rows; }
    int32_t Cols() const { return m_symbol.cols; }
    const Pdf417Symbol& Symbol() const { return m_symbol; }

protected:
    // Data length of the companion: its nDataLength when given, never beyond the text.
    int32_t DataLength(const QByteArray& data) const;
    // Element widths in modules of one row, bar first.
    virtual std::vector<uint8_t> RowElements(int32_t row) const { return Pdf417RowElements(m_symbol, row); }
    virtual int32_t RowCount() const { return m_symbol.rows; }

    float m_fRowHeight;
    BarPdfInfo m_info;
    Pdf417Symbol m_symbol;
};

class MicroPdfFamily : public Pdf417Family {
public:
    using Pdf417Family::Pdf417Family;

    int32_t Encode(int32_t symbology, const QByteArray& data, int32_t checkDigit, uint8_t* buffer, int32_t bufferSize,
                   int32_t& length) override;
    float GetFullWidth(const uint8_t*, int32_t) override;
    int32_t MicroRows() const { return m_micro.rows; }
    int32_t MicroCols() const { return m_micro.cols; }

protected:
    std::vector<uint8_t> RowElements(int32_t row) const override { return MicroPdfRowElements(m_micro, row); }
    int32_t RowCount() const override { return m_micro.rows; }

    MicroPdfSymbol m_micro;
};

}
