/*
 * Stores thermal-printer settings in memory and, for a bag that uses the disk, in one database
 * table. Persist and Retrieve find an entry by class, printer name and property, and the typed
 * methods are thin wrappers around them. The file is read lazily by PBag_OpenFile, and a save
 * writes the complete list into a replacement file. Each entry's dirty flag links the two: it
 * decides whether PBag_SaveFile writes, and which changes are laid over the file's contents when a
 * late load succeeds.
 */
#include "printers/classNWPPBagList.h"

#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "printers/NWP_Ini_Bas.h"
#include "text/PtText.h"

#include <QFile>

namespace {
const QString kPre = QStringLiteral("classNWPPBagList::");
const QString kItem = QStringLiteral("classNWPPBagItem::");

void trace(const QString& s) { classTrace::Current().Log(s); }

// Printer names are matched through this function, so "Label" and "LABEL" share their settings.
bool sameName(const QString& a, const QString& b) { return a.toUpper() == b.toUpper(); }

// Shortest decimal form, no leading zero before the point (.5).
QString num(double v)
{
    // Nine significant digits show a float closely enough to tell it from its neighbours: 0.5
    // gives .5 and -0.25 gives -.25, but a float 0.1 gives .100000001.
    QString s = QString::number(v, 'g', 9);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}
}

// ---------------- classNWPPBagItem ----------------

bool classNWPPBagItem::PBAG_Exists(const jet::Database& db) { return db.TableExists(PBAG_TblName()); }

void classNWPPBagItem::PBAG_Create(jet::Database& db)
{
    trace(kItem + QStringLiteral("PBAG_Create()..."));
    using jet::DataType;
    jet::FieldDef printer{QStringLiteral("sPrinterName"), DataType::Text, 255};
    printer.allowZeroLength = false;
    jet::FieldDef sval{QStringLiteral("sVal"), DataType::Text, 255};
    // Entries that hold a number carry an empty text, so this column has to accept one, unlike the
    // printer name.
    sval.allowZeroLength = true;
    db.CreateTable(PBAG_TblName(), {jet::FieldDef{QStringLiteral("nClassID"), DataType::Integer}, printer,
                                    jet::FieldDef{QStringLiteral("nPropID"), DataType::Integer},
                                    jet::FieldDef{QStringLiteral("lVal"), DataType::Long},
                                    jet::FieldDef{QStringLiteral("fVal"), DataType::Single}, sval});
}

void classNWPPBagItem::PBAG_SaveData(jet::Recordset& rs)
{
    trace(kItem + QStringLiteral("PBAG_SaveData()..."));
    rs.AddNew();
    rs[QStringLiteral("nClassID")] = QVariant(m_nClassID);
    rs[QStringLiteral("sPrinterName")] = QVariant(m_sPrinterName);
    rs[QStringLiteral("nPropID")] = QVariant(m_nPropID);
    rs[QStringLiteral("lVal")] = QVariant(m_lVal);
    rs[QStringLiteral("fVal")] = QVariant(m_fVal);
    rs[QStringLiteral("sVal")] = QVariant(m_sVal);
    rs.Update();
}

void classNWPPBagItem::PBAG_OpenData(const jet::Recordset& rs)
{
    // A column that cannot be read leaves its field at the initial value.
    auto get = [&rs](const char* name) -> QVariant {
        // Only a VbError is absorbed here. Other exceptions pass on to PBag_OpenFile, which then
        // gives up the whole load.
        try {
            return rs.Fields(QString::fromLatin1(name)).Value();
        } catch (const VbError&) {
            return {};
        }
    };
    // The members are assigned directly and not through the setters, which would mark the entry as
    // changed; what was just read matches the file and starts clean.
    m_nClassID = int16_t(get("nClassID").toInt());
    m_sPrinterName = get("sPrinterName").toString();
    m_nPropID = int16_t(get("nPropID").toInt());
    m_lVal = get("lVal").toInt();
    m_fVal = get("fVal").toFloat();
    m_sVal = get("sVal").toString();
    m_bDirty = false;
    trace(kItem + QStringLiteral("OpenData() ClassID=") + NWP_BAS::GetPLangName(m_nClassID) +
          QStringLiteral(", Printer='") + m_sPrinterName + QStringLiteral("', PropID=") + QString::number(m_nPropID) +
          QStringLiteral(", lVal=") + QString::number(m_lVal) + QStringLiteral(", fVal=") + num(m_fVal) +
          QStringLiteral(", sVal='") + m_sVal + QStringLiteral("'"));
}

