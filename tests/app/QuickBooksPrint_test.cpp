// Unattended printing of the QuickBooks demo label: its customers are fetched
// first and printed a label a record; a failed fetch prints nothing and ends with a
// non-zero status.

#include "platform/jet/Database.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int printDemo(const QTemporaryDir& dir, const QString& endpoint)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELTRANE_HOME", dir.filePath("home"));
    env.insert("VELTRANE_QB_ENDPOINT", endpoint);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(TestEnv::Program(), {dir.filePath("QuickBooksCustomers.lab"), "-P", "-U"});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    return p.exitCode();
}
}

TEST(QuickBooksPrint, TheDemoLabelFetchesItsCustomersFirst)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("home");
    ASSERT_TRUE(QFile::copy(VELTRANE_BINARY_DIR "/demo/QuickBooksCustomers.lab", dir.filePath("QuickBooksCustomers.lab")));

    // Nothing listens: no PDF, a failing status.
    EXPECT_NE(printDemo(dir, dir.filePath("nobody.sock")), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("QuickBooksCustomers.pdf")));

    // The responder serves the customers: the data folder's cache holds them afterwards.
    QProcess responder;
    responder.start(VELTRANE_BINARY_DIR "/tests/tools/qbxml-responder",
                    {"--listen", dir.filePath("qb.sock"), "--fixtures", VELTRANE_SOURCE_DIR "/tests/fixtures/qbxml"});
    ASSERT_TRUE(responder.waitForReadyRead(10000));
    EXPECT_EQ(printDemo(dir, dir.filePath("qb.sock")), 0);
    responder.kill();
    responder.waitForFinished(5000);
    // The unattended print took the File > Print road: the QuickBooks check before the job
    // (data not yet read: the fetched tables forgotten, no question), then the job's fetch.
    QFile log(dir.filePath("home/LOG.001"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString trace = QString::fromUtf8(log.readAll());
    const qsizetype filePrint = trace.lastIndexOf("lc_FilePrint()...");
    ASSERT_GE(filePrint, 0) << trace.toStdString();
    const qsizetype reset = trace.indexOf("classEDS::SetRefetchQBFlag", filePrint);
    EXPECT_GT(reset, filePrint) << trace.toStdString();
    EXPECT_GT(trace.indexOf("classAtomCol::PrintAll() bShowPrintForm=False", filePrint), reset);
    EXPECT_FALSE(trace.contains("ShowQBRefetchDataForm"));
    // The fetched customers printed, a label a record.
    const QString pdf = dir.filePath("QuickBooksCustomers.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished(60000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* name : {"Abercrombie, Kristy", "Babcock's Music Shop", "Cook, Brian"})
        EXPECT_TRUE(printed.contains(QLatin1String(name))) << name << "\n" << printed.toStdString();
    // Each customer's ListID as a Code 128 that reads back whole.
    QStringList codes = TestEnv::BarcodesInPdf(pdf, 300);
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"80000001-1071512345", "80000002-1071512346", "80000003-1071512347"}));
    jet::Database db = jet::Database::Open(dir.filePath("home/QuickBooksInterfaceFile.lat"));
    jet::Recordset rs = db.OpenRecordset("SELECT \"FullName\" FROM \"Customer\"");
    QStringList names;
    for (; !rs.Eof(); rs.MoveNext())
        names << rs.Fields(0).Value().toString();
    EXPECT_EQ(names, (QStringList{"Abercrombie, Kristy", "Babcock's Music Shop", "Cook, Brian"}));
}

