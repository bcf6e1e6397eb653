/*
 * Shows the records of a data source in a modal grid window where they are sorted, filtered,
 * marked, edited, searched and printed. The constructor builds the controls and starts a one-shot
 * timer; AfterLoad then runs the first query through PopulateGrid, and changes of filter, sort or
 * read-only state come back to it. PopulateGrid decides whether the source can be written
 * (m_bCanWrite), fills m_model and brings the switch, arrows and panes into line. Marks are the
 * grid's selected rows, and printing works on a snapshot of the model together with them. Closing
 * first commits a pending edit, then stores the layout in m_eds.
 */
#include "data/ui/frmDBEdit.h"

#include "core/ui/ToolPictures.h"

#include "core/AppState.h"
#include "core/COMDB.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/ui/CommonForm.h"
#include "core/AppInfo.h"
#include "core/ProgramObjects.h"
#include "data/QBFetch.h"
#include "data/classRSStuff.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteria.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/criteria/ui/CriteriaWindows.h"
#include "data/criteria/ui/frmFSCriteria.h"
#include "data/ui/frmDBEditFind.h"
#include "data/ui/frmMappings.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbError.h"
#include "model/classAtomCol.h"
#include "print/RecordPrinting.h"
#include "print/classEVDP.h"
#include "print/modVeltraneCommon_sts.h"
#include "print/ui/frmPreview.h"
#include "text/classPtResource.h"
#include "text/PtText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QAbstractItemDelegate>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSet>
#include <QSizePolicy>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Runs a handler; an error is reported and the window goes on.
template <class F>
void guarded(const char* sProc, F f)
{
    // The prefix gives the report its full name: guarded("AfterLoad", ...) reports under
    // frmDBEdit::AfterLoad.
    classTrace::Guarded(QStringLiteral("frmDBEdit::") + QString::fromLatin1(sProc), f);
}

// Declared ahead because MenuTable stores both functions as commands. Their bodies follow the
// table, in a second unnamed namespace block that belongs to the same namespace.
void setDefaultFilter(frmDBEdit& w, int16_t n);
void setDefaultSort(frmDBEdit& w, int16_t n);

// The name a menu or tool bar command reports its failure under.
QString commandReportName(const QString& sBase, const char* sParent)
{
    // sBase is compared without an index, so the entries (0) and (1) of a list share one report
    // name. Otherwise the parent decides: Refresh on the toolbar reports as Toolbar1_ButtonClick,
    // while mnuRefresh in the menu reports as mnuRefresh_Click.
    if (sBase == QLatin1String("mnuFilterListTop") || sBase == QLatin1String("mnuSortListTop"))
        return QStringLiteral("HandleFilterAndSort");
    if (sParent && QLatin1String(sParent) == QLatin1String("Toolbar1"))
        return QStringLiteral("Toolbar1_ButtonClick");
    return sBase + QStringLiteral("_Click");
}

// The source types whose one table the grid may edit: Access, Excel 5.x-7.x, Excel 97-2000 and
// 18. Every other type (QuickBooks among them) is only read.
bool IsEditableType(int32_t nType) { return nType == 0 || nType == 4 || nType == 17 || nType == 18; }

}

