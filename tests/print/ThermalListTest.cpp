// The thermal-printer list NWP_LIST.INI, its first-start default and the
// migration of an old NWP.INI, and the property bag NWPPBag.lat (read back
// with the sqlite3 tool).
#include "PrintTestSupport.h"

#include "platform/IniFile.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classNWPPBagList.h"
#include "tests/common/TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Each test gets its own data folder.
struct ThermalData : ::testing::Test {
    TempHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QString Path(const QString& name) const { return home.Path(name); }
    void Write(const QString& name, const QByteArray& text) const
    {
        QFile f(Path(name));
        // A failed assertion leaves only this helper, not the test that called it. The file is
        // opened without text translation, so line ends arrive on disk exactly as the literal has
        // them.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray Read(const QString& name) const
    {
        QFile f(Path(name));
        // A missing file and an empty one both give an empty array; tests that care about the
        // difference ask QFile::exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The bag file's rows as the sqlite3 tool reads them.
    QString Rows(const QString& columns = QStringLiteral("nClassID,sPrinterName,nPropID,lVal,fVal,sVal")) const
    {
        // A separate program reads the file, so only what the bag has really saved is seen, not
        // what it holds in memory. Columns are parted by | and rows by a line feed; rowid order
        // shows the order in which the entries were stored. An empty last text column leaves a |
        // at the end of its row.
        QProcess p;
        p.start("sqlite3", {Path("NWPPBag.lat"), "SELECT " + columns + " FROM classNWPPBagItem ORDER BY rowid"});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
};

TEST_F(ThermalData, FirstStartWritesTheDefaultListAndThreeDestinations)
{
    classNWPPBagList bag;
    NWP_Ini_Bas::NWPini_Startup(bag);
    IniFile list;
    ASSERT_TRUE(list.Load(Path("NWP_LIST.INI")));
    // The section NWP_ holds the count and the printer names by slot; the settings of slot n are
    // in a section of their own, NWP_0 to NWP_2 here.
    EXPECT_EQ(list.Value("NWP_", "NWP_Count", ""), "3");
    EXPECT_EQ(list.Value("NWP_", "NWP_0", ""), "EPL2 Printer");
    EXPECT_EQ(list.Value("NWP_", "NWP_1", ""), "ZPLII Printer");
    EXPECT_EQ(list.Value("NWP_", "NWP_2", ""), "KRX Printer");
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(list.Value(QStringLiteral("NWP_%1").arg(n), "DirPort", ""), "LPT1:");
    EXPECT_EQ(list.Value("NWP_0", "PLang", ""), "2");
    EXPECT_EQ(list.Value("NWP_1", "PLang", ""), "1");
    EXPECT_EQ(list.Value("NWP_2", "PLang", ""), "3");
    // Property 6 is the destination, the same entry pbag_Save_NWPDest writes. The class in the
    // first column equals the slot's PLang, hence 2, 1, 3 and not the slot order.
    EXPECT_EQ(Rows("nClassID,sPrinterName,nPropID,lVal"),
              "2|EPL2 Printer|6|1\n1|ZPLII Printer|6|1\n3|KRX Printer|6|1");
    // One row is enough to check how the columns are stored. Unused values are a real 0.0 and an
    // empty text, not null.
    EXPECT_EQ(Rows("typeof(nClassID),typeof(lVal),typeof(fVal),typeof(sVal)").section('\n', 0, 0),
              "integer|integer|real|text");

    // A second start leaves the list as the user keeps it.
    IniFile::WritePrivateProfileString("NWP_", "NWP_1", "Shipping", Path("NWP_LIST.INI"));
    classNWPPBagList again;
    NWP_Ini_Bas::NWPini_Startup(again);
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_1", "", Path("NWP_LIST.INI")), "Shipping");
    // 0 and 4 lie just outside the language numbers 1 to 3.
    EXPECT_EQ(NWP_BAS::GetPLangName(0), "?");
    EXPECT_EQ(NWP_BAS::GetPLangName(4), "?");
}

// The count is 2, but the names are in slots 0, 3 and 5. The gaps and the third name show whether
// the walk counts slots or named printers. Several values are awkward on purpose for the
// conversion: halves, a unit after a number, a word where a number belongs, and an empty entry.
const QByteArray kOld = "[NWP_]\r\nNWP_Count=2\r\nNWP_0=Shipping\r\nNWP_3=Dock Door\r\nNWP_5=Not Read\r\n"
                        "[NWP_0]\r\nDirPort=COM2:\r\nPLang=1\r\nResH=203.5\r\nResV=202.5\r\nCopies=50\r\n"
                        "PWid=2.25in\r\nPHt=1.5\r\nDest=abc\r\nOFile=c:\\out.txt\r\nSettings=19200,E,8,2\r\n"
                        "Flow=2\r\nUSS=\r\nOpt=3\r\nModel=ZM400\r\n"
                        "[NWP_3]\r\nDirPort=LPT1:\r\nPLang=1\r\nResH=300\r\n"
                        "[NWP_5]\r\nDirPort=LPT2:\r\nResH=600\r\n";

TEST_F(ThermalData, MigrationMovesTheOldSettingsIntoTheBag)
{
    Write("NWP.INI", kOld);
    classNWPPBagList bag;
    NWP_Ini_Bas::NWPini_Startup(bag);
    EXPECT_FALSE(QFile::exists(Path("NWP.INI")));
    EXPECT_EQ(Read("NWP_45.INI"), kOld);
    // ResH 203.5 becomes 204 and ResV 202.5 becomes 202, so halves round to the even number. PWid
    // "2.25in" keeps its leading number, and Dest "abc" becomes 0 but still gets a row. USS, Opt
    // and Model have no property and leave none. Dock Door gets one row because ResH is the only
    // setting it has to move.
    EXPECT_EQ(Rows("nClassID,sPrinterName,nPropID,lVal,fVal,sVal"),
              "1|Shipping|1|204|0.0|\n"
              "1|Shipping|2|202|0.0|\n"
              "1|Shipping|3|50|0.0|\n"
              "1|Shipping|4|0|2.25|\n"
              "1|Shipping|5|0|1.5|\n"
              "1|Shipping|6|0|0.0|\n"
              "1|Shipping|7|0|0.0|c:\\out.txt\n"
              "1|Shipping|8|0|0.0|19200,E,8,2\n"
              "1|Shipping|9|2|0.0|\n"
              "1|Dock Door|1|300|0.0|");
    IniFile list;
    ASSERT_TRUE(list.Load(Path("NWP_LIST.INI")));
    // Only the port and the language stay in a migrated section; the other keys are gone,
    // including those that got no row in the bag.
    EXPECT_EQ(list.Keys("NWP_0"), QStringList({"DirPort", "PLang"}));
    EXPECT_EQ(list.Keys("NWP_3"), QStringList({"DirPort", "PLang"}));
    // Slots 0 and 3 supply the two printers counted, so slot 5 is not reached and keeps its old
    // ResH.
    EXPECT_EQ(list.Value("NWP_5", "ResH", ""), "600") << "the walk stops after the count";
    EXPECT_EQ(list.Value("NWP_", "NWP_3", ""), "Dock Door");
}

TEST_F(ThermalData, MigrationWalksAsTheCountSays)
{
    // None of these files gives a PLang, and the rows are still expected under class 1. Flow=0 in
    // the last case shows that a zero is moved like any other value and not taken for a missing
    // one.
    struct Case {
        QByteArray ini;
        QString rows;
    };
    const Case cases[] = {
        // count 0, slot 0 free: only slot 0 is looked at
        {"[NWP_]\nNWP_Count=0\nNWP_5=Five\n[NWP_5]\nResH=300\n", ""},
        // count 0, a name in slot 0: every named slot up to 100
        {"[NWP_]\nNWP_Count=0\nNWP_0=Zero\nNWP_100=Hundred\n[NWP_0]\nResH=203\n[NWP_100]\nCopies=7\n",
         "1|Zero|1|203\n1|Hundred|3|7"},
        // an empty name is a free slot
        {"[NWP_]\nNWP_Count=1\nNWP_0=\nNWP_1=One\n[NWP_1]\nFlow=0\n", "1|One|9|0"},
    };
    for (const Case& c : cases) {
        // Each pass has to start without a list and a bag: an existing list would be kept as it
        // is, and rows from the previous case would show up among the new ones.
        QFile::remove(Path("NWP_LIST.INI"));
        QFile::remove(Path("NWPPBag.lat"));
        Write("NWP.INI", c.ini);
        classNWPPBagList bag;
        NWP_Ini_Bas::NWPini_Migrate(bag);
        EXPECT_FALSE(QFile::exists(Path("NWP.INI"))) << c.ini.constData();
        // If no bag file was made there are no rows to ask for, which counts as the empty result
        // the first case expects.
        EXPECT_EQ(QFile::exists(Path("NWPPBag.lat")) ? Rows("nClassID,sPrinterName,nPropID,lVal") : QString(), c.rows)
            << c.ini.constData();
    }
}

TEST_F(ThermalData, ARepeatedMigrationKeepsTheListAndAFailedOneKeepsTheOldFile)
{
    // A list written since an earlier attempt stays as it is.
    Write("NWP.INI", kOld);
    // This list knows nothing of Shipping. Startup must leave it alone, yet still move the old
    // settings into the bag and retire NWP.INI.
    Write("NWP_LIST.INI", "[NWP_]\nNWP_Count=1\nNWP_0=Added Later\n[NWP_0]\nDirPort=FILE:\nPLang=2\n");
    {
        classNWPPBagList bag;
        NWP_Ini_Bas::NWPini_Startup(bag);
    }
    EXPECT_FALSE(QFile::exists(Path("NWP.INI")));
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_0", "", Path("NWP_LIST.INI")), "Added Later");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_0", "DirPort", "", Path("NWP_LIST.INI")), "FILE:");
    EXPECT_TRUE(Rows("sPrinterName").contains("Shipping"));

    // A bag file that cannot be read stops the migration before anything is lost.
    QFile::remove(Path("NWP_LIST.INI"));
    // The text is no database, so opening the bag fails. The list was removed just before, which
    // makes this a first attempt at migration and not a repeated one.
    Write("NWPPBag.lat", "not a database at all, but the user's file");
    Write("NWP.INI", kOld);
    {
        classNWPPBagList bag;
        NWP_Ini_Bas::NWPini_Migrate(bag);
    }
    EXPECT_TRUE(QFile::exists(Path("NWP.INI")));
    EXPECT_EQ(Read("NWPPBag.lat"), QByteArray("not a database at all, but the user's file"));
    // The list has already been made from NWP.INI at this point, but its settings are not
    // stripped, because they did not reach the bag. Both they and the old file are still there.
    EXPECT_TRUE(IniFile::GetPrivateProfileString("NWP_0", "ResH", "", Path("NWP_LIST.INI")) == "203.5");

    // Reading it again shows the box with the path and the error, and traces its text.
    dialogs.Clear();
    const QString log = TestTrace::While([&] {
        classNWPPBagList bag;
        int32_t l = 0;
        // An unreadable file gives the caller the same 1 as an entry that is not there; the dialog
        // and the trace are what tell the two apart.
        EXPECT_EQ(bag.RetrieveLong(2, "EPL2 Printer", 1, l), 1);
    });
    ASSERT_EQ(dialogs.Questions().size(), 1);
    const DialogQuestion box = dialogs.LastQuestion();
    EXPECT_EQ(box.title.toStdString(), "Invalid NWP Bag List File");
    EXPECT_TRUE(box.text.startsWith("File error encountered.  File is not valid for this application.  (" +
                                    Path("NWPPBag.lat") + ")\r\n\r\nError="))
        << box.text.toStdString();
    EXPECT_TRUE(log.contains("classNWPPBagList::PBag_OpenFile() error :: " + box.text.left(40))) << log.toStdString();

    // A count that is not a number is a type mismatch.
    classNWPPBagList bag;
    Write("bad.ini", "[NWP_]\nNWP_Count=many\n");
    EXPECT_EQ(NWP_Ini_Bas::NWPini_v45_Props(Path("bad.ini"), true, bag), 13);
}

TEST_F(ThermalData, BagLooksUpWithoutCaseAndKeepsOneValuePerEntry)
{
    classNWPPBagList bag;
    // The starting values cannot be mistaken for a result: a lookup that finds nothing returns 1
    // and must leave its output argument untouched, so l is still -5 afterwards.
    int32_t l = -5;
    float f = -5;
    QString s = "untouched";
    EXPECT_EQ(bag.RetrieveLong(2, "Shipping", 1, l), 1);
    EXPECT_EQ(l, -5);
    bag.PersistLong(2, "Shipping", 1, 300);
    bag.PersistSingle(2, "Shipping", 4, 2.25f);
    bag.PersistString(2, "Shipping", 8, "19200,E,8,2");
    // 0 means found. Class, name and property together make the key, and only the name is compared
    // without case.
    EXPECT_EQ(bag.RetrieveLong(2, "SHIPPING", 1, l), 0);
    EXPECT_EQ(l, 300);
    EXPECT_EQ(bag.RetrieveSingle(2, "shipping", 4, f), 0);
    EXPECT_EQ(f, 2.25f);
    EXPECT_EQ(bag.RetrieveString(1, "Shipping", 8, s), 1) << "another language";
    // Property 1 was stored as a whole number. The lookup ignores the type and succeeds, but the
    // text of that entry is empty, so s loses its old value.
    EXPECT_EQ(bag.RetrieveString(2, "Shipping", 1, s), 0);
    EXPECT_EQ(s, "") << "a whole number read as text";
    // Storing a text in an entry that held 300 sets its number back to 0. The other spelling hits
    // the same entry, so the count stays at 3, for properties 1, 4 and 8.
    bag.PersistString(2, "SHIPPING", 1, "x");
    EXPECT_EQ(bag.RetrieveLong(2, "Shipping", 1, l), 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(bag.Count(), 3);

    // A printer without a stored destination gives 1. An unknown class is a different matter: it
    // gives 0 and raises a dialog.
    EXPECT_EQ(pbaglist_BAS::pbag_Get_NWPDest(bag, 2, "Nobody"), 1);
    EXPECT_EQ(pbaglist_BAS::pbag_Get_NWPDest(bag, 7, "Shipping"), 0);
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("nClassID=7 is unexpected."));
    pbaglist_BAS::pbag_Save_NWPDest(bag, 2, "shipping", 3);
    EXPECT_EQ(pbaglist_BAS::pbag_Get_NWPDest(bag, 2, "Shipping"), 3);
    // The entries are on disk although PBag_SaveFile has not been called here. An entry keeps the
    // spelling it was created with, so the last row alone has shipping in lower case, and the
    // earlier write under SHIPPING left no trace in the name.
    EXPECT_EQ(Rows("nClassID,sPrinterName,nPropID,lVal,fVal,sVal"),
              "2|Shipping|1|0|0.0|x\n2|Shipping|4|0|2.25|\n2|Shipping|8|0|0.0|19200,E,8,2\n2|shipping|6|3|0.0|");

    // Settings move with a renamed printer; removing a printer ignores case.
    bag.RenamePrinter("SHIPPING", "Dock");
    EXPECT_EQ(bag.RetrieveSingle(2, "Dock", 4, f), 0);
    EXPECT_EQ(bag.RetrieveSingle(2, "Shipping", 4, f), 1);
    EXPECT_EQ(bag.PBag_SaveFile(), 0);
    // All four entries move, the one spelled shipping included.
    EXPECT_EQ(Rows("sPrinterName").split('\n'), QStringList({"Dock", "Dock", "Dock", "Dock"}));
    bag.CleanCache("DOCK");
    EXPECT_EQ(bag.Count(), 0);
    // Removing a printer reaches the file without a separate save.
    EXPECT_EQ(Rows(), "");
}

TEST_F(ThermalData, BagSavesOnlyChangesAndNeverOverAFileItCouldNotRead)
{
    {
        classNWPPBagList bag;
        bag.PersistLong(1, "Zebra", 3, 999);
        bag.PersistSingle(1, "Zebra", 5, 0.5f);
        ASSERT_EQ(bag.PBag_SaveFile(), 0);
    }
    const QDateTime first = QFileInfo(Path("NWPPBag.lat")).lastModified();
    // The pause makes sure that a rewrite would give the file a later time, so equal times below
    // mean that nothing was written.
    QThread::msleep(20);
    classNWPPBagList bag;
    // The same value under another spelling is no change, so the entry must not become dirty.
    bag.PersistLong(1, "zebra", 3, 999);   // unchanged
    EXPECT_EQ(bag.PBag_SaveFile(), 0);
    EXPECT_EQ(QFileInfo(Path("NWPPBag.lat")).lastModified(), first);
    EXPECT_EQ(bag.Items()[1].fVal(), 0.5f);
    // Numbering in the summary starts at 1, so Items()[1] is shown as 2. The fraction is written
    // without its leading zero: .5 for 0.5.
    EXPECT_TRUE(bag.GetSummary("Global").contains("2.  ClassID=1   Printer=Zebra   PropID=5   lVal=0   fVal=.5   \r\n"));

    // Held by another program: the change waits, dirty, and joins the file's entries later.
    const QByteArray before = Read("NWPPBag.lat");
    // This bag has not read the file yet. It first needs it while it is held, so it cannot know
    // the two entries stored there.
    classNWPPBagList late;
    {
        jet::OpenOptions o;
        o.exclusive = true;
        jet::Database holder = jet::Database::Open(Path("NWPPBag.lat"), o);
        late.PersistLong(1, "Zebra", 1, 300);
        EXPECT_NE(late.PBag_SaveFile(), 0);
        // The second attempt fails like the first but must not show its box again, which the count
        // of boxes checks further down.
        EXPECT_NE(late.PBag_SaveFile(), 0);
        EXPECT_EQ(Read("NWPPBag.lat"), before);
        QList<DialogQuestion> boxes;
        for (const DialogQuestion& q : dialogs.Questions())
            if (q.title == "Invalid NWP Bag List File")
                boxes << q;
        ASSERT_EQ(boxes.size(), 1) << "shown once";
        EXPECT_EQ(boxes[0].icon, 0);
        EXPECT_EQ(boxes[0].buttons, Vb::vbOKOnly);
        const QString lead = "File error encountered.  File is not valid for this application.  (" +
                             Path("NWPPBag.lat") + ")\r\n\r\nError=";
        EXPECT_TRUE(boxes[0].text.startsWith(lead)) << boxes[0].text.toStdString();
        // What follows the fixed opening is the error number, a space and the description. Section
        // 0 is therefore the number, and everything from section 1 on is the description.
        EXPECT_GT(boxes[0].text.mid(lead.size()).section(u' ', 0, 0).toInt(), 0) << "the error number";
        EXPECT_FALSE(boxes[0].text.mid(lead.size()).section(u' ', 1).trimmed().isEmpty()) << "its description";
    }
    // The holder has gone out of scope and released the file. The same bag can now save, without
    // the change being entered again.
    EXPECT_EQ(late.PBag_SaveFile(), 0);
    // The two older rows come first and the late one is added after them, so saving merges and
    // does not replace. Property 5 shows 0 because its 0.5 is kept in fVal.
    EXPECT_EQ(Rows("sPrinterName,nPropID,lVal"), "Zebra|3|999\nZebra|5|0\nZebra|1|300");

    // The in-memory bag never touches a file.
    classNWPPBagList mem;
    mem.SetUseHardDisk(false);
    mem.SetFName_Real("EPL_PBag.lat");
    mem.SetFName_Temp("EPL_PBag.tmp");
    mem.PersistLong(2, "EPL2 Printer", 18, 0);
    // Saving reports success although nothing is written; the names set above appear only in the
    // summary, where UHD=False shows that the disk is off.
    EXPECT_EQ(mem.PBag_SaveFile(), 0);
    EXPECT_FALSE(QFile::exists(Path("EPL_PBag.lat")));
    EXPECT_EQ(mem.GetSummary("EPL Temp"),
              "\r\n-------------------------------------------------\r\n"
              "EPL Temp Internal Properties :  (1 items)\r\n"
              "FName R/T = EPL_PBag.lat/EPL_PBag.tmp   UHD=False\r\n"
              "-------------------------------------------------\r\n"
              "1.  ClassID=2   Printer=EPL2 Printer   PropID=18   lVal=0   fVal=0   \r\n");
}

TEST_F(ThermalData, BagFileWithoutTheTableIsAnEmptyBag)
{
    {
        // The file is a valid database but holds no classNWPPBagItem table. Unlike a file that
        // cannot be read, this counts as loaded, and the next save creates what it needs.
        jet::Database db = jet::Database::Create(Path("NWPPBag.lat"));
        db.Close();
    }
    classNWPPBagList bag;
    int32_t l = 0;
    EXPECT_EQ(bag.RetrieveLong(1, "x", 1, l), 1);
    EXPECT_TRUE(bag.IsLoaded());
    bag.PersistLong(1, "x", 1, 5);
    EXPECT_EQ(bag.PBag_SaveFile(), 0);
    EXPECT_EQ(Rows("sPrinterName,lVal"), "x|5");
}

TEST_F(ThermalData, BagFileThatCannotBeCreatedIsReportedUnderItsPathAndStaysDirty)
{
    classNWPPBagList bag;
    // The folder does not exist, so creating the file fails. The name is taken relative to the
    // data folder, which is why the message shows the full path.
    bag.SetFName_Real("no such folder/NWPPBag.lat");
    bag.PersistLong(1, "x", 1, 5);
    EXPECT_NE(bag.PBag_SaveFile(), 0);
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("classNWPPBagList::InternalSave() Error Creating '" +
                                                     Path("no such folder/NWPPBag.lat") + "'"))
        << dialogs.LastQuestion().text.toStdString();
    // The entry stays dirty after the failed save, so a later one still knows that it has to be
    // written.
    EXPECT_TRUE(bag.Items()[0].bDirty());
}

}
