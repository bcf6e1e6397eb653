// Output channels of the thermal drivers: files, raw CUPS jobs through the
// test scheduler, serial ports on socat pseudo-terminal pairs, and devices
// (a FIFO standing in for LPTn).
#include "PrintTestSupport.h"

#include "core/ini.h"
#include "platform/ScriptedDialogService.h"
#include "platform/CupsQueues.h"
#include "printers/SerialLine.h"
#include "printers/classNWOFile.h"
#include "printers/PrinterServices.h"
#include "printers/classNWOPort.h"
#include "printers/classNWOSpool.h"
#include "tests/common/TraceCapture.h"
#include "tests/common/ToolCheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives "<missing>", so a comparison tells it from an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Each run of 256 bytes holds every byte value once, since 7 and 256 share no factor, and i / 256
// shifts each run by one against the last: byte 0 is 0, byte 1 is 7, byte 256 is (1792 + 1) & 0xFF
// = 1. A block lost, repeated or swapped therefore shows in a comparison, and so does a channel
// that alters control bytes or zeros. The pattern repeats after 65536 bytes.
QByteArray Pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + i / 256) & 0xFF);
    return b;
}

// The order of the members matters: scoped refers to dialogs, so it is declared after it and
// destroyed before it. The dialogs a channel raises are then read back with LastQuestion() instead
// of waiting for a user.
struct Channels : ::testing::Test {
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QTemporaryDir tmp;
    QString Path(const QString& name) const { return tmp.path() + QLatin1Char('/') + name; }
};

// ---------- file channel ----------

TEST_F(Channels, FileTextModeWritesOneLinePerBlurtAndRefusesBytes)
{
    // The second argument of the setup chooses binary; here it is false. In text mode Blurt ends
    // each string with CR LF, while BlurtByte and BlurtChunk answer 1 and write nothing, as the
    // file's final contents show. Blurt on a target not yet opened also answers 1.
    classNWOFile f;
    f.classNWOFile_Setup(Path("out.zpl"), false);
    EXPECT_EQ(f.Blurt("^XA"), 1) << "closed";
    ASSERT_EQ(f.OpenTarget(), 0);
    EXPECT_EQ(f.Blurt("^XA"), 0);
    EXPECT_EQ(f.Blurt("^XZ"), 0);
    EXPECT_EQ(f.BlurtByte(65), 1);
    QBuffer src;
    src.setData("abc");
    src.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.BlurtChunk(src, 3), 1);
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("called when object not opened 'as binary'"));
    EXPECT_EQ(f.CloseTarget(), 0);
    EXPECT_EQ(ReadFile(Path("out.zpl")), QByteArray("^XA\r\n^XZ\r\n"));
}

TEST_F(Channels, FileChunksCopyExactlyTheCount)
{
    // Nothing, one byte, exactly 16384, and 32845, which is twice 16384 with 77 left over, so that
    // copying in blocks is tried at its edges.
    const int sizes[] = {0, 1, 16384, 16384 * 2 + 77};
    for (int n : sizes) {
        // TAIL lies in the source beyond the count; if the copy ran to the end of the source
        // instead of stopping at n, it would turn up in the file.
        const QByteArray data = Pattern(n) + "TAIL";
        QBuffer src;
        src.setData(data);
        src.open(QIODevice::ReadOnly);
        classNWOFile f;
        f.classNWOFile_Setup(Path("chunk.bin"), true);
        ASSERT_EQ(f.OpenTarget(), 0);
        // If the second open truncated or reopened the file, or the second close below reported an
        // error, a caller could not repeat either call without harm; both answer 0.
        EXPECT_EQ(f.OpenTarget(), 0) << "a second open keeps the first";
        EXPECT_EQ(f.BlurtChunk(src, n), 0) << n;
        EXPECT_EQ(f.BlurtByte(0x0D), 0);
        EXPECT_EQ(f.CloseTarget(), 0);
        EXPECT_EQ(f.CloseTarget(), 0);
        EXPECT_EQ(ReadFile(Path("chunk.bin")), Pattern(n) + "\r") << n;
    }
}

