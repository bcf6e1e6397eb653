// frmEDS: the Tables page (table list, data preview, delimiter of text sources, Modify Data).
#include "data/ui/frmEDS.h"

#include "core/COMDB.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/clsTable.h"
#include "data/ui/EDSToolDialogs.h"
#include "data/ui/frmEDS_common.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/source/SourceDb.h"
#include "text/PtText.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace frmEDSCommon;


// Creates the widgets first and connects them last, so the setup calls run no handler of this
// page. fraDelimiter (2400 to 3500 down the page) and cmdModifyData (3120 to 3480) share the place
// under the table list, and both start hidden.
void frmEDS::buildTables(QFrame* f)
{
    lblTableInstruction = MakeLabel(f, "lblTableInstruction");
    // The instruction and the preview's title each have their own column.
    lblTableInstruction->setWordWrap(true);
    lblTableInstruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(lblTableInstruction, 135, 0, 3450, 450);
    lstRecordSource = new QTreeWidget(f);
    lstRecordSource->setObjectName(QStringLiteral("lstRecordSource"));
    lstRecordSource->setRootIsDecorated(false);
    lstRecordSource->setColumnCount(1);
    Place(lstRecordSource, 135, 480, 3450, 1850);
    lblTableName = MakeLabel(f, "lblTableName");
    Place(lblTableName, 3720, 45, 5250, 285);
    ListView2 = new QTreeWidget(f);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setRootIsDecorated(false);
    Place(ListView2, 3720, 330, 5250, 3120);
    fraDelimiter = new QGroupBox(f);
    fraDelimiter->setObjectName(QStringLiteral("fraDelimiter"));
    Place(fraDelimiter, 135, 2400, 3450, 1100);
    fraDelimiter->hide();
    lblDelimiter = MakeLabel(fraDelimiter, "lblDelimiter");
    Place(lblDelimiter, 90, 280, 900, 285);
    cboDelimiter = new QComboBox(fraDelimiter);
    cboDelimiter->setObjectName(QStringLiteral("cboDelimiter"));
    Place(cboDelimiter, 990, 240, 1000, 330);
    lblDelimiter->setBuddy(cboDelimiter);
    txtDelimiter = new QLineEdit(fraDelimiter);
    txtDelimiter->setObjectName(QStringLiteral("txtDelimiter"));
    txtDelimiter->setMaxLength(1);
    // cboDelimiter_Click enables the box for the fifth entry; txtDelimiter_Change takes the
    // enabled state as the sign that the text is the user's own delimiter.
    txtDelimiter->setEnabled(false);
    Place(txtDelimiter, 2040, 240, 360, 330);
    CommonForm::SelectAllOnFocus(txtDelimiter);
    chk1stRowAsColumnHeader = new QCheckBox(fraDelimiter);
    chk1stRowAsColumnHeader->setObjectName(QStringLiteral("chk1stRowAsColumnHeader"));
    chk1stRowAsColumnHeader->setChecked(true);
    Place(chk1stRowAsColumnHeader, 90, 680, 3450 - 2 * 90, 300);
    cmdModifyData = new QPushButton(f);
    cmdModifyData->setObjectName(QStringLiteral("cmdModifyData"));
    Place(cmdModifyData, 135, 3120, 1600, 360);
    cmdModifyData->hide();

    // itemChanged also fires when code sets a check state, so code that ticks or unticks a row
    // sets m_bFillingList around it to mute the handler.
    connect(lstRecordSource, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (!m_bFillingList)
            lstRecordSource_ItemCheck(item);
    });
    connect(lstRecordSource, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        lstRecordSource_ItemClick(item);
    });
    connect(cboDelimiter, &QComboBox::currentIndexChanged, this, [this] { cboDelimiter_Click(); });
    // textChanged fires for setText as well as for typing: that is how a choice in cboDelimiter
    // reaches txtDelimiter_Change and refreshes the preview.
    connect(txtDelimiter, &QLineEdit::textChanged, this, [this] { txtDelimiter_Change(); });
    // clicked, unlike toggled, stays silent when takeTableSettings calls setChecked, so loading a
    // table's settings does not run this handler.
    connect(chk1stRowAsColumnHeader, &QCheckBox::clicked, this, [this] { chk1stRowAsColumnHeader_MouseUp(); });
    connect(cmdModifyData, &QPushButton::clicked, this, [this] { cmdModifyData_Click(); });
}

