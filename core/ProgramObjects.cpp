/*
 * Holds the program-wide objects in typed slots and walks them through a table of plain function
 * pointers. CreateAll fills the slots in table order, and each object made leaves a release
 * function on a list that ReleaseAll runs from the end. Document sets share ownership of the
 * slots' objects or own fresh ones from the same factories, and CurrentDocument holds the set in
 * force. An object therefore lives until its slot and all sets holding it have let go.
 */
#include "core/ProgramObjects.h"

#include "core/CoreServices.h"
#include "platform/ServiceHook.h"

namespace ProgramObjects {
namespace {
QList<std::function<void()>>& releases()
{
    static QList<std::function<void()>> r;
    return r;
}

// A program-state reset: no current document, the objects made released in their reverse order,
// then every slot empty (an object a test put there, every factory).
const bool g_resets = [] {
    // Registered while this file's static objects are initialised; the bool exists only to make
    // that call happen.
    Services::OnReset(
        [] {
            // The current set goes first because it may share the slots' objects; otherwise
            // ReleaseAll would empty the slots while those objects lived on.
            CurrentDocument::PointAt(DocumentObjects());
            ReleaseAll();
            // Also drops objects placed in a slot directly, which have no entry in the release
            // list.
            All() = Objects();
        },
        Services::ResetOrder::Objects);
    return true;
}();

template <auto Member>
bool registered()
{
    return bool((All().*Member).factory);
}

template <auto Member>
bool create()
{
    return CreateOne(All().*Member);
}

template <auto Member>
void forget()
{
    (All().*Member).factory = nullptr;
}

// Each Member gives its own three functions with the same plain signatures, so slots of different
// types fit in one list.
template <auto Member>
constexpr Entry entry(int nOrder, const char* sGlobal, const char* sClass, const char* sCurrent = nullptr)
{
    return {nOrder, sGlobal, sClass, sCurrent, &registered<Member>, &create<Member>, &forget<Member>};
}
}

Objects& All()
{
    static Objects o;
    return o;
}

const QList<Entry>& Table()
{
    using O = Objects;
    // Creation follows the position of a row here; nOrder is not used for sorting, so the two must
    // be kept in step.
    static const QList<Entry> t = {
        entry<&O::g_Boss>(6, "g_Boss", "classBoss"),
        entry<&O::g_PBagListMem>(7, "g_PBagListMem", "classNWPPBagList"),
        entry<&O::g_PBagList>(8, "g_PBagList", "classNWPPBagList"),
        entry<&O::g_CustomListMgr>(9, "g_CustomListMgr", "classCustomListMgr"),
        entry<&O::g_EXPList>(10, "g_EXPList", "classEXPList"),
        entry<&O::g_GUIContext>(11, "g_GUIContext", "classGUIContext"),
        entry<&O::g_LabelWizardWindow>(12, "g_LabelWizardWindow", "classLabelWizard_Window"),
        entry<&O::g_LayoutStag>(13, "g_LayoutStag", "classLayout", "g_Layout"),
        entry<&O::g_PBoss>(14, "g_PBoss", "classPBoss"),
        entry<&O::g_Clippy>(15, "g_Clippy", "classClippy"),
        entry<&O::g_Recent>(16, "g_Recent", "classRecent"),
        entry<&O::g_Prop>(17, "g_Prop", "classProp"),
        entry<&O::g_LTMgr>(18, "g_LTMgr", "classLTMgr"),
        entry<&O::g_ToolBox>(19, "g_ToolBox", "classToolBox"),
        entry<&O::g_UndoStackStag>(20, "g_UndoStackStag", "classUndo", "g_UndoStack"),
        entry<&O::g_LabelStag>(21, "g_LabelStag", "classLabel", "g_Label"),
        entry<&O::g_BucketStag>(22, "g_BucketStag", "classAtomCol", "g_Bucket"),
        entry<&O::g_EDSPreviewStag>(23, "g_EDSPreviewStag", "classEDSPreview", "g_EDSPreview"),
        entry<&O::g_UnitsStag>(24, "g_UnitsStag", "classUnits", "g_Units"),
        entry<&O::g_GridStag>(25, "g_GridStag", "classGrid", "g_Grid"),
        entry<&O::g_PrinterStag>(26, "g_PrinterStag", "classPrinterMDI", "g_Printer"),
        entry<&O::g_ZoomStag>(27, "g_ZoomStag", "classZoom", "g_Zoom"),
        entry<&O::g_MickeyStag>(28, "g_MickeyStag", "classMickey", "g_Mickey"),
        entry<&O::g_WorkPaletteStag>(29, "g_WorkPaletteStag", "classWorkingPalette", "g_WorkPalette"),
        entry<&O::g_DesignerStag>(30, "g_DesignerStag", "classDesigner", "g_Designer"),
    };
    return t;
}

void ClearFactories()
{
    for (const Entry& e : Table())
        e.forget();
    // This slot has no row in the table, so the loop above does not reach it.
    All().g_EDSStag.factory = nullptr;
    MickeyDocumentIdSetter() = nullptr;
}

void NoteCreated(std::function<void()> release) { releases().append(std::move(release)); }

CreateResult CreateAll(const std::function<void(const QString&)>& onFailure)
{
    CreateResult r;
    for (const Entry& e : Table()) {
        const QString g = QString::fromLatin1(e.sGlobal);
        if (!e.registered()) {
            r.unavailable << g;
            continue;
        }
        try {
            // A factory that returns null is listed as unavailable too. One that throws appears in
            // neither list, and the loop goes on with the next object.
            if (e.create())
                r.created << g;
            else
                r.unavailable << g;
        } catch (...) {
            if (onFailure)
                onFailure(g);
        }
    }
    return r;
}

void ReleaseAll()
{
    auto& r = releases();
    // Each entry leaves the list before it runs, so it can't run twice. Objects made as A, B, C
    // are released as C, B, A.
    while (!r.isEmpty())
        r.takeLast()();
}

}

