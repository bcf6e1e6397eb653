// The program installed with `cmake --install` into a prefix of the test's own: it finds its
// libraries and its shipped files wherever it is started from, with VELTRANE_HOME naming an empty
// data folder, and prints a shipped example unattended to the queue "PDF".

#include "tests/common/InstallTree.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/common/TestEnv.h"
#include "tests/common/ToolCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString installedRun(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(InstalledProgram, PrintsAShippedExampleFromAnotherFolderWithAnEmptyDataFolder)
{
    for (const char* t : {"ldd", "pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            SKIP_OR_FAIL_IN_CI(std::string(t) + " is not installed");
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString prefix = root.filePath(QStringLiteral("prefix"));
    const QString installError = InstallTree::Install(prefix);
    ASSERT_TRUE(installError.isEmpty()) << installError.toStdString();

    // The shipped files, the ones the build writes among them.
    const QString share = prefix + QStringLiteral("/share/veltrane/");
    for (const char* f : {"layouts.mdb", "BCmaskPatterns.txt", "vtrn.bmp", "Ins_BC.ico", "Examples/Shipping.lab",
                          "Examples/ExampleLabelsMetadata.idm", "Examples/Shipping_thumbnail.jpg",
                          "PtResource/imgTabMajor_EDS1.gif", "PtResource/imgTabMajor_General.gif",
                          "AppResources/wizardlogo_overview.bmp", "QuickBooksInterfaceFile.lat",
                          "QuickBooksInterfaceFileCA.lat", "help/0.html"})
        EXPECT_TRUE(QFileInfo(share + QString::fromLatin1(f)).isFile()) << f;

    // Its own libraries come from the prefix, not from the build tree.
    const QString program = InstallTree::Program(prefix);
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    const QString libs = installedRun(QStringLiteral("ldd"), {program});
    for (const char* lib : {"libbarform32.so", "libbarpaint32.so"}) {
        const QRegularExpression found(QRegularExpression::escape(QString::fromLatin1(lib)) + QStringLiteral(" => (\\S+)"));
        const QString where = found.match(libs).captured(1);
        EXPECT_TRUE(where.startsWith(prefix + u'/')) << lib << " => " << where.toStdString() << "\n" << libs.toStdString();
    }

    // Started from another folder, with an empty data folder of its own.
    const QString work = root.filePath(QStringLiteral("work"));
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(work) && QDir().mkpath(home));
    const QString label = share + QStringLiteral("Examples/Shipping.lab");
    QString output;
    EXPECT_EQ(PrintWithProgram(label, home, ProgramPrint{.sProgram = program, .sWorkingFolder = work, .nLimitMs = 300000,
                                                        .output = &output}),
              0)
        << output.toStdString();

    const QString pdf = share + QStringLiteral("Examples/Shipping.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << output.toStdString();
    const QString text = installedRun(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* t : {"SHIP TO:", "Ada Lovelace", "Pellucor Warehouse"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t << "\n" << text.toStdString();
    EXPECT_TRUE(TestEnv::BarcodesInPdf(pdf).contains(QStringLiteral("4000001")));
    // Nothing was written into the working folder; the trace went to the data folder, and the
    // QuickBooks cache there is a copy of the installed seed.
    EXPECT_TRUE(QDir(work).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/LOG.001")));
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray seed = bytes(share + QStringLiteral("QuickBooksInterfaceFile.lat"));
    EXPECT_FALSE(seed.isEmpty());
    EXPECT_EQ(bytes(home + QStringLiteral("/QuickBooksInterfaceFile.lat")), seed);
}

}
