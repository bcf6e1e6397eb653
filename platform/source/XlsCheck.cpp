/*
 * Decides whether the bytes of an .xls file are sound, correcting them in place where a sheet
 * claims too much, and returns an empty string or the reason for refusal. CheckXlsBytes has two
 * ways in: CompoundFile follows the sector chains and gathers the workbook into a Stream, while a
 * bare worksheet becomes a Stream of a single unit. Workbook then walks that Stream record by
 * record, keeps the open substreams on a stack and settles each sheet's size when it ends. A
 * Stream carries both a contiguous copy of the bytes and the file offset of each unit, so a number
 * found in the copy can be rewritten in the file. A failed check throws Refusal, which
 * CheckXlsBytes turns into its return value.
 */
#include "platform/source/XlsCheck.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace source {

namespace {

// Ends a chain in the FAT and in the mini FAT. Other special numbers, such as 0xFFFFFFFF for a
// free sector, need no constant here: they lie beyond the sector count and fail the range test in
// Chain.
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr qint64 kMaxRecord = 8224;   // the longest record body of a workbook
// Streams shorter than this lie in the mini stream, the others in sectors of their own. The header
// has to state the same value.
constexpr quint32 kMiniCutoff = 4096;
constexpr qint64 kMiniSector = 64;

// Why the bytes cannot be read; thrown inside this file only.
struct Refusal {
    QString why;
};
[[noreturn]] void refuse(const QString& why) { throw Refusal{why}; }

// These readers do not test the position themselves. The caller must first have established that
// the bytes from at onward lie within b, through a size test, a sector number below the count, or
// need().
quint16 u16(const QByteArray& b, qint64 at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qint64 at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint8 u8(const QByteArray& b, qint64 at) { return quint8(b.at(at)); }

// A stream's bytes, and where in the file each of its units (sector or mini sector) lies.
struct Stream {
    QByteArray data;
    qint64 unit = 512;
    std::vector<qint64> at;
    // With 512-byte units at file offsets 1024 and 3072, stream position 511 is file offset 1535
    // and position 512 is 3072. Neighbouring stream bytes can thus lie far apart in the file.
    qint64 FileOffset(qint64 pos) const { return at[size_t(pos / unit)] + pos % unit; }
};

// The sectors of a chain through table, each below count and met once.
std::vector<quint32> Chain(quint32 start, const std::vector<quint32>& table, quint64 count, const char* what)
{
    std::vector<quint32> out;
    std::vector<bool> seen(count, false);
    // The start is tested like every later link, so a start of kEndOfChain gives an empty chain
    // and leaves the caller to decide whether that is allowed. The seen marks stop a loop: 5, 9, 5
    // is refused at the second 5 instead of running forever.
    for (quint32 s = start; s != kEndOfChain; s = table[s]) {
        if (s >= count || s >= table.size() || seen[s])
            refuse(QStringLiteral("the sector chain of the %1 is broken").arg(QLatin1String(what)));
        seen[s] = true;
        out.push_back(s);
    }
    return out;
}

// The compound file: header, FAT, directory and the workbook stream.
class CompoundFile {
public:
    // Keeps a reference to b and lengthens it, so b must outlive this object. The fixed header
    // fields are read before the sector size is known, which requires at least 512 bytes from the
    // caller.
    explicit CompoundFile(QByteArray& b) : m_b(b)
    {
        const quint16 major = u16(b, 26);
        const quint16 shift = u16(b, 30);
        if (u16(b, 28) != 0xFFFE)
            refuse(QStringLiteral("its byte order mark is wrong"));
        // Version 3 goes with 512-byte sectors and version 4 with 4096-byte ones; no other pairing
        // is accepted, so the sector size has just these two values from here on.
        if (!((major == 3 && shift == 9) || (major == 4 && shift == 12)))
            refuse(QStringLiteral("a sector size of 2^%1 bytes does not belong to version %2").arg(shift).arg(major));
        if (u16(b, 32) != 6 || u32(b, 56) != kMiniCutoff)
            refuse(QStringLiteral("its mini sector size or cut-off is wrong"));
        m_sector = qint64(1) << shift;
        if (b.size() < m_sector + 1)
            refuse(QStringLiteral("it holds no sector"));
        // Whole sectors after the header; a short last one is padded.
        m_count = quint64((b.size() - 1) / m_sector);
        // A file of 1300 bytes has (1300 - 1) / 512 = 2 sectors after its header and gets 236 zero
        // bytes to reach 1536. One of exactly 1536 bytes also has 2 and gets none. Afterwards each
        // sector numbered below m_count can be read in full.
        b.append(QByteArray(qsizetype((m_count + 1) * quint64(m_sector) - quint64(b.size())), '\0'));
        // The order matters: the directory is itself a chain and can be followed only once m_fat
        // is filled.
        readFat();
        readDirectory();
    }

    // The workbook stream ("Workbook", else "Book").
    Stream Workbook() const
    {
        const Entry* e = find(QStringLiteral("Workbook"));
        if (!e)
            e = find(QStringLiteral("Book"));
        if (!e)
            refuse(QStringLiteral("it holds no workbook stream"));
        if (e->size == 0)
            refuse(QStringLiteral("its workbook stream is empty"));
        Stream s;
        if (e->size >= kMiniCutoff) {
            const std::vector<quint32> chain = Chain(e->start, m_fat, m_count, "workbook");
            s.unit = m_sector;
            for (quint32 sector : chain)
                s.at.push_back(offset(sector));
        } else {
            // A small stream lies in mini sectors of the root entry's stream.
            const std::vector<quint32> root = Chain(m_root.start, m_fat, m_count, "mini stream");
            // The mini stream ends at the root entry's size or at the end of its chain, whichever
            // comes first. Only mini sectors wholly below that end count as valid, which keeps the
            // index into root within bounds further down.
            const qint64 rootBytes = std::min<qint64>(m_root.size, qint64(root.size()) * m_sector);
            const std::vector<quint32> miniFatSectors = Chain(u32(m_b, 60), m_fat, m_count, "mini FAT");
            std::vector<quint32> miniFat;
            for (quint32 sector : miniFatSectors)
                for (qint64 i = 0; i < m_sector / 4; ++i)
                    miniFat.push_back(u32(m_b, offset(sector) + 4 * i));
            const std::vector<quint32> chain = Chain(e->start, miniFat, quint64(rootBytes / kMiniSector), "workbook");
            s.unit = kMiniSector;
            for (quint32 mini : chain) {
                // Mini sector 10 starts at byte 640 of the mini stream. With 512-byte sectors that
                // is the second sector of the root chain, root[1], at 128 bytes into it.
                const qint64 pos = qint64(mini) * kMiniSector;
                s.at.push_back(offset(root[size_t(pos / m_sector)]) + pos % m_sector);
            }
        }
        // A chain may be longer than the stream but not shorter, or the copy would end before the
        // claimed size.
        if (qint64(s.at.size()) * s.unit < e->size)
            refuse(QStringLiteral("its workbook stream claims %1 bytes but its chain holds %2")
                       .arg(e->size)
                       .arg(qint64(s.at.size()) * s.unit));
        // Drops the units beyond the stream's size, rounding up so that a partly used last unit
        // stays. A size of 5000 in 512-byte sectors keeps 10 units, and the copied 5120 bytes are
        // then cut to 5000.
        s.at.resize(size_t((e->size + s.unit - 1) / s.unit));
        s.data.reserve(e->size);
        for (qint64 at : s.at)
            s.data.append(m_b.constData() + at, s.unit);
        s.data.truncate(e->size);
        return s;
    }

private:
    struct Entry {
        QString name;
        quint8 type = 0;
        quint32 start = kEndOfChain;
        qint64 size = 0;
    };

    // The header takes up the first sector's room, so sector 0 starts one sector into the file.
    qint64 offset(quint32 sector) const { return (qint64(sector) + 1) * m_sector; }

    // Builds m_fat so that its entry s names the sector following sector s. The FAT sectors must
    // therefore be appended in the order in which the header and the DIFAT list them.
    void readFat()
    {
        const quint32 fatSectors = u32(m_b, 44);
        if (fatSectors == 0 || fatSectors > m_count)
            refuse(QStringLiteral("it claims %1 FAT sectors").arg(fatSectors));
        std::vector<quint32> ids;
        // The header has room for 109 FAT sector numbers, which end exactly at byte 512. A longer
        // FAT goes on in the DIFAT: with 512-byte sectors, a FAT of 200 sectors takes 109 numbers
        // from here and 91 of the 127 in the first DIFAT sector.
        for (int i = 0; i < 109 && ids.size() < fatSectors; ++i)
            ids.push_back(u32(m_b, 76 + 4 * i));
        // The rest through the DIFAT sectors, each ending in the next one's number.
        quint32 difat = u32(m_b, 68);
        const quint32 difatCount = u32(m_b, 72);
        std::vector<bool> seen(m_count, false);
        const qint64 perSector = m_sector / 4 - 1;
        for (quint32 k = 0; ids.size() < fatSectors; ++k) {
            // Reached only while FAT sector numbers are still lacking, so running out of DIFAT
            // sectors here is an error. A file whose FAT fits the header never has its DIFAT
            // fields tested.
            if (k >= difatCount || difat >= m_count || seen[difat])
                refuse(QStringLiteral("the sector chain of the DIFAT is broken"));
            seen[difat] = true;
            for (qint64 i = 0; i < perSector && ids.size() < fatSectors; ++i)
                ids.push_back(u32(m_b, offset(difat) + 4 * i));
            difat = u32(m_b, offset(difat) + 4 * perSector);
        }
        for (quint32 id : ids) {
            if (id >= m_count)
                refuse(QStringLiteral("a FAT sector lies outside the file"));
            for (qint64 i = 0; i < m_sector / 4; ++i)
                m_fat.push_back(u32(m_b, offset(id) + 4 * i));
        }
    }

    // Reads the entries in a flat pass, 128 bytes each, without following the tree that links
    // them. Unused entries (kind 0) must pass the same checks but are not kept.
    void readDirectory()
    {
        const std::vector<quint32> chain = Chain(u32(m_b, 48), m_fat, m_count, "directory");
        if (chain.empty())
            refuse(QStringLiteral("its directory is empty"));
        const bool v3 = m_sector == 512;
        int index = 0;
        for (quint32 sector : chain) {
            for (qint64 e = offset(sector); e < offset(sector) + m_sector; e += 128, ++index) {
                const quint16 nameBytes = u16(m_b, e + 64);
                const quint8 type = u8(m_b, e + 66);
                if (nameBytes > 64 || nameBytes % 2 != 0)
                    refuse(QStringLiteral("directory entry %1 claims a name of %2 bytes").arg(index).arg(nameBytes));
                if (type != 0 && type != 1 && type != 2 && type != 5)
                    refuse(QStringLiteral("directory entry %1 is of the unknown kind %2").arg(index).arg(type));
                if (index == 0 && type != 5)
                    refuse(QStringLiteral("its first directory entry is not the root"));
                Entry entry;
                entry.type = type;
                // The name's byte count includes the closing null character: "Workbook" claims 18
                // bytes, and 18 / 2 - 1 gives its 8 characters. An unused entry claims 0, which
                // the maximum turns into an empty name rather than a length of -1.
                entry.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(m_b.constData() + e),
                                                std::max(0, nameBytes / 2 - 1));
                entry.start = u32(m_b, e + 116);
                // In version 3 only the low half of the size field counts, since the high half may
                // hold leftover data. In version 4 a value too large for a signed number turns
                // negative and is refused below.
                entry.size = v3 ? qint64(u32(m_b, e + 120)) : qint64(qFromLittleEndian<quint64>(m_b.constData() + e + 120));
                if (entry.size < 0 || entry.size > qint64(m_count) * m_sector)
                    refuse(QStringLiteral("directory entry %1 claims %2 bytes").arg(index).arg(entry.size));
                // The root entry's start and size describe the mini stream, so it is kept apart
                // from the streams that find() searches.
                if (index == 0)
                    m_root = entry;
                else if (type == 2)
                    m_streams.push_back(entry);
            }
        }
    }

    // Returns the first match in directory order, ignoring case. The pointer leads into m_streams
    // and holds as long as that list does not change.
    const Entry* find(const QString& name) const
    {
        for (const Entry& e : m_streams)
            if (e.name.compare(name, Qt::CaseInsensitive) == 0)
                return &e;
        return nullptr;
    }

    QByteArray& m_b;
    qint64 m_sector = 512;
    quint64 m_count = 0;
    std::vector<quint32> m_fat;
    Entry m_root;
    std::vector<Entry> m_streams;
};

// The records of a workbook stream (BIFF5 or BIFF8, or a whole BIFF2 to BIFF4 file), with the
// strings the library converts checked against the record that holds them, and each sheet's
// dimensions against its cells.
class Workbook {
public:
    // Keeps references to both arguments, so the stream and the file bytes must outlive this
    // object.
    Workbook(const Stream& s, QByteArray& file) : m_s(s), m_d(s.data), m_file(file) {}

