// KRX jobs end to end: a label with every kind of object against a golden
// stream (graphics checked by decoding them), a sheet printed as one image
// that reads back, and the same job through the private CUPS raw queue.
#include "KrxTestSupport.h"

#include "core/ini.h"
#include "platform/Pcx.h"
#include "platform/ScreenMetrics.h"
#include "tests/common/ToolCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace krxtest;

namespace {

const QString kKrxGolden = QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/krx/every_kind.txt");

std::string joinLines(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

struct KrxJob : ::testing::Test, krxtest::Fixture {
    void SetUp() override
    {
        ASSERT_NE(krx, nullptr);
        ScreenMetrics::SetTwipsPerPixel(15, 15);
        krx->SetStockWidth(4.0f);
        krx->SetStockHeight(3.0f);
        // The document's label holds every object these tests place, as the stock does: a symbol
        // past the label is refused before its command (BarcodeFitTest).
        doc.layout->SetLabelWidth(4.0f);
        doc.layout->SetLabelHeight(3.0f);
    }
    // Title and text of every dialog raised so far. The tests add it to their failure messages, so
    // that a stopped job shows what the program reported.
    std::string questions() const
    {
        std::string all;
        for (const DialogQuestion& q : dialogs.Questions())
            all += (q.title + ": " + q.text + "\n").toStdString();
        return all;
    }
};

TEST_F(KrxJob, EveryKindOfObjectMatchesTheGoldenStream)
{
    ToFile();
    Add(Make(AtomKind::Line, 0.2f, 0.2f, 3.8f, 0.2f));
    Add(Make(AtomKind::Line, 3.9f, 0.2f, 3.9f, 2.8f));
    Add(Make(AtomKind::Rectangle, 0.1f, 0.1f, 3.95f, 2.95f));
    Add(Make(AtomKind::Circle, 3.0f, 0.3f, 3.5f, 0.8f));
    Add(Make(AtomKind::Ellipse, 3.0f, 1.0f, 3.8f, 1.4f));
    const auto [text, serial] = AddTexts();
    // The backslash and the apostrophe are there on purpose: both are allowed in a value and must
    // reach the stream unchanged.
    auto c128 = Barcode(6, 0.3f, 0.7f, 2.0f, 1.1f, "Q\\1'");
    // The values are the bar width and height in inches and the ratio in tenths, so "20" is 2.0.
    // The PDF417 symbol further down is set without a ratio.
    SetBars(*c128, "0.01", "0.3", "20");
    Add(c128);
    auto rotated = Barcode(11, 3.3f, 1.5f, 3.8f, 2.8f, "ROT");
    SetBars(*rotated, "0.01", "0.4", "25");
    Set(*rotated, "m_nRotation", "1");
    Add(rotated);
    auto captioned = Barcode(0, 0.3f, 1.2f, 2.0f, 1.8f, "CAP39");
    SetBars(*captioned, "0.01", "0.3", "30");
    Set(*captioned, "m_nBcCapAlign", "5");
    Add(captioned);
    auto pdf = Barcode(12, 0.3f, 1.9f, 1.8f, 2.5f, "PDF417 data");
    Set(*pdf, "m_n2DErrLvl", "2");
    SetBars(*pdf, "0.01", "0.03");
    Add(pdf);
    auto dm = Barcode(14, 2.1f, 0.7f, 2.6f, 1.2f, "Data Matrix data");
    Add(dm);
    AddMaxiCode();
    auto pic = AddLogo();

    // The names have to be in place before Print, since the driver looks up the drawn size of a
    // caption by the object's name.
    const std::pair<std::shared_ptr<classAtom>, const char*> names[] = {
        {text, "Fixed"}, {serial, "Serial"}, {c128, "Code128"}, {rotated, "Rotated"}, {captioned, "Captioned"},
        {pdf, "Pdf"},    {dm, "Matrix"},     {pic, "Logo"}};
    for (const auto& [a, n] : names)
        Set(*a, "m_sName", QString::fromLatin1(n));
    // Two sheets with two copies each. The copies appear in the PRINT line and do not repeat the
    // label's commands, which is why the end of the test counts PRINT 2,1 twice.
    ASSERT_EQ(Print(2, 2), 0) << questions();
    // The ellipse is named once, on the first label of the job.
    EXPECT_EQ(dialogs.Questions().size(), 1) << questions();

    QList<krxtest::Cmd> cmds;
    QString why;
    // The stream cannot be split at its line ends alone, because PCX data may hold any byte, CR
    // and LF included. Parse keeps the command line and the data of a download apart.
    ASSERT_TRUE(Parse(FileBytes(), cmds, &why)) << why.toStdString();
    // Sizes and data are masked for the golden comparison; the loop below checks them on the
    // unmasked commands.
    QStringList got = Masked(cmds);
    NameGraphics(got, bucket);
    // The placing of rendered text depends on the fonts installed: its coordinates
    // are checked apart, the golden file keeps the line's shape.
    ExpectGolden(got, kKrxGolden, false);

    // Every download: a name stored before in this driver is deleted first, and
    // each PCX decodes with netpbm's reader to a picture of the size our reader sees.
    QStringList stored;
    int downloads = 0;
    for (int i = 0; i < cmds.size(); ++i) {
        if (!cmds[i].line.startsWith("DOWNLOAD "))
            continue;
        ++downloads;
        const QString name = cmds[i].line.section('"', 1, 1);
        if (stored.contains(name)) {
            // The deletion must stand directly before the download. There is a command at i - 1,
            // since a name already in the list came from an earlier one.
            EXPECT_EQ(cmds[i - 1].line.toStdString(), ("KILL \"" + name + "\"").toStdString());
        }
        stored << name;
        // The size in the command has to match the data exactly, as the printer has nothing else
        // to tell it where the graphic ends and EOP begins.
        EXPECT_EQ(cmds[i].line.section(',', 1, 1).toInt(), cmds[i].data.size());
        QImage ours;
        ASSERT_TRUE(Pcx::Read(cmds[i].data, ours)) << name.toStdString();
        // The netpbm check is an extra that runs where the tool is installed. Without it the
        // driver's PCX is still read by the program's own reader above.
        if (HavePcxtoppm()) {
            const QImage img = DecodePcx(cmds[i].data);
            EXPECT_FALSE(img.isNull()) << name.toStdString();
            EXPECT_EQ(img.size(), ours.size()) << name.toStdString();
        }
    }
    EXPECT_EQ(downloads, 2 * 4);   // two sheets of one label: two texts, a caption, a picture
    EXPECT_EQ(got.count("PRINT 2,1"), 2);
}

TEST_F(KrxJob, ItfFourteenPrintsTheSheetAsOneReadableImage)
{
    ToFile();
    // A smaller stock than the fixture's, and the page image follows it: 3 inches at 203 dpi gives
    // the width of 609 dots checked below.
    krx->SetStockWidth(3.0f);
    krx->SetStockHeight(1.5f);
    auto itf = Barcode(26, 0.2f, 0.2f, 2.8f, 1.2f, "1234567890123");
    SetBars(*itf, "0.01", "0.8", "30");
    Add(itf);
    ASSERT_EQ(Print(2), 0) << questions();
    // The driver changed the option itself during the job, as this symbology has no barcode
    // command.
    EXPECT_EQ(krx->nNWP_Opt(), 3);
    EXPECT_TRUE(krx->IsDirty());
    QList<krxtest::Cmd> cmds;
    QString why;
    ASSERT_TRUE(Parse(FileBytes(), cmds, &why)) << why.toStdString();
    const QStringList l = Masked(cmds);
    // One header; each sheet the page image (stored before: deleted first) and its PRINT
    // line, the image buffer cleared between them.
    EXPECT_EQ(joinLines(l.mid(7)), joinLines({"DOWNLOAD \"ID0\",#,", "EOP", "PUTPCX 0,0,\"ID0\"", "PRINT 1,1", "CLS ",
                                    "KILL \"ID0\"", "DOWNLOAD \"ID0\",#,", "EOP", "PUTPCX 0,0,\"ID0\"", "PRINT 1,1"}));
    const QByteArray pcx = cmds[7].data;
    QImage page;
    QString err;
    ASSERT_TRUE(Pcx::Read(pcx, page, &err)) << err.toStdString();
    EXPECT_EQ(page.width(), 609);
    // 1.5 inches is 304.5 dots, so one dot of difference is accepted either way.
    EXPECT_NEAR(page.height(), 305, 1);
    // Asked for at this late point so that the checks above run whether or not the tool is there.
    REQUIRE_TOOL("zbarimg");
    const QString png = home.Path("page.png");
    // Where netpbm is installed, its decoder makes the picture for the scan, so the program's PCX
    // reader has no part in the result.
    const QImage decoded = HavePcxtoppm() ? DecodePcx(pcx) : page;
    ASSERT_TRUE(decoded.convertToFormat(QImage::Format_RGB32).save(png));
    QProcess p;
    p.start("zbarimg", {"--quiet", "--raw", png});
    ASSERT_TRUE(p.waitForFinished(60000));
    // The object holds 13 digits and the driver adds the check digit. With weights 3 and 1 in turn
    // from the left, the sum is 3 * 29 + 22 = 109, and 1 brings it to 110.
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed().toStdString(), "12345678901231");
}

// A job with the program's trace log on.
struct KrxTraced : KrxJob {
    // Built with the fixture object, before SetUp runs, so the log is on for the whole test.
    thermaltest::TraceOn trace;
    // As used below, the given texts act as a filter: the trace lines that match come back in the
    // order they were written, with repeats.
    QStringList Steps(const QStringList& texts) { return trace.Steps(texts); }
};

TEST_F(KrxTraced, TextAndPictureDownloadsAreTracedAtTheirStepsInOrder)
{
    ToFile();
    auto text = Make(AtomKind::Text, 0.5f, 0.5f, 2.0f, 0.8f);
    text->SetSValue("Lot 42", false, false);
    Add(text);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const QString file = home.Path("logo.png");
    ASSERT_TRUE(logo.save(file));
    Add(thermaltest::Picture(file, 0.5f, 1.0f, 0.9f, 1.2f));
    ASSERT_EQ(Print(1), 0) << questions();
    const QString t = QStringLiteral("classKRX::KRX_DownloadText() ");
    const QString p = QStringLiteral("classKRX::KRX_PictureObject() ");
    const QString r = QStringLiteral("classKRX::ReadSendPCX() calling ");
    // The first six texts belong to the text object, the seventh to the picture, and the rest to
    // sending a PCX, which both objects share. The trailing spaces are part of the traced texts.
    const QStringList texts = {t + "calling .TextToTmpTarget_Go()", t + "calling SavePicture()",
                               t + "calling .TextToTmpTarget_Clean()", t + "calling clsLTMgr.Load_leadWork_FromFile()",
                               t + "calling clsLTMgr.SavePCX_leadWork() ", t + "calling ReadSendPCX()",
                               p + "calling clsLTMgr.Load_leadWork_PicAtom()", r + "FilePCX_Open() ",
                               "classKRX::FilePCX_Open() begin", r + "FilePCX_Send()", "classKRX::FilePCX_Send()",
                               r + "FilePCX_Close()", "classKRX::FilePCX_Close()"};
    const QStringList send = {r + "FilePCX_Open() ", "classKRX::FilePCX_Open() begin", r + "FilePCX_Send()",
                              "classKRX::FilePCX_Send()", r + "FilePCX_Close()", "classKRX::FilePCX_Close()"};
    // The shared steps must appear twice, once for each object, and each graphic must be sent
    // completely before the next is prepared. This is why the expected list is longer than the
    // filter.
    QStringList want = texts.mid(0, 6) + send;
    want << texts[6];
    want += send;
    EXPECT_EQ(joinLines(Steps(texts)), joinLines(want));
}

TEST_F(KrxTraced, ASheetImageIsTracedAtItsSteps)
{
    ToFile();
    auto itf = Barcode(26, 0.2f, 0.2f, 2.8f, 1.2f, "1234567890123");
    SetBars(*itf, "0.01", "0.8", "30");
    Add(itf);
    ASSERT_EQ(Print(1), 0) << questions();
    const QString s = QStringLiteral("classKRX::KRX_SendAsImage() ");
    // Every step occurs once for a single sheet, so the same list serves as the filter and as the
    // expected order. The last one places the page image, with ID=0 matching the name ID0 in the
    // command stream.
    const QStringList texts = {s + "BEGIN", s + "calling SavePicture()", s + "calling clsLTMgr.Load_leadWork_FromFile()",
                               s + "calling clsLTMgr.SavePCX_leadWork() ", s + "calling ReadSendPCX()",
                               "classKRX::FilePCX_Open() begin", "classKRX::FilePCX_Send()",
                               "classKRX::FilePCX_Close()", "classKRX::KRX_RecallSAI() ID=0"};
    EXPECT_EQ(joinLines(Steps(texts)), joinLines(texts));
}

TEST_F(KrxTraced, WritersWithoutADocumentAndASpoolerWithoutItsPrinterAreTraced)
{
    // Before StartDoc there is no pipe to write to. Both writers must return an error and leave a
    // trace line that tells which of them was called.
    EXPECT_NE(krx->KRX_BlurtCR(QStringLiteral("CLS ")), 0);
    EXPECT_NE(krx->KRX_BlurtNoCR(QStringLiteral("EOP")), 0);
    printer->SetPrinterLoc(QStringLiteral("socket://127.0.0.1:1"));
    // Destination 2 is the print queue. StartDoc cannot select a printer for this location, so the
    // job fails while the pipe is being set up, before a header is written.
    krx->SetNWP_Dest(2);
    EXPECT_NE(krx->StartDoc(), 0);
    const QStringList lines = trace.Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("classKRX::KRX_BlurtCR() BUT m_Pipe is NOTHING!!!"))) << joinLines(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("classKRX::KRX_BlurtNoCR() BUT m_Pipe is NOTHING!!!"))) << joinLines(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("KRX_InitPipe() SetWinPrinter() failed, returned error=1"))) << joinLines(lines);
}

