#pragma once
// The database-tool dialogs the data-source wizard opens (add a link, the
// graphical link editor, the ODBC bracket options, a new database's table,
// the record grid). Their windows register themselves here at start-up;
// until one is registered its button says that it is not available yet.

#include <QString>
#include <functional>

class QWidget;
class classEDS;

namespace EDSToolDialogs {

struct Dialogs {
    // Shows the Add Link dialog; the wizard's line placer is called for an added link.
    std::function<void(classEDS&, QWidget* parent, const std::function<void()>& linkAdded)> addLink;
    // The graphical link editor; it changes the description's links itself.
    std::function<void(classEDS&, QWidget* parent)> links;
    // The ODBC bracket options.
    std::function<void(classEDS&, QWidget* parent)> bracketOptions;
    // Defines the one table of a new database file; false when cancelled (the file is then deleted).
    std::function<bool(classEDS&, const QString& sDBName, QWidget* parent)> createTable;
    // The record grid on the description's source; bReadOnly as its Read Only box starts.
    std::function<void(classEDS&, bool bReadOnly, QWidget* parent)> recordGrid;
};

// Registers the dialogs (a member left empty keeps its earlier registration).
void Register(const Dialogs& d);
const Dialogs& Current();

void ShowAddLink(classEDS& eds, QWidget* parent, const std::function<void()>& linkAdded);
void ShowLinks(classEDS& eds, QWidget* parent);
void ShowBracketOptions(classEDS& eds, QWidget* parent);
// Without a registered table dialog the new database gets no table: false, as cancelled.
bool ShowCreateTable(classEDS& eds, const QString& sDBName, QWidget* parent);
void ShowRecordGrid(classEDS& eds, bool bReadOnly, QWidget* parent);

}
