// Hostile data sources, a seeded pass: mutated delimited text (with SCHEMA.INI), dBASE, Excel
// and SQLite files read through the program's readers (tests/tools/edsquery, one process a
// case), some of them printed with vtrn32 -P, and mutated qbXML replies fetched and printed
// through the QuickBooks demo label. Every case ends within its limit, without a crash or a
// sanitizer report, with status 0 or 1 (1 with a message); a print that ends with 0 has one
// page for every 30 records the reader gives (the demo sheet).
//
// The seed (VELTRANE_FUZZ_SEED, default 55) fixes every case; VELTRANE_FUZZ_CASE=n runs only
// case n of each format, and VELTRANE_FUZZ_KEEP=folder keeps the files of failing cases there.
//
// Every mutation is bounded (file sizes, counts), so a case shows a fault, not a slow machine;
// the claims inside the files are not: a dBASE record count far beyond the file, an Excel
// dimension record larger than its cells, a damaged compound-file structure, qbXML nesting,
// attribute and element counts past the reader's limits.

#include "data/QBStatusModel.h"
#include "data/classEDS.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "tests/common/ToolCheck.h"
#include "tests/data/EDSTestSupport.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sqlite3.h>
extern "C" {
#include <paradox.h>
}

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <deque>
#include <vector>

namespace {

// The clock in runAll starts once the case's program has been launched, so time spent waiting for
// a companion process is not counted. A case still running at this limit is killed, and verdict
// then reports it as a failure.
const int kCaseLimitMs = TestEnv::HangLimitMs(60000);   // one case: far beyond what any takes
constexpr int kParallel = 3;
// Turns records into expected pages by rounding up, (records + 29) / 30: 30 records give 1 page,
// 31 give 2 and 0 give 0. It has to match the layout of the labels that are printed, or good
// prints count as failures.
constexpr int kPerPage = 30;          // the demo sheet
// Only the chunk-repeating step of mutateBytes tests this bound. The other growing step adds at
// most eight copies of one short entry, so it needs no test of its own at the few mutations a case
// gets.
constexpr qsizetype kMaxBytes = 256 * 1024;
// A record is 20 + 4 + 8 = 32 bytes and a block starts with a 6-byte head, so 2 KB holds 63
// records and 150 rows fill 63 + 63 + 24. The damaged-block test asserts three blocks, so a change
// here can break it.
constexpr int kPxSeedRows = 150;   // three blocks of 2 KB

QString edsquery() { return QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/edsquery"); }
QString responder() { return QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/qbxml-responder"); }

// A variable that is set but is no number reads as 0, and 0 is then the seed; 55 applies only when
// the variable is not set at all.
quint32 seed() { return qEnvironmentVariableIsSet("VELTRANE_FUZZ_SEED") ? quint32(qEnvironmentVariableIntValue("VELTRANE_FUZZ_SEED")) : 55u; }

// The index counts within one format, so VELTRANE_FUZZ_CASE=8 runs case 8 of each format that has
// one. A value that is no number reads as 0 and selects the unmutated seed case.
bool selected(int index)
{
    return !qEnvironmentVariableIsSet("VELTRANE_FUZZ_CASE") || qEnvironmentVariableIntValue("VELTRANE_FUZZ_CASE") == index;
}

// ---------------------------------------------------------------- randomness

class Rng {
public:
    // Seed, format stream and case index together start the generator, so a case does not depend
    // on which cases ran before it and gives the same bytes when it is run alone. Within a case
    // each draw moves the generator on: adding, dropping or reordering one draw changes what
    // follows it.
    Rng(quint32 seed, quint32 stream, int index)
    {
        std::seed_seq s{seed, stream, quint32(index)};
        m_g.seed(s);
    }
    // Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing, so an empty range is
    // harmless here and does not move the generator.
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_g); }
    // Both ends are included: between(1, 8) takes below(8), which is 0 to 7, and adds 1. If hi is
    // below lo the result is lo.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // chance(85) is true for the draws 0 to 84 out of 0 to 99, and chance(0) is not true for any
    // draw.
    bool chance(int percent) { return below(100) < percent; }
    // The list must not be empty: below(0) gives 0, and element 0 would then be read from nothing.
    // An entry that is listed twice is picked twice as often, which csvMutate uses for its
    // separators.
    template <typename T>
    T pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }

private:
    std::mt19937 m_g;
};

const std::vector<QByteArray>& interesting()
{
    // Built once and shared by all formats: separators, quotes, line ends, broken or foreign
    // encodings, markup and numbers past common ranges. The zero byte needs the constructor with a
    // length, because a plain literal would end at it and give an empty entry. Inserting or
    // reordering entries changes the cases a given seed produces.
    static const std::vector<QByteArray> v = {
        "\"", ",", "\n", "\r", "\r\n", ";", "\t", QByteArray(1, '\0'), "\x1a", "\xff", "\xef\xbb\xbf", "[", "]",
        "=", "'", "\\", "%s%n", "\xc3", "\x80", "\xe2\x82\xac", "\"\"", " ", "#", ".", "-1", "4294967295",
        "99999999999999999999", "1e308", "NaN", "0x7fffffff", "\xfe\xff", "<", ">", "&", "]]>"};
    return v;
}

// Byte mutations in [from, size) of data: flips, interesting bytes, short insertions and
// deletions, a repeated chunk, a cut. The size stays below kMaxBytes.
QByteArray mutateBytes(QByteArray data, Rng& r, int from, int times, bool resize, QStringList& what)
{
    for (int t = 0; t < times; ++t) {
        // Taken anew each round because the previous one may have grown or shortened the data.
        // Once a cut or a deletion has left nothing past from, the rounds end early, and so
        // between below does not get an empty range.
        const int size = int(data.size());
        if (size <= from)
            break;
        const int at = r.between(from, size - 1);
        // Without resize only the first two kinds are drawn, and both keep the length. Callers
        // rely on that where the size has to go on matching something else, such as the length
        // field of a BIFF record or the page count of a SQLite file.
        switch (resize ? r.below(6) : r.below(2)) {
        case 0:
            // Exactly one of the eight bits is inverted, so the byte is certain to change.
            data[at] = char(data[at] ^ (1 << r.below(8)));
            what << QStringLiteral("flip@%1").arg(at);
            break;
        case 1: {
            const QByteArray b = r.pick(interesting());
            // The copy stops at the old end, so the data does not grow: a three-byte entry set at
            // the last position writes just its first byte.
            for (int i = 0; i < b.size() && at + i < size; ++i)
                data[at + i] = b[i];
            what << QStringLiteral("set@%1").arg(at);
            break;
        }
        case 2:
            data.insert(at, r.pick(interesting()).repeated(r.between(1, 8)));
            what << QStringLiteral("insert@%1").arg(at);
            break;
        case 3:
            // Bytes past the end are simply not there to delete, so a deletion of 32 near the end
            // takes what is left.
            data.remove(at, r.between(1, 32));
            what << QStringLiteral("delete@%1").arg(at);
            break;
        case 4: {
            const QByteArray chunk = data.mid(at, r.between(1, 256));
            // The test assumes the largest repeat, eight, before the real number is drawn. A
            // 256-byte chunk therefore needs 2048 bytes of room under kMaxBytes even if it would
            // be inserted once; without that room the data stays as it is.
            if (data.size() + chunk.size() * 8 < kMaxBytes)
                data.insert(at, chunk.repeated(r.between(1, 8)));
            what << QStringLiteral("repeat@%1").arg(at);
            break;
        }
        default:
            // The position is at or after from, so the protected bytes at the front survive a cut
            // too.
            data.truncate(at);
            what << QStringLiteral("cut@%1").arg(at);
            break;
        }
    }
    return data;
}

// The low byte comes first whatever machine runs the test, as dBASE, BIFF, compound files and
// Paradox headers need it: 0x0600 becomes 00 06.
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
// The bits are copied unchanged in the host's byte order, so NaN and the infinities that xlsMutate
// uses reach the file as they are.
QByteArray f64(double v)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8);
    return b;
}

// A value for a text cell: mostly plain, sometimes hostile.
QByteArray cellText(Rng& r, int row, int col)
{
    // About 85 of 100 cells are plain and name their own place, such as v3_1 for row 3, column 1,
    // so the bulk of a file remains readable and the hostile values stand out in a kept case.
    if (r.chance(85))
        return "v" + QByteArray::number(row) + "_" + QByteArray::number(col);
    switch (r.below(5)) {
    case 0: return r.pick(interesting()).repeated(r.between(1, 40));
    // Up to 4000 bytes in one cell, far past the declared width of a dBASE column or a VARCHAR(2).
    // Writers with fixed widths cut it themselves, as dbfFile does.
    case 1: return QByteArray(r.between(1, 4000), 'x');
    case 2: return QByteArray();
    case 3: return "Caf\xe9 \x80";   // Windows-1252
    default: return QByteArray::number(r.between(-100000, 100000));
    }
}

// ---------------------------------------------------------------- the formats

// One data set of a case: the files of its data folder.
struct Files {
    // The order matters: seedLabel takes the first file as the one that holds the table. A format
    // with side files, such as SCHEMA.INI, has to add them after it.
    QList<std::pair<QString, QByteArray>> files;
    void add(const QString& name, const QByteArray& bytes) { files.append({name, bytes}); }
};

// Ties together what the main test needs for one format. The label is written once from seed,
// source, dbType, table and field; the cases are then made by mutate and read through that same
// label. Mutated files must therefore keep the file names of the seed, or the label would not find
// them.
struct Format {
    const char* name;
    int cases;
    // Mixed into the generator of each case, so that case 7 of one format does not draw the same
    // numbers as case 7 of another in the same test.
    quint32 stream;
    // The clean data of the seed label; the label reads table `table`, column `field`.
    std::function<Files()> seed;
    QString source;   // the data source as the label keeps it, relative to the label
    int32_t dbType;
    QString table;
    QString field;
    // Case 0 must be read with status 0 and give exactly this many records. It proves that the
    // label and the reader work at all, without which refusals of the mutated cases would mean
    // little.
    int seedRows;
    // The files of case index (index 0 is the seed itself).
    std::function<Files(Rng&, QStringList&)> mutate;
};

// ---- delimited text with SCHEMA.INI

QByteArray csvSeed(int rows)
{
    QByteArray csv = "Code,Name,Qty,Since\r\n";
    // Each fourth name holds a comma, doubled quotes and a line break, so row 0 takes two lines of
    // text. With 40 rows there are 50 lines after the header but still 40 records, which is why
    // csvRecords must look at quotes. Days run from 1 to 28 and are valid dates.
    for (int i = 0; i < rows; ++i)
        csv += QByteArray::number(1000 + i) + ",\"Item " + QByteArray::number(i) + (i % 4 == 0 ? ", \"\"x\"\"\r\nline\"" : "\"")
               + "," + QByteArray::number(i % 7) + ",2024-01-" + QByteArray::number(1 + i % 28).rightJustified(2, '0') + "\r\n";
    return csv;
}

