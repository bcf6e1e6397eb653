/*
 * Offers the text modes 2 and 3 in a combo box and finds the current one by item data, not by row.
 */
#include "core/ui/Globals1_ui.h"

#include "core/Globals1.h"

#include <QComboBox>

namespace Globals1 {
void fnbFillTextModeCbo(QComboBox* cbo, int16_t nCurrentMode)
{
    if (!cbo)
        return;
    cbo->clear();
    for (int16_t mode : {int16_t(2), int16_t(3)})
        cbo->addItem(fnbTextModeStr(mode), int(mode));
    cbo->setCurrentIndex(cbo->findData(int(nCurrentMode)));
}
}
