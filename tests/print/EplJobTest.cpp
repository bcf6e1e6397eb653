// EPL2 jobs end to end: a label with every kind of object against a golden
// stream (graphics checked by decoding them), and the same job through the
// private CUPS raw queue and through a serial port on a pseudo-terminal.
#include "EplTestSupport.h"

#include "core/ini.h"
#include "platform/ScreenMetrics.h"
#include "platform/Pcx.h"
#include "printers/classNWOPort.h"
#include "tests/common/ToolCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace epltest;

namespace {

const QString kGolden = QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/epl/every_kind.txt");

struct EplJob : ::testing::Test, epltest::Fixture {
    explicit EplJob(const QString& port = QStringLiteral("COM1:")) : epltest::Fixture(port) {}
    void SetUp() override
    {
        ASSERT_NE(epl, nullptr);
        ScreenMetrics::SetTwipsPerPixel(15, 15);
        epl->SetStockWidth(4.0f);
        epl->SetStockHeight(3.0f);
        // The document's label holds every object these tests place, as the stock does: a symbol
        // past the label is refused before its command (BarcodeFitTest).
        doc.layout->SetLabelWidth(4.0f);
        doc.layout->SetLabelHeight(3.0f);
    }

    // A small label: a line and a text.
    void SmallLabel()
    {
        auto line = Make(AtomKind::Line, 0.5f, 0.25f, 2.5f, 0.25f);
        Set(*line, "m_nDrawWidth", "1");
        Add(line);
        auto text = Make(AtomKind::Text, 0.5f, 0.4f, 2.5f, 0.8f);
        text->SetSValue("Channel", false, false);
        Add(text);
    }

