// The settings screen of an office printer: what OK and Cancel do to the printer object and its
// cached settings, the screen itself offscreen, and a paper source and driver option chosen
// there reaching the next job on a queue of the test scheduler.
#include "PrintTestSupport.h"
#include "ScriptedPrintServices.h"
#include "ScriptedPrintWindows.h"

#include "platform/CupsQueues.h"
#include "platform/PrinterDevice.h"
#include "platform/ScriptedDialogService.h"
#include "print/PrintServices.h"
#include "print/classPrinterMDI.h"
#include "print/ui/frmQueueSetup.h"
#include "printers/OfficePrinterCatalogue.h"
#include "tests/common/TraceCapture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Follows an office printer's setup from the printer object through the screen to a printed job.
// ShowMySetupScreen gives the screen a QueueSettings, which the screen edits in place, and its
// answer decides what happens next: 1 is OK, 2 is Cancel and -1 means it could not be shown. The
// first tests replace the screen with the windows.queueSetup callback, two build the real
// frmQueueSetup, and the last prints through a queue of the test scheduler. What was taken stays
// cached in the printer as a printer name in msDMcached and encoded driver options in m_DMbuf.
// SetUp ends with SavedOK, so the tests begin with an unchanged printer.
struct Setup : ::testing::Test {
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    classPrinterMDI p;
    void SetUp() override
    {
        p.SetPrinterName(QStringLiteral("PDF"));
        p.SetPrinterLoc(QStringLiteral("PDF:"));
        p.SetPType(kPRN_Win);
        p.SetnPaperSize(1);
        p.SetPaperSource(7);
        p.SetOrientation(1);
        p.SetUserWidth(3.0f);
        p.SetUserHeight(2.0f);
        p.SetPageWidth(8.5f);
        p.SetPageHeight(11.0f);
        p.SavedOK();
    }
    ScriptedPrintWindows windows;
};

// Cancel on the screen hands back the settings it was given, and those are taken and cached
// like an OK: the copies the document asks for, the queue's own options for this printer.
TEST_F(Setup, CancelAndOKBothTakeWhatTheScreenHandsBack)
{
    // Five differs from the 1 the screen is given, so the check after Cancel can show that the
    // value handed back replaced it.
    p.SetLblCopies(5);
    p.SavedOK();
    classPrinterMDI::QueueSettings seen;
    windows.queueSetup = [&](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings& s) {
        // Records what the screen was given and changes nothing, so what comes back equals what
        // went in.
        seen = s;
        return int16_t(2);
    };
    // Cancel shows in the false result alone; the settings are taken all the same. The trace line
    // tells that the settings were fetched and not read from the cache.
    const QString first = TestTrace::While([&] { EXPECT_FALSE(p.ShowMySetupScreen(nullptr)); });
    EXPECT_TRUE(first.contains(QStringLiteral("classPrinterMDI::StartThisPage - Devmode size: "))) << first.toStdString();
    EXPECT_EQ(seen.nPaperSize, 1);
    EXPECT_EQ(seen.nPaperSource, 7);
    EXPECT_EQ(seen.nCopies, 1);
    EXPECT_EQ(p.EMT_nOrientation(), 1) << "Cancel";
    EXPECT_EQ(p.nLblCopies(), 1) << "Cancel";
    // The cache is tied to a printer by name, so a filled name means the buffer belongs to that
    // printer.
    EXPECT_EQ(p.msDMcached, "PDF") << "Cancel";
    // An empty option list is still a valid cache: the screen chose no driver options, and the
    // next call does not fetch again.
    EXPECT_TRUE(classPrinterMDI::DMbufToOptions(p.m_DMbuf).isEmpty());
    // The next screen starts from the cached settings without asking the queue.
    const QString second = TestTrace::While([&] { p.ShowMySetupScreen(nullptr); });
    EXPECT_FALSE(second.contains(QStringLiteral("Devmode size"))) << second.toStdString();

    // A standard paper takes the size the screen reports too; the driver options are cached.
    windows.queueSetup = [](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings& s) {
        s.nPaperSize = 9;
        s.nOrientation = 2;
        s.nPaperSource = 4;
        s.nCopies = 3;
        // The sizes differ from the 3 x 2 of the fixture, so the checks below show they were taken
        // although the paper is a standard one.
        s.fUserWidth = 8.25f;
        s.fUserHeight = 11.5f;
        s.options = {{"Resolution", "600dpi"}};
        return int16_t(1);
    };
    p.ShowMySetupScreen(nullptr);
    EXPECT_EQ(p.nPaperSize(), 9);
    EXPECT_EQ(p.EMT_nOrientation(), 2);
    EXPECT_EQ(p.nPaperSource(), 4);
    EXPECT_EQ(p.nLblCopies(), 3);
    EXPECT_FLOAT_EQ(p.EMT_fUserWidth(), 8.25f);
    EXPECT_FLOAT_EQ(p.EMT_fUserHeight(), 11.5f);
    EXPECT_EQ(p.msDMcached, "PDF");
    // The options survive being encoded into the buffer and decoded again, keyword and value
    // unchanged.
    EXPECT_EQ(classPrinterMDI::DMbufToOptions(p.m_DMbuf),
              (classPrinterMDI::DriverOptions{{"Resolution", "600dpi"}}));
    classPrinterMDI copy;
    // A copied printer takes the cache along with its name, so both parts still belong together.
    copy.EquateMeTo(p);
    EXPECT_EQ(copy.msDMcached, "PDF");
    EXPECT_EQ(copy.DMCacheUB(), p.DMCacheUB());

    // The user size with an empty height takes the page's height, else 4 inches.
    windows.queueSetup = [](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings& s) {
        s.nPaperSize = kPaperUser;
        s.fUserWidth = 2.5f;
        s.fUserHeight = 0;
        return int16_t(1);
    };
    // Clears the 11 inches set by the fixture, which would otherwise be used as the height. With
    // the screen's height and the page's height both 0, the last fallback of 4 applies, and a
    // warning goes to the trace.
    p.SetPageHeight(0);
    const QString log = TestTrace::While([&] { p.ShowMySetupScreen(nullptr); });
    EXPECT_FLOAT_EQ(p.EMT_fUserWidth(), 2.5f);
    EXPECT_FLOAT_EQ(p.EMT_fUserHeight(), 4.0f);
    EXPECT_TRUE(log.contains(QStringLiteral("classPrinterMDI::cmdSetup - WARNING - "))) << log.toStdString();
}

