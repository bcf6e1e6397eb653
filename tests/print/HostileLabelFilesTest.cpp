// Damaged and hostile label files printed without a window (vtrn32 -P): each run ends within
// its time limit with status 0 or 1, a failure says why, and nothing outside the job changes.
// The seeded fuzz run takes its case count and seed from VELTRANE_FUZZ_CASES and
// VELTRANE_FUZZ_SEED (bench/fuzz_label_files.sh runs thousands of cases).

#include "print/DemoLabel.h"
#include "tests/common/TestEnv.h"
#include "tests/common/ToolCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <vector>

namespace {

// The demo label, written once per test program.
const QString& seedLabel()
{
    // Both statics live until the program ends, so the folder and the label remain for all tests.
    // The folder is declared first because the path is built in it. If the label can't be written
    // the path is empty, which REQUIRE_PROGRAM turns into a failure.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("Seed.lab"));
        const QString why = DemoLabel::Write(p);
        return why.isEmpty() ? p : QString();
    }();
    return path;
}

// What one print left behind. The starting values describe a run that did not end, so a result
// that was never filled in can't pass for a success.
struct PrintRun {
    bool finished = false;   // within the time limit
    bool crashed = false;
    int exitCode = -1;
    QString err;             // standard error
    QString log;             // the trace log
};

