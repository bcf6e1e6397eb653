// What "vtrn32 -P" reports on paths that once hung or reported success after a failure: the
// program itself runs with a data folder of its own; its exit status, its trace log (LOG.001)
// and the PDF it writes, read back with pdftotext and zbarimg, are checked.

#include "app/StartMDI.h"
#include "core/InstanceChannel.h"
#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "platform/source/OdbcSource.h"
#include "print/DemoLabel.h"
#include "platform/IniFile.h"
#include "printers/classNWPPBagList.h"
#include "printers/zpl/classZPL.h"
#include "tests/common/OdbcLabel.h"
#include "tests/common/PeerUser.h"
#include "tests/common/ToolCheck.h"
#include "tests/common/TestEnv.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <sqlite3.h>
#include <optional>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Outcome {
    bool finished = false;   // within the limit that stands for "hangs"
    int exitCode = -1;
    QString log;             // the trace log
    QString err;             // standard error
};

QProcessEnvironment outcomeEnv(const QString& home, const QStringList& more = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& v : more)
        env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    env.insert(QStringLiteral("VELTRANE_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);   // a channel of its own
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

// Starts vtrn32 with args and a data folder of its own (home, made 0700), as the peer when given,
// with more environment variables ("NAME=value").
std::unique_ptr<QProcess> start(const QString& home, const QStringList& args, std::optional<PeerUser::Peer> as = std::nullopt,
                                const QStringList& env = {})
{
    QDir().mkpath(home);
    const QByteArray h = QFile::encodeName(home);
    ::chmod(h.constData(), 0700);
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(outcomeEnv(home, env));
    if (as) {
        if (::chown(h.constData(), as->uid, as->gid) != 0)
            ADD_FAILURE() << "cannot give the data folder to the peer";
        p->setChildProcessModifier([peer = *as] { PeerUser::Become(peer); });
    }
    // A print ends the program once its job is done ("-U"), as an unattended caller asks.
    QStringList all = args;
    if (all.contains(QStringLiteral("-P")) && !all.contains(QStringLiteral("-U"), Qt::CaseInsensitive))
        all << QStringLiteral("-U");
    p->start(TestEnv::Program(), all);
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
        if (!c.notAsked.isEmpty()) {
            EXPECT_FALSE(o.log.contains(c.notAsked));
        }
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Ask.pdf"))));
    }
}

// A label naming a printer the catalogue no longer holds: unattended nobody chose another, so
// the job fails with the printer's name and location in the message and the trace, and
// nothing prints on the default printer.
TEST(UnattendedOutcome, ALabelWhosePrinterIsGoneFailsTheJob)
{
    REQUIRE_PROGRAM();
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Gone.lab"));
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(lab).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db,
                               "UPDATE \"PrintInfo\" SET \"PrinterName\" = 'Deleted Zebra', "
                               "\"PrinterLoc\" = 'socket://printers.invalid:9100'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        EXPECT_EQ(sqlite3_changes(db), 1);
        sqlite3_close(db);
    }
    const Outcome o = print(dir.filePath(QStringLiteral("home")), lab,
                            {QStringLiteral("-L"), QStringLiteral("3"), QStringLiteral("-C"), QStringLiteral("1")});
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.exitCode, 1) << o.log.right(2000).toStdString();
    const QString named = QStringLiteral("Deleted Zebra, socket://printers.invalid:9100");
    EXPECT_TRUE(o.log.contains(QStringLiteral("<<ERROR>> classAtomCol::PrintAll() The referenced printer is not currently "
                                              "available. (Printer, Location) (") + named))
        << o.log.right(2000).toStdString();
    EXPECT_TRUE(o.err.contains(named)) << o.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Gone.pdf"))));
}

