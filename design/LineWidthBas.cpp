#include "design/LineWidthBas.h"

#include "platform/Vb.h"

namespace LineWidthBas {

int16_t RowWidth(int16_t nRow)
{
    static constexpr int16_t kWidths[] = {0, 1, 2, 3, 4, 6, 8};
    return nRow >= 1 && nRow <= 6 ? kWidths[nRow] : int16_t(0);
}

int16_t RowAt(float fY, int16_t nLastRow)
{
    const double r = Vb::RoundHalfEven(double(fY) / kRowStep + 0.075);
    if (r < 1)
        return 1;
    if (r > nLastRow)
        return 0;
    return int16_t(r);
}

}