TEST_F(Channels, FileFailuresAreReportedAndNeverSuccess)
{
    // a source shorter than its count
    {
        classNWOFile f;
        f.classNWOFile_Setup(Path("short.bin"), true);
        ASSERT_EQ(f.OpenTarget(), 0);
        QBuffer src;
        src.setData(Pattern(100));
        src.open(QIODevice::ReadOnly);
        // The source has 100 bytes and 20000 are asked for; running out early must count as a
        // failure, or a printer would wait for the rest of a graphic.
        EXPECT_NE(f.BlurtChunk(src, 20000), 0);
        f.CloseTarget();
    }
    // a folder that does not exist
    {
        classNWOFile f;
        f.classNWOFile_Setup(Path("no/such/folder/x.bin"), true);
        EXPECT_NE(f.OpenTarget(), 0);
        EXPECT_FALSE(f.IsOpen());
        EXPECT_NE(f.BlurtByte(1), 0);
    }
    // a character without a Windows-1252 byte
    {
        classNWOFile f;
        f.classNWOFile_Setup(Path("enc.bin"), true);
        ASSERT_EQ(f.OpenTarget(), 0);
        EXPECT_EQ(f.Blurt(QStringLiteral("caf\u00e9")), 0);
        // The refused character leaves no substitute behind: the file ends up with just the four
        // bytes of the first string, é being the single byte E9.
        EXPECT_NE(f.Blurt(QStringLiteral("\u4e2d")), 0);
        f.CloseTarget();
        EXPECT_EQ(ReadFile(Path("enc.bin")), QByteArray("caf\xe9"));
    }
    // a file on a full device
    if (QFile::exists("/dev/full")) {
        // Linux lets /dev/full be opened but fails each write to it with "no space left". The
        // error has to come from Blurt itself, not wait in a buffer until the close.
        classNWOFile f;
        f.classNWOFile_Setup("/dev/full", true, true);
        ASSERT_EQ(f.OpenTarget(), 0);
        EXPECT_NE(f.Blurt(QStringLiteral("data")), 0);
        EXPECT_TRUE(dialogs.LastQuestion().text.startsWith("Error encountered while writing to '/dev/full'"));
        f.CloseTarget();
    }
}

