#pragma once
// Delimited text files of one folder as tables: orders.csv is the table
// orders#csv. How a file splits into columns comes from SCHEMA.INI beside it
// (its section named by the file: Format, ColNameHeader, ColN, CharacterSet);
// fields follow RFC 4180 quoting; text is UTF-8 when valid, else
// Windows-1252, unless CharacterSet says which.

#include "platform/source/SqliteSource.h"

namespace source {

// The table name of a file: every "." becomes "#".
QString TableNameOfFile(const QString& fileName);
// The files of a folder whose names end in the extension (without case; no "." needed before it).
QStringList TextFilesOf(const QString& folder, const QString& extension);

// How one file is read.
struct TextFormat {
    QChar delimiter = QLatin1Char(',');
    bool header = true;
    QString characterSet = {};                 // "", "ANSI", "UTF-8", "OEM" or a code page number
    QList<std::pair<QString, int16_t>> columns; // ColN entries: name and DAO type (0: not given)
};
// The format of a file as SCHEMA.INI in its folder gives it (defaults otherwise).
TextFormat SchemaFormat(const QString& folder, const QString& fileName);

// Reads a file into a staged table, a chunk of kTextReadChunk bytes at a time.
void StageTextFile(Staging& staging, const QString& table, const QString& path, const TextFormat& format);

// The delimiter and header row a caller keeps for a table; they win over
// SCHEMA.INI (whose column names, types and character set still count).
struct TextTableSettings {
    QString table;
    QString delimiter;
    bool header = true;
};

// The reader of a folder of text files.
StagedReader TextReader(const QString& folder, const QString& extension, const QList<TextTableSettings>& settings = {});

// The longest field and record (line, or lines of a quoted field) a text file may hold.
inline constexpr qsizetype kMaxTextField = 65'535;
inline constexpr qsizetype kMaxTextRecord = 1'048'576;
// The bytes read from a text file at a time.
inline constexpr qsizetype kTextReadChunk = 1 << 20;

// Splits text into records and fields (RFC 4180 with the given delimiter). A longer field or
// record is refused (3047), and so is a record of more than kMaxStagedColumns fields (3190),
// naming the file and the line.
QList<QStringList> SplitDelimited(const QString& text, QChar delimiter, const QString& file = {});

// The same over text handed on in chunks: each record and field is refused as soon as it
// passes its limit, without the rest of the text.
class DelimitedSplitter {
public:
    DelimitedSplitter(QChar delimiter, QString file);
    // The next chunk of the text; last with the final one (which may be empty).
    void Feed(QStringView chunk, bool last);
    QList<QStringList>& Rows() { return m_rows; }

private:
    [[noreturn]] void tooLarge(const QString& what) const;
    void endField();
    void add(QChar c);

    QChar m_delimiter;
    QString m_file;
    QList<QStringList> m_rows;
    QStringList m_row;
    QString m_field;
    QString m_carry;            // the last character of a chunk, waiting for the next one
    bool m_quoted = false;      // inside a quoted field
    bool m_wasQuoted = false;   // the field began with a quote
    bool m_rowHasData = false;
    qsizetype m_base = 0;       // where the text handed on next starts
    qsizetype m_recordStart = 0;
    int m_line = 1;             // the line the record starts on
    int m_lines = 1;            // the line being read
};

}
