// The user's sources read through the description: delimited text with its
// SCHEMA.INI, SQLite files (writable, password of the storage layer), the
// open's path repairs and failures.
#include "EDSTestSupport.h"

#include "core/classTrace.h"
#include "tests/common/TraceCapture.h"
#include "text/PtText.h"
#include "tests/core/ScriptedCoreDialogs.h"
#include "platform/Codec1252.h"
#include "platform/IniFile.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "platform/source/TextSource.h"

#include <QCursor>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using EDSTest::WriteFile;

namespace {

using EDSTest::Rows;

using EDSTest::RunSql;

TEST(EDSText, SplitDelimited)
{
    struct Row {
        const char* text;
        char delimiter;
        QList<QStringList> rows;
    } rows[] = {
        {"a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"\"x, y\",\"say \"\"hi\"\"\"\n", ',', {{"x, y", "say \"hi\""}}},
        {"\"two\nlines\",z", ',', {{"two\nlines", "z"}}},
        {"a;;c", ';', {{"a", "", "c"}}},
        {"a\tb", '\t', {{"a", "b"}}},
        {" a , b ", ',', {{"a", "b"}}},
        {"\n\na,b\n\n", ',', {{"a", "b"}}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(source::SplitDelimited(QString::fromUtf8(r.text), QLatin1Char(r.delimiter)), r.rows) << r.text;
}

TEST(EDSText, SchemaFormatAndTypes)
{
    QTemporaryDir dir;
    // Windows-1252 bytes (no valid UTF-8), ";" from SCHEMA.INI, ColN names and types.
    WriteFile(dir.filePath("orders.txt"), Codec1252::Encode(QStringLiteral("1;Café;12.5;2024-03-05\n2;;7;\n3;Müller;x;3/6/2024\n")));
    WriteFile(dir.filePath("SCHEMA.INI"),
              "[orders.txt]\nFormat=Delimited(;)\nColNameHeader=false\nCol1=\"Order No\" Long\nCol2=Name Text Width 30\n"
              "Col3=Amount Double\nCol4=Shipped DateTime\n");
    auto conn = source::SqliteConnection::OpenStaged(source::TextReader(dir.path(), "txt"));
    EXPECT_EQ(conn->TableNames(), QStringList{"orders#txt"});
    const QList<source::Column> cols = conn->Columns("orders#txt");
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[0].name, "Order No");
    EXPECT_EQ(cols[0].type, 4);
    EXPECT_EQ(cols[3].type, 8);
    source::Recordset rs = conn->Query("SELECT * FROM [orders#txt] WHERE [Name] = ? ORDER BY [Order No]", {"CAFÉ"});
    EXPECT_EQ(Rows(rs), QStringList{"1|Café|12.5|2024-03-05T00:00:00"});
    rs = conn->Query("SELECT [Order No], [Name], [Amount], [Shipped] FROM [orders#txt] ORDER BY 1");
    EXPECT_EQ(Rows(rs), (QStringList{"1|Café|12.5|2024-03-05T00:00:00", "2|<null>|7|<null>", "3|Müller|x|2024-03-06T00:00:00"}));
    // Guessed types, UTF-8 text, a header row, names made unique.
    WriteFile(dir.filePath("b.txt"), "id,when,price,id\n1,2024-01-02 10:30:00,1.5,7\n2,,2,8\n");
    rs = conn->Query("SELECT * FROM [b#txt]");
    ASSERT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.ColumnAt(3).name, "id1");
    EXPECT_EQ(rs.ColumnAt(0).type, 4);
    EXPECT_EQ(rs.ColumnAt(1).type, 8);
    EXPECT_EQ(rs.ColumnAt(2).type, 7);
    EXPECT_EQ(Rows(rs), (QStringList{"1|2024-01-02T10:30:00|1.5|7", "2|<null>|2|8"}));
    // Numbers with leading zeros keep them: their column is text unless SCHEMA.INI types it.
    WriteFile(dir.filePath("z.txt"), "code,qty,part,price,count\n00000001,5,-007,0.5,0\n2,06,12,00.25,7\n");
    rs = conn->Query("SELECT * FROM [z#txt]");
    ASSERT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.ColumnAt(0).type, 10);
    EXPECT_EQ(rs.ColumnAt(1).type, 10);
    EXPECT_EQ(rs.ColumnAt(2).type, 10);
    EXPECT_EQ(rs.ColumnAt(3).type, 10);
    EXPECT_EQ(rs.ColumnAt(4).type, 4);   // "0" alone is a number
    EXPECT_EQ(Rows(rs), (QStringList{"00000001|5|-007|0.5|0", "2|06|12|00.25|7"}));
    // A file is a text table by the end of its name; no "." needed before the extension.
    QTemporaryDir mixed;
    for (const char* f : {"a.txt", "b.TXT", "c.csv", "dTXT"})
        WriteFile(mixed.filePath(f), "n\n1\n");
    auto listed = source::SqliteConnection::OpenStaged(source::TextReader(mixed.path(), "TXT"));
    EXPECT_EQ(listed->TableNames(), (QStringList{"a#txt", "b#TXT", "dTXT"}));
    source::Recordset d = listed->Query("SELECT [n] FROM [dTXT]");
    EXPECT_EQ(Rows(d), QStringList{"1"});
    // The caller's delimiter wins over SCHEMA.INI.
    WriteFile(dir.filePath("c.txt"), "a|b\n1|2\n");
    auto piped = source::SqliteConnection::OpenStaged(source::TextReader(dir.path(), "txt", {{"c#txt", "|", true}}));
    rs = piped->Query("SELECT [b] FROM [c#txt]");
    EXPECT_EQ(Rows(rs), QStringList{"2"});
    // A file that is not text.
    WriteFile(dir.filePath("bin.txt"), QByteArray("a\0b", 3));
    try {
        conn->Query("SELECT * FROM [bin#txt]");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 3343);
    }
}

