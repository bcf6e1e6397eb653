// frmEDS: the Sources page (source type, file or ODBC data source, preview switch, bracket options).
#include "data/ui/frmEDS.h"

#include "core/COMDB.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "core/ini.h"
#include "data/basEDSnew.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/modQuickBooksUtils.h"
#include "data/ui/EDSToolDialogs.h"
#include "data/ui/frmEDS_common.h"
#include "data/ui/frmODBCChooser.h"
#include "platform/DialogService.h"
#include "platform/Settings.h"
#include "platform/Vb.h"
#include "text/PtText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace frmEDSCommon;

void frmEDS::buildSources(QFrame* f)
{
    lblContent21 = MakeLabel(f, "lblContent21");
    Place(lblContent21, 240, 240, 1400, 285);
    cboConnect = new QComboBox(f);
    cboConnect->setObjectName(QStringLiteral("cboConnect"));
    Place(cboConnect, 1700, 200, 3600, 330);
    lblContent21->setBuddy(cboConnect);
    cmdNew = new QPushButton(f);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdNew->setEnabled(false);
    Place(cmdNew, 5500, 190, 1440, 360);
    lblContent22 = MakeLabel(f, "lblContent22");
    Place(lblContent22, 240, 720, 1400, 285);
    txtDatabaseName = new QLineEdit(f);
    txtDatabaseName->setObjectName(QStringLiteral("txtDatabaseName"));
    Place(txtDatabaseName, 1700, 680, 3600, 330);
    lblContent22->setBuddy(txtDatabaseName);
    CommonForm::SelectAllOnFocus(txtDatabaseName);
    cmdBrowse = new QPushButton(f);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    Place(cmdBrowse, 5500, 670, 1440, 360);
    cmdAdvanced11 = new QPushButton(f);
    cmdAdvanced11->setObjectName(QStringLiteral("cmdAdvanced11"));
    Place(cmdAdvanced11, 5500, 1150, 1440, 360);
    cmdAdvanced11->hide();
    fraDataPreview = new QGroupBox(f);
    fraDataPreview->setObjectName(QStringLiteral("fraDataPreview"));
    Place(fraDataPreview, 240, 1650, 6700, 1150);
    lblCheckDataPreview = MakeLabel(fraDataPreview, "lblCheckDataPreview");
    lblCheckDataPreview->setWordWrap(true);
    Place(lblCheckDataPreview, 180, 300, 6300, 420);
    chkDisableDataPreview = new QCheckBox(fraDataPreview);
    chkDisableDataPreview->setObjectName(QStringLiteral("chkDisableDataPreview"));
    Place(chkDisableDataPreview, 180, 760, 4000, 300);
    chkKeepFilterSortList = new QCheckBox(f);
    chkKeepFilterSortList->setObjectName(QStringLiteral("chkKeepFilterSortList"));
    Place(chkKeepFilterSortList, 240, 3000, 4000, 300);
    FraODBCOptions = new QGroupBox(f);
    FraODBCOptions->setObjectName(QStringLiteral("FraODBCOptions"));
    FraODBCOptions->hide();
    for (int i = 0; i < 3; ++i) {
        optODBC[i] = new QRadioButton(FraODBCOptions);
        optODBC[i]->setObjectName(QStringLiteral("optODBC(%1)").arg(i));
        connect(optODBC[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            txtODBCCharacters->setEnabled(i == 2);
            m_eds.nODBCBracketOption = i;
        });
    }
    txtODBCCharacters = new QLineEdit(FraODBCOptions);
    txtODBCCharacters->setObjectName(QStringLiteral("txtODBCCharacters"));
    txtODBCCharacters->setMaxLength(50);
    connect(txtODBCCharacters, &QLineEdit::textChanged, this,
            [this](const QString& s) { m_eds.sODBCBracketCharacters = s; });

    connect(cboConnect, &QComboBox::activated, this, [this] { cboConnect_Click(); });
    connect(txtDatabaseName, &QLineEdit::textChanged, this, [this] { txtDatabaseName_Change(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdAdvanced11, &QPushButton::clicked, this, [this] { cmdAdvanced11_Click(); });
    connect(chkDisableDataPreview, &QCheckBox::clicked, this, [this] { chkDisableDataPreview_Click(); });
    connect(chkKeepFilterSortList, &QCheckBox::clicked, this, [this] { chkKeepFilterSortList_Click(); });
}

void frmEDS::cboConnect_Click()
{
    try {
        lblTableName->clear();
        lblTableInstruction->clear();
        lstRecordSource->setHeaderLabels({PtText("ID_FRMEDS_String2")});
        const int32_t oldType = m_eds.Get_nDBType();
        const bool oldQB = m_eds.IsQuickBooks;
        int32_t code = cboConnect->currentData().toInt();
        m_eds.Set_nDBType(code);
        cmdNew->setEnabled(cboConnect->currentText() == PtText("ID_CLS_EDS_TYPE_ACCESS"));
        if (m_eds.IsQuickBooks) {
            txtDatabaseName->hide();
            cmdBrowse->hide();
            lblContent22->hide();
            modQuickBooksUtils::QBProbeSupportedVersion();
        }
        const int index = cboConnect->currentIndex();
        if (m_bLoading) {
            m_nLastConnectIndex = index;
            return;
        }
        if (m_eds.Get_nDBType() != oldType || m_eds.IsQuickBooks != oldQB) {
            // The name typed for the entry left is remembered; the new entry's comes back.
            if (m_nLastConnectIndex >= 0 && m_nLastConnectIndex < m_sRememberedNames.size())
                m_sRememberedNames[m_nLastConnectIndex] = txtDatabaseName->text();
            txtDatabaseName->setText(index >= 0 && index < m_sRememberedNames.size() ? m_sRememberedNames[index] : QString());
            txtDatabaseName->setCursorPosition(txtDatabaseName->text().size());
            m_eds.DBTables.Clear();
            m_eds.Links.Clear();
            m_eds.SelectedFields.Clear();
            ResetCriteria(m_eds);
            clearTablesList();
            m_eds.Set_sDataSource(txtDatabaseName->text());
            txtDatabaseName->show();
            cmdBrowse->show();
            lblContent22->show();
            if (m_eds.IsQuickBooks) {
                txtDatabaseName->hide();
                cmdBrowse->hide();
                lblContent22->hide();
                txtDatabaseName->setText(classEDS::QBInterfaceFilePath());
                txtDatabaseName->setCursorPosition(txtDatabaseName->text().size());
                m_eds.OpenDB(classEDS::QBInterfaceFilePath());
                m_eds.bNeedToCheckOrphans = false;
                cmdNew->setEnabled(false);
            }
        }
        m_nLastConnectIndex = index;
        EnableFraFraODBCOptions(false);
        if (m_eds.Get_nDBType() == classEDS::kODBC)
            EnableFraFraODBCOptions(true);
    } catch (...) {
        ReportError("cboConnect_Click");
    }
}

void frmEDS::clearTablesList()
{
    m_bFillingList = true;
    ClearListView(lstRecordSource, false);
    m_bFillingList = false;
}

void frmEDS::txtDatabaseName_Change()
{
    try {
        m_eds.NewCaseOpened = true;
        // A typed text file lists the files of its kind, as one chosen with Browse does.
        const QString suffix = QFileInfo(txtDatabaseName->text()).suffix();
        if (m_eds.Get_nDBType() == classEDS::kText && !suffix.isEmpty())
            m_eds.sTextFileExtension = suffix.right(3).toUpper();
        // The box is filled when the wizard opens too: only another source is a change.
        m_eds.Set_sDataSource(txtDatabaseName->text());
    } catch (...) {
        ReportError("txtDatabaseName_Change");
    }
}

void frmEDS::chkDisableDataPreview_Click() { m_eds.bDisableDataPreview = chkDisableDataPreview->isChecked(); }

void frmEDS::chkKeepFilterSortList_Click()
{
    QString why;
    ini::Checked(Settings::WriteValue(Settings::RegistryRoot::LocalMachine, kOptionsKey, QStringLiteral("KeepFS"),
                                      chkKeepFilterSortList->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"), &why),
                 kOptionsKey + QStringLiteral("\\KeepFS"), why);
}

void frmEDS::cmdAdvanced11_Click()
{
    try {
        EDSToolDialogs::ShowBracketOptions(m_eds, this);
    } catch (...) {
        ReportError("cmdAdvanced11_Click");
    }
}

void frmEDS::EnableFraFraODBCOptions(bool bEnabled)
{
    FraODBCOptions->setEnabled(bEnabled);
    for (QRadioButton* o : optODBC)
        o->setEnabled(bEnabled);
    txtODBCCharacters->setEnabled(bEnabled && optODBC[2]->isChecked());
    cmdAdvanced11->setEnabled(bEnabled);
    cmdAdvanced11->setVisible(bEnabled);
}

bool frmEDS::LoadTheTables()
{
    bool ok = false;
    try {
        clearTablesList();
        ClearListView(ListView2, true);
        QStringList names;
        ok = m_eds.LoadTables(names);
        m_bFillingList = true;
        for (const QString& n : names) {
            auto* item = new QTreeWidgetItem(lstRecordSource, {n});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
        m_bFillingList = false;
        m_nTableDelimiterType = QList<int32_t>(lstRecordSource->topLevelItemCount() + 1, 0);
    } catch (...) {
        m_bFillingList = false;
        ReportError("LoadTheTables");
    }
    m_eds.bNeedToCheckOrphans = true;
    return ok;
}

namespace {

// The (table, column) of each row of a criterion, last row first; rows naming no column are left out.
QList<std::pair<QString, QString>> RowsOf(const classFSCriteria& c)
{
    QList<std::pair<QString, QString>> rows;
    if (c.AmIFilterOrSort == 1) {
        for (int r = c.Filter.ExprCount() - 1; r >= 0; --r)
            if (c.Filter.Expr(r).LVal != classFilterNew::GetDefaultColName() && !c.Filter.Expr(r).LVal.isEmpty())
                rows << std::pair{c.Filter.Expr(r).TableName, c.Filter.Expr(r).LVal};
    } else {
        for (int r = c.Sort.ExprCount() - 1; r >= 0; --r)
            if (c.Sort.Expr(r).ColName != classSortNew::GetDefaultColName() && !c.Sort.Expr(r).ColName.isEmpty())
                rows << std::pair{c.Sort.Expr(r).TableName, c.Sort.Expr(r).ColName};
    }
    return rows;
}

// Whether a row of the criterion names a column the newly opened source cannot give.
bool CriterionFails(classEDS& eds, const classFSCriteria& c)
{
    for (const auto& [table, column] : RowsOf(c)) {
        const QString sql = QStringLiteral("Select ") + COMDB::QuoteSqlName(column) + QStringLiteral(" from ")
            + COMDB::QuoteSqlName(table);
        if (eds.Column_Exists_BySQL(sql) != 1)
            return true;
    }
    return false;
}

bool IsBuiltIn(const classFSCriteria& c)
{
    return (c.AmIFilterOrSort == 1 && c.Name == classFSCriteriaCol::NoFilterName())
        || (c.AmIFilterOrSort == 2 && c.Name == classFSCriteriaCol::NoSortName());
}

}

void frmEDS::cmdBrowse_Click()
{
    const auto guarded = [](const char* proc, auto&& f) { classTrace::Guarded(QStringLiteral("frmEDS::") + QString::fromLatin1(proc), f); };
    int32_t code = cboConnect->currentData().toInt();
    const QString oldSource = m_eds.Get_sDataSource();
    int32_t oldType = m_eds.Get_nDBType();
    guarded("cmdBrowse_Click", [&] { m_eds.Set_nDBType(code); });
    if (txtDatabaseName->text().isEmpty())
        m_eds.Set_sDataSource(QString());
    bool opened = false;
    if (m_eds.Get_nDBType() == classEDS::kODBC) {
        // Our chooser over the driver manager's data sources gives the connect text.
        const std::optional<OdbcChoice> choice = frmODBCChooser::Choose(this);
        if (!choice)
            return;
        m_eds.SetSourcePassword(choice->password);
        opened = m_eds.OpenDB(choice->connect);
    } else {
        QString empty;
        opened = m_eds.OpenDB(empty);
    }
    if (!opened) {
        // Nothing else has changed: the description keeps its source.
        if (m_eds.Get_sDataSource() != oldSource)
            m_eds.SetsDataSource(oldSource);
        return;
    }
    QString single;
    if (m_eds.DBTables.Count() == 1)
        single = m_eds.DBTables.At(0).TableName;
    const QString newSource = m_eds.Get_sDataSource();
    if (newSource == txtDatabaseName->text()
        || (!single.isEmpty() && newSource == txtDatabaseName->text() + QString(single).replace(QLatin1Char('#'), QLatin1Char('.'))))
        return;
    guarded("cmdBrowse_Click", [&] {
        if (m_eds.Get_nDBType() == classEDS::kText && m_eds.Links.IsEmpty()) {
            QString table;
            classEDS::StripFileName(newSource, &table);
            if (classFSCriteriaCol* col = CriteriaOf(m_eds))
                for (classFSCriteria& c : col->Items) {
                    if (c.AmIFilterOrSort == 1)
                        for (int r = c.Filter.ExprCount() - 1; r >= 0; --r)
                            c.Filter.SetTable(r, table);
                    else
                        for (int r = c.Sort.ExprCount() - 1; r >= 0; --r)
                            c.Sort.SetTable(r, table);
                }
        }
    });
    bool keepGoing = true;
    guarded("cmdBrowse_Click", [&] {
        classFSCriteriaCol* col = CriteriaOf(m_eds);
        if (!col)
            return;
        bool anyFails = false;
        for (const classFSCriteria& c : col->Items)
            if (!IsBuiltIn(c) && CriterionFails(m_eds, c)) {
                anyFails = true;
                break;
            }
        if (!anyFails)
            return;
        if (DialogService::Current().MsgBox(PtText("ID_FRMEDS6_String2"), Vb::vbCritical | Vb::vbYesNo,
                                            PtText("ID_FRMEDS6_String1"))
            != Vb::vbYes) {
            // No: the source chosen before comes back.
            m_eds.Set_nDBType(oldType);
            m_eds.Set_sDataSource(oldSource);
            keepGoing = false;
            return;
        }
        for (int i = col->Items.Count() - 1; i >= 0; --i) {
            const classFSCriteria& c = col->Items.At(i);
            if (IsBuiltIn(c) || !CriterionFails(m_eds, c))
                continue;
            const int32_t kind = c.AmIFilterOrSort;
            const bool wasDefault = c.Default;
            col->Items.RemoveAt(i);
            if (wasDefault)
                for (classFSCriteria& other : col->Items)
                    if (other.AmIFilterOrSort == kind) {
                        col->ReSetDefaultFSCriteria(other.Name, kind);
                        break;
                    }
        }
    });
    if (!keepGoing)
        return;
    // The new name goes into the box (its change handler marks the description changed).
    const QString shown = newSource;
    txtDatabaseName->setText(shown);
    txtDatabaseName->setCursorPosition(shown.size());
    m_eds.DBTables.Clear();
    m_eds.Links.Clear();
    clearTablesList();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Text-file sources keep the folder as the source; the file is the record source.
    if (!m_eds.Get_bIsDBOpen())
        m_eds.OpenDB(QString(m_eds.Get_sDataSource()));
    LoadTheTables();
    guarded("cmdBrowse_Click", [&] {
        if (m_eds.Get_nDBType() == classEDS::kText) {
            const QString dec = basEDSnew::GetLocaleString(basEDSnew::GetUserDefaultLCID(), basEDSnew::LOCALE_SDECIMAL);
            int pick = 0;
            for (int i = 0; i < 4; ++i)
                if (m_sDelimiterChars[i] != dec) {
                    pick = i;
                    break;
                }
            for (int32_t& d : m_nTableDelimiterType)
                d = pick;
            for (int i = 0; i < lstRecordSource->topLevelItemCount(); ++i) {
                QTreeWidgetItem* it = lstRecordSource->topLevelItem(i);
                if (rowTableName(it) == m_eds.Get_sRecordSource()) {
                    TickTable(it);
                    break;
                }
            }
        } else if (lstRecordSource->topLevelItemCount() == 1) {
            TickTable(lstRecordSource->topLevelItem(0));
        }
    });
    if (m_eds.bError3027) {
        txtDatabaseName->clear();
        m_eds.Set_sDataSource(QString());
    }
}

int16_t frmEDS::SetToAccess()
{
    for (int i = 0; i < cboConnect->count(); ++i) {
        try {
            if (m_eds.fnbIsAccess(cboConnect->itemData(i).toInt())) {
                cboConnect->setCurrentIndex(i);
                cboConnect_Click();
                return static_cast<int16_t>(i);
            }
        } catch (...) {
            ReportError("SetToAccess");
        }
    }
    return static_cast<int16_t>(cboConnect->count());
}
