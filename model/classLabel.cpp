/*
 * Opens, checks, saves and summarises one label file, a Jet database in which this class keeps the
 * Project table and the owners in m_owners keep the others. Opening settles write access, repeats
 * while a password is refused, reads the Project row and then each owner, and ends with the check
 * that backs up an older file. Saving writes everything to a new database in one transaction and
 * clears the change marks only once that file is in place. Both paths share LabFN, the password
 * fields and m_dirty. The window is reached through optional hooks, questions and messages through
 * DialogService.
 */
#include "model/classLabel.h"

#include "core/ini.h"
#include "core/CmdLineValues.h"
#include "core/COMutils.h"
#include "platform/AtomicFile.h"

#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/CoreDialogs.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "core/ProgramObjects.h"
#include "core/ProgramOptions.h"
#include "core/mod_Chars.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/Settings.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "text/PtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <unistd.h>

namespace {

// Error number of a refused password. openFileFailed and SaveFile answer it with a new prompt,
// where other errors end in a report.
constexpr int kErrPasswordRefused = 3031;
constexpr int32_t kPasswordHelpTopic = 18;

// The password window for a label file: mode 2 asks for the password of a file being opened,
// mode 1 for a new one (with its confirmation). Nothing when the user cancelled.
std::optional<QString> AskLabelPassword(int16_t nMode)
{
    PasswordRequest req;
    req.m_sTitle = PtText("ID_CLS_LABEL_CONFIG_FILE_PASSWORD");
    req.m_nHelpID = kPasswordHelpTopic;
    req.m_nPasswordMode = nMode;
    // Cancelling gives nullopt, while confirming an empty field gives an empty string; callers can
    // tell the two apart.
    const PasswordResult r = PasswordDialog::Show(req);
    if (!r.m_bOkSelected)
        return std::nullopt;
    return r.m_sNewPwd;
}

const QString kCrLf = QStringLiteral("\r\n");

void Trace(const QString& text) { classTrace::Current().Log(QStringLiteral("classLabel::") + text); }

// The trace of a table owner's step in opening; grid and units are read in one step.
QString openStepTrace(LabelTableSlot slot)
{
    switch (slot) {
    case LabelTableSlot::Printer: return QStringLiteral("OpenFile() calling m_PrinterLocal.OpenData()");
    case LabelTableSlot::Grid:
    case LabelTableSlot::Units: return QStringLiteral("OpenFile() calling m_GridLocal.OpenData(), m_UnitsLocal.OpenData()");
    case LabelTableSlot::Objects: return QStringLiteral("OpenFile() calling m_BucketLocal.OpenData()");
    case LabelTableSlot::DataSource: return QStringLiteral("OpenFile() calling m_EDSLocal.OpenData()");
    case LabelTableSlot::Layout: return QStringLiteral("OpenFile() calling m_LayoutLocal.OpenData()");
    }
    return {};
}

// The trace of a table owner's step in saving.
QString saveStepTrace(LabelTableSlot slot)
{
    switch (slot) {
    case LabelTableSlot::Printer: return QStringLiteral("SaveFile() PrinterLocal.SaveData()");
    case LabelTableSlot::Layout: return QStringLiteral("SaveFile() LayoutLocal.SaveData()");
    case LabelTableSlot::Grid: return QStringLiteral("SaveFile() GridLocal.SaveData()");
    case LabelTableSlot::Units: return QStringLiteral("SaveFile() UnitsLocal.SaveData()");
    case LabelTableSlot::DataSource: return QStringLiteral("SaveFile() EDSLocal.SaveData()");
    case LabelTableSlot::Objects: return QStringLiteral("SaveFile() BucketLocal.SaveData()");
    }
    return {};
}

QString Quoted(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }

}

QString LabFileVersion::Text() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

// The build's version (the project's in CMakeLists.txt), as three numbers.
LabFileVersion classLabel::ProgramVersion()
{
    return LabFileVersion{VELTRANE_VERSION_MAJOR, VELTRANE_VERSION_MINOR, VELTRANE_VERSION_REVISION};
}

classLabel::classLabel() = default;

void classLabel::SetHasPassword(bool value)
{
    // Only a changed flag marks the document, but the stored password is cleared on every call,
    // even when the flag stays the same. A caller that sets both must therefore call this first
    // and SetLabPwd second, as SaveFile does.
    if (value != m_bHasPassword)
        m_dirty = true;
    m_bHasPassword = value;
    m_sLabPwd.clear();
}

void classLabel::SetLabPwd(const QString& value)
{
    if (value != m_sLabPwd)
        m_dirty = true;
    m_sLabPwd = value;
}

bool classLabel::CheckLabVer() const
{
    // A value of 0 or more set on this label overrides the program option: 1 checks versions, any
    // other such value does not. A negative value leaves the choice to the option.
    if (m_checkLabVer >= 0)
        return m_checkLabVer == 1;
    return ProgramOptions::Current().bCheckLabVer;
}

bool classLabel::Dirty() const
{
    if (m_dirty)
        return true;
    // Changes are gathered from three places: this class's own flag, the object list and the data
    // source. The cast gives null when no object list is registered, which then counts as
    // unchanged.
    if (auto* objects = dynamic_cast<classAtomCol*>(m_owners.Get(LabelTableSlot::Objects)); objects && objects->IsDirty())
        return true;
    // A changed data source (its tables, columns, links or criteria) is a change of the document.
    const LabelTableOwner* source = m_owners.Get(LabelTableSlot::DataSource);
    return source && source->HasChanges();
}

bool classLabel::SameLabelFile(const QString& a, const QString& b)
{
    // Two empty names do not count as the same file, so labels that were never saved do not match
    // each other.
    if (a.isEmpty() || b.isEmpty())
        return false;
    auto norm = [](const QString& p) {
        const QFileInfo fi(p);
        // The canonical path resolves links and relative parts, so two routes to one file compare
        // equal. It is empty for a file that does not exist; then the cleaned absolute path is
        // compared instead.
        const QString canonical = fi.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canonical;
    };
    return norm(a) == norm(b);
}

