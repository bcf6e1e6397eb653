/*
 * Passes requests for the database dialogs to the installed IDataWindows and shows a "not
 * available yet" message when that object does not show the dialog. An empty optional or a plain
 * false means not shown; a filled optional carries the dialog's own result back to the caller.
 */
#include "data/ui/EDSToolDialogs.h"

#include "core/Globals1.h"

namespace EDSToolDialogs {

namespace {
void notYet(const char* what) { Globals1::fnbMsgNotAvailableYet(QString::fromLatin1(what)); }
// Looked up on every call, so windows installed later are picked up without further steps.
IDataWindows* windows() { return &DataWindows().Current(); }
}

bool ShowAddLink(classEDS& eds, const QStringList& checkedTables, const LinkPlacer& placeLink, QWidget* parent)
{
    // The test is on the optional, not on the bool inside it. A dialog that was shown and answered
    // false returns false without the message; only an empty optional falls through to it.
    if (IDataWindows* w = windows())
        if (const std::optional<bool> added = w->ShowAddLink(eds, checkedTables, placeLink, parent))
            return *added;
    notYet("the Add Link dialog");
    return false;
}

bool ShowLinks(classEDS& eds, QWidget* parent)
{
    if (IDataWindows* w = windows())
        if (const std::optional<bool> kept = w->ShowLinks(eds, parent))
            return *kept;
    notYet("the link editor");
    return false;
}

void ShowBracketOptions(classEDS& eds, QWidget* parent)
{
    // The answer here says only whether the dialog was shown, not how the user left it.
    if (IDataWindows* w = windows(); !(w && w->ShowBracketOptions(eds, parent)))
        notYet("the bracket options");
}

bool ShowCreateTable(classEDS& eds, const QString& sDBName, const QString& sShownName, QWidget* parent)
{
    if (IDataWindows* w = windows())
        if (const std::optional<bool> created = w->ShowCreateTable(eds, sDBName, sShownName, parent))
            return *created;
    notYet("the table definition dialog");
    return false;
}

void ShowRecordGrid(classEDS& eds, bool bEditing, QWidget* parent)
{
    if (IDataWindows* w = windows(); !(w && w->ShowRecordGrid(eds, bEditing, parent)))
        notYet("the record grid");
}

void ShowMappings(const classEDS* eds, const QList<source::Column>& fields, const QString& sPrettyDBName,
                  const QString& sTBLname, QWidget* parent)
{
    if (IDataWindows* w = windows(); !(w && w->ShowMappings(eds, fields, sPrettyDBName, sTBLname, parent)))
        notYet("the object-to-column mappings");
}

}
