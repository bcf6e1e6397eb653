/*
 * Exercises a page layout in four ways: its getters and summary text, a round trip through a
 * database table, the comparison with a saved file, and the check of its margins against a printer
 * page. The storage tests save a layout with non-default values and read it back into a second
 * object, so a value lost on the way shows as a difference. Scripted service objects take the
 * place of message boxes and change notices, and they must exist before the call under test. The
 * margin check gets its page from a callback set on the layout, so no printer is needed.
 */
#include "print/classLayout.h"

#include "PrintTestDoc.h"
#include "core/MsgBaux_Bas.h"
#include "core/classCmdLine.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "tests/print/ScriptedPrintServices.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Members are built in this order and destroyed in reverse: the path needs the directory, the
// database needs the path, and the database object must go before the directory that holds its
// file is deleted.
struct TempDb {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("t.lab"));
    jet::Database db = jet::Database::Create(path);
};

// All twelve values differ from a new layout's defaults, for example 3 across against 2, so a
// field that saving or opening skipped can't match by chance. The fractions, such as 0.1875, are
// exact in binary, which lets the tests compare them with plain equality.
classLayout sample()
{
    classLayout l;
    l.SetFamily(QStringLiteral("Address (Letter)"));
    l.SetType(QStringLiteral("30 a sheet"));
    l.SetDesc(QStringLiteral("Address"));
    l.SetNumAcross(3);
    l.SetNumDown(10);
    l.SetMarginTop(0.5f);
    l.SetMarginLeft(0.1875f);
    l.SetSpaceHorz(0.125f);
    l.SetSpaceVert(0.0f);
    l.SetLabelWidth(2.625f);
    l.SetLabelHeight(1.0f);
    l.SetRoundedBorder(false);
    return l;
}
}

TEST(Layout, DefaultsAndSummary)
{
    const classLayout l;
    // Numbers come out in short form: 3.0 prints as 3 and 0.1 as .1, without the leading zero. The
    // last line ends in a line break too.
    EXPECT_EQ(l.GetSummary(), QStringLiteral("------------------------------------------------------------------------\r\n"
                                             "------ PAGE SETUP INFORMATION\r\n"
                                             "------------------------------------------------------------------------\r\n"
                                             "Family         : Custom\r\n"
                                             "Type           : Type A\r\n"
                                             "Description    : <Default>\r\n"
                                             "Number Across  : 2  Down : 2\r\n"
                                             "Label Width    : 3  Height : 3\r\n"
                                             "Margin Top     : 1  Left : 1\r\n"
                                             "Space Horz     : .1  Vert : .1\r\n"
                                             "Rounded Border : True\r\n"));
    EXPECT_FALSE(l.Is_1x1());
}

TEST(Layout, GapsReadZeroWithOneLabelThatWay)
{
    classLayout l;
    l.SetSpaceHorz(0.25f);
    l.SetSpaceVert(0.5f);
    // Down keeps its default of 2, so the vertical gap still counts while the horizontal one reads
    // 0.
    l.SetNumAcross(1);
    EXPECT_EQ(l.GetSpaceHorz(), 0.0f);
    EXPECT_EQ(l.GetSpaceVert(), 0.5f);
    // The summary prints the stored gap, .25, although the getter gives 0 at this point.
    EXPECT_TRUE(l.GetSummary().contains(QStringLiteral("Space Horz     : .25  Vert : .5")));
    l.SetNumDown(1);
    EXPECT_TRUE(l.Is_1x1());
    EXPECT_EQ(l.GetSpaceVert(), 0.0f);

    // Copy and compare go through the getters.
    classLayout copy;
    copy.CopyThisLayout(l);
    EXPECT_TRUE(copy.CompareMeTo(l));
    copy.SetSpaceHorz(0.9f);   // hidden: one label across
    EXPECT_TRUE(copy.CompareMeTo(l));
    // Both layouts hold the default type until here, so letter case is the sole difference.
    copy.SetType(QStringLiteral("type a"));   // texts compare with case
    EXPECT_FALSE(copy.CompareMeTo(l));
}