    // The cells the checked sheets span.
    qint64 Cells() const { return m_cells; }

    // Walks the records, each a 2-byte type and a 2-byte length followed by the body. Fewer than 4
    // bytes left at the end are not a record and are passed over.
    void Check()
    {
        const qint64 n = m_d.size();
        qint64 pos = 0;
        while (pos + 4 <= n) {
            const quint16 type = u16(m_d, pos);
            const qint64 len = u16(m_d, pos + 2);
            const qint64 body = pos + 4;
            if (len > kMaxRecord || body + len > n)
                refuse(QStringLiteral("the record at %1 of the workbook runs past its end").arg(pos));
            // need() and the refusal messages work from these fields, so they must be set before
            // record() runs.
            m_type = type;
            m_pos = pos;
            m_len = len;
            record(body, len);
            pos = body + len;
            // A BIFF2 to BIFF4 file ends with its worksheet's EOF.
            if (m_biff >= 2 && m_biff <= 4 && m_sheets.empty())
                break;
        }
        // A stream may stop without the closing EOF records. The sheets still open are settled
        // here, so that their dimensions are checked and cut as well.
        while (!m_sheets.empty())
            endSheet();
    }

private:
    // What is known of one open substream, from its BOF to its EOF.
    struct Sheet {
        bool worksheet = false;
        // A position in the stream rather than the numbers, because endSheet() both reads the
        // fields there and rewrites them; -1 until such a record is met.
        qint64 dimensions = -1;   // the body of its DIMENSIONS record
        qint64 rows = 0;          // the last row and column holding a cell, plus one
        qint64 columns = 0;
    };

