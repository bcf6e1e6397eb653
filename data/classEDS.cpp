/*
 * Keeps the description of a label's data source consistent: it resets it, changes its source,
 * record source and copies settings, names its type and resolves its file name to a path. The
 * setters compare with the stored value and mark the description dirty on a difference; a new
 * source or type also closes the open connection, which belongs to the old one. QuickBooks is not
 * stored as a type of its own but as code 0 with the cache as source, and Get_nDBType recognises
 * it from the file name. Connect texts lose their password before they are stored.
 */
#include "data/classEDS.h"

#include "platform/source/OdbcSource.h"
#include "data/modQuickBooksUtils.h"

#include "core/CoreServices.h"
#include "core/ProgramObjects.h"
#include "core/classEXPList.h"
#include "core/classTrace.h"
#include "core/mod_Localization.h"
#include "core/COMDB.h"
#include "model/AtomPictureContext.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "text/PtText.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {
const QString kClass = QStringLiteral("classEDS::");
}

classEDS::classEDS()
{
    trace(QStringLiteral("Class_Initialize()"));
    Go_Init();
    sODBCBracketCharacters = COMDB::kDefaultODBCBracketCharacters;
    // Make can give no criteria object, so users of FSCriteria test it first. The criteria keep
    // this object's address, which holds good because classEDS cannot be copied.
    FSCriteria = EDSCriteria::Make();
    if (FSCriteria)
        FSCriteria->SetOwner(this);
}

classEDS::~classEDS()
{
    trace(QStringLiteral("Terminate()"));
    if (m_bIsDBOpen)
        CloseDB();
}

classEDS* classEDS::Current() { return CurrentDocument::EDS(); }

// The provider looks up the current description at each call, so it follows a change of document.
// With no document it returns a default SourceNaming.
void classEDS::InstallNamingRule()
{
    ::SourceNamingProvider() = [] {
        COMDB::SourceNaming n;
        if (const classEDS* eds = Current()) {
            n.nDBType = static_cast<int16_t>(eds->Get_nDBType());
            n.sDataSource = eds->Get_sDataSource();
            n.nODBCBracketOption = static_cast<int16_t>(eds->nODBCBracketOption);
            n.sODBCBracketCharacters = eds->sODBCBracketCharacters;
        }
        return n;
    };
}

void classEDS::InstallPictureFolder()
{
    // The providers are read, one is replaced and the set is written back, so the others survive.
    AtomPictureContext::Providers pic = AtomPictureContext::Get();
    pic.dataSourceFolder = [] {
        const classEDS* eds = Current();
        return eds ? eds->GetDatabasePath() : QString();
    };
    AtomPictureContext::Set(pic);
}

void classEDS::trace(const QString& s) const
{
    if (g_bTraceOn)
        classTrace::Current().Log(kClass + s);
}

// Returns the source, copies, delimiter and grid settings to their defaults and drops the
// connection. The tables, links, selected fields and criteria stay; StartAsNew is what empties
// those.
void classEDS::Go_Init()
{
    trace(QStringLiteral("Go_Init()"));
    SizingInit();
    m_bLocalCacheHasBeenFetched = false;
    m_bIsDBOpen = false;
    m_nDBType = 0;
    m_sDataSource.clear();
    m_sRecordSource.clear();
    m_bPrntCopiesComeFromEDS = false;
    m_sPrntCopiesTableDotField.clear();
    m_nPrntCopiesDefaultValue = 0;
    m_bPrntCopiesLimitToMax = true;
    m_nPrntCopiesMaxValue = 999;
    m_nPrntCopiesZeroValueEnum = 0;
    m_nPrntCopies_NumCopiesForCurrentRow = 0;
    m_sTxtDelim = QStringLiteral(",");
    m_bIsDirty = false;
    m_colFldN.clear();
    m_dbCurrent.reset();
    m_fldsCurrent.reset();
}

void classEDS::NewData()
{
    trace(QStringLiteral("NewData()"));
    Go_Init();
    // Must follow Go_Init, which clears the flag.
    m_bIsDirty = true;
}

// Goes through the setters, so a real change marks the description dirty and closes an open
// source. For a QuickBooks description the stored code is already 0, so it is the emptied source
// that closes the connection. The copies settings are kept.
void classEDS::StartAsNew()
{
    Set_nDBType(0);
    Set_sDataSource(QString());
    Set_sRecordSource(QString());
    DBTables.Clear();
    Links.Clear();
    SelectedFields.Clear();
    SelectedFields2.Clear();
    if (FSCriteria)
        FSCriteria->Clear();
}