void frmEDS::LoadDelimiter()
{
    // The two arrays run in parallel, and the position is the delimiter type kept in
    // m_nDelimiterType. For the fifth entry cboDelimiter_Click reads m_sOtherDelimiter instead of
    // the character stored here.
    const char* ids[5] = {"ID_FRMEDS_String118", "ID_FRMEDS_String119", "ID_FRMEDS_String120", "ID_FRMEDS_String121",
                          "ID_FRMEDS_String122"};
    const QString chars[5] = {QStringLiteral(","), QStringLiteral("\t"), QStringLiteral(" "), QStringLiteral(";"),
                              QStringLiteral(" ")};
    // Adding the first item to an empty combo makes it current, which would run cboDelimiter_Click
    // before m_sDelimiterChars is filled.
    cboDelimiter->blockSignals(true);
    cboDelimiter->clear();
    for (int i = 0; i < 5; ++i) {
        cboDelimiter->addItem(PtText(ids[i]));
        m_sDelimiterChars[i] = chars[i];
    }
    // Going to -1 in silence makes the later step to 0 a real change, so cboDelimiter_Click runs
    // for the first entry even on a reload.
    cboDelimiter->setCurrentIndex(-1);
    cboDelimiter->blockSignals(false);
    cboDelimiter->setCurrentIndex(0);
    // The box shows its longest entry whole; the box for another delimiter follows it.
    cboDelimiter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboDelimiter->resize(std::max(cboDelimiter->width(), cboDelimiter->sizeHint().width()), cboDelimiter->height());
    // The wider combo may now reach into the text box. If the combo ends at 140 and the box starts
    // at 136, the gap is -4 and the box moves to 146.
    const int gap = txtDelimiter->x() - (cboDelimiter->x() + cboDelimiter->width());
    if (gap < 6)
        txtDelimiter->move(cboDelimiter->x() + cboDelimiter->width() + 6, txtDelimiter->y());
}

QString frmEDS::rowDbName() const
{
    if (m_eds.Get_nDBType() == classEDS::kText)
        return classEDS::StripFileName(txtDatabaseName->text());
    return txtDatabaseName->text();
}

QString frmEDS::rowTableName(const QTreeWidgetItem* item) const
{
    // A null item gives an empty name. Tables of a text source are added to the description with #
    // for the dot, so orders.csv must be looked up as orders#csv.
    QString name = item ? item->text(0) : QString();
    if (m_eds.Get_nDBType() == classEDS::kText)
        name.replace(QLatin1Char('.'), QLatin1Char('#'));
    return name;
}

bool frmEDS::TableExists(const QString& sTableName) const
{
    for (const clsTable& t : m_eds.DBTables)
        if (t.TableName == sTableName)
            return true;
    return false;
}

bool frmEDS::ListsAreLoaded() const
{
    // A description without tables or selected fields counts as loaded; the answer is false only
    // when it holds some and the matching list is still empty.
    if (!m_eds.DBTables.IsEmpty() && lstRecordSource->topLevelItemCount() == 0)
        return false;
    return !(!m_eds.SelectedFields.IsEmpty() && lstSelectedFields->topLevelItemCount() == 0);
}

bool frmEDS::IsAnyTableSelected() const { return TablesSelected() > 0; }

int16_t frmEDS::TablesSelected() const { return static_cast<int16_t>(CheckedTables().size()); }

QStringList frmEDS::CheckedTables() const
{
    // Returns the text shown in the rows, in list order; for text sources that is the name before
    // rowTableName changes it.
    QStringList names;
    for (int i = 0; i < lstRecordSource->topLevelItemCount(); ++i)
        if (lstRecordSource->topLevelItem(i)->checkState(0) == Qt::Checked)
            names << lstRecordSource->topLevelItem(i)->text(0);
    return names;
}

// Sets the tick with the handler muted and then calls it directly, so it runs exactly once.
// Relying on itemChanged would miss a row that is already ticked, since Qt reports no change then.
void frmEDS::TickTable(QTreeWidgetItem* item)
{
    if (!item)
        return;
    m_bFillingList = true;
    item->setCheckState(0, Qt::Checked);
    m_bFillingList = false;
    lstRecordSource_ItemCheck(item);
}

