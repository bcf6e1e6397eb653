// Picture objects: drawing on image targets against golden images (stretch,
// own size, rotation, fit on first placement, at two resolutions), the file
// to draw per source and target, missing and damaged files, the private
// temporary copies, and the picture bytes in the object row.
//
// Golden images live in tests/model/golden/. To write them again after an
// intended change, run the test with VELTRANE_UPDATE_GOLDEN=1 and review the
// new files.

#include "AtomTestFixture.h"
#include "tests/common/TraceCapture.h"

#include "model/AtomPictureContext.h"
#include "model/AtomTable.h"
#include "model/AtomValueContext.h"
#include "model/ModelServices.h"
#include "model/classLTMgr.h"
#include "platform/DeviceContext.h"
#include "platform/Folders.h"
#include "platform/Imaging.h"
#include "platform/Pcx.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "text/classPtResource.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cmath>

namespace {

// Four different colours make every quarter turn and every mirrored picture visible from one
// sample in each quarter.
const QRgb kPicRed = qRgb(255, 0, 0), kPicGreen = qRgb(0, 255, 0), kPicBlue = qRgb(0, 0, 255), kPicYellow = qRgb(255, 255, 0),
           kPicWhite = qRgb(255, 255, 255);

// A picture of four coloured quadrants: red, green on top, blue, yellow below.
QImage quadrants(int w, int h, int dpi)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, y < h / 2 ? (x < w / 2 ? kPicRed : kPicGreen) : (x < w / 2 ? kPicBlue : kPicYellow));
    // Qt stores the resolution in dots per metre, so 100 dots per inch becomes 3937. This recorded
    // value gives the pictures their size in inches: 40 pixels at 100 are 0.4 inch.
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    return img;
}

