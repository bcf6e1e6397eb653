// Barcode image export: names, formats by extension, image size and resolution, and every
// format read back by real decoders (ZXingReader, dmtxread; EPS through Ghostscript, WMF
// through libwmf).

#include "DesignSurfaceFixture.h"

#include "tests/common/ToolCheck.h"
#include "design/classGraphics.h"
#include "design/ui/frmSaveAsGraphic.h"
#include "core/AppState.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Folders.h"

#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Searches the PATH only and starts nothing, so a test can call it before it writes any file.
bool HaveTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

// Runs a tool; its standard output, or a null text when it failed to run or finish.
QString RunTool(const QString& program, const QStringList& args)
{
    // The exit code is not looked at: a decoder that ran but found no symbol still hands back
    // whatever it printed. Callers therefore judge the text, or the file the tool should have
    // written, and never a status.
    QProcess p;
    p.start(program, args);
    // The wait is in milliseconds, two minutes in all. A program that could not be started makes
    // waitForFinished return false as well, so it ends here too.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Both decoders may print more than the value alone, so their result is searched for the expected
// text, not compared with it. A null text from a failed run contains no value and so counts as not
// decoded.
QString ZXing(const QString& file) { return RunTool(QStringLiteral("ZXingReader"), {QStringLiteral("-1"), file}); }
QString Dmtx(const QString& file) { return RunTool(QStringLiteral("dmtxread"), {QStringLiteral("-n"), file}); }

// A script in place of the export dialog: the choices it gives, the messages it got.
class ScriptedExportDialog : public IExportImageDialog {
public:
    // The request is recorded before the script is consulted, so requests also counts a call that
    // ends in a cancel. An exhausted script answers false and leaves c as it came, which keeps a
    // caller that asks again after an error from looping forever.
    bool Run(const ExportImageRequest& r, ExportImageChoice& c) override
    {
        requests.push_back(r);
        if (choices.empty())
            return false;
        c = choices.front();
        choices.erase(choices.begin());
        return true;
    }
    void Message(const QString& s) override { messages << s; }
    // Used from the front, one for each call of Run, and removed as they are used.
    std::vector<ExportImageChoice> choices;
    std::vector<ExportImageRequest> requests;
    QStringList messages;
};

// Points VELTRANE_HOME at a temporary folder for the length of one test and writes the images into
// a second one. Both folders belong to the fixture object and are deleted with it.
class ImageExportTest : public DesignTest {
protected:
    void SetUp() override
    {
        DesignTest::SetUp();
        // Read before the next line overwrites it; TearDown has no other source for the old value.
        m_oldHome = qgetenv("VELTRANE_HOME");
        qputenv("VELTRANE_HOME", m_home.path().toUtf8());
    }
    void TearDown() override
    {
        // Back to the process's own data folder: the tests after this one never reach the user's.
        qputenv("VELTRANE_HOME", m_oldHome);
        DesignTest::TearDown();
    }
    // Adds a barcode object spanning (0.5, 0.5) to (2.5, 1.5) and fills its members through their
    // text form, so numbers are passed as strings.
    classAtom* Barcode(int16_t nSym, const QString& value)
    {
        classAtom* a = Add(AtomKind::Devezor, 0.5f, 0.5f, 2.5f, 1.5f);
        Set(*a, "m_nBcSym", QString::number(nSym));
        Set(*a, "m_sSValue", value);
        Set(*a, "m_nBcCapAlign", "0");
        return a;
    }
    static void Set(classAtom& a, const char* sMember, const QString& sValue)
    {
        // The result of FindMember is dereferenced at once, so sMember must be the exact name of
        // an existing member.
        a.StoreMemberText(*classAtom::FindMember(sMember), sValue);
    }
    QString Path(const QString& name) const { return m_out.filePath(name); }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QTemporaryDir m_outDir;
    // Built from m_outDir, which must stay declared above it: members are initialised in the order
    // of their declaration.
    QDir m_out{m_outDir.path()};
};

TEST(ImageExportNames, ExtensionsNamesAndSizes)
{
    classGraphics g;
    struct Case {
        const char* path;
        bool ok;
        int16_t format;
    };
    // The match ignores case but takes only the listed spellings, so "jpeg" is refused although
    // "JPG" passes. A dot in a folder name does not count as an extension, and neither does a name
    // ending in a dot.
    const Case cases[] = {
        {"/x/code.tiff", true, classGraphics::kTif}, {"/x/CODE.Tif", true, classGraphics::kTif},
        {"code.bmp", true, classGraphics::kBmp},     {"code.JPG", true, classGraphics::kJpg},
        {"code.png", true, classGraphics::kPng},     {"code.eps", true, classGraphics::kEps},
        {"code.wmf", true, classGraphics::kWmf},     {"code.jpeg", false, 0},
        {"/some.dir/code", false, 0},                {"code.", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.fnbFormatFromExtension(QString::fromLatin1(c.path)), c.ok) << c.path;
        // The format is compared only after an accepted name. All rows share g, and nothing is
        // expected of Format() after a refusal.
        if (c.ok) {
            EXPECT_EQ(g.Format(), c.format) << c.path;
        }
    }
    // The text after the last dot is the extension; a name without a dot comes back whole, and is
    // then no known format.
    EXPECT_EQ(classGraphics::fnGetExtension(QStringLiteral("a.b.png")), "png");
    EXPECT_EQ(classGraphics::fnGetExtension(QStringLiteral("name")), "name");
    // Ten separators sit between eleven letters, and just the letters remain. The dot is stripped
    // too, so this is for a bare name and not for one that already carries its extension.
    EXPECT_EQ(classGraphics::fnStripFileNameChars(QStringLiteral("a\\b/c:d*e?f<g>h,i|j.k")), "abcdefghijk");
    EXPECT_EQ(classGraphics::DefaultFileName(QStringLiteral("/labels/Shipping.lab"), {}, QStringLiteral("Devezor1")),
              "Shipping_Devezor1");
    // A group name of blanks counts as none, so the object's own name is used, without its dot and
    // colon. A real group name, as in the next call, takes the place of the object's name.
    EXPECT_EQ(classGraphics::DefaultFileName(QStringLiteral("/labels/Shipping.lab"), QStringLiteral("  "),
                                             QStringLiteral("Bar.Code:1")),
              "Shipping_BarCode1");
    EXPECT_EQ(classGraphics::DefaultFileName(QStringLiteral("/labels/Shipping.lab"), QStringLiteral("Group"),
                                             QStringLiteral("Kid")),
              "Shipping_Group");
    // A label never saved offers the object's name.
    EXPECT_EQ(classGraphics::DefaultFileName(QString(), {}, QStringLiteral("Devezor1")), "Devezor1");
    // Sizes go in as thousandths of an inch, and 0.1 inch of margin is added on each side. At 300
    // dots per inch, 2000 gives 600 + 2 x 30 = 660 and 1000 gives 300 + 60 = 360. The second call
    // shows that each axis uses its own resolution: 1200 + 120 = 1320 across and 150 + 30 = 180
    // down.
    EXPECT_EQ(classGraphics::ImageSize(2000, 1000, 300, 300), QSize(660, 360));
    EXPECT_EQ(classGraphics::ImageSize(2000, 1000, 600, 150), QSize(1320, 180));
}

TEST_F(ImageExportTest, EveryFormatReadsBackWithItsSizeResolutionAndValue)
{
    // All four tools are checked before any work, so the test runs whole or not at all.
    if (!HaveTool("ZXingReader") || !HaveTool("dmtxread") || !HaveTool("gs") || !HaveTool("wmf2gd"))
        SKIP_OR_FAIL_IN_CI("ZXingReader, dmtxread, gs or wmf2gd is not installed");
    struct Sample {
        int16_t sym;
        const char* value;
        bool twoD;
    };
    // The flag picks the decoder: linear symbols go to ZXingReader, two-dimensional ones to
    // dmtxread.
    const Sample samples[] = {{6, "VELTRANE-26", false}, {14, "Export 2D 26", true}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.sym);
        classAtom* bc = Barcode(s.sym, QString::fromLatin1(s.value));
        Set(*bc, "m_fBcBarWidth", "0.01");
        classGraphics g;
        // Prepare has to succeed first, because the expected size below is computed from the
        // records it leaves in g. Zero means success, as it does for SaveToFile.
        ASSERT_EQ(g.Prepare(*bc), 0);
        const QSize size = classGraphics::ImageSize(g.Records().rec.fDrawnWidth, g.Records().rec.fDrawnHeight, 300, 300);
        const auto decode = [&](const QString& file) {
            // ZXingReader reads no TIFF: the TIFF is read back by Qt's reader and handed on as PNG.
            QString read = file;
            if (!s.twoD && file.endsWith(QStringLiteral(".tif"))) {
                // The suffix is appended, giving code6.tif.png, so the exported code6.png stays
                // untouched for the pixel check further down.
                read = file + QStringLiteral(".png");
                QImage(file).save(read);
            }
            const QString out = s.twoD ? Dmtx(read) : ZXing(read);
            return out.contains(QString::fromLatin1(s.value));
        };
        for (const char* ext : {"png", "bmp", "tif", "jpg"}) {
            const QString file = Path(QStringLiteral("code%1.").arg(s.sym) + QString::fromLatin1(ext));
            // This call is more than a check: it also sets the format in g, and SaveToFile has no
            // parameter for it. It must come before every save.
            ASSERT_TRUE(g.fnbFormatFromExtension(file));
            ASSERT_EQ(g.SaveToFile(file, 300, 300), 0) << ext;
            // A reader object is used instead of loading a QImage directly because it can say why
            // reading failed.
            QImageReader reader(file);
            const QImage img = reader.read();
            ASSERT_FALSE(img.isNull()) << ext << " " << reader.errorString().toStdString();
            EXPECT_EQ(img.size(), size) << ext;
            // Qt keeps the resolution as whole dots per metre. 300 dots per inch become 11811,
            // which times 0.0254 is 299.9994, hence the tolerance.
            EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 300.0, 1.0) << ext;
            EXPECT_NEAR(img.dotsPerMeterY() * 0.0254, 300.0, 1.0) << ext;
            EXPECT_TRUE(decode(file)) << ext;
        }
        // The symbol starts 0.1 inch in: at pixel 30 from the left and the top.
        const QImage png(Path(QStringLiteral("code%1.png").arg(s.sym)));
        // Starting at the full width and height makes a blank picture fail the upper limits below,
        // since no dark pixel would ever lower them.
        int firstX = png.width(), firstY = png.height();
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                if (qGray(png.pixel(x, y)) < 128) {
                    // The two minima are independent: the leftmost and the topmost dark pixel need
                    // not be the same one.
                    firstX = std::min(firstX, x);
                    firstY = std::min(firstY, y);
                }
        EXPECT_GE(firstX, 30);
        EXPECT_GE(firstY, 30);
        // The upper limits leave 30 pixels, another 0.1 inch, for space between the margin and the
        // first dark pixel.
        EXPECT_LE(firstX, 60);
        EXPECT_LE(firstY, 60);

        const QString eps = Path(QStringLiteral("code%1.eps").arg(s.sym));
        ASSERT_TRUE(g.fnbFormatFromExtension(eps));
        ASSERT_EQ(g.SaveToFile(eps, 300, 300), 0);
        const QString epsPng = Path(QStringLiteral("eps%1.png").arg(s.sym));
        // EPSCrop makes the page as large as the drawing's bounding box, and 300 dots per inch
        // matches the export, so the pixel sizes can be compared. BATCH and NOPAUSE let
        // Ghostscript end by itself instead of waiting for input until the timeout.
        RunTool(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                   QStringLiteral("-dNOPAUSE"), QStringLiteral("-dEPSCrop"),
                                   QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r300"),
                                   QStringLiteral("-sOutputFile=") + epsPng, eps});
        // Four pixels are just under one PostScript point, which is 300 / 72 = 4.17 pixels here.
        // If Ghostscript wrote nothing, the image is null, its width is 0 and the check fails.
        EXPECT_NEAR(QImage(epsPng).width(), size.width(), 4);
        EXPECT_NEAR(QImage(epsPng).height(), size.height(), 4);
        EXPECT_TRUE(decode(epsPng)) << "eps";

        const QString wmf = Path(QStringLiteral("code%1.wmf").arg(s.sym));
        ASSERT_TRUE(g.fnbFormatFromExtension(wmf));
        ASSERT_EQ(g.SaveToFile(wmf, 300, 300), 0);
        const QString wmfPng = Path(QStringLiteral("wmf%1.png").arg(s.sym));
        // The converter scales the drawing to fit the given limits and keeps its proportions. The
        // resulting size would thus say little about the file, so only the decoded value is
        // checked.
        RunTool(QStringLiteral("wmf2gd"),
                {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("--maxwidth=%1").arg(size.width()),
                 QStringLiteral("--maxheight=%1").arg(size.height()), QStringLiteral("--maxpect"),
                 QStringLiteral("-o"), wmfPng, wmf});
        const QImage fromWmf(wmfPng);
        ASSERT_FALSE(fromWmf.isNull()) << "wmf";
        EXPECT_TRUE(decode(wmfPng)) << "wmf";
    }
}

