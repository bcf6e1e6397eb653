// The properties window's controller.

#include "app/classProp.h"

#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/ProgramOptions.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "core/mod_Chars.h"
#include "design/classToolBox.h"
#include "design/ui/frmProp.h"
#include "design/ui/mod_ObjectSource.h"
#include "model/AtomColEdits.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScreenMetrics.h"
#include "text/classPtResource.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

const QString kClass = QStringLiteral("classProp::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kClass + s);
}

// The settings hold twips while Qt works in pixels. Each axis has its own conversion, rounded to
// the nearest whole number; at 96 dpi a pixel is 15 twips, so 100 pixels become 1500.
int twX(double pixels) { return int(std::lround(ScreenMetrics::PixelsToTwipsX(pixels))); }
int twY(double pixels) { return int(std::lround(ScreenMetrics::PixelsToTwipsY(pixels))); }
int pxX(double twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsX(twips))); }
int pxY(double twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsY(twips))); }

QRect screenRect(const QWidget* w)
{
    // Falls back from the widget's screen to the primary one, and then to a fixed size, so callers
    // always get a usable rectangle.
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The main window's workspace on the screen; empty while it is not shown.
QRect workspaceRect(const QWidget* owner)
{
    // An owner that is null or not a frmMain gives an empty rectangle, which PlaceFor sees as
    // invalid and answers with its ordinary placement.
    const auto* main = qobject_cast<const frmMain*>(owner);
    const QWidget* area = main ? main->MdiArea() : nullptr;
    if (!area || !main->isVisible() || main->isMinimized())
        return {};
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

// Keeps the controller's record of the window's place while it moves and sizes.
class GeometryWatch : public QObject {
public:
    explicit GeometryWatch(const classProp& owner) : m_owner(owner) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
            m_owner.SaveGeometry();
        // False lets the event go on to the window; the filter only listens.
        return false;
    }

private:
    const classProp& m_owner;
};

}

classProp::classProp() { trace(QStringLiteral("Class_Initialize()...")); }

// The slot is cleared only if it still holds this object, so a controller installed later stays in
// place. The form goes too, because its handlers capture this.
classProp::~classProp()
{
    trace(QStringLiteral("Terminate()"));
    if (WindowServices::PropertiesWindow() == this)
        WindowServices::PropertiesWindowSlot().Install(nullptr);
    delete m_form.data();
}

// Makes the form on first use; later calls return at once, so handlers are connected and the
// stored place is applied once per form. Methods that must not create the window test m_form
// instead.
frmProp& classProp::Form()
{
    if (m_form)
        return *m_form;
    m_form = new frmProp(m_owner);
    frmProp* f = m_form.data();
    // A close request only hides the window, so the form and its contents are kept for the next
    // show.
    QObject::connect(f, &frmProp::closeRequested, f, [this] { Hide(); });
    QObject::connect(f, &frmProp::nameChosen, f, [this] { cboName_Click(); });
    // The window keys run the active document window's menu items.
    frmProp::KeyTarget keys;
    keys.runItem = [this](const QString& sItem, bool bFocusFirst, bool bFocusAfter) {
        auto* main = qobject_cast<frmMain*>(m_owner.data());
        frmChild* child = main ? main->ActiveChild() : nullptr;
        if (child)
            child->RefreshMenuContext(3);   // the entry as its menu would offer it now
        QAction* a = child ? child->MenuItem(sItem) : nullptr;
        // False tells the caller that nothing ran: no document window, no such entry, or an entry
        // that is disabled after the refresh above.
        if (!a || !a->isEnabled())
            return false;
        if (bFocusFirst)
            child->setFocus();
        a->trigger();
        if (bFocusAfter && child)
            child->setFocus();
        return true;
    };
    keys.focusMain = [this] {
        if (m_owner)
            m_owner->activateWindow();
    };
    keys.help = [this] {
        if (auto* main = qobject_cast<frmMain*>(m_owner.data()))
            main->mnuHelp_Click(0);
    };
    f->SetKeyTarget(std::move(keys));

    // Size and place from the settings.
    const classBoss* boss = ProgramObjects::Boss();
    // A missing or non-positive stored size gives 4000 by 5000 twips, about 267 by 333 pixels at
    // 96 dpi.
    const int w = pxX(boss && boss->GetPropertiesWidth() > 0 ? boss->GetPropertiesWidth() : 4000);
    const int h = pxY(boss && boss->GetPropertiesHeight() > 0 ? boss->GetPropertiesHeight() : 5000);
    // Sizing comes before moving because PlaceFor needs the final frame size to keep the window on
    // the screen.
    f->resize(std::max(w, f->minimumWidth()), std::max(h, f->minimumHeight()));
    f->move(PlaceFor(screenRect(m_owner), workspaceRect(m_owner), f->frameGeometry().size(),
                     boss ? boss->GetPropertiesLeft() : 0, boss ? boss->GetPropertiesTop() : 0));
    f->installEventFilter(new GeometryWatch(*this));
    return *f;
}

