/*
 * Shows the tables of a description as movable column lists on a scrollable canvas, where the user
 * adds and deletes links between columns. The constructor adds one list per table, so ListWindows,
 * List1 and m_sTableNames share a zero-based position. A drag between lists ends in
 * List1_OLEDragDrop; a press on a link goes through InterceptLink, which finds its key. Edits go
 * straight into m_eds.Links, and Cancel puts the saved links back. LinkGeometry computes in twips,
 * and results become pixels at the widgets. Moving a list or scrolling the canvas runs
 * SetupScrollBars and then RedrawAllLinks.
 */
#include "data/ui/frmLinks.h"

#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/clsLink.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

#include <QAction>
#include <QChildEvent>
#include <QCloseEvent>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QGridLayout>
#include <QScrollBar>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace {

constexpr double kTwips = 15;            // twips per canvas pixel
constexpr int kListWidth = 157;          // 2355 twips
constexpr int kListHeight = 225;         // 3375 twips

// The links, drawn above the table list windows so that a link between lists that touch or
// overlap shows on their captions and frames, but never over a list's rows: a link does not
// cross a column's name, and nothing of it is left among the rows when a list moves or scrolls.
// Presses go through it to the canvas and the lists below.
class LinkLayer : public QWidget {
public:
    LinkLayer(frmLinks& form, QWidget* parent) : QWidget(parent), m_form(form)
    {
        setObjectName(QStringLiteral("LinkLayer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Nothing erases the layer before painting, so the lists below stay visible between the
        // links.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The rows each list shows: its rows' area less the list windows stacked above it.
        QRegion rows, covered;
        // Child widgets are in stacking order, the last on top. Walking backwards meets the upper
        // windows first, so covered already holds them when a lower list's rows are added. The
        // layer itself is not in ListWindows and is skipped.
        const QObjectList& kids = parentWidget()->children();
        for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
            const qsizetype k = m_form.ListWindows.indexOf(qobject_cast<QFrame*>(*it));
            if (k < 0 || !m_form.ListWindows[k]->isVisible())
                continue;
            const QWidget* view = m_form.List1[k]->viewport();
            // covered is taken off before this window's own frame joins it. Where list A lies over
            // list B, B's hidden rows do not count, and a link may still show on A's caption
            // there.
            rows += QRegion(QRect(view->mapTo(parentWidget(), QPoint(0, 0)), view->size())) - covered;
            covered += m_form.ListWindows[k]->geometry();
        }
        QPainter p(this);
        p.setClipRegion(QRegion(rect()) - rows);
        m_form.paintCanvas(p);
    }

private:
    frmLinks& m_form;
};

// The canvas: the background under the lists; takes the presses. Its link layer covers it whole.
class LinkCanvas : public QWidget {
public:
    LinkCanvas(frmLinks& form, QWidget* parent) : QWidget(parent), m_form(form)
    {
        // Creating the layer already sends ChildAdded to this canvas while m_layer is still null,
        // which is why childEvent tests it.
        m_layer = new LinkLayer(form, this);
        setObjectName(QStringLiteral("Picture2"));
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Dark);
    }
    QWidget* Layer() const { return m_layer; }

protected:
    void resizeEvent(QResizeEvent*) override { m_layer->resize(size()); }
    void childEvent(QChildEvent* e) override
    {
        QWidget::childEvent(e);
        // A list window added later would lie above the layer and hide the links, so the layer is
        // raised again.
        if (m_layer && e->type() == QEvent::ChildAdded && e->child() != m_layer && e->child()->isWidgetType())
            m_layer->raise();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Passed on in twips, the unit of the link geometry: pixel (40, 20) becomes (600, 300).
        m_form.Picture2_MouseDown(e->position() * kTwips, e->button());
    }

private:
    frmLinks& m_form;
    LinkLayer* m_layer = nullptr;
};