TEST_F(Channels, FileReplacesAnOldFileButAJobAppends)
{
    QFile old(Path("job.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD");
    old.close();
    // Each sheet has its own classNWOFile, so only the append flag links them. Sheet 0 opens
    // without it and drops "OLD"; sheets 1 and 2 open with it and add to the end.
    for (int sheet = 0; sheet < 3; ++sheet) {
        classNWOFile f;
        f.classNWOFile_Setup(Path("job.txt"), true, sheet > 0);
        ASSERT_EQ(f.OpenTarget(), 0);
        EXPECT_EQ(f.Blurt(QStringLiteral("S%1;").arg(sheet)), 0);
        EXPECT_EQ(f.CloseTarget(), 0);
    }
    EXPECT_EQ(ReadFile(Path("job.txt")), QByteArray("S0;S1;S2;"));
}

// ---------- spooler channel ----------

struct SpoolChannel : Channels {
    TestCups::RawQueues queues;
    // Checked in SetUp because GoogleTest does not run a test's body after a skip or a fatal
    // failure here.
    void SetUp() override { REQUIRE_TEST_CUPS(); }
    QString AddRawQueue(const QString& uri) { return queues.Add(uri, QStringLiteral("vt_raw")); }
};

TEST_F(SpoolChannel, RawJobCarriesTheBytesAndEndsWithAFormFeed)
{
    Listener device;
    const QString queue = AddRawQueue(device.Uri());
    const QByteArray graphic = Pattern(40000);
    classNWOSpool s;
    s.classNWOSpool_Setup(queue);
    ASSERT_EQ(s.OpenTarget(), 0);
    EXPECT_EQ(s.JobId(), 0) << "the job is made when the document is whole";
    // The spooler channel passes text on as given, with no line end added, unlike the file channel
    // in text mode; the CR LF in this string is the test's own.
    EXPECT_EQ(s.Blurt(QStringLiteral("N\r\nGW10,10,2,2,")), 0);
    QBuffer src;
    src.setData(graphic);
    src.open(QIODevice::ReadOnly);
    EXPECT_EQ(s.BlurtChunk(src, int32_t(graphic.size())), 0);
    EXPECT_EQ(s.BlurtByte(0x0D), 0);
    EXPECT_EQ(s.Blurt(QStringLiteral("P1")), 0);
    // -99 is neither success (0) nor failure (-1), so a close that did not run cannot pass for
    // either.
    int16_t closed = -99;
    const QString log = TestTrace::While([&] { closed = s.CloseTarget(); });
    EXPECT_EQ(closed, 0);
    EXPECT_GT(s.JobId(), 0);
    // The close's steps in order: the form feed, the job, its end, the printer let go.
    qsizetype at = 0;
    for (const QString& step : {QStringLiteral("classNWOSpool::CloseTarget - Ret / Wrote: 1 / 1"),
                               QStringLiteral("classNWOSpool::CloseTarget - JobID:  ") + QString::number(s.JobId()),
                               QStringLiteral("classNWOSpool::CloseTarget - EndDoc: 1"),
                               QStringLiteral("classNWOSpool::CloseTarget - ClosePrinter: 1")}) {
        // Each search starts where the previous step was found, so a step logged too early is not
        // found and the assertion fails.
        at = log.indexOf(step, at);
        ASSERT_GE(at, 0) << step.toStdString() << "\n" << log.toStdString();
    }
    // CloseTarget adds the last byte, 0C. The CR before P1 comes from BlurtByte, and the 40000
    // bytes of graphic arrive unchanged, zeros included.
    EXPECT_EQ(device.Capture(), QByteArray("N\r\nGW10,10,2,2,") + graphic + "\rP1\x0C");
}

TEST_F(SpoolChannel, MissingQueueFailsToOpenAndToClose)
{
    // A failed open leaves the channel answering -1 to both Blurt and CloseTarget. The port
    // channel differs: after a failed open its Blurt answers 1 and its close 0.
    classNWOSpool s;
    s.classNWOSpool_Setup(QStringLiteral("vt_no_such_queue"));
    EXPECT_EQ(s.OpenTarget(), -1);
    EXPECT_EQ(dialogs.LastQuestion().text,
              "An error occurred opening the printer.\r\nMake sure it is on-line and set up correctly.");
    EXPECT_EQ(s.Blurt(QStringLiteral("x")), -1);
    EXPECT_EQ(s.CloseTarget(), -1);
}

TEST_F(SpoolChannel, AQueueGoneBeforeTheJobStartsFailsTheCloseWithItsMessage)
{
    const QString queue = AddRawQueue(QStringLiteral("socket://127.0.0.1:9"));
    classNWOSpool s;
    s.classNWOSpool_Setup(queue);
    ASSERT_EQ(s.OpenTarget(), 0);
    EXPECT_EQ(s.Blurt(QStringLiteral("P1")), 0);
    // The queue is removed between the open and the close. The open and the Blurt have already
    // succeeded, and since the job is made only at the close, that is where the loss has to be
    // reported.
    ASSERT_EQ(TestCups::LpAdmin({QStringLiteral("-x"), queue}), "");
    int16_t closed = -99;
    const QString log = TestTrace::While([&] { closed = s.CloseTarget(); });
    EXPECT_EQ(closed, -1);
    EXPECT_TRUE(log.contains("classNWOSpool::CloseTarget - EndDoc: 0")) << log.toStdString();
    EXPECT_TRUE(dialogs.LastQuestion().text.startsWith(
        "An error occurred starting the print job.\r\nMake sure the printer is on-line and set up correctly."))
        << dialogs.LastQuestion().text.toStdString();
}

TEST_F(SpoolChannel, NwpsendSendsThroughTheQueueByItsDeviceUri)
{
    Listener device;
    AddRawQueue(device.Uri());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child process reads CUPS_SERVER from its own environment; without this it would talk to
    // the machine's scheduler instead of the test's.
    env.insert("CUPS_SERVER", TestCups::Server());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/nwpsend"), {"--dest", "2", "--port", device.Uri(), "--text"});
    ASSERT_TRUE(p.waitForStarted());
    p.write("^XA\n^FO10,10^FDHello^FS\n^XZ\n");
    // Ends the tool's standard input, so that it sees the end of the text.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The line ends of the input are dropped on this path: the three lines arrive joined, followed
    // by the form feed of the close.
    EXPECT_EQ(device.Capture(), QByteArray("^XA^FO10,10^FDHello^FS^XZ\x0C"));
}

// ---------- serial path on pseudo-terminals ----------

struct SerialChannel : Channels {
    void SetUp() override
    {
        REQUIRE_TOOL("socat");
    }
    // The entry outlives the fixture, while the pseudo-terminal it names does not, so it is
    // emptied after each test.
    void TearDown() override
    {
        ini::WriteIniValue("Ports", "COM3", "");
    }
};

TEST_F(SerialChannel, SettingsAndFlowReachThePortAndEveryByteArrives)
{
    // flow counts 0 for none, 1 for Xon/Xoff, 2 for RTS/CTS and 3 for both, as the flag checks
    // below spell out.
    struct Case {
        const char* settings;
        int16_t flow;
        int32_t baud;
        bool twoStop;
    };
    const Case cases[] = {
        {"9600,N,8,1", 0, 9600, false},
        {"19200,E,8,2", 1, 19200, true},
        {"19200,E,8,2", 2, 19200, true},
        {"38400,O,7,1", 2, 38400, false},
        // RTS/CTS and Xon/Xoff together; a rate off the fixed list, given as it is.
        {"56700,N,8,1", 3, 56700, false},
    };
    for (const Case& c : cases) {
        PtyPair pty(tmp.path());
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(ini::WriteIniValue("Ports", "COM3", pty.a));
        // The far end is opened without blocking, and O_NOCTTY keeps the terminal from becoming
        // the controlling terminal of the test process.
        const int reader = ::open(pty.b.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
        ASSERT_GE(reader, 0);
        classNWOPort port;
        // The lower-case name with its colon still has to find the entry COM3.
        port.classNWOPort_Setup(QStringLiteral("com3:"), QString::fromLatin1(c.settings), c.flow);
        EXPECT_TRUE(port.IsSerial());
        ASSERT_EQ(port.OpenTarget(), 0) << c.settings << " " << dialogs.LastQuestion().text.toStdString();

        termios tio{};
        // Terminal settings belong to the device, not to a descriptor, so a second descriptor on
        // the same end sees what the port set. It is opened after OpenTarget for that reason.
        const int probe = ::open(pty.a.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
        ASSERT_EQ(::tcgetattr(probe, &tio), 0);
        EXPECT_EQ(SerialLine::Rate(probe), c.baud) << c.settings;
        ::close(probe);
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStop) << c.settings;
        EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, c.flow == 2 || c.flow == 3) << c.settings;
        EXPECT_EQ((tio.c_iflag & IXON) != 0, c.flow == 1 || c.flow == 3) << c.settings;
        EXPECT_EQ((tio.c_iflag & IXOFF) != 0, c.flow == 1 || c.flow == 3) << c.settings;
        // Parity and data bits cannot be checked here: Linux's pseudo-terminal
        // driver clears the parity bit and sets eight data bits on every change
        // of settings (no line to carry them), and this machine has no serial
        // line or null-modem pair. What the pair does hold is asserted, so a
        // kernel that kept them would show here.
        EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8)) << c.settings;
        EXPECT_EQ(tio.c_cflag & PARENB, tcflag_t(0)) << c.settings;

        const QByteArray chunk = Pattern(1200);
        QBuffer src;
        src.setData(chunk);
        src.open(QIODevice::ReadOnly);
        EXPECT_EQ(port.Blurt(QStringLiteral("N\r\n")), 0);
        EXPECT_EQ(port.BlurtChunk(src, 1200), 0);
        EXPECT_EQ(port.BlurtByte('P'), 0);
        // Read on while the channel drains at close.
        QByteArray got;
        QThread* drain = QThread::create([&] { got = ReadPty(reader, 3 + 1200 + 1); });
        drain->start();
        EXPECT_EQ(port.CloseTarget(), 0);
        // The thread fills got and uses reader, so it has to finish before reader is closed and
        // got compared. It expects 1204 bytes: 3 of text, 1200 of the chunk and the final P.
        drain->wait();
        delete drain;
        ::close(reader);
        EXPECT_EQ(got, QByteArray("N\r\n") + chunk + "P") << c.settings;
    }
}

