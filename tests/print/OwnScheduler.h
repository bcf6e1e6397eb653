#pragma once
// A CUPS scheduler of a test's own, for what the shared test scheduler must
// not be changed for (its idle request timeout).

#include <QString>
#include <QStringList>

namespace TestCups {
// A scheduler started by scripts/cupsd-test.sh whose idle request timeout is
// nTimeoutSeconds, stopped with the object; libcups is pointed back at the
// test scheduler then.
class OwnScheduler {
public:
    explicit OwnScheduler(int nTimeoutSeconds);
    OwnScheduler(const OwnScheduler&) = delete;
    OwnScheduler& operator=(const OwnScheduler&) = delete;
    ~OwnScheduler();
    // "127.0.0.1:PORT"; empty when it did not start (Error says why).
    QString Server() const { return m_server; }
    QString Error() const { return m_error; }
    // A queue named sName on the device URI, made with the further lpadmin
    // arguments ("-m raw", "-P file.ppd"); empty on success, else lpadmin's output.
    QString AddQueue(const QString& sName, const QString& sUri, const QStringList& more);

private:
    QString m_dir, m_server, m_error;
};
}