// Moves its list window when its caption is dragged.
class CaptionMover : public QObject {
public:
    CaptionMover(QFrame* window, frmLinks& form) : QObject(window), m_window(window), m_form(form) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(e);
            // A right press that opens a link's menu ends here, without raising the list window.
            if (press->button() == Qt::RightButton
                && m_form.LinkMenuAt(m_window->mapToParent(m_window->mapFromGlobal(press->globalPosition())) * kTwips))
                return true;
            // The offset from window to pointer stays fixed during the drag: a press at (500, 300)
            // with the window at (100, 80) stores (400, 220), and moving to (510, 300) puts the
            // window at (110, 80).
            m_grab = press->globalPosition().toPoint() - m_window->pos();
            m_window->raise();
            // Raising the window put it above the link layer; the layer must come back on top, or
            // links would vanish behind the caption.
            static_cast<LinkCanvas*>(m_form.Picture2)->Layer()->raise();
            return true;
        }
        if (e->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) {
            m_window->move(static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - m_grab);
            return true;
        }
        return false;
    }

private:
    QFrame* m_window;
    frmLinks& m_form;
    QPoint m_grab;
};

// A list window moved or resized: back onto the canvas, the canvas grown, the links redrawn.
class ResizeWatch : public QObject {
public:
    ResizeWatch(QObject* parent, frmLinks& form) : QObject(parent), m_form(form) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move) {
            // SetupScrollBars can itself move list windows and so come back here; its
            // m_bInScrollSetup flag ends that loop. Returning false lets the window handle the
            // event as well.
            m_form.SetupScrollBars();
            m_form.RedrawAllLinks();
        }
        return false;
    }

private:
    frmLinks& m_form;
};

}

LinkColumnList::LinkColumnList(frmLinks& form, int nElement, QWidget* parent)
    : QListWidget(parent), m_form(form), m_nElement(nElement)
{
    setObjectName(QStringLiteral("List1(%1)").arg(nElement));
    // Rows stand in sorted order, not in the table's field order, so a row number means something
    // only within this list; links refer to columns by name.
    setSortingEnabled(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    viewport()->setAcceptDrops(true);
}

void LinkColumnList::mousePressEvent(QMouseEvent* e)
{
    // A right press on a link drawn over the rows selects the link, as on the canvas.
    if (e->button() == Qt::RightButton
        && m_form.LinkMenuAt(QPointF(viewport()->mapTo(m_form.Picture2, e->position().toPoint())) * kTwips))
        return;
    QListWidget::mousePressEvent(e);
}

// Sends the list and row numbers as text, such as 2 5 for row 5 of list 2. The view's own
// startDrag would remove the row after a move; this one ignores the result of exec, so the columns
// stay.
void LinkColumnList::startDrag(Qt::DropActions)
{
    if (currentRow() < 0)
        return;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeType), QByteArray::number(m_nElement) + ' ' + QByteArray::number(currentRow()));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void LinkColumnList::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void LinkColumnList::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void LinkColumnList::dropEvent(QDropEvent* e)
{
    // The drop leaves the rows as they are; the view must not move anything itself.
    if (DropData(e->mimeData(), e->position())) {
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
    } else {
        e->ignore();
    }
}

// Reads the payload and passes the numbers on. True means the payload was well formed, not that a
// link was made: List1_OLEDragDrop checks the ranges and may still do nothing.
bool LinkColumnList::DropData(const QMimeData* mime, const QPointF& pos)
{
    // Only this editor's own drags: text or files from elsewhere make no link.
    const QList<QByteArray> parts = mime ? mime->data(QString::fromLatin1(kMimeType)).split(' ') : QList<QByteArray>();
    if (parts.size() != 2)
        return false;
    bool okList = false, okRow = false;
    const int list = parts[0].toInt(&okList);
    const int row = parts[1].toInt(&okRow);
    if (!okList || !okRow)
        return false;
    m_form.List1_OLEDragDrop(list, row, m_nElement, pos.y() * kTwips);
    return true;
}

