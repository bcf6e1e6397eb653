/*
 * Loads delimited text files of a folder into staging tables, one table per file. TextReader
 * supplies the two functions a StagedReader needs; its stage function finds the file for a table
 * name, takes the format from SCHEMA.INI, lets the settings override part of it, and calls
 * StageTextFile. There the file is decoded and split chunk by chunk, yet its records are held in
 * memory together, because column types are guessed from all the rows before the table can be
 * created. Errors are raised through jet::Raise, while a table name that matches no file is just a
 * false return.
 */
#include "platform/source/TextSource.h"

#include "platform/Codec1252.h"
#include "platform/IniFile.h"
#include "platform/jet/JetError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace source {

// "sales.2024.csv" becomes "sales#2024#csv". The mapping cannot be undone, since a file name may
// hold a "#" of its own, so the stage function converts each file name and compares instead of
// converting a table name back.
QString TableNameOfFile(const QString& fileName)
{
    QString t = fileName;
    t.replace(QLatin1Char('.'), QLatin1Char('#'));
    return t;
}

QStringList TextFilesOf(const QString& folder, const QString& extension)
{
    // The name's end only: no "." needed before it (notesTXT is a TXT file).
    QStringList names;
    const QDir dir(folder);
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name))
        if (!extension.isEmpty() && f.endsWith(extension, Qt::CaseInsensitive))
            names << f;
    return names;
}

