/*
 * Gates the character formatting command: the selection must be one Text or Devezor atom whose
 * source type is 1, 2, 4 or 6, and the dialog opens just in that case.
 */
#include "design/ui/Format_bas.h"

#include "design/ui/mod_ObjectSource.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"

namespace Format_bas {

bool fnbCanFormatSelected(const classAtomCol& list)
{
    const classAtom* one = list.OnlySelected();
    if (!one || (one->GetType() != AtomKind::Text && one->GetType() != AtomKind::Devezor))
        return false;
    const int16_t sv = one->GetSVType();
    return sv == 1 || sv == 2 || sv == 4 || sv == 6;
}

bool fnbShowCharFormatting(const classAtomCol& list)
{
    if (!fnbCanFormatSelected(list))
        return false;
    mod_ObjectSource::ShowObjectSourceDlgForSelection(2);
    return true;
}

}