// Gives a print its own data folder, temporary folder and runtime folder, all of them home. Prints
// running side by side therefore share neither log nor channel, and a test can look for
// temporaries in home. The fixed locale keeps numbers and messages in the form that the tests
// compare.
QProcessEnvironment envFor(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TMPDIR"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);   // a channel of its own
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

// A print of lab started in its own data folder (home, made 0700).
std::unique_ptr<QProcess> startPrint(const QString& lab, const QString& home, const QString& labels = QStringLiteral("3"))
{
    // home also serves as XDG_RUNTIME_DIR, which by convention belongs to its user alone, hence
    // the mode 0700 set right after the folder is made.
    QDir().mkpath(home);
    ::chmod(QFile::encodeName(home).constData(), 0700);
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(envFor(home));
    // The value after -L is the number of labels: with 3, the alphabetic serial test gets A, B and
    // C.
    p->start(TestEnv::Program(), {lab, QStringLiteral("-P"), QStringLiteral("-U"), QStringLiteral("-L"), labels});
    return p;
}

// Waits up to limitMs for a print, kills it if it is still running, and collects its status, its
// error output and its trace log. With a limit of 0 it merely asks whether the process has ended.
PrintRun finish(QProcess& p, const QString& home, int limitMs)
{
    PrintRun r;
    // The state is looked at first because waitForFinished returns false for a process that has
    // already ended, which would count a quick print as one that hung.
    r.finished = p.state() == QProcess::NotRunning || p.waitForFinished(limitMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    // A process killed above also reports a crash exit, so callers look at finished before they
    // look at crashed.
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError());
    // The log may not exist, for instance when the program stopped very early; r.log then stays
    // empty.
    QFile log(home + QStringLiteral("/LOG.001"));
    if (log.open(QIODevice::ReadOnly))
        r.log = QString::fromUtf8(log.readAll());
    return r;
}

PrintRun printOnce(const QString& lab, const QString& home, int limitMs = TestEnv::HangLimitMs(60000))
{
    auto p = startPrint(lab, home);
    return finish(*p, home, limitMs);
}

// ---- mutations on the SQLite level ----

class Db {
public:
    // Holds one SQLite connection for the life of the object. Tests that print the file let the
    // object go out of scope first, so the connection is closed and the file complete when the
    // other process opens it.
    explicit Db(const QString& path) { sqlite3_open(QFile::encodeName(path).constData(), &m_db); }
    ~Db() { sqlite3_close(m_db); }
    // Runs one or more statements separated by semicolons and stops at the first that fails. The
    // fuzz cases ignore the result, while the targeted tests assert it.
    bool exec(const QString& sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Returns the first column of each result row as text. SQL that can't be prepared gives an
    // empty list, which mutate reads as nothing to work on.
    QStringList column(const QString& sql)
    {
        QStringList out;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        // Also reached when prepare failed and s is null, which sqlite3_finalize accepts and
        // ignores.
        sqlite3_finalize(s);
        return out;
    }
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// Makes a name usable as an SQL identifier by doubling the quotes inside it: a"b becomes "a""b".
QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// One seeded case: 1 to 3 mutations of the demo label; returns what was done.
QString mutate(const QString& path, std::mt19937& rng)
{
    // Gives 0 to n - 1, so n must be at least 1; the checks for empty data and empty lists below
    // keep to that. All choices draw on one generator, so adding, removing or moving a pick call
    // changes what a given seed produces from there on.
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    QStringList done;
    const int count = 1 + pick(3);
    for (int m = 0; m < count; ++m) {
        // Twelve kinds of change, equally likely. Kinds 0, 9, 10 and 11 are handled first and go
        // on to the next round; 1 to 8 work on a table and column chosen at random further down.
        const int kind = pick(12);
        if (kind == 0) {   // bytes: flipped, or the file cut short
            QFile f(path);
            if (!f.open(QIODevice::ReadWrite))
                continue;
            QByteArray data = f.readAll();
            // One draw in four cuts a file of more than 100 bytes to a length between 0 and its
            // size less one. Otherwise 1 to 16 bytes at random places get random values.
            if (pick(4) == 0 && data.size() > 100) {
                data.truncate(pick(int(data.size())));
                done << QStringLiteral("cut at %1").arg(data.size());
            } else {
                const int flips = 1 + pick(16);
                for (int i = 0; i < flips && !data.isEmpty(); ++i)
                    data[pick(int(data.size()))] = char(pick(256));
                done << QStringLiteral("%1 bytes").arg(flips);
            }
            // Reading left the position at the end of the file. Without the seek the data would be
            // written after a gap, and without the resize a file cut short would keep its old
            // tail.
            f.resize(0);
            f.seek(0);
            f.write(data);
            continue;
        }
        // An earlier round may have damaged the file so that SQLite refuses it. Results are not
        // checked here, so the case goes on with whatever changes went through, and the text
        // returned names the changes tried.
        Db db(path);
        // Holds for this connection alone, and lets values past any CHECK constraint that would
        // otherwise refuse them.
        db.exec(QStringLiteral("PRAGMA ignore_check_constraints=ON"));
        if (kind == 9) {   // a data-source description row at a huge index, its count to match
            static const char* const rows[][2] = {
                {"Tables", "INSERT INTO \"Tables\" (\"Index\", \"TableName\", \"FieldCount\") VALUES (%1, 'T', %1)"},
                {"Fields", "INSERT INTO \"Fields\" (\"Index\", \"TableName\", \"FieldName\") VALUES (%1, 'T', 'F')"},
                {"Links", "INSERT INTO \"Links\" (\"Index\", \"LinkName\") VALUES (%1, 'L')"},
                {"FSCriteria", "INSERT INTO \"FSCriteria\" (\"Index\", \"Name\", \"AmIFilterOrSort\") VALUES (%1, 'C', 1)"},
            };
            const auto& row = rows[pick(int(std::size(rows)))];
            const char* index = pick(2) ? "2147483647" : "1000000";
            // arg replaces each %1 in the statement, so in the "Tables" row the field count
            // becomes the same huge number as the index.
            db.exec(QString::fromLatin1(row[1]).arg(QLatin1String(index)));
            db.exec(QStringLiteral("UPDATE \"ExtDataSrc5\" SET \"nNumTables\" = 2147483647, \"nNumLinks\" = 2147483647, "
                                   "\"nNumFSCriteria\" = 2147483647"));
            done << QStringLiteral("%1 row at %2").arg(QLatin1String(row[0]), QLatin1String(index));
            continue;
        }
        if (kind == 10) {   // a stored value outside its domain
            static const char* const values[] = {
                "nSVType = -1", "nSVType = 10", "nSVType = 32767", "nPromptFrequency = 0", "nPromptFrequency = -1",
                "nPromptFrequency = 3", "nPromptFrequency = 0, nSVType = 2", "nSubSMode = 1, sSubSParent = sName",
                "nProtonID = 1, sSubSParent = sName", "nType = 1011, nProtonID = 1, sSubSParent = sName"};
            const char* v = values[pick(int(std::size(values)))];
            // Half of the cases change all objects, a quarter just those of type 5 (texts) and a
            // quarter those of type 6 (barcodes).
            const QString where = pick(2) ? QStringLiteral(" WHERE nType = %1").arg(pick(2) ? 5 : 6) : QString();
            db.exec(QStringLiteral("UPDATE AtomBucket SET %1%2").arg(QLatin1String(v), where));
            done << QStringLiteral("AtomBucket %1%2").arg(QLatin1String(v), where);
            continue;
        }
        if (kind == 11) {   // a barcode past the label's right or bottom edge
            // Left runs from 1.5 to 3.4 and top from 0.5 to 1.4 in steps of 0.1. On the demo label
            // of 2.625 x 1 inches that covers symbols that cross the edge as well as symbols that
            // start beyond it.
            const QString set = pick(2) ? QStringLiteral("fLeft = %1").arg(1.5 + pick(20) / 10.0)
                                        : QStringLiteral("fTop = %1").arg(0.5 + pick(10) / 10.0);
            const QString symbol = pick(2) ? QString() : QStringLiteral(", nBcSym = %1").arg(pick(2) ? 12 : 14);
            db.exec(QStringLiteral("UPDATE AtomBucket SET %1%2 WHERE nType = 6").arg(set, symbol));
            done << QStringLiteral("barcode %1%2").arg(set, symbol);
            continue;
        }
        const QStringList tables = db.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
        // The list is empty when the file can't be read as a database or its tables have been
        // dropped. Skipping the round avoids a pick from nothing, and the case then has fewer
        // changes than count.
        if (tables.isEmpty())
            continue;
        const QString table = tables[pick(int(tables.size()))];
        const QStringList cols = db.column(QStringLiteral("SELECT name FROM pragma_table_info(%1)")
                                               .arg(u'\'' + QString(table).replace(u'\'', QStringLiteral("''")) + u'\''));
        if (cols.isEmpty())
            continue;
        const QString col = cols[pick(int(cols.size()))];
        // Mostly values at or just past the limits of 16, 32 and 64 bit integers. 1e308 fits a
        // double but not a float, and SQLite reads 1e999 as infinity. The text and the blob test
        // columns that are expected to hold numbers.
        static const char* const numbers[] = {"32768", "-32769", "65536", "2147483648", "-2147483649",
                                              "9223372036854775807", "1e308", "-1e308", "1e999", "-1e999",
                                              "0", "-1", "-32768", "32767", "0.0000001", "'abc'", "X'00FF'", "''"};
        switch (kind) {
        case 1:
            db.exec(QStringLiteral("DROP TABLE %1").arg(quoted(table)));
            done << QStringLiteral("drop table %1").arg(table);
            break;
        case 2: {   // a column dropped: the table made again without it
            QStringList keep = cols;
            keep.removeAll(col);
            // A table with a single column can't be made again without it, so the round leaves it
            // alone.
            if (keep.isEmpty())
                break;
            QStringList q;
            for (const QString& k : keep)
                q << quoted(k);
            // CREATE TABLE AS copies names and rows but no keys, defaults or constraints, so the
            // new table lacks those as well as the column.
            db.exec(QStringLiteral("CREATE TABLE vtrn_fuzz AS SELECT %1 FROM %2").arg(q.join(u','), quoted(table)));
            db.exec(QStringLiteral("DROP TABLE %1").arg(quoted(table)));
            db.exec(QStringLiteral("ALTER TABLE vtrn_fuzz RENAME TO %1").arg(quoted(table)));
            done << QStringLiteral("drop column %1.%2").arg(table, col);
            break;
        }
        case 3:
            db.exec(QStringLiteral("UPDATE %1 SET %2 = NULL").arg(quoted(table), quoted(col)));
            done << QStringLiteral("%1.%2 = NULL").arg(table, col);
            break;
        // Two of the twelve kinds lead here, so a value from the list above comes up twice as
        // often as any other single kind of change.
        case 4:
        case 5: {
            const char* n = numbers[pick(int(std::size(numbers)))];
            db.exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(quoted(table), quoted(col), QLatin1String(n)));
            done << QStringLiteral("%1.%2 = %3").arg(table, col, QLatin1String(n));
            break;
        }
        case 6: {   // a long text, or one of control characters
            QByteArray text;
            if (pick(2) == 0) {
                // Between 1000 and 200999 characters without a space, so there is no place to
                // break the text between words.
                text = QByteArray(1000 + pick(200000), 'W');
            } else {
                const int n = 1 + pick(300);
                // About half of the bytes are control characters, zero included; the others range
                // from 32 to 255 and need not form valid UTF-8.
                for (int i = 0; i < n; ++i)
                    text += char(pick(2) ? pick(32) : 32 + pick(224));
            }
            sqlite3_stmt* s = nullptr;
            // The text is bound as a parameter because it may contain quotes and zero bytes, which
            // would end or break a statement put together as a string.
            const QByteArray sql = QStringLiteral("UPDATE %1 SET %2 = ?").arg(quoted(table), quoted(col)).toUtf8();
            if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &s, nullptr) == SQLITE_OK) {
                // The length is passed explicitly, so a zero byte inside the text does not cut it
                // short.
                sqlite3_bind_text(s, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                sqlite3_step(s);
            }
            sqlite3_finalize(s);
            done << QStringLiteral("%1.%2 = text of %3").arg(table, col).arg(text.size());
            break;
        }
        case 7:
            db.exec(QStringLiteral("DELETE FROM %1").arg(quoted(table)));
            done << QStringLiteral("empty %1").arg(table);
            break;
        // Reached by kind 8. A table with a unique key rejects the copied rows and stays as it
        // was; others end up with each row twice.
        default:   // rows doubled
            db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %1").arg(quoted(table)));
            done << QStringLiteral("double %1").arg(table);
            break;
        }
    }
    return done.join(QStringLiteral("; "));
}

// Unset, unreadable, zero and negative values all give the fallback, so callers can count on a
// positive number as long as their fallback is one.
int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// Must stand directly in a test body, since the skip and the assertion both return from the
// enclosing function. It expands to more than one statement, so it can't be the unbraced body of
// an if.
#define REQUIRE_PROGRAM()                                                                                    \
    if (!QFile::exists(TestEnv::Program()))                                                                           \
        GTEST_SKIP() << "vtrn32 not built";                                                                  \
    ASSERT_FALSE(seedLabel().isEmpty())

// Keeps several prints running at once and polls them from a single loop. Each case gets a fresh
// copy of the demo label, is changed by mutate, printed in a folder of its own, judged by check
// and then deleted.
TEST(HostileLabelFiles, SeededMutationsEndInTimeWithAStatusAndAReason)
{
    REQUIRE_PROGRAM();
    const int cases = envInt("VELTRANE_FUZZ_CASES", 200);
    const unsigned seed = unsigned(envInt("VELTRANE_FUZZ_SEED", 20261216));
    const int parallel = envInt("VELTRANE_FUZZ_JOBS", 3);
    const int limitMs = TestEnv::HangLimitMs(30000);
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // A place for one running print. A null p means the place is free; the other members are valid
    // while p is set.
    struct Slot {
        int index = -1;
        QString what, lab, home;
        std::unique_ptr<QProcess> p;
        QElapsedTimer t;
    };
    std::vector<Slot> running(size_t(std::max(1, parallel)));
    int next = 0, done = 0, failures = 0, printed = 0, refused = 0;
    qint64 slowestMs = 0;
    QString slowest;
    auto check = [&](Slot& s) {
        // check is called when the process has ended or its time is up, so there is nothing to
        // wait for: a limit of 0 makes finish collect the result or kill the process straight
        // away.
        const PrintRun r = finish(*s.p, s.home, 0);
        const qint64 ms = s.t.elapsed();
        const QString where =
            QStringLiteral("case %1 (seed %2, %3 ms): %4").arg(s.index).arg(seed).arg(ms).arg(s.what);
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = where;
        }
        bool bad = false;
        // This comes before the crash test, because a print killed for running too long would
        // otherwise be reported as a crash.
        if (!r.finished || ms > limitMs) {
            ADD_FAILURE() << where.toStdString() << ": ran past its time limit";
            bad = true;
        } else if (r.crashed) {
            ADD_FAILURE() << where.toStdString() << ": crashed\n" << r.err.toStdString();
            bad = true;
        } else if (r.exitCode != 0 && r.exitCode != 1) {
            ADD_FAILURE() << where.toStdString() << ": exit status " << r.exitCode << "\n" << r.err.toStdString();
            // Status 1 is a proper refusal of a damaged file, but it has to come with a reason on
            // standard error. The end of the trace log is added to the report, as there is no
            // message to show.
            bad = true;
        } else if (r.exitCode == 1 && r.err.trimmed().isEmpty()) {
            ADD_FAILURE() << where.toStdString() << ": failed without a message\n" << r.log.right(2000).toStdString();
            bad = true;
        }
        (r.exitCode == 0 ? printed : refused) += bad ? 0 : 1;
        // All failures are counted, but the label file is kept for the first 20, so a run of
        // thousands can't fill the build folder. The copy has to be made before the file is
        // removed below.
        if (bad && ++failures <= 20)   // kept for a look at the file
            QFile::copy(s.lab, QStringLiteral(VELTRANE_BINARY_DIR "/fuzz-failure-%1.lab").arg(s.index));
        QDir(s.home).removeRecursively();
        QFile::remove(s.lab);
        // Frees the place, so the loop can start the next case in it during the same pass.
        s.p.reset();
        ++done;
    };
    // Counts finished cases, not started ones, so the last prints are also waited for and checked.
    while (done < cases) {
        for (Slot& s : running) {
            if (s.p && (s.p->state() == QProcess::NotRunning || s.t.elapsed() > limitMs))
                check(s);
            if (!s.p && next < cases) {
                s.index = next++;
                // Each case has a generator of its own, so its changes depend on the seed and its
                // index and not on the order in which prints finish. With the default seed, case 2
                // starts from 20261216 + 2 * 7919 = 20277054. Unsigned arithmetic wraps, so large
                // seeds are no problem.
                std::mt19937 rng(seed + unsigned(s.index) * 7919u);
                s.lab = work.filePath(QStringLiteral("case%1.lab").arg(s.index));
                s.home = work.filePath(QStringLiteral("home%1").arg(s.index));
                QFile::copy(seedLabel(), s.lab);
                // QFile::copy takes over the permissions of its source, so write access for the
                // owner is set explicitly before the label is changed.
                QFile::setPermissions(s.lab, QFile::ReadOwner | QFile::WriteOwner);
                s.what = mutate(s.lab, rng);
                s.p = startPrint(s.lab, s.home);
                s.t.start();
            }
        }
        // Lets the processes report their end and drains their output.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A short pause keeps the polling from using a whole processor. It also adds a few
        // milliseconds to the measured times, which are small against the limit.
        QThread::msleep(10);
    }
    EXPECT_EQ(failures, 0);
    std::printf("%d cases (seed %u): %d printed, %d refused with a reason, %d failed the check; slowest %s\n", cases,
                seed, printed, refused, failures, qPrintable(slowest));
}