bool classLabel::SameLabelFileName(const QString& a, const QString& b)
{
    // Folders and case are ignored, so /a/Box.lab and /b/box.LAB match. An empty name matches
    // nothing.
    const QString na = COMutils::FileNameFromPath(a);
    return !na.isEmpty() && na.compare(COMutils::FileNameFromPath(b), Qt::CaseInsensitive) == 0;
}

QString classLabel::LabFileBackupName() const { return LabFN + QStringLiteral(".Backup_") + LabFileVersionStr(); }

// --- helpers for the window ------------------------------------------------

void classLabel::status(const QString& text)
{
    // Hooks are optional. Without a window attached the call does nothing, so opening and saving
    // also run unattended.
    if (m_hooks.statusText)
        m_hooks.statusText(text);
}

void classLabel::progress(int16_t value)
{
    if (m_hooks.progress)
        m_hooks.progress(value);
}

void classLabel::busy(bool on)
{
    ModelServices::Windows().Current().Busy(on);
}

void classLabel::ClearOpenProgress()
{
    status(QString());
    // The bar is filled before it is hidden, on success and on failure alike.
    progress(100);
    if (m_hooks.progressVisible)
        m_hooks.progressVisible(false);
}

// --- file attributes ---------------------------------------------------------

bool classLabel::IsFileReadOnly(const QString& path)
{
    // The file's read-only attribute, or the system's answer for this user (another user's
    // file, a read-only mount): either way it opens without writing.
    return !(QFile::permissions(path) & QFileDevice::WriteOwner)
        || ::access(QFile::encodeName(path).constData(), W_OK) != 0;
}

int16_t classLabel::SetFileReadOnly(const QString& path, bool bReadOnly)
{
    if (!QFileInfo::exists(path))
        return 53;   // File not found
    QFileDevice::Permissions p = QFile::permissions(path);
    // The two directions do not mirror each other. Read-only removes write access for everybody,
    // while lifting it gives write access back to the owner and the current user only, so group
    // and others do not regain theirs.
    if (bReadOnly)
        p &= ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    else
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    // Returns 0 on success, else a classic Basic error number, which openFileWritable shows to the
    // user and passes on.
    return QFile::setPermissions(path, p) ? 0 : 75;   // Path/File access error
}