QByteArray readFile(const QString& path)
{
    // A file that can't be opened gives an empty array, the same result as an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when every pixel is black or white.
bool blackAndWhite(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The mask drops the alpha byte, so only red, green and blue decide whether a pixel is
            // black or white.
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (c != 0 && c != 0xFFFFFF)
                return false;
        }
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failing ASSERT leaves only this helper. The calling test is marked as failed but continues
    // with its next line.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString goldenPath(const QString& name)
{
    // The path is put together by joining adjacent string literals, so VELTRANE_SOURCE_DIR must be
    // defined as a quoted literal and not as a variable.
    return QStringLiteral(VELTRANE_SOURCE_DIR "/tests/model/golden/") + name + QStringLiteral(".png");
}

// Compares an image with its golden file (or writes it in update mode).
void expectGolden(const QImage& img, const QString& name)
{
    const QString path = goldenPath(name);
    // Update mode writes the image and returns before the comparison. Such a run replaces the
    // expectation and compares nothing with the earlier golden files.
    if (qEnvironmentVariableIsSet("VELTRANE_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(img.save(path, "PNG")) << path.toStdString();
        return;
    }
    QImage golden(path);
    ASSERT_FALSE(golden.isNull()) << "missing golden image " << path.toStdString()
                                  << " (run with VELTRANE_UPDATE_GOLDEN=1 to write it)";
    // Both images are brought to the same pixel format first, so the format that the PNG was
    // loaded in can't count as a difference.
    golden = golden.convertToFormat(QImage::Format_RGB32);
    const QImage got = img.convertToFormat(QImage::Format_RGB32);
    // The sizes are asserted before the loop, because it reads both images with the coordinates of
    // one of them.
    ASSERT_EQ(got.size(), golden.size()) << name.toStdString();
    int diff = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            diff += (got.pixel(x, y) & 0xFFFFFF) != (golden.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(diff, 0) << name.toStdString() << ": pixels differing from the golden image";
}

// Fixture for the picture tests. It installs a picture manager of its own as the shared picture
// pool, supplies fixed label margins and writes two source pictures of opposite proportions into
// the test's folder.
class AtomPictureTest : public AtomTest {
protected:
    void SetUp() override
    {
        AtomTest::SetUp();
        // The manager is reached through a service slot by the drawing code. The scoped entry is
        // held in an optional so that TearDown can remove it at a chosen moment.
        m_ltmgrInstalled.emplace(ModelServices::PicturePool(), &m_ltmgr);
        m_ltmgr.SetScreenBits(32);
        AtomPictureContext::Providers p;
        // The lambda reads the margins from the fixture on each call, so it must not outlive the
        // fixture; TearDown resets the providers for that reason.
        p.labelMargins = [this](float& l, float& t) {
            l = m_marginLeft;
            t = m_marginTop;
        };
        AtomPictureContext::Set(p);
        m_wide = File("wide.png", quadrants(40, 20, 100));   // 0.4 x 0.2 inch
        m_tall = File("tall.png", quadrants(30, 60, 100));   // 0.3 x 0.6 inch
    }
    void TearDown() override
    {
        // The providers go first and the objects next, while the picture pool is still installed.
        // Only then is the pool entry removed and the base fixture taken down.
        AtomPictureContext::Reset();
        AtomValueContext::Reset();
        m_doc.m_atoms.clear();
        m_doc.m_owned.clear();
        m_ltmgrInstalled.reset();
        AtomTest::TearDown();
    }

    QString File(const QString& name, const QImage& img)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }

    // A picture object with its box in inches; embedded from sFile unless empty.
    classAtom* Picture(float l, float t, float w, float h, const QString& sFile = {})
    {
        // Add takes two corners, not a corner and a size, hence the sums. A box at 0.1 with width
        // 1.0 is passed as 0.1 and 1.1.
        classAtom* a = m_doc.Add(AtomKind::Picture, l, t, l + w, t + h);
        if (!sFile.isEmpty()) {
            EXPECT_TRUE(a->PicFileNameUpdate(sFile, true));
        }
        // Placing and embedding may mark the object changed. The flag is cleared so that a later
        // check for it speaks only about the step under test.
        a->SetDirty(false);
        return a;
    }
    // Writes a member directly from its text form, past the public setters and whatever they do
    // besides. Boolean members take "True" and "False".
    static void Set(classAtom& a, const char* member, const QString& value)
    {
        a.StoreMemberText(*classAtom::FindMember(member), value);
    }

    float m_marginLeft = 0.25f, m_marginTop = 0.125f;
    classLTMgr m_ltmgr;
    std::optional<ServiceSlot<IAtomPicturePool>::Scoped> m_ltmgrInstalled;
    QString m_wide, m_tall;
};

// A white label image of 2.5 x 1.5 inches scaled in inches.
struct Target {
    // The device context draws into the image through a pointer. The image is declared first, so
    // it is built before the context and destroyed after it; swapping the two members would break
    // that.
    explicit Target(int dpi) : image(int(2.5 * dpi), int(1.5 * dpi), QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        dc = std::make_unique<DeviceContext>(&image, dpi, dpi);
        // Drawing coordinates are in inches from here on, which lets the same object be drawn at
        // different resolutions. At 96 dots per inch the image has 240 x 144 pixels.
        dc->SetScaleMode(Gdi::vbInches);
    }
    QImage image;
    std::unique_ptr<DeviceContext> dc;
};

TEST_F(AtomPictureTest, DrawingMatchesGoldenImagesAtTwoResolutions)
{
    struct Row {
        const char* name;
        int16_t target;
        bool stretch;
        // The rotation is the one wanted now, and tempRotation is the one the box was last drawn
        // with. When they differ by a quarter turn, the draw has to swap the sides of the box.
        int16_t rotation, tempRotation;
        bool fit;
        bool tall;
        float w, h;              // the box before the draw
        float wantW, wantH;      // the box after it
        QRgb tl, tr, bl, br;     // the colours drawn in the four quarters of the box
    };
    // Without stretch the box takes the size of the picture: 40 x 20 pixels at 100 dots per inch
    // give 0.4 x 0.2 inch, and 0.2 x 0.4 after three quarter turns. In the row turned since the
    // last draw, 1.0 x 0.5 becomes 0.5 x 1.0, while the row called rotated keeps its box, because
    // both codes are already 1.
    const Row rows[] = {
        {"stretch", AtomTarget::Preview, true, 0, 0, false, false, 1.0f, 0.5f, 1.0f, 0.5f, kPicRed, kPicGreen, kPicBlue, kPicYellow},
        {"own_size", AtomTarget::Preview, false, 0, 0, false, false, 1.0f, 1.0f, 0.4f, 0.2f, kPicRed, kPicGreen, kPicBlue, kPicYellow},
        // Codes count counter-clockwise: a quarter turn takes the top-left corner to the bottom-left.
        {"rotated", AtomTarget::Screen, true, 1, 1, false, false, 0.5f, 1.0f, 0.5f, 1.0f, kPicGreen, kPicYellow, kPicRed, kPicBlue},
        {"turned_since_last_draw", AtomTarget::Preview, true, 1, 0, false, false, 1.0f, 0.5f, 0.5f, 1.0f, kPicGreen,
         kPicYellow, kPicRed, kPicBlue},
        {"upside_down", AtomTarget::Preview, true, 2, 2, false, false, 1.0f, 0.5f, 1.0f, 0.5f, kPicYellow, kPicBlue, kPicGreen, kPicRed},
        {"three_quarters", AtomTarget::Preview, false, 3, 3, false, false, 1.0f, 1.0f, 0.2f, 0.4f, kPicBlue, kPicRed, kPicYellow,
         kPicGreen},
        // A 2 x 1 inch box with a 0.3 x 0.6 inch picture keeps its height and becomes 0.5 wide.
        {"fit_first_placement", AtomTarget::Screen, true, 0, 0, true, true, 2.0f, 1.0f, 0.5f, 1.0f, kPicRed, kPicGreen, kPicBlue,
         kPicYellow},
        {"fit_narrow_box", AtomTarget::Screen, true, 0, 0, true, false, 0.6f, 1.2f, 0.6f, 0.3f, kPicRed, kPicGreen, kPicBlue, kPicYellow},
        {"printer", AtomTarget::Printer, true, 0, 0, false, false, 1.0f, 0.5f, 1.0f, 0.5f, kPicRed, kPicGreen, kPicBlue, kPicYellow},
    };
    struct Resolution {
        const char* name;
        int dpi;
        int16_t mag;
    };
    for (const Row& r : rows) {
        const bool printer = r.target == AtomTarget::Printer;
        // The magnification goes up with the screen resolution, 192 being twice 96 and so 200. The
        // two printer resolutions both use 100.
        const Resolution screens[] = {{"96", 96, 100}, {"192", 192, 200}};
        const Resolution printers[] = {{"300", 300, 100}, {"600", 600, 100}};
        for (const Resolution& res : printer ? printers : screens) {
            const QString name = QStringLiteral("picture_%1_%2").arg(QLatin1String(r.name), QLatin1String(res.name));
            SCOPED_TRACE(name.toStdString());
            // Each resolution gets a new object, because the draw itself may change the box, the
            // last drawn rotation and the fit flag.
            classAtom* a = Picture(0.1f, 0.2f, r.w, r.h, r.tall ? m_tall : m_wide);
            Set(*a, "m_bPicStretch", r.stretch ? "True" : "False");
            Set(*a, "m_nRotation", QString::number(r.rotation));
            Set(*a, "m_nTempRotation", QString::number(r.tempRotation));
            Set(*a, "m_bFitToPicture", r.fit ? "True" : "False");   // as the insert tool leaves it
            a->SetDirty(false);

            Target t(res.dpi);
            // The draw adjusts the object before it paints. Afterwards the last drawn rotation
            // equals the wanted one and the fit flag is off, so that a second draw doesn't swap or
            // fit the box again.
            ASSERT_EQ(a->DrawPictureObject(*t.dc, r.target, res.mag), 0);
            EXPECT_NEAR(a->GetWidth(), r.wantW, 1e-4);
            EXPECT_NEAR(a->GetHeight(), r.wantH, 1e-4);
            EXPECT_EQ(a->GetTempRotation(), r.rotation);
            EXPECT_FALSE(a->GetFitToPicture());
            EXPECT_FALSE(a->IsDirty()) << "drawing never marks the object changed";

            // The quarters of the drawn box, and white just outside it.
            const double px = res.dpi;
            // The object's position is counted from the label margin. At 96 dots per inch the left
            // edge is (0.25 + 0.1) * 96 = 33.6, and a box one inch wide is sampled at 33.6 + 24
            // and 33.6 + 72.
            const double x0 = (m_marginLeft + 0.1) * px, y0 = (m_marginTop + 0.2) * px;
            const double w = r.wantW * px, h = r.wantH * px;
            auto at = [&](double fx, double fy) {
                return t.image.pixel(int(x0 + fx * w), int(y0 + fy * h)) & 0xFFFFFF;
            };
            EXPECT_EQ(at(0.25, 0.25), r.tl & 0xFFFFFF);
            EXPECT_EQ(at(0.75, 0.25), r.tr & 0xFFFFFF);
            EXPECT_EQ(at(0.25, 0.75), r.bl & 0xFFFFFF);
            EXPECT_EQ(at(0.75, 0.75), r.br & 0xFFFFFF);
            // The samples lie two pixels beyond the corners, which leaves room for rounding of the
            // edges but still catches a picture drawn too large or in the wrong place.
            EXPECT_EQ(t.image.pixel(int(x0) - 2, int(y0) - 2) & 0xFFFFFF, kPicWhite & 0xFFFFFF);
            EXPECT_EQ(t.image.pixel(int(x0 + w) + 2, int(y0 + h) + 2) & 0xFFFFFF, kPicWhite & 0xFFFFFF);
            expectGolden(t.image, name);
        }
    }
}

TEST_F(AtomPictureTest, ThePrinterUsesThePrintersPathWhenOneIsInstalled)
{
    struct Call {
        int16_t atom;
        int32_t x, y, w, h;
        QSize picture;
    };
    std::vector<Call> calls;
    int grayized = 0;
    // The set is copied from the current one and extended. Starting with an empty one would lose
    // the margin provider that SetUp installed.
    AtomPictureContext::Providers p = AtomPictureContext::Get();
    // The two resolutions differ on purpose, so that mixing up the horizontal and the vertical one
    // shows in the size.
    p.printerResolution = [](int32_t& x, int32_t& y) {
        x = 203;
        y = 406;
    };
    // This size step only counts its calls and leaves the picture alone. That is why the render
    // step below still receives the decoded 40 x 20 pixels.
    p.printerSizeGrayize = [&](Imaging::Picture&, int32_t, int32_t) { ++grayized; };
    p.printerRender = [&](DeviceContext&, int16_t atom, int32_t x, int32_t y, int32_t w, int32_t h,
                          const Imaging::Picture& work) {
        calls.push_back({atom, x, y, w, h, work.image.size()});
        return 0;
    };
    AtomPictureContext::Set(p);
    classAtom* a = Picture(0.5f, 0.25f, 1.0f, 0.5f, m_wide);
    Target t(203);
    ASSERT_EQ(a->DrawPictureObject(*t.dc, AtomTarget::Printer, 100), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(grayized, 1);
    EXPECT_EQ(calls[0].atom, a->GetAtomID());
    // The position is converted with the 203 of the target: 0.25 margin plus 0.5 gives 0.75 inch,
    // or 152 dots. The size uses the printer's own pair, so the height is 0.5 * 406 = 203.
    EXPECT_EQ(calls[0].x, int(std::lround(0.75 * 203)));
    EXPECT_EQ(calls[0].y, int(std::lround(0.375 * 203)));
    EXPECT_EQ(calls[0].w, 203);
    EXPECT_EQ(calls[0].h, 203) << "half an inch at 406 dots per inch";
    EXPECT_EQ(calls[0].picture, QSize(40, 20));
    EXPECT_TRUE(m_ltmgr.leadWork().IsNull()) << "the working picture is freed after the draw";
}

TEST_F(AtomPictureTest, APictureWithoutResolutionIsMeasuredAtTheScreens)
{
    ScreenMetrics::Override screen(12, 12);   // 120 dots per inch
    QImage img = quadrants(60, 30, 96);
    const QString path = m_dir.filePath("nodpi.bmp");
    ASSERT_TRUE(img.save(path, "BMP"));
    QByteArray bytes = readFile(path);
    // These eight bytes of a BMP header hold the horizontal and the vertical resolution. Zero in
    // both means that the file records none.
    for (int i = 38; i < 46; ++i)
        bytes[i] = 0;
    writeFile(path, bytes);
    classAtom* a = Picture(0, 0, 1, 1, path);
    // Without stretch the box shows which resolution was assumed. 60 x 30 pixels at the screen's
    // 120 give 0.5 x 0.25 inch; at 96 the width would be 0.625.
    Set(*a, "m_bPicStretch", "False");
    Target t(120);
    ASSERT_EQ(a->DrawPictureObject(*t.dc, AtomTarget::Preview, 100), 0);
    EXPECT_NEAR(a->GetWidth(), 0.5, 1e-5);
    EXPECT_NEAR(a->GetHeight(), 0.25, 1e-5);
}

TEST_F(AtomPictureTest, TheFileToDrawBySourceAndTarget)
{
    const QString typed = m_dir.filePath("typed.png");
    // The copy has the same content as the embedded picture but another path, so the returned name
    // tells which of the two was chosen.
    QFile::copy(m_wide, typed);
    struct Row {
        const char* what;
        int16_t source;
        int16_t target;
        bool preview;
        bool linked;
        const char* ev;           // the current external value
        // The word stands for a path that is known only once the object exists. Both typed and col
        // lead to the same file, the first by its full path and the second by a bare name joined
        // with the data folder.
        const char* want;         // "tmp", "link", "typed", "" or "col"
        bool reusable;
        bool result;
    };
    // A picture from a prompt is known only at the printer. One from a column is also shown on the
    // screen when data preview is on, but never on the clipboard. An empty file name still comes
    // with a true result, as it isn't a failure.
    const Row rows[] = {
        {"own picture, embedded", AtomSource::Static, AtomTarget::Screen, false, false, "", "tmp", true, true},
        {"own picture, linked", AtomSource::Static, AtomTarget::Printer, false, true, "", "link", true, true},
        {"a serial source counts as the own picture", AtomSource::SerialNumeric, AtomTarget::Clipboard, false, false, "",
         "tmp", true, true},
        {"prompted, on the printer", AtomSource::Prompt, AtomTarget::Printer, false, false, "typed", "typed", false, true},
        {"prompted, on the screen", AtomSource::Prompt, AtomTarget::Screen, false, false, "typed", "", false, true},
        {"prompted, in the preview", AtomSource::Prompt, AtomTarget::Preview, false, false, "typed", "", false, true},
        {"column, screen without data preview", AtomSource::ExternalData, AtomTarget::Screen, false, false, "typed.png",
         "", false, true},
        {"column, screen with data preview", AtomSource::ExternalData, AtomTarget::Screen, true, false, "typed.png",
         "col", false, true},
        {"column, printer", AtomSource::ExternalData, AtomTarget::Printer, false, false, "typed.png", "col", false, true},
        {"column, clipboard", AtomSource::ExternalData, AtomTarget::Clipboard, true, false, "typed.png", "", false, true},
    };
    AtomPictureContext::Providers p = AtomPictureContext::Get();
    // The folder is given with its trailing slash, because the column holds just the bare name
    // typed.png.
    p.dataSourceFolder = [this] { return m_dir.path() + QLatin1Char('/'); };
    AtomPictureContext::Set(p);
    for (const Row& r : rows) {
        classAtom* a = Picture(0, 0, 1, 1, m_wide);
        Set(*a, "m_bPicLinkFile", r.linked ? "True" : "False");
        Set(*a, "m_nSVType", QString::number(r.source));
        a->SetSV_EV(QString::fromLatin1(r.ev) == "typed" ? typed : QString::fromLatin1(r.ev));
        AtomValueContext::Providers v;
        // The lambda refers to the current row, so it is good for this pass alone. The next pass
        // installs its own.
        v.previewDataMode = [&] { return r.preview; };
        AtomValueContext::Set(v);
        QString file;
        // The flag starts as the opposite of the expected value. A call that forgets to set it
        // therefore fails the row instead of passing by luck.
        bool reusable = !r.reusable;
        EXPECT_EQ(a->GimmeDrawTimePicFile(file, reusable, r.target), r.result) << r.what;
        const QString want = QString::fromLatin1(r.want);
        const QString expected = want == "tmp"     ? a->GetPicTmpFile()
            : want == "link"                       ? a->GetPicFileName()
            : want == "typed" || want == "col"     ? typed
                                                   : QString();
        EXPECT_EQ(file, expected) << r.what;
        EXPECT_EQ(reusable, r.reusable) << r.what;
    }
    EXPECT_EQ(Asked(), 0);
}

// A picture placed with the insert tool and then given a source whose picture comes with each
// record or answer: the first printed label brings a picture of other proportions, and the box
// the user drew stays as it is.
TEST_F(AtomPictureTest, APictureOfEachRecordLeavesTheBoxAsDrawn)
{
    AtomPictureContext::Providers p = AtomPictureContext::Get();
    p.dataSourceFolder = [this] { return m_dir.path() + QLatin1Char('/'); };
    AtomPictureContext::Set(p);
    const QString record = m_dir.filePath("record.png");
    // The record's picture is twice as wide as high, the box isn't. Fitting it would shrink the
    // box from 1.75 x 1.0 to 1.75 x 0.875, so a wrongly applied fit shows in the height.
    QFile::copy(m_wide, record);
    for (const int16_t source : {AtomSource::ExternalData, AtomSource::Prompt}) {
        SCOPED_TRACE(source);
        classAtom* a = Picture(0.1f, 0.2f, 1.75f, 1.0f);
        Set(*a, "m_nSVType", QString::number(source));
        Set(*a, "m_bFitToPicture", "True");   // as the insert tool leaves it
        // A column value is a name relative to the data folder, while an answer to a prompt is a
        // full path. Both end at the same file.
        a->SetSV_EV(source == AtomSource::ExternalData ? QStringLiteral("record.png") : record);
        a->SetDirty(false);
        Target t(300);
        ASSERT_EQ(a->DrawPictureObject(*t.dc, AtomTarget::Printer, 100), 0);
        EXPECT_NEAR(a->GetWidth(), 1.75, 1e-5);
        EXPECT_NEAR(a->GetHeight(), 1.0, 1e-5);
        // The fit flag is used up by this first draw even though the box was left alone; otherwise
        // it would stay set for a later draw.
        EXPECT_FALSE(a->GetFitToPicture());
        EXPECT_FALSE(a->IsDirty());
    }
    EXPECT_EQ(Asked(), 0);
}

// A picture object without a file near the right edge of a small label: its message starts at the
// object's corner and ends at the label's edge, on the screen, in the preview and on the printer.
TEST_F(AtomPictureTest, TheMessageOfAnEmptyPictureStaysOnItsLabel)
{
    struct SmallLabel : IModelPrinting {
        void LabelSize(float& w, float& h) const override
        {
            w = 1.0f;
            h = 0.5f;
        }
    } small;
    // The entry is declared after the label object, so it is taken out of the slot before that
    // object is destroyed.
    ServiceSlot<IModelPrinting>::Scoped installed(ModelServices::Printing(), &small);
    for (const int16_t target : {AtomTarget::Screen, AtomTarget::Preview, AtomTarget::Printer}) {
        // The box ends at 0.9 inch and the label at 1.0. A message that starts at 0.6 has little
        // room, so without a limit it would run on into the white area beside the label.
        classAtom* a = Picture(0.6f, 0.1f, 0.3f, 0.3f);
        Target t(96);
        ASSERT_EQ(a->DrawPictureObject(*t.dc, target, 100), 0) << target;
        // Ink to the right of the label (its right edge is at the margin + 1 inch), or below it.
        const int right = int((m_marginLeft + 1.0f) * 96) + 1, bottom = int((m_marginTop + 0.5f) * 96) + 1;
        int outside = 0, inside = 0;
        for (int y = 0; y < t.image.height(); ++y)
            for (int x = 0; x < t.image.width(); ++x) {
                // The threshold counts dark and medium pixels, so the softened edges of letters
                // are included, while a light grey such as 192 is not.
                const bool ink = qGray(t.image.pixel(x, y)) < 160;
                if (ink && (x > right || y > bottom))
                    ++outside;
                else if (ink)
                    ++inside;
            }
        EXPECT_EQ(outside, 0) << "target " << target;
        EXPECT_GT(inside, 0) << "target " << target << ": the message's start shows";
    }
}

TEST_F(AtomPictureTest, AMissingPromptedFileIsAskedForAndNoSkipsThePicture)
{
    classAtom* a = Picture(0, 0, 1, 1);
    Set(*a, "m_nSVType", QString::number(AtomSource::Prompt));
    a->SetSV_EV(m_dir.filePath("gone.png"));
    Target t(96);
    // The answer is queued before the draw, because the draw asks its question while it runs and
    // takes the next queued result.
    m_dialogs.PushResult(Vb::vbNo);
    // Answering No is a normal way out: the label continues without the picture and the draw
    // reports 0, not an error.
    EXPECT_EQ(a->DrawPictureObject(*t.dc, AtomTarget::Printer, 100), 0);
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(Last().buttons, Vb::vbYesNo);
    EXPECT_TRUE(Last().text.startsWith(g_objPtResource.ID_CLS_ATOM_PICTURE_OBJ_DISK_FILE_NOT_EXIST() + " "
                                       + m_dir.filePath("gone.png")));
    EXPECT_TRUE(Last().text.endsWith("\r\n\r\n" + g_objPtResource.ID_CLS_ATOM_FIND_FILE_YOURSELF()));
    // The box's top-left quarter lies at (24..72, 12..36).
    EXPECT_EQ(t.image.pixel(30, 20) & 0xFFFFFF, 0xFFFFFFu) << "nothing drawn";

    // Yes and a chosen file: drawn from that file for this label only.
    m_dialogs.PushResult(Vb::vbYes);
    // Yes is followed by a file dialog, so two answers are queued, in the order in which they are
    // asked for.
    m_dialogs.Push(ScriptedDialogService::File(m_wide));
    EXPECT_EQ(a->DrawPictureObject(*t.dc, AtomTarget::Printer, 100), 0);
    EXPECT_EQ(t.image.pixel(30, 20) & 0xFFFFFF, kPicRed & 0xFFFFFF);
    EXPECT_TRUE(a->GetPicFileName().isEmpty()) << "nothing is stored in the object";
}

TEST_F(AtomPictureTest, AStaticPictureWhoseFileIsGoneRaisesFileNotFound)
{
    const QString path = File("soon_gone.png", quadrants(10, 10, 96));
    classAtom* a = Picture(0, 0, 1, 1);
    // The link and the name are written straight into the members. No private copy is made, so
    // after the removal below nothing is left that could be drawn instead.
    Set(*a, "m_bPicLinkFile", "True");
    Set(*a, "m_sPicFileName", path);
    QFile::remove(path);
    Target t(96);
    try {
        a->DrawPictureObject(*t.dc, AtomTarget::Preview, 100);
        // Reaching this line means that the draw returned normally. A missing static picture has
        // to end in an exception, unlike a missing prompted one, which is asked for.
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 53);
        EXPECT_EQ(e.Description(), g_objPtResource.ID_CLS_ATOM_ERR_FILE_NOT_EXIST() + " (" + path + ")");
    }
}

TEST_F(AtomPictureTest, ADamagedPictureGivesTheUnsupportedFormatErrorEveryTimeAndNoCrash)
{
    struct Row {
        const char* what;
        QByteArray bytes;
    };
    QByteArray png = readFile(m_wide);
    // The first two rows keep the PNG signature, so they pass for a PNG until their data is
    // decoded. The wmf row gives its length explicitly, because it contains zero bytes that would
    // otherwise end the string early.
    const Row rows[] = {
        {"png with its data overwritten", png.left(40) + QByteArray(png.size(), '\x13')},
        {"png cut short", png.left(30)},
        {"wmf", QByteArray("\xD7\xCD\xC6\x9A\x00\x00\x01\x02\x03\x04", 10)},
        {"eps", QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n")},
        {"text", QByteArray("not a picture at all")},
        {"empty", QByteArray()},
    };
    for (const Row& r : rows) {
        // The file names have no extension for the picture type, so the bytes alone decide how a
        // file is treated.
        const QString path = m_dir.filePath(QStringLiteral("bad_%1").arg(r.what).replace(' ', '_'));
        writeFile(path, r.bytes);
        classAtom* a = Picture(0.1f, 0.1f, 1.0f, 0.5f, path);
        ASSERT_FALSE(a->GetPicTmpFile().isEmpty()) << r.what << ": the bytes are embedded as they are";
        // The second round shows that a failed load leaves nothing behind that a later draw would
        // take for a good picture.
        for (int round = 0; round < 2; ++round) {
            Target t(96);
            try {
                a->DrawPictureObject(*t.dc, AtomTarget::Preview, 100);
                ADD_FAILURE() << r.what << ": no error";
            } catch (const VbError& e) {
                // The number is checked against a range only, since the decoder may give a
                // different one for each kind of damage. The description must be the same for all
                // of them.
                EXPECT_GE(e.Number(), 20000) << r.what;
                EXPECT_LE(e.Number(), 20100) << r.what;
                EXPECT_EQ(e.Description(), g_objPtResource.ID_CLS_LTMGR_UNSUPPORTED_PIC_FORMAT()) << r.what;
            }
            // The preview shows the grey placeholder in the box.
            EXPECT_EQ(t.image.pixel(int(0.35 * 96) + 3, int(0.225 * 96) + 30), qRgb(192, 192, 192)) << r.what;
        }
        // A failed draw must neither delete nor rewrite the private copy, because that copy is
        // where the object's embedded picture comes from.
        EXPECT_EQ(readFile(a->GetPicTmpFile()), r.bytes) << r.what << ": the copy keeps the file's bytes";
        EXPECT_FALSE(a->IsDirty()) << r.what;
        EXPECT_EQ(a->GetTempRotation(), 0);
    }
}

TEST_F(AtomPictureTest, WithoutAFileThePlaceholderIsDrawnOnTheScreenAndThePreviewOnly)
{
    for (int16_t target : {AtomTarget::Screen, AtomTarget::Preview, AtomTarget::Printer, AtomTarget::Clipboard}) {
        classAtom* a = Picture(0.5f, 0.5f, 1.0f, 0.5f);
        Target t(96);
        // A green ground separates the two outcomes: white means that the placeholder box was
        // filled, green that nothing was painted at this point.
        t.image.fill(qRgb(0, 128, 0));
        EXPECT_EQ(a->DrawPictureObject(*t.dc, target, 100), 0);
        const bool box = target == AtomTarget::Screen || target == AtomTarget::Preview;
        // Inside the box, away from the message at its top-left corner.
        const QPoint inside(int((0.25 + 0.5 + 0.8) * 96), int((0.125 + 0.5 + 0.4) * 96));
        EXPECT_EQ(t.image.pixel(inside) & 0xFFFFFF, box ? 0xFFFFFFu : 0x008000u) << target;
        // The message is written on every target.
        int dark = 0;
        // A strip of 60 x 14 pixels at the object's corner is searched for the message. The green
        // ground has a grey value of 64, above the limit of 40, so only the letters count as dark.
        for (int y = int(0.625 * 96); y < int(0.625 * 96) + 14; ++y)
            for (int x = int(0.75 * 96); x < int(0.75 * 96) + 60; ++x)
                dark += qGray(t.image.pixel(x, y)) < 40;
        EXPECT_GT(dark, 5) << target;
        EXPECT_FALSE(a->IsDirty());
    }
}

// ---- temporary copies ----

TEST_F(AtomPictureTest, EveryEmbeddedPictureOwnsOnePrivateCopy)
{
    // Two objects embed the same file. They must not share a copy, since replacing the picture of
    // one deletes the copy it used.
    classAtom* a = Picture(0, 0, 1, 1, m_wide);
    classAtom* b = Picture(0, 0, 1, 1, m_wide);
    for (classAtom* x : {a, b}) {
        EXPECT_TRUE(Folders::IsInTempFolder(x->GetPicTmpFile()));
        EXPECT_TRUE(QFileInfo(x->GetPicTmpFile()).fileName().startsWith("vtb"));
        EXPECT_EQ(readFile(x->GetPicTmpFile()), readFile(m_wide));
        EXPECT_EQ(x->GetPictureData(), readFile(m_wide));
        EXPECT_EQ(x->GetPicFileName(), m_wide);
    }
    EXPECT_NE(a->GetPicTmpFile(), b->GetPicTmpFile());

    // A new file replaces the copy; the old copy is deleted.
    const QString old = a->GetPicTmpFile();
    // The result tells whether the name changed, not whether the file was read: true for a new
    // file, false for the same name again, even though the copy is written anew.
    EXPECT_TRUE(a->PicFileNameUpdate(m_tall, true));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_EQ(readFile(a->GetPicTmpFile()), readFile(m_tall));
    EXPECT_TRUE(a->IsDirty());
    // The same name again refreshes the copy and reports no change.
    a->SetDirty(false);
    EXPECT_FALSE(a->PicFileNameUpdate(m_tall, true));
    EXPECT_EQ(readFile(a->GetPicTmpFile()), readFile(m_tall));
    EXPECT_FALSE(a->IsDirty());

    // A linked picture takes the name alone.
    classAtom* c = Picture(0, 0, 1, 1);
    // The link flag must be set before the name, as it decides whether the update makes a private
    // copy.
    Set(*c, "m_bPicLinkFile", "True");
    EXPECT_TRUE(c->PicFileNameUpdate(m_wide, true));
    EXPECT_TRUE(c->GetPicTmpFile().isEmpty());

    // A full copy gets a copy of its own.
    auto copy = std::make_unique<classAtom>();
    // The copied object gets a file with a name of its own. If both pointed at the same file,
    // cleaning up one object would take the picture away from the other.
    copy->EquateMeTo(*a, true, true);
    EXPECT_NE(copy->GetPicTmpFile(), a->GetPicTmpFile());
    EXPECT_EQ(readFile(copy->GetPicTmpFile()), readFile(m_tall));
}

TEST_F(AtomPictureTest, AFailedCopyStopsWithAMessageAndKeepsTheOldPicture)
{
    classAtom* a = Picture(0, 0, 1, 1, m_wide);
    const QString tmp = a->GetPicTmpFile();
    // The source file doesn't exist, so copying fails. Name, old copy and changed flag all stay as
    // they were, which means the old copy may be given up only after the new one has succeeded.
    EXPECT_FALSE(a->PicFileNameUpdate(m_dir.filePath("nowhere.png"), true));
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(Last().icon, Vb::vbCritical);
    EXPECT_TRUE(Last().text.contains("nowhere.png"));
    EXPECT_EQ(a->GetPicFileName(), m_wide);
    EXPECT_EQ(a->GetPicTmpFile(), tmp);
    EXPECT_EQ(readFile(tmp), readFile(m_wide));
    EXPECT_FALSE(a->IsDirty());
}

TEST_F(AtomPictureTest, CleanupDeletesOnlyFilesOfThePrivateTemporaryFolder)
{
    classAtom* a = Picture(0, 0, 1, 1);
    const QString user = File("users_own.png", quadrants(4, 4, 96));
    a->PicFileNameUpdate(user, false);   // adopted as its copy
    // The object forgets the path in either case, but the file is deleted only if it lies in the
    // temporary folder. This one is in the test's own folder and survives.
    a->PicTmpFileCleanup(false);
    EXPECT_TRUE(a->GetPicTmpFile().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(user));

    // This name comes from the same source as the private copies and lies in the temporary folder.
    // The cleanup therefore treats the file as the object's own and removes it.
    const QString pasted = Folders::TempFileName("vtb");
    writeFile(pasted, readFile(m_wide));
    a->PicFileNameUpdate(pasted, false);
    EXPECT_EQ(a->GetPicTmpFile(), pasted);
    a->PicTmpFileCleanup(true);
    EXPECT_FALSE(QFileInfo::exists(pasted));
}

// ---- the object row ----

class AtomPictureRowTest : public AtomPictureTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the database file is created in the folder that it
        // provides. TearDown goes the other way round and closes the database before the base
        // cleans up.
        AtomPictureTest::SetUp();
        m_db = jet::Database::Create(m_dir.filePath("pictures.lab"));
        classAtom::DBT_Create(m_db, 0);
    }
    void TearDown() override
    {
        m_db.Close();
        AtomPictureTest::TearDown();
    }
    // Each call appends one row, even for an object that was read from the table. The row numbers
    // given to Read and StoredBytes therefore follow the order of the Save calls.
    void Save(classAtom& a)
    {
        jet::Recordset rs = m_db.OpenRecordset(classAtom::DBT_Name(0), jet::RecordsetType::Dynaset);
        a.DBT_SaveData(rs);
    }
    QByteArray StoredBytes(int row = 0)
    {
        jet::Recordset rs = m_db.OpenRecordset(classAtom::DBT_Name(0), jet::RecordsetType::Snapshot);
        for (int i = 0; i < row; ++i)
            rs.MoveNext();
        // The picture column is read directly, past the object's own reading code, so an error
        // made equally in saving and reading can't cancel itself out. A null column counts as no
        // bytes.
        jet::Field f = rs.Fields(AtomTable::kPictureData);
        return f.IsNull() ? QByteArray() : f.GetChunk(0, f.FieldSize());
    }
    std::unique_ptr<classAtom> Read(int row = 0)
    {
        jet::Recordset rs = m_db.OpenRecordset(classAtom::DBT_Name(0), jet::RecordsetType::Snapshot);
        for (int i = 0; i < row; ++i)
            rs.MoveNext();
        // The object belongs to the caller and not to the fake document, so any private copy it
        // made is its own and separate from that of the saved object.
        auto a = std::make_unique<classAtom>();
        a->DBT_OpenData(rs, 3);
        return a;
    }
    int Rows()
    {
        jet::Recordset rs = m_db.OpenRecordset(classAtom::DBT_Name(0), jet::RecordsetType::Snapshot);
        int n = 0;
        for (; !rs.Eof(); rs.MoveNext())
            ++n;
        return n;
    }
    jet::Database m_db;
};

TEST_F(AtomPictureRowTest, EmbeddedPictureBytesRoundTripUnchanged)
{
    // Sizes around the 16384-byte pieces, and a real picture file.
    const int sizes[] = {1, 16383, 16384, 16385, 32768, 50000};
    int row = 0;
    for (int size : sizes) {
        QByteArray bytes(size, Qt::Uninitialized);
        // The generator is seeded with the size, so each run writes the same bytes and a failure
        // can be repeated.
        QRandomGenerator rng(size);
        for (char& c : bytes)
            c = char(rng.bounded(256));
        const QString path = m_dir.filePath(QStringLiteral("blob%1.bin").arg(size));
        writeFile(path, bytes);
        // The random bytes are no picture at all. Embedding, saving and reading must pass them
        // through without trying to decode them.
        classAtom* a = Picture(0, 0, 1, 1, path);
        Save(*a);
        EXPECT_EQ(StoredBytes(row), bytes) << size;
        auto back = Read(row);
        EXPECT_EQ(back->GetPicFileName(), path);
        ASSERT_FALSE(back->GetPicTmpFile().isEmpty()) << size;
        EXPECT_NE(back->GetPicTmpFile(), a->GetPicTmpFile()) << "a copy of its own";
        EXPECT_TRUE(Folders::IsInTempFolder(back->GetPicTmpFile()));
        EXPECT_EQ(readFile(back->GetPicTmpFile()), bytes) << size;
        // The counter moves on with each Save, and after the loop it points at the row of the real
        // picture.
        ++row;
    }
    // A real picture reads back and draws like the original.
    classAtom* a = Picture(0, 0, 1, 0.5f, m_wide);
    Save(*a);
    auto back = Read(row);
    Target t1(96), t2(96);
    ASSERT_EQ(a->DrawPictureObject(*t1.dc, AtomTarget::Preview, 100), 0);
    // The copy read back draws through the object's own drawing entry.
    bool bIgnoreAll = false;
    ASSERT_EQ(back->DrawMe(*t2.dc, AtomTarget::Preview, 0, 0, 100, bIgnoreAll), 0);
    // The image must differ from an untouched one. Without this check two blank images would also
    // be equal and the next line would prove nothing.
    EXPECT_NE(t2.image, Target(96).image);
    EXPECT_EQ(t1.image, t2.image);
    EXPECT_EQ(Asked(), 0);
}

TEST_F(AtomPictureRowTest, LinkedPicturesAndPicturelessObjectsStoreNoBytes)
{
    classAtom* linked = Picture(0, 0, 1, 1);
    Set(*linked, "m_bPicLinkFile", "True");
    // With the link flag already set, the update stores only the name. The row then has a file
    // name and no bytes, and reading it must not make a private copy.
    linked->PicFileNameUpdate(m_wide, true);
    classAtom* none = Picture(0, 0, 1, 1);
    Save(*linked);
    Save(*none);
    EXPECT_TRUE(StoredBytes(0).isEmpty());
    EXPECT_TRUE(StoredBytes(1).isEmpty());
    auto l = Read(0);
    EXPECT_TRUE(l->GetPicLinkFile());
    EXPECT_EQ(l->GetPicFileName(), m_wide);
    EXPECT_TRUE(l->GetPicTmpFile().isEmpty());
    auto n = Read(1);
    EXPECT_TRUE(n->GetPicTmpFile().isEmpty());
    EXPECT_EQ(Asked(), 0) << "an object that never had a picture has nothing to report";
}

TEST_F(AtomPictureRowTest, APictureThatCannotBeReadBackKeepsItsNameAndReports)
{
    const QString gone = m_dir.filePath("was_here.png");
    struct Row {
        const char* what;
        QString file;
        bool linkedAfter;
    };
    const Row rows[] = {
        {"original still there: shown linked", m_wide, true},
        {"original gone: stays embedded without picture", gone, false},
    };
    int row = 0;
    for (const Row& r : rows) {
        // An embedded row whose picture bytes are missing.
        classAtom* a = Picture(0, 0, 1, 1);
        Set(*a, "m_sPicFileName", r.file);
        Save(*a);
        // Boxes from earlier steps are dropped here, so the count below covers only what reading
        // the row reports.
        m_dialogs.Clear();
        auto back = Read(row++);
        EXPECT_EQ(back->GetPicFileName(), r.file) << r.what;
        // If the named file still exists, the object falls back to using it as a linked picture.
        // If it doesn't, linking would gain nothing and the object stays embedded, with its name
        // kept.
        EXPECT_EQ(back->GetPicLinkFile(), r.linkedAfter) << r.what;
        EXPECT_TRUE(back->GetPicTmpFile().isEmpty()) << r.what;
        // The object is marked changed, and the box names the file, so the loss doesn't go
        // unnoticed.
        EXPECT_TRUE(back->IsDirty()) << r.what;
        ASSERT_EQ(Asked(), 1) << r.what;
        EXPECT_TRUE(Last().text.contains(r.file)) << r.what;
        EXPECT_FALSE(Last().text.contains("SOFTWARE LOGIC WARNING")) << r.what;
    }
}

TEST_F(AtomPictureRowTest, APictureCopyThatCannotBeReadFailsTheRow)
{
    classAtom* a = Picture(0, 0, 1, 1, m_wide);
    // The copy is removed behind the object's back. The object still names it, so saving has to
    // fail with that path instead of writing a row without its picture.
    QFile::remove(a->GetPicTmpFile());
    try {
        Save(*a);
        FAIL() << "the row was written";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.Description().contains(a->GetPicTmpFile()));
    }
    // The error must come before the new row is completed. A row without bytes would later read
    // like a picture that had been lost.
    EXPECT_EQ(Rows(), 0) << "the row is not added";
}

