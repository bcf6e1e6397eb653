// The printer catalogue: CUPS queues, the thermal printers of NWP_LIST.INI,
// the placeholder, port choices, the generic text-only mapping and the
// management of thermal printers (add, modify, delete, in use, full).
#include "PrintTestSupport.h"
#include "barpaint/barpaint32.h"
#include "ScriptedPrinterServices.h"
#include "ScriptedThermalWindows.h"

#include "platform/IniFile.h"
#include "print/DemoLabel.h"
#include "print/PrintServices.h"
#include "printers/classAPrinter.h"
#include "platform/ScriptedDialogService.h"
#include "platform/CupsQueues.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"
#include "tests/print/ScriptedPrinterSources.h"
#include "tests/common/TraceCapture.h"

#include <QDir>
#include <QScopeGuard>
#include <QCoreApplication>
#include <cups/cups.h>
#include <cstring>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Catalogue : ::testing::Test {
    TempHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    classNWPPBagList bag;
    std::unique_ptr<classPBoss> boss;

    void SetUp() override
    {
        CupsQueues::SetServer(QStringLiteral("127.0.0.1:1"));   // no scheduler: the queue "PDF" alone
        boss = std::make_unique<classPBoss>();
        boss->SetBag(&bag);
    }
    void TearDown() override { boss.reset(); }
    QString ListFile() const { return home.Path("NWP_LIST.INI"); }
    void WriteList(const QByteArray& text) const
    {
        QFile f(ListFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QStringList Names(int16_t kind) const
    {
        QStringList out;
        for (const classPtrListItem& e : boss->Entries())
            if (e.nPType == kind)
                out << e.sName + QLatin1Char('|') + e.sPort + QLatin1Char('|') + QString::number(e.nNWPini);
        return out;
    }
    static QStringList Texts(const QList<PBossListItem>& l)
    {
        QStringList out;
        for (const PBossListItem& i : l)
            out << i.text;
        return out;
    }
};

TEST_F(Catalogue, WithoutAnOfficeQueueANewLabelTakesThePdfQueue)
{
    NWP_Ini_Bas::NWPini_Startup(bag);
    boss->InitAvailPtrs();
    // Without an office queue the queue "PDF" is the default, not a thermal printer on a port
    // that may not exist.
    QString name, port;
    boss->GetDefPrinter(name, port);
    EXPECT_EQ(name + "|" + port, "PDF|PDF:");
    PrinterCatalogue::Install(boss.get());
    classPrinterMDI doc;
    doc.NewData();
    EXPECT_EQ(doc.sPrinterName() + "|" + doc.sPrinterLoc(), "PDF|PDF:") << "a new label";
}

TEST_F(Catalogue, DefaultListGivesThreeThermalPrintersAndThePlaceholder)
{
    NWP_Ini_Bas::NWPini_Startup(bag);
    boss->InitAvailPtrs();
    EXPECT_EQ(Names(kPRN_NWP), QStringList({"EPL2 Printer|LPT1:|0", "ZPLII Printer|LPT1:|1", "KRX Printer|LPT1:|2"}));
    EXPECT_EQ(Names(kPRN_Win), QStringList({"PDF|PDF:|-1"}));
    EXPECT_EQ(boss->Entries().back().sName, "No Printers are Installed");
    EXPECT_EQ(boss->Entries().back().sPort, "None");
    EXPECT_FALSE(boss->bNoPrinters());

    QList<PBossListItem> ports;
    EXPECT_EQ(boss->FillPortCbo_Dir(ports, "COM2:"), 5);
    EXPECT_EQ(Texts(ports), QStringList({"LPT1: ", "LPT2: ", "LPT3: ", "LPT4: ", "COM1: ", "COM2: ", "COM3: ", "COM4: ",
                                         "FILE: "}));
    EXPECT_EQ(boss->FillPortCbo_Dir(ports, "com2:"), 0) << "the target compares with case";
    EXPECT_EQ(boss->FillPortCbo_Spool(ports, "LPT1:", false), -1);
    EXPECT_TRUE(ports.isEmpty());
    EXPECT_FALSE(boss->GetNWPspooled(QStringLiteral("lpt1:")));
    EXPECT_TRUE(boss->GetNWPdirect(QStringLiteral("lpt1:")));
    EXPECT_EQ(boss->GetNWPport(3), "LPT3:");

    // A template of a thermal printer carries its language.
    QString n = "ZPLII Printer", p = "lpt1:";
    classPrinterMDI* t = boss->GetAPrinter(n, p);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nPType(), kPRN_NWP);
    EXPECT_EQ(t->nNWPClassID(), 1);
    EXPECT_EQ(n + p, "ZPLII PrinterLPT1:");
    classPrinterMDI* again = boss->GetAPrinter(n, p);
    EXPECT_NE(again, t);
    EXPECT_EQ(t->sPrinterName(), "ZPLII Printer") << "a replaced template stays usable";
    // The key lookup ignores case, the name compares exactly: another spelling
    // is not the printer, though GetAPrinter finds the entry by its key.
    EXPECT_FALSE(boss->PrinterExists("zplii printer", "LPT1:"));
    EXPECT_TRUE(boss->PrinterExists("ZPLII Printer", "lpt1:"));
    QString lowerName = "zplii printer", lowerPort = "LPT1:";
    EXPECT_NE(boss->GetAPrinter(lowerName, lowerPort), nullptr);

    QList<PBossListItem> items;
    EXPECT_EQ(boss->FillPrinters_cbo(items, "KRX PrinterLPT1:", true), 3);
    EXPECT_EQ(Texts(items), QStringList({"PDF  PDF:", "EPL2 Printer  LPT1:", "ZPLII Printer  LPT1:", "KRX Printer  LPT1:"}));
    EXPECT_EQ(boss->GetName(items[2].data) + boss->GetLoc(items[2].data), "ZPLII PrinterLPT1:");
    EXPECT_EQ(boss->FillPrinters_cbo(items, "krx printerLPT1:", true), -1);
    EXPECT_EQ(boss->FillNWP_ListBox(items, true), 0);
    EXPECT_EQ(Texts(items), QStringList({"EPL2 Printer  LPT1:", "ZPLII Printer  LPT1:", "KRX Printer  LPT1:"}));
    EXPECT_EQ(boss->GetSummary(),
              "\r\n\r\n\r\n--- Available Printers : "
              "\r\n1.    Name = PDF    Port = PDF:    Type = 1"
              "\r\n2.    Name = EPL2 Printer    Port = LPT1:    Type = 2    Ini = 0"
              "\r\n3.    Name = ZPLII Printer    Port = LPT1:    Type = 2    Ini = 1"
              "\r\n4.    Name = KRX Printer    Port = LPT1:    Type = 2    Ini = 2"
              "\r\n\r\n--- Generic/Text only drivers : \r\n\r\n");
}

