#include "PrintTestSupport.h"

#include "model/classAtomCol.h"
#include "platform/CupsQueues.h"
#include "print/PrintServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <unistd.h>

FakeDrivers::FakeDrivers()
{
    for (int16_t id : {int16_t(1), int16_t(2), int16_t(3)})
        ThermalDrivers::Register(id, [id] { return std::make_unique<FakeThermalDriver>(id); });
}

// The cast holds only for drivers built by the factories registered above, so a FakeDrivers must
// exist before the printer creates its drivers. Null when the printer has none with this id.
FakeThermalDriver* FakeDrivers::Of(const classPrinterMDI& p, int16_t id)
{
    for (const auto& d : p.m_col_Slaves())
        if (d->nNWPClassID() == id)
            return static_cast<FakeThermalDriver*>(d.get());
    return nullptr;
}

FakeCatalogue::FakeCatalogue() { PrinterCatalogue::Install(this); }
FakeCatalogue::~FakeCatalogue()
{
    // Clears the catalogue only if it is still this one, so a catalogue installed later stays in
    // place.
    if (&PrinterCatalogue::Current() == this)
        PrinterCatalogue::Install(nullptr);
}

classPrinterMDI& FakeCatalogue::Add(const QString& name, const QString& port, int16_t kind)
{
    auto t = std::make_unique<classPrinterMDI>();
    t->SetPrinterName(name);
    t->SetPrinterLoc(port);
    t->SetPType(kind);
    t->SetnPaperSize(1);
    t->SetPaperSource(7);
    t->SetOrientation(1);
    t->SetPageWidth(8.5f);
    t->SetPageHeight(11.0f);
    t->SetPrinterResH(600);
    t->SetPrinterResV(600);
    t->SetPrintCopies(99);
    t->SetPOSize(true);
    t->SetPOSource(true);
    t->SetPOOrient(true);
    // Comes after the setters, so that it covers all of the values they stored.
    t->SavedOK();
    // Taken before the move empties t. The template lives on the heap, so the reference stays
    // valid when m_entries grows, until the catalogue is destroyed.
    classPrinterMDI& ref = *t;
    m_entries.push_back(Entry{name, port, std::move(t)});
    return ref;
}

classPrinterMDI* FakeCatalogue::GetAPrinter(QString& sName, QString& sPort)
{
    // If either half is missing, both are replaced in the caller's variables by the first entry,
    // even a name that was given. With no entries they stay as they were and the result is null.
    if (sName.isEmpty() || sPort.isEmpty())
        GetDefPrinter(sName, sPort);
    for (Entry& e : m_entries)
        if (e.name == sName && e.port == sPort)
            return e.tmpl.get();
    return nullptr;
}

void FakeCatalogue::GetDefPrinter(QString& sName, QString& sPort)
{
    if (m_entries.empty())
        return;
    sName = m_entries.front().name;
    sPort = m_entries.front().port;
}

bool FakeCatalogue::PrinterExists(const QString& sName, const QString& sPort)
{
    for (const Entry& e : m_entries)
        if (e.name == sName && e.port == sPort)
            return true;
    return false;
}

void FakeCatalogue::PickAnother(QString& sName, QString& sPort)
{
    ++picks;
    sName = pickName;
    sPort = pickPort;
}

QString FakeCatalogue::GetSpoolName(const QString& sPort) { return sPort == spoolPort ? spoolName : QString(); }

QString FakeCatalogue::GetAFont(const QString&, const QVariant& vTarget)
{
    // A string target is trimmed and compared without regard to case, and the list's own spelling
    // is returned: " arial " gives "Arial". Any other target is a position counted from 1, so 2
    // gives "Courier New" with the default fonts, while 0 or 3 gives an empty string.
    if (vTarget.typeId() == QMetaType::QString) {
        for (const QString& f : fonts)
            if (f.compare(vTarget.toString().trimmed(), Qt::CaseInsensitive) == 0)
                return f;
        return {};
    }
    const int i = vTarget.toInt();
    return i >= 1 && i <= fonts.size() ? fonts.at(i - 1) : QString();
}

// Stops at the first step that returns a nonzero status and hands that status back. As in the
// print loop, the first sheet is primed with 1 and later ones with 2. With nSheets 0 the first
// prime still happens, and an empty document is ended.
int16_t PrintSheets(classPrinterMDI& p, int nSheets, int16_t nBlanks, classAtomCol* label, bool bOriginAtCorner)
{
    classAtomCol own;
    if (!label)
        own.AddAtom(std::make_shared<TestAtom>());
    classAtomCol& bucket = label ? *label : own;
    p.PrintJob_Begin();
    int16_t rc = p.PrimeThisPage(2, 0, 1, false);
    for (int sheet = 0; rc == 0 && sheet < nSheets; ++sheet) {
        if (sheet > 0)
            rc = p.PrimeThisPage(2, 0, 2, false);
        if (bOriginAtCorner)
            p.SetLabelOrigin(0, 0);
        bool ignore = false;
        if (rc == 0)
            rc = p.PrintJob_DrawLabel(bucket, 96, true, ignore, nullptr);
        if (rc == 0)
            rc = p.PrintJob_PageIsDone();
    }
    // Set after the last sheet but before End_Doc, so the count is in place when the document
    // closes.
    p.SetNWBlankCounter(nBlanks);
    if (rc == 0)
        rc = p.End_Doc(true);
    else
        p.Kill_Doc();
    // Runs after a killed document as well as after an ended one.
    p.PrintJob_End();
    return rc;
}

