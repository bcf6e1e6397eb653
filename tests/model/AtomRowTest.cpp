// Object rows: a round trip of every column for every kind, the value text
// rule, old tables without columns and with Nulls, old line rows, and
// refused writes that fail the save.

#include "AtomTestFixture.h"

#include "model/AtomTable.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace {

// A value away from the initial one for every stored member, distinct per column.
void setAwayFromInitial(classAtom& a, const AtomMemberInfo& m)
{
    // The column number goes into each number and text, so a value written to or read from the
    // wrong column shows up as a difference. Column 12 would get 1012, 12.25, 12.125 or "v12",
    // depending on its type.
    const int n = m.column.no;
    QString s;
    switch (m.type()) {
    case AtomMemberInfo::Type::Integer:
    case AtomMemberInfo::Type::Long:
        // Long members get the same small numbers as Integer ones because a Long may be kept in an
        // Integer column, as m_nPromptFrequency is; a value above 32767 would be refused on
        // saving.
        s = QString::number(1000 + n);
        break;
    case AtomMemberInfo::Type::Single:
        // A quarter here and an eighth below are exact in binary, so the round trip can be
        // compared for equality without a tolerance.
        s = QString::number(n + 0.25);
        break;
    case AtomMemberInfo::Type::Double:
        s = QString::number(n + 0.125);
        break;
    case AtomMemberInfo::Type::Boolean:
        // A Boolean has no room for a distinct value, so it is set to the opposite of its initial
        // one. A column that is skipped on saving or loading then reads back as the initial value
        // and is noticed.
        s = QString::fromLatin1(qstrcmp(m.initial, "True") == 0 ? "False" : "True");
        break;
    case AtomMemberInfo::Type::String:
        s = QStringLiteral("v%1").arg(n);
        break;
    }
    a.StoreMemberText(m, s);
}

// Gives each test a database file of its own. Save and Read go through the objects' own DBT_
// methods, while the tests use m_db directly to build tables by hand or to look at the raw
// columns.
class AtomRowTest : public AtomTest {
protected:
    void SetUp() override
    {
        AtomTest::SetUp();
        m_db = jet::Database::Create(m_dir.filePath("rows.lab"));
    }
    void TearDown() override
    {
        m_db.Close();
        AtomTest::TearDown();
    }

    void Save(const std::vector<classAtom*>& atoms, int16_t mode = 0)
    {
        // One mode picks both the table created and the table opened, so they stay the same. The
        // table must not exist yet, which is why tests that save a second time drop it first. An
        // error from DBT_SaveData passes straight to the caller, and rows added before it stay in
        // the table.
        classAtom::DBT_Create(m_db, mode);
        jet::Recordset rs = m_db.OpenRecordset(classAtom::DBT_Name(mode), jet::RecordsetType::Dynaset);
        for (classAtom* a : atoms)
            a->DBT_SaveData(rs);
        rs.Close();
    }
    std::vector<std::unique_ptr<classAtom>> Read(const QString& table, int16_t version = 3)
    {
        std::vector<std::unique_ptr<classAtom>> out;
        jet::Recordset rs = m_db.OpenRecordset(table, jet::RecordsetType::Snapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            // A new object for each row means that any member the row does not supply shows its
            // initial value, not a leftover from the row before.
            auto a = std::make_unique<classAtom>();
            a->DBT_OpenData(rs, version);
            out.push_back(std::move(a));
        }
        return out;
    }

    jet::Database m_db;
};

