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
}

void Register(const Dialogs& d)
{
    Dialogs& s = state();
    if (d.addLink)
        s.addLink = d.addLink;
    if (d.links)
        s.links = d.links;
    if (d.bracketOptions)
        s.bracketOptions = d.bracketOptions;
    if (d.createTable)
        s.createTable = d.createTable;
    if (d.recordGrid)
        s.recordGrid = d.recordGrid;
}

const Dialogs& Current() { return state(); }

void ShowAddLink(classEDS& eds, QWidget* parent, const std::function<void()>& linkAdded)
{
    if (state().addLink)
        state().addLink(eds, parent, linkAdded);
    else
        notYet("the Add Link dialog");
}

void ShowLinks(classEDS& eds, QWidget* parent)
{
    if (state().links)
        state().links(eds, parent);
    else
        notYet("the link editor");
}

void ShowBracketOptions(classEDS& eds, QWidget* parent)
{
    if (state().bracketOptions)
        state().bracketOptions(eds, parent);
    else
        notYet("the bracket options");
}

bool ShowCreateTable(classEDS& eds, const QString& sDBName, QWidget* parent)
{
    if (state().createTable)
        return state().createTable(eds, sDBName, parent);
    notYet("the table definition dialog");
    return false;
}

void ShowRecordGrid(classEDS& eds, bool bReadOnly, QWidget* parent)
{
    if (state().recordGrid)
        state().recordGrid(eds, bReadOnly, parent);
    else
        notYet("the record grid");
}

}