namespace {
classLabel::SummaryParts& summaryParts()
{
    // The parts are held by ModelServices and not by a label, so one SetSummaryParts call serves
    // every label that uses the same services.
    return ModelServices::SummaryParts();
}

QString trueFalse(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// A part that was not supplied adds empty text, so the summary can be built before all parts are
// registered.
QString part(const std::function<QString()>& f) { return f ? f() : QString(); }
}

void classLabel::SetSummaryParts(SummaryParts parts) { summaryParts() = std::move(parts); }

QString classLabel::GetLabelSummary(bool bDetails)
{
    const QString c = mod_Chars::LocalizedColon();
    QString s;
    s += QStringLiteral("Label File : ") + LabFN + (m_bHasPassword ? QStringLiteral(" (Password)") : QStringLiteral(" (No Password)")) + kCrLf;
    s += (bPhoneBook ? QStringLiteral("Order: Down, then Across") : QStringLiteral("Order: Across, then Down")) + kCrLf;
    // F is the schema version read from the file, SW the one this program writes. They differ
    // after an older file is opened and agree again after a save.
    s += QStringLiteral("DBV(F)=") + QString::number(m_nDbSchemaVersion) + QStringLiteral("  DBV(SW)=") +
         QString::number(kDbSchemaVersion) + kCrLf;
    s += QStringLiteral("Label lock : ") + trueFalse(bLabelLock) + kCrLf;
    s += QStringLiteral("Num blanks At print job end = ") + QString::number(nPostJobBlanks) + kCrLf;
    s += QStringLiteral("Always print pictures as DIBs : ") + trueFalse(bOvrLyinPtrDrv) + kCrLf;
    s += QStringLiteral("LAB application version : ") + QString::number(m_fileVersion.major) + c +
         QString::number(m_fileVersion.minor) + c + QString::number(m_fileVersion.revision) + kCrLf;
    s += QStringLiteral("Bounds warnings : ") + trueFalse(m_bWarn_OuttaBounds) + kCrLf;
    s += QStringLiteral("Margin warnings : ") + trueFalse(m_bWarn_PageMargin) + kCrLf;
    if (bDetails)
        s += part(summaryParts().unitsAndGrid);
    return s;
}

QString classLabel::GetGlobalSummary(bool bDetails, bool bIncludeDB)
{
    const SummaryParts& p = summaryParts();
    QString s;
    if (p.program)
        s += p.program(bDetails);
    s += kCrLf;
    s += QStringLiteral("Trace Log : ") + trueFalse(g_bTraceOn) + kCrLf;
    // The label, layout and data source parts are added only while a document is open; the
    // program, defaults and printer parts do not depend on one.
    const bool bOpen = CurrentDocument::ID() > 0;
    if (bOpen)
        s += GetLabelSummary(bDetails) + kCrLf + (p.objects ? p.objects(bDetails) : QString()) + kCrLf;
    s += (p.defaults ? p.defaults(bDetails) : QString()) + kCrLf;
    s += part(p.printer) + kCrLf;
    if (bOpen)
        s += part(p.layout) + kCrLf + part(p.dataSource) + kCrLf;
    if (bIncludeDB)
        s += kCrLf + GetDBEngineSummary();
    // The stored and memory bags and the printer list are added for a detailed summary only.
    // SaveData asks for that form, so their text ends up in the saved file.
    if (bDetails) {
        s += kCrLf + part(p.printers);
        s += kCrLf + (p.storedBag ? p.storedBag(QStringLiteral("Global")) : QString());
        s += kCrLf + (p.memoryBag ? p.memoryBag(QStringLiteral("EPL Temp")) : QString());
    }
    // Start-up times: fractions of a day times 100000 (about seconds).
    s += kCrLf + QStringLiteral("Ld:  ") + Vb::CStr(float((g_fLoadTimes[0] - g_fStartTime) * 100000.0f));
    // One second is 1/86400 of a day, about 0.00001157, so it shows here as roughly 1.16.
    s += kCrLf + QStringLiteral("LdA: ") + Vb::CStr(float((g_fLoadTimes[1] - g_fStartTime) * 100000.0f)) + kCrLf;
    return s;
}

QString classLabel::GetDBEngineSummary()
{
    // Only the engine version is looked up; the workspace lines are fixed text.
    QString s;
    const QString dashes(72, QLatin1Char('-'));
    s += dashes + kCrLf + QStringLiteral("------ Enumeration of DBEngine :") + kCrLf + dashes + kCrLf;
    s += QStringLiteral("Workspaces: Name, UserName") + kCrLf;
    s += QStringLiteral("     #Default Workspace#, admin") + kCrLf + QStringLiteral("     --- --- ---") + kCrLf;
    s += QStringLiteral("DBEngine.Version: ") + jet::EngineVersion() + kCrLf + kCrLf;
    return s;
}

// --- opening -----------------------------------------------------------------

bool classLabel::openFileExists()
{
    // isFile() also turns away a folder of that name. The user is told here, so the caller only
    // returns kOpenNotOpened.
    if (LabFN.isEmpty() || !QFileInfo(LabFN).isFile()) {
        Trace(QStringLiteral("OpenFile() file does not exist ") + LabFN);
        DialogService::Current().MsgBox(PtText("ID_CLS_LABEL_ERROR_FILE_NOT_EXIST") + QLatin1Char(' ') + Quoted(LabFN),
                                        Vb::vbOKOnly, AppInfo::ProgramTitle());
        return false;
    }
    return true;
}

// A read-only file: read as it is for an unattended print, else made writable if the user agrees.
std::optional<int16_t> classLabel::openFileWritable(bool& bOpenReadOnly)
{
    DialogService& dlg = DialogService::Current();
    const QString title = AppInfo::ProgramTitle();
    const QString colon = mod_Chars::LocalizedColon();
    // The flag is set only in the unattended branch. An empty return value means that opening may
    // go on; a number ends it and becomes OpenFile's result.
    bOpenReadOnly = false;
    if (IsFileReadOnly(LabFN) && g_bCmdLinePrinting) {
        // An unattended print reads the file as it is and never changes its mode.
        Trace(QStringLiteral("OpenFile() file is read-only for this user, opened read-only for printing - ") + LabFN);
        bOpenReadOnly = true;
    } else if (IsFileReadOnly(LabFN)) {
        Trace(QStringLiteral("OpenFile() file attribute set to be read-only - ") + LabFN);
        // In editing mode the answer counts as yes and no question is shown.
        bool yes = bEditingMode;
        if (!yes) {
            const QString q = PtText("ID_CLS_LABEL_ERROR_FILE_IS_READONLY") + QStringLiteral("  ") + PtText("ID_FILE_WORD")
                + colon + QLatin1Char(' ') + LabFN + kCrLf + kCrLf + PtText("ID_CLS_LABEL_FILE_TURN_READONLY_OFF");
            yes = dlg.MsgBox(q, Vb::vbYesNo | Vb::vbExclamation, title) == Vb::vbYes;
        }
        if (!yes)
            return kOpenNotOpened;
        // The mode must be changed before the database is opened, because a normal open asks for
        // write access.
        const int16_t n = SetFileReadOnly(LabFN, false);
        if (n != 0) {
            dlg.MsgBox(PtText("ID_CLS_LABEL_FILE_TOGGLE_READONLY_FAILED") + kCrLf + kCrLf + PtText("ID_FILE_WORD") + colon
                           + QLatin1Char(' ') + LabFN + kCrLf + kCrLf + PtText("ID_ERROR_WORD") + colon + QLatin1Char(' ')
                           + QString::number(n),
                       Vb::vbOKOnly | Vb::vbCritical, title);
            return n;
        }
    }
    return std::nullopt;
}

void classLabel::openFilePrepare(bool bOpenReadOnly)
{
    // The window's object list: the default pointer, its surface blanked.
    if (auto* objects = dynamic_cast<classAtomCol*>(m_owners.Get(LabelTableSlot::Objects))) {
        // This runs before anything is read, so a failed open also leaves the display blank.
        objects->SetMouseToDefault();
        objects->BlankTheDisplay();
    }

    // Temporary files of a save of this file that was killed midway.
    if (!bOpenReadOnly && AtomicFile::RemoveStaleTemps(LabFN) > 0)
        Trace(QStringLiteral("OpenFile() removed temporary files left by an interrupted save of ") + LabFN);
    // The previous file's password must not carry over: the first attempt is made without one, and
    // the fields are filled again once the database opens.
    m_bHasPassword = false;
    m_sLabPwd.clear();
}

// The project row, then every table in its order; a project row that refuses the file ends it.
std::optional<int16_t> classLabel::openFileRead(jet::Database& db, int16_t& nProgress)
{
    Trace(QStringLiteral("OpenFile() calling me.classLabel_OpenData()"));
    // The Project row comes first because it can refuse a file from a newer program, and because
    // it supplies the schema version that the table owners receive below.
    const int16_t projectStatus = classLabel_OpenData(db);
    if (projectStatus != 0) {
        // A refusal is not an exception, so the database, the progress bar and the busy state are
        // put right here before returning.
        db.Close();
        ClearOpenProgress();
        busy(false);
        return projectStatus;
    }

    LabelIoContext context;
    context.labFN = LabFN;
    context.schemaVersion = static_cast<int16_t>(m_nDbSchemaVersion);
    context.objects = dynamic_cast<classAtomCol*>(m_owners.Get(LabelTableSlot::Objects));
    // Owners call this for finer progress while they read. It captures the caller's counter by
    // reference, so their steps and the steps of 5 below add to the same number.
    context.progressStep = [&] {
        if (nProgress < 100) {
            ++nProgress;
            progress(nProgress);
        }
    };
    for (LabelTableSlot slot : LabelTableOwners::OpenOrder()) {
        if (slot != LabelTableSlot::Units) {   // grid and units share one step
            // The count starts at 1, so the first table step moves it to 6. Units is still read in
            // its own turn; only its progress step and trace are left out.
            nProgress = static_cast<int16_t>(nProgress + 5);
            progress(nProgress);
            Trace(openStepTrace(slot));
        }
        // A slot without a registered owner is passed over, and its table in the file stays
        // unread.
        if (LabelTableOwner* owner = m_owners.Get(slot))
            owner->OpenData(db, context);
    }
    progress(100);
    Trace(QStringLiteral("OpenFile() calling db.close()"));
    // Closed before openFileFinish runs, which may copy the file for a backup and should not meet
    // the exclusive lock of this database.
    db.Close();
    return std::nullopt;
}

// A failed open: a refused password asks again (nothing returned), any other error is reported.
std::optional<int16_t> classLabel::openFileFailed(const VbError& e, bool bOpened, int& nRefusals, QString& sPassword)
{
    DialogService& dlg = DialogService::Current();
    const QString colon = mod_Chars::LocalizedColon();
    // Only a refusal by the open call itself leads to a new prompt. The same number raised later,
    // while tables are read, is reported like other errors.
    if (e.Number() == kErrPasswordRefused && !bOpened) {
        m_bHasPassword = true;
        const QString refused = PtText("ID_CLS_LABEL_INCORRECT_PASSWORD_FOR_FILE") + colon + QLatin1Char(' ') + LabFN;
        // The first refusal answers the attempt without a password, so it is not counted as a
        // wrong entry. With a limit of 3, the user may enter three passwords and the fourth
        // refusal ends the open.
        if (nRefusals >= kMaxPasswordEntries) {
            Trace(QStringLiteral("OpenFile() incorrect password for file, retrys exhausted.  ") + LabFN);
            dlg.MsgBox(refused, Vb::vbOKOnly | Vb::vbCritical, PtText("ID_CLS_LABEL_ERROR_OPENING_LABEL_FILE"));
            ClearOpenProgress();
            busy(false);
            return kOpenNotOpened;
        }
        // At the first refusal nothing has been typed yet, so the user sees the prompt without a
        // complaint about a wrong password.
        if (nRefusals > 0) {
            Trace(QStringLiteral("OpenFile() incorrect password for file ") + LabFN);
            dlg.MsgBox(refused, Vb::vbOKOnly | Vb::vbCritical, PtText("ID_CLS_LABEL_INCORRECT_PASSWORD_FOR_FILE"));
        }
        ++nRefusals;
        Trace(QStringLiteral("OpenFile() loading frmPassword..."));
        const std::optional<QString> entered = AskLabelPassword(2);
        if (!entered) {
            Trace(QStringLiteral("OpenFile() frmPassword canceled"));
            m_bHasPassword = false;
            ClearOpenProgress();
            busy(false);
            return kOpenNotOpened;
        }
        // The entry goes back through the reference, and the empty result makes openFileRun try
        // again with it.
        sPassword = *entered;
        return std::nullopt;
    }
    // The busy state and progress bar are cleared before the message, which waits for the user.
    busy(false);
    ClearOpenProgress();
    QString text = PtText("ID_CLS_LABEL_ERROR_WHILE_OPENING_LABEL_FILE") + QLatin1Char(' ') + Quoted(LabFN)
        + QLatin1Char('.');
    // The hint that the file may not be valid is added only when the database itself opened and
    // the failure came from reading it.
    if (bOpened)
        text += QStringLiteral("  ") + PtText("ID_CLS_LABEL_ERROR_FILE_MIGHT_NOT_BE_VALID");
    text += kCrLf + kCrLf + QStringLiteral("Error=") + QString::number(e.Number()) + QLatin1Char(' ')
        + e.Description() + QStringLiteral("  [Details: classLabel::OpenFile]");
    Trace(text);
    dlg.MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle());
    const int32_t n = e.Number();
    // The result shares its range with the status codes, so an error number that equals one of
    // them, or does not fit in 16 bits, becomes 3343. For example, 3044 is returned as it is,
    // while 40000 becomes 3343.
    return static_cast<int16_t>(n == 0 || n == kOpenNotOpened || n == kOpenNewer || n > 32767 || n < -32768 ? 3343 : n);
}

