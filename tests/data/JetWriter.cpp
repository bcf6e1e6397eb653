/*
 * Turns in-memory tables into a Jet 4 database image and saves it in one go. Write adds a catalog
 * table in front of the caller's tables, so both kinds take the same path: LayOut places the
 * columns, EncodeRow makes each row's bytes, and DataPages packs them. Page numbers follow from
 * the order in which pages are appended, so the numbers stored in catalog rows, definitions, data
 * pages and maps hold only while that order is kept. Data pages can be numbered only once all rows
 * are packed, and the maps are built after that. The first failure stops the work before the
 * target file is opened.
 */
#include "JetWriter.h"

#include <QDateTime>
#include <QSaveFile>

#include <array>
#include <cmath>
#include <cstring>

namespace jetwriter {
namespace {

// A page's number times 4096 is its place in the file, so every block appended to the file must be
// exactly this long.
constexpr int kPage = 4096;
constexpr int kRowCountAt = 0x0c;        // data pages: row count, then the row offsets
constexpr int kColumnsAt = 63;           // table definitions: the first column entry
constexpr int kColumnEntry = 25;
constexpr int kMapPage = 1;              // holds every table's usage and free-space maps
constexpr int kCatalogPage = 2;          // the catalog's definition
constexpr uint8_t kUserTable = 0x4e;
constexpr uint8_t kSystemTable = 0x53;

// Overwrites bytes that must already exist, low byte first; Append16 is the one that grows the
// array.
void Put16(QByteArray& b, int at, uint16_t v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
}

void Put32(QByteArray& b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

void Append16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xff)).append(char(v >> 8));
}

// The argument's type decides how many bytes are written, so callers cast to the column's stored
// width first.
template <typename T>
void AppendRaw(QByteArray& b, T v)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    b.append(raw, sizeof(T)); // little-endian host
}

QByteArray Utf16(const QString& s)
{
    QByteArray out;
    for (QChar c : s)
        Append16(out, c.unicode());
    return out;
}

// Works in place, and since it only XORs a key stream, running it again with the same key restores
// the data.
void Rc4(const std::array<uint8_t, 4>& key, char* data, int n)
{
    std::array<uint8_t, 256> s;
    for (int i = 0; i < 256; ++i)
        s[i] = uint8_t(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % key.size()]) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int k = 0, i = 0, j = 0; k < n; ++k) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        data[k] = char(uint8_t(data[k]) ^ s[(s[i] + s[j]) & 0xff]);
    }
}

// Boolean gives 0 because its value lives in the row's null mask; Text and Ole give 0 because
// their bytes go in the variable part.
int FixedSize(Type t)
{
    switch (t) {
    case Type::Boolean:
    case Type::Text:
    case Type::Ole:
        return 0;
    case Type::Integer:
        return 2;
    case Type::Long:
        return 4;
    case Type::Currency:
    case Type::Double:
    case Type::DateTime:
        return 8;
    }
    return 0;
}

// Boolean counts as fixed although it takes no bytes, so it gets no number among the variable
// columns.
bool IsFixed(Type t)
{
    return t != Type::Text && t != Type::Ole;
}

