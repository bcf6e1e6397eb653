/*
 * Finds help pages by number, keyword or search words and opens them, and also supplies Codabar
 * check digits, temporary file names and the colour choice. For help, a request is first resolved
 * to the path of an HTML page, with pages in the program folder taking the place of built-in ones
 * of the same name, and then passed to one routine that opens it. The built-in pages have to be
 * registered before they are looked for, which the lookup helpers see to themselves. Failures go
 * to the trace log or a message box.
 */
#include "core/Globals2.h"
#include "core/HelpViewer.h"

#include "barform/barform32.h"
#include "core/CoreDialogService.h"
#include "core/CoreMsgBox.h"
#include "core/CoreUrl.h"
#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "platform/Codec1252.h"
#include "platform/Folders.h"
#include "text/PtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <QUrl>

// The help pages built into the program (a resource of a static library is not linked in
// until it is named).
static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace Globals2 {

// Works out a modulo 10 digit over positions 2 to 14, counted from 1, and returns it alone.
// Position 1 is skipped. With 7 and 4 at positions 2 and 3 and zeros after them, the sum is 5 + 4
// = 9 and the result is "1".
QString fn_CodabarChkDigit1(const QString& sText)
{
    if (sText.size() <= 12)
        return QString();
    int sum = 0;
    for (int pos = 2; pos <= 14; ++pos) {
        // A text of 13 characters has no position 14; the null character used in its place fails
        // the digit test and is reported like any other non-digit.
        const QChar c = pos <= sText.size() ? sText[pos - 1] : QChar();
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            // The character adds nothing; the calculation goes on after the report.
            classTrace::Current().SysError(QStringLiteral("Globals2::") + QStringLiteral("fn_CodabarChkDigit1()"),
                                           TraceErr{13, QStringLiteral("Type mismatch"), AppInfo::ProductName()});
            continue;
        }
        const int d = c.unicode() - '0';
        // Digits at even positions are doubled and the digits of the product added: 7 gives 14,
        // and 1 + 4 = 5, the same as 2 * 7 - 9.
        if (pos % 2 == 0)
            sum += d >= 5 ? 2 * d - 9 : 2 * d;
        else
            sum += d;
    }
    // Looks for the first multiple of ten that is not below the sum. Thirteen positions of at most
    // 9 add up to 117, so the search ends at 120 at the latest.
    for (int ten = 10; ten <= 1000; ten += 10)
        if (ten >= sum)
            return QString::number(ten - sum);
    return QString();
}

// Puts the check character in front of the last character, which is the stop character: "A1234B"
// with check character 5 becomes "A12345B". If the library reports an error, the data comes back
// unchanged, so the caller cannot tell this from the result except by its length.
QString fn_CodabarChkDigit(const QString& sData)
{
    if (sData.isEmpty())
        return sData;
    QByteArray buf = Codec1252::Encode(sData);
    // The terminating zero is made part of the array so that the size passed to the library counts
    // it.
    buf.append('\0');
    const int32_t r = BC_GetCheckDigit(3, buf.data(), static_cast<int32_t>(buf.size()));
    if (r < 0) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("fn_CodabarChkDigit() failed, returned error = ")
                                      + QString::number(r));
        return sData;
    }
    // A result that is not negative is a character code, so it is decoded as one byte and not
    // written out as a number.
    const QString check = Codec1252::Decode(QByteArray(1, static_cast<char>(r)));
    return sData.left(sData.size() - 1) + check + sData.right(1);
}