TEST_F(AtomPictureTest, ThePictureDialogOpensOnceAfterPlacing)
{
    classAtom* a = Picture(0, 0, 1, 1);
    // The same name sets the flag when given a value and reads it when called without one. The
    // dialog for a newly placed object opens only while this flag is set.
    a->bFirstPlacement(true);
    m_dialogs.Push(ScriptedDialogService::File(m_wide));
    a->Show_Pic_FileOpen(true);
    EXPECT_EQ(a->GetPicFileName(), m_wide);
    EXPECT_EQ(readFile(a->GetPicTmpFile()), readFile(m_wide));
    EXPECT_FALSE(a->bFirstPlacement());
    // No answer is queued for this call, since no dialog may open: the first call has cleared the
    // placement flag.
    a->Show_Pic_FileOpen(true);
    EXPECT_EQ(Asked(), 1) << "only once after placing";
    m_dialogs.Push(ScriptedDialogService::Cancel());
    // With false the placement flag isn't needed and the dialog opens, as the rising count shows.
    a->Show_Pic_FileOpen(false);
    EXPECT_EQ(Asked(), 2);
    EXPECT_EQ(a->GetPicFileName(), m_wide) << "cancel changes nothing";
    classAtom* box = m_doc.Add(AtomKind::Rectangle);
    box->Show_Pic_FileOpen(false);
    EXPECT_EQ(Asked(), 2) << "only picture objects";
}

