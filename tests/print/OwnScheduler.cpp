/*
 * Starts a private CUPS scheduler through the cupsd-test.sh script and keeps the directory and
 * address that the script prints. When the start fails the address stays empty, so a caller looks
 * at Server() before it adds queues. AddQueue then runs lpadmin against that address, and the
 * destructor hands the kept directory back to the script to stop the scheduler.
 */
#include "OwnScheduler.h"

#include "PrintTestSupport.h"
#include "platform/CupsQueues.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace TestCups {

OwnScheduler::OwnScheduler(int nTimeoutSeconds)
{
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_CUPSD_TIMEOUT"), QString::number(nTimeoutSeconds));
    script.setProcessEnvironment(env);
    script.start(QStringLiteral("bash"), {QStringLiteral(VELTRANE_SOURCE_DIR "/scripts/cupsd-test.sh"), QStringLiteral("start")});
    if (!script.waitForFinished(60000)) {
        script.kill();
        script.waitForFinished();
    }
    const QStringList started = QString::fromUtf8(script.readAllStandardOutput()).trimmed().split(u' ');
    if (started.size() != 2) {
        m_error = QString::fromUtf8(script.readAllStandardError());
        return;
    }
    m_dir = started[0];
    m_server = QStringLiteral("127.0.0.1:") + started[1];
}

OwnScheduler::~OwnScheduler()
{
    CupsQueues::SetServer(TestCups::Server());
    if (!m_dir.isEmpty())
        Run(QStringLiteral("bash"), {QStringLiteral(VELTRANE_SOURCE_DIR "/scripts/cupsd-test.sh"), QStringLiteral("stop"), m_dir});
}

QString OwnScheduler::AddQueue(const QString& sName, const QString& sUri, const QStringList& more)
{
    int rc = -1;
    // The order matters to lpadmin: -E after -p enables the queue and lets it accept jobs, while
    // before it the option asks for encryption.
    const QString out = Run(QStringLiteral("lpadmin"), QStringList{QStringLiteral("-h"), m_server, QStringLiteral("-p"), sName,
                                                                   QStringLiteral("-v"), sUri, QStringLiteral("-E")} + more,
                            &rc);
    return rc == 0 ? QString() : (out.isEmpty() ? QStringLiteral("lpadmin failed") : out);
}

}
