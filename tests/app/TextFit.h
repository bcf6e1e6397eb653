#pragma once
// Whether the texts of a window fit their controls at the window's font: labels, buttons, group
// box titles, tab captions and the window's title. Hidden pages are reached by choosing each tab
// of every tab strip in turn.

#include <QString>
#include <QStringList>

class QWidget;

namespace TextFit {

// The texts of the window as it is shown now that do not fit, one line each:
// "<page>: <control> \"<text>\" needs N of M pixels".
QStringList Misfits(QWidget* window, const QString& page);

// The same for every page the window's tab strips reach (each tab of each strip chosen in turn,
// strips within pages included); the strips are left on their first tab. settle runs after each
// choice so that the window can lay out its page.
QStringList MisfitsOnEveryPage(QWidget* window, const QString& name, void (*settle)());

}