// A label laid out as a sheet of two 4 x 6 in cards, one above the other, printed unattended on
// a ZPL printer whose stock is one 4 x 6 in label: the second card would go beyond the label,
// so the job fails with the reason and writes nothing. The same label as a roll of one card
// prints.
TEST(UnattendedOutcome, ASheetThatDoesNotFitTheThermalStockFailsTheJob)
{
    REQUIRE_PROGRAM();
    const struct {
        const char* what;
        int down;
        int exitCode;
    } cases[] = {
        {"two a sheet", 2, 1},
        {"a roll of one", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QDir().mkpath(home);
        const QString out = dir.filePath(QStringLiteral("zpl.out"));
        const QString printer = QStringLiteral("Shipping ZPL");
        {
            // The thermal printer of the list, writing to a file; its stock 4 x 6 in.
            const QByteArray old = qgetenv("VELTRANE_HOME");
            qputenv("VELTRANE_HOME", QFile::encodeName(home));
            IniFile list;
            list.ParseBytes("[NWP_]\nNWP_Count=1\nNWP_0=" + printer.toUtf8() + "\n[NWP_0]\nDirPort=LPT1:\nPLang=" +
                            QByteArray::number(classZPL::kClassID) + "\n");
            EXPECT_TRUE(list.Save(home + QStringLiteral("/NWP_LIST.INI")));
            classNWPPBagList bag;
            bag.PersistLong(classZPL::kClassID, printer, 6, 3);
            bag.PersistString(classZPL::kClassID, printer, 7, out);
            bag.PersistSingle(classZPL::kClassID, printer, 4, 4.0f);
            bag.PersistSingle(classZPL::kClassID, printer, 5, 6.0f);
            EXPECT_EQ(bag.PBag_SaveFile(), 0);
            old.isNull() ? qunsetenv("VELTRANE_HOME") : qputenv("VELTRANE_HOME", old);
        }
        const QString lab = dir.filePath(QStringLiteral("Cards.lab"));
        ASSERT_EQ(DemoLabel::WriteLabel(lab, 4.0f, 6.0f,
                                        [](classAtomCol& bucket) {
                                            auto text = std::make_shared<classAtom>();
                                            text->AtomSetUp(AtomKind::Text, 0.5f, 0.5f, 3.0f, 0.5f, false);
                                            bucket.AddAtom(text);
                                        }),
                  QString());
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(lab).constData(), &db), SQLITE_OK);
            const QByteArray sql =
                "UPDATE \"PrintInfo\" SET \"PrinterName\" = '" + printer.toUtf8() +
                "', \"PrinterLoc\" = 'LPT1:'; UPDATE \"PageLayout\" SET \"Across\" = 1, \"Down\" = " +
                QByteArray::number(c.down) +
                ", \"MarginTop\" = 0, \"MarginLeft\" = 0, \"SpaceVert\" = 0, \"LabelWidth\" = 4, \"LabelHeight\" = 6";
            EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        const Outcome o = print(home, lab, {QStringLiteral("-L"), QStringLiteral("2"), QStringLiteral("-Q")});
        ASSERT_TRUE(o.finished);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.log.right(3000).toStdString();
        EXPECT_TRUE(o.log.contains(printer)) << "the job went to the thermal printer";
        QFile f(out);
        const QByteArray zpl = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (c.exitCode != 0) {
            EXPECT_TRUE(o.log.contains(QStringLiteral("does not fit the label stock of the thermal printer ") + printer))
                << o.log.right(3000).toStdString();
            EXPECT_TRUE(zpl.isEmpty()) << zpl.left(400).toStdString();
        } else {
            EXPECT_TRUE(zpl.contains("^XA")) << zpl.left(400).toStdString();
        }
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
// start (the program's own run, in this process) holds its job until both commands were handed
// to it, so the hand-over happens however fast the job or slow the machine.
TEST(UnattendedOutcome, EachPrintSharingADataFolderReportsItsOwnJob)
{
    REQUIRE_PROGRAM();
    QTemporaryDir dir;
    const QString home = QDir::cleanPath(dir.filePath(QStringLiteral("home")));
    const QString first = dir.filePath(QStringLiteral("First.lab"));
    const QString small = dir.filePath(QStringLiteral("Small.lab"));
    ASSERT_EQ(DemoLabel::Write(first), QString());
    ASSERT_EQ(DemoLabel::Write(small), QString());
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_EQ(::chmod(QFile::encodeName(home).constData(), 0700), 0);
    // The data folder and channel folder the later starts get (start()).
    TestEnv::ScopedEnv dataFolder("VELTRANE_HOME", QFile::encodeName(home));
    TestEnv::ScopedEnv channelFolder("XDG_RUNTIME_DIR", QFile::encodeName(home));
    StartMDI::Options o;
    o.serverName = InstanceChannel::ServerNameFor(home);
    ASSERT_EQ(o.serverName, home + u'/' + InstanceChannel::SocketFileName(home));
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    o.traceFolder = home;
    std::unique_ptr<QProcess> missing, good;
    bool bothTaken = false;
    o.beforeOwnJob = [&](InstanceChannel& channel) {
        missing = start(home, {dir.filePath(QStringLiteral("Gone.lab")), QStringLiteral("-P")});
        good = start(home, {small, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("3")});
        bothTaken = TestEnv::WaitFor(
            [&] {
                return channel.PendingCount() == 2 || missing->state() == QProcess::NotRunning ||
                       good->state() == QProcess::NotRunning;
            },
            300000);
    };
    const int firstStatus = StartMDI::Run({TestEnv::Program(), first, QStringLiteral("-P"), QStringLiteral("-L"),
                                           QStringLiteral("3"), QStringLiteral("-U")},
                                          o);
    ASSERT_TRUE(missing && good);
    const Outcome m = finishOutcome(*missing, home, 600000);
    const Outcome g = finishOutcome(*good, home, 600000);
    ASSERT_TRUE(m.finished && g.finished);
    QFile log(home + QStringLiteral("/LOG.001"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString firstLog = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(bothTaken) << m.err.toStdString() << g.err.toStdString();
    // Both were handed over, not printed on their own.
    EXPECT_EQ(firstLog.count(QStringLiteral("LaunchThisCommand() calling ParseCommandLine()")), 2)
        << firstLog.right(3000).toStdString();
    EXPECT_EQ(m.exitCode, 1) << m.err.toStdString();
    EXPECT_EQ(g.exitCode, 0) << g.err.toStdString();
    EXPECT_EQ(firstStatus, 0) << firstLog.right(3000).toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Small.pdf"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("First.pdf"))));
}

namespace {
// The demo sheet label of OdbcLabel::Write, its barcodes showing the codes.
QString writeOdbcLabel(const QString& lab, const QString& database)
{
    return OdbcLabel::Write(lab, database, [](const QString& field) { return barcode(AtomSource::ExternalData, field); });
}
}

// A label's connect text gets only a driver registered with the driver manager, by its name: a
// library named by its path (bare, in braces, beside a data source name, or in a file data source
// the label names) is refused before the driver manager could load it. The library never runs,
// the job ends with status 1 and the reason in the trace; the registered driver prints.
TEST(UnattendedOutcome, ALabelsConnectTextLoadsOnlyARegisteredDriver)
{
    REQUIRE_PROGRAM();
    requireDecoders();
    const QString marker = QStringLiteral(VELTRANE_MARKER_LIBRARY);
    ASSERT_TRUE(QFile::exists(marker));
    if (!source::OdbcRegisteredDrivers().contains(QStringLiteral("SQLite3")))
        SKIP_OR_FAIL_IN_CI("the SQLite ODBC driver is not registered as SQLite3 (libsqliteodbc)");
    QTemporaryDir dir;
    const QString seed = dir.filePath(QStringLiteral("seed.lab"));
    ASSERT_EQ(writeOdbcLabel(seed, dir.filePath(QStringLiteral("items.sqlite"))), QString());
    const QString fileDsn = dir.filePath(QStringLiteral("items.dsn"));
    TestEnv::WriteFile(fileDsn, "[ODBC]\nDRIVER=" + QFile::encodeName(marker) + "\nDatabase=x\n");
    struct Case {
        const char* what;
        QString driver;   // in place of "DRIVER={SQLite3}"
        int exitCode;
    } cases[] = {
        {"the registered driver", QStringLiteral("DRIVER={SQLite3}"), 0},
        {"a library's path", QStringLiteral("DRIVER=") + marker, 1},
        {"a path in braces", QStringLiteral("DRIVER={") + marker + u'}', 1},
        {"a path beside a data source name", QStringLiteral("DSN=VtrnNowhere;Driver=") + marker, 1},
        {"a file data source naming a path", QStringLiteral("FILEDSN=") + fileDsn, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("case%1").arg(++n);
        const QString lab = dir.filePath(name + QStringLiteral(".lab"));
        ASSERT_TRUE(QFile::copy(seed, lab));
        ASSERT_GT(OdbcLabel::Rewrite(lab, QStringLiteral("DRIVER={SQLite3}"), c.driver), 0);
        const QString home = dir.filePath(QStringLiteral("home-") + name);
        const Outcome o = print(home, lab, {QStringLiteral("-L"), QStringLiteral("3")});
        ASSERT_TRUE(o.finished);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.log.right(3000).toStdString();
        EXPECT_FALSE(QFile::exists(home + QStringLiteral("/vtrnmarker-loaded"))) << "the library was loaded";
        if (c.exitCode == 0) {
            EXPECT_EQ(barcodesOnFirstPage(dir.filePath(name + QStringLiteral(".pdf")), dir.path()),
                      QStringList({QStringLiteral("OD-0001"), QStringLiteral("OD-0002"), QStringLiteral("OD-0003")}));
        } else {
            EXPECT_TRUE(o.log.contains(QStringLiteral("which is not registered with the driver manager (odbcinst.ini)")))
                << o.log.right(3000).toStdString();
            EXPECT_FALSE(QFile::exists(dir.filePath(name + QStringLiteral(".pdf"))));
        }
    }
}

namespace {
// A listener on a free port of 127.0.0.1 that counts the connections made to it and answers a
// PostgreSQL SSL request with "S", as a server that takes TLS does.
class SslAnsweringListener {
public:
    SslAnsweringListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 8) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 100) <= 0)
                    continue;
                const int c = ::accept(m_fd, nullptr, nullptr);
                if (c < 0)
                    continue;
                ++m_connections;
                char request[8];
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 2000) > 0 && ::recv(c, request, sizeof request, 0) > 0)
                    (void)::send(c, "S", 1, MSG_NOSIGNAL);
                ::poll(&q, 1, 2000);
                ::close(c);
            }
        });
    }
    ~SslAnsweringListener()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Port() const { return m_port; }
    int Connections() const { return m_connections; }