// The table drives InitMenus and LoadMyResStrings. Order matters: a parent stands before its
// children, because InitMenus looks up the parent's menu while it reads the rows, and the toolbar
// rows stand last because two of their buttons borrow submenus made earlier.
const QList<frmDBEdit::MenuEntry>& frmDBEdit::MenuTable()
{
    // Each row gives name, parent, caption id, fallback caption, shortcut and, at the end, the
    // command. A null caption id keeps the fallback unless LoadMyResStrings sets the text itself.
    // Print and Print Preview on the toolbar use the mode of All Records when nothing is marked,
    // and that of Selected Records otherwise.
    static const QList<MenuEntry> table = {
        {"mnuFile", nullptr, "ID_MENU_FILE", "&File", nullptr, ' ', nullptr},
        {"mnuFileMapping", "mnuFile", "ID_frmDBEdit_mnuFileMapping", "&Object to Column Mapping...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.cmdMappings_Click(); }},
        {"mnuFileSep0", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuFilePrint", "mnuFile", "ID_MENU_FILE_PRINT", "&Print", nullptr, ' ', nullptr},
        {"mnuPrintAll", "mnuFilePrint", "ID_frmDBEdit_mnuPrintAll", "&All Records...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.PrintJob(true, 1); }},
        {"mnuPrintSel", "mnuFilePrint", "ID_frmDBEdit_mnuPrintSel", "&Selected Records...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.PrintJob(true, 2); }},
        {"mnuPrintUnsel", "mnuFilePrint", "ID_frmDBEdit_mnuPrintUnsel", "&Unselected Records...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.PrintJob(true, 3); }},
        {"mnuPP", "mnuFile", "ID_frmDBEdit_mnuPP", "Print Pre&view", nullptr, ' ', nullptr},
        {"mnuPPAll", "mnuPP", "ID_frmDBEdit_mnuPPAll", "&All Records...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.PrintJob(false, 1); }},
        {"mnuPPSel", "mnuPP", "ID_frmDBEdit_mnuPPSel", "&Selected Records...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.PrintJob(false, 2); }},
        {"mnuPPUnsel", "mnuPP", "ID_frmDBEdit_mnuPPUnsel", "&Unselected Records...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.PrintJob(false, 3); }},
        {"mnuFileSep1", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuFileClose", "mnuFile", "ID_MENU_CLOSE", "&Close", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.mnuFileClose_Click(); }},
        {"mnuEdit", nullptr, "ID_MENU_EDIT", "&Edit", nullptr, ' ', nullptr},
        {"mnuEditUnselAll", "mnuEdit", "ID_frmDBEdit_mnuEditUnselAll", "&Unselect All", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.mnuEditUnselAll_Click(); }},
        {"mnuEditReadOnly", "mnuEdit", "ID_frmDBEdit_mnuEditReadOnly", "&Read Only", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.mnuEditReadOnly_Click(); }},
        {"mnuRecordS", nullptr, "ID_frmDBEdit_mnuRecordS", "&Records", nullptr, ' ', nullptr},
        {"mnuSortSettings", "mnuRecordS", "ID_frmDBEdit_mnuSortCriteria", "&Sort", nullptr, ' ', nullptr},
        {"mnuSortListTop(0)", "mnuSortSettings", nullptr, "Edit List...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.EditCriteriaList(2); }},
        {"mnuSortListTop(1)", "mnuSortSettings", nullptr, "Add New...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.OpenCriteriaList(-2); }},
        {"mnuSortListTop(2)", "mnuSortSettings", nullptr, "Set Default To", nullptr, ' ', nullptr},
        {"mnuSortList(0)", "mnuSortListTop(2)", nullptr, "No Sort", nullptr, ' ', setDefaultSort},
        {"mnuFilterSettings", "mnuRecordS", "ID_frmDBEdit_mnuFilterCriteria", "&Filter", nullptr, ' ', nullptr},
        {"mnuFilterListTop(0)", "mnuFilterSettings", nullptr, "Edit List...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.EditCriteriaList(1); }},
        {"mnuFilterListTop(1)", "mnuFilterSettings", nullptr, "Add New...", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.OpenCriteriaList(-1); }},
        {"mnuFilterListTop(2)", "mnuFilterSettings", nullptr, "Set Default To", nullptr, ' ', nullptr},
        {"mnuFilterList(0)", "mnuFilterListTop(2)", nullptr, "No Filter", nullptr, ' ', setDefaultFilter},
        {"mnuRecordSep", "mnuRecordS", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuRefresh", "mnuRecordS", "ID_frmDBEdit_mnuRefresh", "&Refresh", "F5", ' ',
         [](frmDBEdit& w, int16_t) { w.RefreshAndPopulate(); }},
        {"mnuHelp", nullptr, "ID_MENU_HELP", "&Help", nullptr, ' ', [](frmDBEdit&, int16_t) { Globals2::ShowHelpDlgID(7); }},
        {"Toolbar1", nullptr, nullptr, "", nullptr, ' ', nullptr},
        {"Print", "Toolbar1", "ID_frmPrint1_lblPostJob1", "Print", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.PrintJob(true, w.MarkedRows().isEmpty() ? 1 : 2); }},
        {"PrintPreview", "Toolbar1", "ID_FRM_PRINT1_PRINT_PREVIEW", "Print Preview", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.PrintJob(false, w.MarkedRows().isEmpty() ? 1 : 2); }},
        {"Sort", "Toolbar1", "ID_frmSort_Title", "Sort", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.OpenCriteriaList(2); }},
        {"Filter", "Toolbar1", "ID_frmFilter_Title", "Filter", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.OpenCriteriaList(1); }},
        {"Refresh", "Toolbar1", "ID_FRM_DBEDIT_REFRESH", "Refresh", nullptr, ' ',
         [](frmDBEdit& w, int16_t) { w.RefreshAndPopulate(); }},
        {"Help", "Toolbar1", "ID_FRM_DBEDIT_HELP", "Help", nullptr, ' ',
         [](frmDBEdit&, int16_t) { Globals2::ShowHelpDlgID(7); }},
    };
    return table;
}

namespace {
// The menu item's text is the criterion's name, so the index only serves to find the item. A
// negative index counts as 0, thus -1 and 0 both reach mnuFilterList(0); an index without an item
// does nothing.
void setDefaultFilter(frmDBEdit& w, int16_t n)
{
    if (QAction* a = w.MenuItem(QStringLiteral("mnuFilterList(%1)").arg(n < 0 ? 0 : n))) {
        // The name is copied before the call, because SetDefaultCriterion can rebuild the menu
        // this action belongs to.
        const QString sName = a->text().trimmed();
        guarded("HandleFilterAndSort", [&] { w.SetDefaultCriterion(1, sName); });
    }
}
// The same path as setDefaultFilter for the sort list; kind 2 stands for a sort here, as kind 1
// does for a filter.
void setDefaultSort(frmDBEdit& w, int16_t n)
{
    if (QAction* a = w.MenuItem(QStringLiteral("mnuSortList(%1)").arg(n < 0 ? 0 : n))) {
        const QString sName = a->text().trimmed();
        guarded("HandleFilterAndSort", [&] { w.SetDefaultCriterion(2, sName); });
    }
}

// The toolbar's pictures: the program's printer, preview and help pictures, and a funnel, a
// sort and a refresh drawn here (16 x 16 on the pictures' ground).
QIcon toolPicture(const QString& sKey)
{
    if (sKey == QLatin1String("Print"))
        return ToolPictures::Icon(505);
    if (sKey == QLatin1String("PrintPreview"))
        return ToolPictures::Icon(506);
    if (sKey == QLatin1String("Help"))
        return ToolPictures::Icon(515);
    // From here on the picture is drawn. A key that matches none of the branches leaves a plain
    // square in the ground colour.
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(ToolPictures::kGround);
    QPainter p(&img);
    const QColor navy(0, 0, 128), blue(0, 0, 255), black(0, 0, 0), green(0, 128, 0);
    if (sKey == QLatin1String("Filter16")) {
        p.setPen(black);
        p.setBrush(QColor(255, 255, 0));
        p.drawPolygon(QPolygon({QPoint(1, 2), QPoint(14, 2), QPoint(9, 8), QPoint(9, 14), QPoint(6, 12), QPoint(6, 8)}));
    } else if (sKey == QLatin1String("Sort16")) {
        // Lines of falling length beside a downward arrow.
        for (int i = 0; i < 4; ++i)
            p.fillRect(1, 2 + i * 3, 8 - i * 2, 2, navy);
        // The bars to the left are 8, 6, 4 and 2 pixels wide at y 2, 5, 8 and 11. The arrow's
        // shaft takes x 12 and 13, clear of the widest bar, which ends at x 8.
        p.fillRect(12, 1, 2, 10, blue);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawPolygon(QPolygon({QPoint(9, 10), QPoint(16, 10), QPoint(13, 15), QPoint(12, 15)}));
    } else if (sKey == QLatin1String("Refresh")) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(green, 2));
        // Qt counts arc angles in sixteenths of a degree, hence the factor 16. The arc starts at
        // 30 degrees and sweeps 270 counter-clockwise to 300, which leaves a quarter open at the
        // right.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPolygon(QPolygonF({QPointF(9, 0.5), QPointF(15, 2.5), QPointF(10.5, 7)}));
    }
    // The painter has to finish with the image before the image is turned into an icon.
    p.end();
    return ToolPictures::IconOf(img);
}
}

// Builds the window in a fixed order: controls, layout, menus and texts, connections, and last the
// load step. The source is not queried here; that waits for tmrLoad.
frmDBEdit::frmDBEdit(classEDS& eds, QWidget* parent) : QDialog(parent), m_eds(eds)
{
    setObjectName(QStringLiteral("frmDBEdit"));
    setModal(true);
    CommonForm::SetHelpContext(this, 7);
    // Sizable, without a minimize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setIconSize(QSize(16, 16));
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    m_model = new DBEditModel(this);
    grdData = new QTableView(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    // setModel gives the grid the selection model that the connections further down are attached
    // to. PopulateGrid therefore reloads this one model and does not set another, which would
    // leave those connections on the old selection model.
    grdData->setModel(m_model);
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdData->horizontalHeader()->setSectionsClickable(true);
    // The header's own indicator stays off because the sort arrows come from the model, through
    // SetHeaderArrows.
    grdData->horizontalHeader()->setSortIndicatorShown(false);
    grdData->installEventFilter(this);
    // Holds the help text for the status line. eventFilter shows it when the pointer enters an
    // object that carries this property and has the filter installed, so a new control needs both.
    grdData->setProperty("vtrnHint", PtText("ID_FRM_DBEDIT_CLICK_ON_COL_HDR_TO_SORT"));
    chkReadOnly = new QCheckBox(this);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkReadOnly->setChecked(true);
    chkReadOnly->setEnabled(false);   // until the first query says whether the source can be written
    cmdMappings = new QPushButton(this);
    cmdMappings->setObjectName(QStringLiteral("cmdMappings"));
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a QDialog are auto-default, so Enter could press one of them. Enter is
    // needed for the grid's cells.
    for (QPushButton* b : {cmdMappings, cmdClose})
        b->setAutoDefault(false);
    // The help line follows the mouse.
    chkReadOnly->setProperty("vtrnHint", PtText("ID_FRM_DBEDIT_ENABLE_DISABLE_EDITING"));
    cmdClose->setProperty("vtrnHint", PtText("ID_FRM_DBEDIT_CLICK_TO_CLOSE"));
    for (QWidget* w : {static_cast<QWidget*>(chkReadOnly), static_cast<QWidget*>(cmdClose)})
        w->installEventFilter(this);
    // A move over the window's own surface clears it.
    setMouseTracking(true);
    auto pane = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    pnlStsMsg = pane("pnlStsMsg");
    pnlMatching = pane("pnlMatching");
    pnlTotal = pane("pnlTotal");
    pnlSelected = pane("pnlSelected");
    // Cancel lies over the matching pane while a job prints.
    cmdCancelPrint = new QPushButton(pnlMatching);
    cmdCancelPrint->setObjectName(QStringLiteral("cmdCancelPrint"));
    cmdCancelPrint->setAutoDefault(false);
    cmdCancelPrint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);   // the pane's size, not its own
    auto* overMatching = new QHBoxLayout(pnlMatching);
    overMatching->setContentsMargins(0, 0, 0, 0);
    overMatching->addWidget(cmdCancelPrint);
    cmdCancelPrint->hide();
    // fn_EnableAll leaves pnlMatching and this button alone, so the button stays usable while the
    // other controls are switched off for a job.
    connect(cmdCancelPrint, &QPushButton::clicked, this, [this] {
        if (m_oEVDP)
            m_oEVDP->CancelMe();
    });
    // classEVDP is built on the panes object, so that one has to be made first.
    m_panes = std::make_unique<Panes>(*this);
    m_oEVDP = std::make_unique<classEVDP>(*m_panes);
    tmrLoad = new QTimer(this);
    tmrLoad->setObjectName(QStringLiteral("tmrLoad"));
    // The timer fires once, 500 milliseconds after it is started, and only when an event loop
    // runs. The first query therefore starts after exec() has begun to show the window.
    tmrLoad->setSingleShot(true);
    tmrLoad->setInterval(500);

    auto* btns = new QHBoxLayout;
    btns->addWidget(chkReadOnly);
    btns->addStretch();
    btns->addWidget(cmdMappings);
    btns->addWidget(cmdClose);
    auto* status = new QHBoxLayout;
    // The stretch factors 3, 1, 1 and 1 give the message pane about half of the row.
    status->addWidget(pnlStsMsg, 3);
    status->addWidget(pnlMatching, 1);
    status->addWidget(pnlTotal, 1);
    status->addWidget(pnlSelected, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    // The navigation bar beside the toolbar, where the toolbar cannot fold it away.
    SSDBData1 = new QWidget(this);
    SSDBData1->setObjectName(QStringLiteral("SSDBData1"));
    // The navigation bar between its buttons says nothing.
    SSDBData1->setMouseTracking(true);
    SSDBData1->installEventFilter(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Toolbar1, 1);
    top->addWidget(SSDBData1);
    layout->addLayout(top);
    layout->addWidget(lblCaption);
    layout->addWidget(grdData, 1);
    layout->addLayout(btns);
    layout->addLayout(status);

    // The order counts: LoadMyResStrings and LoadFilterAndSortMenus work on the actions that
    // InitMenus has put into m_items. InitNavigation ends with updateNavigation, which reads the
    // model and the read-only switch, so both must exist by now.
    InitMenus();
    InitNavigation();
    LoadMyResStrings();
    LoadFilterAndSortMenus();

    connect(grdData->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int i) { guarded("grdData_HeadClick", [&] { grdData_HeadClick(i); }); });
    connect(grdData->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { RefreshSelectedRecordsStatus(); });
    // Leaving the new-record row writes what was typed into it as one record.
    connect(grdData->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Records take the rows 0 to RecordCount() - 1, so the new-record row has the
                // index RecordCount(). With 12 records that is row 12. A move between columns of
                // that row does not write it yet.
                if (previous.isValid() && previous.row() == m_model->RecordCount() && current.row() != previous.row())
                    guarded("grdData_RowColChange", [&] { m_model->CommitNewRow(); });
            });
    // Enter in the new record's last cell that takes a value writes the record, as Update does.
    connect(grdData->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                const QModelIndex at = grdData->currentIndex();
                // The standard delegate sends SubmitModelCache for Enter. Other ways of leaving
                // the editor, such as Tab or Esc, carry another hint and write no record here.
                if (hint != QAbstractItemDelegate::SubmitModelCache || !at.isValid() || at.row() != m_model->RecordCount())
                    return;
                // Finds the last shown column that takes a value. If the columns 0 to 3 are shown
                // and 3 takes no input, last is 2, and Enter there finishes the record. With no
                // such column it stays -1 and matches no cell.
                int last = -1;
                for (int column : ShownColumns())
                    if (m_model->TakesInput(column))
                        last = column;
                // The zero timer puts the write off until the view has finished closing the editor
                // whose signal is being handled.
                if (at.column() == last)
                    QTimer::singleShot(0, this, [this] { guarded("grdData_AfterInsert", [&] { m_model->CommitNewRow(); }); });
            });
    // clicked comes from the user; setChecked in code does not send it. A click therefore clears
    // the ignore flag first, so that chkReadOnly_Click goes on to query again.
    connect(chkReadOnly, &QCheckBox::clicked, this, [this] {
        m_bIgnoreReadOnlyClick = false;
        guarded("chkReadOnly_Click", [&] { chkReadOnly_Click(); });
    });
    connect(cmdMappings, &QPushButton::clicked, this, [this] { cmdMappings_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { mnuFileClose_Click(); });
    connect(tmrLoad, &QTimer::timeout, this, [this] { guarded("AfterLoad", [&] { AfterLoad(); }); });
    // Every write marks the data as edited, which saveGeometryToSource passes on when the window
    // closes. Kind 1 leaves the counts and the navigation bar as they are; the other kinds refresh
    // them.
    connect(m_model, &DBEditModel::Written, this, [this](int nKind) {
        m_bDataEdited = true;
        if (nKind != 1) {
            RefreshMatchingRecordsStatus();
            RefreshTotalRecordsStatus();
            updateNavigation();
        }
    });
    connect(m_model, &DBEditModel::WriteFailed, this, &frmDBEdit::reportWriteError);

    // Form_Load: a failing step is reported and ends the load (the first query never runs).
    guarded("Form_Load()", [&] {
        m_bLoadComplete = m_bPrinting = m_bClosing = false;
        const float tpx = ScreenMetrics::TwipsPerPixelX(), tpy = ScreenMetrics::TwipsPerPixelY();
        // The limits are given in twips. At 15 twips per pixel they come to 426 x 240 pixels.
        setMinimumSize(int(6400 / tpx), int(3600 / tpy));
        // The stored place and size, kept on the screen (centred when none is stored).
        {
            const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
            const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
            // Without a size of its own the window is wide enough for every toolbar button; the first
            // load widens it to the columns' headers.
            m_bFitToColumns = !DBEditLayout::IsStoredSize(m_eds.GetDBEditWidth(), m_eds.GetDBEditHeight());
            QSize size = m_bFitToColumns ? QSize(618, 263) : DBEditLayout::WindowSize(m_eds.GetDBEditWidth(),
                                                                                       m_eds.GetDBEditHeight(), QSize(618, 263),
                                                                                       avail.size(), tpx, tpy);   // 9270 x 3945 twips
            if (m_bFitToColumns) {
                // The order lets the screen win: the size grows to the layout's hint first and is
                // then cut to the available area. A hint of 700 x 240 makes 618 x 263 into 700 x
                // 263.
                size = size.expandedTo(sizeHint()).boundedTo(avail.size());
                size.setHeight(DBEditLayout::OpeningHeight(size.height(), avail.height()));
            }
            resize(size);
            // Kept so that FitToColumns can tell whether the user has resized the window before
            // the first load ended.
            m_openSize = size;
            // The stored place counts from the desktop's origin, while PositionFor gets it
            // relative to this screen's available area; move adds the area's origin again. With
            // the area starting at x 1920 and 15 twips per pixel, a stored left of 30000 is passed
            // as 30000 - 28800 = 1200 twips, and an unchanged result gives x 1920 + 80 = 2000.
            const CommonForm::Placement p = CommonForm::PositionFor(
                m_eds.GetDBEditLeft() - DBEditLayout::Twips(avail.x(), tpx),
                m_eds.GetDBEditTop() - DBEditLayout::Twips(avail.y(), tpy), DBEditLayout::Twips(avail.width(), tpx),
                DBEditLayout::Twips(avail.height(), tpy), DBEditLayout::Twips(width(), tpx),
                DBEditLayout::Twips(height(), tpy));
            // A stored place of 0, 0 counts as none. In an area of 1920 x 1040 at the origin, a
            // window of 618 x 263 then goes to 651, 388.
            if (m_eds.GetDBEditLeft() == 0 && m_eds.GetDBEditTop() == 0)
                move(avail.x() + (avail.width() - width()) / 2, avail.y() + (avail.height() - height()) / 2);
            else if (p.bCentre)
                move(avail.topLeft());   // the screen's own corner
            else
                move(avail.x() + int(p.lLeft / tpx), avail.y() + int(p.lTop / tpy));
        }
        fnStatus({});
        // An ODBC connect text shows without its password.
        setWindowTitle(modVeltraneCommon::ModalDlgTitle(m_eds.SourceNameAggregateStrForDisplay()));
        if (parent)
            setWindowIcon(parent->window()->windowIcon());
        // The total stays a question mark until the first query has run.
        pnlTotal->setText(QLatin1Char(' ') + PtText("ID_FRM_DBEDIT_TOTAL") + mod_Chars::LocalizedColon() + QStringLiteral(" ?"));
        // With g_bPlivant the mapping commands disappear. IsSwitchAvailable tests the same flag,
        // so the grid stays read only as well.
        if (g_bPlivant) {
            for (const char* n : {"mnuFileMapping", "mnuFileSep0"})
                m_items.value(QString::fromLatin1(n))->setVisible(false);
            cmdMappings->hide();
        }
        RefreshMatchingRecordsStatus();
        RefreshSelectedRecordsStatus();
        tmrLoad->start();
    });
}

frmDBEdit::~frmDBEdit() = default;

// Runs the window modally and returns when it is closed. bEditing only clears the switch
// beforehand; the first query decides, and setReadOnlySwitch ticks it again when the source cannot
// be written. beforeShow runs after the window is built and before it appears.
void frmDBEdit::ShowDBEdit(classEDS& eds, QWidget* parent, bool bEditing, const std::function<void()>& beforeShow)
{
    frmDBEdit w(eds, parent);
    if (bEditing) {
        w.m_bIgnoreReadOnlyClick = true;
        w.chkReadOnly->setChecked(false);
    }
    if (beforeShow)
        beforeShow();
    w.exec();
}

void frmDBEdit::ChooseRecordsToPrint(classEDS& eds, QWidget* parent, const std::function<void()>& beforeShow)
{
    frmDBEdit w(eds, parent);
    if (beforeShow)
        beforeShow();
    w.exec();
    // The window object outlives exec(), so its model and selection can still be read after it is
    // closed.
    const QList<int> marked = w.MarkedRows();
    // Without marks, or without a query that has filled the grid, nothing is handed over and the
    // next print job is left as it was.
    if (marked.isEmpty() || !w.m_bHasQuery)
        return;
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmDBEdit::ChooseRecordsToPrint() ") + QString::number(marked.size()) +
                                  QStringLiteral(" marked records for the print"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::shared_ptr<classRSStuff> records = w.RecordsOf(classRSStuff::kMarkedRows);
    QApplication::restoreOverrideCursor();
    if (!records)
        return;
    RecordPrinting::UseForNextJob(records);
    eds.bEDSFullyRead = true;
}

// Turns the grid's rows into a record source for printing. For marked or unmarked rows it adds one
// helper per row that tells whether the row is marked. The result is null when those helpers could
// not be built, so callers test it.
std::shared_ptr<classRSStuff> frmDBEdit::RecordsOf(int32_t nMode)
{
    // Every row of the grid, in its order: record n of the run is grid row n, so the marks
    // travel by position.
    auto rs = std::make_shared<source::Recordset>(m_model->Snapshot(m_model->RowsOfMode(classRSStuff::kAllRows, {})));
    auto records = std::make_shared<classRSStuff>(&m_eds);
    // Any mode but these two is treated as all rows and needs no helpers.
    if (nMode != classRSStuff::kMarkedRows && nMode != classRSStuff::kUnmarkedRows) {
        records->SettUp(rs, classRSStuff::kAllRows, {});
        return records;
    }
    auto helpers = std::make_shared<QList<classRsRowHelper>>();
    int32_t nSelected = 0, nUnselected = 0;
    if (BuildSelCol(*helpers, nSelected, nUnselected) != 0)
        return nullptr;
    records->SettUp(rs, nMode, helpers);
    return records;
}

// Appends one helper per record to colRowHelpers, in row order, and counts both groups. With rows
// 1 and 3 marked out of 5 records the counts are 2 and 3. It returns 0 on success; a VbError is
// reported here and its number returned, with the helpers made so far still in the list.
int32_t frmDBEdit::BuildSelCol(QList<classRsRowHelper>& colRowHelpers, int32_t& lNumSelected, int32_t& lNumUnSelected)
{
    auto trace = [](const QString& s) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("BuildSelCol() ") + s);
    };
    lNumSelected = lNumUnSelected = 0;
    try {
        trace(QStringLiteral("calling grdData.MoveFirst()"));
        // Only the current cell moves. moveToRow leaves the selection alone, so the marks read
        // below are still the user's.
        moveToRow(0);
        trace(QStringLiteral("iterating thru grdData.Rows - begin"));
        const int n = m_model->RecordCount();
        QList<int> markedRows = MarkedRows();
        // A set keeps the test in the loop quick, also when very many rows are marked.
        const QSet<int> marked(markedRows.begin(), markedRows.end());
        QElapsedTimer shown;
        shown.start();
        for (int i = 0; i < n; ++i) {
            // The progress is painted, but no input is taken while the marks are read.
            fnStatus(QString::number(i + 1) + QStringLiteral(" / ") + QString::number(n));
            // Painting is held to one repaint in 50 milliseconds, plus the last row, so that a
            // long list is not slowed down by its own progress. repaint() draws at once, without a
            // turn of the event loop.
            if (i + 1 == n || shown.elapsed() >= 50) {
                pnlStsMsg->repaint();
                shown.restart();
            }
            classRsRowHelper h;
            h.RowIndexZB = i;
            h.Selected = marked.contains(i);
            colRowHelpers.append(h);
            ++(h.Selected ? lNumSelected : lNumUnSelected);
        }
        trace(QStringLiteral("NumSelected: ") + QString::number(lNumSelected) + QStringLiteral("  NumUnSelected: ")
              + QString::number(lNumUnSelected));
        trace(QStringLiteral("exiting without error"));
        return 0;
    } catch (const VbError& e) {
        trace(QStringLiteral("inside error handler"));
        classTrace::Current().SysError(QStringLiteral("frmDBEdit::BuildSelCol()"), TraceErr::FromVbError(e));
        return e.Number();
    }
}

// Grid column and model column have the same index. An index outside the columns gives the word
// for unknown.
QString frmDBEdit::GetDataType(int nColZB) const
{
    if (nColZB >= 0 && nColZB < m_model->columnCount())
        return COMDB::DataTypeName(m_model->Columns()[nColZB].type);
    return PtText("ID_UNKNOWN_WORD");
}

// Makes two passes over MenuTable. The first collects the names used as parents; the second makes
// a menu for such an entry and a plain action or separator for the others. Each action goes into
// m_items under its name, which is how the rest of the window finds it.
void frmDBEdit::InitMenus()
{
    QSet<QString> parents;
    for (const MenuEntry& e : MenuTable())
        if (e.sParent)
            parents << QString::fromLatin1(e.sParent);
    for (const MenuEntry& e : MenuTable()) {
        const QString name = QString::fromLatin1(e.sName);
        const QString caption = QString::fromUtf8(e.sCaption);
        QAction* a = nullptr;
        // This row makes no action. The toolbar itself exists since the constructor, and the
        // entries below only name it as their parent.
        if (name == QLatin1String("Toolbar1"))
            continue;
        if (e.sParent && QLatin1String(e.sParent) == QLatin1String("Toolbar1")) {
            a = Toolbar1->addAction(caption);
            static const QHash<QString, QString> pictures{{QStringLiteral("Sort"), QStringLiteral("Sort16")},
                                                          {QStringLiteral("Filter"), QStringLiteral("Filter16")}};
            a->setIcon(toolPicture(pictures.value(name, name)));
            if (name == QLatin1String("Filter") || name == QLatin1String("Sort")) {
                // The drop-down arrow pops up the Records menu's submenu under the button.
                auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a));
                if (b) {
                    b->setPopupMode(QToolButton::MenuButtonPopup);
                    // The button shares the submenu with the Records menu, so a rebuild by
                    // LoadFilterAndSortMenus shows in both places.
                    b->setMenu(m_menus.value(name == QLatin1String("Filter") ? QStringLiteral("mnuFilterSettings")
                                                                           : QStringLiteral("mnuSortSettings")));
                }
            }
        } else if (!e.sParent) {
            if (parents.contains(name)) {
                QMenu* m = menuBar->addMenu(caption);
                m->setObjectName(name);
                m_menus.insert(name, m);
                a = m->menuAction();
            } else {
                a = menuBar->addAction(caption);
            }
        } else {
            // The parent's menu is looked up and used directly, so the parent row has to stand
            // earlier in the table.
            QMenu* parent = m_menus.value(QString::fromLatin1(e.sParent));
            if (parents.contains(name)) {
                QMenu* m = parent->addMenu(caption);
                m->setObjectName(name);
                m_menus.insert(name, m);
                a = m->menuAction();
            } else if (e.IsSeparator()) {
                a = parent->addSeparator();
            } else {
                a = parent->addAction(caption);
            }
        }
        a->setObjectName(name);
        if (e.sShortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(e.sShortcut)));
        if (e.run) {
            // The index is handed to the command along with the window. It starts at -1, a value
            // that setDefaultFilter and setDefaultSort treat as 0.
            int index = -1;
            const QString report = commandReportName(CommandNames::Base(name, &index), e.sParent);
            auto run = e.run;
            connect(a, &QAction::triggered, this, [run, index, report, this] {
                classTrace::Guarded(QStringLiteral("frmDBEdit::") + report, [&] { run(*this, int16_t(index)); });
            });
        }
        m_items.insert(name, a);
    }
    // Both menus are brought up to date just before they open. The File menu runs under guarded
    // because it asks the source whether it is filtered, and that question can raise a VbError.
    connect(m_menus.value(QStringLiteral("mnuFile")), &QMenu::aboutToShow, this,
            [this] { guarded("mnuFile_Click", [&] { mnuFile_Click(); }); });
    connect(m_menus.value(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
}

// Replaces the fallback captions by the texts of the current language. It needs the actions in
// m_items, so InitMenus has to run first.
void frmDBEdit::LoadMyResStrings()
{
    for (const MenuEntry& e : MenuTable()) {
        if (!e.sCaptionID)
            continue;
        const QString text = PtText(e.sCaptionID);
        // An empty text leaves the fallback caption in place instead of giving a blank menu entry.
        if (QAction* a = m_items.value(QString::fromLatin1(e.sName)); a && !text.isEmpty()) {
            a->setText(text);
            if (e.sParent && QLatin1String(e.sParent) == QLatin1String("Toolbar1"))
                a->setToolTip(text);
        }
    }
    // These indexed entries have no caption id in MenuTable and get their texts here. Both lists
    // use the same three texts; the first two open a window and so end in dots.
    for (const char* top : {"mnuSortListTop", "mnuFilterListTop"}) {
        const QString base = QString::fromLatin1(top);
        m_items.value(base + QStringLiteral("(0)"))->setText(PtText("ID_FRMDBEDIT_String12") + QStringLiteral("..."));
        m_items.value(base + QStringLiteral("(1)"))->setText(PtText("ID_FRMDBEDIT_String13") + QStringLiteral("..."));
        m_items.value(base + QStringLiteral("(2)"))->setText(PtText("ID_FRMDBEDIT_String14"));
    }
    cmdCancelPrint->setText(PtText("ID_BTN_CANCEL"));
    chkReadOnly->setText(PtText("ID_frmDBEdit_chkReadOnly"));
    cmdMappings->setText(PtText("ID_frmDBEdit_cmdMappings"));
    cmdClose->setText(PtText("ID_BTN_CLOSE"));
}

// Rebuilds the two "Set Default To" lists from the source's criteria and ticks the default ones.
// It runs again after a change of the criteria, so it first removes the entries it added the last
// time. Entry (0) is made by InitMenus, never deleted here, and only gets a new text.
void frmDBEdit::LoadFilterAndSortMenus()
{
    const classFSCriteriaCol* col = CriteriaOf(m_eds);
    for (int kind : {2, 1}) {
        const QString arr = kind == 1 ? QStringLiteral("mnuFilterList") : QStringLiteral("mnuSortList");
        QList<QAction*>& extra = kind == 1 ? m_filterDefaults : m_sortDefaults;
        for (QAction* a : std::as_const(extra)) {
            // The name is taken out of m_items before the action is deleted, so that no lookup can
            // return a pointer to it.
            m_items.remove(a->objectName());
            delete a;
        }
        extra.clear();
        const QString none = PtText(kind == 1 ? "ID_CLASSEDS_String27" : "ID_CLASSEDS_String28");
        QStringList names;
        QList<bool> checked;
        // A source without criteria still gets the "none" entry. A criterion that itself bears
        // that name is left out, since the entry is added separately below.
        if (col)
            for (const classFSCriteria& c : col->Items)
                if (c.AmIFilterOrSort == kind && c.Name != none) {
                    names << c.Name;
                    checked << c.Default;
                }
        names << none;
        // "None" comes last and is ticked when no criterion is the default. Criteria A and B with
        // B as default give A, B ticked and none unticked; no criteria at all give a single ticked
        // entry at index 0.
        checked << !checked.contains(true);
        QMenu* menu = m_menus.value(kind == 1 ? QStringLiteral("mnuFilterListTop(2)") : QStringLiteral("mnuSortListTop(2)"));
        // InitMenus has already connected entry (0), so the loop connects only the entries from 1
        // on. A second connection would run the command twice.
        QAction* first = m_items.value(arr + QStringLiteral("(0)"));
        for (int p = 0; p < names.size(); ++p) {
            QAction* a = first;
            if (p > 0) {
                a = menu->addAction(names[p]);
                const QString name = arr + QStringLiteral("(%1)").arg(p);
                a->setObjectName(name);
                m_items.insert(name, a);
                extra << a;
                connect(a, &QAction::triggered, this, [this, kind, p] {
                    guarded(kind == 1 ? "mnuFilterList_Click" : "mnuSortList_Click",
                            [&] { (kind == 1 ? setDefaultFilter : setDefaultSort)(*this, int16_t(p)); });
                });
            }
            a->setText(names[p]);
            a->setCheckable(true);
            a->setChecked(checked[p]);
        }
    }
}

// Makes the named criterion the default of its kind, marks the source as changed, moves the tick
// in the menu and reads the grid again.
void frmDBEdit::SetDefaultCriterion(int32_t nKind, const QString& sName)
{
    classFSCriteriaCol* col = CriteriaOf(m_eds);
    if (!col)
        return;
    const bool changed = col->ReSetDefaultFSCriteria(sName, nKind);
    // Choosing the present default again normally does nothing. After a sort by header click it
    // goes on, because the grid then shows another order than the default and has to be read
    // again.
    if (!changed && !m_bSortedByHeader)
        return;
    m_eds.SetDirty(true);
    m_bSortedByHeader = false;
    (nKind == 1 ? m_sFilterName : m_sSortName) = sName;
    LoadFilterAndSortMenus();
    RequeryWithCriteria(nKind);
}

// Any refetch flag is set before PopulateGrid, because the fetch takes place in there. A change of
// sort sets none and goes straight to the query.
void frmDBEdit::RequeryWithCriteria(int32_t nKind)
{
    // A new filter reads QuickBooks data again when they were not read completely, and after a
    // cancelled fetch when the user wants them.
    if (nKind == 1) {
        if (!m_eds.bEDSFullyRead)
            m_eds.SetRefetchQBFlag();
        if (m_eds.bQBDataFetchCanceled &&
            DialogService::Current().MsgBox(PtText("ID_FRMDBEDIT_String8"), Vb::vbQuestion | Vb::vbYesNo,
                                            PtText("ID_FRMDBEDIT_String9")) == Vb::vbYes)
            m_eds.SetRefetchQBFlag();
    }
    PopulateGrid();
}

// The sign chooses the window and the size the kind: 1 and 2 open the list of filters or sorts, -1
// and -2 open the editor for a new one. So -2 means "add a new sort".
void frmDBEdit::OpenCriteriaList(int32_t nKind)
{
    // Qt stacks override cursors, so each set needs its restore. The wait cursor is taken off
    // before a dialog opens and put back after it, and one restore at the end clears the last.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int32_t kind = nKind < 0 ? -nKind : nKind;
    bool requery = false;
    bool listChanged = false;
    if (nKind < 0) {
        // Add New: the editor with a proposed name.
        classFSCriteriaCol* col = CriteriaOf(m_eds);
        if (col) {
            frmFSCriteria editor(m_eds, this);
            editor.AmIFilterOrSort = kind;
            editor.SelectedFS = col->GetNewName(kind);
            editor.bAddNew = true;
            QApplication::restoreOverrideCursor();
            editor.Show();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (!editor.FSCanceled && !editor.bCanceled) {
                m_eds.SetDirty(true);   // a new criterion is a change of the document
                (kind == 1 ? m_sFilterName : m_sSortName).clear();
                LoadFilterAndSortMenus();
                requery = true;
            }
        }
    } else {
        QApplication::restoreOverrideCursor();
        const bool changed = CriteriaWindows::ShowCriteriaList(m_eds, kind, this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (changed) {
            // The list window clears both remembered names, whereas adding a new criterion clears
            // only the name of its own kind.
            m_sFilterName.clear();
            m_sSortName.clear();
            LoadFilterAndSortMenus();
            listChanged = true;
        }
    }
    QApplication::restoreOverrideCursor();
    // A changed list reads the grid again as it stands; the QuickBooks question belongs to the
    // menu commands.
    if (listChanged)
        PopulateGrid();
    if (requery)
        RequeryWithCriteria(kind);
}

void frmDBEdit::EditCriteriaList(int32_t nKind)
{
    // The list may have changed the criterion in force without changing the default: the
    // grid reads its rows again in any case.
    (nKind == 1 ? m_sFilterName : m_sSortName).clear();
    OpenCriteriaList(nKind);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RequeryWithCriteria(nKind);
    QApplication::restoreOverrideCursor();
}

// The second half of loading, run once by tmrLoad. Columns exist only after the query, so widths
// and hidden columns are set after PopulateGrid, and the window is fitted to them last.
void frmDBEdit::AfterLoad()
{
    if (m_bLoadComplete)
        return;
    // Has to be set before PopulateGrid, which returns at once while the load is not complete.
    m_bLoadComplete = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The grid is hidden while rows, widths and hidden columns are set, and shown before
    // FitToColumns, which measures its layout.
    grdData->hide();
    PopulateGrid();
    SetGridDimensions();
    HideNonSelectedColumns();
    grdData->show();
    FitToColumns();
    QApplication::restoreOverrideCursor();
    // The state to compare with on closing: saveGeometryToSource reports edited data when a write
    // came after this point or the number of records differs.
    m_bDataEdited = false;
    m_lRowsAtLoad = m_model->RecordCount();
    // An empty table that can be written opens ready for its first record.
    if (m_bHasQuery && m_model->RecordCount() == 0 && chkReadOnly->isEnabled()) {
        m_bIgnoreReadOnlyClick = false;
        if (chkReadOnly->isChecked()) {
            // setChecked does not send clicked, so the handler is called by hand. It runs the
            // query again, this time with editing on.
            chkReadOnly->setChecked(false);
            chkReadOnly_Click();
        }
        grdData->setFocus();
    }
}

bool frmDBEdit::IfWeAreInReadOnlyMode() const { return chkReadOnly->isChecked(); }

// Of the types that IsEditableType accepts (0, 4, 17 and 18) only 0 gets true, so a source can be
// open for changes and additions and still refuse to delete.
bool frmDBEdit::CanDoDelete() const
{
    switch (m_eds.Get_nDBType()) {
    case 4:
    case 5:
    case 6:
    case 17:
    case 18: return false;
    default: return true;
    }
}

// Follows the latest query, because PopulateGrid works out m_bCanWrite anew each time.
bool frmDBEdit::IsSwitchAvailable() const
{
    return m_bCanWrite && !g_bPlivant;
}

// Reads the rows again and brings the rest of the window into line: it finds out whether the table
// can be written, builds and runs the statement, loads the model, restores the marks, and then
// sets arrows, caption, panes, switch and navigation. Other methods change a name, a flag or the
// switch and then call this one.
void frmDBEdit::PopulateGrid()
{
    // Calls that come before AfterLoad, for instance from code run between building and showing
    // the window, do nothing; the first load picks up the settings.
    if (!m_bLoadComplete) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("frmDBEdit::Load NOT complete, skip PopulateGrid"));
        return;
    }
    // A new record still in the last row is written before the rows are read again.
    m_model->CommitNewRow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fnStatus(PtText("ID_FRMDBEDIT_String7"));
    pnlStsMsg->repaint();
    // The destructor runs on each early return and on an error too, so the wait cursor and the
    // status text never stay behind.
    struct Restore {
        frmDBEdit* w;
        ~Restore()
        {
            QApplication::restoreOverrideCursor();
            w->fnStatus({});
        }
    } restore{this};
    // The pending sort is taken over and cleared at once. grdData_HeadClick ignores clicks while
    // one is pending, so a query that fails later must not leave it set.
    const std::optional<DBEditQuery::HeadSort> headSort = m_headSortPending;
    m_headSortPending.reset();

    if (m_eds.fnbIsQuickBook()) {
        bool bMultiTable = true, bTop10 = false;
        QBFetch::FetchDataToLocalCacheIfNecessary(m_eds, 3, bMultiTable, bTop10);
    }
    if (!m_eds.Get_bIsDBOpen())
        m_eds.OpenDB(QString(m_eds.Get_sDataSource()));
    // Whether the one table can be written: an SQLite file (a source read through a reader is a
    // copy of it, whose edits would be lost), a rowid to find rows by.
    QString rowid;
    QStringList autoNumbered;
    // Starts from read only and is raised when all the conditions hold: one table, an editable
    // type, a writable source, an open connection that is not read only, and a rowid name found
    // below.
    m_bCanWrite = false;
    if (m_eds.DBTables.Count() == 1 && IsEditableType(m_eds.Get_nDBType()) && m_eds.IsDataSourceWritable() &&
        m_eds.Connection() && !m_eds.Connection()->IsReadOnly()) {
        try {
            // The table's columns decide which rowid name can be used. An empty name means that
            // rows cannot be found again, and so no writing.
            const QList<source::Column> columns = m_eds.Connection()->Columns(m_eds.DBTables.At(0).TableName);
            rowid = DBEditQuery::RowidName(columns);
            for (const source::Column& c : columns)
                if (c.autoNumber)
                    autoNumbered << c.name;
        } catch (const VbError&) {
            // Columns that cannot be read make the grid read only; the query itself still goes on.
            rowid.clear();
        }
        m_bCanWrite = !rowid.isEmpty();
    }
    // Three things have to agree before cells can be edited: a writable source, no g_bPlivant, and
    // a cleared Read Only box.
    const bool bEditing = m_bCanWrite && !g_bPlivant && !IfWeAreInReadOnlyMode();
    std::optional<classEDS::Statement> st =
        DBEditQuery::Build(m_eds, m_sFilterName, m_sSortName, true, headSort, m_bCanWrite ? rowid : QString());
    std::shared_ptr<source::Recordset> rs;
    if (st) {
        rs = m_eds.Get_RS_BySQL(st->sql, st->params);
        if (!rs && m_bCanWrite) {
            // A table without rowid (WITHOUT ROWID) is read only.
            m_bCanWrite = false;
            st = DBEditQuery::Build(m_eds, m_sFilterName, m_sSortName, false, headSort, {});
            if (st)
                rs = m_eds.Get_RS_BySQL(st->sql, st->params);
        }
    }
    if (!st) {
        // A description that does not validate: nothing is shown, nothing can be printed.
        m_model->Clear();
        // runPrintJob and ChooseRecordsToPrint test this flag, so the empty grid cannot be sent to
        // the printer.
        m_bHasQuery = false;
        m_sGridSQL.clear();
        m_gridParams.clear();
        setReadOnlySwitch();
        return;
    }
    m_sGridSQL = st->sql;
    m_gridParams = st->params;
    if (!rs) {
        setReadOnlySwitch();
        return;
    }
    // The model gets its writer, or null for a read-only grid, before the rows are loaded.
    m_model->SetWriter(m_bCanWrite ? &m_eds : nullptr, m_eds.DBTables.At(0).TableName, rowid);
    m_model->SetAutoNumbered(autoNumbered);
    m_model->SetQuickBooks(m_eds.Get_nDBType() == classEDS::kQuickBooks);
    // The marks stay on the records that are still there after the query.
    QSet<QString> marked;
    // The keys are collected before Load, while MarkedRows and RowKey still speak of the old rows.
    // Row numbers would not do, since a new sort or filter moves the records.
    for (int r : MarkedRows())
        marked << m_model->RowKey(r);
    // The second argument is 0 when the statement was built with the rowid, and -1 when it was
    // built without.
    m_model->Load(*rs, m_bCanWrite ? 0 : -1);
    m_model->SetEditable(bEditing && m_bCanWrite);
    if (!marked.isEmpty()) {
        QItemSelection keep;
        for (int r = 0; r < m_model->RecordCount(); ++r)
            if (marked.contains(m_model->RowKey(r)))
                keep.select(m_model->index(r, 0), m_model->index(r, m_model->columnCount() - 1));
        // One call with the whole collection sends a single change signal, so the count of
        // selected records is refreshed once and not for each row.
        grdData->selectionModel()->select(keep, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A read-only grid opens no editor at all. In an editable one a double click, the edit key or
    // any typed character starts one.
    grdData->setEditTriggers(m_model->IsEditable() ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                         | QAbstractItemView::AnyKeyPressed
                                                   : QAbstractItemView::NoEditTriggers);
    m_bHasQuery = true;

    QString caption;
    if (!m_sFilterName.isEmpty())
        caption = PtText("ID_FRMDBEDIT_String3") + m_sFilterName;
    // Arrows: the clicked column's, or those of the named sort's columns.
    QList<DBEditQuery::HeaderArrow> arrows(m_model->columnCount(), DBEditQuery::kArrowNone);
    if (headSort) {
        // The caption is remembered only after the rows are loaded. Next() of m_headSort gives the
        // direction for the next header click.
        m_headSort.sLastCaption = m_sHeadSortCaption;
        // The arrow goes to the first column whose name fits and, when the sort names a table,
        // whose table fits too. Two tables with a field of the same name are told apart that way.
        for (int i = 0; i < m_model->columnCount(); ++i)
            if (m_model->Columns()[i].name == headSort->column
                && (headSort->table.isEmpty() || m_model->Columns()[i].sourceTable == headSort->table)) {
                arrows[i] = headSort->bAscending ? DBEditQuery::kArrowUp : DBEditQuery::kArrowDown;
                break;
            }
        // Lets SetDefaultCriterion go back to the default sort even when that default has not
        // changed.
        m_bSortedByHeader = true;
    } else if (!m_sSortName.isEmpty()) {
        caption += QStringLiteral("   ") + PtText("ID_FRMDBEDIT_String4") + m_sSortName;
        arrows = DBEditQuery::NamedSortArrows(m_eds, m_sSortName, m_model->Headers());
    }
    m_model->SetHeaderArrows(arrows);
    lblCaption->setText(caption);
    lblCaption->setVisible(!caption.isEmpty());
    // The columns may have changed with the query, so the hidden ones are set anew after each
    // load.
    HideNonSelectedColumns();
    RefreshMatchingRecordsStatus();
    RefreshTotalRecordsStatus();
    RefreshSelectedRecordsStatus();
    setReadOnlySwitch();
    if (m_model->RecordCount() > 0)
        moveToRow(0);
    // Comes after setReadOnlySwitch, because the buttons depend on the state of the switch as well
    // as on the model.
    updateNavigation();
}

void frmDBEdit::setReadOnlySwitch()
{
    // Marks the changes below as made by the program. A real click or the menu command clears the
    // flag again before calling chkReadOnly_Click.
    m_bIgnoreReadOnlyClick = true;
    const bool available = IsSwitchAvailable();
    chkReadOnly->setEnabled(available);
    // An unavailable switch is forced back to ticked, so IfWeAreInReadOnlyMode gives the right
    // answer for a source that cannot be written. An available one keeps the user's choice.
    if (!available) {
        chkReadOnly->setChecked(true);
        chkReadOnly->setToolTip(PtText("ID_FRM_DBEDIT_ENABLE_DISABLE_EDITING"));
    }
}

void frmDBEdit::RefreshAndPopulate()
{
    // A QuickBooks source is fetched again by the next query.
    m_eds.SetRefetchQBFlag();
    PopulateGrid();
}

// Turns a header click into a pending sort by that column and leaves the work to PopulateGrid,
// which uses the sort up. Clicks outside the columns, or while a sort is still waiting, are
// ignored.
void frmDBEdit::grdData_HeadClick(int nColumn)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmDBEdit::HeadClick"));
    if (m_headSortPending || nColumn < 0 || nColumn >= m_model->columnCount())
        return;
    const source::Column& c = m_model->Columns()[nColumn];
    m_sHeadSortCaption = m_model->Header(nColumn);
    DBEditQuery::HeadSort hs{c.sourceTable, c.name, m_headSort.Next(m_sHeadSortCaption)};
    m_headSortPending = hs;
    PopulateGrid();
}

// Switching needs a new query and not just a flag, because PopulateGrid is where the model is made
// editable and the edit triggers are set.
void frmDBEdit::chkReadOnly_Click()
{
    if (m_bIgnoreReadOnlyClick)
        return;
    PopulateGrid();
}

// Does what a click on the box does. Since setChecked sends no clicked signal, the flag is cleared
// and the handler called here.
void frmDBEdit::mnuEditReadOnly_Click()
{
    if (!chkReadOnly->isEnabled())
        return;
    m_bIgnoreReadOnlyClick = false;
    chkReadOnly->setChecked(!chkReadOnly->isChecked());
    chkReadOnly_Click();
}

// The menu entry has no state of its own; it copies the check box each time the menu opens.
void frmDBEdit::mnuEdit_Click()
{
    QAction* ro = m_items.value(QStringLiteral("mnuEditReadOnly"));
    ro->setCheckable(true);
    ro->setChecked(IfWeAreInReadOnlyMode());
    ro->setEnabled(chkReadOnly->isEnabled());
}

void frmDBEdit::mnuEditUnselAll_Click()
{
    grdData->clearSelection();
    RefreshSelectedRecordsStatus();
}

// Returns the selected records as ascending row numbers. The new-record row can be selected but is
// no record, so it is dropped: with 12 records a selection of 12, 7 and 2 gives 2 and 7.
QList<int> frmDBEdit::MarkedRows() const
{
    QList<int> rows;
    if (!grdData->selectionModel())
        return rows;
    for (const QModelIndex& i : grdData->selectionModel()->selectedRows())
        if (i.row() < m_model->RecordCount())
            rows << i.row();
    // selectedRows() gives no promise of row order, so the rows are sorted here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Without any marks the current record is taken instead, unless the cursor stands on the
// new-record row.
void frmDBEdit::DeleteMarkedRows()
{
    QList<int> rows = MarkedRows();
    if (rows.isEmpty() && grdData->currentIndex().isValid() && grdData->currentIndex().row() < m_model->RecordCount())
        rows << grdData->currentIndex().row();
    deleteRows(rows, "ID_FRMDBEDIT_String10");
}

// The tests go from the source to the user: a source that cannot be written gets a message,
// read-only mode and sheets are passed over in silence, and only then comes the question. The
// caller passes the question's text id, because deleting the marked records and deleting the
// current one are asked differently.
void frmDBEdit::deleteRows(const QList<int>& rows, const char* sQuestionId)
{
    if (rows.isEmpty())
        return;
    if (!m_bCanWrite) {
        // Readers' and ODBC sources are read only: say so, change nothing.
        DialogService::Current().MsgBox(DBEditQuery::ReadOnlySourceText(m_eds), Vb::vbInformation);
        return;
    }
    if (IfWeAreInReadOnlyMode() || !m_model->IsEditable()) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("frmDBEdit::Cancel Delete"));
        return;
    }
    // Sheets are extended, never shortened: refused without a word.
    if (!CanDoDelete())
        return;
    if (DialogService::Current().MsgBox(PtText(sQuestionId), Vb::vbYesNo | Vb::vbQuestion, PtText("ID_FRMDBEDIT_String6"))
        != Vb::vbYes)
        return;
    // Column -1 tells reportWriteError that no single cell is concerned, so the message holds the
    // error alone.
    if (!m_model->DeleteRecords(rows))
        reportWriteError(-1, QString(), m_model->LastErrorNumber(), m_model->LastError());
    // The marks are cleared after an attempt to delete, also a failed one. Answering No returns
    // earlier and keeps them.
    grdData->clearSelection();
    RefreshSelectedRecordsStatus();
}

