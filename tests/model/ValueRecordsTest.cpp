// Caption sizes by object name and label-stock types by key.

#include "model/classNameWdHt.h"
#include "model/classTypeDesc.h"

#include <gtest/gtest.h>

namespace {

// Checks two keyed record lists. The label-stock list joins type and description into one key and
// refuses a record whose key it already holds, while the caption-size list overwrites the size
// stored under a name it already holds. Looking up an absent key or name gives a null pointer. The
// tests share no state.
TEST(TypeDescKey, Table)
{
    struct Row {
        const char* type;
        const char* desc;
        const char* key;
    };
    const Row rows[] = {
        {"30 a sheet", "Address labels", "30 a sheet - Address labels"},
        {"30 a sheet", "", "30 a sheet"},
        {"30 a sheet", "   ", "30 a sheet"},                 // blank description
        {"30 a sheet", " Shipping ", "30 a sheet -  Shipping "},   // kept as it stands
        {"", "Custom", " - Custom"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(classTypeDesc::KeyFor(QString::fromUtf8(r.type), QString::fromUtf8(r.desc)), QString::fromUtf8(r.key))
            << r.type << "|" << r.desc;
}

TEST(TypeDescList, OneRecordPerKeyAndTypeReadBack)
{
    TypeDescList list;
    EXPECT_TRUE(list.Add(QStringLiteral("30 a sheet"), QStringLiteral("Address")));
    EXPECT_TRUE(list.Add(QStringLiteral("30 a sheet"), QStringLiteral("Return address")));   // same type, other description
    EXPECT_TRUE(list.Add(QStringLiteral("20 a sheet"), QString()));
    // A blank description adds nothing to the key, so both records come out as "20 a sheet"; the
    // second Add returns false and the count stays at 3.
    EXPECT_FALSE(list.Add(QStringLiteral("20 a sheet"), QStringLiteral("  ")));   // same key as the one before
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.at(1).sKey(), QStringLiteral("30 a sheet - Return address"));
    EXPECT_EQ(list.at(1).sType(), QStringLiteral("30 a sheet"));
    EXPECT_EQ(list.at(1).sDesc(), QStringLiteral("Return address"));
    ASSERT_TRUE(list.Find(QStringLiteral("20 a sheet")));
    EXPECT_EQ(list.Find(QStringLiteral("20 a sheet"))->sType(), QStringLiteral("20 a sheet"));
    // The key was stored with "Address", so this lookup works only while Find ignores case, and
    // the record still returns its description as it was entered.
    EXPECT_EQ(list.Find(QStringLiteral("30 a sheet - ADDRESS"))->sDesc(), QStringLiteral("Address"));
    EXPECT_EQ(list.Find(QStringLiteral("10 a sheet")), nullptr);
}

TEST(NameWdHtList, SecondRecordOfANameReplacesTheSize)
{
    NameWdHtList list;
    EXPECT_EQ(list.Find(QStringLiteral("DevEzor1")), nullptr);
    list.Record(QStringLiteral("DevEzor1"), 1.5f, 0.25f);
    list.Record(QStringLiteral("DevEzor2"), 2.0f, 0.5f);
    list.Record(QStringLiteral("DevEzor1"), 3.0f, 0.75f);
    list.Record(QStringLiteral("devezor1"), 9.0f, 9.0f);   // names compare with case
    // Four Record calls leave three entries: the third call rewrote the first entry in place, so
    // DevEzor1 is still at position 0.
    ASSERT_EQ(list.Count(), 3);
    const classNameWdHt* r = list.Find(QStringLiteral("DevEzor1"));
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->fWidth(), 3.0f);
    EXPECT_FLOAT_EQ(r->fHeight(), 0.75f);
    EXPECT_EQ(list.at(0).sName(), QStringLiteral("DevEzor1"));
    // No size recorded above is negative, so a failed Get that wrote anything, even zeros, would
    // show.
    float w = -1, h = -1;
    EXPECT_FALSE(list.Get(QStringLiteral("DevEzor3"), w, h));
    EXPECT_EQ(w, -1.0f) << "a name without a size leaves the values";
    EXPECT_TRUE(list.Get(QStringLiteral("DevEzor2"), w, h));
    EXPECT_FLOAT_EQ(w, 2.0f);
    EXPECT_FLOAT_EQ(h, 0.5f);

    const classNameWdHt fresh;
    EXPECT_TRUE(fresh.sName().isEmpty());
    EXPECT_EQ(fresh.fWidth(), 0.0f);
    EXPECT_EQ(fresh.fHeight(), 0.0f);
}

}
