// frmFSCriteria: the rows of filter conditions and of sort keys. Each choice
// goes straight into the edited criterion; "AND"/"OR" on the last row adds a
// row, "(End)" removes the rows below; eight rows show beside a scroll bar.
#include "data/criteria/ui/frmFSCriteria.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "text/PtText.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Layout constants in these rows are in twips and pass through Px or Py before they reach a
// widget. At 96 DPI, where a pixel is 15 twips, 360 twips become 24 pixels.
int Px(double twips) { return qRound(ScreenMetrics::TwipsToPixelsX(twips)); }
int Py(double twips) { return qRound(ScreenMetrics::TwipsToPixelsY(twips)); }
// Distance from the top of one row to the top of the next. The lists are 315 twips high, which
// leaves a gap of 45 between rows.
constexpr int kRowTwips = 360;
// Upper limit on the records FillValues reads for one value list. Null records count towards it
// although they add no entry.
constexpr int kMaxValues = 30001;

// The flag is tested here, not by the callers, so the message text is built even while tracing is
// off.
void Trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmFSCriteria::") + s);
}

// Fills a list without raising its events; a sorted list orders its entries without case.
void Fill(QComboBox* c, QStringList entries, bool sorted)
{
    // With signals held back for the whole refill, the handlers connected to the list don't write
    // half-filled states into the criterion.
    QSignalBlocker block(c);
    c->clear();
    if (sorted)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    c->addItems(entries);
    // Adding items to an empty combo box selects the first one by itself. Going back to -1 makes a
    // later setCurrentIndex(0) a real change, so it raises the signal on which cboTable_Click and
    // cboSortTable_Click rely.
    c->setCurrentIndex(-1);
}

// Position and width are in twips. An editable list accepts up to 255 typed characters, and
// NoInsert keeps typed text from becoming a list entry.
QComboBox* MakeCombo(QWidget* parent, const QString& name, int left, int top, int width, bool editable = false)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Must come before the line edit is used below, because a combo box has no line edit until it
    // is editable.
    if (editable)
        CommonForm::SetTypedEntry(c);
    c->setGeometry(Px(left), Py(top), Px(width), Py(315));
    if (editable)
        c->lineEdit()->setMaxLength(255);
    // A child created after its parent is already on screen stays hidden until it is shown, which
    // is the case for rows added while the dialog is open.
    c->show();
    return c;
}

// Builds an object name with the row number in it: "cboTable" and 2 give "cboTable(2)".
QString Indexed(const char* name, int r) { return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(r) + QLatin1Char(')'); }

// The rule of both scroll bars: the row r stays in an eight-row window.
void ScrollTo(QScrollBar* bar, int r, const char* name)
{
    // The maximum is the index of the last row, so callers set it before they come here. With m =
    // 12, r = 12 gives a value of 5 and the window covers rows 5 to 12; r = 3 lies below m - 8 and
    // becomes the value itself; r = 6 leaves the bar where it is.
    const int m = bar->maximum();
    const QString n = QString::fromLatin1(name);
    Trace(n + QStringLiteral(" Index=") + QString::number(r));
    if (r < m && r > m - 8) {
        Trace(n + QStringLiteral(":unchanged val=") + QString::number(bar->value()));
    } else if (r < m - 8) {
        bar->setValue(r);
        Trace(n + QStringLiteral(":above val=") + QString::number(bar->value()));
    } else {
        bar->setValue(std::max(r - 7, 0));
        Trace(n + QStringLiteral(":below val=") + QString::number(bar->value()));
    }
    // As m is an index, m > 7 means nine rows or more; eight rows fit without scrolling. The trace
    // words "vis" and "invis" report this enabled state.
    bar->setEnabled(m > 7);
    Trace(n + (m > 7 ? QStringLiteral(":vis") : QStringLiteral(":invis")));
}

}

// --- filter rows --------------------------------------------------------------------