namespace {

// Gives 0 for an unknown word. ParseColEntry uses that to tell name words from type words, and
// StageTextFile takes it as a request to guess the type.
int16_t TypeOfSchemaWord(const QString& w)
{
    const QString t = w.toLower();
    if (t == QLatin1String("bit") || t == QLatin1String("boolean"))
        return 1;
    if (t == QLatin1String("byte"))
        return 2;
    if (t == QLatin1String("short"))
        return 3;
    if (t == QLatin1String("long") || t == QLatin1String("integer"))
        return 4;
    if (t == QLatin1String("currency"))
        return 5;
    if (t == QLatin1String("single"))
        return 6;
    if (t == QLatin1String("double") || t == QLatin1String("float"))
        return 7;
    if (t == QLatin1String("datetime") || t == QLatin1String("date"))
        return 8;
    if (t == QLatin1String("memo") || t == QLatin1String("longchar"))
        return 12;
    if (t == QLatin1String("text") || t == QLatin1String("char"))
        return 10;
    return 0;
}

// "Name Type [Width n]" or "\"Order No\" Long".
std::pair<QString, int16_t> ParseColEntry(const QString& value)
{
    QString v = value.trimmed();
    QString name;
    QString rest;
    if (v.startsWith(QLatin1Char('"'))) {
        const qsizetype end = v.indexOf(QLatin1Char('"'), 1);
        // Without a closing quote the rest of the entry is the name, and the type stays 0.
        name = end < 0 ? v.mid(1) : v.mid(1, end - 1);
        rest = end < 0 ? QString() : v.mid(end + 1).trimmed();
    } else {
        // The type is the first known type word after the name.
        const QStringList words = v.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The search starts at the second word, so a column may be named like a type: "Date Long"
        // is a column Date of type 4. "Order No Long Width 4" gives the name "Order No", also of
        // type 4.
        int typeAt = -1;
        for (int i = 1; i < words.size(); ++i)
            if (TypeOfSchemaWord(words[i]) != 0) {
                typeAt = i;
                break;
            }
        if (typeAt < 0)
            return {v, 0};
        name = words.mid(0, typeAt).join(QLatin1Char(' '));
        rest = words.mid(typeAt).join(QLatin1Char(' '));
    }
    // Just the first word after the name counts; a Width behind it is not read.
    const QString typeWord = rest.section(QLatin1Char(' '), 0, 0);
    return {name, TypeOfSchemaWord(typeWord)};
}

// [+-]digits[.digits][e[+-]digits], at least one digit before the exponent.
bool IsCNumber(const QString& s)
{
    // Keeps out words such as "nan" and "inf", which a conversion to double can accept and which
    // would make a text column look numeric.
    const qsizetype n = s.size();
    qsizetype i = 0;
    const auto digit = [&](qsizetype k) { return k < n && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9'); };
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    // Digits on both sides of the point share one count, so "5." and ".5" pass while "." and "+"
    // fail.
    int digits = 0;
    for (; digit(i); ++i)
        ++digits;
    if (i < n && s[i] == QLatin1Char('.'))
        for (++i; digit(i); ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            ++i;
        int exponent = 0;
        for (; digit(i); ++i)
            ++exponent;
        if (exponent == 0)
            return false;
    }
    // Anything left over fails the whole value: "12kg" stops at the "k".
    return i == n;
}

// whole means an integer within 32 bits, not merely a number without a fraction: "3000000000"
// parses but is not whole, and neither is "5.0". GuessType relies on this to choose between types
// 4 and 7. The outputs count only when the result is true.
bool ParseNumber(const QString& s, double& d, bool& whole)
{
    if (s.isEmpty())
        return false;
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    if (ok) {
        d = static_cast<double>(n);
        whole = n >= INT32_MIN && n <= INT32_MAX;
        return true;
    }
    whole = false;
    // C-locale numbers only: no thousands separators, "." as the decimal point.
    if (!IsCNumber(s))
        return false;
    d = s.toDouble(&ok);
    return ok;
}

// The day and time of a date value (ISO, or the United States form of the
// engine's default locale: 3/5/2024 [1:30 PM]).
bool ParseDate(const QString& s, QDate& d, QTime& t)
{
    if (ParseDateParts(s, d, t))
        return true;
    // The pattern below starts with a digit, so other values are turned away before the costlier
    // match; this runs for many cells of a column.
    if (s.isEmpty() || !s.at(0).isDigit())
        return false;
    static const QRegularExpression us(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?)?$"));
    const QRegularExpressionMatch m = us.match(s);
    if (!m.hasMatch())
        return false;
    // Month comes first: 3/5/2024 is 5 March 2024.
    d = QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (!d.isValid())
        return false;
    // Groups that did not match are empty and convert to 0, so a date without a time gets
    // midnight. 1:30 PM becomes 13:30, 12:10 AM becomes 0:10, and 12:10 PM stays as it is.
    int h = m.captured(4).toInt();
    const int mi = m.captured(5).toInt();
    const int se = m.captured(6).toInt();
    const QString ampm = m.captured(7).toUpper();
    if (ampm == QLatin1String("PM") && h < 12)
        h += 12;
    if (ampm == QLatin1String("AM") && h == 12)
        h = 0;
    t = QTime(h, mi, se);
    return t.isValid();
}

bool IsDate(const QString& s)
{
    QDate d;
    QTime t;
    return ParseDate(s, d, t);
}

// A number written with a zero before its first digit ("007", "-00.5"): as a number it would lose
// the zeros, so its column stays text.
bool HasLeadingZero(const QString& s)
{
    // The zero must be followed by another digit, so "0" and "0.5" remain ordinary numbers.
    const qsizetype i = s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')) ? 1 : 0;
    return s.size() > i + 1 && s[i] == QLatin1Char('0') && s[i + 1].isDigit();
}

// The narrowest type that every non-empty value of a column fits; text for a column whose
// numbers carry leading zeros.
int16_t GuessType(const QList<QStringList>& rows, int first, int column)
{
    // Every type starts as possible and values rule types out. "12" and "2.5" clear allWhole but
    // not allNumber, so the column gets type 7.
    bool allWhole = true, allNumber = true, allDate = true, any = false;
    for (int r = first; r < rows.size(); ++r) {
        // Short rows and empty cells have no say, as they are stored as Null under any type.
        if (column >= rows[r].size() || rows[r][column].isEmpty())
            continue;
        any = true;
        const QString& s = rows[r][column];
        double d = 0;
        bool whole = false;
        if (allNumber && !ParseNumber(s, d, whole)) {
            // Both flags fall together: once allNumber is false ParseNumber is no longer called,
            // and the allWhole test must not read a whole that was never set for this row.
            allNumber = false;
            allWhole = false;
        } else if (allNumber && HasLeadingZero(s)) {
            // One such value settles the column as text. A date like 03/05/2024 does not get here,
            // because it has already failed as a number.
            return 10;
        } else if (allWhole && !whole) {
            allWhole = false;
        }
        if (allDate && !IsDate(s))
            allDate = false;
        if (!allNumber && !allDate)
            return 10;
    }
    if (!any)
        return 10;
    if (allWhole)
        return 4;
    if (allNumber)
        return 7;
    return allDate ? 8 : 10;
}

// A value that does not fit its column's type is passed on as its own text instead of being
// dropped or raising an error. This matters for types declared in SCHEMA.INI, which the data need
// not follow.
QVariant Convert(const QString& s, int16_t type)
{
    if (s.isEmpty())
        return {};
    double d = 0;
    bool whole = false;
    switch (type) {
    case 1: {
        const QString t = s.toLower();
        // True is stored as -1, and any nonzero number counts as true: "yes" and "5" both give -1.
        if (t == QLatin1String("true") || t == QLatin1String("yes"))
            return QVariant::fromValue<int16_t>(-1);
        if (t == QLatin1String("false") || t == QLatin1String("no"))
            return QVariant::fromValue<int16_t>(0);
        if (ParseNumber(s, d, whole))
            return QVariant::fromValue<int16_t>(d != 0 ? -1 : 0);
        return s;
    }
    case 2:
    case 3:
    case 4:
        // Fractions are not cut off: "2.7" in an integer column goes on as the double 2.7, as does
        // an integer beyond 32 bits.
        if (ParseNumber(s, d, whole))
            return whole ? QVariant::fromValue<qint64>(static_cast<qint64>(d)) : QVariant(d);
        return s;
    case 5:
    case 6:
    case 7:
        if (ParseNumber(s, d, whole))
            return d;
        return s;
    case 8: {
        QDate day;
        QTime time;
        // Both accepted date forms are rewritten through DateText, so the column holds a single
        // notation.
        return ParseDate(s, day, time) ? QVariant(DateText(day, time)) : QVariant(s);
    }
    default: return s;
    }
}

}

DelimitedSplitter::DelimitedSplitter(QChar delimiter, QString file) : m_delimiter(delimiter), m_file(std::move(file)) {}

void DelimitedSplitter::tooLarge(const QString& what) const
{
    // m_line moves on only when a record ends, so an error inside a quoted field spanning several
    // lines names the line where its record began.
    jet::Raise(jet::err::kRecordTooLarge, QStringLiteral("%1, line %2: %3").arg(m_file).arg(m_line).arg(what));
}

void DelimitedSplitter::endField()
{
    // The check comes before the append, so a runaway line stops at the limit instead of growing
    // the row, and the message text is built only when it is needed.
    if (m_row.size() >= kMaxStagedColumns)
        CheckColumnCount(m_row.size() + 1, QStringLiteral("%1, line %2").arg(m_file).arg(m_line));
    // Blanks around an unquoted value are dropped; those inside quotes belong to the value.
    m_row << (m_wasQuoted ? m_field : m_field.trimmed());
    m_field.clear();
    m_wasQuoted = false;
}

void DelimitedSplitter::add(QChar c)
{
    if (m_field.size() >= kMaxTextField)
        tooLarge(QStringLiteral("a field of more than %1 characters").arg(kMaxTextField));
    m_field += c;
}

// All parsing state lives in members, so a field or record may run across chunks. The caller must
// finish with last set: until then the held-back character and an unterminated final record are
// not in the rows.
void DelimitedSplitter::Feed(QStringView chunk, bool last)
{
    QString text = m_carry;
    text += chunk;
    m_carry.clear();
    const qsizetype full = text.size();
    // Before the last chunk, the last character waits for the one after it (CR LF, "").
    const qsizetype n = last ? full : full - 1;
    qsizetype i = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        // m_base is the position of text[0] in the whole input, which lets a record's length be
        // measured across chunks, quotes and delimiters included.
        if (m_base + i - m_recordStart >= kMaxTextRecord)
            tooLarge(QStringLiteral("more than %1 characters").arg(kMaxTextRecord));
        // A CR LF pair counts once, at its LF. Within quotes the LF gets its own turn of the loop;
        // outside them the branch below steps over it and counts it there.
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !(i + 1 < full && text[i + 1] == QLatin1Char('\n'))))
            ++m_lines;
        if (m_quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one quote character: "a""b" within quotes reads as
                // a"b.
                if (i + 1 < full && text[i + 1] == QLatin1Char('"')) {
                    add(QLatin1Char('"'));
                    ++i;
                } else {
                    m_quoted = false;
                }
            } else {
                add(c);
            }
            continue;
        }
        // A quote opens a quoted field only where nothing but blanks came before it; in 5" it is
        // plain text. Setting m_rowHasData lets a line holding just "" still yield a record.
        if (c == QLatin1Char('"') && m_field.trimmed().isEmpty() && !m_wasQuoted) {
            m_field.clear();
            m_quoted = true;
            m_wasQuoted = true;
            m_rowHasData = true;
        } else if (c == m_delimiter) {
            endField();
            m_rowHasData = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < full && text[i + 1] == QLatin1Char('\n')) {
                ++i;
                ++m_lines;
            }
            // An entirely empty line adds no record, while a line holding only a delimiter gives
            // two empty fields.
            if (m_rowHasData || !m_field.isEmpty()) {
                endField();
                m_rows << m_row;
            }
            m_row.clear();
            m_field.clear();
            m_rowHasData = false;
            m_recordStart = m_base + i + 1;
            m_line = m_lines;
        } else {
            add(c);
            m_rowHasData = m_rowHasData || !c.isSpace() || m_delimiter.isSpace();
        }
    }
    // The character held back, unless a pair took it.
    if (i < full)
        m_carry = text.mid(i);
    // Only consumed characters are counted; the carried one is counted with the next chunk.
    m_base += i;
    // Takes in a final record without a line end, including one whose quote is still open.
    if (last && (m_rowHasData || !m_field.isEmpty())) {
        endField();
        m_rows << m_row;
        m_row.clear();
        m_rowHasData = false;
    }
}

