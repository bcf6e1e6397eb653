// The page layout's work with the label stock library: opening it, the family and type lists of
// Page Setup, loading, storing, saving, adding and deleting stocks, and the reconcile of a
// document's stock with the library.
#include "print/classLayout.h"

#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/CoreMsgBox.h"
#include "core/classTrace.h"
#include "platform/VbError.h"
#include "platform/jet/JetError.h"
#include "print/LayoutLibrary.h"
#include "print/PrintWindowService.h"
#include "print/modChooseLayout.h"
#include "text/PtText.h"

#include <QFileInfo>

#include <algorithm>

namespace {

void trace(const QString& s)
{
    classTrace& t = classTrace::Current();
    if (t.AreWeLogging())
        t.Log(QStringLiteral("classLayout::") + s);
}

using List = IPageSetupForm::List;
}

QString classLayout::LayoutFile() const
{
    return m_sLayoutFile.isEmpty() ? LayoutLibrary::DefaultPath() : m_sLayoutFile;
}

bool classLayout::IsLibraryOpen() const { return m_dbLayout && m_dbLayout->IsOpen(); }

// Throws instead of returning nothing when no library is open. GetFamilies, SyncDBData and
// LoadDefaultLayout catch the error; the other methods here let it pass to their caller.
LayoutLibrary& classLayout::library()
{
    if (!IsLibraryOpen())
        throw VbError(jet::err::kObjectInvalid, QStringLiteral("The label stock library is not open."),
                      QStringLiteral("classLayout"));
    return *m_dbLayout;
}

// Keeps the flag and the Save button in step. Under g_bPlivant neither changes.
void classLayout::SetLayoutDirty(bool bLayoutDirty)
{
    if (g_bPlivant)
        return;
    m_bLayoutDirty = bLayoutDirty;
    if (m_pForm)
        m_pForm->SetSaveEnabled(bLayoutDirty);
}

// Does nothing while lock changes are disallowed. NewLayout, Delete and UseRollStock rely on this:
// they call InitFrmCtls(true), which asks for a lock, without letting it alter the lock they want.
void classLayout::LockEdits(bool bFlag)
{
    if (IsLockChangeAllowed() && m_pForm)
        m_pForm->SetLockValue(bFlag ? 1 : 0);
}

// Creates the file but does not open it; GetLayoutFile goes on to do that.
void classLayout::CreateLayoutDB()
{
    if (g_bPlivant)
        return;
    const QString path = LayoutFile();
    trace(QStringLiteral("CreateLayoutDB() '") + path + u'\'');
    LayoutLibrary::Create(path);
}

void classLayout::GetLayoutFile()
{
    if (g_bPlivant)
        return;
    const QString path = LayoutFile();
    trace(QStringLiteral("GetLayoutFile() '") + path + u'\'');
    if (!QFileInfo::exists(path)) {
        trace(QStringLiteral("GetLayoutFile() ") + path + QStringLiteral(" does not exist."));
        CreateLayoutDB();
    }
    // The new library is put in m_dbLayout only after Open has returned. If Open throws, the
    // member still holds what it held before.
    auto lib = std::make_shared<LayoutLibrary>();
    lib->Open(path);
    m_dbLayout = std::move(lib);
}

// An empty result can mean no form, no selection or an entry with empty text. GetTypes checks the
// list index as well to tell these apart.
QString classLayout::selectedFamily() const
{
    if (!m_pForm)
        return {};
    const int i = m_pForm->ListIndex(List::Family);
    return i < 0 ? QString() : m_pForm->ListItem(List::Family, i);
}

// The list holds display text made from type and description, so the bare type is looked up in
// m_colTypeDesc, which GetTypes fills along with the list. No selection, or text not found there,
// throws.
QString classLayout::selectedType() const
{
    const int i = m_pForm ? m_pForm->ListIndex(List::Type) : -1;
    const classTypeDesc* td = i < 0 ? nullptr : m_colTypeDesc.Find(m_pForm->ListItem(List::Type, i));
    if (!td)
        throw VbError(jet::err::kItemNotFound, QStringLiteral("No label stock type is selected."),
                      QStringLiteral("classLayout"));
    return td->sType();
}