TEST_F(AtomRowTest, EveryColumnOfEveryKindRoundTrips)
{
    // The last two kinds lie outside the range 1 to 7. They must come back with their number and
    // all members intact, and without being marked broken.
    const int16_t kinds[] = {1, 2, 3, 4, 5, 6, 7, 1011, 4242};
    std::vector<classAtom*> written;
    int i = 0;
    for (int16_t kind : kinds) {
        auto a = std::make_unique<classAtom>();
        for (const AtomMemberInfo& m : classAtom::MemberTable()) {
            if (m.stored())
                setAwayFromInitial(*a, m);
        }
        // From here on some of the generic values are replaced, so these lines have to follow the
        // loop: the kind must be the one under test, and the name must differ per object.
        a->StoreMemberText(*classAtom::FindMember("m_nType"), QString::number(kind));
        // The counter raised here also picks the fill letter of the long value below, so the first
        // object gets 300 times "b" and each later one the next letter. Rows read back in the
        // wrong order would therefore not match.
        a->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Obj%1").arg(++i));
        // An alphabetic series only increments: another direction reads back as 0.
        a->StoreMemberText(*classAtom::FindMember("m_nSerialAlphaDirection"), QStringLiteral("0"));
        // Lines keep their geometry on a current schema; values longer than the short column.
        a->StoreMemberText(*classAtom::FindMember("m_sSValue"), QString(300, QChar(u'a' + i)));
        // Ownership moves to the document; the raw pointers kept in written stay usable for the
        // comparison as long as m_doc holds the objects.
        written.push_back(m_doc.Adopt(std::move(a)));
    }
    Save(written);

    // Counted stored members: every column but the five that no member fills
    // on its own has exactly one member.
    int stored = 0;
    for (const AtomMemberInfo& m : classAtom::MemberTable()) {
        if (!m.stored())
            continue;
        ++stored;
        // The member table and the column table each carry name and number, so they are checked
        // against each other. The ASSERT ends the test before a column that was not found is
        // dereferenced.
        const AtomTable::Column* c = AtomTable::FindColumn(QString::fromLatin1(m.column.name));
        ASSERT_NE(c, nullptr) << m.column.name;
        EXPECT_EQ(c->no, m.column.no) << m.column.name;
    }
    // Six columns are taken off: the four special ones checked at the end of this test and the two
    // that hold the value. One is added back because m_sSValue serves both value columns. A new
    // stored member needs its column, or this count fails.
    EXPECT_EQ(stored, AtomTable::kColumnCount - 6 + 1);   // m_sSValue stands for sSValue (and sSValueMemo)

    const auto read = Read("AtomBucket");
    // Rows and objects are paired by position, so the sizes must agree before the loop indexes
    // written and kinds with k.
    ASSERT_EQ(read.size(), written.size());
    for (size_t k = 0; k < read.size(); ++k) {
        for (const AtomMemberInfo& m : classAtom::MemberTable()) {
            if (m.stored()) {
                EXPECT_TRUE(read[k]->MemberEquals(m, *written[k]))
                    << "kind " << kinds[k] << " " << m.name << ": " << read[k]->MemberText(m).toStdString()
                    << " != " << written[k]->MemberText(m).toStdString();
            }
        }
        EXPECT_FALSE(read[k]->IsBroken());
    }

    // The special columns as stored.
    jet::Recordset rs = m_db.OpenRecordset("AtomBucket", jet::RecordsetType::Snapshot);
    // The snapshot stands on its first row, so these checks look at the object of kind 1 only.
    EXPECT_EQ(rs.Fields("nTxtColumnZB").Value().toInt(), 0);
    EXPECT_TRUE(rs.Fields("nAutoDigits_OLD").IsNull());
    EXPECT_TRUE(rs.Fields("bAutoDigits_OLD").IsNull());
    EXPECT_TRUE(rs.Fields("PictureData").IsNull());
    // The 300 character value is stored twice, cut to 255 in the short column and whole in the
    // memo column.
    EXPECT_EQ(rs.Fields("sSValue").Value().toString().size(), 255);
    EXPECT_EQ(rs.Fields("sSValueMemo").Value().toString().size(), 300);
    EXPECT_EQ(rs.Fields("bVisible").Value().toInt(), 0);   // False stored as 0, True as -1
    EXPECT_EQ(rs.Fields("bPreString").Value().toInt(), 0);
    EXPECT_EQ(rs.Fields("bLineSlope").Value().toInt(), -1);
}

