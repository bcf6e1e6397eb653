/*
 * Shows help pages in one window that is reused for each request. ShowPage finds or creates the
 * window, gives it the right owner, loads the page through SetPage and places it on the screen.
 * While a modal window is open it owns the help window, and a ReturnHelpOnHide object on it hands
 * the help back when it hides. Search builds its result page as HTML in the same browser, with
 * links that open the pages found.
 */
#include "core/ui/frmHelp.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/HelpViewer.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Resource paths begin with a colon, so ":/a.html" becomes "qrc:/a.html"; other paths are taken as
// local files.
QUrl urlOf(const QString& page)
{
    return page.startsWith(u':') ? QUrl(QStringLiteral("qrc") + page) : QUrl::fromLocalFile(page);
}
}

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    // Closing deletes the window, which clears the QPointer in ShowPage, so the next request makes
    // a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setOpenExternalLinks(true);
    cmdBack = new QPushButton(tr("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdForward = new QPushButton(tr("&Forward"), this);
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    cmdContents = new QPushButton(tr("&Contents"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(tr("Words to look for"));
    cmdSearch = new QPushButton(tr("&Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addWidget(cmdContents);
    buttons->addStretch();
    buttons->addWidget(txtSearch, 1);
    buttons->addWidget(cmdSearch);
    auto* top = new QVBoxLayout(this);
    top->addLayout(buttons);
    top->addWidget(txtHelp);
    // Off until the browser's backwardAvailable and forwardAvailable signals turn them on.
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    connect(cmdBack, &QPushButton::clicked, txtHelp, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, txtHelp, &QTextBrowser::forward);
    connect(cmdContents, &QPushButton::clicked, this, [this] { SetPage(Globals2::HelpPageForID(0)); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { Search(txtSearch->text()); });
    // Esc closes the window, wherever its focus is.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { Search(txtSearch->text()); });
    connect(txtHelp, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    connect(txtHelp, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);
    connect(txtHelp, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(AppInfo::ProductName() + QStringLiteral(" Help - ") + txtHelp->documentTitle()); });
    resize(640, 560);
}

void frmHelp::SetPage(const QString& sPage)
{
    txtHelp->setSource(urlOf(sPage));
    // The search page asks for the words: the box takes them.
    if (sPage.endsWith(QLatin1String("/search.html")))
        txtSearch->setFocus();
}

void frmHelp::Search(const QString& sWords)
{
    const QList<Globals2::HelpHit> hits = Globals2::SearchHelp(sWords);
    // Escaped before it goes into the HTML, so that typed "<" or "&" shows as text.
    const QString words = sWords.simplified().toHtmlEscaped();
    QString html = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>")
                       .arg(tr("Search: %1").arg(words));
    if (hits.isEmpty()) {
        html += QStringLiteral("<p>") + tr("No page holds all of the words \"%1\".").arg(words) + QStringLiteral("</p>");
    } else {
        html += QStringLiteral("<ul>");
        // One arg call inserts both values without reading them again, so percent signs in an
        // encoded address are not taken for place marks.
        for (const Globals2::HelpHit& h : hits)
            html += QStringLiteral("<li><a href='%1'>%2</a></li>")
                        .arg(urlOf(h.sPage).toString(QUrl::FullyEncoded).toHtmlEscaped(), h.sTitle.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    html += QStringLiteral("</body></html>");
    txtHelp->setHtml(html);
    // setHtml loads no source, so the title that sourceChanged would set is set here.
    setWindowTitle(AppInfo::ProductName() + QStringLiteral(" Help - ") + txtHelp->documentTitle());
}

QString frmHelp::Page() const
{
    const QUrl u = txtHelp->source();
    // Undoes urlOf: dropping the three letters of "qrc" leaves the path with its leading colon.
    return u.scheme() == QLatin1String("qrc") ? u.toString().mid(3) : u.toLocalFile();
}

namespace {
// Keeps the help window usable: while a modal window is open the help window belongs to it
// (a window that a modal one does not own takes no input); when that closes, it goes back
// to the main window.
class ReturnHelpOnHide : public QObject {
public:
    static constexpr const char* kName = "ReturnHelpOnHide";
    // A child of the modal window, so it goes when that does; help and home are QPointers because
    // either may be gone earlier.
    ReturnHelpOnHide(QWidget* modal, frmHelp* help, QWidget* home) : QObject(modal), m_help(help), m_home(home)
    {
        setObjectName(QLatin1String(kName));
        modal->installEventFilter(this);
    }
    static bool On(const QWidget* modal)
    {
        return modal->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) != nullptr;
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Acts only while the help still belongs to this window. Moving it now also keeps it from
        // being deleted along with its owner.
        if (e->type() == QEvent::Hide && m_help && m_help->parentWidget() == parent()) {
            const QRect place = m_help->geometry();
            const bool shown = m_help->isVisible();
            // Changing the parent hides a window, so its place and visibility are saved before and
            // put back after.
            m_help->setParent(m_home, Qt::Window);
            m_help->setGeometry(place);
            if (shown)
                m_help->show();
            deleteLater();
        }
        return false;
    }

private:
    QPointer<frmHelp> m_help;
    QPointer<QWidget> m_home;
};

// A place wholly on the screen for a window of this size with this frame: beside the window the
// help was asked from where there is room, else over it, moved inside the screen's free area.
QRect placeOnScreen(QSize size, QMargins frame, const QWidget* from)
{
    QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Bounded to the free area, so that the clamps below have a lower limit no greater than the
    // upper one.
    const QSize outer =
        (size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom())).boundedTo(avail.size());
    const QRect by = from ? from->frameGeometry() : avail;
    QRect r(QPoint(by.right() + 8, by.top()), outer);
    // On a free area 1920 wide, a window at 1000 to 1799 leaves no room on its right for 648
    // pixels (1807 to 2454), but on its left they fit at 345 to 992.
    if (!avail.contains(r))
        r.moveRight(by.left() - 8);
    if (!avail.contains(r))
        r.moveCenter(by.center());
    r.moveLeft(std::clamp(r.left(), avail.left(), avail.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), avail.top(), avail.bottom() + 1 - r.height()));
    // setGeometry takes the place without the frame, so the margins come off again.
    return r.marginsRemoved(frame);
}
}

frmHelp* frmHelp::ShowPage(const QString& sPage, QWidget* parent)
{
    static QPointer<frmHelp> window;
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal ? modal : parent;
    const bool bNew = !window;
    if (bNew) {
        window = new frmHelp(owner);
    } else if (window->parentWidget() != owner) {
        QWidget* before = window->parentWidget();
        // With a second modal window over the first, the home is the first one, still visible;
        // when that hides in turn, its own keeper returns the help further back. On prevents two
        // keepers on one window.
        if (modal && !ReturnHelpOnHide::On(modal))
            new ReturnHelpOnHide(modal, window, before && before->isVisible() ? before : parent);
        const QRect place = window->geometry();
        window->setParent(owner, Qt::Window);
        window->setGeometry(place);
    }
    // A window created straight into a modal owner needs a keeper too, with the caller's parent as
    // its home.
    if (bNew && modal && modal != parent)
        new ReturnHelpOnHide(modal, window, parent);
    window->SetPage(sPage);
    // A help window already on view stays where the user put it; a change of owner has hidden it,
    // so it is placed anew.
    if (bNew || !window->isVisible()) {
        QWidget* from = QApplication::activeWindow() ? QApplication::activeWindow() : owner;
        // The window manager's frame: as measured once shown, else a title bar and thin borders.
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        const QMargins frame = outer != inner ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                              outer.right() - inner.right(), outer.bottom() - inner.bottom())
                                   : QMargins(4, 28, 4, 4);
        window->setGeometry(placeOnScreen(window->size(), frame, from));
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
