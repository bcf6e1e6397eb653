#pragma once
// A status line that follows the pointer over a dialog, as the dialogs' mouse-move handlers do:
// over a control or a frame its hint, over the dialog's background the empty hint, over a
// control without a hint the line keeps its text. Moving back from a control onto the frame
// around it counts too, which enter events alone miss.

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QPoint;
class QWidget;

namespace PointerHints {
// hints: the controls and frames that have a hint (an empty one shows only the blank);
// keep: the controls without one (labels, lists without a hint). A widget inside one of them
// counts as it; anything else falls back to the dialog's background.
void Install(QWidget* form, const QHash<const QWidget*, QString>& hints, const QList<const QWidget*>& keep,
             const std::function<void(const QString&)>& show);
// What the line shows with the pointer at a point of the screen; nothing when it keeps its text.
std::optional<QString> HintAt(const QWidget* form, const QHash<const QWidget*, QString>& hints,
                              const QList<const QWidget*>& keep, const QPoint& globalPos);
}