QList<QStringList> SplitDelimited(const QString& text, QChar delimiter, const QString& file)
{
    DelimitedSplitter split(delimiter, file);
    split.Feed(text, true);
    return std::move(split.Rows());
}

// Sections are looked up by file name, extension included, not by table name. Without the file or
// the section the defaults of TextFormat stand, as does the default delimiter when the Format
// value is not recognised.
TextFormat SchemaFormat(const QString& folder, const QString& fileName)
{
    TextFormat f;
    IniFile ini;
    if (!ini.Load(QDir(folder).filePath(QStringLiteral("SCHEMA.INI"))) || !ini.HasSection(fileName))
        return f;
    const QString format = ini.Value(fileName, QStringLiteral("Format"), QString());
    if (format.compare(QLatin1String("TabDelimited"), Qt::CaseInsensitive) == 0) {
        f.delimiter = QLatin1Char('\t');
    } else if (format.startsWith(QLatin1String("Delimited("), Qt::CaseInsensitive) && format.size() >= 12
               && format.endsWith(QLatin1Char(')'))) {
        // "Delimited(" takes up indexes 0 to 9, so in "Delimited(;)" index 10 is the semicolon.
        // The minimum size of 12 keeps "Delimited()" from yielding its bracket.
        f.delimiter = format.at(10);
    } else if (format.compare(QLatin1String("CSVDelimited"), Qt::CaseInsensitive) == 0) {
        f.delimiter = QLatin1Char(',');
    }
    const QString header = ini.Value(fileName, QStringLiteral("ColNameHeader"), QStringLiteral("true"));
    f.header = header.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    f.characterSet = ini.Value(fileName, QStringLiteral("CharacterSet"), QString());
    // ColN entries from Col1 up to the first one missing or empty, looked up in one pass.
    QHash<QString, QString> entries;
    for (const auto& [key, value] : ini.Entries(fileName))
        entries.insert(key.trimmed().toCaseFolded(), value);
    // A gap ends the list: with Col1, Col2 and Col4, two columns are read. Entry i therefore
    // always describes the file's column i.
    for (int i = 1;; ++i) {
        const QString v = entries.value(QStringLiteral("col") + QString::number(i));
        if (v.isEmpty())
            break;
        CheckColumnCount(i, QStringLiteral("SCHEMA.INI [%1]").arg(fileName));
        f.columns << ParseColEntry(v);
    }
    return f;
}