frmLinks::frmLinks(classEDS& eds, QWidget* parent) : QDialog(parent), m_eds(eds)
{
    setObjectName(QStringLiteral("frmLinks"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new LinkCanvas(*this, Picture1);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* b : {HScroll1, VScroll1}) {
        // A fixed scale for any canvas size; LinkGeometry::CanvasAtScroll turns the value into a
        // canvas position.
        b->setRange(0, 100);
        b->setSingleStep(5);
        b->setPageStep(10);
        // The canvas moves when the thumb is let go.
        b->setTracking(false);
        b->setEnabled(false);
    }
    lblInstruction = new QLabel(this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setWordWrap(true);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp})
        b->setAutoDefault(false);
    munLink = new QMenu(this);
    munLink->setObjectName(QStringLiteral("munLink"));
    mnuLinkDelete = munLink->addAction(QString());
    mnuLinkDelete->setObjectName(QStringLiteral("mnuLinkDelete"));
    munLink->setDefaultAction(mnuLinkDelete);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* view = new QGridLayout;
    view->setSpacing(0);
    view->addWidget(Picture1, 0, 0);
    view->addWidget(VScroll1, 0, 1);
    view->addWidget(HScroll1, 1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(view, 1);
    layout->addWidget(lblInstruction);
    layout->addLayout(buttons);
    setMinimumSize(632, 415);   // 9480 x 6225 twips
    resize(632, 415);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(mnuLinkDelete, &QAction::triggered, this, [this] { mnuLinkDelete_Click(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    LoadMyResStrings();
    // F1 shows the topic itself; only the Help button's click is traced.
    CommonForm::SetHelpContext(this, 74);
    CommonForm::CenterForm(this);
    // The canvas reaches a screen past the view on every side; the lists are laid out in what
    // the view shows when the window opens, the canvas point a screen right and down of its corner.
    layout->activate();
    // The size is usable because the layout was activated just before: the dialog is not shown
    // yet, and the view would otherwise not have its place in the layout.
    const QSize inner = Picture1->size();
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize screenPx = shown ? shown->size() : QSize(1024, 768);
    // On a 1920 x 1080 screen the canvas is 5760 x 3240 at (-1920, -1080), so canvas point (1920,
    // 1080) lies in the view's top left corner.
    Picture2->setGeometry(-screenPx.width(), -screenPx.height(), 3 * screenPx.width(), 3 * screenPx.height());
    const int captionPx = QFontMetrics(font()).height() + 4;
    // The cell height includes the caption: with a caption of 20 pixels it is (225 + 20) * 15 =
    // 3675 twips.
    const LinkGeometry::Grid grid = LinkGeometry::Layout(
        m_eds.DBTables.Count(), static_cast<int32_t>(inner.width() * kTwips), static_cast<int32_t>(inner.height() * kTwips),
        static_cast<int32_t>(kListWidth * kTwips), static_cast<int32_t>((kListHeight + captionPx) * kTwips),
        static_cast<int32_t>(screenPx.width() * kTwips), static_cast<int32_t>(screenPx.height() * kTwips));
    int k = 1;
    for (const clsTable& t : m_eds.DBTables) {
        // Appends to ListWindows and List1 in table order, which makes List1.last() this table's
        // list and keeps positions in step with m_sTableNames.
        SetupTableList(k, t.TableName, grid);
        m_sTableNames << t.TableName;
        LinkColumnList* list = List1.last();
        list->clear();
        for (const clsField& f : t.Fields)
            list->addItem(f.FieldName);
        ++k;
    }
    // Key and order are saved, so cmdCancel_Click can rebuild the collection. The links are
    // shared, not copied: this undoes adding and removing, but not a change made inside a link
    // object.
    for (int i = 0; i < m_eds.Links.Count(); ++i)
        m_colSavedLinks.append({m_eds.Links.KeyAt(i), m_eds.Links.Shared(i)});
    SetupScrollBars();
}

void frmLinks::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    SetupScrollBars();
}

namespace {
QRect toTwips(const QRect& r)
{
    return {static_cast<int>(r.x() * kTwips), static_cast<int>(r.y() * kTwips), static_cast<int>(r.width() * kTwips),
            static_cast<int>(r.height() * kTwips)};
}
// A whole number of pixels turned into twips comes back unchanged, so the comparisons in
// SetupScrollBars see no movement where there was none.
int toPixels(int32_t twips) { return qRound(twips / kTwips); }
}

// Hands the places of lists, canvas and view to LinkGeometry in twips, then applies the answer:
// lists moved, canvas placed, bars enabled and set. The result stays in m_scroll, which the two
// scroll handlers use until the next run.
void frmLinks::SetupScrollBars()
{
    // Moving a list window wakes ResizeWatch, and setValue can run a scroll handler; both call
    // this method again. The flag makes those inner calls return at once.
    if (m_bInScrollSetup || !Picture1 || !Picture2)
        return;
    m_bInScrollSetup = true;
    LinkGeometry::ScrollInput in;
    for (QFrame* w : ListWindows)
        in.lists << toTwips(w->geometry());
    in.canvas = toTwips(Picture2->geometry());
    in.inner = QSize(static_cast<int>(Picture1->width() * kTwips), static_cast<int>(Picture1->height() * kTwips));
    m_scroll = LinkGeometry::SetupScrollBars(in);
    for (qsizetype i = 0; i < ListWindows.size(); ++i) {
        const QPoint at(toPixels(m_scroll.lists[i].x()), toPixels(m_scroll.lists[i].y()));
        if (ListWindows[i]->pos() != at)
            ListWindows[i]->move(at);
    }
    const QRect canvas(toPixels(m_scroll.canvas.x()), toPixels(m_scroll.canvas.y()), toPixels(m_scroll.canvas.width()),
                       toPixels(m_scroll.canvas.height()));
    if (canvas != Picture2->geometry())
        Picture2->setGeometry(canvas);
    HScroll1->setEnabled(m_scroll.hEnabled);
    VScroll1->setEnabled(m_scroll.vEnabled);
    // A value that differs runs the bar's change, which moves the canvas to it.
    HScroll1->setValue(m_scroll.hValue);
    VScroll1->setValue(m_scroll.vValue);
    // Cleared after both setValue calls: their handlers still move the canvas but must not start
    // another set-up from half-applied values.
    m_bInScrollSetup = false;
}

void frmLinks::HScroll1_Change()
{
    // Moves the canvas sideways and keeps its vertical place. The position is worked out from
    // m_scroll as the last set-up left it, so this comes before SetupScrollBars replaces it.
    Picture2->move(toPixels(LinkGeometry::CanvasAtScroll(m_scroll.canvasLeft, m_scroll.extentWidth, m_scroll.minX,
                                                         m_scroll.viewX, HScroll1->value())),
                   Picture2->y());
    // The moved canvas repaints, and the set-up follows its new place.
    SetupScrollBars();
    RedrawAllLinks();
}

void frmLinks::VScroll1_Change()
{
    Picture2->move(Picture2->x(), toPixels(LinkGeometry::CanvasAtScroll(m_scroll.canvasTop, m_scroll.extentHeight,
                                                                        m_scroll.minY, m_scroll.viewY, VScroll1->value())));
    SetupScrollBars();
    RedrawAllLinks();
}

// The dialog edits eds.Links directly. True means it was closed by OK or the close box; false
// means Cancel or Escape, with the saved links put back.
bool frmLinks::ShowLinks(classEDS& eds, QWidget* parent)
{
    frmLinks dlg(eds, parent);
    return dlg.exec() == QDialog::Accepted;
}

void frmLinks::LoadMyResStrings()
{
    if (parentWidget())
        setWindowIcon(parentWidget()->window()->windowIcon());
    cmdHelp->setText(PtText("ID_BTN_HELP"));
    cmdOK->setText(PtText("ID_BTN_OK"));
    cmdCancel->setText(PtText("ID_BTN_CANCEL"));
    mnuLinkDelete->setText(PtText("ID_BTN_DELETE"));
    setWindowTitle(PtText("ID_FRMLINKS_String1"));
    lblInstruction->setText(PtText("ID_FRMLINKS_String4"));
}

// Builds one list window from caption, column list and size grip. k is one-based; object names,
// grid cells and the list's element number use k - 1, its position in ListWindows and List1.
void frmLinks::SetupTableList(int k, const QString& sTitle, const LinkGeometry::Grid& grid)
{
    auto* window = new QFrame(Picture2);
    window->setObjectName(QStringLiteral("ListWindow(%1)").arg(k - 1));
    window->setFrameShape(QFrame::Box);
    auto* caption = new QLabel(sTitle, window);
    caption->setObjectName(QStringLiteral("Caption(%1)").arg(k - 1));
    caption->setAutoFillBackground(true);
    caption->setBackgroundRole(QPalette::Highlight);
    caption->setForegroundRole(QPalette::HighlightedText);
    caption->setContentsMargins(3, 1, 3, 1);
    caption->installEventFilter(new CaptionMover(window, *this));
    auto* list = new LinkColumnList(*this, k - 1, window);
    auto* grip = new QSizeGrip(window);
    auto* box = new QVBoxLayout(window);
    box->setContentsMargins(1, 1, 1, 1);
    box->setSpacing(0);
    box->addWidget(caption);
    box->addWidget(list, 1);
    box->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    const int captionPx = QFontMetrics(font()).height() + 4;
    window->resize(kListWidth, kListHeight + captionPx);
    // A table without a cell in the grid keeps its window at the canvas origin.
    if (k - 1 < grid.cells.size())
        window->move(QPointF(grid.cells[k - 1] / kTwips).toPoint());
    window->installEventFilter(new ResizeWatch(window, *this));
    // Scrolling a list moves its columns, and with them the ends of the links drawn to it.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_eds.Links.IsEmpty())
            RedrawAllLinks();
    });
    window->show();
    ListWindows << window;
    List1 << list;
}

// One-based, with 0 for a table not shown, because indexOf gives -1 then.
int frmLinks::GetTableIndex(const QString& sTable) const { return static_cast<int>(m_sTableNames.indexOf(sTable)) + 1; }

int frmLinks::GetListIndex(const LinkColumnList* list, const QString& sColumn) const
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == sColumn)
            return i;
    // Not found gives count(), one past the last row, which GetLinkXYs turns into a place below
    // the rows.
    return list->count();
}

