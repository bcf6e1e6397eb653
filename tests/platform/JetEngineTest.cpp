// The engine behaviour that the program's tables rely on, one row per rule.

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "tests/platform/JetTestUtil.h"

#include <QDateTime>

#include <limits>

using namespace jet;
using jettest::ErrorOf;

namespace {

// One field per data type, plus text and memo fields that differ in whether they accept an empty
// string. The order matters: TableDefinitionsReadBackAsDeclared looks fields up by their index in
// this list. The size of 5 for sName is what the too-long assignments are measured against.
QList<FieldDef> AllTypes()
{
    return {
        {.name = "bFlag", .type = DataType::Boolean},
        {.name = "nByte", .type = DataType::Byte},
        {.name = "nInt", .type = DataType::Integer},
        {.name = "lLong", .type = DataType::Long},
        {.name = "cMoney", .type = DataType::Currency},
        {.name = "fSingle", .type = DataType::Single},
        {.name = "dDouble", .type = DataType::Double},
        {.name = "tDate", .type = DataType::Date},
        {.name = "sName", .type = DataType::Text, .size = 5},
        {.name = "sAny", .type = DataType::Text, .size = 40, .allowZeroLength = true},
        {.name = "sMemo", .type = DataType::Memo, .allowZeroLength = true},
        {.name = "sMemoNZ", .type = DataType::Memo},
        {.name = "PictureData", .type = DataType::LongBinary},
    };
}

// Gives each test a new database with the empty table T. As a member of the derived class, m_db is
// destroyed before the Folder base.
class JetEngine : public jettest::Folder {
protected:
    void SetUp() override
    {
        m_db = Database::Create(Path("t.lab"));
        m_db.CreateTable("T", AllTypes());
    }
    // Adds a row with one field set and returns what that field reads back.
    QVariant RoundTrip(const QString& field, const QVariant& value)
    {
        // Emptying the table first makes the added row the only one, so the snapshot opens on it
        // without any move.
        m_db.Execute("DELETE FROM T");
        Recordset rs = m_db.OpenRecordset("T", RecordsetType::Dynaset);
        rs.AddNew();
        rs.Fields(field) = value;
        rs.Update();
        rs.Close();
        // The value is read through a new record set, so it comes from the table and not from the
        // edit buffer of the set that wrote it.
        Recordset back = m_db.OpenRecordset("T", RecordsetType::Snapshot);
        return back.Fields(field).Value();
    }
    Database m_db;
};

TEST_F(JetEngine, ValuesReadBackInTheFieldsType)
{
    struct Row {
        const char* field;
        QVariant in;
        QMetaType::Type type;
        QVariant out;
    };
    // A leap day with a time to the second, so that a date losing its time or slipping by a day
    // would show.
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 7));
    // Values come back in the field's own type whatever type went in. Booleans are -1 or 0 in a
    // 16-bit integer, and any nonzero number counts as true, so 5 gives -1. Byte also reads as 16
    // bits. Currency keeps four decimals: 1.23456 becomes 1.2346. An empty string stays a string
    // in sAny, distinct from the null of the last row.
    const Row rows[] = {
        {"bFlag", true, QMetaType::Short, QVariant::fromValue<int16_t>(-1)},
        {"bFlag", false, QMetaType::Short, QVariant::fromValue<int16_t>(0)},
        {"bFlag", 5, QMetaType::Short, QVariant::fromValue<int16_t>(-1)},
        {"bFlag", QStringLiteral("True"), QMetaType::Short, QVariant::fromValue<int16_t>(-1)},
        {"nByte", 255, QMetaType::Short, QVariant::fromValue<int16_t>(255)},
        {"nInt", -32768, QMetaType::Short, QVariant::fromValue<int16_t>(-32768)},
        {"nInt", 2.5, QMetaType::Short, QVariant::fromValue<int16_t>(2)},   // half to even, as VB
        {"nInt", 3.5, QMetaType::Short, QVariant::fromValue<int16_t>(4)},
        {"nInt", QStringLiteral("12"), QMetaType::Short, QVariant::fromValue<int16_t>(12)},
        {"lLong", 2147483647, QMetaType::Int, QVariant::fromValue<int32_t>(2147483647)},
        {"cMoney", 1.23456, QMetaType::Double, 1.2346},
        {"fSingle", 0.1, QMetaType::Float, QVariant::fromValue<float>(0.1f)},
        {"fSingle", 0.02f, QMetaType::Float, QVariant::fromValue<float>(0.02f)},
        {"dDouble", 0.1, QMetaType::Double, 0.1},
        {"tDate", when, QMetaType::QDateTime, when},
        {"tDate", QDate(1999, 12, 31), QMetaType::QDateTime, QDateTime(QDate(1999, 12, 31), QTime(0, 0))},
        {"sName", QStringLiteral("007"), QMetaType::QString, QStringLiteral("007")},
        {"sName", 42, QMetaType::QString, QStringLiteral("42")},
        {"sName", QStringLiteral("12345"), QMetaType::QString, QStringLiteral("12345")},
        {"sAny", QString(""), QMetaType::QString, QString("")},
        {"sMemo", QString(70000, QLatin1Char('x')), QMetaType::QString, QString(70000, QLatin1Char('x'))},
        {"PictureData", QByteArray("\x00\x01BM", 4), QMetaType::QByteArray, QByteArray("\x00\x01BM", 4)},
        {"sAny", QVariant(), QMetaType::UnknownType, QVariant()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + " <- " + r.in.toString().left(20).toStdString());
        const QVariant v = RoundTrip(r.field, r.in);
        // The type is checked on its own because comparing two QVariants converts between number
        // types: a 16-bit 7 and a 32-bit 7 compare equal.
        EXPECT_EQ(v.typeId(), int(r.type));
        EXPECT_EQ(v, r.out);
    }
}

