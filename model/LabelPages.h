#pragma once
// How many pages a number of labels fills on the current document's layout.

#include <cstdint>

namespace LabelPages {
// The zero-based index of the last page that nTotalLabs labels fill at nPerPage labels a page:
// 0 when they fit on one page.
int32_t PagesNeededZB(int32_t nTotalLabs, int32_t nPerPage);
// The same on the current layout (labels across times down; printing answers, else 0 a page).
int32_t GetTotalPagesNeededZB(int32_t nTotalLabs);
}
