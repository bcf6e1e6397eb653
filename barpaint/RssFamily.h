#pragma once
// the RSS (GS1 DataBar) symbologies: created by the dispatch with the record's settings; encoding and
// drawing come with the family's encoder.

#include "barpaint/TwoDFamily.h"

namespace BarPaint {

class RssFamily : public TwoDFamily {
public:
    RssFamily(int32_t variant, float module, float height, int32_t rotation, int32_t capHeight, int32_t capAlign)
        : TwoDFamily(module, rotation, capHeight, capAlign), m_nVariant(variant), m_fHeight(height)
    {
    }
    void SetResolution(int32_t resX) { m_nResX = resX; }

protected:
    int32_t m_nVariant;
    float m_fHeight;
    int32_t m_nResX = 0;
};

}