// Days since 30 December 1899, the time as the fraction; before that day
// the whole days count back while the fraction still counts forward.
double OleDate(const QDateTime& when)
{
    static const QDate epoch(1899, 12, 30);
    const qint64 days = epoch.daysTo(when.date());
    const double frac = when.time().msecsSinceStartOfDay() / 86400000.0;
    // Noon on 1 January 1900 gives 2.5; 06:00 on 29 December 1899 is day -1 with fraction 0.25 and
    // gives -1.25.
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

struct Layout {
    std::vector<int> fixedOffset; // a column's place in the fixed part
    std::vector<int> varNumber;   // a Text column's number among the variable ones
    int fixedBytes = 0;
    int varCount = 0;
};

// EncodeRow and Definition both use this result, which keeps the stored rows and the described
// columns in step. For Long, Boolean, Text, Double the fixed offsets are 0, 4, 0, 4 and fixedBytes
// is 12: the Boolean shares its offset with the Double, and the Text column's 0 is only a filler.
Layout LayOut(const Table& t)
{
    Layout l;
    for (const Column& c : t.columns) {
        l.fixedOffset.push_back(IsFixed(c.type) ? l.fixedBytes : 0);
        l.varNumber.push_back(IsFixed(c.type) ? 0 : l.varCount);
        l.fixedBytes += FixedSize(c.type);
        if (!IsFixed(c.type))
            ++l.varCount;
    }
    return l;
}

// Returns false on a wrong value count, an overlong text or a non-null Ole value, with the reason
// in error unless that is null. A Long and the Text "ab" make 17 bytes: count 2, four fixed bytes,
// four text bytes from 6 to 10, offsets 10 and 6, variable count 1, mask 0x03.
bool EncodeRow(const Table& t, const Layout& l, const std::vector<QVariant>& row, QByteArray& out, QString* error)
{
    const int ncols = int(t.columns.size());
    if (int(row.size()) != ncols) {
        if (error)
            *error = QStringLiteral("%1: a row has %2 values for %3 columns").arg(t.name).arg(row.size()).arg(ncols);
        return false;
    }
    // Zero-filled, so a null fixed column still takes its full width and later columns keep their
    // offsets.
    QByteArray fixed(l.fixedBytes, '\0');
    std::vector<QByteArray> vars(size_t(l.varCount));
    QByteArray mask((ncols + 7) / 8, '\0');
    for (int i = 0; i < ncols; ++i) {
        const Column& c = t.columns[size_t(i)];
        const QVariant& v = row[size_t(i)];
        // For a Boolean the mask bit is the value itself, so a null Boolean is stored just like
        // false. For the other types a set bit means not null, which is what tells an empty text
        // from a null one.
        const bool present = c.type == Type::Boolean ? v.toBool() : !v.isNull();
        if (present)
            mask[i / 8] = char(uint8_t(mask[i / 8]) | (1u << (i % 8)));
        if (v.isNull() || c.type == Type::Boolean)
            continue;
        QByteArray bytes;
        switch (c.type) {
        case Type::Integer:
            AppendRaw(bytes, int16_t(v.toInt()));
            break;
        case Type::Long:
            AppendRaw(bytes, int32_t(v.toInt()));
            break;
        case Type::Currency:
            // Currency is stored as a whole number of ten-thousandths: 1.5 becomes 15000. Rounding
            // rather than truncating keeps binary fractions from losing the last digit.
            AppendRaw(bytes, int64_t(std::llround(v.toDouble() * 10000.0)));
            break;
        case Type::Double:
            AppendRaw(bytes, v.toDouble());
            break;
        case Type::DateTime:
            AppendRaw(bytes, OleDate(v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime()));
            break;
        case Type::Text: {
            const QString s = v.toString();
            if (s.size() > c.maxChars) {
                if (error)
                    *error = QStringLiteral("%1.%2: \"%3\" is longer than %4 characters").arg(t.name, c.name, s).arg(c.maxChars);
                return false;
            }
            vars[size_t(l.varNumber[size_t(i)])] = Utf16(s);
            break;
        }
        case Type::Ole:
            // Reached only by a non-null value, since nulls have already been skipped above.
            if (error)
                *error = QStringLiteral("%1.%2: long values are not written").arg(t.name, c.name);
            return false;
        case Type::Boolean:
            break;
        }
        // The bytes are as long as FixedSize says for the type, so this replaces them one for one
        // and the fixed part keeps its length.
        if (IsFixed(c.type))
            fixed.replace(l.fixedOffset[size_t(i)], bytes.size(), bytes);
    }
    // Column count, fixed part, variable part, its offsets from last to first
    // (the end offset first), their count, the null mask.
    out.clear();
    Append16(out, uint16_t(ncols));
    out.append(fixed);
    std::vector<uint16_t> offsets;
    for (const QByteArray& v : vars) {
        // Offsets count from the start of the row, including the two bytes of the column count. A
        // null or empty text starts and ends at the same offset.
        offsets.push_back(uint16_t(out.size()));
        out.append(v);
    }
    offsets.push_back(uint16_t(out.size()));
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
        Append16(out, *it);
    Append16(out, uint16_t(l.varCount));
    out.append(mask);
    return true;
}

// Rows packed into data pages from the page's end downwards.
struct DataPages {
    std::vector<QByteArray> pages;
    int tdefPage = 0;

    // Tries only the last page, so rows stay in order and earlier pages are not filled up later.
    // The second check fails only for a row too big for an empty page: one row can have at most
    // 4096 - 16 = 4080 bytes.
    bool Add(const QByteArray& row)
    {
        if (pages.empty() || FreeStart(pages.back(), row) < 0)
            pages.push_back(Fresh());
        QByteArray& p = pages.back();
        const int start = FreeStart(p, row);
        if (start < 0)
            return false;
        const int count = Get16(p, kRowCountAt);
        // End of the offset table once this row's entry is added; the gap from there up to the row
        // is the page's free space. A first row of 20 bytes starts at 4076, the table ends at 16,
        // and 4060 is stored.
        const int tableEnd = kRowCountAt + 2 + 2 * (count + 1);
        p.replace(start, row.size(), row);
        Put16(p, kRowCountAt + 2 + 2 * count, uint16_t(start));
        Put16(p, kRowCountAt, uint16_t(count + 1));
        Put16(p, 2, uint16_t(start - tableEnd));
        return true;
    }

private:
    static int Get16(const QByteArray& p, int at) { return uint8_t(p[at]) | (uint8_t(p[at + 1]) << 8); }

    // Where the row would start below the page's last row, or -1 when it and
    // its offset do not fit.
    static int FreeStart(const QByteArray& p, const QByteArray& row)
    {
        const int count = Get16(p, kRowCountAt);
        // Rows grow downwards, so the last offset entry marks the lowest byte in use; an empty
        // page has no entry and starts from its end.
        const int top = count == 0 ? kPage : Get16(p, kRowCountAt + 2 * count);
        const int start = top - int(row.size());
        return start >= kRowCountAt + 2 + 2 * (count + 1) ? start : -1;
    }

    QByteArray Fresh() const
    {
        QByteArray p(kPage, '\0');
        p[0] = 0x01;
        p[1] = 0x01;
        // Stamps the owning definition's page, so tdefPage must be set before the first Add.
        Put32(p, 4, uint32_t(tdefPage));
        return p;
    }
};

// mapRow is the row of the table's usage map on the map page; the free-space map must be the row
// right after it.
QByteArray Definition(const Table& t, const Layout& l, uint8_t kind, int rows, int mapRow)
{
    QByteArray p(kPage, '\0');
    p[0] = 0x02;
    p[1] = 0x01;
    p[2] = 'V';
    p[3] = 'C';
    const int ncols = int(t.columns.size());
    Put32(p, 16, uint32_t(rows));
    p[40] = char(kind);
    Put16(p, 41, uint16_t(ncols));
    Put16(p, 43, uint16_t(l.varCount));
    Put16(p, 45, uint16_t(ncols));
    // A map is addressed by page and row, with the row in the low byte: row 2 on page 1 is 0x102.
    Put32(p, 55, uint32_t((kMapPage << 8) | mapRow));
    Put32(p, 59, uint32_t((kMapPage << 8) | (mapRow + 1)));
    int at = kColumnsAt;
    for (int i = 0; i < ncols; ++i, at += kColumnEntry) {
        const Column& c = t.columns[size_t(i)];
        p[at] = char(c.type);
        Put16(p, at + 5, uint16_t(i));
        Put16(p, at + 7, uint16_t(l.varNumber[size_t(i)]));
        Put16(p, at + 9, uint16_t(i));
        if (c.type == Type::Text)
            Put16(p, at + 11, 1033); // general sort order
        p[at + 15] = char(IsFixed(c.type) ? 0x03 : 0x02); // fixed length, may be null
        Put16(p, at + 21, uint16_t(l.fixedOffset[size_t(i)]));
        // Length in bytes, so a Text column of 50 characters gets 100.
        Put16(p, at + 23, uint16_t(c.type == Type::Text ? 2 * c.maxChars : c.type == Type::Ole ? 0 : FixedSize(c.type)));
    }
    // The names follow all the column entries, in column order, each led by its length in bytes:
    // "Id" is a 4 and then four bytes.
    for (const Column& c : t.columns) {
        const QByteArray name = Utf16(c.name);
        Put16(p, at, uint16_t(name.size()));
        p.replace(at + 2, name.size(), name);
        at += 2 + name.size();
    }
    // The used length is known only after the last name.
    Put32(p, 8, uint32_t(at));
    return p;
}

QByteArray Header()
{
    QByteArray p(kPage, '\0');
    p[1] = 0x01;
    std::memcpy(p.data() + 4, "Standard Jet DB", 15);
    p[0x14] = 0x01; // Jet 4
    Put16(p, 0x3c, 1252);
    Put16(p, 0x6e, 1033);
    // Covers bytes 0x18 to 0x97, so the fields at 0x3c and 0x6e must be set before this, while the
    // signature and version stay readable.
    Rc4({0xc7, 0xda, 0x39, 0x6b}, p.data() + 0x18, 128);
    return p;
}

// Page 10 sets bit 2 of byte 6: five leading bytes, then 10 / 8 = 1. An empty list gives a map of
// the same length with no page marked.
QByteArray UsageMap(const std::vector<int>& pages, int total)
{
    QByteArray m(5 + (total + 7) / 8, '\0'); // kind 0: a bitmap from page 0
    for (int pg : pages)
        m[5 + pg / 8] = char(uint8_t(m[5 + pg / 8]) | (1u << (pg % 8)));
    return m;
}

} // namespace