int16_t classLabel::openFileFinish(bool bLabelLockRefresh, bool bAddToMRUList)
{
    // Needs the version numbers that openFileRead has just stored. It comes before the other steps
    // so that the backup holds the file as it was opened.
    SeeIfOpenedLabFileIsOld();
    ClearOpenProgress();
    if (bAddToMRUList && m_hooks.addRecent) {
        Trace(QStringLiteral("OpenFile() calling clsRecent.Add()"));
        m_hooks.addRecent(LabFN);
    }
    // The refresh is the caller's choice, but the properties window below follows the lock in
    // either case.
    if (bLabelLockRefresh)
        LabelLockRefreshAll(true);
    // A locked label takes no edits: the properties window goes; otherwise it is made ready.
    if (bLabelLock) {
        if (m_hooks.hideProperties)
            m_hooks.hideProperties();
    } else if (m_hooks.loadProperties) {
        m_hooks.loadProperties();
    }
    busy(false);
    status(QString());
    return kOpenOk;
}

int16_t classLabel::OpenFile(bool bLabelLockRefresh, bool bAddToMRUList)
{
    Trace(QStringLiteral("OpenFile() begin"));
    // The work sits in openFileRun so that each of its return paths passes the closing trace here.
    const int16_t nError = openFileRun(bLabelLockRefresh, bAddToMRUList);
    Trace(QStringLiteral("OpenFile() returning nError=") + QString::number(nError));
    return nError;
}