void classEDS::ExampleLabFileWasJustOpened()
{
    // A bare "./" is too short to name a file. "./Parts.csv" goes on and is looked up as
    // "Parts.csv".
    if (m_sDataSource.size() <= 2
        || !(m_sDataSource.startsWith(QLatin1String(".\\")) || m_sDataSource.startsWith(QLatin1String("./"))))
        return;
    trace(QStringLiteral("ExampleLabFileWasJustOpened() m_sDataSource is: '") + m_sDataSource + QLatin1Char('\''));
    // Only a file inside the examples folder is taken.
    const QString inFolder = ShowExamples::ExampleFilePath(m_sDataSource.mid(2));
    if (inFolder.isEmpty() || !QFileInfo(inFolder).isFile()) {
        // This path is built for the trace alone; the data source stays as it was.
        const QString wanted = inFolder.isEmpty() ? ShowExamples::GetExamplesFolder() + m_sDataSource.mid(2) : inFolder;
        trace(QStringLiteral("ExampleLabFileWasJustOpened() wanted to change m_sDataSource to: '") + wanted +
              QStringLiteral("' but the file does not exist"));
        return;
    }
    m_sDataSource = inFolder;
    // The source was written directly, past Set_sDataSource, so the change is marked here.
    SetDirty(true);
    trace(QStringLiteral("ExampleLabFileWasJustOpened() m_sDataSource changed to: '") + m_sDataSource + QLatin1Char('\''));
}