private:
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

// The driver log files of /tmp whose names hold the process id.
QStringList driverLogsOf(qint64 pid)
{
    QStringList out;
    const QString id = QString::number(pid);
    for (const QString& name : QDir(QStringLiteral("/tmp")).entryList(QDir::Files))
        if ((name.startsWith(QLatin1String("mylog_")) || name.startsWith(QLatin1String("psqlodbc_"))) && name.contains(id))
            out << QStringLiteral("/tmp/") + name;
    return out;
}
}

// A label names a registered driver but hands it options of its own: a libpq option that loads a
// library as an OpenSSL engine, an SQL trace into the shell's start file, the driver's logs of a
// data source whose password sits in the user's own odbc.ini; the same behind characters outside
// ASCII that the driver manager reads as separators; an SQLite database that is not there. Each
// is refused before a driver is loaded: status 1, the key in the trace, no connection made, no
// file written, nothing loaded.
TEST(UnattendedOutcome, ALabelsConnectTextGivesItsDriverOnlyPermittedKeys)
{
    REQUIRE_PROGRAM();
    const QString marker = QStringLiteral(VELTRANE_MARKER_LIBRARY);
    ASSERT_TRUE(QFile::exists(marker));
    const QStringList drivers = source::OdbcRegisteredDrivers();
    if (!drivers.contains(QStringLiteral("SQLite3")) || !drivers.contains(QStringLiteral("PostgreSQL Unicode"))
        || !drivers.contains(QStringLiteral("PostgreSQL ANSI")))
        SKIP_OR_FAIL_IN_CI("the SQLite3 and PostgreSQL ODBC drivers are not registered (libsqliteodbc, odbc-postgresql)");
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("items.sqlite"));
    const QString seed = dir.filePath(QStringLiteral("seed.lab"));
    ASSERT_EQ(writeOdbcLabel(seed, database), QString());
    SslAnsweringListener server;
    ASSERT_GT(server.Port(), 0);
    const QString port = QString::number(server.Port());
    // A client certificate, so that libpq goes on to the key the label names.
    const QString cert = dir.filePath(QStringLiteral("client.crt"));
    if (!QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        outcomeTool(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                                "-keyout", dir.filePath(QStringLiteral("client.key")), "-out", cert, "-days", "2",
                                                "-subj", "/CN=clerk"});
    const QString odbcIni = dir.filePath(QStringLiteral("odbc.ini"));
    TestEnv::WriteFile(odbcIni, QStringLiteral("[VtrnCompany]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\nPort=%1\n"
                                               "Database=shop\nUsername=clerk\nPassword=s3cret-odbc\n"
                                               "[VtrnOpen]\nDriver=PostgreSQL ANSI\nServername=127.0.0.1\nPort=%1\n"
                                               "Username=clerk\nPassword=s3cret-odbc\n")
                                    .arg(port)
                                    .toUtf8());
    // Characters the driver manager, and a driver without wide functions, read narrowed to a
    // separator: U+013B as ";", U+013D as "=", U+017B as "{", U+017D as "}".
    const QString semi(QChar(0x013B)), eq(QChar(0x013D)), open(QChar(0x017B)), close(QChar(0x017D));
    const QString lookalike = QStringLiteral("\" a value the ODBC driver is not given: it holds \"") + semi
        + QStringLiteral("\" (U+013B): only printable ASCII characters are passed to an ODBC driver");
    const QString fileDsn = dir.filePath(QStringLiteral("items.dsn"));
    TestEnv::WriteFile(fileDsn, (QStringLiteral("[ODBC]\nDRIVER=SQLite3\nDatabase=") + database + semi + QStringLiteral("LoadExt")
                                 + eq + marker + QLatin1Char('\n'))
                                    .toUtf8());
    struct Case {
        const char* what;
        QString connect;   // in place of the label's "DRIVER={SQLite3};Database=..."
        QString reason;    // part of the reason in the trace
        QStringList unwritten;
    } cases[] = {
        {"a libpq option that loads an engine",
         QStringLiteral("DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=shop;UID=clerk;SSLmode=require;"
                        "pqopt={sslcert=%2 sslkey=%3:k}")
             .arg(port, cert, marker),
         QStringLiteral("\"pqopt=\", which a label may not pass to the ODBC driver"),
         {}},
        {"an SQL trace into the shell's start file",
         QStringLiteral("DRIVER={SQLite3};Database=%1/x'\ntouch %1/touched\n';Tracefile=%1/bashrc").arg(dir.path()),
         QStringLiteral("\"Tracefile=\", which a label may not pass to the ODBC driver"),
         {dir.filePath(QStringLiteral("bashrc")), dir.filePath(QStringLiteral("x'\ntouch ") + dir.filePath(QStringLiteral("touched\n'")))}},
        {"an SQL trace beside the label's own database",
         QStringLiteral("DRIVER={SQLite3};Database=%1;TRACEFILE=%2").arg(database, dir.filePath(QStringLiteral("trace.txt"))),
         QStringLiteral("\"TRACEFILE=\", which a label may not pass to the ODBC driver"),
         {dir.filePath(QStringLiteral("trace.txt"))}},
        {"an SQL trace inside a braced database name",
         QStringLiteral("DRIVER={SQLite3};Database={%1;Tracefile=%2}").arg(database, dir.filePath(QStringLiteral("hidden.txt"))),
         QStringLiteral("\"Database=\" a value the ODBC driver is not given: it holds a \";\""),
         {dir.filePath(QStringLiteral("hidden.txt")), dir.filePath(QStringLiteral("hidden.txt}"))}},
        {"driver logs of a data source with a password", QStringLiteral("DSN=VtrnCompany;Debug=1;CommLog=1"),
         QStringLiteral("\"Debug=\", which a label may not pass to the ODBC driver"), {}},
        // The same through lookalikes of the separators.
        {"an extension behind lookalikes", QStringLiteral("DRIVER={SQLite3};Database=") + database + semi + "LoadExt" + eq + marker,
         QStringLiteral("\"Database=") + lookalike, {}},
        {"an SQL trace behind lookalikes",
         QStringLiteral("DRIVER={SQLite3};Database=") + database + semi + "Tracefile" + eq + dir.filePath(QStringLiteral("trace2.txt")),
         QStringLiteral("\"Database=") + lookalike, {dir.filePath(QStringLiteral("trace2.txt"))}},
        {"a driver's path behind lookalikes",
         QStringLiteral("DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;UID=clerk").arg(port) + semi + "DRIVER" + eq + marker,
         QStringLiteral("\"UID=") + lookalike, {}},
        {"a driver's path behind lookalikes beside SQLite",
         QStringLiteral("DRIVER={SQLite3};Database=") + database + semi + "DRIVER" + eq + marker, QStringLiteral("\"Database=") + lookalike, {}},
        {"an engine through the ANSI driver behind lookalikes",
         QStringLiteral("DRIVER={PostgreSQL ANSI};Server=127.0.0.1;Port=%1;UID=clerk;Database=shop").arg(port) + semi + "pqopt" + eq + open
             + "sslcert" + eq + cert + " sslkey" + eq + marker + ":k" + close + ";SSLmode=require",
         QStringLiteral("\"Database=") + lookalike, {}},
        {"driver logs of an open data source behind lookalikes",
         QStringLiteral("DSN=VtrnOpen;Database=shop") + semi + "Debug" + eq + "1" + semi + "CommLog" + eq + "1",
         QStringLiteral("\"Database=") + lookalike, {}},
        {"a file data source whose database holds lookalikes", QStringLiteral("FILEDSN=") + fileDsn, QStringLiteral("\"Database=") + lookalike, {}},
        // A label names a database that exists; the driver would create a new one.
        {"a database that is not there", QStringLiteral("DRIVER={SQLite3};Database=") + dir.filePath(QStringLiteral("new.sqlite")),
         QStringLiteral("\"Database=\" a value the ODBC driver is not given: it must name an existing database file"),
         {dir.filePath(QStringLiteral("new.sqlite"))}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("case%1").arg(++n);
        const QString lab = dir.filePath(name + QStringLiteral(".lab"));
        ASSERT_TRUE(QFile::copy(seed, lab));
        ASSERT_GT(OdbcLabel::Rewrite(lab, QStringLiteral("DRIVER={SQLite3};Database=") + database, c.connect), 0);
        const QString home = dir.filePath(QStringLiteral("home-") + name);
        const int before = server.Connections();
        auto p = start(home, {lab, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("3")}, std::nullopt,
                       {QStringLiteral("ODBCINI=") + odbcIni});
        const qint64 pid = p->processId();
        const Outcome o = finishOutcome(*p, home);
        ASSERT_TRUE(o.finished);
        EXPECT_EQ(o.exitCode, 1) << o.log.right(3000).toStdString();
        EXPECT_TRUE(o.log.contains(c.reason)) << o.log.right(3000).toStdString();
        EXPECT_FALSE(o.log.contains(QStringLiteral("s3cret-odbc")));
        EXPECT_FALSE(QFile::exists(dir.filePath(name + QStringLiteral(".pdf"))));
        EXPECT_FALSE(QFile::exists(home + QStringLiteral("/vtrnmarker-loaded"))) << "the library was loaded";
        EXPECT_EQ(server.Connections(), before) << "the driver connected";
        const QStringList logs = driverLogsOf(pid);
        EXPECT_EQ(logs, QStringList()) << "the driver wrote its logs";
        for (const QString& f : logs)
            QFile::remove(f);
        for (const QString& f : c.unwritten)
            EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("touched"))));
    }
}

