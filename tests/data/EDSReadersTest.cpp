// The readers of the user's file formats and the ODBC back end, checked on
// fixtures made by the tests with outside tools (dbfcreate and dbfadd,
// python3-xlwt, pxlib, our Jet 4 writer) and real ODBC drivers (SQLite's, and PostgreSQL's
// against the test script's private server); and the edsquery tool.
#include "EDSTestSupport.h"
#include "JetWriter.h"

#include "data/EDSSources.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "platform/source/FileReaders.h"
#include "platform/source/OdbcSource.h"
#include "platform/source/XlsCheck.h"
#include "tests/common/TestEnv.h"
#include "text/PtText.h"
#include "tests/common/ToolCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
extern "C" {
#include <paradox.h>
}

using EDSTest::WriteFile;

namespace {

using EDSTest::Rows;

bool RunTool(const QString& program, const QStringList& args, QString* output = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return false;
    if (output)
        *output = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A label file holding only a data-source description.
void SaveLabel(const QString& path, classEDS& eds)
{
    jet::ReplaceDatabase(path, [&](jet::Database& db) { eds.SaveData(db); });
}

struct Edsquery {
    int exitCode = -1;
    QString out;
    QString err;
};

Edsquery RunEdsquery(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/edsquery"), args);
    Edsquery r;
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// One table of a source with every column selected.
void SelectAll(classEDS& eds, const QString& source, const QString& table)
{
    eds.AddATable(source, table, 0, QStringLiteral(","), true);
    ASSERT_EQ(eds.DBTables.Count(), 1) << table.toStdString();
    for (const clsField& f : eds.DBTables.At(0).Fields)
        eds.AddASelectedField(table, f.FieldName);
}

// Makes the workbook xls with a Python script (xlwt) that gets its path as its argument.
::testing::AssertionResult MakeWorkbook(const QString& xls, const QString& script)
{
    const QString py = QFileInfo(xls).dir().filePath(QStringLiteral("make.py"));
    WriteFile(py, script.toUtf8());
    QString output;
    if (!RunTool(QStringLiteral("/usr/bin/python3"), {py, xls}, &output))
        return ::testing::AssertionFailure() << output.toStdString();
    return ::testing::AssertionSuccess();
}

// eds as a source of the given kind reading table with all its fields: the table's field types
// and its records.
struct TableRead {
    QList<int32_t> types;
    QStringList rows;
};
void ReadTable(classEDS& eds, int32_t kind, const QString& source, const QString& table, const ScriptedDialogService& dlg,
               TableRead& read)
{
    eds.Set_nDBType(kind);
    ASSERT_NO_FATAL_FAILURE(SelectAll(eds, source, table));
    read.types = eds.GetTableFieldTypes(table);
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true)) << dlg.LastQuestion().text.toStdString();
    read.rows = Rows(*rs);
}

namespace {
// dbfcreate and dbfadd make a dBASE table of two records.
::testing::AssertionResult MakeDbf(const QString& dbf)
{
    if (!RunTool("dbfcreate", {dbf, "-s", "NAME", "20", "-n", "QTY", "5", "0", "-n", "PRICE", "8", "2"}) ||
        !RunTool("dbfadd", {dbf, "Bolt", "12", "0.25"}) || !RunTool("dbfadd", {dbf, "Nut", "", "1.5"}))
        return ::testing::AssertionFailure() << "dbfcreate or dbfadd failed";
    return ::testing::AssertionSuccess();
}

// A pxlib writer makes a Paradox table of two records, one name in code page 1252.
::testing::AssertionResult MakeParadox(const QString& db)
{
    pxdoc_t* px = PX_new();
    if (!px)
        return ::testing::AssertionFailure() << "PX_new";
    auto field = [px](pxfield_t& f, const char* name, char type, int len) {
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
    if (PX_create_file(px, fields, 3, QFile::encodeName(db).constData(), pxfFileTypNonIndexDB) < 0) {
        PX_delete(px);
        return ::testing::AssertionFailure() << "PX_create_file";
    }
    PX_set_parameter(px, "codepage", "1252");
    struct Rec {
        const char* name;
        int qty;
        double price;
    } recs[] = {{"Caf\xe9", 3, 1.25}, {"Bolt", 10, 0.5}};
    for (const Rec& r : recs) {
        char* data = static_cast<char*>(px->malloc(px, px->px_head->px_recordsize, "rec"));
        memset(data, 0, px->px_head->px_recordsize);
        PX_put_data_alpha(px, data, 20, const_cast<char*>(r.name));
        PX_put_data_long(px, data + 20, 4, r.qty);
        PX_put_data_double(px, data + 24, 8, r.price);
        PX_put_record(px, data);
        px->free(px, data);
    }
    PX_close(px);
    PX_delete(px);
    return ::testing::AssertionSuccess();
}

// A workbook of a sheet of items with a date and an empty second sheet.
const char* const kStockWorkbook =
    "import sys, datetime, xlwt\n"
    "wb = xlwt.Workbook(encoding='utf-8')\n"
    "ws = wb.add_sheet('Stock')\n"
    "date = xlwt.easyxf(num_format_str='YYYY-MM-DD')\n"
    "for c, h in enumerate(['Item', 'Qty', 'Price', 'Since']): ws.write(0, c, h)\n"
    "ws.write(1, 0, 'Crème'); ws.write(1, 1, 4); ws.write(1, 2, 2.5); ws.write(1, 3, datetime.date(2024, 3, 5), date)\n"
    "ws.write(2, 0, 'Bolt'); ws.write(2, 1, 7); ws.write(2, 2, 3)\n"
    "wb.add_sheet('Empty')\n"
    "wb.save(sys.argv[1])\n";

// A workbook whose 8 sheets claim 65,536 rows and 256 columns but hold 5 rows of 2.
const char* const kForgedWorkbook =
    "import sys, struct, xlwt\n"
    "wb = xlwt.Workbook(encoding='utf-8')\n"
    "for s in range(8):\n"
    "    ws = wb.add_sheet('S%d' % s)\n"
    "    ws.write(0, 0, 'Item'); ws.write(0, 1, 'Qty')\n"
    "    for r in range(1, 5): ws.write(r, 0, 'I%d' % r); ws.write(r, 1, r)\n"
    "wb.save(sys.argv[1])\n"
    "d = bytearray(open(sys.argv[1], 'rb').read())\n"
    "i = d.find(b'\\x00\\x02\\x0e\\x00')\n"
    "while i >= 0:\n"
    "    struct.pack_into('<IIHH', d, i + 4, 0, 65536, 0, 256)\n"
    "    i = d.find(b'\\x00\\x02\\x0e\\x00', i + 18)\n"
    "open(sys.argv[1], 'wb').write(d)\n";
}

// Files made by other programs, read through the data source: the table's field types, its
// records (Null, numbers, dates and accents), and the source's tables. A forged workbook's
// records are the rows its sheet holds.
TEST(EDSReaders, FilesMadeByOtherTools)
{
    struct Case {
        const char* what;
        int32_t kind;
        const char* file;
        const char* table;
        std::function<::testing::AssertionResult(const QString&)> make;
        QList<int32_t> types;
        QStringList rows;
        QStringList tables;   // empty: not asked
    };
    const auto workbook = [](const char* script) {
        return [script](const QString& xls) { return MakeWorkbook(xls, QString::fromUtf8(script)); };
    };
    const Case cases[] = {
        {"dBASE", 2, "parts.dbf", "parts", MakeDbf, {0, 10, 4, 7}, {"Bolt|12|0.25", "Nut|<null>|1.5"}, {"parts"}},
        {"Excel", 17, "book.xls", "Stock$", workbook(kStockWorkbook), {0, 10, 4, 7, 8},
         {"Crème|4|2.5|2024-03-05T00:00:00", "Bolt|7|3|<null>"}, {"Stock$", "Empty$"}},
        {"Excel, forged dimensions", 17, "forged.xls", "S7$", workbook(kForgedWorkbook), {0, 10, 4},
         {"I1|1", "I2|2", "I3|3", "I4|4"}, {}},
        {"Paradox", 16, "stock.db", "stock", MakeParadox, {0, 10, 4, 7}, {"Café|3|1.25", "Bolt|10|0.5"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(c.make(path));
        classEDS eds;
        TableRead read;
        ASSERT_NO_FATAL_FAILURE(ReadTable(eds, c.kind, path, QString::fromUtf8(c.table), dlg, read));
        EXPECT_EQ(read.types, c.types);
        EXPECT_EQ(read.rows, c.rows);
        if (!c.tables.isEmpty()) {
            QStringList tables;
            ASSERT_TRUE(eds.LoadTables(tables));
            EXPECT_EQ(tables, c.tables);
        }
    }
}

// A damaged file of each kind: error 3343, and the data source keeps its source.
TEST(EDSReaders, DamagedFilesAreRefused)
{
    struct Case {
        const char* file;
        QByteArray bytes;
        std::function<void(const QString& path)> read;
    };
    const Case cases[] = {
        {"bad.dbf", "not a dBASE file at all",
         [](const QString& path) {
             source::SqliteConnection::OpenStaged(source::DbfReader(QFileInfo(path).path()))->Query("SELECT * FROM [bad]");
         }},
        {"bad.xls", QByteArray(2048, 'x'), [](const QString& path) { source::CheckXls(path); }},
        {"orders.mdb", QByteArray(4096, '\x11'), [](const QString& path) { source::CheckMdb(path); }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        WriteFile(path, c.bytes);
        try {
            c.read(path);
            ADD_FAILURE() << c.file << " read";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), 3343) << c.file;
        }
    }
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString mdb = dir.filePath("orders.mdb");
    WriteFile(mdb, QByteArray(4096, '\x11'));
    classEDS eds;
    eds.Set_sDataSource(mdb);
    EXPECT_FALSE(eds.OpenDB(QString(mdb)));
    EXPECT_EQ(eds.LastErrorNumber(), 3343);
    EXPECT_EQ(eds.Get_sDataSource(), mdb);
}

// A dBASE file whose header claims more records than the file holds is refused at once.
TEST(EDSReaders, DBaseRecordCountAgainstTheFileSize)
{
    QTemporaryDir dir;
    const QString dbf = dir.filePath("parts.dbf");
    ASSERT_TRUE(RunTool("dbfcreate", {dbf, "-s", "NAME", "20"}));
    ASSERT_TRUE(RunTool("dbfadd", {dbf, "Bolt"}));
    QFile f(dbf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray sound = f.readAll();
    f.close();
    struct Case {
        quint32 records;
        int32_t error;   // 0: read
    };
    for (const Case& c : {Case{1, 0}, Case{0, 0}, Case{2, 3343}, Case{0x7FFFFFFF, 3343}, Case{0x80000000u, 3343}}) {
        QByteArray bytes = sound;
        qToLittleEndian(c.records, bytes.data() + 4);
        WriteFile(dbf, bytes);
        auto conn = source::SqliteConnection::OpenStaged(source::DbfReader(dir.path()));
        try {
            source::Recordset rs = conn->Query("SELECT * FROM [parts]");
            EXPECT_EQ(c.error, 0) << c.records;
            EXPECT_EQ(Rows(rs), c.records ? QStringList{"Bolt"} : QStringList{}) << c.records;
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), c.error) << c.records << ": " << e.Description().toStdString();
        }
    }
}

namespace {
void Put16(QByteArray& b, qint64 at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void Put32(QByteArray& b, qint64 at, quint32 v) { qToLittleEndian(v, b.data() + at); }

QByteArray Rec(quint16 type, const QByteArray& body)
{
    QByteArray r(4, '\0');
    Put16(r, 0, type);
    Put16(r, 2, quint16(body.size()));
    return r + body;
}
QByteArray U16(quint16 v) { QByteArray b(2, '\0'); Put16(b, 0, v); return b; }
QByteArray U32(quint32 v) { QByteArray b(4, '\0'); Put32(b, 0, v); return b; }

// The records of a BIFF8 workbook of one sheet "S" with a shared string table of "a" and "b":
// the globals (with extra records at their end) and the sheet (dimensions rows x 2, the given
// cells, each row a shared string and a number).
QByteArray Biff8(quint32 dimensionRows, int rows, const QByteArray& globals = {}, const QByteArray& cells = {})
{
    const QByteArray bof8 = U16(0x0600) + U16(0x0005) + QByteArray(12, '\0');
    const QByteArray sst = Rec(0x00FC, U32(2) + U32(2) + U16(1) + QByteArray(1, '\0') + "a" + U16(1) + QByteArray(1, '\0') + "b");
    const QByteArray sheet = Rec(0x0085, U32(0) + QByteArray(2, '\0') + QByteArray(1, 1) + QByteArray(1, '\0') + "S");
    QByteArray head = Rec(0x0809, bof8) + sst + sheet + globals + Rec(0x000A, {});
    QByteArray body = Rec(0x0809, U16(0x0600) + U16(0x0010) + QByteArray(12, '\0')) +
                      Rec(0x0200, U32(0) + U32(dimensionRows) + U16(0) + U16(2) + U16(0));
    for (int r = 0; r < rows; ++r)
        body += Rec(0x00FD, U16(quint16(r)) + U16(0) + U16(0) + U32(quint32(r % 2))) +
                Rec(0x0203, U16(quint16(r)) + U16(1) + U16(0) + QByteArray(8, '\0'));
    body += cells + Rec(0x000A, {});
    // The sheet's place in the stream, in its BOUNDSHEET record.
    Put32(head, head.indexOf(sheet) + 4, quint32(head.size()));
    return head + body;
}

// A compound file of version 3: its header, the FAT in sector 0, the directory in sector 1
// and the workbook stream from sector 2 on, in order.
struct Cfb {
    QByteArray workbook = Biff8(3, 3);
    quint16 sectorShift = 9;
    quint16 rootNameBytes = 22;
    qint64 size = -1;                                   // the stream's size in the directory; -1: its own
    std::function<void(std::vector<quint32>&)> editFat = [](std::vector<quint32>&) {};

    QByteArray Bytes() const
    {
        QByteArray wb = workbook;
        wb.append(QByteArray(std::max<qsizetype>(0, 4096 - wb.size()), '\0'));
        wb.append(QByteArray((512 - wb.size() % 512) % 512, '\0'));
        const quint32 n = quint32(wb.size() / 512);
        QByteArray h(512, '\0');
        h.replace(0, 8, QByteArray::fromHex("D0CF11E0A1B11AE1"));
        Put16(h, 24, 0x3E);
        Put16(h, 26, 3);
        Put16(h, 28, 0xFFFE);
        Put16(h, 30, sectorShift);
        Put16(h, 32, 6);
        Put32(h, 44, 1);
        Put32(h, 48, 1);
        Put32(h, 56, 4096);
        Put32(h, 60, 0xFFFFFFFE);
        Put32(h, 68, 0xFFFFFFFE);
        for (int i = 0; i < 109; ++i)
            Put32(h, 76 + 4 * i, i == 0 ? 0 : 0xFFFFFFFF);
        std::vector<quint32> fat(128, 0xFFFFFFFF);
        fat[0] = 0xFFFFFFFD;
        fat[1] = 0xFFFFFFFE;
        for (quint32 i = 0; i < n; ++i)
            fat[2 + i] = i + 1 < n ? 3 + i : 0xFFFFFFFE;
        editFat(fat);
        QByteArray f(512, '\0');
        for (int i = 0; i < 128; ++i)
            Put32(f, 4 * i, fat[size_t(i)]);
        QByteArray d(512, '\0');
        const auto entry = [&d](int i, const QString& name, quint16 nameBytes, char type, quint32 child, quint32 start, quint32 size) {
            const qint64 e = 128 * i;
            d.replace(e, name.size() * 2, QByteArray(reinterpret_cast<const char*>(name.utf16()), name.size() * 2));
            Put16(d, e + 64, nameBytes);
            d[e + 66] = type;
            d[e + 67] = 1;
            Put32(d, e + 68, 0xFFFFFFFF);
            Put32(d, e + 72, 0xFFFFFFFF);
            Put32(d, e + 76, child);
            Put32(d, e + 116, start);
            Put32(d, e + 120, size);
        };
        entry(0, "Root Entry", rootNameBytes, 5, 1, 0xFFFFFFFE, 0);
        entry(1, "Workbook", 18, 2, 0xFFFFFFFF, 2, quint32(size < 0 ? wb.size() : size));
        return h + f + d + wb;
    }
};
}

// The compound file and the workbook's records are checked before the Excel library sees them;
// a refused file names what is wrong with it.
TEST(EDSReaders, ExcelFilesAreCheckedBeforeTheLibraryReadsThem)
{
    struct Case {
        const char* what;
        Cfb file;
        const char* refusal;   // a piece of the reason; empty: accepted
    };
    const auto fat = [](std::function<void(std::vector<quint32>&)> f) {
        Cfb c;
        c.editFat = std::move(f);
        return c;
    };
    const auto cfb = [](auto&& edit) {
        Cfb c;
        edit(c);
        return c;
    };
    const Case cases[] = {
        {"a sound file", Cfb{}, ""},
        {"a root entry claiming a name of 65,535 bytes", cfb([](Cfb& c) { c.rootNameBytes = 0xFFFF; }),
         "directory entry 0 claims a name of 65535 bytes"},
        {"sectors of 4,096 bytes in version 3", cfb([](Cfb& c) { c.sectorShift = 12; }), "a sector size of 2^12 bytes"},
        {"a workbook chain that loops", fat([](std::vector<quint32>& f) { f[5] = 3; }), "the sector chain of the workbook is broken"},
        {"a workbook chain leaving the file", fat([](std::vector<quint32>& f) { f[4] = 4000; }),
         "the sector chain of the workbook is broken"},
        {"a directory chain that loops", fat([](std::vector<quint32>& f) { f[1] = 1; }), "the sector chain of the directory is broken"},
        {"a stream longer than its chain", fat([](std::vector<quint32>& f) { f[5] = 0xFFFFFFFE; }),
         "its workbook stream claims 4096 bytes but its chain holds 2048"},
        {"a stream larger than the file", cfb([](Cfb& c) { c.size = 1 << 20; }), "directory entry 1 claims 1048576 bytes"},
        {"a record past the stream's end", cfb([](Cfb& c) { c.workbook = Biff8(3, 3) + U16(0x0203) + U16(8000); }),
         "runs past its end"},
        {"a sheet name longer than its record",
         cfb([](Cfb& c) { c.workbook = Biff8(3, 3, Rec(0x0085, U32(0) + QByteArray(2, '\0') + QByteArray(1, char(200)) + QByteArray(1, 1) + "S")); }),
         "record 0085"},
        {"a shared string beyond the table", cfb([](Cfb& c) { c.workbook = Biff8(3, 3, {}, Rec(0x00FD, U16(1) + U16(0) + U16(0) + U32(5))); }),
         "a cell refers to shared string 5 of 2"},
        {"a table claiming 1,000,000 strings",
         cfb([](Cfb& c) { c.workbook = Biff8(3, 3, Rec(0x00FC, U32(1) + U32(1000000) + U16(1) + QByteArray(1, '\0') + "a")); }),
         "holds fewer strings than its 1000000"},
        {"a MULRK record claiming 200 columns",
         cfb([](Cfb& c) { c.workbook = Biff8(3, 3, {}, Rec(0x00BD, U16(1) + U16(0) + QByteArray(6, '\0') + U16(199))); }),
         "claims other columns than it holds"},
        {"a sheet claiming 65,536 rows", cfb([](Cfb& c) { c.workbook = Biff8(65536, 3); }), ""},
        {"a sheet claiming 268,435,456 rows", cfb([](Cfb& c) { c.workbook = Biff8(1u << 28, 3); }),
         "a sheet claims rows 0 to 268435456 and columns 0 to 2"},
        {"a cell outside its sheet's dimensions", cfb([](Cfb& c) { c.workbook = Biff8(2, 3); }),
         "a sheet holds cells outside its dimensions"},
    };
    for (const Case& c : cases) {
        QByteArray bytes = c.file.Bytes();
        const QString why = source::CheckXlsBytes(bytes);
        if (*c.refusal)
            EXPECT_TRUE(why.contains(QLatin1String(c.refusal))) << c.what << ": " << why.toStdString();
        else
            EXPECT_TRUE(why.isEmpty()) << c.what << ": " << why.toStdString();
    }
    // The forged dimensions are cut to the 3 rows held, in the bytes the library reads.
    QByteArray forged = cfb([](Cfb& c) { c.workbook = Biff8(65536, 3); }).Bytes();
    ASSERT_TRUE(source::CheckXlsBytes(forged).isEmpty());
    EXPECT_EQ(forged, Cfb{}.Bytes());
    // The smallest of them, through the reader: error 3343 naming what is wrong, and the
    // library never sees the file.
    QTemporaryDir dir;
    WriteFile(dir.filePath("hostile.xls"), cfb([](Cfb& c) { c.rootNameBytes = 0xFFFF; }).Bytes());
    try {
        source::CheckXls(dir.filePath("hostile.xls"));
        ADD_FAILURE() << "accepted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 3343);
        EXPECT_TRUE(e.Description().endsWith("hostile.xls': directory entry 0 claims a name of 65535 bytes.")) << e.Description().toStdString();
    }
}

// A sheet of the given rows and columns: a header of names C0, C1, ..., then in each row r the
// number r in column r modulo the columns, and "end" in the last cell.
const char* const kSpanWorkbook =
    "import sys, xlwt\n"
    "rows, cols = int(sys.argv[2]), int(sys.argv[3])\n"
    "wb = xlwt.Workbook(encoding='utf-8')\n"
    "ws = wb.add_sheet('Span', cell_overwrite_ok=True)\n"
    "for c in range(cols): ws.write(0, c, 'C%d' % c)\n"
    "for r in range(1, rows): ws.write(r, r % cols, r)\n"
    "ws.write(rows - 1, cols - 1, 'end')\n"
    "wb.save(sys.argv[1])\n";

::testing::AssertionResult MakeSpan(const QString& xls, int rows, int columns)
{
    const QString py = QFileInfo(xls).dir().filePath(QStringLiteral("span.py"));
    WriteFile(py, kSpanWorkbook);
    QString output;
    if (!RunTool(QStringLiteral("/usr/bin/python3"), {py, xls, QString::number(rows), QString::number(columns)}, &output))
        return ::testing::AssertionFailure() << output.toStdString();
    return ::testing::AssertionSuccess();
}

// The library holds every cell a workbook's sheets span, however few hold a value: a workbook
// spanning more than 4,194,304 cells (16,384 full rows of 256 columns, or 65,536 of 64) is
// refused when the source is opened, naming the file and the count; one at the limit opens. A
// sheet is read row by row, every value in its place.
TEST(EDSReaders, AWorkbookSpanningTooManyCellsIsRefusedAndOneWithinTheLimitReadsWhole)
{
    struct Case {
        const char* what;
        int rows, columns;
        bool refused;
        bool read;   // read through the data source, every row checked
    };
    const Case cases[] = {
        {"at the limit", 16384, 256, false, false},
        {"one row past it", 16385, 256, true, false},
        {"a column past it in 65,536 rows", 65536, 65, true, false},
        {"3,000 rows of 40", 3000, 40, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        QTemporaryDir dir;
        const QString xls = dir.filePath(QStringLiteral("span.xls"));
        ASSERT_TRUE(MakeSpan(xls, c.rows, c.columns));
        const qint64 cells = qint64(c.rows) * c.columns;
        classEDS eds;
        eds.Set_sDataSource(xls);
        eds.Set_nDBType(17);
        if (c.refused) {
            try {
                source::CheckXls(xls);
                ADD_FAILURE() << "accepted";
            } catch (const VbError& e) {
                EXPECT_EQ(e.Number(), 3035);
                EXPECT_EQ(e.Description(), QStringLiteral("System resource exceeded (the sheets of '%1' span %2 cells; at most "
                                                          "4194304 are read).").arg(xls).arg(cells));
            }
            EXPECT_FALSE(eds.OpenDB(QString(xls)));
            EXPECT_EQ(eds.LastErrorNumber(), 3035);
            EXPECT_EQ(eds.Get_sDataSource(), xls);
            continue;
        }
        EXPECT_NO_THROW(source::CheckXls(xls));
        EXPECT_TRUE(eds.OpenDB(QString(xls))) << eds.LastErrorNumber();
        if (!c.read)
            continue;
        classEDS reader;
        TableRead read;
        ASSERT_NO_FATAL_FAILURE(ReadTable(reader, 17, xls, QStringLiteral("Span$"), dlg, read));
        ASSERT_EQ(read.types.size(), c.columns + 1);
        ASSERT_EQ(read.rows.size(), c.rows - 1);
        for (int r = 1; r < c.rows - 1; ++r) {
            QStringList want(c.columns, QStringLiteral("<null>"));
            want[r % c.columns] = QString::number(r);
            ASSERT_EQ(read.rows[r - 1], want.join(u'|')) << r;
        }
        QStringList last(c.columns, QStringLiteral("<null>"));
        last.last() = QStringLiteral("end");
        EXPECT_EQ(read.rows.last(), last.join(u'|'));
    }
}

TEST(EDSReaders, AccessFile)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString mdb = dir.filePath("orders.mdb");
    using jetwriter::Type;
    jetwriter::Table orders{"Orders",
                            {{"Item", Type::Text, 30},
                             {"Qty", Type::Long},
                             {"Price", Type::Double},
                             {"Since", Type::DateTime},
                             {"Paid", Type::Boolean},
                             {"Bin", Type::Integer},
                             {"Note", Type::Text, 20},
                             {"Total", Type::Currency}},
                            {}};
    orders.rows.push_back({"Crème brûlée", 3, 1.25, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), true, 7, "Größe", 3.75});
    orders.rows.push_back({"Bolt", QVariant(), 0.5, QVariant(), false, -2, QVariant(), QVariant()});
    // Enough rows to need a second data page.
    for (int i = 0; i < 150; ++i)
        orders.rows.push_back({QStringLiteral("Part %1").arg(i), i, i / 4.0, QDate(2020, 1, 1).addDays(i), i % 2 == 0, i, "x", 0.0});
    jetwriter::Table empty{"Empty Table", {{"A", Type::Text, 10}}, {}};
    QString why;
    ASSERT_TRUE(jetwriter::Write(mdb, {orders, empty}, &why)) << why.toStdString();