DocumentObjects& DocumentObjects::operator=(const DocumentObjects& o)
{
    // Without this test, assigning a set to itself would release the very references about to be
    // copied.
    if (this != &o) {
        // Released explicitly, since plain member assignment would drop the old objects in
        // declaration order.
        Release();
        DocumentReferences::operator=(o);
        m_nID = o.m_nID;
    }
    return *this;
}

DocumentObjects& DocumentObjects::operator=(DocumentObjects&& o) noexcept
{
    if (this != &o) {
        Release();
        DocumentReferences::operator=(std::move(o));
        // The source's references end up empty after the move, but it keeps its identifier.
        m_nID = o.m_nID;
    }
    return *this;
}

// Default destruction would start with g_Designer and end with g_EDS, so Release runs first to
// keep the required order.
DocumentObjects::~DocumentObjects() { Release(); }

// After the preview, this is the exact reverse of NewForDocument; a change to the order there must
// be repeated here. Only this set's share is dropped, and the identifier stays.
void DocumentObjects::Release() noexcept
{
    g_EDSPreview.reset();
    g_Layout.reset();
    g_Printer.reset();
    g_UndoStack.reset();
    g_EDS.reset();
    g_Designer.reset();
    g_WorkPalette.reset();
    g_Mickey.reset();
    g_Zoom.reset();
    g_Grid.reset();
    g_Units.reset();
    g_Bucket.reset();
    g_Label.reset();
}

// Copies the slots' references as they are now and makes nothing. An empty slot gives a null
// reference, and an object created later appears only in a set taken afterwards.
DocumentObjects DocumentObjects::StandAlone()
{
    const ProgramObjects::Objects& o = ProgramObjects::All();
    DocumentObjects d;
    d.g_EDS = o.g_EDSStag.object;
    d.g_Layout = o.g_LayoutStag.object;
    d.g_UndoStack = o.g_UndoStackStag.object;
    d.g_Label = o.g_LabelStag.object;
    d.g_Bucket = o.g_BucketStag.object;
    d.g_EDSPreview = o.g_EDSPreviewStag.object;
    d.g_Units = o.g_UnitsStag.object;
    d.g_Grid = o.g_GridStag.object;
    d.g_Printer = o.g_PrinterStag.object;
    d.g_Zoom = o.g_ZoomStag.object;
    d.g_Mickey = o.g_MickeyStag.object;
    d.g_WorkPalette = o.g_WorkPaletteStag.object;
    d.g_Designer = o.g_DesignerStag.object;
    return d;
}

DocumentObjects DocumentObjects::NewForDocument(int16_t nID)
{
    using ProgramObjects::Make;
    const ProgramObjects::Objects& o = ProgramObjects::All();
    // The order a document window makes them in.
    DocumentObjects d;
    // If a factory below throws, d is destroyed on the way out and releases what was made so far.
    d.m_nID = nID;
    d.g_Label = Make(o.g_LabelStag);
    d.g_Bucket = Make(o.g_BucketStag);
    d.g_Units = Make(o.g_UnitsStag);
    d.g_Grid = Make(o.g_GridStag);
    d.g_Zoom = Make(o.g_ZoomStag);
    d.g_Mickey = Make(o.g_MickeyStag);
    // Both may be missing: the object when its class has no factory, the setter when none is
    // registered.
    if (d.g_Mickey && MickeyDocumentIdSetter())
        MickeyDocumentIdSetter()(*d.g_Mickey, nID);
    d.g_WorkPalette = Make(o.g_WorkPaletteStag);
    d.g_Designer = Make(o.g_DesignerStag);
    d.g_EDSPreview = Make(o.g_EDSPreviewStag);
    d.g_EDS = Make(o.g_EDSStag);
    d.g_UndoStack = Make(o.g_UndoStackStag);
    d.g_Printer = Make(o.g_PrinterStag);
    d.g_Layout = Make(o.g_LayoutStag);
    return d;
}

// Compares which objects are held, not their contents, so two empty sets are equal.
bool DocumentObjects::operator==(const DocumentObjects& o) const
{
    return g_EDS == o.g_EDS && g_Layout == o.g_Layout && g_UndoStack == o.g_UndoStack && g_Label == o.g_Label &&
           g_Bucket == o.g_Bucket && g_EDSPreview == o.g_EDSPreview && g_Units == o.g_Units && g_Grid == o.g_Grid &&
           g_Printer == o.g_Printer && g_Zoom == o.g_Zoom && g_Mickey == o.g_Mickey &&
           g_WorkPalette == o.g_WorkPalette && g_Designer == o.g_Designer;
}

namespace CurrentDocument {
namespace {
DocumentObjects& cur()
{
    static DocumentObjects d;
    return d;
}
}
// The old set is released before the new one is copied in, so objects that only it held are
// destroyed here. Code run by their destructors sees Current() partly emptied.
void PointAt(const DocumentObjects& set) { cur() = set; }
// Takes a snapshot, so it has to be called again after the slots' objects are created or replaced.
void PointAtStandAlone() { cur() = DocumentObjects::StandAlone(); }
const DocumentObjects& Current() { return cur(); }
// Also 0 for the empty set that a reset leaves behind.
int16_t ID() { return cur().ID(); }
}
