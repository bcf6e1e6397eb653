#pragma once
// One document for a CUPS queue, spooled to a file of the private temporary
// folder and sent as one job when it ends. A request kept open while a
// document is made would be cut by the scheduler's idle timeout whenever the
// making waits (a value typed label by label); spooled, the document can take
// as long as it takes. Dropping it unsent removes the file and any job begun
// for it.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

class CupsSpool {
public:
    using Options = QList<QPair<QByteArray, QByteArray>>;

    // sFormat: the document's MIME type (CUPS_FORMAT_PDF, CUPS_FORMAT_RAW).
    CupsSpool(const QString& sQueue, const QString& sTitle, const char* sFormat, Options options = {});
    ~CupsSpool();
    CupsSpool(const CupsSpool&) = delete;
    CupsSpool& operator=(const CupsSpool&) = delete;

    // Asks the scheduler (so a job that cannot go out is not made first) and
    // opens the spool file; false with the reason.
    bool Open(QString& sError);
    // False with the reason when the file refused the bytes; the document
    // then cannot be sent.
    bool Write(const char* data, qint64 len, QString& sError);
    bool Write(const QByteArray& bytes, QString& sError) { return Write(bytes.constData(), bytes.size(), sError); }
    // Creates the job, sends the file and closes the document: the job is
    // complete. False with the reason (the job is then removed).
    bool Submit(QString& sError);
    // Drops the document unsent (a sent one stays sent).
    void Discard();

    bool IsOpen() const { return m_spool.isOpen() && !m_bDone; }
    // The scheduler's job, 0 before Submit made one.
    int JobId() const { return m_jobId; }

private:
    void removeFile();
    void cancelJob();

    QByteArray m_queue;
    QByteArray m_title;
    QByteArray m_format;
    Options m_options;
    QFile m_spool;
    QString m_sWriteError;
    int m_jobId = 0;
    bool m_bDone = false;
    bool m_bSent = false;
};