TEST_F(SerialChannel, SettingsLinuxCannotGiveFailTheOpen)
{
    PtyPair pty(tmp.path());
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(ini::WriteIniValue("Ports", "COM3", pty.a));
    struct Bad {
        const char* settings;
        int16_t flow;
        const char* told;   // in the message
    };
    // Each row breaks one rule and gives the same code, kErrSettings; the text of the message
    // tells which rule it was. The port exists in all of them, so nothing else stops the open.
    const Bad bad[] = {
        {"9600,N,4,1", 0, "4 data bits cannot be set on a serial port of this system"},
        {"9600,N,8,1.5", 0, "1.5 stop bits cannot be set on a serial port of this system"},
        {"9600,N,8,1", 4, "The flow control 4 is not 0, 1, 2 or 3."},
        {"9600,X,8,1", 0, "The parity \"X\""},
        {"", 0, "are not baud rate, parity, data bits and stop bits"},
    };
    for (const Bad& b : bad) {
        classNWOPort port;
        port.classNWOPort_Setup(QStringLiteral("COM3:"), QString::fromLatin1(b.settings), b.flow);
        EXPECT_EQ(port.OpenTarget(), classNWOPort::kErrSettings) << b.settings << "/" << b.flow;
        EXPECT_TRUE(dialogs.LastQuestion().text.contains(QString::fromLatin1(b.told)))
            << dialogs.LastQuestion().text.toStdString();
        EXPECT_FALSE(port.IsOpen());
        EXPECT_NE(port.Blurt(QStringLiteral("x")), 0);
    }
    classNWOPort missing;
    missing.classNWOPort_Setup(QStringLiteral("COM3:"), QStringLiteral("9600,N,8,1"), 0);
    // The entry is changed after the setup and the open still fails with kErrNoPort, so the device
    // path is looked up at OpenTarget. The settings are valid here, which leaves the path as the
    // cause.
    ini::WriteIniValue("Ports", "COM3", tmp.path() + "/no-such-tty");
    EXPECT_EQ(missing.OpenTarget(), classNWOPort::kErrNoPort);
}

