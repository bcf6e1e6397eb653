#pragma once
// The trace log (LOG.001 to LOG.009 in the data folder) and the program's one
// error reporter: SysError, LogicErr and FatalSysError.

#include <QDateTime>
#include <QFile>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class VbError;

// The modeless trace window as the trace log sees it; the UI registers one.
class ITraceWindow {
public:
    virtual ~ITraceWindow() = default;
    virtual bool IsTraceWindowShown() const = 0;
    virtual void ShowTraceWindow(bool bShow) = 0;
    // One piece of a line, at most 78 characters.
    virtual void AddTracePiece(const QString& sPiece) = 0;
};

// The error being reported: VB's Err.Number, Err.Description and Err.Source.
struct TraceErr {
    int32_t lNumber = 0;
    QString sDescription;
    QString sSource;

    static TraceErr FromVbError(const VbError& e);
    // The exception in flight (inside a catch block); an empty error outside one.
    static TraceErr FromCurrentException();
    static TraceErr FromException(const std::exception_ptr& p);
};

class classTrace {
public:
    // Number of log files kept: LOG.001 (newest) to LOG.009.
    static constexpr int kLogFiles = 9;
    // Settings section and key of the saved on/off state.
    static constexpr const char* kSettingsSection = "Trace_Log";
    static constexpr const char* kSettingsKey = "TraceOn";

    // Restores the saved tracing state (starts tracing when it was on).
    // sFolder: where the log files live (the data folder when empty).
    explicit classTrace(const QString& sFolder = {}, bool bRestoreSavedState = true);
    // Saves the on/off state and closes the log.
    ~classTrace();
    classTrace(const classTrace&) = delete;
    classTrace& operator=(const classTrace&) = delete;

    // The program-wide instance (g_Trace), or a quiet stand-in when none exists yet.
    static classTrace& Current();

    // Test seams: the clock of the line stamps and the action that ends the program.
    void SetClock(std::function<QDateTime()> now);
    void SetEndProgramAction(std::function<void()> endProgram);

    // True while the log file is open.
    bool AreWeLogging() const;
    // Rotates LOG.001..LOG.008 one number up (LOG.009 is dropped) and begins a new LOG.001.
    bool StartLog();
    void StopLog();
    // Switches tracing on or off (the menu command).
    void SetLogging(bool bOn);
    // Starts tracing when it is off (the -T switch); every line is flushed.
    void ForceLogOn();
    // The same for a command-line print, which always leaves its trace; the state saved at the
    // end stays the user's own (what it was before), unless tracing is switched meanwhile.
    void ForceLogOnForPrint();
    // Saves the on/off state to the settings store.
    void SaveState() const;

    // While a hold is on (a print job), lines are written without a flush
    // each; an error line still flushes at once, and the last release
    // flushes what was written.
    void HoldFlush();
    void ReleaseFlush();
    class FlushHold {
    public:
        explicit FlushHold(classTrace& trace) : m_trace(trace) { m_trace.HoldFlush(); }
        ~FlushHold() { m_trace.ReleaseFlush(); }
        FlushHold(const FlushHold&) = delete;
        FlushHold& operator=(const FlushHold&) = delete;

    private:
        classTrace& m_trace;
    };

    // Writes "m/d h:mm:ss - text" to the log and, in pieces of 78 characters, to the trace window.
    void Log(const QString& sInMsg);
    // Log with "<<ERROR>> " in front.
    void TError(const QString& sMsg);

    // Reports the error in flight (inside a catch block) under the place text sMsg.
    void SysError(const QString& sMsg, bool bShow = true, const QString& sAddlMsg = {});
    // Reports a given error.
    void SysError(const QString& sMsg, const TraceErr& err, bool bShow = true, const QString& sAddlMsg = {});
    void LogicErr(const QString& sModule, const QString& sRoutine, const QString& sMsg, bool bShow = true);
    // Reports the error in flight as fatal, traces "*** ABORTING ***" and ends the program.
    void FatalSysError(const QString& sName);
    void FatalSysError(const QString& sName, const TraceErr& err);

    // Runs a handler, or one step of a procedure that goes on after a failing step: an exception
    // it lets out is reported under the place text sPlace (SysError) and goes no further. False
    // when it failed; pErr, when given, takes the error reported.
    static bool Guarded(const QString& sPlace, const std::function<void()>& f, TraceErr* pErr = nullptr) noexcept;

    // Runs the end-program action (the program ends; tests inject their own).
    void EndProgram();

    // A message box with the given text and the program title (no frame), also traced.
    void ShowPlainError(const QString& sText);

    // The report texts.
    static QString SysErrorText(const QString& sMsg, const TraceErr& err, const QString& sAddlMsg = {});
    static QString LogicErrText(const QString& sModule, const QString& sRoutine, const QString& sMsg);
    // "m/d h:mm:ss - text"
    static QString LineText(const QDateTime& when, const QString& sText);
    static QString ErrorTitle();      // program title + "- Error"
    static QString LogicErrTitle();   // program title + "- Software Logic Error"

    QString LogFolder() const { return m_sFolder; }
    QString LogFilePath(int n) const;

    // The trace window, registered by the UI (not owned).
    void SetTraceWindow(ITraceWindow* pWindow);
    ITraceWindow* TraceWindow() const { return m_pWindow; }
    bool IsTraceWindowShown() const;

private:
    void updateFlag();
    QDateTime now() const;

    QString m_sFolder;
    std::unique_ptr<QFile> m_file;
    std::function<QDateTime()> m_now;
    std::function<void()> m_endProgram;
    ITraceWindow* m_pWindow = nullptr;
    int m_nFlushCount = 1;
    bool m_bIsStandIn = false;
    std::optional<bool> m_savedInstead;   // the state to save in place of the current one
    bool m_bInReport = false;
};

// The program-wide trace log; created at start-up after the command line is read.
extern classTrace* g_Trace;
// True while the trace log is open; callers build trace texts only while it is set.
extern bool g_bTraceOn;
