#pragma once
// The program's start-up: reads the command line, keeps one running instance, makes the
// program-wide objects in their fixed order, shows the main window and carries out the
// command line; later starts hand their command lines to the running instance.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class classBoss;
class classCmdLine;
class classOSVer;
class classTrace;
class frmMain;
class InstanceChannel;
class DialogService;
class classFont;
class frmSplashCm;

namespace StartMDI {

enum class Course {
    Help,              // the help box was shown; the program ends
    HandedOff,         // another instance runs: the command line went to it
    NothingToHandOff,  // another instance runs and there was nothing to hand over
    UnloadAlone,       // "-U" alone with no instance running
    Running,           // the main window is up and start-up is complete
    Closed,            // the command line closed the program ("-P" with "-U")
};

// How long a handed-over print whose sender waits for it may be held by a window the user left
// open in the running program (a message or dialog) before its sender is told it failed.
constexpr int kHandOffModalLimitMs = 60 * 1000;

struct Options {
    QString serverName;          // the single-instance channel (empty: the user's own)
    int handOffDelayMs = 2000;   // wait before a later start hands its command over
    QString traceFolder;         // where the trace log goes (empty: the data folder)
    QLocale userLocale = QLocale::system();   // the user's region: formats and language scheme
    int splashShowMainMs = 3000;   // the splash shows the main window when start-up has not
    int splashMinimumMs = 5000;    // the splash's least time on screen
    int commandRetryMs = 100;      // a handed-over command waiting for a modal window looks again
    int handOffModalLimitMs = kHandOffModalLimitMs;   // see kHandOffModalLimitMs
    // Runs once the channel listens, before the command line's own job (tests: hand-overs that
    // reach the running start by construction).
    std::function<void(InstanceChannel&)> beforeOwnJob;
    // The dialogs the user answers, for a print without "-U" that goes on to the Welcome dialog
    // (none: the ones installed).
    DialogService* userDialogs = nullptr;
};

// Everything start-up made; the destructor tears it down in the reverse order.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Course course = Course::Running;
    QStringList created;   // program-wide objects made, in order
    QStringList unavailable;   // program-wide objects whose subsystem is not built yet
    QStringList shown;     // windows and boxes shown, in order ("help", "frmSplashCm", "frmMain")
    std::unique_ptr<classCmdLine> cmdLine;
    std::unique_ptr<classTrace> trace;
    std::unique_ptr<classOSVer> osVer;
    std::unique_ptr<frmSplashCm> splash;
    std::unique_ptr<classFont> font;   // the barcode fonts, registered for the run
    std::unique_ptr<frmMain> main;
    std::unique_ptr<InstanceChannel> channel;
    classBoss* boss = nullptr;   // the application controller (owned by the program-wide objects)
    bool bHandOffAcknowledged = false;
    // Print mode: the status of this start's own print job (handed off: the one the running
    // instance reported); other jobs the instance runs meanwhile keep theirs.
    int nPrintStatus = 1;
    bool bAtomDefs = false;   // the object defaults were set up (released at the end)
};

// The message of a later start whose command line the running instance did not acknowledge.
QString HandOffFailedText();
// The message of a later print start whose job's outcome never came back.
QString HandOffNoResultText();
// What a later print start hears when the window sWindow, left open in the running program, held
// its job past the limit (nLimitMs).
QString HandOffBusyText(const QString& sWindow, int nLimitMs);
// The exit status of the program for a finished start-up.
int ExitStatus(const Session& s, bool bPrintMode);
// The start-up sequence for the given arguments (without the program path).
std::unique_ptr<Session> Main(const QStringList& args, const Options& options = {});
// The program: runs Main on the arguments (the program path first) and the event loop while
// needed.
int Run(QStringList args, const Options& options = {});

// The command-line help text, and the box (True when it was shown: the program then ends).
QString CmdLineHelpText();
bool ShowCmdLineHelp(const classCmdLine& cmdLine);
// The title "Pellucor Veltrane (suffix)" for a "-V" suffix.
QString TitleWithSuffix(const QString& sSuffix);