TEST_F(SerialChannel, APrinterThatTakesNoDataFailsTheWrite)
{
    PtyPair pty(tmp.path());
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(ini::WriteIniValue("Ports", "COM3", pty.a));
    // Nobody reads the far end, so the 2 MiB written below fill the buffers and the write stalls.
    // The limit of 1.5 seconds turns the stall into kErrWaitGivenUp.
    SerialDrain::SetTimeoutMs(1500);
    classNWOPort port;
    port.classNWOPort_Setup(QStringLiteral("COM3:"), QStringLiteral("9600,N,8,1"), 0);
    ASSERT_EQ(port.OpenTarget(), 0);
    const QByteArray big = Pattern(2 * 1024 * 1024);
    QBuffer src;
    src.setData(big);
    src.open(QIODevice::ReadOnly);
    EXPECT_EQ(port.BlurtChunk(src, int32_t(big.size())), classNWOPort::kErrWaitGivenUp);
    // The close reports the failure too, but it still lets the port go.
    EXPECT_NE(port.CloseTarget(), 0);
    EXPECT_FALSE(port.IsOpen());
}

TEST_F(SerialChannel, CancelGivesTheWaitUp)
{
    PtyPair pty(tmp.path());
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(ini::WriteIniValue("Ports", "COM3", pty.a));
    bool cancel = false;
    *SerialDrain::CancelCheck() = [&] { return cancel; };
    classNWOPort port;
    port.classNWOPort_Setup(QStringLiteral("COM3:"), QStringLiteral("9600,N,8,1"), 0);
    ASSERT_EQ(port.OpenTarget(), 0);
    const QByteArray big = Pattern(2 * 1024 * 1024);
    QBuffer src;
    src.setData(big);
    src.open(QIODevice::ReadOnly);
    // Set only after the open, so that the write is what gets cancelled. As in the test above,
    // nobody reads the far end, and the write cannot finish by itself.
    cancel = true;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(port.BlurtChunk(src, int32_t(big.size())), classNWOPort::kErrWaitGivenUp);
    EXPECT_LT(t.elapsed(), 20000);
    port.CloseTarget();
}