TEST_F(ImageExportTest, TheExportAsksChecksAndWrites)
{
    classAtom* bc = Barcode(6, QStringLiteral("ABC-123"));
    // SaveDevezor is given no object, so the barcode has to be selected beforehand.
    bc->SelectMe(true, 2);
    ScriptedExportDialog dlg;
    // A name without a known extension is refused, a folder that does not exist fails the
    // save; both show their message and the dialog comes back; then it is written.
    dlg.choices.push_back({Path(QStringLiteral("code.jpeg")), 300, 300});
    dlg.choices.push_back({Path(QStringLiteral("missing/code.png")), 300, 300});
    // A resolution other than the 300 of the failed attempts, so the check on the written file
    // proves that this last choice was used.
    dlg.choices.push_back({Path(QStringLiteral("code.png")), 200, 200});
    classGraphics g;
    // The result is 0 although two attempts failed on the way: those were reported through the
    // dialog's messages.
    EXPECT_EQ(g.SaveDevezor(dlg), 0);
    ASSERT_EQ(dlg.messages.size(), 2);
    EXPECT_EQ(dlg.messages[0],
              "The file extension entered is not supported.  Please remove the extension and try again.");
    // Only the fixed beginning is compared, as the rest depends on the cause of the failure.
    EXPECT_TRUE(dlg.messages[1].startsWith(
        QStringLiteral("The application has encountered an error trying to save the image: : ")));
    // One request for each scripted choice. A fourth would mean that the dialog came back after
    // the successful save.
    ASSERT_EQ(dlg.requests.size(), 3u);
    EXPECT_EQ(dlg.requests[0].sSymbology, "Code 128");
    EXPECT_EQ(dlg.requests[0].sValue, "ABC-123");
    EXPECT_TRUE(dlg.requests[0].sFileName.endsWith(QStringLiteral("/Images/") + bc->GetName()));
    // The folder offered in the request exists by now, so accepting the proposed name would not
    // fail for want of it.
    EXPECT_TRUE(QDir(Folders::DataFolder() + QStringLiteral("/Images")).exists());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("code.jpeg"))));
    const QImage img(Path(QStringLiteral("code.png")));
    ASSERT_FALSE(img.isNull());
    EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 200.0, 1.0);

    // An empty value is refused with a message and nothing is asked.
    Set(*bc, "m_sSValue", QString());
    ScriptedExportDialog empty;
    // The barcode is still selected from above, so it is the empty value that stops the export.
    // The result is 0 here as well.
    EXPECT_EQ(g.SaveDevezor(empty), 0);
    EXPECT_TRUE(empty.requests.empty());
    EXPECT_EQ(empty.messages.size(), 1);
}