// Targeted cases: what the file holds and what the run must say.
TEST(HostileLabelFiles, BadStoredValuesFailTheJobWithAClearMessage)
{
    REQUIRE_PROGRAM();
    // Some expected texts follow from the demo label, which is 2.625 x 1 inches and holds three
    // objects: 17000 copies of each make 3 + 3 * 17000 = 51003. A left of -1 gives an overrun of
    // 1.00 inch. In the row with 11 - nType, types 5 and 6 find each other, as 11 - 5 = 6.
    struct Row {
        const char* sql;
        int exitCode;
        const char* says;   // in the standard error or the trace
    } rows[] = {
        {"UPDATE PageLayout SET Across = 0", 1, "Across is 0"},
        {"UPDATE PageLayout SET Down = -3", 1, "Down is -3"},
        {"UPDATE PageLayout SET Across = 32768", 1, "Numeric field overflow"},
        {"UPDATE PageLayout SET Down = 'abc'", 1, "Data type conversion error"},
        {"UPDATE PageLayout SET LabelWidth = 30000", 1, "LabelWidth is 30000"},
        {"UPDATE PageLayout SET MarginTop = 1e308", 1, "Numeric field overflow"},
        {"UPDATE PageLayout SET LabelHeight = -1e999", 1, "Numeric field overflow"},
        {"UPDATE AtomBucket SET fTop = 32768", 1, "fTop"},
        {"UPDATE AtomBucket SET fHeight = -1e999", 1, "Numeric field overflow"},
        {"UPDATE AtomBucket SET fWidth = 1e30", 1, "fWidth"},
        // UPC-A of a six-digit serial number: a drawing error, which fails an unattended job.
        {"UPDATE AtomBucket SET nBcSym = 7 WHERE nType = 6", 1, "Draw error (unattended print, answered Abort)"},
        // Values outside their domain: a drawing error, or the initial value with a trace line.
        {"UPDATE AtomBucket SET nSVType = -1 WHERE nType = 6", 1, "the value source of object"},
        {"UPDATE AtomBucket SET nSVType = 10 WHERE nType = 5", 1, "the value source of object"},
        // A prompt frequency of 0 is asked on each label, as 1 is: no one answers an unattended print.
        {"UPDATE AtomBucket SET nPromptFrequency = 0, nSVType = 2 WHERE nType = 5", 1, ""},
        {"UPDATE AtomBucket SET nSVType = 2 WHERE nType = 5", 1, ""},
        {"UPDATE AtomBucket SET nSubSMode = 1, sSubSParent = sName WHERE nType = 5", 0, "read as an object of its own"},
        // Two objects naming each other as their group: neither group has a parent to print it.
        {"UPDATE AtomBucket SET nSubSMode = 1, sSubSParent = (SELECT b.sName FROM AtomBucket b WHERE b.nType = "
         "11 - AtomBucket.nType) WHERE nType IN (5, 6)",
         0, "a group without a parent; read as an object of its own"},
        // A barcode never has source 9 (a record's copy number), whatever its serial fields say.
        {"UPDATE AtomBucket SET nSVType = 9, nSerialAlphaCharSet = 99, dSerialAlphaStep = -5, "
         "dSerialAlphaRollover = 1e300 WHERE nType = 6",
         1, "the value source of object 'DevEzor"},
        {"UPDATE AtomBucket SET fBcBarWidth = 2147483648 WHERE nType = 6", 1, "the bar width of object 'DevEzor"},
        {"UPDATE AtomBucket SET fBcBarWidth = 0.001 WHERE nType = 6", 1, "is 0.001 in, not 0.0026 to 1 in"},
        {"UPDATE AtomBucket SET nBcSym = 8, fBcBarWidth_Percent = 1e9 WHERE nType = 6", 1, "not 80 to 200 %"},
        // Past the left or top edge: cut at the page's edge or printed onto the label beside or
        // above it on the sheet.
        {"UPDATE AtomBucket SET fLeft = -1 WHERE nType = 6", 1, "runs past the label: left -1"},
        {"UPDATE AtomBucket SET nBcSym = 14, fTop = -0.5 WHERE nType = 6", 1, "runs past the label: left 0.2, top -0.5"},
        // The message names the edges and the distance.
        {"UPDATE AtomBucket SET fLeft = -1 WHERE nType = 6", 1,
         "runs past the label's left edge by 1.00 in (the label is 2.625 x 1 in)"},
        {"UPDATE AtomBucket SET nBcSym = 14, fTop = -0.5 WHERE nType = 6", 1,
         "runs past the label's top edge by 0.50 in"},
        {"UPDATE AtomBucket SET fLeft = 2, fTop = 0.8 WHERE nType = 6", 1,
         "runs past the label's right edge by 1.13 in and its bottom edge by "},
        // Bars in a colour that is no RGB colour print invisible.
        {"UPDATE AtomBucket SET lForeColor = -1 WHERE nType = 6", 1,
         "the bar colour of object 'DevEzor1' is -1, not an RGB colour"},
        {"UPDATE AtomBucket SET lForeColor = -2 WHERE nType = 6", 1, "is -2, not an RGB colour"},
        {"UPDATE AtomBucket SET lForeColor = 2147483647 WHERE nType = 6", 1, "is 2147483647, not an RGB colour"},
        // Fewer than one label per serial number: blank letters, or the number before the seed on
        // every label.
        {"UPDATE AtomBucket SET nSVType = 6, dSerialAlphaEvery = -3 WHERE nType = 6", 1,
         "the 'Every X labels' value of object 'DevEzor1' is -3, not greater than zero"},
        {"UPDATE AtomBucket SET dAutoEvery = -3 WHERE nType = 6", 1, "'Every X labels' value of object 'DevEzor1' is -3"},
        {"UPDATE AtomBucket SET dAutoEvery = -3 WHERE nType = 5", 0, ""},   // a text of a fixed value
        {"UPDATE AtomBucket SET fLeft = -1", 1, "runs past the label"},
        {"UPDATE AtomBucket SET fTop = -1", 1, "runs past the label"},
        // More objects than there are object numbers.
        {"INSERT INTO AtomBucket SELECT a.* FROM AtomBucket a, (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
         "SELECT i + 1 FROM n WHERE i < 17000) SELECT i FROM n)",
         1, "holds 51003 objects; a label can hold at most 32000 objects"},
        // A data-source description row at the highest index, with counts to match.
        {"INSERT INTO \"Tables\" (\"Index\", \"TableName\", \"FieldCount\") VALUES (2147483647, 'T', 2147483647); "
         "INSERT INTO \"Fields\" (\"Index\", \"TableName\", \"FieldName\") VALUES (2147483647, 'T', 'F'); "
         "INSERT INTO \"Links\" (\"Index\", \"LinkName\") VALUES (2147483647, 'L'); "
         "UPDATE \"ExtDataSrc5\" SET \"nNumTables\" = 2147483647, \"nNumLinks\" = 2147483647, "
         "\"nNumFSCriteria\" = 2147483647",
         0, ""},
        {"UPDATE PageLayout SET Across = 2", 0, ""},
        // A view or trigger where the file has a table: the file is refused as damaged.
        {"ALTER TABLE AtomBucket RENAME TO a; CREATE VIEW AtomBucket AS SELECT * FROM a", 1,
         "Unrecognized database format '"},
        {"ALTER TABLE AtomBucket RENAME TO a; CREATE VIEW AtomBucket AS SELECT * FROM a", 1,
         "': 'AtomBucket' is a view, not a table."},
        {"ALTER TABLE PrintInfo RENAME TO a; CREATE VIEW PrintInfo AS SELECT * FROM a", 1, "'PrintInfo' is a view"},
        {"ALTER TABLE PageLayout RENAME TO a; CREATE VIEW PageLayout AS SELECT * FROM a", 1, "'PageLayout' is a view"},
        {"ALTER TABLE ExtDataSrc5 RENAME TO a; CREATE VIEW ExtDataSrc5 AS SELECT * FROM a", 1, "'ExtDataSrc5' is a view"},
        {"CREATE TRIGGER PageLayout AFTER INSERT ON AtomBucket BEGIN SELECT 1; END", 1,
         "'PageLayout' is a trigger, not a table."},
    };
    QTemporaryDir work;
    const int count = int(std::size(rows));
    for (int i = 0; i < count; ++i) {
        const QString lab = work.filePath(QStringLiteral("t%1.lab").arg(i + 1));
        ASSERT_TRUE(QFile::copy(seedLabel(), lab));
        QFile::setPermissions(lab, QFile::ReadOwner | QFile::WriteOwner);
        Db db(lab);
        // As in mutate, this lets a value outside its domain reach the file, so that the print has
        // to deal with it.
        db.exec(QStringLiteral("PRAGMA ignore_check_constraints=ON"));
        // Asserted, unlike in the fuzz run: if the statement failed, the label would print
        // unchanged and the row would test nothing. db closes at the end of each pass, so the
        // files are complete before the first print starts.
        ASSERT_TRUE(db.exec(QString::fromLatin1(rows[i].sql))) << rows[i].sql;
    }
    // Three prints at a time, each checked as it ends.
    constexpr int kAtOnce = 3;
    // The three prints of a group are started together and collected in order, and the next group
    // waits for all of them. std::min shortens the last group when the rows don't divide by three.
    for (int first = 0; first < count; first += kAtOnce) {
        std::vector<std::unique_ptr<QProcess>> prints;
        for (int i = first; i < std::min(count, first + kAtOnce); ++i)
            prints.push_back(startPrint(work.filePath(QStringLiteral("t%1.lab").arg(i + 1)),
                                        work.filePath(QStringLiteral("home%1").arg(i + 1))));
        for (int i = first; i < std::min(count, first + kAtOnce); ++i) {
            const Row& r = rows[i];
            SCOPED_TRACE(r.sql);
            // prints holds the current group alone, hence the index i - first, while the file and
            // folder names count from 1 through all the rows.
            const PrintRun run = finish(*prints[size_t(i - first)], work.filePath(QStringLiteral("home%1").arg(i + 1)),
                                        TestEnv::HangLimitMs(60000));
            EXPECT_TRUE(run.finished);
            EXPECT_FALSE(run.crashed);
            EXPECT_EQ(run.exitCode, r.exitCode) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QLatin1String(r.says)) || run.log.contains(QLatin1String(r.says)))
                << run.err.toStdString();
            // The PDF stands beside the label exactly when the print succeeded, so a refused job
            // must not leave a partial file under that name.
            EXPECT_EQ(QFileInfo::exists(work.filePath(QStringLiteral("t%1.pdf").arg(i + 1))), r.exitCode == 0);
        }
    }
}

