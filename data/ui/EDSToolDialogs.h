#pragma once
// The database-tool dialogs the data-source wizard opens (add a link, the
// graphical link editor, the ODBC bracket options, a new database's table,
// the record grid, the object-to-column mappings). Start-up registers their
// windows here once; until one is registered its button says that it is not
// available yet, and tests register their own.

#include "platform/source/SourceDb.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class classEDS;

namespace EDSToolDialogs {

// Shows an added link in the wizard's link list: its four names and the number of links now held.
using LinkPlacer =
    std::function<void(const QString& sFromTable, const QString& sFromField, const QString& sToTable,
                       const QString& sToField, int nLinks)>;

struct Dialogs {
    // Add Link over the wizard's checked tables (list order); true when a link was added.
    std::function<bool(classEDS&, const QStringList& checkedTables, const LinkPlacer& placeLink, QWidget* parent)>
        addLink;
    // The graphical link editor; true when the user kept its edits.
    std::function<bool(classEDS&, QWidget* parent)> links;
    // The ODBC bracket options.
    std::function<void(classEDS&, QWidget* parent)> bracketOptions;
    // Defines the one table of a new database file; false when cancelled (the file is then deleted).
    // sDBName is the file written, sShownName the name it will have.
    std::function<bool(classEDS&, const QString& sDBName, const QString& sShownName, QWidget* parent)> createTable;
    // The record grid on the description's source; bEditing starts with Read Only off.
    std::function<void(classEDS&, bool bEditing, QWidget* parent)> recordGrid;
    // The object-to-column mappings of the current document's objects for these columns.
    std::function<void(const classEDS*, const QList<source::Column>& fields, const QString& sPrettyDBName,
                       const QString& sTBLname, QWidget* parent)>
        mappings;
};

// Registers the dialogs (a member left empty keeps its earlier registration).
void Register(const Dialogs& d);
const Dialogs& Current();

bool ShowAddLink(classEDS& eds, const QStringList& checkedTables, const LinkPlacer& placeLink, QWidget* parent);
bool ShowLinks(classEDS& eds, QWidget* parent);
void ShowBracketOptions(classEDS& eds, QWidget* parent);
// Without a registered table dialog the new database gets no table: false, as cancelled.
bool ShowCreateTable(classEDS& eds, const QString& sDBName, const QString& sShownName, QWidget* parent);
void ShowRecordGrid(classEDS& eds, bool bEditing, QWidget* parent);
void ShowMappings(const classEDS* eds, const QList<source::Column>& fields, const QString& sPrettyDBName,
                  const QString& sTBLname, QWidget* parent);

}