void frmFSCriteria::AddControls(int r)
{
    Step("AddControls", [&] {
        // Builds the row that follows row r, so -1 builds the first one. n must be the index that
        // push_back is about to give the row, because each handler below keeps n as its row
        // number.
        const int n = r + 1;
        Trace(QStringLiteral("AddControls:") + QString::number(n));
        // Measured from where the row above stands now, not from n, so the new row lands directly
        // beneath it even when the rows have been scrolled.
        const int top = n == 0 ? 45 : qRound(ScreenMetrics::PixelsToTwipsY(m_filterRows[static_cast<size_t>(r)].cboLParen->y())) + kRowTwips;
        // Braces guarantee creation from left to right, and Qt's default tab order follows
        // creation order, so the Tab key walks the row as it reads.
        FilterRow row{MakeCombo(picBack, Indexed("cboLParen", n), 60, top, 615),
                      MakeCombo(picBack, Indexed("cboTable", n), 675, top, 2475),
                      MakeCombo(picBack, Indexed("cboLVal", n), 3150, top, 2475),
                      MakeCombo(picBack, Indexed("cboOps", n), 5610, top, 1155),
                      MakeCombo(picBack, Indexed("cboRVal", n), 6750, top, 1410, true),
                      MakeCombo(picBack, Indexed("cboRParen", n), 8190, top, 615),
                      MakeCombo(picBack, Indexed("cboLogical", n), 8820, top, 930)};
        m_filterRows.push_back(row);
        row.cboLParen->installEventFilter(this);
        classFilterNew& f = m_oFS->Filter;
        // The handlers capture the row number and the list pointer by value; a reference to the
        // row would dangle once the vector grows. The number stays right because rows are appended
        // and removed only at the end. An index of -1 means nothing is selected and writes
        // nothing.
        connect(row.cboLParen, &QComboBox::currentIndexChanged, this, [this, n, c = row.cboLParen](int i) {
            if (i >= 0)
                Step("cboLParen_Click()", [&] { m_oFS->Filter.SetLParen(n, c->currentText()); });
        });
        connect(row.cboTable, &QComboBox::currentIndexChanged, this, [this, n](int i) {
            if (i >= 0)
                cboTable_Click(n);
        });
        connect(row.cboLVal, &QComboBox::currentIndexChanged, this, [this, n](int i) {
            if (i >= 0)
                cboLVal_Click(n);
        });
        connect(row.cboOps, &QComboBox::currentIndexChanged, this, [this, n, c = row.cboOps](int i) {
            if (i >= 0)
                Step("cboOps_Click()", [&] { m_oFS->Filter.SetOp(n, c->currentText()); });
        });
        connect(row.cboRVal, &QComboBox::currentIndexChanged, this, [this, n, c = row.cboRVal](int i) {
            if (i >= 0)
                Step("cboRVal_Click()", [&] { m_oFS->Filter.SetRVal(n, c->currentText()); });
        });
        // Typed text raises only this signal. Picking an entry also changes the edit text, so then
        // both handlers run and store the same value.
        connect(row.cboRVal, &QComboBox::editTextChanged, this,
                [this, n](const QString& t) { Step("cboRVal_Change()", [&] { m_oFS->Filter.SetRVal(n, t); }); });
        connect(row.cboRParen, &QComboBox::currentIndexChanged, this, [this, n, c = row.cboRParen](int i) {
            if (i >= 0)
                Step("cboRParen_Click()", [&] { m_oFS->Filter.SetRParen(n, c->currentText()); });
        });
        connect(row.cboLogical, &QComboBox::currentIndexChanged, this, [this, n](int i) {
            if (i >= 0)
                cboLogical_Click(n);
        });
        (void)f;
    });
}

// The first focus of a left parenthesis after the setup goes on to the first table list.
void frmFSCriteria::cboLParen_GotFocus()
{
    Step("cboLParen_GotFocus()", [&] {
        const bool redirect = m_bRedirectFocus;
        // Cleared before the test, so the redirect is used up by a single focus event and later
        // visits to a parenthesis list keep their focus.
        m_bRedirectFocus = false;
        if (!redirect || m_filterRows.empty())
            return;
        QComboBox* table = m_filterRows.front().cboTable;
        // The zero timer moves the focus after the current focus event has been handled. Passing
        // the list as context drops the call if the list is destroyed first.
        QTimer::singleShot(0, table, [table] { table->setFocus(Qt::OtherFocusReason); });
    });
}