TEST(EDSText, StagedColumnNames)
{
    struct Case {
        const char* name;
        int position;
        QStringList used;
        const char* want;
    };
    const Case cases[] = {{"", 0, {}, "F1"},          {"Qty", 2, {"Name"}, "Qty"},   {"id", 3, {"ID"}, "id1"},
                          {"id", 0, {"id", "id1"}, "id2"}, {"", 1, {"F2"}, "F21"}};
    for (const Case& c : cases) {
        source::ColumnNamer names(c.used);
        EXPECT_EQ(names.Unique(c.name, c.position), c.want) << c.name << " at " << c.position;
        // The name given counts as used from now on.
        EXPECT_NE(names.Unique(c.want, c.position).compare(QLatin1String(c.want), Qt::CaseInsensitive), 0) << c.name;
    }
    // A name repeated many times, and names that collide with the numbered ones.
    source::ColumnNamer names;
    QStringList given;
    for (const char* n : {"id", "ID", "id1", "Id", "", "F5", "", ""})
        given << names.Unique(QString::fromLatin1(n), int(given.size()));
    EXPECT_EQ(given, (QStringList{"id", "ID1", "id11", "Id2", "F5", "F51", "F7", "F8"}));
}

// Hostile text files: refused with the engine's error and a message naming the file, quickly.
TEST(EDSText, OversizedTextFilesAreRefused)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray file;    // orders.csv
        QByteArray schema;  // SCHEMA.INI, when given
        int32_t error;      // 0: read
        const char* text;   // a piece of the message
    };
    const auto columns = [](int n) {
        QByteArray header;
        for (int i = 0; i < n; ++i)
            header += (i ? "," : "") + QByteArray("c");
        return header + "\n1\n";
    };
    const auto colEntries = [](int n) {
        QByteArray ini = "[orders.csv]\nFormat=CSVDelimited\nColNameHeader=false\n";
        for (int i = 1; i <= n; ++i)
            ini += "Col" + QByteArray::number(i) + "=c" + QByteArray::number(i) + " Text\n";
        return ini;
    };
    const Case cases[] = {
        {"2,000 columns of one name", columns(source::kMaxStagedColumns), {}, 0, ""},
        {"2,001 columns", columns(source::kMaxStagedColumns + 1), {}, 3190, "more than 2000 columns"},
        {"10,000 columns", columns(10'000), {}, 3190, "Too many fields defined (orders.csv, line 1: more than 2000 columns)."},
        {"10,000 ColN entries", "1,2\n", colEntries(10'000), 3190, "SCHEMA.INI [orders.csv]: more than 2000 columns"},
        {"a field of 65,535 characters", "a\n" + QByteArray(source::kMaxTextField, 'x') + "\n", {}, 0, ""},
        {"a field of 65,536 characters", "a\n\"" + QByteArray(source::kMaxTextField + 1, 'x') + "\"\n", {}, 3047,
         "Record is too large (orders.csv, line 2: a field of more than 65535 characters)."},
        {"a line of 60 fields of 20,000 characters", "a,b\n1,2\n" + (QByteArray(20'000, 'x') + ",").repeated(60) + "\n", {}, 3047,
         "Record is too large (orders.csv, line 3: more than 1048576 characters)."},
        {"a field of 4 MB", "a\n\"" + QByteArray(4'000'000, 'x') + "\"\n", {}, 3047, "line 2: a field of more than"},
    };
    for (const Case& c : cases) {
        WriteFile(dir.filePath("orders.csv"), c.file);
        QFile::remove(dir.filePath("SCHEMA.INI"));
        if (!c.schema.isEmpty())
            WriteFile(dir.filePath("SCHEMA.INI"), c.schema);
        auto conn = source::SqliteConnection::OpenStaged(source::TextReader(dir.path(), "csv"));
        try {
            source::Recordset rs = conn->Query("SELECT * FROM [orders#csv]");
            EXPECT_EQ(c.error, 0) << c.what;
            EXPECT_GT(rs.FieldCount(), 0) << c.what;
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), c.error) << c.what << ": " << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QLatin1String(c.text))) << c.what << ": " << e.Description().toStdString();
        }
    }
}

// A file whose quote never closes is refused at the first field past the limit: the reader stops
// there instead of taking the whole file into memory first. The file is a pipe, so what the
// reader took is what its writer could hand over.
TEST(EDSText, AnUnclosedQuoteStopsTheReadingAtTheFieldLimit)
{
    QTemporaryDir dir;
    const QByteArray pipe = QFile::encodeName(dir.filePath("orders.csv"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    constexpr qsizetype offered = 32 << 20;
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &before);
    std::atomic<qsizetype> taken{0};
    std::thread writer([&] {
        const int fd = ::open(pipe.constData(), O_WRONLY | O_CLOEXEC);
        QByteArray chunk(64 << 10, 'x');
        chunk.replace(0, 3, "a\n\"");
        for (qsizetype sent = 0; fd >= 0 && sent < offered;) {
            const ssize_t n = ::write(fd, chunk.constData(), static_cast<size_t>(chunk.size()));
            if (n <= 0)
                break;
            sent += n;
            taken = sent;
            chunk.fill('x');
        }
        if (fd >= 0)
            ::close(fd);
    });
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    int32_t error = 0;
    QString text;
    {
        source::Staging staging(db);
        try {
            source::StageTextFile(staging, "orders#csv", QString::fromLocal8Bit(pipe), source::TextFormat{});
        } catch (const VbError& e) {
            error = e.Number();
            text = e.Description();
        }
    }
    writer.join();
    sqlite3_close(db);
    ::sigaction(SIGPIPE, &before, nullptr);
    EXPECT_EQ(error, 3047);
    EXPECT_TRUE(text.contains("orders.csv, line 2: a field of more than 65535 characters")) << text.toStdString();
    EXPECT_LT(taken.load(), 4 * source::kTextReadChunk);
}

// Read a chunk at a time, a file gives the records it gives read whole: pairs (CR LF, "") and
// UTF-8 characters across the end of a chunk, and a byte that is no UTF-8 after the first chunk
// (the whole file is then Windows-1252).
TEST(EDSText, RecordsAcrossTheEndOfAChunkReadAsAWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("orders.csv");
    // Lines of "a,b" up to just before the end of the first chunk, then what crosses it.
    const auto padded = [](qsizetype before, const QByteArray& across) {
        QByteArray head = "c1,c2\r\n";
        while (head.size() < source::kTextReadChunk - before - 9)
            head += "a,b\r\n";
        head += QByteArray(source::kTextReadChunk - before - head.size() - 4, 'p') + ",q\r\n";
        return head + across;
    };
    struct Case {
        const char* what;
        QByteArray file;
        QStringList last;   // the last records, their fields joined by "|"
    };
    // "across" starts before the end of the chunk by the number given.
    const Case cases[] = {
        {"CR LF across", padded(-1, "x,y\r\n"), {"x|y"}},
        {"a doubled quote across", padded(2, "\"\"\"z\",w\r\n"), {"\"z|w"}},
        {"a UTF-8 character across", padded(1, "\xC3\xA9t\xC3\xA9,\xE2\x82\xAC\r\n"), {QString::fromUtf8("\xC3\xA9t\xC3\xA9|\xE2\x82\xAC")}},
        {"no UTF-8 after the first chunk", padded(1, "\xC3\xA9,x\r\nend\xE9,y\r\n"),
         {Codec1252::Decode("\xC3\xA9|x"), Codec1252::Decode("end\xE9|y")}},
    };
    for (const Case& c : cases) {
        WriteFile(path, c.file);
        QList<QStringList> whole;
        try {
            const QByteArray bytes = c.file;
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString text = utf8.decode(bytes);
            if (utf8.hasError())
                text = Codec1252::Decode(bytes);
            whole = source::SplitDelimited(text, QLatin1Char(','), "orders.csv");
        } catch (const VbError& e) {
            ADD_FAILURE() << c.what << ": " << e.Description().toStdString();
        }
        auto conn = source::SqliteConnection::OpenStaged(source::TextReader(dir.path(), "csv"));
        source::Recordset rs = conn->Query("SELECT * FROM [orders#csv]");
        const QStringList got = Rows(rs);
        ASSERT_EQ(got.size(), whole.size() - 1) << c.what;
        for (qsizetype r = 1; r < whole.size(); ++r)
            EXPECT_EQ(got[r - 1], whole[r].join(u'|')) << c.what << ", record " << r;
        if (!c.last.isEmpty()) {
            EXPECT_EQ(got.mid(got.size() - c.last.size()), c.last) << c.what;
        }
    }
}

TEST(EDSText, DescriptionReadsLinkedTextFiles)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    WriteFile(dir.filePath("orders.csv"), "Order No,Customer\n1,Ann\n2,Bob\n");
    WriteFile(dir.filePath("items.csv"), "Order No,Part#,Qty\n1,P-1,3\n1,P-2,1\n2,P-9,5\n");
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = "csv";
    eds.AddATable(dir.filePath("orders.csv"), "orders#csv", 0, ",", true);
    eds.AddATable(dir.filePath("items.csv"), "items#csv", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 2);
    EXPECT_EQ(eds.GetTableFields("items#csv"), (QStringList{"", "Order No", "Part#", "Qty"}));
    ASSERT_TRUE(eds.AddALink("items#csv", "Order No", "orders#csv", "Order No", true));
    eds.AddASelectedField("orders#csv", "Customer");
    eds.AddASelectedField("items#csv", "Part#");
    eds.AddASelectedField("items#csv", "Qty");
    // SCHEMA.INI got the section of the file with its delimiter.
    IniFile ini;
    ini.Load(dir.filePath("SCHEMA.INI"));
    EXPECT_EQ(ini.Value("items.csv", "Format", ""), "CSVDelimited");
    EXPECT_EQ(ini.Value("items.csv", "ColNameHeader", ""), "true");
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true)) << dlg.LastQuestion().text.toStdString();
    EXPECT_EQ(rs->ColumnAt(1).name, "ITEMS_PART_");
    EXPECT_EQ(eds.GetTableAndFieldNameFromAlias(rs->ColumnAt(1).name), "[items#csv].[Part#]");
    EXPECT_EQ(Rows(*rs), (QStringList{"Ann|P-1|3", "Ann|P-2|1", "Bob|P-9|5"}));
    // Every source counts as writable; the record grid keeps its own test of the type.
    EXPECT_TRUE(eds.IsDataSourceWritable());
    QStringList tables;
    eds.Set_sDataSource(dir.filePath("orders.csv"));
    ASSERT_TRUE(eds.OpenDB(QString(eds.Get_sDataSource())));
    ASSERT_TRUE(eds.LoadTables(tables));
    EXPECT_EQ(tables, (QStringList{"items#csv", "orders#csv"}));
    EXPECT_EQ(eds.Get_sRecordSource(), "orders#csv");
    EXPECT_EQ(eds.Get_sDataSource(), dir.path() + "/");
}

