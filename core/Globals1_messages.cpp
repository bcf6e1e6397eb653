// Messages, the draw-error dialog, file deletion, dates and version text of Globals1.
#include "core/Globals1.h"

#include "core/AppInfo.h"
#include "core/CoreMsgBox.h"
#include "core/DrawErrorDialog.h"
#include "core/classOSVer.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "barform/barform32.h"
#include "barpaint/barpaint32.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/ServiceHook.h"
#include "platform/Vb.h"
#include "text/PtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Globals1 {
namespace {
const QString kCrLf = QStringLiteral("\r\n");

// The last drawing error shown: program state, forgotten by the program-state reset.
struct DrawErrorMemory {
    QString sLastMsg;
    // The moment the dialog was closed, not opened, so time spent reading it does not count
    // towards the repeat limit.
    QDateTime lastClosed;
    // False until a dialog has been shown. Without it, an empty message would match the empty
    // sLastMsg of a fresh memory and be held back.
    bool bAny = false;
};
// Access goes through this function so that the memory and its reset hook are set up together on
// first use.
DrawErrorMemory& drawErrorMemory()
{
    static DrawErrorMemory m;
    // The comma expression registers the reset once, when the static is initialised, and yields
    // true just to give it a value. The lambda needs no capture because m is static.
    static const bool registered = (Services::OnReset([] { m = DrawErrorMemory{}; }), true);
    (void)registered;
    return m;
}
}

QString BoundObjectsResetText(const QString& sList)
{
    // The sentence is put together from pieces in a fixed order: a heading, a blank line, the text
    // of value source 0, "rather than", the text of source 5, a colon, a blank line and the list
    // in parentheses. Translations of the pieces have to fit that word order.
    return PtText("ID_BAS_GLOBALS1_FYI") + kCrLf + kCrLf + PtText("ID_BAS_GLOBALS1_SELECTED_OBJ_BEING_DELETED")
        + QStringLiteral(" '") + fnbSVTypeStr(0) + QStringLiteral("' ") + PtText("ID_BAS_GLOBALS1_RATHER_THAN")
        + QStringLiteral(" '") + fnbSVTypeStr(5) + QStringLiteral("' ") + mod_Chars::LocalizedColon() + kCrLf + kCrLf
        + QStringLiteral("(") + sList + QStringLiteral(")");
}

void fnbMsgBoundObjectsReset(const QString& sName, const QString& sList)
{
    // The name is accepted but does not appear in the message.
    Q_UNUSED(sName);
    CoreMsgBox::Show(BoundObjectsResetText(sList), CoreMsgBox::vbInformation, AppInfo::ProgramTitle());
}

void fnbMsgEditingMode()
{
    CoreMsgBox::Show(QStringLiteral("This feature is not available for the editing mode!"), CoreMsgBox::vbOKOnly,
                     QStringLiteral("Label File Editing"));
}

void fnbMsgNotAvailableYet(const QString& sFeature)
{
    CoreMsgBox::Show(
        QStringLiteral("This command is not available yet: %1 cannot be used in this version.").arg(sFeature),
        CoreMsgBox::vbOKOnly | CoreMsgBox::vbInformation, AppInfo::ProgramTitle());
}

// Shows a drawing error unless it has just been shown, so that a drawing repeated many times does
// not bring up the same box again and again. Callers must be ready for 0, which means that no
// dialog appeared and no button was chosen.
int16_t fnbShowDrawError(const QString& sTitle, const QString& sMsg, int16_t nError, bool bIncludeDontShow,
                         const QString& sMore, int16_t nButtonType)
{
    // Waiting events are handled before the memory and the clock are read, so whatever they set
    // off is already taken into account in the repeat test. Without an application object there is
    // no event queue to serve.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    DrawErrorMemory& mem = drawErrorMemory();
    const QDateTime now = Clock::Now();
    // Whole seconds are compared: 1999 ms divides to 1 and is held back, 2000 ms gives 2 and is
    // shown. The message text alone decides; another title or error number with the same text
    // still counts as a repeat.
    if (mem.bAny && sMsg == mem.sLastMsg && mem.lastClosed.msecsTo(now) / 1000 < 2)
        return 0;

    DrawErrorRequest req;
    req.sCaption = AppInfo::ProgramTitle() + QLatin1Char(' ') + sTitle;
    req.sMsg = sMsg;
    req.nError = nError;
    req.bIncludeDontShow = bIncludeDontShow;
    req.sMore = sMore;
    req.nButtonType = nButtonType;
    const int16_t result = DrawErrorDialog::Show(req);

    // Written after the dialog returns, with the clock read anew, since "now" dates from before it
    // opened. A repeat that was held back does not get here and so does not lengthen the pause.
    mem.sLastMsg = sMsg;
    mem.lastClosed = Clock::Now();
    mem.bAny = true;
    return result;
}

void ResetDrawErrorMemory() { drawErrorMemory() = DrawErrorMemory{}; }