TEST(Layout, SaveAndOpenRoundTrip)
{
    TempDb t;
    const classLayout saved = sample();
    const_cast<classLayout&>(saved).SaveData(t.db);
    classLayout read;
    int told = 0;
    ScriptedPrintServices services;
    // Adds 1 for a notice about the opened object and 100 for one about another object, so a total
    // of 1 proves a single notice with the right sender.
    services.layoutChanged = [&](const classLayout& l) { told += &l == &read ? 1 : 100; };
    read.OpenData(t.db);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(read.CompareMeTo(saved));
    EXPECT_EQ(read.GetMarginLeft(), 0.1875f);
    EXPECT_FALSE(read.GetRoundedBorder());
    // One column for each of the twelve values that sample() sets.
    EXPECT_EQ(t.db.GetTableDef(QStringLiteral("PageLayout")).fields.size(), 12);
}

// Stored tables of several shapes: what opening reads and what saving over them leaves.
TEST(Layout, OpenAndRepairTable)
{
    // A value that is absent, null or unreadable keeps its default (2 across, 3 wide, Custom)
    // without stopping the rest: with 'many' in Across the count stays 2, but Family still becomes
    // X. With several rows the first one counts, so A, 5 and 1.5 win over B and C.
    struct Row {
        const char* what;
        const char* create;   // null: no table
        QList<const char*> inserts;
        int16_t across;       // after OpenData
        float width;
        QString family;
    } rows[] = {
        {"no table", nullptr, {}, 2, 3.0f, QStringLiteral("Custom")},
        {"missing column", "CREATE TABLE PageLayout (Family TEXT, Across INTEGER)",
         {"INSERT INTO PageLayout VALUES ('Fam', 4)"}, 4, 3.0f, QStringLiteral("Fam")},
        {"three rows", "CREATE TABLE PageLayout (Family TEXT, Across INTEGER, LabelWidth REAL)",
         {"INSERT INTO PageLayout VALUES ('A', 5, 1.5)", "INSERT INTO PageLayout VALUES ('B', 6, 2.5)",
          "INSERT INTO PageLayout VALUES ('C', 7, 3.5)"},
         5, 1.5f, QStringLiteral("A")},
        {"null columns", "CREATE TABLE PageLayout (Family TEXT, Across INTEGER, LabelWidth REAL)",
         {"INSERT INTO PageLayout VALUES (NULL, NULL, 2.0)"}, 2, 2.0f, QStringLiteral("Custom")},
        {"text in a number column", "CREATE TABLE PageLayout (Family TEXT, Across TEXT)",
         {"INSERT INTO PageLayout VALUES ('X', 'many')"}, 2, 3.0f, QStringLiteral("X")},
        {"empty table", "CREATE TABLE PageLayout (Family TEXT)", {}, 2, 3.0f, QStringLiteral("Custom")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new database per case, because the save further down replaces what the case set up.
        TempDb t;
        if (r.create)
            t.db.Execute(QString::fromLatin1(r.create));
        for (const char* ins : r.inserts)
            t.db.Execute(QString::fromLatin1(ins));
        classLayout l;
        int told = 0;
        ScriptedPrintServices services;
        services.layoutChanged = [&](const classLayout& x) { told += &x == &l ? 1 : 100; };
        l.OpenData(t.db);
        // The notice comes once even if there was no table or no row to read.
        EXPECT_EQ(told, 1);
        EXPECT_EQ(l.GetNumAcross(), r.across);
        EXPECT_EQ(l.GetLabelWidth(), r.width);
        EXPECT_EQ(l.GetFamily(), r.family);

        // Saving over it leaves one complete row.
        const classLayout s = sample();
        const_cast<classLayout&>(s).SaveData(t.db);
        jet::Recordset rs = t.db.OpenRecordset(QStringLiteral("PageLayout"), jet::RecordsetType::Snapshot);
        // Saving must replace rows, not add to them: the three-row case would otherwise end with
        // four.
        EXPECT_EQ(rs.RecordCount(), 1);
        // The tables created above have at most three columns, so this also proves that saving
        // brought in the others.
        for (const QString& c : classLayout::ColumnNames())
            EXPECT_FALSE(rs.Fields(c).IsNull()) << c.toStdString();
        rs.Close();
        classLayout back;
        back.OpenData(t.db);
        EXPECT_TRUE(back.CompareMeTo(s));
    }
}

TEST(Layout, IsDirtyAgainstTheSavedFile)
{
    printtest::CurrentDoc doc;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.lab"));
    classLayout l = sample();
    {
        // The inner scope ends the database object's life before IsDirty gets the same file by its
        // path.
        jet::Database db = jet::Database::Create(path);
        l.SaveData(db);
    }
    EXPECT_FALSE(l.IsDirty(path));
    // A difference of 0.0001 must count, so the comparison can't round to three decimals.
    l.SetLabelHeight(1.0001f);
    EXPECT_TRUE(l.IsDirty(path));
    // A path with no file gives false even though the layout has just changed: there is nothing to
    // compare with.
    EXPECT_FALSE(l.IsDirty(dir.filePath(QStringLiteral("never-saved.lab"))));
    const QString junk = dir.filePath(QStringLiteral("junk.lab"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database at all, just some text that is long enough");
    // Closing writes out the buffered text, so IsDirty finds the full contents.
    f.close();
    // A file that exists but isn't a database counts as different, unlike a missing one.
    EXPECT_TRUE(l.IsDirty(junk));
    const QString noTable = dir.filePath(QStringLiteral("notable.lab"));
    jet::Database::Create(noTable).Close();
    EXPECT_TRUE(l.IsDirty(noTable));
}

// The sheet against the printer page: lengths in the document's unit.
TEST(Layout, CheckMarginsTable)
{
    // The width used is left + across * width + (across - 1) * gap. The first case takes 0.25 +
    // 7.875 + 0.25 = 8.375 of 8.5 inches; the too-wide one needs 1 + 7.5 + 0.25 = 8.75. The height
    // is top + down * height, as the vertical gap is 0: 0.5 + 11 = 11.5 is over 11. Orientation 2
    // turns the page, so 0.25 + 10 + 0.375 = 10.625 fits the 11 inches across, while ten one-inch
    // rows under a 0.5 margin need 10.5 of 8.5.
    struct Row {
        const char* what;
        int16_t units;
        float left, top, width, height;   // inches
        int16_t across, down;
        float gap;
        bool warns;
        int16_t orientation = 1;
    } rows[] = {
        {"fits", 5, 0.25f, 0.5f, 2.625f, 1.0f, 3, 10, 0.125f, false},
        {"left inside the unprintable edge", 5, 0.1f, 0.5f, 2.625f, 1.0f, 3, 10, 0.125f, true},
        {"top inside the unprintable edge", 5, 0.25f, 0.1f, 2.625f, 1.0f, 3, 10, 0.125f, true},
        {"too wide with margin and gaps", 5, 1.0f, 0.5f, 2.5f, 1.0f, 3, 10, 0.125f, true},
        {"too tall", 5, 0.25f, 0.5f, 2.0f, 1.1f, 3, 10, 0.0f, true},
        {"millimetres: 0.25 in passes a 0.2 in offset", 6, 0.25f, 0.5f, 2.625f, 1.0f, 3, 10, 0.125f, false},
        {"landscape: four across fit the 11 in width", 5, 0.25f, 0.5f, 2.5f, 2.5f, 4, 3, 0.125f, false, 2},
        {"the same sheet in portrait is too wide", 5, 0.25f, 0.5f, 2.5f, 2.5f, 4, 3, 0.125f, true, 1},
        {"landscape: ten rows of an inch are too tall", 5, 0.25f, 0.5f, 2.625f, 1.0f, 3, 10, 0.125f, true, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        printtest::CurrentDoc doc;
        doc.units->SetUnits(r.units);
        ScriptedDialogService dialogs;
        ScopedDialogService scoped(&dialogs);
        // The answer No makes a shown warning return false, while a layout that fits returns true
        // without asking. The return value thus tells the two cases apart.
        dialogs.PushResult(Vb::vbNo);
        classLayout l;
        l.SetNumAcross(r.across);
        l.SetNumDown(r.down);
        l.SetLabelWidth(r.width);
        l.SetLabelHeight(r.height);
        l.SetMarginLeft(r.left);
        l.SetMarginTop(r.top);
        l.SetSpaceHorz(r.gap);
        l.SetSpaceVert(0.0f);
        // Both printer offsets are 0.2 inch, so a margin of 0.1 falls in the unprintable edge and
        // 0.25 clears it.
        l.SetPrnClass([&r] { return LayoutPrinterPage{0.2f, 0.2f, 8.5f, 11.0f, r.orientation}; });
        EXPECT_EQ(l.CheckMarginsWarning(QStringLiteral("Printing -")), !r.warns);
        EXPECT_EQ(dialogs.Questions().size(), r.warns ? 1 : 0);
        if (r.warns) {
            // The caller's text goes straight in front of the fixed title, with no space added.
            EXPECT_EQ(dialogs.LastQuestion().title, QStringLiteral("Printing -Invalid Layout Margins"));
        }
    }
}

TEST(Layout, CheckMarginsTickedBoxSilencesTheLabel)
{
    printtest::CurrentDoc doc;
    doc.label->LabFN = QStringLiteral("/tmp/x.lab");
    MsgBauxRequest seen;
    int asked = 0;
    ScriptedCoreDialogs coreDialogs;
    // Keeps the request for the checks below. The true in the result is the ticked box, and the 6
    // lets the margin check return true.
    coreDialogs.msgBaux = [&](const MsgBauxRequest& r) {
        seen = r;
        ++asked;
        return MsgBauxResult{6, true};
    };
    classLayout l;
    // At 0 the left margin lies inside the 0.25 offset. The default 2 by 2 sheet otherwise fits,
    // being 3 + 3 + 0.1 = 6.1 wide, so the edge is the one cause of the warning.
    l.SetMarginLeft(0.0f);
    l.SetPrnClass([] { return LayoutPrinterPage{0.25f, 0.25f, 8.5f, 11.0f}; });
    EXPECT_TRUE(l.CheckMarginsWarning(QString()));
    EXPECT_EQ(seen.sTitle, QStringLiteral("Invalid Layout Margins"));
    EXPECT_EQ(seen.sCheckCaption, QStringLiteral("&Don't show 'Page Margin' warning again for: /tmp/x.lab"));
    EXPECT_TRUE(seen.sMsg.contains(QStringLiteral("unprintable area of the page.\r\n\r\nDo you want to continue")));
    // The tick clears the warning flag on the label and marks the label as changed.
    EXPECT_FALSE(doc.label->bWarn_PageMargin());
    EXPECT_TRUE(doc.label->Dirty());
    // The margin is still too small, but the cleared flag now gives true without a second
    // question.
    EXPECT_TRUE(l.CheckMarginsWarning(QString()));
    EXPECT_EQ(asked, 1);
}

TEST(Layout, QuietSwitchSkipsTheCheck)
{
    printtest::CurrentDoc doc;
    classCmdLine cmd;
    cmd.classCmdLine_Setup(QStringLiteral("a.lab -q"));
    // The global must be put back at the end, as it points to a local object meanwhile. The checks
    // use EXPECT, which carries on after a failure, so the restoring line is still reached.
    classCmdLine* old = g_CmdLine;
    g_CmdLine = &cmd;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    classLayout l;
    // The same margin and page lead to a question in the test above; here -q makes the check
    // return true with no dialog.
    l.SetMarginLeft(0.0f);
    l.SetPrnClass([] { return LayoutPrinterPage{0.25f, 0.25f, 8.5f, 11.0f}; });
    EXPECT_TRUE(l.CheckMarginsWarning(QString()));
    EXPECT_TRUE(dialogs.Questions().isEmpty());
    g_CmdLine = old;
}