TEST_F(AtomPictureTest, ARecordsPictureComesFromItsBinaryColumn)
{
    jet::Database db = jet::Database::Create(m_dir.filePath("source.db"));
    db.CreateTable("Items", {jet::FieldDef{"Photo", jet::DataType::LongBinary}});
    const QByteArray bmp = [&] {
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        quadrants(20, 10, 96).save(&buf, "BMP");
        return b;
    }();
    {
        jet::Recordset rs = db.OpenRecordset("Items", jet::RecordsetType::Dynaset);
        // The first record has 100 foreign bytes in front of the bitmap and the second has none.
        // Both must produce the same file, so the prefix has to be found by its content and not
        // cut off at a fixed length.
        for (const QByteArray& value : {QByteArray(100, '\x07') + bmp, bmp}) {
            rs.AddNew();
            rs.Fields("Photo").AppendChunk(value);
            rs.Update();
        }
    }
    classAtom* a = Picture(0, 0, 1, 0.5f);
    Set(*a, "m_nSVType", QString::number(AtomSource::ExternalData));
    jet::Recordset rs = db.OpenRecordset("Items", jet::RecordsetType::Snapshot);
    QString previous;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The bytes go into a private file first, and the draw below uses that file. Loading the
        // next record replaces it.
        a->EDS_BinaryData(rs.Fields("Photo"));
        ASSERT_FALSE(a->GetEDSBinFile().isEmpty());
        EXPECT_TRUE(Folders::IsInTempFolder(a->GetEDSBinFile()));
        EXPECT_EQ(readFile(a->GetEDSBinFile()), bmp) << "a wrapped bitmap is written from its signature on";
        if (!previous.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(previous)) << "the previous record's file is deleted";
        }
        // The path is remembered so that the next pass can check its deletion. After the loop it
        // still names the file of the last record.
        previous = a->GetEDSBinFile();
        Target t(96);
        ASSERT_EQ(a->DrawPictureObject(*t.dc, AtomTarget::Printer, 100), 0);
        EXPECT_EQ(t.image.pixel(30, 20) & 0xFFFFFF, kPicRed & 0xFFFFFF);
    }
    // The clearing call is told which source is being reset. Objects with another source ignore
    // it, so a reset for prompts must not remove a picture that came from a record.
    a->ClearExternalAtom(AtomSource::Prompt);
    EXPECT_FALSE(a->GetEDSBinFile().isEmpty()) << "another source is left alone";
    a->ClearExternalAtom(AtomSource::ExternalData);
    EXPECT_TRUE(a->GetEDSBinFile().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(previous));
    db.Close();
}

