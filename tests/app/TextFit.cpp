/*
 * Measures the texts of a live window against the room their controls have and returns one line of
 * text for each misfit. Misfits looks at the window as it stands: the title and the label arrays
 * once, then each shown child through checkInside and at most one check chosen by its type.
 * MisfitsOnEveryPage goes through walk, which chooses tabs recursively and calls Misfits when no
 * unvisited strip is left in view. All checks append to one list passed by reference. Sizes are
 * read from the widgets as they are, so the window must be laid out first; walk calls settle after
 * each choice of a tab for that reason.
 */
#include "tests/app/TextFit.h"

#include "core/ui/CommonForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPixmap>
#include <QScrollBar>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

namespace TextFit {
namespace {

// A control without an object name is reported by its class, so a nameless label appears as
// QLabel.
QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString fault(const QString& page, const QWidget* w, const QString& text, int need, int have)
{
    return QStringLiteral("%1: %2 \"%3\" needs %4 of %5 pixels").arg(page, nameOf(w), text).arg(need).arg(have);
}

// Shown to the user: visible on its window and not squeezed to nothing by design.
bool shown(const QWidget* w, const QWidget* window) { return w->isVisibleTo(window) && w->window() == window; }

int textWidth(const QFontMetrics& fm, const QString& text, bool mnemonic)
{
    // With the flag, "&File" is measured as "File"; without it the ampersand counts as a
    // character. Line breaks are honoured, so a text of several lines counts by its widest one.
    const int flags = mnemonic ? int(Qt::TextShowMnemonic) : 0;
    return fm.size(flags, text).width();
}

// The cases exclude each other and their order matters: picture, empty text, wrapped text, rich
// text, plain text. Each one returns before the next, since each needs its own way of measuring.
void checkLabel(const QLabel* l, const QString& page, QStringList& out)
{
    // A picture shows whole.
    if (const QPixmap pm = l->pixmap(); !pm.isNull() && !l->hasScaledContents()) {
        // Pixmap pixels are divided by the pixmap's device pixel ratio to match widget units: 64 x
        // 64 at ratio 2 needs 32 x 32.
        const QSize need = pm.deviceIndependentSize().toSize();
        const QRect room = l->contentsRect();
        if (need.width() > room.width() || need.height() > room.height())
            out << QStringLiteral("%1: %2 (its picture) needs %3 x %4 of %5 x %6 pixels")
                       .arg(page, nameOf(l))
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height());
        return;
    }
    if (l->text().isEmpty())
        return;
    // The margin is taken off on both sides, so a contents width of 100 with a margin of 4 leaves
    // 92 for plain text.
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->wordWrap()) {
        // Wrapped text grows downwards, so height is what can run out. heightForWidth takes and
        // returns sizes of the whole label, margins included, which is why it is compared with
        // height() and not with room.
        const int need = l->heightForWidth(l->width());
        if (need > l->height())
            out << fault(page, l, l->text(), need, l->height()).replace(QStringLiteral("pixels"), QStringLiteral("pixels of height"));
        return;
    }
    // Font metrics would count the tags as visible characters, so the size hint stands in. It
    // includes the margins and is therefore compared with the full width.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        const int need = l->sizeHint().width();
        if (need > l->width())
            out << fault(page, l, l->text(), need, l->width());
        return;
    }
    // QLabel's default indent is -1, which must not shrink the need; it counts as 0 here.
    const int indent = l->indent() > 0 ? l->indent() : 0;
    // A label treats an ampersand as a mnemonic when it has a buddy; otherwise the ampersand is
    // drawn and takes room.
    const int need = textWidth(l->fontMetrics(), l->text(), l->buddy() != nullptr) + indent;
    if (need > room.width())
        out << fault(page, l, l->text(), need, room.width());
}

void checkButton(const QAbstractButton* b, const QString& page, QStringList& out)
{
    if (b->text().isEmpty())
        return;
    if (auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    int need = 0;
    // The size hint of these two already covers the indicator and its gap as well as the text.
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        need = b->sizeHint().width();
    } else {
        // The text within the button's frame; the style's wider minimum for push buttons is
        // not a text that fails to fit.
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) * 2;
        // An icon adds its width and 4 pixels: a text of 50, a frame of 2 on each side and a
        // 16-pixel icon need 50 + 4 + 20 = 74.
        need = textWidth(b->fontMetrics(), b->text(), true) + frame;
        if (!b->icon().isNull())
            need += b->iconSize().width() + 4;
    }
    if (need > b->width())
        out << fault(page, b, b->text(), need, b->width());
}