// Loads a table's delimiter and header settings into the members the preview uses. Callers set
// m_nCurrentTableIndex first, because a table not yet in the description falls back to the type
// remembered for that position; m_sDelimiter is not changed in that case.
void frmEDS::takeTableSettings(const QString& sTableName)
{
    for (const clsTable& t : m_eds.DBTables) {
        if (t.TableName != sTableName)
            continue;
        m_sDelimiter = t.Delimiter();
        // Kept as the user's own delimiter too: for a table of type 4 with |, moving the combo to
        // index 4 makes cboDelimiter_Click read m_sOtherDelimiter and get | back.
        m_sOtherDelimiter = t.Delimiter();
        m_nDelimiterType = t.DelimiterType();
        m_bUse1stRowAsColumnHeader = t.bUse1stRowAsColumnHeader;
        chk1stRowAsColumnHeader->setChecked(m_bUse1stRowAsColumnHeader);
        return;
    }
    if (m_nCurrentTableIndex >= 0 && m_nCurrentTableIndex < m_nTableDelimiterType.size())
        m_nDelimiterType = m_nTableDelimiterType[m_nCurrentTableIndex];
    m_bUse1stRowAsColumnHeader = true;
}

void frmEDS::lstRecordSource_ItemCheck(QTreeWidgetItem* item)
{
    if (!item || lstRecordSource->topLevelItemCount() == 0)
        return;
    try {
        // A refused row is unticked again with the handler muted, and the return comes before
        // SetDirty, so refusing it does not mark the description as changed.
        if (m_eds.ItemHasForbiddenThings(item->text(0))) {
            m_bFillingList = true;
            item->setCheckState(0, Qt::Unchecked);
            m_bFillingList = false;
            return;
        }
        m_eds.SetDirty(true);
        lstRecordSource->setCurrentItem(item);
        const QString db = rowDbName();
        const QString table = rowTableName(item);
        ClearListView(ListView2, true);
        if (item->checkState(0) != Qt::Checked) {
            // The orphan check removes the table later, with its links and the criteria's
            // conditions on it; the other tables' conditions stay.
            m_eds.bNeedToCheckOrphans = true;
            return;
        }
        lblTableName->clear();
        lblTableInstruction->clear();
        m_eds.Set_sRecordSource(table);
        m_nCurrentTableIndex = lstRecordSource->indexOfTopLevelItem(item) + 1;
        Hourglass wait;
        takeTableSettings(table);
        // A changed index runs cboDelimiter_Click, which sets m_sDelimiter before the preview and
        // AddATable use it.
        if (cboDelimiter->currentIndex() != m_nDelimiterType)
            cboDelimiter->setCurrentIndex(m_nDelimiterType);
        ShowDataInListView(db, table);
        // A table unticked and ticked again may still be in the description, because its removal
        // is deferred; it must not be added twice.
        if (!TableExists(table))
            m_eds.AddATable(db, table, m_nDelimiterType, m_sDelimiter, m_bUse1stRowAsColumnHeader);
    } catch (...) {
        ReportError("lstRecordSource_Click");
    }
}

// Previews the clicked row whether it is ticked or not; unlike lstRecordSource_ItemCheck it does
// not itself add the table.
void frmEDS::lstRecordSource_ItemClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    try {
        ClearListView(ListView2, true);
        lblTableName->clear();
        lblTableInstruction->clear();
        QTreeWidgetItem* selected = lstRecordSource->currentItem() ? lstRecordSource->currentItem() : item;
        const QString db = rowDbName();
        const QString table = rowTableName(selected);
        m_eds.Set_sRecordSource(table);
        m_nCurrentTableIndex = lstRecordSource->indexOfTopLevelItem(item) + 1;
        takeTableSettings(table);
        if (m_eds.Get_nDBType() == classEDS::kText && cboDelimiter->currentIndex() != m_nDelimiterType)
            cboDelimiter->setCurrentIndex(m_nDelimiterType);
        ShowDataInListView(db, table);
    } catch (...) {
        ReportError("lstRecordSource_Click");
    }
}

void frmEDS::fillGrid(QTreeWidget* list, source::Recordset& rs, bool bAliasHeaders)
{
    ClearListView(list, true);
    QStringList headers;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        QString h = rs.ColumnAt(i).name;
        if (bAliasHeaders) {
            const QString display = m_eds.GetTableAndFieldNameFromAlias(h);
            if (!display.isEmpty())
                h = display;
        }
        headers << h;
    }
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHeaderLabels(headers);
    for (int i = 0; i < headers.size(); ++i)
        list->setColumnWidth(i, Px(2000));
    if (rs.RecordCount() == 0) {
        // An empty result still gets one blank row, owned by the tree, and the first column is
        // stretched over the whole view.
        new QTreeWidgetItem(list);
        list->setColumnWidth(0, list->viewport()->width());
        return;
    }
    int n = 0;
    // The limit holds for whatever source the recordset came from: of 500 records, rows 0 to 199
    // are shown.
    for (rs.MoveFirst(); !rs.Eof() && n < 200; rs.MoveNext(), ++n) {
        auto* row = new QTreeWidgetItem(list);
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QVariant& v = rs.Value(i);
            // OLE objects are not shown.
            if (rs.ColumnAt(i).type != 11)
                row->setText(i, v.isNull() ? QString() : v.toString());
        }
    }
}

