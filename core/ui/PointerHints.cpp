/*
 * Watches enter and move events on a dialog and its listed widgets and passes the hint under the
 * pointer to a callback. Install hangs one filter on all of them; the filter works out the
 * pointer's screen position and lets HintAt climb from the deepest child there up to the form.
 */
#include "core/ui/PointerHints.h"

#include <QCursor>
#include <QEvent>
#include <QEventPoint>
#include <QSinglePointEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>

namespace PointerHints {
namespace {
class Follower : public QObject {
public:
    Follower(QWidget* form, QHash<const QWidget*, QString> hints, QList<const QWidget*> keep,
             std::function<void(const QString&)> show)
        : QObject(form), m_form(form), m_hints(std::move(hints)), m_keep(std::move(keep)), m_show(std::move(show))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Enter && e->type() != QEvent::MouseMove)
            return false;
        // An event that carries no position of its own falls back to the cursor's present place.
        const auto* pointer = dynamic_cast<const QSinglePointEvent*>(e);
        const QPoint at = pointer ? pointer->globalPosition().toPoint() : QCursor::pos();
        if (const std::optional<QString> hint = HintAt(m_form, m_hints, m_keep, at))
            m_show(*hint);
        // False lets the event go on to its widget: the filter only observes.
        return false;
    }

private:
    QWidget* m_form;
    QHash<const QWidget*, QString> m_hints;
    QList<const QWidget*> m_keep;
    std::function<void(const QString&)> m_show;
};
}

std::optional<QString> HintAt(const QWidget* form, const QHash<const QWidget*, QString>& hints,
                              const QList<const QWidget*>& keep, const QPoint& globalPos)
{
    // The nearest listed widget wins, so a kept label inside a hinted frame ends the climb before
    // the frame's hint is reached.
    for (const QWidget* w = form->childAt(form->mapFromGlobal(globalPos)); w && w != form; w = w->parentWidget()) {
        if (const auto it = hints.constFind(w); it != hints.constEnd())
            return *it;
        if (keep.contains(w))
            return std::nullopt;
    }
    // A form without an entry gives an empty string, which still counts as a hint and blanks the
    // line.
    return hints.value(form);
}

void Install(QWidget* form, const QHash<const QWidget*, QString>& hints, const QList<const QWidget*>& keep,
             const std::function<void(const QString&)>& show)
{
    if (!form || !show)
        return;
    // The form owns the filter and deletes it; the filter keeps its own copies of the lists.
    auto* follower = new Follower(form, hints, keep, show);
    // Moves reach a widget with tracking on, or its nearest such parent.
    QList<QWidget*> watched{form};
    for (auto it = hints.constBegin(); it != hints.constEnd(); ++it)
        watched << const_cast<QWidget*>(it.key());
    for (const QWidget* k : keep)
        watched << const_cast<QWidget*>(k);
    for (QWidget* w : watched) {
        w->setMouseTracking(true);
        w->installEventFilter(follower);
    }
}
}