// Fills the fixed lists of row r but not cboRVal, whose entries depend on the column and come from
// FillValues. Only the first row is created on demand; for a higher r the row must exist already,
// otherwise at() throws and Step reports it. Fill raises no events, so the criterion isn't
// touched.
void frmFSCriteria::InitControls(int r)
{
    Step("InitControls", [&] {
        if (m_filterRows.empty())
            AddControls(-1);
        const FilterRow& row = m_filterRows.at(static_cast<size_t>(r));
        const classFilterNew& f = m_oFS->Filter;
        Fill(row.cboLParen, classFilterNew::GetParens(true), true);
        Fill(row.cboTable, f.GetTableNames(m_eds), true);
        // The table list has just been reset to no selection, so this asks for the columns of an
        // empty table name. cboTable_Click fills the list again once a table is chosen.
        Fill(row.cboLVal, f.GetColumnNames(m_eds, row.cboTable->currentText()), true);
        Fill(row.cboOps, classFilterNew::GetOperators(), true);
        Fill(row.cboRParen, classFilterNew::GetParens(false), true);
        Fill(row.cboLogical, classFilterNew::GetLogicals(), true);
    });
}

// Copies the criterion into the rows. Selecting an entry runs the same handlers as a user's
// choice, and those overwrite parts of the criterion, so each row is first read into locals, then
// shown, then written back from the locals.
void frmFSCriteria::PopulateControls()
{
    // This method can be entered again through cboLogical_Click and AddExpr while it is still
    // filling. Restoring the earlier value instead of false keeps the outer run marked as
    // populating.
    const bool populating = m_bPopulating;
    Step("PopulateControls", [&] {
        classFilterNew& f = m_oFS->Filter;
        // A condition that ends the filter before its last one would drop the
        // conditions after it: it joins them with AND instead.
        bool mended = false;
        // The last condition is left out because it may end the filter. With three conditions, i
        // takes 0 and 1, and an end mark on either becomes AND.
        for (int i = 0; i + 1 < f.ExprCount(); ++i)
            if (f.Expr(i).Logical == classFilterNew::GetDefaultLogical()) {
                f.SetLogical(i, PtText("ID_CLS_FILTER_LOGICAL_AND"));
                mended = true;
            }
        if (mended)
            DialogService::Current().MsgBox(PtText("ID_FRMFSCRITERIA_EARLY_END_JOINED"), Vb::vbInformation, windowTitle());
        const int n = std::min<int>(f.ExprCount(), FilterRowCount());
        m_bPopulating = true;
        for (int r = 0; r < n; ++r) {
            const FilterRow& row = m_filterRows[static_cast<size_t>(r)];
            QString lp, table, lval, op, rval, rp, logical;
            f.GetFilterInfo(r, lp, table, lval, op, rval, rp, logical);
            COMutils::ComboSelectText(row.cboLParen, lp);
            // Table, column and value must be selected in this order: a new table resets the
            // column to its first entry, and a new column resets the value.
            COMutils::ComboSelectText(row.cboTable, table);
            COMutils::ComboSelectText(row.cboLVal, lval);
            COMutils::ComboSelectText(row.cboOps, op);
            row.cboRVal->setEditText(rval);
            // Setting a text that is already in the box raises no signal, so the value is also
            // stored directly.
            f.SetRVal(r, rval);
            COMutils::ComboSelectText(row.cboRParen, rp);
            // Must be the last use of row. If this is the last condition and it goes on, the
            // handler calls AddExpr, which can reallocate m_filterRows and leave the reference
            // dangling. The lines below use only r and the locals.
            COMutils::ComboSelectText(row.cboLogical, logical);
            // What the lists do not offer stays as it was stored.
            f.SetLParen(r, lp);
            f.SetTable(r, table);
            f.SetLVal(r, lval);
            f.SetOp(r, op);
            f.SetRParen(r, rp);
            f.SetLogical(r, logical);
        }
    });
    m_bPopulating = populating;
}

