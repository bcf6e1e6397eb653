#pragma once
// The help window that shows a page of the program's help (ICoreDialogs::ShowHelp, installed with
// the core dialogs).
// Help pages are files of the program folder's help folder or pages built into the program
// (":/help/..."); a topic without a page shows the contents.

#include <QList>
#include <QString>
#include <functional>

namespace Globals2 {
// The help pages that hold every word of the text (case ignored), in the order of their titles:
// each page and its title.
struct HelpHit {
    QString sPage;
    QString sTitle;
};
QList<HelpHit> SearchHelp(const QString& sWords);
}