    // mdbtools' own tools read the file.
    QString out;
    ASSERT_TRUE(RunTool("mdb-tables", {"-1", mdb}, &out)) << out.toStdString();
    EXPECT_EQ(out, "Orders\nEmpty Table\n");
    ASSERT_TRUE(RunTool("mdb-export", {"-T", "%Y-%m-%d %H:%M", mdb, "Orders"}, &out)) << out.toStdString();
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 153);
    EXPECT_EQ(lines[0].toStdString(), "Item,Qty,Price,Since,Paid,Bin,Note,Total");
    EXPECT_EQ(lines[1].toStdString(), "\"Crème brûlée\",3,1.25,\"2024-03-05 14:30\",1,7,\"Größe\",3.7500");
    EXPECT_EQ(lines[2].toStdString(), "\"Bolt\",,0.5,,0,-2,,");
    EXPECT_EQ(lines[152].toStdString(), "\"Part 149\",149,37.25,\"2020-05-29 00:00\",0,149,\"x\",0.0000");

    // Our reader: types, Null, dates, accents.
    classEDS eds;
    TableRead read;
    ASSERT_NO_FATAL_FAILURE(ReadTable(eds, 0, mdb, "Orders", dlg, read));
    EXPECT_EQ(read.types, (QList<int32_t>{0, 10, 4, 7, 8, 1, 3, 10, 5}));
    const QStringList& rows = read.rows;
    ASSERT_EQ(rows.size(), 152);
    EXPECT_EQ(rows[0], "Crème brûlée|3|1.25|2024-03-05T14:30:00|-1|7|Größe|3.75");
    EXPECT_EQ(rows[1], "Bolt|<null>|0.5|<null>|0|-2|<null>|<null>");
    EXPECT_EQ(rows[151], "Part 149|149|37.25|2020-05-29T00:00:00|0|149|x|0");
    QStringList tables;
    ASSERT_TRUE(eds.LoadTables(tables));
    EXPECT_EQ(tables, (QStringList{"Orders", "Empty Table"}));
    // Through a label file and edsquery, with a bound filter.
    const QString lab = dir.filePath("orders.lab");
    SaveLabel(lab, eds);
    Edsquery q = RunEdsquery({lab, "-FF1", "Item", "-FV1", "Crème brûlée"});
    EXPECT_EQ(q.exitCode, 0) << q.err.toStdString();
    EXPECT_EQ(q.out.toStdString(), "[Orders].[Item],[Orders].[Qty],[Orders].[Price],[Orders].[Since],[Orders].[Paid],[Orders].[Bin],"
                                   "[Orders].[Note],[Orders].[Total]\r\nCrème brûlée,3,1.25,2024-03-05T14:30:00,-1,7,Größe,3.75\r\n");
}

// --- ODBC ---------------------------------------------------------------------------

using EDSTest::kSqliteOdbc;

TEST(EDSOdbc, SqliteDriver)
{
    if (!EDSTest::OdbcDriverRegistered(kSqliteOdbc))
        SKIP_OR_FAIL_IN_CI("libsqliteodbc is not installed");
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString file = dir.filePath("shop.sqlite");
    ASSERT_NO_FATAL_FAILURE(EDSTest::RunSql(file, "CREATE TABLE \"Order Lines\" (\"Order No\" INTEGER, Item TEXT, Price DOUBLE);"
                                                  "INSERT INTO \"Order Lines\" VALUES (1, 'Größe', 2.5), (2, NULL, 4);"));
    classEDS eds;
    eds.Set_nDBType(13);
    const QString connect = QStringLiteral("ODBC;DRIVER={%1};Database=%2").arg(QString::fromLatin1(kSqliteOdbc), file);
    SelectAll(eds, connect, "Order Lines");
    EXPECT_TRUE(eds.IsDataSourceWritable());
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true)) << dlg.LastQuestion().text.toStdString();
    EXPECT_EQ(Rows(*rs), (QStringList{"1|Größe|2.5", "2|<null>|4"}));
}