struct KrxFullPort : ::testing::Test, krxtest::Fixture {
    // The port is a constructor argument of the fixture, so this struct stands beside KrxJob
    // instead of deriving from it. The tests using it see the driver without the stock and label
    // sizes set there.
    KrxFullPort() : krxtest::Fixture(QStringLiteral("LPT1:")) {}
    thermaltest::TraceOn trace;
};

TEST_F(KrxFullPort, AFailedWriteIsTracedByTheWriterThatMadeIt)
{
    // The Linux device /dev/full accepts being opened and refuses each write as if the disk were
    // full, which gives a write error on demand. Other systems lack it, hence the skip.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    // Maps the port name to the device, so destination 1, the port, writes there.
    ASSERT_TRUE(ini::WriteIniValue("Ports", "LPT1", QStringLiteral("/dev/full")));
    krx->SetNWP_Dest(1);
    // The header lines go out at the end of the header: that write fails.
    EXPECT_NE(krx->StartDoc(), 0);
    // The failed header leaves the pipe in place, so this call reaches it and fails in the write,
    // not for want of a pipe. The two cases leave different trace lines.
    EXPECT_NE(krx->KRX_BlurtNoCR(QStringLiteral("DOWNLOAD \"ID7\",0,")), 0);
    krx->PrintJob_End();
    QStringList failed;
    for (const QString& l : trace.Lines())
        if (l.contains(QStringLiteral("m_Pipe.Blurt() returned error=")))
            failed << l.left(l.indexOf(QStringLiteral(" String=")));
    // One failure for the entire header and one for the direct call. A third would mean that the
    // header lines are written one at a time.
    ASSERT_EQ(failed.size(), 2) << joinLines(failed);
    EXPECT_TRUE(failed[0].startsWith(QStringLiteral("classKRX::KRX_BlurtCR() m_Pipe.Blurt() returned error=")));
    EXPECT_TRUE(failed[1].startsWith(QStringLiteral("classKRX::KRX_BlurtNoCR() m_Pipe.Blurt() returned error=")))
        << failed[1].toStdString();
}

