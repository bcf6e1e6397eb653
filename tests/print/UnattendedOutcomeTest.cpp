// What "vtrn32 -P" reports on paths that once hung or reported success after a failure: the
// program itself runs with a data folder of its own; its exit status, its trace log (LOG.001)
// and the PDF it writes, read back with pdftotext and zbarimg, are checked.

#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "print/DemoLabel.h"
#include "tests/common/PeerUser.h"
#include "tests/common/ToolCheck.h"
#include "tests/common/TestEnv.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <sqlite3.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Outcome {
    bool finished = false;   // within the limit that stands for "hangs"
    int exitCode = -1;
    QString log;             // the trace log
    QString err;             // standard error
};

QProcessEnvironment outcomeEnv(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);   // a channel of its own
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

// Starts vtrn32 with args and a data folder of its own (home, made 0700), as the peer when given.
std::unique_ptr<QProcess> start(const QString& home, const QStringList& args, std::optional<PeerUser::Peer> as = std::nullopt)
{
    QDir().mkpath(home);
    const QByteArray h = QFile::encodeName(home);
    ::chmod(h.constData(), 0700);
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(outcomeEnv(home));
    if (as) {
        if (::chown(h.constData(), as->uid, as->gid) != 0)
            ADD_FAILURE() << "cannot give the data folder to the peer";
        p->setChildProcessModifier([peer = *as] { PeerUser::Become(peer); });
    }
    p->start(TestEnv::Program(), args);
    return p;
}

Outcome finishOutcome(QProcess& p, const QString& home, int limitMs = 120000)
{
    Outcome o;
    o.finished = p.state() == QProcess::NotRunning || p.waitForFinished(limitMs);
    if (!o.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    o.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.err = QString::fromUtf8(p.readAllStandardError());
    QFile log(home + QStringLiteral("/LOG.001"));
    if (log.open(QIODevice::ReadOnly))
        o.log = QString::fromUtf8(log.readAll());
    return o;
}

Outcome print(const QString& home, const QString& lab, const QStringList& more = {},
              std::optional<PeerUser::Peer> as = std::nullopt)
{
    auto p = start(home, QStringList{lab, QStringLiteral("-P")} + more, as);
    return finishOutcome(*p, home);
}

QString outcomeTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void requireDecoders()
{
    for (const char* t : {"pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            SKIP_OR_FAIL_IN_CI(std::string(t) + " is not installed");
}

// The barcode values zbarimg reads on the first page of the PDF, sorted.
QStringList barcodesOnFirstPage(const QString& pdf, const QString& work)
{
    const QString base = QDir(work).filePath(QStringLiteral("page"));
    outcomeTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-gray"),
                                     QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                     QStringLiteral("-singlefile"), pdf, base});
    QStringList values;
    const QString out = outcomeTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), base + QStringLiteral(".pgm")});
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
        values << line.trimmed();
    values.sort();
    return values;
}

QStringList serials(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::number(qint64(DemoLabel::kFirstSerial) + i);
    return out;
}

// A Code 128 barcode on the demo sheet, its value from source (a data-source column when
// sField is given).
std::shared_ptr<classAtom> barcode(int16_t nSource, const QString& sField = {})
{
    auto code = std::make_shared<classAtom>();
    code->AtomSetUp(AtomKind::Devezor, 0.15f, 0.4f, 2.3f, 0.55f, false);
    if (const AtomMemberInfo* m = classAtom::FindMember("m_nBcSym"))
        code->StoreMemberText(*m, QStringLiteral("6"));   // Code 128
    code->SetSVType(nSource);
    if (!sField.isEmpty())
        code->SetDbTableDotField(sField);
    return code;
}

#define REQUIRE_PROGRAM()                                                                                  \
    if (!QFile::exists(TestEnv::Program()))                                                                         \
    GTEST_SKIP() << "vtrn32 not built"
}