TEST_F(Catalogue, ThermalSlotsAreReadAsTheCountSaysAndKeyedByNameAndPort)
{
    struct Case {
        QByteArray ini;
        QStringList names;
    };
    const Case cases[] = {
        {"[NWP_]\nNWP_Count=2\nNWP_0=A\nNWP_5=B\nNWP_9=C\n", {"A||0", "B||5"}},
        {"[NWP_]\nNWP_Count=0\nNWP_0=A\nNWP_100=Z\n", {"A||0", "Z||100"}},
        {"[NWP_]\nNWP_Count=5\nNWP_1=A\nNWP_2=\nNWP_3=B\nNWP_7=C\n", {"A||1", "B||3", "C||7"}},
        // the pair, not the joined text, is the key: both stay
        {"[NWP_]\nNWP_Count=2\nNWP_0=AB\nNWP_1=A\n[NWP_0]\nDirPort=C:\n[NWP_1]\nDirPort=BC:\n", {"AB|C:|0", "A|BC:|1"}},
        // the same printer twice (other case) is listed once
        {"[NWP_]\nNWP_Count=2\nNWP_0=Dock\nNWP_1=DOCK\n[NWP_0]\nDirPort=LPT1:\n[NWP_1]\nDirPort=lpt1:\n", {"Dock|LPT1:|0"}},
        // long names are cut to 79 characters, blanks trimmed
        {"[NWP_]\nNWP_Count=1\nNWP_0=  " + QByteArray(90, 'x') + "\n", {QString(79, 'x') + "||0"}},
    };
    for (const Case& c : cases) {
        WriteList(c.ini);
        boss->InitAvailPtrs();
        EXPECT_EQ(Names(kPRN_NWP), c.names) << c.ini.constData();
    }
    WriteList("");
    boss->InitAvailPtrs();
    EXPECT_TRUE(Names(kPRN_NWP).isEmpty());
}