TEST_F(AtomPictureRowTest, AReadPictureSavedAgainKeepsItsBytesOnce)
{
    classAtom* a = Picture(0, 0, 1, 0.5f, m_wide);
    Save(*a);
    auto back = Read(0);
    EXPECT_EQ(back->GetPictureData(), readFile(m_wide));
    // Saved again (and a third time from that): the same bytes, once.
    Save(*back);
    // The object read back has both the bytes and a private copy of them. Saving must store one of
    // the two; appending both would double the length, and again on the next save.
    EXPECT_EQ(StoredBytes(1), readFile(m_wide));
    auto again = Read(1);
    Save(*again);
    EXPECT_EQ(StoredBytes(2), readFile(m_wide));
    EXPECT_EQ(readFile(again->GetPicTmpFile()), readFile(m_wide));
}

TEST_F(AtomPictureRowTest, BytesWithoutATemporaryCopyAreDrawnAndSavedAsTheyAre)
{
    // As a style template or a row whose copy could not be written leaves it.
    classAtom* a = Picture(0, 0, 1, 0.5f);
    // Only the bytes are set here, so the object has neither a file name nor a private copy.
    // Saving must work from the bytes alone.
    a->SetPictureData(readFile(m_wide));
    ASSERT_TRUE(a->GetPicTmpFile().isEmpty());
    Save(*a);
    EXPECT_EQ(StoredBytes(0), readFile(m_wide));
    Target t(96);
    // Drawing needs a file, so the first draw writes the bytes into a private copy. The save after
    // it must still store them a single time.
    ASSERT_EQ(a->DrawPictureObject(*t.dc, AtomTarget::Preview, 100), 0);
    EXPECT_EQ(t.image.pixel(30, 20) & 0xFFFFFF, kPicRed & 0xFFFFFF);
    ASSERT_FALSE(a->GetPicTmpFile().isEmpty()) << "a copy is made for drawing";
    EXPECT_TRUE(Folders::IsInTempFolder(a->GetPicTmpFile()));
    Save(*a);
    EXPECT_EQ(StoredBytes(1), readFile(m_wide));
}

