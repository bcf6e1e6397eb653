/*
 * Reads dBASE and Paradox tables from a folder, and Excel sheets and Access tables from one file,
 * into a Staging area. Each of the four reader functions returns a StagedReader whose closures
 * list the table names and stage one table on demand; every call opens the file anew and keeps
 * nothing between calls. Staging runs in one order for each format: open and check the file,
 * describe the columns, CreateTable, then an AddRow per kept row with its values in column order.
 * dBASE, Paradox and Excel files are checked by code here before their library opens them, because
 * the libraries rely on what the file says of itself.
 */
#include "platform/source/FileReaders.h"

#include "platform/Codec1252.h"
#include "platform/VbError.h"
#include "platform/jet/JetError.h"
#include "platform/source/XlsCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <freexl.h>
#include <locale.h>
#include <mdbtools.h>
extern "C" {
#include <paradox.h>
}
#include <shapefil.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace source {

namespace {

// Does not return, so callers test and carry on without an else: StageDbf uses f.h straight after
// its check.
[[noreturn]] void Damaged(const QString& path) { jet::Raise(jet::err::kUnrecognizedFormat, path); }

// The same error, with what is wrong with the file.
[[noreturn]] void Damaged(const QString& path, const QString& why)
{
    // An empty reason gives the plain error, so that the text never ends in a colon with nothing
    // behind it.
    if (why.isEmpty())
        Damaged(path);
    QString text = jet::Description(jet::err::kUnrecognizedFormat, path);
    // The last character of the description makes way for the colon and the reason; the full stop
    // is put back at the very end.
    text.chop(1);
    throw VbError(jet::err::kUnrecognizedFormat, text + QStringLiteral(": ") + why + QLatin1Char('.'), QStringLiteral("DAO.Database"));
}

// Text bytes of a code page: UTF-8 when asked or valid, else the code page,
// else Windows-1252.
QString Decode(const QByteArray& bytes, int codePage)
{
    // With UTF-8 settled by the file, malformed bytes become replacement characters and no other
    // code page is tried.
    if (codePage == 65001)
        return QString::fromUtf8(bytes);
    if (codePage == 0) {
        // Stateless makes a sequence cut off at the end count as an error instead of being kept
        // for a next call. The bytes C3 A9 decode here as one letter, é; a lone E9 is an error and
        // goes on to Windows-1252, where it is é as well.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString t = utf8.decode(bytes);
        if (!utf8.hasError())
            return t;
        codePage = 1252;
    }
    if (codePage != 1252) {
        // Qt knows code pages by names such as "cp850", and which ones it knows depends on its
        // build. An unknown name gives an invalid decoder, and the text falls through to
        // Windows-1252 instead of being lost.
        const QByteArray name = "cp" + QByteArray::number(codePage);
        QStringDecoder d(name.constData());
        if (d.isValid())
            return d.decode(bytes);
    }
    return Codec1252::Decode(bytes);
}

// The files of a folder with an extension, without case; table name = base name.
QStringList TablesOfFolder(const QString& folder, const QString& extension)
{
    QStringList names;
    // The base name is what remains without the extension and its dot: "Orders.DBF" has 10
    // characters, less 3, less 1, which leaves "Orders". A name with further dots keeps them.
    for (const QString& f : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (f.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            names << f.left(f.size() - extension.size() - 1);
    return names;
}

// Finds the file behind a table name and returns its full path, or an empty string when no file
// matches; the dBASE and Paradox readers turn the empty string into false.
QString FileOfTable(const QString& folder, const QString& extension, const QString& table)
{
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The whole folder is searched for the exact spelling first, so where "orders.dbf" and
    // "ORDERS.dbf" lie side by side each can still be reached by its own name. Only then does a
    // match without case count.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (const QString& f : files) {
            if (!f.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
                continue;
            // A table may also be named by its full file name with "#" for each dot: "orders#dbf"
            // finds "orders.dbf".
            QString hashed = f;
            hashed.replace(QLatin1Char('.'), QLatin1Char('#'));
            if (f.left(f.size() - extension.size() - 1).compare(table, cs) == 0 || hashed.compare(table, cs) == 0)
                return QDir(folder).filePath(f);
        }
    return {};
}

// Numbers written by the C libraries use "." whatever the program's locale.
class CLocale {
public:
    // Sets the locale for the calling thread only, until the object goes out of scope. m_c is
    // declared before m_old and so is initialised first, which the second initialiser depends on.
    // If newlocale fails, the thread's locale is left alone.
    CLocale() : m_c(newlocale(LC_ALL_MASK, "C", nullptr)), m_old(m_c ? uselocale(m_c) : nullptr) {}
    ~CLocale()
    {
        if (m_c) {
            // The old locale must be back in use before m_c is freed, since a locale in use may
            // not be freed.
            uselocale(m_old);
            freelocale(m_c);
        }
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    locale_t m_c;
    locale_t m_old;
};

// --- dBASE ---------------------------------------------------------------------

struct DbfFile {
    DBFHandle h = nullptr;
    // A failed open leaves h null, which StageDbf tests before any other use.
    explicit DbfFile(const QString& path) : h(DBFOpen(QFile::encodeName(path).constData(), "rb")) {}
    ~DbfFile()
    {
        if (h)
            DBFClose(h);
    }
    DbfFile(const DbfFile&) = delete;
    DbfFile& operator=(const DbfFile&) = delete;
};

// Turns the library's code page text into a number for Decode. 0 means not known and makes Decode
// try UTF-8 and then Windows-1252.
int DbfCodePage(DBFHandle h)
{
    const char* cp = DBFGetCodePage(h);
    const QString c = cp ? QString::fromLatin1(cp).toUpper() : QString();
    // The text is a language driver number from the table's header, not a code page: "LDID/2"
    // yields 2 and so code page 850. A driver not in the list counts as unknown.
    if (c.startsWith(QLatin1String("LDID/"))) {
        switch (c.mid(5).toInt()) {
        case 1: return 437;
        case 2: return 850;
        case 3: case 87: return 1252;
        default: return 0;
        }
    }
    if (c.contains(QLatin1String("UTF-8")) || c.contains(QLatin1String("UTF8")))
        return 65001;
    // What is left may be a bare number such as "1252"; any other text gives 0.
    bool ok = false;
    const int n = c.toInt(&ok);
    return ok ? n : 0;
}

// The header's record count and sizes against the file's own size: the library reads as many
// records as the header claims.
void CheckDbfHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        jet::Raise(jet::err::kCannotOpen, path);
    // The three fields used below end at byte 12: the record count at 4, the header size at 8 and
    // the record size at 10. A shorter file cannot be a table.
    const QByteArray head = file.read(12);
    if (head.size() < 12)
        Damaged(path);
    const auto u32 = [&head](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto u16 = [&head](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    // Held in 64 bits so that the largest count times the largest record size cannot wrap round
    // and pass the test. A table of 2 fields has a header of 32 + 2 * 32 + 1 = 97 bytes; with 100
    // records of 50 bytes the file must hold at least 5,097. Longer files are accepted, as an end
    // mark may follow.
    const quint64 records = u32(4);
    const quint64 headerSize = u16(8);
    const quint64 recordSize = u16(10);
    // A header of 32 bytes, one field descriptor of 32 and its end mark; a record of its
    // deletion flag and at least one byte of data.
    if (headerSize < 65 || recordSize < 2 || headerSize + records * recordSize > quint64(file.size()))
        Damaged(path);
}

// Stages one dBASE table: the header check, then the columns from the field descriptors, then the
// records that are not marked deleted.
void StageDbf(Staging& staging, const QString& table, const QString& path)
{
    // Declared first so that it outlives the file handle and covers every call of the library,
    // which reads numbers as text.
    CLocale c;
    CheckDbfHeader(path);
    DbfFile f(path);
    if (!f.h || DBFGetFieldCount(f.h) <= 0)
        Damaged(path);
    const int fields = DBFGetFieldCount(f.h);
    const int records = DBFGetRecordCount(f.h);
    const int codePage = DbfCodePage(f.h);
    QList<Column> cols;
    QList<DBFFieldType> kinds;
    for (int i = 0; i < fields; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        const DBFFieldType t = DBFGetFieldInfo(f.h, i, name, &width, &decimals);
        Column col;
        col.name = Decode(QByteArray(name), codePage);
        col.ordinalPosition = static_cast<int16_t>(i);
        switch (t) {
        // Nine digits, at most 999,999,999, fit a 32-bit whole number; ten may not, so wider
        // fields are staged as type 7, a double.
        case FTInteger: col.type = width > 9 ? 7 : 4; break;
        case FTDouble: col.type = 7; break;
        case FTLogical: col.type = 1; break;
        case FTDate: col.type = 8; break;
        default: col.type = 10; col.size = width; break;
        }
        cols << col;
        kinds << t;
    }
    staging.CreateTable(table, cols);
    QVariantList values;
    for (int r = 0; r < records; ++r) {
        // A deleted record stays in the file until the table is packed, so fewer rows may be
        // staged than the header counts.
        if (DBFIsRecordDeleted(f.h, r))
            continue;
        values.clear();
        for (int i = 0; i < fields; ++i) {
            if (DBFIsAttributeNULL(f.h, r, i)) {
                values << QVariant();
                continue;
            }
            // The pointer leads into a buffer the library uses again on the next read, so the
            // bytes are copied at once. Trimming takes off the blanks that pad a field; a field of
            // blanks only is empty and becomes Null below.
            const char* raw = DBFReadStringAttribute(f.h, r, i);
            const QByteArray bytes = QByteArray(raw ? raw : "").trimmed();
            switch (cols[i].type) {
            case 1: {
                // A logical field has three states: T or Y gives -1, F or N gives 0, in either
                // case of letter, and anything else, such as "?" or a blank, gives Null.
                const char ch = bytes.isEmpty() ? '?' : bytes.at(0);
                values << (ch == 'T' || ch == 't' || ch == 'Y' || ch == 'y' ? QVariant(-1)
                           : ch == 'F' || ch == 'f' || ch == 'N' || ch == 'n' ? QVariant(0) : QVariant());
                break;
            }
            case 4: values << (bytes.isEmpty() ? QVariant() : QVariant(bytes.toLongLong())); break;
            case 7: values << (bytes.isEmpty() ? QVariant() : QVariant(bytes.toDouble())); break;
            case 8: {
                // dBASE keeps dates as eight digits: "19991231" is 31 December 1999. Text that is
                // no real date becomes Null instead of stopping the import.
                const QDate d = QDate::fromString(QString::fromLatin1(bytes), QStringLiteral("yyyyMMdd"));
                values << (d.isValid() ? QVariant(d) : QVariant());
                break;
            }
            default: values << (bytes.isEmpty() ? QVariant() : QVariant(Decode(bytes, codePage))); break;
            }
        }
        staging.AddRow(values);
    }
}

// --- Paradox --------------------------------------------------------------------

struct PxFile {
    pxdoc_t* px = nullptr;
    // Set by StagePx once the file is open, because PX_close may run only on an opened document
    // while PX_delete is due in either case.
    bool open = false;
    PxFile() : px(PX_new()) {}
    ~PxFile()
    {
        if (px) {
            if (open)
                PX_close(px);
            PX_delete(px);
        }
    }
    PxFile(const PxFile&) = delete;
    PxFile& operator=(const PxFile&) = delete;
};

// Why a Paradox table cannot be read for its encryption, empty when it is not encrypted. The
// library decrypts every block with the key of the header's encryption field and follows the
// decrypted chain, which the check of the blocks below cannot see: a table under a password, or
// one whose field is damaged, is refused before the library reads it.
QString ParadoxEncryptionFault(QFile& file, const QByteArray& head, int headerSize)
{
    constexpr int kEncryption = 0x25;      // the key, or the mark that the data header holds it
    constexpr int kVersion = 0x39;         // 5 and above: a data header follows the fixed part
    constexpr int kDataHeaderEnd = 0x78;
    constexpr int kDataEncryption = 0x5C;  // the key of a table with a data header
    constexpr quint32 kInDataHeader = 0xFF00FF00u;
    const quint32 key = qFromLittleEndian<quint32>(head.constData() + kEncryption);
    const bool dataHeader = quint8(head[kVersion]) >= 5;
    auto encrypted = [](quint32 k) {
        return QStringLiteral("the table is encrypted or its encryption field is damaged (0x%1); "
                              "only tables without a password can be read")
            .arg(k, 8, 16, QLatin1Char('0'));
    };
    // No key means no encryption. This is the only way out with an empty reason apart from a data
    // header whose own key is 0.
    if (key == 0)
        return {};
    // Any value but the mark is itself a key. It is shown with eight hex digits: 0x1234 reads as
    // 0x00001234.
    if (key != kInDataHeader)
        return encrypted(key);
    if (!dataHeader)
        return QStringLiteral("its encryption field names a data header that a table of version %1 does not have")
            .arg(quint8(head[kVersion]));
    // The second key lies at 0x5C, past the 0x58 bytes the caller has read, so it is fetched from
    // the file. This moves the file position; ParadoxFault seeks to an absolute place before each
    // later read and is not disturbed.
    if (headerSize < kDataHeaderEnd || !file.seek(kDataEncryption))
        return QStringLiteral("the header is cut short");
    const QByteArray k = file.read(4);
    if (k.size() < 4)
        return QStringLiteral("the header is cut short");
    const quint32 dataKey = qFromLittleEndian<quint32>(k.constData());
    return dataKey == 0 ? QString() : encrypted(dataKey);
}

// What is wrong with a Paradox table's structure, empty when nothing: the library trusts the
// header's block size, block count and first and last block numbers, and follows the chain of
// data blocks without end when a block points back or past the file.
QString ParadoxFault(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 size = file.size();
    constexpr int kHeader = 0x58;   // the fixed part of the header
    const QByteArray head = file.read(kHeader);
    if (head.size() < kHeader)
        return QStringLiteral("the header is cut short");
    auto u16 = [](const QByteArray& b, int at) { return int(qFromLittleEndian<quint16>(b.constData() + at)); };
    // Offsets in the fixed part: record size at 0, header size at 2, file type at 4, block size in
    // KB at 5, then the block count, first block and last block at 12, 14 and 16, all
    // little-endian.
    const int recordSize = u16(head, 0), headerSize = u16(head, 2), blockKB = quint8(head[5]);
    const int fileBlocks = u16(head, 12), firstBlock = u16(head, 14), lastBlock = u16(head, 16);
    if (headerSize < kHeader || headerSize > size)
        return QStringLiteral("the header size %1 does not fit the file of %2 bytes").arg(headerSize).arg(size);
    // A data table, indexed (0) or not (2); index and other files of the family are no tables.
    if (const int type = quint8(head[4]); type != 0 && type != 2)
        return QStringLiteral("its file type %1 is not that of a table").arg(type);
    if (const QString why = ParadoxEncryptionFault(file, head, headerSize); !why.isEmpty())
        return why;
    if (blockKB < 1 || blockKB > 32)
        return QStringLiteral("the block size of %1 KB is not one of 1 to 32 KB").arg(blockKB);
    const qint64 blockSize = qint64(blockKB) * 1024;
    constexpr int kBlockHead = 6;   // next block, previous block, last record's offset
    // Also keeps the divisions below sound: the record size is above 0, and at least one record
    // fits a block after its 6-byte head.
    if (recordSize <= 0 || recordSize > blockSize - kBlockHead)
        return QStringLiteral("the record size %1 does not fit a block of %2 bytes").arg(recordSize).arg(blockSize);
    // The blocks whose head the file holds.
    const qint64 blocks = size < headerSize + kBlockHead ? 0 : (size - headerSize - kBlockHead) / blockSize + 1;
    // A last block that is cut short still counts if its head is there. With a header of 2,048
    // bytes and blocks of 4,096, a file of 6,150 bytes gives (6150 - 2048 - 6) / 4096 + 1 = 2
    // blocks. The file may hold more blocks than the header counts, but not fewer.
    if (fileBlocks > blocks)
        return QStringLiteral("the header counts %1 blocks, the file holds %2").arg(fileBlocks).arg(blocks);
    // Blocks are numbered from 1. A first block of 0 passes, and the walk below then has nothing
    // to do, as for a table without data.
    for (const auto& [name, number] : {std::pair{"first", firstBlock}, std::pair{"last", lastBlock}})
        if (number > blocks)
            return QStringLiteral("the %1 block %2 lies past the file's %3 blocks").arg(QLatin1String(name)).arg(number).arg(blocks);
    // The chain from the first block: each block once, inside the file, ending with 0.
    std::vector<bool> seen(size_t(blocks) + 1, false);
    // With blocks of 4,096 bytes and records of 100, 4,090 / 100 gives 40 records to a block.
    const int perBlock = int((blockSize - kBlockHead) / recordSize);
    for (int block = firstBlock; block != 0;) {
        if (block > blocks)
            return QStringLiteral("a block points to block %1, past the file's %2 blocks").arg(block).arg(blocks);
        // Each block may be entered once, so the walk ends after at most as many steps as the file
        // has blocks, whatever the links say.
        if (seen[size_t(block)])
            return QStringLiteral("the chain of blocks returns to block %1").arg(block);
        seen[size_t(block)] = true;
        // Block 1 starts right behind the header: with a header of 2,048 bytes and blocks of
        // 4,096, block 3 starts at 2048 + 2 * 4096 = 10240.
        if (!file.seek(headerSize + (block - 1) * blockSize))
            return file.errorString();
        const QByteArray bh = file.read(kBlockHead);
        if (bh.size() < kBlockHead)
            return QStringLiteral("block %1 is cut short").arg(block);
        // The head holds the offset of the last record, not a count, and it is signed. With
        // records of 100 bytes an offset of 200 means 3 records and -100 means an empty block;
        // -300 gives -2 and is refused.
        const int records = qFromLittleEndian<qint16>(bh.constData() + 4) / recordSize + 1;
        if (records < 0 || records > perBlock)
            return QStringLiteral("block %1 claims %2 records, a block holds %3").arg(block).arg(records).arg(perBlock);
        block = u16(bh, 0);
    }
    return {};
}

// The field types of Paradox 3 to 7 tables.
bool IsParadoxFieldType(char type)
{
    switch (quint8(type)) {
    case pxfAlpha:
    case pxfDate:
    case pxfShort:
    case pxfLong:
    case pxfCurrency:
    case pxfNumber:
    case pxfLogical:
    case pxfMemoBLOb:
    case pxfBLOb:
    case pxfFmtMemoBLOb:
    case pxfOLE:
    case pxfGraphic:
    case pxfTime:
    case pxfTimestamp:
    case pxfAutoInc:
    case pxfBCD:
    case pxfBytes: return true;
    default: return false;
    }
}

// Stages one Paradox table. Faults in the structure or the fields are raised before CreateTable; a
// record that cannot be read is raised later, when earlier rows have already been staged.
void StagePx(Staging& staging, const QString& table, const QString& path)
{
    // Checked before the library opens it: a damaged chain of blocks never ends there.
    if (const QString why = ParadoxFault(path); !why.isEmpty())
        Damaged(path, why);
    PxFile f;
    if (!f.px || PX_open_file(f.px, QFile::encodeName(path).constData()) < 0)
        Damaged(path);
    // From here on the destructor closes the document, including when one of the checks below
    // raises.
    f.open = true;
    const int fields = PX_get_num_fields(f.px);
    const int records = PX_get_num_records(f.px);
    if (fields <= 0 || !f.px->px_head)
        Damaged(path);
    const int codePage = f.px->px_head->px_doscodepage;
    QList<Column> cols;
    QList<pxfield_t*> defs;
    // Running sum of the field lengths. It is compared with the record size after each field, so
    // the offsets used for reading below stay inside the record buffer: fields of 20, 8 and 4
    // bytes need a record of at least 32.
    int recordBytes = 0;
    for (int i = 0; i < fields; ++i) {
        pxfield_t* fd = PX_get_field(f.px, i);
        if (!fd)
            Damaged(path);
        // The fields are read from the record by their lengths.
        recordBytes += std::max(0, fd->px_flen);
        if (fd->px_flen < 0 || recordBytes > f.px->px_head->px_recordsize)
            Damaged(path, QStringLiteral("the fields are longer than the record"));
        Column col;
        col.name = Decode(QByteArray(fd->px_fname), codePage == 1252 ? 1252 : codePage);
        // A type byte no Paradox table has: its values would be read as empty.
        if (!IsParadoxFieldType(fd->px_ftype))
            Damaged(path, QStringLiteral("field '%1' has the type 0x%2, which is not a Paradox field type")
                              .arg(col.name)
                              .arg(uint(quint8(fd->px_ftype)), 2, 16, QLatin1Char('0')));
        col.ordinalPosition = static_cast<int16_t>(i);
        switch (fd->px_ftype) {
        case pxfShort: col.type = 3; break;
        case pxfLong:
        case pxfAutoInc: col.type = 4; break;
        case pxfCurrency: col.type = 5; break;
        case pxfNumber:
        case pxfBCD: col.type = 7; break;
        case pxfLogical: col.type = 1; break;
        case pxfDate:
        case pxfTimestamp: col.type = 8; break;
        case pxfAlpha: col.type = 10; col.size = fd->px_flen; break;
        default: col.type = 10; break;
        }
        cols << col;
        defs << fd;
    }
    staging.CreateTable(table, cols);
    // One buffer serves every record, as each value is converted or copied before the next record
    // is read. It is a byte longer than the record.
    QByteArray rec(f.px->px_head->px_recordsize + 1, '\0');
    QVariantList values;
    for (int r = 0; r < records; ++r) {
        if (!PX_get_record(f.px, r, rec.data()))
            Damaged(path);
        values.clear();
        int offset = 0;
        for (int i = 0; i < fields; ++i) {
            pxfield_t* fd = defs[i];
            char* data = rec.data() + offset;
            // Moves on for every field, also one whose type has no case below, or all later fields
            // would be read from the wrong place.
            offset += fd->px_flen;
            QVariant v;
            switch (fd->px_ftype) {
            case pxfAlpha: {
                char* s = nullptr;
                // The PX_get_data calls return more than 0 only when the field holds a value. On
                // any other result v stays a null QVariant, which is how Null reaches the staged
                // row.
                if (PX_get_data_alpha(f.px, data, fd->px_flen, &s) > 0 && s) {
                    v = Decode(QByteArray(s), codePage);
                    // The library allocated the string with the document's own memory functions,
                    // so it goes back through the document's free. Decode has made its copy by
                    // then.
                    f.px->free(f.px, s);
                }
                break;
            }
            case pxfShort: {
                short n = 0;
                if (PX_get_data_short(f.px, data, fd->px_flen, &n) > 0)
                    v = int(n);
                break;
            }
            case pxfLong:
            case pxfAutoInc: {
                long n = 0;
                if (PX_get_data_long(f.px, data, fd->px_flen, &n) > 0)
                    v = qlonglong(n);
                break;
            }
            case pxfCurrency:
            case pxfNumber: {
                double d = 0;
                if (PX_get_data_double(f.px, data, fd->px_flen, &d) > 0)
                    v = d;
                break;
            }
            case pxfLogical: {
                char b = 0;
                // True is staged as -1, as in the other formats here.
                if (PX_get_data_byte(f.px, data, fd->px_flen, &b) > 0)
                    v = b ? -1 : 0;
                break;
            }
            case pxfDate: {
                long n = 0;
                if (PX_get_data_long(f.px, data, fd->px_flen, &n) > 0) {
                    int y = 0, m = 0, d = 0;
                    // Paradox counts days from 1 January of the year 1 as day 1, and the library's
                    // function wants a serial day number. Day 1 becomes 1721426, which is that
                    // date in the Gregorian calendar.
                    PX_SdnToGregorian(n + 1721425L, &y, &m, &d);
                    v = QDate(y, m, d);
                }
                break;
            }
            case pxfTimestamp: {
                double ms = 0;
                if (PX_get_data_double(f.px, data, fd->px_flen, &ms) > 0) {
                    // The value is milliseconds on the same day count, split into whole days and
                    // the rest. 90,000,000 ms is day 1 with 3,600,000 ms left, so 1 January of the
                    // year 1 at 01:00:00. Fractions of a second are dropped.
                    const long days = static_cast<long>(ms / 86400000.0);
                    int y = 0, m = 0, d = 0;
                    PX_SdnToGregorian(days + 1721425L, &y, &m, &d);
                    const int secs = static_cast<int>((ms - days * 86400000.0) / 1000.0);
                    v = QDateTime(QDate(y, m, d), QTime(0, 0).addSecs(secs));
                }
                break;
            }
            default: break;
            }
            values << v;
        }
        staging.AddRow(values);
    }
}

// --- Excel ---------------------------------------------------------------------

// A workbook the library reads from a checked copy of the file's bytes, held in memory: it
// sees only what passed the checks (with dimensions cut to the cells held), and nothing the
// file becomes afterwards.
// The most cells the sheets of a workbook may span to be read: the library holds every cell a
// sheet spans, however few hold a value (16,384 full rows of 256 columns, 65,536 of 64).
constexpr qint64 kMaxXlsCells = 4194304;

// Holds an open workbook or the reason there is none. The constructor does not raise: callers test
// h and pass the object to RefuseXls when it is null. An early return leaves a complete object, so
// the destructor still releases whatever was acquired.
struct XlsFile {
    const void* h = nullptr;
    int fd = -1;
    QString why;             // why the file was refused, when it was
    bool bTooLarge = false;  // refused for the cells its sheets span
    explicit XlsFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            why = file.errorString();
            return;
        }
        // All checks and the copy work on this one reading of the file, so what is checked is what
        // the library gets.
        QByteArray bytes = file.readAll();
        qint64 cells = 0;
        why = CheckXlsBytes(bytes, &cells);
        if (!why.isEmpty())
            return;
        // Tested before the library opens anything, since it would set aside memory for the full
        // span of the sheets.
        if (cells > kMaxXlsCells) {
            why = QStringLiteral("the sheets of '%1' span %2 cells; at most %3 are read").arg(path).arg(cells).arg(kMaxXlsCells);
            bTooLarge = true;
            return;
        }
        fd = memfd_create("veltrane-xls", MFD_CLOEXEC);
        if (fd < 0 || !writeAll(bytes)) {
            why = QString::fromLocal8Bit(strerror(errno));
            return;
        }
        // The library takes a path, not a descriptor, so it is given the one under /proc that
        // leads to the memory file. Opening it starts at the beginning whatever the write position
        // of fd. The path is good only while fd is open, which is why fd is closed in the
        // destructor after the workbook.
        const QByteArray copy = "/proc/self/fd/" + QByteArray::number(fd);
        if (freexl_open(copy.constData(), &h) != FREEXL_OK) {
            // Callers go by h alone, so it must be null after a failure, whatever the library left
            // in it.
            h = nullptr;
            why = QStringLiteral("the Excel library cannot read it");
        }
    }
    ~XlsFile()
    {
        if (h)
            freexl_close(h);
        if (fd >= 0)
            ::close(fd);
    }
    XlsFile(const XlsFile&) = delete;
    XlsFile& operator=(const XlsFile&) = delete;

private:
    bool writeAll(const QByteArray& bytes) const
    {
        // A write may take only part of the bytes, so the loop goes on from where the last one
        // stopped. A call broken off by a signal is repeated; an error or a write of nothing ends
        // in false.
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
};

// A workbook that cannot be read: one too large as the engine's "System resource exceeded"
// (3035), else 3343 with what is wrong.
[[noreturn]] void RefuseXls(const QString& path, const XlsFile& f)
{
    constexpr int32_t kResourcesExceeded = 3035;
    if (f.bTooLarge)
        throw VbError(kResourcesExceeded, QStringLiteral("System resource exceeded (%1).").arg(f.why), QStringLiteral("DAO.Database"));
    Damaged(path, f.why);
}

// Sheet names in workbook order, each with a "$" behind it, the form in which sheets are offered
// as tables. A workbook whose sheet count cannot be had gives an empty list.
QStringList XlsSheets(const XlsFile& f)
{
    QStringList names;
    unsigned int count = 0;
    if (freexl_get_info(f.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return names;
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(f.h, static_cast<unsigned short>(i), &name) == FREEXL_OK && name)
            names << QString::fromUtf8(name) + QLatin1Char('$');
    }
    return names;
}

// Converts a cell to a variant: whole numbers, doubles, text and dates. The library hands over
// dates as text, which is parsed here, while a time without a date stays text. An empty cell, or a
// type not listed, gives a null QVariant.
QVariant CellValue(const FreeXL_CellValue& c)
{
    switch (c.type) {
    case FREEXL_CELL_INT: return qlonglong(c.value.int_value);
    case FREEXL_CELL_DOUBLE: return c.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME: return QString::fromUtf8(c.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: return ParseDateText(QString::fromUtf8(c.value.text_value));
    default: return {};
    }
}

void StageXls(Staging& staging, const QString& table, const QString& path)
{
    XlsFile f(path);
    if (!f.h)
        RefuseXls(path, f);
    const QStringList sheets = XlsSheets(f);
    int index = -1;
    // A sheet "Data$" is found as "Data$" or "Data". The exact spelling is tried over all sheets
    // before case is ignored, and the first match ends the search.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (int i = 0; i < sheets.size() && index < 0; ++i)
            if (sheets[i].compare(table, cs) == 0 || sheets[i].chopped(1).compare(table, cs) == 0)
                index = i;
    if (index < 0)
        jet::Raise(jet::err::kTableNotFound, table);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(f.h, static_cast<unsigned short>(index)) != FREEXL_OK
        || freexl_worksheet_dimensions(f.h, &rows, &columns) != FREEXL_OK)
        Damaged(path);
    // Read twice, a cell at a time, so that no copy of the sheet is held: first the names and
    // what each column holds, then the rows, staged as they are read.
    const auto cellOf = [&](unsigned int r, unsigned short c) {
        // One place for reading a cell, so a failure in either pass is raised as a damaged file.
        FreeXL_CellValue v;
        if (freexl_get_cell_value(f.h, r, c, &v) != FREEXL_OK)
            Damaged(path);
        return v;
    };
    QList<Column> cols;
    ColumnNamer names;
    for (unsigned short c = 0; c < columns; ++c) {
        Column col;
        // Row 0 holds the column names and is not staged as data. The namer is given the trimmed
        // text, or an empty string when the sheet has no rows, together with the column's index.
        col.name = names.Unique(rows > 0 ? CellValue(cellOf(0, c)).toString().trimmed() : QString(), c);
        // Each flag stays true until a cell speaks against it, and empty cells have no say. 1 and
        // 2 give type 4, a whole number; 1 and 2.5 give type 7, a double; only dates give type 8;
        // a date beside a number gives type 10, text.
        bool ints = true, numbers = true, dates = true, any = false;
        for (unsigned int r = 1; r < rows; ++r) {
            const unsigned char t = cellOf(r, c).type;
            if (t == FREEXL_CELL_NULL)
                continue;
            any = true;
            ints = ints && t == FREEXL_CELL_INT;
            numbers = numbers && (t == FREEXL_CELL_INT || t == FREEXL_CELL_DOUBLE);
            dates = dates && (t == FREEXL_CELL_DATE || t == FREEXL_CELL_DATETIME);
        }
        // The order matters: a column without any value still has all flags true and must be
        // caught first, and whole numbers also satisfy the test for numbers, so they come before
        // it.
        col.type = !any ? 10 : ints ? 4 : numbers ? 7 : dates ? 8 : 10;
        col.size = col.type == 10 ? 255 : 0;
        col.ordinalPosition = static_cast<int16_t>(c);
        cols << col;
    }
    // A sheet without columns cannot become a table, so this is raised before CreateTable.
    if (cols.isEmpty())
        jet::Raise(jet::err::kNoFieldDefined, table);
    staging.CreateTable(table, cols);
    QVariantList row;
    row.reserve(columns);
    for (unsigned int r = 1; r < rows; ++r) {
        row.clear();
        for (unsigned short c = 0; c < columns; ++c) {
            QVariant value = CellValue(cellOf(r, c));
            // A text column may mix kinds of cell, so numbers and dates are turned into text here.
            // 12.5 becomes "12.5"; fifteen digits hide binary rounding, so 0.30000000000000004
            // becomes "0.3". Empty cells stay Null.
            if (cols[c].type == 10 && !value.isNull() && value.typeId() != QMetaType::QString)
                value = value.typeId() == QMetaType::QDateTime ? QVariant(DateText(value.toDateTime()))
                                                               : QVariant(QString::number(value.toDouble(), 'g', 15));
            row << value;
        }
        staging.AddRow(row);
    }
}

// --- Access ----------------------------------------------------------------------

struct MdbFile {
    MdbHandle* h = nullptr;
    // A file that cannot be opened leaves h null; each caller tests it before using the catalog.
    explicit MdbFile(const QString& path) : h(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS)) {}
    ~MdbFile()
    {
        if (h)
            mdb_close(h);
    }
    MdbFile(const MdbFile&) = delete;
    MdbFile& operator=(const MdbFile&) = delete;
};

// Frees the table definition. In StageMdb it is declared after MdbFile, so it goes first, while
// the database handle it was read through is still open.
struct MdbTable {
    MdbTableDef* t = nullptr;
    explicit MdbTable(MdbTableDef* def) : t(def) {}
    ~MdbTable()
    {
        if (t)
            mdb_free_tabledef(t);
    }
    MdbTable(const MdbTable&) = delete;
    MdbTable& operator=(const MdbTable&) = delete;
};

// Names of the user tables, without the engine's system tables. A catalog that cannot be read
// gives an empty list here, whereas CheckMdb and StageMdb raise.
QStringList MdbTables(MdbFile& f)
{
    QStringList names;
    if (!mdb_read_catalog(f.h, MDB_TABLE))
        return names;
    for (unsigned int i = 0; i < f.h->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(f.h->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
            names << QString::fromUtf8(entry->object_name);
    }
    return names;
}

void StageMdb(Staging& staging, const QString& table, const QString& path)
{
    CLocale c;
    MdbFile f(path);
    if (!f.h || !mdb_read_catalog(f.h, MDB_TABLE))
        Damaged(path);
    MdbCatalogEntry* found = nullptr;
    // Exact spelling first over the whole catalog, then without case, as in FileOfTable. The entry
    // belongs to the catalog of f and is good only while f lives.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (unsigned int i = 0; i < f.h->num_catalog && !found; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(f.h->catalog, i));
            if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)
                && QString::fromUtf8(entry->object_name).compare(table, cs) == 0)
                found = entry;
        }
    if (!found)
        jet::Raise(jet::err::kTableNotFound, table);
    // These settings shape the text the fetch loop parses: dates as year, month, day and time, and
    // booleans as numbers for toInt.
    mdb_set_date_fmt(f.h, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(f.h);
    // Must equal the length of the buffers bound below, because the library takes it as the room
    // it has for a value.
    mdb_set_bind_size(f.h, 65536);
    MdbTable t(mdb_read_table(found));
    if (!t.t || !mdb_read_columns(t.t))
        Damaged(path);
    QList<Column> cols;
    const unsigned int n = t.t->num_cols;
    for (unsigned int i = 0; i < n; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t.t->columns, i));
        Column c;
        c.name = QString::fromUtf8(col->name);
        // Types 1 to 12 keep their number, apart from 9, which becomes 10, text, like any type
        // outside that range. MDB_NUMERIC lies outside it and is set to 7, a double, in the next
        // step.
        c.type = col->col_type >= 1 && col->col_type <= 12 && col->col_type != 9 ? static_cast<int16_t>(col->col_type) : 10;
        if (col->col_type == MDB_NUMERIC)
            c.type = 7;
        c.size = c.type == 10 ? col->col_size : 0;
        c.ordinalPosition = static_cast<int16_t>(i);
        cols << c;
    }
    staging.CreateTable(table, cols);
    // The byte arrays start as copies sharing one block. The non-const data() in the loop below
    // gives each column memory of its own, and the library keeps those pointers; so neither the
    // vector nor its arrays may be changed until the last row is fetched.
    std::vector<QByteArray> buffers(n, QByteArray(65536, '\0'));
    std::vector<int> lens(n, 0);
    // The library numbers columns from 1, hence i + 1. At each fetch it fills the buffer and the
    // length together.
    for (unsigned int i = 0; i < n; ++i)
        mdb_bind_column(t.t, static_cast<int>(i + 1), buffers[i].data(), &lens[i]);
    mdb_rewind_table(t.t);
    QVariantList values;
    while (mdb_fetch_row(t.t)) {
        values.clear();
        for (unsigned int i = 0; i < n; ++i) {
            // No bytes means Null. Types 10 and 12 take the default case below, which gives Null
            // for no bytes as well, so an empty text is staged as Null too.
            if (lens[i] <= 0 && cols[i].type != 10 && cols[i].type != 12) {
                values << QVariant();
                continue;
            }
            // Only the first lens[i] bytes belong to this row; the buffer may still hold the rest
            // of a longer value from an earlier one.
            const QByteArray raw(buffers[i].constData(), lens[i]);
            switch (cols[i].type) {
            case 1: values << (raw.toInt() != 0 ? -1 : 0); break;
            case 2:
            case 3:
            case 4: values << raw.toLongLong(); break;
            case 5:
            case 6:
            case 7: values << raw.toDouble(); break;
            case 8: values << ParseDateText(QString::fromLatin1(raw)); break;
            case 11: values << raw; break;
            default: values << (lens[i] <= 0 ? QVariant() : QVariant(QString::fromUtf8(raw))); break;
            }
        }
        staging.AddRow(values);
    }
}

}