    // The bytes the same job writes to a file.
    QByteArray FileJob()
    {
        const int16_t dest = epl->nNWP_Dest();
        ToFile();
        EXPECT_EQ(Print(1), 0);
        epl->SetNWP_Dest(dest);
        epl->SetSend_MemAllocCmds(1);
        return FileBytes();
    }
};

TEST_F(EplJob, EveryKindOfObjectMatchesTheGoldenStream)
{
    ToFile();
    Add(Make(AtomKind::Line, 0.2f, 0.2f, 3.8f, 0.2f));
    Add(Make(AtomKind::Rectangle, 0.1f, 0.1f, 3.9f, 2.9f));
    Add(Make(AtomKind::Circle, 3.0f, 0.3f, 3.5f, 0.8f));
    Add(Make(AtomKind::Ellipse, 3.0f, 1.0f, 3.8f, 1.4f));
    const auto [fixed, serial] = AddTexts();
    auto c128 = Barcode(6, 0.3f, 0.7f, 2.0f, 1.1f, "Q\"\\1");
    SetBars(*c128, "0.01", "0.3", "20");
    Add(c128);
    auto rotated = Barcode(11, 3.3f, 1.5f, 3.8f, 2.8f, "ROT");
    SetBars(*rotated, "0.01", "0.4", "25");
    Set(*rotated, "m_nRotation", "1");
    Add(rotated);
    auto captioned = Barcode(0, 0.3f, 1.2f, 2.0f, 1.8f, "CAP39");
    SetBars(*captioned, "0.01", "0.3", "30");
    Set(*captioned, "m_nBcCapAlign", "2");
    Add(captioned);
    auto upc = Barcode(7, 2.1f, 0.7f, 3.2f, 1.4f, "01234567890");
    Set(*upc, "m_fBcBarWidth_Percent", "80");
    Set(*upc, "m_nBcCapAlign", "2");
    Add(upc);
    auto pdf = Barcode(12, 0.3f, 1.9f, 1.8f, 2.5f, "PDF417 data");
    SetBars(*pdf, "0.01", "0.03");
    Add(pdf);
    AddMaxiCode();
    auto pic = AddLogo();

    const std::pair<std::shared_ptr<classAtom>, const char*> names[] = {
        {fixed, "Fixed"}, {serial, "Serial"}, {c128, "Code128"}, {rotated, "Rotated"}, {captioned, "Captioned"},
        {upc, "UpcA"},    {pdf, "Pdf"},       {pic, "Logo"}};
    for (const auto& [a, n] : names)
        Set(*a, "m_sName", QString::fromLatin1(n));
    ASSERT_EQ(Print(2, 2), 0) << [&] {
        QString all;
        for (const DialogQuestion& q : dialogs.Questions())
            all += q.title + ": " + q.text + "\n";
        return all.toStdString();
    }();
    const QByteArray bytes = FileBytes();
    QList<epltest::Cmd> cmds;
    QString why;
    ASSERT_TRUE(Parse(bytes, cmds, &why)) << why.toStdString();

    // The stream's lines, with object numbers as written by this run.
    QStringList got = Masked(cmds);
    NameGraphics(got, bucket);
    // (blank lines of the stream are kept in the golden file as they stand)
    ExpectGolden(got, kGolden, true);

    // Every stored graphic: a graphic stored again in a document is deleted first,
    // and every PCX decodes with netpbm's reader to a picture of its size.
    QStringList stored;
    for (int i = 0; i < cmds.size(); ++i) {
        const QString& l = cmds[i].line;
        if (l == "GK\"*\"")
            stored.clear();
        if (!l.startsWith("GM\""))
            continue;
        const QString name = l.section('"', 1, 1);
        if (stored.contains(name)) {
            EXPECT_EQ(cmds[i - 1].line.toStdString(), ("GK\"" + name + "\"").toStdString());
        }
        stored << name;
        if (HavePcxtoppm()) {
            const QImage img = DecodePcx(cmds[i].data);
            EXPECT_FALSE(img.isNull()) << name.toStdString();
            QImage ours;
            ASSERT_TRUE(Pcx::Read(cmds[i].data, ours));
            EXPECT_EQ(img.size(), ours.size()) << name.toStdString();
        }
    }
    EXPECT_EQ(got.count("P2,1"), 2);
}

// ---- channels --------------------------------------------------------------------------

struct EplSpool : EplJob {
    void SetUp() override
    {
        EplJob::SetUp();
        REQUIRE_TEST_CUPS();
    }
};

TEST_F(EplSpool, AJobThroughTheRawQueueArrivesByteForByte)
{
    SmallLabel();
    const QByteArray expected = FileJob();
    ASSERT_FALSE(expected.isEmpty());

    Listener device;
    SpoolThroughRawQueue(device.Uri(), QStringLiteral("vt_epl"));
    epl->SetNWP_Dest(2);
    ASSERT_EQ(Print(1), 0) << dialogs.LastQuestion().text.toStdString();
    EXPECT_EQ(device.Capture(), expected + "\x0C");
}

TEST_F(EplSpool, AMissingQueueStopsTheJobWithTheSpoolerMessage)
{
    SmallLabel();
    printer->SetPrinterLoc(QStringLiteral("socket://127.0.0.1:1"));
    epl->SetNWP_Dest(2);
    EXPECT_NE(Print(1), 0);
    bool told = false;
    for (const DialogQuestion& q : dialogs.Questions())
        told = told || (q.title == "Error starting print job" &&
                        q.text.startsWith("The spooler could not be initialized for this port:  socket://127.0.0.1:1. "));
    EXPECT_TRUE(told);
}

struct EplSerial : EplJob {
    EplSerial() : EplJob(QStringLiteral("COM3:")) {}
    void SetUp() override
    {
        EplJob::SetUp();
        REQUIRE_TOOL("socat");
    }
    void TearDown() override { ini::WriteIniValue("Ports", "COM3", ""); }
};

TEST_F(EplSerial, AJobThroughASerialPortArrivesByteForByte)
{
    SmallLabel();
    const QByteArray expected = FileJob();
    PtyPair pty(home.dir.path());
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(ini::WriteIniValue("Ports", "COM3", pty.a));
    const int reader = ::open(pty.b.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    ASSERT_GE(reader, 0);
    epl->SetNWP_Dest(1);
    epl->SetNWP_ComSettings(QStringLiteral("19200,N,8,1"));
    epl->SetNWP_ComFlow(0);
    QByteArray got;
    QThread* drain = QThread::create([&] { got = ReadPty(reader, expected.size()); });
    drain->start();
    EXPECT_EQ(Print(1), 0) << dialogs.LastQuestion().text.toStdString();
    drain->wait();
    delete drain;
    ::close(reader);
    EXPECT_EQ(got, expected);
}

// A port given as the path of an existing file: the job's bytes replace the
// file's (they were written over its start, leaving the old tail).
TEST_F(EplJob, APortThatIsAFileHoldsTheJobAlone)
{
    SmallLabel();
    const QByteArray expected = FileJob();
    ASSERT_FALSE(expected.isEmpty());
    const QString path = home.Path(QStringLiteral("port-file.prn"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4 * expected.size(), 'X'));
    old.close();
    printer->SetPrinterLoc(path);
    epl->SetNWP_Dest(1);
    ASSERT_EQ(Print(1), 0) << dialogs.LastQuestion().text.toStdString();
    QFile got(path);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    const QByteArray bytes = got.readAll();
    EXPECT_EQ(bytes.size(), expected.size());
    EXPECT_EQ(bytes, expected) << "ends: " << bytes.right(16).toHex().toStdString() << " / "
                               << expected.right(16).toHex().toStdString();
}

}