// The thermal drivers' working picture: at the printer's resolution, turned
// with the object, black and white; a picture turned by a rotation code.
TEST_F(AtomPictureTest, ThermalWorkingPictureIsSizedForThePrinter)
{
    // A picture file that records no resolution is taken at 96 dots per inch.
    QImage plain(96, 48, QImage::Format_RGB32);
    plain.fill(Qt::white);
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 48; ++y)
            plain.setPixel(x, y, qRgb(0, 0, 0));
    const QString noDpi = m_dir.filePath(QStringLiteral("nodpi.pcx"));
    // The picture is written in one bit per pixel with its left half black. It has no colours to
    // lose, and its 96 x 48 pixels are exactly 1 x 0.5 inch at the assumed resolution.
    writeFile(noDpi, Pcx::Write1Bit(plain));

    struct Row {
        QString file;
        bool stretch;
        int rotation;
        int w, h;
    };
    // The sizes are inches times 203, rounded: 0.5 gives 101.5 and so 102, 0.4 gives 81 and 0.2
    // gives 41. A quarter turn swaps width and height after the size is known.
    const Row rows[] = {
        {m_wide, true, 0, 203, 102},     // the object's 1 x 0.5 inch box
        {m_wide, false, 0, 81, 41},      // 0.4 x 0.2 inch at its own 100 dpi
        {m_wide, false, 1, 41, 81},      // turned a quarter
        {noDpi, false, 0, 203, 102},     // 1 x 0.5 inch at 96 dpi
    };
    for (const Row& r : rows) {
        classAtom* a = Picture(1.0f, 1.0f, 1.0f, 0.5f, r.file);
        Set(*a, "m_bPicStretch", r.stretch ? "True" : "False");
        Set(*a, "m_nRotation", QString::number(r.rotation));
        ASSERT_EQ(m_ltmgr.Load_leadWork_PicAtom(*a, 203), 0) << r.file.toStdString();
        const QImage& got = m_ltmgr.leadWork().image;
        EXPECT_EQ(got.width(), r.w) << r.file.toStdString() << " " << r.stretch << " " << r.rotation;
        EXPECT_EQ(got.height(), r.h) << r.file.toStdString() << " " << r.stretch << " " << r.rotation;
        EXPECT_TRUE(blackAndWhite(got));
        m_doc.m_atoms.clear();
    }

    // Turned by rotation code as the drivers turn text and the sheet: a quarter, a half, none.
    Imaging::Picture tall;
    ASSERT_EQ(Imaging::Load(m_tall, tall), 0);
    ASSERT_EQ(tall.image.size(), QSize(30, 60));
    // The turns build on each other. Code 1 swaps 30 x 60 to 60 x 30; code 2 and code 4 leave the
    // size as it is, the one because a half turn keeps the sides and the other because it doesn't
    // turn at all.
    EXPECT_EQ(classLTMgr::RotatePicture(tall, 1), 0);
    EXPECT_EQ(tall.image.size(), QSize(60, 30));
    EXPECT_EQ(classLTMgr::RotatePicture(tall, 2), 0);
    EXPECT_EQ(tall.image.size(), QSize(60, 30));
    EXPECT_EQ(classLTMgr::RotatePicture(tall, 4), 0);
    EXPECT_EQ(tall.image.size(), QSize(60, 30));
    // Halftoning a picture of its own.
    QImage grey(20, 20, QImage::Format_RGB32);
    // The grey is neither black nor white in any pixel, so the check afterwards can hold only if
    // the halftoning really changed the image that was passed in.
    grey.fill(qRgb(128, 128, 128));
    EXPECT_EQ(m_ltmgr.GrayizeMe(grey), 0);
    EXPECT_TRUE(blackAndWhite(grey));
    // The loop above had filled the working picture. It is empty after this call, so the halftoned
    // result is found in the caller's image and nowhere else.
    EXPECT_TRUE(m_ltmgr.leadWork().IsNull());
}