// ---------- device path ----------

struct DeviceChannel : Channels {
    void TearDown() override { ini::WriteIniValue("Ports", "LPT2", ""); }
};

TEST_F(DeviceChannel, FifoAsLptGetsEveryByte)
{
    const QString fifo = Path("lp1");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(ini::WriteIniValue("Ports", "LPT2", fifo));
    EXPECT_EQ(classNWOPort::DevicePath("lpt2:"), fifo);
    // The reading end must be open before OpenTarget: opening a FIFO for writing without a reader
    // fails with ENXIO, as a later test shows. O_NONBLOCK lets this open return although there is
    // no writer yet.
    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QByteArray chunk = Pattern(3000);
    QByteArray got;
    QThread* read = QThread::create([&] { got = ReadPty(reader, 4 + 3000 + 1); });
    read->start();
    classNWOPort port;
    port.classNWOPort_Setup(QStringLiteral("LPT2:"), QString(), 0);
    EXPECT_FALSE(port.IsSerial());
    ASSERT_EQ(port.OpenTarget(), 0);
    EXPECT_EQ(port.Blurt(QStringLiteral("N\r\nA")), 0);
    QBuffer src;
    src.setData(chunk);
    src.open(QIODevice::ReadOnly);
    EXPECT_EQ(port.BlurtChunk(src, 3000), 0);
    EXPECT_EQ(port.BlurtByte(0x0C), 0);
    EXPECT_EQ(port.CloseTarget(), 0);
    EXPECT_EQ(port.CloseTarget(), 0);
    read->wait();
    delete read;
    ::close(reader);
    // The 0C here was sent by BlurtByte; the port channel's close adds no form feed of its own,
    // unlike the spooler's.
    EXPECT_EQ(got, QByteArray("N\r\nA") + chunk + "\x0C");
}

// A port named by the path of an ordinary file: the job replaces what the
// file held (it was written over in place, its tail left behind), and later
// documents of the job add to it.
TEST_F(DeviceChannel, APortThatIsAFileIsReplacedThenAppendedTo)
{
    const QString file = Path("port.out");
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("AN UNRELATED FILE THAT IS LONGER THAN THE JOB");
    old.close();
    for (int sheet = 0; sheet < 3; ++sheet) {
        classNWOPort port;
        port.classNWOPort_Setup(file, QString(), 0);
        // The port channel takes its append flag through this call, made before OpenTarget, where
        // the file channel takes it as a setup argument.
        port.SetAppend(sheet > 0);
        ASSERT_EQ(port.OpenTarget(), 0) << sheet;
        EXPECT_EQ(port.Blurt(QStringLiteral("S%1;").arg(sheet)), 0);
        EXPECT_EQ(port.CloseTarget(), 0);
    }
    EXPECT_EQ(ReadFile(file), QByteArray("S0;S1;S2;"));
}

