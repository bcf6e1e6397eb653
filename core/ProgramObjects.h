#pragma once
// The program-wide objects made at start-up, in their fixed order, and the thirteen
// current-document references, each held with its own type. Start-up registers the factory of
// each class that exists (RegisterStandardFactories, app/AppObjects.h) and creates the objects
// in table order. An object whose factory is not registered is not created: it is listed as
// unavailable, and the features that need it say so. Each subsystem's header gives the typed
// accessors of its own objects (app/AppObjects.h, design/DesignObjects.h, model/ModelObjects.h).

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class classAtomCol;
class classBoss;
class classClippy;
class classCustomListMgr;
class classDesigner;
class classEDS;
class classEDSPreview;
class classEXPList;
class classGUIContext;
class classGrid;
class classLTMgr;
class classLabel;
class classLabelWizard_Window;
class classLayout;
class classMickey;
class classNWPPBagList;
class classPBoss;
class classPrinterMDI;
class classProp;
class classRecent;
class classToolBox;
class classUndo;
class classUnits;
class classWorkingPalette;
class classZoom;

namespace ProgramObjects {

// One program-wide object: the factory its class registered and the object made from it.
template <class T>
struct Slot {
    std::function<std::shared_ptr<T>()> factory;
    std::shared_ptr<T> object;
    T* get() const { return object.get(); }
};

// Object 5 (made by start-up before the table) and the objects 6 to 30, in creation order.
struct Objects {
    Slot<classEDS> g_EDSStag;
    Slot<classBoss> g_Boss;
    Slot<classNWPPBagList> g_PBagListMem;
    Slot<classNWPPBagList> g_PBagList;
    Slot<classCustomListMgr> g_CustomListMgr;
    Slot<classEXPList> g_EXPList;
    Slot<classGUIContext> g_GUIContext;
    Slot<classLabelWizard_Window> g_LabelWizardWindow;
    Slot<classLayout> g_LayoutStag;
    Slot<classPBoss> g_PBoss;
    Slot<classClippy> g_Clippy;
    Slot<classRecent> g_Recent;
    Slot<classProp> g_Prop;
    Slot<classLTMgr> g_LTMgr;
    Slot<classToolBox> g_ToolBox;
    Slot<classUndo> g_UndoStackStag;
    Slot<classLabel> g_LabelStag;
    Slot<classAtomCol> g_BucketStag;
    Slot<classEDSPreview> g_EDSPreviewStag;
    Slot<classUnits> g_UnitsStag;
    Slot<classGrid> g_GridStag;
    Slot<classPrinterMDI> g_PrinterStag;
    Slot<classZoom> g_ZoomStag;
    Slot<classMickey> g_MickeyStag;
    Slot<classWorkingPalette> g_WorkPaletteStag;
    Slot<classDesigner> g_DesignerStag;
};

// The one set of program-wide objects and their factories.
Objects& All();

struct Entry {
    int nOrder;            // creation order (6 to 30; 1 to 5 are made by start-up itself)
    const char* sGlobal;   // the global that owns it ("g_Boss")
    const char* sClass;    // its class ("classBoss")
    const char* sCurrent;  // the current-document reference it stands in for ("g_Units"), or null
    bool (*registered)();  // whether its class registered a factory
    bool (*create)();      // makes it from the factory; False when unavailable
    void (*forget)();      // drops the factory
};

// The objects 6 to 30, in creation order.
const QList<Entry>& Table();

// Forgets every factory (tests); objects already made stay until ReleaseAll.
void ClearFactories();

struct CreateResult {
    QStringList created;       // globals made, in order
    QStringList unavailable;   // globals without a factory, in order
};
// Creates every object of the table in order (ReleaseAll first to start over). A factory that
// throws leaves its object missing; the error goes to the caller's report callback.
CreateResult CreateAll(const std::function<void(const QString& sGlobal)>& onFailure = {});
// Releases the objects made so far in the reverse order of their making.
void ReleaseAll();

// Remembers how to release an object just made (CreateOne's bookkeeping).
void NoteCreated(std::function<void()> release);

// Creates one object outside the table (g_EDSStag, made early) or a single one for a test;
// False when its class is unavailable.
template <class T>
bool CreateOne(Slot<T>& slot)
{
    if (!slot.factory)
        return false;
    std::shared_ptr<T> p = slot.factory();
    if (!p)
        return false;
    slot.object = std::move(p);
    NoteCreated([&slot] { slot.object.reset(); });
    return true;
}

// A new instance from a slot's factory, not kept there (a document's own object); null when
// the class is not available.
template <class T>
std::shared_ptr<T> Make(const Slot<T>& slot)
{
    return slot.factory ? slot.factory() : nullptr;
}

// Sets a slot's factory unless one is set already (a test's own wins).
template <class T, class F>
void RegisterDefault(Slot<T>& slot, F&& factory)
{
    if (!slot.factory)
        slot.factory = std::forward<F>(factory);
}

// The program-wide recent-files list, user-list manager and example list (core's own objects).
inline classRecent* Recent() { return All().g_Recent.get(); }
inline classCustomListMgr* CustomListMgr() { return All().g_CustomListMgr.get(); }
inline classEXPList* EXPList() { return All().g_EXPList.get(); }

}