// Returns the position of sWanted in the refilled list, or -1 if it is absent. The caller makes
// the selection.
int16_t classLayout::GetFamilies(const QString& sWanted)
{
    trace(QStringLiteral("GetFamilies"));
    if (!m_pForm)
        return -1;
    m_pForm->ListClear(List::Family);
    if (g_bPlivant) {
        m_pForm->ListAdd(List::Family, m_sFamily);
        return 0;
    }
    int16_t result = -1;
    QStringList families;
    // A library that is closed or fails to read leaves the list without its families, but the
    // label's own stock can still be added below.
    try {
        families = library().Families(g_lUserLCID);
    } catch (const VbError& e) {
        trace(QStringLiteral("GetFamilies - ") + e.Description());
    }
    // Names that differ only in case count as the same family here, so the own stock adds no
    // second entry for one the library already has.
    if (m_pOwnStock && !families.contains(m_pOwnStock->m_sFamily, Qt::CaseInsensitive))
        families.append(m_pOwnStock->m_sFamily);
    for (const QString& f : families) {
        m_pForm->ListAdd(List::Family, f);
        if (f == sWanted)
            result = static_cast<int16_t>(m_pForm->ListCount(List::Family) - 1);
    }
    return result;
}

// Depends on the family selected in the form, so the family list must be filled and selected
// first. Like GetFamilies, it returns a position or -1 and selects nothing.
int16_t classLayout::GetTypes(const QString& sWanted)
{
    trace(QStringLiteral("GetTypes"));
    if (!m_pForm)
        return -1;
    m_pForm->ListClear(List::Type);
    if (g_bPlivant) {
        m_pForm->ListAdd(List::Type, m_sType);
        return 0;
    }
    // Cleared together with the list, since selectedType translates list text through this
    // collection and old entries would give types of another family.
    m_colTypeDesc.Clear();
    int16_t result = -1;
    const QString family = selectedFamily();
    // With no family selected the type list stays empty. A selected family whose name is empty
    // still goes on to the library.
    if (family.isEmpty() && m_pForm->ListIndex(List::Family) < 0)
        return result;
    // The types of every locale; each loads the row of the user's locale.
    QList<LayoutStockType> types = library().Types(family);
    if (m_pOwnStock && m_pOwnStock->m_sFamily == family) {
        // The label's own stock is listed as the label has it.
        const auto own = std::find_if(types.begin(), types.end(),
                                      [this](const LayoutStockType& t) { return t.sType == m_pOwnStock->m_sType; });
        if (own == types.end())
            types.append(LayoutStockType{m_pOwnStock->m_sType, m_pOwnStock->m_sDesc});
        else
            own->sDesc = m_pOwnStock->m_sDesc;
    }
    for (const LayoutStockType& t : types) {
        if (!m_colTypeDesc.Add(t.sType, t.sDesc))
            continue;   // a second entry with the same display text
        m_pForm->ListAdd(List::Type, fnTypeDisplayText(t.sType, t.sDesc));
        if (t.sType == sWanted)
            result = static_cast<int16_t>(m_pForm->ListCount(List::Type) - 1);
    }
    return result;
}

// Loads the selected stock into this layout and then into the form. The sources are tried in
// order: the label's own stock, the row of the user's locale, a row of another locale. If none has
// it, both layout and form stay as they are.
void classLayout::GetDetails()
{
    trace(QStringLiteral("GetDetails"));
    if (g_bPlivant) {
        RestoreDetails();
        return;
    }
    const QString family = selectedFamily();
    const QString type = selectedType();
    // The own stock goes before a library row of the same names, so its values are the ones the
    // label carries.
    if (isOwnStock(family, type)) {
        TakeStoredValues(*m_pOwnStock);
        RestoreDetails();
        return;
    }
    classLayout row;
    const int n = library().Find(family, type, g_lUserLCID, &row);
    // A type the list offers from another locale only loads that locale's row: the names shown
    // never go with the previous stock's values.
    if (n == 0 && library().FindForSync(family, type, row) == 0)
        return;
    TakeStoredValues(row);
    RestoreDetails();
    // With several matching rows the values are already loaded and shown; the message only tells
    // the user that the stock is not unique.
    if (n > 1)
        CoreMsgBox::Show(PtText(PtId::ID_CLS_LAYOUT_WARN_MULT_RECORDS) + QStringLiteral(" [ ") + family + QStringLiteral(", ") +
                             type + QStringLiteral("].") + PtText(PtId::ID_CLS_LAYOUT_NOT_NORMAL),
                         CoreMsgBox::vbQuestion | CoreMsgBox::vbOKOnly, PtText(PtId::ID_CLS_LAYOUT_DUP_LAYOUT_FOUND));
}

