// Each thermal driver places every object kind of a label where the office
// printer path draws it: the label is printed through the EPL2, ZPL II and
// KRX drivers to a file, each stream read back by ThermalStreamReader, and
// every object's box compared with the box the same object has on a PDF page
// printed as the office path prints, read back at the printer's resolution.
//
// Where a rotated barcode starts differs by language:
// - EPL2 (B command) and KRX (DEVEZOR): the point given is the symbol's own
//   top-left corner and the symbol turns clockwise about it, so a quarter
//   turn clockwise puts it at the box's top-right corner, a half turn at the
//   bottom-right and three quarters at the bottom-left. Both printers rotate
//   the symbol's own coordinate frame, the origin going with it.
// A label object's rotation counts quarter turns counterclockwise (the
// office text's escapement), so rotation 1 is three printer quarter turns.
// - ZPL II (^FW/^BC with ^FO): the field origin is the top-left corner of the
//   turned field's bounding box whatever the turn, because ^FO positions the
//   field's box, not the symbol's first bar.
#include "EplTestSupport.h"
#include "KrxTestSupport.h"
#include "ThermalStreamReader.h"
#include "ThermalTestSupport.h"

#include "platform/DeviceContext.h"
#include "printers/ThermalPrinterSettings.h"
#include "printers/zpl/classZPL.h"
#include "tests/common/ToolCheck.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace thermaltest {
namespace {

constexpr int kDpi = 203;
// One printer dot, plus the half dot each edge's inches-to-dots rounding can
// move it on the printer and on the office drawing.
constexpr int kTolerance = 2;

enum Lang { kEpl, kZpl, kKrx };
const char* const kLangNames[] = {"EPL2", "ZPL II", "KRX"};

std::unique_ptr<DriverFixture> MakeFixture(Lang lang)
{
    switch (lang) {
    case kEpl: return std::make_unique<epltest::Fixture>();
    case kKrx: return std::make_unique<krxtest::Fixture>();
    default:
        return std::make_unique<DriverFixture>(classZPL::kClassID, [] { classZPL::Register(); },
                                               QStringLiteral("LPT1:"), QStringLiteral("ZPL Test"));
    }
}

StreamBoxes Read(Lang lang, const QByteArray& stream)
{
    switch (lang) {
    case kEpl: return ReadEpl2(stream);
    case kKrx: return ReadKrx(stream);
    default: return ReadZpl(stream);
    }
}

// How the stream's box relates to the office drawing: the same ink box
// (strokes, printer-drawn barcodes, graphics decoded), or an area the printer
// fits a symbol into, which is the object's box and holds the office ink.
enum class Match { Ink, Area, NotPrinted };

struct Kind {
    const char* name;
    std::function<std::shared_ptr<classAtom>(const QString& folder)> make;
    bool turns;                 // whether the object can be rotated
    Match match[3];             // per language: EPL2, ZPL II, KRX
    // Dots the office pen reaches past the object's edge: it centres a
    // stroke on the edge where the printers' line and box commands draw
    // their thickness inside it.
    int overhang = 0;
};

QString Logo(const QString& folder)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    QPainter(&logo).fillRect(5, 5, 10, 10, Qt::white);
    const QString file = folder + QStringLiteral("/placed.png");
    logo.save(file);
    return file;
}

const Kind kKinds[] = {
    {"line", [](const QString&) { return Make(AtomKind::Line, 1.0f, 1.5f, 3.0f, 1.5f); }, false,
     {Match::Ink, Match::Ink, Match::Ink}, 1},
    {"upright line", [](const QString&) { return Make(AtomKind::Line, 2.0f, 0.75f, 2.0f, 2.25f); }, false,
     {Match::Ink, Match::Ink, Match::Ink}, 1},
    {"box", [](const QString&) { return Make(AtomKind::Rectangle, 1.4f, 1.1f, 2.65f, 1.85f); }, true,
     {Match::Ink, Match::Ink, Match::Ink}, 1},
    // None of the three languages draws an ellipse: the driver names it in its
    // warning and leaves it out.
    {"ellipse", [](const QString&) { return Make(AtomKind::Ellipse, 1.4f, 1.1f, 2.65f, 1.85f); }, true,
     {Match::NotPrinted, Match::NotPrinted, Match::NotPrinted}},
    {"text",
     [](const QString&) {
         auto t = Text(QStringLiteral("Placed text"), 1.1f, 1.3f, 2.85f, 1.7f);
         Set(*t, "m_sFontName", QStringLiteral("DejaVu Sans"));
         Set(*t, "m_nFontSize", QStringLiteral("14"));
         return t;
     },
     true, {Match::Ink, Match::Ink, Match::Ink}},
    {"Code 128",
     [](const QString&) {
         auto b = Barcode(6, 1.2f, 1.25f, 2.8f, 1.75f, QStringLiteral("ABCD"));
         SetBars(*b, "0.00985", "0.4");   // two dots a module at 203 dpi
         return b;
     },
     true, {Match::Ink, Match::Ink, Match::Ink}},
    // EPL2 and KRX printers draw PDF417 themselves into the area given (the
    // EPL2 command upright only); ZPL II sends the label with it as one picture.
    {"PDF417",
     [](const QString&) {
         auto b = Barcode(12, 1.3f, 1.1f, 2.7f, 1.9f, QStringLiteral("PLACED 417"));
         SetBars(*b, "0.00985", "0.04");
         return b;
     },
     true, {Match::Area, Match::Ink, Match::Area}},
    {"picture", [](const QString& folder) { return Picture(Logo(folder), 1.6f, 1.3f, 2.4f, 1.7f); }, true,
     {Match::Ink, Match::Ink, Match::Ink}},
};