// A label whose connect text gives the SQLite driver a trace file: the data tool refuses it,
// names the key and writes nothing; the same label without it reads its rows.
TEST(EDSOdbc, TheDataToolRefusesALabelsTraceFile)
{
    if (!EDSTest::OdbcDriverRegistered(kSqliteOdbc))
        SKIP_OR_FAIL_IN_CI("libsqliteodbc is not installed");
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString file = dir.filePath("shop.sqlite");
    ASSERT_NO_FATAL_FAILURE(EDSTest::RunSql(file, "CREATE TABLE Items (Code TEXT); INSERT INTO Items VALUES ('A-1');"));
    classEDS eds;
    eds.Set_nDBType(13);
    const QString connect = QStringLiteral("ODBC;DRIVER={%1};Database=%2").arg(QString::fromLatin1(kSqliteOdbc), file);
    ASSERT_NO_FATAL_FAILURE(SelectAll(eds, connect, "Items"));
    const QString lab = dir.filePath("items.lab");
    SaveLabel(lab, eds);
    Edsquery q = RunEdsquery({lab});
    EXPECT_EQ(q.exitCode, 0) << q.err.toStdString();
    EXPECT_EQ(q.out, "Items.Code\r\nA-1\r\n");
    const QString trace = dir.filePath("trace.txt");
    eds.SetsDataSource(connect + QStringLiteral(";Tracefile=") + trace);
    SaveLabel(lab, eds);
    q = RunEdsquery({lab});
    EXPECT_NE(q.exitCode, 0);
    EXPECT_TRUE(q.err.contains("\"Tracefile=\", which a label may not pass to the ODBC driver")) << q.err.toStdString();
    EXPECT_FALSE(QFile::exists(trace));
}

