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
    std::function<void(bool)> busy;               // hourglass on / off
    std::function<void()> undoClear;              // the window's undo history
    std::function<void(const QString&)> addRecent;
    std::function<void(bool)> lockRefresh;        // LabelLockRefreshAll
    std::function<void(bool)> passwordMenuChecked;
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
    // The program option CheckLabVer; read from the settings ("config") when
    // not set here.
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

    // Label-level settings kept in the Project row.
    bool bLabelLock = false;
    bool bPhoneBook = false;
    int16_t nPostJobBlanks = 0;
    bool bOvrLyinPtrDrv = false;
    bool bWarn_OuttaBounds = true;
    bool bWarn_PageMargin = true;
    // The summary text written with the row; set by the summary builder.
    std::function<QString()> globalSummary;

    int32_t GetLabFileDbSchemaVersion() const { return m_nDbSchemaVersion; }
    LabFileVersion FileVersion() const { return m_fileVersion; }
    QString LabFileVersionStr() const { return m_fileVersion.Text(); }
    QString LabFileBackupName() const;

    // Same file: both paths name one file (absolute, canonical when it exists).
    static bool SameLabelFile(const QString& a, const QString& b);

    // The Project row (public for the object defaults file and tests).
    int16_t classLabel_OpenData(jet::Database& db);
    void SaveData(jet::Database& db);
    static void CreateProjectTbl(jet::Database& db);

    // The read-only attribute: the owner-write permission bit.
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

    LabelTableOwners m_owners;
    LabelWindowHooks m_hooks;
    bool m_bHasPassword = false;
    QString m_sLabPwd;
    bool m_dirty = false;
    int m_checkLabVer = -1;
    int32_t m_nDbSchemaVersion = 0;
    LabFileVersion m_fileVersion;
};