void classLayout::RestoreDetails()
{
    trace(QStringLiteral("RestoreDetails"));
    if (!m_pForm)
        return;
    m_pForm->SetDescText(m_sDesc);
    PageSetupValues& v = m_pForm->ShownValues();
    v.nAcross = m_nAcross;
    v.nDown = m_nDown;
    // The members are in inches, so the edit units are set to 5 while they are copied to the form.
    // UpdateUnits then converts from 5 to the units in use: a width of 4 shows as 101.6 in
    // millimetres. Without the switch the factor would be 1 and the form would show 4 mm.
    const int16_t nUnits = GetEditUnits();
    SetEditUnits(5);
    v.fLabelWidth = m_fLabelWidth;
    v.fLabelHeight = m_fLabelHeight;
    v.fMarginTop = m_fMarginTop;
    v.fMarginLeft = m_fMarginLeft;
    v.fSpaceHorz = m_fSpaceHorz;
    v.fSpaceVert = m_fSpaceVert;
    m_pForm->SetRoundedValue(m_bRoundedBorder ? 1 : 0);
    UpdateUnits(nUnits);
}

// The reverse of RestoreDetails: it takes the form's values into the layout, with lengths turned
// back into inches. From millimetres the factor is 1 / 25.4, so 101.6 is stored as 4.
void classLayout::StoreDetails()
{
    trace(QStringLiteral("StoreDetails"));
    if (g_bPlivant || !m_pForm)
        return;
    const float f = CalcUnitsFactor(5);
    // Where a list has no selection, the layout keeps the family or type it had.
    const int fi = m_pForm->ListIndex(List::Family);
    if (fi >= 0)
        m_sFamily = m_pForm->ListItem(List::Family, fi);
    const int ti = m_pForm->ListIndex(List::Type);
    if (ti >= 0) {
        const QString shown = m_pForm->ListItem(List::Type, ti);
        // List text unknown to m_colTypeDesc is taken as the type itself.
        const classTypeDesc* td = m_colTypeDesc.Find(shown);
        m_sType = td ? td->sType() : shown;
    }
    m_sDesc = m_pForm->DescText();
    const PageSetupValues& v = m_pForm->ShownValues();
    m_nAcross = v.nAcross;
    m_nDown = v.nDown;
    StoreConverted(m_fMarginTop, v.fMarginTop, f);
    StoreConverted(m_fMarginLeft, v.fMarginLeft, f);
    StoreConverted(m_fSpaceHorz, v.fSpaceHorz, f);
    StoreConverted(m_fSpaceVert, v.fSpaceVert, f);
    StoreConverted(m_fLabelWidth, v.fLabelWidth, f);
    StoreConverted(m_fLabelHeight, v.fLabelHeight, f);
    m_bRoundedBorder = m_pForm->RoundedValue() == 1;
}

// Writes the members, not the form, so StoreDetails must run first if shown edits are to be saved.
void classLayout::SaveLayout()
{
    trace(QStringLiteral("SaveLayout"));
    if (g_bPlivant)
        return;
    library().Save(*this, g_lUserLCID);
    // Once saved, the stock is in the library and the separate copy is no longer needed for the
    // lists. If Save throws, the copy and the dirty flag both remain.
    if (isOwnStock(m_sFamily, m_sType))
        m_pOwnStock.reset();
    SetLayoutDirty(false);
}

bool classLayout::isOwnStock(const QString& sFamily, const QString& sType) const
{
    return m_pOwnStock && m_pOwnStock->m_sFamily == sFamily && m_pOwnStock->m_sType == sType;
}