// One choice of table resets the rest of the condition: the column list is refilled, its first
// entry selected, and that selection runs cboLVal_Click, which renews the value.
void frmFSCriteria::cboTable_Click(int r)
{
    Step("cboTable_Click()", [&] {
        const FilterRow& row = m_filterRows.at(static_cast<size_t>(r));
        m_oFS->Filter.SetTable(r, row.cboTable->currentText());
        Fill(row.cboLVal, m_oFS->Filter.GetColumnNames(m_eds, row.cboTable->currentText()), true);
        // Raises the column's signal because Fill left the index at -1. If the table offers no
        // columns, the index stays at -1 and the column handler doesn't run.
        row.cboLVal->setCurrentIndex(0);
    });
}

// A step that fails is passed over without a report.
void frmFSCriteria::cboLVal_Click(int r)
{
    const auto quietly = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
        }
    };
    if (r < 0 || r >= FilterRowCount())
        return;
    const FilterRow row = m_filterRows[static_cast<size_t>(r)];
    // The four steps are guarded one by one, so when the query in FillValues fails, the column is
    // already stored and the value is still reset.
    quietly([&] { m_oFS->Filter.SetLVal(r, row.cboLVal->currentText()); });
    quietly([&] { FillValues(r); });
    quietly([&] { row.cboRVal->setCurrentIndex(0); });
    // Needed when entry 0 was already current, since selecting it again raises no index signal.
    quietly([&] { m_oFS->Filter.SetRVal(r, row.cboRVal->currentText()); });
}

// Offers the distinct values of the chosen column as right-hand values. It has no Step of its own:
// an exception leaves it and is swallowed in cboLVal_Click.
void frmFSCriteria::FillValues(int r)
{
    const FilterRow& row = m_filterRows.at(static_cast<size_t>(r));
    const QString column = row.cboLVal->currentText();
    const QString table = row.cboTable->currentText();
    const QStringList empty{QString(), classFilterNew::PromptMarker()};
    // The blank entry and the prompt marker come first, and the list is later shown unsorted, so
    // entry 0, which cboLVal_Click selects, is the blank one.
    QStringList values = empty;
    // Becomes true as soon as the query returns records, even if all of them are null; the old
    // list is then replaced by just the two starting entries.
    bool read = false;
    // The default column name stands for no choice, so no query is run for it.
    if (column != classFilterNew::GetDefaultColName()) {
        const SqlNames names = m_eds.displayNames();
        const std::shared_ptr<source::Recordset> rs = m_eds.Get_RS_BySQL(
            QStringLiteral("SELECT DISTINCT ") + names.name(column) + QStringLiteral(" FROM ") + names.name(table));
        const bool isDate = m_eds.GetTableFieldType(table, column) == 8;
        const bool odbc = m_eds.Get_nDBType() == classEDS::kODBC;
        if (rs && rs->RecordCount() > 0) {
            read = true;
            int n = 0;
            for (rs->MoveFirst(); !rs->Eof() && n < kMaxValues; rs->MoveNext(), ++n) {
                const QVariant& v = rs->Value(0);
                if (v.isNull())
                    continue;
                if (isDate) {
                    // An unambiguous day, whatever the locale.
                    const QString d = v.toDateTime().date().toString(Qt::ISODate);
                    // The literal is ready for use in SQL: quoted for ODBC, between # signs
                    // otherwise. The time of day is dropped, so two distinct values from the same
                    // day give the same literal, which is why only dates are checked for
                    // duplicates.
                    const QString literal = odbc ? QLatin1Char('\'') + d + QLatin1Char('\'') : QLatin1Char('#') + d + QLatin1Char('#');
                    if (IsNotInTheList(literal, values))
                        values << literal;
                } else if (v.typeId() == QMetaType::Double) {
                    // Fifteen significant digits hide binary rounding: 0.30000000000000004 is
                    // listed as 0.3. The decimal point doesn't depend on the locale.
                    values << QString::number(v.toDouble(), 'g', 15);
                } else {
                    values << v.toString();
                }
            }
        }
    }
    // A column with no values keeps the list it had.
    if (read)
        Fill(row.cboRVal, values, false);
    else if (row.cboRVal->count() == 0)
        Fill(row.cboRVal, empty, false);
}

bool frmFSCriteria::IsNotInTheList(const QString& sText, const QStringList& list)
{
    Trace(QStringLiteral("IsNotInTheList"));
    const QString t = sText.trimmed();
    return std::none_of(list.begin(), list.end(), [&t](const QString& e) { return e.trimmed() == t; });
}

