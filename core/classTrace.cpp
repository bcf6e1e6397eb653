/*
 * Writes time-stamped lines to a rotating set of log files and to an optional trace window, and
 * reports errors in message boxes. Exceptions are first turned into a TraceErr; SysError then
 * builds the text, traces it and shows it, and Guarded and FatalSysError both go through SysError.
 * Opening or closing the file goes through updateFlag, which keeps g_bTraceOn in step with the
 * program-wide log. The flush count decides whether a line reaches the disk at once or waits for
 * the end of a hold.
 */
#include "core/ini.h"
#include "core/classTrace.h"

#include "core/AppInfo.h"
#include "core/CoreMsgBox.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/ResetToStart.h"
#include "platform/Settings.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <new>

classTrace* g_Trace = nullptr;
bool g_bTraceOn = false;

namespace {
// Part of the program-state reset: no program-wide log (the stand-in reports), logging off.
const bool kTraceReset = Services::ResetToStart(g_Trace, g_bTraceOn);
}

namespace {
const QString kCrLf2 = QStringLiteral("\r\n\r\n");
}

TraceErr TraceErr::FromVbError(const VbError& e)
{
    return TraceErr{e.Number(), e.Description(), e.Source()};
}

// Rethrows the stored exception to sort it by type. The bad_alloc handler has to stand before the
// one for std::exception, its base class, or it would never be reached. A null pointer gives error
// number 0.
TraceErr TraceErr::FromException(const std::exception_ptr& p)
{
    if (!p)
        return {};
    try {
        std::rethrow_exception(p);
    } catch (const VbError& e) {
        return FromVbError(e);
    } catch (const std::bad_alloc&) {
        return TraceErr{7, QStringLiteral("Out of memory"), AppInfo::ProductName()};
    } catch (const std::exception& e) {
        return TraceErr{51, QString::fromLocal8Bit(e.what()), AppInfo::ProductName()};
    } catch (...) {
        return TraceErr{51, QStringLiteral("Internal error"), AppInfo::ProductName()};
    }
}

TraceErr TraceErr::FromCurrentException() { return FromException(std::current_exception()); }

classTrace::classTrace(const QString& sFolder, bool bRestoreSavedState)
    : m_sFolder(sFolder.isEmpty() ? Folders::DataFolder() : sFolder)
{
    m_endProgram = [] { std::exit(EXIT_FAILURE); };
    if (bRestoreSavedState) {
        const QString saved = Settings::GetSetting(QString::fromLatin1(Settings::kProductName),
                                                   QString::fromLatin1(kSettingsSection),
                                                   QString::fromLatin1(kSettingsKey), QStringLiteral("0"));
        // Both spellings of a true value count as on; anything else leaves tracing off.
        if (saved == QLatin1String("-1") || saved.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            StartLog();
    }
}

classTrace::~classTrace()
{
    if (!m_bIsStandIn)
        SaveState();
    StopLog();
    if (g_Trace == this)
        g_Trace = nullptr;
}

classTrace& classTrace::Current()
{
    if (g_Trace)
        return *g_Trace;
    // Before start-up made the program-wide instance: reports are shown, nothing is logged.
    static classTrace* standIn = [] {
        auto* t = new classTrace(QDir::tempPath(), false);
        t->m_bIsStandIn = true;
        return t;
    }();
    return *standIn;
}

void classTrace::SetClock(std::function<QDateTime()> now) { m_now = std::move(now); }

void classTrace::SetEndProgramAction(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }

// An injected clock wins; without one the program's clock is used.
QDateTime classTrace::now() const { return m_now ? m_now() : Clock::Now(); }

bool classTrace::AreWeLogging() const { return m_file != nullptr; }

QString classTrace::LogFilePath(int n) const
{
    // The number is padded to three digits: 1 gives "LOG.001".
    return m_sFolder + QStringLiteral("/LOG.") + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

bool classTrace::StartLog()
{
    if (m_bIsStandIn)
        return false;
    // Closes the running log first, so that it can be renamed like the others; starting while
    // already logging therefore begins a new file.
    StopLog();
    QDir().mkpath(m_sFolder);
    QFile::remove(LogFilePath(kLogFiles));
    // Runs from the highest number down, because QFile::rename does not overwrite: 8 moves to the
    // freed 9, then 7 to the freed 8, until LOG.001 is free.
    for (int n = kLogFiles - 1; n >= 1; --n) {
        if (QFileInfo::exists(LogFilePath(n)))
            QFile::rename(LogFilePath(n), LogFilePath(n + 1));
    }
    // The log names files and sources: for its user only.
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser;
    auto f = std::make_unique<QFile>(LogFilePath(1));
    // The permissions given to open apply only to a newly created file; setPermissions covers one
    // that was still there. If either step fails, m_file stays null and logging stays off.
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate, own) || !f->setPermissions(own)) {
        updateFlag();
        CoreMsgBox::Show(QStringLiteral("The trace log '") + LogFilePath(1) + QStringLiteral("' could not be opened: ")
                             + f->errorString(),
                         CoreMsgBox::vbExclamation, AppInfo::ProgramTitle());
        return false;
    }
    // Handed over only once the file is open and restricted, since a non-null m_file is what
    // counts as logging.
    m_file = std::move(f);
    updateFlag();
    return true;
}

