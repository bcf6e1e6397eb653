// classEDS: opening and closing the source, its tables and columns, record sets.
#include "data/classEDS.h"

#include "core/ini.h"
#include "core/AppInfo.h"
#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/COMDB.h"
#include "core/CoreDialogs.h"
#include "data/EDSSources.h"
#include "data/QBFetch.h"
#include "data/modQuickBooksUtils.h"
#include "platform/BusyPointer.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "platform/jet/JetError.h"
#include "platform/source/TextSource.h"
#include "text/PtText.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

// The EDS value under this key holds the folder of the last file picked in OpenDB, where the next
// file dialog starts.
const QString kDirectoriesKey = QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES");
// Bounds the password loop in OpenDB: 200 refusals may each be followed by another try, and the
// 201st ends the open.
constexpr int kMaxPasswordAttempts = 200;


// The file dialog's filter and title of a stored type; false for a type without one.
bool DialogChoice(int32_t type, QString& filter, QString& title)
{
    // Builds one filter entry: the translated label and the visible pattern, a bar, then the
    // pattern that is applied. An entry followed by another must end with a bar of its own.
    auto pair = [](const char* id, const char* pattern) { return PtText(id) + QLatin1Char(' ') + QString::fromLatin1(pattern); };
    // The numbers are the stored type codes, so they must not be renumbered. Types of one family
    // share a filter and differ only in the title, as the four Excel cases do.
    switch (type) {
    case 0:
        filter = pair("ID_CLS_EDS_FILETYPES_ACCESS_DATABASES", "(*.mdb;*.db)|*.mdb;*.db|") + pair("ID_CLS_EDS_FILETYPES_ALL_FILES", "(*.*)|*.*");
        title = PtText("ID_CLS_EDS_OPEN_MSACCESS");
        return true;
    case 2: filter = pair("ID_CLS_EDS_FILETYPES_DBASE_IV", "(*.dbf)|*.dbf"); title = PtText("ID_CLS_EDS_OPEN_DBASE_IV"); return true;
    case 3: filter = pair("ID_CLS_EDS_FILETYPES_DBASE_III", "(*.dbf)|*.dbf"); title = PtText("ID_CLS_EDS_OPEN_DBASE_III"); return true;
    case 15: filter = pair("ID_CLS_EDS_FILETYPES_DBASE_5", "(*.dbf)|*.dbf"); title = PtText("ID_CLS_EDS_OPEN_DBASE_5"); return true;
    case 4: filter = pair("ID_CLS_EDS_FILETYPES_EXCEL", "(*.xl*)|*.xl*"); title = PtText("ID_CLS_EDS_OPEN_EXCEL_5_7"); return true;
    case 5: filter = pair("ID_CLS_EDS_FILETYPES_EXCEL", "(*.xl*)|*.xl*"); title = PtText("ID_CLS_EDS_OPEN_EXCEL_4"); return true;
    case 6: filter = pair("ID_CLS_EDS_FILETYPES_EXCEL", "(*.xl*)|*.xl*"); title = PtText("ID_CLS_EDS_OPEN_EXCEL_3"); return true;
    case 17: filter = pair("ID_CLS_EDS_FILETYPES_EXCEL", "(*.xl*)|*.xl*"); title = PtText("ID_CLS_EDS_OPEN_EXCEL_97"); return true;
    case 7: filter = pair("ID_CLS_EDS_FILETYPES_FOXPRO", "(*.dbf)|*.dbf"); title = PtText("ID_CLS_EDS_OPEN_FOXPRO_26"); return true;
    case 8: filter = pair("ID_CLS_EDS_FILETYPES_FOXPRO", "(*.dbf)|*.dbf"); title = PtText("ID_CLS_EDS_OPEN_FOXPRO_25"); return true;
    case 9: filter = pair("ID_CLS_EDS_FILETYPES_FOXPRO", "(*.dbf)|*.dbf"); title = PtText("ID_CLS_EDS_OPEN_FOXPRO_20"); return true;
    case 10: filter = pair("ID_CLS_EDS_FILETYPES_PARADOX", "(*.db)|*.db"); title = PtText("ID_CLS_EDS_OPEN_PARADOX_4"); return true;
    case 11: filter = pair("ID_CLS_EDS_FILETYPES_PARADOX", "(*.db)|*.db"); title = PtText("ID_CLS_EDS_OPEN_PARADOX_3"); return true;
    case 16: filter = pair("ID_CLS_EDS_FILETYPES_PARADOX", "(*.db)|*.db"); title = PtText("ID_CLS_EDS_OPEN_PARADOX_5"); return true;
    case 1: filter = pair("ID_CLS_EDS_FILETYPES_BTRIEVE", "(FILE.DDF)|FILE.DDF"); title = PtText("ID_CLS_EDS_OPEN_BTRIEVE"); return true;
    case 12:
        filter = pair("ID_CLS_EDS_FILETYPES_TEXTFILES", "(*.txt)|*.txt|") + pair("ID_CLS_EDS_FILETYPES_CSVFILES", "(*.csv)|*.csv|")
            + pair("ID_CLASSEDS_String35", "(*.asc)|*.asc|") + pair("ID_CLASSEDS_String36", "(*.*)|*.*");
        title = PtText("ID_CLS_EDS_OPEN_DELIM_TEXT");
        return true;
    default: return false;
    }
}

}