LinkGeometry::ListPlace frmLinks::placeOf(int nElement) const
{
    const QRect g = ListWindows[nElement]->geometry();
    return {static_cast<int32_t>(g.left() * kTwips), static_cast<int32_t>(g.top() * kTwips),
            static_cast<int32_t>(g.width() * kTwips), static_cast<int32_t>(g.height() * kTwips)};
}

// Works out a link's two ends in twips from the current place of both windows and the scroll state
// of both lists. Nothing is cached, so painting and hit testing follow a moved list. A link to a
// table not shown gives nullopt.
std::optional<LinkGeometry::Ends> frmLinks::GetLinkXYs(const clsLink& link) const
{
    const int s = GetTableIndex(link.StartTableName);
    const int t = GetTableIndex(link.StopTableName);
    if (s < 1 || t < 1)
        return std::nullopt;
    auto row = [this](int element, const QString& column) {
        const LinkColumnList* list = List1[element];
        const int i = GetListIndex(list, column);
        QRect r;
        if (i < list->count()) {
            r = list->visualItemRect(list->item(i));
        } else {
            // No such row: the place below the last one.
            const int h = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
            // The scroll value counts rows, so it is multiplied by the row height: six rows of 16
            // pixels, scrolled by two, put the missing row at 6 * 16 - 2 * 16 = 64.
            r = QRect(0, list->count() * h - list->verticalScrollBar()->value() * h, list->viewport()->width(), h);
        }
        const QPoint origin = list->viewport()->mapTo(ListWindows[element], QPoint(0, 0));
        r.translate(origin.x(), 0);
        return LinkGeometry::ListItemLocation(placeOf(element), r, static_cast<int32_t>(origin.y() * kTwips));
    };
    return LinkGeometry::LinkEnds(placeOf(s - 1), row(s - 1, link.StartFieldName), placeOf(t - 1),
                                  row(t - 1, link.StopFieldName));
}