// The export dialog's resolution check: 72 to 1800 as typed, in the unit the boxes show (dots
// per centimetre outside locale 1033); the horizontal box is checked first.
TEST(ImageExportDialog, ResolutionLimitsHoldForTheNumberAsTyped)
{
    // Declared before the scoped object that holds its address, so it is destroyed after it.
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    const QString horizontal = QStringLiteral("The horizontal resolution must be a numeric value between 72 and 1800");
    const QString vertical = QStringLiteral("The vertical resolution must be a numeric value between 72 and 1800");
    struct Row {
        int32_t lcid;
        const char* x;
        const char* y;
        QString message;   // empty: accepted
    };
    // The limits apply to the typed number without conversion: 118.1102 dots per centimetre are
    // 300 per inch, yet it is the 118.1102 that must lie between 72 and 1800. Both limits
    // themselves are accepted.
    const Row rows[] = {
        {1033, "72", "1800", {}},
        {1033, "71.9", "300", horizontal},
        {1033, "300", "1800.5", vertical},
        {1033, "abc", "300", horizontal},
        {1033, "", "300", horizontal},
        {1031, "118.1102", "118.1102", {}},
        {1031, "50", "300", horizontal},          // 127 dots per inch, but 50 as typed
        {1031, "300", "1000", {}},                // 2540 dots per inch, 1000 as typed
        {1031, "72", "1800.5", vertical},
    };
    for (const Row& r : rows) {
        // Set before the dialog is created, so the whole life of the dialog falls under the row's
        // locale.
        g_lUserLCID = r.lcid;
        // Without this, questions from earlier rows would upset the count and the check that
        // accepted rows ask nothing.
        dialogs.Clear();
        frmSaveAsGraphic dlg;
        dlg.editXres->setText(QString::fromLatin1(r.x));
        dlg.editYres->setText(QString::fromLatin1(r.y));
        const std::string row = std::to_string(r.lcid) + " " + r.x + " x " + r.y;
        EXPECT_EQ(dlg.fnbResolutionOK(), r.message.isEmpty()) << row;
        // An accepted row has no last question to look at, so it ends here.
        if (r.message.isEmpty()) {
            EXPECT_TRUE(dialogs.Questions().isEmpty()) << row;
            continue;
        }
        ASSERT_EQ(dialogs.Questions().size(), 1) << row;
        EXPECT_EQ(dialogs.LastQuestion().text, r.message) << row;
        EXPECT_EQ(dialogs.LastQuestion().title, "Resolution Error") << row;
        EXPECT_EQ(dialogs.LastQuestion().icon, int(Vb::vbInformation)) << row;
    }
}

}