int PrintWithProgram(const QString& sLab, const QString& sHome, const QStringList& more, QString* log, int nLimitMs)
{
    return PrintWithProgram(sLab, sHome, ProgramPrint{.more = more, .nLimitMs = nLimitMs, .log = log});
}

int PrintWithProgram(const QString& sLab, const QString& sHome, const ProgramPrint& how)
{
    QDir().mkpath(sHome);
    QProcess p;
    // Starts from the test's own environment, so search paths stay, and overrides only the data
    // folder, the display and the locale.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), sHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    if (!how.sWorkingFolder.isEmpty())
        p.setWorkingDirectory(how.sWorkingFolder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(how.sProgram.isEmpty() ? QStringLiteral(VELTRANE_BINARY_DIR "/app/vtrn32") : how.sProgram,
            QStringList{sLab, QStringLiteral("-P"), QStringLiteral("-U")} + how.more);
    // Also false when the program could not be started, which therefore gives -1 like a timeout.
    const bool ended = p.waitForFinished(how.nLimitMs);
    if (!ended) {
        p.kill();
        // Waits for the killed process to go, so that its output and log are read after it has
        // stopped writing.
        p.waitForFinished(5000);
    }
    if (how.output)
        *how.output = QString::fromLocal8Bit(p.readAll());
    if (how.log) {
        // A log that cannot be opened gives an empty string, not an error.
        QFile f(QDir(sHome).filePath(QStringLiteral("LOG.001")));
        *how.log = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    return ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

namespace TestCups {

QString Server() { return qEnvironmentVariable("VELTRANE_TEST_CUPS_SERVER"); }

// Writes the reason to why only on failure, and then without a null check, so callers must pass a
// string.
bool Use(QString* why)
{
    const QString s = Server();
    if (s.isEmpty()) {
        *why = QStringLiteral("no test CUPS scheduler (VELTRANE_TEST_CUPS_SERVER is not set; scripts/test.sh starts one)");
        return false;
    }
    CupsQueues::SetServer(s);
    return true;
}

QString Run(const QString& program, const QStringList& args, int* exitCode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // A program that cannot be started ends up here too, with -1 and the same message.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        if (exitCode)
            *exitCode = -1;
        return QStringLiteral("%1 did not finish").arg(program);
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

QString LpAdmin(const QStringList& args)
{
    int rc = 0;
    const QString out = Run(QStringLiteral("lpadmin"), QStringList{QStringLiteral("-h"), Server()} + args, &rc);
    // Output of a successful run is dropped, since an empty result means success. A silent failure
    // gets a text of its own for the same reason.
    return rc == 0 ? QString() : (out.isEmpty() ? QStringLiteral("lpadmin failed") : out);
}

RawQueues::~RawQueues()
{
    for (const QString& q : m_names)
        LpAdmin({QStringLiteral("-x"), q});
}

QString RawQueues::Add(const QString& sUri, const QString& sPrefix, const QString& sPpd)
{
    static int n = 0;
    // The process id keeps test programs running side by side apart, and the static counter keeps
    // queues within one process apart: prefix "raw" in process 4711 gives raw_4711_1, then
    // raw_4711_2.
    const QString name = QStringLiteral("%1_%2_%3").arg(sPrefix).arg(QCoreApplication::applicationPid()).arg(++n);
    const QStringList driver = sPpd.isEmpty() ? QStringList{QStringLiteral("-m"), QStringLiteral("raw")}
                                              : QStringList{QStringLiteral("-P"), sPpd};
    // The position of -E matters: after -p it enables the queue and lets it accept jobs, while
    // before it lpadmin reads it as a request for encryption.
    const QString err =
        LpAdmin(QStringList{QStringLiteral("-p"), name, QStringLiteral("-v"), sUri, QStringLiteral("-E")} + driver);
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    // Remembered even when lpadmin failed, so the destructor tries to remove whatever was created.
    m_names << name;
    return name;
}

}

PtyPair::PtyPair(const QString& dir)
{
    a = dir + "/ttyA";
    b = dir + "/ttyB";
    socat.start("socat", {"pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b});
    QElapsedTimer t;
    t.start();
    // socat creates the links some time after it starts, so this polls for up to ten seconds. The
    // constructor returns either way; callers check ok() before opening a or b.
    while (t.elapsed() < 10000 && !ok())
        QThread::msleep(20);
}

PtyPair::~PtyPair()
{
    socat.terminate();
    socat.waitForFinished(3000);
}

bool PtyPair::ok() const { return QFile::exists(a) && QFile::exists(b); }

// May return more than n bytes, as a read takes whatever has arrived up to the buffer size, or
// fewer when time runs out. An error or an empty read counts as nothing yet and is tried again
// after 5 ms. The time is checked between reads only, so the limit holds for a descriptor opened
// non-blocking.
QByteArray ReadPty(int fd, qsizetype n, int timeoutMs)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    char buf[4096];
    while (got.size() < n && t.elapsed() < timeoutMs) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r > 0)
            got.append(buf, r);
        else
            QThread::msleep(5);
    }
    return got;
}