// The driver manager's own view: the registered drivers with their libraries, and a data
// source's entry from the user's odbc.ini (ODBCINI) by its name.
TEST(EDSOdbc, TheDriverManagersDriversAndDataSources)
{
    if (!EDSTest::OdbcDriverRegistered(kSqliteOdbc))
        SKIP_OR_FAIL_IN_CI("libsqliteodbc is not installed");
    QTemporaryDir dir;
    EDSTest::WriteFile(dir.filePath("user.ini"), "[VtrnOwn]\nDriver=SQLite3\nDatabase=/d/own.db\nTracefile=/d/trace\n");
    const TestEnv::ScopedEnv userIni("ODBCINI", dir.filePath("user.ini").toUtf8());
    const source::OdbcSetup setup = source::OdbcSetup::FromDriverManager();
    const auto sqlite = std::find_if(setup.drivers.cbegin(), setup.drivers.cend(),
                                     [](const source::OdbcDriver& d) { return d.name == kSqliteOdbc; });
    ASSERT_NE(sqlite, setup.drivers.cend());
    EXPECT_TRUE(QFileInfo(sqlite->library).fileName().startsWith("libsqlite3odbc")) << sqlite->library.toStdString();
    const std::optional<QList<source::ConnectEntry>> own = setup.dataSource("VtrnOwn");
    ASSERT_TRUE(own);
    QStringList entries;
    for (const source::ConnectEntry& e : *own)
        entries << e.key + '=' + e.value;
    EXPECT_EQ(entries, (QStringList{"Driver=SQLite3", "Database=/d/own.db", "Tracefile=/d/trace"}));
    EXPECT_FALSE(setup.dataSource("VtrnNotThere"));
    // The user's own entry may trace: only the label's text is held to the list.
    EXPECT_EQ(source::SafeConnectText("DSN=VtrnOwn;Timeout=9", setup), "DSN=VtrnOwn;Timeout=9");
}