// A picture a thermal printer cannot get (a file that does not decode) is reported in an error
// box where it failed, not only traced; the driver gets the error's number.
TEST_F(AtomPictureTest, AThermalPictureThatCannotBeLoadedIsReported)
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.png"));
    writeFile(broken, QByteArray("not a picture at all"));
    // Embedding accepts the broken file without decoding it. The failure therefore shows up only
    // when the working picture is loaded.
    classAtom* a = Picture(0, 0, 1, 0.5f, broken);
    Set(*a, "m_bPicStretch", "True");
    m_dialogs.Clear();
    EXPECT_NE(m_ltmgr.Load_leadWork_PicAtom(*a, 203), 0);
    ASSERT_GE(m_dialogs.Questions().size(), 1);
    // The box names the operation that failed. The check looks at the last box and allows others
    // before it.
    EXPECT_TRUE(m_dialogs.LastQuestion().text.contains(QStringLiteral("Load_leadWork_PicAtom()")))
        << m_dialogs.LastQuestion().text.toStdString();
}

// A picture file for a thermal printer: loaded again on every call under its object number,
// sized to inches at the printer's resolution and halftoned; a resolution of 0 or less (the
// sheet as one image) keeps the picture's own size and colours. It is then written as a 1-bit
// PCX file, and stays in the working picture for a second save.
TEST_F(AtomPictureTest, APictureFileIsPreparedForAThermalPrinterAndSavedAsOneBitPcx)
{
    struct Row {
        int32_t res;
        QSize size;
        bool halftoned;
    };
    // At 203 dots per inch, 1.0 x 0.5 inch gives 203 x 102 dots, and at 300 it gives 300 x 150.
    // For 0 and -99 the width and height arguments have no effect, and the picture stays 40 x 20
    // in colour.
    const Row rows[] = {{203, QSize(203, 102), true}, {300, QSize(300, 150), true}, {0, QSize(40, 20), false},
                        {-99, QSize(40, 20), false}};
    for (const Row& r : rows) {
        // The counter is read before two equal calls and must rise by two. A cached picture would
        // be wrong here, as the file behind the same name may have changed between the calls.
        const int32_t loads = m_ltmgr.LoadCount();
        ASSERT_EQ(m_ltmgr.Load_leadWork_FromFile(m_wide, 7, 1.0f, 0.5f, r.res), 0) << r.res;
        ASSERT_EQ(m_ltmgr.Load_leadWork_FromFile(m_wide, 7, 1.0f, 0.5f, r.res), 0) << r.res;
        EXPECT_EQ(m_ltmgr.LoadCount(), loads + 2) << "the same file is decoded on each call";
        EXPECT_EQ(m_ltmgr.AtomFile(7), m_wide);
        const QImage got = m_ltmgr.leadWork().image;
        EXPECT_EQ(got.size(), r.size) << r.res;
        EXPECT_EQ(blackAndWhite(got), r.halftoned) << r.res;
        if (!r.halftoned) {
            EXPECT_EQ(got.pixel(0, 0), kPicRed);
        }
    }

    const QString pcx = m_dir.filePath(QStringLiteral("out.pcx"));
    ASSERT_EQ(m_ltmgr.Load_leadWork_FromFile(m_wide, 0, 1.0f, 0.5f, 203), 0);
    ASSERT_EQ(m_ltmgr.SavePCX_leadWork(pcx), 0);
    const QByteArray first = readFile(pcx);
    // A PCX file begins with a header of 128 bytes, so anything longer has picture data. Byte 0 is
    // the format's mark, 10, and byte 3 is the number of bits per pixel.
    ASSERT_GT(first.size(), 128);
    EXPECT_EQ(uint8_t(first[0]), 10);
    EXPECT_EQ(uint8_t(first[3]), 1) << "one bit per pixel";
    QImage back;
    ASSERT_TRUE(Pcx::Read(first, back));
    EXPECT_EQ(back.size(), QSize(203, 102));
    EXPECT_FALSE(m_ltmgr.leadWork().IsNull()) << "the working picture stays after the save";
    // The file is deleted first, so the second save has to write it again from the working
    // picture. Equal bytes then show that the first save left that picture unchanged.
    ASSERT_TRUE(QFile::remove(pcx));
    ASSERT_EQ(m_ltmgr.SavePCX_leadWork(pcx), 0);
    EXPECT_EQ(readFile(pcx), first);

    // Nothing to save, or a file that cannot be written: the imaging error comes back.
    EXPECT_NE(m_ltmgr.SavePCX_leadWork(m_dir.filePath(QStringLiteral("no/such/folder/x.pcx"))), 0);
    // After clearing there is nothing to save, and the exact error is expected. For the folder
    // that doesn't exist, one line earlier, any number other than 0 will do.
    m_ltmgr.leadWork().Clear();
    EXPECT_EQ(m_ltmgr.SavePCX_leadWork(pcx), int16_t(Imaging::kErrNoImage));

    // A file that does not decode is reported in an error box under the operation's name.
    const QString broken = m_dir.filePath(QStringLiteral("broken.png"));
    writeFile(broken, QByteArray("not a picture at all"));
    m_dialogs.Clear();
    EXPECT_NE(m_ltmgr.Load_leadWork_FromFile(broken, 9, 1.0f, 1.0f, 203), 0);
    ASSERT_GE(m_dialogs.Questions().size(), 1);
    EXPECT_TRUE(m_dialogs.LastQuestion().text.contains(QStringLiteral("Load_leadWork_FromFile()")))
        << m_dialogs.LastQuestion().text.toStdString();
}