void frmLinks::paintCanvas(QPainter& p)
{
    p.scale(1 / kTwips, 1 / kTwips);
    const QColor colours[3] = {palette().color(QPalette::Highlight), palette().color(QPalette::Base), Qt::black};
    for (int i = 0; i < m_eds.Links.Count(); ++i) {
        const std::optional<LinkGeometry::Ends> e = GetLinkXYs(m_eds.Links.At(i));
        if (!e) {
            if (g_bTraceOn)
                classTrace::Current().Log(QStringLiteral("frmLinks::DrawAllLinks - link of a table not shown: ")
                                          + m_eds.Links.KeyAt(i));
            continue;
        }
        const bool selected = !m_sHighlighted.isEmpty() && m_eds.Links.KeyAt(i) == m_sHighlighted;
        const LinkGeometry::Ribbon r = LinkGeometry::RibbonOf(*e);
        for (int s = 0; s < 3; ++s) {
            // Widths are in twips: 15 is one pixel, and the third strand of the highlighted link
            // gets 30, two pixels. A cosmetic pen would ignore the scaling and draw it 30 pixels
            // wide.
            QPen pen(colours[s], (s == 2 && selected ? 2 : 1) * kTwips);
            pen.setCosmetic(false);
            p.setPen(pen);
            p.drawLines(r.strands[s]);
        }
    }
}

