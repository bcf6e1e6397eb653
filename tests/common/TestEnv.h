#pragma once
// Test environment: every test process gets its own VELTRANE_HOME and program
// folder, a fixed locale and the offscreen platform, so tests never touch the
// user's files nor the build's share/veltrane.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace TestEnv {
// The temporary VELTRANE_HOME of this test process.
QString Home();
// The temporary program folder of this test process (Folders::SetProgramFolder), holding
// the shipped files start-up looks for (the pictures, the splash picture, the QuickBooks
// caches); tests plant and remove other shipped files there.
QString ProgramFolder();
// Path of a file under tests/fixtures in the source tree.
QString Fixture(const QString& relative);
// The barcodes zbarimg reads on every page of a PDF rendered at dpi (pdftoppm), their values in
// the order zbarimg gives them.
QStringList BarcodesInPdf(const QString& pdf, int dpi = 200);
// The rows a query gives on an SQLite file (a label file), as the sqlite3 program reads them, each
// value SQL-quoted and separated by commas.
QStringList SqliteRows(const QString& file, const QString& sql);
// Every row of a label file's object table, in their order.
QStringList ObjectRows(const QString& labPath);
// Runs one helper test of this test program in a child process: a test named DISABLED_...,
// which runs only when asked for by name. env adds variables ("NAME=value"); asUser runs in the
// child before the program starts (system calls only: becoming another user). Its standard
// output; its exit code in *exitCode (-1 when it did not end normally within a minute).
QString RunHelperTest(const QString& test, const QStringList& env, int* exitCode,
                      const std::function<void()>& asUser = {});

// The program as the build makes it (build/app/vtrn32).
QString Program();
// A file's bytes, or "<missing>" when it cannot be read.
QByteArray ReadFile(const QString& path);
// Writes bytes to a file, replacing it (a failed open fails the test).
void WriteFile(const QString& path, const QByteArray& data);
// Processes events until done() holds (true) or ms pass (false), without spinning.
bool WaitFor(const std::function<bool()>& done, int ms = 10000);
// A limit that tells a hang from a slow run: ms, four times that in the sanitizer build, where a
// run of a million small allocations takes ten times as long.
int HangLimitMs(int ms);

// Sets an environment variable (a null value clears it) for one scope, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};
}
