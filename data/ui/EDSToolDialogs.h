#pragma once
// The database-tool dialogs the data-source wizard opens (add a link, the
// graphical link editor, the ODBC bracket options, a new database's table,
// the record grid, the object-to-column mappings), through the installed
// IDataWindows (data/ui's at start-up, a test's own). A dialog that is not
// shown there is not available yet, and its button says so.

#include "data/DataWindowService.h"
#include "platform/source/SourceDb.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class classEDS;

namespace EDSToolDialogs {

// Shows an added link in the wizard's link list: its four names and the number of links now held.
using LinkPlacer = EDSLinkPlacer;

bool ShowAddLink(classEDS& eds, const QStringList& checkedTables, const LinkPlacer& placeLink, QWidget* parent);
bool ShowLinks(classEDS& eds, QWidget* parent);
void ShowBracketOptions(classEDS& eds, QWidget* parent);
// Without a registered table dialog the new database gets no table: false, as cancelled.
bool ShowCreateTable(classEDS& eds, const QString& sDBName, const QString& sShownName, QWidget* parent);
void ShowRecordGrid(classEDS& eds, bool bEditing, QWidget* parent);
void ShowMappings(const classEDS* eds, const QList<source::Column>& fields, const QString& sPrettyDBName,
                  const QString& sTBLname, QWidget* parent);

}