void classTrace::StopLog()
{
    if (m_file) {
        m_file->flush();
        m_file->close();
        m_file.reset();
    }
    updateFlag();
}

void classTrace::SetLogging(bool bOn)
{
    // An explicit switch makes the current state the one to be saved again.
    m_savedInstead.reset();
    if (bOn)
        StartLog();
    else
        StopLog();
}

void classTrace::ForceLogOn()
{
    m_savedInstead.reset();
    // Drops holds still open, so lines are flushed singly from here on. ReleaseFlush does not go
    // below 1, so their later releases do no harm.
    m_nFlushCount = 1;
    if (!AreWeLogging())
        StartLog();
}

void classTrace::ForceLogOnForPrint()
{
    const bool bWasOn = AreWeLogging();
    ForceLogOn();
    // Must follow ForceLogOn, which clears this value; the old state must be read before it, while
    // it is still unchanged.
    m_savedInstead = bWasOn;
}

void classTrace::SaveState() const
{
    // The state remembered by ForceLogOnForPrint takes precedence over the current one.
    ini::WriteIniValue(QString::fromLatin1(kSettingsSection), QString::fromLatin1(kSettingsKey),
                       m_savedInstead.value_or(AreWeLogging()));
}

namespace {
// "m/d h:mm:ss - " of the program's clock. The running clock's local time
// costs a time-zone look-up: its stamp is made once a second.
QString clockStamp()
{
    // A fixed clock bypasses the cache, whose key is the real time and says nothing about a fixed
    // one.
    if (Clock::IsFixed())
        return classTrace::LineText(Clock::Now(), QString());
    static qint64 second = -1;
    static QString stamp;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        stamp = classTrace::LineText(Clock::Now(), QString());
        second = now;
    }
    return stamp;
}
}

// The count rests at 1, meaning no hold. Two nested holds raise it to 3, and only the release that
// brings it back to 1 flushes.
void classTrace::HoldFlush() { ++m_nFlushCount; }

void classTrace::ReleaseFlush()
{
    if (m_nFlushCount > 1)
        --m_nFlushCount;
    if (m_nFlushCount <= 1 && m_file)
        m_file->flush();
}

void classTrace::updateFlag()
{
    if (!m_bIsStandIn)
        g_bTraceOn = AreWeLogging();
}

// Only minutes and seconds are padded: 5 March, 9:04:07 gives "3/5 9:04:07 - ".
QString classTrace::LineText(const QDateTime& when, const QString& sText)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("%1/%2 %3:%4:%5 - ")
               .arg(d.month())
               .arg(d.day())
               .arg(t.hour())
               .arg(t.minute(), 2, 10, QLatin1Char('0'))
               .arg(t.second(), 2, 10, QLatin1Char('0'))
        + sText;
}

void classTrace::Log(const QString& sInMsg)
{
    const bool window = IsTraceWindowShown();
    if (!m_file && !window)
        return;
    // The cached stamp serves the normal clock only; an injected clock is asked for every line.
    const QString line = (m_now ? LineText(m_now(), QString()) : clockStamp()) + sInMsg;
    if (m_file) {
        m_file->write(line.toUtf8());
        m_file->write("\n");
        if (m_nFlushCount <= 1)
            m_file->flush();
    }
    if (window) {
        // A line of 200 characters reaches the window as pieces of 78, 78 and 44.
        for (qsizetype i = 0; i < line.size(); i += 78)
            m_pWindow->AddTracePiece(line.mid(i, 78));
    }
}

void classTrace::TError(const QString& sMsg)
{
    Log(QStringLiteral("<<ERROR>> ") + sMsg);
    // Flushed even during a hold, so the error is not left in the buffer if the program dies.
    if (m_file)
        m_file->flush();
}

QString classTrace::ErrorTitle() { return AppInfo::ProgramTitle() + QStringLiteral("- Error"); }

QString classTrace::LogicErrTitle() { return AppInfo::ProgramTitle() + QStringLiteral("- Software Logic Error"); }