void frmDBEdit::InitNavigation()
{
    auto* row = new QHBoxLayout(SSDBData1);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    struct Button {
        int code;
        const char* name;
        const char* hintId;
        QStyle::StandardPixmap icon;
        const char* text;
    };
    // The codes tie three places together: this table, the switch in Navigate and the lists in
    // updateNavigation. A button with a text ignores its icon entry.
    const Button buttons[] = {
        {3, "navFirst", "ID_FRM_DBEDIT_GO_TO_FIRST_RECORD", QStyle::SP_MediaSkipBackward, nullptr},
        {7, "navPrevious", "ID_FRM_DBEDIT_PREV_RECORD", QStyle::SP_MediaSeekBackward, nullptr},
        {8, "navNext", "ID_FRM_DBEDIT_NEXT_RECORD", QStyle::SP_MediaSeekForward, nullptr},
        {4, "navLast", "ID_FRM_DBEDIT_GO_TO_LAST_RECORD", QStyle::SP_MediaSkipForward, nullptr},
        {9, "navAdd", "ID_FRM_DBEDIT_ADD_RECORD", QStyle::SP_CustomBase, "+"},
        {10, "navCancelAdd", "ID_FRM_DBEDIT_CANCEL_ADD_RECORD", QStyle::SP_DialogCancelButton, nullptr},
        {11, "navUpdate", "ID_FRM_DBEDIT_UPDATE_RECORD", QStyle::SP_DialogApplyButton, nullptr},
        {12, "navDelete", "ID_FRM_DBEDIT_DELETE_RECORD", QStyle::SP_TrashIcon, nullptr},
        {15, "navFind", "ID_FRM_DBEDIT_FIND_RECORD", QStyle::SP_FileDialogContentsView, nullptr},
        {14, "navFindPrevious", "ID_FRM_DBEDIT_FIND_PREVIOUS", QStyle::SP_CustomBase, "<<"},
        {13, "navFindNext", "ID_FRM_DBEDIT_FIND_NEXT", QStyle::SP_CustomBase, ">>"},
    };
    for (const Button& b : buttons) {
        auto* t = new QToolButton(SSDBData1);
        t->setObjectName(QString::fromLatin1(b.name));
        t->setAutoRaise(true);
        if (b.text)
            t->setText(QString::fromUtf8(b.text));
        else
            t->setIcon(style()->standardIcon(b.icon));
        const QString hint = PtText(b.hintId);
        t->setToolTip(hint);
        t->setProperty("vtrnHint", hint);
        t->installEventFilter(this);
        // The code is copied for the lambda, which runs long after the loop and this local table
        // are gone.
        const int code = b.code;
        connect(t, &QToolButton::clicked, this, [this, code] { guarded("SSDBData1_Click", [&] { Navigate(code); }); });
        row->addWidget(t);
        m_nav.insert(b.code, t);
    }
    updateNavigation();
}