bool Write(const QString& path, const std::vector<Table>& tables, QString* error)
{
    const int ntables = int(tables.size());
    // The catalog: a row a user table, its definition's page as the Id.
    Table catalog{QStringLiteral("MSysObjects"),
                  {{QStringLiteral("Id"), Type::Long},
                   {QStringLiteral("ParentId"), Type::Long},
                   {QStringLiteral("Name"), Type::Text, 128},
                   {QStringLiteral("Type"), Type::Integer},
                   {QStringLiteral("Flags"), Type::Long},
                   {QStringLiteral("LvProp"), Type::Ole}},
                  {}};
    // The Id must equal the tdefPage set below: user table i sits at index i + 1 of all, hence the
    // extra 1. LvProp has to be null, as EncodeRow refuses any other Ole value.
    for (int i = 0; i < ntables; ++i)
        catalog.rows.push_back({kCatalogPage + 1 + i, 0x0f000000, tables[size_t(i)].name, 1, 0, QVariant()});

    // Holds pointers, so the catalog comes first without copying the caller's tables; neither may
    // be changed from here on.
    std::vector<const Table*> all{&catalog};
    for (const Table& t : tables)
        all.push_back(&t);
    std::vector<Layout> layouts;
    std::vector<DataPages> data(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        layouts.push_back(LayOut(*all[i]));
        data[i].tdefPage = i == 0 ? kCatalogPage : kCatalogPage + int(i);
        for (const auto& row : all[i]->rows) {
            QByteArray bytes;
            if (!EncodeRow(*all[i], layouts[i], row, bytes, error))
                return false;
            if (!data[i].Add(bytes)) {
                if (error)
                    *error = QStringLiteral("%1: a row does not fit on a page").arg(all[i]->name);
                return false;
            }
        }
    }

    // Pages: header, maps, definitions, then each table's data pages.
    int next = kCatalogPage + int(all.size());
    std::vector<std::vector<int>> dataPageNumbers(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t k = 0; k < data[i].pages.size(); ++k)
            dataPageNumbers[i].push_back(next++);
    const int total = next;

    // Every table's usage and free-space maps as rows of one page, a data page of no table.
    DataPages mapRows;
    bool mapsFit = true;
    // Adds two rows a table, so table i has its usage map in row 2 * i, the number passed to
    // Definition below. Add opens a second page when the first is full, which is why the page
    // count is checked as well.
    for (size_t i = 0; i < all.size(); ++i)
        mapsFit = mapsFit && mapRows.Add(UsageMap(dataPageNumbers[i], total)) && mapRows.Add(UsageMap({}, total));
    if (!mapsFit || mapRows.pages.size() != 1) {
        if (error)
            *error = QStringLiteral("too many tables or pages for one map page");
        return false;
    }

    QByteArray file = Header();
    file.append(mapRows.pages.front());
    for (size_t i = 0; i < all.size(); ++i)
        file.append(Definition(*all[i], layouts[i], i == 0 ? kSystemTable : kUserTable, int(all[i]->rows.size()), int(2 * i)));
    for (const DataPages& d : data)
        for (const QByteArray& p : d.pages)
            file.append(p);

    QSaveFile out(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace jetwriter