TEST_F(JetEngine, AssignmentsTheEngineRefuses)
{
    struct Row {
        const char* field;
        QVariant in;
        int32_t error;
    };
    // The numeric rows lie just past the limits: 255 is the largest Byte, 32767 the largest
    // Integer and 2147483647 the largest Long, while 1e39 exceeds a float's maximum of about
    // 3.4e38. An empty string breaks two different rules: a text field that does not allow it
    // reports the zero length, a number field a failed conversion.
    const Row rows[] = {
        {"sName", QStringLiteral("123456"), err::kFieldTooSmall},
        {"sName", QString(""), err::kZeroLength},
        {"sMemoNZ", QString(""), err::kZeroLength},
        {"nByte", 256, err::kNumericOverflow},
        {"nByte", -1, err::kNumericOverflow},
        {"nInt", 32768, err::kNumericOverflow},
        {"lLong", 2147483648.0, err::kNumericOverflow},
        {"fSingle", 1e39, err::kNumericOverflow},
        {"fSingle", std::numeric_limits<double>::infinity(), err::kNumericOverflow},
        {"dDouble", -std::numeric_limits<double>::infinity(), err::kNumericOverflow},
        {"nInt", QStringLiteral("abc"), err::kConversion},
        {"tDate", QStringLiteral("not a date"), err::kConversion},
        {"lLong", QString(""), err::kConversion},
    };
    // One added row stays open for the whole table and is not updated, so each error has to come
    // from the assignment itself. It also shows that a refused value leaves the set ready for the
    // next assignment.
    Recordset rs = m_db.OpenRecordset("T", RecordsetType::Dynaset);
    rs.AddNew();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + " <- " + r.in.toString().toStdString());
        EXPECT_EQ(ErrorOf([&] { rs.Fields(r.field) = r.in; }), r.error);
    }
}