// Sets the buttons from the present state and has to be called after a change of records, editing
// or source. Moving and finding need at least one record; adding, cancelling and updating need an
// editable grid.
void frmDBEdit::updateNavigation()
{
    const bool editing = m_model->IsEditable() && !IfWeAreInReadOnlyMode();
    for (int code : {9, 10, 11})
        m_nav.value(code)->setEnabled(editing);
    // Deleting needs a source whose rows can be deleted.
    m_nav.value(12)->setEnabled(editing && m_bCanWrite && CanDoDelete());
    for (int code : {3, 4, 7, 8, 13, 14, 15})
        m_nav.value(code)->setEnabled(m_model->RecordCount() > 0);
}

// The result can equal RecordCount() when the cursor is on the new-record row, and is -1 without a
// current cell. Callers have to allow for both.
int frmDBEdit::CurrentRow() const
{
    const QModelIndex i = grdData->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QList<int> frmDBEdit::ShownColumns() const
{
    QList<int> columns;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!grdData->isColumnHidden(c))
            columns << c;
    return columns;
}

// Makes a row current, keeps the column where it can and scrolls to it. A row outside the model is
// ignored, so callers may pass -1 for an empty grid. The limit is rowCount() and not
// RecordCount(), so that the new-record row can be reached.
void frmDBEdit::moveToRow(int nRow)
{
    if (nRow < 0 || nRow >= m_model->rowCount())
        return;
    int column = grdData->currentIndex().isValid() ? grdData->currentIndex().column() : -1;
    // Without a current cell, or with one in a hidden column, the first shown column is used,
    // because a hidden cell could not be seen or edited.
    if (column < 0 || grdData->isColumnHidden(column)) {
        const QList<int> shown = ShownColumns();
        column = shown.isEmpty() ? 0 : shown.first();
    }
    const QModelIndex index = m_model->index(nRow, column);
    // Moving the current row leaves the marks as they are.
    grdData->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    grdData->scrollTo(index);
}