// Labels that a print without a person cannot print end at once with the reason in the trace
// and status 1: an object that asks for its value on every label (no prompt window), an object
// bound to a data source the label does not have (no data-source window).
TEST(UnattendedOutcome, WhatNeedsAPersonEndsTheJobWithAReason)
{
    REQUIRE_PROGRAM();
    struct Case {
        const char* what;
        std::function<std::shared_ptr<classAtom>()> object;
        QString reason;     // the trace's error line
        QString notAsked;   // a question that must not be asked
    } cases[] = {
        {"a value asked on every label",
         [] {
             auto code = barcode(AtomSource::Prompt);
             code->PromptFrequency(1);
             return code;
         },
         QStringLiteral("<<ERROR>> classAtomCol::PrintAll() The label asks for values on every label at print time"), {}},
        {"a data source the label does not have",
         [] { return barcode(AtomSource::ExternalData, QStringLiteral("[T].[Code]")); },
         QStringLiteral("<<ERROR>> classAtomCol::PrintAll() Cannot initiate a print job because the data source settings"),
         QStringLiteral("Would you like to go to the data source setup window")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString lab = dir.filePath(QStringLiteral("Ask.lab"));
        ASSERT_EQ(DemoLabel::WriteOnDemoSheet(lab, QStringLiteral("asks"),
                                              [&](classAtomCol& bucket) { bucket.AddAtom(c.object()); }),
                  QString());
        const Outcome o = print(dir.filePath(QStringLiteral("home")), lab,
                                {QStringLiteral("-L"), QStringLiteral("3"), QStringLiteral("-C"), QStringLiteral("1"),
                                 QStringLiteral("-U")});
        ASSERT_TRUE(o.finished) << "the print waited for a person";
        EXPECT_EQ(o.exitCode, 1);
        EXPECT_TRUE(o.log.contains(c.reason)) << o.log.right(2000).toStdString();
        EXPECT_TRUE(o.log.contains(QStringLiteral("CmdLine Printing ended, status=-1")));
        if (!c.notAsked.isEmpty())
            EXPECT_FALSE(o.log.contains(c.notAsked));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Ask.pdf"))));
    }
}

// The finished PDF cannot be put under its name: in a shared sticky folder another user's link
// has the name, which this user may not replace. The job fails, the trace says why, the link
// stays, and the program ends with status 1.
TEST(UnattendedOutcome, APdfThatCannotBePutInPlaceFailsTheJob)
{
    REQUIRE_PROGRAM();
    REQUIRE_PEER(peer);
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ::chmod(QFile::encodeName(shared).constData(), 01777);
    const QString lab = shared + QStringLiteral("/Demo.lab");
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    ASSERT_EQ(::chown(QFile::encodeName(lab).constData(), peer->uid, peer->gid), 0);
    const QString pdf = shared + QStringLiteral("/Demo.pdf");
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.pdf"));
    ASSERT_TRUE(QFile::link(elsewhere, pdf));
    const Outcome o = print(dir.filePath(QStringLiteral("home")), lab, {QStringLiteral("-L"), QStringLiteral("3")}, peer);
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(o.log.contains(QStringLiteral("Cannot replace"))) << o.log.right(2000).toStdString();
    EXPECT_TRUE(o.log.contains(QStringLiteral("EndMyPrint() the document could not be finished, error=482")));
    EXPECT_FALSE(o.log.contains(QStringLiteral("Printing ended, status=0")));
    // The link stays as it was; no temporary file is left beside it.
    EXPECT_EQ(QFileInfo(pdf).symLinkTarget(), elsewhere);
    EXPECT_FALSE(QFile::exists(elsewhere));
    EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::System), QStringList({QStringLiteral("Demo.lab"), QStringLiteral("Demo.pdf")}));
}

// A fill colour the file does not give (Null, or no such column) is the kind's own: the demo's
// barcode prints black bars on white and every label's barcode reads.
TEST(UnattendedOutcome, AMissingFillColourLeavesTheBarcodeReadable)
{
    REQUIRE_PROGRAM();
    requireDecoders();
    struct Case {
        const char* what;
        const char* sql;   // %1 the object table
    } cases[] = {
        {"Null", "UPDATE \"%1\" SET \"lFillColor\" = NULL"},
        {"no column", "ALTER TABLE \"%1\" DROP COLUMN \"lFillColor\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
        ASSERT_EQ(DemoLabel::Write(lab), QString());
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(lab).constData(), &db), SQLITE_OK);
            // The objects' table is the one with the column.
            sqlite3_stmt* st = nullptr;
            QStringList tables;
            sqlite3_prepare_v2(db,
                               "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c "
                               "WHERE m.type = 'table' AND c.name = 'lFillColor'",
                               -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            ASSERT_FALSE(tables.isEmpty());
            for (const QString& t : tables)
                EXPECT_EQ(sqlite3_exec(db, QString::fromLatin1(c.sql).arg(t).toUtf8().constData(), nullptr, nullptr, nullptr),
                          SQLITE_OK)
                    << sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        const Outcome o = print(dir.filePath(QStringLiteral("home")), lab, {QStringLiteral("-L"), QStringLiteral("3")});
        ASSERT_TRUE(o.finished);
        EXPECT_EQ(o.exitCode, 0) << o.log.right(2000).toStdString();
        EXPECT_EQ(barcodesOnFirstPage(dir.filePath(QStringLiteral("Demo.pdf")), dir.path()), serials(3));
    }
}