TEST_F(AtomRowTest, ValueTextRule)
{
    struct Row {
        const char* memo;    // null: Null
        const char* shortV;  // null: Null
        const char* value;
    };
    // The memo wins unless it is Null or holds the marker >MEMO<, in which case the short column
    // is used. With the marker in both, the marker itself is the value, and with Null in both the
    // value is empty.
    const Row rows[] = {
        {"", "", ""},
        {"whole text", "whole", "whole text"},
        {">MEMO<", ">MEMO<", ">MEMO<"},
        {">MEMO<", "short", "short"},
        {nullptr, "short", "short"},
        {nullptr, nullptr, ""},
        {"memo", nullptr, "memo"},
    };
    classAtom::DBT_Create(m_db, 0);
    for (const Row& r : rows) {
        // The rows are inserted with SQL to get pairs that do not belong together, such as a
        // marker beside "short". A null pointer becomes a typed null QVariant, which is stored as
        // Null and so differs from the zero-length text of the first row.
        m_db.Execute("INSERT INTO AtomBucket (nType, sName, sSValueMemo, sSValue) VALUES (5, 'T', ?, ?)",
                     {r.memo ? QVariant(QString::fromUtf8(r.memo)) : QVariant(QMetaType::fromType<QString>()),
                      r.shortV ? QVariant(QString::fromUtf8(r.shortV)) : QVariant(QMetaType::fromType<QString>())});
    }
    const auto read = Read("AtomBucket");
    ASSERT_EQ(read.size(), std::size(rows));
    for (size_t k = 0; k < read.size(); ++k)
        EXPECT_EQ(read[k]->GetSValue(), QString::fromUtf8(rows[k].value)) << k;

    // 255 characters fit whole into both columns; 256 are cut in the short one.
    m_db.DropTable("AtomBucket");
    std::vector<classAtom*> atoms;
    for (int n : {0, 255, 256}) {
        classAtom* a = m_doc.Add(AtomKind::Text);
        a->StoreMemberText(*classAtom::FindMember("m_sSValue"), QString(n, u'x'));
        atoms.push_back(a);
    }
    Save(atoms);
    jet::Recordset rs = m_db.OpenRecordset("AtomBucket", jet::RecordsetType::Snapshot);
    for (int n : {0, 255, 256}) {
        EXPECT_EQ(rs.Fields("sSValue").Value().toString().size(), std::min(n, 255));
        // An empty value must be stored as zero-length text. This matters because a Null is
        // treated differently on reading: it makes the reader turn to the other column.
        EXPECT_FALSE(rs.Fields("sSValue").IsNull());
        rs.MoveNext();
    }
    const auto back = Read("AtomBucket");
    EXPECT_EQ(back[0]->GetSValue(), "");
    // Getting all 256 characters back shows that the value came from the memo column, as the short
    // one holds only 255 of them.
    EXPECT_EQ(back[2]->GetSValue(), QString(256, u'x'));
}