// Carries out one navigation button by its code. The record count and the current row are read
// once at the start, before anything moves.
void frmDBEdit::Navigate(int nCode)
{
    const int n = m_model->RecordCount();
    const int current = CurrentRow();
    // Gives the open editor of the current cell, or null when no cell is being typed in.
    QWidget* editor = grdData->currentIndex().isValid() ? grdData->indexWidget(grdData->currentIndex()) : nullptr;
    switch (nCode) {
    case 3:
        moveToRow(0);
        break;
    case 4:
        moveToRow(n - 1);
        break;
    case 7:
        moveToRow(current < 0 ? 0 : std::max(0, current - 1));
        break;
    case 8:
        // The step is held at the last record and never enters the new-record row. With 12 records
        // row 11 stays at 11, and from the new row 12 it goes back to 11.
        moveToRow(current < 0 ? 0 : std::min(n - 1, current + 1));
        break;
    case 9:
        // A new record is typed into the row below the last.
        if (IfWeAreInReadOnlyMode() || !m_model->IsEditable()) {
            if (g_bTraceOn)
                classTrace::Current().Log(QStringLiteral("frmDBEdit::Cancel Insert"));
            break;
        }
        // The row below the last record has the index n.
        moveToRow(n);
        // The new record starts in the first column that takes a value.
        for (int column : ShownColumns())
            if (m_model->TakesInput(column)) {
                grdData->selectionModel()->setCurrentIndex(m_model->index(n, column), QItemSelectionModel::NoUpdate);
                break;
            }
        grdData->edit(grdData->currentIndex());
        break;
    case 10:
    case 11:
        if (editor) {
            // commitData and closeEditor are protected slots of the view, hence the calls by name.
            // Update has to commit before it closes, or the typed text would be lost; Cancel
            // closes without a commit.
            if (nCode == 11)
                QMetaObject::invokeMethod(grdData, "commitData", Q_ARG(QWidget*, editor));
            QMetaObject::invokeMethod(grdData, "closeEditor", Q_ARG(QWidget*, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint,
                                            nCode == 11 ? QAbstractItemDelegate::SubmitModelCache
                                                        : QAbstractItemDelegate::RevertModelCache));
        }
        // A new record: Update writes it, Cancel takes it back.
        if (nCode == 11)
            m_model->CommitNewRow();
        else
            m_model->DiscardNewRow();
        break;
    case 12:
        // The new-record row has the index n and falls outside this test, so it cannot be deleted
        // as if it were a record.
        if (current >= 0 && current < n)
            deleteRows({current}, "ID_FRMDBEDIT_String5");
        break;
    case 13:
    case 14:
        // Without an earlier search text there is nothing to repeat, so the find window opens.
        // Otherwise code 13 searches forward and 14 backward.
        if (m_lastFind.sText.isEmpty())
            ShowFindDialog();
        else
            FindRecord(m_lastFind, nCode == 13);
        break;
    case 15:
        ShowFindDialog();
        break;
    default:
        break;
    }
}