TEST(EDSText, StoredDelimiterAndSchema)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    WriteFile(dir.filePath("orders.csv"), "a;b\n1;2\n");
    classEDS eds;
    eds.Set_nDBType(12);
    eds.Set_sDataSource(dir.path() + "/");
    eds.Set_sRecordSource("orders#csv");
    eds.SetTxtDelim(";", true);
    eds.SetDirty(false);
    // No SCHEMA.INI: the label's delimiter is written there, nothing asked.
    QFile::remove(dir.filePath("SCHEMA.INI"));
    eds.CompareDelimWithSchema();
    EXPECT_EQ(eds.GetTxtDelim(), ";");
    IniFile ini;
    ini.Load(dir.filePath("SCHEMA.INI"));
    EXPECT_EQ(ini.Value("orders.csv", "Format", ""), "Delimited(;)");
    EXPECT_TRUE(dlg.Questions().isEmpty());
    // A different entry: the question; No takes SCHEMA.INI's delimiter.
    ini.SetValue("orders.csv", "Format", "CSVDelimited");
    ini.SetValue("other.csv", "Format", "TabDelimited");
    ini.Save(dir.filePath("SCHEMA.INI"));
    dlg.PushResult(Vb::vbNo);
    eds.CompareDelimWithSchema();
    EXPECT_EQ(eds.GetTxtDelim(), ",");
    EXPECT_TRUE(eds.Get_bIsDirty());
    // Yes writes the label's delimiter back; other sections stay.
    eds.SetTxtDelim(";", true);
    ini.Load(dir.filePath("SCHEMA.INI"));
    ini.SetValue("orders.csv", "Format", "CSVDelimited");
    ini.Save(dir.filePath("SCHEMA.INI"));
    dlg.PushResult(Vb::vbYes);
    eds.CompareDelimWithSchema();
    ini.Load(dir.filePath("SCHEMA.INI"));
    EXPECT_EQ(ini.Value("orders.csv", "Format", ""), "Delimited(;)");
    EXPECT_EQ(ini.Value("other.csv", "Format", ""), "TabDelimited");
    // Every source type writes its entry beside its file; a connect string names no folder.
    QTemporaryDir other;
    classEDS access;
    access.Set_nDBType(classEDS::kAccess);
    access.Set_sDataSource(other.filePath("x.mdb"));
    access.Set_sRecordSource("Orders");
    access.SetTxtDelim(";", false);
    ini.Load(other.filePath("SCHEMA.INI"));
    EXPECT_EQ(ini.Value("Orders", "Format", ""), "Delimited(;)");
    EXPECT_EQ(ini.Value("Orders", "ColNameHeader", ""), "false");
    QFile::remove(other.filePath("SCHEMA.INI"));
    classEDS odbc;
    odbc.Set_nDBType(classEDS::kODBC);
    odbc.Set_sDataSource("DSN=Parts;DBQ=" + other.filePath("x.mdb"));
    odbc.Set_sRecordSource("Orders");
    odbc.SetTxtDelim(",", true);
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files), QStringList{});
}

