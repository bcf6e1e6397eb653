/*
 * Collects a table name and an ordered list of typed columns, then creates that table in the
 * database m_sDBName. m_def holds the columns and lstFields only mirrors them: adding, deleting
 * and dragging work on m_def first, and refillList then rebuilds the list from it. OK creates the
 * table from m_def, while Cancel, Esc and the close box remove the database and set
 * bCreateNewCanceled on the data source. ShowCreateDB clears that flag, runs the dialog and
 * reports whether the table was created.
 */
#include "data/ui/frmCreateDB.h"

#include "core/COMutils.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/ui/CommonForm.h"
#include "core/ui/PointerHints.h"
#include "data/classEDS.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/PtText.h"

#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmCreateDB::frmCreateDB(classEDS& eds, const QString& sDBName, QWidget* parent)
    : QDialog(parent), m_sDBName(sDBName), m_eds(eds)
{
    setObjectName(QStringLiteral("frmCreateDB"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Returns the pointer with its own type, so a widget can be created, named and stored in one
    // statement.
    auto named = [this](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    fraTable = named(new QGroupBox(this), "fraTable");
    Label4 = named(new QLabel(fraTable), "Label4");
    txtTableName = named(new QLineEdit(fraTable), "txtTableName");
    lblDBName = named(new QLabel(fraTable), "lblDBName");
    Label4->setBuddy(txtTableName);
    auto* tableGrid = new QGridLayout(fraTable);
    tableGrid->addWidget(Label4, 0, 0);
    tableGrid->addWidget(txtTableName, 0, 1);
    tableGrid->addWidget(lblDBName, 1, 0, 1, 2);
    fraField = named(new QGroupBox(this), "fraField");
    Label1 = named(new QLabel(fraField), "Label1");
    txtFieldName = named(new QLineEdit(fraField), "txtFieldName");
    Label2 = named(new QLabel(fraField), "Label2");
    cboDBType = named(new QComboBox(fraField), "cboDBType");
    cmdAdd = named(new QPushButton(fraField), "cmdAdd");
    Label1->setBuddy(txtFieldName);
    Label2->setBuddy(cboDBType);
    auto* fieldGrid = new QGridLayout(fraField);
    fieldGrid->addWidget(Label1, 0, 0);
    fieldGrid->addWidget(txtFieldName, 0, 1);
    fieldGrid->addWidget(Label2, 1, 0);
    fieldGrid->addWidget(cboDBType, 1, 1);
    fieldGrid->addWidget(cmdAdd, 2, 1);
    fraList = named(new QGroupBox(this), "fraList");
    lstFields = named(new QListWidget(fraList), "lstFields");
    lstFields->setDragEnabled(true);
    lstFields->setDragDropMode(QAbstractItemView::InternalMove);
    // An item view receives its drops through the viewport, so the filter has to sit there for
    // eventFilter to see them before the list does.
    lstFields->viewport()->installEventFilter(this);
    cmdDelete = named(new QPushButton(fraList), "cmdDelete");
    auto* listBox = new QVBoxLayout(fraList);
    listBox->addWidget(lstFields);
    listBox->addWidget(cmdDelete);
    cmdHelp = named(new QPushButton(this), "cmdHelp");
    cmdOK = named(new QPushButton(this), "cmdOK");
    cmdCancel = named(new QPushButton(this), "cmdCancel");
    pnlStsMsg = named(new QLabel(this), "pnlStsMsg");
    pnlStsMsg->setFrameShape(QFrame::Panel);
    pnlStsMsg->setFrameShadow(QFrame::Sunken);
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdHelp, cmdOK, cmdCancel})
        b->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(fraTable);
    left->addWidget(fraField);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(fraList);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(pnlStsMsg);

    // The status panel has no hint of its own; its null id becomes an empty string below instead
    // of a text lookup.
    const QList<std::pair<QWidget*, const char*>> hints{
        {fraTable, "ID_FRM_CREATEDB_SPECIFY_NAME_OF_TABLE"}, {fraField, "ID_FRM_CREATEDB_ADD_COLS_TO_TABLE"},
        {fraList, "ID_FRM_CREATEDB_LIST_OF_DEFINED_COLUMNS"}, {lstFields, "ID_FRM_CREATEDB_CLICK_TO_SELECT_COL"},
        {txtFieldName, "ID_FRM_CREATEDB_ENTER_COL_NAME"}, {cmdAdd, "ID_FRM_CREATEDB_ADD_COL_TO_LIST"},
        {cmdDelete, "ID_FRM_CREATEDB_DEL_SELECTED_COL"}, {cmdOK, "ID_FRM_CREATEDB_CREATE_DB_TABLE"},
        {cmdCancel, "ID_FRM_CREATEDB_EXIT_WITHOUT_CREATE"}, {pnlStsMsg, nullptr}};
    QHash<const QWidget*, QString> shown;
    for (const auto& [w, id] : hints)
        shown.insert(w, id ? PtText(id) : QString());
    PointerHints::Install(this, shown, {Label1, Label2, Label4, lblDBName, cboDBType, cmdHelp},
                          [this](const QString& s) { SetStatus(s); });
    for (QLineEdit* t : {txtTableName, txtFieldName})
        CommonForm::SelectAllOnFocus(t);
    // Enter adds the column.
    txtFieldName->installEventFilter(this);
    cboDBType->installEventFilter(this);

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { Globals2::ShowHelpDlgID(6); });
    connect(lstFields, &QListWidget::itemClicked, this, [this] { lstFields_Click(); });
    // A row chosen with the keys is a selection too.
    connect(lstFields, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list in refillList can report row -1, which is no selection and must not
        // run the click handler.
        if (row >= 0)
            lstFields_Click();
    });
    // Add follows the text, so clearing the name in cmdDelete_Click turns the button off until a
    // name is back in the field.
    connect(txtFieldName, &QLineEdit::textChanged, this, [this](const QString& s) { cmdAdd->setEnabled(!s.isEmpty()); });

    LoadMyResStrings();
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(windowTitle()));
    CommonForm::SetHelpContext(this, 6);
    resize(560, 330);
    CommonForm::CenterForm(this);
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    SetShownName(m_sDBName);
    lstFields->clear();
    cmdAdd->setEnabled(true);
    // Each entry carries its type code as an int. cmdAdd_Click reads the code from there, and
    // lstFields_Click uses it to find the entry again.
    for (const CreateDBDefinition::TypeEntry& t : CreateDBDefinition::Types())
        cboDBType->addItem(PtText(t.captionId), int(t.code));
    // Looked up by code, because the position depends on the order of Types(). If no entry had
    // code 10, findData would give -1 and no type would be chosen.
    cboDBType->setCurrentIndex(cboDBType->findData(10));
    setButtons();
    SetStatus({});
}

