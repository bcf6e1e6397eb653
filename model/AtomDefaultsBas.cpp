/*
 * Keeps one style template list in memory, created on demand, and mirrors it in a database file.
 * Setup replaces the list and fills it from the file; restoring changes the list first and then
 * rewrites the file from all of it. AtomDef_StoreTemplate alters memory only, so its caller has to
 * follow with AtomDef_CreateFile, as AtomDef_SaveSelected does after its last store. References
 * and pointers into the list die when setup, release or the program-state reset drops it.
 */
#include "model/AtomDefaultsBas.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/ResetToStart.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "text/PtText.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <iterator>
#include <memory>

namespace AtomDefaultsBas {

namespace {
std::unique_ptr<classAtomCol> g_list;
QString g_fileName;
// Part of the program-state reset: the program's own file, and no list until one is asked for.
const bool kFileNameReset = Services::ResetToStart(g_fileName);
// The comma expression registers the reset during static initialisation and yields true only to
// give the constant a value.
const bool kListReset = (Services::OnReset([] { g_list.reset(); }, Services::ResetOrder::Objects), true);

void Trace(const QString& s) { classTrace::Current().Log(QStringLiteral("AtomDefaultsBas") + s); }

void Tell(const QString& text, int icon = 0)
{
    DialogService::Current().MsgBox(text, Vb::vbOKOnly | icon, AppInfo::ProgramTitle());
}
}

classAtomCol& clsAtomDef()
{
    // Creating the list here means callers never meet a null one, even after a release or reset;
    // it is then empty, not reloaded from the file.
    if (!g_list)
        g_list = std::make_unique<classAtomCol>();
    return *g_list;
}

void SetFileNameForTests(const QString& path) { g_fileName = path; }

QString AtomDef_FileName()
{
    return g_fileName.isEmpty() ? Folders::DataFile(QStringLiteral("Default.lat")) : g_fileName;
}

void AtomDef_Setup()
{
    Trace(QStringLiteral("AtomDef_Setup()"));
    // A new list drops whatever an earlier setup loaded. The result of the read below is ignored,
    // so a missing file simply leaves no templates.
    g_list = std::make_unique<classAtomCol>();
    Trace(QStringLiteral("AtomDef_Setup() calling AtomDef_OpenFile()"));
    AtomDef_OpenFile();
}

void AtomDef_Release() { g_list.reset(); }

int16_t AtomDef_OpenFile()
{
    Trace(QStringLiteral("AtomDef_OpenFile() Begin"));
    const QString file = AtomDef_FileName();
    Trace(QStringLiteral("AtomDef_OpenFile() checking file existence"));
    if (!QFileInfo(file).isFile())
        return 9999;
    try {
        Trace(QStringLiteral("AtomDef_OpenFile() calling OpenDatabase()"));
        jet::Database db = jet::Database::Open(file, {.exclusive = true});
        Trace(QStringLiteral("AtomDef_OpenFile() after calling OpenDatabase()"));
        Trace(QStringLiteral("AtomDef_OpenFile() calling clsAtomDef.OpenData()"));
        clsAtomDef().OpenData(db, kAtomTblTemplate);
        Trace(QStringLiteral("AtomDef_OpenFile() after calling clsAtomDef.OpenData()"));
        db.Close();
        Trace(QStringLiteral("AtomDef_OpenFile() End"));
        return 0;
    } catch (const VbError& e) {
        Trace(QStringLiteral("AtomDef_OpenFile() error handler..."));
        const QString text = PtText("ID_BAS_ATOMDEF_ERROR_DEF_TEMPLATE_FILE") + QStringLiteral(".  (") + file
            + QStringLiteral(")  ") + PtText("ID_BAS_ATOMDEF_FILE_NOT_VALID_FOR_APP") + QStringLiteral(".\r\n\r\n")
            + PtText("ID_ERROR_WORD") + QLatin1Char('=') + QString::number(e.Number()) + QLatin1Char(' ') + e.Description();
        DialogService::Current().MsgBox(text, Vb::vbOKOnly, PtText("ID_BAS_ATOMDEF_INVALID_DEF_TEMPLATE_FILE"));
        const int32_t n = e.Number();
        // 0 and 9999 already mean "read" and "no file", and the result has only 16 bits, so a
        // number that would collide or not fit becomes 3343. For example, 65536 would be cut to 0
        // and pass for success, while 3000 is returned unchanged.
        return static_cast<int16_t>(n <= 0 || n > 32767 || n == 9999 ? 3343 : n);
    }
}

bool AtomDef_CreateFile()
{
    const QString file = AtomDef_FileName();
    try {
        // The rows are written inside a transaction, so the commit has to come before the callback
        // returns. A VbError from any step skips SavedOK and ends in the handler, which logs it
        // and returns false so that callers hold back their success notices.
        jet::ReplaceDatabase(file, [](jet::Database& db) {
            jet::Transaction trans(db);
            clsAtomDef().SaveData(db, kAtomTblTemplate);
            trans.Commit();
        });
        clsAtomDef().SavedOK();
        return true;
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("Error creating file: '") + file + QLatin1Char('\''),
                                       TraceErr::FromVbError(e));
        return false;
    }
}

bool AtomDef_RestoreAll()
{
    // Memory is emptied before the file is written, so after a failed write the templates are gone
    // from the list although the old file still holds them.
    clsAtomDef().DeleteAll(false, true);
    if (!AtomDef_CreateFile())
        return false;
    Tell(PtText("ID_BAS_ATOMDEF_OBJSTYLE_RESTORED"));
    return true;
}