TEST_F(Catalogue, ManagementAddsModifiesAndDeletesThroughTheWizard)
{
    NWP_Ini_Bas::NWPini_Startup(bag);
    NWPWizardState answer;
    ScriptedThermalWindows windows;
    windows.wizard = [&](NWPWizardState& w) {
        const int16_t mode = w.m_nMode;
        w = answer;
        w.m_nMode = mode;
    };
    // add: the lowest free slot, the count, the destination in the bag; names trimmed
    answer = NWPWizardState{1, "  Shipping  ", "COM2:", 2, 1, false};
    int16_t mode = 1;
    EXPECT_EQ(boss->ShowNWP_AddMod(mode, -1), "  Shipping  ");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_3", "", ListFile()), "Shipping");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_Count", "", ListFile()), "4");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_3", "DirPort", "", ListFile()), "COM2:");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_3", "PLang", "", ListFile()), "2");
    EXPECT_EQ(pbaglist_BAS::pbag_Get_NWPDest(bag, 2, "Shipping"), 1);
    EXPECT_TRUE(boss->NWNameExists("SHIPPING"));
    EXPECT_FALSE(boss->NWNameExists("PDF")) << "an office printer does not block a name";

    // modify: a rename keeps every setting of the printer
    bag.PersistLong(2, "Shipping", 1, 300);
    boss->InitAvailPtrs();
    const int16_t pos = boss->Find("Shipping", "COM2:");
    ASSERT_GT(pos, 0);
    answer = NWPWizardState{2, "Dock", "FILE:", 2, 3, false};
    mode = 2;
    boss->ShowNWP_AddMod(mode, pos);
    int32_t res = 0;
    EXPECT_EQ(bag.RetrieveLong(2, "Dock", 1, res), 0);
    EXPECT_EQ(res, 300);
    EXPECT_EQ(pbaglist_BAS::pbag_Get_NWPDest(bag, 2, "Dock"), 3);
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_3", "", ListFile()), "Dock");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_3", "DirPort", "", ListFile()), "FILE:");

    // in use: neither modified nor deleted
    boss->InitAvailPtrs();
    const int16_t dock = boss->Find("Dock", "FILE:");
    ScriptedPrinterServices printers;
    printers.openDocuments = [] {
        QList<OpenDocPrinter> l;
        for (int i = 1; i <= 8; ++i)
            l << OpenDocPrinter{"Dock", "FILE:", QStringLiteral("/labels/L%1.lab").arg(i)};
        return l;
    };
    mode = 2;
    EXPECT_EQ(boss->ShowNWP_AddMod(mode, dock), "");
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(dialogs.LastQuestion().title, "Modify a Thermal Printer");
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("L6.lab, \r\n\r\nYou must close"));
    EXPECT_FALSE(dialogs.LastQuestion().text.contains("L7.lab"));
    EXPECT_TRUE(boss->DeleteNWP(dock));
    EXPECT_EQ(dialogs.LastQuestion().text, "The printer you selected is in use and it cannot be deleted!");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_3", "", ListFile()), "Dock");
    printers.openDocuments = {};

    // delete: key, section, count and settings go
    EXPECT_TRUE(boss->DeleteNWP(dock));
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_3", "", ListFile()), "");
    IniFile after;
    ASSERT_TRUE(after.Load(ListFile()));
    EXPECT_FALSE(after.HasSection("NWP_3"));
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_Count", "", ListFile()), "3");
    EXPECT_EQ(bag.RetrieveLong(2, "Dock", 1, res), 1);

    // cancel stores nothing
    answer.m_bCancel = true;
    mode = 1;
    boss->ShowNWP_AddMod(mode, -1);
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_Count", "", ListFile()), "3");
}