// Asks for names until they are new or the user gives up, then saves the shown values under them
// and leaves the new stock open for editing.
void classLayout::NewLayout()
{
    trace(QStringLiteral("NewLayout"));
    if (g_bPlivant || !m_pForm)
        return;
    QStringList families;
    for (int i = 0; i < m_pForm->ListCount(List::Family); ++i)
        families << m_pForm->ListItem(List::Family, i);
    QString proposed = m_sFamily;
    QString family, type, desc;
    for (;;) {
        // Offers the family last proposed; one not in the list gives index 0, and an empty list
        // gives -1.
        const int selected = families.isEmpty() ? -1 : std::max<int>(0, int(families.indexOf(proposed)));
        // The answers come back through these properties, so they are emptied first to keep an
        // earlier round's names out of this one.
        NewFamily(QString());
        NewType(QString());
        NewDesc(QString());
        if (!PrintWindowService::Current().NewLayout(*this, families, selected))
            NewFamily(QStringLiteral("-")), NewType(QStringLiteral("-")), NewDesc(QStringLiteral("-"));
        family = NewFamily().toString();
        type = NewType().toString();
        desc = NewDesc().toString();
        // A dash for both family and type marks a cancelled dialog; a dash in only one of them is
        // taken as a name.
        if (family == QStringLiteral("-") && type == QStringLiteral("-"))
            return;
        // The kind selects the message in NewLayoutError: 0 for a blank name, 1 for a stock the
        // library already has, 2 for a quote mark in a name. A pair that passes every test leaves
        // the loop.
        int16_t kind;
        auto quoted = [](const QString& s) { return s.contains(u'\'') || s.contains(u'"'); };
        if (family.isEmpty() || type.isEmpty())
            kind = 0;
        else if (quoted(family) || quoted(type))
            kind = 2;
        else if (library().Find(family, type, g_lUserLCID, nullptr) == 0)
            break;
        else
            kind = 1;
        // OK in the message asks again with the family just typed; Cancel ends without saving.
        if (!NewLayoutError(kind, family, type))
            return;
        proposed = family;
    }
    // The new stock starts from the values shown now.
    StoreDetails();
    // Set after StoreDetails, which has just filled these three members from the form with the old
    // stock's names and description.
    m_sFamily = family;
    m_sType = type;
    m_sDesc = desc;
    SaveLayout();
    // InitFrmCtls(true) would lock the fields, so lock changes are held off during the refill and
    // the fields are then unlocked for the new stock.
    SetLockChangeAllowed(false);
    InitFrmCtls(true);
    SetLockChangeAllowed(true);
    LockEdits(false);
}

// Returns true if the user wants to try again, false on Cancel.
bool classLayout::NewLayoutError(int16_t nKind, const QString&, const QString&)
{
    const PtId id = nKind == 0   ? PtId::ID_CLS_LAYOUT_FAMILY_TYPE_BLANK
                    : nKind == 1 ? PtId::ID_CLS_LAYOUT_LAYOUT_EXISTS
                                 : PtId::ID_CLS_LAYOUT_LAYOUT_SPECIFIED;
    return CoreMsgBox::Show(PtText(id), CoreMsgBox::vbInformation | CoreMsgBox::vbOKCancel,
                            PtText(PtId::ID_CLS_LAYOUT_INVALID_FAMILY_TYPE)) != CoreMsgBox::vbCancel;
}

void classLayout::Delete()
{
    trace(QStringLiteral("Delete"));
    if (g_bPlivant || !m_pForm)
        return;
    // Gives the text as listed, for the question only. The deletion itself uses selectedType,
    // which returns the bare type.
    auto shown = [this](List l) {
        const int i = m_pForm->ListIndex(l);
        return i < 0 ? QString() : m_pForm->ListItem(l, i);
    };
    const QString text = PtText(PtId::ID_CLS_LAYOUT_DELETING_LAYOUT_FILE) + QStringLiteral(" [") + shown(List::Family) +
                         QStringLiteral(", ") + shown(List::Type) + QStringLiteral("].  ") +
                         PtText(PtId::ID_CLS_LAYOUT_CONTINUE) + QStringLiteral("\r\n\r\n") +
                         PtText(PtId::ID_CLS_LAYOUT_DELETE_CANNOT_BE_CANCELED);
    // The second button, No, is the default, so pressing Enter at once deletes nothing.
    if (CoreMsgBox::Show(text, CoreMsgBox::vbQuestion | CoreMsgBox::vbYesNo | CoreMsgBox::vbDefaultButton2,
                         PtText(PtId::ID_CLS_LAYOUT_DELETE_LAYOUT)) != CoreMsgBox::vbYes)
        return;
    // Every locale's rows, the seed rows too: the seed copy cannot bring the stock back.
    library().Delete(selectedFamily(), selectedType());
    // The lock is set while changes are still allowed. The refill then finds the deleted stock
    // gone from the library and falls back to a first entry where a name is missing.
    LockEdits(true);
    SetLockChangeAllowed(false);
    InitFrmCtls(true);
    SetLockChangeAllowed(true);
}

