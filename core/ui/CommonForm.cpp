#include "core/ui/CommonForm.h"

#include "core/COMutils.h"
#include "core/ini.h"
#include "platform/ScreenMetrics.h"
#include "platform/WindowTitle.h"
#include "platform/Settings.h"

#include "core/Globals2.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace CommonForm {
namespace {
QRect screenRect(const QWidget* w)
{
    QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

// The title bar and borders the window manager gives a window already framed: the owner's, else
// the active window's, else another shown window's; none when no window is framed yet.
QSize frameAround(const QWidget* w)
{
    const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    QList<const QWidget*> framed{owner, QApplication::activeWindow()};
    for (const QWidget* t : QApplication::topLevelWidgets())
        framed.append(t);
    for (const QWidget* o : framed) {
        if (!o || o == w || !o->isVisible() || !o->isWindow())
            continue;
        const QSize outer = o->frameGeometry().size(), inner = o->geometry().size();
        if (outer != inner)
            return outer - inner;
    }
    return {};
}

void centreNow(QWidget* w)
{
    const QRect s = screenRect(w);
    QSize f = w->frameGeometry().size();
    // Not framed yet: centred with the frame its owner has.
    if (!w->isVisible() && f == w->geometry().size())
        f += frameAround(w);
    w->move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2);
}

}

void CenterForm(QWidget* w)
{
    if (!w || w->isMinimized())
        return;
    // A window not shown yet takes the size its layout asks for first.
    if (!w->isVisible() && w->layout())
        w->adjustSize();
    centreNow(w);
}

Placement PositionFor(int32_t lLeft, int32_t lTop, int32_t lScreenW, int32_t lScreenH, int32_t lFormW, int32_t lFormH)
{
    Placement p;
    if (lLeft == 0 && lTop == 0) {
        p.bCentre = true;
        return p;
    }
    p.lLeft = std::max<int32_t>(lLeft, 0);
    p.lTop = std::max<int32_t>(lTop, 0);
    p.lLeft = std::min<int32_t>(p.lLeft, lScreenW - lFormW - 1440);
    p.lTop = std::min<int32_t>(p.lTop, lScreenH - lFormH - 1440);
    p.lLeft = std::max<int32_t>(p.lLeft, 0);
    p.lTop = std::max<int32_t>(p.lTop, 0);
    return p;
}

void PositionForm(QWidget* w, int32_t lLeftTwips, int32_t lTopTwips)
{
    if (!w)
        return;
    // A window not shown yet takes the size its layout asks for first.
    if (!w->isVisible() && w->layout())
        w->adjustSize();
    const QRect s = screenRect(w);
    const QSize f = w->frameGeometry().size();
    const auto tx = [](int px) { return static_cast<int32_t>(ScreenMetrics::PixelsToTwipsX(px)); };
    const auto ty = [](int px) { return static_cast<int32_t>(ScreenMetrics::PixelsToTwipsY(px)); };
    const Placement p = PositionFor(lLeftTwips, lTopTwips, tx(s.width()), ty(s.height()), tx(f.width()), ty(f.height()));
    if (p.bCentre) {
        CenterForm(w);
        return;
    }
    w->move(s.x() + static_cast<int>(ScreenMetrics::TwipsToPixelsX(p.lLeft)),
            s.y() + static_cast<int>(ScreenMetrics::TwipsToPixelsY(p.lTop)));
}

TwipsRect LoadPlacement(const PlacementKeys& keys, const TwipsRect& defaults)
{
    const auto read = [&keys](const QString& key, int32_t def) {
        return key.isEmpty() ? def
                             : Settings::GetSetting(keys.appName, keys.section, key, QString::number(def)).toInt();
    };
    return {read(keys.left, defaults.left), read(keys.top, defaults.top), read(keys.width, defaults.width),
            read(keys.height, defaults.height)};
}

bool SavePlacement(const QWidget* w, const PlacementKeys& keys)
{
    if (!w)
        return false;
    const auto tx = [](int px) { return qRound(ScreenMetrics::PixelsToTwipsX(px)); };
    const auto ty = [](int px) { return qRound(ScreenMetrics::PixelsToTwipsY(px)); };
    const std::pair<const QString&, int> measures[] = {
        {keys.left, tx(w->x())}, {keys.top, ty(w->y())}, {keys.width, tx(w->width())}, {keys.height, ty(w->height())}};
    for (const auto& [key, twips] : measures) {
        if (key.isEmpty())
            continue;
        QString why;
        if (!ini::Checked(Settings::SaveSetting(keys.appName, keys.section, key, QString::number(twips), &why),
                          keys.section + u'\\' + key, why))
            return false;
    }
    return true;
}