int16_t classLabel::openFileRun(bool bLabelLockRefresh, bool bAddToMRUList)
{
    if (!openFileExists())
        return kOpenNotOpened;
    bool bOpenReadOnly = false;
    // Existence, write access and preparation are settled once, outside the loop; a new password
    // attempt does not repeat their questions.
    if (const std::optional<int16_t> n = openFileWritable(bOpenReadOnly))
        return *n;
    openFilePrepare(bOpenReadOnly);

    QString password;
    int refusals = 0;
    bool opened = false;
    int16_t nProgress = 1;
    for (;;) {
        // Each attempt gets a fresh database object. It is declared outside the try block so that
        // the handler can close it.
        jet::Database db;
        try {
            Trace(QStringLiteral("OpenFile() opening ") + LabFN);
            status(PtText("ID_CLS_LABEL_OPENDING") + QLatin1Char(' ') + LabFN);
            nProgress = 1;
            progress(nProgress);
            if (m_hooks.progressVisible)
                m_hooks.progressVisible(true);
            busy(true);

            Trace(QStringLiteral("OpenFile() calling OpenDatabase()"));
            // The file is opened for exclusive use, so that nobody else changes it between the
            // tables. Read-only access is asked for only in an unattended print.
            db = jet::Database::Open(LabFN, {.exclusive = true, .readOnly = bOpenReadOnly, .password = password,
                                             .tablesOnly = true});
            // From here on, openFileFailed treats an error as a damaged or unsuitable file and no
            // longer as a password matter.
            opened = true;
            // The password that worked is kept, because SaveFile builds a new database and has to
            // protect it again with the same one.
            m_bHasPassword = !password.isEmpty() || db.HasPassword();
            m_sLabPwd = password;

            // A number here is the refusal of a newer file; openFileRead has then already closed
            // the database and reset the display.
            if (const std::optional<int16_t> n = openFileRead(db, nProgress))
                return *n;
            break;
        } catch (const VbError& e) {
            // Closed before any dialog appears, so the file is not held open while the user reads
            // or types.
            db.Close();
            if (const std::optional<int16_t> n = openFileFailed(e, opened, refusals, password))
                return *n;
        }
    }
    return openFileFinish(bLabelLockRefresh, bAddToMRUList);
}

// --- saving ------------------------------------------------------------------

void classLabel::SetLabelLock(bool b)
{
    // Setting the value it already has must not mark the label as changed, or the user would be
    // asked to save for nothing. The three setters below keep the same rule.
    if (b == bLabelLock)
        return;
    bLabelLock = b;
    m_dirty = true;
}

void classLabel::Set_bOvrLyinPtrDrv(bool b)
{
    if (b == bOvrLyinPtrDrv)
        return;
    bOvrLyinPtrDrv = b;
    m_dirty = true;
}

void classLabel::SetWarn_OuttaBounds(bool b)
{
    if (b == m_bWarn_OuttaBounds)
        return;
    m_bWarn_OuttaBounds = b;
    m_dirty = true;
}

void classLabel::SetWarn_PageMargin(bool b)
{
    if (b == m_bWarn_PageMargin)
        return;
    m_bWarn_PageMargin = b;
    m_dirty = true;
}

void classLabel::LabelLockToggleValue()
{
    bLabelLock = !bLabelLock;
    // In bPlivantMode a toggle only refreshes, whether it sets or lifts the lock. Otherwise
    // setting the lock also hides the properties window, and both directions clear the undo
    // history.
    if (bLabelLock && bPlivantMode) {
        LabelLockRefreshAll(true);
        return;
    }
    if (bLabelLock && m_hooks.hideProperties)
        m_hooks.hideProperties();
    if (!bPlivantMode && m_hooks.undoClear)
        m_hooks.undoClear();
    LabelLockRefreshAll(true);
}

void classLabel::LabelLockRefreshAll(bool bDoIt)
{
    if (m_hooks.lockRefresh)
        m_hooks.lockRefresh(bDoIt);
}

bool classLabel::SaveTheFile(bool bSaveAs)
{
    Trace(QStringLiteral("SaveTheFile() fn=") + LabFN);
    // A label without a file on disk has no place to be saved to, so a plain save turns into Save
    // As.
    if (LabFN.isEmpty() || !QFileInfo(LabFN).isFile())
        bSaveAs = true;
    // A Save As that fails leaves the document under its old name.
    const QString sOldFN = LabFN;
    if (bSaveAs) {
        // Editing mode forbids only a change of name; a plain save to the existing file still goes
        // through.
        if (bEditingMode) {
            Globals1::fnbMsgEditingMode();
            return false;
        }
        if (!FileSaveAs_Prompt())
            return false;
    }
    busy(true);
    status(PtText("ID_CLS_LABEL_SAVING") + QLatin1Char(' ') + LabFN + QStringLiteral("..."));
    // SaveFile reports its own errors, so a nonzero result needs no further message here.
    const int16_t n = SaveFile();
    status(QString());
    busy(false);
    if (n != 0) {
        // FileSaveAs_Prompt has already put the new name into LabFN. After a plain save this
        // assignment changes nothing.
        LabFN = sOldFN;
        return false;
    }
    // The undo history goes only once the file is safely written.
    if (!bPlivantMode && m_hooks.undoClear)
        m_hooks.undoClear();
    return true;
}