// A value put into a file by other means that its field's type cannot hold raises when it is
// read: it never wraps (32768 to -32768) or turns into 0 ("abc", 1e308).
TEST_F(JetEngine, StoredValuesThatDoNotFitTheirFieldRaiseWhenRead)
{
    struct Row {
        const char* field;
        const char* sql;   // the stored value as an SQL literal
        int32_t error;     // 0: reads back as `out`
        QVariant out;
    };
    // The rows with 0 fix what is still accepted: text that holds a number, even with blanks
    // around it, fractions rounded half to even (2.5 to 2) and any nonzero flag. SQLite reads
    // 1e999 as infinity, which not even a Double field takes. Text with a decimal comma is no
    // number.
    const Row rows[] = {
        {"nInt", "32768", err::kNumericOverflow, {}},
        {"nInt", "-32769", err::kNumericOverflow, {}},
        {"nInt", "'abc'", err::kConversion, {}},
        {"nInt", "1e308", err::kNumericOverflow, {}},
        {"nInt", "X'0102'", err::kConversion, {}},
        {"nByte", "256", err::kNumericOverflow, {}},
        {"lLong", "2147483648", err::kNumericOverflow, {}},
        {"fSingle", "1e308", err::kNumericOverflow, {}},
        {"fSingle", "-1e999", err::kNumericOverflow, {}},
        {"dDouble", "1e999", err::kNumericOverflow, {}},
        {"dDouble", "'abc'", err::kConversion, {}},
        {"cMoney", "'1,5'", err::kConversion, {}},
        {"bFlag", "'yes'", err::kConversion, {}},
        {"nInt", "-32768", 0, QVariant::fromValue<int16_t>(-32768)},
        {"nInt", "' 12 '", 0, QVariant::fromValue<int16_t>(12)},
        {"nInt", "2.5", 0, QVariant::fromValue<int16_t>(2)},
        {"lLong", "'-7'", 0, QVariant::fromValue<int32_t>(-7)},
        {"fSingle", "0.5", 0, QVariant::fromValue<float>(0.5f)},
        {"dDouble", "1e308", 0, 1e308},
        {"bFlag", "2", 0, QVariant::fromValue<int16_t>(-1)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + " = " + r.sql);
        m_db.Execute("DELETE FROM T");
        // The value goes in as part of an SQL statement and so bypasses the checks made when a
        // field is assigned.
        m_db.Execute(QStringLiteral("INSERT INTO T (\"%1\") VALUES (%2)").arg(QLatin1String(r.field), QLatin1String(r.sql)));
        for (RecordsetType type : {RecordsetType::Snapshot, RecordsetType::Dynaset}) {
            QVariant got;
            // Opening the set and reading the field are both inside the call, so the test does not
            // fix which of the two raises. Both kinds of record set have to report the same error.
            EXPECT_EQ(ErrorOf([&] {
                          Recordset rs = m_db.OpenRecordset("T", type);
                          got = rs.Fields(r.field).Value();
                      }),
                      r.error);
            if (r.error == 0) {
                EXPECT_EQ(got.typeId(), r.out.typeId());
                EXPECT_EQ(got, r.out);
            }
        }
    }
}

TEST_F(JetEngine, RowsComeBackInInsertionOrder)
{
    // The names are in no sorted order, so a set that came back sorted by text would not pass.
    const QStringList names = {"zeta", "alpha", "mid", "beta", "omega"};
    Recordset rs = m_db.OpenRecordset("T", RecordsetType::Dynaset);
    for (const QString& n : names) {
        rs.AddNew();
        rs["sAny"] = n;
        rs.Update();
    }
    rs.Close();
    QStringList seen;
    Recordset back = m_db.OpenRecordset("T", RecordsetType::Snapshot);
    while (!back.Eof()) {
        seen.append(back["sAny"].Value().toString());
        back.MoveNext();
    }
    EXPECT_EQ(seen, names);
}

// Case is ignored in three places: comparing stored text, looking up a table and looking up a
// field. The stored spelling is kept, so the match on "WIDGET" returns "Widget".
TEST_F(JetEngine, TextComparesWithoutCase)
{
    m_db.Execute("INSERT INTO T (\"sAny\") VALUES (?)", {QStringLiteral("Widget")});
    Recordset rs = m_db.OpenRecordset("SELECT * FROM T WHERE sAny = ?", RecordsetType::Snapshot, 0, {QStringLiteral("WIDGET")});
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(m_db.TableExists("t"));
    EXPECT_EQ(rs.Fields("SANY").Value().toString(), QStringLiteral("Widget"));
}

