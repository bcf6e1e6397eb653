/*
 * Gives each test a writable copy of the shipped cache, a cleared supported-version setting and an
 * environment variable naming a socket inside the test's own temporary directory. SetUp starts no
 * responder: a test that needs replies calls StartResponder, which blocks until the child process
 * has announced itself. TearDown stops the child before the members go, and with them the
 * directory that holds its socket and log. The PrintTo overloads make GoogleTest show Qt strings
 * as readable text.
 */
#pragma once
// Shared set-up of the QuickBooks tests: a fresh cache in VELTRANE_HOME, the
// qbxml-responder serving fixtures on a private socket, and a scripted
// dialog service.

#include "data/modQuickBooksUtils.h"
#include "platform/ScriptedDialogService.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{";
    for (const QString& s : l)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}

class QuickBooksTest : public ::testing::Test {
public:
    static QString Cache() { return TestEnv::Home() + QLatin1Char('/') + modQuickBooksUtils::kUSFile; }

protected:
    void SetUp() override
    {
        m_scoped = std::make_unique<ScopedDialogService>(&m_dialogs);
        // QFile::copy never overwrites, so a cache left by an earlier test has to go first.
        QFile::remove(Cache());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/") + modQuickBooksUtils::kUSFile,
                                Cache()));
        // The copy takes over the permissions of its source, and a read-only source would make a
        // cache that cannot be written.
        QFile(Cache()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        modQuickBooksUtils::SetQBVersionSupported(QString());
        qputenv("VELTRANE_QB_ENDPOINT", m_dir.filePath(QStringLiteral("qb.sock")).toUtf8());
    }
    void TearDown() override
    {
        StopResponder();
        qunsetenv("VELTRANE_QB_ENDPOINT");
        modQuickBooksUtils::SetQBVersionSupported(QString());
        m_scoped.reset();
    }

    static QString Fixtures(const QString& sub = {})
    {
        return QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/qbxml") + (sub.isEmpty() ? QString() : QLatin1Char('/') + sub);
    }
    QString Log() const { return m_dir.filePath(QStringLiteral("requests.log")); }

    // Starts the responder on the test's socket; extra arguments such as --fail.
    void StartResponder(const QString& fixtures = Fixtures(), const QStringList& extra = {})
    {
        // Both runs would use the same socket and log, so a test that changes fixtures ends the
        // old process first.
        StopResponder();
        m_responder = std::make_unique<QProcess>();
        m_responder->setProgram(QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/qbxml-responder"));
        m_responder->setArguments(QStringList{"--listen", m_dir.filePath(QStringLiteral("qb.sock")), "--fixtures",
                                              fixtures, "--log", Log()} +
                                  extra);
        m_responder->start();
        ASSERT_TRUE(m_responder->waitForStarted(10000));
        // A started process need not be listening yet; its first output is the signal that
        // requests can be sent.
        ASSERT_TRUE(m_responder->waitForReadyRead(10000));
        ASSERT_TRUE(m_responder->readAllStandardOutput().startsWith("listening"));
    }
    void StopResponder()
    {
        if (!m_responder)
            return;
        m_responder->kill();
        m_responder->waitForFinished(5000);
        m_responder.reset();
    }
    QString LoggedRequests() const
    {
        QFile f(Log());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    ScriptedDialogService m_dialogs;
    // Declared after m_dialogs, so it is destroyed before the service it points to.
    std::unique_ptr<ScopedDialogService> m_scoped;
    std::unique_ptr<QProcess> m_responder;
};