// A data source behind a password prints unattended with -PW; without it, or with a wrong one,
// the job ends with status 1 and nothing is printed. The password never reaches the trace.
TEST(UnattendedOutcome, APasswordProtectedSourcePrintsWithItsCommandLinePassword)
{
    REQUIRE_PROGRAM();
    requireDecoders();
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("items.sqlite"));
    {
        jet::Database db = jet::Database::Create(source);
        db.CreateTable("Items", {jet::FieldDef{.name = "Code", .type = jet::DataType::Text, .size = 20}});
        db.Execute("INSERT INTO \"Items\" (\"Code\") VALUES ('PW-0001'), ('PW-0002'), ('PW-0003')");
        db.NewPassword("", "Wh1sper-77");
    }
    const QString lab = dir.filePath(QStringLiteral("items.lab"));
    classEDS eds;
    eds.SetLabelFileName(lab);
    dialogs.PushText(QStringLiteral("Wh1sper-77"));
    eds.AddATable(source, "Items", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 1) << dialogs.LastQuestion().text.toStdString();
    eds.Set_sRecordSource("Items");
    eds.AddASelectedField("Items", "Code");
    const QString field = eds.GetPrettyFieldName2("Items", "Code");
    ASSERT_EQ(DemoLabel::WriteOnDemoSheet(
                  lab, QStringLiteral("items"),
                  [&](classAtomCol& bucket) { bucket.AddAtom(barcode(AtomSource::ExternalData, field)); }, &eds),
              QString());
    const QString pdf = dir.filePath(QStringLiteral("items.pdf"));
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
    } cases[] = {
        {"no password", {}, 1},
        {"a wrong password", {QStringLiteral("-PW"), QStringLiteral("nope")}, 1},
        {"the password", {QStringLiteral("-PW"), QStringLiteral("Wh1sper-77")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(pdf);
        const QString home = dir.filePath(QStringLiteral("home-%1").arg(c.exitCode) + QString::number(c.args.size()));
        const Outcome o = print(home, lab, c.args + QStringList{QStringLiteral("-U")});
        ASSERT_TRUE(o.finished);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.log.right(2000).toStdString();
        EXPECT_FALSE(o.log.contains(QStringLiteral("Wh1sper")));
        EXPECT_FALSE(o.err.contains(QStringLiteral("Wh1sper")));
        if (c.exitCode == 0)
            EXPECT_EQ(barcodesOnFirstPage(pdf, dir.path()),
                      QStringList({QStringLiteral("PW-0001"), QStringLiteral("PW-0002"), QStringLiteral("PW-0003")}));
        else
            EXPECT_FALSE(QFile::exists(pdf));
    }
}

// Two prints sharing a data folder: the later starts hand their jobs to the running program,
// which runs them after its own before it ends. Each start ends with its own job's status: the
// missing label fails, the good one prints, and the first's status is its own job's. The first
// job is long enough for the later starts to reach it on a loaded machine.
TEST(UnattendedOutcome, EachPrintSharingADataFolderReportsItsOwnJob)
{
    REQUIRE_PROGRAM();
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString big = dir.filePath(QStringLiteral("Big.lab"));
    const QString small = dir.filePath(QStringLiteral("Small.lab"));
    ASSERT_EQ(DemoLabel::Write(big), QString());
    ASSERT_EQ(DemoLabel::Write(small), QString());
    auto first = start(home, {big, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("30000"), QStringLiteral("-U")});
    ASSERT_TRUE(first->waitForStarted(60000));
    // The first is printing (its channel listens from before that) when the others start.
    QFile log(home + QStringLiteral("/LOG.001"));
    for (int i = 0; i < 600; ++i) {
        if (log.open(QIODevice::ReadOnly)) {
            const bool printing = log.readAll().contains("ParseCommandLine() CmdLine Printing, fn=");
            log.close();
            if (printing)
                break;
        }
        ASSERT_NE(first->state(), QProcess::NotRunning) << first->readAllStandardError().toStdString();
        first->waitForFinished(100);
    }
    auto missing = start(home, {dir.filePath(QStringLiteral("Gone.lab")), QStringLiteral("-P")});
    auto good = start(home, {small, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("3")});
    const Outcome m = finishOutcome(*missing, home, 600000);
    const Outcome g = finishOutcome(*good, home, 600000);
    const Outcome f = finishOutcome(*first, home, 600000);
    ASSERT_TRUE(m.finished && g.finished && f.finished);
    // Both were handed over, not outcomeTool on their own.
    EXPECT_EQ(f.log.count(QStringLiteral("LaunchThisCommand() calling ParseCommandLine()")), 2) << f.log.right(3000).toStdString();
    EXPECT_EQ(m.exitCode, 1) << m.err.toStdString();
    EXPECT_EQ(g.exitCode, 0) << g.err.toStdString();
    EXPECT_EQ(f.exitCode, 0) << f.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Small.pdf"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Big.pdf"))));
}