// Each ".dbf" file of the folder is a table. The closures hold the folder by value, so the reader
// stays usable after the caller's string is gone.
StagedReader DbfReader(const QString& folder)
{
    StagedReader r;
    r.engineName = QStringLiteral("dBASE");
    r.tableNames = [folder] { return TablesOfFolder(folder, QStringLiteral("dbf")); };
    r.stage = [folder](Staging& staging, const QString& table) {
        const QString path = FileOfTable(folder, QStringLiteral("dbf"), table);
        // False says that the folder has no such table; a file that is there but damaged raises
        // instead.
        if (path.isEmpty())
            return false;
        StageDbf(staging, table, path);
        return true;
    };
    return r;
}

// Works as DbfReader does, over the ".db" files of the folder.
StagedReader ParadoxReader(const QString& folder)
{
    StagedReader r;
    r.engineName = QStringLiteral("Paradox");
    r.tableNames = [folder] { return TablesOfFolder(folder, QStringLiteral("db")); };
    r.stage = [folder](Staging& staging, const QString& table) {
        const QString path = FileOfTable(folder, QStringLiteral("db"), table);
        if (path.isEmpty())
            return false;
        StagePx(staging, table, path);
        return true;
    };
    return r;
}

// Opens the workbook with all its checks, raises if it is refused, and closes it again, so a bad
// file can be reported before any sheet is asked for.
void CheckXls(const QString& path)
{
    XlsFile f(path);
    if (!f.h)
        RefuseXls(path, f);
}