// A failure inside the settings screen is reported as the screen's own; the printer stays.
TEST_F(Setup, AFailureInTheScreenIsReportedAsTheScreens)
{
    windows.queueSetup = [](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings&) -> int16_t {
        // The error leaves the callback as an exception, the way a failure inside the real screen
        // would.
        throw VbError(7, QStringLiteral("Out of memory"), QStringLiteral("frmQueueSetup"));
    };
    p.ShowMySetupScreen(nullptr);
    // The call returned normally, so the exception was caught on the way and turned into a
    // message. The ASSERT keeps LastQuestion() from being read when no message was shown.
    ASSERT_FALSE(dialogs.Questions().isEmpty());
    EXPECT_TRUE(dialogs.LastQuestion().text.contains(QStringLiteral("classPrinterMDI::ShowWinSetupScreen()")))
        << dialogs.LastQuestion().text.toStdString();
    EXPECT_EQ(p.nPaperSize(), 1);
}

// A settings screen that cannot be shown says so in a warning; the printer and its cached
// settings stay as they were, also when they were cached before.
TEST_F(Setup, AScreenThatCannotBeShownIsReportedAndChangesNothing)
{
    // A first successful run fills the cache, so the failures below have something they could
    // damage.
    windows.queueSetup = [](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings& s) {
        s.options = {{"Resolution", "300dpi"}};
        return int16_t(1);
    };
    p.ShowMySetupScreen(nullptr);
    ASSERT_EQ(p.msDMcached, "PDF");
    const int32_t cachedUB = p.DMCacheUB();
    // The cached turn has to come first, because the other one clears the name and nothing fills
    // it again.
    for (bool cached : {true, false}) {
        if (!cached)
            p.msDMcached.clear();
        // Drops the messages of the previous turn, so the count of one below belongs to this call.
        dialogs.Clear();
        // Changes the settings before reporting failure. If they were taken in spite of the -1,
        // the orientation would read 2 and the paper 9.
        windows.queueSetup = [](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings& s) {
            s.nOrientation = 2;
            s.nPaperSize = 9;
            return int16_t(-1);
        };
        p.ShowMySetupScreen(nullptr);
        ASSERT_EQ(dialogs.Questions().size(), 1) << "cached " << cached;
        EXPECT_EQ(dialogs.LastQuestion().title, "Error showing setup screen");
        EXPECT_EQ(dialogs.LastQuestion().text, "An error occurred opening the printer's setup screen.  There may be a "
                                               "problem with the driver's setup.");
        EXPECT_EQ(dialogs.LastQuestion().icon, int(Vb::vbExclamation));
        EXPECT_EQ(p.EMT_nOrientation(), 1);
        EXPECT_EQ(p.nPaperSize(), 1);
        EXPECT_EQ(p.msDMcached, cached ? QString("PDF") : QString());
        // Clearing the name leaves the buffer alone, so its bound is the same in both turns.
        EXPECT_EQ(p.DMCacheUB(), cachedUB);
    }
}

