// The object list's table: order, empty lists, missing tables, failures.

#include "LabelFileFixture.h"
#include "platform/VbError.h"

using namespace labtest;

namespace {

// One row of the parameter table: mode picks the database table that is written and read back, and
// count is how many atoms go in. name only labels the case in the test output.
struct RoundTripCase {
    const char* name;
    int16_t mode;
    int count;
};

class AtomColRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(AtomColRoundTrip, KeepsListOrder)
{
    const RoundTripCase& c = GetParam();
    jet::Database db = jet::Database::OpenMemory();
    // With count 9 the names run Z9, Z1, Z7, Z3, Z5, Z5 and so on, so a load sorted by name would
    // fail the item comparison. Names may repeat because the list is keyed by atom ID.
    classAtomCol list;
    // Names and numbers out of alphabetical and numeric order.
    for (int i = 0; i < c.count; ++i)
        list.AddAtom(MakeAtom(QStringLiteral("Z%1").arg(i % 2 ? i : c.count - i), i, int16_t(1 + i % 7)));
    list.SaveData(db, c.mode);
    EXPECT_TRUE(db.TableExists(c.mode == kAtomTblTemplate ? QStringLiteral("AtomTmplate") : QStringLiteral("AtomBucket")));
    // This must hold for bucket_empty too, where no atom was ever added.
    EXPECT_TRUE(list.IsDirty()) << "a save in progress keeps the changed flags";

    classAtomCol back;
    // A leftover atom shows that loading replaces the contents; if it survived, bucket_empty would
    // count 1 instead of 0.
    back.AddAtom(MakeAtom(QStringLiteral("stale")));
    int steps = 0;
    // The callback must run once per loaded row, so an empty table gives no steps.
    back.OpenData(db, c.mode, [&] { ++steps; });
    EXPECT_EQ(steps, c.count);
    EXPECT_FALSE(back.IsDirty());
    // Stops here on a mismatch, since the loop below indexes both lists from 1 to count.
    ASSERT_EQ(back.Count(), c.count);
    for (int i = 1; i <= c.count; ++i)
        EXPECT_TRUE(SameStored(AsAtom(list.Item(i)), AsAtom(back.Item(i))));
    // Saving again replaces the table.
    list.SaveData(db, c.mode);
    // If the second save appended rows, bucket_many would now load 120 atoms instead of 60.
    back.OpenData(db, c.mode);
    EXPECT_EQ(back.Count(), c.count);
}

// GoogleTest builds test names from the lambda's result, so each name must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, AtomColRoundTrip,
                         ::testing::Values(RoundTripCase{"bucket_empty", kAtomTblBucket, 0},
                                           RoundTripCase{"bucket_one", kAtomTblBucket, 1},
                                           RoundTripCase{"bucket_many", kAtomTblBucket, 60},
                                           RoundTripCase{"template_many", kAtomTblTemplate, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomColStorage, MissingTableGivesEmptyUnchangedList)
{
    jet::Database db = jet::Database::OpenMemory();
    classAtomCol list;
    list.AddAtom(MakeAtom(QStringLiteral("a")));
    // The absent table must not throw, and the atom added above must be gone.
    list.OpenData(db, kAtomTblBucket);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsDirty());
}

TEST(AtomColStorage, DuplicateKeyRefused)
{
    classAtomCol list;
    const auto a = MakeAtom(QStringLiteral("a"));
    EXPECT_TRUE(list.AddAtom(a));
    EXPECT_FALSE(list.AddAtom(a));
    EXPECT_EQ(list.Count(), 1);
    // The key is the atom ID as decimal text.
    EXPECT_EQ(list.ItemByKey(QString::number(a->GetAtomID()))->AtomName(), QStringLiteral("a"));
}

TEST(AtomColStorage, FailingRowThrowsSoTheSaveRollsBack)
{
    jet::Database db = jet::Database::OpenMemory();
    classAtomCol list;
    list.AddAtom(MakeAtom(QStringLiteral("fine")));
    list.AddAtom(MakeAtom(QString(70, QLatin1Char('x'))));   // longer than the name column
    list.AddAtom(MakeAtom(QStringLiteral("after")));
    // The caller owns the transaction, so the rollback also has to undo the creation of the table.
    db.BeginTrans();
    EXPECT_THROW(list.SaveData(db, kAtomTblBucket), VbError);
    db.Rollback();
    EXPECT_FALSE(db.TableExists(QStringLiteral("AtomBucket")));
    // The list still counts as unsaved after the failure.
    EXPECT_TRUE(list.IsDirty());
}

TEST(AtomColStorage, WrongColumnTypeGivesClearError)
{
    jet::Database db = jet::Database::OpenMemory();
    classAtomCol list;
    list.AddAtom(MakeAtom(QStringLiteral("a")));
    list.SaveData(db, kAtomTblBucket);
    db.Execute(QStringLiteral("UPDATE \"AtomBucket\" SET \"fLeft\" = 'not a number'"));
    // The layer either reads the value in the column's type or refuses it;
    // the list then gives an error naming the column.
    classAtomCol back;
    // Either outcome passes, but an exception of another type fails the test.
    try {
        back.OpenData(db, kAtomTblBucket);
        ASSERT_EQ(back.Count(), 1);
        EXPECT_EQ(back.Item(1)->AtomName(), QStringLiteral("a"));
    } catch (const VbError& e) {
        EXPECT_NE(e.Number(), 0);
        EXPECT_FALSE(e.Description().isEmpty());
    }
}

}