// Decides whether the filter goes on after row r. With rows 0 to 2, AND on row 2 creates row 3 and
// scrolls to it, while the end entry on row 0 removes rows 1 and 2.
void frmFSCriteria::cboLogical_Click(int r)
{
    m_bChangingLogical = true;
    Step("cboLogical_Click()", [&] {
        const FilterRow& row = m_filterRows.at(static_cast<size_t>(r));
        // Must be stored before AddExpr. Otherwise PopulateControls would find an end mark on a
        // row that is no longer last, turn it into AND even if OR was chosen, and show its
        // message.
        m_oFS->Filter.SetLogical(r, row.cboLogical->currentText());
        // While the rows are filled only a last row that goes on acts: it gets its next row.
        if (row.cboLogical->currentText() == classFilterNew::GetDefaultLogical()) {
            if (m_bPopulating)
                return;
            RemoveExpr(r);
            SetScrollBarMax(r);
            SetScrollBarAttr(r);
        } else {
            AddExpr(r);
            if (m_bPopulating)
                return;
            // Taken from the row count and not from r, because changing AND to OR on a middle row
            // adds nothing and the last row stays the same.
            SetScrollBarMax(FilterRowCount() - 1);
            SetScrollBarAttr(r + 1);
        }
    });
    m_bChangingLogical = false;
}

void frmFSCriteria::AddExpr(int r)
{
    Step("AddExpr", [&] {
        Trace(QStringLiteral("AddExpr:") + QString::number(r));
        classFilterNew& f = m_oFS->Filter;
        // Row r already has a successor, so only its connecting word has changed.
        if (r < f.ExprCount() - 1) {
            Trace(QStringLiteral("AddExpr:No expression added, it already exists"));
            return;
        }
        // r is an index, so a new row after r = 2 makes four conditions. Both the count and the
        // controls must grow before PopulateControls, which fills only as many rows as exist on
        // both sides.
        f.SetExprCount(static_cast<int16_t>(r + 2));
        AddControls(r);
        InitControls(r + 1);
        PopulateControls();
        m_filterRows[static_cast<size_t>(r + 1)].cboTable->setFocus();
    });
}

// Cuts the filter off after row r. With five conditions and r = 1, rows 2, 3 and 4 go and the
// count becomes 2.
void frmFSCriteria::RemoveExpr(int r)
{
    Step("RemoveExpr", [&] {
        Trace(QStringLiteral("RemoveExpr:") + QString::number(r));
        classFilterNew& f = m_oFS->Filter;
        if (r >= f.ExprCount() - 1) {
            Trace(QStringLiteral("RemoveExpr:No expressions to remove"));
            return;
        }
        Trace(QStringLiteral("RemoveExpr:") + QString::number(f.ExprCount() - 1 - r) + QStringLiteral(" expressions to remove"));
        for (int q = r + 1; q < FilterRowCount(); ++q)
            RemoveControls(q);
        // Follows the loop because RemoveControls looks its row up in this vector. Erasing drops
        // only the pointers; the widgets are destroyed by their own deleteLater.
        m_filterRows.erase(m_filterRows.begin() + r + 1, m_filterRows.end());
        f.SetExprCount(static_cast<int16_t>(r + 1));
    });
}

void frmFSCriteria::RemoveControls(int q)
{
    Step("RemoveControls", [&] {
        Trace(QStringLiteral("RemoveControls:") + QString::number(q));
        const FilterRow& row = m_filterRows.at(static_cast<size_t>(q));
        // Qt emits destroyed even from an object whose signals are blocked, so this trace still
        // appears after the blocking below.
        QObject::connect(row.cboLParen, &QObject::destroyed, [q] { Trace(QStringLiteral("tmrUnload:") + QString::number(q)); });
        // Hidden at once; destroyed once the event that removed them has returned.
        for (QComboBox* c : {row.cboLParen, row.cboTable, row.cboLVal, row.cboOps, row.cboRVal, row.cboRParen, row.cboLogical}) {
            // Until it is destroyed, the old list still carries handlers for row number q, which a
            // newly added row may take over. Blocking keeps it from writing into that row's
            // condition.
            c->blockSignals(true);
            c->hide();
            c->setEnabled(false);
            c->deleteLater();
        }
    });
}