// A format mask the formatter cannot read (a quote never closed, an escape with nothing after it)
// leaves the value as it was: the serial number's caption and symbol still print.
TEST(HostileLabelFiles, UnreadableFormatMasksLeaveTheValueAsItWas)
{
    REQUIRE_PROGRAM();
    for (const char* tool : {"pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            SKIP_OR_FAIL_IN_CI(std::string(tool) + " is not installed");
    const QString serial = QString::number(qint64(DemoLabel::kFirstSerial));
    struct Row {
        const char* sql;
    } rows[] = {
        {"UPDATE AtomBucket SET sSFormat = '\"' WHERE nType = 6"},
        {"UPDATE AtomBucket SET sSFormat = '\\' WHERE nType = 6"},
        {"UPDATE AtomBucket SET sSFormatBC = '\"' WHERE nType = 6"},
        {"UPDATE AtomBucket SET sSFormat = '00\\', sSFormatBC = '\"0' WHERE nType = 6"},
    };
    QTemporaryDir work;
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sql);
        const QString lab = work.filePath(QStringLiteral("m%1.lab").arg(++n));
        ASSERT_TRUE(QFile::copy(seedLabel(), lab));
        QFile::setPermissions(lab, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The inner block closes the database before the print opens the same file.
            Db db(lab);
            ASSERT_TRUE(db.exec(QString::fromLatin1(r.sql)));
        }
        const QString home = work.filePath(QStringLiteral("home%1").arg(n));
        // One label is enough, and it makes the list of symbols read from the PDF exactly one
        // serial number long.
        auto p = startPrint(lab, home, QStringLiteral("1"));
        const PrintRun run = finish(*p, home, TestEnv::HangLimitMs(60000));
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString pdf = work.filePath(QStringLiteral("m%1.pdf").arg(n));
        QProcess text;
        // The dash makes pdftotext write to standard output, where the test reads it.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(60000));
        EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(serial)) << "the caption";
        EXPECT_EQ(TestEnv::BarcodesInPdf(pdf), QStringList{serial}) << "the symbol";
    }
}