TEST_F(Catalogue, AFullListRefusesAnotherPrinter)
{
    QByteArray ini = "[NWP_]\nNWP_Count=100\n";
    for (int n = 0; n < 100; ++n)
        ini += "NWP_" + QByteArray::number(n) + "=P" + QByteArray::number(n) + "\n";
    WriteList(ini);
    bool shown = false;
    ScriptedThermalWindows windows;
    windows.wizard = [&](NWPWizardState&) { shown = true; };
    int16_t mode = 1;
    EXPECT_EQ(boss->ShowNWP_AddMod(mode, -1), "");
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialogs.LastQuestion().text, "There are too many Thermal Printers defined. The maximum allowable is 100.");
    EXPECT_EQ(dialogs.LastQuestion().title, "Add Printer Error");
    // an empty name is a free slot
    IniFile::WritePrivateProfileString("NWP_", "NWP_42", "", ListFile());
    boss->ShowNWP_AddMod(mode, -1);
    EXPECT_TRUE(shown);
}

// A list file that cannot be read stores nothing: the failure is traced and reported.
TEST_F(Catalogue, AListFileThatCannotBeReadIsTracedAndReported)
{
    ASSERT_TRUE(!QFile::exists(ListFile()) || QFile::remove(ListFile()));
    ASSERT_TRUE(QDir().mkpath(ListFile()));
    const auto cleanup = qScopeGuard([this] { QDir(ListFile()).removeRecursively(); });
    ScriptedThermalWindows windows;
    windows.wizard = [](NWPWizardState& w) {
        w = NWPWizardState{1, "Shipping", "COM2:", 2, 1, false};
    };
    int16_t mode = 1;
    const QString log = TestTrace::While([&] { boss->ShowNWP_AddMod(mode, -1); });
    EXPECT_TRUE(log.contains("classPBoss::ShowNWP_AddMod - ERROR - 75")) << log.toStdString();
    EXPECT_FALSE(dialogs.Questions().isEmpty());
    EXPECT_FALSE(boss->NWNameExists("Shipping"));
}