void frmFSCriteria::SetScrollBarMax(int m)
{
    // Qt lowers the bar's value if it exceeds the new maximum. Call this before SetScrollBarAttr,
    // which works from the maximum.
    vscExpr->setMaximum(std::max(m, 0));
    Trace(QStringLiteral("SetScrollBarAttr max=") + QString::number(vscExpr->maximum()));
}

void frmFSCriteria::SetScrollBarAttr(int r)
{
    Step("SetScrollBarAttr", [&] { ScrollTo(vscExpr, r, "SetScrollBarAttr"); });
}

// Shows the eight rows that start at row f. With twelve rows and f = 3, rows 3 to 10 are shown,
// row 3 at 0 twips and row 10 at 2520. Hidden rows keep the position they had.
void frmFSCriteria::PositionControls(int f)
{
    Step("PositionControls", [&] {
        // Counts the visible places, so the first shown row is at the top whatever its index.
        int k = 0;
        for (int i = 0; i < FilterRowCount(); ++i) {
            const FilterRow& row = m_filterRows[static_cast<size_t>(i)];
            const bool shown = i >= f && i <= f + 7;
            for (QComboBox* c : {row.cboLParen, row.cboTable, row.cboLVal, row.cboOps, row.cboRVal, row.cboRParen, row.cboLogical}) {
                if (shown)
                    c->move(c->x(), Py(kRowTwips * k));
                c->setVisible(shown);
            }
            if (shown)
                ++k;
        }
    });
}

// --- sort rows ------------------------------------------------------------------------

void frmFSCriteria::AddControlsSort(int r)
{
    Step("AddControlsSort", [&] {
        // As in AddControls, -1 builds the first row and n must be the index of the new entry. The
        // caption stays blank until PopulateControlsSort sets its text.
        const int n = r + 1;
        Trace(QStringLiteral("AddControlsSort:") + QString::number(n));
        const int top = n == 0 ? 45 : qRound(ScreenMetrics::PixelsToTwipsY(m_sortRows[static_cast<size_t>(r)].cboSortTable->y())) + kRowTwips;
        auto* caption = new QLabel(Picture1);
        caption->setObjectName(Indexed("lblSortBy", n));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(Px(225), Py(top), Px(1065), Py(315));
        caption->show();
        SortRow row{caption, MakeCombo(Picture1, Indexed("cboSortTable", n), 1350, top, 2475),
                    MakeCombo(Picture1, Indexed("cboColumn", n), 3870, top, 2475),
                    MakeCombo(Picture1, Indexed("cboSortOrder", n), 6660, top, 1545),
                    MakeCombo(Picture1, Indexed("cboSortLogical", n), 8235, top, 1230)};
        m_sortRows.push_back(row);
        // The header's access key ("Colu&mn") goes to the first row's column list.
        if (n == 0 && Label10)
            Label10->setBuddy(row.cboColumn);
        connect(row.cboSortTable, &QComboBox::currentIndexChanged, this, [this, n](int i) {
            if (i >= 0)
                cboSortTable_Click(n);
        });
        connect(row.cboColumn, &QComboBox::currentIndexChanged, this, [this, n, c = row.cboColumn](int i) {
            if (i >= 0)
                Step("cboColumn_Click()", [&] { m_oFS->Sort.SetColumn(n, c->currentText()); });
        });
        connect(row.cboSortOrder, &QComboBox::currentIndexChanged, this, [this, n, c = row.cboSortOrder](int i) {
            if (i >= 0)
                Step("cboSortOrder_Click()", [&] { m_oFS->Sort.SetSortOrder(n, c->currentText()); });
        });
        connect(row.cboSortLogical, &QComboBox::currentIndexChanged, this, [this, n](int i) {
            if (i >= 0)
                cboSortLogical_Click(n);
        });
    });
}