// An alphabetic series only increments: a stored direction other than 0 is read as 0, with a
// trace line, and the symbols count up from the seed.
TEST(HostileLabelFiles, AnAlphabeticSerialOfAnotherDirectionCountsUp)
{
    REQUIRE_PROGRAM();
    for (const char* tool : {"pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            SKIP_OR_FAIL_IN_CI(std::string(tool) + " is not installed");
    QTemporaryDir work;
    int n = 0;
    // The directions are all different from 0 and include a negative one, so each has to produce
    // the trace line and still count upwards.
    for (const char* direction : {"7", "-1", "1"}) {
        SCOPED_TRACE(direction);
        const QString lab = work.filePath(QStringLiteral("a%1.lab").arg(++n));
        ASSERT_TRUE(QFile::copy(seedLabel(), lab));
        QFile::setPermissions(lab, QFile::ReadOwner | QFile::WriteOwner);
        {
            Db db(lab);
            ASSERT_TRUE(db.exec(QStringLiteral("UPDATE AtomBucket SET nSVType = 6, nSerialAlphaDirection = %1 "
                                               "WHERE nType = 6")
                                    .arg(QLatin1String(direction))));
        }
        const QString home = work.filePath(QStringLiteral("home%1").arg(n));
        auto p = startPrint(lab, home, QStringLiteral("3"));
        const PrintRun run = finish(*p, home, TestEnv::HangLimitMs(60000));
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.log.contains(QStringLiteral("nSerialAlphaDirection is %1, an alphabetic serial number only "
                                                    "increments; read as 0")
                                         .arg(QLatin1String(direction))))
            << run.log.right(3000).toStdString();
        QStringList codes = TestEnv::BarcodesInPdf(work.filePath(QStringLiteral("a%1.pdf").arg(n)));
        // Sorted so that the comparison does not depend on the order in which the symbols are
        // found. It shows that A, B and C were each printed once.
        codes.sort();
        EXPECT_EQ(codes, QStringList({"A", "B", "C"}));
    }
}

// A label in WAL mode prints and stays byte for byte as it was, with no -wal or -shm beside it.
TEST(HostileLabelFiles, APrintLeavesALabelInWalModeAsItWas)
{
    REQUIRE_PROGRAM();
    QTemporaryDir work;
    const QString lab = work.filePath(QStringLiteral("Wal.lab"));
    ASSERT_TRUE(QFile::copy(seedLabel(), lab));
    QFile::setPermissions(lab, QFile::ReadOwner | QFile::WriteOwner);
    {
        // Closing the last connection folds the -wal file back into the label and deletes it. The
        // label is then a single file again, with WAL mode recorded in its header.
        Db db(lab);
        ASSERT_EQ(db.column(QStringLiteral("PRAGMA journal_mode = WAL")), QStringList{QStringLiteral("wal")});
    }
    ASSERT_FALSE(QFile::exists(lab + QStringLiteral("-wal")));
    // Read after the connection has closed, since closing may still write to the file.
    const QByteArray before = TestEnv::ReadFile(lab);
    const PrintRun run = printOnce(lab, work.filePath(QStringLiteral("home")));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_GT(QFileInfo(work.filePath(QStringLiteral("Wal.pdf"))).size(), 1000);
    // Compared inside EXPECT_TRUE so that a difference does not print the whole binary file into
    // the test output.
    EXPECT_TRUE(TestEnv::ReadFile(lab) == before) << "the label changed";
    EXPECT_FALSE(QFile::exists(lab + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(lab + QStringLiteral("-shm")));
}

// The PDF beside the label replaces a link planted under its name; the link's target stays.
TEST(HostileLabelFiles, APlantedLinkBesideTheLabelIsNotFollowed)
{
    REQUIRE_PROGRAM();
    QTemporaryDir work;
    const QString lab = work.filePath(QStringLiteral("Demo.lab"));
    const QString victim = work.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(QFile::copy(seedLabel(), lab));
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    // The link is named as the PDF that the print will produce. Opening that name for writing
    // would follow the link and overwrite victim.txt; the checks below need the link itself to be
    // replaced by a regular file.
    ASSERT_TRUE(QFile::link(victim, work.filePath(QStringLiteral("Demo.pdf"))));
    const PrintRun run = printOnce(lab, work.filePath(QStringLiteral("home")));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("precious"));
    const QFileInfo pdf(work.filePath(QStringLiteral("Demo.pdf")));
    EXPECT_FALSE(pdf.isSymLink());
    EXPECT_GT(pdf.size(), 1000);
}

// A read-only label prints and keeps its mode; an unreadable one fails and keeps its mode.
TEST(HostileLabelFiles, PrintingNeverChangesTheLabelFilesMode)
{
    REQUIRE_PROGRAM();
    QTemporaryDir work;
    struct Row {
        const char* name;
        mode_t mode;
        bool prints;
    } rows[] = {{"ro.lab", 0444, true}, {"none.lab", 0000, false}};
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (!r.prints && ::geteuid() == 0)
            continue;   // root reads any file
        const QString lab = work.filePath(QLatin1String(r.name));
        ASSERT_TRUE(QFile::copy(seedLabel(), lab));
        // The mode is set last, after the copy, because a file without read permission could not
        // be prepared any further.
        ASSERT_EQ(::chmod(QFile::encodeName(lab).constData(), r.mode), 0);
        const PrintRun run = printOnce(lab, work.filePath(QStringLiteral("home%1").arg(++n)));
        EXPECT_EQ(run.exitCode, r.prints ? 0 : 1) << run.err.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(lab).constData(), &st), 0);
        // The mask keeps the permission bits and drops the file type, which st_mode also holds.
        // stat needs no read permission on the file, so this works for mode 0000 too.
        EXPECT_EQ(st.st_mode & 07777, r.mode);
    }
}