// The thirteen current-document references: while no document window is active they point
// at the stand-alone set; the active document window points them at its own set.
struct DocumentReferences {
    std::shared_ptr<classEDS> g_EDS;
    std::shared_ptr<classLayout> g_Layout;
    std::shared_ptr<classUndo> g_UndoStack;
    std::shared_ptr<classLabel> g_Label;
    std::shared_ptr<classAtomCol> g_Bucket;
    std::shared_ptr<classEDSPreview> g_EDSPreview;
    std::shared_ptr<classUnits> g_Units;
    std::shared_ptr<classGrid> g_Grid;
    std::shared_ptr<classPrinterMDI> g_Printer;
    std::shared_ptr<classZoom> g_Zoom;
    std::shared_ptr<classMickey> g_Mickey;
    std::shared_ptr<classWorkingPalette> g_WorkPalette;
    std::shared_ptr<classDesigner> g_Designer;
};

// A set of the thirteen objects. The preview refers to the description, the objects and the
// label of its document, and each object may refer to those made before it: a set lets go of
// the preview first and of the rest in the reverse order of their making.
class DocumentObjects : public DocumentReferences {
public:
    DocumentObjects() = default;
    DocumentObjects(const DocumentObjects&) = default;
    DocumentObjects(DocumentObjects&&) noexcept = default;
    DocumentObjects& operator=(const DocumentObjects& o);
    DocumentObjects& operator=(DocumentObjects&& o) noexcept;
    ~DocumentObjects();
    // Lets go of the thirteen objects in that order.
    void Release() noexcept;

    // The stand-alone set (the *Stag objects of the program-wide table), identifier 0.
    static DocumentObjects StandAlone();
    // A new set for a document: one new object of each available class, in the order a
    // document window makes them.
    static DocumentObjects NewForDocument(int16_t nID);

    int16_t ID() const { return m_nID; }
    // The same thirteen objects (the identifier is not compared).
    bool operator==(const DocumentObjects& o) const;

private:
    int16_t m_nID = 0;
};

namespace CurrentDocument {
// Points the thirteen references at a set.
void PointAt(const DocumentObjects& set);
void PointAtStandAlone();
const DocumentObjects& Current();
// The identifier of the current document (0: the stand-alone set is current).
int16_t ID();

inline classEDS* EDS() { return Current().g_EDS.get(); }
inline classLayout* Layout() { return Current().g_Layout.get(); }
inline classUndo* UndoStack() { return Current().g_UndoStack.get(); }
inline classLabel* Label() { return Current().g_Label.get(); }
inline classAtomCol* Bucket() { return Current().g_Bucket.get(); }
inline classEDSPreview* EDSPreview() { return Current().g_EDSPreview.get(); }
inline classUnits* Units() { return Current().g_Units.get(); }
inline classGrid* Grid() { return Current().g_Grid.get(); }
inline classPrinterMDI* Printer() { return Current().g_Printer.get(); }
inline classZoom* Zoom() { return Current().g_Zoom.get(); }
inline classMickey* Mickey() { return Current().g_Mickey.get(); }
inline classWorkingPalette* WorkPalette() { return Current().g_WorkPalette.get(); }
inline classDesigner* Designer() { return Current().g_Designer.get(); }
}