namespace {

// The length of an unfinished UTF-8 sequence at the end of bytes (0 when it ends whole).
qsizetype UnfinishedUtf8(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    // Three bytes back are enough, since an unfinished sequence has at most three of its four. For
    // an ending E2 82, the second step finds E2, which needs three bytes, so 2 is returned; with
    // AC added the sequence is whole and the result is 0.
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, n); ++back) {
        const auto b = static_cast<unsigned char>(bytes[n - back]);
        if ((b & 0xC0) == 0x80)
            continue;
        const qsizetype need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return need > back ? back : 0;
    }
    return 0;
}

// The records of a file, read and split a chunk at a time, so that a field or record past its
// limit stops the reading there. The text is UTF-8 when the whole file is valid UTF-8 (or
// begins with its byte order mark), else Windows-1252, unless the character set says which:
// a file found not to be UTF-8 partway through is read again from its start.
QList<QStringList> ReadRecords(QFile& file, const TextFormat& format, const QString& path)
{
    const QString cs = format.characterSet.trimmed().toUpper();
    enum class Coding { Guess, Utf8, Cp1252 };
    Coding coding = cs == QLatin1String("ANSI") || cs == QLatin1String("1252") ? Coding::Cp1252
        : cs == QLatin1String("UTF-8") || cs == QLatin1String("UTF8") || cs == QLatin1String("65001") ? Coding::Utf8
                                                                                                      : Coding::Guess;
    const QString name = QFileInfo(path).fileName();
    for (;;) {
        // A new splitter for each attempt discards the records split under the wrong coding.
        DelimitedSplitter split(format.delimiter, name);
        QByteArray carry;
        bool first = true;
        bool again = false;
        for (;;) {
            QByteArray bytes = file.read(kTextReadChunk);
            if (file.error() != QFileDevice::NoError)
                jet::Raise(jet::err::kCannotOpen, path);
            // The end shows as an empty read, so the last pass handles just the carried bytes and
            // tells the splitter to finish.
            const bool last = bytes.isEmpty();
            bytes.prepend(carry);
            carry.clear();
            if (first && coding != Coding::Cp1252 && bytes.startsWith("\xEF\xBB\xBF")) {
                bytes.remove(0, 3);
                coding = Coding::Utf8;
            }
            first = false;
            QString text;
            if (coding == Coding::Cp1252) {
                text = Codec1252::Decode(bytes);
            } else {
                if (!last) {
                    // Without this, a character cut in two by the chunk limit would look invalid
                    // and switch a UTF-8 file to Windows-1252.
                    const qsizetype open = UnfinishedUtf8(bytes);
                    carry = bytes.right(open);
                    bytes.chop(open);
                }
                // Each chunk gets its own decoder, and a chunk's start is usually not the file's
                // start, so a byte order mark there is kept as a character.
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
                text = utf8.decode(bytes);
                // Only a guess is given up. Declared UTF-8, or a file that began with the mark, is
                // not read again. As the coding is then Cp1252, a second restart cannot happen.
                if (coding == Coding::Guess && utf8.hasError()) {
                    coding = Coding::Cp1252;
                    again = true;
                    break;
                }
            }
            // A NUL character marks content that is not plain text in either coding, such as
            // UTF-16.
            if (text.contains(QChar(0)))
                jet::Raise(jet::err::kUnrecognizedFormat, path);
            split.Feed(text, last);
            if (last)
                break;
        }
        if (!again)
            return std::move(split.Rows());
        if (!file.seek(0))
            jet::Raise(jet::err::kCannotOpen, path);
    }
}

}