// A print ended by SIGTERM or SIGINT removes its private temporary folder and
// its unfinished output, and leaves the output file as it was.
TEST(HostileLabelFiles, AnEndedPrintRemovesItsTemporaryFolder)
{
    REQUIRE_PROGRAM();
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        QTemporaryDir work;
        const QString lab = work.filePath(QStringLiteral("Demo.lab"));
        const QString home = work.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QFile::copy(seedLabel(), lab));
        // A million labels keep the print busy long enough for the signal to reach it in the
        // middle of its work.
        auto p = startPrint(lab, home, QStringLiteral("1000000"));
        const QDir tmp(home);
        // Lists the two things an unfinished print has on disk: its private folder, which lands in
        // home because TMPDIR points there, and the partial PDF beside the label. The PDF's name
        // begins with a dot, so it is found only with QDir::Hidden.
        auto temporaries = [&] {
            return tmp.entryList({QStringLiteral("veltrane-??????")}, QDir::Dirs | QDir::NoDotAndDotDot)
                   + QDir(work.path()).entryList({QStringLiteral(".Demo.pdf.*")}, QDir::Files | QDir::Hidden);
        };
        QElapsedTimer t;
        t.start();
        while (temporaries().isEmpty() && t.elapsed() < 60000 && p->state() != QProcess::NotRunning)
            QThread::msleep(20);
        // Without this check a print that had not yet created anything would pass the clean-up
        // test below for no reason.
        ASSERT_FALSE(temporaries().isEmpty()) << "the print wrote nothing yet";
        // Gives the print a little more time after its first temporary appears, so the signal
        // meets it further into the work.
        QThread::msleep(300);
        ::kill(pid_t(p->processId()), sig);
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);   // ended by the signal
        EXPECT_TRUE(temporaries().isEmpty()) << temporaries().join(u' ').toStdString();
        // There was no Demo.pdf before, so none may appear: the output must not take its final
        // name until the print is complete.
        EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("Demo.pdf"))));
    }
}
}
