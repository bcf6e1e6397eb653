#pragma once
// The label document and its file (*.lab). The file is an SQLite database
// of the storage layer: the document's own row in the table Project, and
// one or more tables per owner of the document window (LabelTableOwners).
// The file is open only while it is read or written; a save replaces it
// atomically, so a failed save leaves the old file as it was.

#include "model/LabelTableOwner.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class VbError;

namespace jet {
class Database;
}

// The version stamp this build writes into the Project table.
struct LabFileVersion {
    int16_t major = 0;
    int16_t minor = 0;
    int16_t revision = 0;
    QString Text() const;   // "6.0.10"
};

// What the document asks of its window and of the program while it opens
// or saves its file. Every hook may be left empty.
struct LabelWindowHooks {
    std::function<void(const QString&)> statusText;
    std::function<void(int16_t)> progress;        // value 1..100 of the open progress
    std::function<void(bool)> progressVisible;
    std::function<void()> undoClear;              // the window's undo history
    std::function<void(const QString&)> addRecent;
    std::function<void(bool)> lockRefresh;        // LabelLockRefreshAll: tools (when True) and mouse editing
    std::function<void()> hideProperties;         // the properties window, when loaded, as the label locks
    std::function<void()> loadProperties;         // the properties window loaded, hidden, for an open label
    std::function<void(bool)> passwordMenuChecked;
};

// The blocks of the global summary that other subsystems give (classLabel::GetGlobalSummary).
struct LabelSummaryParts {
    std::function<QString(bool)> program;     // the application controller's block
    std::function<QString(bool)> objects;     // the current document's object list (details)
    std::function<QString(bool)> defaults;    // the object defaults list (details)
    std::function<QString()> printer;
    std::function<QString()> layout;
    std::function<QString()> unitsAndGrid;    // the details of the label's lines
    std::function<QString()> dataSource;      // the current data source's block
    std::function<QString()> printers;        // the printer catalogue's block (details)
    // The thermal-printer property bags' blocks under a title: the stored one and the
    // in-memory one (details).
    std::function<QString(const QString&)> storedBag;
    std::function<QString(const QString&)> memoryBag;
};

class classLabel {
public:
    // Schema version and program version that a save writes.
    static constexpr int16_t kDbSchemaVersion = 3;
    static LabFileVersion ProgramVersion();

    // Status values of OpenFile.
    static constexpr int16_t kOpenOk = 0;
    static constexpr int16_t kOpenNewer = 1;
    static constexpr int16_t kOpenNotOpened = 9999;
    // Password entries one OpenFile call accepts.
    static constexpr int kMaxPasswordEntries = 200;

    classLabel();

    // --- file -------------------------------------------------------------
    QString LabFN;
    bool bHasPassword() const { return m_bHasPassword; }
    void SetHasPassword(bool value);
    QString sLabPwd() const { return m_sLabPwd; }
    void SetLabPwd(const QString& value);

    LabelTableOwners& Owners() { return m_owners; }
    LabelWindowHooks& Hooks() { return m_hooks; }

    // Program modes that change the file commands.
    bool bEditingMode = false;    // label-file editing mode
    bool bPlivantMode = false;    // the undo history is kept across saves
    bool bPrinterDefaultsOnSave = false;
    // The program option CheckLabVer; the program-wide option (ProgramOptions) when not set
    // here.
    void SetCheckLabVer(bool on) { m_checkLabVer = on ? 1 : 0; }
    bool CheckLabVer() const;

    // 0 opened; 9999 not opened (missing, read-only kept, password not
    // given); 1 written by a newer program; otherwise the error number.
    int16_t OpenFile(bool bLabelLockRefresh, bool bAddToMRUList);
    // True when the file was saved.
    bool SaveTheFile(bool bSaveAs);

    // --- document ---------------------------------------------------------
    bool Dirty() const;
    void SetDirty(bool dirty) { m_dirty = dirty; }
    bool bIgnoreDirty = false;

    // The label lock (Edit > Lock): a locked label takes no edits with the mouse or the keys.
    bool GetLabelLock() const { return bLabelLock; }
    void SetLabelLock(bool b);   // a new value marks the document changed
    // Locks an unlocked label and unlocks a locked one: the undo history is cleared (not in
    // the Plivant mode), locking hides the properties window; the changed flag stays.
    void LabelLockToggleValue();
    // The lock shown: the tools when bDoIt, and the mouse editing (outside the Plivant mode).
    void LabelLockRefreshAll(bool bDoIt);
    bool Get_bOvrLyinPtrDrv() const { return bOvrLyinPtrDrv; }
    void Set_bOvrLyinPtrDrv(bool b);

    // Label-level settings kept in the Project row.
    bool bLabelLock = false;
    bool bPhoneBook = false;
    int16_t nPostJobBlanks = 0;
    bool bOvrLyinPtrDrv = false;
    // The warning switches; a let with another value marks the document changed.
    bool bWarn_OuttaBounds() const { return m_bWarn_OuttaBounds; }
    void SetWarn_OuttaBounds(bool b);
    bool bWarn_PageMargin() const { return m_bWarn_PageMargin; }
    void SetWarn_PageMargin(bool b);
    // The summary text: the program's, the label's, its objects', the object defaults', the
    // printer's, the layout's and the data source's blocks; with details the printer catalogue
    // and the property bags; then the start-up times (the summary window, the support e-mail, the Project
    // row). The blocks of other subsystems come from SummaryParts.
    QString GetGlobalSummary(bool bDetails, bool bIncludeDB);
    // The label's own lines (file, order, versions, lock, warnings); with bDetails the units'
    // and the grid's lines follow.
    QString GetLabelSummary(bool bDetails);
    using SummaryParts = LabelSummaryParts;
    // Registered at start-up; tests install their own.
    static void SetSummaryParts(SummaryParts parts);

