/*
 * Runs a modal dialog that pairs a column of one checked table with a matching column of another
 * and hands the pair to the data source. Choices flow one way: the first table fills its own
 * columns and the list of the other tables, and these together decide which columns match on the
 * second side. A Load method fills one combo, picks entry 0 and calls that combo's Click method,
 * which carries the change further down. The sample lists are redrawn from the column combos
 * through showSample. The dialog ends with a link only after AddALink has succeeded.
 */
#include "data/ui/frmAddLink.h"

#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/AddLinkSample.h"
#include "data/classEDS.h"
#include "data/ui/EDSListView.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// At 96 dpi a pixel is 15 twips, so 2000 / 15 gives 133. The other twips notes here use the same
// ratio, such as 4245 / 15 = 283.
constexpr int kColumnWidth = 133;   // 2000 twips

QStringList entries(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Leaves no entry chosen, because addItems on an empty combo makes the first one current. Callers
// choose entry 0 themselves and then run the matching Click method, so the choice and its
// follow-up work stay together.
void setEntries(QComboBox* c, const QStringList& items)
{
    c->clear();
    c->addItems(AddLinkSample::Sorted(items));
    c->setCurrentIndex(-1);
}

// Builds one half of the dialog, so both halves share one layout. The pointers are reference
// parameters and land directly in the dialog's members. The box is the parent of the widgets, so
// Qt deletes them along with it.
QGroupBox* side(QWidget* parent, const char* name, QLabel*& lblTable, QComboBox*& tables, QLabel*& lblColumn,
                QComboBox*& columns, QTreeWidget*& lv, const char* tableLabel, const char* tableCombo,
                const char* columnLabel, const char* columnCombo, const char* lvName)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    lblTable = new QLabel(box);
    lblTable->setObjectName(QString::fromLatin1(tableLabel));
    tables = new QComboBox(box);
    tables->setObjectName(QString::fromLatin1(tableCombo));
    lblColumn = new QLabel(box);
    lblColumn->setObjectName(QString::fromLatin1(columnLabel));
    columns = new QComboBox(box);
    columns->setObjectName(QString::fromLatin1(columnCombo));
    lv = new QTreeWidget(box);
    lv->setObjectName(QString::fromLatin1(lvName));
    lv->setRootIsDecorated(false);
    // The columns depend on the sample, so the list starts with none and fill sets the count.
    lv->setColumnCount(0);
    // sectionClicked is sent only for clickable sections, and choosing a column by its header
    // relies on that signal.
    lv->header()->setSectionsClickable(true);
    lv->setMinimumSize(283, 175);   // 4245 x 2625 twips
    auto* grid = new QGridLayout(box);
    grid->addWidget(lblTable, 0, 0);
    grid->addWidget(tables, 0, 1);
    grid->addWidget(lblColumn, 1, 0);
    grid->addWidget(columns, 1, 1);
    grid->addWidget(lv, 2, 0, 1, 2);
    return box;
}

}