// The Welcome step: when the option is on, the Welcome dialog and its choice. True when the
// dialog was shown.
bool ShowWelcome();

// The texts of the command-line switches, one accessor each, so that every test of a switch
// compares the same text.
QString GetCmdLineParamQuestion();
QString GetCmdLineParamH();
QString GetCmdLineParamHelp();
QString GetCmdLineParamT();
QString GetCmdLineParamQ();
QString GetCmdLineParamNoSplash();
QString GetCmdLineParamU();
QString GetCmdLineParamP();
QString GetCmdLineParamL();
QString GetCmdLineParamC();
QString GetCmdLineParamPW();
QString GetCmdLineParamFF1();
QString GetCmdLineParamFF2();
QString GetCmdLineParamFF3();
QString GetCmdLineParamFF4();
QString GetCmdLineParamFF5();
QString GetCmdLineParamFV1();
QString GetCmdLineParamFV2();
QString GetCmdLineParamFV3();
QString GetCmdLineParamFV4();
QString GetCmdLineParamFV5();
QString GetCmdLineParamODBC();
QString GetCmdLineParamV();
QString GetCmdLineParamEdt();

// Carries out a command line: opens the label files it names, or prints the first ("-P"). True
// when it did something; a lone "-U" sets bQuit and does nothing else.
bool ParseCommandLine(const classCmdLine& cmdLine, bool& bPrinting, bool& bQuit);
// A command handed over by a later start; True when it asks the program to close. A print
// command's status goes to *pStatus (0 for other commands).
bool LaunchThisCommand(const QString& sCommand, int* pStatus = nullptr);
// The files a command line names, resolved (a bare name from the working directory first):
// every token but "-U", "-Q", "-T", "-NoSplash" and "-edt", and "-V", "-ODBC" and "-PW" with
// their values; a switch the program does not know is a file name too.
QStringList CommandLineFiles(const classCmdLine& cmdLine);

// Opens each file through the document opener (app/AppServices.h), in order; when more than one
// opened, the document windows are cascaded. Returns how many opened. The command line, the
// Welcome dialog's recent file and dropped files all open through it.
int OpenFiles(const QStringList& files, bool bAddToRecent);
// Opens the dropped label files (names ending in "lab", any case) without adding them to the
// recent list; returns how many opened. More than one: the document windows are cascaded.
int OpenDroppedFiles(const QStringList& files);

// (The document opener is the app services': app/AppServices.h. Without one, opening a label
// answers that label documents are not available.)

// ---- printing from the command line ("-P"; StartMDI_print.cpp) ----
// (The printer and the no-printers check are the app services': app/AppServices.h.)
// Print mode: prints the first token as a label file with "-L", "-C", "-PW" and the filter
// pairs; the pairs stay for the prompts of later prints. True when it started the job or found
// no printer, False when there was no label file to print.
bool PrintFromCommandLine(const classCmdLine& cmdLine, bool& bPrinting);
// The outcome of the last print-mode command line: 0 printed; otherwise why it did not print.
int CmdLinePrintStatus();
// While set, a command line is carried out for a later start that waits for it: its print has
// nobody to answer a question.
void SetHandedOver(bool bHandedOver);
// Why a print command with "-ODBC" prints nothing (the switch is for opening labels).
QString OdbcWithPrintText();
// The number of a "-L" or "-C" value: its leading decimal number, halves to even, at least 1.
// Beyond nMax it throws VbError 6 (overflow).
int32_t CmdLineCount(const QString& sText, int32_t nMax);
// The path a command-line token names (quotes stripped; a bare name from the working folder,
// then the program folder).
QString PrepFName(const QString& sName);
// True when the arguments ask for print mode.
bool IsPrintMode(const QStringList& args);
// Connects printing to the program: the printing pieces, the progress and cancel window over the
// main window, and the command-line printer (the label opens in a window, prints, and closes).
void InstallPrinting(frmMain* main);
void UninstallPrinting();
// The command-line printer InstallPrinting registers.
int16_t PrintLabelFileInWindow(const QString& sPath, int32_t nLabels, int16_t nCopies);

}