void classLabel::writeFile(jet::Database& db, const LabelIoContext& context)
{
    Trace(QStringLiteral("SaveFile() .BeginTrans"));
    // All tables are written inside one transaction. An error from any step leaves the function
    // before Commit.
    jet::Transaction trans(db);
    Trace(QStringLiteral("SaveFile() calling SaveData(db)"));
    // This class's Project table is written first, then the owners in SaveOrder. The schema
    // version is part of that first table.
    SaveData(db);
    for (LabelTableSlot slot : LabelTableOwners::SaveOrder()) {
        Trace(saveStepTrace(slot));
        // An owner writes its complete data, because the target is a new database and nothing is
        // carried over from the old file.
        if (LabelTableOwner* owner = m_owners.Get(slot))
            owner->SaveData(db, context);
    }
    Trace(QStringLiteral("SaveFile() .CommitTrans"));
    trans.Commit();
}

int16_t classLabel::SaveFile()
{
    Trace(QStringLiteral("SaveFile() begin"));
    LabelIoContext context;
    context.labFN = LabFN;
    context.printerDefaults = bPrinterDefaultsOnSave;
    for (;;) {
        // An error before the new database is open and protected is one of creating it.
        bool bWriting = false;
        // Builds the location text for an error report when it is called, not here, so it sees
        // whether writing had begun by the time of the error.
        const auto where = [&] {
            return bWriting ? QStringLiteral("classLabel::SaveFile()")
                            : QStringLiteral("classLabel::Error Creating '") + LabFN + QLatin1Char('\'');
        };
        try {
            Trace(m_bHasPassword ? QStringLiteral("SaveFile() creating db w/password")
                                 : QStringLiteral("SaveFile() creating db w/no password"));
            // The new content is written through the callback, and the file at LabFN is replaced
            // by the result. An error on the way arrives in the handlers below and skips the steps
            // that mark the label as saved.
            jet::ReplaceDatabase(
                LabFN,
                [&](jet::Database& db) {
                    Trace(m_bHasPassword ? QStringLiteral("SaveFile() opening db w/password")
                                         : QStringLiteral("SaveFile() opening db w/no password"));
                    bWriting = true;
                    writeFile(db, context);
                },
                m_bHasPassword ? m_sLabPwd : QString());
            Trace(QStringLiteral("SaveFile() .Close"));
            break;
        } catch (const VbError& e) {
            // Only a password that was really passed can be refused here. The user is asked for
            // another, and the loop builds the database again from the start.
            if (e.Number() == kErrPasswordRefused && m_bHasPassword && !m_sLabPwd.isEmpty()) {
                DialogService& dlg = DialogService::Current();
                dlg.MsgBox(PtText("ID_CLS_LABEL_INVALID_PASSWORD"), Vb::vbOKOnly | Vb::vbExclamation, AppInfo::ProgramTitle());
                const std::optional<QString> entered = AskLabelPassword(1);
                if (entered && !entered->isEmpty()) {
                    // The order matters: SetHasPassword clears the stored password, so SetLabPwd
                    // must come after it.
                    SetHasPassword(true);
                    SetLabPwd(*entered);
                } else {
                    // Cancelling or leaving the field empty removes the password, and the next
                    // round creates the database without one. This branch then cannot be entered
                    // again.
                    SetHasPassword(false);
                }
                // The window's menu mark follows the new state, since the password can be dropped
                // in the middle of a save.
                if (m_hooks.passwordMenuChecked)
                    m_hooks.passwordMenuChecked(m_bHasPassword);
                continue;
            }
            classTrace::Current().SysError(where(), TraceErr::FromVbError(e), true,
                                           PtText("ID_CLS_LABEL_ERROR_FILE_NOT_SAVED") + kCrLf + kCrLf
                                               + QLatin1Char('(') + LabFN + QLatin1Char(')'));
            return 1;
        } catch (const std::exception& e) {
            classTrace::Current().SysError(where(), TraceErr::FromCurrentException(), true,
                                           PtText("ID_CLS_LABEL_ERROR_FILE_NOT_SAVED") + kCrLf + kCrLf
                                               + QLatin1Char('(') + LabFN + QLatin1Char(')'));
            return 1;
        }
    }
    // The new file is in place: only now is the document unchanged.
    m_nDbSchemaVersion = kDbSchemaVersion;
    // Also clears the mark that a password change during this save has set.
    m_dirty = false;
    // Dirty() asks the owners too, so each must hear of the save or the label would go on counting
    // as changed.
    for (LabelTableSlot slot : LabelTableOwners::SaveOrder())
        if (LabelTableOwner* owner = m_owners.Get(slot))
            owner->SavedOK();
    if (m_hooks.addRecent) {
        Trace(QStringLiteral("clsRecent.Add()"));
        m_hooks.addRecent(LabFN);
    }
    return 0;
}

bool classLabel::FileSaveAs_Prompt()
{
    DialogService& dlg = DialogService::Current();
    for (;;) {
        FileDialogRequest request;
        request.title = PtText("ID_CLS_LABEL_CONFIG_FILE_SAVE");
        request.filter = PtText("ID_CLS_LABEL_LABEL_FILES") + QStringLiteral("(*.lab)|*.lab");
        request.filterIndex = 1;
        request.fileName = LabFN;
        request.defaultExt = QStringLiteral("lab");
        const FileDialogResult chosen = dlg.SaveFile(request);
        // Leaving the dialog keeps LabFN as it was. The status text for a cancelled save is shown
        // only when the replace question is cancelled.
        if (!chosen.accepted || chosen.fileName.isEmpty())
            return false;
        QString name = chosen.fileName;
        // Added only when there is no suffix at all: box becomes box.lab, while box.v2 keeps its
        // name.
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".lab");
        Trace(QStringLiteral("FileSaveAs_Prompt() fn=") + name);
        // Checked after the suffix is added, because the completed name may belong to an existing
        // file that the user did not pick. No returns to the file dialog, Cancel gives up the
        // save.
        if (QFileInfo::exists(name)) {
            const int answer = dlg.MsgBox(PtText("ID_CLS_LABEL_WANT_TO_REPLACE_CONFIG_FILE") + QStringLiteral(" [") + name
                                              + QStringLiteral("] ?"),
                                          Vb::vbYesNoCancel | Vb::vbQuestion, AppInfo::ProgramTitle());
            if (answer == Vb::vbNo)
                continue;
            if (answer != Vb::vbYes) {
                status(PtText("ID_CLS_LABEL_SAVE_CANCELED"));
                return false;
            }
        }
        // LabFN changes only once the name is settled; SaveTheFile keeps the old one for the case
        // that writing fails.
        LabFN = name;
        const QString folder = QFileInfo(name).absolutePath() + QLatin1Char('/');
        ini::Checked(Settings::WriteValue(Settings::RegistryRoot::LocalMachine,
                                          QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES"),
                                          QStringLiteral("LabSaveAsPath"), folder),
                     QStringLiteral("LabSaveAsPath"));
        return true;
    }
}

