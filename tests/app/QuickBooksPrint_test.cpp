// Unattended printing of the QuickBooks demo label: its customers are fetched
// first and printed a label a record; a failed fetch prints nothing and ends with a
// non-zero status.

#include "platform/jet/Database.h"
#include "tests/common/TestEnv.h"

#include <QDir>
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
    p.start(TestEnv::Program(), {dir.filePath("QuickBooksCustomers.lab"), "-P"});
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

// QuickBooks takes the customer request and never answers: the job ends after the request's own
// limit (the QBselection value "Timeout", seconds) with status 1 and the reason in the trace, and
// nothing more is sent over the silent connection (ending the session would wait again).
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
    EXPECT_TRUE(trace.contains("QuickBooks did not answer within 3 seconds.")) << trace.right(3000).toStdString();
    const QStringList calls = QString::fromUtf8(TestEnv::ReadFile(dir.filePath("calls.txt"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.last(), "REQUEST") << calls.join(' ').toStdString();
    EXPECT_EQ(calls.count("REQUEST"), 1) << calls.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("QuickBooksCustomers.pdf")));
}