void checkGroupBox(const QGroupBox* g, const QString& page, QStringList& out)
{
    if (g->title().isEmpty())
        return;
    // QGroupBox::initStyleOption is protected, so the option is filled by hand. The style places
    // the title from these values alone; leaving out the check box, for example, would put the
    // label where it isn't drawn.
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // QRect::right() is the last pixel inside, hence the + 1. An overhang on the left is added
    // too: a label from -5 to 104 in a box 100 wide needs 105 + 5 = 110.
    const int need = label.right() + 1 - qMin(label.left(), 0);
    if (label.left() < 0 || label.right() >= g->width())
        out << fault(page, g, g->title(), need, g->width());
}

// Tests two things for each visible tab: whether it lies within the strip, and if so whether its
// caption fits the tab. A tab outside the strip is reported for that alone.
void checkTabs(const QTabBar* bar, const QString& page, QStringList& out)
{
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        // The rectangle follows the strip's scrolling, so a tab scrolled off to the left has a
        // negative left edge. One whose right() is 319 in a strip 300 wide is reported as needing
        // 320 of 300.
        const QRect r = bar->tabRect(i);
        const int need = textWidth(bar->fontMetrics(), bar->tabText(i), true) + space;
        if (r.left() < 0 || r.right() >= bar->width())
            out << fault(page, bar, bar->tabText(i), r.right() + 1, bar->width()) + QStringLiteral(" (the strip scrolls)");
        else if (need > r.width())
            out << fault(page, bar, bar->tabText(i), need, r.width());
    }
}

// The chosen entry of a combo box within its text field.
void checkCombo(const QComboBox* c, const QString& page, QStringList& out)
{
    if (c->currentText().isEmpty())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.currentText = c->currentText();
    // An editable box can hold typed text with no entry chosen; index -1 then yields a null icon
    // and no room is taken off.
    opt.currentIcon = c->itemIcon(c->currentIndex());
    opt.iconSize = c->iconSize();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    // Example: a field of 80 with a 16-pixel icon leaves 60. An editable box adds 4 to the text,
    // so a text of 58 needs 62 and is reported.
    int room = field.width();
    if (!opt.currentIcon.isNull())
        room -= opt.iconSize.width() + 4;
    const int need = c->fontMetrics().horizontalAdvance(opt.currentText) + (c->isEditable() ? 4 : 0);
    if (need > room)
        out << fault(page, c, opt.currentText, need, room);
}

// A list shows its entries whole: no sideways scrolling.
void checkList(const QAbstractItemView* v, const QString& page, QStringList& out)
{
    // The bar's maximum is how far the entries reach past the viewport: a viewport of 120 and a
    // maximum of 30 give "needs 150 of 120". A list whose bar is set to be always on is meant to
    // scroll and is passed over.
    const QScrollBar* bar = v->horizontalScrollBar();
    if (v->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn && bar && bar->maximum() > 0)
        out << fault(page, v, QStringLiteral("(its entries)"), v->viewport()->width() + bar->maximum(),
                     v->viewport()->width()) + QStringLiteral(" (scrolls sideways)");
}

// A control placed by hand (a button, a box, a text) lies wholly inside the widget that holds it.
void checkInside(const QWidget* w, const QString& page, QStringList& out)
{
    if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QLabel*>(w) &&
        !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QLineEdit*>(w))
        return;
    const QWidget* parent = w->parentWidget();
    // Left out are children whose place is managed by their holder: those of a scroll area or its
    // viewport, the buttons of a tab strip, and the edit fields inside combo and spin boxes.
    // Controls deeper in a scrolled page are still checked against their own parent. A null
    // grandparent is fine, as qobject_cast passes null through.
    if (!parent || w->isWindow() || qobject_cast<const QAbstractScrollArea*>(parent) ||
        qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) || qobject_cast<const QTabBar*>(parent) ||
        qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return;
    if (w->width() <= 0 || w->height() <= 0)
        return;
    // geometry() is in the parent's coordinates, the same as parent->rect(), so no mapping is
    // needed.
    const QRect r = w->geometry();
    if (!parent->rect().contains(r)) {
        const QString text = qobject_cast<const QAbstractButton*>(w) ? static_cast<const QAbstractButton*>(w)->text()
                                                                      : QString();
        out << QStringLiteral("%1: %2 \"%3\" reaches to (%4, %5), past the %6 x %7 of %8")
                   .arg(page, nameOf(w), text)
                   .arg(r.right() + 1)
                   .arg(r.bottom() + 1)
                   .arg(parent->width())
                   .arg(parent->height())
                   .arg(nameOf(parent));
    }
}