TEST_F(DeviceChannel, ALockedOrAbsentPortGivesTheMessageWithTheCode)
{
    const QString dev = Path("lp-locked");
    QFile f(dev);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The lock belongs to this open of the file, so the port's own open conflicts with it even
    // within one process. f stays open to the end of the test and keeps the lock held.
    ASSERT_EQ(::flock(f.handle(), LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(ini::WriteIniValue("Ports", "LPT2", dev));
    classNWOPort port;
    port.classNWOPort_Setup(QStringLiteral("LPT2:"), QString(), 0);
    // For system failures the return value is the errno itself, and the same number and its text
    // close the message below.
    EXPECT_EQ(port.OpenTarget(), EWOULDBLOCK);
    EXPECT_FALSE(port.IsOpen());
    const DialogQuestion q = dialogs.LastQuestion();
    EXPECT_EQ(q.icon, Vb::vbCritical);
    EXPECT_EQ(q.text, QStringLiteral("The printer port could not be opened:  LPT2:\r\n\r\n"
                                     "It may be in use by another program or peripheral.\r\n"
                                     "You may need to stop the conflicting program and re-start the Veltrane.\r\n"
                                     "Make sure the port's device (%1) exists and that you may write to it; "
                                     "the section [Ports] of settings.ini names it.\r\n\r\n[System error %2: %3]")
                          .arg(dev)
                          .arg(EWOULDBLOCK)
                          .arg(QString::fromLocal8Bit(std::strerror(EWOULDBLOCK))));
    EXPECT_EQ(port.Blurt(QStringLiteral("x")), 1);
    EXPECT_EQ(port.CloseTarget(), 0);

    // a FIFO nobody reads, and a device that does not exist
    const QString fifo = Path("lp-unread");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(ini::WriteIniValue("Ports", "LPT2", fifo));
    classNWOPort unread;
    unread.classNWOPort_Setup(QStringLiteral("LPT2:"), QString(), 0);
    // An open that waited for a reader would hang the test here; the port gives ENXIO at once.
    EXPECT_EQ(unread.OpenTarget(), ENXIO);
    ASSERT_TRUE(ini::WriteIniValue("Ports", "LPT2", Path("none")));
    classNWOPort none;
    none.classNWOPort_Setup(QStringLiteral("LPT2:"), QString(), 0);
    // A missing device is not created as an ordinary file.
    EXPECT_EQ(none.OpenTarget(), ENOENT);
}

TEST_F(DeviceChannel, NwpsendExitsNonZeroOnAFailedStep)
{
    // Runs the tool with the bytes on its standard input and gives its exit code. In the calls
    // below --dest 3 goes with --file and --dest 1 with --port.
    auto run = [](const QStringList& args, const QByteArray& in) {
        QProcess p;
        p.start(QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/nwpsend"), args);
        p.waitForStarted();
        p.write(in);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return p.exitCode();
    };
    // The literal is split because "\x01C" would be read as one escape, and the length 5 is given
    // because the zero byte would otherwise end the string.
    EXPECT_EQ(run({"--dest", "3", "--file", Path("tool.bin")}, QByteArray("AB\x00\x01" "C", 5)), 0);
    EXPECT_EQ(ReadFile(Path("tool.bin")), QByteArray("AB\x00\x01" "C", 5));
    EXPECT_EQ(run({"--dest", "3", "--file", Path("tool.txt"), "--text"}, "L1\nL2\n"), 0);
    // With --text each input line goes out ended by CR LF, where the binary run above copies its
    // bytes unchanged.
    EXPECT_EQ(ReadFile(Path("tool.txt")), QByteArray("L1\r\nL2\r\n"));
    EXPECT_NE(run({"--dest", "3", "--file", Path("missing/x.bin")}, "A"), 0);
    EXPECT_NE(run({"--dest", "1", "--port", Path("absent-device")}, "A"), 0);
}

}

TEST(SerialRates, TheNearestFixedRateStandsInForOneTheDeviceRefuses)
{
    // The nearest rate wins, and the lower one on a tie: 62 is 12 from 50 and 13 from 75, so it
    // gives 50; 14400 is 4800 from both 9600 and 19200, so it gives 9600. A rate above the
    // largest, 5000000, gives that largest one.
    const std::pair<int32_t, int32_t> rows[] = {{56700, 57600}, {9600, 9600}, {100, 110}, {62, 50}, {14400, 9600},
                                                 {28800, 19200}, {5000000, 4000000}};
    for (const auto& [asked, nearest] : rows)
        EXPECT_EQ(SerialLine::NearestStandardRate(asked), nearest) << asked;
    EXPECT_TRUE(SerialLine::IsStandardRate(57600));
    // 56700 is off the list, yet the serial test above gets exactly 56700 on a pseudo-terminal;
    // the nearest rate is not put in its place there.
    EXPECT_FALSE(SerialLine::IsStandardRate(56700));
}