TEST(EDSSqlite, ReadsAndWritesAnSqliteFile)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("shop.sqlite");
    RunSql(path, "CREATE TABLE Customers (CustID INTEGER, Company TEXT, Joined DATE);"
                     "CREATE TABLE Orders (CustID INTEGER, \"Order Date\" DATETIME, Amount REAL, Paid BOOLEAN);"
                     "INSERT INTO Customers VALUES (1, 'Ärger GmbH', '2020-01-31'), (2, NULL, NULL);"
                     "INSERT INTO Orders VALUES (1, '2024-03-05 10:00:00', 150.25, 1), (1, '2024-03-06', 80, 0),"
                     " (2, '2024-04-01', 300, 1);"
                     "CREATE VIEW Big AS SELECT * FROM Orders WHERE Amount > 100;");
    classEDS eds;
    eds.SetLabelFileName(dir.filePath("a.lab"));
    eds.AddATable("shop.sqlite", "Customers", 0, ",", true);
    eds.AddATable("shop.sqlite", "Orders", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 2);
    EXPECT_EQ(eds.GetTableFieldTypes("Orders"), (QList<int32_t>{0, 4, 8, 7, 1}));
    eds.AddALink("Customers", "CustID", "Orders", "CustID", false);
    eds.AddASelectedField("Customers", "Company");
    eds.AddASelectedField("Orders", "Order Date");
    eds.AddASelectedField("Orders", "Amount");
    eds.AddASelectedField("Orders", "Paid");
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true));
    EXPECT_EQ(Rows(*rs), (QStringList{"Ärger GmbH|2024-03-05T10:00:00|150.25|-1", "Ärger GmbH|2024-03-06T00:00:00|80|0",
                                      "<null>|2024-04-01T00:00:00|300|-1"}));
    EXPECT_EQ(eds.Get_sDataSource(), path);
    EXPECT_TRUE(eds.IsDataSourceWritable());
    QStringList tables;
    ASSERT_TRUE(eds.LoadTables(tables));
    EXPECT_EQ(tables, (QStringList{"Customers", "Orders", "Big"}));
    // A statement of the caller with a bound value.
    auto big = eds.Get_RS_BySQL("SELECT [Amount] FROM [Big] WHERE [CustID] = ?", {2});
    ASSERT_TRUE(big);
    EXPECT_EQ(Rows(*big), QStringList{"300"});
    EXPECT_EQ(eds.Column_Exists_BySQL("SELECT [Nope] FROM [Orders]"), 0);
    EXPECT_EQ(eds.Column_Exists_BySQL("SELECT [Paid] FROM [Orders]"), 1);
    // Whether the source is open, with the reason as the last error when it is not.
    EXPECT_TRUE(eds.fnbCheckDBOpen());
    EXPECT_EQ(eds.LastError(), QString());
    eds.CloseDB();
    EXPECT_FALSE(eds.fnbCheckDBOpen());
    EXPECT_EQ(eds.LastError(), QStringLiteral(" - no database is open - "));
}