// eds is kept by reference and must outlive the dialog. The table list and the callback are held
// as members.
frmAddLink::frmAddLink(classEDS& eds, QStringList checkedTables, PositionControlsFn positionControls, QWidget* parent)
    : QDialog(parent), m_eds(eds), m_checkedTables(std::move(checkedTables)),
      m_positionControls(std::move(positionControls))
{
    setObjectName(QStringLiteral("frmAddLink"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    fraInstruction = new QGroupBox(this);
    fraInstruction->setObjectName(QStringLiteral("fraInstruction"));
    txtInstruction = new QPlainTextEdit(fraInstruction);
    txtInstruction->setObjectName(QStringLiteral("txtInstruction"));
    txtInstruction->setReadOnly(true);
    txtInstruction->setFrameShape(QFrame::NoFrame);
    txtInstruction->setBackgroundRole(QPalette::Button);
    txtInstruction->setFixedHeight(48);
    (new QVBoxLayout(fraInstruction))->addWidget(txtInstruction);
    fraFrom = side(this, "fraFrom", lblTableFrom, Combo1, lblColumnFrom, Combo2, lvFrom, "lblTableFrom", "Combo1",
                   "lblColumnFrom", "Combo2", "lvFrom");
    fraTo = side(this, "fraTo", lblTableTo, Combo3, lblColumnTo, Combo4, lvTo, "lblTableTo", "Combo3", "lblColumnTo",
                 "Combo4", "lvTo");
    cmdHelp = new QPushButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdAddLink = new QPushButton(this);
    cmdAddLink->setObjectName(QStringLiteral("cmdAddLink"));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a QDialog are auto-default, so Enter would press one of them. With that off,
    // Enter adds no link by accident.
    for (QPushButton* b : {cmdHelp, cmdAddLink, cmdCancel})
        b->setAutoDefault(false);
    auto* sides = new QHBoxLayout;
    sides->addWidget(fraFrom);
    sides->addWidget(fraTo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdAddLink);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraInstruction);
    layout->addLayout(sides);
    layout->addLayout(buttons);

    // activated reports a choice made by the user and stays silent on setCurrentIndex. Code that
    // sets an index must therefore call the Click method itself, as the Load methods and the
    // header handlers do.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    connect(lvFrom->header(), &QHeaderView::sectionClicked, this, [this](int n) { lvFrom_ColumnClick(n); });
    connect(lvTo->header(), &QHeaderView::sectionClicked, this, [this](int n) { lvTo_ColumnClick(n); });
    connect(cmdAddLink, &QPushButton::clicked, this, [this] { cmdAddLink_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { Globals2::ShowHelpDlgID(74); });

    LoadMyResStrings();
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    CommonForm::SetHelpContext(this, 74);
    resize(610, 391);   // 9150 x 5865 twips
    CommonForm::CenterForm(this);
    // Comes last because it sets off the whole chain down to the first sample query, which needs
    // all the widgets in place.
    LoadCombo1();
}

// The result comes from m_bAdded and not from exec, so cancelling or closing the dialog gives
// false.
bool frmAddLink::ShowAddLink(classEDS& eds, const QStringList& checkedTables, PositionControlsFn positionControls,
                             QWidget* parent)
{
    frmAddLink dlg(eds, checkedTables, std::move(positionControls), parent);
    dlg.exec();
    return dlg.LinkAdded();
}

void frmAddLink::LoadMyResStrings()
{
    const classPtResource& r = g_objPtResource;
    setWindowTitle(r.Text("ID_FRMADDLINK_String2"));
    fraInstruction->setTitle(r.Text("ID_FRMADDLINK_String3"));
    txtInstruction->setPlainText(r.Text("ID_FRMADDLINK_String7"));
    fraFrom->setTitle(r.Text("ID_FRMADDLINK_String4"));
    fraTo->setTitle(r.Text("ID_FRMADDLINK_String5"));
    lblTableFrom->setText(r.Text("ID_frmMappings_lblHdrTbl"));
    lblTableTo->setText(r.Text("ID_frmMappings_lblHdrTbl"));
    lblColumnFrom->setText(r.Text("ID_FRMADDLINK_String6"));
    lblColumnTo->setText(r.Text("ID_FRMADDLINK_String6"));
    cmdHelp->setText(r.Text("ID_BTN_HELP"));
    cmdAddLink->setText(r.Text("ID_FRMADDLINK_String1"));
    cmdCancel->setText(r.Text("ID_frmPrint1_cmdCancel"));
}

// An exact, case-sensitive comparison with the entries now in the combo.
bool frmAddLink::FiledInCombo2(const QString& sFieldName) const { return entries(Combo2).contains(sFieldName); }
bool frmAddLink::FiledInCombo4(const QString& sFieldName) const { return entries(Combo4).contains(sFieldName); }

// With no checked tables nothing is chosen and the chain does not start.
void frmAddLink::LoadCombo1()
{
    setEntries(Combo1, m_checkedTables);
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        Combo1_Click();
    }
}

void frmAddLink::LoadCombo2()
{
    QStringList names = m_eds.GetTableFields(Combo1->currentText());
    // The first name that GetTableFields returns is not offered as a column. The test is needed
    // because removeFirst must not be called on an empty list.
    if (!names.isEmpty())
        names.removeFirst();
    setEntries(Combo2, names);
    if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(0);
        Combo2_Click();
    }
}

// Offers each table of Combo1 except the one chosen there, so a table is not paired with its own
// entry. With A, B, C and B chosen (index 1), A and C remain. Removing by position works because
// entries keeps the combo's order.
void frmAddLink::LoadCombo3()
{
    QStringList others = entries(Combo1);
    others.removeAt(Combo1->currentIndex());
    setEntries(Combo3, others);
    if (Combo3->count() > 0) {
        Combo3->setCurrentIndex(0);
        Combo3_Click();
    }
}

// Recomputes the second column list from the other three choices, so it must run after a change to
// any of them. A match enables the combo and the Add button; without one both are disabled.
void frmAddLink::LoadCombo4()
{
    const QStringList matches =
        AddLinkSample::MatchingColumns(m_eds, Combo1->currentText(), Combo2->currentText(), Combo3->currentText());
    setEntries(Combo4, matches);
    if (Combo4->count() > 0) {
        Combo4->setCurrentIndex(0);
        Combo4_Click();
        cmdAddLink->setEnabled(true);
        Combo4->setEnabled(true);
    } else {
        cmdAddLink->setEnabled(false);
        Combo4->setEnabled(false);
        // The notice is an entry of the combo but not a column. Index -1 keeps currentText from
        // returning it, and the disabled state tells lvTo_ColumnClick that there is nothing to
        // choose.
        Combo4->addItem(g_objPtResource.Text("ID_FRMADDLINK_String13"));
        Combo4->setCurrentIndex(-1);
    }
}