// The section is named after the file it describes. ColNameHeader=True makes the first line the
// column names; read as data it would add a record and the seed would no longer give its 40.
const QByteArray kSchemaSeed = "[items.csv]\r\nFormat=CSVDelimited\r\nColNameHeader=True\r\n";

Files csvMutate(Rng& r, QStringList& what)
{
    QByteArray csv;
    // Kind 0 is clean seed text of a random length, kind 1 a table of random shape, and kinds 2
    // and 3 are such a table with byte damage on top. So half of the cases get byte damage in the
    // text itself.
    const int kind = r.below(4);
    if (kind == 0) {
        csv = csvSeed(r.between(0, 80));
    } else {
        // A table of random shape: up to 300 columns, up to 150 rows, names that repeat.
        const int cols = r.chance(10) ? r.between(200, 300) : r.between(1, 12);
        const int rows = r.between(0, 150);
        // The comma stands twice in the list, so it is used in two of five tables. The separator
        // is chosen apart from the Format entry of SCHEMA.INI below, so the two can contradict
        // each other.
        const QByteArray sep = r.pick(std::vector<QByteArray>{",", ",", ";", "\t", "|"});
        QList<QByteArray> header;
        for (int c = 0; c < cols; ++c)
            header << (r.chance(20) ? QByteArray("Name") : r.chance(10) ? cellText(r, 0, c) : "C" + QByteArray::number(c));
        // The label reads the column Name, so the second column gets that name whatever was drawn
        // for it. With a single column this is left to chance, and the field may be missing.
        if (cols > 1)
            header[1] = "Name";
        csv = header.join(sep) + "\r\n";
        for (int i = 0; i < rows; ++i) {
            QList<QByteArray> cells;
            // One row in ten has its own cell count, from none at all to three more than the
            // header has.
            const int n = r.chance(10) ? r.between(0, cols + 3) : cols;
            for (int c = 0; c < n; ++c) {
                QByteArray v = cellText(r, i, c);
                // A quoted cell has its own quotes doubled and is well formed. Cells left unquoted
                // may contain separators, quotes or line breaks, which shift the columns and rows
                // that follow.
                if (r.chance(30))
                    v = '"' + v.replace("\"", "\"\"") + '"';
                cells << v;
            }
            // Of 100 line ends about 90 are CR LF, 5 a lone LF and 5 a lone CR, mixed within one
            // file.
            csv += cells.join(sep) + (r.chance(90) ? "\r\n" : r.chance(50) ? "\n" : "\r");
        }
        what << QStringLiteral("shape %1x%2 sep '%3'").arg(cols).arg(rows).arg(QString::fromLatin1(sep));
    }
    if (kind >= 2)
        csv = mutateBytes(csv, r, 0, r.between(1, 12), true, what);

    // SCHEMA.INI: the seed's section, or one of random entries.
    QByteArray schema = kSchemaSeed;
    if (r.chance(60)) {
        // In one of five the same section name comes twice, differing in case: first empty, then
        // with the entries. A reader that ignores case meets two sections for one file.
        schema = r.chance(80) ? "[items.csv]\r\n" : "[ITEMS.CSV]\r\n[items.csv]\r\n";
        const std::vector<QByteArray> formats = {"CSVDelimited", "TabDelimited", "Delimited(;)", "Delimited()", "Delimited(\")",
                                                 "Delimited(\xff)", "FixedLength", "Delimited(,", "", "garbage"};
        if (r.chance(90))
            schema += "Format=" + r.pick(formats) + "\r\n";
        if (r.chance(80))
            schema += "ColNameHeader=" + r.pick(std::vector<QByteArray>{"True", "False", "1", "yes", ""}) + "\r\n";
        // The number of declared columns is drawn without regard to the text file, so the schema
        // may name far more or far fewer columns than the file has.
        const int cols = r.chance(15) ? r.between(100, 400) : r.between(0, 8);
        const std::vector<QByteArray> types = {"Char", "Text", "Integer", "Long", "Short", "Byte", "Float", "Double",
                                               "Currency", "Date", "DateTime", "Bit", "Memo", "LongChar", "Char Width 99999",
                                               "Char Width -1", "Text Width 0", "", "Widget"};
        for (int c = 0; c < cols; ++c) {
            // One entry in ten gets a number outside the run, such as Col0, Col-1 or
            // Col2147483647. A reader that sizes a list by the largest number would be asked for
            // two thousand million columns.
            const int n = r.chance(90) ? c + 1 : r.pick(std::vector<int>{0, -1, 65536, 2147483647});
            QByteArray name = r.chance(85) ? "Col" + QByteArray::number(c) : cellText(r, 0, c);
            schema += "Col" + QByteArray::number(n) + "=" + (r.chance(20) ? '"' + name + '"' : name) + " " + r.pick(types) + "\r\n";
        }
        if (r.chance(20))
            schema += "CharacterSet=" + r.pick(std::vector<QByteArray>{"ANSI", "OEM", "UTF-8", "65001", "x"}) + "\r\n";
        if (r.chance(20))
            schema += "MaxScanRows=" + r.pick(std::vector<QByteArray>{"0", "-5", "99999999999", "x"}) + "\r\n";
        // The finished section is damaged as bytes as well, which breaks the brackets, equal signs
        // and line ends that the entries above keep intact.
        if (r.chance(20))
            schema = mutateBytes(schema, r, 0, r.between(1, 6), true, what);
        what << QStringLiteral("schema %1 bytes").arg(schema.size());
    }
    Files f;
    f.add(QStringLiteral("items.csv"), csv);
    f.add(QStringLiteral("SCHEMA.INI"), schema);
    return f;
}

// ---- dBASE III

struct DbfField {
    // Ten bytes at most reach the file; dbfFile cuts a longer name.
    QByteArray name;
    char type;
    // Stored in a single byte of the descriptor, so it has to lie between 0 and 255. dbfFile also
    // adds it to the record length, and the two must agree for the records to line up.
    int length;
    int decimals;
};

QByteArray dbfFile(const QList<DbfField>& fields, const QList<QList<QByteArray>>& rows)
{
    // Starts at 1 for the deletion mark in front of each record. The seed's fields give 1 + 6 + 20
    // + 8 + 8 + 1 = 44 bytes.
    int recordLength = 1;
    for (const DbfField& f : fields)
        recordLength += f.length;
    // A 32-byte head, 32 bytes a field and the closing 0x0d: five fields give 193. Both lengths
    // are written as 16 bits, which the bounds of dbfMutate respect: 200 fields of 255 bytes make
    // a header of 6433 and a record of 51001.
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray out;
    out += char(0x03);
    out += QByteArray("\x7c\x01\x0f", 3);
    // The record count lies at offset 4. dbfMutate overwrites it there, so nothing may be put in
    // front of it or change in size.
    out += le32(quint32(rows.size()));
    out += le16(quint16(headerLength));
    out += le16(quint16(recordLength));
    out += QByteArray(20, '\0');
    for (const DbfField& f : fields) {
        // The name takes exactly 11 bytes, ten of text and at least one zero. Without the cut and
        // the fill the type byte after it would land in the wrong place.
        QByteArray d = f.name.left(10);
        d.append(QByteArray(11 - d.size(), '\0'));
        d += f.type;
        d += QByteArray(4, '\0');
        d += char(f.length);
        d += char(f.decimals);
        d += QByteArray(14, '\0');
        out += d;
    }
    out += char(0x0d);
    for (const QList<QByteArray>& row : rows) {
        // A blank marks the record as not deleted; a reader skips records marked with an asterisk,
        // and the counts would not agree.
        out += ' ';
        for (int i = 0; i < fields.size(); ++i) {
            // A row with fewer values than there are fields gives empty ones, and each value is
            // cut and padded to the field's width. Each record thus has the length stated in the
            // header, whatever text the row holds. Numbers are set to the right, everything else
            // to the left.
            QByteArray v = row.value(i).left(fields[i].length);
            out += fields[i].type == 'N' ? v.rightJustified(fields[i].length, ' ') : v.leftJustified(fields[i].length, ' ');
        }
    }
    out += char(0x1a);
    return out;
}

QList<DbfField> dbfSeedFields()
{
    return {{"CODE", 'N', 6, 0}, {"NAME", 'C', 20, 0}, {"PRICE", 'N', 8, 2}, {"SINCE", 'D', 8, 0}, {"OK", 'L', 1, 0}};
}

// A null generator gives the clean row used for the seed. With a generator, one name in ten comes
// from cellText and may be hostile.
QList<QByteArray> dbfRow(Rng* r, int i)
{
    QByteArray name = "Item " + QByteArray::number(i);
    if (r && r->chance(10))
        name = cellText(*r, i, 1);
    // The day is made by counting from 101 and filling up to four digits: row 0 gives 0101 and so
    // 20240101, row 27 gives 20240128, and row 28 starts again at 0101.
    return {QByteArray::number(1000 + i), name, QByteArray::number(i * 1.25, 'f', 2), "2024" + QByteArray::number(101 + i % 28).right(4).rightJustified(4, '0'),
            i % 2 ? "T" : "F"};
}

QByteArray dbfSeed(int rows)
{
    QList<QList<QByteArray>> data;
    for (int i = 0; i < rows; ++i)
        data << dbfRow(nullptr, i);
    return dbfFile(dbfSeedFields(), data);
}

