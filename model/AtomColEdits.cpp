#include "model/AtomColEdits.h"

#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "core/modVeltraneCommon.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "model/ModelServices.h"

namespace AtomColEdits {
bool EditsLocked(const classAtomCol& list)
{
    if (g_bPlivant)
        return false;
    const DocumentObjects& doc = CurrentDocument::Current();
    return doc.g_Bucket.get() == &list && doc.g_Label && doc.g_Label->GetLabelLock();
}

void ShowSizeOf(const classAtom& atom)
{
    const auto* units = CurrentDocument::Units();
    const int16_t nUnits = units ? units->GetUnits() : classUnits::kInches;
    modVeltraneCommon::lc_StsMouseDelta(COMutils::ConvertUnitsValue(atom.MyWidth(), classUnits::kInches, nUnits),
                                        COMutils::ConvertUnitsValue(atom.MyHeight(), classUnits::kInches, nUnits));
}

void CheckDataPreview()
{
    ModelServices::Windows().Current().CheckDataPreview();
}

void RefillDataPreview()
{
    ModelServices::Windows().Current().RefillDataPreview();
}
}