// Where the office printer puts ink for the object, in dots at kDpi, and the
// object's own box as that drawing laid it out. The object is printed as the
// office printer path prints it, through a PDF writer at the printer's
// resolution, and the page read back with pdftoppm.
struct Office {
    QRect ink, area;
};

Office DrawOffice(classAtom& a, const QString& folder)
{
    const QString pdf = folder + QStringLiteral("/office.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(kDpi);
        writer.setPageSize(QPageSize(QSizeF(4, 3), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        DeviceContext dc(&writer);
        dc.SetScaleMode(Gdi::vbInches);
        bool ignore = false;
        EXPECT_EQ(a.DrawMe(dc, AtomTarget::Printer, 96, kDpi, 100, ignore), 0);
        dc.End();
    }
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/office")});
    EXPECT_TRUE(pdftoppm.waitForFinished(60000));
    EXPECT_EQ(pdftoppm.exitCode(), 0);
    const QImage image(folder + QStringLiteral("/office.png"));
    EXPECT_EQ(image.size(), QSize(4 * kDpi, 3 * kDpi));
    Office o;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                o.ink = o.ink.united(QRect(x, y, 1, 1));
    auto dots = [](float inches) { return int(std::floor(inches * kDpi + 0.5f)); };
    o.area = QRect(QPoint(dots(a.MyWest()), dots(a.MyNorth())), QPoint(dots(a.MyEast()) - 1, dots(a.MySouth()) - 1));
    return o;
}

bool Near(const QRect& a, const QRect& b, int tol)
{
    return std::abs(a.left() - b.left()) <= tol && std::abs(a.top() - b.top()) <= tol &&
           std::abs(a.right() - b.right()) <= tol && std::abs(a.bottom() - b.bottom()) <= tol;
}

bool Holds(const QRect& outer, const QRect& inner, int tol)
{
    return inner.left() >= outer.left() - tol && inner.top() >= outer.top() - tol &&
           inner.right() <= outer.right() + tol && inner.bottom() <= outer.bottom() + tol;
}

std::string Show(const QRect& r)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()).toStdString();
}

TEST(ThermalPlacement, EveryObjectKindAtEveryTurnLandsWhereTheOfficePathDrawsIt)
{
    if (!HavePcxtoppm())
        GTEST_SKIP() << "pcxtoppm is not installed";
    REQUIRE_TOOL("pdftoppm");
    for (Lang lang : {kEpl, kZpl, kKrx}) {
        for (const Kind& kind : kKinds) {
            for (int16_t turn = 0; turn < (kind.turns ? 4 : 1); ++turn) {
                SCOPED_TRACE(std::string(kLangNames[lang]) + ", " + kind.name + ", quarter turns " +
                             std::to_string(turn));
                std::unique_ptr<DriverFixture> f = MakeFixture(lang);
                auto* drv = dynamic_cast<ThermalPrinterSettings*>(f->driver);
                ASSERT_NE(drv, nullptr);
                const QString out = f->home.Path("placed.out");
                drv->SetNWP_Dest(3);
                drv->SetNWP_File(out);
                drv->SetStockWidth(4.0f);
                drv->SetStockHeight(3.0f);

                // Turned as the designer turns it, then drawn once as the design
                // surface would show it (a turn trades the box's sides at the next draw).
                auto atom = kind.make(f->home.Path(""));
                if (turn != 0)
                    atom->SetRotation(turn);
                const Office want = DrawOffice(*atom, f->home.Path(""));
                f->Add(atom);
                ASSERT_EQ(f->Print(1), 0);

                QFile file(out);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                const StreamBoxes got = Read(lang, bytes);
                ASSERT_TRUE(got.error.isEmpty()) << got.error.toStdString();

                if (lang == kEpl && kind.name == std::string("PDF417") && turn != 0) {
                    // The command draws it upright: the pre-check says so.
                    EXPECT_TRUE(f->dialogs.LastQuestion().text.contains(QLatin1String("zero degree")))
                        << f->dialogs.LastQuestion().text.toStdString();
                }
                const Match m = kind.match[lang];
                if (m == Match::NotPrinted) {
                    EXPECT_TRUE(got.boxes.isEmpty()) << Show(got.United());
                    continue;
                }
                ASSERT_FALSE(got.boxes.isEmpty());
                ASSERT_FALSE(want.ink.isEmpty()) << "the office drawing put no ink";
                const QRect box = got.United();
                if (m == Match::Ink) {
                    EXPECT_TRUE(Near(box, want.ink, kTolerance + kind.overhang))
                        << "stream " << Show(box) << ", office ink " << Show(want.ink);
                } else {
                    EXPECT_TRUE(Near(box, want.area, kTolerance))
                        << "stream " << Show(box) << ", object's box " << Show(want.area);
                    EXPECT_TRUE(Holds(box, want.ink, kTolerance))
                        << "stream " << Show(box) << ", office ink " << Show(want.ink);
                }
                // The model turns counterclockwise, the printers' turns count clockwise.
                for (const PlacedBox& p : got.boxes) {
                    if (p.command == QLatin1String("B") || p.command == QLatin1String("DEVEZOR") ||
                        p.command == QLatin1String("^BC")) {
                        EXPECT_EQ(p.turns, (4 - turn) % 4) << p.command.toStdString();
                    }
                }
            }
        }
    }
}

}
}
