#pragma once
// What the start-up, the document windows and the controller reach of each other and of the
// program's dialogs: the document opener, the label file read and save, command-line printing,
// the Welcome dialog, the save chooser, the example browser and the screen the first window
// geometry is derived from. The program's answers are the defaults: files open, read and save
// through the controller once start-up has connected it (until then label documents are not
// available), command-line printing works once printing is installed, and the real dialogs
// and screen are used. A test installs its own (tests/app/ScriptedAppServices.h); the
// program-state reset removes it.

#include "app/ShowExamples.h"
#include "platform/ServiceHook.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class classMayBSave;
class frmChild;

class IAppServices {
public:
    virtual ~IAppServices();
    // Opens a label file as File > Open does: the new document's identifier, -1 when the file
    // did not open. OpensFiles is false while no controller takes documents.
    virtual bool OpensFiles();
    virtual int OpenFile(const QString& sPath, bool bAddToRecent);
    // A document window's label file read (the status, 0 read) and save (true saved); nullopt
    // while no controller takes documents.
    virtual std::optional<int16_t> ReadFile(frmChild& w, const QString& sFName, bool bAddToMRUList);
    virtual std::optional<bool> SaveFile(frmChild& w, bool bSaveAs);
    // Prints a label file unattended with the given number of labels and copies of each: the
    // job's status (0 printed). PrintsFromCommandLine is false until printing is installed.
    virtual bool PrintsFromCommandLine();
    virtual int16_t PrintLabelFile(const QString& sPath, int32_t nLabels, int16_t nCopies);
    // True when no printer can be used (false until printing is installed).
    virtual bool NoPrinters();
    // In place of the Welcome dialog (GreetBas::ShowWelcomeDlg), the save chooser
    // (modMayBSave's) and the example browser; nullopt shows the real one.
    virtual std::optional<int> ShowWelcome(bool& /*bShowWelcome*/, QStringList& /*recentFiles*/) { return std::nullopt; }
    virtual std::optional<bool> ChooseSaves(QList<classMayBSave>& /*list*/, bool /*bMainExit*/) { return std::nullopt; }
    virtual std::optional<ShowExamples::BrowserResult> BrowseExamples() { return std::nullopt; }
    // The screen size in pixels the first main-window geometry is derived from; nullopt: the
    // primary screen.
    virtual std::optional<QSize> ScreenSizeForDefaults() { return std::nullopt; }
};

// The slot (not owned): nothing installed gives the program's answers, the interface's own.
ServiceSlot<IAppServices>& AppServices();