Files dbfMutate(Rng& r, QStringList& what)
{
    QList<DbfField> fields = dbfSeedFields();
    if (r.chance(40)) {
        // Fields of random types, lengths and names (at most 200).
        const int n = r.chance(10) ? r.between(100, 200) : r.between(1, 10);
        fields.clear();
        // The rows still come from dbfRow, so its five values land in fields of whatever type was
        // drawn here, a name in a date field for example, and the fields after the fifth stay
        // blank.
        const std::vector<char> types = {'C', 'N', 'F', 'D', 'L', 'M', 'X', '\0', '@', 'I'};
        for (int i = 0; i < n; ++i)
            fields << DbfField{r.chance(80) ? "F" + QByteArray::number(i) : cellText(r, 0, i).left(10), r.pick(types),
                               r.between(0, 255), r.between(0, 20)};
        // The second field carries the name the label reads, so the file can be read past the
        // check for the field when there are two or more.
        if (fields.size() > 1)
            fields[1].name = "NAME";
        what << QStringLiteral("%1 fields").arg(n);
    }
    QList<QList<QByteArray>> rows;
    const int count = r.between(0, 120);
    for (int i = 0; i < count; ++i)
        rows << dbfRow(&r, i);
    QByteArray file = dbfFile(fields, rows);
    // The record count a few records off what the file holds, or far beyond its size.
    if (r.chance(25)) {
        // The count is held at 0 from below: an empty table with a draw of -3 claims 0 records,
        // where the cast to unsigned would otherwise turn it into a claim of more than four
        // thousand million.
        const quint32 claimed = r.chance(50) ? quint32(std::max(0, int(rows.size()) + r.between(-3, 3)))
                                             : r.pick(std::vector<quint32>{quint32(rows.size()) + 1000, 65536, 0x7FFFFFFFu,
                                                                           0x80000000u, 0xFFFFFFFFu});
        file.replace(4, 4, le32(claimed));
        what << QStringLiteral("claims %1 records").arg(claimed);
    }
    // Bytes 0 to 7 are kept apart, so the version byte stays and the record count is either the
    // true one or one chosen above. Positions noted by mutateBytes count from the part after them:
    // flip@10 is byte 18 of the file.
    if (r.chance(70)) {
        QByteArray head = file.left(4);
        QByteArray rest = file.mid(8);
        rest = mutateBytes(rest, r, 0, r.between(1, 10), r.chance(50), what);
        file = head + file.mid(4, 4) + rest;
    }
    Files f;
    f.add(QStringLiteral("items.dbf"), file);
    return f;
}

// ---- Excel 97 (BIFF8 in a compound file)

QByteArray record(quint16 type, const QByteArray& body) { return le16(type) + le16(quint16(body.size())) + body; }

QByteArray bof(quint16 kind) { return record(0x0809, le16(0x0600) + le16(kind) + le16(0x0DBB) + le16(0x07CC) + le32(0) + le32(6)); }

// The flag text decides which of value and number is used; the other is ignored. The flag date has
// a meaning for numbers only and selects the cell format, not another kind of record.
struct XlsCell {
    int row, col;
    bool text;
    QByteArray value;   // text
    double number;
    bool date;
};

// The BIFF records of a workbook of one sheet "Stock", as lists so that cases can change them.
struct Biff {
    // The start of the shared string table. Cell texts that are not in it are added by xlsRecords
    // while it writes the cells, so a cell added to the list needs no entry here.
    QList<QByteArray> strings;
    QList<XlsCell> cells;
    quint32 rows = 0, cols = 0;   // the dimension record's claim
    // The label reads the table Stock$, so a workbook with another sheet name no longer holds the
    // table it asks for.
    QByteArray sheetName = "Stock";
};

Biff xlsSeedBiff(int rows)
{
    Biff b;
    const QList<QByteArray> header = {"Code", "Name", "Price", "Since"};
    for (int c = 0; c < header.size(); ++c) {
        b.strings << header[c];
        b.cells << XlsCell{0, c, true, header[c], 0, false};
    }
    // Row 0 is the header, so record i lies in row i + 1. The dates are day serials counting up
    // from 45000, stored as plain numbers; only the date flag makes them dates.
    for (int i = 0; i < rows; ++i) {
        b.cells << XlsCell{i + 1, 0, false, {}, double(1000 + i), false};
        b.cells << XlsCell{i + 1, 1, true, "Item " + QByteArray::number(i), 0, false};
        b.cells << XlsCell{i + 1, 2, false, {}, i * 1.25, false};
        b.cells << XlsCell{i + 1, 3, false, {}, 45000.0 + i, true};
    }
    // One past the last row, header included: 40 records take rows 0 to 40 and the claim is 41.
    b.rows = quint32(rows + 1);
    b.cols = quint32(header.size());
    return b;
}

QList<QByteArray> xlsGlobalRecords()
{
    QList<QByteArray> g;
    g << record(0x0042, le16(1200));   // CODEPAGE: UTF-16
    // The position in this run is the number by which cells refer to a format. xlsRecords writes
    // 15 for a general cell and 16 for a date, so adding or removing an entry would give the cells
    // another format.
    for (int i = 0; i < 16; ++i)       // the style and cell XFs: general
        g << record(0x00E0, le16(0) + le16(0) + le16(i < 15 ? 0xFFF5 : 0x0001) + QByteArray(14, '\0'));
    g << record(0x00E0, le16(0) + le16(14) + le16(0x0001) + QByteArray(14, '\0'));   // 16: a date
    return g;
}

// The records of the Workbook stream: the globals (with the sheet entry and the strings) and
// the sheet's.
void xlsRecords(const Biff& b, QList<QByteArray>& globals, QList<QByteArray>& sheet)
{
    sheet.clear();
    sheet << bof(0x0010);
    // Rows are stored in 32 bits and columns in 16, so a larger column number would lose its upper
    // part. The values come from the Biff and not from its cells, which lets xlsMutate claim a
    // size the sheet does not have.
    sheet << record(0x0200, le32(0) + le32(b.rows) + le16(0) + le16(quint16(b.cols)) + le16(0));
    // A copy is extended, so the workbook passed in remains unchanged and can be written again
    // with the same result.
    QList<QByteArray> strings = b.strings;
    for (const XlsCell& c : b.cells) {
        if (c.text) {
            // Equal texts share one entry. In the seed the four headers take 0 to 3, Item 0
            // becomes 4 and Item 1 becomes 5. The cell stores that number, so the table may only
            // be written once the cells are done.
            int i = int(strings.indexOf(c.value));
            if (i < 0) {
                i = int(strings.size());
                strings << c.value;
            }
            sheet << record(0x00FD, le16(quint16(c.row)) + le16(quint16(c.col)) + le16(15) + le32(quint32(i)));
        } else {
            sheet << record(0x0203, le16(quint16(c.row)) + le16(quint16(c.col)) + le16(c.date ? 16 : 15) + f64(c.number));
        }
    }
    sheet << record(0x000A, {});
    QByteArray sst = le32(quint32(strings.size())) + le32(quint32(strings.size()));
    // Each string is its length in 16 bits, a flag byte of 0 for one byte a character, and the
    // bytes. With another flag the same bytes would be taken as two-byte characters and the
    // lengths would no longer fit.
    for (const QByteArray& s : strings)
        sst += le16(quint16(s.size())) + char(0) + s;
    globals.clear();
    globals << bof(0x0005) << xlsGlobalRecords();
    const QByteArray name = b.sheetName.left(31);
    // The first four bytes are a place for the sheet's offset in the stream, which is not known
    // until the globals are complete; joinStream fills them in. The length of the name is counted
    // after the cut to 31, the longest name Excel allows.
    const QByteArray entryBody = le32(0) + char(0) + char(0) + char(name.size()) + char(0) + name;
    globals << record(0x0085, entryBody) << record(0x00FC, sst) << record(0x000A, {});
}

QByteArray joinStream(QList<QByteArray> globals, const QList<QByteArray>& sheet)
{
    // The sheet entry (the record 0x0085) gets the sheet's offset in the stream.
    qsizetype size = 0;
    // The sizes are summed from the records as they are now, with those dropped, doubled or cut by
    // xlsMutate counted as such. The sheet offset is therefore right even in a damaged workbook,
    // and the reader gets as far as the damage.
    for (const QByteArray& g : globals)
        size += g.size();
    // A cut entry may be shorter than its four-byte head and the four bytes of the offset, hence
    // the test for 8. Doubled or randomly inserted entries of this type are given the offset as
    // well.
    for (QByteArray& g : globals)
        if (g.size() >= 8 && qFromLittleEndian<quint16>(g.constData()) == 0x0085)
            g.replace(4, 4, le32(quint32(size)));
    QByteArray out;
    for (const QByteArray& g : globals)
        out += g;
    for (const QByteArray& s : sheet)
        out += s;
    return out;
}

// A compound file holding stream as its "Workbook": 512-byte sectors, the FAT first, then
// the directory, then the stream (padded to 4096 bytes, so no mini stream).
QByteArray compoundFile(QByteArray stream)
{
    // Streams below the cutoff of 4096 bytes written in the header belong in the mini stream,
    // which this writer does not make. The zeros added here count as part of the stream's size.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    const quint32 streamSize = quint32(stream.size());
    // The outer remainder covers a stream that already ends on a sector: 4096 gives (512 - 0) %
    // 512 = 0, where 512 - 0 alone would add a whole empty sector.
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    const int sectors = int(stream.size() / 512);
    // A FAT sector has 128 entries, and the table must also cover itself and the directory. For 8
    // stream sectors 1 + 1 + 8 = 10 entries fit in one; for 127 it would take 129, so a second is
    // added, which in turn needs an entry of its own.
    int fatSectors = 1;
    while (fatSectors * 128 < fatSectors + 1 + sectors)
        ++fatSectors;
    const quint32 kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFat = 0xFFFFFFFD;
    QByteArray header;
    header += QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(16, '\0');
    header += le16(0x003E) + le16(3) + le16(0xFFFE) + le16(9) + le16(6) + QByteArray(6, '\0');
    // The count of FAT sectors lies at offset 44, where damageCompoundFile reads it. The next
    // number is the first directory sector; it has the same value because the FAT takes sectors 0
    // to fatSectors - 1 and the directory comes right after.
    header += le32(0) + le32(quint32(fatSectors)) + le32(quint32(fatSectors)) + le32(0) + le32(4096);
    header += le32(kEnd) + le32(0) + le32(kEnd) + le32(0);
    // These 109 places in the header bring it to 512 bytes. They reach about 7 MB of file, so no
    // further sectors listing the FAT are needed for workbooks of the size made here.
    for (int i = 0; i < 109; ++i)
        header += le32(i < fatSectors ? quint32(i) : kFree);
    QByteArray fat;
    for (int i = 0; i < fatSectors; ++i)
        fat += le32(kFat);
    fat += le32(kEnd);   // the directory
    // Stream sector i is file sector fatSectors + 1 + i, and its entry names the one after it.
    // With one FAT sector and eight stream sectors the chain runs 2, 3 and so on to 9, whose entry
    // holds the end mark.
    for (int i = 0; i < sectors; ++i)
        fat += le32(i + 1 < sectors ? quint32(fatSectors + 2 + i) : kEnd);
    fat.append(QByteArray(fatSectors * 512 - fat.size(), '\xFF'));
    auto entry = [&](const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        QByteArray e(128, '\0');
        for (int i = 0; i < name.size(); ++i)
            qToLittleEndian(quint16(name.at(i).unicode()), e.data() + 2 * i);
        // The name's length is in bytes and includes the closing zero: Workbook has 8 letters and
        // gives 18. An unused entry has length 0.
        qToLittleEndian(quint16(name.isEmpty() ? 0 : 2 * (name.size() + 1)), e.data() + 64);
        e[66] = char(type);
        e[67] = char(1);
        qToLittleEndian(kFree, e.data() + 68);
        qToLittleEndian(kFree, e.data() + 72);
        qToLittleEndian(child, e.data() + 76);
        qToLittleEndian(start, e.data() + 116);
        qToLittleEndian(size, e.data() + 120);
        return e;
    };
    // Four entries of 128 bytes fill exactly one sector, the empty ones being there for that. A
    // fifth would need a second directory sector and a longer chain in the FAT. The root's child
    // is 1, the place of the Workbook entry.
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0) +
                     entry(QStringLiteral("Workbook"), 2, kFree, quint32(fatSectors + 1), streamSize) +
                     entry({}, 0, kFree, 0, 0) + entry({}, 0, kFree, 0, 0);
    return header + QByteArray(512 - header.size(), '\0') + fat + dir + stream;
}

