#include "tests/app/TextFit.h"

#include "core/ui/CommonForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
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
    const int flags = mnemonic ? int(Qt::TextShowMnemonic) : 0;
    return fm.size(flags, text).width();
}

void checkLabel(const QLabel* l, const QString& page, QStringList& out)
{
    if (l->text().isEmpty() || (!l->pixmap().isNull()))
        return;
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->wordWrap()) {
        const int need = l->heightForWidth(l->width());
        if (need > l->height())
            out << fault(page, l, l->text(), need, l->height()).replace(QStringLiteral("pixels"), QStringLiteral("pixels of height"));
        return;
    }
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        const int need = l->sizeHint().width();
        if (need > l->width())
            out << fault(page, l, l->text(), need, l->width());
        return;
    }
    const int indent = l->indent() > 0 ? l->indent() : 0;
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
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        need = b->sizeHint().width();
    } else {
        // The text within the button's frame; the style's wider minimum for push buttons is
        // not a text that fails to fit.
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) * 2;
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
    const int need = label.right() + 1 - qMin(label.left(), 0);
    if (label.left() < 0 || label.right() >= g->width())
        out << fault(page, g, g->title(), need, g->width());
}

void checkTabs(const QTabBar* bar, const QString& page, QStringList& out)
{
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect r = bar->tabRect(i);
        const int need = textWidth(bar->fontMetrics(), bar->tabText(i), true) + space;
        if (r.left() < 0 || r.right() >= bar->width())
            out << fault(page, bar, bar->tabText(i), r.right() + 1, bar->width()) + QStringLiteral(" (the strip scrolls)");
        else if (need > r.width())
            out << fault(page, bar, bar->tabText(i), need, r.width());
    }
}

void checkTitle(QWidget* window, const QString& page, QStringList& out)
{
    if (window->windowTitle().isEmpty() || !window->isWindow())
        return;
    const int need = CommonForm::TitleBarWidth(window);
    if (need > window->width())
        out << fault(page, window, window->windowTitle(), need, window->width()) + QStringLiteral(" (title)");
}

QList<QTabBar*> strips(QWidget* window)
{
    QList<QTabBar*> out;
    for (QTabBar* b : window->findChildren<QTabBar*>())
        if (shown(b, window) && b->count() > 1)
            out << b;
    return out;
}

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
        QSet<QTabBar*> inner = done;
        walk(window, page + u'/' + next->tabText(i).remove(u'&'), inner, settle, out);
    }
    next->setCurrentIndex(start < 0 ? 0 : start);
    settle();
}

}

QStringList Misfits(QWidget* window, const QString& page)
{
    QStringList out;
    checkTitle(window, page, out);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w, window))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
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
    out.removeDuplicates();
    return out;
}

}
