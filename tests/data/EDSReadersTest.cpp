// The readers of the user's file formats and the ODBC back end, checked on
// fixtures made by the tests with outside tools (dbfcreate and dbfadd,
// python3-xlwt, pxlib, our Jet 4 writer) and real ODBC drivers (SQLite's, and PostgreSQL's
// against the test script's private server); and the edsquery tool.
#include "EDSTestSupport.h"
#include "JetWriter.h"

#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "platform/source/FileReaders.h"
#include "platform/source/OdbcSource.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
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

TEST(EDSReaders, DBaseFolder)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString dbf = dir.filePath("parts.dbf");
    ASSERT_TRUE(RunTool("dbfcreate", {dbf, "-s", "NAME", "20", "-n", "QTY", "5", "0", "-n", "PRICE", "8", "2"}));
    ASSERT_TRUE(RunTool("dbfadd", {dbf, "Bolt", "12", "0.25"}));
    ASSERT_TRUE(RunTool("dbfadd", {dbf, "Nut", "", "1.5"}));
    classEDS eds;
    eds.Set_nDBType(2);
    SelectAll(eds, dbf, "parts");
    EXPECT_EQ(eds.GetTableFieldTypes("parts"), (QList<int32_t>{0, 10, 4, 7}));
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true));
    EXPECT_EQ(Rows(*rs), (QStringList{"Bolt|12|0.25", "Nut|<null>|1.5"}));
    QStringList tables;
    ASSERT_TRUE(eds.LoadTables(tables));
    EXPECT_EQ(tables, QStringList{"parts"});
    // A damaged file: a clear message, the source unchanged.
    WriteFile(dir.filePath("bad.dbf"), "not a dBASE file at all");
    auto conn = source::SqliteConnection::OpenStaged(source::DbfReader(dir.path()));
    try {
        conn->Query("SELECT * FROM [bad]");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 3343);
    }
}

TEST(EDSReaders, ExcelWorkbook)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString xls = dir.filePath("book.xls");
    const QString script = QStringLiteral(
        "import sys, datetime, xlwt\n"
        "wb = xlwt.Workbook(encoding='utf-8')\n"
        "ws = wb.add_sheet('Stock')\n"
        "date = xlwt.easyxf(num_format_str='YYYY-MM-DD')\n"
        "for c, h in enumerate(['Item', 'Qty', 'Price', 'Since']): ws.write(0, c, h)\n"
        "ws.write(1, 0, 'Crème'); ws.write(1, 1, 4); ws.write(1, 2, 2.5); ws.write(1, 3, datetime.date(2024, 3, 5), date)\n"
        "ws.write(2, 0, 'Bolt'); ws.write(2, 1, 7); ws.write(2, 2, 3)\n"
        "wb.add_sheet('Empty')\n"
        "wb.save(sys.argv[1])\n");
    WriteFile(dir.filePath("make.py"), script.toUtf8());
    QString output;
    ASSERT_TRUE(RunTool("/usr/bin/python3", {dir.filePath("make.py"), xls}, &output)) << output.toStdString();
    classEDS eds;
    eds.Set_nDBType(17);
    SelectAll(eds, xls, "Stock$");
    EXPECT_EQ(eds.GetTableFieldTypes("Stock$"), (QList<int32_t>{0, 10, 4, 7, 8}));
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true));
    EXPECT_EQ(Rows(*rs), (QStringList{"Crème|4|2.5|2024-03-05T00:00:00", "Bolt|7|3|<null>"}));
    QStringList tables;
    ASSERT_TRUE(eds.LoadTables(tables));
    EXPECT_EQ(tables, (QStringList{"Stock$", "Empty$"}));
    WriteFile(dir.filePath("bad.xls"), QByteArray(2048, 'x'));
    EXPECT_THROW(source::CheckXls(dir.filePath("bad.xls")), VbError);
}

TEST(EDSReaders, ParadoxFolder)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString db = dir.filePath("stock.db");
    {
        // A pxlib writer makes the fixture.
        pxdoc_t* px = PX_new();
        ASSERT_TRUE(px);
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
        ASSERT_GE(PX_create_file(px, fields, 3, QFile::encodeName(db).constData(), pxfFileTypNonIndexDB), 0);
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
    }
    classEDS eds;
    eds.Set_nDBType(16);
    SelectAll(eds, db, "stock");
    EXPECT_EQ(eds.GetTableFieldTypes("stock"), (QList<int32_t>{0, 10, 4, 7}));
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true));
    EXPECT_EQ(Rows(*rs), (QStringList{"Café|3|1.25", "Bolt|10|0.5"}));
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
    eds.Set_nDBType(0);
    SelectAll(eds, mdb, "Orders");
    EXPECT_EQ(eds.GetTableFieldTypes("Orders"), (QList<int32_t>{0, 10, 4, 7, 8, 1, 3, 10, 5}));
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true)) << dlg.LastQuestion().text.toStdString();
    const QStringList rows = Rows(*rs);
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

TEST(EDSReaders, DamagedAccessFile)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString mdb = dir.filePath("orders.mdb");
    WriteFile(mdb, QByteArray(4096, '\x11'));
    EXPECT_THROW(source::CheckMdb(mdb), VbError);
    classEDS eds;
    eds.Set_sDataSource(mdb);
    EXPECT_FALSE(eds.OpenDB(QString(mdb)));
    EXPECT_EQ(eds.LastErrorNumber(), 3343);
    EXPECT_EQ(eds.Get_sDataSource(), mdb);
}

// --- ODBC ---------------------------------------------------------------------------

const char* kSqliteOdbc = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

TEST(EDSOdbc, SqliteDriver)
{
    if (!QFile::exists(kSqliteOdbc))
        GTEST_SKIP() << "libsqliteodbc is not installed";
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString file = dir.filePath("shop.sqlite");
    ASSERT_NO_FATAL_FAILURE(EDSTest::RunSql(file, "CREATE TABLE \"Order Lines\" (\"Order No\" INTEGER, Item TEXT, Price DOUBLE);"
                                                  "INSERT INTO \"Order Lines\" VALUES (1, 'Größe', 2.5), (2, NULL, 4);"));
    classEDS eds;
    eds.Set_nDBType(13);
    const QString connect = QStringLiteral("ODBC;DRIVER=%1;Database=%2").arg(QString::fromLatin1(kSqliteOdbc), file);
    SelectAll(eds, connect, "Order Lines");
    EXPECT_FALSE(eds.IsDataSourceWritable());
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true)) << dlg.LastQuestion().text.toStdString();
    EXPECT_EQ(Rows(*rs), (QStringList{"1|Größe|2.5", "2|<null>|4"}));
}

class EDSPostgres : public EDSTest::PostgresTest {};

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