// Sheets of one workbook as tables. Each closure loads and checks the whole file again, so staging
// sees the file as it is at that moment, which may differ from when the names were listed.
StagedReader XlsReader(const QString& path)
{
    StagedReader r;
    r.engineName = QStringLiteral("Excel");
    r.tableNames = [path] {
        XlsFile f(path);
        if (!f.h)
            RefuseXls(path, f);
        return XlsSheets(f);
    };
    // Returns true or raises: an unknown sheet is kTableNotFound from StageXls, not false as in
    // the folder readers.
    r.stage = [path](Staging& staging, const QString& table) {
        StageXls(staging, table, path);
        return true;
    };
    return r;
}

// Reads the catalog as well as opening the file, because StageMdb needs both to succeed.
void CheckMdb(const QString& path)
{
    MdbFile f(path);
    if (!f.h || !mdb_read_catalog(f.h, MDB_TABLE))
        Damaged(path);
}

StagedReader MdbReader(const QString& path)
{
    StagedReader r;
    r.engineName = QStringLiteral("Access");
    r.tableNames = [path] {
        MdbFile f(path);
        if (!f.h)
            Damaged(path);
        return MdbTables(f);
    };
    // As with Excel, an unknown table raises kTableNotFound inside StageMdb, so false is never
    // returned here.
    r.stage = [path](Staging& staging, const QString& table) {
        StageMdb(staging, table, path);
        return true;
    };
    return r;
}

}