// Must be called before OpenDB to have an effect. The password is used only when bPrinting is true
// as well; otherwise OpenDB asks the user.
void classEDS::SetCommandLinePassword(const QString& sPassword, bool bPrinting)
{
    g_sCmdLinePassword = sPassword;
    g_bCmdLinePrinting = bPrinting;
}

// Collects what the source needs from the current members, so type, extension, delimiter and
// record source must be set beforehand. Errors are not handled here: a VbError reaches the
// password loop in OpenDB.
std::unique_ptr<source::Connection> classEDS::openConnection(const QString& sName, const QString& sPassword)
{
    EDSSources::Request r;
    r.nDBType = m_nDBType;
    r.sName = sName;
    r.sPassword = sPassword;
    r.sTextFileExtension = sTextFileExtension;
    // Text tables carry their own delimiter and header flag, so files with different layouts can
    // be used through one connection.
    for (const clsTable& t : DBTables)
        r.textTables << EDSSources::TextTable{t.TableName, t.Delimiter(), t.bUse1stRowAsColumnHeader};
    // A text file that is being tried out is not in DBTables yet, as when AddATable first reads
    // its columns. It is described by the current delimiter and header flag instead.
    if (fnbIsText() && !m_sRecordSource.isEmpty() && !DBTables.Contains(m_sRecordSource))
        r.textTables << EDSSources::TextTable{m_sRecordSource, m_sTxtDelim, bUse1stRowAsColumnHeader};
    return EDSSources::Open(r);
}

// Turns a stored name into a usable path without changing any member. Backslashes become forward
// slashes first, because the later comparisons and cuts rely on that form.
QString classEDS::repairPath(const QString& sFileIn) const
{
    QString sFile = sFileIn;
    sFile.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString folder = StripFileName(sFile);
    const QString filePart = sFile.mid(folder.size());
    const QString examples = QDir::cleanPath(Folders::ProgramFolder() + QStringLiteral("/Examples")) + QLatin1Char('/');
    // A sample file that has moved is looked for in the program's own Examples folder: a missing
    // C:/Old/Examples/a.mdb becomes a.mdb in that folder. A file that exists is never redirected,
    // and ODBC text is left out because it is not a path.
    if (examples != folder && !QFileInfo::exists(sFile) && folder.toUpper().contains(QLatin1String("EXAMPLES"))
        && Get_nDBType() != kODBC)
        sFile = examples + filePart;
    // cleanPath removes a final slash, so it is put back for names that stand for a folder:
    // /data/x/../lists/ becomes /data/lists/ and not /data/lists.
    if (Get_nDBType() == kODBC || QDir::isAbsolutePath(sFile))
        return QDir::isAbsolutePath(sFile) ? QDir::cleanPath(sFile) + (sFile.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString()) : sFile;
    // A relative name is taken from the label's folder; while the label has
    // none it stays as it is.
    if (m_sLabFN.isEmpty())
        return sFile;
    // With the label in /home/labels, the name ../data/x.mdb becomes /home/data/x.mdb. An empty
    // name gives the label's folder itself, with a final slash.
    QString resolved = QDir::cleanPath(QFileInfo(m_sLabFN).absolutePath() + QLatin1Char('/') + sFile);
    if (sFile.endsWith(QLatin1Char('/')) || sFile.isEmpty())
        resolved += QLatin1Char('/');
    return resolved;
}

