#include "model/LabelPages.h"

#include "platform/ServiceHook.h"

namespace {
std::function<int32_t()>& labelsPerPage()
{
    static ServiceHook<std::function<int32_t()>> source;
    return *source;
}
}

namespace LabelPages {
void SetLabelsPerPageSource(std::function<int32_t()> source) { labelsPerPage() = std::move(source); }

int32_t PagesNeededZB(int32_t nTotalLabs, int32_t nPerPage)
{
    if (nPerPage <= 0 || nTotalLabs <= nPerPage)
        return 0;
    return nTotalLabs / nPerPage - (nTotalLabs % nPerPage == 0 ? 1 : 0);
}

int32_t GetTotalPagesNeededZB(int32_t nTotalLabs)
{
    const auto& source = labelsPerPage();
    // Labels across times down is a 16-bit product.
    return PagesNeededZB(nTotalLabs, source ? int32_t(int16_t(source())) : 0);
}
}
