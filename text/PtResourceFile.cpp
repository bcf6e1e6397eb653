/*
 * Turns the raw bytes of the catalogue into entries and, in the other direction, puts a text into
 * its quoted form. Parse walks the data line by line, checks the identifier and its separator
 * itself and hands the remainder of the line to ReadText, which undoes the escapes. The first
 * fault ends the reading: its message, built by LineError, goes back in Result::error, while
 * entries read before it stay in the result.
 */
#include "text/PtResourceFile.h"

#include <QSet>

namespace PtResourceFile {

namespace {

// Compares plain ASCII ranges, so the locale plays no part and a byte of a multi-byte UTF-8
// character ends the name.
bool IsNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

QString LineError(int line, const QString& what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// Reads the quoted text of one line; body is everything after the opening quote.
bool ReadText(QByteArrayView body, int line, QString& text, QString& error)
{
    const qsizetype close = body.lastIndexOf('"');
    if (close < 0) {
        error = LineError(line, QStringLiteral("the text has no closing double quote"));
        return false;
    }
    for (qsizetype i = close + 1; i < body.size(); ++i) {
        if (body[i] != ' ' && body[i] != '\t') {
            error = LineError(line, QStringLiteral("unexpected characters after the closing double quote"));
            return false;
        }
    }
    const QByteArrayView raw = body.first(close);
    // Without a backslash nothing can be escaped, so a quote in raw is a fault and the bytes can
    // be decoded as they stand.
    if (!raw.contains('\\')) {
        if (raw.contains('"')) {
            error = LineError(line, QStringLiteral("a double quote inside the text must be written \\\""));
            return false;
        }
        text = QString::fromUtf8(raw);
        return true;
    }
    QByteArray bytes;
    bytes.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            error = LineError(line, QStringLiteral("a double quote inside the text must be written \\\""));
            return false;
        }
        if (c != '\\') {
            bytes.append(c);
            continue;
        }
        if (i + 1 >= raw.size()) {
            error = LineError(line, QStringLiteral("the text ends with a lone backslash"));
            return false;
        }
        // The increment consumes the escaped character as well, so the second backslash of \\n
        // does not start an escape of its own: the result is a backslash and the letter n.
        switch (raw[++i]) {
        case '\\': bytes.append('\\'); break;
        case '"': bytes.append('"'); break;
        case 'r': bytes.append('\r'); break;
        case 'n': bytes.append('\n'); break;
        case 't': bytes.append('\t'); break;
        default:
            error = LineError(line, QStringLiteral("unknown escape \\%1").arg(QLatin1Char(raw[i])));
            return false;
        }
    }
    // Decoded only when the bytes are complete, because one UTF-8 character can span several of
    // them.
    text = QString::fromUtf8(bytes);
    return true;
}

} // namespace

Result Parse(QByteArrayView data)
{
    Result result;
    result.entries.reserve(data.count('\n') + 1);
    QSet<QByteArray> seen;
    int line = 0;
    qsizetype pos = 0;
    while (pos < data.size()) {
        ++line;
        qsizetype end = data.indexOf('\n', pos);
        if (end < 0)
            end = data.size();
        QByteArrayView row = data.sliced(pos, end - pos);
        // Without a final newline end is data.size(), which puts pos one past it and ends the
        // loop.
        pos = end + 1;
        if (row.endsWith('\r'))
            row.chop(1);
        if (row.isEmpty() || row.startsWith('#'))
            continue;

        qsizetype n = 0;
        while (n < row.size() && IsNameChar(row[n]))
            ++n;
        const QByteArrayView name = row.first(n);
        // A size of 3 means the bare prefix with nothing after it. The prefix itself must be in
        // capitals.
        if (!name.startsWith("ID_") || name.size() == 3) {
            result.error = LineError(line, QStringLiteral("expected an identifier starting with ID_"));
            return result;
        }
        // The size test comes first so that reading row[n] and row[n + 1] stays inside the row.
        if (row.size() < n + 2 || row[n] != ' ' || row[n + 1] != '"') {
            result.error = LineError(line, QStringLiteral("expected one blank and a double quote after %1")
                                               .arg(QString::fromLatin1(name)));
            return result;
        }
        // The name is not copied, so the caller must keep the parsed data alive as long as the
        // entries' names are used.
        Entry entry{name, QString(), line};
        if (!ReadText(row.sliced(n + 2), line, entry.text, result.error))
            return result;
        // ID_Ok and ID_OK give the same key and so count as duplicates, since lookup by name
        // ignores case.
        const QByteArray key = name.toByteArray().toLower();
        if (seen.contains(key)) {
            result.error = LineError(line, QStringLiteral("%1 appears twice").arg(QString::fromLatin1(name)));
            return result;
        }
        seen.insert(key);
        result.entries.append(std::move(entry));
    }
    return result;
}

// Can work byte by byte because UTF-8 encodes characters beyond ASCII with bytes of 0x80 and
// above, which never equal a quote, a backslash or a control character.
QByteArray Escape(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        switch (c) {
        case '\\': out.append("\\\\"); break;
        case '"': out.append("\\\""); break;
        case '\r': out.append("\\r"); break;
        case '\n': out.append("\\n"); break;
        case '\t': out.append("\\t"); break;
        default: out.append(c); break;
        }
    }
    return out;
}

} // namespace PtResourceFile
