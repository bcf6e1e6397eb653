/*
 * Builds the list of example labels from a text metadata file, looks examples up by number and
 * turns their names into paths. LoadMetadata decodes the file and passes it to ReadDataFile, which
 * gathers the fields of a record line by line and appends an item at its <ENDROW>. m_bLoaded is
 * set after a reading that returned 0, so later loads return at once and a failed one can be
 * repeated. The ShowExamples functions share the examples folder, but not the list.
 */
#include "core/classEXPList.h"

#include "core/AppInfo.h"
#include "core/CoreDialogService.h"
#include "core/classTrace.h"
#include "platform/Codec1252.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
const QString kClass = QStringLiteral("classEXPList::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

bool startsWithNoCase(const QString& s, const QString& prefix) { return s.startsWith(prefix, Qt::CaseInsensitive); }
}

classEXPItem::classEXPItem() { trace(QStringLiteral("classEXPItem::Class_Initialize()")); }

void classEXPItem::Friend_EXP_InitData(const QString& sFileName, const QString& sDesc, bool bIsEDS, bool bIsQuickBooks,
                                       int16_t nID)
{
    m_sFileName = sFileName;
    m_sDesc = sDesc;
    m_bIsEDS = bIsEDS;
    m_bIsQuickBooks = bIsQuickBooks;
    m_nID = nID;
}

classEXPList::classEXPList() { trace(kClass + QStringLiteral("Class_Initialize()")); }

// The status is dropped here; a caller that must know the outcome uses LoadMetadata or IsLoaded.
void classEXPList::CacheData() { LoadMetadata(); }

QString classEXPList::ExamplesMetadataFile()
{
    return ShowExamples::GetExamplesFolder() + QStringLiteral("ExampleLabelsMetadata.idm");
}

int16_t classEXPList::LoadMetadata()
{
    if (m_bLoaded)
        return 0;
    const QString path = ExamplesMetadataFile();
    if (!QFileInfo(path).isFile())
        return kNoFile;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        const VbError e(75, f.errorString());
        DialogService::Current().MsgBox(PtText("ID_CLS_EXPLIST_FILE_ERROR") + QStringLiteral("  (") + path +
                                            QStringLiteral(")\r\n\r\n") + PtText("ID_ERROR_EQUALS") +
                                            QString::number(e.Number()) + u' ' + e.Description(),
                                        Vb::vbOKOnly, AppInfo::ProgramTitle());
        return static_cast<int16_t>(e.Number());
    }
    // Single-byte text of the Windows code page.
    QString text = Codec1252::Decode(f.readAll());
    // The stream reads straight from text rather than from a copy, so text must outlive it.
    QTextStream in(&text, QIODevice::ReadOnly);
    const int16_t status = ReadDataFile(in);
    if (status == 0)
        m_bLoaded = true;
    return status;
}

int16_t classEXPList::ReadDataFile(QTextStream& in)
{
    // Emptied first, so a repeated load cannot double the examples. Pointers handed out earlier by
    // Find end here.
    m_List.clear();
    int16_t nextID = 1;
    // These live outside the loop because one record is spread over several lines; they are reset
    // at each <ENDROW>.
    QString file, desc;
    bool bEDS = false, bQB = false;
    try {
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            // A prefix test in any case, so a line starting with "Remark" is skipped as well.
            if (line.isEmpty() || startsWithNoCase(line, QStringLiteral("rem")))
                continue;
            if (startsWithNoCase(line, QStringLiteral("<ENDROW>"))) {
                // A record without a file name or a description is dropped and uses up no ID: if
                // the second of three records lacks its description, the other two get IDs 1 and
                // 2. Fields still pending when the text ends are not added, since only <ENDROW>
                // closes a record.
                if (!file.isEmpty() && !desc.isEmpty())
                    AddExample(file, desc, bEDS, bQB, nextID++);
                file.clear();
                desc.clear();
                bEDS = bQB = false;
            } else if (startsWithNoCase(line, QStringLiteral("METADATA"))) {
                const QString value = KeywordValue(line, QStringLiteral("METADATA"));
                bool bHave = false;
                QString name;
                // The flags are overwritten by each METADATA line, while the file name changes
                // only if the line has one.
                ParseMetadataValue(value, bHave, name, bEDS, bQB);
                if (bHave)
                    file = name;
            } else if (startsWithNoCase(line, QStringLiteral("ID_Description"))) {
                desc = KeywordValue(line, QStringLiteral("ID_Description"));
            }
        }
    } catch (...) {
        const TraceErr e = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kClass + QStringLiteral("ReadDataFile()"), e);
        return static_cast<int16_t>(e.lNumber);
    }
    return 0;
}

void classEXPList::AddExample(const QString& sFileName, const QString& sDesc, bool bIsEDS, bool bIsQuickBooks,
                              int16_t nID)
{
    classEXPItem item;
    item.Friend_EXP_InitData(sFileName, sDesc, bIsEDS, bIsQuickBooks, nID);
    m_List.append(item);
}