// The columns of one table, opened as a table is added, without taking it into the description;
// a missing file is named in the message and nothing is opened.
TEST(EDSSqlite, FieldsOfATableLeaveTheTablesAlone)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    RunSql(dir.filePath("shop.sqlite"), "CREATE TABLE Orders (CustID INTEGER, \"Order Date\" DATETIME);");
    classEDS eds;
    eds.SetLabelFileName(dir.filePath("a.lab"));
    const std::optional<QList<source::Column>> cols = eds.GetFieldsOfATable("shop.sqlite", "orders", 0, ",", true);
    ASSERT_TRUE(cols.has_value());
    QStringList names;
    for (const source::Column& c : *cols)
        names << c.name;
    EXPECT_EQ(names, (QStringList{"CustID", "Order Date"}));
    EXPECT_EQ(eds.DBTables.Count(), 0);
    EXPECT_EQ(eds.Get_sRecordSource(), "orders");
    EXPECT_TRUE(eds.Get_bIsDBOpen());
    EXPECT_TRUE(dlg.Questions().isEmpty());
    EXPECT_FALSE(eds.GetFieldsOfATable("gone.sqlite", "Orders", 0, ",", true).has_value());
    EXPECT_FALSE(eds.Get_bIsDBOpen());
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_EQ(dlg.LastQuestion().title, "Error opening database");
    EXPECT_EQ(dlg.LastQuestion().text, "The specified Database file could not be found (" + dir.filePath("gone.sqlite")
                                           + ").  Verify the path and name, or select the Browse button");
    EXPECT_EQ(eds.Get_sRecordSource(), "orders");
}

// The record grid's edited mark is cleared by a retrieval that ran, and kept by one whose
// statement failed.
TEST(EDSSqlite, AFailedRetrievalKeepsTheEditedMark)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("shop.sqlite");
    RunSql(path, "CREATE TABLE Orders (CustID INTEGER, Amount REAL); INSERT INTO Orders VALUES (1, 2.5);");
    classEDS eds;
    eds.SetLabelFileName(dir.filePath("a.lab"));
    eds.AddATable("shop.sqlite", "Orders", 0, ",", true);
    eds.AddASelectedField("Orders", "Amount");
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    eds.DataIsEdited = true;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true));
    EXPECT_FALSE(eds.DataIsEdited);
    eds.CloseDB();
    rs.reset();
    RunSql(path, "ALTER TABLE Orders RENAME COLUMN Amount TO Total;");
    eds.DataIsEdited = true;
    EXPECT_FALSE(eds.Get_RS(rs, 0, top10, false, true));
    EXPECT_FALSE(eds.rsCurrent);
    EXPECT_TRUE(eds.DataIsEdited);
}

