/*
 * Holds a profile file as a list of raw lines, each marked by ParseLine as header, entry or
 * neither, so that lines nobody edits keep their text. Load passes bytes through ParseBytes and
 * Parse into that list; look-ups find a header and scan to the next one; changes replace, insert
 * or remove lines; Save joins them again with one line end for the whole document. A changed line
 * is built as raw text and parsed anew, which keeps the text and the parsed names in step. The
 * static Windows-style calls keep no document between them: a read loads the file afresh, a write
 * loads, changes and saves it under one process-wide mutex.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/Codec1252.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QMutexLocker>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The one rule for matching section and key names in look-ups; callers trim the searched name
// first, since the parsed names are already trimmed.
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Writes to one file are serialised within the process.
QMutex& writeMutex()
{
    // One mutex serves all files, so writes to different files also wait for each other. Only
    // rewrite takes it: a caller that uses Load, SetValue and Save directly is not covered.
    static QMutex mutex;
    return mutex;
}

}

// ---------------------------------------------------------------- parsing

IniFile::Line IniFile::ParseLine(const QString& raw)
{
    Line line;
    line.raw = raw;
    const QString t = raw.trimmed();
    // Blank lines and comments keep only their raw text; with both flags false the look-ups pass
    // over them.
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return line;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        line.isHeader = true;
        // The name ends at the first "]" and anything after it is ignored: "[ Fonts ] x" has close
        // = 8, so mid(1, 7) gives " Fonts ", trimmed to "Fonts". Without a "]" the rest of the
        // line is the name.
        line.section = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
        return line;
    }
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // Covers both no "=" (-1) and a line that begins with "=" (0); neither has a key, so the line
    // is kept as plain text.
    if (eq <= 0)
        return line;
    const QString key = t.left(eq).trimmed();
    if (key.isEmpty())
        return line;
    line.isEntry = true;
    line.key = key;
    return line;
}

void IniFile::Parse(const QString& text)
{
    m_lines.clear();
    // A single CRLF anywhere makes the whole document CRLF when it is written; mixed line ends are
    // not kept.
    m_eol = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    // CRLF must be replaced before the lone CR, or each CRLF would become two line breaks and add
    // a blank line.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Text puts a line end after every line, so the final one is dropped here. "a=1\n\n" becomes
    // the rows "a=1" and "" and is written back the same; without the chop each load and save
    // would add a blank line.
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    // Splitting an empty text would still give one empty row, so an empty file has to stop here to
    // stay a document without lines.
    if (body.isEmpty())
        return;
    const QStringList rows = body.split(QLatin1Char('\n'));
    m_lines.reserve(rows.size());
    for (const QString& row : rows)
        m_lines.append(ParseLine(row));
}

void IniFile::ParseBytes(const QByteArray& bytes)
{
    QByteArray data = bytes;
    // Removed before decoding so that the Windows-1252 fallback does not turn the three mark bytes
    // into characters of the first line.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    // The decoding error shows only after the whole text was decoded. One bad sequence is enough
    // to decode all bytes again as Windows-1252; the two encodings are never mixed within a file.
    if (utf8.hasError())
        text = Codec1252::Decode(data);
    Parse(text);
}

bool IniFile::Load(const QString& path, QString* error, AtomicFile::Links links)
{
    // Reset before anything can fail, so a failed Load leaves an empty document and not the
    // previous one.
    m_lines.clear();
    m_eol = QStringLiteral("\n");
    // What a save would replace is what is read: a link of another user reads as no file, so
    // that nothing it points at is copied into the file written in its place.
    const QString target = AtomicFile::WriteTarget(path, links);
    if (target.isEmpty() && links == AtomicFile::Links::Refuse) {
        setError(error, AtomicFile::LinkRefusedText(path));
        return false;
    }
    // O_NOFOLLOW makes a link as the last path component fail with ELOOP instead of being
    // followed. O_NONBLOCK keeps the open from waiting on a named pipe without a writer, which the
    // type test below then turns away.
    const int fd = target.isEmpty() ? -1 : ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // An empty target never reached open, so errno says nothing about it; ELOOP stands in to
        // give the message a reason.
        const int err = target.isEmpty() ? ELOOP : errno;
        // Success with an empty document is what lets a write create a file that does not exist
        // yet. ELOOP counts as missing only when open itself reported it, not when it stands in
        // for an empty target.
        if (err == ENOENT || (err == ELOOP && !target.isEmpty()))
            return true;
        setError(error, QStringLiteral("Cannot read \"%1\": %2.").arg(path, QString::fromLocal8Bit(std::strerror(err))));
        return false;
    }
    struct stat st {};
    // The test is made on the open descriptor, not the path, so it describes the very file that is
    // read. It is needed because a directory can also be opened read-only.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(error, QStringLiteral("Cannot read \"%1\": it is not a file.").arg(path));
        return false;
    }
    QFile file;
    // On success the QFile owns the descriptor and closes it when it goes out of scope; only the
    // failing branches close it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, QStringLiteral("Cannot read \"%1\": %2.").arg(path, file.errorString()));
        return false;
    }
    ParseBytes(file.readAll());
    return true;
}

QString IniFile::Text() const
{
    QString out;
    for (const Line& line : m_lines) {
        out += line.raw;
        out += m_eol;
    }
    return out;
}

QByteArray IniFile::Bytes() const { return Text().toUtf8(); }

bool IniFile::Save(const QString& path, QString* error, AtomicFile::Links links) const
{
    const QByteArray bytes = Bytes();
    // A file that already holds this content is left as it is.
    if (AtomicFile::Holds(path, bytes, links))
        return true;
    return AtomicFile::Write(path, bytes, error, links);
}

// ---------------------------------------------------------------- look-up

qsizetype IniFile::FindSection(const QString& section) const
{
    const QString name = section.trimmed();
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].isHeader && sameName(m_lines[i].section, name))
            return i;
    return -1;
}

qsizetype IniFile::SectionEnd(qsizetype header) const
{
    // Stops at the next header of any name or at the end of the list, so blank and comment lines
    // before the next header belong to this section.
    qsizetype i = header + 1;
    while (i < m_lines.size() && !m_lines[i].isHeader)
        ++i;
    return i;
}

qsizetype IniFile::FindKey(qsizetype header, const QString& key) const
{
    const QString name = key.trimmed();
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (m_lines[i].isEntry && sameName(m_lines[i].key, name))
            return i;
    return -1;
}

namespace {
QString entryValue(const QString& raw)
{
    // Cuts at the first "=", so the value itself may hold more of them: "x = a=b" gives "a=b".
    // Trimming comes before the quote test, so blanks inside quotes survive.
    QString value = raw.mid(raw.indexOf(QLatin1Char('=')) + 1).trimmed();
    // A value in matching quotes loses them, as the profile functions do.
    if (value.size() >= 2) {
        // At least two characters are needed, or a lone quote would count as both its opening and
        // closing mark.
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value;
}
}

std::optional<QString> IniFile::StoredValue(const QString& section, const QString& key) const
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype at = FindKey(header, key);
    if (at < 0)
        return std::nullopt;
    return entryValue(m_lines[at].raw);
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const
{
    auto value = StoredValue(section, key);
    // A present but empty value, "" in quotes included, is turned into a missing one here, so the
    // overload with a default returns that default for it.
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

QString IniFile::Value(const QString& section, const QString& key, const QString& defaultValue) const
{
    return Value(section, key).value_or(defaultValue);
}

bool IniFile::HasSection(const QString& section) const { return FindSection(section) >= 0; }

bool IniFile::HasKey(const QString& section, const QString& key) const
{
    const qsizetype header = FindSection(section);
    return header >= 0 && FindKey(header, key) >= 0;
}

QStringList IniFile::Sections() const
{
    QStringList out;
    for (const Line& line : m_lines) {
        if (!line.isHeader)
            continue;
        // Compared without case against the names already listed, so "[Main]" and "[MAIN]" appear
        // once, in the first spelling.
        bool seen = false;
        for (const QString& s : out)
            seen = seen || sameName(s, line.section);
        if (!seen)
            out.append(line.section);
    }
    return out;
}

QList<std::pair<QString, QString>> IniFile::Entries(const QString& section) const
{
    QList<std::pair<QString, QString>> out;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return out;
    const qsizetype end = SectionEnd(header);
    QSet<QString> seen;   // case-folded keys
    for (qsizetype i = header + 1; i < end; ++i) {
        if (!m_lines[i].isEntry)
            continue;
        // Folding the case lets the set find "Path" and "PATH" as one key, while the output keeps
        // the file's spelling. Entries with empty values are listed too, although Value reports
        // them as missing.
        const QString key = m_lines[i].key.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out.append({m_lines[i].key, entryValue(m_lines[i].raw)});
    }
    return out;
}

QStringList IniFile::Keys(const QString& section) const
{
    QStringList out;
    for (const auto& e : Entries(section))
        out.append(e.first);
    return out;
}

// ---------------------------------------------------------------- changes

QString IniFile::CheckSectionName(const QString& section)
{
    const QString t = section.trimmed();
    if (t.isEmpty())
        return QStringLiteral("A section name cannot be empty.");
    // ParseLine ends a name at the first "]", so "a]b" would be read back as "a" and never found
    // again; a line break would split the header in two.
    if (t.contains(QLatin1Char(']')) || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
        return QStringLiteral("The section name \"%1\" cannot hold \"]\" or a line break.").arg(t);
    return {};
}

QString IniFile::CheckKeyName(const QString& key)
{
    const QString t = key.trimmed();
    if (t.isEmpty())
        return QStringLiteral("A key name cannot be empty.");
    // ParseLine splits at the first "=", so a key holding one would come back shortened, with its
    // rest moved into the value.
    if (t.contains(QLatin1Char('=')) || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
        return QStringLiteral("The key name \"%1\" cannot hold \"=\" or a line break.").arg(t);
    // Such a line would be parsed as a header or a comment and not as an entry.
    if (t.startsWith(QLatin1Char('[')) || t.startsWith(QLatin1Char(';')))
        return QStringLiteral("The key name \"%1\" cannot begin with \"[\" or \";\".").arg(t);
    return {};
}

QString IniFile::CheckValue(const QString& value)
{
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return QStringLiteral("A value cannot hold a line break.");
    return {};
}

bool IniFile::AddSection(const QString& section, QString* error)
{
    const QString problem = CheckSectionName(section);
    if (!problem.isEmpty()) {
        setError(error, problem);
        return false;
    }
    if (FindSection(section) >= 0)
        return true;
    // A blank line sets a new section apart from the one before it.
    if (!m_lines.isEmpty() && !m_lines.back().raw.trimmed().isEmpty())
        m_lines.append(ParseLine(QString()));
    // New sections go to the end of the document. The check above ensures that ParseLine reads
    // back the same name, which SetValue relies on when it looks the header up straight
    // afterwards.
    m_lines.append(ParseLine(QLatin1Char('[') + section.trimmed() + QLatin1Char(']')));
    return true;
}

bool IniFile::SetValue(const QString& section, const QString& key, const QString& value, QString* error)
{
    // All three checks run before the first change, so a refused call leaves the document
    // untouched and does not add an empty section.
    QString problem = CheckSectionName(section);
    if (problem.isEmpty())
        problem = CheckKeyName(key);
    if (problem.isEmpty())
        problem = CheckValue(value);
    if (!problem.isEmpty()) {
        setError(error, problem);
        return false;
    }
    if (!AddSection(section, error))
        return false;
    const qsizetype header = FindSection(section);
    const qsizetype at = FindKey(header, key);
    if (at >= 0) {
        // Keep the key as the file spells it.
        const QString& raw = m_lines[at].raw;
        // Everything up to and including the "=" is kept: "Path = old" set to "new" becomes "Path
        // =new". Blanks after the "=" and quotes around the old value go with it.
        m_lines[at] = ParseLine(raw.left(raw.indexOf(QLatin1Char('=')) + 1) + value);
        return true;
    }
    // After the last non-blank line of the section.
    qsizetype insertAt = SectionEnd(header);
    // With a header at 0, an entry at 1, a blank at 2 and the next header at 3, insertAt goes from
    // 3 to 2, so the blank still separates the sections. The lower bound keeps the new entry below
    // its own header.
    while (insertAt > header + 1 && m_lines[insertAt - 1].raw.trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, ParseLine(key.trimmed() + QLatin1Char('=') + value));
    return true;
}

bool IniFile::RemoveKey(const QString& section, const QString& key)
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return false;
    const qsizetype at = FindKey(header, key);
    if (at < 0)
        return false;
    // Only the first match goes; a later duplicate of the key stays and becomes the one that is
    // read.
    m_lines.removeAt(at);
    return true;
}

bool IniFile::RemoveSection(const QString& section)
{
    bool removed = false;
    // The search starts again after each removal because the indexes have shifted. Each pass
    // removes at least the header line, so the loop ends; comments and blank lines of the section
    // go with it.
    for (qsizetype header = FindSection(section); header >= 0; header = FindSection(section)) {
        qsizetype end = SectionEnd(header);
        m_lines.remove(header, end - header);
        removed = true;
    }
    return removed;
}

// ---------------------------------------------------------------- Windows-style calls

namespace {

IniFile loadQuietly(const QString& fileName)
{
    IniFile ini;
    ini.Load(fileName);  // an unreadable file reads as empty, as the profile calls do
    return ini;
}

template <typename Change>
bool rewrite(const QString& fileName, QString* error, Change change)
{
    // Held from load to save, so that two threads changing the same file cannot each load the old
    // content and lose one change. The mutex is not recursive: change must not call another of the
    // writing functions.
    QMutexLocker lock(&writeMutex());
    IniFile ini;
    // Unlike the reading calls, a write stops at an unreadable file; carrying on with an empty
    // document would replace its content with the one new entry.
    if (!ini.Load(fileName, error))
        return false;
    bool changed = true;
    // The callback returns false to give up, after filling in error itself, and clears changed to
    // succeed without writing the file.
    if (!change(ini, changed))
        return false;
    if (!changed)
        return true;
    return ini.Save(fileName, error);
}

}

int32_t IniFile::GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                         QString& buffer, int32_t bufferSize, const QString& fileName)
{
    QString text = GetPrivateProfileString(section, key, defaultValue, fileName);
    if (bufferSize < 1) {
        buffer.clear();
        return 0;
    }
    // One place is left for the terminator of the Windows call: with bufferSize 5, "abcdef" is cut
    // to "abcd" and 4 is returned. Lengths count UTF-16 units.
    if (text.size() > bufferSize - 1) {
        qsizetype cut = bufferSize - 1;
        // Never leave half of a surrogate pair.
        if (cut > 0 && text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    buffer = text;
    return static_cast<int32_t>(text.size());
}

QString IniFile::GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                         const QString& fileName)
{
    const auto value = loadQuietly(fileName).Value(section, key);
    if (value)
        return *value;
    // Only trailing blanks are taken off the default, leading ones stay; a value from the file was
    // already trimmed on both sides.
    QString def = defaultValue;
    while (!def.isEmpty() && def.back().isSpace())
        def.chop(1);
    return def;
}

int32_t IniFile::GetPrivateProfileInt(const QString& section, const QString& key, int32_t defaultValue,
                                      const QString& fileName)
{
    const auto value = loadQuietly(fileName).Value(section, key);
    if (!value)
        return defaultValue;
    // As the Windows call: a sign, then digits in the base a prefix names
    // (0x hex, 0o octal, 0b binary, else decimal); a value without digits
    // gives 0; the result is a UINT that callers read back as a Long.
    const QString& v = *value;
    qsizetype i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == QLatin1Char('-') || v[i] == QLatin1Char('+'))) {
        negative = v[i] == QLatin1Char('-');
        ++i;
    }
    uint32_t base = 10;
    if (i + 1 < v.size() && v[i] == QLatin1Char('0')) {
        const QChar p = v[i + 1].toLower();
        base = p == QLatin1Char('x') ? 16 : p == QLatin1Char('o') ? 8 : p == QLatin1Char('b') ? 2 : 10;
        // The prefix is skipped only when it names a base, so "010" stays decimal and gives 10.
        // "-0x1F" takes the sign, then base 16, then 1 and 15, and gives -31.
        if (base != 10)
            i += 2;
    }
    uint32_t n = 0;
    for (; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        // 99 lies above every base, so a character that is no digit ends the number just as a
        // digit too large for the base does: "12abc" gives 12.
        uint32_t digit = 99;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit >= base)
            break;
        // Unsigned arithmetic wraps on overflow instead of being undefined: 4294967295 comes back
        // as -1. The sign is applied by an unsigned subtraction for the same reason.
        n = n * base + digit;
    }
    return static_cast<int32_t>(negative ? 0u - n : n);
}

QStringList IniFile::GetPrivateProfileSectionNames(const QString& fileName)
{
    return loadQuietly(fileName).Sections();
}

QStringList IniFile::GetPrivateProfileKeys(const QString& section, const QString& fileName)
{
    return loadQuietly(fileName).Keys(section);
}

bool IniFile::WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                                        const QString& fileName, QString* error)
{
    return rewrite(fileName, error, [&](IniFile& ini, bool& changed) {
        const auto before = ini.Text();
        if (!ini.SetValue(section, key, value, error))
            return false;
        // Compares the document with itself before the change, not with the bytes on disk, so
        // setting a value it already has does not convert the file to UTF-8 or unify its line
        // ends.
        changed = ini.Text() != before || !QFileInfo::exists(fileName);
        return true;
    });
}

bool IniFile::DeletePrivateProfileKey(const QString& section, const QString& key, const QString& fileName,
                                      QString* error)
{
    return rewrite(fileName, error, [&](IniFile& ini, bool& changed) {
        // A key that is not there counts as success without a write, so deleting from a missing
        // file does not create it.
        changed = ini.RemoveKey(section, key);
        return true;
    });
}

bool IniFile::DeletePrivateProfileSection(const QString& section, const QString& fileName, QString* error)
{
    return rewrite(fileName, error, [&](IniFile& ini, bool& changed) {
        changed = ini.RemoveSection(section);
        return true;
    });
}