QRect PixelRect(const TwipsRect& r)
{
    return QRect(qRound(ScreenMetrics::TwipsToPixelsX(r.left)), qRound(ScreenMetrics::TwipsToPixelsY(r.top)),
                 qRound(ScreenMetrics::TwipsToPixelsX(r.width)), qRound(ScreenMetrics::TwipsToPixelsY(r.height)));
}

void Place(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height)
{
    w->setGeometry(PixelRect({left, top, width, height}));
}

namespace {
int16_t shortTwips(double twips) { return static_cast<int16_t>(std::clamp(qRound(twips), -32768, 32767)); }
}

int16_t ShortTwipsX(int pixels) { return shortTwips(ScreenMetrics::PixelsToTwipsX(pixels)); }
int16_t ShortTwipsY(int pixels) { return shortTwips(ScreenMetrics::PixelsToTwipsY(pixels)); }

Hourglass::Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
Hourglass::~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
NormalPointer::NormalPointer() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
NormalPointer::~NormalPointer() { QGuiApplication::restoreOverrideCursor(); }

void SelectAllText(QLineEdit* t)
{
    if (t)
        t->setSelection(0, static_cast<int>(t->text().size()));
}

namespace {
// Runs an action on each event of one type the watched object gets; owned by that object.
class EventAction : public QObject {
public:
    EventAction(QObject* watched, QEvent::Type type, std::function<void()> action)
        : QObject(watched), m_type(type), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == m_type)
            m_action();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};
}

void SelectAllOnFocus(QLineEdit* t)
{
    if (!t)
        return;
    // After the focus change, which would otherwise place the caret over the selection.
    new EventAction(t, QEvent::FocusIn,
                    [t] { QMetaObject::invokeMethod(t, [t] { SelectAllText(t); }, Qt::QueuedConnection); });
}

void SelectAllOnFocus(QComboBox* c)
{
    if (!c || !c->lineEdit())
        return;
    // The combo box takes the focus and hands its events to its field directly.
    QLineEdit* t = c->lineEdit();
    new EventAction(c, QEvent::FocusIn,
                    [t] { QMetaObject::invokeMethod(t, [t] { SelectAllText(t); }, Qt::QueuedConnection); });
    SelectAllOnFocus(t);
}

void ShowPercent(QProgressBar* bar, int nPercent)
{
    if (!bar)
        return;
    QPalette pal = bar->palette();
    const QColor c = nPercent >= 49 ? Qt::white : Qt::black;
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::HighlightedText, c);
    bar->setPalette(pal);
    bar->setValue(std::clamp(nPercent, 0, 100));
    bar->repaint();
}

void SelectAllOnClick(QLineEdit* t)
{
    if (t)
        new EventAction(t, QEvent::MouseButtonRelease,
                        [t] { QMetaObject::invokeMethod(t, [t] { SelectAllText(t); }, Qt::QueuedConnection); });
}

namespace {
// Sees the list's presses and releases before the combo box does: a release over the entry its
// press went to picks that entry as Enter on it does (the list closes, the box takes the entry and
// reports it activated).
class ListClickPick : public QObject {
public:
    explicit ListClickPick(QComboBox* c) : QObject(c), m_combo(c)
    {
        // Installed after the combo box's own filter (view() makes the list), so it comes first.
        c->view()->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        QAbstractItemView* view = m_combo->view();
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* m = static_cast<QMouseEvent*>(e);
            m_pressed = m->button() == Qt::LeftButton ? QPersistentModelIndex(view->indexAt(m->position().toPoint()))
                                                      : QPersistentModelIndex();
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(e);
            const QModelIndex at = view->indexAt(m->position().toPoint());
            const bool bSame = m->button() == Qt::LeftButton && at.isValid() && at == QModelIndex(m_pressed);
            m_pressed = QPersistentModelIndex();
            if (!bSame || !view->isVisible() || !(at.flags() & Qt::ItemIsEnabled) || !(at.flags() & Qt::ItemIsSelectable))
                return false;
            view->setCurrentIndex(at);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &enter);
            return true;
        }
        default:
            return false;
        }
    }

private:
    QComboBox* m_combo;
    QPersistentModelIndex m_pressed;
};
}

void PickOnClick(QComboBox* c)
{
    if (c)
        new ListClickPick(c);
}

void ShowHintOnEnter(QWidget* w, const QString& sHint, const std::function<void(const QString&)>& show)
{
    if (w && show)
        new EventAction(w, QEvent::Enter, [sHint, show] { show(sHint); });
}