void classEDS::Set_sDataSource(const QString& sDataSource)
{
    // The password goes first, so two connect texts that differ only in their password count as
    // the same source and the connection stays open.
    const QString value = WithoutPassword(sDataSource);
    trace(QStringLiteral("Set_sDataSource ") + value);
    if (value != m_sDataSource) {
        m_bIsDirty = true;
        const bool wasOpen = m_bIsDBOpen;
        // Closing comes before the new value is stored, so CloseDB still sees the old source.
        const bool closed = wasOpen && CloseDB();
        if (!closed && g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classEDS:Set_sDataSource - CloseDB returned FALSE"));
    }
    m_sDataSource = value;
}

void classEDS::SetsDataSource(const QString& s)
{
    // A password given with the command line's connect text stays in memory
    // for the open; the stored and shown text never holds it.
    QString password;
    m_sDataSource = source::ConnectWithoutPassword(s, &password);
    // If nothing was taken out of the text, a password remembered earlier is kept.
    if (m_sDataSource != s)
        m_sLastPassword = password;
}

void classEDS::Set_sRecordSource(const QString& sRecordSource)
{
    trace(QStringLiteral("sRecordSource ") + sRecordSource);
    if (sRecordSource != m_sRecordSource)
        m_bIsDirty = true;
    m_sRecordSource = sRecordSource;
}

bool classEDS::IsDataSourceWritable() const { return true; }

bool classEDS::IsDataSourceWritableOneTable() const
{
    // QuickBooks has to be asked for through Get_nDBType: its stored code is 0, which the other
    // tests take for Access. Access and Excel sources are among those that pass.
    if (GetTypeName() == ODBC_4CHARS() || fnbIsDBase() || fnbIsParadox() || fnbIsText() || Get_nDBType() == kQuickBooks)
        return false;
    return true;
}

// --- copies settings -------------------------------------------------------------

void classEDS::SetPrntCopiesComeFromEDS(bool b)
{
    if (b != m_bPrntCopiesComeFromEDS)
        m_bIsDirty = true;
    m_bPrntCopiesComeFromEDS = b;
}

void classEDS::SetPrntCopiesTableDotField(const QString& s)
{
    // Trimmed before the comparison, so added blanks are no change. An empty name makes
    // PrntCopies_IsReadyToGo false.
    const QString t = s.trimmed();
    if (t != m_sPrntCopiesTableDotField)
        m_bIsDirty = true;
    m_sPrntCopiesTableDotField = t;
}

void classEDS::SetPrntCopiesDefaultValue(int32_t n)
{
    // Negative numbers become 0 before the comparison, so -5 over a stored 0 does not mark a
    // change.
    n = std::max(n, 0);
    if (n != m_nPrntCopiesDefaultValue)
        m_bIsDirty = true;
    m_nPrntCopiesDefaultValue = n;
}

void classEDS::SetPrntCopiesMaxValue(int32_t n)
{
    n = std::max(n, 0);
    if (n != m_nPrntCopiesMaxValue)
        m_bIsDirty = true;
    m_nPrntCopiesMaxValue = n;
}

void classEDS::SetPrntCopiesLimitToMax(bool b)
{
    if (b != m_bPrntCopiesLimitToMax)
        m_bIsDirty = true;
    m_bPrntCopiesLimitToMax = b;
}

void classEDS::SetPrntCopiesZeroValueEnum(int32_t n)
{
    if (n != m_nPrntCopiesZeroValueEnum)
        m_bIsDirty = true;
    m_nPrntCopiesZeroValueEnum = n;
}

// --- source types ------------------------------------------------------------------

// The cache's name and place are the QuickBooks link's: the data-folder copy the fetch fills.
QString classEDS::QBInterfaceFileName() { return modQuickBooksUtils::QBInterfaceFileName().mid(1); }

QString classEDS::QBInterfaceFilePath() { return modQuickBooksUtils::QBInterfaceFilePath(); }

QString classEDS::QBInterfaceFileRelativePath() { return QStringLiteral("./") + QBInterfaceFileName(); }

// Compares the last path part without regard to case and ignores the folder. With bCheckLegacy,
// "C:\Data\qbdata.mdb" is cut to "qbdata.mdb" and matches. An empty path, or one that ends in a
// slash, is never the cache.
bool classEDS::IsThisDatasourceQB(const QString& sPath, bool bCheckLegacy)
{
    // The whole file name is compared, so MyQBData.mdb is not the cache.
    QString file = sPath;
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    file = file.section(QLatin1Char('/'), -1);
    const QString name = QBInterfaceFileName();
    if (name.isEmpty() || file.isEmpty())
        return false;
    if (file.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    return bCheckLegacy && file.compare(QLatin1String("QBData.mdb"), Qt::CaseInsensitive) == 0;
}

int32_t classEDS::Get_nDBType() const
{
    // Code 0 stands for both Access and QuickBooks, and the file name tells them apart: the cache
    // gives 19, another file gives 0. Code that reads m_nDBType directly sees 0 for both.
    if (m_nDBType == 0 && !m_sDataSource.trimmed().isEmpty() && IsThisDatasourceQB(m_sDataSource, false))
        return kQuickBooks;
    return m_nDBType;
}

// Takes a reference and changes it: a caller that passes 19 finds 0 in its variable afterwards.
// The rvalue overload is for callers that pass a plain number.
void classEDS::Set_nDBType(int32_t& nDBType)
{
    trace(QStringLiteral("Set_nDBType ") + QString::number(nDBType));
    const bool qb = nDBType == kQuickBooks;
    if (qb)
        nDBType = 0;
    // QuickBooks is stored as code 0: from an Access source the code stays, but the
    // source still becomes the cache.
    if (nDBType != m_nDBType || (qb && m_sDataSource != QBInterfaceFilePath())) {
        m_bIsDirty = true;
        // Closed before the source is replaced below, while the description still matches the
        // connection.
        if (m_bIsDBOpen)
            CloseDB();
        if (qb)
            m_sDataSource = QBInterfaceFilePath();
    }
    m_nDBType = static_cast<int16_t>(nDBType);
    IsQuickBooks = qb;
}

// Positions are not type codes, and they shift with the QuickBooks entry: text is at index 12 and
// ODBC at 13 with it, 11 and 12 without it. Btrieve and FoxPro have codes but are not offered.
QList<classEDS::TypeEntry> classEDS::DBTypeList(bool bQuickBooksAllowed)
{
    QList<TypeEntry> e = {
        {PtText("ID_CLS_EDS_TYPE_ACCESS"), 0},         {PtText("ID_CLS_EDS_TYPE_DBASE5"), 15},
        {PtText("ID_CLS_EDS_TYPE_DBASE_IV"), 2},       {PtText("ID_CLS_EDS_TYPE_DBASE_III"), 3},
        {PtText("ID_CLS_EDS_TYPE_EXCEL_1997_2000"), 17}, {PtText("ID_CLS_EDS_TYPE_EXCEL_5_7"), 4},
        {PtText("ID_CLS_EDS_TYPE_EXCEL_4"), 5},        {PtText("ID_CLS_EDS_TYPE_EXCEL_3"), 6},
        {PtText("ID_CLS_EDS_TYPE_PARADOX_5"), 16},     {PtText("ID_CLS_EDS_TYPE_PARADOX_4"), 10},
        {PtText("ID_CLS_EDS_TYPE_PARADOX_3"), 11},
    };
    if (bQuickBooksAllowed)
        e << TypeEntry{PtText("ID_BAS_COMDB_QB_2003"), kQuickBooks};
    e << TypeEntry{PtText("ID_CLS_EDS_TYPE_TEXTFILEnew"), kText};
    e << TypeEntry{ODBC_4CHARS() + QStringLiteral("..."), kODBC};
    return e;
}

int16_t classEDS::LoadDBTypes(QList<TypeEntry>& entries, int32_t& nTarget) const
{
    // The caller's -1 is turned into 0 as well, so its variable agrees with the entry chosen.
    if (nTarget == -1)
        nTarget = 0;
    entries = DBTypeList(mod_Localization::IsQuickBooksAllowedForTargetLanguage(g_LangSchemeName));
    // A code that is not in the list, such as 19 where QuickBooks is not allowed, keeps index 0,
    // the Access entry.
    int16_t index = 0;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].code == nTarget)
            index = static_cast<int16_t>(i);
    return index;
}