// A file another program holds locked: the statement is tried three times, then the failure is
// reported (traced only, the caller would show an empty list as if the source had no records);
// once the file is free it reads.
TEST(EDSSqlite, ALockedFileIsTriedThreeTimes)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("busy.sqlite");
    RunSql(path, "CREATE TABLE T (x INTEGER); INSERT INTO T VALUES (1);");
    classEDS eds;
    eds.Set_sDataSource(path);
    ASSERT_TRUE(eds.OpenDB(QString(path)));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO T VALUES (2);", nullptr, nullptr, nullptr), SQLITE_OK);
    classTrace trace(dir.filePath("trace"), false);
    g_Trace = &trace;
    ASSERT_TRUE(trace.StartLog());
    EXPECT_EQ(eds.Get_RS_BySQL("SELECT x FROM T"), nullptr);
    trace.StopLog();
    QFile log(trace.LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    EXPECT_EQ(lines.count("classEDS:Get_RS_BySQL - locked, try "), 2) << lines.toStdString();
    EXPECT_TRUE(lines.contains("classEDS:Get_RS_BySQL - ERROR - 3218")) << lines.toStdString();
    ASSERT_FALSE(dlg.Questions().isEmpty());   // reported, not only traced
    EXPECT_TRUE(dlg.Questions().last().text.contains("classEDS:Get_RS_BySQL")) << dlg.Questions().last().text.toStdString();
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    const std::shared_ptr<source::Recordset> rs = eds.Get_RS_BySQL("SELECT x FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(Rows(*rs), QStringList{"1"});
}

// A closed source is opened first, and the trace names the call that opened it; a source that
// cannot be opened is traced under that name too, without its password.
TEST(EDSSqlite, OpeningForAStatementIsTracedUnderTheCallsName)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("shop.sqlite");
    RunSql(path, "CREATE TABLE T (x INTEGER); INSERT INTO T VALUES (1);");
    classEDS eds;
    eds.Set_sDataSource(path);
    std::shared_ptr<source::Recordset> rs;
    QString lines = TestTrace::While([&] { rs = eds.Get_RS_BySQL("SELECT x FROM T"); });
    ASSERT_TRUE(rs);
    EXPECT_TRUE(lines.contains("classEDS::Get_RS_BySQL\n")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("classEDS:Get_RS_BySQL - Calling OpenDB on database: " + path)) << lines.toStdString();
    EXPECT_FALSE(lines.contains("classEDS:::")) << lines.toStdString();

    classEDS missing;
    missing.Set_sDataSource(dir.filePath("gone.sqlite"));
    lines = TestTrace::While([&] { rs = missing.Get_RS_BySQL("SELECT x FROM T"); });
    EXPECT_FALSE(rs);
    EXPECT_TRUE(lines.contains("Get_RS_BySQL() ERROR - OpenDB() returned failure.  Data source: " + dir.filePath("gone.sqlite")))
        << lines.toStdString();
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_TRUE(dlg.Questions().last().text.startsWith(PtText("ID_CLS_EDS_ERROR_WHILE_GETTING_RECORDSET")))
        << dlg.Questions().last().text.toStdString();
}