TEST_F(Catalogue, RawQueuesAreGenericPrintersAndTheMappingLasts)
{
    REQUIRE_TEST_CUPS();
    Listener device;
    const QString raw = QStringLiteral("vt_gen_%1").arg(QCoreApplication::applicationPid());
    ASSERT_EQ(TestCups::LpAdmin({"-p", raw, "-v", device.Uri(), "-E", "-m", "raw"}), "");
    const QString office = raw + "_ps";
    ASSERT_EQ(TestCups::LpAdmin({"-p", office, "-v", "lpd://127.0.0.1:9/q", "-E", "-P",
                                 QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd")}),
              "");
    WriteList("");
    boss->InitAvailPtrs();
    auto kindOf = [&](const QString& name) {
        for (const classPtrListItem& e : boss->Entries())
            if (e.sName == name)
                return e.nPType;
        return int16_t(-1);
    };
    EXPECT_EQ(kindOf(raw), kPRN_GenericText);
    EXPECT_EQ(kindOf(office), kPRN_Win);
    EXPECT_EQ(boss->GetSpoolName(device.Uri()), raw);
    EXPECT_TRUE(boss->GetNWPspooled(device.Uri()));
    EXPECT_FALSE(boss->GetNWPdirect(device.Uri()));
    QList<PBossListItem> items;
    boss->FillPortCbo_Spool(items, device.Uri(), true);
    EXPECT_TRUE(Texts(items).contains(device.Uri() + " " + raw));
    const int16_t gens = boss->getGenCount();

    // by hand: the office queue becomes generic, and stays so after a rebuild
    const int16_t pos = boss->Find(office, "lpd://127.0.0.1:9/q");
    ASSERT_GT(pos, 0);
    EXPECT_TRUE(boss->MapGeneric(true, pos));
    EXPECT_EQ(boss->getGenCount(), gens + 1);
    EXPECT_EQ(IniFile::GetPrivateProfileString("Map", office, "", ListFile()), "-1");
    boss->InitAvailPtrs();
    EXPECT_EQ(kindOf(office), kPRN_GenericText);
    EXPECT_TRUE(boss->MapGeneric(false, boss->Find(office, "lpd://127.0.0.1:9/q")));
    EXPECT_FALSE(boss->GetNWPspooled(QStringLiteral("lpd://127.0.0.1:9/q")));
    EXPECT_EQ(IniFile::GetPrivateProfileString("Map", office, "", ListFile()), "");
    boss->InitAvailPtrs();
    EXPECT_EQ(kindOf(office), kPRN_Win);
    TestCups::LpAdmin({"-x", raw});
    TestCups::LpAdmin({"-x", office});
}


TEST_F(Catalogue, ANewLabelTakesTheDefaultOfficePrinter)
{
    REQUIRE_TEST_CUPS();
    NWP_Ini_Bas::NWPini_Startup(bag);   // the three thermal printers on LPT1:
    // The office queue's name sorts before the other tests' queues ("vt_...").
    const QString office = QStringLiteral("0vt_def_%1").arg(QCoreApplication::applicationPid());
    const QString raw = office + QStringLiteral("_raw");
    Listener device;
    ASSERT_EQ(TestCups::LpAdmin({"-p", office, "-v", "lpd://127.0.0.1:9/q", "-E", "-P",
                                 QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd")}),
              "");
    ASSERT_EQ(TestCups::LpAdmin({"-p", raw, "-v", device.Uri(), "-E", "-m", "raw"}), "");
    struct Restore {
        QString office, raw;
        QByteArray lpdest = qgetenv("LPDEST"), printer = qgetenv("PRINTER");
        ~Restore()
        {
            lpdest.isNull() ? qunsetenv("LPDEST") : qputenv("LPDEST", lpdest);
            printer.isNull() ? qunsetenv("PRINTER") : qputenv("PRINTER", printer);
            TestCups::LpAdmin({"-x", office});
            TestCups::LpAdmin({"-x", raw});
        }
    } restore{office, raw};
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    PrinterCatalogue::Install(boss.get());
    const auto defaultPrinter = [&] {
        QString name, port;
        boss->GetDefPrinter(name, port);
        return name + "|" + port;
    };
    const auto newLabelPrinter = [] {
        classPrinterMDI doc;
        doc.NewData();
        EXPECT_FALSE(doc.IsDirty());
        return doc.sPrinterName() + "|" + doc.sPrinterLoc() + "|" + QString::number(doc.nPType());
    };

    // No queue is the default (another test may name one meanwhile): the first office queue.
    if (CupsQueues::Default().isPdf) {
        EXPECT_EQ(defaultPrinter(), office + "|lpd://127.0.0.1:9/q");
        EXPECT_EQ(newLabelPrinter(), office + "|lpd://127.0.0.1:9/q|1");
    }
    // The user's default queue is an office printer: that queue.
    qputenv("LPDEST", office.toUtf8());
    EXPECT_EQ(defaultPrinter(), office + "|lpd://127.0.0.1:9/q");
    EXPECT_EQ(newLabelPrinter(), office + "|lpd://127.0.0.1:9/q|1");
    // A raw (generic text-only) default stands for the thermal printers: the first of them.
    qputenv("LPDEST", raw.toUtf8());
    EXPECT_EQ(defaultPrinter(), "EPL2 Printer|LPT1:");
}


// A scheduler queue named "PDF" (Debian's PDF printer package makes one) beside the program's
// own PDF queue: each is listed once under a name of its own, a label on the scheduler's queue
// sends its job there and writes no file, and a label on the own queue writes its file.
TEST_F(Catalogue, ASchedulerQueueNamedPdfIsKeptApartFromTheOwnPdfQueue)
{
    REQUIRE_TEST_CUPS();
    Listener device;
    ASSERT_EQ(TestCups::LpAdmin({"-p", "PDF", "-v", device.Uri(), "-E", "-P",
                                 QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd")}),
              "");
    // The program asks the test scheduler too.
    struct Remove {
        QByteArray server = qgetenv("CUPS_SERVER");
        ~Remove()
        {
            TestCups::LpAdmin({"-x", "PDF"});
            server.isNull() ? qunsetenv("CUPS_SERVER") : qputenv("CUPS_SERVER", server);
        }
    } remove;
    qputenv("CUPS_SERVER", TestCups::Server().toUtf8());
    QStringList listed;
    for (const CupsQueues::Queue& q : CupsQueues::List())
        if (q.name.startsWith(QLatin1String("PDF"), Qt::CaseInsensitive))
            listed << q.name + u'|' + q.port + u'|' + (q.isPdf ? u'1' : u'0');
    listed.sort();
    EXPECT_EQ(listed, QStringList({"PDF (CUPS)|" + device.Uri() + "|0", "PDF|PDF:|1"}));
    ASSERT_TRUE(CupsQueues::Query(QStringLiteral("PDF (CUPS)")).has_value());

    QTemporaryDir dir;
    const QString own = dir.filePath(QStringLiteral("own.lab"));
    const QString spooled = dir.filePath(QStringLiteral("spooled.lab"));
    ASSERT_EQ(DemoLabel::Write(own), QString());
    ASSERT_EQ(DemoLabel::Write(spooled), QString());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(spooled).constData(), &db), SQLITE_OK);
        const QByteArray sql = "UPDATE \"PrintInfo\" SET \"PrinterName\" = 'PDF (CUPS)', \"PrinterLoc\" = '" +
                               device.Uri().toUtf8() + "'";
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    QString log;
    EXPECT_EQ(PrintWithProgram(spooled, dir.filePath(QStringLiteral("home1")), {QStringLiteral("-L"), QStringLiteral("1")},
                               &log),
              0)
        << log.right(2000).toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("spooled.pdf"))));
    EXPECT_FALSE(device.Capture().isEmpty()) << "the scheduler's queue got no job";
    EXPECT_EQ(PrintWithProgram(own, dir.filePath(QStringLiteral("home2")), {QStringLiteral("-L"), QStringLiteral("1")}, &log),
              0)
        << log.right(2000).toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("own.pdf"))));
}