void classEXPList::ParseMetadataValue(const QString& sValue, bool& bHaveFile, QString& sFileName, bool& bIsEDS,
                                      bool& bIsQuickBooks)
{
    // All outputs but sFileName are cleared before the early return, so an empty value cannot
    // carry over flags from before. sFileName keeps the caller's text unless a name is found.
    bHaveFile = false;
    bIsEDS = false;
    bIsQuickBooks = false;
    if (sValue.isEmpty())
        return;
    const QStringList parts = sValue.split(u'|');
    // Only the word TRUE, in any case, sets a flag; "1" or "yes" counts as false.
    const auto isTrue = [](const QString& s) { return s.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0; };
    // value(0) tolerates a missing part. For example, Box.lbl|TRUE|FALSE gives the name Box.lbl,
    // bIsEDS true and bIsQuickBooks false; Box.lbl alone leaves both flags false.
    if (const QString name = Unquote(parts.value(0)); !name.isEmpty()) {
        sFileName = name;
        bHaveFile = true;
    }
    if (parts.size() > 1)
        bIsEDS = isTrue(Unquote(parts[1]));
    if (parts.size() > 2)
        bIsQuickBooks = isTrue(Unquote(parts[2]));
}

QString classEXPList::KeywordValue(const QString& sLine, const QString& sKeyword, const QString& sSep)
{
    // Quotes may enclose the whole line or just the value, so they are taken off at each stage.
    // ID_Description = "Big box" first loses its last quote, then the keyword, then the blank
    // before "=", and after the separator the other quote, which leaves Big box.
    const QString line = Unquote(sLine);
    if (!startsWithNoCase(line, sKeyword))
        return QString();
    // The trimming must come before the separator test, or a blank in front of "=" would hide it.
    QString rest = Unquote(line.mid(sKeyword.size()));
    if (rest.startsWith(sSep))
        rest = Unquote(rest.mid(sSep.size()));
    return rest;
}

QString classEXPList::Unquote(const QString& s)
{
    QString t = s.trimmed();
    if (t.startsWith(u'"'))
        t.remove(0, 1);
    if (t.endsWith(u'"'))
        t.chop(1);
    return t.trimmed();
}

const classEXPItem* classEXPList::Find(int16_t nID) const
{
    // The pointer leads into m_List itself, so it holds only until the list is changed or read
    // again.
    const auto it = std::find_if(m_List.begin(), m_List.end(), [nID](const classEXPItem& e) { return e.ID() == nID; });
    return it == m_List.end() ? nullptr : &*it;
}

namespace ShowExamples {

QString GetExamplesFolder() { return Folders::ProgramFile(QStringLiteral("Examples")) + u'/'; }

QString GetThumbnailFileName(const QString& sExampleFile)
{
    // Box.lbl becomes Box_thumbnail.jpg. The lower bound of 0 matters for names under four
    // characters: left() with a negative count would return the whole name.
    return GetExamplesFolder() + sExampleFile.left(std::max<qsizetype>(0, sExampleFile.size() - 4)) +
           QStringLiteral("_thumbnail.jpg");
}

QString ExampleFilePath(const QString& sExampleFile)
{
    QString name = sExampleFile.trimmed();
    // Done before the checks below, so that "..\" is recognised as a step upwards on every
    // platform.
    name.replace(u'\\', u'/');
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return QString();
    const QString examples = QDir::cleanPath(GetExamplesFolder());
    const QString path = QDir::cleanPath(examples + u'/' + name);
    // cleanPath has already resolved "..", so a name that climbs out no longer starts with the
    // folder. The added slash keeps out a sibling folder whose name merely begins the same, such
    // as Examples2.
    if (!path.startsWith(examples + u'/'))
        return QString();
    // Links may lead elsewhere: the real place must be inside too. A missing file is left to
    // the opener's own message.
    const QFileInfo info(path);
    // canonicalFilePath follows links but is empty for a missing file; then the real path of the
    // parent folder stands in. If that is missing too, the link check is passed over and the path
    // is still returned.
    QString real = info.canonicalFilePath();
    if (real.isEmpty())
        if (const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath(); !parent.isEmpty())
            real = parent + u'/' + info.fileName();
    const QString folder = QFileInfo(examples).canonicalFilePath();
    if (!real.isEmpty() && !folder.isEmpty() && !real.startsWith(folder + u'/'))
        return QString();
    return path;
}

int16_t ShowExamplesDlg(bool bWizardMode)
{
    return FileNewWindows().Current().ShowExamples(bWizardMode).value_or(1);
}

QRectF FitThumbnail(double fWidth, double fHeight)
{
    double w = fWidth, h = fHeight;
    // Also keeps a zero side out of the divisions below.
    if (w <= 0 || h <= 0)
        return {};
    // A picture of 11790 by 3435 gets the scale min(0.5, 1) = 0.5 and becomes 5895 by 1717.5.
    // Smaller pictures are never enlarged.
    if (!(w < kPreviewWidth && h < kPreviewHeight)) {
        // Shrunk by the tighter of the two sides, so the picture never leaves the box.
        const double scale = std::min(kPreviewWidth / w, kPreviewHeight / h);
        w *= scale;
        h *= scale;
    }
    QRectF r(kPreviewLeft, kPreviewTop, w, h);
    // With the present constants a picture filling the box ends at 6015 and 3675, inside the
    // frame, so it is centred. The 5895 by 1717.5 example moves to left 120, top 1068.75.
    if (r.right() < kFrameWidth && r.bottom() < kFrameHeight)
        r.moveTopLeft(QPointF((kFrameWidth - w) / 2.0, (kFrameHeight - h) / 2.0));
    return r;
}
}
