/*
 * Checks the menu tables of both windows for unique names, existing parents and a command on
 * exactly those entries that need one, and checks how an array entry's name is split.
 */
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/ui/CommandTable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// Every item of a table runs a command; menus and separators run none; names are unique.
template <class Window>
void expectEveryItemBound(const QList<Command<Window>>& table)
{
    // Collected in a pass of its own, so a menu is recognised wherever its children stand in the
    // table.
    QSet<QString> menus;
    for (const auto& e : table)
        if (e.sParent)
            menus << QString::fromLatin1(e.sParent);
    QSet<QString> names;
    for (const auto& e : table) {
        const QString name = QString::fromLatin1(e.sName);
        EXPECT_FALSE(names.contains(name)) << e.sName << " twice";
        names << name;
        // A top-level entry counts as a menu even without children, so it must not have a command.
        const bool menu = !e.sParent || menus.contains(name);
        if (menu || e.IsSeparator())
            EXPECT_EQ(e.run, nullptr) << e.sName;
        else
            EXPECT_NE(e.run, nullptr) << e.sName << " has no command";
    }
    for (const QString& m : menus)
        EXPECT_TRUE(names.contains(m)) << qPrintable(m) << " is not in the table";
}

TEST(CommandTables, EveryItemOfBothWindowsIsBoundToItsCommand)
{
    expectEveryItemBound(frmMain::MenuTable());
    expectEveryItemBound(frmChild::MenuTable());
}

TEST(CommandTables, ArrayEntriesSplitIntoNameAndIndex)
{
    int index = 0;
    EXPECT_EQ(CommandNames::Base(QStringLiteral("mnuZoom(12)"), &index), QStringLiteral("mnuZoom"));
    EXPECT_EQ(index, 12);
    EXPECT_EQ(CommandNames::Base(QStringLiteral("mnuFileSave"), &index), QStringLiteral("mnuFileSave"));
    // The index still holds 12 from the first call, so -1 must have been written by the second.
    EXPECT_EQ(index, -1);
}
}
