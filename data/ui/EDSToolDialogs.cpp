#include "data/ui/EDSToolDialogs.h"

#include "core/Globals1.h"
#include "platform/ServiceHook.h"

namespace EDSToolDialogs {

namespace {
Dialogs& state()
{
    static ServiceHook<Dialogs> d;
    return *d;
}
void notYet(const char* what) { Globals1::fnbMsgNotAvailableYet(QString::fromLatin1(what)); }
template <class F>
void keep(F& to, const F& from)
{
    if (from)
        to = from;
}
}

void Register(const Dialogs& d)
{
    Dialogs& s = state();
    keep(s.addLink, d.addLink);
    keep(s.links, d.links);
    keep(s.bracketOptions, d.bracketOptions);
    keep(s.createTable, d.createTable);
    keep(s.recordGrid, d.recordGrid);
    keep(s.mappings, d.mappings);
}

const Dialogs& Current() { return state(); }

bool ShowAddLink(classEDS& eds, const QStringList& checkedTables, const LinkPlacer& placeLink, QWidget* parent)
{
    if (state().addLink)
        return state().addLink(eds, checkedTables, placeLink, parent);
    notYet("the Add Link dialog");
    return false;
}

bool ShowLinks(classEDS& eds, QWidget* parent)
{
    if (state().links)
        return state().links(eds, parent);
    notYet("the link editor");
    return false;
}

void ShowBracketOptions(classEDS& eds, QWidget* parent)
{
    if (state().bracketOptions)
        state().bracketOptions(eds, parent);
    else
        notYet("the bracket options");
}

bool ShowCreateTable(classEDS& eds, const QString& sDBName, const QString& sShownName, QWidget* parent)
{
    if (state().createTable)
        return state().createTable(eds, sDBName, sShownName, parent);
    notYet("the table definition dialog");
    return false;
}

void ShowRecordGrid(classEDS& eds, bool bEditing, QWidget* parent)
{
    if (state().recordGrid)
        state().recordGrid(eds, bEditing, parent);
    else
        notYet("the record grid");
}

void ShowMappings(const classEDS* eds, const QList<source::Column>& fields, const QString& sPrettyDBName,
                  const QString& sTBLname, QWidget* parent)
{
    if (state().mappings)
        state().mappings(eds, fields, sPrettyDBName, sTBLname, parent);
    else
        notYet("the object-to-column mappings");
}

}