// Works in three stages: settle the name, choose a first password, then try to connect until it
// succeeds or is given up. sFile is also an output: it receives the picked or repaired name. The
// members that describe an open source are set only after the connection stands. The previous
// source is closed at the start, so a failed or cancelled call leaves nothing open.
bool classEDS::OpenDB(QString& sFile)
{
    trace(QStringLiteral("OpenDB ") + WithoutPassword(sFile));
    // Reset on each call because openForQuery reads it afterwards to tell a cancelled password
    // from a real failure.
    bPasswordCanceled = false;
    if (m_bIsDBOpen && !CloseDB() && g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("WARNING - classEDS::OpenDB - closeDB unsuccessful (continuing)"));
    m_bIsDBOpen = false;
    DialogService& dlg = DialogService::Current();
    QString sName;
    if (sFile.isEmpty()) {
        if (m_nDBType == kODBC) {
            // No driver manager offers a chooser here: the connect text is typed in.
            trace(QStringLiteral("OpenDB - no ODBC connect text"));
            return false;
        }
        QString filter, title;
        // A type without a dialog entry cannot be chosen by file, so an empty name ends here with
        // a message.
        if (!DialogChoice(m_nDBType, filter, title)) {
            trace(PtText("ID_CLS_EDS_INVALID_CONNECT_STRING"));
            dlg.MsgBox(PtText("ID_CLS_EDS_INVALID_CONNECT_STRING"), Vb::vbCritical, AppInfo::ProgramTitle());
            return false;
        }
        FileDialogRequest req;
        req.title = title;
        req.filter = filter;
        req.filterIndex = 1;
        // The current source is suggested only if it still exists.
        req.fileName = QFileInfo::exists(m_sDataSource) ? m_sDataSource : QString();
        req.initDir = Settings::ReadValue(Settings::RegistryRoot::LocalMachine, kDirectoriesKey, QStringLiteral("EDS")).value_or(QString());
        const FileDialogResult res = dlg.OpenFile(req);
        // Cancelling the file dialog keeps the stored data source and shows no message.
        if (!res.accepted)
            return false;
        // The key is created first so that there is a place for the value to be written to.
        Settings::CreateKey(Settings::RegistryRoot::LocalMachine, kDirectoriesKey);
        ini::Checked(Settings::WriteValue(Settings::RegistryRoot::LocalMachine, kDirectoriesKey, QStringLiteral("EDS"),
                                          QFileInfo(res.fileName).absolutePath() + QLatin1Char('/')),
                     QStringLiteral("EDS folder"));
        m_sDataSource = res.fileName;
        // The last three characters in capitals, so list.csv gives CSV; openConnection passes this
        // on with the request.
        sTextFileExtension = res.fileName.right(3).toUpper();
        sFile = res.fileName;
    } else if (m_nDBType != kODBC) {
        sFile = repairPath(sFile);
        // Checked before connecting, so a missing file gets a clear message instead of a driver
        // error. Sources for which MustBeStripped holds skip the check.
        if (!MustBeStripped() && !QFileInfo::exists(ResolveDBName(sFile))) {
            dlg.MsgBox(PtText("ID_CLS_EDS_DB_DATA_FILE_NOT_FOUND") + QStringLiteral("  (") + ResolveDBName(sFile)
                           + QStringLiteral(")  ") + PtText("ID_CLS_EDS_VERIFY_SETTINGS_IN_EDS"),
                       Vb::vbCritical, PtText("ID_CLS_EDS_OPEN_DB"));
            return false;
        }
        // Stored only after the check, so a name that was not found does not replace the current
        // source.
        m_sDataSource = sFile;
    }
    QString password;
    if (m_nDBType == kODBC) {
        sName = sFile;
        // A password given with the connect text lives in memory only.
        if (sName != WithoutPassword(sName))
            SetsDataSource(sName);
        // Stripped only after SetsDataSource has seen the full text. From here on the name is
        // traced and remembered without its password.
        sName = WithoutPassword(sName);
        if (!m_sLastPassword.isEmpty())
            password = m_sLastPassword;
    } else {
        sName = ResolveDBName();
        // The remembered password is reused only for the same database, so reopening it does not
        // ask again and another file never receives it. ODBC sources above reuse it whatever the
        // name.
        if (sName == m_sLastDBName)
            password = m_sLastPassword;
    }
    int attempts = 0;
    bool usedCommandLine = false;
    // Each refusal either returns or sets another password and goes round again; success leaves by
    // the break.
    for (;;) {
        trace(QStringLiteral("OpenDatabase - Name: ") + sName);
        trace(QStringLiteral("OpenDatabase - sConnect: ") + (m_nDBType == kODBC ? sName : GetConnectString()));
        try {
            // The hourglass while the source opens; the normal pointer again before any message.
            BusyPointer hourglass;
            m_dbCurrent = openConnection(sName, password);
            break;
        } catch (const VbError& e) {
            // Only a refused password is worth another try. Any other error is logged and kept in
            // m_sLastError and m_nLastError for the caller.
            if (e.Number() != jet::err::kNotValidPassword) {
                classTrace::Current().SysError(QStringLiteral("classEDS::OpenDB()"), TraceErr::FromVbError(e));
                m_sLastError = e.Description();
                m_nLastError = e.Number();
                m_dbCurrent.reset();
                m_bIsDBOpen = false;
                return false;
            }
            const QString refused = PtText("ID_CLS_EDS_INCORRECT_PASSWORD_FOR_DB") + mod_Chars::LocalizedColon()
                + QLatin1Char(' ') + m_sDataSource;
            if (usedCommandLine) {
                // A refused "-PW" ends the open at once: an unattended print must not wait.
                trace(QStringLiteral("OpenDB - the command-line password was refused"));
                dlg.MsgBox(refused, Vb::vbCritical, PtText("ID_CLS_EDS_ERROR_OPENING_DB"));
                return false;
            }
            if (attempts >= kMaxPasswordAttempts) {
                dlg.MsgBox(refused, Vb::vbCritical, PtText("ID_CLS_EDS_ERROR_OPENING_DB"));
                return false;
            }
            // The first refusal of an empty password stays silent, since it only shows that the
            // source wants one. Once a password has been tried, the user is told before being
            // asked again.
            if (attempts > 0 || !password.isEmpty())
                dlg.MsgBox(refused, Vb::vbCritical, PtText("ID_CLS_EDS_ERROR_OPENING_DB"));
            ++attempts;
            // "-PW" of the command line that prints.
            if (!g_sCmdLinePassword.isEmpty() && g_bCmdLinePrinting) {
                // Taken without asking and tried once: usedCommandLine makes the next refusal end
                // the open.
                password = g_sCmdLinePassword;
                usedCommandLine = true;
                continue;
            }
            PasswordRequest req;
            req.m_sTitle = PtText("ID_CLS_EDS_DB_PASSWORD");
            req.m_nHelpID = 5;
            req.m_nPasswordMode = 2; // one box, for entering the password
            const PasswordResult entered = PasswordDialog::Show(req);
            // Cancelling is recorded apart from failure, so that openForQuery adds no error
            // message to the user's own choice.
            if (!entered.m_bOkSelected) {
                bPasswordCanceled = true;
                return false;
            }
            password = entered.m_sNewPwd;
        }
    }
    // A description keeps one database open.
    trace(QStringLiteral("OpenDB - m_wsCurrent.databases.count: 1"));
    m_bIsDBOpen = true;
    // Name and password are remembered together, and only after the source has accepted them; the
    // next OpenDB compares against this name.
    m_sLastDBName = sName;
    m_sLastPassword = password;
    m_sLastError.clear();
    m_nLastError = 0;
    if (m_nDBType == kODBC)
        m_sDataSource = WithoutPassword(sName);
    return true;
}

