/*
 * Checks the COMDB helpers that bracket SQL names, name data types, look up tables and fields, and
 * copy binary fields to files. The naming tests pass a SourceNaming directly or install one
 * through the global SourceNamingProvider, which QuoteSqlName reads when it is given only a name.
 * The copy tests share a fixture: bytes go into a one-row table in memory, are copied by
 * RsFld_SaveToFile or RsFld_GraphicToFile into a temporary file, and are read back for comparison.
 * The fixture also catches message boxes and trace lines, so failures are checked by return code,
 * message and log.
 */
#include "core/COMDB.h"

#include "core/CoreServices.h"
#include "core/classTrace.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/JetError.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace COMDB;

namespace {

// An ODBC source with the given bracket option. The characters in chars matter for option 2, which
// brackets a name only when it contains one of them.
SourceNaming Odbc(int16_t option, const QString& chars = kDefaultODBCBracketCharacters)
{
    return {.nDBType = kDBTypeODBC, .sDataSource = "DSN=x", .nODBCBracketOption = option, .sODBCBracketCharacters = chars};
}

// A source of a given type with the bracket option left at its default; the rows below expect
// brackets for these types whatever the name.
SourceNaming Other(int16_t type)
{
    return {.nDBType = type, .sDataSource = "/data/x.mdb"};
}

// A leading dbo. in any case is written in lower case and stays outside the brackets, so
// "Dbo.Orders" becomes "dbo.[Orders]". A closing bracket inside a bracketed name is doubled: "a]b"
// becomes "[a]]b]". With option 2 and an empty character list even "Order Details" stays bare,
// while option 0 still brackets it. An empty name gives "[]" where brackets are unconditional and
// stays empty under option 0.
TEST(COMDB, QuoteSqlName)
{
    struct Row {
        SourceNaming naming;
        const char* name;
        const char* result;
    };
    const Row rows[] = {
        // The cases of the naming rule (default listed characters).
        {Odbc(0), "Orders", "Orders"},
        {Odbc(0), "DBO.Orders", "dbo.Orders"},
        {Odbc(1), "Orders", "[Orders]"},
        {Odbc(1), "dbo.Orders", "dbo.[Orders]"},
        {Odbc(2), "Orders", "Orders"},
        {Odbc(2), "Order Details", "[Order Details]"},
        {Odbc(2), "Qty2", "[Qty2]"},
        {Odbc(2), "dbo.Order Details", "dbo.[Order Details]"},
        {Other(0), "Orders", "[Orders]"},
        {Other(2), "Orders", "[Orders]"},
        {Other(12), "Dbo.Orders", "dbo.[Orders]"},
        {Other(0), "Dbo.Orders", "dbo.[Orders]"},
        // Option 0 brackets a name that would break the statement bare.
        {Odbc(0), "Order Details", "[Order Details]"},
        {Odbc(0), "2ndAddress", "[2ndAddress]"},
        {Odbc(0), "Unit_Price", "Unit_Price"},
        // Edges.
        {Other(0), "", "[]"},
        {Odbc(0), "", ""},
        {Odbc(1), "dbo.", "dbo.[]"},
        {Odbc(1), "DbO.", "dbo.[]"},
        {Other(3), "DBO.", "dbo.[]"},
        {Other(0), "a]b", "[a]]b]"},
        {Odbc(1), "a]b", "[a]]b]"},
        {Odbc(2, ""), "Order Details", "Order Details"},
        {Odbc(7), "Orders", "Orders"},
    };
    for (const Row& r : rows) {
        // Many rows share a name, so a failure needs the type and option to identify its row.
        SCOPED_TRACE(QStringLiteral("type %1 option %2 '%3'").arg(r.naming.nDBType).arg(r.naming.nODBCBracketOption).arg(r.name).toStdString());
        EXPECT_EQ(QuoteSqlName(r.name, r.naming), QString::fromUtf8(r.result));
    }
}

// The provider is asked on each call, so replacing it takes effect at once. With none set, the
// name is bracketed.
TEST(COMDB, QuoteSqlNameReadsTheCurrentSource)
{
    ::SourceNamingProvider() = [] { return Odbc(1); };
    EXPECT_EQ(QuoteSqlName("Orders"), QStringLiteral("[Orders]"));
    ::SourceNamingProvider() = [] { return Odbc(0); };
    EXPECT_EQ(QuoteSqlName("Orders"), QStringLiteral("Orders"));
    ::SourceNamingProvider() = nullptr;
    EXPECT_EQ(QuoteSqlName("Orders"), QStringLiteral("[Orders]"));
}

TEST(COMDB, HasBracketCharacter)
{
    EXPECT_TRUE(HasBracketCharacter("Qty2", Odbc(2)));
    EXPECT_TRUE(HasBracketCharacter("a b", Odbc(2)));
    EXPECT_FALSE(HasBracketCharacter("Orders", Odbc(2)));
    // The list alone decides: with an empty one, a blank is not special.
    EXPECT_FALSE(HasBracketCharacter("a b", Odbc(2, "")));
    EXPECT_FALSE(HasBracketCharacter("abc", Odbc(2, "ABC")));  // compared with case
}

// Here the database type decides which characters need brackets: the underscore does for type 0
// but not for type 2. A closing bracket alone does not trigger them, so "a]b" is unchanged. Once a
// blank does, it is doubled: "a b]" becomes "[a b]]]". Unlike QuoteSqlName, an empty name stays
// empty.
TEST(COMDB, BracketSpecialName)
{
    struct Row {
        int16_t type;
        const char* name;
        const char* result;
    };
    const Row rows[] = {
        {0, "Order Details", "[Order Details]"},
        {0, "Unit_Price", "[Unit_Price]"},
        {2, "Unit_Price", "Unit_Price"},
        {2, "Net-Weight", "[Net-Weight]"},
        {0, "2ndAddress", "[2ndAddress]"},
        {13, "2ndAddress", "[2ndAddress]"},
        {2, "Orders", "Orders"},
        {0, "", ""},
        {0, "a]b", "a]b"},
        {0, "a b]", "[a b]]]"},
        {5, "Cost$", "[Cost$]"},
        {5, "Cost%", "Cost%"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(BracketSpecialName(r.name, r.type), QString::fromUtf8(r.result)) << r.type << " " << r.name;
    // A data-source text holding "tps" (https, *.tps) changes nothing.
    ::SourceNamingProvider() = [] { return SourceNaming{.nDBType = 0, .sDataSource = "https://host/Orders.tps"}; };
    EXPECT_EQ(BracketSpecialName("Order Details", 0), QStringLiteral("[Order Details]"));
}

// Uses each awkward name as both table and column, so the quoting is proved by statements that run
// and not by comparing text. The list covers blanks, a closing bracket, double quotes and SQL
// keywords.
TEST(COMDB, QuotedNamesRunInSQLite)
{
    jet::Database db = jet::Database::OpenMemory();
    for (const QString& name : {QStringLiteral("Order Details"), QStringLiteral("a]b"), QStringLiteral("say \"hi\""),
                                QStringLiteral("Index"), QStringLiteral("Default"), QStringLiteral("select")}) {
        SCOPED_TRACE(name.toStdString());
        // CreateTable takes the raw name; only names placed in SQL text go through QuoteName.
        db.CreateTable(name, {{.name = name, .type = jet::DataType::Long}});
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (5)").arg(jet::QuoteName(name), jet::QuoteName(name)));
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT %1 FROM %2").arg(jet::QuoteName(name), jet::QuoteName(name)));
        EXPECT_EQ(rs.Fields(0).Value().toInt(), 5);
        // The lookups ignore case, hence the changed case here and in the next check.
        EXPECT_TRUE(DbTableExists(db, name.toUpper()));
        EXPECT_TRUE(RsFieldExists(rs, name.toLower()));
    }
}

TEST(COMDB, DataTypeNames)
{
    // The position in this list is the type number: 4 is Long, 11 is LongBinary. Numbers without a
    // name give an empty string.
    const QStringList expected = {"",     "Boolean", "Byte", "Integer",    "Long", "Currency", "Single", "Double", "Date",
                                  "",     "Text",    "LongBinary", "Memo", "",     "",         "",       ""};
    // Checked apart from the loop because -1 cannot index the list.
    EXPECT_EQ(DataTypeName(-1), QString());
    for (int16_t n = 0; n <= 16; ++n)
        EXPECT_EQ(DataTypeName(n), expected[n]) << n;
    // Only 11 is a long binary; numbers without a name, -1 included, count as not long binary.
    for (int16_t n = -1; n <= 16; ++n)
        EXPECT_EQ(IsNotLongBinary(n), n != 11) << n;
}

// Both lookups answer false, without raising an error, for a database never opened, one already
// closed and a closed record set.
TEST(COMDB, TableAndFieldExistence)
{
    jet::Database closed;
    EXPECT_FALSE(DbTableExists(closed, "Tables"));
    jet::Database db = jet::Database::OpenMemory();
    db.CreateTable("Tables", {{.name = "TableName", .type = jet::DataType::Text, .size = 50}});
    EXPECT_TRUE(DbTableExists(db, "tables"));
    EXPECT_FALSE(DbTableExists(db, "Fields"));
    jet::Recordset rs = db.OpenRecordset("Tables");
    EXPECT_TRUE(RsFieldExists(rs, "TABLENAME"));
    EXPECT_FALSE(RsFieldExists(rs, "FieldCount"));
    rs.Close();
    EXPECT_FALSE(RsFieldExists(rs, "TableName"));
    db.Close();
    EXPECT_FALSE(DbTableExists(db, "Tables"));
}

// Each copy test has a trace log and a scripted dialog service.
class COMDBCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = jet::Database::OpenMemory();
        m_db.CreateTable("P", {{.name = "PictureData", .type = jet::DataType::LongBinary}});
        // The log gets a temporary folder of its own, so TraceLines sees only what the current
        // test wrote.
        m_trace = std::make_unique<classTrace>(m_logDir.path(), false);
        // The global only points at the object; m_trace owns it.
        g_Trace = m_trace.get();
        m_trace->SetLogging(true);
    }
    void TearDown() override { m_trace.reset(); }
    // The trace lines written so far, without their time stamps.
    QStringList TraceLines() const
    {
        QFile f(m_trace->LogFilePath(1));
        f.open(QIODevice::ReadOnly);
        QStringList lines;
        for (const QByteArray& line : f.readAll().split('\n')) {
            // Cuts at the first " - ", three characters long, so a later dash in the message is
            // kept. Lines without the separator are skipped.
            const int dash = line.indexOf(" - ");
            if (dash >= 0)
                lines.append(QString::fromUtf8(line.mid(dash + 3)));
        }
        return lines;
    }
    // A record set standing on a row that holds `bytes` (Null when empty).
    jet::Recordset Row(const QByteArray& bytes)
    {
        // Emptied first, so the snapshot opened at the end stands on the row just added.
        m_db.Execute("DELETE FROM P");
        jet::Recordset add = m_db.OpenRecordset("P");
        add.AddNew();
        if (!bytes.isEmpty())
            add["PictureData"] = bytes;
        add.Update();
        return m_db.OpenRecordset("P", jet::RecordsetType::Snapshot);
    }
    // A new empty file.
    QString Target()
    {
        const QString path = m_dir.filePath(QStringLiteral("vtb%1.tmp").arg(m_nFiles++));
        QFile f(path);
        // Opening for writing creates the file, and the QFile destructor closes it on return.
        f.open(QIODevice::WriteOnly);
        return path;
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Makes repeatable test data whose cycle of 251 bytes does not divide the 16384-byte chunk
    // size. Byte 0 is 7 and byte 16384 is 138, so a repeated or misplaced chunk shows up in the
    // comparison.
    static QByteArray Pattern(int size)
    {
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[i] = char((i * 31 + 7) % 251);
        // Guarantees that the pattern holds no bitmap header by chance, so that the only one
        // present is the one a test puts there.
        b.replace("BM", "bm");
        return b;
    }
    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
    ScriptedDialogService m_dialogs;
    // Declared after m_dialogs because it takes its address, and therefore also destroyed before
    // it.
    ScopedDialogService m_scope{&m_dialogs};
    std::unique_ptr<classTrace> m_trace;
    jet::Database m_db;
    int m_nFiles = 0;
};

TEST_F(COMDBCopy, SaveToFileCopiesEveryByte)
{
    // One byte, then just below, at and just above one chunk of 16384, and last two full chunks
    // plus 7232 bytes.
    for (int size : {1, 16383, 16384, 16385, 40000}) {
        SCOPED_TRACE(size);
        const QByteArray data = Pattern(size);
        jet::Recordset rs = Row(data);
        const QString path = Target();
        EXPECT_EQ(RsFld_SaveToFile(rs["PictureData"], path, false), 0);
        EXPECT_EQ(Read(path), data);
    }
}

// An empty field gives 1 and a trace line on each call; the last argument decides only whether a
// message box appears as well.
TEST_F(COMDBCopy, EmptyFieldReturnsOneAndShowsWhenAsked)
{
    ScriptedDialogService& dialogs = m_dialogs;
    jet::Recordset rs = Row({});
    EXPECT_EQ(RsFld_SaveToFile(rs["PictureData"], Target(), false), 1);
    EXPECT_EQ(RsFld_GraphicToFile(rs["PictureData"], Target(), 120, false), 1);
    // Checked before the call that asks for the message, to show that the first two stayed silent.
    EXPECT_TRUE(dialogs.Questions().isEmpty());
    EXPECT_EQ(RsFld_SaveToFile(rs["PictureData"], Target(), true), 1);
    ASSERT_EQ(dialogs.Questions().size(), 1);
    EXPECT_EQ(dialogs.LastQuestion().text,
              QStringLiteral("Error: Database Field contains a field size of less than 1.  Field Name is: PictureData"));
    EXPECT_EQ(dialogs.LastQuestion().buttons, Vb::vbOKOnly);
    EXPECT_EQ(TraceLines(), (QStringList{"COMDB::RsFld_SaveToFile() ERROR, FieldSize less than 1 for field 'PictureData'",
                                         "COMDB::RsFld_GraphicToFile() ERROR, FieldSize less than 1 for field 'PictureData'",
                                         "COMDB::RsFld_SaveToFile() ERROR, FieldSize less than 1 for field 'PictureData'"}));
}

// Three calls leave only two lines. A scan of 120 finds the header at byte 78, a scan length of
// 16384 skips the search and says so, and a scan of 50 stops short of the header and logs nothing.
TEST_F(COMDBCopy, GraphicToFileTracesWhatItFound)
{
    QByteArray data = Pattern(300);
    data[78] = 'B';
    data[79] = 'M';
    jet::Recordset rs = Row(data);
    ASSERT_EQ(RsFld_GraphicToFile(rs["PictureData"], Target(), 120, false), 0);
    ASSERT_EQ(RsFld_GraphicToFile(rs["PictureData"], Target(), 16384, false), 0);
    ASSERT_EQ(RsFld_GraphicToFile(rs["PictureData"], Target(), 50, false), 0);
    EXPECT_EQ(TraceLines(), (QStringList{"COMDB::RsFld_GraphicToFile() found bitmap 'BM' header at byte 78",
                                         "COMDB::RsFld_GraphicToFile() Length of data <= 16384 bytes, therefore we "
                                         "won't look for the 'BM' bitmap formatted header."}));
}

// Bytes before a "BM" found within the scan length are dropped; otherwise the field is copied
// whole. The scan limits where the B may stand: with a scan of 120, a B at byte 119 counts
// although its M is at byte 120. A field shorter than the scan is searched to its end, so 58 bytes
// with the header at 40 leave 18.
TEST_F(COMDBCopy, GraphicToFileDropsAWrapperBeforeTheBitmap)
{
    struct Case {
        const char* what;
        int headerAt;    // where "BM" is put, -1 for nowhere
        int16_t scan;
        int size;
        int dropped;     // bytes expected to be dropped
    };
    const Case cases[] = {
        {"header at 0", 0, 120, 1000, 0},
        {"header at 78", 78, 120, 1000, 78},
        {"header at 150, beyond the scan", 150, 120, 1000, 0},
        {"header in the second chunk", 16384 + 10, 120, 20000, 0},
        {"header at the last scanned byte", 119, 120, 1000, 119},
        {"no header", -1, 120, 1000, 0},
        {"scan of the whole chunk is skipped", 78, 16384, 1000, 0},
        {"field shorter than the scan", 40, 120, 58, 40},
        {"two-byte field", 0, 120, 2, 0},
        {"one-byte field", -1, 120, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray data = Pattern(c.size);
        if (c.headerAt >= 0) {
            data[c.headerAt] = 'B';
            data[c.headerAt + 1] = 'M';
        }
        jet::Recordset rs = Row(data);
        const QString path = Target();
        EXPECT_EQ(RsFld_GraphicToFile(rs["PictureData"], path, c.scan, false), 0);
        // With dropped at 0, mid returns all the data, so the same check covers the rows that
        // expect a full copy.
        EXPECT_EQ(Read(path), data.mid(c.dropped));
    }
}

// Runs the whole path with a real bitmap behind 78 filler bytes. The filler is all 0x11, so it
// cannot contain "BM" itself.
TEST_F(COMDBCopy, WrappedBitmapBecomesAPictureQImageReads)
{
    QImage image(13, 7, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    const QByteArray wrapped = QByteArray(78, '\x11') + bmp;
    jet::Recordset rs = Row(wrapped);
    const QString path = Target();
    ASSERT_EQ(RsFld_GraphicToFile(rs["PictureData"], path, 120, false), 0);
    // The format is named because the target file ends in .tmp.
    QImage back(path, "BMP");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), image.size());
    // BMP keeps these colours exactly, so the pixel can be compared without a tolerance.
    EXPECT_EQ(back.pixelColor(3, 3), QColor(10, 200, 30));
}

// Covers a missing folder, a path that is itself a folder and, where /dev/full exists, a file that
// opens but refuses the data. That last case reaches errors that appear only on writing.
TEST_F(COMDBCopy, AFileThatCannotBeWrittenIsAFailure)
{
    ScriptedDialogService& dialogs = m_dialogs;
    jet::Recordset rs = Row(Pattern(100));
    EXPECT_NE(RsFld_SaveToFile(rs["PictureData"], m_dir.filePath("no/such/folder/x.bmp"), false), 0);
    EXPECT_NE(RsFld_GraphicToFile(rs["PictureData"], m_dir.path(), 120, false), 0);
    if (QFile::exists("/dev/full")) {
        EXPECT_NE(RsFld_SaveToFile(rs["PictureData"], "/dev/full", false), 0);
    }
    // Reported in the standard way, shown and traced.
    ASSERT_FALSE(dialogs.Questions().isEmpty());
    // These messages appear although the calls passed false: that flag silences the empty-field
    // message, not real failures. The order of the questions follows the order of the calls above.
    EXPECT_TRUE(dialogs.Questions().first().text.startsWith(QStringLiteral("SystemError=75 ")));
    EXPECT_TRUE(dialogs.Questions().first().text.endsWith(QStringLiteral("[Details: COMDB::RsFld_SaveToFile()]")));
    EXPECT_TRUE(dialogs.Questions().at(1).text.endsWith(QStringLiteral("[Details: COMDB::RsFld_GraphicToFile()]")));
    EXPECT_TRUE(TraceLines().join('\n').contains(QStringLiteral("SystemError=75")));
}

// Taking the field from a record set without rows is allowed; the failure comes from the copy,
// which returns the error code and reports it as 3021.
TEST_F(COMDBCopy, AFieldWithoutACurrentRowIsAFailure)
{
    m_db.Execute("DELETE FROM P");
    jet::Recordset rs = m_db.OpenRecordset("P");
    EXPECT_EQ(RsFld_SaveToFile(rs["PictureData"], Target(), false), jet::err::kNoCurrentRecord);
    ASSERT_EQ(m_dialogs.Questions().size(), 1);
    EXPECT_TRUE(m_dialogs.LastQuestion().text.startsWith(QStringLiteral("SystemError=3021 No current record.")));
}

TEST(COMDB, CatalogueTexts)
{
    // Compared in full, so a change to the wording, or to the two blanks between the sentences,
    // fails here.
    EXPECT_EQ(Access97PermissionsMsg(),
              QStringLiteral("If this is an Access97 database, read permissions may need to be enabled for this table.  "
                             "They can be found under the 'Tools|Security' menu in Access97"));
    EXPECT_EQ(QuickBooksTypeName(), QStringLiteral("QuickBooks® 2002 and later"));
}

}