// While tracing, each working picture operation logs its start, the file it got and its failures.
TEST_F(AtomPictureTest, ThermalPicturePreparationIsTraced)
{
    classAtom* a = Picture(0, 0, 1, 0.5f, m_wide);
    Set(*a, "m_bPicStretch", "True");
    QString sDrawn;
    const QString pcx = m_dir.filePath(QStringLiteral("t.pcx"));
    // The lambda performs the operations while tracing is on, and the collected text comes back as
    // a result. A failing ASSERT inside leaves only the lambda, so the checks below still run on
    // whatever was logged.
    const QString text = TestTrace::While([&] {
        ASSERT_EQ(m_ltmgr.Load_leadWork_PicAtom(*a, 203), 0);
        ASSERT_EQ(m_ltmgr.Load_leadWork_FromFile(m_wide, 0, 1.5f, 0.25f, 203), 0);
        ASSERT_EQ(m_ltmgr.SavePCX_leadWork(pcx), 0);
        // The cleared working picture and the empty image below provoke two failures, because
        // their trace lines carry the error number and are expected at the end of the list.
        m_ltmgr.leadWork().Clear();
        EXPECT_NE(m_ltmgr.SavePCX_leadWork(pcx), 0);
        QImage none;
        EXPECT_NE(m_ltmgr.GrayizeMe(none), 0);
    });
    const QString pre = QStringLiteral("classLTMgr::");
    qsizetype at = 0;
    // Other lines may stand between the listed ones, but their order is fixed. The entry for the
    // file returned stops before the path, since the name of the private copy changes from run to
    // run.
    for (const QString& line :
         {pre + QStringLiteral("Load_leadWork_PicAtom() Begin, AtomName=") + a->GetName() + u'\n',
          QStringLiteral(" - Load_leadWork_PicAtom() GimmeDrawTimePicFile() returned '"),
          pre + QStringLiteral("Grayize() Begin\n"),
          pre + QStringLiteral("Load_leadWork_FromFile() Begin, PicFile=") + m_wide +
              QStringLiteral(" AtomID=0 Width=1.5 Height=0.25 Res=203\n"),
          pre + QStringLiteral("Grayize() Begin\n"), pre + QStringLiteral("SavePCX_leadWork() Begin, File=") + pcx + u'\n',
          pre + QStringLiteral("SavePCX_leadWork() filename='") + pcx +
              QStringLiteral("' returned error = ") + QString::number(Imaging::kErrNoImage) + u'\n',
          pre + QStringLiteral("GrayizeMe - nonzero return:  ") + QString::number(Imaging::kErrNoImage) + u'\n'}) {
        const qsizetype next = text.indexOf(line, at);
        ASSERT_GE(next, 0) << line.toStdString() << "\n" << text.toStdString();
        // The search continues one character after the last match. The two identical Grayize lines
        // therefore need two separate entries in the trace, one for each load.
        at = next + 1;
    }
}

}