// Finds the link at a point, highlights it and returns its key. A miss returns an empty string and
// leaves the earlier highlight in place. A tolerance above zero goes to HitTest; otherwise
// NearestLink decides.
QString frmLinks::InterceptLink(const QPointF& pt, double tolerance)
{
    QList<LinkGeometry::Ends> ends;
    QList<int> index;
    for (int i = 0; i < m_eds.Links.Count(); ++i)
        if (const std::optional<LinkGeometry::Ends> e = GetLinkXYs(m_eds.Links.At(i))) {
            ends << *e;
            // Links that cannot be placed are skipped, so positions in ends and Links can differ.
            // With link 1 skipped, ends[1] is link 2, and index[1] gives 2.
            index << i;
        }
    const int hit = tolerance > 0 ? LinkGeometry::HitTest(ends, pt, tolerance) : LinkGeometry::NearestLink(ends, pt);
    if (hit < 0)
        return QString();
    m_sHighlighted = m_eds.Links.KeyAt(index[hit]);
    Picture2->update();
    return m_sHighlighted;
}

// True tells the caller that the menu was opened and the press must go no further; on a miss
// m_sSelectedLink is left alone.
bool frmLinks::LinkMenuAt(const QPointF& pt)
{
    // Over a list only a link drawn there counts.
    const QString hit = InterceptLink(pt, kHitTolerance);
    if (hit.isEmpty())
        return false;
    m_sSelectedLink = hit;
    munLink->popup(QCursor::pos());
    return true;
}

void frmLinks::Picture2_MouseDown(const QPointF& pt, Qt::MouseButton button)
{
    m_sSelectedLink = InterceptLink(pt);
    if (!m_sSelectedLink.isEmpty() && button == Qt::RightButton)
        munLink->popup(QCursor::pos());
}