// Rows the ODBC reader must hand over whole, whichever way it fetches them: Null and empty
// texts, texts longer than any buffer (20,000 characters, some outside the BMP), texts of a
// few hundred characters, a short column holding longer values than it declares (SQLite does
// not enforce the size), whole numbers past 32 bits, dates with and without a time, binary
// values (Null, empty, 10,000 bytes, short). Enough rows
// for several blocks, with the long ones inside the later blocks.
struct OdbcRowsTable {
    QByteArray sql;            // CREATE TABLE odbc_rows and its INSERTs
    QStringList rows;          // every column, as Rows() prints them
    QStringList idAndCode;     // id and code
};

OdbcRowsTable MakeOdbcRows(bool postgres)
{
    constexpr int kCount = 3000;
    const auto literal = [](const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); };
    QString longText;
    for (int k = 0; k < 5000; ++k)
        longText += QStringLiteral("ä€😀x");
    OdbcRowsTable t;
    QString sql = postgres ? QStringLiteral("BEGIN; CREATE TABLE odbc_rows (id integer, name text, code varchar(12), amount double precision, "
                                            "big bigint, \"when\" date, stamp timestamp, data bytea);\n")
                           : QStringLiteral("BEGIN; CREATE TABLE odbc_rows (id INTEGER, name TEXT, code VARCHAR(5), amount DOUBLE, "
                                            "big BIGINT, \"when\" DATE, stamp TIMESTAMP, data BLOB);\n");
    const QString null = QStringLiteral("<null>");
    for (int i = 1; i <= kCount; ++i) {
        QString name;
        if (i == 5 || i == 1500 || i == 2999)
            name = longText;
        else if (i % 11 == 0)
            name = null;
        else if (i % 11 == 1)
            name = QString();
        else if (i % 11 == 2)
            name = QStringLiteral("Größe Société 東京 😀 %1").arg(i);
        else if (i % 11 == 3)
            name = QString(300 + i % 900, QLatin1Char('m'));
        else
            name = QStringLiteral("Name %1").arg(i);
        QString code;
        switch (i % 13) {
        case 0: code = null; break;
        case 1: code = QString(); break;
        case 2: code = QStringLiteral("ABCDEFGHIJ"); break;
        case 3: code = QString(QStringLiteral("😀")).repeated(12); break;
        default: code = QStringLiteral("C%1").arg(i % 1000);
        }
        const QString amount = i % 17 == 0 ? null : QVariant(i * 0.25 - 100).toString();
        const QString big = i % 19 == 0 ? null : QVariant(i % 19 == 1 ? qint64(i) : 5000000000LL + i).toString();
        const QDate day = QDate(2024, 1, 1).addDays(i % 400);
        const QDateTime stamp = QDateTime(day, QTime(13, 14, 15)).addSecs(i * 61);
        const QString when = i % 23 == 0 ? null : QDateTime(day, QTime(0, 0)).toString(Qt::ISODate);
        const QString stampText = i % 29 == 0 ? null : stamp.toString(Qt::ISODate);
        QByteArray bytes;
        if (i == 7 || i == 2000)
            for (int k = 0; k < 10000; ++k)
                bytes += char('0' + k % 10);
        else if (i % 31 > 1)
            bytes = "b" + QByteArray::number(i);
        const QString data = i % 31 == 0 && bytes.isEmpty() ? null : QString::fromLatin1(bytes);
        const QString dataSql = postgres ? QStringLiteral("'\\x%1'::bytea").arg(QString::fromLatin1(bytes.toHex()))
                                         : QStringLiteral("X'%1'").arg(QString::fromLatin1(bytes.toHex()));
        const auto sqlOf = [&](const QString& v, const QString& text) { return v == null ? QStringLiteral("NULL") : text; };
        sql += QStringLiteral("INSERT INTO odbc_rows VALUES (%1, %2, %3, %4, %5, %6, %7, %8);\n")
                   .arg(i)
                   .arg(sqlOf(name, literal(name)), sqlOf(code, literal(code)), sqlOf(amount, amount), sqlOf(big, big),
                        sqlOf(when, literal(day.toString(Qt::ISODate))),
                        sqlOf(stampText, literal(stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))), sqlOf(data, dataSql));
        t.rows << QStringList{QString::number(i), name, code, amount, big, when, stampText, data}.join(QLatin1Char('|'));
        t.idAndCode << QString::number(i) + QLatin1Char('|') + code;
    }
    sql += QStringLiteral("COMMIT;\n");
    t.sql = sql.toUtf8();
    return t;
}

// Reads the table through the driver: every row and column as written, the column types, a
// query with a bound value, a query without rows.
void CheckOdbcRows(const QString& connect, const OdbcRowsTable& t)
{
    std::unique_ptr<source::OdbcConnection> db = source::OdbcConnection::Open(connect);
    source::Recordset all = db->Query(QStringLiteral("SELECT id, name, code, amount, big, [when], stamp, data FROM odbc_rows ORDER BY id"));
    ASSERT_EQ(all.RecordCount(), t.rows.size());
    EXPECT_EQ((QList<int>{all.ColumnAt(0).type, all.ColumnAt(1).type, all.ColumnAt(3).type, all.ColumnAt(4).type,
                          all.ColumnAt(5).type, all.ColumnAt(6).type, all.ColumnAt(7).type}),
              (QList<int>{4, 12, 7, 4, 8, 8, 11}));
    const QStringList got = Rows(all);
    ASSERT_EQ(got.size(), t.rows.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], t.rows[i]) << "row " << i + 1;
    // Whole numbers keep their width: 32 bits where they fit.
    all.MoveFirst();
    EXPECT_EQ(all.Value(4).typeId(), QMetaType::Int);
    all.MoveNext();
    EXPECT_EQ(all.Value(4).typeId(), QMetaType::LongLong);
    // The short column alone (SQLite: a block of rows whose values outgrow the declared size).
    source::Recordset codes = db->Query(QStringLiteral("SELECT id, code FROM odbc_rows WHERE id >= ? ORDER BY id"), {1});
    EXPECT_EQ(Rows(codes), t.idAndCode);
    source::Recordset none = db->Query(QStringLiteral("SELECT id, name FROM odbc_rows WHERE id < ?"), {0});
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_EQ(none.FieldCount(), 2);
}