// Damage to the compound file's own structure: the header's fields, the FAT's and the
// directory's sector numbers, sizes and names (header, FAT and directory are the file's first
// sectors), or a cut through them.
QByteArray damageCompoundFile(QByteArray file, Rng& r, QStringList& what)
{
    // Read before the first edit, so the offsets below stay right even when an edit overwrites
    // this very field. The file must come whole from compoundFile, since its header is read
    // without a test of the size.
    const int fatSectors = int(qFromLittleEndian<quint32>(file.constData() + 44));
    const int structure = 512 * (fatSectors + 2);
    const std::vector<quint32> sectors = {0, 1, 2, 0x7F, 0x80, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFAu, 0xFFFFFFFCu,
                                          0xFFFFFFFDu, 0xFFFFFFFEu, 0xFFFFFFFFu};
    const int edits = r.between(1, 4);
    for (int e = 0; e < edits; ++e) {
        switch (r.below(5)) {
        case 0: {   // a header field: version, sector shifts, counts, first sectors, stream cutoff
            const int at = r.pick(std::vector<int>{26, 28, 30, 32, 40, 44, 48, 56, 60, 64, 68, 72, 76});
            // The fields before offset 40 are two bytes wide and get small numbers, such as sector
            // shifts too small or too large; those from 40 on are four bytes wide and get sector
            // numbers or end marks. A write of the wrong width would damage the neighbouring field
            // too.
            const quint32 v = at < 40 ? quint32(r.pick(std::vector<int>{0, 1, 4, 7, 9, 12, 15, 16, 31, 0xFFFF})) : r.pick(sectors);
            if (at < 40)
                file.replace(at, 2, le16(quint16(v)));
            else
                file.replace(at, 4, le32(v));
            what << QStringLiteral("header@%1=%2").arg(at).arg(v);
            break;
        }
        case 1: {   // a FAT entry
            // The FAT begins after the 512-byte header, and each of its sectors has 128 entries of
            // four bytes.
            const int at = 512 + 4 * r.below(128 * fatSectors);
            file.replace(at, 4, le32(r.pick(sectors)));
            what << QStringLiteral("fat@%1").arg(at);
            break;
        }
        case 2: {   // a directory entry's name length, type, links, start or size
            // The directory follows the header and the FAT: with one FAT sector it starts at 1024.
            // Any of its four entries may be hit, the two unused ones included.
            const int entry = 512 * (fatSectors + 1) + 128 * r.below(4);
            const int field = r.pick(std::vector<int>{64, 66, 68, 72, 76, 116, 120, 124});
            const quint32 v = field == 64   ? quint32(r.pick(std::vector<int>{0, 1, 2, 63, 64, 66, 128, 0xFFFF}))
                              : field == 66 ? quint32(r.below(8))
                                            : r.pick(sectors);
            // The three widths are the name length with 2 bytes, the type with 1 and the others
            // with 4, so that an edit changes the field it names and no other.
            if (field <= 66)
                file.replace(entry + field, field == 66 ? 1 : 2, field == 66 ? QByteArray(1, char(v)) : le16(quint16(v)));
            else
                file.replace(entry + field, 4, le32(v));
            what << QStringLiteral("directory@%1=%2").arg(entry + field).arg(v);
            break;
        }
        case 3: {   // a flipped bit anywhere in the structure
            const int at = r.below(structure);
            file[at] = char(file[at] ^ (1 << r.below(8)));
            what << QStringLiteral("flip@%1").arg(at);
            break;
        }
        default:
            // Returns at once, whatever number of edits was drawn, because the offsets of further
            // edits could lie past the new end.
            file.truncate(r.between(0, structure));
            what << QStringLiteral("cut at %1").arg(file.size());
            return file;
        }
    }
    return file;
}

QByteArray xlsFile(const Biff& b)
{
    QList<QByteArray> globals, sheet;
    xlsRecords(b, globals, sheet);
    return compoundFile(joinStream(globals, sheet));
}

Files xlsMutate(Rng& r, QStringList& what)
{
    Biff b = xlsSeedBiff(r.between(0, 60));
    // Random cells in a bounded area (rows up to 300, columns up to 40), some on the header.
    if (r.chance(40)) {
        const int n = r.between(0, 200);
        for (int i = 0; i < n; ++i) {
            const int row = r.chance(10) ? 0 : r.between(0, 300), col = r.between(0, 40);
            if (r.chance(50))
                b.cells << XlsCell{row, col, true, cellText(r, row, col), 0, false};
            else
                b.cells << XlsCell{row, col, false, {},
                                   r.pick(std::vector<double>{0.0, -1.0, 1e308, -1e308, 2958466.0, -693594.0, 0.5, std::nan(""),
                                                              INFINITY}),
                                   r.chance(50)};
        }
        // The claim is raised to cover the new cells, so more cells alone leave an honest
        // dimension record: a cell in row 300 makes it 301 rows. A false claim comes from the
        // branch below.
        for (const XlsCell& c : b.cells) {
            b.rows = std::max(b.rows, quint32(c.row + 1));
            b.cols = std::max(b.cols, quint32(c.col + 1));
        }
        what << QStringLiteral("%1 more cells").arg(n);
    }
    // A dimension record that claims more than the sheet holds (up to the largest it can say).
    if (r.chance(20)) {
        b.rows = r.pick(std::vector<quint32>{quint32(b.rows) + 1, 65536, 1048576, 0xFFFFFFFFu});
        b.cols = r.pick(std::vector<quint32>{quint32(b.cols), 256, 16384, 65535});
        what << QStringLiteral("claims %1 x %2").arg(b.rows).arg(b.cols);
    }
    if (r.chance(10)) {
        b.sheetName = r.chance(50) ? QByteArray() : cellText(r, 0, 0).left(31);
        what << QStringLiteral("sheet name");
    }
    QList<QByteArray> globals, sheet;
    xlsRecords(b, globals, sheet);
    // Record-level damage inside the stream.
    const int edits = r.chance(70) ? r.between(1, 6) : 0;
    for (int e = 0; e < edits; ++e) {
        QList<QByteArray>& list = r.chance(30) ? globals : sheet;
        if (list.isEmpty())
            continue;
        const int at = r.below(int(list.size()));
        // An earlier edit may have cut the record to less than two bytes. It then counts as type 0
        // and can still be edited further.
        const quint16 type = list[at].size() >= 2 ? qFromLittleEndian<quint16>(list[at].constData()) : 0;
        // An edit that picks one of these is spent without effect, so a case may have fewer
        // changes than were drawn.
        if (type == 0x0200 || type == 0x0809)   // the dimensions and the start records stay
            continue;
        switch (r.below(6)) {
        case 0:
            list.removeAt(at);
            what << QStringLiteral("drop record %1").arg(type, 4, 16, QLatin1Char('0'));
            break;
        case 1:
            list.insert(at, list[at]);
            what << QStringLiteral("double record %1").arg(type, 4, 16, QLatin1Char('0'));
            break;
        case 2: {   // a wrong length
            const quint16 len = quint16(r.pick(std::vector<int>{0, 1, 3, 7, 255, 8224, 65535}));
            // The body stays as it is, so the reader looks for the next record in the wrong place.
            // A number record has a body of 14 bytes; with a length of 3 the next head is read 11
            // bytes too early, out of the cell's own data.
            list[at].replace(2, 2, le16(len));
            what << QStringLiteral("length %1 of record %2").arg(len).arg(type, 4, 16, QLatin1Char('0'));
            break;
        }
        case 3:
            // Starting at 4 spares the type and the length, and the size is kept, so the record
            // remains well framed and just its contents are wrong.
            list[at] = mutateBytes(list[at], r, 4, r.between(1, 4), false, what);
            break;
        case 4:
            // The length field, if it survives, still states the old size, so the records that
            // follow are taken for the missing part of this body.
            list[at].truncate(r.between(0, int(list[at].size())));
            what << QStringLiteral("cut record %1").arg(type, 4, 16, QLatin1Char('0'));
            break;
        default: {   // a record of a random type
            const quint16 t = quint16(r.pick(std::vector<int>{0x003C, 0x00FC, 0x00FD, 0x0203, 0x027E, 0x00BD, 0x0204, 0x0201,
                                                              0x0006, 0x0085, 0x000A, 0x041E, 0x00E0, 0x1234}));
            QByteArray body(r.between(0, 40), '\0');
            for (char& c : body)
                c = char(r.below(256));
            list.insert(at, record(t, body));
            what << QStringLiteral("insert record %1").arg(t, 4, 16, QLatin1Char('0'));
            break;
        }
        }
    }
    // Joined after the record edits, so that the sheet offset allows for them. Damage to the
    // compound file comes last, as it needs the finished file.
    QByteArray file = compoundFile(joinStream(globals, sheet));
    if (r.chance(25))
        file = damageCompoundFile(file, r, what);
    Files f;
    f.add(QStringLiteral("book.xls"), file);
    return f;
}

// ---- SQLite

QByteArray sqliteFile(const QString& folder, const QByteArray& sql)
{
    const QString path = folder + QStringLiteral("/make.sqlite");
    // A database left at this path would make CREATE TABLE fail and give back old data.
    QFile::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // Stops at the first statement that fails, and the result is not looked at. If that is an
    // INSERT between BEGIN and COMMIT, the rows are rolled back on closing and the file holds the
    // table without them, which is still a usable case.
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile f(path);
    // Read after the database is closed, when its pages have been written. A file that cannot be
    // opened gives no bytes.
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    QFile::remove(path);
    return bytes;
}