// Drops the connection and the column list read through it, together with the mark of what that
// list was loaded for. The last name and password stay, so ReConnectDB can open the source again
// without asking. rsCurrent is not touched here.
bool classEDS::CloseDB()
{
    trace(QStringLiteral("CloseDB"));
    m_dbCurrent.reset();
    m_bIsDBOpen = false;
    m_fldsCurrent.reset();
    m_sFieldsWereLoadedFor.clear();
    return true;
}

// Reports the state without trying to open anything. The last error text is cleared even on
// success, so a caller must read an earlier message before calling this.
bool classEDS::fnbCheckDBOpen()
{
    m_sLastError.clear();
    if (m_bIsDBOpen)
        return true;
    m_sLastError = QStringLiteral(" - ") + PtText("ID_CLS_EDS_NO_DB_OPEN") + QStringLiteral(" - ");
    return false;
}

// Validates with messages turned off and drops the error text; the result is also kept in
// IsEDSReady.
bool classEDS::IfGoodToGo()
{
    QString error;
    IsEDSReady = DataValidation(false, error);
    return IsEDSReady;
}

// Returns nothing, so a caller has to look at Connection() to learn whether the source came back,
// as RunWithPolicy does. OpenDB gets a copy of the name because it may write to its argument.
void classEDS::ReConnectDB()
{
    trace(QStringLiteral("ReConnectDB"));
    CloseDB();
    OpenDB(QString(Get_sDataSource()));
}

void classEDS::PrepareThyself()
{
    // A failing step is reported; the next one runs.
    const auto step = [](const auto& run) { classTrace::Guarded(QStringLiteral("classEDS::PrepareThyself"), run); };
    trace(QStringLiteral("PrepareThyself() BEGIN"));
    // Stays false if the check itself fails inside its guard, and preparation then stops.
    bool good = false;
    step([&] { good = IfGoodToGo(); });
    if (!good)
        return;
    trace(QStringLiteral("PrepareThyself() Me.IfGoodToGo is TRUE"));
    // A source that is already open is left as it is, and its columns are not read again.
    if (Get_bIsDBOpen())
        return;
    trace(QStringLiteral("PrepareThyself() calling Me.OpenDB(") + WithoutPassword(Get_sDataSource()) + QLatin1Char(')'));
    step([&] { OpenDB(QString(Get_sDataSource())); });
    trace(QStringLiteral("PrepareThyself() calling LoadFields()"));
    // Runs whatever OpenDB returned: it goes through Get_RS, which opens the source itself if it
    // is still closed.
    step([&] { LoadFields(); });
}

// --- tables and columns ------------------------------------------------------------

bool classEDS::LoadTables(QStringList& names)
{
    // The names are appended to the caller's list, which is not cleared here.
    if (!m_bIsDBOpen) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("ERROR - classEDS::LoadTables - database is not open (exiting sub)"));
        return false;
    }
    try {
        if (m_nDBType == kText) {
            QString filePart;
            // For text sources the stored name holds folder and file together. They are split
            // first because both parts are stored separately at the end.
            const QString folder = StripFileName(m_sDataSource, &filePart);
            // The extension may follow a number sign in the file part: orders#csv gives csv, taken
            // after the last such sign.
            if (filePart.contains(QLatin1Char('#')))
                sTextFileExtension = filePart.section(QLatin1Char('#'), -1);
            if (sTextFileExtension.isEmpty())
                sTextFileExtension = QStringLiteral("TXT");
            // The files of the folder with the extension just found, whatever the open source was opened with.
            for (const QString& f : source::TextFilesOf(ResolveDBName(), sTextFileExtension))
                names << source::TableNameOfFile(f);
            // Done after the listing, since this replaces the data source from which the folder
            // and file part were taken. The source now names the folder and the record source the
            // file.
            Set_sDataSource(folder);
            Set_sRecordSource(filePart);
            return true;
        }
        BusyPointer hourglass;
        // The Canadian edition of QuickBooks has no such tax tables: its cache does not offer them.
        const bool canadian = Get_nDBType() == kQuickBooks && modQuickBooksUtils::QBVersionSupported().contains(QLatin1String("CA"));
        static const QStringList usTaxTables{QStringLiteral("SalesTaxCode"), QStringLiteral("ItemSalesTaxGroup"),
                                             QStringLiteral("ItemSalesTax")};
        // Names that start with four ampersands are kept out of the list the user sees.
        for (const QString& t : m_dbCurrent->TableNames())
            if (!t.startsWith(QLatin1String("&&&&")) && !(canadian && usTaxTables.contains(t)))
                names << t;
        // In an Access database a query can serve as a record source too, so queries follow the
        // tables.
        if (m_nDBType == kAccess)
            names << m_dbCurrent->QueryNames();
        return true;
    } catch (const VbError& e) {
        // For QuickBooks the failure is only returned, without a message here. Names added before
        // the error stay in the list.
        if (Get_nDBType() != kQuickBooks)
            DialogService::Current().MsgBox(e.Description(), Vb::vbOKOnly, PtText("ID_CLS_EDS_ERROR_LOADING_DB_TABLES"));
        return false;
    }
}

