#include "model/LabelPages.h"

#include "model/ModelServices.h"

namespace LabelPages {
int32_t PagesNeededZB(int32_t nTotalLabs, int32_t nPerPage)
{
    if (nPerPage <= 0 || nTotalLabs <= nPerPage)
        return 0;
    return nTotalLabs / nPerPage - (nTotalLabs % nPerPage == 0 ? 1 : 0);
}

int32_t GetTotalPagesNeededZB(int32_t nTotalLabs)
{
    // Labels across times down is a 16-bit product.
    return PagesNeededZB(nTotalLabs, int32_t(int16_t(ModelServices::Printing().Current().LabelsPerPage())));
}
}
