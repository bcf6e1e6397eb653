// ZPL II jobs through the printer object and the real output paths: the
// sheets of a job one document, a label of every kind in a
// golden file, the sheet image read back by a decoder, the private CUPS
// scheduler's raw queue and a serial port on a pseudo-terminal.
#include "ScriptedPrintServices.h"
#include "ThermalTestSupport.h"
#include "ZplTestSupport.h"

#include "core/ini.h"
#include "model/AtomRow.h"
#include "platform/CupsQueues.h"
#include "platform/DeviceContext.h"
#include "printers/classNWOPort.h"
#include "tests/common/ToolCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>

namespace zpltest {
namespace {

// Adds a printer object to the driver fixture and feeds it scripted print services. Tests reach
// the output either through job and PrintSheets, where jobDrv is the driver in use, or straight
// through the inherited drv.
struct ZplJob : Zpl {
    FakeCatalogue catalogue;
    ScriptedPrintServices print;
    std::unique_ptr<classPrinterMDI> jobObject;
    // The comma operator registers the driver class before the printer object is built, so that
    // the object can create it. jobObject must stay declared above job, since members are
    // initialised in that order and this initialiser assigns to it.
    classPrinterMDI& job = *(classZPL::Register(), jobObject = std::make_unique<classPrinterMDI>());
    classZPL* jobDrv = nullptr;
    TestCups::RawQueues queues;