// The pointers lead to the elements of DBTables itself: changes made through them change the
// stored tables, and they must not be used after a table has been removed.
QList<clsTable*> classEDS::GetTables() const
{
    QList<clsTable*> t;
    for (clsTable& table : DBTables)
        t << &table;
    return t;
}

// No value means that no source is open or that it has no such table; an empty list means the
// table was found but has no columns. AddATable depends on that difference. Errors from the source
// are not caught here.
std::optional<QList<source::Column>> classEDS::GetFields()
{
    if (!m_dbCurrent)
        return std::nullopt;
    QStringList candidates = m_dbCurrent->TableNames();
    if (m_nDBType == kAccess)
        candidates << m_dbCurrent->QueryNames();
    for (const QString& t : candidates)
        if (t.compare(m_sRecordSource, Qt::CaseInsensitive) == 0) {
            // The record source is matched without regard to case, but the columns are asked for
            // under the source's own spelling.
            m_fldsCurrent = m_dbCurrent->Columns(t);
            return m_fldsCurrent;
        }
    return std::nullopt;
}

// Does the common work of GetFieldsOfATable and AddATable. It changes this object: the old source
// is closed, and past the file check the record source and delimiter are replaced even if the open
// then fails. On success the new source stays open.
std::optional<QList<source::Column>> classEDS::OpenTableColumns(const QString& sErrorName, const QString& sDBName,
                                                                const QString& sTableName, const QString& sDelimiter,
                                                                bool bUse1stRow)
{
    CloseDB();
    // The hourglass until the columns are read; the normal pointer again before any message.
    auto hourglass = std::make_optional<BusyPointer>();
    DialogService& dlg = DialogService::Current();
    const QString resolved = ResolveDBName(sDBName);
    // ODBC sources and those for which MustBeStripped holds are let through without looking for a
    // file.
    const bool canOpen = fnbIsODBC(Get_nDBType()) || MustBeStripped() || QFileInfo::exists(resolved);
    if (!canOpen) {
        hourglass.reset();
        dlg.MsgBox(PtText("ID_FRM_EDS_DB_FILE_COULD_NOT_BE_FOUND") + (resolved.isEmpty() ? QString() : QStringLiteral(" (") + resolved + QLatin1Char(')'))
                       + QStringLiteral(".  ") + PtText("ID_FRM_EDS_VERIFY_PATH_AND_NAME"),
                   Vb::vbExclamation | Vb::vbOKOnly, PtText("ID_FRM_EDS_ERROR_OPENDING_DB"));
        return std::nullopt;
    }
    // Record source and delimiter must be set before OpenDB, because openConnection uses them to
    // describe a text file that is not in DBTables yet.
    Set_sRecordSource(sTableName);
    SetTxtDelim(sDelimiter, bUse1stRow);
    hourglass.reset();   // the open shows its own pointer and may ask for a password
    if (!OpenDB(QString(sDBName)))
        return std::nullopt;
    try {
        BusyPointer reading;
        return GetFields();
    } catch (const VbError& e) {
        // Logged under the caller's name, so the trace tells which of the two operations failed.
        classTrace::Current().SysError(sErrorName, TraceErr::FromVbError(e));
        return std::nullopt;
    }
}

// The delimiter type plays no part in reading columns; only the delimiter text and the header flag
// are passed on.
std::optional<QList<source::Column>> classEDS::GetFieldsOfATable(const QString& sDBName, const QString& sTableName,
                                                                 int32_t /*nDelimiterType*/, const QString& sDelimiter,
                                                                 bool bUse1stRow)
{
    return OpenTableColumns(QStringLiteral("classEDS::GetFieldsOfATable"), sDBName, sTableName, sDelimiter, bUse1stRow);
}

// Opens the source and reads the columns first, so a table that cannot be read is never added.
// Afterwards the source stays open with this table as its record source.
void classEDS::AddATable(const QString& sDBName, const QString& sTableName, int32_t nDelimiterType,
                         const QString& sDelimiter, bool bUse1stRow)
{
    DialogService& dlg = DialogService::Current();
    const std::optional<QList<source::Column>> cols =
        OpenTableColumns(QStringLiteral("classEDS::AddATable"), sDBName, sTableName, sDelimiter, bUse1stRow);
    if (!cols)
        return;
    // The table exists but offers no columns, so there is nothing to add; the text differs for
    // text files and databases.
    if (cols->isEmpty()) {
        if (Get_nDBType() == kText)
            dlg.MsgBox(PtText("ID_CLASSEDS_String20"), Vb::vbInformation, PtText("ID_CLASSEDS_String21"));
        else
            dlg.MsgBox(PtText("ID_CLASSEDS_String18"), Vb::vbInformation, PtText("ID_CLASSEDS_String19"));
        return;
    }
    clsTable table;
    table.TableName = sTableName;
    table.Selected = true;
    table.SetDelimiterType(nDelimiterType);
    table.SetDelimiter(sDelimiter);
    table.bUse1stRowAsColumnHeader = bUse1stRow;
    for (const source::Column& c : *cols) {
        // Guarded column by column: one that is refused is logged and the rest still go in, so the
        // stored table can have fewer columns than the source.
        try {
            table.AddField(c.name, QString::number(c.type), c.size, c.ordinalPosition, false, 0);
        } catch (const VbError& e) {
            classTrace::Current().SysError(QStringLiteral("classEDS::AddATable"), TraceErr::FromVbError(e));
        }
    }
    try {
        // Filed under the table name, by which openConnection later checks whether the record
        // source is already listed. The table is moved, so it must not be used after this call.
        DBTables.Add(std::move(table), sTableName);
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("classEDS::AddATable"), TraceErr::FromVbError(e));
    }
}