void frmLinks::mnuLinkDelete_Click()
{
    if (m_sSelectedLink.isEmpty())
        return;
    // The key can carry a suffix that keeps alike names apart; the user sees the name.
    const int at = m_eds.Links.IndexOf(m_sSelectedLink);
    const QString name = at >= 0 ? m_eds.Links.At(at).LinkName : m_sSelectedLink;
    const int answer = DialogService::Current().MsgBox(PtText("ID_FRMLINKS_String2") + QStringLiteral("\r\n") + name,
                                                       Vb::vbYesNo | Vb::vbQuestion, PtText("ID_FRMLINKS_String3"));
    // The key is looked up again after the question, and the description becomes dirty only when a
    // link is removed.
    if (answer == Vb::vbYes && m_eds.Links.Contains(m_sSelectedLink)) {
        m_eds.Links.Remove(m_sSelectedLink);
        m_eds.SetDirty(true);
    }
    m_sSelectedLink.clear();
    RedrawAllLinks();
}

void frmLinks::RedrawAllLinks()
{
    // Redrawing also takes the highlight off, so after a list is moved or scrolled no link shows
    // as selected; m_sSelectedLink is not touched.
    m_sHighlighted.clear();
    Picture2->update();
    static_cast<LinkCanvas*>(Picture2)->Layer()->update();
}

void frmLinks::List1_OLEDragDrop(int nDragList, int nDragItem, int nDropList, double y)
{
    // Dropping a column on its own list makes no link. The numbers come from drag data, so they
    // are checked against the current lists before use.
    if (nDragList == nDropList || nDragList < 0 || nDragList >= List1.size() || nDropList < 0
        || nDropList >= List1.size())
        return;
    LinkColumnList* from = List1[nDragList];
    LinkColumnList* to = List1[nDropList];
    if (nDragItem < 0 || nDragItem >= from->count())
        return;
    const double rowH = (to->sizeHintForRow(0) > 0 ? to->sizeHintForRow(0) : to->fontMetrics().height()) * kTwips;
    // The first visible row, so that a drop in a scrolled list is counted from there; an empty
    // list counts from 0.
    const QModelIndex top = to->indexAt(QPoint(1, 1));
    const int row = LinkGeometry::DropRow(y, rowH, top.isValid() ? top.row() : 0, to->count());
    if (row < 0)
        return;
    try {
        m_eds.AddALink(m_sTableNames[nDragList], from->item(nDragItem)->text(), m_sTableNames[nDropList],
                       to->item(row)->text(), true);
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("frmLinks::List1_OLEDragDrop"), TraceErr::FromVbError(e));
    }
    Picture2->update();
}

void frmLinks::cmdHelp_Click()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmLinks::cmdHelp_Click"));
    Globals2::ShowHelpDlgID(74);
}

void frmLinks::cmdCancel_Click()
{
    m_bCanceled = true;
    // Links were edited in place, so Cancel empties the collection and adds the saved ones under
    // their old keys, in the old order. A deleted link comes back and an added one goes.
    while (!m_eds.Links.IsEmpty())
        m_eds.Links.RemoveAt(0);
    for (const auto& [key, link] : m_colSavedLinks)
        m_eds.Links.Add(link, key);
    // The base version is called by name: this class's reject() does nothing once m_bCanceled is
    // set, and the dialog would stay open.
    QDialog::reject();
}

// The close box closes as OK does: the links stay as edited.
void frmLinks::closeEvent(QCloseEvent* e)
{
    // QDialog's own closeEvent would call reject() and so undo the edits; accept() keeps them. A
    // dialog already hidden keeps the result it has.
    if (isVisible())
        QDialog::accept();
    e->accept();
}

void frmLinks::reject()
{
    // Escape arrives here and goes the way of the Cancel button; the flag keeps the links from
    // being restored twice.
    if (!m_bCanceled)
        cmdCancel_Click();
}