// Shows a table's columns and first rows in ListView2. Exceptions are caught here, so after a
// failed preview lstRecordSource_ItemCheck still goes on to add the table and ShowTextFile still
// reads it again.
void frmEDS::ShowDataInListView(const QString& sDBName, const QString& sTableName)
{
    try {
        lblTableName->setText(PtText("ID_FRMEDS_String3") + sTableName);
        lblTableInstruction->setText(PtText("ID_FRMEDS_String111"));
        if (m_eds.bDisableDataPreview) {
            ClearListView(ListView2, true);
            const std::optional<QList<source::Column>> cols =
                m_eds.GetFieldsOfATable(sDBName, sTableName, m_nDelimiterType, m_sDelimiter, m_bUse1stRowAsColumnHeader);
            if (!cols || cols->isEmpty())
                return;
            QStringList headers;
            for (const source::Column& c : *cols)
                headers << c.name;
            ListView2->setColumnCount(static_cast<int>(headers.size()));
            ListView2->setHeaderLabels(headers);
            return;
        }
        // The current settings go into the description and through WriteSchema before the database
        // is closed and reopened, so that the query below runs on a connection opened after the
        // schema was written.
        if (m_eds.Get_nDBType() == classEDS::kText) {
            m_eds.Set_sRecordSource(sTableName);
            m_eds.SetTxtDelim(m_sDelimiter, m_bUse1stRowAsColumnHeader);
            if (m_nCurrentTableIndex >= 0 && m_nCurrentTableIndex < m_nTableDelimiterType.size())
                m_nTableDelimiterType[m_nCurrentTableIndex] = m_nDelimiterType;
            m_eds.bUse1stRowAsColumnHeader = m_bUse1stRowAsColumnHeader;
            m_eds.WriteSchema();
            m_eds.CloseDB();
            m_eds.OpenDB(QString(m_eds.Get_sDataSource()));
        }
        m_eds.Set_sRecordSource(sTableName);
        if (!m_eds.Get_bIsDBOpen() && !m_eds.OpenDB(QString(m_eds.Get_sDataSource())))
            return;
        const QString sql = QStringLiteral("SELECT * FROM ") + COMDB::QuoteSqlName(sTableName);
        // The table alone, at most 200 records of it from QuickBooks.
        std::shared_ptr<source::Recordset> rs = m_eds.Get_RS_BySQL(sql, {}, true, false);
        if (!rs)
            return;
        fillGrid(ListView2, *rs, false);
    } catch (...) {
        ReportError("ShowDataInListView");
    }
}

// Turns the chosen entry into m_sDelimiter; for a text source it then goes into txtDelimiter,
// whose textChanged refreshes the preview. A delimiter equal to the locale's decimal separator is
// refused: with a decimal comma, 1,5 could not be told from two values.
void frmEDS::cboDelimiter_Click()
{
    const int index = cboDelimiter->currentIndex();
    if (index < 0)
        return;
    const QString previous = m_sDelimiter;
    m_nDelimiterType = index;
    txtDelimiter->setEnabled(false);
    if (index == 4) {
        m_sDelimiter = m_sOtherDelimiter.isEmpty() ? QStringLiteral("\t") : m_sOtherDelimiter;
        txtDelimiter->setEnabled(true);
    } else {
        m_sDelimiter = m_sDelimiterChars[index];
    }
    if (m_eds.Get_nDBType() != classEDS::kText)
        return;
    const QString dec(Vb::CurrentLocale().decimalSep);
    if (m_sDelimiter != dec) {
        txtDelimiter->setText(m_sDelimiter);
        return;
    }
    if (!m_bLoading)
        DialogService::Current().MsgBox(PtText("ID_FRMEDS_StringNew1"), Vb::vbInformation, windowTitle());
    // The previous choice comes back once; a previous one that is itself refused stays refused.
    int back = -1;
    // The fixed entries are tested before the user's own, so a semicolon typed as own delimiter
    // goes back to index 3. With a decimal comma, going from the semicolon to the comma entry
    // gives back = 3, and the combo returns there.
    if (previous == QLatin1String(","))
        back = 0;
    else if (previous == QLatin1String("\t"))
        back = 1;
    else if (previous == QLatin1String(" "))
        back = 2;
    else if (previous == QLatin1String(";"))
        back = 3;
    else if (!m_sOtherDelimiter.isEmpty() && previous == m_sOtherDelimiter)
        back = 4;
    if (back >= 0 && back != index && previous != dec) {
        cboDelimiter->setCurrentIndex(back);
    } else {
        // There is no other acceptable entry to return to, and selecting a refused one would start
        // the same refusal again, so just the character goes back.
        m_sDelimiter = previous;
    }
}