TEST_F(JetEngine, UnsetColumnsAreNullAndMissingFieldsRaise)
{
    Recordset rs = m_db.OpenRecordset("T", RecordsetType::Dynaset);
    rs.AddNew();
    rs["nInt"] = 7;
    rs.Update();
    rs.Close();
    Recordset back = m_db.OpenRecordset("T", RecordsetType::Snapshot);
    for (const FieldDef& f : AllTypes()) {
        // A column that was not set is null for every type, Boolean included, so a caller that
        // needs False has to handle null itself.
        if (f.name != QLatin1String("nInt")) {
            EXPECT_TRUE(back.Fields(f.name).IsNull()) << f.name.toStdString();
        }
    }
    EXPECT_EQ(ErrorOf([&] { back.Fields("NoSuchColumn"); }), err::kItemNotFound);
    // FieldIndex is the way to ask whether a column exists: it answers -1 where Fields raises. A
    // number beyond the last field raises the same error as an unknown name.
    EXPECT_EQ(back.FieldIndex("NoSuchColumn"), -1);
    EXPECT_EQ(ErrorOf([&] { back.Fields(99); }), err::kItemNotFound);
}

TEST_F(JetEngine, BooleansAreStoredAsMinusOne)
{
    Recordset rs = m_db.OpenRecordset("T", RecordsetType::Dynaset);
    rs.AddNew();
    rs["bFlag"] = true;
    rs.Update();
    rs.Close();
    // Adding 0 makes the column an expression, so it is not read as a Boolean field. Read
    // directly, any nonzero number would show as -1 and hide what was stored.
    Recordset raw = m_db.OpenRecordset("SELECT bFlag + 0 AS raw FROM T", RecordsetType::Snapshot);
    EXPECT_EQ(raw["raw"].Value().toInt(), -1);
}

TEST_F(JetEngine, TableDefinitionsReadBackAsDeclared)
{
    const TableDef def = m_db.GetTableDef("t");
    EXPECT_EQ(def.name, QStringLiteral("T"));
    ASSERT_EQ(def.fields.size(), AllTypes().size());
    struct Row {
        int index;
        DataType type;
        int32_t size;
        bool azl;
    };
    // Text reports its declared size and the number types their width in bytes, while Memo and
    // LongBinary, which have no fixed length, report 0. Positions count from 0.
    const Row rows[] = {
        {0, DataType::Boolean, 1, false}, {1, DataType::Byte, 1, false},    {2, DataType::Integer, 2, false},
        {3, DataType::Long, 4, false},    {4, DataType::Currency, 8, false}, {5, DataType::Single, 4, false},
        {6, DataType::Double, 8, false},  {7, DataType::Date, 8, false},     {8, DataType::Text, 5, false},
        {9, DataType::Text, 40, true},    {10, DataType::Memo, 0, true},     {12, DataType::LongBinary, 0, false},
    };
    for (const Row& r : rows) {
        const FieldDef& f = def.fields[r.index];
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_EQ(f.type, r.type);
        EXPECT_EQ(f.EffectiveSize(), r.size);
        EXPECT_EQ(f.allowZeroLength, r.azl);
        EXPECT_EQ(f.ordinalPosition, r.index);
    }
    // The record set's fields say the same.
    Recordset rs = m_db.OpenRecordset("T");
    EXPECT_EQ(rs.Fields("sName").Type(), dbText);
    EXPECT_EQ(rs.Fields("sName").Size(), 5);
    EXPECT_EQ(rs.Fields("fSingle").Type(), dbSingle);
    EXPECT_EQ(rs.Fields("sName").SourceTable(), QStringLiteral("T"));
    // The layer's own table is listed as a system table, not as a user table.
    EXPECT_FALSE(m_db.TableNames().contains("MSysJetFields"));
    bool systemSeen = false;
    // TableDefs includes system tables, unlike TableNames. The mask is compared with the whole
    // constant, so a table that has just part of its bits set does not count.
    for (const TableDef& t : m_db.TableDefs())
        systemSeen |= t.name == QLatin1String("MSysJetFields") && (t.attributes & dbSystemObject) == dbSystemObject;
    EXPECT_TRUE(systemSeen);
}