// Ends in one of four ways: the stock is unknown and is saved to the library, both sides agree and
// nothing changes, the label's values overwrite the row, or the row's values replace the label's.
void classLayout::SyncDBData(const QString& sCfgFName)
{
    trace(QStringLiteral("SyncDBData"));
    if (g_bPlivant)
        return;
    try {
        LayoutLibrary& lib = library();
        classLayout row;
        const int32_t found = lib.FindForSync(m_sFamily, m_sType, row);
        if (found == 0) {
            // The document's stock becomes a stock of the user's locale.
            trace(QStringLiteral("SyncDBData - no match in layout DB"));
            SaveLayout();
            return;
        }
        trace(QStringLiteral("SyncDBData - match in layout DB"));
        classLayout second;
        // The copy gets the document's family and type, so only the other values can make the two
        // differ.
        second.TakeStoredValues(row);
        second.SetFamily(m_sFamily);
        second.SetType(m_sType);
        if (second.CompareMeTo(*this))
            return;
        trace(QStringLiteral("SyncDBData - not in sync"));
        const int16_t r = modChooseLayout::ChooseLayout(
            second, PtText(PtId::ID_CLS_LAYOUT_TITLE), *this,
            COMutils::FileNameFromPath(sCfgFName) + u' ' + PtText(PtId::ID_CLS_LAYOUT_LAYOUT), 1);
        // Only the answer 2 keeps the label's values; any other answer takes the library's.
        if (r == 2) {
            trace(QStringLiteral("SyncDBData - mod layout to match label"));
            // The label's values replace the row found, whatever its locale.
            lib.OverwriteFound(*this);
        } else {
            trace(QStringLiteral("SyncDBData - mod label to match layout"));
            second.SetFamily(m_sFamily);
            second.SetType(m_sType);
            TakeStoredValues(second);
        }
    } catch (const VbError& e) {
        // A library error is logged and goes no further, so InitForm still fills the dialog.
        classTrace::Current().SysError(QStringLiteral("classLayout::SyncDBData"), TraceErr::FromVbError(e), false);
    }
}

QString classLayout::RollFamily() { return QStringLiteral("Thermal Roll"); }

// Width and height are in inches, like the other stored lengths. The type name is built from them
// with up to five significant digits and no trailing zeros: 4 and 6 give "4 x 6 in", 2.25 and 1
// give "2.25 x 1 in".
void classLayout::UseRollStock(float fWidth, float fHeight)
{
    trace(QStringLiteral("UseRollStock"));
    const auto inches = [](float f) { return QString::number(double(f), 'g', 5); };
    m_sFamily = RollFamily();
    m_sType = inches(fWidth) + QStringLiteral(" x ") + inches(fHeight) + QStringLiteral(" in");
    m_sDesc = QStringLiteral("1 label across the roll");
    m_nAcross = 1;
    m_nDown = 1;
    m_fMarginTop = 0.0f;
    m_fMarginLeft = 0.0f;
    // One label across and down: no space between labels, as the fields show and the file keeps.
    m_fSpaceHorz = 0.0f;
    m_fSpaceVert = 0.0f;
    m_fLabelWidth = fWidth;
    m_fLabelHeight = fHeight;
    // A copy of this stock is kept apart from the library, so that GetFamilies and GetTypes can
    // list it and GetDetails can load it without a saved row. SaveLayout drops it once the stock
    // is stored.
    m_pOwnStock = std::make_shared<classLayout>();
    m_pOwnStock->TakeStoredValues(*this);
    if (!m_pForm)
        return;
    // The refill must leave the lock as it was, so the lock request in InitFrmCtls(true) is held
    // off.
    SetLockChangeAllowed(false);
    InitFrmCtls(true);
    SetLockChangeAllowed(true);
    // Draws the preview even if the form is not shown yet.
    Refresh(true);
}

// Opens the library if needed, then takes the default stock of the user's locale. If there is
// none, this layout's present values are saved as a stock instead. An error is logged, and the
// layout stays usable with the values it has.
void classLayout::LoadDefaultLayout()
{
    if (g_bPlivant)
        return;
    try {
        if (!IsLibraryOpen())
            GetLayoutFile();
        // Seeding comes before the search, so that FindDefault can find rows the seeding adds for
        // this locale.
        library().SeedLocale(g_lUserLCID);
        classLayout row;
        if (library().FindDefault(g_lUserLCID, row))
            TakeStoredValues(row);
        else
            SaveLayout();
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("classLayout::LoadDefaultLayout"), TraceErr::FromVbError(e),
                                       false);
    }
}