    // Requires the current record's body to hold at least this many bytes, counted from the start
    // of the body. It has to come before the reads it covers, since a length field must itself be
    // inside the record before it can be used.
    void need(qint64 bytes) const
    {
        if (bytes > m_len)
            refuse(QStringLiteral("record %1 at %2 of the workbook is shorter than what it holds")
                       .arg(m_type, 4, 16, QLatin1Char('0'))
                       .arg(m_pos));
    }

    // A BIFF8 string of chars characters whose option byte is at p, inside this record.
    void unicodeString(qint64 p, qint64 chars) const
    {
        // The option byte is tested first because it decides the rest: 0x08 adds a 2-byte count,
        // 0x04 a 4-byte size, and 0x01 makes characters 2 bytes wide. For flags 0x09 and 10
        // characters, 1 + 2 + 20 = 23 bytes are needed from p.
        need(p - m_body + 1);
        const quint8 flags = u8(m_d, p);
        qint64 head = 1 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0);
        need(p - m_body + head + chars * ((flags & 0x01) ? 2 : 1));
    }

    // Widens the innermost open sheet's extent to take in this cell. Row and column count from 0,
    // so a cell in row 9 and column 3 makes the extent at least 10 rows and 4 columns.
    void cell(qint64 row, qint64 lastColumn)
    {
        if (m_sheets.empty())
            return;
        Sheet& s = m_sheets.back();
        s.rows = std::max(s.rows, row + 1);
        s.columns = std::max(s.columns, lastColumn + 1);
    }