QString fn_MyNextTmpFile(const QString& sPrefix)
{
    classTrace& trace = classTrace::Current();
    const QString folder = Folders::TempFolder();
    // A missing temporary folder is treated as fatal: the user is told and the program is ended.
    // The empty return covers the case that EndProgram() comes back.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        if (g_bTraceOn)
            trace.Log(QStringLiteral("fn_MyNextTmpFile() :: GetTempPath() returned a fatal error.  Aborting..."));
        CoreMsgBox::Show(QStringLiteral("...") + PtText("ID_BAS_GLOBALS2_FAILED_TO_GET_WIN_DIR"),
                         CoreMsgBox::vbCritical, AppInfo::ProgramTitle());
        trace.EndProgram();
        return QString();
    }
    // At most three characters of the prefix are used, so "report" becomes "rep" and longer
    // prefixes can coincide.
    const QString path = Folders::TempFileName(sPrefix.left(3), QStringLiteral(".tmp"));
    if (path.isEmpty()) {
        if (g_bTraceOn)
            trace.Log(QStringLiteral("fn_MyNextTmpFile() :: GetTempFileName() returned a fatal error.  Aborting"));
        CoreMsgBox::Show(QStringLiteral("...") + PtText("ID_GETTEMPPATH_FAILED"), CoreMsgBox::vbCritical,
                         AppInfo::ProgramTitle());
        trace.EndProgram();
        return QString();
    }
    if (g_bTraceOn)
        trace.Log(QStringLiteral("fn_MyNextTmpFile() ") + path);
    return path;
}

QString GetResourceFolder() { return Folders::ProgramFolder() + QStringLiteral("/PtResource/"); }