// --- the Project row ---------------------------------------------------------

void classLabel::CreateProjectTbl(jet::Database& db)
{
    using jet::DataType;
    // The column names are the link between this table, SaveData and classLabel_OpenData. One
    // renamed here alone would no longer be found when reading, and its field would keep its
    // former value.
    QList<jet::FieldDef> f;
    f.append({QStringLiteral("LabelLock"), DataType::Boolean});
    f.append({QStringLiteral("nDB_Ver"), DataType::Integer});
    f.append({QStringLiteral("bPhoneBook"), DataType::Boolean});
    f.append({QStringLiteral("nPostJobBlanks"), DataType::Integer});
    f.append({QStringLiteral("bOvrLyinPtrDrv"), DataType::Boolean});
    f.append({QStringLiteral("nLABFileVersion_Major"), DataType::Integer});
    f.append({QStringLiteral("nLABFileVersion_Minor"), DataType::Integer});
    f.append({QStringLiteral("nLABFileVersion_Revision"), DataType::Integer});
    jet::FieldDef summary{QStringLiteral("sGlobalSummary"), DataType::Memo};
    // Lets the summary be stored even when it is empty.
    summary.allowZeroLength = true;
    f.append(summary);
    f.append({QStringLiteral("bWarn_OuttaBounds"), DataType::Boolean});
    f.append({QStringLiteral("bWarn_PageMargin"), DataType::Boolean});
    db.CreateTable(QStringLiteral("Project"), f);
}

namespace {

// One column of the row: a missing, Null or unreadable value leaves the field.
template <typename T>
void ReadColumn(const jet::Recordset& rs, const char* name, T& field)
{
    // A VbError from one column is swallowed, so it does not keep the remaining columns from being
    // read.
    try {
        const int index = rs.FieldIndex(QString::fromLatin1(name));
        // A negative index means the table has no such column, as in a file written before the
        // column existed.
        if (index < 0)
            return;
        const QVariant v = rs.Fields(index).Value();
        if (v.isNull())
            return;
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Text that is no number fails the conversion, and a NaN is caught because it differs from
        // itself.
        if (!ok || d != d)
            return;
        if constexpr (std::is_same_v<T, bool>) {
            // Any nonzero number counts as true, so both 1 and -1, the Basic form of True, are
            // read correctly.
            field = d != 0;
        } else {
            // Numbers outside the 16-bit range are left out before the cast, which would be
            // undefined for them: 40000 leaves the field alone, while 2.7 is cut to 2.
            if (d < -32768 || d > 32767)
                return;
            field = static_cast<T>(d);
        }
    } catch (const VbError&) {
    }
}

}

int16_t classLabel::classLabel_OpenData(jet::Database& db)
{
    // Cleared first, so that the branches below can set it again when the file lacks something
    // that the next save will add.
    m_dirty = false;
    if (!db.TableExists(QStringLiteral("Project"))) {
        // An empty table is made in the file now; a file opened read-only gets it at the next save.
        if (!db.IsReadOnly())
            CreateProjectTbl(db);
        m_dirty = true;
        return CheckAncientAppVsMoreRecentFile();
    }
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("Project"), jet::RecordsetType::Snapshot);
    if (rs.Eof()) {
        // A table without a row leaves the fields as they are and skips the version check. The
        // label counts as changed, because a save would write the row.
        m_dirty = true;
        return 0;
    }
    ReadColumn(rs, "LabelLock", bLabelLock);
    // A row that records no schema version counts as version 1.
    int16_t schema = 1;
    // ReadColumn leaves its target alone when the column is missing, so the default has to be in
    // place before the call.
    ReadColumn(rs, "nDB_Ver", schema);
    m_nDbSchemaVersion = schema;
    ReadColumn(rs, "bPhoneBook", bPhoneBook);
    ReadColumn(rs, "nPostJobBlanks", nPostJobBlanks);
    ReadColumn(rs, "bOvrLyinPtrDrv", bOvrLyinPtrDrv);
    // Reset first, so that a column missing from this file does not keep the number of the file
    // opened before it.
    m_fileVersion = LabFileVersion{};
    ReadColumn(rs, "nLABFileVersion_Major", m_fileVersion.major);
    ReadColumn(rs, "nLABFileVersion_Minor", m_fileVersion.minor);
    ReadColumn(rs, "nLABFileVersion_Revision", m_fileVersion.revision);
    ReadColumn(rs, "bWarn_OuttaBounds", m_bWarn_OuttaBounds);
    ReadColumn(rs, "bWarn_PageMargin", m_bWarn_PageMargin);
    rs.Close();
    // Checked last, when the three version numbers are known. A nonzero result makes openFileRead
    // stop before any owner reads its table.
    return CheckAncientAppVsMoreRecentFile();
}