// Prepares the lists of sort row r and creates the first row if there is none. The column list is
// provisional, since no table is selected yet.
void frmFSCriteria::InitControlsSort(int r)
{
    Step("InitControlsSort", [&] {
        if (m_sortRows.empty())
            AddControlsSort(-1);
        const SortRow& row = m_sortRows.at(static_cast<size_t>(r));
        const classSortNew& s = m_oFS->Sort;
        Fill(row.cboSortTable, s.GetTableNames(m_eds), true);
        Fill(row.cboColumn, s.GetColumnNames(m_eds, row.cboSortTable->currentText()), true);
        // Must stay unsorted with ascending first: PopulateControlsSort selects the order by
        // index, 0 or 1, not by text.
        Fill(row.cboSortOrder, {PtText("ID_FRMFSCRITERIA_Missed_Ascending"), PtText("ID_FRMFSCRITERIA_Missed_Descending")}, false);
        Fill(row.cboSortLogical, classSortNew::GetLogicals(), false);
    });
}

// Works as PopulateControls does, with locals protecting the stored values from the handlers, but
// an end mark before the last key becomes AND without a message.
void frmFSCriteria::PopulateControlsSort()
{
    const bool populating = m_bPopulating;
    Step("PopulateControlsSort", [&] {
        classSortNew& s = m_oFS->Sort;
        for (int i = 0; i + 1 < s.ExprCount(); ++i)
            if (s.Expr(i).Logical == classSortNew::GetDefaultLogical())
                s.SetLogical(i, PtText("ID_CLS_FILTER_LOGICAL_AND"));
        const int n = std::min<int>(s.ExprCount(), SortRowCount());
        m_bPopulating = true;
        for (int r = 0; r < n; ++r) {
            const SortRow& row = m_sortRows[static_cast<size_t>(r)];
            QString table, column, logical;
            bool asc = true;
            s.GetSortInfo(r, table, column, asc, logical);
            row.lblSortBy->setText(PtText(r == 0 ? "ID_frmSort_lblSortBy_0" : "ID_CLS_SORT_THENBY"));
            COMutils::ComboSelectText(row.cboSortTable, table);
            // An empty column is shown as the default column name, while the criterion receives
            // the result of GetDefaultName below.
            COMutils::ComboSelectText(row.cboColumn, column.isEmpty() ? classSortNew::GetDefaultColName() : column);
            row.cboSortOrder->setCurrentIndex(asc ? 0 : 1);
            // Last use of row for the same reason as in the filter rows: the handler may append a
            // sort row and move the vector's contents.
            COMutils::ComboSelectText(row.cboSortLogical, logical);
            s.SetTable(r, table);
            s.SetColumn(r, column.isEmpty() ? classSortNew::GetDefaultName() : column);
            s.SetSortOrder(r, asc ? PtText("ID_FRMFSCRITERIA_Missed_Ascending") : QString());
            s.SetLogical(r, logical);
        }
    });
    m_bPopulating = populating;
}

// A new table resets the sort column: selecting the first entry raises the column's signal, whose
// handler stores it.
void frmFSCriteria::cboSortTable_Click(int r)
{
    Step("cboSortTable_Click()", [&] {
        const SortRow& row = m_sortRows.at(static_cast<size_t>(r));
        m_oFS->Sort.SetTable(r, row.cboSortTable->currentText());
        Fill(row.cboColumn, m_oFS->Sort.GetColumnNames(m_eds, row.cboSortTable->currentText()), true);
        row.cboColumn->setCurrentIndex(0);
    });
}

void frmFSCriteria::cboSortLogical_Click(int r)
{
    m_bChangingLogical = true;
    Step("cboSortLogical_Click()", [&] {
        const SortRow& row = m_sortRows.at(static_cast<size_t>(r));
        // Stored first, so that PopulateControlsSort doesn't take row r for an early end and
        // replace the chosen word with AND.
        m_oFS->Sort.SetLogical(r, row.cboSortLogical->currentText());
        // While the rows are filled only a last row that goes on acts: it gets its next row.
        if (row.cboSortLogical->currentText() == classSortNew::GetDefaultLogical()) {
            if (m_bPopulating)
                return;
            RemoveExprSort(r);
            SetScrollBarMaxSort(r);
            SetScrollBarAttrSort(r);
        } else {
            AddExprSort(r);
            if (m_bPopulating)
                return;
            SetScrollBarMaxSort(SortRowCount() - 1);
            SetScrollBarAttrSort(r + 1);
        }
    });
    m_bChangingLogical = false;
}

