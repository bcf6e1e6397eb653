/*
 * Checks the database table that holds label objects: which table name a mode number selects, what
 * an unknown mode does, and which columns a new table gets. The column test creates the table in
 * an empty database, reads its definition back and compares it with AtomTable::Columns() in order.
 * Fixed counts, names and sizes are checked as well, since a mistake in the column list itself
 * would pass the first comparison.
 */
#include "model/AtomTable.h"

#include "core/classTrace.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AtomTable, Names)
{
    EXPECT_EQ(AtomTable::DBT_Name(AtomTable::kModeLabel), "AtomBucket");
    EXPECT_EQ(AtomTable::DBT_Name(AtomTable::kModeDefaults), "AtomTmplate");
}

TEST(AtomTable, IllegalModeEndsTheProgram)
{
    ScriptedDialogService dialogs;
    ScopedDialogService guard(&dialogs);
    classTrace& trace = classTrace::Current();
    int ended = 0;
    // Replaces the real ending with a counter, so DBT_Name() comes back and the loop can try the
    // second mode.
    trace.SetEndProgramAction([&] { ++ended; });
    for (int16_t mode : {int16_t(2), int16_t(-3)}) {
        AtomTable::DBT_Name(mode);
        EXPECT_EQ(dialogs.LastQuestion().text,
                  QStringLiteral("classAtom::DBT_Name() FATAL SOFTWARE ERROR, nTblMode is illegal = ") + QString::number(mode));
    }
    EXPECT_EQ(ended, 2);
    // The action refers to the local counter, so it has to be removed before that goes out of
    // scope.
    trace.SetEndProgramAction({});
}

TEST(AtomTable, CreatedColumns)
{
    QTemporaryDir dir;
    jet::Database db = jet::Database::Create(dir.filePath("t.lab"));
    EXPECT_FALSE(AtomTable::DBT_Exists(db, 0));
    AtomTable::DBT_Create(db, 0);
    EXPECT_TRUE(AtomTable::DBT_Exists(db, 0));
    EXPECT_FALSE(AtomTable::DBT_Exists(db, 1));
    const jet::TableDef def = db.GetTableDef("AtomBucket");
    // Must hold before the loop, which steps through Columns() once per field found.
    ASSERT_EQ(def.fields.size(), AtomTable::kColumnCount);

    // Counts by type, and the spot checks of columns whose type differs from their member's.
    std::map<jet::DataType, int> counts;
    int i = 0;
    for (const jet::FieldDef& f : def.fields) {
        const AtomTable::Column& c = AtomTable::Columns()[i++];
        EXPECT_EQ(f.name, QLatin1String(c.name));
        EXPECT_EQ(f.type, c.type) << c.name;
        ++counts[f.type];
        const bool isText = f.type == jet::DataType::Text || f.type == jet::DataType::Memo;
        // Text and memo columns accept an empty string, with sName as the one exception: the table
        // refuses an object with an empty name.
        EXPECT_EQ(f.allowZeroLength, isText && f.name != "sName") << c.name;
    }
    // The eight counts add up to 118, so a column added or retyped needs a change here too.
    EXPECT_EQ(counts[jet::DataType::Integer], 40);
    EXPECT_EQ(counts[jet::DataType::Boolean], 38);
    EXPECT_EQ(counts[jet::DataType::Text], 16);
    EXPECT_EQ(counts[jet::DataType::Double], 11);
    EXPECT_EQ(counts[jet::DataType::Single], 8);
    EXPECT_EQ(counts[jet::DataType::Long], 3);
    EXPECT_EQ(counts[jet::DataType::Memo], 1);
    EXPECT_EQ(counts[jet::DataType::LongBinary], 1);

    struct Row {
        const char* name;
        // Counts from 1, hence no - 1 when indexing. A size of 0 means that the size is not
        // compared.
        int no;
        jet::DataType type;
        int size;
    };
    const Row rows[] = {
        {"nType", 1, jet::DataType::Integer, 0},
        {"sName", 3, jet::DataType::Text, 40},
        {"sAutoRollover", 42, jet::DataType::Text, 24},
        {"sSVPrompt", 33, jet::DataType::Text, 100},
        {"sDBColName", 53, jet::DataType::Text, 128},
        {"sFontName", 59, jet::DataType::Text, 80},
        {"PictureData", 64, jet::DataType::LongBinary, 0},
        {"sSValueMemo", 92, jet::DataType::Memo, 0},
        {"nAutoDirection", 35, jet::DataType::Integer, 0},
        {"nPromptFrequency", 110, jet::DataType::Integer, 0},
        {"fBearerBarWidth", 114, jet::DataType::Double, 0},
        {"nBcCheckDigitType", 118, jet::DataType::Integer, 0},
    };
    for (const Row& r : rows) {
        const jet::FieldDef& f = def.fields.at(r.no - 1);
        EXPECT_EQ(f.name, QLatin1String(r.name));
        EXPECT_EQ(f.type, r.type) << r.name;
        if (r.size) {
            EXPECT_EQ(f.size, r.size) << r.name;
        }
    }

    // A second create of the same table fails and says so.
    EXPECT_THROW(AtomTable::DBT_Create(db, 0), std::exception);
}
