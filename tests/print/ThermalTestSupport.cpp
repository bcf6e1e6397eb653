/*
 * Builds label objects in code, prints them through a real thermal driver with scripted services
 * around it, and prepares the output for comparison. The object makers produce atoms that Add puts
 * in a DriverFixture's bucket, and Print runs a job over that bucket. ExpectGolden and TraceOn
 * then let a test check the stream or the trace as lines. The bag lists and the trace pointer
 * belong to the whole process, so the fixture and TraceOn install their own on construction and
 * take them out again on destruction.
 */
#include "ThermalTestSupport.h"

#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "print/PrintingSetup.h"
#include "printers/classNWPPBagList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace thermaltest {

bool HavePcxtoppm()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("pcxtoppm")).isEmpty())
        return true;
    // ADD_FAILURE records the failure and carries on, so the caller still gets false.
    if (qEnvironmentVariable("CI") == QLatin1String("true"))
        ADD_FAILURE() << "pcxtoppm is not installed";
    return false;
}

QImage DecodePcx(const QByteArray& pcx)
{
    QProcess p;
    p.start(QStringLiteral("pcxtoppm"), {});
    if (!p.waitForStarted())
        return {};
    p.write(pcx);
    // Gives pcxtoppm its end of input; otherwise it could go on waiting for bytes until the
    // 30-second limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QImage img;
    // Output that is not a readable PPM leaves img null, so one null test covers this and a failed
    // run.
    img.loadFromData(p.readAllStandardOutput(), "PPM");
    return img;
}

std::shared_ptr<classAtom> Make(int16_t nKind, float x1, float y1, float x2, float y2)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(nKind, x1, y1, x2, y2, false);
    return a;
}

void Set(classAtom& a, const char* member, const QString& value)
{
    const AtomMemberInfo* m = classAtom::FindMember(member);
    // ASSERT_NE returns from Set alone: an unknown name marks the test failed, but the caller
    // continues with the member unset.
    ASSERT_NE(m, nullptr) << member;
    a.StoreMemberText(*m, value);
}

std::shared_ptr<classAtom> Barcode(int16_t nSym, float x1, float y1, float x2, float y2, const QString& value)
{
    auto a = Make(AtomKind::Devezor, x1, y1, x2, y2);
    Set(*a, "m_nBcSym", QString::number(nSym));
    Set(*a, "m_nBcCapAlign", QStringLiteral("0"));
    Set(*a, "m_sSValue", value);
    return a;
}

std::shared_ptr<classAtom> Text(const QString& sValue, float x1, float y1, float x2, float y2)
{
    auto a = Make(AtomKind::Text, x1, y1, x2, y2);
    a->SetSValue(sValue, false, false);
    return a;
}

std::shared_ptr<classAtom> Serial(int32_t nTo, float x1, float y1, float x2, float y2)
{
    auto a = Make(AtomKind::Text, x1, y1, x2, y2);
    // The kind is the same as a fixed text's; the value source set here is what makes it a serial
    // number.
    a->SetSVType(AtomSource::SerialNumeric);
    a->SetSerialNumericParms(0, 1, nTo, false, 1, QString(), false, QString(), false);
    return a;
}

std::shared_ptr<classAtom> Picture(const QString& sFile, float x1, float y1, float x2, float y2)
{
    auto a = Make(AtomKind::Picture, x1, y1, x2, y2);
    Set(*a, "m_sPicFileName", sFile);
    Set(*a, "m_bPicStretch", "True");
    Set(*a, "m_bPicLinkFile", "True");
    return a;
}

void SetBars(classAtom& a, const char* sWidth, const char* sHeight, const char* sRatio)
{
    Set(a, "m_fBcBarWidth", QString::fromLatin1(sWidth));
    Set(a, "m_fBcBarHeight", QString::fromLatin1(sHeight));
    // Without a ratio the object keeps the one it has. In tenths, "20" stands for 2.0 to 1.
    if (sRatio)
        Set(a, "m_nBcRatio", QString::fromLatin1(sRatio));
}