// ---------------- classNWPPBagList ----------------

QString classNWPPBagList::PBag_FullName(bool bReal) const
{
    return Folders::DataFile(bReal ? m_sFNameReal : m_sFNameTemp);
}

// Returns 0 at once for a memory bag or when the file is already loaded, so callers can run it
// before each use. After a failure m_bLoaded stays false, and the next use tries again.
int16_t classNWPPBagList::PBag_OpenFile()
{
    if (!m_bUseHardDisk || m_bLoaded)
        return 0;
    trace(kPre + QStringLiteral("PBag_OpenFile() Begin, not cached"));
    const QString path = PBag_FullName(true);
    if (!QFile::exists(path))
        return kErrFileMissing;
    // Rows are read into a separate list, so an error halfway through leaves m_items as it was.
    std::vector<classNWPPBagItem> read;
    int16_t status = 0;
    try {
        jet::OpenOptions o;
        o.exclusive = true;
        jet::Database db = jet::Database::Open(path, o);
        status = OpenData(db, read);
        db.Close();
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        // An error without a number is reported as 1, because 0 would mean success.
        status = int16_t(err.lNumber != 0 ? err.lNumber : 1);
        if (m_nLoadError == 0) {   // shown once until a load succeeds; the next use tries again silently
            const QString msg = PtText("ID_CLS_PBAGLIST_FILE_NOT_VALID") + QStringLiteral("  (") + path +
                                QStringLiteral(")\r\n\r\n") + PtText("ID_ERROR_EQUALS") + QString::number(err.lNumber) +
                                u' ' + err.sDescription;
            trace(kPre + QStringLiteral("PBag_OpenFile() error :: ") + msg);
            DialogService::Current().MsgBox(msg, Vb::vbOKOnly, PtText("ID_CLS_PBAGLIST_INVALID_NWP_FILE"));
        }
        // A non-zero value here silences the message on later attempts and is also what
        // InternalSave returns while the file stays unread.
        m_nLoadError = status;
        return status;
    }
    if (status != 0)
        return status;
    // Changes made while the file could not be read go on top of what it holds.
    std::vector<classNWPPBagItem> pending;
    // The changed entries are copied out first, because the next step replaces m_items and Persist
    // may add to it while the loop runs.
    for (const classNWPPBagItem& it : m_items)
        if (it.bDirty())
            pending.push_back(it);
    m_items = std::move(read);
    // This must be set before the loop below: Persist calls PBag_EnsureOpen, which would otherwise
    // load the file again from inside the load.
    m_bLoaded = true;
    m_nLoadError = 0;
    // Persist marks an entry dirty only where it differs from the file. If the file holds lVal 1
    // and the pending entry 4, the result is 4 and dirty; if both hold 4, the entry stays clean
    // and needs no save.
    for (const classNWPPBagItem& it : pending)
        Persist(it.nClassID(), it.sPrinterName(), it.nPropID(), it.lVal(), it.fVal(), it.sVal());
    return 0;
}

int16_t classNWPPBagList::OpenData(jet::Database& db, std::vector<classNWPPBagItem>& out)
{
    trace(kPre + QStringLiteral("OpenData() Begin"));
    out.clear();
    // A database without the table counts as an empty bag, not as an error.
    if (!classNWPPBagItem::PBAG_Exists(db))
        return 0;
    jet::Recordset rs = db.OpenRecordset(classNWPPBagItem::PBAG_TblName(), jet::RecordsetType::Snapshot);
    while (!rs.Eof()) {
        classNWPPBagItem it;
        it.PBAG_OpenData(rs);
        out.push_back(std::move(it));
        rs.MoveNext();
    }
    rs.Close();
    return 0;
}