void StageTextFile(Staging& staging, const QString& table, const QString& path, const TextFormat& format)
{
    QFile file(path);
    if (!file.exists())
        jet::Raise(jet::err::kFileNotFound, path);
    if (!file.open(QIODevice::ReadOnly))
        jet::Raise(jet::err::kCannotOpen, path);
    const QList<QStringList> rows = ReadRecords(file, format, path);
    int width = 0;
    for (const QStringList& r : rows)
        width = std::max(width, static_cast<int>(r.size()));
    width = std::max(width, static_cast<int>(format.columns.size()));
    const int first = format.header && !rows.isEmpty() ? 1 : 0;
    // With a header, the header and the schema set the width: under three names, a row of five
    // values loses its last two. Without one, the longest row decides.
    if (format.header && !rows.isEmpty())
        width = std::max(static_cast<int>(rows[0].size()), static_cast<int>(format.columns.size()));
    CheckColumnCount(width, table);
    QList<Column> cols;
    ColumnNamer names;
    for (int c = 0; c < width; ++c) {
        Column col;
        int16_t type = 0;
        // Schema entries go by position and win over the header's names; header cells name only
        // the columns beyond them.
        if (c < format.columns.size()) {
            col.name = format.columns[c].first;
            type = format.columns[c].second;
        } else if (format.header && !rows.isEmpty() && c < rows[0].size()) {
            col.name = rows[0][c].trimmed();
        }
        // An empty name in the third column becomes "F3". The call is made in column order,
        // because names already given decide what a later duplicate is called.
        col.name = names.Unique(col.name, c);
        col.type = type != 0 ? type : GuessType(rows, first, c);
        col.size = col.type == 10 ? 255 : 0;
        col.ordinalPosition = static_cast<int16_t>(c);
        cols << col;
    }
    // Reached when the file has no records and the schema names no columns. With schema columns,
    // an empty file still makes an empty table.
    if (cols.isEmpty())
        jet::Raise(jet::err::kNoFieldDefined, table);
    staging.CreateTable(table, cols);
    QVariantList values;
    for (int r = first; r < rows.size(); ++r) {
        values.clear();
        // AddRow needs one value per column, so short rows are filled with Null and surplus values
        // are left out.
        for (int c = 0; c < cols.size(); ++c)
            values << (c < rows[r].size() ? Convert(rows[r][c], cols[c].type) : QVariant());
        staging.AddRow(values);
    }
}