// Runs the whole of Get_RS for the sake of its columns, with no forced fetch, the top 10 option
// and messages on. As a side effect rsCurrent is replaced.
bool classEDS::LoadFields()
{
    bool top10 = true;
    std::shared_ptr<source::Recordset> rs;
    const bool ok = Get_RS(rs, 0, top10, true, true);
    // Source and record source joined together mark which table the columns belong to; after a
    // failure the mark is empty.
    m_sFieldsWereLoadedFor = ok ? m_sDataSource + m_sRecordSource : QString();
    // Get_RS replaces the columns only on success, so those of an earlier table have to be dropped
    // here.
    if (!ok)
        m_fldsCurrent.reset();
    return ok;
}

// --- record sets ---------------------------------------------------------------------

namespace {

// A trace text of the record-set calls as written for Get_RS, with the operation's own name in
// its place.
QString ForOperation(QString text, const QString& sOperation)
{
    // For Get_RS_BySQL, the text "classEDS:Get_RS - ERROR - " becomes "classEDS:Get_RS_BySQL -
    // ERROR - ".
    return text.replace(QLatin1String("Get_RS"), sOperation);
}

}

// The common gate of the query methods: after true, m_dbCurrent can be used. An open source is
// taken as it is, without testing the connection.
bool classEDS::openForQuery(const char* sOperation)
{
    if (m_bIsDBOpen)
        return true;
    const QString op = QString::fromLatin1(sOperation);
    if (g_bTraceOn)
        classTrace::Current().Log(ForOperation(QStringLiteral("classEDS:Get_RS - Calling OpenDB on database: "), op)
                                  + WithoutPassword(m_sDataSource));
    // A copy: a failed open leaves the stored source as it is.
    QString source = m_sDataSource;
    const bool ok = OpenDB(source);
    // Tested before the general failure, so a cancelled password ends the query without an error
    // box.
    if (bPasswordCanceled)
        return false;
    if (!ok) {
        if (g_bTraceOn)
            classTrace::Current().Log(
                ForOperation(QStringLiteral("Get_RS() ERROR - OpenDB() returned failure.  Data source"), op)
                + mod_Chars::LocalizedColon() + QLatin1Char(' ') + WithoutPassword(m_sDataSource));
        DialogService::Current().MsgBox(PtText("ID_CLS_EDS_ERROR_WHILE_GETTING_RECORDSET") + mod_Chars::LocalizedColon()
                                            + QLatin1Char(' ') + Get_sPrettyNameForDataSource(),
                                        Vb::vbCritical, AppInfo::ProgramTitle());
        return false;
    }
    return true;
}