// The flag is reset first, so a cancel from an earlier run does not linger. sShownName changes
// only the label; the table is still created in sDBName.
bool frmCreateDB::ShowCreateDB(classEDS& eds, const QString& sDBName, QWidget* parent, const QString& sShownName)
{
    eds.bCreateNewCanceled = false;
    frmCreateDB dlg(eds, sDBName, parent);
    if (!sShownName.isEmpty())
        dlg.SetShownName(sShownName);
    dlg.exec();
    return dlg.m_bCreated;
}

void frmCreateDB::SetShownName(const QString& sName)
{
    lblDBName->setText(PtText("ID_FRM_CREATEDB_NAME") + mod_Chars::LocalizedColon() + QLatin1Char(' ')
                       + COMutils::AbbreviatePath(sName));
}

void frmCreateDB::LoadMyResStrings()
{
    setWindowTitle(PtText("ID_FRM_CREATEDB_TITLE"));
    cmdHelp->setText(PtText("ID_BTN_HELP"));
    cmdDelete->setText(PtText("ID_BTN_DELETE"));
    cmdOK->setText(PtText("ID_BTN_OK"));
    cmdCancel->setText(PtText("ID_BTN_CANCEL"));
    fraList->setTitle(PtText("ID_frmCreateDB_fraList"));
    fraTable->setTitle(PtText("ID_frmCreateDB_fraTable"));
    Label4->setText(PtText("ID_frmCreateDB_Label4"));
    fraField->setTitle(PtText("ID_frmCreateDB_fraField"));
    cmdAdd->setText(PtText("ID_frmCreateDB_cmdAdd"));
    Label2->setText(PtText("ID_frmCreateDB_Label2"));
    Label1->setText(PtText("ID_frmCreateDB_Label1"));
    txtTableName->setText(PtText("ID_FRM_CREATEDB_WORD_TABLE") + QLatin1Char('1'));
    txtFieldName->setText(PtText("ID_FRM_CREATEDB_WORD_COLUMN") + QLatin1Char('1'));
}