TEST_F(JetEngine, KeywordNamesAreQuoted)
{
    // Index and Default are SQL keywords, and the third name contains quote marks, which must be
    // doubled inside a quoted name. Creating, adding and reading all have to quote the names for
    // this test to pass.
    m_db.CreateTable("FSCriteria", {{.name = "Index", .type = DataType::Integer}, {.name = "Default", .type = DataType::Text, .size = 10},
                                    {.name = "a \"quoted\" name", .type = DataType::Long}});
    Recordset rs = m_db.OpenRecordset("FSCriteria", RecordsetType::Dynaset);
    rs.AddNew();
    rs["Index"] = 1;
    rs["Default"] = "x";
    rs["a \"quoted\" name"] = 3;
    rs.Update();
    rs.Close();
    Recordset q = m_db.OpenRecordset("SELECT * FROM FSCriteria WHERE \"Index\" = 1", RecordsetType::Snapshot);
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q["a \"quoted\" name"].Value().toInt(), 3);
    m_db.DropTable("fscriteria");
    EXPECT_FALSE(m_db.TableExists("FSCriteria"));
}

// Walks one set of the rows 1, 2, 3, 4 through moves, edits and a delete. Row 3 becomes 30 and row
// 1 is deleted, which leaves 2, 30, 4; each step below depends on where the one before left the
// cursor.
TEST_F(JetEngine, CursorMovesEditsAndDeletes)
{
    for (int i = 1; i <= 4; ++i)
        m_db.Execute("INSERT INTO T (lLong) VALUES (?)", {i});
    Recordset rs = m_db.OpenRecordset("T", RecordsetType::Dynaset);
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.MoveLast();
    EXPECT_EQ(rs["lLong"].Value().toInt(), 4);
    rs.MovePrevious();
    EXPECT_EQ(rs["lLong"].Value().toInt(), 3);
    // Positions count from 0, so the third row is at 2.
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.Edit();
    rs["lLong"] = 30;
    EXPECT_EQ(rs["lLong"].Value().toInt(), 30);  // the edited value shows before Update
    rs.Update();
    rs.MoveFirst();
    rs.Delete();
    // Deleting does not move the cursor: it stays on the removed row, whose fields raise until a
    // move. MoveNext then lands on row 2, and going back from there reaches Bof because the
    // deleted row is skipped.
    EXPECT_EQ(ErrorOf([&] { rs["lLong"].Value(); }), err::kRecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(rs["lLong"].Value().toInt(), 2);
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    // From before the first row, the first step reaches row 2 and the second reaches 30.
    rs.Move(2);
    EXPECT_EQ(rs["lLong"].Value().toInt(), 30);
    rs.Edit();
    rs["lLong"] = 99;
    rs.CancelUpdate();
    EXPECT_EQ(rs["lLong"].Value().toInt(), 30);
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    // Stepping from the last row to Eof is allowed, but moving on from Eof raises, so loops must
    // test Eof before they move.
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), err::kNoCurrentRecord);
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.Close();
    Recordset back = m_db.OpenRecordset("SELECT lLong FROM T", RecordsetType::Snapshot);
    QList<int> values;
    for (; !back.Eof(); back.MoveNext())
        values.append(back[QStringLiteral("lLong")].Value().toInt());
    EXPECT_EQ(values, (QList<int>{2, 30, 4}));
}