bool AtomDef_RestoreType(int16_t nKind)
{
    classAtomCol& list = clsAtomDef();
    bool removed = false;
    // Starts true because a kind without a template needs no write: the notice then still appears,
    // but the result is false as nothing was removed.
    bool written = true;
    for (int i = 1; i <= list.Count(); ++i) {
        if (list.Item(i)->AtomType() == nKind) {
            // Leaving the loop right after the removal keeps the shifted positions from mattering;
            // a second template of the same kind would stay.
            list.Remove(i);
            removed = true;
            written = AtomDef_CreateFile();
            break;
        }
    }
    // A failed write was reported; no "restored" notice then.
    if (written)
        Tell(PtText("ID_BAS_ATOMDEF_SETTINGS_HAVE_BEEN_RESTORED") + QStringLiteral(" (") + Globals1::fnbAtomStr(nKind)
                 + QLatin1Char(')'),
             Vb::vbInformation);
    return removed && written;
}

SavedTypes AtomDef_GetSavedTypes()
{
    SavedTypes t;
    classAtomCol& list = clsAtomDef();
    for (int i = 1; i <= list.Count(); ++i) {
        // Stays null for a type outside the six below, so such an entry sets neither a flag nor
        // t.any.
        bool* flag = nullptr;
        switch (list.Item(i)->AtomType()) {
        case 5: flag = &t.text; break;
        case 6: flag = &t.barcode; break;
        case 2: flag = &t.rectangle; break;
        case 1: flag = &t.line; break;
        case 4: flag = &t.ellipse; break;
        case 7: flag = &t.picture; break;
        default: break;
        }
        if (flag) {
            *flag = true;
            t.any = true;
        }
    }
    return t;
}

// The pointer refers to the list's own object, so callers may change the template through it but
// must not keep it once the list changes.
classAtom* TemplateFor(int16_t nKind)
{
    classAtomCol& list = clsAtomDef();
    for (int i = 1; i <= list.Count(); ++i) {
        classAtom* a = list.AtomAt(i);
        if (a && a->GetType() == nKind)
            return a;
    }
    return nullptr;
}

void AtomDef_ApplyTemplate(classAtom& newAtom)
{
    // Tests the pointer instead of calling clsAtomDef, which would create an empty list just to
    // find nothing in it.
    if (!g_list)
        return;
    if (const classAtom* t = TemplateFor(newAtom.GetType())) {
        // The document the object belongs to is its own, not the template's.
        const int16_t nInternalID = newAtom.InternalID();
        newAtom.EquateMeTo(*t, false, true);
        newAtom.InternalID(nInternalID);
    }
}

void AtomDef_StoreTemplate(int16_t nKind, const classAtom& atom)
{
    classAtomCol& list = clsAtomDef();
    bool found = false;
    for (int i = 1; i <= list.Count(); ++i) {
        classAtom* a = list.AtomAt(i);
        if (a && a->GetType() == nKind) {
            a->EquateMeTo(atom, true, true);
            // The full copy also brings over the source's document identity and selection, so both
            // are set back: the template belongs to this list and is never left selected.
            a->InternalID(list.InternalID());
            a->SelectMe(false, 0);
            found = true;
        }
    }
    if (!found) {
        if (classAtom* copy = list.CopyAndAddAtom(atom))
            copy->SelectMe(false, 0);
    }
    list.SetDirty(true);
}

// Works in two passes, since whether a kind may be stored is known only once all selected objects
// are counted. Neither pass changes the selection or the objects in the passed list.
bool AtomDef_SaveSelected(const classAtomCol& list)
{
    // Selected objects per template kind; circles have no template.
    const int16_t kinds[] = {AtomKind::Line, AtomKind::Rectangle, AtomKind::Ellipse, AtomKind::Text, AtomKind::Devezor,
                             AtomKind::Picture};
    QHash<int16_t, int> count;
    int total = 0;
    for (int i = 1; i <= list.Count(); ++i) {
        const classAtom* a = list.AtomAt(i);
        if (!a || !a->IsSelected() || std::find(std::begin(kinds), std::end(kinds), a->GetType()) == std::end(kinds))
            continue;
        ++count[a->GetType()];
        ++total;
    }
    if (total == 0) {
        Tell(PtText("ID_BAS_ATOMDEF_SELECT_OBJ_SAVE_OBJSTYLE"));
        return false;
    }
    bool tooMany = false, anySingle = false;
    // With two texts and one line selected, the counts are 2 and 1: both flags become true, the
    // user is told about the surplus, and the line is still stored. With only the two texts, the
    // message appears and nothing is stored.
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        tooMany = tooMany || it.value() > 1;
        anySingle = anySingle || it.value() == 1;
    }
    if (tooMany)
        Tell(PtText("ID_BAS_ATOMDEF_TOO_MANY_OBJS_SELECTED") + QStringLiteral("\r\n\r\n")
             + PtText("ID_BAS_ATOMDEF_IN_ORDER_TO_SAVE_SELECT"));
    if (!anySingle)
        return false;
    for (int i = 1; i <= list.Count(); ++i) {
        const classAtom* a = list.AtomAt(i);
        // A selected object of a kind left out of the count, such as a circle, reads as 0 here and
        // is passed over.
        if (a && a->IsSelected() && count.value(a->GetType()) == 1)
            AtomDef_StoreTemplate(a->GetType(), *a);
    }
    // A failed write was reported; the templates stay in memory, but no
    // "saved" notice follows.
    if (!AtomDef_CreateFile())
        return false;
    Tell(PtText("ID_BAS_ATOMDEF_SETTINGS_HAVE_BEEN_SAVED"));
    return true;
}

}
