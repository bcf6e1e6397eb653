/*
 * Registers font files with Qt for this process and remembers what was registered, so that it can
 * be taken away again. AddFnt appends an entry holding Qt's id for each file that yields families,
 * and RemoveAll sends the entries through RemoveFnt, which needs that id. Failures are traced and
 * returned as 0 instead of thrown. The destructor only traces, so the removal depends on a call of
 * RemoveAll.
 */
#include "core/classFont.h"

#include "core/classTrace.h"
#include "platform/Folders.h"
#include "platform/ResetToStart.h"

#include <QFileInfo>
#include <QFontDatabase>

classFont* g_Font = nullptr;

namespace {
// Part of the program-state reset: no fonts object.
const bool kFontReset = Services::ResetToStart(g_Font);

const QString kPrefix = QStringLiteral("classFont::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kPrefix + s);
}

// A font that cannot be used is worth a line in the log whether or not tracing is on.
void traceError(const QString& s)
{
    if (g_Trace)
        classTrace::Current().TError(kPrefix + s);
}
}

namespace {
// One row feeds both BarcodeFontFiles and BarcodeFontFamily, so a new barcode font needs only a
// new row here.
struct BarcodeFont {
    const char* file;
    const char* family;
};
// The caption font of EAN and UPC barcodes (the family the program's own name draws with).
constexpr BarcodeFont kBarcodeFonts[] = {{"OCRB.otf", "OCR B"}};
}

const QStringList& classFont::BarcodeFontFiles()
{
    // Built at the first call and kept, which is what lets the function return a reference.
    static const QStringList files = [] {
        QStringList l;
        for (const BarcodeFont& f : kBarcodeFonts)
            l << QString::fromLatin1(f.file);
        return l;
    }();
    return files;
}

QString classFont::BarcodeFontFamily(const QString& sFontFile)
{
    for (const BarcodeFont& f : kBarcodeFonts)
        if (sFontFile == QLatin1String(f.file))
            return QString::fromLatin1(f.family);
    return {};
}

QString classFont::ProgramFontFolder() { return Folders::ProgramFolder() + QStringLiteral("/fonts"); }

classFont::classFont(const QString& fontFolder) : m_sFolder(fontFolder.isEmpty() ? ProgramFontFolder() : fontFolder)
{
    trace(QStringLiteral("Initialize"));
}

classFont::~classFont() { trace(QStringLiteral("Terminate()")); }

int16_t classFont::AddFnt(const QString& sFontFile)
{
    trace(QStringLiteral("AddFnt ") + sFontFile);
    const QString path = m_sFolder + u'/' + sFontFile;
    if (!QFileInfo(path).isFile()) {
        // The machine's own copy of the family draws just as well: nothing is wrong.
        const QString family = BarcodeFontFamily(sFontFile);
        // Using the installed family also returns 0 and makes no entry, so Registered() does not
        // list the file and RemoveAll leaves the machine's font alone. A result of 0 therefore
        // does not by itself mean that the font is unavailable.
        if (!family.isEmpty() && QFontDatabase::families().contains(family)) {
            trace(QStringLiteral("AddFnt() ") + sFontFile + QStringLiteral(" is not in ") + m_sFolder +
                  QStringLiteral("; the installed family '") + family + QStringLiteral("' is used"));
            return 0;
        }
        traceError(QStringLiteral("AddFnt() failed to create resource for '") + sFontFile + QStringLiteral("' (") + path +
                   QStringLiteral(" is missing)"));
        return 0;
    }
    // Qt answers -1 when the file cannot be loaded. The font database needs a running
    // QGuiApplication, so fonts are added after that exists.
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        // A font that was accepted but names no family is released at once, since without an entry
        // nothing would remove it later.
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
        traceError(QStringLiteral("AddFnt() failed to add '") + sFontFile + u'\'');
        return 0;
    }
    m_colFonts.append({sFontFile, id, families});
    return static_cast<int16_t>(families.size());
}

int16_t classFont::RemoveFnt(const QString& sFontFile)
{
    trace(QStringLiteral("RemoveFnt ") + sFontFile);
    const int16_t index = IndexOfFnt(sFontFile);
    // The test for 0 must come first, because index - 1 would otherwise reach in front of the
    // list. If Qt refuses the removal, the entry stays registered.
    if (index == 0 || !QFontDatabase::removeApplicationFont(m_colFonts[index - 1].id)) {
        traceError(QStringLiteral("RemoveFnt() failed to remove '") + sFontFile + u'\'');
        return 0;
    }
    m_colFonts.removeAt(index - 1);
    return 1;
}

void classFont::RemoveAll()
{
    trace(QStringLiteral("RemoveAll"));
    // Registered() returns a separate list of names, so RemoveFnt can shorten m_colFonts during
    // the loop.
    for (const QString& f : Registered())
        RemoveFnt(f);
}

// Positions count from 1 so that 0 can mean not found; callers subtract 1 before indexing.
int16_t classFont::IndexOfFnt(const QString& sFontFile) const
{
    for (int i = 0; i < m_colFonts.size(); ++i)
        if (m_colFonts[i].file == sFontFile)
            return static_cast<int16_t>(i + 1);
    return 0;
}

QStringList classFont::Registered() const
{
    QStringList names;
    for (const Entry& e : m_colFonts)
        names << e.file;
    return names;
}

QStringList classFont::Families(const QString& sFontFile) const
{
    const int16_t i = IndexOfFnt(sFontFile);
    return i ? m_colFonts[i - 1].families : QStringList();
}