TEST_F(AtomRowTest, OldTableWithoutColumnsAndWithNulls)
{
    // Stands in for an old table: just seven columns, with nDrawWidth declared as Text so that it
    // can hold something that is no number.
    m_db.CreateTable("AtomBucket", {
                                       {.name = "nType", .type = jet::DataType::Integer},
                                       {.name = "sName", .type = jet::DataType::Text, .size = 40},
                                       {.name = "fTop", .type = jet::DataType::Single},
                                       {.name = "nFontSize", .type = jet::DataType::Integer},
                                       {.name = "sSValue", .type = jet::DataType::Text, .size = 255, .allowZeroLength = true},
                                       {.name = "sFontName", .type = jet::DataType::Text, .size = 80},
                                       {.name = "nDrawWidth", .type = jet::DataType::Text, .size = 10},
                                   });
    // Three different obstacles in one row: two Nulls, a text that cannot become a draw width, and
    // all the columns the table does not have. None of them may disturb the columns that are good.
    m_db.Execute("INSERT INTO AtomBucket (nType, sName, fTop, nFontSize, sSValue, sFontName, nDrawWidth) "
                 "VALUES (5, 'Old1', 1.5, NULL, 'abc', NULL, 'wide')");
    // Fills nothing but the kind, so the name is Null here and the object must keep its initial
    // "NoName".
    m_db.Execute("INSERT INTO AtomBucket (nType) VALUES (6)");
    const int before = Asked();
    const auto read = Read("AtomBucket", 0);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(Asked(), before);   // nothing is shown
    const classAtom& a = *read[0];
    EXPECT_EQ(a.GetType(), 5);
    EXPECT_EQ(a.GetName(), "Old1");
    EXPECT_EQ(a.GetTop(), 1.5f);
    EXPECT_EQ(a.GetSValue(), "abc");
    // Null, missing and unconvertible columns keep the initial values.
    EXPECT_EQ(a.GetFontSize(), 10);
    EXPECT_EQ(a.GetFontName(), "Arial");
    // The stored 'wide' does not convert, so the initial 1 stays, and the count of messages above
    // shows that this happens silently.
    EXPECT_EQ(a.GetDrawWidth(), 1);
    EXPECT_EQ(a.GetBearerBarType(), -1);
    EXPECT_EQ(a.GetBearerBarWidth(), 0.0f);
    EXPECT_EQ(a.GetSFormatBC(), "");
    EXPECT_FALSE(a.IfIncludePrefixBC());
    EXPECT_EQ(a.GetBcCheckDigitType(), 0);
    EXPECT_EQ(a.Get2DErrLvl(), -1);
    EXPECT_EQ(a.PromptFrequency(), 1);
    EXPECT_TRUE(a.GetPicStretch());
    EXPECT_FALSE(a.GetPicLinkFile());
    // Both value columns missing or Null: an empty text, not the sample text.
    EXPECT_EQ(read[1]->GetType(), 6);
    EXPECT_EQ(read[1]->GetName(), "NoName");
    EXPECT_EQ(read[1]->GetSValue(), "");
}

TEST_F(AtomRowTest, OldLineRows)
{
    // What a saved row must look like when read as a given schema version. Each object is saved
    // with left 1, top 2, width 3 and height 0.5; x1 to y2 are the coordinates expected
    // afterwards.
    struct Row {
        int kind;
        bool slope;
        int version;
        float x1, y1, x2, y2;
    };
    // Versions 0 and 1 hold a line as a box, so its end is 1 + 3 = 4 and 2 + 0.5 = 2.5, and a set
    // slope swaps the two y values. From version 2 on the same columns are taken as end points and
    // stay 3 and 0.5. A rectangle, kind 2, is not converted even at version 1.
    const Row rows[] = {
        {1, false, 1, 1, 2, 4, 2.5f},
        {1, true, 1, 1, 2.5f, 4, 2},
        {1, false, 0, 1, 2, 4, 2.5f},
        {1, false, 2, 1, 2, 3, 0.5f},
        {1, true, 3, 1, 2, 3, 0.5f},
        {2, false, 1, 1, 2, 3, 0.5f},
    };
    std::vector<classAtom*> atoms;
    for (const Row& r : rows) {
        classAtom* a = m_doc.Add(int16_t(r.kind));
        a->StoreMemberText(*classAtom::FindMember("m_fLeft"), "1");
        a->StoreMemberText(*classAtom::FindMember("m_fTop"), "2");
        a->StoreMemberText(*classAtom::FindMember("m_fWidth"), "3");
        a->StoreMemberText(*classAtom::FindMember("m_fHeight"), "0.5");
        a->SetLineSlope(r.slope);
        atoms.push_back(a);
    }
    Save(atoms);
    jet::Recordset rs = m_db.OpenRecordset("AtomBucket", jet::RecordsetType::Snapshot);
    for (const Row& r : rows) {
        classAtom a;
        // All rows lie in one table of the current layout; only the version passed here makes a
        // row old. The snapshot moves on once per case, so the order of rows must be the order in
        // which the objects were saved.
        a.DBT_OpenData(rs, int16_t(r.version));
        EXPECT_EQ(a.GetX1(), r.x1);
        EXPECT_EQ(a.GetY1(), r.y1);
        EXPECT_EQ(a.GetX2(), r.x2);
        EXPECT_EQ(a.GetY2(), r.y2);
        // The slope is used for the conversion but not cleared by it, so it must read back as it
        // was saved.
        EXPECT_EQ(a.GetLineSlope(), r.slope);
        rs.MoveNext();
    }
}