    void record(qint64 body, qint64 len)
    {
        m_body = body;
        const bool b8 = m_biff == 8;
        switch (m_type) {
        case 0x0009:     // BOF of BIFF2, BIFF3, BIFF4, BIFF5 and BIFF8
        case 0x0209:
        case 0x0409:
        case 0x0809: {
            need(4);
            // The first BOF fixes the version for the whole stream; later ones only open further
            // substreams. BIFF2 to BIFF4 are told by the record type, BIFF5 and BIFF8 by the
            // version field.
            if (m_biff == 0) {
                const quint16 v = u16(m_d, body);
                m_biff = m_type == 0x0009 ? 2 : m_type == 0x0209 ? 3 : m_type == 0x0409 ? 4 : v == 0x0600 ? 8 : v == 0x0500 ? 5 : 0;
                if (m_biff == 0)
                    refuse(QStringLiteral("its workbook is of the unknown version %1").arg(v, 4, 16, QLatin1Char('0')));
            }
            Sheet s;
            s.worksheet = u16(m_d, body + 2) == 0x0010;
            // Substreams can nest, as with a chart embedded in a worksheet, so they are stacked.
            // The worksheet's own cells count towards it again once the inner EOF has been met.
            m_sheets.push_back(s);
            break;
        }
        case 0x000A:   // EOF
            if (!m_sheets.empty())
                endSheet();
            break;
        case 0x0085:   // BOUNDSHEET
            if (b8) {
                need(8);
                unicodeString(body + 7, u8(m_d, body + 6));
            } else {
                need(7);
                need(7 + u8(m_d, body + 6));
            }
            break;
        case 0x041E:   // FORMAT
            if (b8) {
                need(5);
                unicodeString(body + 4, u16(m_d, body + 2));
            } else {
                need(3);
                need(3 + u8(m_d, body + 2));
            }
            break;
        case 0x001E:   // FORMAT of BIFF2 and BIFF3
            if (m_biff <= 3) {
                need(1);
                need(1 + u8(m_d, body));
            }
            break;
        case 0x0004:   // LABEL of BIFF2
            if (m_biff == 2) {
                need(8);
                need(8 + u8(m_d, body + 7));
                cell(u16(m_d, body), u16(m_d, body + 2));
            }
            break;
        case 0x0001:   // BLANK, INTEGER, NUMBER and BOOLERR of BIFF2
        case 0x0002:
        case 0x0003:
        case 0x0005:
            if (m_biff == 2) {
                need(7);
                cell(u16(m_d, body), u16(m_d, body + 2));
            }
            break;
        case 0x0207:   // STRING (a formula's text result)
            need(b8 ? 3 : 2);
            if (b8)
                unicodeString(body + 2, u16(m_d, body));
            else
                need(2 + u16(m_d, body));
            break;
        case 0x0204:   // LABEL
        case 0x00D6:   // RSTRING
            need(8);
            if (b8)
                unicodeString(body + 8, u16(m_d, body + 6));
            else
                need(8 + u16(m_d, body + 6));
            cell(u16(m_d, body), u16(m_d, body + 2));
            break;
        case 0x00FD:   // LABELSST
            need(10);
            // The table must come before the cells that use it: until it has been read m_strings
            // is 0 and every index is refused.
            if (u32(m_d, body + 6) >= m_strings)
                refuse(QStringLiteral("a cell refers to shared string %1 of %2").arg(u32(m_d, body + 6)).arg(m_strings));
            cell(u16(m_d, body), u16(m_d, body + 2));
            break;
        case 0x0203:   // NUMBER
        case 0x0006:   // FORMULA
            need(m_type == 0x0203 ? 14 : 20);
            cell(u16(m_d, body), u16(m_d, body + 2));
            break;
        case 0x027E:   // RK
        case 0x0205:   // BOOLERR
        case 0x0201:   // BLANK
            need(m_type == 0x027E ? 10 : m_type == 0x0205 ? 8 : 6);
            cell(u16(m_d, body), u16(m_d, body + 2));
            break;
        case 0x00BD:   // MULRK
        case 0x00BE: { // MULBLANK
            const qint64 unit = m_type == 0x00BD ? 6 : 2;
            need(6);
            const qint64 first = u16(m_d, body + 2);
            const qint64 last = u16(m_d, body + len - 2);
            // The body is the row, the first column, one unit per cell and the last column. A
            // MULRK for columns 2 to 4 has 6 + 3 * 6 = 24 bytes, and 4 - 2 + 1 = 3 agrees with (24
            // - 6) / 6. A record without any cell is refused too.
            if ((len - 6) % unit != 0 || last < first || last - first + 1 != (len - 6) / unit)
                refuse(QStringLiteral("record %1 at %2 of the workbook claims other columns than it holds")
                           .arg(m_type, 4, 16, QLatin1Char('0'))
                           .arg(m_pos));
            cell(u16(m_d, body), last);
            break;
        }
        case 0x0000:   // DIMENSIONS (BIFF2)
        case 0x0200:
            // Outside BIFF2 type 0 is passed over, so zero bytes filling the end of a stream,
            // which read as empty records of type 0, do no harm.
            if (m_type == 0x0000 && m_biff != 2)
                break;
            need(b8 ? 14 : 8);
            // Only the place is noted, because the cells to compare with follow later in the
            // sheet. The length test above covers each field that endSheet() reads from it.
            if (!m_sheets.empty())
                m_sheets.back().dimensions = body;
            break;
        case 0x00FC:   // SST
            if (!b8)
                break;
            sharedStrings(body, len);
            break;
        default:
            break;
        }
    }