// Each printer keeps its own font list, loaded on its first font request and
// kept until its capability object is replaced; names are confirmed only in
// their exact letter case.
// With tracing on, a build traces each entry and each port choice as it is made and set up.
TEST_F(Catalogue, ABuildTracesItsEntriesAndPortChoices)
{
    NWP_Ini_Bas::NWPini_Startup(bag);
    const QString log = TestTrace::While([&] { boss->InitAvailPtrs(); });
    for (const char* line :
         {"classPtrListItem::Initialize", "classPtrListItem::classPtrListItem_Setup - PDF , PDF: , 1 , False",
          "classPtrListItem::classPtrListItem_Setup - EPL2 Printer , LPT1: , 2 , False",
          "classPtrListItem::classPtrListItem_Setup - No Printers are Installed , None , 3 , False",
          "classNWPPort::Initialize", "classNWPPort::Setup - LPT1: , False , True , ",
          "classNWPPort::Setup - FILE: , False , False , "})
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line << "\n" << log.toStdString();
    EXPECT_LT(log.indexOf("classNWPPort::Setup - COM4:"), log.indexOf("classNWPPort::Setup - FILE:"));
}

TEST_F(Catalogue, EachPrinterHasItsOwnFontList)
{
    NWP_Ini_Bas::NWPini_Startup(bag);
    QStringList installed = {"Arial", "Courier New"};
    ScriptedPrinterSources sources;
    sources.fonts = [&installed] { return installed; };
    QString epl = "EPL2 Printer", eplPort = "LPT1:", krx = "KRX Printer", krxPort = "LPT1:";
    ASSERT_NE(boss->GetAPrinter(epl, eplPort), nullptr);
    ASSERT_NE(boss->GetAPrinter(krx, krxPort), nullptr);
    EXPECT_EQ(boss->GetFontCount(epl + eplPort), 2);   // the EPL2 printer's list is loaded now
    installed = {"Liberation Mono", "Liberation Sans", "Liberation Serif"};
    EXPECT_EQ(boss->GetFontCount(krx + krxPort), 3) << "loaded later: the fonts of that time";
    EXPECT_EQ(boss->GetFontCount(epl + eplPort), 2) << "the EPL2 printer keeps its own list";
    EXPECT_EQ(boss->GetAFont(epl + eplPort, QVariant(2)), "Courier New");
    EXPECT_EQ(boss->GetAFont(krx + krxPort, QVariant(2)), "Liberation Sans");
    EXPECT_EQ(boss->GetAFont(epl + eplPort, QVariant(QStringLiteral("Arial"))), "Arial");
    EXPECT_EQ(boss->GetAFont(epl + eplPort, QVariant(QStringLiteral("arial"))), "");
    EXPECT_EQ(boss->GetAFont(krx + krxPort, QVariant(QStringLiteral("Arial"))), "");
    EXPECT_EQ(boss->GetFontCount("No such printerLPT9:"), 0);
    // A family listed twice in other letter case is one font, and traced as there already.
    installed = {"Arial", "ARIAL"};
    QString zpl = "ZPLII Printer", zplPort = "LPT1:";
    ASSERT_NE(boss->GetAPrinter(zpl, zplPort), nullptr);
    const QString log = TestTrace::While([&] { EXPECT_EQ(boss->GetFontCount(zpl + zplPort), 1); });
    EXPECT_TRUE(log.contains("classFontCol::     Add - font exists: ARIAL")) << log.toStdString();
}

}

