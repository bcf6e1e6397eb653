#include "core/ProgramObjects.h"

#include <QHash>

namespace ProgramObjects {
namespace {
std::map<QString, Factory>& factories()
{
    static std::map<QString, Factory> f;
    return f;
}
std::map<QString, DocumentIdSetter>& idSetters()
{
    static std::map<QString, DocumentIdSetter> f;
    return f;
}
QList<std::pair<QString, std::shared_ptr<void>>>& objects()
{
    static QList<std::pair<QString, std::shared_ptr<void>>> o;
    return o;
}
}

const QList<Entry>& Table()
{
    static const QList<Entry> t = {
        {6, "g_Boss", "classBoss", nullptr},
        {7, "g_PBagListMem", "classNWPPBagList", nullptr},
        {8, "g_PBagList", "classNWPPBagList", nullptr},
        {9, "g_CustomListMgr", "classCustomListMgr", nullptr},
        {10, "g_EXPList", "classEXPList", nullptr},
        {11, "g_GUIContext", "classGUIContext", nullptr},
        {12, "g_LabelWizardWindow", "classLabelWizard_Window", nullptr},
        {13, "g_LayoutStag", "classLayout", "g_Layout"},
        {14, "g_PBoss", "classPBoss", nullptr},
        {15, "g_Clippy", "classClippy", nullptr},
        {16, "g_Recent", "classRecent", nullptr},
        {17, "g_Prop", "classProp", nullptr},
        {18, "g_LTMgr", "classLTMgr", nullptr},
        {19, "g_ToolBox", "classToolBox", nullptr},
        {20, "g_UndoStackStag", "classUndo", "g_UndoStack"},
        {21, "g_LabelStag", "classLabel", "g_Label"},
        {22, "g_BucketStag", "classAtomCol", "g_Bucket"},
        {23, "g_EDSPreviewStag", "classEDSPreview", "g_EDSPreview"},
        {24, "g_UnitsStag", "classUnits", "g_Units"},
        {25, "g_GridStag", "classGrid", "g_Grid"},
        {26, "g_PrinterStag", "classPrinterMDI", "g_Printer"},
        {27, "g_ZoomStag", "classZoom", "g_Zoom"},
        {28, "g_MickeyStag", "classMickey", "g_Mickey"},
        {29, "g_WorkPaletteStag", "classWorkingPalette", "g_WorkPalette"},
        {30, "g_DesignerStag", "classDesigner", "g_Designer"},
    };
    return t;
}

void RegisterFactory(const QString& sGlobal, Factory factory) { factories()[sGlobal] = std::move(factory); }

bool HasFactory(const QString& sGlobal) { return factories().count(sGlobal) != 0; }

void ClearFactories() { factories().clear(); }

void RegisterDocumentIdSetter(const QString& sGlobal, DocumentIdSetter setter)
{
    idSetters()[sGlobal] = std::move(setter);
}

void SetDocumentId(const QString& sGlobal, void* object, int16_t nID)
{
    auto it = idSetters().find(sGlobal);
    if (object && it != idSetters().end() && it->second)
        it->second(object, nID);
}

CreateResult CreateAll(const std::function<void(const QString&)>& onFailure)
{
    CreateResult r;
    for (const Entry& e : Table()) {
        const QString g = QString::fromLatin1(e.sGlobal);
        auto it = factories().find(g);
        if (it == factories().end() || !it->second) {
            r.unavailable << g;
            continue;
        }
        try {
            std::shared_ptr<void> p = it->second();
            if (!p) {
                r.unavailable << g;
                continue;
            }
            objects().append({g, std::move(p)});
            r.created << g;
        } catch (...) {
            if (onFailure)
                onFailure(g);
        }
    }
    return r;
}

bool CreateOne(const QString& sGlobal)
{
    auto it = factories().find(sGlobal);
    if (it == factories().end() || !it->second)
        return false;
    std::shared_ptr<void> p = it->second();
    if (!p)
        return false;
    objects().append({sGlobal, std::move(p)});
    return true;
}

void ReleaseAll()
{
    auto& o = objects();
    while (!o.isEmpty())
        o.removeLast();
}

std::shared_ptr<void> Get(const QString& sGlobal)
{
    for (const auto& [name, p] : objects())
        if (name == sGlobal)
            return p;
    return {};
}

std::shared_ptr<void> Make(const QString& sGlobal)
{
    auto it = factories().find(sGlobal);
    return (it == factories().end() || !it->second) ? nullptr : it->second();
}

}

// g_EDS's stand-alone object is made by start-up before the table (object 5).
const QStringList& DocumentObjects::Names()
{
    static const QStringList n = {"g_EDS",   "g_Layout", "g_UndoStack", "g_Label",   "g_Bucket",
                                  "g_EDSPreview", "g_Units", "g_Grid", "g_Printer", "g_Zoom",
                                  "g_Mickey", "g_WorkPalette", "g_Designer"};
    return n;
}

DocumentObjects DocumentObjects::StandAlone()
{
    DocumentObjects d;
    d.Set(QStringLiteral("g_EDS"), ProgramObjects::Get(QStringLiteral("g_EDSStag")));
    for (const auto& e : ProgramObjects::Table())
        if (e.sCurrent)
            d.Set(QString::fromLatin1(e.sCurrent), ProgramObjects::Get(QString::fromLatin1(e.sGlobal)));
    return d;
}

QString DocumentObjects::StandAloneGlobal(const QString& sCurrent) { return sCurrent + QStringLiteral("Stag"); }

DocumentObjects DocumentObjects::NewForDocument(int16_t nID)
{
    static const QStringList order = {"g_Label",  "g_Bucket", "g_Units",       "g_Grid",      "g_Zoom",
                                      "g_Mickey", "g_WorkPalette", "g_Designer", "g_EDSPreview", "g_EDS",
                                      "g_UndoStack", "g_Printer", "g_Layout"};
    DocumentObjects d;
    d.m_nID = nID;
    for (const QString& r : order) {
        std::shared_ptr<void> p = ProgramObjects::Make(StandAloneGlobal(r));
        ProgramObjects::SetDocumentId(StandAloneGlobal(r), p.get(), nID);
        d.Set(r, std::move(p));
    }
    return d;
}

std::shared_ptr<void> DocumentObjects::Get(const QString& sCurrent) const
{
    auto it = m_refs.find(sCurrent);
    return it == m_refs.end() ? nullptr : it->second;
}

void DocumentObjects::Set(const QString& sCurrent, std::shared_ptr<void> p) { m_refs[sCurrent] = std::move(p); }

namespace CurrentDocument {
namespace {
DocumentObjects& cur()
{
    static DocumentObjects d;
    return d;
}
}
void PointAt(const DocumentObjects& set) { cur() = set; }
void PointAtStandAlone() { cur() = DocumentObjects::StandAlone(); }
const DocumentObjects& Current() { return cur(); }
int16_t ID() { return cur().ID(); }
std::shared_ptr<void> Ref(const QString& sCurrent) { return cur().Get(sCurrent); }
}