bool frmDBEdit::FindRecord(const DBEditModel::FindQuery& query, bool bForward)
{
    // The query is kept before the search, so Find Next and Find Previous repeat it even when
    // nothing was found. Hidden columns are not searched.
    m_lastFind = query;
    const int row = m_model->FindRow(query, CurrentRow(), bForward, ShownColumns());
    if (row < 0)
        return false;
    moveToRow(row);
    return true;
}

void frmDBEdit::ShowFindDialog()
{
    QStringList headers;
    const QList<int> shown = ShownColumns();
    for (int c : shown)
        headers << m_model->Header(c);
    // The headers and the column numbers run side by side: entry k of one belongs to entry k of
    // the other. The window searches through FindRecord, so each hit moves the cursor in this
    // grid.
    frmDBEditFind dlg(headers, shown, m_lastFind,
                      [this](const DBEditModel::FindQuery& query, bool bForward) { return FindRecord(query, bForward); }, this);
    dlg.exec();
    m_lastFind = dlg.Query();
}

// Reports a failed write. With a valid column the text names the cell, counting columns from 1:
// index 2 with the text abc gives "(3, 'abc')". While the window is closing, the message becomes a
// question whose answer Yes keeps the window open through m_bCancelClose.
void frmDBEdit::reportWriteError(int nColumn, const QString& sText, int32_t lError, const QString& sError)
{
    const QString crlf = QStringLiteral("\r\n");
    QString msg;
    if (nColumn >= 0 && nColumn < m_model->columnCount()) {
        const source::Column& c = m_model->Columns()[nColumn];
        msg = PtText("ID_FRM_DBEDIT_ERROR_WHILE_UPDATING_COLUMN") + QStringLiteral(" (") + QString::number(nColumn + 1)
            + QStringLiteral(", '") + sText + QStringLiteral("')") + crlf + PtText("ID_FRM_DBEDIT_COL_NAME_COL_TYPE")
            + QStringLiteral(" (") + c.name + QStringLiteral(", ") + GetDataType(nColumn) + QStringLiteral(")") + crlf;
    }
    const QString colon = mod_Chars::LocalizedColon() + QLatin1Char(' ');
    msg += PtText("ID_FRM_DBEDIT_ERROR_DESC_IS") + colon + QString::number(lError) + colon + sError;
    if (!m_bClosing) {
        DialogService::Current().MsgBox(msg, Vb::vbExclamation);
        return;
    }
    // While closing: asked once whether to stay and correct it.
    if (m_bUpdateErrorAsked)
        return;
    // One close can meet more than one failed write, for instance the open cell and then the new
    // record. Only the first is asked about.
    m_bUpdateErrorAsked = true;
    msg += crlf + crlf + PtText("ID_FRM_DBEDIT_WOULD_YOU_LIKE_TO_CANCEL");
    if (DialogService::Current().MsgBox(msg, Vb::vbYesNo | Vb::vbQuestion) == Vb::vbYes)
        m_bCancelClose = true;
}