namespace {
// The driver name of a queue through the drawing library's export: a name shorter than the
// buffer comes with its terminating NUL; a longer one fills the buffer, cut, without one, and
// nothing past the buffer is written.
TEST(PrinterDriverName, TheQueuesModelCutToTheBuffer)
{
    REQUIRE_TEST_CUPS();
    const QString office = QStringLiteral("vt_drv_%1").arg(QCoreApplication::applicationPid());
    ASSERT_EQ(TestCups::LpAdmin({"-p", office, "-v", "lpd://127.0.0.1:9/q", "-E", "-P",
                                 QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd")}),
              "");
    cupsSetServer(TestCups::Server().toLocal8Bit().constData());
    const QByteArray queue = office.toLocal8Bit();
    const char model[] = "Veltrane Test Office";   // 20 characters
    const struct {
        int32_t nBufLen;
        int32_t nCopied;   // characters of the name in the buffer
        bool bNul;         // followed by a NUL
    } rows[] = {{64, 20, true}, {21, 20, true}, {20, 20, false}, {4, 4, false}};
    for (const auto& r : rows) {
        char buf[80];
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(fnZx_GetPrnDrvName(queue.constData(), buf, r.nBufLen), 1) << r.nBufLen;
        EXPECT_EQ(std::memcmp(buf, model, size_t(r.nCopied)), 0) << r.nBufLen;
        EXPECT_EQ(buf[r.nCopied], r.bNul ? '\0' : '#') << r.nBufLen;
        EXPECT_EQ(buf[r.nBufLen], '#') << "written past a buffer of " << r.nBufLen;
    }
    // A buffer of no characters takes none.
    char keep[8] = "keep";
    EXPECT_EQ(fnZx_GetPrnDrvName(queue.constData(), keep, 0), 1);
    EXPECT_STREQ(keep, "keep");
    TestCups::LpAdmin({"-x", office});
}
}
