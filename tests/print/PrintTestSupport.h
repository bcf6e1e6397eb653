#pragma once
// Fakes and helpers of the printing tests: a printer catalogue with fixed
// entries, a thermal driver that records its calls, and the private CUPS
// scheduler started by scripts/test.sh with a byte-capturing device.

#include "model/AtomRow.h"
#include "print/classPrinterMDI.h"
#include "print/IPrinterCatalogue.h"
#include "platform/VbError.h"
#include "print/IThermalDriver.h"
#include "print/PrintServices.h"
#include "printers/OfficePrinterCatalogue.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>

// An object of a label for the print paths (its drawing is the test's own).
// The storage calls are declared without override so that they fit the row
// interface before and after its schema-version argument.
struct TestAtom : AtomRow {
    explicit TestAtom(int32_t id = 1) : m_id(id) {}
    int32_t AtomID() const override { return m_id; }
    QString AtomName() const override { return QString::number(m_id); }
    int16_t AtomType() const override { return 5; }
    void DBT_SaveData(jet::Recordset&) const override {}
    void DBT_OpenData(const jet::Recordset&) {}
    void DBT_OpenData(jet::Recordset&, int16_t) {}
    bool IsDirty() const override { return false; }
    void SetDirty(bool) override {}
    int32_t m_id;
};

class FakeThermalDriver : public IThermalDriver {
public:
    explicit FakeThermalDriver(int16_t id) : m_id(id) {}
    int16_t nNWPClassID() const override { return m_id; }
    void SavePtrRef(classPrinterMDI* p) override { owner = p; }
    void PreTerminateCleanup() override { owner = nullptr; }
    int16_t StartDoc() override { calls << "StartDoc"; return startStatus; }
    int16_t DrawCustom(bool& bRet, classAtomCol&, bool bFirst, IProgressPrinting*) override
    {
        calls << QStringLiteral("DrawCustom(%1)").arg(bFirst ? 1 : 0);
        bRet = customLanguage;
        return 0;
    }
    int16_t PrintJob_PageIsDone() override { calls << "PageIsDone"; return 0; }
    int16_t NewPage() override { calls << "NewPage"; return newPageStatus; }
    int16_t EndDoc(int16_t n) override { calls << QStringLiteral("EndDoc(%1)").arg(n); return endStatus; }
    int16_t KillDoc() override { calls << "KillDoc"; return 0; }
    void PrintJob_End() override { calls << "PrintJob_End"; }
    int32_t lPrinterResH() const override { return resH; }
    int32_t lPrinterResV() const override { return resV; }
    int32_t lMaxCopies() const override { return maxCopies; }
    float fPageWidth() const override { return pageW; }
    float fPageHeight() const override { return pageH; }
    float fOffsetLeft() const override { return 0.05f; }
    float fOffsetTop() const override { return 0.07f; }
    int16_t nOrientation() const override { return orientation; }
    QString GetSummary() const override { return QStringLiteral("DRIVER SUMMARY\r\n"); }
    bool IsDirty() const override { return dirty; }
    void NLO_NewData() override { calls << "NewData"; failIfAsked(); dirty = false; }
    void NLO_OpenData(jet::Database&) override { calls << "OpenData"; failIfAsked(); }
    void NLO_SaveData(jet::Database&) override { calls << "SaveData"; failIfAsked(); }
    void failIfAsked() const
    {
        if (failData)
            throw VbError(3021, QStringLiteral("No current record."), QStringLiteral("FakeThermalDriver"));
    }
    void NLO_EquateMeTo(const IThermalDriver& o) override
    {
        const auto& f = static_cast<const FakeThermalDriver&>(o);
        pageW = f.pageW;
        pageH = f.pageH;
        dirty = f.dirty;
    }
    void ShowSetupScreen() override {}
    QString sDisp_PrinterLoc() const override { return {}; }
    QString sNWP_DispSettings() const override { return {}; }

    int16_t m_id;
    classPrinterMDI* owner = nullptr;
    QStringList calls;
    int16_t startStatus = 0;
    int16_t newPageStatus = 0;
    int16_t endStatus = 0;
    bool failData = false;   // the label-file steps raise
    bool customLanguage = true;
    int32_t resH = 203, resV = 203, maxCopies = 50;
    float pageW = 4.0f, pageH = 6.0f;
    int16_t orientation = 1;
    bool dirty = false;
};

// Registers fake drivers of the three languages while alive.
// The fake drivers stay registered until the test ends (the program-state reset clears them).
struct FakeDrivers {
    FakeDrivers();
    static FakeThermalDriver* Of(const classPrinterMDI& p, int16_t id);
};

// A catalogue of fixed office printers, installed while alive.
// The office printers (every queue of the scheduler and the queue "PDF") as the printer
// catalogue while it lives.
struct InstalledOfficePrinters : OfficePrinterCatalogue {
    InstalledOfficePrinters() { PrinterCatalogue::Install(this); }
    ~InstalledOfficePrinters() override
    {
        if (&PrinterCatalogue::Current() == this)
            PrinterCatalogue::Install(nullptr);
    }
};

class FakeCatalogue : public IPrinterCatalogue {
public:
    FakeCatalogue();
    ~FakeCatalogue() override;
    // Adds a printer with a template; the first added is the default.
    classPrinterMDI& Add(const QString& name, const QString& port, int16_t kind = kPRN_Win);

