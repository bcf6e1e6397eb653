#pragma once
// PDF417 and MicroPDF417: created by the dispatch with the record's settings; encoding and
// drawing come with the family's encoder.

#include "barpaint/TwoDFamily.h"

namespace BarPaint {

class Pdf417Family : public TwoDFamily {
public:
    Pdf417Family(float module, float rowHeight, int32_t rotation, int32_t capHeight, int32_t capAlign, const BarPdfInfo* info)
        : TwoDFamily(module, rotation, capHeight, capAlign), m_fRowHeight(rowHeight), m_info(info ? *info : BarPdfInfo{})
    {
    }

protected:
    float m_fRowHeight;
    BarPdfInfo m_info;
};

class MicroPdfFamily : public Pdf417Family {
public:
    using Pdf417Family::Pdf417Family;
};

}