namespace {

// The statement of a record set that asked for too many columns, with the columns of its FROM
// list cut down: a table of at most 20 columns keeps them all, larger ones share what is left of
// 200 by their sizes. Names are those the source has, as it names them; an entry that names no
// table (a bracketed one) gives none. Empty when the statement has no FROM list.
QString FewerColumns(source::Connection& db, const QString& sql)
{
    // The capitals serve only to find the keywords; the pieces are cut from the original text,
    // which keeps its case.
    const QString upper = sql.toUpper();
    const qsizetype from = upper.indexOf(QLatin1String("FROM"));
    if (from < 0)
        return {};
    // The FROM list ends at WHERE, without one at ORDER, and without either at the end of the
    // statement.
    qsizetype end = upper.indexOf(QLatin1String("WHERE"));
    if (end < 0)
        end = upper.indexOf(QLatin1String("ORDER"));
    if (end < 0)
        end = sql.size();
    if (end < from + 4)
        return {};
    const QStringList entries = sql.mid(from + 4, end - from - 4).split(QLatin1Char(','));
    const QStringList tables = db.TableNames();
    // allot is the number of columns to keep. For a large table it stays 0 until all entries are
    // counted, because its share depends on the totals.
    struct Entry {
        QString table;
        QList<source::Column> columns;
        int allot = 0;
    };
    QList<Entry> found;
    int total = 0, small = 0;
    for (const QString& e : entries)
        for (const QString& t : tables)
            if (t == e.trimmed()) {
                Entry en{t, db.Columns(t), 0};
                total += int(en.columns.size());
                if (en.columns.size() <= 20) {
                    small += int(en.columns.size());
                    en.allot = int(en.columns.size());
                }
                found << en;
            }
    QStringList names;
    for (Entry& en : found) {
        // Tables of 10, 150 and 240 columns give total 400 and small 10. The large ones share 190:
        // 150 / 390 * 190 rounds to 73 and 240 / 390 * 190 to 117, which makes 200 with the 10.
        // The divisor cannot be zero, since this table is itself counted in total but not in
        // small.
        if (en.columns.size() > 20)
            en.allot = int(std::nearbyint(double(en.columns.size()) / (total - small) * (200 - small)));
        // A share can exceed the table: beside one of 10 columns, a table of 30 is allotted 190
        // and gives its 30.
        for (int i = 0; i < en.allot && i < en.columns.size(); ++i)
            names << db.QuoteName(en.table) + QLatin1Char('.') + db.QuoteName(en.columns[i].name);
    }
    // Rounding may push the sum a little over 200, which is accepted up to 210. Many small tables
    // can exceed that, since they are not cut: eleven of 20 columns make 220, and the attempt is
    // given up.
    if (names.size() > 210)
        return {};
    // Everything from FROM onward is kept word for word, so conditions, order and parameters still
    // fit.
    return QStringLiteral("Select ") + names.join(QStringLiteral(", ")) + QStringLiteral("  ") + sql.mid(from);
}

// Runs one query under the error policy of the record-set calls: a locked file is tried three
// times, a failed ODBC call once more after reconnecting, a few errors are explained to the user,
// the rest reported.
template <class Run>
std::shared_ptr<source::Recordset> RunWithPolicy(classEDS& eds, const QString& sName, bool& bError3027, Run run,
                                                 const std::function<void()>& reconnect,
                                                 const std::function<std::shared_ptr<source::Recordset>()>& fewerColumns = {})
{
    // Both counters live outside the loop, so the limits hold for the whole call and not for a
    // single pass.
    int retries = 0;
    bool reconnected = false;
    const auto closing = [&sName](const VbError& e) {
        if (g_bTraceOn)
            classTrace::Current().Log(ForOperation(QStringLiteral("classEDS:Get_RS - ERROR - "), sName)
                                      + QString::number(e.Number()) + QStringLiteral("  ") + e.Description());
    };
    for (;;) {
        try {
            // run is called anew on each pass and reads the connection at that moment, so after a
            // reconnect it queries the new one.
            return std::make_shared<source::Recordset>(run());
        } catch (const VbError& e) {
            const int32_t n = e.Number();
            DialogService& dlg = DialogService::Current();
            if (n == jet::err::kLocked) {
                // The first and second locked failures go round again and the third gives up. They
                // follow each other at once, with no wait between them.
                if (++retries < 3) {
                    if (g_bTraceOn)
                        classTrace::Current().Log(QStringLiteral("classEDS:") + sName + QStringLiteral(" - locked, try ")
                                                  + QString::number(retries + 1));
                    continue;
                }
                // Still locked: the user hears it, not only the trace.
                classTrace::Current().SysError(QStringLiteral("classEDS:") + sName, TraceErr::FromVbError(e));
                closing(e);
                return nullptr;
            }
            // An empty result is explained to the user by naming the record source and is traced
            // as a warning, not as a system error.
            if (n == jet::err::kNoCurrentRecord) {
                const QString text = PtText("ID_CLS_EDS_NO_RECORDS_IN") + mod_Chars::LocalizedColon() + QStringLiteral(" '")
                    + eds.Get_sRecordSource() + QStringLiteral("'.");
                dlg.MsgBox(text, Vb::vbExclamation, PtText("ID_CLS_EDS_NO_RECORDS_FOUND"));
                if (g_bTraceOn)
                    classTrace::Current().Log(ForOperation(QStringLiteral("classEDS:Get_RS - WARNING - "), sName)
                                              + QString::number(n) + QStringLiteral("  ") + text);
                closing(e);
                return nullptr;
            }
            if (n == 3146) {
                if (!reconnected) {
                    reconnected = true;
                    reconnect();
                    // The reconnect may itself fail and leave no connection. Then there is nothing
                    // to query, and the original error is shown below.
                    if (eds.Connection())
                        continue;
                }
                // The second failure: what the driver said, line by line.
                QString text;
                // Splits at line feeds and trims each line, which also removes a carriage return,
                // so the message has uniform line ends and no empty lines.
                for (const QString& line : e.Description().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    text += line.trimmed() + QStringLiteral("\r\n");
                dlg.MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle());
                return nullptr;
            }
            // Only Get_RS_BySQL supplies this callback. For Get_RS it is empty, and the error
            // falls through to the general report at the end.
            if (n == jet::err::kTooManyFields && fewerColumns)
                return fewerColumns();   // once; its own failure goes to the caller
            if (n == jet::err::kReadOnly) {
                // The flag lets Get_RS tell this refusal from other failures, as the returned
                // pointer is null in both cases.
                bError3027 = true;
                classTrace::Current().SysError(QStringLiteral("classEDS:") + sName, TraceErr::FromVbError(e));
                return nullptr;
            }
            // For type 0 the report carries an added text about permissions; with other types the
            // same number is reported like any other error.
            if (n == 3112 && eds.Get_nDBType() == 0) {
                classTrace::Current().SysError(QStringLiteral("classEDS:") + sName, TraceErr::FromVbError(e), true,
                                               COMDB::Access97PermissionsMsg());
                closing(e);
                return nullptr;
            }
            classTrace::Current().SysError(QStringLiteral("classEDS:") + sName, TraceErr::FromVbError(e));
            closing(e);
            return nullptr;
        }
    }
}

}