TEST_F(AtomRowTest, RefusedWriteFailsTheSave)
{
    struct Row {
        const char* member;
        QString value;
        int error;
    };
    // Each value breaks one limit of its column, and the error number tells which: zero length,
    // too many characters, or a number out of range. 40000 fits a Long but is above 32767, the
    // largest value of a 16-bit Integer.
    const Row rows[] = {
        {"m_sName", QString(), 3315},                          // zero-length name
        {"m_sName", QString(41, u'n'), 3163},                  // longer than its column
        {"m_sSerialDecimalRollover", QString(25, u'9'), 3163},
        {"m_nPromptFrequency", "40000", 3349},                 // a Long outside the Integer column
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.member);
        // The good object is saved first, so the table holds one row when the second is refused.
        // That separates a refused row from a save that wrote nothing at all.
        classAtom* ok = m_doc.Add(AtomKind::Text);
        classAtom* bad = m_doc.Add(AtomKind::Text);
        bad->StoreMemberText(*classAtom::FindMember(r.member), r.value);
        if (m_db.TableExists("AtomBucket"))
            m_db.DropTable("AtomBucket");
        try {
            Save({ok, bad});
            // Reached only when Save returns normally. Without it a write that is accepted by
            // mistake would skip the catch block and its checks.
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), r.error);
            EXPECT_TRUE(e.Description().contains(bad->GetName()));
        }
        // The refused row is not added.
        jet::Recordset rs = m_db.OpenRecordset("AtomBucket", jet::RecordsetType::Snapshot);
        EXPECT_EQ(rs.RecordCount(), 1);
    }

    // Inside the file replacement the failure leaves the old file as it was.
    const QString path = m_dir.filePath("label.lab");
    // The first replacement succeeds and leaves a file with a single line row, the state that the
    // failed replacement below must not change.
    jet::ReplaceDatabase(path, [&](jet::Database& db) {
        classAtom::DBT_Create(db, 0);
        jet::Recordset rs = db.OpenRecordset("AtomBucket", jet::RecordsetType::Dynaset);
        m_doc.Add(AtomKind::Line)->DBT_SaveData(rs);
    });
    classAtom* bad = m_doc.Add(AtomKind::Text);
    bad->StoreMemberText(*classAtom::FindMember("m_sName"), QString());
    // The callback fails after it has created the table and opened it, so the new database is
    // already partly built when the error arises. The error must pass through ReplaceDatabase to
    // the caller.
    EXPECT_THROW(jet::ReplaceDatabase(path,
                                      [&](jet::Database& db) {
                                          classAtom::DBT_Create(db, 0);
                                          jet::Recordset rs = db.OpenRecordset("AtomBucket", jet::RecordsetType::Dynaset);
                                          bad->DBT_SaveData(rs);
                                      }),
                 VbError);
    jet::Database old = jet::Database::Open(path);
    jet::Recordset rs = old.OpenRecordset("AtomBucket", jet::RecordsetType::Snapshot);
    EXPECT_EQ(rs.RecordCount(), 1);
    // Kind 1 is the line from the first replacement; the refused object was a text. The row count
    // alone could not tell the old file from a new one that had kept the bad row.
    EXPECT_EQ(rs.Fields("nType").Value().toInt(), 1);
}

}