// OK needs at least one column. Delete also needs a current row that is selected, since a list can
// have a current item without a selection. Call this after each change to m_def or to the
// selection.
void frmCreateDB::setButtons()
{
    cmdOK->setEnabled(m_def.Count() > 0);
    cmdDelete->setEnabled(m_def.Count() > 0 && lstFields->currentRow() >= 0 && lstFields->currentItem()
                          && lstFields->currentItem()->isSelected());
}

// Rows and columns of m_def share their index after this, which cmdDelete_Click and
// lstFields_DragDrop rely on. A negative nSelect leaves no row chosen. Otherwise the chosen
// column's name and type are copied into the input fields, replacing what was there.
void frmCreateDB::refillList(int nSelect)
{
    lstFields->clear();
    for (const CreateDBDefinition::Column& c : m_def.Columns())
        lstFields->addItem(c.name);
    if (nSelect >= 0) {
        lstFields->setCurrentRow(nSelect);
        lstFields_Click();
    }
}

// An empty or duplicate name brings a message and puts the focus back on the name field, with the
// list left as it was.
void frmCreateDB::cmdAdd_Click()
{
    DialogService& dlg = DialogService::Current();
    const QString name = txtFieldName->text();
    switch (m_def.Add(name, static_cast<int16_t>(cboDBType->currentData().toInt()))) {
    case CreateDBDefinition::AddResult::EmptyName:
        dlg.MsgBox(PtText("ID_FRM_CREATEDB_FIELD_NAME_CANNOT_BE_EMPTY"), Vb::vbExclamation);
        txtFieldName->setFocus();
        return;
    case CreateDBDefinition::AddResult::Duplicate:
        dlg.MsgBox(PtText("ID_FRM_CREATEDB_COLUMN_NAME_DUPLICATE"), Vb::vbExclamation);
        txtFieldName->setFocus();
        return;
    case CreateDBDefinition::AddResult::Added: break;
    }
    // refillList sets the type combo again by code, which finds the first entry with that code.
    // Keeping the index preserves the user's own pick should two entries share a code.
    const int type = cboDBType->currentIndex();
    // The new column is expected at the end: with two columns already there, Count() is now 3 and
    // row 2 is selected.
    refillList(m_def.Count() - 1);
    // Must follow refillList, which has just put the added column's name into this field.
    txtFieldName->setText(m_def.NameAfterAdd(name));
    cboDBType->setCurrentIndex(type);
    txtFieldName->setFocus();
    setButtons();
}

// Copies the selected column back into the input fields. It is found by name and not by row; if
// m_def has no such name the fields stay as they are, and an unlisted type leaves the combo alone.
void frmCreateDB::lstFields_Click()
{
    const QListWidgetItem* item = lstFields->currentItem();
    if (item) {
        if (const CreateDBDefinition::Column* c = m_def.Find(item->text())) {
            txtFieldName->setText(c->name);
            const int i = cboDBType->findData(int(c->type));
            if (i >= 0)
                cboDBType->setCurrentIndex(i);
        }
    }
    setButtons();
}

void frmCreateDB::cmdDelete_Click()
{
    const int row = lstFields->currentRow();
    if (row < 0)
        return;
    // Remove returns the row to select next, and a negative value selects none.
    const int next = m_def.Remove(row);
    // Cleared before the refill, so the name stays empty if no row is selected afterwards and is
    // otherwise replaced by that of the next column.
    txtFieldName->clear();
    refillList(next);
    setButtons();
}