QString classTrace::SysErrorText(const QString& sMsg, const TraceErr& err, const QString& sAddlMsg)
{
    // Gives "SystemError=11 Division by zero (source)", then the trimmed additional text if there
    // is any, then "[Details: ...]" with the place, parted by blank lines.
    QString s = QStringLiteral("SystemError=") + QString::number(err.lNumber) + QLatin1Char(' ') + err.sDescription
        + QStringLiteral(" (") + err.sSource + QLatin1Char(')');
    const QString addl = sAddlMsg.trimmed();
    if (!addl.isEmpty())
        s += kCrLf2 + addl;
    s += kCrLf2 + QStringLiteral("[Details: ") + sMsg + QLatin1Char(']');
    return s;
}

QString classTrace::LogicErrText(const QString& sModule, const QString& sRoutine, const QString& sMsg)
{
    return QStringLiteral("SOFTWARE LOGIC ERROR, PLEASE CONTACT MANUFACTURER - ") + kCrLf2
        + QStringLiteral("Occurred At:   Module - ") + sModule + QStringLiteral("   Routine - ") + sRoutine + kCrLf2
        + QStringLiteral("[Details:  ") + sMsg + QStringLiteral(" ]");
}

void classTrace::SysError(const QString& sMsg, bool bShow, const QString& sAddlMsg)
{
    SysError(sMsg, TraceErr::FromCurrentException(), bShow, sAddlMsg);
}

void classTrace::SysError(const QString& sMsg, const TraceErr& err, bool bShow, const QString& sAddlMsg)
{
    const QString text = SysErrorText(sMsg, err, sAddlMsg);
    if (g_bTraceOn || IsTraceWindowShown())
        TError(text);
    // While one box is open, a further error is still traced but opens no second box.
    if (bShow && !m_bInReport) {
        m_bInReport = true;
        CoreMsgBox::Show(text, CoreMsgBox::vbCritical, ErrorTitle());
        m_bInReport = false;
    }
}

bool classTrace::Guarded(const QString& sPlace, const std::function<void()>& f, TraceErr* pErr) noexcept
{
    try {
        f();
        return true;
    } catch (...) {
        // Taken before the report, so that pErr gets the original error even when reporting it
        // fails.
        TraceErr err = TraceErr::FromCurrentException();
        // The function is noexcept, so an exception leaving the report would end the program;
        // hence the inner try.
        try {
            Current().SysError(sPlace, err);
        } catch (...) {
            // The report itself failed (no memory, a broken log): nothing more can be told.
        }
        if (pErr)
            *pErr = std::move(err);
        return false;
    }
}

void classTrace::LogicErr(const QString& sModule, const QString& sRoutine, const QString& sMsg, bool bShow)
{
    const QString text = LogicErrText(sModule, sRoutine, sMsg);
    if (g_bTraceOn || IsTraceWindowShown()) {
        Log(text);
        // Log does not flush during a hold, so the report is flushed here, as TError does for
        // system errors.
        if (m_file)
            m_file->flush();
    }
    if (bShow && !m_bInReport) {
        m_bInReport = true;
        CoreMsgBox::Show(text, CoreMsgBox::vbCritical, LogicErrTitle());
        m_bInReport = false;
    }
}

void classTrace::FatalSysError(const QString& sName)
{
    FatalSysError(sName, TraceErr::FromCurrentException());
}

void classTrace::FatalSysError(const QString& sName, const TraceErr& err)
{
    // The user sees the error before the program ends; the abort line comes last in the log, and
    // EndProgram flushes it even during a hold.
    SysError(QStringLiteral("<FATAL ERROR> ") + sName, err, true);
    Log(QStringLiteral("*** ABORTING ***"));
    EndProgram();
}

void classTrace::EndProgram()
{
    if (m_file)
        m_file->flush();
    // The default action exits with a failure code. A replaced action may return, and then control
    // goes back to the caller.
    if (m_endProgram)
        m_endProgram();
}

void classTrace::ShowPlainError(const QString& sText)
{
    if (g_bTraceOn || IsTraceWindowShown())
        Log(sText);
    CoreMsgBox::Show(sText, CoreMsgBox::vbOKOnly, AppInfo::ProgramTitle());
}

// The pointer is used for later lines, so a window must be unregistered with nullptr before it is
// destroyed.
void classTrace::SetTraceWindow(ITraceWindow* pWindow) { m_pWindow = pWindow; }

// A registered but hidden window counts as none and gets no lines.
bool classTrace::IsTraceWindowShown() const { return m_pWindow && m_pWindow->IsTraceWindowShown(); }