// The order matters: validate, open, refresh the QuickBooks cache, build the statement, run it.
// Each stage relies on the one before, and the first failure returns false with rsReturned
// unchanged. On success rsCurrent and m_fldsCurrent belong to the new record set.
bool classEDS::Get_RS(std::shared_ptr<source::Recordset>& rsReturned, int32_t intForceFetchData, bool& bTop10,
                      bool bShowMsg, bool bMultiTable)
{
    trace(QStringLiteral("Get_RS"));
    // Without a forced fetch the top 10 option is switched on, and the caller sees this in its own
    // variable.
    if (intForceFetchData == 0)
        bTop10 = true;
    bError3027 = false;
    // Released before anything can fail, so no failure leaves the previous record set looking like
    // the current one.
    rsCurrent.reset();
    QString error;
    if (!DataValidation(bShowMsg, error))
        return false;
    if (!openForQuery("Get_RS"))
        return false;
    // A QuickBooks source reads from its cache: brought up to date first (it has told the user
    // when that failed).
    if (fnbIsQuickBook()
        && !QBFetch::FetchDataToLocalCacheIfNecessary(*this, static_cast<int16_t>(intForceFetchData), bMultiTable, bTop10))
        return false;
    QString filterName, sortName;
    const std::optional<Statement> st = BuildStatement(filterName, sortName, true, 0);
    if (!st)
        return false;
    // Kept before the query runs, so it shows the attempted statement even when that fails.
    m_sRSCurrentSQL = st->sql;
    trace(QStringLiteral("GetFullSQL() SQL COMMAND IS ****************\r\n\r\n") + st->sql + QStringLiteral("\r\n\r\n"));
    rsCurrent = RunWithPolicy(
        *this, QStringLiteral("Get_RS"), bError3027, [&] { return m_dbCurrent->Query(st->sql, st->params); },
        [this] { ReConnectDB(); });
    // A read-only refusal carries on past the open; any other failure ends the call here.
    if (rsCurrent || bError3027)
        DataIsEdited = false;
    if (!rsCurrent)
        return false;
    // Caller and object share one record set, so moving through the records on one side moves the
    // other as well.
    rsReturned = rsCurrent;
    m_fldsCurrent = rsCurrent->Columns();
    return true;
}

std::shared_ptr<source::Recordset> classEDS::Get_RS_BySQL(const QString& sSQL, const QVariantList& params, bool bTop10,
                                                           bool bMultiTable)
{
    // The copy protects the caller's text, which the other overload may replace. Being a
    // changeable variable, it also selects that overload; passing sSQL on directly would call this
    // method again without end.
    QString sql = sSQL;
    return Get_RS_BySQL(sql, params, bTop10, bMultiTable);
}

// Runs a finished statement, so unlike Get_RS it neither validates the settings nor updates
// m_sRSCurrentSQL or m_fldsCurrent. After a failure it returns null, and rsCurrent is null too.
std::shared_ptr<source::Recordset> classEDS::Get_RS_BySQL(QString& sSQL, const QVariantList& params, bool bTop10,
                                                           bool bMultiTable)
{
    trace(QStringLiteral("Get_RS_BySQL"));
    rsCurrent.reset();
    bError3027 = false;
    if (!openForQuery("Get_RS_BySQL"))
        return nullptr;
    // The forced fetch value is fixed at 1 here, where Get_RS passes on its caller's choice.
    if (fnbIsQuickBook() && !QBFetch::FetchDataToLocalCacheIfNecessary(*this, 1, bMultiTable, bTop10))
        return nullptr;
    rsCurrent = RunWithPolicy(
        *this, QStringLiteral("Get_RS_BySQL"), bError3027, [&] { return m_dbCurrent->Query(sSQL, params); },
        [this] { ReConnectDB(); },
        [&]() -> std::shared_ptr<source::Recordset> {
            // Tried once more with fewer columns; a failure of that is reported as it is.
            try {
                // An empty result means that the statement could not be shortened.
                const QString fewer = m_dbCurrent ? FewerColumns(*m_dbCurrent, sSQL) : QString();
                // Raised inside the try block so that the handler below reports it in the same way
                // as a failed second query.
                if (fewer.isEmpty())
                    jet::Raise(jet::err::kTooManyFields);
                trace(QStringLiteral("Get_RS_BySQL: too many columns, tried again as ") + fewer);
                // The caller keeps the statement that ran.
                sSQL = fewer;
                // sSQL has already been replaced at this point, so the caller gets the shortened
                // text even if this query fails.
                return std::make_shared<source::Recordset>(m_dbCurrent->Query(sSQL, params));
            } catch (const VbError& e) {
                classTrace::Current().SysError(QStringLiteral("classEDS:Get_RS_BySQL"), TraceErr::FromVbError(e));
                return nullptr;
            }
        });
    return rsCurrent;
}

// Answers by running the statement: 1 if it runs, 0 if it is refused, and -1 if the source could
// not be opened. A caller must not treat the result as a plain yes or no, since -1 also counts as
// true.
int classEDS::Column_Exists_BySQL(const QString& sSQL)
{
    trace(QStringLiteral("Column_Exists_BySQL"));
    if (!openForQuery("Column_Exists_BySQL"))
        return -1;
    try {
        // Bypasses RunWithPolicy, so a refusal is neither shown, logged nor tried again. On
        // success the result becomes rsCurrent; on a refusal the earlier record set stays.
        rsCurrent = std::make_shared<source::Recordset>(m_dbCurrent->Query(sSQL));
        return 1;
    } catch (const VbError&) {
        // Every VbError gives 0, whatever its number, so the answer does not tell a missing column
        // from another reason for refusal.
        return 0;
    }
}
