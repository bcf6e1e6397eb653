// The object list's clipboard command: cut, copy, paste and delete of the selected objects
// through the object clipboard.

#include "model/classAtomCol.h"
#include "model/AtomColEdits.h"

#include "core/AppState.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "design/DesignObjects.h"
#include "design/classClippy.h"

void classAtomCol::EditAction(int16_t nType, int16_t nWho)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtomCol::EditAction() nType=") + QString::number(nType));
    classClippy* clippy = ProgramObjects::Clippy();
    // A locked label can be copied from, nothing more.
    if (nType != 2 && AtomColEdits::EditsLocked(*this))
        return;
    switch (nType) {
    case 1:
        if (clippy)
            clippy->AddSelectedTo(1);
        DeleteSelected(true);
        break;
    case 2:
        if (clippy)
            clippy->AddSelectedTo(2);
        WindowServices::RefreshContext(3);
        break;
    case 3:
        if (clippy)
            clippy->PasteFrom(nWho);
        break;
    case 4:
        // Delete mode: the clipboard then offers nothing to paste.
        if (clippy)
            clippy->AddSelectedTo(3);
        DeleteSelected(true);
        break;
    default:
        classTrace::Current().LogicErr(QStringLiteral("classAtomCol::"), QStringLiteral("EditAction()"),
                                       QStringLiteral("nType is invalid"));
        break;
    }
}
