#pragma once
// Output channel to a raw CUPS job: one job of one document named
// "Pellucor Bar Code Veltrane" in the raw format, on the queue that serves
// the thermal printer's port (set up by name, else the program's current
// office printer). The document is spooled while it is written (a job that
// waits for values typed label by label outlasts the scheduler's idle
// timeout); CloseTarget ends it with one form-feed byte and sends it as the
// job.

#include "printers/INWOChannel.h"

#include <QByteArray>
#include <memory>

class CupsSpool;

class classNWOSpool : public INWOChannel {
public:
    classNWOSpool();
    ~classNWOSpool() override;

    // The queue to write to; without it, the current office printer.
    void classNWOSpool_Setup(const QString& sQueue) { m_sQueue = sQueue; }

    QString sClassName() const override { return QStringLiteral("classNWOSpool"); }
    int16_t OpenTarget() override;
    int16_t Blurt(const QString& sOutTxt) override;
    int16_t BlurtByte(uint8_t bByte) override;
    int16_t BlurtChunk(QIODevice& src, int32_t lSrcFileSize) override;
    int16_t CloseTarget() override;

    // The scheduler's job of the document, 0 before CloseTarget sent it.
    int32_t JobId() const { return m_jobId; }

    static constexpr const char* kDocName = "Pellucor Bar Code Veltrane";

private:
    int16_t write(const QByteArray& bytes);
    void trace(const QString& s) const;
    void openFailed(const QString& text) const;

    std::unique_ptr<CupsSpool> m_spool;   // the open document
    QString m_sQueue;
    int32_t m_jobId = 0;
};