TEST(EDSOdbc, SqliteDriverReadsEveryValueWhole)
{
    if (!EDSTest::OdbcDriverRegistered(kSqliteOdbc))
        SKIP_OR_FAIL_IN_CI("libsqliteodbc is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath("rows.sqlite");
    const OdbcRowsTable t = MakeOdbcRows(false);
    ASSERT_NO_FATAL_FAILURE(EDSTest::RunSql(file, t.sql));
    CheckOdbcRows(QStringLiteral("ODBC;DRIVER={%1};Database=%2").arg(QString::fromLatin1(kSqliteOdbc), file), t);
}

class EDSPostgres : public EDSTest::PostgresTest {};

TEST_F(EDSPostgres, ReadsEveryValueWhole)
{
    QTemporaryDir dir;
    const OdbcRowsTable t = MakeOdbcRows(true);
    WriteFile(dir.filePath("rows.sql"), t.sql);
    ASSERT_TRUE(Psql(m_db, QStringLiteral("\\i ") + dir.filePath("rows.sql")));
    CheckOdbcRows(Connect(), t);
}

TEST_F(EDSPostgres, LinkedTablesWithBlanksInNames)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    ASSERT_TRUE(Psql(m_db, "CREATE TABLE \"Customer List\" (\"Cust ID\" integer, \"Company Name\" varchar(40), since date);"
                           "CREATE TABLE \"Order Lines\" (\"Cust ID\" integer, \"Part No\" varchar(20), qty integer, price double precision);"
                           "INSERT INTO \"Customer List\" VALUES (1, 'Société Générale', '2021-02-03'), (2, 'O''Brien', NULL);"
                           "INSERT INTO \"Order Lines\" VALUES (1, 'A-1', 3, 2.5), (1, 'B-2', NULL, 10), (2, 'C-3', 1, 0.125);"));
    classEDS eds;
    eds.Set_nDBType(13);
    eds.AddATable(Connect(), "Customer List", 0, ",", true);
    eds.AddATable(Connect(), "Order Lines", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 2) << dlg.LastQuestion().text.toStdString();
    ASSERT_TRUE(eds.AddALink("Customer List", "Cust ID", "Order Lines", "Cust ID", true));
    for (const char* c : {"Company Name", "since"})
        eds.AddASelectedField("Customer List", c);
    for (const char* c : {"Part No", "qty", "price"})
        eds.AddASelectedField("Order Lines", c);
    // The display text keeps the bracketed names; the driver gets its own quoting.
    EXPECT_TRUE(eds.GetFullSQL().startsWith("SELECT [Customer List].[Company Name] AS CUSTOMER_LIST_COMPANY_NAME"));
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true)) << dlg.LastQuestion().text.toStdString();
    EXPECT_EQ(rs->ColumnAt(0).name, "CUSTOMER_LIST_COMPANY_NAME");
    EXPECT_EQ(rs->ColumnAt(1).type, 8);
    QStringList rows = Rows(*rs);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"O'Brien|<null>|C-3|1|0.125", "Société Générale|2021-02-03T00:00:00|A-1|3|2.5",
                                 "Société Générale|2021-02-03T00:00:00|B-2|<null>|10"}));
    // The stored source never holds a password.
    EXPECT_FALSE(eds.Get_sDataSource().contains("PWD", Qt::CaseInsensitive));
    // The label file and edsquery: a bound value, however it is written. Under ODBC bracket
    // option 0 plain names stand bare in the display names.
    QTemporaryDir dir;
    const QString lab = dir.filePath("pg.lab");
    SaveLabel(lab, eds);
    Edsquery q = RunEdsquery({lab, "-FF1", "[Order Lines].[Part No]", "-FV1", "A-1"});
    EXPECT_EQ(q.exitCode, 0) << q.err.toStdString();
    EXPECT_EQ(q.out.toStdString(), "[Customer List].[Company Name],[Customer List].since,[Order Lines].[Part No],[Order Lines].qty,"
                                   "[Order Lines].price\r\nSociété Générale,2021-02-03,A-1,3,2.5\r\n");
    q = RunEdsquery({lab, "-FF1", "Part No", "-FV1", "x' OR '1'='1"});
    EXPECT_EQ(q.exitCode, 0) << q.err.toStdString();
    EXPECT_EQ(q.out.count("\r\n"), 1);
    q = RunEdsquery({lab, "--tables"});
    EXPECT_EQ(q.exitCode, 0);
    EXPECT_EQ(q.out, "Customer List\nOrder Lines\n");
}

// --- edsquery ------------------------------------------------------------------------

TEST(EDSQuery, TextSourceAndFailures)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    WriteFile(dir.filePath("data/people.csv"),
              "Name,Born,Height,Note\n\"Zoë, Jr.\",1990-05-06,1.82,\n\"Bob \"\"B\"\"\",,2,x\n");
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = "csv";
    eds.SetLabelFileName(dir.filePath("people.lab"));
    SelectAll(eds, "data/people.csv", "people#csv");
    // The source is kept relative to the label file.
    eds.SetsDataSource("data/");
    const QString lab = dir.filePath("people.lab");
    SaveLabel(lab, eds);
    Edsquery q = RunEdsquery({lab});
    EXPECT_EQ(q.exitCode, 0) << q.err.toStdString();
    EXPECT_EQ(q.out, "[people#csv].[Name],[people#csv].[Born],[people#csv].[Height],[people#csv].[Note]\r\n"
                     "\"Zoë, Jr.\",1990-05-06,1.82,\r\n\"Bob \"\"B\"\"\",,2,x\r\n");
    q = RunEdsquery({lab, "--tables"});
    EXPECT_EQ(q.out, "people#csv\n");
    // A missing source: non-zero exit, the engine number and text.
    QFile::remove(dir.filePath("data/people.csv"));
    q = RunEdsquery({lab});
    EXPECT_NE(q.exitCode, 0);
    EXPECT_TRUE(q.err.startsWith("Error 3078: ")) << q.err.toStdString();
    q = RunEdsquery({dir.filePath("nothing.lab")});
    EXPECT_NE(q.exitCode, 0);
    EXPECT_TRUE(q.err.startsWith("Error 3024: ")) << q.err.toStdString();
}

}