namespace {
void initHelpPages()
{
    // The static makes the registration run once, however many lookups follow. Code that reads
    // from ":/help" must have passed through here, or the built-in pages may not be found.
    static const bool done = [] {
        initHelpResources();
        return true;
    }();
    (void)done;
}

// A page of the help: the program folder's help folder first (an installation may add or
// replace pages), then the pages built into the program.
QString helpPage(const QString& sName)
{
    initHelpPages();
    const QString local = Folders::ProgramFolder() + QStringLiteral("/help/") + sName + QStringLiteral(".html");
    if (QFileInfo::exists(local))
        return local;
    const QString builtIn = QStringLiteral(":/help/") + sName + QStringLiteral(".html");
    // An empty result means that neither place has the page; callers use it to try their next
    // choice.
    return QFileInfo::exists(builtIn) ? builtIn : QString();
}

// Falls back to page "0", the contents. The result can still be empty if that page does not exist
// either.
QString orContents(const QString& page) { return page.isEmpty() ? helpPage(QStringLiteral("0")) : page; }

// Every help page by name: those built in, replaced or added to by the program folder's.
QMap<QString, QString> allHelpPages()
{
    initHelpPages();
    QMap<QString, QString> pages;
    // The order matters: insert() replaces an entry with the same name, so the program folder has
    // to come second for its pages to win, as in helpPage().
    for (const QString& folder : {QStringLiteral(":/help"), Folders::ProgramFolder() + QStringLiteral("/help")})
        for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.html")}, QDir::Files))
            pages.insert(f.completeBaseName(), f.filePath());
    return pages;
}

QString readPage(const QString& path)
{
    QFile f(path);
    // A page that cannot be read counts as empty, so searches pass over it without an error.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A page also serves the topics its <meta name='topics' content='N N ...'> names (the pages of
// a window that share one topic).
QString pageServingTopic(const QString& sTopic)
{
    static const QRegularExpression meta(QStringLiteral("<meta\\s+name=['\"]topics['\"]\\s+content=['\"]([^'\"]*)['\"]"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QString& path : allHelpPages()) {
        const QRegularExpressionMatch m = meta.match(readPage(path));
        // The list is split and whole entries are compared, so topic 12 is not found in "112 120".
        // If several pages name the topic, the first in name order is taken.
        if (m.hasMatch() && m.captured(1).split(u' ', Qt::SkipEmptyParts).contains(sTopic))
            return path;
    }
    return {};
}

// The page the help's index gives for a keyword (its entries compared without case).
QString pageIndexedAs(const QString& sKeyword)
{
    // Index entries must be written exactly in this form, with single quotes and a plain page
    // name; an entry laid out differently is not found.
    static const QRegularExpression entry(QStringLiteral("<li><a href='([^'/]+)\\.html'>([^<]*)</a></li>"));
    const QString key = sKeyword.trimmed();
    for (const QRegularExpressionMatch& m : entry.globalMatch(readPage(helpPage(QStringLiteral("index"))))) {
        if (m.captured(2).compare(key, Qt::CaseInsensitive) == 0)
            return helpPage(m.captured(1));
    }
    return {};
}

// Tries the program's own help window first and the browser second. A built-in page, whose path
// starts with a colon, exists inside the program alone, so a browser could not open it and the
// failure is logged under sPlace.
void openHelpPage(const QString& page, const QString& sPlace)
{
    if (CoreDialogs().Current().ShowHelp(page))
        return;
    // Without a help window (no main window yet): the page in the desktop's browser.
    if (page.startsWith(u':') || !CoreUrl::Open(QUrl::fromLocalFile(page)))
        classTrace::Current().SysError(
            sPlace, TraceErr{5, QStringLiteral("The help page could not be opened: ") + page, AppInfo::ProductName()});
}
}

QString HelpPageForID(int32_t nHelpID)
{
    const QString topic = QString::number(nHelpID);
    const QString own = helpPage(topic);
    // Three steps: the page named after the number, then a page that lists the number among its
    // topics, then the contents. The slower search through the pages runs just when the first step
    // finds nothing.
    return orContents(own.isEmpty() ? pageServingTopic(topic) : own);
}

QList<HelpHit> SearchHelp(const QString& sWords)
{
    const QStringList words = sWords.simplified().split(u' ', Qt::SkipEmptyParts);
    QList<HelpHit> hits;
    // Needed because all_of() is true for an empty list: without it, a blank search would return
    // every page.
    if (words.isEmpty())
        return hits;
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nav(QStringLiteral("<p class='nav'>.*?</p>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    for (const QString& path : allHelpPages()) {
        const QString html = readPage(path);
        // The words of the page as shown, without its navigation line.
        QTextDocument doc;
        // The navigation line is removed from a copy, since remove() changes the string and the
        // title is still to be read from html.
        doc.setHtml(QString(html).remove(nav));
        const QString text = doc.toPlainText();
        // All the words must occur, in any order, and parts of words count: "print" also finds
        // "printer".
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&](const QString& w) { return text.contains(w, Qt::CaseInsensitive); });
        if (!all)
            continue;
        const QRegularExpressionMatch m = title.match(html);
        QTextDocument t;
        // Setting the title as HTML turns entities such as &amp; into the characters they stand
        // for. A page without a title is listed under its file name.
        t.setHtml(m.hasMatch() ? m.captured(1) : QFileInfo(path).completeBaseName());
        hits.append({path, t.toPlainText()});
    }
    std::sort(hits.begin(), hits.end(), [](const HelpHit& a, const HelpHit& b) {
        return QString::localeAwareCompare(a.sTitle, b.sTitle) < 0;
    });
    return hits;
}

QString HelpPageForKeyword(const QString& sKeyword)
{
    QString name;
    // Builds a page name from the keyword: "Print Setup" becomes "print_setup". Slashes and dots
    // turn into underscores too, so a keyword cannot lead to another folder.
    for (QChar c : sKeyword.trimmed().toLower())
        name.append(c.isLetterOrNumber() ? c : QLatin1Char('_'));
    if (name.isEmpty())
        name = QStringLiteral("index");
    const QString named = helpPage(name);
    // The index is searched with the keyword as given, because its entries hold readable text and
    // not page names.
    return named.isEmpty() ? orContents(pageIndexedAs(sKeyword)) : named;
}

void ShowHelpDlgID(int32_t nHelpID)
{
    // The second text is the place named in the log if the page cannot be opened.
    openHelpPage(HelpPageForID(nHelpID), QStringLiteral("ShowHelpDlgID - ") + QString::number(nHelpID));
}

void ShowHelpDlg(const QString& sKeyword)
{
    openHelpPage(HelpPageForKeyword(sKeyword), QStringLiteral("ShowHelpDlg - ") + sKeyword);
}
}

#include "platform/DialogService.h"

namespace Globals2 {
int32_t ShowClrComDlg(int32_t lStartColor, bool& bCancelled)
{
    // Set before the dialog runs and cleared once a colour has come back, so a dismissed dialog
    // leaves it true and the caller gets its start colour back.
    bCancelled = true;
    const std::optional<uint32_t> c = DialogService::Current().ChooseColor(static_cast<uint32_t>(lStartColor));
    if (!c)
        return lStartColor;
    bCancelled = false;
    return static_cast<int32_t>(*c);
}
}
