#pragma once
// Data Matrix: created by the dispatch with the record's settings; encoding and
// drawing come with the family's encoder.

#include "barpaint/TwoDFamily.h"

namespace BarPaint {

class DataMatrixFamily : public TwoDFamily {
public:
    DataMatrixFamily(float module, int32_t rotation, int32_t capHeight, int32_t capAlign, const BarDmOption* option)
        : TwoDFamily(module, rotation, capHeight, capAlign), m_nOption(option ? option->nOption : 0)
    {
    }

protected:
    int32_t m_nOption;
};

}