void OnOwnSurfaceMove(QWidget* form, const std::function<void()>& action)
{
    if (!form || !action)
        return;
    // Without tracking the window hears of no move; with it, moves over controls that do not
    // track reach it too, so only a point with no control under it counts.
    form->setMouseTracking(true);
    class SurfaceMove : public QObject {
    public:
        SurfaceMove(QWidget* f, std::function<void()> a) : QObject(f), m_form(f), m_action(std::move(a))
        {
            f->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (watched == m_form && e->type() == QEvent::MouseMove &&
                !m_form->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
                m_action();
            return false;
        }

    private:
        QWidget* m_form;
        std::function<void()> m_action;
    };
    new SurfaceMove(form, action);
}

void EscapeDoesNothing(QWidget* form)
{
    if (!form)
        return;
    class EatEscape : public QObject {
    public:
        explicit EatEscape(QWidget* f) : QObject(f), m_form(f) { f->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (watched != m_form || e->type() != QEvent::KeyPress)
                return false;
            const auto* k = static_cast<QKeyEvent*>(e);
            return k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier;
        }

    private:
        QWidget* m_form;
    };
    new EatEscape(form);
}

// The message boxes of the platform's dialogs measure their titles alike.
static_assert(kTitleBarReserve == WindowTitle::kReserve);

int TitleBarWidth(const QWidget* w)
{
    return WindowTitle::BarWidth(w->windowTitle());
}

void FitWidthToTitle(QWidget* w)
{
    if (!w)
        return;
    const int need = TitleBarWidth(w);
    if (w->minimumWidth() < need)
        w->setMinimumWidth(need);
    if (w->width() < need)
        w->resize(need, w->height());
}

void SetFormTopMost(QWidget* w, bool bOnTop)
{
    if (!w)
        return;
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, bOnTop);
    if (visible)
        w->show();
}

void SetTypedEntry(QComboBox* c)
{
    if (!c)
        return;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Set after setEditable, which gives the box's new line edit a completer of its own.
    c->setCompleter(nullptr);
}

namespace {
constexpr const char* kHelpContextProperty = "HelpContextID";

class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const auto held = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (k->key() != Qt::Key_F1 || held.toInt() != 0)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        QWidget* form = w->window();
        std::optional<int32_t> help = HelpContextOf(w);
        // A file dialog of label files shows the page on label files.
        if (auto* files = qobject_cast<QFileDialog*>(form); !help && files &&
            files->nameFilters().join(u' ').contains(QLatin1String("*.lab")))
            help = 18;
        if (!help && !qobject_cast<QDialog*>(form))
            return false;
        if (help && *help > 0) {
            Globals2::ShowHelpDlgID(*help);
            return true;
        }
        auto* button = form->findChild<QAbstractButton*>(QStringLiteral("cmdHelp"));
        if (button && button->isVisible() && button->isEnabled())
            button->click();
        else
            Globals2::ShowHelpDlgID(0);
        return true;
    }
};
}

void SetHelpContext(QWidget* form, int32_t nHelpID)
{
    if (form)
        form->setProperty(kHelpContextProperty, nHelpID);
}

std::optional<int32_t> HelpContextOf(const QWidget* w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant v = w->property(kHelpContextProperty);
        if (v.isValid())
            return v.toInt();
    }
    return std::nullopt;
}

void InstallHelpKey()
{
    static QPointer<HelpKeyFilter> filter;
    if (!filter && qApp) {
        filter = new HelpKeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}
}

namespace COMutils {
void TextBoxAllowedChars(QLineEdit* t, const QString& sAllowed)
{
    if (t)
        t->setText(AllowedChars(t->text(), sAllowed));
}

void TextBoxNumericOnly(QLineEdit* t)
{
    if (t)
        t->setText(NumericOnly(t->text()));
}

void ComboSelectText(QComboBox* c, const QString& sText)
{
    if (!c)
        return;
    int found = -1;
    for (int i = 0; i < c->count(); ++i) {
        if (c->itemText(i) == sText) {
            found = i;
            break;
        }
    }
    if (c->currentIndex() != found)
        c->setCurrentIndex(found);
}

void ListSelectItemData(QListWidget* l, int32_t lValue)
{
    if (!l)
        return;
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->data(Qt::UserRole).toInt() == lValue) {
            l->setCurrentRow(i);
            return;
        }
    }
    l->setCurrentRow(-1);
}

void ListSelectItemData(QComboBox* c, int32_t lValue)
{
    if (!c)
        return;
    const int i = c->findData(lValue);
    c->setCurrentIndex(i);
}
}
