// frmEDS: the Filter and Sort pages and the Summary page.
#include "data/ui/frmEDS.h"

#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/criteria/ui/CriteriaWindows.h"
#include "data/ui/frmEDS_common.h"
#include "text/PtText.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace frmEDSCommon;

namespace {
// Draws the tick box in code. The frame runs from 0 to 10, so with a one-pixel pen it fills the 11
// by 11 picture exactly. The tick is two strokes that meet at (4, 8).
QPixmap SummaryBox(bool bChecked)
{
    QPixmap pm(11, 11);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 10, 10);
    if (bChecked) {
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(2, 5, 4, 8);
        p.drawLine(4, 8, 8, 2);
    }
    return pm;
}

// A label or picture of the summary that reports clicks and hovering.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Both callbacks may stay empty; the handlers below test them before calling. In the summary
    // only the text labels get a hovered callback, while the box pictures get just clicked.
    std::function<void()> clicked;
    std::function<void()> hovered;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (clicked)
            clicked();
    }
    void enterEvent(QEnterEvent* e) override
    {
        QLabel::enterEvent(e);
        if (hovered)
            hovered();
    }
};
}

// Builds the one frame that serves both the Filter and the Sort page. No wording is set here:
// ShowDefaultFilterOrSort and InitCurrentFrame fill in the texts for the page being shown.
// Positions given to Place are in twips.
void frmEDS::buildFilter(QFrame* f)
{
    lblInstruction42 = MakeLabel(f, "lblInstruction42");
    lblInstruction42->setWordWrap(true);
    Place(lblInstruction42, 180, 135, 5235, 435);
    cmdFSsettings = new QPushButton(f);
    cmdFSsettings->setObjectName(QStringLiteral("cmdFSsettings"));
    cmdFSsettings->setAutoDefault(false);
    Place(cmdFSsettings, 5490, 90, 1530, 585);
    lblFScriteriaTitle = MakeLabel(f, "lblFScriteriaTitle");
    Place(lblFScriteriaTitle, 135, 630, 3180, 195);
    ListView4 = new QTreeWidget(f);
    ListView4->setObjectName(QStringLiteral("ListView4"));
    ListView4->setRootIsDecorated(false);
    Place(ListView4, 135, 855, 3255, 2400);
    // The criteria text lies over ListView4 as a sibling, not inside it. It starts 310 twips below
    // the list's top, so the list's header stays in view with the criterion's name, and it ends 40
    // twips above the list's lower edge (1165 + 2050 = 3215 against 3255).
    txtFS = new QPlainTextEdit(f);
    txtFS->setObjectName(QStringLiteral("txtFS"));
    txtFS->setReadOnly(true);
    txtFS->setFrameShape(QFrame::NoFrame);
    txtFS->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette pal = txtFS->palette();
    // A read-only box would otherwise keep the white of an editable one; the button colour makes
    // it look like part of the page.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    txtFS->setPalette(pal);
    Place(txtFS, 135 + 40, 855 + 310, 3255 - 100, 2400 - 350);
    lblDataPreview = MakeLabel(f, "lblDataPreview");
    Place(lblDataPreview, 3465, 630, 3600, 195);
    ListView3 = new QTreeWidget(f);
    ListView3->setObjectName(QStringLiteral("ListView3"));
    ListView3->setRootIsDecorated(false);
    Place(ListView3, 3465, 855, 3615, 2400);
    connect(cmdFSsettings, &QPushButton::clicked, this, [this] { cmdFSsettings_Click(); });
    // The criteria window is reached through this member, so cmdFSsettings_Click does not depend
    // on the window itself. A true result makes that method rebuild the page.
    m_runCriteriaList = [](classEDS& eds, int32_t nKind, QWidget* parent) {
        return CriteriaWindows::ShowCriteriaList(eds, nKind, parent);
    };
}