QString classEDS::driverWordOf(int32_t code) const
{
    switch (code) {
    case 1: return QStringLiteral("Btrieve");
    case 2: return QStringLiteral("dBASE IV");
    case 3: return QStringLiteral("dBASE III");
    case 4: return QStringLiteral("Excel 5.0");
    case 5: return QStringLiteral("Excel 4.0");
    case 6: return QStringLiteral("Excel 3.0");
    case 7: return QStringLiteral("FoxPro 2.6");
    case 8: return QStringLiteral("FoxPro 2.5");
    case 9: return QStringLiteral("FoxPro 2.0");
    case 10: return QStringLiteral("Paradox 4.X");
    case 11: return QStringLiteral("Paradox 3.X");
    case 12: return QStringLiteral("Text");
    // An ODBC source has no fixed driver word; its stored source is the connect text itself.
    case 13: return m_sDataSource;
    case 15: return QStringLiteral("dBASE 5.0");
    case 16: return QStringLiteral("Paradox 5.X");
    case 17: return QStringLiteral("Excel 8.0");
    default: return {};
    }
}

// Handles the types whose shown name differs from the driver word and leaves the rest to
// driverWordOf. ODBC has to be caught here, or its whole connect text would appear as the type
// name.
QString classEDS::typeNameOf(int32_t code) const
{
    switch (code) {
    case 0: return PtText("ID_CLS_EDS_TYPE_ACCESS");
    case 4: return PtText("ID_CLS_EDS_TYPE_EXCEL_5_7");
    case 17: return PtText("ID_CLS_EDS_TYPE_EXCEL_1997_2000");
    case 13: return ODBC_4CHARS();
    case 19: return COMDB::QuickBooksTypeName();
    default: return driverWordOf(code);
    }
}

QString classEDS::GetTypeName() const { return typeNameOf(Get_nDBType()); }

QString classEDS::GetConnectString() const { return driverWordOf(Get_nDBType()); }

// Without an argument these tests use the stored code, so a QuickBooks description counts as
// Access here.
bool classEDS::fnbIsAccess(std::optional<int32_t> n) const { return n.value_or(m_nDBType) == 0; }
bool classEDS::fnbIsODBC(std::optional<int32_t> n) const { return n.value_or(m_nDBType) == kODBC; }
bool classEDS::fnbIsText(std::optional<int32_t> n) const { return n.value_or(m_nDBType) == kText; }
// Uses the derived type, since 19 is never the stored code that Set_nDBType leaves.
bool classEDS::fnbIsQuickBook(std::optional<int32_t> n) const { return n.value_or(Get_nDBType()) == kQuickBooks; }
bool classEDS::fnbIsExcel(std::optional<int32_t> n) const
{
    const int32_t c = n.value_or(m_nDBType);
    return c == 4 || c == 5 || c == 6 || c == 17;
}
bool classEDS::fnbIsDBase(std::optional<int32_t> n) const
{
    const int32_t c = n.value_or(m_nDBType);
    return c == 2 || c == 3 || c == 15;
}
bool classEDS::fnbIsParadox(std::optional<int32_t> n) const
{
    const int32_t c = n.value_or(m_nDBType);
    return c == 10 || c == 11 || c == 16;
}