    void SetUp() override
    {
        Zpl::SetUp();
        // The scripted answer of 2 copies is where the ^PQ2 in the streams of the PrintSheets
        // tests comes from.
        print.copies = [](int16_t, int16_t) { return int16_t(2); };
        print.drawer = [](AtomRow& row, const PageCanvas& c, bool& ignore) -> int16_t {
            auto* a = dynamic_cast<classAtom*>(&row);
            // A row that is not an atom, or a canvas without a device context, draws nothing and
            // still reports 0.
            return a && c.dc ? a->DrawMe(*c.dc, AtomTarget::Printer, c.nResScreen, c.nResPrinter, c.nMagnification, ignore)
                             : int16_t(0);
        };
        classPrinterMDI src;
        src.SetPType(kPRN_NWP);
        src.SetNWPClassID(1);
        src.SetPrinterName(QStringLiteral("ZPLII Printer"));
        src.SetPrinterLoc(QStringLiteral("LPT1:"));
        job.EquateMeTo(src);
        // The driver belongs to the job and is looked up after EquateMeTo. A test that equates the
        // job to another source has to fetch jobDrv again, as the old pointer may no longer be the
        // active one.
        jobDrv = dynamic_cast<classZPL*>(job.ActiveSlave());
        ASSERT_NE(jobDrv, nullptr);
    }
    QString AddRawQueue(const QString& uri) { return queues.Add(uri, QStringLiteral("vt_zpl")); }
    // A line and a box: the smallest label with two fields.
    void SmallLabel()
    {
        Add(AtomKind::Line, 0.5f, 1.0f, 2.5f, 1.0f, QStringLiteral("Line1"), 11);
        Add(AtomKind::Rectangle, 0.25f, 0.25f, 1.25f, 0.75f, QStringLiteral("Box1"), 12);
    }
};

// What SmallLabel produces, in the order its objects are added. The box from 0.25 to 1.25 inch
// starts at dot 51 and measures 203 by 102 dots.
const QStringList kSmallSheet = {"^FX---Line1---^FS", "^FO102,203^GB406,0,2,B^FS", "^FX---Box1---^FS",
                                 "^FO51,51^GB203,102,2,B^FS"};

// Where an office document would end with every sheet, a thermal job stays one
// document: one header, each further sheet a new format.
TEST_F(ZplJob, SheetsThatWouldEndTheirDocumentAreFormatsOfOneDocument)
{
    SmallLabel();
    g_sOneUp = QStringLiteral("0");   // every office sheet ends its document
    // Three sheets, and then two ^XA^PH^XZ formats for the argument 2. The job below passes 0 and
    // expects none.
    ASSERT_EQ(PrintSheets(job, 3, 2, label.get()), 0);
    QStringList want{"^XA^ID*.*^XZ^XA^LL203^PRC^MD0^SZ2^LH0,0"};
    for (int sheet = 0; sheet < 3; ++sheet) {
        want += kSmallSheet;
        // Only a sheet with another behind it opens a new format; an ^XA after the last one would
        // leave a format without its end.
        want << (sheet < 2 ? "^PQ2,0,1,N^XZ^XA" : "^PQ2,0,1,N^XZ");
    }
    want << "^XA^PH^XZ" << "^XA^PH^XZ";
    EXPECT_PIECES(ReadPieces(), want);

    // A new job starts the file afresh.
    ASSERT_EQ(PrintSheets(job, 1, 0, label.get()), 0);
    EXPECT_PIECES(ReadPieces(), QStringList{want.first()} + kSmallSheet + QStringList{"^PQ2,0,1,N^XZ"});
}

TEST_F(ZplJob, ALabelOfEveryKindMatchesItsGoldenFile)
{
    drv.SetStockHeight(3.0f);
    Add(AtomKind::Line, 0.1f, 0.1f, 3.9f, 0.1f, QStringLiteral("Top rule"), 21);
    // Style 0 with colour 16777215, which is 0xFFFFFF, makes this a white box with a black frame.
    // The caret in its name has to be escaped in the comment piece.
    classAtom& box = Add(AtomKind::Rectangle, 0.1f, 0.2f, 1.1f, 0.7f, QStringLiteral("Solid^box"), 22);
    Set(box, "m_nFillStyle", QStringLiteral("0"));
    Set(box, "m_lFillColor", QStringLiteral("16777215"));
    Add(AtomKind::Ellipse, 1.2f, 0.2f, 1.7f, 0.7f, QStringLiteral("Ellipse"), 23);
    Add(AtomKind::Line, 1.8f, 0.2f, 1.9f, 0.7f, QStringLiteral("Slope"), 25);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if ((x / 10 + y / 10) % 2 == 0)
                picture.setPixel(x, y, qRgb(0, 0, 0));
    const QString picFile = tmp.path() + QStringLiteral("/checker.png");
    ASSERT_TRUE(picture.save(picFile));
    classAtom& pic = Add(AtomKind::Picture, 3.0f, 1.0f, 3.4f, 1.3f, QStringLiteral("Picture"), 26);
    Set(pic, "m_sPicFileName", picFile);
    Set(pic, "m_bPicLinkFile", QStringLiteral("True"));
    Set(pic, "m_bPicStretch", QStringLiteral("True"));
    classAtom& text = Add(AtomKind::Text, 2.0f, 0.2f, 3.5f, 0.5f, QStringLiteral("Text~1"), 24);
    Set(text, "m_sSValue", QStringLiteral("A^B~C_D\"E\\F"));
    Set(text, "m_sFontName", QStringLiteral("DejaVu Sans"));
    Set(text, "m_nFontSize", QStringLiteral("10"));
    struct Bar {
        int16_t sym;
        const char* value;
    };
    // Symbologies without a field of their own are left out, as one of them would turn the whole
    // label into an image. Several values carry carets, tildes, underscores, quotes and
    // backslashes to exercise the escaping.
    const Bar bars[] = {{0, "Ext^39~"}, {1, "1234"},  {2, "12^3"},    {3, "1234"},   {4, "C93_~"},
                        {5, "12345"},   {6, "1^2~3_4\"5\\"}, {7, "01234567890"}, {8, "042526"}, {9, "9638507"},
                        {10, "590123412345"}, {11, "STD 39"}, {23, "Code B^"}};
    float y = 0.8f;
    int16_t id = 31;
    for (const Bar& b : bars) {
        classAtom& a = AddBarcode(b.sym, QString::fromLatin1(b.value), 0.2f, y, 1.5f, 0.4f, id++);
        Set(a, "m_fBcBarWidth", QStringLiteral("0.01"));
        Set(a, "m_fBcBarHeight", QStringLiteral("0.3"));
        Set(a, "m_fBcBarWidth_Percent", QStringLiteral("100"));
        Set(a, "m_nBcCapAlign", QStringLiteral("1"));   // below left: placed without the caption's width
        // The objects overlap on purpose of space: thirteen steps of 0.15 starting at 0.8 put the
        // last one at 2.6, and its height of 0.4 ends just at the 3 inch stock. Overlap does not
        // matter to a comparison of commands.
        y += 0.15f;
    }
    printer.SetLblCopies(2);
    ASSERT_EQ(drv.StartDoc(), 0);
    for (int i = 0; i < 2; ++i) {
        bool custom = false;
        // The third argument is true on the first pass only, and the warning checked below lists
        // each object once although the label is drawn twice.
        ASSERT_EQ(drv.DrawCustom(custom, *label, i == 0, nullptr), 0);
    }
    ASSERT_EQ(drv.EndDoc(0), 0);
    drv.PrintJob_End();
    // Objects the printer cannot draw natively are named once, on the first label.
    EXPECT_EQ(dialogs.LastQuestion().text.toStdString(),
              "Warning\r\n\r\n\t\tObject: Ellipse - Ellipses is not supported"
              "\r\n\t\tObject: Slope - Sloped lines are not supported");

    // Rendered graphics depend on the fonts installed: their rows are checked by
    // decoding (every download must read back), the golden file keeps their names.
    const QStringList pieces = ReadPieces();
    const QMap<QString, Graphic> graphics = ReadGraphics(pieces);
    for (const Graphic& g : graphics)
        EXPECT_TRUE(g.error.isEmpty()) << g.name.toStdString() << ": " << g.error.toStdString();
    QStringList stable;
    for (int i = 0; i < pieces.size(); ++i) {
        if (pieces[i].startsWith(QStringLiteral("~DG"))) {
            const QStringList h = pieces[i].mid(3).split(QLatin1Char(','));
            stable << QStringLiteral("~DG") + h.value(0) + QStringLiteral(",<graphic>");
            // Skips the rows of the graphic, which follow the header as one piece each. Their
            // number is total bytes over bytes per row, so a header of 4 and 2 skips two pieces.
            // The lower bound of 1 keeps a missing or zero width from dividing by zero.
            i += h.value(1).toInt() / std::max(1, h.value(2).toInt());
        } else {
            stable << pieces[i];
        }
    }
    const QString golden = QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/zpl/every_kind.zpl");
    // Set this variable to rewrite the golden file from the current output. The comparison below
    // then reads back what was just written, so such a run says nothing about whether the output
    // is right. The file object closes at the end of the block, before the read.
    if (qEnvironmentVariableIsSet("VELTRANE_WRITE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write((stable.join(QStringLiteral("\n")) + QStringLiteral("\n")).toLatin1());
    }
    QFile in(golden);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << golden.toStdString();
    const QStringList want = QString::fromLatin1(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_PIECES(stable, want);

    // Well-formed: formats balance, and no field's data holds a command character.
    int open = 0;
    for (const QString& p : pieces) {
        // The count is taken per piece and carried along: the first piece opens two formats and
        // closes one, which leaves 1, and a page change closes and opens, which leaves it
        // unchanged.
        open += int(p.count(QStringLiteral("^XA"))) - int(p.count(QStringLiteral("^XZ")));
        EXPECT_GE(open, 0) << p.toStdString();
        // The lazy match stops at the nearest ^FS but lets a caret through, so an unescaped one
        // inside the data is captured and reported instead of cutting the match short.
        static const QRegularExpression fd(QStringLiteral("\\^FD(.*?)\\^FS"));
        for (auto m = fd.globalMatch(p); m.hasNext();) {
            const QString data = m.next().captured(1);
            EXPECT_FALSE(data.contains(QLatin1Char('^')) || data.contains(QLatin1Char('~'))) << p.toStdString();
        }
    }
    EXPECT_EQ(open, 0);
}

TEST_F(ZplJob, APdf417LabelPrintsAsOneImageThatReadsBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ZXingReader")).isEmpty())
        SKIP_OR_FAIL_IN_CI("ZXingReader is not installed");
    // Symbology 12 has no field, so the driver switches itself to option 3 during the job and the
    // sheet is drawn as an image. Stock size and output file therefore have to be set on the job's
    // own driver before printing.
    jobDrv->SetStockWidth(4.0f);
    jobDrv->SetStockHeight(2.0f);
    jobDrv->SetNWP_Dest(3);
    jobDrv->SetNWP_File(OutFile());
    classAtom& pdf = AddBarcode(12, QStringLiteral("VELTRANE ZPL 417"), 0.2f, 0.3f, 3.6f, 1.4f, 41);
    Set(pdf, "m_fBcBarWidth", QStringLiteral("0.01"));
    Set(pdf, "m_fBcBarHeight", QStringLiteral("0.04"));
    ASSERT_EQ(PrintSheets(job, 1, 0, label.get()), 0);
    EXPECT_EQ(jobDrv->nNWP_Opt(), 3);
    EXPECT_TRUE(jobDrv->IsDirty());
    const QStringList pieces = ReadPieces();
    ASSERT_GE(pieces.size(), 4);
    EXPECT_EQ(pieces[1], "^IDIMG0.GRF");
    // The image is placed at the origin, as it covers the whole label. Only the last two pieces
    // are compared, because the rows of the graphic lie in between and are checked by decoding
    // them.
    EXPECT_PIECES(pieces.mid(pieces.size() - 2),
              QStringList({"^FO0,0^XGIMG0.GRF,1,1^FS^PQ2,0,1,N", "^PQ2,0,1,N^XZ"}));
    const QMap<QString, Graphic> g = ReadGraphics(pieces);
    ASSERT_TRUE(g.contains("IMG0.GRF"));
    ASSERT_TRUE(g["IMG0.GRF"].error.isEmpty()) << g["IMG0.GRF"].error.toStdString();
    const QString png = tmp.path() + QStringLiteral("/img0.png");
    ASSERT_TRUE(g["IMG0.GRF"].image.save(png));
    if (qEnvironmentVariableIsSet("VELTRANE_KEEP_ZPL_IMAGE"))
        g["IMG0.GRF"].image.save(qEnvironmentVariable("VELTRANE_KEEP_ZPL_IMAGE"));
    QProcess p;
    // An independent decoder reads the picture rebuilt from the download, so an error in row
    // order, compression or polarity would show up here as an unreadable code.
    p.start(QStringLiteral("ZXingReader"), {png});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_TRUE(p.readAllStandardOutput().contains("VELTRANE ZPL 417"));
}

// As a member, the trace exists before SetUp runs and until the test is over, so it covers the
// start of the job as well.
struct ZplTraced : ZplJob {
    thermaltest::TraceOn trace;
};

TEST_F(ZplTraced, ASpoolerWithoutItsPrinterIsTracedAndTold)
{
    classPrinterMDI src;
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(1);
    src.SetPrinterName(QStringLiteral("ZPLII Printer"));
    src.SetPrinterLoc(QStringLiteral("socket://127.0.0.1:1"));
    job.EquateMeTo(src);
    jobDrv = dynamic_cast<classZPL*>(job.ActiveSlave());
    ASSERT_NE(jobDrv, nullptr);
    // Destination 2 is the spooler, and no queue was set up for the location above. The failure is
    // traced twice, first by zpl_InitPipe and then by StartDoc, which returns 1 and leaves a
    // message for the user.
    jobDrv->SetNWP_Dest(2);
    EXPECT_EQ(jobDrv->StartDoc(), 1);
    const QStringList lines = trace.Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("zpl_InitPipe() SetWinPrinter() failed, returned error=1")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("classZPL::StartDoc - zpl_InitPipe or OpenTarget failed:  1")));
    ASSERT_FALSE(dialogs.Questions().empty());
    EXPECT_EQ(dialogs.LastQuestion().title, QStringLiteral("Error starting print job"));
}

TEST_F(ZplJob, ThroughTheRawQueueThePiecesFollowEachOther)
{
    REQUIRE_TEST_CUPS();
    Listener device;
    const QString queue = AddRawQueue(device.Uri());
    // The catalogue has to pair the device's location with the queue just added, so that the job's
    // printer location leads to that queue.
    catalogue.spoolPort = device.Uri();
    catalogue.spoolName = queue;
    classPrinterMDI src;
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(1);
    src.SetPrinterName(QStringLiteral("ZPLII Printer"));
    src.SetPrinterLoc(device.Uri());
    job.EquateMeTo(src);
    jobDrv = dynamic_cast<classZPL*>(job.ActiveSlave());
    ASSERT_NE(jobDrv, nullptr);
    jobDrv->SetNWP_Dest(2);
    SmallLabel();
    g_sOneUp = QStringLiteral("1");   // one document, sheets turned with NewPage
    ASSERT_EQ(PrintSheets(job, 2, 0, label.get()), 0);
    const QByteArray header = "^XA^ID*.*^XZ^XA^LL203^PRC^MD0^SZ2^LH0,0";
    const QByteArray sheet = kSmallSheet.join(QString()).toLatin1();
    // On the wire the pieces have no separators, hence the join with an empty string. After the
    // last ^XZ the spooled stream ends with one form feed.
    EXPECT_EQ(device.Capture(), header + sheet + "^PQ2,0,1,N^XZ^XA" + sheet + "^PQ2,0,1,N^XZ\x0C");
}

TEST_F(ZplJob, ThroughASerialPortEveryByteArrives)
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        SKIP_OR_FAIL_IN_CI("socat is not installed");
    PtyPair pty(tmp.path());
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(ini::WriteIniValue("Ports", "COM3", pty.a));
    // Opened before the job so that the far end is already there when bytes arrive. Non-blocking
    // mode keeps an empty line from hanging the test, and O_NOCTTY keeps the terminal from
    // becoming the controlling one of the test process.
    const int reader = ::open(pty.b.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    ASSERT_GE(reader, 0);
    classPrinterMDI src;
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(1);
    src.SetPrinterName(QStringLiteral("ZPLII Printer"));
    src.SetPrinterLoc(QStringLiteral("COM3:"));
    job.EquateMeTo(src);
    jobDrv = dynamic_cast<classZPL*>(job.ActiveSlave());
    ASSERT_NE(jobDrv, nullptr);
    // Destination 1 is the port. The COM3 entry written above leads the job to one end of the
    // pseudo-terminal pair, while the test listens at the other.
    jobDrv->SetNWP_Dest(1);
    jobDrv->SetNWP_ComSettings(QStringLiteral("19200,N,8,1"));
    jobDrv->SetNWP_ComFlow(0);
    SmallLabel();
    g_sOneUp = QStringLiteral("1");
    ASSERT_EQ(PrintSheets(job, 1, 1, label.get()), 0) << dialogs.LastQuestion().text.toStdString();
    const QByteArray want = "^XA^ID*.*^XZ^XA^LL203^PRC^MD0^SZ2^LH0,0" + kSmallSheet.join(QString()).toLatin1() +
                            "^PQ2,0,1,N^XZ^XA^PH^XZ";
    // Reads up to the expected length. The single ^XA^PH^XZ at the end comes from the argument 1
    // given to PrintSheets, and no form feed is expected on this path.
    EXPECT_EQ(ReadPty(reader, want.size()), want);
    ::close(reader);
    // Empties the entry again, so that later tests do not find COM3 pointing at a terminal that is
    // gone.
    ini::WriteIniValue("Ports", "COM3", "");
}

}
}