void frmEDS::txtDelimiter_Change()
{
    const QString typed = txtDelimiter->text();
    if (txtDelimiter->isEnabled() && typed.isEmpty()) {
        // An empty delimiter cannot split a line: the one in force stays.
        return;
    }
    if (txtDelimiter->isEnabled() && typed == QString(Vb::CurrentLocale().decimalSep)
        && m_eds.Get_nDBType() == classEDS::kText) {
        DialogService::Current().MsgBox(PtText("ID_FRMEDS_StringNew1"), Vb::vbInformation, windowTitle());
        txtDelimiter->blockSignals(true);
        txtDelimiter->setText(m_sDelimiter);
        txtDelimiter->blockSignals(false);
        return;
    }
    m_sDelimiter = typed;
    // Text set while the box is disabled comes from a fixed entry and must not replace the user's
    // own delimiter.
    if (txtDelimiter->isEnabled())
        m_sOtherDelimiter = typed;
    ShowTextFile();
    // The delimiter the window starts with, or the one the description already holds, is no
    // change of the description (the text tab may show it only after the window has loaded).
    if (!m_bLoading && typed != m_eds.GetTxtDelim())
        m_eds.SetDirty(true);
}

void frmEDS::chk1stRowAsColumnHeader_MouseUp()
{
    m_bUse1stRowAsColumnHeader = chk1stRowAsColumnHeader->isChecked();
    ShowTextFile();
}

void frmEDS::ShowTextFile()
{
    // isVisibleTo asks whether the widget would show once the page does, so the preview is
    // refreshed even while the page itself is hidden.
    if (lstRecordSource->topLevelItemCount() == 0 || !txtDelimiter->isVisibleTo(fraContent_Major2[1])
        || !fraDelimiter->isVisibleTo(fraContent_Major2[1]))
        return;
    QTreeWidgetItem* item = lstRecordSource->currentItem();
    if (!item)
        return;
    try {
        ClearListView(ListView2, true);
        const QString db = rowDbName();
        const QString table = rowTableName(item);
        Hourglass wait;
        if (!TableExists(table)) {
            ShowDataInListView(db, table);
            return;
        }
        // The source reads each table of the description with that table's own settings, so
        // the preview sees the new ones only once the table holds them.
        const int at = m_eds.DBTables.IndexOf(table);
        // The shared pointer keeps the table alive after RemoveAt, and the copy below holds its
        // old settings, since the object itself is changed before the new read.
        std::shared_ptr<clsTable> keep = m_eds.DBTables.Shared(at);
        const clsTable before = *keep;
        keep->SetDelimiterType(m_nDelimiterType);
        keep->SetDelimiter(m_sDelimiter);
        keep->bUse1stRowAsColumnHeader = m_bUse1stRowAsColumnHeader;
        ShowDataInListView(db, table);
        // Read again under the new settings; a failed read puts the old table back.
        m_eds.DBTables.RemoveAt(m_eds.DBTables.IndexOf(table));
        m_eds.AddATable(db, table, m_nDelimiterType, m_sDelimiter, m_bUse1stRowAsColumnHeader);
        // AddATable can leave the table out; then the same object goes back under its name with
        // its former settings.
        if (!m_eds.DBTables.Contains(table)) {
            *keep = before;
            m_eds.DBTables.Add(keep, table);
        }
    } catch (...) {
        ReportError("ShowTextFile");
    }
}

// Opens the record grid after making sure the first row is ticked. The tick is set with the
// handler muted, so lstRecordSource_ItemCheck neither previews nor adds the table here.
void frmEDS::cmdModifyData_Click()
{
    try {
        if (lstRecordSource->topLevelItemCount() == 0)
            return;
        QTreeWidgetItem* first = lstRecordSource->topLevelItem(0);
        if (first->checkState(0) != Qt::Checked) {
            m_bFillingList = true;
            first->setCheckState(0, Qt::Checked);
            m_bFillingList = false;
        }
        LoadTreeView();
        if (m_eds.SelectedFields.IsEmpty())
            cmdSelectAll_Click();
        EDSToolDialogs::ShowRecordGrid(m_eds, true, this);
        // Reads the table again, so that changes made in the grid show in the preview.
        ShowDataInListView(m_eds.Get_sDataSource(), first->text(0));
    } catch (...) {
        ReportError("cmdModifyData_Click");
    }
}