// A window still at the first-run position goes to the workspace's top right corner; any other
// position is passed to CommonForm, which may ask for centring.
QPoint classProp::PlaceFor(const QRect& screen, const QRect& workspace, const QSize& size, int32_t nLeft,
                           int32_t nTop)
{
    if (nLeft == kFirstLeft && nTop == kFirstTop && workspace.isValid()) {
        // Never placed by the user: at the top right of the workspace, clear of the menus and bars.
        const int margin = pxX(120);
        // QRect::right() is the last pixel inside, hence the + 1. With a workspace from 0 to 1199,
        // a width of 267 and a margin of 8, x is 1200 - 267 - 8 = 925. A workspace too narrow for
        // that gives its left edge.
        QPoint p(std::max(workspace.right() + 1 - size.width() - margin, workspace.left()), workspace.top() + margin);
        // The inner max keeps the upper bound from falling below the lower one when the window is
        // wider than the screen; std::clamp requires that order.
        p.setX(std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
        p.setY(std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
        return p;
    }
    const CommonForm::Placement p =
        CommonForm::PositionFor(nLeft, nTop, twX(screen.width()), twY(screen.height()), twX(size.width()),
                                twY(size.height()));
    if (p.bCentre)
        return screen.center() - QPoint(size.width() / 2, size.height() / 2);
    return screen.topLeft() + QPoint(pxX(p.lLeft), pxY(p.lTop));
}

// Does nothing while the form is hidden, so moves made before it is shown do not overwrite the
// stored place.
void classProp::SaveGeometry() const
{
    classBoss* boss = ProgramObjects::Boss();
    if (!boss || !m_form || !m_form->isVisible())
        return;
    const QRect g = m_form->frameGeometry();
    boss->SetPropertiesLeft(twX(g.left()));
    boss->SetPropertiesTop(twY(g.top()));
    // The position is taken with the frame and the size without it, matching move() and resize(),
    // which Form() uses to restore them. Saving the framed size would make the window grow each
    // time.
    boss->SetPropertiesWidth(twX(m_form->width()));
    boss->SetPropertiesHeight(twY(m_form->height()));
}

void classProp::Hide()
{
    // Must come before hide(), since SaveGeometry ignores a hidden window.
    SaveGeometry();
    if (m_form)
        m_form->hide();
    if (classBoss* boss = ProgramObjects::Boss())
        boss->SetPropertiesVis(0);
}

void classProp::InternalShow()
{
    trace(QStringLiteral("InternalShow()..."));
    try {
        frmProp& f = Form();
        // At least 40 % of the window stays on the screen.
        const QRect scr = screenRect(&f);
        QPoint p = f.pos();
        // On a screen from 0 to 767 a window 500 high may start no lower than 767 - 200 = 567. The
        // max again keeps the clamp's bounds in order.
        p.setY(std::clamp(p.y(), scr.top(), std::max(scr.top(), scr.bottom() - int(0.4 * f.height()))));
        p.setX(std::clamp(p.x(), scr.left(), std::max(scr.left(), scr.right() - int(0.4 * f.width()))));
        f.move(p);
        f.show();
        if (classBoss* boss = ProgramObjects::Boss())
            boss->SetPropertiesVis(-1);
        // Follows show(), because OnTop raises only a visible window.
        OnTop();
    } catch (...) {
        // The failure stops here; callers find out only by asking IsVisible().
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("ERROR - classPropInternalShow - ") +
                                      QString::number(TraceErr::FromCurrentException().lNumber));
    }
}

void classProp::OnTop()
{
    // Only once the main window and this window have loaded, and while the setting is on.
    if (!m_form || !g_bMainLoaded || !g_bPropWindowReady || !g_bPropertiesOnTop)
        return;
    // To the top of the window order without taking the focus.
    if (m_form->isVisible())
        m_form->raise();
}

// Shows the window if asked, rebuilds the object list and loads the single selected object, or an
// empty display if there is none. nSmartFocus == 2 counts as a request to show even when bShow is
// False.
void classProp::SuperShow(bool bDo, bool bShow, int16_t nSmartFocus)
{
    if (g_bPropRefreshHold)
        return;
    if (!bDo && m_form)
        m_form->tmrSpin->stop();
    // A locked label's objects are not edited: the window does not come up for them.
    const classAtomCol* locked = CurrentDocument::Bucket();
    if ((bShow || nSmartFocus == 2) && !(locked && AtomColEdits::EditsLocked(*locked)))
        InternalShow();
    // A hidden window is not filled, so its list can be out of date until the next call that finds
    // it visible.
    if (!m_form || !m_form->isVisible())
        return;
    frmProp& f = *m_form;
    // False makes cboName_Click ignore the signals caused by rebuilding the list, which would
    // otherwise change the selection. Restore sets it back to True on every way out, exceptions
    // included.
    m_bDoNotIgnore = false;
    struct Restore {
        bool& b;
        ~Restore() { b = true; }
    } restore{m_bDoNotIgnore};
    f.cboName->clear();

    classAtomCol* bucket = CurrentDocument::Bucket();
    struct Entry {
        QString name;
        int32_t id;
        classAtom* atom;
    };
    QList<Entry> entries;
    if (bucket)
        for (classAtom* a : bucket->AtomList())
            if (a->Is_OldestAncestor())
                entries.append({a->GetName(), a->GetAtomID(), a});
    // The list is sorted by name.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    for (const Entry& e : entries)
        f.cboName->addItem(e.name, e.id);
    // Qt selects the first entry added to an empty box, so this clears it until a match is found.
    f.cboName->setCurrentIndex(-1);

    bool bLoaded = false;
    if (bucket && bucket->SelectCount() == 1)
        for (int i = 0; i < entries.size(); ++i) {
            classAtom* a = entries[i].atom;
            if (!a->IsSelected())
                continue;
            f.lblType->setText(Globals1::fnbAtomStr(a->GetType()) + mod_Chars::LocalizedColon());
            // The box was filled in the order of entries, so the same index fits both; sorting the
            // box itself would break this.
            f.cboName->setCurrentIndex(i);
            int16_t nFocus = nSmartFocus;
            // A double-click edits a fixed value in place (the object list opens that editor)
            // and a picture's source in the Source dialog.
            if (nFocus == 2 && (a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor) &&
                a->AmI_ChocoCapable()) {
                nFocus = 1;
            } else if (nFocus == 2 && a->GetType() == AtomKind::Picture) {
                // The dialog takes the place of editing in the window, so the focus request drops
                // from 2 to 1 afterwards.
                mod_ObjectSource::ShowObjectSourceDlg(2, a, CurrentDocument::UndoStack(), true, 1);
                nFocus = 1;
            }
            f.fnbInitTheDisplay(a->GetName(), true, nFocus);
            trace(QStringLiteral("SuperShow() atom=") + a->GetName());
            bLoaded = true;
            break;
        }
    // Reached when no object or several are selected, or when the selected one is not in the list.
    if (!bLoaded) {
        f.lblType->setText(g_objPtResource.Text(QStringLiteral("ID_CLS_PROP_OBJECT_LIST")) +
                           mod_Chars::LocalizedColon());
        f.fnbInitTheDisplay(QStringLiteral("NeverUsedBogusAtomName"), false, 1);
    }
}

// Acts only on a choice made outside SuperShow's rebuilding, and selects by the name shown in the
// box.
void classProp::cboName_Click()
{
    if (!m_bDoNotIgnore || !m_form)
        return;
    if (classAtomCol* bucket = CurrentDocument::Bucket())
        bucket->SelectOneByName(m_form->cboName->currentText(), 1);
}

// Like the forwarding methods below, does nothing before the form exists and does not create it.
void classProp::RefreshTitle()
{
    if (m_form)
        m_form->SetMyTitle();
}

bool classProp::IsVisible() const { return m_form && m_form->isVisible(); }

void classProp::HideBtns(bool bHideOnly)
{
    if (m_form)
        m_form->HideBtns(bHideOnly);
}

void classProp::SetPropChangeType(int16_t nKind)
{
    if (m_form)
        m_form->SetPropChangeType(nKind);
}