TEST_F(Setup, PortTextAndMissingQueue)
{
    EXPECT_EQ(p.sDisp_PrinterLoc(), "Port: PDF:");
    // Neither the name nor the address belongs to a queue, so opening the printer fails before
    // there is anything to set up.
    p.SetPrinterName(QStringLiteral("Gone"));
    p.SetPrinterLoc(QStringLiteral("ipp://nowhere/q"));
    bool shown = false;
    windows.queueSetup = [&](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings&) {
        shown = true;
        // The callback's result is an int16_t, so true arrives as 1, the answer for OK.
        return true;
    };
    p.ShowMySetupScreen(nullptr);
    // The queue is checked before the screen is opened; the user gets the message and no screen.
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialogs.LastQuestion().title, "Error opening printer");
    EXPECT_EQ(dialogs.LastQuestion().text, "Error, the given printer could not be opened. (printer name) (Gone)\r\n\r\n"
                                           "There may be a problem with the driver's setup.");
}

TEST_F(Setup, ScreenSeedsAndReturnsTheChoices)
{
    const CupsQueues::Capabilities caps = CupsQueues::PdfCapabilities();
    // An option made by hand with two choices. The default matters most: a choice is returned when
    // it differs from it.
    CupsQueues::QueueOption res;
    res.sKeyword = QStringLiteral("Resolution");
    res.sText = QStringLiteral("Resolution");
    res.choices = {{QStringLiteral("300dpi"), QStringLiteral("300 DPI")}, {QStringLiteral("600dpi"), QStringLiteral("600 DPI")}};
    res.sDefault = QStringLiteral("300dpi");
    frmQueueSetup dlg(p, caps, {res});
    classPrinterMDI::QueueSettings s;
    s.nPaperSize = 9;
    s.nPaperSource = 7;
    s.nOrientation = 2;
    s.nCopies = 2;
    dlg.Seed(s);
    EXPECT_EQ(dlg.cboPaper->currentData().toInt(), 9);
    EXPECT_EQ(dlg.cboOrientation->currentText(), "Landscape");
    // The size fields belong to the user-defined paper; with size 9 they are disabled.
    EXPECT_FALSE(dlg.txtWidth->isEnabled());
    // The boxes for driver options depend on the list passed to the form, so they are found by
    // object name and not through a member.
    auto* c = dlg.findChild<QComboBox*>(QStringLiteral("cboOption_Resolution"));
    ASSERT_TRUE(c);
    EXPECT_TRUE(dlg.Result().options.isEmpty()) << "the driver's default is not sent";
    // Index 1 is 600dpi. It differs from the default of 300dpi, so Result() now carries it.
    c->setCurrentIndex(1);
    const classPrinterMDI::QueueSettings r = dlg.Result();
    EXPECT_EQ(r.nPaperSize, 9);
    EXPECT_EQ(r.nOrientation, 2);
    EXPECT_EQ(r.nCopies, 2);
    EXPECT_EQ(r.options, (classPrinterMDI::DriverOptions{{"Resolution", "600dpi"}}));
}