int16_t fnbKillFile(const QString& sPath, const QString& vCaller)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("fnbKillFile() '") + sPath + QStringLiteral("'"));
    const QFileInfo fi(sPath);
    // exists() follows links, so a link whose target is gone looks missing. The second test lets
    // such a link go on to be removed.
    if (!fi.exists() && !fi.isSymLink())
        return 0;
    TraceErr err;
    // A folder is refused without an attempt to delete it, and gets a different error number from
    // a file that could not be removed.
    if (fi.isDir()) {
        err = TraceErr{75, QStringLiteral("Path/File access error"), AppInfo::ProductName()};
    } else {
        QFile f(sPath);
        if (f.remove())
            return 0;
        // Whatever made the removal fail, the caller sees number 70.
        err = TraceErr{70, QStringLiteral("Permission denied"), AppInfo::ProductName()};
    }
    // The caller's name leads the text, so the log shows who wanted the file deleted.
    classTrace::Current().SysError(vCaller + QStringLiteral("  Error occurred while trying to delete the file '") + sPath
                                       + QStringLiteral("'"),
                                   err);
    return static_cast<int16_t>(err.lNumber);
}

void fnbKillTempFiles_Pic(bool bTrace)
{
    // Only the program's own temporary folder is ever swept.
    const QString folder = Folders::TempFolder();
    if (bTrace && g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("fnbKillTempFiles_Pic() ") + folder + QStringLiteral("/vtb*.*"));
    // Must come before the QDir is made: an empty path there means the current folder, and its
    // files would be swept instead.
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    // The names are collected before the first deletion, so removing files does not disturb the
    // loop. Hidden files are included, subfolders are not.
    const QStringList names = dir.entryList(QStringList{QStringLiteral("vtb*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        // Checked again for each path just before it is deleted; a path that is not in the
        // temporary folder is passed over silently.
        if (!Folders::IsInTempFolder(path))
            continue;
        // A file that cannot be removed brings up a box of its own, and the loop goes on with the
        // next one.
        if (!QFile::remove(path))
            CoreMsgBox::Show(QStringLiteral("fnbKillTempFiles_Pic(): error=70 Permission denied: ") + path,
                             CoreMsgBox::vbOKOnly, AppInfo::ProgramTitle());
    }
}

QString fnbDateTimeStr(int16_t nPart, int16_t nDateFormat, int16_t nTimeFormat, int16_t nYearOffset,
                       int16_t nMonthOffset, int16_t nDayOffset)
{
    static const char* const dateFormats[] = {"Long Date", "Medium Date", "Short Date"};
    static const char* const timeFormats[] = {"Long Time", "Medium Time", "Short Time"};
    // The clock is read once, so date and time come from the same moment even when the call falls
    // around midnight.
    const QDateTime now = Clock::Now();
    const QDate today = now.date();
    // The offsets are added without any carrying: the 30th with an offset of 5 asks for day 35,
    // and month 12 with an offset of 2 asks for month 14. DateSerial has to bring these into
    // range. The time of day takes no offset.
    const QDateTime date = Vb::DateSerial(today.year() + nYearOffset, today.month() + nMonthOffset,
                                          today.day() + nDayOffset);
    // An unknown format gives an empty part instead of an error. In the combined forms the space
    // stays, so a missing date leaves the time with a space in front.
    const QString sDate = (nDateFormat >= 0 && nDateFormat <= 2)
        ? Vb::Format(date, QString::fromLatin1(dateFormats[nDateFormat]))
        : QString();
    const QString sTime = (nTimeFormat >= 0 && nTimeFormat <= 2)
        ? Vb::Format(now, QString::fromLatin1(timeFormats[nTimeFormat]))
        : QString();
    switch (nPart) {
    case 0:
        return sDate;
    case 1:
        return sTime;
    case 2:
        return sDate + QLatin1Char(' ') + sTime;
    case 3:
        return sTime + QLatin1Char(' ') + sDate;
    default:
        return QString();
    }
}

QString fnbInternalVersionStr()
{
    QString s;
    s += AppInfo::ProgramTitle() + QStringLiteral(" ") + AppInfo::VersionText() + kCrLf;
    s += QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) + kCrLf;
    s += classOSVer().GetInfoString() + kCrLf;
    s += QStringLiteral("barpaint32 ") + QString::number(BARPNT_VersionMajor()) + QLatin1Char('.')
        + QString::number(BARPNT_VersionMinor()) + QLatin1Char('.') + QString::number(BARPNT_VersionRevision()) + kCrLf;
    // The last line has no line break after it; the lines before it each end with one.
    s += QStringLiteral("barform32 ") + QString::number(SYMQ_VersionMajor()) + QLatin1Char('.')
        + QString::number(SYMQ_VersionMinor()) + QLatin1Char('.') + QString::number(SYMQ_VersionRevision());
    return s;
}
}
