/*
 * Fills the table of factories behind the program-wide objects and connects the services that go
 * with them. Each factory makes its object as a shared pointer when it is called, so registering
 * builds none of them here. After the factories come the hooks for the object list, printing, the
 * barcode diagnostics and the dialog places. These hooks are plain callbacks that look up the
 * state they need at the time of use.
 */
#include "app/AppObjects.h"

#include "app/classBoss.h"
#include "app/classGUIContext.h"
#include "app/classProp.h"
#include "barpaint/barpaint32.h"
#include "core/CoreServices.h"
#include "core/classTrace.h"
#include "core/classCustomListMgr.h"
#include "core/classEXPList.h"
#include "core/classGrid.h"
#include "core/classRecent.h"
#include "core/classUnits.h"
#include "core/classZoom.h"
#include "core/ui/DialogPlacesService.h"
#include "data/classEDS.h"
#include "design/DesignModelServices.h"
#include "design/classClippy.h"
#include "design/classDesigner.h"
#include "design/classMickey.h"
#include "design/classToolBox.h"
#include "design/classUndo.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "model/classLTMgr.h"
#include "model/classLabel.h"
#include "print/classLayout.h"
#include "data/ui/classEDSPreview.h"
#include "print/PrintModelServices.h"
#include "print/classPrinterMDI.h"
#include "printers/PrinterObjects.h"
#include "wizard/WizardObjects.h"

namespace ProgramObjects {

void RegisterStandardFactories()
{
    Objects& o = All();
    RegisterDefault(o.g_EDSStag, [] { return std::make_shared<classEDS>(); });
    // These two act on the class and not on an object, so they run at once, without a classEDS
    // having been made.
    classEDS::InstallNamingRule();
    classEDS::InstallPictureFolder();
    RegisterDefault(o.g_Boss, [] { return std::make_shared<classBoss>(); });
    RegisterDefault(o.g_LabelWizardWindow, [] { return std::make_shared<classLabelWizard_Window>(); });
    RegisterDefault(o.g_LayoutStag, [] { return std::make_shared<classLayout>(); });
    RegisterDefault(o.g_CustomListMgr, [] { return std::make_shared<classCustomListMgr>(); });
    RegisterDefault(o.g_EXPList, [] { return std::make_shared<classEXPList>(); });
    RegisterPrinterFactories();
    RegisterDefault(o.g_GUIContext, [] { return std::make_shared<classGUIContext>(); });
    RegisterDefault(o.g_Clippy, [] { return std::make_shared<classClippy>(); });
    RegisterDefault(o.g_Recent, [] { return std::make_shared<classRecent>(); });
    RegisterDefault(o.g_Prop, [] { return std::make_shared<classProp>(); });
    // Making the manager also installs it as the model's picture pool. The slot gets a bare
    // pointer, so the shared pointer returned here has to be kept for as long as the pool is used.
    // A factory set in place of this one has to do the installing itself.
    RegisterDefault(o.g_LTMgr, [] {
        auto pool = std::make_shared<classLTMgr>();
        ModelServices::PicturePool().Install(pool.get());
        return pool;
    });
    RegisterDefault(o.g_ToolBox, [] { return std::make_shared<classToolBox>(); });
    RegisterDefault(o.g_UndoStackStag, classUndo::MakeProgramObject);
    RegisterDefault(o.g_LabelStag, [] { return std::make_shared<classLabel>(); });
    RegisterDefault(o.g_BucketStag, [] { return std::make_shared<classAtomCol>(); });
    RegisterDefault(o.g_UnitsStag, [] { return std::make_shared<classUnits>(); });
    RegisterDefault(o.g_GridStag, [] { return std::make_shared<classGrid>(); });
    RegisterDefault(o.g_PrinterStag, [] { return std::make_shared<classPrinterMDI>(); });
    RegisterDefault(o.g_ZoomStag, [] { return std::make_shared<classZoom>(); });
    RegisterDefault(o.g_MickeyStag, [] { return std::make_shared<classMickey>(); });
    RegisterDefault(o.g_WorkPaletteStag, [] { return std::make_shared<classWorkingPalette>(); });
    RegisterDefault(o.g_DesignerStag, [] { return std::make_shared<classDesigner>(); });
    RegisterDefault(o.g_EDSPreviewStag, [] { return std::make_shared<classEDSPreview>(); });
    // A document's mouse handler carries the document's identifier.
    if (!MickeyDocumentIdSetter())
        MickeyDocumentIdSetter() = [](classMickey& m, int16_t nID) { m.InternalID(nID); };
    // The object list reaches the current document's undo history, zoom and layout through these.
    DesignModelServices::Install();
    PrintModelServices::Install();
    // The barcode encoders' diagnostics go to the trace log.
    BarSetDiagnosticSink([](const char* sText) {
        if (g_bTraceOn)
            classTrace::Current().Log(QString::fromUtf8(sText));
    });
    // The dialogs keep their places in the controller's settings.
    DialogPlaces::Install([]() -> IDialogPlaces* { return Boss(); });
}

}