// Updates the entry with this key or appends a new one, which keeps keys unique among the entries
// added here. The change stays in memory until a save.
void classNWPPBagList::Persist(int16_t nClassID, const QString& sPName, int16_t nPropID, int32_t lVal, float fVal,
                               const QString& sVal)
{
    PBag_EnsureOpen();
    trace(kPre + QStringLiteral("Persist() ClassID=") + QString::number(nClassID) + QStringLiteral(" Printer=") +
          sPName + QStringLiteral(" PropID=") + QString::number(nPropID) + QStringLiteral(" lVal=") +
          QString::number(lVal) + QStringLiteral(" fVal=") + num(fVal) + QStringLiteral(" sVal=") + sVal);
    for (classNWPPBagItem& it : m_items) {
        if (it.nClassID() == nClassID && it.nPropID() == nPropID && sameName(it.sPrinterName(), sPName)) {
            // All three values are replaced together, so storing a number over a text also empties
            // the text. The setters mark the entry dirty only if a value differs, so storing the
            // same setting again does not cause the file to be rewritten.
            it.SetLVal(lVal);
            it.SetFVal(fVal);
            it.SetSVal(sVal);
            return;
        }
    }
    classNWPPBagItem it;
    it.SetClassID(nClassID);
    it.SetPrinterName(sPName);
    it.SetPropID(nPropID);
    it.SetLVal(lVal);
    it.SetFVal(fVal);
    it.SetSVal(sVal);
    // Set explicitly, because an entry whose fields all equal their initial values would pass
    // through the setters without becoming dirty.
    it.SetDirty(true);
    m_items.push_back(std::move(it));
}

int16_t classNWPPBagList::Retrieve(int16_t nClassID, const QString& sPName, int16_t nPropID, int32_t& lVal,
                                   float& fVal, QString& sVal)
{
    PBag_EnsureOpen();
    for (const classNWPPBagItem& it : m_items) {
        if (it.nClassID() == nClassID && it.nPropID() == nPropID && sameName(it.sPrinterName(), sPName)) {
            lVal = it.lVal();
            fVal = it.fVal();
            sVal = it.sVal();
            return 0;
        }
    }
    // The output arguments are not touched when nothing matches, so a caller's default survives.
    return 1;
}

// The typed writers fill the two unused values with zero or an empty text.
void classNWPPBagList::PersistLong(int16_t c, const QString& p, int16_t id, int32_t v) { Persist(c, p, id, v, 0.0f, {}); }
void classNWPPBagList::PersistSingle(int16_t c, const QString& p, int16_t id, float v) { Persist(c, p, id, 0, v, {}); }
void classNWPPBagList::PersistString(int16_t c, const QString& p, int16_t id, const QString& v)
{
    Persist(c, p, id, 0, 0.0f, v);
}

// Each reader copies only its own kind of value.
int16_t classNWPPBagList::RetrieveLong(int16_t c, const QString& p, int16_t id, int32_t& v)
{
    float f = 0;
    QString s;
    int32_t l = v;
    // v is assigned only when the entry exists. The stored kind is not checked: reading a long
    // from an entry saved as text finds it and gives 0.
    return Retrieve(c, p, id, l, f, s) == 0 ? (v = l, int16_t(0)) : int16_t(1);
}

int16_t classNWPPBagList::RetrieveSingle(int16_t c, const QString& p, int16_t id, float& v)
{
    int32_t l = 0;
    QString s;
    float f = v;
    return Retrieve(c, p, id, l, f, s) == 0 ? (v = f, int16_t(0)) : int16_t(1);
}

int16_t classNWPPBagList::RetrieveString(int16_t c, const QString& p, int16_t id, QString& v)
{
    int32_t l = 0;
    float f = 0;
    QString s = v;
    return Retrieve(c, p, id, l, f, s) == 0 ? (v = s, int16_t(0)) : int16_t(1);
}