// OK with a user-defined paper: a size that is not a number greater than zero and at most 129
// inches is refused with a message, the focus on the field, and the dialog stays open.
TEST_F(Setup, OKRefusesAUserPaperSizeOutOfRange)
{
    const QString kZero = QStringLiteral(
        "The value specified for the User-Defined paper size is invalid.Please specify a value greater than zero.");
    const QString kLarge = QStringLiteral(
        "The value specified for the User-Defined paper size is invalid.Please specify a value no greater than 129 inches.");
    // The limit itself passes: 129 is accepted and 130 refused. Negative, infinite, non-numeric
    // and empty entries get the message about zero. 1e39 is a number but beyond the range of a
    // float, and it is refused as too large. The focus column names the field at fault.
    struct Row {
        const char* width;
        const char* height;
        QString message;   // empty: accepted
        const char* focus;
    } rows[] = {
        {"4", "6", {}, ""},
        {"129", "0.5", {}, ""},
        {"-4", "6", kZero, "txtWidth"},
        {"4", "-6", kZero, "txtHeight"},
        {"0", "6", kZero, "txtWidth"},
        {"inf", "6", kZero, "txtWidth"},
        {"4", "nan", kZero, "txtHeight"},
        {"", "6", kZero, "txtWidth"},
        {"4", "1e39", kLarge, "txtHeight"},
        {"130", "6", kLarge, "txtWidth"},
    };
    const CupsQueues::Capabilities caps = CupsQueues::PdfCapabilities();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.width) + " x " + r.height);
        // A new form for each row, so neither the result nor the focus of the row before can carry
        // over.
        frmQueueSetup dlg(p, caps, {});
        classPrinterMDI::QueueSettings s;
        s.nPaperSize = kPaperUser;
        s.nCopies = 1;
        dlg.Seed(s);
        // Visibility and focus are checked below, and both need a form that has been shown.
        dlg.show();
        dlg.txtWidth->setText(QString::fromLatin1(r.width));
        dlg.txtHeight->setText(QString::fromLatin1(r.height));
        // Messages of earlier rows stay in the list, so an accepted row is checked by the count
        // not growing.
        const int asked = int(dialogs.Questions().size());
        dlg.cmdOK->click();
        if (r.message.isEmpty()) {
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            EXPECT_EQ(int(dialogs.Questions().size()), asked);
            // Exact comparison of floats holds here because both sides come from the same text.
            EXPECT_EQ(dlg.Result().fUserWidth, QString::fromLatin1(r.width).toFloat());
            EXPECT_EQ(dlg.Result().fUserHeight, QString::fromLatin1(r.height).toFloat());
        } else {
            EXPECT_TRUE(dlg.isVisible());
            // Checked along with visibility: the refused OK must neither close the form nor leave
            // an accepted result behind.
            EXPECT_NE(dlg.result(), QDialog::Accepted);
            EXPECT_EQ(dialogs.LastQuestion().text, r.message);
            ASSERT_TRUE(dlg.focusWidget());
            EXPECT_EQ(dlg.focusWidget()->objectName(), QLatin1String(r.focus));
        }
    }
    // A standard paper does not read the size fields.
    frmQueueSetup dlg(p, caps, {});
    classPrinterMDI::QueueSettings s;
    s.nPaperSize = 9;
    dlg.Seed(s);
    dlg.show();
    // This width is refused for a user-defined paper; with a standard one it must not block OK.
    dlg.txtWidth->setText(QStringLiteral("-1"));
    dlg.cmdOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(Setup, ASlotChosenInSetupReachesTheNextJob)
{
    REQUIRE_TEST_CUPS();
    FakeDrivers drivers;
    OfficePrinterCatalogue catalogue;
    PrinterCatalogue::Install(&catalogue);
    Listener device;
    // The process id in the name keeps test runs side by side from using the same queue.
    const QString q = QStringLiteral("vt_setup_%1").arg(QCoreApplication::applicationPid());
    // LpAdmin returns the error text, so an empty string means the queue was created. The PPD
    // supplies the driver options and the listener receives what is printed.
    ASSERT_EQ(TestCups::LpAdmin({"-p", q, "-v", device.Uri(), "-E", "-P",
                                 QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd")}),
              "");
    // Has to follow the creation of the queue, or the catalogue would not find it.
    catalogue.InitAvailPtrs();
    const QList<CupsQueues::QueueOption> options = CupsQueues::QueueOptions(q);
    QStringList keys;
    for (const CupsQueues::QueueOption& o : options)
        keys << o.sKeyword;
    EXPECT_TRUE(keys.contains("Resolution")) << keys.join(' ').toStdString();
    // The paper slot travels in nPaperSource, so it is left out of the driver options and is not
    // offered twice.
    EXPECT_FALSE(keys.contains("InputSlot"));
    QString name = q, port = device.Uri();
    classPrinterMDI* tmpl = catalogue.GetAPrinter(name, port);
    ASSERT_TRUE(tmpl);
    classPrinterMDI doc;
    // The document works on its own copy; the choices made in setup do not change the catalogue's
    // printer.
    doc.EquateMeTo(*tmpl);
    windows.queueSetup = [](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings& s) {
        s.nPaperSource = 4;   // Manual Feed
        s.options = {{"Resolution", "600dpi"}};
        return true;
    };
    doc.ShowMySetupScreen(nullptr);
    {
        ScriptedPrintServices print;
        // Draws nothing and reports success with 0: the options sent with the job matter here, not
        // the page.
        print.drawer = [](AtomRow&, const PageCanvas&, bool&) { return int16_t(0); };
        g_sOneUp = QStringLiteral("0");
        EXPECT_EQ(PrintSheets(doc, 1), 0);
    }
    const PrinterDevice::Options sent = PrinterDevice::Current().LastJobOptions();
    // The slot goes out under a standard keyword, with source 4 becoming "manual", while the
    // resolution keeps the driver's own keyword and value.
    EXPECT_TRUE(sent.contains({"media-source", "manual"})) << "the slot";
    EXPECT_TRUE(sent.contains({"Resolution", "600dpi"})) << "the driver option";
    // Data at the listener shows that the options belonged to a job that went through the queue,
    // not just to a request.
    EXPECT_FALSE(device.Capture().isEmpty()) << "the job arrived";
    // Removes the queue, which would otherwise stay in the scheduler after the test.
    TestCups::LpAdmin({"-x", q});
}

}