// The hourglass is shown while the source opens, and the normal pointer is back before any
// message: the file is a pipe, whose writer looks at the pointer while the open waits on it.
TEST(EDSSqlite, TheHourglassIsShownWhileTheSourceOpens)
{
    ASSERT_TRUE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    std::atomic<int> whileOpening{-1};
    QList<int> whileAsking;
    ScriptedDialogService dlg([&](const DialogQuestion&, const QString&) {
        whileAsking << (QGuiApplication::overrideCursor() ? int(QGuiApplication::overrideCursor()->shape()) : -1);
    });
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QByteArray pipe = QFile::encodeName(dir.filePath("book.xls"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    std::thread writer([&] {
        const int fd = ::open(pipe.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        // The open waits in its read of the file: the pointer is the one it shows meanwhile.
        const QCursor* shown = QGuiApplication::overrideCursor();
        whileOpening = shown ? int(shown->shape()) : -1;
        (void)!::write(fd, "not a workbook", 14);
        ::close(fd);
    });
    classEDS eds;
    eds.Set_nDBType(classEDS::kExcel97);
    const bool opened = eds.OpenDB(QString::fromLocal8Bit(pipe));
    writer.join();
    EXPECT_FALSE(opened);
    EXPECT_EQ(whileOpening.load(), int(Qt::WaitCursor));
    EXPECT_FALSE(whileAsking.isEmpty());
    EXPECT_EQ(whileAsking, QList<int>(whileAsking.size(), -1));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Getting a ready description's source ready traces each step; reconnecting closes and opens
// the source again by its stored name.
TEST(EDSSqlite, PreparingAndReconnectingAreTraced)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("shop.sqlite");
    RunSql(path, "CREATE TABLE T (x INTEGER); INSERT INTO T VALUES (1);");
    classEDS eds;
    eds.AddATable(path, "T", 0, ",", true);
    eds.AddASelectedField("T", "x");
    eds.CloseDB();
    QString lines = TestTrace::While([&] { eds.PrepareThyself(); });
    EXPECT_TRUE(eds.Get_bIsDBOpen());
    const QStringList steps{"classEDS::PrepareThyself() BEGIN", "classEDS::PrepareThyself() Me.IfGoodToGo is TRUE",
                            "classEDS::PrepareThyself() calling Me.OpenDB(" + path + ")",
                            "classEDS::OpenDatabase - sConnect: ", "classEDS::OpenDB - m_wsCurrent.databases.count: 1",
                            "classEDS::PrepareThyself() calling LoadFields()"};
    qsizetype at = 0;
    for (const QString& step : steps) {
        const qsizetype found = lines.indexOf(step, at);
        EXPECT_GE(found, 0) << step.toStdString() << "\n" << lines.toStdString();
        at = std::max(at, found);
    }
    lines = TestTrace::While([&] { eds.ReConnectDB(); });
    EXPECT_TRUE(eds.Get_bIsDBOpen());
    EXPECT_LT(lines.indexOf("classEDS::ReConnectDB"), lines.indexOf("classEDS::CloseDB")) << lines.toStdString();
    EXPECT_LT(lines.indexOf("classEDS::CloseDB"), lines.indexOf("classEDS::OpenDB " + path)) << lines.toStdString();
}

// A statement over wide tables that asks for more columns than the source gives back runs again
// with fewer: a small table keeps all its columns, the wide ones share what is left of 200 by
// their sizes; the caller's statement is the one that ran, and a statement held constant is not.
TEST(EDSSqlite, TooManyColumnsRunsAgainWithFewer)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.sqlite");
    const auto table = [](const char* name, int n) {
        QStringList cols, values;
        for (int i = 1; i <= n; ++i) {
            cols << QStringLiteral("\"%1 %2\" INTEGER").arg(QLatin1String(name)).arg(i);
            values << QString::number(i);
        }
        return QStringLiteral("CREATE TABLE %1 (%2); INSERT INTO %1 VALUES (%3);")
            .arg(QLatin1String(name), cols.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
    };
    RunSql(path, (table("Small", 10) + table("WideA", 1500) + table("WideB", 900)).toUtf8());
    classEDS eds;
    eds.Set_sDataSource(path);
    ASSERT_TRUE(eds.OpenDB(QString(path)));
    QString sql = QStringLiteral("SELECT * FROM Small, WideA, WideB WHERE 1 = 1");
    const std::shared_ptr<source::Recordset> rs = eds.Get_RS_BySQL(sql);
    ASSERT_TRUE(rs) << (dlg.Questions().isEmpty() ? std::string() : dlg.Questions().last().text.toStdString());
    EXPECT_TRUE(dlg.Questions().isEmpty());
    // 1500 / 2400 * 190 = 118.75 and 900 / 2400 * 190 = 71.25.
    ASSERT_EQ(rs->FieldCount(), 10 + 119 + 71);
    EXPECT_EQ(rs->ColumnAt(0).name, "Small 1");
    EXPECT_EQ(rs->ColumnAt(10).name, "WideA 1");
    EXPECT_EQ(rs->ColumnAt(128).name, "WideA 119");
    EXPECT_EQ(rs->ColumnAt(129).name, "WideB 1");
    EXPECT_EQ(rs->ColumnAt(199).name, "WideB 71");
    EXPECT_EQ(Rows(*rs).size(), 1);
    EXPECT_TRUE(sql.startsWith(QStringLiteral("Select \"Small\".\"Small 1\", \"Small\".\"Small 2\", "))) << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral("\"WideB\".\"WideB 71\"  FROM Small, WideA, WideB WHERE 1 = 1")))
        << sql.right(80).toStdString();
    const QString held = QStringLiteral("SELECT * FROM Small, WideA, WideB");
    const std::shared_ptr<source::Recordset> again = eds.Get_RS_BySQL(held);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FieldCount(), 200);
    EXPECT_EQ(held, QStringLiteral("SELECT * FROM Small, WideA, WideB"));
}

TEST(EDSSqlite, PasswordPrompts)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.sqlite");
    {
        jet::Database db = jet::Database::Create(path);
        db.CreateTable("T", {jet::FieldDef{.name = "x", .type = jet::DataType::Long}});
        db.NewPassword("", "s3cret");
    }
    classEDS eds;
    eds.Set_sDataSource(path);
    // First refusal: no message, the prompt; a wrong password: the message, the prompt again.
    dlg.PushText("wrong");
    dlg.Push(ScriptedDialogService::Cancel());
    EXPECT_FALSE(eds.OpenDB(QString(path)));
    EXPECT_TRUE(eds.bPasswordCanceled);
    ASSERT_EQ(dlg.Questions().size(), 3);
    EXPECT_EQ(dlg.Questions()[0].kind, DialogQuestion::Password);
    EXPECT_TRUE(dlg.Questions()[1].text.startsWith("Incorrect password for database: "));
    EXPECT_EQ(eds.Get_sDataSource(), path);
    dlg.Clear();
    dlg.PushText("s3cret");
    EXPECT_TRUE(eds.OpenDB(QString(path)));
    EXPECT_FALSE(eds.bPasswordCanceled);
    // The same source again: the password that worked, no prompt.
    eds.CloseDB();
    dlg.Clear();
    EXPECT_TRUE(eds.OpenDB(QString(path)));
    EXPECT_TRUE(dlg.Questions().isEmpty());
    // "-PW" while printing: tried once; refused, the open ends at once.
    classEDS printing;
    classEDS::SetCommandLinePassword("nope", true);
    EXPECT_FALSE(printing.OpenDB(QString(path)));
    classEDS::SetCommandLinePassword({}, false);
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_EQ(dlg.Questions()[0].kind, DialogQuestion::MsgBox);
}