// Builds four summary rows, each with a ticked box, an empty box and a text link. The row number
// is the index used by SummaryItemConfigured, which picks the box, and by SummaryLink_Click, which
// picks the page, so the three must keep the same order.
void frmEDS::buildSummary(QFrame* f)
{
    Picture4 = new QFrame(f);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setAutoFillBackground(true);
    QPalette pal = Picture4->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    Picture4->setPalette(pal);
    Place(Picture4, 585, 180, 6000, 1410);
    // The free area of the item box takes the underline away: the pointer coming back from an
    // item's text does not enter the box again, so its moves are watched.
    Picture4->setMouseTracking(true);
    Picture4->installEventFilter(this);
    const int tops[4] = {135, 405, 675, 945};
    const int lefts[4] = {600, 600, 585, 585};
    // Underlines one row and clears the other three; an index outside 0 to 3 would clear them all.
    // It reads the four lblSummary entries, so it may run only after the loop below has filled
    // them. Hover events arrive later, from the event loop, which keeps that order.
    const auto underline = [this](int index) {
        for (int i = 0; i < 4; ++i) {
            QFont font = lblSummary[i]->font();
            font.setUnderline(i == index);
            lblSummary[i]->setFont(font);
        }
    };
    for (int i = 0; i < 4; ++i) {
        auto* check = new ClickLabel(Picture4);
        check->setObjectName(QStringLiteral("imgSummaryCheck(%1)").arg(i));
        check->setPixmap(SummaryBox(true));
        Place(check, 225, tops[i], 165, 165);
        // The empty box shares the ticked box's place. EnterTab later shows one of the two for
        // each row.
        auto* uncheck = new ClickLabel(Picture4);
        uncheck->setObjectName(QStringLiteral("imgSummaryUncheck(%1)").arg(i));
        uncheck->setPixmap(SummaryBox(false));
        Place(uncheck, 225, tops[i], 165, 165);
        uncheck->hide();
        auto* label = new ClickLabel(Picture4);
        label->setObjectName(QStringLiteral("lblSummary(%1)").arg(i));
        label->move(Px(lefts[i]), Py(tops[i]) - 2);
        label->setCursor(Qt::PointingHandCursor);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, QColor(0, 0, 156));
        label->setPalette(lp);
        // A click on either box or on the text leads to the same page. The row number is captured
        // by value, because i is gone once the loop ends.
        for (ClickLabel* c : {check, uncheck, label})
            c->clicked = [this, i] { SummaryLink_Click(i); };
        label->hovered = [underline, i] { underline(i); };
        imgSummaryCheck[i] = check;
        imgSummaryUncheck[i] = uncheck;
        lblSummary[i] = label;
    }
    lblIntroMajor5 = MakeLabel(f, "lblIntroMajor5(0)");
    lblIntroMajor5->setWordWrap(true);
    lblIntroMajor5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(lblIntroMajor5, 585, 1755, 6000, 1005);
}

// Fills the page from the default criterion of the kind in m_nFilterOrSort: 1 is the filter,
// anything else takes the sort branch. InitCurrentFrame must set that member first. It runs on
// entry to the page and again after the criteria window reports a change.
void frmEDS::ShowDefaultFilterOrSort()
{
    // Comes before anything is read, so that the default name and criteria asked for below can be
    // found even in a description that had none.
    SetupNoFilterAndNoSort(m_eds);
    classFSCriteriaCol* col = CriteriaOf(m_eds);
    ClearListView(ListView4, true);
    QString text;
    const QString name = col ? col->GetDefaultFSName(m_nFilterOrSort) : QString();
    if (m_nFilterOrSort == 1) {
        lblFScriteriaTitle->setText(PtText("ID_FRMEDS_String14"));
        text = QStringLiteral("  ") + (col ? col->GetFilterCriteria(2) : QString());
        // Breaks the line after each joining word: "A = 1 AND B = 2" becomes "A = 1 AND" with " B
        // = 2" on the next line. The matching is case-sensitive.
        text.replace(QStringLiteral("AND"), QStringLiteral("AND\r\n"));
        text.replace(QStringLiteral("OR"), QStringLiteral("OR\r\n"));
        lblInstruction42->setText(PtText("ID_FRMEDS_String106"));
    } else {
        lblFScriteriaTitle->setText(PtText("ID_FRMEDS_String15"));
        text = QStringLiteral(" ") + (col ? col->GetSortCriteria().trimmed() : QString());
        // One sort field to a line: "Name,City" shows as "Name," above "City".
        text.replace(QStringLiteral(","), QStringLiteral(",\r\n"));
        lblInstruction42->setText(PtText("ID_FRMEDS_String107"));
    }
    lblFScriteriaTitle->adjustSize();
    if (!name.isEmpty()) {
        ListView4->setHeaderLabels({name});
        // The column is twice as wide as the list, so a long criterion name is not cut off and can
        // be scrolled to.
        ListView4->setColumnWidth(0, ListView4->width() * 2);
    } else {
        // Criteria of the other kind only: said, and the page goes on without a name.
        classTrace::Current().SysError(QStringLiteral("frmEDS::ShowDefaultFilterOrSort"),
                                       TraceErr{91, QStringLiteral("Object variable not set (no default criterion)"), {}});
    }
    txtFS->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Siblings are drawn in stacking order, so the text is brought above ListView4, which it
    // overlaps.
    txtFS->raise();
    // The preview of a QuickBooks source not fully read fetches its tables afresh.
    if (m_nFilterOrSort == 1 && !m_eds.bEDSFullyRead)
        m_eds.SetRefetchQBFlag();
    ShowDataInListView3();
}