// "-ODBC" is for labels opened in a window: with "-P" the job refuses it with a reason and
// status 1 instead of printing the label's own data.
TEST(UnattendedOutcome, AnOdbcSwitchWithAPrintIsRefused)
{
    REQUIRE_PROGRAM();
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    const Outcome o = print(dir.filePath(QStringLiteral("home")), lab,
                            {QStringLiteral("-L"), QStringLiteral("3"), QStringLiteral("-ODBC"), QStringLiteral("ODBC;DSN=Other")});
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(o.log.contains(QStringLiteral("The switch -ODBC applies to labels opened in a window, not to printing with -P")))
        << o.log.right(2000).toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Demo.pdf"))));
}

// Passwords given on the command line ("-PW", a connect text's PWD) leave the process's
// arguments once the program has read them: the process list shows "x" in their place while the
// program runs, the other arguments as they were.
TEST(UnattendedOutcome, CommandLinePasswordsLeaveTheProcessList)
{
    REQUIRE_PROGRAM();
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    struct Case {
        const char* what;
        QStringList args;
        QStringList shown;   // the arguments as the process list shows them afterwards
    } cases[] = {
        {"a long print",
         {lab, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("30000"), QStringLiteral("-pw"), QStringLiteral("Se3cret-pw"),
          QStringLiteral("-U")},
         {lab, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("30000"), QStringLiteral("-pw"), QStringLiteral("xxxxxxxxxx"),
          QStringLiteral("-U")}},
        {"opening mode, traced",
         {QStringLiteral("-T"), QStringLiteral("-ODBC"), QStringLiteral("ODBC;DSN=Nowhere;UID=clerk;PWD={Se3cret;odbc}"), QStringLiteral("-PW"),
          QStringLiteral("Se3cret-pw")},
         {QStringLiteral("-T"), QStringLiteral("-ODBC"), QStringLiteral("ODBC;DSN=Nowhere;UID=clerk;PWD=xxxxxxxxxxxxxx"), QStringLiteral("-PW"),
          QStringLiteral("xxxxxxxxxx")}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString home = dir.filePath(QStringLiteral("home%1").arg(++n));
        auto p = start(home, c.args);
        ASSERT_TRUE(p->waitForStarted(60000));
        // The trace log begins after the arguments were read.
        const QString log = home + QStringLiteral("/LOG.001");
        for (int i = 0; i < 600 && QFileInfo(log).size() == 0 && p->state() == QProcess::Running; ++i)
            p->waitForFinished(100);
        ASSERT_EQ(p->state(), QProcess::Running) << p->readAllStandardError().toStdString();
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(p->processId()));
        ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
        QStringList shown = QString::fromLocal8Bit(cmdline.readAll()).split(QChar(0), Qt::SkipEmptyParts).mid(1);
        p->kill();
        p->waitForFinished(10000);
        EXPECT_EQ(shown, c.shown);
    }
}