struct KrxSpool : KrxJob {
    void SetUp() override
    {
        // This override replaces the one in KrxJob, so that has to be called by name; otherwise
        // the stock and label sizes would not be set.
        KrxJob::SetUp();
        REQUIRE_TEST_CUPS();
    }
};

TEST_F(KrxSpool, AJobThroughTheRawQueueArrivesByteForByte)
{
    Add(Make(AtomKind::Line, 0.5f, 0.25f, 2.5f, 0.25f));
    auto text = Make(AtomKind::Text, 0.5f, 0.4f, 2.5f, 0.8f);
    text->SetSValue("Channel", false, false);
    Add(text);
    // The job goes to a file first and its bytes become the reference for the queue. Both runs use
    // the same driver object, which remembers the graphics it has stored.
    ToFile();
    ASSERT_EQ(Print(1), 0);
    const QByteArray expected = FileBytes();
    ASSERT_FALSE(expected.isEmpty());

    // The listener plays the printer. It has to exist before the queue is made, because the queue
    // is given its address.
    Listener device;
    SpoolThroughRawQueue(device.Uri(), QStringLiteral("vt_krx"));
    krx->SetNWP_Dest(2);
    ASSERT_EQ(Print(1), 0) << dialogs.LastQuestion().text.toStdString();
    // The same graphics again: stored in the first job, deleted before the download.
    QByteArray want = expected;
    // The line prints as a BAR, so the text is the one graphic in the job and the replacement hits
    // a single place.
    want.replace("\r\nDOWNLOAD", "\r\nKILL \"ID" + QByteArray::number(text->GetAtomID()) + "\"\r\nDOWNLOAD");
    // What arrives through the queue has a form feed (0x0C) at its end that the file does not
    // have.
    EXPECT_EQ(device.Capture(), want + "\x0C");
}

}