    // The shared string table: its strings may go on in the CONTINUE records after it, where
    // the rest of a string's characters starts with a new option byte.
    void sharedStrings(qint64 body, qint64 len)
    {
        need(8);
        // Gathers the body after its two counts and the bodies of the CONTINUE records directly
        // behind it, as begin and end positions. Check() still visits those CONTINUE records
        // afterwards, where record() ignores them.
        std::vector<std::pair<qint64, qint64>> pieces{{body + 8, body + len}};
        for (qint64 p = body + len; p + 4 <= m_d.size() && u16(m_d, p) == 0x003C;) {
            const qint64 l = u16(m_d, p + 2);
            if (l > kMaxRecord || p + 4 + l > m_d.size())
                refuse(QStringLiteral("the record at %1 of the workbook runs past its end").arg(p));
            pieces.push_back({p + 4, p + 4 + l});
            p += 4 + l;
        }
        const quint32 count = u32(m_d, body + 4);
        size_t piece = 0;
        qint64 at = pieces[0].first;
        const auto broken = [&] {
            refuse(QStringLiteral("the shared string table at %1 of the workbook holds fewer strings than its %2")
                       .arg(m_pos)
                       .arg(count));
        };
        // Moves to the next piece when this one is used up; false when none is left.
        const auto next = [&] {
            if (at < pieces[piece].second)
                return true;
            if (++piece >= pieces.size())
                return false;
            at = pieces[piece].first;
            // An empty CONTINUE record gives false as well, and the callers then refuse the table.
            return at < pieces[piece].second;
        };
        // The count may claim up to 4 billion strings, but each uses up at least 3 bytes, so the
        // loop ends in a refusal as soon as the pieces run out.
        for (quint32 i = 0; i < count; ++i) {
            if (!next() || at + 3 > pieces[piece].second)
                broken();
            qint64 chars = u16(m_d, at);
            const quint8 flags = u8(m_d, at + 2);
            at += 3;
            qint64 runs = 0, extra = 0;
            if (flags & 0x08) {
                if (at + 2 > pieces[piece].second)
                    broken();
                runs = u16(m_d, at);
                at += 2;
            }
            if (flags & 0x04) {
                if (at + 4 > pieces[piece].second)
                    broken();
                extra = u32(m_d, at);
                at += 4;
            }
            qint64 width = (flags & 0x01) ? 2 : 1;
            while (chars > 0) {
                if (at >= pieces[piece].second) {
                    if (!next())
                        broken();
                    // The width can change in the middle of a string. With 10 wide characters to
                    // read and 4 bytes left in a piece, 2 are taken there; if the next piece opens
                    // with option byte 0, the other 8 take one byte each.
                    width = (u8(m_d, at) & 0x01) ? 2 : 1;
                    ++at;
                }
                const qint64 take = std::min(chars, (pieces[piece].second - at) / width);
                // Happens when a lone byte is left for a 2-byte character or nothing follows the
                // option byte. Without this test the loop would make no progress and never end.
                if (take == 0)
                    broken();
                at += take * width;
                chars -= take;
            }
            // Formatting runs take 4 bytes each and the extra data its stated size. Both can cross
            // into the next piece, but unlike characters they resume there without an option byte.
            for (qint64 skip = runs * 4 + extra; skip > 0;) {
                if (at >= pieces[piece].second && !next())
                    broken();
                const qint64 take = std::min(skip, pieces[piece].second - at);
                at += take;
                skip -= take;
            }
        }
        m_strings = count;
    }