    bool bNoPrinters() override { return m_entries.empty(); }
    void InitAvailPtrs() override { ++rebuilds; }
    classPrinterMDI* GetAPrinter(QString& sName, QString& sPort) override;
    void GetDefPrinter(QString& sName, QString& sPort) override;
    bool PrinterExists(const QString& sName, const QString& sPort) override;
    void PickAnother(QString& sName, QString& sPort) override;
    QString GetSpoolName(const QString& sPort) override;
    float GetPaperWidth(const QString&, const QString&, int16_t nPaper) override { return nPaper == 9 ? 8.27f : 8.5f; }
    float GetPaperHeight(const QString&, const QString&, int16_t nPaper) override { return nPaper == 9 ? 11.69f : 11.0f; }
    int16_t GetFontCount(const QString&) override { return int16_t(fonts.size()); }
    QString GetAFont(const QString& sKey, const QVariant& vTarget) override;
    int16_t GetPtrCount() override { return int16_t(m_entries.size()); }
    int16_t getGenCount() override { return 1; }

    QStringList fonts = {QStringLiteral("Arial"), QStringLiteral("Courier New")};
    int rebuilds = 0;
    int picks = 0;
    QString pickName, pickPort;   // what PickAnother answers
    QString spoolPort, spoolName; // GetSpoolName

private:
    struct Entry {
        QString name, port;
        std::unique_ptr<classPrinterMDI> tmpl;
    };
    std::vector<Entry> m_entries;
};

// A data folder of the test's own (VELTRANE_HOME) while alive.
struct TempHome {
    QTemporaryDir dir;
    QByteArray old = qgetenv("VELTRANE_HOME");
    TempHome() { qputenv("VELTRANE_HOME", dir.path().toUtf8()); }
    ~TempHome() { qputenv("VELTRANE_HOME", old); }
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

// Prints sheets of one label each through the printer object, as the print
// loops run them (the first label of each sheet is fresh; with bOriginAtCorner
// each label is placed at the page's corner first); the job's status.
int16_t PrintSheets(classPrinterMDI& p, int nSheets, int16_t nBlanks = 0, classAtomCol* label = nullptr,
                    bool bOriginAtCorner = false);

// The program itself printing a label unattended ("vtrn32 LAB -P" and the further arguments)
// with the data folder home (made when missing), offscreen: its exit status (-1 when it did
// not end normally within the limit), and in *log the trace log it wrote.
int PrintWithProgram(const QString& sLab, const QString& sHome, const QStringList& more = {}, QString* log = nullptr,
                     int nLimitMs = 600000);

// The same with more choices: another executable (an installed one), another working folder,
// and what the program wrote to its standard output and error.
struct ProgramPrint {
    QString sProgram = {};         // empty: the build's vtrn32
    QString sWorkingFolder = {};   // empty: the test's own
    QStringList more = {};
    int nLimitMs = 600000;
    QString* log = nullptr;
    QString* output = nullptr;
};
int PrintWithProgram(const QString& sLab, const QString& sHome, const ProgramPrint& how);

// The private scheduler of scripts/test.sh.
namespace TestCups {
// "127.0.0.1:PORT", or empty when no scheduler runs.
QString Server();
// Skips (or fails, when the scheduler is required) without a scheduler; points libcups at it.
bool Use(QString* why);
// Runs lpadmin against the test scheduler; empty on success, else its output.
QString LpAdmin(const QStringList& args);
QString Run(const QString& program, const QStringList& args, int* exitCode = nullptr);
// Queues of the test scheduler (raw, or with a driver's PPD file), removed when it goes.
class RawQueues {
public:
    RawQueues() = default;
    RawQueues(const RawQueues&) = delete;
    RawQueues& operator=(const RawQueues&) = delete;
    ~RawQueues();
    // A new queue (its name sPrefix, the process and a number) on the device URI, raw or with
    // the driver of sPpd; a failure of lpadmin fails the test.
    QString Add(const QString& sUri, const QString& sPrefix, const QString& sPpd = QString());

private:
    QStringList m_names;
};
}

#define REQUIRE_TEST_CUPS()                                             \
    do {                                                                \
        QString why_;                                                   \
        if (!TestCups::Use(&why_)) {                                    \
            if (qEnvironmentVariableIsSet("VELTRANE_REQUIRE_TEST_CUPS")) \
                FAIL() << why_.toStdString();                           \
            GTEST_SKIP() << why_.toStdString();                         \
        }                                                               \
    } while (0)

// A device on 127.0.0.1 that keeps what a queue sends it. The scheduler starts a job when it gets
// to it, which takes a while on a busy machine: the wait is generous.
struct Listener {
    QTcpServer server;
    Listener() { server.listen(QHostAddress::LocalHost, 0); }
    QString Uri() const { return QStringLiteral("socket://127.0.0.1:%1").arg(server.serverPort()); }
    QByteArray Capture(int timeoutMs = 120000)
    {
        if (!server.waitForNewConnection(timeoutMs))
            return {};
        QTcpSocket* s = server.nextPendingConnection();
        QByteArray data;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (s->waitForReadyRead(500))
                data += s->readAll();
            else if (s->state() != QAbstractSocket::ConnectedState)
                break;
        }
        data += s->readAll();
        return data;
    }
};

// A pseudo-terminal pair made by socat: a stands for the printer's serial port, b is the
// printer's end, which the test reads.
struct PtyPair {
    QProcess socat;
    QString a, b;
    explicit PtyPair(const QString& dir);
    ~PtyPair();
    bool ok() const;
};

// Reads the printer's end until n bytes came or the time is up.
QByteArray ReadPty(int fd, qsizetype n, int timeoutMs = 20000);