// Fills the preview in one of three ways: column names alone when the preview is turned off, a
// single message header when no statement can be made, or the rows of the statement.
// m_sLastPreviewSQL remembers the last statement, so that coming back to the page with nothing
// changed does not query the source again.
void frmEDS::ShowDataInListView3()
{
    try {
        if (m_eds.bDisableDataPreview) {
            ClearListView(ListView3, true);
            // Forgetting the last statement makes the rows load again once the preview is turned
            // back on, even if the statement is the same.
            m_sLastPreviewSQL.clear();
            if (m_eds.SelectedFields.IsEmpty())
                return;
            QStringList headers;
            for (const clsSelectedFields& f : m_eds.SelectedFields)
                headers << m_eds.GetPrettyFieldName(f);
            ListView3->setColumnCount(static_cast<int>(headers.size()));
            ListView3->setHeaderLabels(headers);
            return;
        }
        classFSCriteriaCol* col = CriteriaOf(m_eds);
        QString none;
        // Mode 1 is used when the criteria hold a prompt, otherwise 0. The same mode goes to
        // GetFullSQL and BuildStatement, so the text compared and the statement run describe the
        // same query.
        const int32_t mode = col && col->ContainsPrompt(none) ? 1 : 0;
        QString filterName, sortName;
        QString error;
        // The error text is not shown here; a description that fails the check simply gives an
        // empty statement and so the message header below.
        const bool ready = m_eds.DataValidation(false, error);
        const QString sql = ready ? m_eds.GetFullSQL(filterName, sortName, false, mode) : QString();
        if (sql.isEmpty()) {
            ClearListView(ListView3, true);
            m_sLastPreviewSQL.clear();
            ListView3->setHeaderLabels({PtText("ID_FRMEDS_String105")});
            ListView3->setColumnWidth(0, ListView3->viewport()->width());
            return;
        }
        // Same statement as last time: the rows already in the list stay.
        if (sql == m_sLastPreviewSQL)
            return;
        m_sLastPreviewSQL = sql;
        if (!m_eds.Get_bIsDBOpen() && !m_eds.OpenDB(QString(m_eds.Get_sDataSource())))
            return;
        QString f2, s2;
        // The SQL text above serves only for the comparison. What is run is this statement, with
        // its values passed separately as parameters.
        const std::optional<classEDS::Statement> st = m_eds.BuildStatement(f2, s2, false, mode);
        if (!st)
            return;
        std::shared_ptr<source::Recordset> rs = m_eds.Get_RS_BySQL(st->sql, st->params);
        if (!rs)
            return;
        fillGrid(ListView3, *rs, true);
    } catch (...) {
        ReportError("ShowDataInListView3");
    }
}

void frmEDS::cmdFSsettings_Click()
{
    try {
        // A false result, or no function set, leaves the page untouched.
        if (m_runCriteriaList && m_runCriteriaList(m_eds, m_nFilterOrSort, this))
            ShowDefaultFilterOrSort();
    } catch (...) {
        ReportError("cmdFSsettings_Click");
    }
}

// Tells whether a summary row is done: 0 the source name, 1 the tables, 2 the links, 3 the
// selected columns. Any other index counts as not done. EnterTab asks it for each row when the
// Summary page is entered.
bool frmEDS::SummaryItemConfigured(int nIndex) const
{
    switch (nIndex) {
    case 0: return !txtDatabaseName->text().isEmpty();
    case 1: return !m_eds.DBTables.IsEmpty();
    case 2: {
        // Configured when the links really join the tables.
        QString text;
        // The table test comes first, so the links are not checked for a description without
        // tables. The cast is there because this method is const and works on the same description
        // as the rest of the form; the explanation put in text is dropped.
        return !m_eds.DBTables.IsEmpty() && const_cast<classEDS&>(m_eds).LinkValidation(false, text);
    }
    case 3: return !m_eds.SelectedFields.IsEmpty();
    default: return false;
    }
}

// Jumps straight to the page where a summary row is set up. Unlike NavButtonClicked and
// TabWasClicked, it neither reopens the source nor checks the page being left.
void frmEDS::SummaryLink_Click(int nIndex)
{
    // Major and minor page, both counted from 1, by row. Row 2, the links, leads to {2, 3}.
    static const EDSWizardNav::Page targets[4] = {{1, 2}, {2, 2}, {2, 3}, {3, 2}};
    if (nIndex < 0 || nIndex > 3)
        return;
    // Both numbers must be set before ResetTheContentScreen, which works from these members.
    m_nMajorTab = targets[nIndex].major;
    m_nMinorTab = targets[nIndex].minor;
    try {
        ResetTheContentScreen();
    } catch (...) {
        ReportError("lblSummary_Click");
    }
}