// True after a successful load or save, and also when there is no file yet, which lets the first
// save create one.
bool classNWPPBagList::mayWrite() const
{
    // Never over a file that exists but was not read.
    return m_bLoaded || !QFile::exists(PBag_FullName(true));
}

int16_t classNWPPBagList::PBag_SaveFile()
{
    if (!m_bUseHardDisk)
        return 0;
    trace(kPre + QStringLiteral("PBag_SaveFile() Begin"));
    // The load comes before the dirty check, so that pending changes are merged with the file's
    // entries before the full list is written.
    PBag_EnsureOpen();
    bool dirty = false;
    for (const classNWPPBagItem& it : m_items)
        dirty = dirty || it.bDirty();
    return dirty ? InternalSave() : int16_t(0);
}

// Writes the complete list whether or not an entry is dirty; that check belongs to PBag_SaveFile.
// Returns 0 or an error number, and after a failure the entries and their flags are unchanged.
int16_t classNWPPBagList::InternalSave()
{
    if (!m_bUseHardDisk)
        return 0;
    trace(kPre + QStringLiteral("InternalSave() Begin"));
    if (!mayWrite()) {
        trace(kPre + QStringLiteral("InternalSave() - the file was not read; it is not saved over"));
        return m_nLoadError != 0 ? m_nLoadError : int16_t(3051);
    }
    // The new file is written beside the real one and put in its place in one step.
    const QString path = PBag_FullName(true);
    // The two flags record how far the replacement got, so the error text can tell three stages
    // apart: before the new database was handed over, while it was being filled, and after the
    // commit when it was being put in place.
    bool created = false, written = false;
    try {
        jet::ReplaceDatabase(path, [&](jet::Database& db) {
            created = true;
            jet::Transaction t(db);
            SaveData(db);
            t.Commit();
            written = true;
            trace(kPre + QStringLiteral("CopyTempToReal() Begin"));
        });
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        const QString where = !created ? QStringLiteral("InternalSave() Error Creating '") + path + u'\''
                              : written ? QStringLiteral("CopyTempToReal() Error")
                                        : QStringLiteral("InternalSave()");
        classTrace::Current().SysError(kPre + where, err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
    // Flags are cleared only once the replacement has succeeded; cleared earlier, a failed save
    // would make the next PBag_SaveFile skip these changes.
    for (classNWPPBagItem& it : m_items)
        it.SetDirty(false);
    // Memory and file now agree, so a bag that began without a file counts as loaded and will not
    // read back what it just wrote.
    m_bLoaded = true;
    return 0;
}

void classNWPPBagList::SaveData(jet::Database& db)
{
    trace(kPre + QStringLiteral("SaveData() Begin"));
    // An existing table is dropped first, so rows of removed entries cannot remain beside the new
    // ones.
    if (classNWPPBagItem::PBAG_Exists(db))
        db.DropTable(classNWPPBagItem::PBAG_TblName());
    classNWPPBagItem::PBAG_Create(db);
    jet::Recordset rs = db.OpenRecordset(classNWPPBagItem::PBAG_TblName(), jet::RecordsetType::Dynaset);
    for (classNWPPBagItem it : m_items)   // a copy: the entries stay dirty until the file is in place
        it.PBAG_SaveData(rs);
    rs.Close();
}

// Changes memory only. It neither loads the file nor marks anything dirty, so the caller has to do
// the first beforehand and see to the saving.
void classNWPPBagList::DeleteAllPtr(const QString& sPName)
{
    trace(kPre + QStringLiteral("DeleteAllPtr() Begin"));
    std::erase_if(m_items, [&](const classNWPPBagItem& it) { return sameName(it.sPrinterName(), sPName); });
}

// Calls InternalSave directly, because a removal leaves no dirty entry behind and PBag_SaveFile
// could find nothing to write.
void classNWPPBagList::CleanCache(const QString& sPName)
{
    trace(kPre + QStringLiteral("CleanCache() Begin"));
    PBag_EnsureOpen();
    DeleteAllPtr(sPName);
    (void)InternalSave();
}

// The renamed entries become dirty but are not written here; a later PBag_SaveFile does that.
void classNWPPBagList::RenamePrinter(const QString& sOldName, const QString& sNewName)
{
    PBag_EnsureOpen();
    // Only an identical spelling ends here. A change of case alone, such as "Label" to "LABEL",
    // goes on to respell the entries but skips the deletion below, which would match the printer's
    // own entries and remove them.
    if (sameName(sOldName, sNewName) && sOldName == sNewName)
        return;
    // Entries already filed under the new name give way to the moved ones.
    if (!sameName(sOldName, sNewName))
        DeleteAllPtr(sNewName);
    for (classNWPPBagItem& it : m_items)
        if (sameName(it.sPrinterName(), sOldName))
            it.SetPrinterName(sNewName);
}

QString classNWPPBagList::GetSummary(const QString& sTitle)
{
    trace(kPre + QStringLiteral("GetSummary() Begin"));
    PBag_EnsureOpen();
    const QString crlf = QStringLiteral("\r\n");
    const QString hyphens(49, QLatin1Char('-'));
    QString s = crlf + hyphens + crlf;
    s += sTitle + QStringLiteral(" Internal Properties :  (") + QString::number(m_items.size()) +
         QStringLiteral(" items)") + crlf;
    s += QStringLiteral("FName R/T = ") + m_sFNameReal + QStringLiteral("/") + m_sFNameTemp + QStringLiteral("   UHD=") +
         (m_bUseHardDisk ? QStringLiteral("True") : QStringLiteral("False")) + crlf;
    s += hyphens + crlf;
    int n = 0;
    const QString gap = QStringLiteral("   ");
    for (const classNWPPBagItem& it : m_items) {
        s += QString::number(++n) + QStringLiteral(".  ") + QStringLiteral("ClassID=") +
             QString::number(it.nClassID()) + gap + QStringLiteral("Printer=") + it.sPrinterName() + gap +
             QStringLiteral("PropID=") + QString::number(it.nPropID()) + gap + QStringLiteral("lVal=") +
             QString::number(it.lVal()) + gap + QStringLiteral("fVal=") + num(it.fVal()) + gap;
        // Number entries normally have no text, so the field is listed only when it holds
        // something.
        if (!it.sVal().isEmpty())
            s += QStringLiteral("sVal=") + it.sVal() + gap;
        s += crlf;
    }
    return s;
}

// ---------------- pbaglist_BAS ----------------

int16_t pbaglist_BAS::pbag_Map_To_NWPDest(int16_t nClassID, int16_t& bErr)
{
    if (nClassID >= 1 && nClassID <= 3) {
        bErr = 0;
        return 6;
    }
    bErr = 1;
    classTrace::Current().LogicErr(QStringLiteral("pbaglist_BAS::"), QStringLiteral("pbag_Map_To_NWPDest()"),
                                   QStringLiteral("nClassID=") + QString::number(nClassID) +
                                       QStringLiteral(" is unexpected."));
    return 0;
}

// Saves at once, so a disk bag has the new destination in its file when this returns, unless the
// save fails. An unexpected class stores nothing.
void pbaglist_BAS::pbag_Save_NWPDest(classNWPPBagList& bag, int16_t nClassID, const QString& sPName, int16_t nDest)
{
    int16_t bErr = 0;
    const int16_t prop = pbag_Map_To_NWPDest(nClassID, bErr);
    if (bErr != 0)
        return;
    bag.PersistLong(nClassID, sPName, prop, nDest);
    bag.PBag_SaveFile();
}

int16_t pbaglist_BAS::pbag_Get_NWPDest(classNWPPBagList& bag, int16_t nClassID, const QString& sPName)
{
    int16_t bErr = 0;
    const int16_t prop = pbag_Map_To_NWPDest(nClassID, bErr);
    if (bErr != 0)
        return 0;
    // A printer without a stored destination gets 1, since RetrieveLong leaves v alone when the
    // entry is missing. An unexpected class has already returned 0.
    int32_t v = 1;
    bag.RetrieveLong(nClassID, sPName, prop, v);
    return int16_t(v);
}