// The controls of one array ("lblItem(0)", "lblItem(1)", ...) show their texts at one size.
void checkArrays(QWidget* window, const QString& page, QStringList& out)
{
    // The key is the name up to the bracket, so "lblItem(0)" and "lblItem(1)" both go under
    // "lblItem". Hidden labels and those without text stay out.
    QMap<QString, QList<const QWidget*>> arrays;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        const qsizetype open = name.indexOf(u'(');
        if (open > 0 && name.endsWith(u')') && shown(w, window) && qobject_cast<const QLabel*>(w) &&
            !static_cast<const QLabel*>(w)->text().isEmpty())
            arrays[name.left(open)] << w;
    }
    for (auto it = arrays.cbegin(); it != arrays.cend(); ++it) {
        const QList<const QWidget*>& ws = it.value();
        // The first label found sets the size for its array: at 9, 9 and 8 points the third is
        // reported against the first.
        for (const QWidget* w : ws)
            if (w->font().pointSizeF() < ws.first()->font().pointSizeF() ||
                w->font().pointSizeF() > ws.first()->font().pointSizeF())
                out << QStringLiteral("%1: %2 \"%3\" is at %4 pt, %5 at %6 pt")
                           .arg(page, nameOf(w), static_cast<const QLabel*>(w)->text())
                           .arg(w->font().pointSizeF())
                           .arg(nameOf(ws.first()))
                           .arg(ws.first()->font().pointSizeF());
    }
}

void checkTitle(QWidget* window, const QString& page, QStringList& out)
{
    // A widget embedded in another window has no title bar of its own to measure.
    if (window->windowTitle().isEmpty() || !window->isWindow())
        return;
    const int need = CommonForm::TitleBarWidth(window);
    if (need > window->width())
        out << fault(page, window, window->windowTitle(), need, window->width()) + QStringLiteral(" (title)");
}

QList<QTabBar*> strips(QWidget* window)
{
    // A strip on a hidden page is not shown and so not listed. walk asks again at each level to
    // find the strips that a choice has just brought into view.
    QList<QTabBar*> out;
    for (QTabBar* b : window->findChildren<QTabBar*>())
        if (shown(b, window) && b->count() > 1)
            out << b;
    return out;
}

// Takes the first strip not yet in done, chooses each usable tab and calls itself for what is then
// visible. With tabs A and B, and a strip x, y inside A, the pages are name/A/x, name/A/y and
// name/B. settle is called without a test and must not be null.
void walk(QWidget* window, const QString& page, QSet<QTabBar*>& done, void (*settle)(), QStringList& out)
{
    QTabBar* next = nullptr;
    for (QTabBar* b : strips(window))
        if (!done.contains(b)) {
            next = b;
            break;
        }
    if (!next) {
        out << Misfits(window, page);
        return;
    }
    done.insert(next);
    const int start = next->currentIndex();
    for (int i = 0; i < next->count(); ++i) {
        if (!next->isTabVisible(i) || !next->isTabEnabled(i))
            continue;
        next->setCurrentIndex(i);
        settle();
        // Each tab gets its own copy of the set. With a shared one, a second strip visible beside
        // this one would be walked under the first tab alone; with copies, strips of 2 and 3 tabs
        // give all 6 combinations.
        QSet<QTabBar*> inner = done;
        // tabText returns a copy, so stripping the ampersand changes the page name and not the
        // tab.
        walk(window, page + u'/' + next->tabText(i).remove(u'&'), inner, settle, out);
    }
    // The strip goes back to the tab it showed on entry, or to tab 0 if none was current, so that
    // the caller's loop goes on from an unchanged page.
    next->setCurrentIndex(start < 0 ? 0 : start);
    settle();
}

}

QStringList Misfits(QWidget* window, const QString& page)
{
    QStringList out;
    checkTitle(window, page, out);
    checkArrays(window, page, out);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also returns children that are windows themselves, such as popups, with
        // their contents; shown drops them because their window() is another one.
        if (!shown(w, window))
            continue;
        checkInside(w, page, out);
        if (auto* c = qobject_cast<QComboBox*>(w))
            checkCombo(c, page, out);
        else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && qobject_cast<QListView*>(w))
            checkList(v, page, out);
        else if (auto* l = qobject_cast<QLabel*>(w))
            checkLabel(l, page, out);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!qobject_cast<QTabBar*>(b->parentWidget()))   // a strip's own scroll buttons
                checkButton(b, page, out);
        } else if (auto* g = qobject_cast<QGroupBox*>(w))
            checkGroupBox(g, page, out);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            checkTabs(t, page, out);
    }
    return out;
}

QStringList MisfitsOnEveryPage(QWidget* window, const QString& name, void (*settle)())
{
    QStringList out;
    QSet<QTabBar*> done;
    walk(window, name, done, settle, out);
    // The page path is part of each line, so a misfit outside the strips still appears once per
    // page. What collapses is lines alike in page, control, text and numbers.
    out.removeDuplicates();
    return out;
}

}