// The program's password window asks for the source's password: one box, its own help topic.
TEST(EDSSqlite, PasswordWindowOfTheSource)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.sqlite");
    {
        jet::Database db = jet::Database::Create(path);
        db.CreateTable("T", {jet::FieldDef{.name = "x", .type = jet::DataType::Long}});
        db.NewPassword("", "s3cret");
    }
    ScriptedCoreDialogs windows;
    QList<PasswordRequest> asked;
    struct Answer {
        bool ok;
        QString typed;
    };
    QList<Answer> answers{{true, "wrong"}, {true, "s3cret"}};
    windows.password = [&](const PasswordRequest& r) {
        asked << r;
        PasswordResult res;
        const Answer a = answers.takeFirst();
        res.m_bOkSelected = a.ok;
        res.m_sNewPwd = a.typed;
        return res;
    };
    classEDS eds;
    eds.Set_sDataSource(path);
    EXPECT_TRUE(eds.OpenDB(QString(path)));
    ASSERT_EQ(asked.size(), 2);
    for (const PasswordRequest& r : asked) {
        EXPECT_EQ(r.m_sTitle, "Database Password");
        EXPECT_EQ(r.m_nHelpID, 5);
        EXPECT_EQ(r.m_nPasswordMode, 2);
        EXPECT_TRUE(r.m_sOldMatch.isEmpty());
    }
    // Only the refused password brought the message; no prompt of the dialog service.
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_EQ(dlg.Questions()[0].kind, DialogQuestion::MsgBox);
    // Cancel in the window: the open fails as cancelled.
    classEDS other;
    other.Set_sDataSource(path);
    answers = {{false, "s3cret"}};
    asked.clear();
    EXPECT_FALSE(other.OpenDB(QString(path)));
    EXPECT_TRUE(other.bPasswordCanceled);
    EXPECT_EQ(asked.size(), 1);
}

TEST(EDSSqlite, FailedOpensKeepTheSource)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged.sqlite");
    QByteArray bytes("SQLite format 3", 16);
    bytes += QByteArray(4000, '\x5a');
    WriteFile(damaged, bytes);
    classEDS eds;
    eds.Set_sDataSource(damaged);
    EXPECT_FALSE(eds.OpenDB(QString(damaged)));
    EXPECT_EQ(eds.Get_sDataSource(), damaged);
    EXPECT_FALSE(eds.Get_bIsDBOpen());
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_TRUE(dlg.LastQuestion().text.contains("3343"));
    // A missing file names the resolved path.
    dlg.Clear();
    EXPECT_FALSE(eds.OpenDB(QString(dir.filePath("missing.sqlite"))));
    EXPECT_TRUE(dlg.LastQuestion().text.contains(dir.filePath("missing.sqlite")));
    EXPECT_EQ(dlg.LastQuestion().title, "Open Database");
    EXPECT_EQ(eds.Get_sDataSource(), damaged);
}


// A text source lists the files of its folder that end in the extension: the one its data
// source names when that is a file, else the stored one.
TEST(EDSText, TablesOfAFolderByTheExtension)
{
    const struct {
        const char* what;
        const char* source;   // in the folder; "" for the folder itself
        const char* extension;
        QStringList tables;
        const char* extensionAfter;
        const char* recordSource;
    } cases[] = {
        {"the folder, TXT", "", "TXT", {"a#txt", "b#TXT", "dTXT"}, "TXT", ""},
        {"a csv file named", "orders.csv", "TXT", {"c#csv", "my#data#csv", "orders#csv"}, "csv", "orders#csv"},
    };
    for (const auto& c : cases) {
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        QTemporaryDir dir;
        for (const char* f : {"a.txt", "b.TXT", "c.csv", "dTXT", "my.data.csv", "orders.csv"})
            WriteFile(dir.filePath(f), "A,B\n1,2\n");
        classEDS eds;
        eds.Set_nDBType(12);
        eds.sTextFileExtension = c.extension;
        eds.Set_sDataSource(*c.source ? dir.filePath(c.source) : dir.path() + "/");
        ASSERT_TRUE(eds.OpenDB(QString(eds.Get_sDataSource()))) << c.what;
        QStringList tables;
        ASSERT_TRUE(eds.LoadTables(tables)) << c.what;
        EXPECT_EQ(tables, c.tables) << c.what;
        EXPECT_EQ(eds.sTextFileExtension, c.extensionAfter) << c.what;
        EXPECT_EQ(eds.Get_sDataSource(), dir.path() + "/") << c.what;
        EXPECT_EQ(eds.Get_sRecordSource(), c.recordSource) << c.what;
    }
}

}