// QuickBooks takes the first request (the custom fields' query, before the customers') and never
// answers: the job ends at the exchange's limit (the QBselection value "Timeout", seconds) with
// status 1 and the silent request named in the trace, and nothing more is sent over the silent
// connection (the customers' request or ending the session would wait again).
TEST(QuickBooksPrint, ASilentQuickBooksEndsTheJobAtTheRequestsLimit)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("home");
    ASSERT_TRUE(QFile::copy(VELTRANE_BINARY_DIR "/demo/QuickBooksCustomers.lab", dir.filePath("QuickBooksCustomers.lab")));
    TestEnv::WriteFile(dir.filePath("home/registry.ini"),
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\QBselection]\nTimeout=3\n");
    QProcess responder;
    responder.start(VELTRANE_BINARY_DIR "/tests/tools/qbxml-responder",
                    {"--listen", dir.filePath("qb.sock"), "--fixtures", VELTRANE_SOURCE_DIR "/tests/fixtures/qbxml",
                     "--silent", "request", "--calls", dir.filePath("calls.txt")});
    ASSERT_TRUE(responder.waitForReadyRead(10000));
    // A limit far below the 10 minutes a call may take by default.
    const int status = printDemo(dir, dir.filePath("qb.sock"));
    responder.kill();
    responder.waitForFinished(5000);
    EXPECT_EQ(status, 1);
    const QString trace = QString::fromUtf8(TestEnv::ReadFile(dir.filePath("home/LOG.001")));
    EXPECT_TRUE(trace.contains("QuickBooks did not answer REQUEST (DataExtDefQueryRq) within the exchange's limit of 3 seconds."))
        << trace.right(3000).toStdString();
    const QStringList calls = QString::fromUtf8(TestEnv::ReadFile(dir.filePath("calls.txt"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.last(), "REQUEST") << calls.join(' ').toStdString();
    EXPECT_EQ(calls.count("REQUEST"), 1) << calls.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("QuickBooksCustomers.pdf")));
}

// The limit is the whole exchange's: the probe of the versions and the fetch share it. A
// QuickBooks silent at a step, or one answering every call late, ends the job with status 1 and
// the step named, one session opened, well within a few times the limit (never a second wait
// of a fresh session, never a wait per call).
TEST(QuickBooksPrint, OneLimitHoldsForTheWholeExchange)
{
    struct Case {
        const char* name;
        QStringList responderArgs;
        const char* reason;   // what the trace holds
    };
    const Case cases[] = {
        {"silent at OPEN", {"--silent", "open"}, "QuickBooks did not answer OPEN within the exchange's limit of 2 seconds."},
        {"silent at VERSIONS", {"--silent", "versions"},
         "QuickBooks did not answer VERSIONS within the exchange's limit of 2 seconds."},
        // 0.8 s an answer: the eleven calls of the job would take 8.8 s, each within 2 s.
        {"every answer late", {"--late", "800"}, "within the exchange's limit of 2 seconds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("home");
        ASSERT_TRUE(QFile::copy(VELTRANE_BINARY_DIR "/demo/QuickBooksCustomers.lab", dir.filePath("QuickBooksCustomers.lab")));
        TestEnv::WriteFile(dir.filePath("home/registry.ini"),
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\QBselection]\nTimeout=2\n");
        // The program's start-up and failure without QuickBooks, as the measure of what is not waiting.
        QElapsedTimer clock;
        clock.start();
        EXPECT_NE(printDemo(dir, dir.filePath("nobody.sock")), 0);
        const qint64 startUp = clock.elapsed();
        QFile::remove(dir.filePath("home/LOG.001"));

        QProcess responder;
        responder.start(VELTRANE_BINARY_DIR "/tests/tools/qbxml-responder",
                        QStringList{"--listen", dir.filePath("qb.sock"), "--fixtures", VELTRANE_SOURCE_DIR "/tests/fixtures/qbxml",
                                    "--calls", dir.filePath("calls.txt")}
                            + c.responderArgs);
        ASSERT_TRUE(responder.waitForReadyRead(10000));
        clock.restart();
        const int status = printDemo(dir, dir.filePath("qb.sock"));
        const qint64 took = clock.elapsed();
        responder.kill();
        responder.waitForFinished(5000);
        EXPECT_EQ(status, 1);
        EXPECT_LT(took, startUp + 3 * 2000) << "start-up " << startUp;
        const QString trace = QString::fromUtf8(TestEnv::ReadFile(dir.filePath("home/LOG.001")));
        EXPECT_TRUE(trace.contains(QLatin1String(c.reason))) << trace.right(3000).toStdString();
        EXPECT_FALSE(trace.contains("offered no qbXML version")) << trace.right(3000).toStdString();
        const QStringList calls = QString::fromUtf8(TestEnv::ReadFile(dir.filePath("calls.txt"))).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(calls.count("OPEN"), 1) << calls.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("QuickBooksCustomers.pdf")));
    }
}
