#include "print/PrintModelServices.h"

#include "core/ProgramObjects.h"
#include "model/ModelServices.h"
#include "print/classLayout.h"

namespace {
class CurrentDocumentPrinting : public IModelPrinting {
public:
    void LabelSize(float& fWidth, float& fHeight) const override
    {
        const classLayout* layout = CurrentDocument::Layout();
        fWidth = layout ? layout->GetLabelWidth() : 0.0f;
        fHeight = layout ? layout->GetLabelHeight() : 0.0f;
    }
};
}

namespace PrintModelServices {
void Install()
{
    static CurrentDocumentPrinting printing;
    ModelServices::InstallPrinting(&printing);
}
}