void frmDBEdit::fnStatus(const QString& sMsg) { pnlStsMsg->setText(QLatin1Char(' ') + sMsg); }

void frmDBEdit::RefreshMatchingRecordsStatus()
{
    pnlMatching->setText(QLatin1Char(' ') + PtText("ID_FRM_DBEDIT_MATCHING") + QString::number(m_model->RecordCount()));
}

void frmDBEdit::RefreshTotalRecordsStatus()
{
    // The total is unknown while the filter leaves out records, and when that cannot be told.
    bool filtered = true;
    try {
        filtered = m_eds.IsDataSourceFiltered(m_sFilterName);
    } catch (const VbError&) {
    }
    pnlTotal->setText(QLatin1Char(' ') + PtText("ID_FRM_DBEDIT_TOTAL") + mod_Chars::LocalizedColon() + QLatin1Char(' ')
                      + (filtered ? QStringLiteral("?") : QString::number(m_model->RecordCount())));
}

void frmDBEdit::RefreshSelectedRecordsStatus()
{
    pnlSelected->setText(QLatin1Char(' ') + PtText("ID_FRM_DBEDIT_SELECT") + mod_Chars::LocalizedColon() + QLatin1Char(' ')
                         + QString::number(MarkedRows().size()));
}

void frmDBEdit::HideNonSelectedColumns()
{
    for (int i = 0; i < m_model->columnCount(); ++i)
        grdData->setColumnHidden(i, !DBEditQuery::IsShown(m_eds, m_model->Header(i)));
}

// Applies the stored row height and column widths. AfterLoad calls it once, so later queries leave
// widths that the user has changed alone.
void frmDBEdit::SetGridDimensions()
{
    const float tpy = ScreenMetrics::TwipsPerPixelY(), tpx = ScreenMetrics::TwipsPerPixelX();
    // Stored sizes no larger than the screen.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize avail = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    if (const int h = DBEditLayout::Pixels(m_eds.GetDBEditRowHeight(), tpy, avail.height() / 2); h > 0)
        grdData->verticalHeader()->setDefaultSectionSize(h);
    // Widths are stored by column position, in the order geometryTwips writes them. Columns beyond
    // the end of the list count as having none.
    const QList<int32_t> widths = m_eds.DBEditColWidths();
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const int w = i < widths.size() ? DBEditLayout::Pixels(widths[i], tpx, avail.width()) : 0;
        // A column without a stored width is as wide as its header's text.
        grdData->setColumnWidth(i, w > 0 ? w
                                         : std::max(grdData->horizontalHeader()->defaultSectionSize(),
                                                    grdData->horizontalHeader()->sectionSizeHint(i)));
    }
}

// Widens the window once, after the first load, so that the columns fit. It applies only when no
// size was stored, and it never makes the window narrower.
void frmDBEdit::FitToColumns()
{
    if (!m_bFitToColumns)
        return;
    m_bFitToColumns = false;
    if (size() != m_openSize)
        return;   // the user has sized it already
    // Brings rows and header up to date first, because the lengths measured below depend on the
    // layout.
    grdData->doItemsLayout();
    const QSize view = grdData->maximumViewportSize();
    int need = grdData->horizontalHeader()->length();
    // The view's size is taken without scroll bars. When the rows are taller than it, the vertical
    // bar will take some of the width and has to be added.
    if (grdData->verticalHeader()->length() > view.height())
        need += grdData->verticalScrollBar()->sizeHint().width();
    const int extra = need - view.width();
    if (extra <= 0)
        return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Example: columns needing 900 in a view of 560 give 340 extra, so a window of 618 at x 651
    // becomes 958 wide and moves to 651 - 170 = 481. The + 1 in the next step is there because
    // QRect::right() is the last pixel inside, not the one after it.
    const int w = std::min(width() + extra, avail.width());
    // Wider about its middle, kept on the screen.
    const int left = std::clamp(x() - (w - width()) / 2, avail.left(), std::max(avail.left(), avail.right() + 1 - w));
    resize(w, height());
    move(left, y());
}

// Brings the print entries up to date as the menu opens. With 3 of 12 records marked they show (3)
// for the selected and (9) for the unselected ones. Without marks both are disabled, and All
// Records covers the case.
void frmDBEdit::mnuFile_Click()
{
    const int marked = static_cast<int>(MarkedRows().size());
    const int rows = m_model->RecordCount();
    // "filtered" only when the grid's filter leaves out records: a filter that is switched off
    // or sets no condition shows all of them.
    const bool filtered = m_eds.IsDataSourceFiltered(m_sFilterName);
    const QString all = PtText(filtered ? "ID_FRM_DBEDIT_MNU_ALL_FILTERED_RECORDS" : "ID_FRM_DBEDIT_MNU_ALL_RECORDS");
    const QString sel = PtText("ID_FRM_DBEDIT_MNU_SELECTED_RECORDS"), unsel = PtText("ID_FRM_DBEDIT_MNU_UNSELECTED_RECORDS");
    const QString dots = QStringLiteral("...");
    for (const char* n : {"mnuPrintAll", "mnuPPAll"})
        m_items.value(QString::fromLatin1(n))->setText(all + dots);
    for (const char* n : {"mnuPrintSel", "mnuPPSel"}) {
        QAction* a = m_items.value(QString::fromLatin1(n));
        a->setText(marked ? sel + QStringLiteral(" (%1)").arg(marked) + dots : sel + dots);
        a->setEnabled(marked > 0);
    }
    for (const char* n : {"mnuPrintUnsel", "mnuPPUnsel"}) {
        QAction* a = m_items.value(QString::fromLatin1(n));
        a->setText(marked ? unsel + QStringLiteral(" (%1)").arg(rows - marked) + dots : unsel + dots);
        // The entry stays enabled when all records are marked, with a count of 0; runPrintJob then
        // says that there is nothing to print.
        a->setEnabled(marked > 0);
    }
}

// The progress of the window's print jobs: the message pane fills, the total pane counts, and
// Cancel shows over the matching pane.
class frmDBEdit::Panes : public IEVDPPanes {
public:
    explicit Panes(frmDBEdit& w) : m_w(w) {}
    void SetStatusFill(bool bOn, float fPercent) override
    {
        m_bFill = bOn;
        m_fPercent = std::clamp(fPercent, 0.0f, 100.0f);
        apply();
    }
    void SetStatusTextColor(uint32_t lColor) override
    {
        // The colour comes with red in the lowest byte, then green, then blue: 0x0000FF is red and
        // 0xFF0000 is blue.
        m_textColor = QColor(int(lColor & 0xFF), int((lColor >> 8) & 0xFF), int((lColor >> 16) & 0xFF));
        apply();
    }
    void SetStatusText(const QString& sText) override { m_w.fnStatus(sText); }
    void PrtTotal(const QString& sLabel, int32_t nTotal) override { m_w.PrtTotal(sLabel, nTotal); }
    void SetCancelButton(bool bVisible, bool bEnabled) override
    {
        m_w.cmdCancelPrint->setVisible(bVisible);
        m_w.cmdCancelPrint->setEnabled(bEnabled);
        // Drawn at once, so the button's new state shows even when the job does not return to the
        // event loop first.
        m_w.cmdCancelPrint->repaint();
    }

private:
    // Draws the progress as a gradient in the label's style sheet. With the fill off the sheet is
    // emptied and the pane has its normal look again.
    void apply()
    {
        if (!m_bFill) {
            m_w.pnlStsMsg->setStyleSheet(QString());
            return;
        }
        // Two stops close together make a sharp edge: 40 percent gives 0.4000 and 0.4001. The
        // second is held at 1.0, since at 100 percent it would pass the gradient's end.
        const double stop = m_fPercent / 100.0;
        m_w.pnlStsMsg->setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #000080, "
                           "stop:%2 #000080, stop:%3 transparent, stop:1 transparent); }")
                .arg(m_textColor.name())
                .arg(stop, 0, 'f', 4)
                .arg(std::min(1.0, stop + 0.0001), 0, 'f', 4));
    }
    frmDBEdit& m_w;
    bool m_bFill = false;
    float m_fPercent = 0;
    QColor m_textColor = Qt::black;
};

void frmDBEdit::PrtTotal(const QString& sLabel, int32_t nTotal)
{
    pnlTotal->setText(QLatin1Char(' ') + sLabel + mod_Chars::LocalizedColon() + QLatin1Char(' ') + QString::number(nTotal));
}