// A print from the command line never writes the label file: a label in the older layout (its
// data source in ExtDataSrc with Filter and Sort beside it), one without the data-source tables,
// and one whose print fails all stay byte for byte as they were; the save question the closing
// window would ask is answered No in the trace.
TEST(UnattendedOutcome, PrintingLeavesTheLabelFileAsItIs)
{
    REQUIRE_PROGRAM();
    const char* dropCurrent = "DROP TABLE \"ExtDataSrc5\"; DROP TABLE \"Fields\"; DROP TABLE \"Tables\"; "
                              "DROP TABLE \"Links\"; DROP TABLE \"FilterNew\"; DROP TABLE \"FSCriteria\"; "
                              "DROP TABLE \"SortNew\"; DROP TABLE \"DBEditSet\"; DROP TABLE \"DBEditList\";";
    const QString older = QString::fromLatin1(dropCurrent) +
                          QStringLiteral("CREATE TABLE \"ExtDataSrc\" (\"nDBType\" SMALLINT, \"sDataSource\" TEXT, "
                                         "\"sRecordSource\" TEXT, \"nNumFields\" SMALLINT, \"sTxtDelim\" TEXT);"
                                         "CREATE TABLE \"Filter\" (\"sField\" TEXT, \"sValue\" TEXT);"
                                         "CREATE TABLE \"Sort\" (\"sField\" TEXT, \"nOrder\" SMALLINT);");
    struct Case {
        const char* what;
        QString sql;
        bool prompted;   // an object asks for its value on every label: the print fails
        int exitCode;
    } cases[] = {
        {"the older layout", older, false, 0},
        {"no data-source tables", QString::fromLatin1(dropCurrent), false, 0},
        {"a failed print of the older layout", older, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString lab = dir.filePath(QStringLiteral("Kept.lab"));
        if (c.prompted)
            ASSERT_EQ(DemoLabel::WriteOnDemoSheet(lab, QStringLiteral("kept"),
                                                  [&](classAtomCol& bucket) {
                                                      auto code = barcode(AtomSource::Prompt);
                                                      code->PromptFrequency(1);
                                                      bucket.AddAtom(code);
                                                  }),
                      QString());
        else
            ASSERT_EQ(DemoLabel::Write(lab), QString());
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(lab).constData(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, c.sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        auto sum = [&] {
            QFile f(lab);
            return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
        };
        const QByteArray before = sum();
        const QDateTime modified = QFileInfo(lab).lastModified();
        const Outcome o = print(dir.filePath(QStringLiteral("home")), lab, {QStringLiteral("-L"), QStringLiteral("2")});
        ASSERT_TRUE(o.finished);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.log.right(2000).toStdString();
        EXPECT_EQ(sum(), before);
        EXPECT_EQ(QFileInfo(lab).lastModified(), modified);
        // The closing window's save question, as the trace gives it.
        QStringList asked;
        for (const QString& line : o.log.split(u'\n'))
            if (line.contains(QStringLiteral("The label file needs to be saved")))
                asked << line;
        ASSERT_EQ(asked.size(), 1) << asked.join(u'\n').toStdString();
        EXPECT_TRUE(asked[0].contains(QStringLiteral("-> vbNo (a print from the command line leaves the label file as it is)")))
            << asked[0].toStdString();
    }
}