QByteArray sqliteSeedSql(int rows)
{
    // The page size has to be set before the first table is made, since it is fixed from then on.
    // Pages of 1024 bytes spread even a small table over several, so that damage can hit the
    // structure between them.
    QByteArray sql = "PRAGMA page_size=1024; CREATE TABLE Items (Code INTEGER, Name TEXT, Price REAL, Since DATE);";
    // One transaction for the inserts, so that SQLite does not sync the file after each row.
    sql += "BEGIN;";
    for (int i = 0; i < rows; ++i)
        sql += "INSERT INTO Items VALUES (" + QByteArray::number(1000 + i) + ", 'Item " + QByteArray::number(i) + "', " +
               QByteArray::number(i * 1.25) + ", '2024-01-" + QByteArray::number(1 + i % 28).rightJustified(2, '0') + "');";
    return sql + "COMMIT;";
}

// Quotes are doubled so that a hostile value stays inside its literal. Zero bytes are taken out
// because sqlite3_exec gets the statement as a C string, which would end at the first one.
QByteArray sqlText(const QByteArray& v) { return "'" + QByteArray(v).replace("'", "''").replace('\0', "") + "'"; }

Files sqliteMutate(const QString& work, Rng& r, QStringList& what)
{
    QByteArray sql;
    if (r.chance(50)) {
        sql = sqliteSeedSql(r.between(0, 100));
    } else {
        // The label's table with hostile declared types and values.
        const std::vector<QByteArray> types = {"INTEGER", "TEXT", "REAL", "DATE", "DATETIME", "BOOLEAN", "BLOB", "MEMO",
                                               "VARCHAR(2)", "NUMERIC", "", "WIDGET", "CURRENCY"};
        const int extra = r.chance(10) ? r.between(100, 200) : r.between(0, 5);
        sql = "PRAGMA page_size=1024; CREATE TABLE Items (Code " + r.pick(types) + ", Name " + r.pick(types);
        // The X and the running number at the end keep the column names apart, as two equal ones
        // would make CREATE TABLE fail. Quotes in the hostile part are doubled for the same reason
        // as in sqlText.
        for (int c = 0; c < extra; ++c)
            sql += ", \"" + (r.chance(80) ? QByteArray() : cellText(r, 0, c).replace('"', "\"\"").replace('\0', "")) + "X" +
                   QByteArray::number(c) + "\" " + r.pick(types);
        sql += "); BEGIN;";
        const int rows = r.between(0, 200);
        for (int i = 0; i < rows; ++i) {
            QList<QByteArray> values;
            // The two added are Code and Name, declared ahead of the extra columns. An INSERT with
            // another number of values would fail and end the script.
            for (int c = 0; c < extra + 2; ++c) {
                switch (r.below(6)) {
                case 0: values << "NULL"; break;
                // The digits are cut to an even number, since SQLite refuses a blob literal with
                // an odd one. The blob can be empty.
                case 1: values << "x'" + QByteArray(r.between(0, 64), 'a').toHex().left(2 * r.between(0, 32)) + "'"; break;
                case 2: values << QByteArray::number(r.between(-1000000, 1000000)); break;
                case 3: values << r.pick(std::vector<QByteArray>{"1e308", "-1e308", "9223372036854775807", "0.1"}); break;
                default: values << sqlText(cellText(r, i, c)); break;
                }
            }
            sql += "INSERT INTO Items VALUES (" + values.join(",") + ");";
        }
        sql += "COMMIT;";
        // Adds a view and a table with brackets and a dot in their names, which a reader that
        // lists or quotes names has to cope with beside the label's own table.
        if (r.chance(20))
            sql += "CREATE VIEW \"V]\" AS SELECT * FROM Items; CREATE TABLE \"[x].[y]\" (\"a]b\" TEXT);";
        what << QStringLiteral("%1 extra columns, %2 rows").arg(extra).arg(rows);
    }
    QByteArray file = sqliteFile(work, sql);
    // Damaged pages: flipped or set bytes past the file header (kept whole or cut).
    if (r.chance(60))
        file = mutateBytes(file, r, r.chance(80) ? 100 : 0, r.between(1, 24), false, what);
    // The file header keeps its statement of how many pages there are, so a cut leaves it claiming
    // more than exist. A cut at 0 leaves an empty file.
    if (r.chance(10)) {
        file.truncate(r.between(0, int(file.size())));
        what << QStringLiteral("cut at %1").arg(file.size());
    }
    Files f;
    f.add(QStringLiteral("shop.sqlite"), file);
    return f;
}

// ---- Paradox (written by pxlib)

QByteArray pxFile(const QString& folder, int rows)
{
    const QString path = folder + QStringLiteral("/make.db");
    QFile::remove(path);
    pxdoc_t* px = PX_new();
    auto field = [px](pxfield_t& f, const char* name, char type, int len) {
        // Names and field list come from the allocator of the Paradox document and are handed over
        // with it; this function does not free them itself. The length passed has one byte more
        // than the text for the closing zero that strcpy writes.
        f.px_fname = static_cast<char*>(px->malloc(px, strlen(name) + 1, "name"));
        strcpy(f.px_fname, name);
        f.px_ftype = type;
        f.px_flen = len;
        f.px_fdc = 0;
    };
    pxfield_t* fields = static_cast<pxfield_t*>(px->malloc(px, 3 * sizeof(pxfield_t), "fields"));
    field(fields[0], "Name", pxfAlpha, 20);
    field(fields[1], "Qty", pxfLong, 4);
    field(fields[2], "Price", pxfNumber, 8);
    if (PX_create_file(px, fields, 3, QFile::encodeName(path).constData(), pxfFileTypNonIndexDB) == 0) {
        QByteArray data(px->px_head->px_recordsize, '\0');
        for (int i = 0; i < rows; ++i) {
            // Cleared for each row, so that nothing of the row before stays behind a shorter name.
            data.fill('\0');
            QByteArray name = "Item " + QByteArray::number(i);
            PX_put_data_alpha(px, data.data(), 20, name.data());
            // The offsets follow from the widths declared above: the name takes 0 to 19, the
            // quantity 20 to 23 and the price 24 to 31. A change of a field's width has to be
            // carried over to these lines.
            PX_put_data_long(px, data.data() + 20, 4, i);
            PX_put_data_double(px, data.data() + 24, 8, i * 1.25);
            PX_put_record(px, data.data());
        }
        // Closed before the file is read back below, and only if it was created. After a failed
        // creation the result is whatever the path holds, empty when there is no file.
        PX_close(px);
    }
    PX_delete(px);
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    QFile::remove(path);
    return bytes;
}

// The numbers of a Paradox table's header that its blocks are found by.
struct PxHead {
    static constexpr int kRecordSize = 0, kHeaderSize = 2, kBlockKB = 5, kRecords = 6, kFileBlocks = 12,
                         kFirstBlock = 14, kLastBlock = 16;
    // Gives 0 for a position past the end, so a cut or empty file yields no blocks and no offsets
    // instead of a read outside the data.
    static int u16(const QByteArray& b, int at) { return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0; }
    // Where data block n (from 1) starts.
    static int block(const QByteArray& b, int n) { return u16(b, kHeaderSize) + (n - 1) * (b.size() > kBlockKB ? quint8(b[kBlockKB]) : 0) * 1024; }
    static void set16(QByteArray& b, int at, int v) { b.replace(at, 2, le16(quint16(v))); }
};

Files pxMutate(const QByteArray& seedFile, Rng& r, QStringList& what)
{
    QByteArray file = seedFile;
    // Counted in the good file, so the second step still knows the real number of blocks when the
    // first has overwritten it in the header.
    const int blocks = PxHead::u16(file, PxHead::kFileBlocks);
    const int steps = r.between(1, 2);
    for (int s = 0; s < steps; ++s) {
        // Of 100 steps about 45 hit a block's head, 30 a number of the header, 10 the block size
        // and 15 arbitrary bytes. A table without blocks takes the header branch in place of the
        // first.
        const int kind = r.below(100);
        if (kind < 45 && blocks > 0) {
            // Three bytes of a data block's head (next, previous, last record's offset).
            const int n = r.between(1, blocks);
            // Worked out from the file as it is now: with a 2048-byte header and 2 KB blocks,
            // block 3 is at 2048 + 2 * 2048 = 6144. After a step that changed the header the
            // result can lie past the end, hence the size test in the loop.
            const int at = PxHead::block(file, n);
            const std::vector<int> values = {0, 1, 2, 3, n, n + 1, 0x7f, 0x80, 0xff, r.below(256)};
            for (int i = 0; i < 3; ++i)
                if (at + 6 <= file.size())
                    file[at + r.below(6)] = char(r.pick(values));
            what << QStringLiteral("block %1 head").arg(n);
        } else if (kind < 75) {
            // A number of the header the blocks are found by.
            const std::vector<int> at = {PxHead::kRecordSize, PxHead::kHeaderSize, PxHead::kFileBlocks, PxHead::kFirstBlock,
                                         PxHead::kLastBlock, PxHead::kRecords};
            const int where = r.pick(at);
            const int v = r.pick(std::vector<int>{0, 1, 2, 3, blocks + 1, 100, 0x7fff, 0xffff, r.below(65536)});
            PxHead::set16(file, where, v);
            what << QStringLiteral("header @%1 = %2").arg(where).arg(v);
        } else if (kind < 85) {
            const int v = r.pick(std::vector<int>{0, 1, 3, 4, 8, 32, 33, 255});
            file[PxHead::kBlockKB] = char(v);
            what << QStringLiteral("block size %1 KB").arg(v);
        } else {
            file = mutateBytes(file, r, 0, r.between(1, 10), r.chance(50), what);
        }
    }
    Files f;
    f.add(QStringLiteral("items.db"), file);
    return f;
}

// ---- qbXML replies

QByteArray between(const QByteArray& text, const QByteArray& open, const QByteArray& close, int from, int* end)
{
    // Finds the first piece from open to close at or after from and returns it with both marks.
    // The end is moved behind it, so a caller passes it back in to get the next one. When nothing
    // is found the result is empty and the end stays as it was.
    const int a = int(text.indexOf(open, from));
    const int b = a < 0 ? -1 : int(text.indexOf(close, a));
    if (b < 0)
        return {};
    *end = b + int(close.size());
    return text.mid(a, *end - a);
}