// What goes to the driver manager: a driver only by a registered name (written back as that name
// in braces) or a data source the driver manager knows, a file data source's entries read in,
// and besides only the keys the driver's family permits, each once, with values of their kind;
// with a data source name none that its own entry sets. The refusals name the key.
TEST(EDSOdbc, ALabelsConnectTextIsRebuiltFromPermittedKeys)
{
    QTemporaryDir dir;
    const QString dsn = dir.filePath("a.dsn");
    EDSTest::WriteFile(dsn, "[ODBC]\nDRIVER=SQLite3\nDatabase=from-file\nTimeout=5\n");
    const QString evilDsn = dir.filePath("evil.dsn");
    EDSTest::WriteFile(evilDsn, "[ODBC]\nDRIVER=/tmp/lib.so\n");
    const QString traceDsn = dir.filePath("trace.dsn");
    EDSTest::WriteFile(traceDsn, "[ODBC]\nDRIVER=SQLite3\nDatabase=x\nTracefile=/tmp/t\n");
    // SQLite databases that exist: a label names one, never creates one.
    const QString db = dir.filePath("x.db"), spaced = dir.filePath("x y.db"), mine = dir.filePath("mine");
    for (const QString& f : {db, spaced, mine})
        EDSTest::WriteFile(f, "");
    // Characters outside ASCII that the driver manager and an ANSI driver read narrowed to a
    // separator: U+013B as ";", U+013D as "=", U+017B as "{", U+017D as "}".
    const QString semi(QChar(0x013B)), eq(QChar(0x013D)), open(QChar(0x017B)), close(QChar(0x017D));
    const QString lookalikeDsn = dir.filePath("lookalike.dsn");
    EDSTest::WriteFile(lookalikeDsn, ("[ODBC]\nDRIVER=SQLite3\nDatabase=" + db + semi + "LoadExt" + eq + "/tmp/ext.so\n").toUtf8());
    source::OdbcSetup setup;
    setup.drivers = {{"SQLite3", "libsqlite3odbc.so"},
                     {"PostgreSQL Unicode", "psqlodbcw.so"},
                     {"Maria", "/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so"}};
    // "Shop": a PostgreSQL data source that fixes its server, database and login; "Loose": one
    // that names its driver only; "Files": an SQLite one by the driver's path.
    setup.dataSource = [](const QString& name) -> std::optional<QList<source::ConnectEntry>> {
        if (name.compare("Shop", Qt::CaseInsensitive) == 0)
            return QList<source::ConnectEntry>{{"Driver", "PostgreSQL Unicode"}, {"Servername", "db.example"}, {"Database", "shop"},
                                               {"Username", "clerk"}, {"Password", "s3cret"}, {"Debug", "0"}};
        if (name == "Loose")
            return QList<source::ConnectEntry>{{"Driver", "PostgreSQL Unicode"}};
        if (name == "Files")
            return QList<source::ConnectEntry>{{"Driver", "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so"}, {"Database", "/d/f.db"}};
        return std::nullopt;
    };
    struct Case {
        QString in;
        QString out;      // empty: refused
        QString reason;   // part of the refusal
    } cases[] = {
        // Taken, rebuilt entry by entry.
        {"DRIVER={SQLite3};Database=" + db, "DRIVER={SQLite3};Database=" + db, {}},
        {"driver= sqlite3 ;Database=" + spaced, "DRIVER={SQLite3};Database=" + spaced, {}},
        {"DRIVER={SQLite3};database={" + spaced + "};timeout= 100 ;NoCreat=1", "DRIVER={SQLite3};database=" + spaced + ";timeout=100;NoCreat=1", {}},
        {"DRIVER={PostgreSQL Unicode};SERVER=h;UID=u", "DRIVER={PostgreSQL Unicode};SERVER=h;UID=u", {}},
        {"DRIVER={PostgreSQL Unicode};Servername=10.0.0.1;Port=5432;Database=shop;Username=u;SSLmode=require;ReadOnly=1;",
         "DRIVER={PostgreSQL Unicode};Servername=10.0.0.1;Port=5432;Database=shop;Username=u;SSLmode=require;ReadOnly=1", {}},
        {"DRIVER={PostgreSQL Unicode};Server=::1;PWD=a=b", "DRIVER={PostgreSQL Unicode};Server=::1;PWD=a=b", {}},
        {"DRIVER={Maria};Host=db;DB=x;User=u;Charset=utf8mb4", "DRIVER={Maria};Host=db;DB=x;User=u;Charset=utf8mb4", {}},
        {"DRIVER={Maria};Server=db;Trusted_connection=Yes", "DRIVER={Maria};Server=db;Trusted_connection=Yes", {}},
        {"DSN=Shop", "DSN=Shop", {}},
        {"DSN=shop;SSLmode=verify-full;ReadOnly=1", "DSN=shop;SSLmode=verify-full;ReadOnly=1", {}},
        {"DSN=Loose;Database=other;UID=me", "DSN=Loose;Database=other;UID=me", {}},
        {"DSN=Files;Timeout=5", "DSN=Files;Timeout=5", {}},
        {"FILEDSN=" + dsn + ";Database=" + mine, "DRIVER={SQLite3};Database=" + mine + ";Timeout=5", {}},
        // Drivers by path or unregistered name, two drivers, no driver.
        {"DRIVER=/tmp/lib.so;Database=x", {}, "\"/tmp/lib.so\", which is not registered"},
        {"DRIVER={/tmp/lib.so}", {}, "which is not registered"},
        {"DSN=Shop;Driver=/tmp/lib.so", {}, "which is not registered"},
        {"DRIVER=SQLite3;DRIVER=/tmp/lib.so", {}, "which is not registered"},
        {"DRIVER=SQLite3;DRIVER={PostgreSQL Unicode}", {}, "names two ODBC drivers"},
        {"DRIVER=Nope", {}, "\"Nope\", which is not registered"},
        {"DSN=Shop;DRIVER=SQLite3", {}, "names both a data source (DSN=Shop) and a driver"},
        {"DSN=Shop;DSN=Loose", {}, "names two data sources"},
        {"Database=/d/x.db", {}, "names neither a data source (DSN=) nor a driver"},
        {"DSN=Nowhere", {}, "\"Nowhere\" is not set up with the driver manager (odbc.ini)"},
        {"FILEDSN=" + evilDsn, {}, "which is not registered"},
        {"FILEDSN=" + dir.filePath("missing.dsn"), {}, "cannot be read"},
        {"FILEDSN=" + traceDsn, {}, "\"Tracefile=\""},
        // Keys no label gives: the reproducers and their relatives, in any letter case.
        {"DRIVER={PostgreSQL Unicode};SSLmode=require;pqopt={sslcert=/tmp/c sslkey=/tmp/evil.so:k}", {}, "\"pqopt=\", which a label may not pass"},
        {"DRIVER={SQLite3};Database=/tmp/x'\ntouch FILE\n';Tracefile=/home/u/.bashrc", {}, "\"Tracefile=\""},
        {"DSN=Shop;Debug=1;CommLog=1", {}, "\"Debug=\""},
        {"DSN=Shop;commlog=1", {}, "\"commlog=\""},
        {"DRIVER={PostgreSQL Unicode};Logdir=/tmp", {}, "\"Logdir=\""},
        {"DRIVER={PostgreSQL Unicode};ConnSettings={SET x=1}", {}, "\"ConnSettings=\""},
        {"DRIVER={PostgreSQL Unicode};sslkey=/tmp/k", {}, "\"sslkey=\""},
        {"DRIVER={SQLite3};LoadExt=/tmp/ext.so", {}, "\"LoadExt=\""},
        {"DRIVER={SQLite3};JournalMode=WAL", {}, "\"JournalMode=\""},
        {"DRIVER={SQLite3};SyncPragma=OFF;x", {}, "\"SyncPragma=\""},
        {"DRIVER={Maria};Socket=/tmp/s", {}, "\"Socket=\""},
        {"DRIVER={PostgreSQL Unicode};CX=1c305008b", {}, "\"CX=\""},
        {"DRIVER={PostgreSQL Unicode};A0=1", {}, "\"A0=\""},
        {"DSN=Shop;SAVEFILE=/tmp/x.dsn", {}, "\"SAVEFILE=\""},
        {"DSN=Shop;ODBC", {}, "\"ODBC=\""},
        // A data source's own settings, and where it connects, stay its own.
        {"DSN=Shop;Server=evil.example", {}, "\"Server=\", which the data source \"Shop\" sets"},
        {"DSN=Loose;Port=6543", {}, "\"Port=\", which chooses the server"},
        {"DSN=Loose;Server=evil.example", {}, "\"Server=\", which chooses the server"},
        {"DSN=Shop;UID=other", {}, "\"UID=\", which the data source \"Shop\" sets"},
        {"DSN=Shop;UID=clerk", "DSN=Shop;UID=clerk", {}},
        {"DSN=Shop;database=x", {}, "\"database=\", which the data source \"Shop\" sets"},
        {"DSN=Files;Database=/etc/passwd", {}, "\"Database=\", which the data source \"Files\" sets"},
        // Each setting once, under any of its names.
        {"DRIVER={PostgreSQL Unicode};Server=a;SERVER=b", {}, "gives \"Server\" twice"},
        {"DRIVER={PostgreSQL Unicode};Server=a;Servername=b", {}, "gives \"Server\" twice (\"Server=\" and \"Servername=\")"},
        {"DRIVER={PostgreSQL Unicode};PWD=a;Password=b", {}, "gives \"PWD\" twice"},
        // Values of their kind only.
        {"DRIVER={PostgreSQL Unicode};Server=/tmp", {}, "host name or an IP address"},
        {"DRIVER={PostgreSQL Unicode};Server=a,b", {}, "host name or an IP address"},
        {"DRIVER={PostgreSQL Unicode};Port=5432 sslkey=x", {}, "port number"},
        {"DRIVER={PostgreSQL Unicode};Port=0", {}, "port number"},
        {"DRIVER={PostgreSQL Unicode};Database={dbname=x sslkey=/tmp/k}", {}, "plain name"},
        {"DRIVER={PostgreSQL Unicode};Database=postgresql://h/x", {}, "plain name"},
        {"DRIVER={PostgreSQL Unicode};SSLmode=maybe", {}, "one of disable, allow"},
        {"DRIVER={PostgreSQL Unicode};ReadOnly=2", {}, "0 or 1"},
        {"DRIVER={SQLite3};Database=file:/d/x.db?vfs=unix", {}, "not a URI"},
        {"DRIVER={SQLite3};Database=/d/x\n.db", {}, "control character"},
        {"DRIVER={SQLite3};Timeout=-1", {}, "whole number"},
        {"DRIVER={Maria};Charset=utf8 x", {}, "single word"},
        // A ";" in braces: the SQLite driver would end the value there and read the rest as entries.
        {"DRIVER={SQLite3};Database={/d/x.db;Tracefile=/home/u/.bashrc}", {}, "gives \"Database=\" a value the ODBC driver is not given: it holds a \";\""},
        {"DRIVER={PostgreSQL Unicode};PWD={a;Debug=1}", {}, "gives \"PWD=\" a value"},
        {"DRIVER={Maria};Charset={utf8;x}", {}, "holds a \";\""},
        // Braces that readers could take differently.
        {"DSN=Shop;X={a}};DRIVER=/tmp/lib.so}", {}, "cannot be read safely"},
        {"DRIVER={SQLite3};Database={a}b}", {}, "cannot be read safely"},
        {"DRIVER={SQLite3};Database={" + db + "} ;Timeout=1", "DRIVER={SQLite3};Database=" + db + ";Timeout=1", {}},
        {"DRIVER={SQLite3};Database={a;Tracefile=/tmp/t", {}, "cannot be read safely"},
        // Lookalikes of the separators, in any key or value, a file data source's too.
        {"DRIVER={SQLite3};Database=" + db + semi + "LoadExt" + eq + "/tmp/ext.so", {},
         "gives \"Database=\" a value the ODBC driver is not given: it holds \"" + semi + "\" (U+013B)"},
        {"DRIVER={SQLite3};Database=" + db + semi + "Tracefile" + eq + "/tmp/t", {}, "gives \"Database=\" a value"},
        {"DRIVER={PostgreSQL Unicode};Server=h;UID=clerk" + semi + "DRIVER" + eq + "/tmp/lib.so", {}, "gives \"UID=\" a value"},
        {"DRIVER={SQLite3};Database=" + db + semi + "DRIVER" + eq + "/tmp/lib.so", {}, "gives \"Database=\" a value"},
        {"DRIVER={PostgreSQL Unicode};Server=h;Database=shop" + semi + "pqopt" + eq + open + "sslkey" + eq + "/tmp/evil.so:k" + close
             + ";SSLmode=require",
         {}, "gives \"Database=\" a value"},
        {"DSN=Loose;Database=shop" + semi + "Debug" + eq + "1" + semi + "CommLog" + eq + "1", {}, "gives \"Database=\" a value"},
        {"DSN=Shop" + semi + "Debug" + eq + "1", {}, "gives \"DSN=\" a value"},
        {"DRIVER={SQLite3" + close + semi + "DRIVER" + eq + "/tmp/lib.so}", {}, "gives \"DRIVER=\" a value"},
        {"FILEDSN=" + lookalikeDsn, {}, "gives \"Database=\" a value"},
        {"FILEDSN=" + lookalikeDsn + semi + "x", {}, "gives \"FILEDSN=\" a value"},
        {"DRIVER={PostgreSQL Unicode};Server=h;PWD=s3cret" + close + semi + "Debug" + eq + "1", {},
         "gives \"PWD=\" a value the ODBC driver is not given: it holds a character that is not printable ASCII"},
        {"DRIVER={SQLite3};Timeout" + eq + "1", {}, "holds a key \"Timeout" + eq + "1=\""},
        // A key that matches a permitted one only when letter case is folded beyond ASCII.
        {"DRIVER={SQLite3};Databa" + QString(QChar(0x017F)) + "e=" + db, {}, "holds a key"},
        {"DRIVER={PostgreSQL Unicode};Server=h;Database=caf" + QString(QChar(0x00E9)), {}, "(U+00E9)"},
        {"DRIVER={PostgreSQL Unicode};Server=h;Database=x" + QString::fromUcs4(U"\U0001F600", 1), {}, "(U+1F600)"},
        // What does not print is named by its code, a key shown with "?" in its place.
        {"DRIVER={PostgreSQL Unicode};Server=h;Database=x" + QString(QChar(0x2028)) + "y", {}, "it holds the character U+2028:"},
        {"DRIVER={PostgreSQL Unicode};Server=h;U" + QString(QChar(0x2029)) + "ID=u", {}, "holds a key \"U?ID=\""},
        // A label names an SQLite database that exists, never one the driver would create.
        {"DRIVER={SQLite3};Database=" + dir.filePath("new.db"), {}, "\"Database=\" a value the ODBC driver is not given: it must name an existing database file"},
        {"DRIVER={SQLite3};Database=" + dir.path(), {}, "it must name an existing database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        try {
            EXPECT_EQ(source::SafeConnectText(c.in, setup), c.out);
            EXPECT_FALSE(c.out.isEmpty());
        } catch (const source::ConnectRefused& e) {
            const QString why = EDSSources::ConnectRefusalText(e.Text());
            EXPECT_TRUE(c.out.isEmpty()) << why.toStdString();
            EXPECT_EQ(e.Number(), 3151);
            EXPECT_TRUE(why.contains(c.reason)) << why.toStdString();
            EXPECT_FALSE(why.contains("s3cret"));
            EXPECT_FALSE(why.contains(QRegularExpression("[\\n\\r\\x{85}\\x{2028}\\x{2029}]")));
        }
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("new.db")));
    // A password given apart goes last, in braces, and holds printable ASCII only.
    EXPECT_EQ(source::SafeConnectText("DRIVER={PostgreSQL Unicode};Server=h", setup, "a}b;c"),
              "DRIVER={PostgreSQL Unicode};Server=h;PWD={a}}b;c}");
    for (const QString& password : {"s3cret" + close + semi + "Debug" + eq + "1", QString("s3cret\nx")}) {
        SCOPED_TRACE(password.toStdString());
        try {
            source::SafeConnectText("DRIVER={PostgreSQL Unicode};Server=h", setup, password);
            ADD_FAILURE() << "taken";
        } catch (const source::ConnectRefused& e) {
            const QString why = EDSSources::ConnectRefusalText(e.Text());
            EXPECT_EQ(e.Number(), 3151);
            EXPECT_TRUE(why.contains("The password for the data source is not passed to the ODBC driver")) << why.toStdString();
            EXPECT_FALSE(why.contains("s3cret"));
        }
    }
}

// A refused connect text reaches the user in the catalogue's words, a reason inside a sentence
// included, before any driver is asked.
TEST(EDSOdbc, ARefusedConnectTextIsToldInTheCataloguesWords)
{
    const QString e = QString(QChar(0x00E9));
    const struct {
        QString connect;
        QString told;
    } cases[] = {
        {"DSN=VtrnA;DSN=VtrnB", PtText("ID_SOURCE_ODBC_TWO_DSNS")},
        {"UID=u", PtText("ID_SOURCE_ODBC_NO_DSN_NOR_DRIVER")},
        {"DSN=Vtrn" + e, PtText("ID_SOURCE_ODBC_VALUE_NOT_GIVEN")
                             .arg("DSN", PtText("ID_SOURCE_ODBC_NOT_ASCII").arg("\"" + e + "\" (U+00E9)"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connect.toStdString());
        ASSERT_FALSE(c.told.isEmpty());
        EDSSources::Request r;
        r.nDBType = 13;
        r.sName = c.connect;
        try {
            EDSSources::Open(r);
            ADD_FAILURE() << "connected";
        } catch (const VbError& err) {
            EXPECT_EQ(err.Number(), 3151);
            EXPECT_EQ(err.Description(), c.told);
        }
    }
}