std::string ErrorDescriptions(const char* sLang)
{
    // Each entry brings its line end in front, so a blank line follows the heading and the text
    // ends without a line end.
    return std::string("\t") + sLang + " Printer Error Descriptions :\r\n"
           "\r\nERR01 = Syntax Error"
           "\r\nERR02 = Object exceeds image buffer border"
           "\r\nERR03 = Data length error"
           "\r\nERR04 = Insufficient memory"
           "\r\nERR05 = Memory configuration error"
           "\r\nERR06 = RS232 Error"
           "\r\nERR07 = Paper or ribbon empty"
           "\r\nERR08 = Form, PCX, or external font name duplicate"
           "\r\nERR09 = Form, PCX, or external font not found"
           "\r\nERR16 = Not in data entry mode"
           "\r\nERR50 = Does not fit in area specified"
           "\r\nERR51 = Data length too long";
}

// The quotes are part of the search, so the object numbered 1 does not match inside "ID12". The
// lines are changed in place.
void NameGraphics(QStringList& lines, const classAtomCol& bucket)
{
    for (classAtom* a : bucket.AtomList())
        for (QString& l : lines)
            l.replace("\"ID" + QString::number(a->GetAtomID()) + "\"", "\"" + a->GetName() + "\"");
}

void ExpectGolden(const QStringList& lines, const QString& sPath, bool bIgnoreBlank)
{
    if (qEnvironmentVariableIsSet("VELTRANE_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(sPath).path());
        QFile f(sPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join('\n').toUtf8() + '\n');
    }
    // The writing QFile has gone out of scope and closed its file by now, so this one reads the
    // complete text. A run that writes the golden file is compared with it too.
    QFile f(sPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "golden stream missing: run with VELTRANE_WRITE_GOLDEN=1";
    QStringList want = QString::fromUtf8(f.readAll()).split('\n');
    // "A\nB\n" splits into A, B and an empty string. Just one is removed, so a real blank line at
    // the end still counts.
    if (!want.isEmpty() && want.last().isEmpty())
        want.removeLast();   // the file's last line end
    QStringList got = lines;
    if (bIgnoreBlank) {
        want.removeAll(QString());
        got.removeAll(QString());
    }
    EXPECT_EQ(got.join('\n').toStdString(), want.join('\n').toStdString());
}

DriverFixture::DriverFixture(int16_t nLanguage, const std::function<void()>& registerDriver, const QString& sPort,
                             const QString& sPrinterName)
    : nClassID(nLanguage)
{
    // The lists go in before the driver is registered and the printer made, so both start with the
    // fixture's own lists in place.
    ProgramObjects::Objects& o = ProgramObjects::All();
    auto mem = std::make_shared<classNWPPBagList>();
    mem->SetUseHardDisk(false);
    o.g_PBagListMem.object = mem;
    o.g_PBagList.object = std::make_shared<classNWPPBagList>();
    registerDriver();
    // The options are shared by all printers, so values left by an earlier test would otherwise
    // carry into this one.
    classPrinterMDI::AppOptions() = PrinterAppOptions{};
    print.drawer = PrintingSetup::DrawOnCanvas;
    printer = std::make_unique<classPrinterMDI>();
    // A temporary printer carries the name, port, type and language, and EquateMeTo passes them to
    // the fixture's printer. The driver is asked for only after that.
    classPrinterMDI src;
    src.SetPrinterName(sPrinterName);
    src.SetPrinterLoc(sPort);
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(nLanguage);
    printer->EquateMeTo(src);
    driver = printer->ActiveSlave();
    // A constructor cannot use a fatal assertion, so a missing driver is recorded as a failure and
    // the pointer stays null.
    EXPECT_NE(driver, nullptr);
}

DriverFixture::~DriverFixture()
{
    // Members are destroyed after this body has run, so without the explicit reset the printer
    // would outlive the bag lists removed below.
    printer.reset();
    ProgramObjects::Objects& o = ProgramObjects::All();
    o.g_PBagList.object.reset();
    o.g_PBagListMem.object.reset();
}

int16_t DriverFixture::Print(int nSheets, int16_t nCopies, int16_t nBlanks)
{
    // Captured by value, because the function stays in print.copies after this call returns, until
    // the next Print replaces it.
    print.copies = [nCopies](int16_t, int16_t) { return nCopies; };
    return PrintSheets(*printer, nSheets, nBlanks, &bucket, true);
}

void DriverFixture::SpoolThroughRawQueue(const QString& sUri, const QString& sPrefix)
{
    // Call this before Print. The queue, the catalogue and the printer all get the same URI, which
    // ties the printer's port to the new queue.
    catalogue.spoolPort = sUri;
    catalogue.spoolName = queues.Add(sUri, sPrefix);
    printer->SetPrinterLoc(sUri);
}

std::pair<std::shared_ptr<classAtom>, std::shared_ptr<classAtom>> DriverFixture::AddTexts()
{
    auto fixed = Text(QStringLiteral("Fixed text"), 0.3f, 0.3f, 2.0f, 0.6f);
    Add(fixed);
    auto serial = Serial(1000, 2.0f, 0.3f, 2.9f, 0.6f);
    Add(serial);
    return {fixed, serial};
}

std::shared_ptr<classAtom> DriverFixture::AddMaxiCode()
{
    auto maxi = Barcode(13, 2.0f, 1.9f, 3.1f, 2.9f, "MaxiCode data");
    Set(*maxi, "m_nBcMaxiMode", "2");
    Add(maxi);
    // Each proton is tied to its MaxiCode by the parent's name and gets a name of its own, ending
    // in _P1 to _P3. The third alone gets a value here.
    for (int16_t id : {int16_t(1), int16_t(2), int16_t(3)}) {
        auto proton = std::make_shared<classAtom>();
        proton->Init_ProtonID(id, maxi->GetName());
        Set(*proton, "m_sName", maxi->GetName() + QStringLiteral("_P%1").arg(id));
        if (id == 3)
            Set(*proton, "m_sSValue", "068100000");
        Add(proton);
    }
    return maxi;
}

std::shared_ptr<classAtom> DriverFixture::AddLogo()
{
    // 40 by 20 pixels in a box of 0.4 by 0.2 inch make 100 pixels an inch, so the black bar is 0.3
    // by 0.1 inch with its corner at (2.05, 2.55).
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::white);
    // The temporary painter is destroyed at the end of this statement, which finishes the painting
    // before the image is saved.
    QPainter(&logo).fillRect(5, 5, 30, 10, Qt::black);
    const QString logoFile = home.Path("logo.png");
    EXPECT_TRUE(logo.save(logoFile));
    auto pic = Picture(logoFile, 2.0f, 2.5f, 2.4f, 2.7f);
    Add(pic);
    return pic;
}

QByteArray DriverFixture::FileBytes() const
{
    // A file that cannot be opened and an empty one both give an empty array.
    QFile f(OutputFile(m_sOutName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

namespace thermaltest {

TraceOn::TraceOn()
{
    m_before = g_Trace;
    m_trace = std::make_unique<classTrace>(m_dir.path(), false);
    g_Trace = m_trace.get();
    m_trace->ForceLogOn();
}

TraceOn::~TraceOn()
{
    // Restored before the trace is deleted, so g_Trace does not point at a freed object. Nested
    // TraceOn objects have to end in reverse order for the same reason.
    g_Trace = m_before;
    m_trace.reset();
}

QStringList TraceOn::Lines()
{
    // The log stays stopped after this, so a test calls Lines or Steps once its traced work is
    // done.
    m_trace->StopLog();
    QFile log(m_trace->LogFilePath(1));
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    static const QRegularExpression stamp(QStringLiteral("^\\d+/\\d+ \\d+:\\d\\d:\\d\\d - "));
    QStringList out;
    for (QString line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line.remove(stamp);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        out << line;
    }
    return out;
}

QStringList TraceOn::Steps(const QStringList& texts)
{
    QStringList out;
    for (const QString& line : Lines()) {
        for (const QString& t : texts) {
            // The order of texts decides, not the place in the line. With "Open" listed before
            // "Open port", the line "Open port 1" is given as "Open", so the longer text has to
            // come first.
            if (line.contains(t)) {
                out << t;
                break;
            }
        }
    }
    return out;
}

}