// Moves the dragged column within m_def and rebuilds the list from it. The current row is taken as
// the dragged one.
void frmCreateDB::lstFields_DragDrop(const QPoint& pos)
{
    const int from = lstFields->currentRow();
    if (from >= 0) {
        const double h = lstFields->fontMetrics().height();
        // The drop position is relative to the visible area, so the first visible row is needed to
        // turn it into a row of the whole list. Without a row at that point, counting starts at 0.
        const QModelIndex topIndex = lstFields->indexAt(QPoint(1, 1));
        const int top = topIndex.isValid() ? topIndex.row() : 0;
        // Rows are as high as the text plus the view's spacing: measure the row.
        const double rowH = lstFields->count() > 0 ? lstFields->visualItemRect(lstFields->item(0)).height() : h;
        const int target = CreateDBDefinition::DropTarget(pos.y(), rowH > 0 ? rowH : h, top, m_def.Count());
        // Move returns the row to select, which refillList then makes current.
        refillList(m_def.Move(from, target));
    }
    unsetCursor();
    setButtons();
}

// Checks the table name before the columns and moves the focus to the field that needs input.
// m_bCreated is set only once CreateTable has returned, so a VbError leaves the dialog open for
// another try.
void frmCreateDB::cmdOK_Click()
{
    DialogService& dlg = DialogService::Current();
    if (txtTableName->text().isEmpty()) {
        dlg.MsgBox(PtText("ID_FRM_CREATEDB_MUST_ENTER_TABLE_NAME"), Vb::vbExclamation);
        txtTableName->setFocus();
        return;
    }
    // setButtons already disables OK without columns; this check also covers a direct call of the
    // method.
    if (m_def.Count() == 0) {
        dlg.MsgBox(PtText("ID_FRM_CREATEDB_NO_COLUMNS_ENTERED"), Vb::vbOKOnly);
        txtFieldName->setFocus();
        return;
    }
    try {
        m_def.CreateTable(m_sDBName, txtTableName->text());
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("frmCreateDB::cmdOK_Click()"), TraceErr::FromVbError(e));
        return;
    }
    m_bCreated = true;
    accept();
}

// A database that cannot be removed is reported, but the dialog still closes and the cancel is
// still recorded.
void frmCreateDB::cmdCancel_Click()
{
    if (!CreateDBDefinition::RemoveDatabase(m_sDBName))
        classTrace::Current().SysError(QStringLiteral("frmCreateDB::cmdCancel_Click()"),
                                       TraceErr{75, QStringLiteral("Path/File access error: ") + m_sDBName, {}});
    m_eds.bCreateNewCanceled = true;
    // The base version is named because this class's reject calls this method.
    QDialog::reject();
}

void frmCreateDB::reject() { cmdCancel_Click(); }

// The space in front keeps the text off the panel's edge. A hint is shortened to the panel width
// less 4 pixels, but to no less than 1: a panel of 300 allows 296, and one of 2 allows 1.
void frmCreateDB::SetStatus(const QString& sHint)
{
    const QString text = QLatin1Char(' ') + sHint;
    const int width = std::max(pnlStsMsg->width() - 4, 1);
    pnlStsMsg->setText(sHint.isEmpty() ? text : COMutils::FitPathToWidth(text, width, fontMetrics()));
}

// Takes over drops on the list, and Enter in the name and type fields. Other events go on to the
// base class.
bool frmCreateDB::eventFilter(QObject* o, QEvent* e)
{
    if (o == lstFields->viewport() && e->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(e);
        // Only drags that started in this list reorder the columns. Drops from elsewhere are
        // refused below like the rest.
        if (drop->source() == lstFields)
            lstFields_DragDrop(drop->position().toPoint());
        // The view's own move would remove the row a second time.
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
    }
    if (e->type() == QEvent::KeyPress && (o == txtFieldName || o == cboDBType)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Called directly and not through the button, so it runs even while Add is disabled.
            // The empty name is then left to the check in m_def.Add.
            cmdAdd_Click();
            if (o == txtFieldName)
                CommonForm::SelectAllText(txtFieldName);
            // Ends the key press here, so neither the field nor the dialog acts on Enter as well.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