TEST_F(JetEngine, ChunksOfMemoAndBinaryFields)
{
    QByteArray picture;
    // Since 7 is odd, the pattern runs through all 256 byte values, zero included, so data cut at
    // a null byte or treated as text would not match.
    for (int i = 0; i < 40000; ++i)
        picture.append(char(i * 7));
    const QString text = QStringLiteral("Grüße, 日本 ") + QString(20000, QLatin1Char('z'));
    const QByteArray utf8 = text.toUtf8();
    Recordset rs = m_db.OpenRecordset("T", RecordsetType::Dynaset);
    rs.AddNew();
    // 40000 bytes go in as chunks of 16384, 16384 and 7232; mid returns just what is left for the
    // last one.
    for (int off = 0; off < picture.size(); off += 16384)
        rs["PictureData"].AppendChunk(picture.mid(off, 16384));
    // Split the memo's bytes inside a multi-byte character.
    rs["sMemo"].AppendChunk(utf8.left(3));
    // The text starts with the bytes 47 72 C3 BC, so the first chunk ends after C3, halfway
    // through the "ü". Decoding each chunk by itself would spoil that character; the bytes have to
    // be joined first.
    rs["sMemo"].AppendChunk(utf8.mid(3));
    rs.Update();
    rs.Close();
    Recordset back = m_db.OpenRecordset("T", RecordsetType::Snapshot);
    EXPECT_EQ(back["PictureData"].FieldSize(), picture.size());
    QByteArray joined;
    for (int off = 0; off < back["PictureData"].FieldSize(); off += 16384)
        joined += back["PictureData"].GetChunk(off, 16384);
    EXPECT_EQ(joined, picture);
    EXPECT_EQ(back["sMemo"].Value().toString(), text);
    // The size of a memo is its length in UTF-8 bytes, not in characters, so it can be larger than
    // the length of the string. A null field has size 0.
    EXPECT_EQ(back["sMemo"].FieldSize(), utf8.size());
    EXPECT_EQ(back["sName"].FieldSize(), 0);
}

TEST_F(JetEngine, StatementsOverOneTableCanBeEdited)
{
    m_db.Execute("INSERT INTO T (lLong, sAny) VALUES (1, 'a'), (2, 'b'), (3, 'c')");
    // Sorted downwards and limited to two, the set holds rows 3 and 2 and starts on 3. It remains
    // editable because each result row still stands for one row of T, and the alias leads back to
    // its source column, from which it also takes the size of 40.
    Recordset rs = m_db.OpenRecordset("SELECT TOP 2 sAny AS Label, lLong FROM [T] ORDER BY lLong DESC", RecordsetType::Dynaset);
    EXPECT_TRUE(rs.Updatable());
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs["Label"].SourceField(), QStringLiteral("sAny"));
    EXPECT_EQ(rs["Label"].SourceTable(), QStringLiteral("T"));
    EXPECT_EQ(rs["Label"].Size(), 40);
    rs.Edit();
    rs["Label"] = "changed";
    rs.Update();
    rs.Close();
    // The edit made under the alias must arrive in sAny of the row with lLong 3.
    Recordset check = m_db.OpenRecordset("SELECT sAny FROM T WHERE lLong = 3", RecordsetType::Snapshot);
    EXPECT_EQ(check["sAny"].Value().toString(), QStringLiteral("changed"));
    // An aggregate is read-only and gets its type from its values.
    Recordset count = m_db.OpenRecordset("SELECT count(*) AS n FROM T");
    EXPECT_FALSE(count.Updatable());
    EXPECT_EQ(count["n"].Value().toInt(), 3);
    EXPECT_EQ(count["n"].Type(), dbLong);
    EXPECT_EQ(ErrorOf([&] { count.Edit(); }), err::kReadOnly);
}

TEST_F(JetEngine, AssigningAFieldCopiesItsValue)
{
    m_db.Execute("INSERT INTO T (lLong, nInt) VALUES (41, 7)");
    Recordset rs = m_db.OpenRecordset("T");
    rs.Edit();
    // Both sides have the same type, so C++ picks the copy assignment of that type here. It has to
    // store the value of the right-hand field in the left one and leave the field on the right as
    // it was.
    rs["nInt"] = rs["lLong"];
    rs.Update();
    EXPECT_EQ(rs["nInt"].Value().toInt(), 41);
    EXPECT_EQ(rs["lLong"].Value().toInt(), 41);
}

TEST_F(JetEngine, OldTablesGetNewFields)
{
    m_db.Execute("INSERT INTO T (lLong) VALUES (1)");
    // The table already has a row when the fields are added, and that row reads as null in them.
    // Names must be unique without regard to case, so SEXTRA clashes with sExtra.
    m_db.AddField("T", {.name = "bWarn_PageMargin", .type = DataType::Boolean});
    m_db.AddField("T", {.name = "sExtra", .type = DataType::Text, .size = 3});
    EXPECT_EQ(ErrorOf([&] { m_db.AddField("T", {.name = "SEXTRA", .type = DataType::Long}); }), err::kFieldDefinedTwice);
    Recordset rs = m_db.OpenRecordset("T");
    EXPECT_TRUE(rs["bWarn_PageMargin"].IsNull());
    EXPECT_EQ(rs["sExtra"].Size(), 3);
    rs.Edit();
    // The declared size applies to an added field as well. The refused value does not end the
    // edit: the next assignment and the Update still go through.
    EXPECT_EQ(ErrorOf([&] { rs["sExtra"] = "abcd"; }), err::kFieldTooSmall);
    rs["bWarn_PageMargin"] = true;
    rs.Update();
    EXPECT_EQ(rs["bWarn_PageMargin"].Value().toInt(), -1);
}