    // A sheet ends: its dimensions must lie within a sheet's bounds, and where they claim more
    // rows or columns than its cells reach, they are cut to its cells. All sheets together
    // hold at most as many cells as one full sheet.
    void endSheet()
    {
        const Sheet s = m_sheets.back();
        m_sheets.pop_back();
        if (!s.worksheet || s.dimensions < 0)
            return;
        const bool b8 = m_biff == 8;
        const qint64 maxRows = b8 ? 65536 : 16384;
        const qint64 maxColumns = 256;
        const qint64 rowsAt = s.dimensions + (b8 ? 4 : 2);
        const qint64 columnsAt = s.dimensions + (b8 ? 10 : 6);
        // BIFF8 stores the rows in 4 bytes each and the older versions in 2, which shifts the
        // column fields. The stored ends are one past the last row and column.
        const qint64 firstRow = b8 ? qint64(u32(m_d, s.dimensions)) : qint64(u16(m_d, s.dimensions));
        const qint64 firstColumn = u16(m_d, s.dimensions + (b8 ? 8 : 4));
        qint64 rows = b8 ? qint64(u32(m_d, rowsAt)) : qint64(u16(m_d, rowsAt));
        qint64 columns = u16(m_d, columnsAt);
        if (firstRow > rows || rows > maxRows || firstColumn > columns || columns > maxColumns)
            refuse(QStringLiteral("a sheet claims rows %1 to %2 and columns %3 to %4").arg(firstRow).arg(rows).arg(firstColumn).arg(columns));
        // Claims that are too small are refused, not raised; only excess is corrected.
        if (s.rows > rows || s.columns > columns)
            refuse(QStringLiteral("a sheet holds cells outside its dimensions"));
        // A BIFF8 sheet claiming 65536 rows and 256 columns from 0, whose last cell is in row 9
        // and column 3, is cut to 10 and 4 and adds 40 cells. The end never drops below the first
        // row, so an empty sheet keeps a valid range.
        if (rows > std::max(s.rows, firstRow)) {
            rows = std::max(s.rows, firstRow);
            patch(rowsAt, b8 ? 4 : 2, quint32(rows));
        }
        if (columns > std::max(s.columns, firstColumn)) {
            columns = std::max(s.columns, firstColumn);
            patch(columnsAt, 2, quint32(columns));
        }
        m_cells += rows * columns;
        if (m_cells > maxRows * maxColumns)
            refuse(QStringLiteral("its sheets hold more than %1 cells").arg(65536 * 256));
    }