StagedReader TextReader(const QString& folder, const QString& extension, const QList<TextTableSettings>& settings)
{
    StagedReader r;
    r.engineName = QStringLiteral("Text");
    r.tableNames = [folder, extension] {
        QStringList names;
        for (const QString& f : TextFilesOf(folder, extension))
            names << TableNameOfFile(f);
        return names;
    };
    // The captures are copies, as the function runs after TextReader has returned. The folder is
    // read on each call, so files added since are found.
    r.stage = [folder, settings](Staging& staging, const QString& table) {
        // The file whose table name matches: exactly, else without case.
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QString found;
        // Exact matches go first so that names differing only in case stay distinct where the file
        // system allows them. The plain file name is accepted here too.
        for (const QString& f : files)
            if (TableNameOfFile(f) == table || f == table) {
                found = f;
                break;
            }
        if (found.isEmpty())
            for (const QString& f : files)
                if (TableNameOfFile(f).compare(table, Qt::CaseInsensitive) == 0) {
                    found = f;
                    break;
                }
        // SCHEMA.INI describes the tables and is not offered as one.
        if (found.isEmpty() || found.compare(QLatin1String("SCHEMA.INI"), Qt::CaseInsensitive) == 0)
            return false;
        TextFormat format = SchemaFormat(folder, found);
        // A setting replaces only the delimiter and the header flag; columns and character set
        // still come from SCHEMA.INI. If its delimiter is not exactly one character, the whole
        // setting is passed over, header flag included.
        for (const TextTableSettings& s : settings)
            if (s.table.compare(table, Qt::CaseInsensitive) == 0 && s.delimiter.size() == 1) {
                format.delimiter = s.delimiter.front();
                format.header = s.header;
                break;
            }
        // The table is created under the name that was asked for, even if the file's spelling
        // differs in case.
        StageTextFile(staging, table, QDir(folder).filePath(found), format);
        return true;
    };
    return r;
}

}