void classLabel::SaveData(jet::Database& db)
{
    // The table is dropped and made anew, so it has the current columns and exactly one row.
    if (db.TableExists(QStringLiteral("Project")))
        db.DropTable(QStringLiteral("Project"));
    CreateProjectTbl(db);
    const LabFileVersion app = ProgramVersion();
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("Project"), jet::RecordsetType::Dynaset);
    rs.AddNew();
    rs[QStringLiteral("LabelLock")] = bLabelLock;
    // The schema and program versions written are those of this program, not those read from the
    // file. A saved old file therefore no longer counts as old when it is opened again.
    rs[QStringLiteral("nDB_Ver")] = kDbSchemaVersion;
    rs[QStringLiteral("bPhoneBook")] = bPhoneBook;
    rs[QStringLiteral("nPostJobBlanks")] = nPostJobBlanks;
    rs[QStringLiteral("bOvrLyinPtrDrv")] = bOvrLyinPtrDrv;
    rs[QStringLiteral("nLABFileVersion_Major")] = app.major;
    rs[QStringLiteral("nLABFileVersion_Minor")] = app.minor;
    rs[QStringLiteral("nLABFileVersion_Revision")] = app.revision;
    // The summary is taken with details but without the database engine section. No code here
    // reads this column back.
    rs[QStringLiteral("sGlobalSummary")] = GetGlobalSummary(true, false);
    rs[QStringLiteral("bWarn_OuttaBounds")] = m_bWarn_OuttaBounds;
    rs[QStringLiteral("bWarn_PageMargin")] = m_bWarn_PageMargin;
    rs.Update();
    rs.Close();
}

int16_t classLabel::CheckAncientAppVsMoreRecentFile()
{
    const LabFileVersion app = ProgramVersion();
    Trace(QStringLiteral("CheckAncientAppVsMoreRecentFile() LABFileMajor = %1 AppMajor=%2").arg(m_fileVersion.major).arg(app.major));
    Trace(QStringLiteral("CheckAncientAppVsMoreRecentFile() LABFileMinor = %1 AppMinor=%2").arg(m_fileVersion.minor).arg(app.minor));
    Trace(QStringLiteral("CheckAncientAppVsMoreRecentFile() LABFile_Rev  = %1 AppRev=%2").arg(m_fileVersion.revision).arg(app.revision));
    // Major 0 means that the file records no version, so there is nothing to compare and it is let
    // through, as it is when the check is switched off.
    if (!CheckLabVer() || m_fileVersion.major == 0)
        return 0;
    // The revision is not compared. For program 4.2.0, files 4.3.0 and 5.0.0 are newer and
    // refused, while 4.2.9 opens.
    const bool newer = m_fileVersion.major > app.major
        || (m_fileVersion.major == app.major && m_fileVersion.minor > app.minor);
    if (!newer)
        return 0;
    const QString text = PtText("ID_CLS_LABEL_ERROR_WHILE_OPENING_LABEL_FILE") + kCrLf + kCrLf
        + PtText("ID_CLS_LABEL_APPLICATION_IS_VERSION") + QLatin1Char(' ') + app.Text() + QLatin1Char('.') + kCrLf
        + PtText("ID_CLS_LABEL_LABEL_FILE_IS_NEWER") + QStringLiteral(" (") + m_fileVersion.Text() + QStringLiteral(").")
        + kCrLf + PtText("ID_CLS_LABEL_APP_CANN0T_OPEN_FILE");
    Trace(QStringLiteral(" <ERROR> ") + text);
    DialogService::Current().MsgBox(text, Vb::vbOKOnly, PtText("ID_CLS_LABEL_ERROR_VERSION_MISMATCH"));
    return kOpenNewer;
}

void classLabel::SeeIfOpenedLabFileIsOld()
{
    // Without a recorded version the file is not treated as old, even if its schema version is
    // lower.
    if (m_fileVersion.major == 0)
        return;
    const LabFileVersion app = ProgramVersion();
    // Version and schema count separately. For program 4.2, a 4.1 file is old, and so is a 4.2
    // file with a lower schema version.
    const bool older = m_fileVersion.major < app.major
        || (m_fileVersion.major == app.major && m_fileVersion.minor < app.minor) || m_nDbSchemaVersion < kDbSchemaVersion;
    if (older)
        OpenedLabFileIsOld();
}

void classLabel::OpenedLabFileIsOld()
{
    const QString backup = LabFileBackupName();
    // An existing backup for this version is kept and not overwritten, so the first copy stays.
    // The message about the old version still appears, but without the line that names a backup.
    const bool makeBackup = !QFileInfo::exists(backup);
    QString text = PtText("ID_CLASSLABEL_String1") + LabFN + kCrLf + kCrLf + PtText("ID_CLASSLABEL_String2")
        + QStringLiteral(".  (") + LabFileVersionStr() + QStringLiteral(") ") + PtText("ID_CLASSLABEL_String3")
        + QStringLiteral(".  (") + ProgramVersion().Text() + QLatin1Char(')');
    if (makeBackup)
        text += kCrLf + kCrLf + PtText("ID_CLASSLABEL_String4") + QLatin1Char('.') + kCrLf + kCrLf + QLatin1Char('\t') + backup;
    // Shown before the copy is made, so the user learns the backup's name first; a failed copy is
    // reported separately below.
    DialogService::Current().MsgBox(text, Vb::vbOKOnly | Vb::vbExclamation, AppInfo::ProgramTitle());
    if (!makeBackup)
        return;
    // The backup is a whole copy or nothing: copy to a temporary name, then rename.
    const QString temp = backup + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a partial copy left by an earlier attempt would make this
    // one fail.
    QFile::remove(temp);
    if (!QFile::copy(LabFN, temp) || !QFile::rename(temp, backup)) {
        // No half-finished copy is left behind. The failure is reported, but the label stays open,
        // since this function returns no status.
        QFile::remove(temp);
        classTrace::Current().SysError(QStringLiteral("classLabel::OpenedLabFileIsOld()"),
                                       TraceErr::FromVbError(VbError(75, QStringLiteral("Path/File access error"))), true,
                                       backup);
    }
}