// The ampersand has to be first. Done last, it would also change the entities just written, and a
// less-than sign would end up as &amp;lt; in place of &lt;.
QByteArray xmlText(const QByteArray& v) { return QByteArray(v).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"); }

// The customer reply of the fixtures, changed: customers repeated or dropped, nesting, extra
// attributes and a crowd of elements about the reader's limits or far past them, odd statuses,
// texts and entities, byte damage.
QByteArray qbMutate(const QByteArray& seedReply, Rng& r, QStringList& what)
{
    QList<QByteArray> customers;
    int end = 0;
    // Collects the customers in order and ends at the first empty result. At least one must be
    // found, because the loop below takes its customers modulo their number.
    for (QByteArray c; !(c = between(seedReply, "<CustomerRet>", "</CustomerRet>", end, &end)).isEmpty();)
        customers << c;
    const int first = int(seedReply.indexOf("<CustomerRet>"));
    const int last = int(seedReply.lastIndexOf("</CustomerRet>")) + int(sizeof("</CustomerRet>") - 1);
    // What stands before the first customer and after the last is kept as it is. The status and
    // request attributes are in the head, which is where they are changed below.
    QByteArray head = seedReply.left(first), tail = seedReply.mid(last);
    QList<QByteArray> out;
    const int n = r.chance(20) ? r.between(0, 80) : int(customers.size());
    for (int i = 0; i < n; ++i) {
        QByteArray c = customers[i % customers.size()];
        // Copies past the real customers get an ID of their own: with three in the seed, number 3
        // repeats the first, and 80000 in its ID becomes 90003-. One copy in ten keeps its ID, so
        // that the cache meets the same customer twice.
        if (i >= customers.size() && r.chance(90))
            c.replace(QByteArray("<ListID>80000"), "<ListID>" + QByteArray::number(90000 + i) + "-");
        if (r.chance(15)) {   // a hostile name
            QByteArray v = cellText(r, i, 0);
            // One hostile name in five goes in without escaping, so its markup becomes part of the
            // document and may break it.
            if (r.chance(80))
                v = xmlText(v);
            // The 6 is the length of the opening tag. The name is replaced only where a closing
            // tag follows it.
            const int a = int(c.indexOf("<Name>")), b = int(c.indexOf("</Name>"));
            if (a >= 0 && b > a)
                c = c.left(a + 6) + v + c.mid(b);
            what << QStringLiteral("name %1").arg(i);
        }
        if (r.chance(8)) {   // nesting: within the limit, about it, or far past it
            const int depth = r.chance(50) ? r.between(1, 64) : r.pick(std::vector<int>{95, 96, 97, 100, 101, 5000, 100000});
            const int at = int(c.indexOf("<Phone>"));
            if (at >= 0)
                c.insert(at, QByteArray("<Deep>").repeated(depth) + "x" + QByteArray("</Deep>").repeated(depth));
            what << QStringLiteral("depth %1").arg(depth);
        }
        if (r.chance(8)) {   // attributes: about the limit, or far past it
            const int count = r.chance(50) ? r.between(1, 200) : r.pick(std::vector<int>{64, 65, 100000});
            QByteArray attrs;
            for (int k = 0; k < count; ++k)
                attrs += " a" + QByteArray::number(k) + "=\"" + QByteArray::number(k) + "\"";
            c.replace("<CustomerRet>", "<CustomerRet" + attrs + ">");
            what << QStringLiteral("%1 attributes").arg(count);
        }
        out << c;
    }
    if (n != customers.size())
        what << QStringLiteral("%1 customers").arg(n);
    if (r.chance(5)) {   // a crowd of empty elements, just under or over what a reply may hold
        // The reply has elements of its own beside the crowd. The middle count leaves 1000 for
        // them, while the last one is over the limit before they are counted.
        const int count = r.pick(std::vector<int>{100000, int(QBXml::kMaxElements) - 1000, int(QBXml::kMaxElements) + 1});
        out << "<Crowd>" + QByteArray("<a/>").repeated(count) + "</Crowd>";
        what << QStringLiteral("%1 empty elements").arg(count);
    }
    if (r.chance(15)) {
        const QByteArray code = r.pick(std::vector<QByteArray>{"1", "-1", "3231", "500", "abc", "", "99999999999", "0x10"});
        const QByteArray severity = r.pick(std::vector<QByteArray>{"Info", "Warn", "Error", "x", ""});
        head.replace("statusCode=\"0\"", "statusCode=\"" + code + "\"");
        head.replace("statusSeverity=\"Info\"", "statusSeverity=\"" + severity + "\"");
        what << QStringLiteral("status %1 %2").arg(QString::fromLatin1(code), QString::fromLatin1(severity));
    }
    if (r.chance(8)) {
        head.replace("requestID=\"1\"", "requestID=\"" + r.pick(std::vector<QByteArray>{"2", "", "-1", "x"}) + "\"");
        what << QStringLiteral("request id");
    }
    // The pieces are put together before the entities and the byte damage, because those two work
    // on the whole reply.
    QByteArray reply = head + out.join("\n      ") + tail;
    if (r.chance(8)) {   // entities: an internal subset of a few levels (at most 100,000 characters)
        const int levels = r.between(1, 5);
        QByteArray dtd = "<!DOCTYPE QBXML [<!ENTITY e0 \"aaaaaaaaaa\">";
        // Each level stands for ten of the one below: e0 is 10 characters, e1 is 100, and with
        // five levels e4 is 100,000. With one level the loop does not run and e0 is used directly.
        for (int k = 1; k < levels; ++k)
            dtd += "<!ENTITY e" + QByteArray::number(k) + " \"" + ("&e" + QByteArray::number(k - 1) + ";").repeated(10) + "\">";
        dtd += "]>";
        // The document type has to stand in front of the root element. The deepest entity is then
        // used in each Notes element, so it is expanded as often as there are notes.
        reply.replace("<QBXML>", dtd + "\n<QBXML>");
        reply.replace("<Notes>", "<Notes>&e" + QByteArray::number(levels - 1) + ";");
        what << QStringLiteral("entities %1").arg(levels);
    }
    if (r.chance(30))
        reply = mutateBytes(reply, r, 0, r.between(1, 8), true, what);
    return reply;
}

int cachedRows(const QString& cache, const char* table)
{
    sqlite3* db = nullptr;
    int rows = -1;
    // Opened for reading only, so a missing cache is not created by looking for it. The result is
    // -1 if the file, the table or the count is missing, which the caller can tell from an empty
    // table with 0. The handle is closed even after a failed open, since SQLite may still have
    // allocated it.
    if (sqlite3_open_v2(QFile::encodeName(cache).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, (QByteArray("SELECT count(*) FROM \"") + table + "\"").constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            rows = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// ---------------------------------------------------------------- running cases

struct CaseRun {
    // False means the case ran past its limit and was killed. The exit status then says nothing
    // about the program, so this has to be looked at first, as verdict does.
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray out, err;
    qint64 ms = 0;
};

// Runs the jobs kParallel at a time, each within kCaseLimitMs.
struct Job {
    // The paths, arguments and environment are held by value, because a job is started long after
    // the loop that queued it has moved on. The function done gets the result, runs inside runAll
    // on the same thread, and may append to the queue.
    QString program;
    QStringList args;
    QProcessEnvironment env;
    std::function<void(const CaseRun&)> done;
    // A process the job needs while it runs (a responder), started first and stopped after.
    QStringList companion = {};
};

void runAll(std::deque<Job>& jobs)
{
    struct Running {
        std::unique_ptr<QProcess> p;
        QElapsedTimer t;
        // An index and not an iterator, because appending to the deque invalidates its iterators
        // while indices stay right.
        size_t job;
        std::unique_ptr<QProcess> companion = {};
    };
    std::vector<Running> running;
    size_t next = 0;
    // The size is asked for on each pass, so jobs queued by a check are started too, even when the
    // queue had already been used up.
    while (next < jobs.size() || !running.empty()) {
        while (running.size() < size_t(kParallel) && next < jobs.size()) {
            Running r{std::make_unique<QProcess>(), {}, next};
            // The first output of the companion is taken as the sign that it is ready, and the job
            // starts after it. If nothing comes within ten seconds the job starts all the same.
            if (!jobs[next].companion.isEmpty()) {
                r.companion = std::make_unique<QProcess>();
                r.companion->start(jobs[next].companion.first(), jobs[next].companion.mid(1));
                r.companion->waitForReadyRead(10000);
            }
            r.p->setProcessEnvironment(jobs[next].env);
            r.p->start(jobs[next].program, jobs[next].args);
            r.t.start();
            running.push_back(std::move(r));
            ++next;
        }
        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            // No event loop runs here, so these short waits are also what takes the output from
            // the pipes; without them a program that writes much would block. The state is asked
            // for as well, since the wait also returns false for a process that has already ended.
            // With several running each gets 5 ms in turn, a single one 100 ms.
            const bool ended = r.p->waitForFinished(running.size() > 1 ? 5 : 100) || r.p->state() == QProcess::NotRunning;
            if (!ended && r.t.elapsed() < kCaseLimitMs) {
                ++i;
                continue;
            }
            CaseRun run;
            run.ms = r.t.elapsed();
            run.finished = ended;
            // The wait after the kill collects the process, so that its status and the output up
            // to then can be read below.
            if (!ended) {
                r.p->kill();
                r.p->waitForFinished(5000);
            }
            run.crashed = r.p->exitStatus() == QProcess::CrashExit;
            run.exitCode = r.p->exitCode();
            run.out = r.p->readAllStandardOutput();
            run.err = r.p->readAllStandardError();
            // Stopped after the job has ended, as the job may need it to the last, and before the
            // check runs.
            if (r.companion) {
                r.companion->kill();
                r.companion->waitForFinished(5000);
            }
            // A job's check may queue more jobs.
            const std::function<void(const CaseRun&)> done = jobs[r.job].done;
            done(run);
            // The next job moves to position i, so i is not raised, and r must not be used after
            // this line.
            running.erase(running.begin() + qsizetype(i));
        }
    }
}

QProcessEnvironment caseEnv(const QString& home)
{
    QDir().mkpath(home);
    ::chmod(QFile::encodeName(home).constData(), 0700);
    // Each process gets a home, a runtime folder and a folder for temporary files of its own, so
    // that cases running side by side do not share settings, caches or sockets. The fixed locale
    // keeps the output the same from machine to machine, and the offscreen platform needs no
    // display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("TMPDIR"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

// What every run must be: within its limit, no crash, no sanitizer report, status 0 or 1.
QString verdict(const CaseRun& r)
{
    // Comes before the test for a crash, because a process killed at the limit also counts as
    // crashed and would be reported with the wrong reason.
    if (!r.finished)
        return QStringLiteral("still running after %1 ms").arg(kCaseLimitMs);
    if (r.crashed)
        return QStringLiteral("crashed");
    // Looked for in the error output whatever the status is: the undefined-behaviour sanitizer by
    // default reports and goes on, so such a run can still end with 0.
    if (r.err.contains("AddressSanitizer") || r.err.contains("runtime error:") || r.err.contains("LeakSanitizer"))
        return QStringLiteral("sanitizer report");
    if (r.exitCode != 0 && r.exitCode != 1)
        return QStringLiteral("exit status %1").arg(r.exitCode);
    return {};
}

// The records of edsquery's CSV output (a header line first; fields may hold line breaks).
int csvRecords(const QByteArray& out)
{
    int records = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char c = out[i];
        // A doubled quote inside a field switches twice and so changes nothing. Line breaks count
        // only outside quotes: a header and one record with a break in a quoted field have three
        // breaks, two of them counted, and give 1 record.
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            ++records;
    }
    // The header line is taken off, so output with just a header gives 0 and no output at all
    // gives -1. The last record counts only if a line break ends it.
    return records - 1;
}

int pdfPages(const QString& pdf)
{
    // No file means 0 pages, which agrees with the 0 pages expected for a source without records.
    // A file whose page count cannot be told gives -1.
    if (!QFile::exists(pdf))
        return 0;
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void writeFiles(const QString& folder, const Files& files)
{
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : files.files)
        EDSTest::WriteFile(folder + u'/' + name, bytes);
}

void keep(const QString& caseFolder, const QString& name)
{
    const QString to = qEnvironmentVariable("VELTRANE_FUZZ_KEEP");
    if (to.isEmpty())
        return;
    QDir().mkpath(to + u'/' + name);
    // Only files directly in the folder are copied, hidden ones too. A file already kept under the
    // same case name is not overwritten by QFile::copy, so the folder should be emptied between
    // runs with different seeds.
    const QStringList files = QDir(caseFolder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& f : files)
        QFile::copy(caseFolder + u'/' + f, to + u'/' + name + u'/' + f);
}

// The label of a format, written once on its seed data with the source kept relative to it.
QByteArray seedLabel(const Format& fmt, const QString& folder)
{
    const Files seed = fmt.seed();
    writeFiles(folder + QStringLiteral("/data"), seed);
    classEDS eds;
    eds.Set_nDBType(int32_t(fmt.dbType));
    eds.sTextFileExtension = QStringLiteral("csv");
    const QString lab = folder + QStringLiteral("/case.lab");
    eds.SetLabelFileName(lab);
    // The table is added by its full path so that the seed file can be opened now. The relative
    // source is set afterwards, and so the same label bytes can be put into each case folder and
    // read the data beside them.
    eds.AddATable(folder + QStringLiteral("/data/") + seed.files.first().first, fmt.table, 0, QStringLiteral(","), true);
    // The result is empty when the table was not taken or the label could not be written. The
    // callers stop at that, because without a label no case of the format would mean anything.
    if (eds.DBTables.Count() != 1)
        return {};
    eds.Set_sRecordSource(fmt.table);
    eds.AddASelectedField(fmt.table, fmt.field);
    eds.SetsDataSource(fmt.source);
    if (!EDSTest::WriteRecordLabel(lab, eds, fmt.table, fmt.field).isEmpty())
        return {};
    QFile f(lab);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}   // namespace

class HostileSources : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(edsquery()))
            SKIP_OR_FAIL_IN_CI("edsquery is not built");
        // The tool is needed for counting pages, so it is asked for only where the program that
        // prints is built. Without that program the cases are still read.
        if (QFile::exists(TestEnv::Program()) && QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            SKIP_OR_FAIL_IN_CI("pdfinfo is not installed");
        ASSERT_TRUE(m_dir.isValid());
        m_scoped = std::make_unique<ScopedDialogService>(&m_dialogs);
    }
    QTemporaryDir m_dir;
    ScriptedDialogService m_dialogs;
    // Declared after m_dialogs and so destroyed before it, since it was given a pointer to that
    // service.
    std::unique_ptr<ScopedDialogService> m_scoped;
};

TEST_F(HostileSources, MutatedFilesAreReadOrRefusedAndPrintedWithTheirOwnPageCount)
{
    const QString work = m_dir.path();
    // The clean sources hold 40 records, or 150 for Paradox, and so 2 or 5 pages. The SQLite and
    // Paradox writers capture the work folder by value, as they need a place for their temporary
    // file. That file has one fixed path, which works because the cases are made one after another
    // before any is run.
    const std::vector<Format> formats = {
        {"text", 100, 1, [] { Files f; f.add("items.csv", csvSeed(40)); f.add("SCHEMA.INI", kSchemaSeed); return f; },
         QStringLiteral("data/"), classEDS::kText, QStringLiteral("items#csv"), QStringLiteral("Name"), 40,
         [](Rng& r, QStringList& w) { return csvMutate(r, w); }},
        {"dbase", 70, 2, [] { Files f; f.add("items.dbf", dbfSeed(40)); return f; }, QStringLiteral("data/"),
         classEDS::kDBaseIV, QStringLiteral("items"), QStringLiteral("NAME"), 40,
         [](Rng& r, QStringList& w) { return dbfMutate(r, w); }},
        {"excel", 70, 3, [] { Files f; f.add("book.xls", xlsFile(xlsSeedBiff(40))); return f; },
         QStringLiteral("data/book.xls"), classEDS::kExcel97, QStringLiteral("Stock$"), QStringLiteral("Name"), 40,
         [](Rng& r, QStringList& w) { return xlsMutate(r, w); }},
        {"sqlite", 70, 4, [work] { Files f; f.add("shop.sqlite", sqliteFile(work, sqliteSeedSql(40))); return f; },
         QStringLiteral("data/shop.sqlite"), classEDS::kAccess, QStringLiteral("Items"), QStringLiteral("Name"), 40,
         [work](Rng& r, QStringList& w) { return sqliteMutate(work, r, w); }},
        {"paradox", 40, 5, [work] { Files f; f.add("items.db", pxFile(work, kPxSeedRows)); return f; },
         QStringLiteral("data/"), classEDS::kParadox5, QStringLiteral("items"), QStringLiteral("Name"), kPxSeedRows,
         [work](Rng& r, QStringList& w) { return pxMutate(pxFile(work, kPxSeedRows), r, w); }},
    };
    const bool printing = QFile::exists(TestEnv::Program());
    QStringList failures;
    int cases = 0, printed = 0, refused = 0;
    // Sums of the run times of the single processes. As several run at once, they can exceed the
    // time the test itself takes.
    qint64 readMs = 0, printMs = 0;
    std::deque<Job> jobs;
    for (const Format& fmt : formats) {
        const QByteArray label = seedLabel(fmt, work + QStringLiteral("/seed-") + QLatin1String(fmt.name));
        ASSERT_FALSE(label.isEmpty()) << fmt.name << ": " << m_dialogs.LastQuestion().text.toStdString();
        for (int i = 0; i < fmt.cases; ++i) {
            if (!selected(i))
                continue;
            Rng r(seed(), fmt.stream, i);
            QStringList what;
            // The seed case takes the clean files and makes no draw, so its description stays
            // empty.
            const Files files = i == 0 ? fmt.seed() : fmt.mutate(r, what);
            const QString name = QStringLiteral("%1-%2").arg(QLatin1String(fmt.name)).arg(i);
            const QString folder = work + u'/' + name;
            writeFiles(folder + QStringLiteral("/data"), files);
            EDSTest::WriteFile(folder + QStringLiteral("/case.lab"), label);
            const QString lab = folder + QStringLiteral("/case.lab");
            const QString describe = name + QStringLiteral(" (") + what.join(QStringLiteral(", ")) + QStringLiteral(")");
            // Every eighth case (and the seed) is printed too, after it is read.
            const bool print = printing && i % 8 == 0;
            ++cases;
            // Runs after this loop has ended, so the names, folders and the format are captured by
            // value. The counters, the failure list and the queue are captured by reference and
            // live until runAll returns. A run that breaks the common rules is recorded and not
            // printed.
            jobs.push_back(Job{edsquery(), {lab}, caseEnv(folder + QStringLiteral("/home-q")), [=, &failures, &refused, &jobs, &readMs, &printMs](const CaseRun& q) {
                readMs += q.ms;
                const QString bad = verdict(q);
                if (!bad.isEmpty()) {
                    failures << QStringLiteral("read %1: %2\n%3").arg(describe, bad, QString::fromUtf8(q.err.left(2000)));
                    keep(folder + QStringLiteral("/data"), name);
                    return;
                }
                // The program's message (a reader library may have written before it).
                if (q.exitCode == 1 && !q.err.startsWith("Error ") && !q.err.contains("\nError ")) {
                    failures << QStringLiteral("read %1: refused without a message\n%2").arg(describe, QString::fromUtf8(q.err.left(2000)));
                    keep(folder + QStringLiteral("/data"), name);
                }
                if (i == 0 && (q.exitCode != 0 || csvRecords(q.out) != fmt.seedRows))
                    failures << QStringLiteral("read %1: the seed gave status %2 and %3 records\n%4")
                                    .arg(describe).arg(q.exitCode).arg(csvRecords(q.out)).arg(QString::fromUtf8(q.err));
                if (q.exitCode != 0)
                    ++refused;
                if (!print)
                    return;
                // A refused read has no count and is marked by -1. The print is queued from here
                // and not beside the read, because it is measured against this number.
                const int records = q.exitCode == 0 ? csvRecords(q.out) : -1;
                jobs.push_back(Job{TestEnv::Program(), {lab, QStringLiteral("-P"), QStringLiteral("-U")}, caseEnv(folder + QStringLiteral("/home-p")),
                                   [=, &failures, &printMs](const CaseRun& p) {
                    printMs += p.ms;
                    const QString why = verdict(p);
                    const int pages = pdfPages(folder + QStringLiteral("/case.pdf"));
                    // 40 records give 69 / 30 = 2 pages, and 0 records give none. After a refused
                    // read the value is -1, so a print that ends with 0 then fails, both with no
                    // PDF and with a readable one.
                    const int want = records < 0 ? -1 : (records + kPerPage - 1) / kPerPage;
                    if (!why.isEmpty())
                        failures << QStringLiteral("print %1: %2\n%3").arg(describe, why, QString::fromUtf8(p.err.left(2000)));
                    else if (p.exitCode == 0 && pages != want)
                        failures << QStringLiteral("print %1: status 0 with %2 pages for %3 records read")
                                        .arg(describe).arg(pages).arg(records);
                    // Asks whether the last failure is the one this print has just added. The
                    // description contains the case name, so a failure of another case does not
                    // match.
                    if (!failures.isEmpty() && failures.last().startsWith(QStringLiteral("print ") + describe))
                        keep(folder + QStringLiteral("/data"), name);
                }});
            }});
            // Counts the prints planned, while the jobs are still being queued. A read that breaks
            // the common rules later drops its print without lowering the number.
            if (print)
                ++printed;
        }
    }
    runAll(jobs);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << cases << " cases failed:\n"
                                    << failures.join(QStringLiteral("\n\n")).toStdString();
    // The pass reaches both ends: most cases are read, some refused.
    std::printf("%d cases read in %lld ms, %d printed in %lld ms, %d refused\n", cases, readMs, printed, printMs, refused);
    RecordProperty("cases", cases);
    RecordProperty("refused", refused);
    RecordProperty("printed", printed);
}

// Paradox tables damaged where the library finds its blocks or its fields, made from a good one
// of three blocks: read and printed, each is refused with the reader's error and what is wrong,
// within its limit (the library followed some of these chains without end).
TEST_F(HostileSources, DamagedParadoxBlockHeadersAreRefusedInTime)
{
    const QString work = m_dir.path();
    const QByteArray good = pxFile(work, kPxSeedRows);
    // The rows of damage below address the second and the third block, so the good table must have
    // exactly these three.
    ASSERT_EQ(PxHead::u16(good, PxHead::kFileBlocks), 3);
    const Format fmt{"paradox", 1, 5, [&] { Files f; f.add("items.db", good); return f; }, QStringLiteral("data/"),
                     classEDS::kParadox5, QStringLiteral("items"), QStringLiteral("Name"), kPxSeedRows, {}};
    const QByteArray label = seedLabel(fmt, work + QStringLiteral("/seed"));
    ASSERT_FALSE(label.isEmpty());
    // Taken from the good table, as the same offsets would come out wrong in a file whose header
    // has been changed.
    const int second = PxHead::block(good, 2), third = PxHead::block(good, 3);
    // The type and length of each field follow the fixed header, longer from version 5 on.
    const int firstFieldType = quint8(good[0x39]) >= 5 ? 0x78 : 0x58;
    // Makes sure that the offset really is that of the first field's type: the first field is
    // Name, and pxFile writes it as alphanumeric. If the library wrote another layout, the rows
    // about field types would change some other byte.
    ASSERT_EQ(good[firstFieldType], char(pxfAlpha));
    struct Row {
        const char* what;
        int at;
        int value;
        int bytes;      // of the value written: 1 or 2
        // A part of the message that names this very damage, with its number in decimal: 0x7fff
        // has to appear as 32767. A refusal for some other reason therefore does not pass.
        const char* says;
    } rows[] = {
        {"the second block pointing to itself", second, 2, 2, "returns to block 2"},
        {"the third block pointing back to the first", third, 1, 2, "returns to block 1"},
        {"the third block pointing past the file", third, 1000, 2, "points to block 1000"},
        {"the second block's records past its end", second + 4, 0x7fff, 2, "block 2 claims"},
        {"a block size of 0 KB", PxHead::kBlockKB, 0, 1, "block size of 0 KB"},
        {"a block size of 33 KB", PxHead::kBlockKB, 33, 1, "block size of 33 KB"},
        {"more blocks than the file holds", PxHead::kFileBlocks, 0x7fff, 2, "counts 32767 blocks"},
        {"the first block past the file", PxHead::kFirstBlock, 50, 2, "first block 50"},
        {"the last block past the file", PxHead::kLastBlock, 0xffff, 2, "last block 65535"},
        {"a header larger than the file", PxHead::kHeaderSize, 0xffff, 2, "header size 65535"},
        // The encryption field: one byte changed makes the library decrypt every block.
        {"a byte of the encryption field at 0x27", 0x27, 0x01, 1, "encrypted"},
        {"a byte of the encryption field at 0x28", 0x28, 0x00, 1, "encrypted"},
        {"a key in the data header", 0x5C, 0x1234, 2, "encrypted"},
        {"the data header's mark on a table of version 4", 0x39, 4, 1, "data header"},
        {"a primary index in place of the table", 4, 1, 1, "file type 1"},
        // A field type byte no table has: every value of the field would print empty.
        {"the first field of type 0x75", firstFieldType, 0x75, 1, "field 'Name' has the type 0x75"},
        {"the first field of type 0xfd", firstFieldType, 0xfd, 1, "field 'Name' has the type 0xfd"},
        {"the first field of type 0x1d", firstFieldType, 0x1d, 1, "field 'Name' has the type 0x1d"},
    };
    const bool printing = QFile::exists(TestEnv::Program());
    std::deque<Job> jobs;
    QStringList failures;
    int n = 0;
    for (const Row& r : rows) {
        // A fresh copy for each row, so a file has one damage and the message can be put down to
        // it.
        QByteArray file = good;
        // The block size and the type bytes are one byte wide. Written as two they would change
        // the neighbouring byte as well, and the reader might refuse the file for that instead.
        if (r.bytes == 1)
            file[r.at] = char(r.value);
        else
            PxHead::set16(file, r.at, r.value);
        const QString folder = work + QStringLiteral("/case%1").arg(++n);
        Files files;
        files.add(QStringLiteral("items.db"), file);
        writeFiles(folder + QStringLiteral("/data"), files);
        const QString lab = folder + QStringLiteral("/case.lab");
        EDSTest::WriteFile(lab, label);
        const QString what = QString::fromLatin1(r.what), says = QString::fromLatin1(r.says);
        // Shared by the read and the print, which have to refuse the table alike: within the
        // limit, with status 1, the reader's general error and the text for this row. It is copied
        // into both checks, as they run after the loop.
        auto expectRefused = [=, &failures](const char* how, const CaseRun& run) {
            const QString err = QString::fromUtf8(run.err);
            if (const QString bad = verdict(run); !bad.isEmpty())
                failures << QStringLiteral("%1 %2: %3").arg(QLatin1String(how), what, bad);
            else if (run.exitCode != 1 || !err.contains(QStringLiteral("Unrecognized database format")) || !err.contains(says))
                failures << QStringLiteral("%1 %2: status %3\n%4").arg(QLatin1String(how), what).arg(run.exitCode).arg(err.left(2000));
        };
        jobs.push_back(Job{edsquery(), {lab}, caseEnv(folder + QStringLiteral("/home-q")),
                           [=](const CaseRun& q) { expectRefused("read", q); }});
        if (printing)
            jobs.push_back(Job{TestEnv::Program(), {lab, QStringLiteral("-P"), QStringLiteral("-U")}, caseEnv(folder + QStringLiteral("/home-p")),
                               [=, &failures](const CaseRun& p) {
                                   expectRefused("print", p);
                                   // A refused table must leave no output behind, so that a
                                   // half-printed file is not taken for a good one.
                                   if (QFile::exists(folder + QStringLiteral("/case.pdf")))
                                       failures << QStringLiteral("print %1: a PDF of a refused table").arg(what);
                               }});
    }
    runAll(jobs);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral("\n\n")).toStdString();
}