// Replaces the headers and rows of a list with those of the sample.
void frmAddLink::fill(QTreeWidget* lv, const AddLinkSample::Sample& s)
{
    EDSListView::ClearListView(lv, true);
    lv->setColumnCount(static_cast<int>(s.headers.size()));
    lv->setHeaderLabels(s.headers);
    for (int i = 0; i < s.headers.size(); ++i)
        lv->setColumnWidth(i, kColumnWidth);
    // Must follow the loop, which would otherwise set column 0 back to the standard width.
    if (s.bWidenFirst && !s.headers.isEmpty())
        lv->setColumnWidth(0, lv->viewport()->width());
    // The items are created without a parent and added in one call, which passes their ownership
    // to the list and spares it an update for each row.
    QList<QTreeWidgetItem*> items;
    items.reserve(s.rows.size());
    for (const QStringList& row : s.rows)
        items << new QTreeWidgetItem(row);
    lv->addTopLevelItems(items);
}

// Samples all columns held by the combo, not just the chosen one, which is passed along separately
// as the leading column.
void frmAddLink::showSample(QComboBox* tables, QComboBox* columns, QTreeWidget* lv)
{
    const QString table = tables->currentText();
    const QString column = columns->currentText();
    const QStringList cols = entries(columns);
    // With previews off no query is run. The list is cleared even when there are no columns, and
    // otherwise shows headers alone.
    if (m_eds.bDisableDataPreview) {
        EDSListView::ClearListView(lv, true);
        if (!cols.isEmpty())
            fill(lv, AddLinkSample::HeadersOnly(column, cols));
        return;
    }
    // With previews on, an empty column list leaves the earlier sample in place and avoids
    // building a statement without columns.
    if (cols.isEmpty())
        return;
    std::shared_ptr<source::Recordset> rs = m_eds.Get_RS_BySQL(AddLinkSample::SampleSQL(table, cols));
    if (!rs)
        return;   // the source said why; the side keeps its sample
    // Set after the last early return, because override cursors stack and each one needs its own
    // restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fill(lv, AddLinkSample::FromRecordset(*rs, AddLinkSample::LeadingField(rs->Columns(), table, column)));
    QApplication::restoreOverrideCursor();
}

void frmAddLink::ShowDataInListView1() { showSample(Combo1, Combo2, lvFrom); }
void frmAddLink::ShowDataInListView2() { showSample(Combo3, Combo4, lvTo); }

// The order matters. LoadCombo2 already reaches LoadCombo4 through Combo2_Click, at that point
// still with the old table in Combo3. LoadCombo3 then renews that list and matches again, so the
// second pass gives the result that stays.
void frmAddLink::Combo1_Click()
{
    LoadCombo2();
    LoadCombo3();
}

// A new first column changes which columns match, so the second side is renewed before the first
// side's sample is redrawn.
void frmAddLink::Combo2_Click()
{
    LoadCombo4();
    ShowDataInListView1();
}

// The first side does not depend on this table, so only the matches are recomputed.
void frmAddLink::Combo3_Click() { LoadCombo4(); }
void frmAddLink::Combo4_Click() { ShowDataInListView2(); }

// A click on a sample header acts like choosing that column in Combo2. HeaderClickEntry turns the
// header text into a combo index, and a negative result means that no entry fits and nothing
// changes.
void frmAddLink::lvFrom_ColumnClick(int nColumn)
{
    const QTreeWidgetItem* h = lvFrom->headerItem();
    const int i = AddLinkSample::HeaderClickEntry(entries(Combo2), Combo1->currentText(), h ? h->text(nColumn) : QString());
    if (i < 0)
        return;
    Combo2->setCurrentIndex(i);
    // setCurrentIndex sends no activated signal, so the follow-up work is started by hand. It
    // refills the very list whose header was clicked.
    Combo2_Click();
}

void frmAddLink::lvTo_ColumnClick(int nColumn)
{
    // While no column matches, the headers left from an earlier choice name nothing to pick.
    if (!Combo4->isEnabled())
        return;
    const QTreeWidgetItem* h = lvTo->headerItem();
    const int i = AddLinkSample::HeaderClickEntry(entries(Combo4), Combo3->currentText(), h ? h->text(nColumn) : QString());
    if (i < 0)
        return;
    Combo4->setCurrentIndex(i);
    Combo4_Click();
}

// If AddALink returns false or throws a VbError, the dialog stays open with its choices, so the
// user can try another pair. A thrown error is also passed to the trace object.
void frmAddLink::cmdAddLink_Click()
{
    const QString t1 = Combo1->currentText(), f1 = Combo2->currentText();
    const QString t2 = Combo3->currentText(), f2 = Combo4->currentText();
    try {
        if (!m_eds.AddALink(t1, f1, t2, f2, true))
            return;
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("frmAddLink::cmdAddLink_Click()"), TraceErr::FromVbError(e));
        return;
    }
    m_bAdded = true;
    // The callback may be empty, and calling an empty std::function throws. The count is read
    // after the link was added.
    if (m_positionControls)
        m_positionControls(t1, f1, t2, f2, m_eds.Links.Count());
    accept();
}
