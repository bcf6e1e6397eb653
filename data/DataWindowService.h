#pragma once
// The data subsystem's windows as its code reaches them, behind two interfaces: the data
// source's (the data-source wizard and its database-tool dialogs, the copies-per-record dialog,
// the ODBC chooser), installed by data/ui at start-up (EDSWizard::Install); and the QuickBooks
// link's (fetch status, transaction filter, background notice, refresh question), installed with
// the main window (QuickBooksUi::RegisterWindows); and the print-time prompt for filter values,
// installed by its window. Tests install their own; the program-state reset removes them. A call
// that shows no window says so, and the caller takes its default.

#include "data/QBStatusModel.h"
#include "data/QBXMLRPLib.h"
#include "data/criteria/FilterPrompt.h"
#include "platform/ServiceHook.h"
#include "platform/source/SourceDb.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class classEDS;
class classRSStuff;
class IEDSCriteria;
class IQBDataSource;
class QBFilterModel;
struct QBFilterResult;

// A data source of the driver manager: the connect text holds the user, never the password,
// which goes to the connection only.
struct OdbcChoice {
    QString connect;    // "ODBC;DSN=name" with ";UID=user" when a user is given
    QString password;   // never stored or shown
};

// Shows an added link in the wizard's link list: its four names and the number of links now held.
using EDSLinkPlacer = std::function<void(const QString& sFromTable, const QString& sFromField,
                                         const QString& sToTable, const QString& sToField, int nLinks)>;

class IDataWindows {
public:
    virtual ~IDataWindows() = 0;
    // The data-source wizard on the current document; false: there is none.
    virtual bool ShowWizard() { return false; }
    // The copies-per-record dialog on a run's record set.
    virtual void ShowPrntCopies(classRSStuff&) {}

    // The wizard's database-tool dialogs; nothing (false) when not shown.
    // Add Link over the checked tables (list order); true when a link was added.
    virtual std::optional<bool> ShowAddLink(classEDS&, const QStringList& /*checkedTables*/,
                                            const EDSLinkPlacer&, QWidget* /*parent*/)
    {
        return std::nullopt;
    }
    // The graphical link editor; true when the user kept its edits.
    virtual std::optional<bool> ShowLinks(classEDS&, QWidget*) { return std::nullopt; }
    virtual bool ShowBracketOptions(classEDS&, QWidget*) { return false; }
    // The one table of a new database file (sDBName the file written, sShownName the name it
    // will have); false when cancelled.
    virtual std::optional<bool> ShowCreateTable(classEDS&, const QString& /*sDBName*/,
                                                const QString& /*sShownName*/, QWidget*)
    {
        return std::nullopt;
    }
    // The record grid; bEditing starts with Read Only off.
    virtual bool ShowRecordGrid(classEDS&, bool /*bEditing*/, QWidget*) { return false; }
    // The object-to-column mappings of the current document's objects for these columns.
    virtual bool ShowMappings(const classEDS*, const QList<source::Column>& /*fields*/,
                              const QString& /*sPrettyDBName*/, const QString& /*sTBLname*/, QWidget*)
    {
        return false;
    }
    // The ODBC data-source chooser: the choice, or nothing when cancelled. False: not answered
    // here (the chooser window runs).
    virtual bool ChooseOdbcSource(QWidget*, std::optional<OdbcChoice>&) { return false; }
};

class IQuickBooksWindows {
public:
    virtual ~IQuickBooksWindows() = 0;
    // The fetch status window: shows itself modally, runs the parse on its first showing and
    // gives its outcome. Nothing: not shown (the parse runs at once).
    virtual std::optional<QBParseOutcome> ShowStatus(QBStatusModel&, const QBStatusModel::Options&)
    {
        return std::nullopt;
    }
    // The count line of the (hidden) status window.
    virtual void SetStatusCount(const QString&) {}
    // The transaction filter dialog on a table; false: not shown (the stored choices are taken).
    virtual bool ShowFilter(QBFilterModel&, QBFilterResult&) { return false; }
    // The notice "Connecting to QuickBooks": whether "Don't show this reminder again" was
    // checked. Nothing: not shown.
    virtual std::optional<bool> ShowBgWarning() { return std::nullopt; }
    // The refresh question on the data source (it answers through QBRefetchQuestion::Answer);
    // false: not shown.
    virtual bool ShowRefetchQuestion(IQBDataSource&) { return false; }
};

// The slots (not owned): nothing installed shows no window. The filter prompt has no defaults:
// without one nobody can be asked, and every prompted condition is left out.
ServiceSlot<IDataWindows>& DataWindows();
ServiceSlot<IQuickBooksWindows>& QuickBooksWindows();
ServiceSlot<IFilterPrompt>& FilterPrompts();

// What a description's criteria are made by: empty, the program's own (a test gives its own).
using EDSCriteriaMaker = std::function<std::unique_ptr<IEDSCriteria>()>;
EDSCriteriaMaker& EDSCriteriaFactory();

// What the QuickBooks link's request processor is made by: empty, the one over the endpoint's
// socket (a test gives its own).
using QBRequestProcessorMaker = std::function<std::unique_ptr<QBXMLRPLib::RequestProcessor>()>;
QBRequestProcessorMaker& QBRequestProcessorFactory();
