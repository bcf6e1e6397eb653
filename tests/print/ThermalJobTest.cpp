// A thermal print job of five one-label sheets through the private scheduler's
// raw queue, in each command language: one job in the spooler, whose header
// deletes the printer's stored graphics once; a fixed picture sent as often as
// the language's job flow says; five labels printed; and the warning about an
// object the printer cannot draw shown once.
#include "OwnScheduler.h"
#include "ThermalTestSupport.h"

#include "core/Globals1.h"
#include "platform/CupsQueues.h"
#include "printers/ThermalPrinterSettings.h"
#include "printers/epl/classEPL.h"
#include "printers/krx/classKRX.h"
#include "printers/zpl/classZPL.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cups/cups.h>

namespace {

struct JobRow {
    const char* what;
    int16_t nClassID;
    void (*registerDriver)();
    const char* deleteAll;   // the job header's deletion of every stored graphic
    const char* download;    // the start of a graphic's download
    // Downloads of the fixed picture: EPL2 keeps a graphic stored for the
    // document; ZPL II sends a fixed object's graphic again on the first label
    // of every sheet; KRX downloads a label's graphics with every label.
    int nDownloads;
    const char* printed;   // one label printed (one copy)
};

std::ostream& operator<<(std::ostream& os, const JobRow& r) { return os << r.what; }

// The jobs the scheduler has had on a queue, finished ones included.
int JobsOn(const QString& sQueue)
{
    cupsSetServer(CupsQueues::Server().toLocal8Bit().constData());
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, sQueue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(n, jobs);
    return n;
}

class ThermalJob : public ::testing::TestWithParam<JobRow> {
protected:
    void SetUp() override { REQUIRE_TEST_CUPS(); }
};

TEST_P(ThermalJob, FiveLabelsAreOneSpoolerJobWithOneWarning)
{
    const JobRow& r = GetParam();
    thermaltest::DriverFixture f(r.nClassID, r.registerDriver, QStringLiteral("LPT1:"), QStringLiteral("Job Test"));
    Listener device;
    f.SpoolThroughRawQueue(device.Uri(), QStringLiteral("vt_job"));
    dynamic_cast<ThermalPrinterSettings&>(*f.driver).SetNWP_Dest(2);
    f.Add(thermaltest::Make(AtomKind::Line, 0.2f, 0.2f, 2.0f, 0.2f));
    f.Add(thermaltest::Make(AtomKind::Ellipse, 2.2f, 0.2f, 2.8f, 0.6f));
    f.AddLogo();

    ASSERT_EQ(f.Print(5), 0) << f.dialogs.LastQuestion().text.toStdString();
    const QByteArray got = device.Capture();
    EXPECT_EQ(JobsOn(f.catalogue.spoolName), 1) << "one job in the spooler";
    EXPECT_EQ(got.count(r.deleteAll), 1) << got.left(400).toStdString();
    EXPECT_EQ(got.count(r.download), r.nDownloads) << got.left(400).toStdString();
    EXPECT_EQ(got.count(r.printed), 5);
    int warnings = 0;
    for (const DialogQuestion& q : f.dialogs.Questions())
        warnings += q.title.contains(QStringLiteral("Print Job Warning")) && q.text.contains(QStringLiteral("Ellipses"));
    EXPECT_EQ(warnings, 1) << "the ellipse is reported on the job's first label only";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ThermalJob,
    ::testing::Values(JobRow{"EPL2", classEPL::kClassID, [] { EplDriver::Register(); }, "GK\"*\"", "GM\"", 1, "P1,1"},
                      JobRow{"ZPL", classZPL::kClassID, [] { classZPL::Register(); }, "^ID*.*", "~DG", 5,
                          "^PQ1,0,1,N^XZ"},
                      JobRow{"KRX", classKRX::kClassID, [] { classKRX::Register(); }, "KILL \"*\"", "DOWNLOAD ", 5,
                          "PRINT 1,1"}),
    [](const ::testing::TestParamInfo<JobRow>& i) { return std::string(i.param.what); });

// A job is spooled while it is written: a scheduler that drops requests idle for a second, a
// label written, a long wait (a value typed at print time), another request to the scheduler,
// and the job still arrives whole. Streamed to the scheduler, the job was cut and failed.
TEST(ThermalSpool, AJobWrittenSlowerThanTheSchedulersTimeoutArrives)
{
    REQUIRE_TEST_CUPS();
    TestCups::OwnScheduler own(1);
    ASSERT_FALSE(own.Server().isEmpty()) << own.Error().toStdString();
    thermaltest::DriverFixture f(classEPL::kClassID, [] { EplDriver::Register(); }, QStringLiteral("LPT1:"),
                                 QStringLiteral("Idle Test"));
    Listener device;
    const QString q = QStringLiteral("vt_thermal_idle_%1").arg(QCoreApplication::applicationPid());
    const QString out = own.AddQueue(q, device.Uri(), {QStringLiteral("-m"), QStringLiteral("raw")});
    ASSERT_TRUE(out.isEmpty()) << out.toStdString();
    CupsQueues::SetServer(own.Server());
    f.catalogue.spoolPort = device.Uri();
    f.catalogue.spoolName = q;
    f.printer->SetPrinterLoc(device.Uri());
    dynamic_cast<ThermalPrinterSettings&>(*f.driver).SetNWP_Dest(2);
    f.Add(thermaltest::Make(AtomKind::Line, 0.2f, 0.2f, 2.0f, 0.2f));
    f.AddLogo();

    classPrinterMDI& p = *f.printer;
    p.PrintJob_Begin();
    ASSERT_EQ(p.PrimeThisPage(2, 0, 1, false), 0);
    p.SetLabelOrigin(0, 0);
    bool ignore = false;
    ASSERT_EQ(p.PrintJob_DrawLabel(f.bucket, 96, true, ignore, nullptr), 0);
    QThread::sleep(3);
    // The scheduler looks at its idle connections when it has something to do.
    EXPECT_FALSE(CupsQueues::List().isEmpty());
    QThread::sleep(1);
    EXPECT_EQ(p.PrintJob_PageIsDone(), 0);
    EXPECT_EQ(p.End_Doc(true), 0) << f.dialogs.LastQuestion().text.toStdString();
    p.PrintJob_End();
    const QByteArray bytes = device.Capture();
    EXPECT_TRUE(bytes.contains("GK\"*\"")) << bytes.left(200).toStdString();
    EXPECT_TRUE(bytes.contains("GM\""));
    EXPECT_TRUE(bytes.endsWith("P1,1\r\n\x0C")) << bytes.right(40).toStdString();
    EXPECT_TRUE(QDir(Folders::TempFolder()).entryList({QStringLiteral("vtb*.prn")}).isEmpty()) << "the spool file is removed";
}

}
