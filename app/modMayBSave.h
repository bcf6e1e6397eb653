#pragma once
// The save-changes list: for all open document windows at once, which documents are saved and
// which windows are closed.

#include <QList>
#include <QString>
#include <functional>

class frmMain;

class classMayBSave {
public:
    QString Name;
    bool bNeedToSave = false;
};

namespace modMayBSave {
// Asks which changed documents to save: False for Cancel. Marks the chosen entries' bNeedToSave
// (the others are cleared). The default shows frmMayBSave (the app services may answer instead).
// Saves (when save) and closes (when close) the document window of a file name; False when the
// asked save failed or the window refused to close.
using Actor = std::function<bool(const QString& sName, bool bSave, bool bClose)>;

// Mode 1: ask when something changed, save the chosen documents, then close every window; mode 2:
// save every document, close nothing. False after Cancel, and when a save that was asked for
// failed: the saving stops there and no window is closed.
bool ProcessSaveList(QList<classMayBSave>& list, int16_t mode, bool bAnyChanged, bool bMainExit, const Actor& act);
bool MayBSaveAll(frmMain& main, int16_t mode, bool bMainExit);
// The default chooser: the frmMayBSave dialog, modal.
bool ShowDialog(QList<classMayBSave>& list, bool bMainExit);
}