// Adds a sort key after row r, or does nothing if one is there. The count, the controls and their
// lists must be in place before the rows are filled, and the focus then goes to the new row's
// table list.
void frmFSCriteria::AddExprSort(int r)
{
    Step("AddExprSort", [&] {
        Trace(QStringLiteral("AddExprSort:") + QString::number(r));
        classSortNew& s = m_oFS->Sort;
        if (r < s.ExprCount() - 1) {
            Trace(QStringLiteral("AddExprSort:No expression added, it already exists"));
            return;
        }
        s.SetExprCount(static_cast<int16_t>(r + 2));
        AddControlsSort(r);
        InitControlsSort(r + 1);
        PopulateControlsSort();
        m_sortRows[static_cast<size_t>(r + 1)].cboSortTable->setFocus();
    });
}

// Drops the sort keys after row r, the controls first and then the vector entries and the count.
// For the last row there is nothing to do.
void frmFSCriteria::RemoveExprSort(int r)
{
    Step("RemoveExprSort", [&] {
        Trace(QStringLiteral("RemoveExprSort:") + QString::number(r));
        classSortNew& s = m_oFS->Sort;
        if (r >= s.ExprCount() - 1) {
            Trace(QStringLiteral("RemoveExprSort:No expressions to remove"));
            return;
        }
        Trace(QStringLiteral("RemoveExprSort:") + QString::number(s.ExprCount() - 1 - r) + QStringLiteral(" expressions to remove"));
        for (int q = r + 1; q < SortRowCount(); ++q)
            RemoveControlsSort(q);
        m_sortRows.erase(m_sortRows.begin() + r + 1, m_sortRows.end());
        s.SetExprCount(static_cast<int16_t>(r + 1));
    });
}

void frmFSCriteria::RemoveControlsSort(int q)
{
    Step("RemoveControlsSort", [&] {
        Trace(QStringLiteral("RemoveControlsSort:") + QString::number(q));
        const SortRow& row = m_sortRows.at(static_cast<size_t>(q));
        QObject::connect(row.cboSortTable, &QObject::destroyed, [q] { Trace(QStringLiteral("tmrUnloadSort:") + QString::number(q)); });
        row.lblSortBy->hide();
        row.lblSortBy->deleteLater();
        for (QComboBox* c : {row.cboSortTable, row.cboColumn, row.cboSortOrder, row.cboSortLogical}) {
            // Keeps a discarded list from changing the sort key of a new row that has the same
            // number.
            c->blockSignals(true);
            c->hide();
            c->setEnabled(false);
            c->deleteLater();
        }
    });
}

void frmFSCriteria::SetScrollBarMaxSort(int m)
{
    // A negative maximum becomes 0, which stands for a single row.
    VScroll1->setMaximum(std::max(m, 0));
    Trace(QStringLiteral("SetScrollBarAttrSort max=") + QString::number(VScroll1->maximum()));
}

void frmFSCriteria::SetScrollBarAttrSort(int r)
{
    Step("SetScrollBarAttrSort", [&] { ScrollTo(VScroll1, r, "SetScrollBarAttrSort"); });
}

// Puts sort row f at the top and hides rows outside f to f + 7, moving each caption along with its
// lists.
void frmFSCriteria::PositionControlsSort(int f)
{
    Step("PositionControlsSort", [&] {
        int k = 0;
        for (int i = 0; i < SortRowCount(); ++i) {
            const SortRow& row = m_sortRows[static_cast<size_t>(i)];
            const bool shown = i >= f && i <= f + 7;
            // The element type is spelled out because a label and combo boxes in one braced list
            // give the loop no common type to deduce.
            for (QWidget* w : std::initializer_list<QWidget*>{row.lblSortBy, row.cboSortTable, row.cboColumn, row.cboSortOrder, row.cboSortLogical}) {
                if (shown)
                    w->move(w->x(), Py(kRowTwips * k));
                w->setVisible(shown);
            }
            if (shown)
                ++k;
        }
    });
}