// Switches the window's controls off for a print job and on again afterwards. The panes are left
// out, so progress and Cancel go on working.
void frmDBEdit::fn_EnableAll(bool bEnable)
{
    grdData->setEnabled(bEnable);
    Toolbar1->setEnabled(bEnable);
    SSDBData1->setEnabled(bEnable);
    cmdMappings->setEnabled(bEnable);
    cmdClose->setEnabled(bEnable);
    // Enabling again must not open the switch for a source that cannot be written, so the
    // availability is asked once more.
    chkReadOnly->setEnabled(bEnable && IsSwitchAvailable());
    for (const char* m : {"mnuFile", "mnuEdit", "mnuRecordS"})
        m_menus.value(QString::fromLatin1(m))->menuAction()->setEnabled(bEnable);
    // Help has no submenu and so is not in m_menus like the three above; its action is found in
    // m_items.
    if (QAction* help = m_items.value(QStringLiteral("mnuHelp")))
        help->setEnabled(bEnable);
}

void frmDBEdit::PrintJob(bool bPrint, int32_t nMode)
{
    // An error ends the run (the window is usable again) and is reported under this name.
    try {
        runPrintJob(bPrint, nMode);
    } catch (const VbError& e) {
        // By the time this runs, the guards inside runPrintJob have already been unwound, so the
        // controls are enabled again before the error is reported.
        classTrace::Current().SysError(QStringLiteral("frmDBEdit::PrintJob()"), TraceErr::FromVbError(e));
    }
}

// Prints or previews the rows the mode asks for. It checks that there is something to print, takes
// a snapshot of the records, shows the preview if asked to, and then hands the snapshot to the
// document's print run.
void frmDBEdit::runPrintJob(bool bPrint, int32_t nMode)
{
    // A second job cannot start while one is running; closeEvent tests the same flag.
    if (m_bPrinting)
        return;
    // A new record still being typed is written first, so that it is counted and printed too.
    m_model->CommitNewRow();
    const QString title = AppInfo::ProgramTitle();
    // Nothing to print: say so and leave the window as it is.
    QList<int> marked;
    if (nMode == classRSStuff::kAllRows) {
        if (m_model->RecordCount() <= 0) {
            DialogService::Current().MsgBox(PtText("ID_FRM_DBEDIT_NO_RECORDS_TO_PRINT"), Vb::vbInformation, title);
            return;
        }
    } else if (nMode == classRSStuff::kMarkedRows || nMode == classRSStuff::kUnmarkedRows) {
        marked = MarkedRows();
        // Unmarked rows are what is left: 12 records with 3 marked give 9.
        const int count = nMode == classRSStuff::kMarkedRows ? int(marked.size()) : m_model->RecordCount() - int(marked.size());
        if (count <= 0) {
            DialogService::Current().MsgBox(PtText(nMode == classRSStuff::kMarkedRows ? "ID_FRM_DBEDIT_NO_RECORDS_SELECTED"
                                                                                   : "ID_FRM_DBEDIT_NO_UNSELECTED_RECORDS"),
                                            Vb::vbInformation, title);
            return;
        }
    } else {
        return;
    }
    classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket || !m_bHasQuery)
        return;
    // The rows as the grid holds them now, not the source asked again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::shared_ptr<classRSStuff> records = RecordsOf(nMode);
    QApplication::restoreOverrideCursor();
    // Null means that the marks could not be read; BuildSelCol has reported that already.
    if (!records)
        return;
    const int32_t total = records->ResultantTotalRows();
    m_eds.bEDSFullyRead = true;
    // Whatever the run did, the total pane reads as before afterwards.
    struct TotalBack {
        frmDBEdit* w;
        ~TotalBack() { w->RefreshTotalRecordsStatus(); }
    } totalBack{this};
    bool bShowPrintForm = true;
    int16_t nForceFetch = 2;
    if (!bPrint) {
        PrtTotal(PtText("ID_FRM_DBEDIT_PREVIEW"), total);
        // When the preview does not ask for printing, the run ends here. Only the total pane has
        // to be put back, as nothing has been disabled yet.
        if (!frmPreview::PrintPrevLL(records.get()))
            return;
        // Print in the preview: the same records at once, without the Print dialog.
        bShowPrintForm = false;
        nForceFetch = 1;
        m_eds.bEDSFullyRead = true;
    }
    // Has to be set before PrintAll runs. The guard below clears it again, so that a later job
    // from elsewhere does not print these records.
    RecordPrinting::UseForNextJob(records);

    PrtTotal(g_objPtResource.ID_PRINTING_WORD(), total);
    fnStatus(g_objPtResource.ID_PRINTING_WORD() + QStringLiteral("..."));
    // The flag and the disabled controls are undone by Restore, which also runs when PrintAll
    // raises an error. Locals are destroyed in reverse order, so the controls come back first and
    // the total pane after them.
    m_bPrinting = true;
    fn_EnableAll(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Whatever the job did, the window is usable again afterwards.
    struct Restore {
        frmDBEdit* w;
        ~Restore()
        {
            QApplication::restoreOverrideCursor();
            w->fn_EnableAll(true);
            w->m_bPrinting = false;
            RecordPrinting::UseForNextJob(nullptr);
        }
    } restore{this};
    bool bShowEDSView = false;
    bucket->PrintAll(bShowPrintForm, bShowEDSView, *m_oEVDP, nForceFetch);
    fnStatus(PtText("ID_FRM_DBEDIT_PRINTING_COMPLETE"));
}

void frmDBEdit::cmdMappings_Click()
{
    frmMappings::ShowMappingsDlg(&m_eds, m_model->Columns(), m_eds.Get_sPrettyNameForDataSource(),
                                 m_eds.Get_sRecordSource(), this);
}

void frmDBEdit::mnuFileClose_Click()
{
    m_bClosing = true;
    close();
}

// QDialog calls this for Esc. Going through close() makes Esc take the same path as the Close
// button, so a pending edit is written and the layout stored.
void frmDBEdit::reject() { mnuFileClose_Click(); }

// Passes two things to the source on closing: whether the data was changed, and the window's
// layout.
void frmDBEdit::saveGeometryToSource()
{
    if (m_model->RecordCount() != m_lRowsAtLoad || m_bDataEdited)
        m_eds.DataIsEdited = true;
    // The layout is written back on every close, so closing always changes the label.
    const QList<int32_t> now = geometryTwips();
    // The first five values are top, left, width, height and row height; the column widths start
    // at index 5.
    m_eds.SetDBEditGeometry(now[0], now[1], now[2], now[3], now[4], now.mid(5));
}

// Measures the layout in twips, so that it does not depend on the screen's resolution: 618 pixels
// at 15 twips each give 9270. Top comes before left, and saveGeometryToSource relies on this
// order.
QList<int32_t> frmDBEdit::geometryTwips() const
{
    const float tpx = ScreenMetrics::TwipsPerPixelX(), tpy = ScreenMetrics::TwipsPerPixelY();
    QList<int32_t> g{DBEditLayout::Twips(pos().y(), tpy), DBEditLayout::Twips(pos().x(), tpx),
                     DBEditLayout::Twips(width(), tpx), DBEditLayout::Twips(height(), tpy),
                     DBEditLayout::Twips(grdData->verticalHeader()->defaultSectionSize(), tpy)};
    for (int i = 0; i < m_model->columnCount(); ++i)
        g << DBEditLayout::Twips(grdData->columnWidth(i), tpx);
    return g;
}

// Writes the open cell and then a new record, and tells whether the window may close. A failed
// write alone does not hold it open; it returns false only when the user also chose to stay.
bool frmDBEdit::commitPendingEdit()
{
    const QModelIndex current = grdData->currentIndex();
    QWidget* editor = current.isValid() ? grdData->indexWidget(current) : nullptr;
    if (editor) {
        // The call is direct, so a failed write has passed through reportWriteError before the
        // next line tests m_bCancelClose.
        QMetaObject::invokeMethod(grdData, "commitData", Q_ARG(QWidget*, editor));
        if (m_bCancelClose)
            return false;   // the editor stays open with the text to correct
        QMetaObject::invokeMethod(grdData, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    // A new record typed into the last row is written as one record.
    return m_model->CommitNewRow() || !m_bCancelClose;
}

// Each way of closing ends here. The event is ignored while a job prints or when the user wants to
// correct a failed write; otherwise the layout is stored and the dialog ends.
void frmDBEdit::closeEvent(QCloseEvent* e)
{
    if (m_bPrinting) {
        // mnuFileClose_Click has set m_bClosing before coming here. Left set, it would turn the
        // next write error into the question about closing.
        m_bClosing = m_bUpdateErrorAsked = m_bCancelClose = false;
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("frmDBEdit::Skip Unload...printing in progress"));
        e->ignore();
        return;
    }
    // A cell still being typed is written first. The close box counts as Close here too, so
    // a failed write can keep the window open instead of losing the text.
    m_bClosing = true;
    const bool bClose = commitPendingEdit() && !m_bCancelClose;
    // The answer is already held in bClose, so the flags are cleared for both outcomes and a later
    // attempt to close can ask again.
    m_bClosing = m_bUpdateErrorAsked = m_bCancelClose = false;
    if (!bClose) {
        e->ignore();
        return;
    }
    // A window closed within the first half second must not start its first query afterwards.
    tmrLoad->stop();
    saveGeometryToSource();
    // QDialog's own closeEvent is not called, because it would call reject(), which leads back to
    // close(). done() ends exec() instead.
    e->accept();
    done(QDialog::Rejected);
}

void frmDBEdit::mouseMoveEvent(QMouseEvent* e)
{
    // Moves that a control lets through to the window do not count.
    if (!m_bPrinting && !childAt(e->position().toPoint()))
        fnStatus({});
    QDialog::mouseMoveEvent(e);
}

// Watches the grid, the hint controls and the navigation bar for the help line and for two keys.
// True means the key is used up; the mouse events only set the status text and go on to their
// control.
bool frmDBEdit::eventFilter(QObject* o, QEvent* e)
{
    // The help line follows the pointer: a control's text when it comes over one.
    if (e->type() == QEvent::Enter && o->property("vtrnHint").isValid() && !m_bPrinting)
        fnStatus(o->property("vtrnHint").toString());
    if (e->type() == QEvent::MouseMove && o == SSDBData1 && !m_bPrinting
        && !SSDBData1->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
        fnStatus({});
    // Keys typed into a cell's editor go to the editor, not to the grid.
    if (o == grdData && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        // With a cell editor open the key belongs to the editor, so it deletes text there and
        // never records.
        guarded("grdData_BeforeDelete", [&] { DeleteMarkedRows(); });
        return true;
    }
    // Esc takes back a new record not yet written.
    if (o == grdData && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape
        && m_model->HasNewRow()) {
        // Using the key up keeps Esc from going on to the dialog, where reject() would close the
        // window. Without a new record it does go on, so the first Esc drops the record and a
        // second one closes.
        m_model->DiscardNewRow();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