// For dBASE, FoxPro, Paradox and text the database is the folder and each file is a table, so
// ResolveDBName cuts the file name off. Access and Excel files hold their tables themselves and
// keep it.
bool classEDS::MustBeStripped() const
{
    switch (Get_nDBType()) {
    case 2: case 3: case 7: case 8: case 9: case 10: case 11: case 12: case 15: case 16: return true;
    default: return false;
    }
}

// "C:\Data\parts.csv" returns "C:/Data/" and sets sFileOnly to "parts#csv". A name without a
// separator returns an empty folder, and the whole name goes to sFileOnly.
QString classEDS::StripFileName(const QString& rsFullName, QString* sFileOnly)
{
    QString path = rsFullName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype p = path.lastIndexOf(QLatin1Char('/'));
    if (sFileOnly) {
        // One rule for every file named as a table: each "." becomes "#".
        QString file = path.mid(p + 1);
        file.replace(QLatin1Char('.'), QLatin1Char('#'));
        *sFileOnly = file;
    }
    return p < 0 ? QString() : path.left(p + 1);
}

// Gives the path to open, with forward slashes, and takes a relative name from the label file's
// folder. ODBC has no file and gives an empty string. For a text source "data\parts.csv" and a
// label in "C:/Labels", the name is cut to "data/" and the result is "C:/Labels/data/".
QString classEDS::ResolveDBName(const std::optional<QString>& vFName) const
{
    if (Get_nDBType() == kODBC)
        return {};
    QString name = vFName.value_or(m_sDataSource);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (MustBeStripped())
        name = StripFileName(name);
    // An existing file is taken as it stands; a folder of that name in the working folder is not.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || QFileInfo(name).isFile())
        return name.isEmpty() ? name : QDir::cleanPath(name) + (name.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
    const QString labelFolder = m_sLabFN.isEmpty() ? QString() : QFileInfo(m_sLabFN).absolutePath();
    // While the label has no folder a relative name stays relative.
    if (labelFolder.isEmpty())
        return name;
    QString resolved = QDir::cleanPath(QDir(labelFolder).filePath(name));
    // cleanPath drops the closing slash. It is put back because GetDatabasePath cuts after the
    // last slash and would otherwise lose the folder's own name.
    if (name.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}

QString classEDS::fnGetDSN(const QString& connect)
{
    // The head through the ";" that ends the first "DSN" entry; nothing when
    // that ";" is missing or is the text's last character.
    const qsizetype n = connect.size();
    const qsizetype p = connect.indexOf(QLatin1String("DSN"));
    if (p < 0 || p >= n - 1)
        return {};
    const qsizetype q = connect.indexOf(QLatin1Char(';'), p);
    // "ODBC;DSN=Stock;UID=x;" gives "ODBC;DSN=Stock;", while "DSN=Stock;" gives nothing because
    // its only ";" is the last character. The search for "DSN" is case-sensitive.
    if (q > 0 && q < n - 1)
        return connect.left(q + 1);
    return {};
}

QString classEDS::GetDatabasePath() const
{
    // An ODBC source has no folder, so the program's folder is used, closed with a slash like the
    // paths StripFileName returns.
    if (fnbIsODBC()) {
        QString p = Folders::ProgramFolder();
        if (!p.endsWith(QLatin1Char('/')))
            p += QLatin1Char('/');
        return p;
    }
    return StripFileName(ResolveDBName());
}

QString classEDS::Get_sPrettyNameForDataSource() const
{
    // For QuickBooks the type name is shown in place of the cache file's path.
    return Get_nDBType() == kQuickBooks ? COMDB::QuickBooksTypeName() : Get_sDataSource();
}

QString classEDS::Get_sPrefixAdjectiveWordForEDS(bool bCapitalize) const
{
    // bCapitalize has no effect for QuickBooks, which has a single word.
    if (Get_nDBType() == kQuickBooks)
        return PtText("ID_QuickBooks_WORD");
    return PtText(bCapitalize ? "ID_CLS_EDS_EXTERNAL_WITH_CAP" : "ID_CLS_EDS_EXTERNAL_WITH_NO_CAP");
}

QString classEDS::WithoutPassword(const QString& connect) { return source::ConnectWithoutPassword(connect); }
