#include "design/DesignModelServices.h"

#include "core/ProgramObjects.h"
#include "design/classDesigner.h"
#include "design/classUndo.h"
#include "model/ModelServices.h"

namespace {
class CurrentDocumentEditing : public IModelEditing {
public:
    void RecordUndo(int16_t nKind) override
    {
        if (classUndo* undo = CurrentDocument::UndoStack())
            undo->Snapshot(nKind);
    }
    void ClearUndo() override
    {
        if (classUndo* undo = CurrentDocument::UndoStack())
            undo->UndoClear();
    }
    int16_t DesignerZoom() const override
    {
        const classDesigner* designer = CurrentDocument::Designer();
        return designer ? designer->GetZoom() : int16_t(100);
    }
};
}

namespace DesignModelServices {
void Install()
{
    static CurrentDocumentEditing editing;
    ModelServices::Editing().Install(&editing);
}
}
