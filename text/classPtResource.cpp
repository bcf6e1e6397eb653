/*
 * Loads the compiled-in catalogue once and answers lookups from it by value or by name.
 * LoadCatalogue parses the resource, checks it against the generated names and builds a table of
 * texts plus an index sorted by name; Instance keeps both for the whole run. Find searches the
 * index for a PtId, and Text by name goes through Find to the text table. A failed load still
 * leaves both tables filled, so lookups work without asking Loaded first.
 */
#include "text/classPtResource.h"

#include "text/PtResourceCatalogue.h"
#include "text/PtResourceFile.h"
#include "text/classPtResource_names.h"

#include <QByteArray>
#include <QDebug>
#include <QLatin1StringView>
#include <QResource>

#include <algorithm>

// The constexpr constructor makes this constant-initialised, so it is ready before dynamic
// initialisers of other static objects run.
const classPtResource g_objPtResource;

// The data resource lives in this static library; registering it here keeps it linked.
// (The resource initialiser must be declared outside any namespace.)
static QByteArray ReadCatalogueResource()
{
    Q_INIT_RESOURCE(PtResource);
    const QResource resource(QStringLiteral(":/text/PtResource.txt"));
    // The empty array returned here is what LoadCatalogue reports as a missing resource.
    if (!resource.isValid())
        return {};
    return resource.uncompressedData();
}

namespace PtResourceDetail {

// The data file and PtId come from the same source, so a mismatch means a broken build.
Catalogue LoadCatalogue()
{
    Catalogue cat;
    cat.texts.resize(kPtIdCount);
    // Must outlive parsed, whose entry names are views into these bytes.
    const QByteArray data = ReadCatalogueResource();
    const PtResourceFile::Result parsed = PtResourceFile::Parse(data);
    // Tested before the others because empty data parses without error to no entries, which would
    // otherwise be reported as a wrong count.
    if (data.isEmpty())
        cat.error = QStringLiteral("the catalogue resource :/text/PtResource.txt is missing");
    else if (!parsed.error.isEmpty())
        cat.error = QStringLiteral("PtResource.txt, ") + parsed.error;
    else if (parsed.entries.size() != kPtIdCount)
        cat.error = QStringLiteral("PtResource.txt holds %1 texts, the program expects %2")
                        .arg(parsed.entries.size())
                        .arg(kPtIdCount);
    if (cat.error.isEmpty()) {
        // The position in the file is the PtId value, so the names are compared one by one, case
        // included; equal counts alone would not reveal two swapped entries. The count check above
        // keeps entries[i] in range.
        for (int i = 0; i < kPtIdCount; ++i) {
            const PtResourceFile::Entry& e = parsed.entries[i];
            if (e.name != QByteArrayView(PtResourceNames::kNames[i])) {
                cat.error = QStringLiteral("PtResource.txt, line %1: %2 where the program expects %3")
                                .arg(e.line)
                                .arg(QString::fromLatin1(e.name), QString::fromLatin1(PtResourceNames::kNames[i]));
                break;
            }
            cat.texts[i] = e.text;
        }
    }
    // Replaces texts already copied too: after a mismatch at index 5, entries 0 to 4 hold real
    // texts, and the catalogue must not mix both kinds.
    if (!cat.error.isEmpty()) {
        qCritical("Text catalogue: %s", qPrintable(cat.error));
        for (int i = 0; i < kPtIdCount; ++i)
            cat.texts[i] = QString::fromLatin1(PtResourceNames::kNames[i]);
    }

    // Built from the generated names, not from the parsed data, so Find also works after a failed
    // load.
    cat.byName.resize(kPtIdCount);
    for (int i = 0; i < kPtIdCount; ++i)
        cat.byName[i] = static_cast<uint16_t>(i);
    // Find searches with the same qstricmp order; change one and the other must follow, or the
    // binary search misses names.
    std::sort(cat.byName.begin(), cat.byName.end(), [](uint16_t a, uint16_t b) {
        return qstricmp(PtResourceNames::kNames[a], PtResourceNames::kNames[b]) < 0;
    });
    return cat;
}

const Catalogue& Instance()
{
    // A function-local static is initialised on the first call, once even when threads race for
    // it. It is const, so references into it stay valid and need no lock.
    static const Catalogue cat = LoadCatalogue();
    return cat;
}

} // namespace PtResourceDetail

using PtResourceDetail::Instance;

void classPtResource::Load() const
{
    Instance();
}

QString classPtResource::Text(PtId id) const
{
    // A negative value turns into a huge unsigned one, so the single comparison below covers both
    // ends of the range.
    const auto i = static_cast<size_t>(id);
    const auto& texts = Instance().texts;
    return i < texts.size() ? texts[i] : QString();
}

namespace {

// Going through unsigned char keeps a byte such as 0xE9 at 233 instead of a sign-extended value.
// This overload serves 8-bit views, the other UTF-16.
uint32_t CodeOf(char c) { return static_cast<unsigned char>(c); }
uint32_t CodeOf(QChar c) { return c.unicode(); }

// The name as lower-case ASCII in buf; false when it cannot be an identifier (too long, not ASCII).
template<size_t N>
bool LowerAsciiName(QAnyStringView name, char (&buf)[N])
{
    // One place is kept for the terminator: a buffer of 128 takes names of up to 127 code units.
    if (size_t(name.size()) >= N)
        return false;
    bool ok = true;
    size_t n = 0;
    name.visit([&](auto view) {
        for (auto ch : view) {
            const uint32_t c = CodeOf(ch);
            // The return leaves just the lambda, so ok carries the refusal out. A zero is refused
            // because it would end the C string early and let a longer name match its beginning.
            if (c == 0 || c > 127) {
                ok = false;
                return;
            }
            buf[n++] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : char(c);
        }
    });
    buf[n] = 0;
    return ok;
}

} // namespace

std::optional<PtId> classPtResource::Find(QAnyStringView name) const
{
    char key[128];
    if (!LowerAsciiName(name, key))
        return std::nullopt;
    const auto& byName = Instance().byName;
    const auto it = std::lower_bound(byName.begin(), byName.end(), key, [](uint16_t i, const char* k) {
        return qstricmp(PtResourceNames::kNames[i], k) < 0;
    });
    // lower_bound gives the first name not less than key, which may be a different one: with ID_A
    // and ID_C in the index, id_b lands on ID_C. Hence the second comparison.
    if (it == byName.end() || qstricmp(PtResourceNames::kNames[*it], key) != 0)
        return std::nullopt;
    return static_cast<PtId>(*it);
}

QString classPtResource::Text(QAnyStringView name) const
{
    const std::optional<PtId> id = Find(name);
    return id ? Text(*id) : QString();
}

// Reads the generated table directly, so it does not trigger the load.
const char* classPtResource::Name(PtId id)
{
    const auto i = static_cast<int>(id);
    return i >= 0 && i < kPtIdCount ? PtResourceNames::kNames[i] : "";
}

// Asking loads the catalogue if that has not happened yet, so the answer is final.
bool classPtResource::Loaded() const
{
    return Instance().error.isEmpty();
}

QString classPtResource::LoadError() const
{
    return Instance().error;
}

QString classPtResource::ClassAutoGenerationDetails() const
{
    return QString::fromUtf8(PtResourceNames::kGenerationDetails);
}

int16_t classPtResource::ClassNumSrcFiles() const
{
    return static_cast<int16_t>(PtResourceNames::kSourceFiles);
}

// Counts the identifiers of PtId, not the texts read, so a failed load does not change it.
int16_t classPtResource::ClassNumSrcStrings() const
{
    return static_cast<int16_t>(kPtIdCount);
}