    // ---- print options (classLabel_print.cpp) ----
    // The options of the next print job: not stored in the file. Label counts are 32-bit.
    // Every option and label-level setting back to a new document's, the file's version read included.
    void ResetPrintOptions(bool bDirty);
    int32_t GetFilePrint_NumLabs() const { return m_nPrintNumLabs; }
    void SetFilePrint_NumLabs(int32_t n);          // below 1 is ignored
    // Copies of each label by copies type: 1 made by the program, 2 asked of the printer per
    // page, 3 and 4 the stored multiplier, 5 one, 6 nOvrNum.
    int16_t GetFilePrint_LabMult(int16_t nPCopiesType, int16_t nOvrNum = 0) const;
    void SetFilePrint_LabMult(int16_t n, int16_t nSerialize = 0);   // below 1 stores nothing
    int16_t GetFilePrint_Serialze() const { return m_nSerialize; }
    int16_t GetFilePrint_Opt() const { return m_nPrintOpt; }
    void SetFilePrint_Opt(int16_t n);
    // The labels the program prints: the number of labels times the type-1 multiplier.
    int32_t GetEffectiveTotalLabs() const;
    int32_t GetCurrentPageNumZB() const { return m_lCurrentPageZB; }
    void SetCurrentPageNumZB(int32_t n) { if (n >= 0) m_lCurrentPageZB = n; }
    int32_t GetCurrentLabelNumZB() const { return m_lCurrentLabelZB; }
    void SetCurrentLabelNumZB(int32_t n) { if (n >= 0) m_lCurrentLabelZB = n; }
    int16_t StartPrintColZB() const { return m_nStartColZB; }
    void StartPrintColZB(int16_t n) { m_nStartColZB = n; }
    int16_t StartPrintRowZB() const { return m_nStartRowZB; }
    void StartPrintRowZB(int16_t n) { m_nStartRowZB = n; }
    // True while a command-line print has a complete filter pair; otherwise the stored flag.
    bool GetIdentConsec() const;
    void SetIdentConsec(bool b) { m_bIdentConsec = b; }
    bool GetPhoneBook() const { return bPhoneBook; }
    void SetPhoneBook(bool b);
    int16_t GetPostJobBlanks() const { return nPostJobBlanks; }
    void SetPostJobBlanks(int16_t n);

    int32_t GetLabFileDbSchemaVersion() const { return m_nDbSchemaVersion; }
    LabFileVersion FileVersion() const { return m_fileVersion; }
    QString LabFileVersionStr() const { return m_fileVersion.Text(); }
    QString LabFileBackupName() const;

    // Same file: both paths name one file (absolute, canonical when it exists).
    static bool SameLabelFile(const QString& a, const QString& b);
    // Same name: the parts after the last separator match, case aside ("C:\\A\\label.lab" and
    // "/b/LABEL.LAB"), wherever the folders are.
    static bool SameLabelFileName(const QString& a, const QString& b);

    // The Project row (public for the object defaults file and tests).
    int16_t classLabel_OpenData(jet::Database& db);
    void SaveData(jet::Database& db);
    static void CreateProjectTbl(jet::Database& db);

    // Read-only: the attribute (the owner-write permission bit is off), or this user may not
    // write the file (access(W_OK)).
    static bool IsFileReadOnly(const QString& path);
    static int16_t SetFileReadOnly(const QString& path, bool bReadOnly);

    // Text of the database-engine report of the summary.
    static QString GetDBEngineSummary();

private:
    int16_t SaveFile();
    bool FileSaveAs_Prompt();
    int16_t CheckAncientAppVsMoreRecentFile();
    void SeeIfOpenedLabFileIsOld();
    void OpenedLabFileIsOld();
    void ClearOpenProgress();
    void status(const QString& text);
    void progress(int16_t value);
    void busy(bool on);
    void writeFile(jet::Database& db, const LabelIoContext& context);
    // The steps of OpenFile.
    bool openFileExists();
    // Each gives OpenFile's result when it decides it, nothing when the open goes on.
    std::optional<int16_t> openFileWritable(bool& bOpenReadOnly);
    void openFilePrepare(bool bOpenReadOnly);
    std::optional<int16_t> openFileRead(jet::Database& db, int16_t& nProgress);
    std::optional<int16_t> openFileFailed(const VbError& e, bool bOpened, int& nRefusals, QString& sPassword);
    int16_t openFileRun(bool bLabelLockRefresh, bool bAddToMRUList);
    int16_t openFileFinish(bool bLabelLockRefresh, bool bAddToMRUList);

    // print options
    int32_t m_nPrintNumLabs = 1;
    int16_t m_nLabMult = 1;
    int16_t m_nSerialize = 0;
    int16_t m_nPrintOpt = 1;
    int32_t m_lCurrentPageZB = 0;
    int32_t m_lCurrentLabelZB = 0;
    int16_t m_nStartColZB = 0;
    int16_t m_nStartRowZB = 0;
    bool m_bIdentConsec = false;
    LabelTableOwners m_owners;
    LabelWindowHooks m_hooks;
    bool m_bHasPassword = false;
    QString m_sLabPwd;
    bool m_dirty = false;
    bool m_bWarn_OuttaBounds = true;
    bool m_bWarn_PageMargin = true;
    int m_checkLabVer = -1;
    int32_t m_nDbSchemaVersion = 0;
    LabFileVersion m_fileVersion;
};
