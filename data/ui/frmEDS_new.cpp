// frmEDS: the New... button of the Sources page: a new database file with one table.
#include "data/ui/frmEDS.h"

#include "core/AppState.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/ui/EDSToolDialogs.h"
#include "data/ui/frmEDS_common.h"
#include "platform/DialogService.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "text/PtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeWidget>
#include <sqlite3.h>

using namespace frmEDSCommon;

namespace {

// An empty SQLite file: the header page is written so the file reads as a database.
bool CreateEmptyDatabase(const QString& path, QString& error)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK && sqlite3_exec(db, "PRAGMA user_version = 0; VACUUM;", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        // VACUUM on an empty file writes nothing: a schema change writes the header.
        ok = sqlite3_exec(db, "CREATE TABLE vtrn_new(x); DROP TABLE vtrn_new;", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    if (!ok)
        error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    sqlite3_close(db);
    return ok;
}

}

void frmEDS::cmdNew_Click()
{
    if (g_bPlivant)
        return;
    DialogService& dlg = DialogService::Current();
    QString sName;
    try {
        const QString folder = Folders::DataFolder() + QStringLiteral("/Database");
        QDir().mkpath(folder);
        FileDialogRequest req;
        req.title = PtText("ID_FRM_EDS_NEW_MS_ACCESS_DB");
        req.filter = PtText("ID_FRM_EDS_ACCESS_DB_FILES") + QStringLiteral(" (*.db)|*.db|") + PtText("ID_FRM_EDS_ALL_FILES")
            + QStringLiteral(" (*.*)|*.*");
        req.filterIndex = 1;
        req.fileName = folder + QLatin1Char('/') + PtText("ID_FRMEDS_String103") + QStringLiteral(".db");
        req.defaultExt = QStringLiteral("db");
        req.overwritePrompt = true;
        const FileDialogResult res = dlg.SaveFile(req);
        if (!res.accepted || res.fileName.isEmpty())
            return;
        sName = res.fileName;
        if (!sName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
            sName += QStringLiteral(".db");
    } catch (...) {
        ReportError("cmdNew_Click");
        return;
    }
    // Replacing the open source closes it first.
    if (QFileInfo(sName).absoluteFilePath().compare(QFileInfo(m_eds.Get_sDataSource()).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        const bool closed = m_eds.CloseDB();
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("frmEDS:cmdNew - creating same as open - CloseDB = ")
                                      + (closed ? QStringLiteral("True") : QStringLiteral("False")));
    }
    // The new file is written beside the old one and put in its place in one rename, only
    // after OK; until then, and when that fails, the old file stays as it was.
    AtomicFile::Pending pending;
    QString error;
    if (!pending.Begin(sName, &error) || !CreateEmptyDatabase(pending.TempPath(), error)) {
        pending.Abandon();
        dlg.MsgBox(error + QStringLiteral(" (") + sName + QLatin1Char(')'), Vb::vbCritical, PtText("ID_FRMEDS_String32"));
        return;
    }
    m_eds.bCreateNewCanceled = false;
    const bool created = EDSToolDialogs::ShowCreateTable(m_eds, pending.TempPath(), sName, this);
    if (!created || m_eds.bCreateNewCanceled) {
        // Cancel: the description and any file of that name stay as they were.
        pending.Abandon();
        return;
    }
    if (!pending.Commit(&error)) {
        dlg.MsgBox(error + QStringLiteral(" (") + sName + QLatin1Char(')'), Vb::vbCritical, PtText("ID_FRMEDS_String32"));
        return;
    }
    try {
        m_eds.DBTables.Clear();
        m_eds.Links.Clear();
        m_eds.SelectedFields.Clear();
        ResetCriteria(m_eds);
        clearTablesList();
        int32_t access = classEDS::kAccess;
        m_eds.Set_nDBType(access);
        SetToAccess();
        txtDatabaseName->setText(sName);
        txtDatabaseName->setCursorPosition(sName.size());
        if (m_eds.OpenDB(sName))
            LoadTheTables();
        if (lstRecordSource->topLevelItemCount() > 0)
            TickTable(lstRecordSource->topLevelItem(0));
        if (!m_eds.DBTables.IsEmpty()) {
            clsTable& t = m_eds.DBTables.At(0);
            for (int i = 0; i < t.Fields.Count(); ++i) {
                clsField& f = t.Fields.At(i);
                f.Selected = true;
                m_eds.AddASelectedField(t.TableName, f.FieldName);
            }
        }
        m_eds.edsStart = 0;
    } catch (...) {
        ReportError("cmdNew_Click");
    }
    if (dlg.MsgBox(PtText("ID_FRMEDS_String7"), Vb::vbQuestion | Vb::vbYesNo, PtText("ID_FRMEDS_String32")) == Vb::vbYes)
        EDSToolDialogs::ShowRecordGrid(m_eds, true, this);
    // On to the Tables and Links stage, as a click on its tab; then the second tab of the
    // Columns stage's strip, as a click there.
    tabMajor->setCurrentIndex(1);
    tabMinor[2]->setCurrentIndex(1);
}