// A label another user owns, which this user may read but not write (mode 644), prints: it is
// opened read-only, not refused as opened by another user, and stays as it was.
TEST(UnattendedOutcome, AnotherUsersReadableLabelPrints)
{
    REQUIRE_PROGRAM();
    REQUIRE_PEER(peer);
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString folder = dir.filePath(QStringLiteral("peer"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), peer->uid, peer->gid), 0);
    const QString lab = folder + QStringLiteral("/Demo.lab");
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    ASSERT_EQ(::chmod(QFile::encodeName(lab).constData(), 0644), 0);
    const QByteArray before = TestEnv::ReadFile(lab);
    const Outcome o = print(dir.filePath(QStringLiteral("home")), lab, {QStringLiteral("-L"), QStringLiteral("3")}, peer);
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.exitCode, 0) << o.log.right(3000).toStdString();
    EXPECT_TRUE(o.log.contains(QStringLiteral("opened read-only for printing"))) << o.log.right(3000).toStdString();
    EXPECT_FALSE(o.log.contains(QStringLiteral("3051")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Demo.pdf")));
    EXPECT_EQ(TestEnv::ReadFile(lab), before);
}

// A print killed mid-job (kill -9) leaves the PDF it was writing beside the label; a spooled job
// leaves its private temporary folder. The next start removes what the ended process left, and
// only that: the same names of a running process, a folder of another name and a file outside
// the program's folders stay. The label, in WAL mode, has no -wal or -shm file beside it.
TEST(UnattendedOutcome, WhatAKilledPrintLeftGoesAtTheNextStart)
{
    REQUIRE_PROGRAM();
    QTemporaryDir dir;
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QStringList env{QStringLiteral("TMPDIR=") + tmp};
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(lab).constData(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // Names of a process that runs (this one), and names the program never made.
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList stay = {dir.filePath(QStringLiteral(".Demo.pdf.%1-0000abcd.tmp").arg(self)), tmp + QStringLiteral("/vtb0001.prn"),
                              tmp + QStringLiteral("/veltrane-%1-AbCdEf/vtb0002.prn").arg(self),
                              tmp + QStringLiteral("/veltrane-AbCdEf/vtb0003.prn")};
    for (const QString& f : stay) {
        QDir().mkpath(QFileInfo(f).absolutePath());
        TestEnv::WriteFile(f, "kept");
    }

    auto job = start(home, {lab, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("30000")}, std::nullopt, env);
    ASSERT_TRUE(job->waitForStarted(60000));
    const qint64 pid = job->processId();
    const QString pdfTemps = QStringLiteral(".Demo.pdf.%1-*.tmp").arg(pid);
    QDir labFolder(dir.path());
    for (int i = 0; i < 1200 && labFolder.entryList({pdfTemps}, QDir::Files | QDir::Hidden).isEmpty(); ++i) {
        ASSERT_EQ(job->state(), QProcess::Running) << job->readAllStandardError().toStdString();
        job->waitForFinished(100);
    }
    job->kill();   // SIGKILL: nothing of the program runs after it
    ASSERT_TRUE(job->waitForFinished(10000));
    ASSERT_EQ(labFolder.entryList({pdfTemps}, QDir::Files | QDir::Hidden).size(), 1) << "killed before the PDF was begun";
    EXPECT_FALSE(QFile::exists(lab + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(lab + QStringLiteral("-shm")));
    // A spooled job of the ended process, as it is left when the process is killed while sending.
    const QString spooled = tmp + QStringLiteral("/veltrane-%1-Zx81Qa/vtb00A1.prn").arg(pid);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(spooled).absolutePath()));
    TestEnv::WriteFile(spooled, QByteArray(4096, 'N'));

    const QString other = dir.filePath(QStringLiteral("Other.lab"));
    ASSERT_EQ(DemoLabel::Write(other), QString());
    const Outcome o = finishOutcome(*start(home, {other, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("3")}, std::nullopt, env),
                                    home);
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.exitCode, 0) << o.log.right(2000).toStdString();
    EXPECT_TRUE(o.log.contains(QStringLiteral("temporary files and folders left by ended processes"))) << o.log.right(3000).toStdString();
    EXPECT_TRUE(labFolder.entryList({pdfTemps}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(tmp).entryList({QStringLiteral("veltrane-%1-*").arg(pid)}, QDir::Dirs | QDir::Hidden).isEmpty());
    for (const QString& f : stay)
        EXPECT_EQ(TestEnv::ReadFile(f), "kept") << f.toStdString();
    // The killed job's label is as it was written, and prints.
    const Outcome again = print(home, lab, {QStringLiteral("-L"), QStringLiteral("3")});
    ASSERT_TRUE(again.finished);
    EXPECT_EQ(again.exitCode, 0) << again.log.right(2000).toStdString();
    EXPECT_FALSE(QFile::exists(lab + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(lab + QStringLiteral("-shm")));
}

// A save killed while SQLite wrote its temporary file leaves the file's companions beside it
// (-journal, or -wal and -shm), sometimes without the file. The next start removes them with
// the file, for the files an ended process listed, and only those exact names: the same names
// of a running process, other endings and a link in a companion's name stay.
TEST(UnattendedOutcome, TheCompanionsOfAKilledSavesFileGoAtTheNextStart)
{
    REQUIRE_PROGRAM();
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.pending")));
    // A process that has ended: a child reaped before its number is used.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const qint64 self = QCoreApplication::applicationPid();
    const auto temp = [&](const QString& lab, qint64 pid, const char* unique) {
        return dir.filePath(QStringLiteral(".%1.%2-%3.tmp").arg(lab).arg(pid).arg(QLatin1String(unique)));
    };
    const QString saved = temp(QStringLiteral("Saved.lab"), gone, "0000beef");    // the file and its journal
    const QString walled = temp(QStringLiteral("Walled.lab"), gone, "0000cafe");  // only its -wal and -shm
    const QString running = temp(QStringLiteral("Running.lab"), self, "0000f00d");
    const QString foreign = dir.filePath(QStringLiteral("notes.txt"));            // listed, not a name of ours
    TestEnv::WriteFile(home + QStringLiteral("/.pending/%1").arg(gone),
                       QFile::encodeName(saved + u'\n' + walled + u'\n' + foreign + u'\n'));
    TestEnv::WriteFile(home + QStringLiteral("/.pending/%1").arg(self), QFile::encodeName(running + u'\n'));
    const QStringList goes = {saved, saved + QStringLiteral("-journal"), walled + QStringLiteral("-wal"),
                              walled + QStringLiteral("-shm")};
    const QStringList stays = {saved + QStringLiteral("-journal.bak"), saved + QStringLiteral("-journalx"),
                               saved + QStringLiteral(".old"),         walled + QStringLiteral("-WAL"),
                               running,                                running + QStringLiteral("-journal"),
                               foreign,                                foreign + QStringLiteral("-journal")};
    for (const QString& f : goes + stays)
        TestEnv::WriteFile(f, "left");
    const QString precious = dir.filePath(QStringLiteral("precious.lab"));
    TestEnv::WriteFile(precious, "mine");
    ASSERT_EQ(::symlink(QFile::encodeName(precious).constData(), QFile::encodeName(saved + QStringLiteral("-shm")).constData()), 0);

    const QString lab = dir.filePath(QStringLiteral("Other.lab"));
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    const Outcome o = print(home, lab, {QStringLiteral("-L"), QStringLiteral("1")});
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.exitCode, 0) << o.log.right(2000).toStdString();
    for (const QString& f : goes)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    for (const QString& f : stays)
        EXPECT_EQ(TestEnv::ReadFile(f), "left") << f.toStdString();
    EXPECT_TRUE(QFileInfo(saved + QStringLiteral("-shm")).isSymLink());
    EXPECT_EQ(TestEnv::ReadFile(precious), "mine");
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/.pending/%1").arg(gone)));
}

// A shipped example with an EAN-13 barcode prints its caption in the OCR-B font the program
// brings, and a start that finds every font it ships traces no error.
TEST(UnattendedOutcome, TheCaptionFontIsTheProgramsOwnAndNothingIsTracedAsAnError)
{
    REQUIRE_PROGRAM();
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdffonts is not installed");
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Product.lab"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/Examples/Product.lab"), lab));
    QFile::setPermissions(lab, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const Outcome o = print(dir.filePath(QStringLiteral("home")), lab);
    ASSERT_TRUE(o.finished);
    EXPECT_EQ(o.exitCode, 0) << o.log.right(2000).toStdString();
    EXPECT_FALSE(o.log.isEmpty());
    for (const QString& line : o.log.split(u'\n'))
        EXPECT_FALSE(line.contains(QStringLiteral("<<ERROR>>"))) << line.toStdString();
    const QString fonts = outcomeTool(QStringLiteral("pdffonts"), {dir.filePath(QStringLiteral("Product.pdf"))});
    EXPECT_TRUE(fonts.contains(QStringLiteral("OCRB"))) << fonts.toStdString();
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