TEST_F(JetEngine, ViewsStandForQueries)
{
    m_db.Execute("INSERT INTO T (lLong) VALUES (5), (6)");
    m_db.Execute("CREATE VIEW Big AS SELECT lLong FROM T WHERE lLong > 5");
    EXPECT_EQ(m_db.QueryNames(), QStringList{"Big"});
    // A view answers to TableExists and opens by name like a table, but QueryNames lists it and
    // its rows can't be added to.
    EXPECT_TRUE(m_db.TableExists("big"));
    Recordset rs = m_db.OpenRecordset("Big");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["lLong"].Value().toInt(), 6);
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), err::kReadOnly);
}

TEST_F(JetEngine, TopBecomesALimit)
{
    m_db.Execute("INSERT INTO T (lLong, sAny) VALUES (1, 'a'), (2, 'a'), (3, 'b'), (4, 'c')");
    // The statement ends in a semicolon, so the limit has to be placed ahead of it.
    EXPECT_EQ(m_db.OpenRecordset("SELECT TOP 2 * FROM T;").RecordCount(), 2);
    // TOP is recognised after DISTINCT too, and a limit above the number of rows does no harm: the
    // four rows hold three different texts. A distinct row may stand for several table rows, so
    // the set is read-only.
    Recordset distinct = m_db.OpenRecordset("SELECT DISTINCT TOP 200 sAny FROM T");
    EXPECT_EQ(distinct.RecordCount(), 3);
    EXPECT_FALSE(distinct.Updatable());
    EXPECT_TRUE(EngineVersion().startsWith(QLatin1String("SQLite 3.")));
}

TEST_F(JetEngine, AddedRowsJoinALoadedSet)
{
    m_db.Execute("INSERT INTO T (lLong) VALUES (1)");
    Recordset rs = m_db.OpenRecordset("T", RecordsetType::Dynaset);
    // Counting before the add makes sure the set has been read, so the new row has to be joined to
    // it and is not simply picked up by a later read.
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.AddNew();
    rs["lLong"] = 2;
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs["lLong"].Value().toInt(), 1);  // the current row stays
    rs.MoveLast();
    EXPECT_EQ(rs["lLong"].Value().toInt(), 2);
}

TEST_F(JetEngine, TablesOfOtherSQLiteFilesReadByDeclaredType)
{
    // Created by plain SQL and not by CreateTable, so the field types have to be worked out from
    // the declared column types: VARCHAR(30) gives Text of size 30, REAL a Double and BLOB a
    // LongBinary.
    m_db.Execute("CREATE TABLE Outside (id INTEGER PRIMARY KEY, name VARCHAR(30), price REAL, photo BLOB, big INTEGER)");
    m_db.Execute("INSERT INTO Outside (name, price, big) VALUES ('x', 1.5, 5000000000)");
    const TableDef def = m_db.GetTableDef("Outside");
    ASSERT_EQ(def.fields.size(), 5);
    EXPECT_EQ(def.fields[1].type, DataType::Text);
    EXPECT_EQ(def.fields[1].size, 30);
    EXPECT_EQ(def.fields[2].type, DataType::Double);
    EXPECT_EQ(def.fields[3].type, DataType::LongBinary);
    Recordset rs = m_db.OpenRecordset("Outside");
    // 5000000000 is beyond the 32-bit limit of 2147483647, so an INTEGER column of such a table
    // must not be narrowed when it is read.
    EXPECT_EQ(rs["big"].Value().toLongLong(), 5000000000LL);
    EXPECT_EQ(rs["price"].Value().toDouble(), 1.5);
}

}