// Mutated qbXML replies to the QuickBooks demo label's customer request, served by the
// responder: the print ends within its limit with 0 or 1, and a print that ends with 0 has one
// page for every 30 customers the cache holds afterwards.
TEST_F(HostileSources, MutatedQbxmlRepliesAreTakenOrRefusedAndPrintedWithTheirOwnPageCount)
{
    if (!QFile::exists(TestEnv::Program()) || !QFile::exists(responder()))
        GTEST_SKIP() << "vtrn32 or qbxml-responder is not built";
    const QString fixtures = QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/qbxml");
    QFile seedFile(fixtures + QStringLiteral("/CustomerQueryRq.xml"));
    ASSERT_TRUE(seedFile.open(QIODevice::ReadOnly));
    const QByteArray seedReply = seedFile.readAll();
    const QString work = m_dir.path();
    constexpr int kCases = 30;
    QStringList failures;
    int taken = 0;
    std::deque<Job> jobs;
    for (int i = 0; i < kCases; ++i) {
        if (!selected(i))
            continue;
        Rng r(seed(), 5, i);
        QStringList what;
        const QByteArray reply = i == 0 ? seedReply : qbMutate(seedReply, r, what);
        const QString name = QStringLiteral("qbxml-%1").arg(i);
        const QString folder = work + u'/' + name;
        // Each case has its own copy of the fixtures with one reply changed, so cases running side
        // by side do not get each other's replies, and the other requests are answered as usual.
        const QString served = folder + QStringLiteral("/fixtures");
        QDir().mkpath(served);
        for (const QString& f : QDir(fixtures).entryList(QDir::Files))
            QFile::copy(fixtures + u'/' + f, served + u'/' + f);
        QFile::remove(served + QStringLiteral("/CustomerQueryRq.xml"));
        EDSTest::WriteFile(served + QStringLiteral("/CustomerQueryRq.xml"), reply);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/demo/QuickBooksCustomers.lab"),
                                folder + QStringLiteral("/case.lab")));
        const QString home = folder + QStringLiteral("/home");
        QProcessEnvironment env = caseEnv(home);
        // The program connects to this path and the responder below is told to listen on the same
        // one, so the two must stay equal. It lies in the case folder, which keeps parallel cases
        // apart.
        env.insert(QStringLiteral("VELTRANE_QB_ENDPOINT"), folder + QStringLiteral("/qb.sock"));
        const QString describe = name + QStringLiteral(" (") + what.join(QStringLiteral(", ")) + QStringLiteral(")");
        jobs.push_back(Job{TestEnv::Program(), {folder + QStringLiteral("/case.lab"), QStringLiteral("-P"), QStringLiteral("-U")}, env,
                           [=, &failures, &taken](const CaseRun& p) {
                               const QString why = verdict(p);
                               taken += p.exitCode == 0 ? 1 : 0;
                               // Read after the print has ended, from the home that belongs to
                               // this case. There is no earlier read to compare with, so the pages
                               // are measured against what the program itself stored: 3 customers
                               // give 1 page.
                               const int rows = cachedRows(home + QStringLiteral("/QuickBooksInterfaceFile.lat"), "Customer");
                               const int pages = pdfPages(folder + QStringLiteral("/case.pdf"));
                               if (!why.isEmpty())
                                   failures << QStringLiteral("%1: %2\n%3").arg(describe, why, QString::fromUtf8(p.err.left(2000)));
                               else if (p.exitCode == 0 && (rows < 0 || pages != (rows + kPerPage - 1) / kPerPage))
                                   failures << QStringLiteral("%1: status 0 with %2 pages for %3 customers").arg(describe).arg(pages).arg(rows);
                               else if (i == 0 && (p.exitCode != 0 || rows != 3))
                                   failures << QStringLiteral("%1: the seed gave status %2 and %3 customers").arg(describe).arg(p.exitCode).arg(rows);
                               else
                                   return;
                               // Reached by the failing branches alone, since the last one
                               // returns. It keeps the whole set of served replies, not just the
                               // changed one.
                               keep(served, name);
                           },
                           {responder(), QStringLiteral("--listen"), folder + QStringLiteral("/qb.sock"), QStringLiteral("--fixtures"), served}});
    }
    runAll(jobs);
    std::printf("%d replies, %d printed with status 0\n", kCases, taken);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << kCases << " cases failed:\n"
                                    << failures.join(QStringLiteral("\n\n")).toStdString();
}