    // Writes a little-endian number of bytes at a stream position into the file's bytes.
    void patch(qint64 pos, int bytes, quint32 value)
    {
        // Goes byte by byte through FileOffset, because a field may straddle two units that are
        // not neighbours in the file.
        for (int i = 0; i < bytes; ++i)
            m_file[m_s.FileOffset(pos + i)] = char((value >> (8 * i)) & 0xFF);
    }

    const Stream& m_s;
    // The stream's own bytes, which patch() leaves as they were: corrections reach only m_file.
    const QByteArray& m_d;
    QByteArray& m_file;
    // 0 until the first BOF has been read.
    int m_biff = 0;
    quint32 m_strings = 0;
    qint64 m_cells = 0;
    std::vector<Sheet> m_sheets;
    quint16 m_type = 0;
    qint64 m_pos = 0;
    qint64 m_len = 0;
    qint64 m_body = 0;
};

}

// On a refusal bytes may already have been padded or partly cut, and cells is left untouched.
QString CheckXlsBytes(QByteArray& bytes, qint64* cells)
{
    try {
        if (bytes.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) {
            if (bytes.size() < 512)
                refuse(QStringLiteral("its header is cut short"));
            const CompoundFile file(bytes);
            const Stream s = file.Workbook();
            Workbook book(s, bytes);
            book.Check();
            if (cells)
                *cells = book.Cells();
            return {};
        }
        // A BIFF2 to BIFF4 file is one worksheet's records, without a compound file.
        const quint16 first = bytes.size() >= 4 ? u16(bytes, 0) : 0;
        if (first != 0x0009 && first != 0x0209 && first != 0x0409)
            refuse(QStringLiteral("it is neither a compound file nor a worksheet"));
        Stream s;
        s.data = bytes;
        // The whole file is one unit at offset 0, so stream positions and file offsets are the
        // same and patch() works unchanged.
        s.unit = std::max<qint64>(1, bytes.size());
        s.at = {0};
        Workbook book(s, bytes);
        book.Check();
        if (cells)
            *cells = book.Cells();
    } catch (const Refusal& r) {
        return r.why;
    }
    return {};
}

}
