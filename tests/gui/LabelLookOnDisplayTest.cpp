// How a label looks in its window on the X display: the grid at the label's edge, the handles of
// a selected text round its ink and clear of it.

#include "app/DesignSurface.h"
#include "app/StartMDI.h"
#include "app/frmChild.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/AtomSymbology.h"
#include "core/classGrid.h"
#include "core/classZoom.h"
#include "core/drawing.h"
#include "design/ui/frmObjectSource.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "tests/common/ImageInk.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <optional>
#include <gtest/gtest.h>

namespace {

class LabelLookOnDisplay : public LiveSession {
protected:
    // A 4 x 3 inch label with the given objects, opened in the program.
    void openLabel(const QString& name, const std::function<void(classAtomCol&)>& add)
    {
        const QString path = Folder() + u'/' + name;
        QFile::remove(path);
        ASSERT_EQ(DemoLabel::WriteLabel(path, 4, 3, add), QString());
        Start({path});
        ASSERT_NE(Child(), nullptr);
        Child()->showMaximized();
        LiveDisplay::Settle(400);
    }
    classAtomCol& bucket() const { return *Child()->BucketLocal(); }
    // Screenshots for a look: into VELTRANE_TEST_SHOTS when set, else the test's folder.
    QString shot(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("VELTRANE_TEST_SHOTS");
        return (dir.isEmpty() ? Folder() : dir) + u'/' + name;
    }
    // Where the handles of a selected object stand on the drawing surface: the lines through
    // their centres, in its pixels (a pixel at x covers x to x + 1): past the ink by half a
    // handle and the gap (a pixel more on the left and top, where a handle's square takes in
    // its last column and row), in sight at the surface's left and top edges.
    QRect handleFrameOf(const classAtom& a) const
    {
        const double ppi = Child()->PixelsPerInch();
        auto px = [ppi](double v) { return int(std::floor(v * ppi + 0.5)); };
        const double out = drawing::kHandleHalf + drawing::kHandleGapPx / ppi;
        const QMarginsF ink = a.InkPast();
        const double half = drawing::kHandleHalf;
        const double left = std::max(a.GetLeft() - ink.left() - out - 1 / ppi, half);
        const double top = std::max(a.GetTop() - ink.top() - out - 1 / ppi, half);
        return QRect(QPoint(px(left), px(top)), QPoint(px(a.GetLeft() + a.GetWidth() + ink.right() + out),
                                                       px(a.GetTop() + a.GetHeight() + ink.bottom() + out)));
    }
    // The object's box on the drawing surface, in its pixels.
    QRect boxOf(const classAtom& a) const
    {
        const double ppi = Child()->PixelsPerInch();
        auto px = [ppi](double v) { return int(std::floor(v * ppi + 0.5)); };
        return QRect(QPoint(px(a.GetLeft()), px(a.GetTop())),
                     QPoint(px(a.GetLeft() + a.GetWidth()) - 1, px(a.GetTop() + a.GetHeight()) - 1));
    }
};

// What zbarimg reads in a part of a picture, set on a white margin wide enough for a quiet zone.
QString decodeIn(const QImage& img, const QRect& where, const QString& folder)
{
    QImage padded(where.size() + QSize(80, 80), QImage::Format_RGB32);
    padded.fill(Qt::white);
    {
        QPainter p(&padded);
        p.drawImage(QPoint(40, 40), img.copy(where));
    }
    const QString png = folder + QStringLiteral("/decode.png");
    padded.save(png);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
    zbar.waitForFinished(30000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// The texts' colours (as the objects store them) and whether a pixel, smoothed edges included,
// has that colour's hue rather than another's, grey or white.
enum class Hue { Red, Green, Magenta };
constexpr int kHueColor[] = {0x0000FF, 0x00B000, 0xFF00FF};
bool hasHue(QRgb p, Hue h)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    switch (h) {
    case Hue::Red: return r > g + 40 && r > b + 40;
    case Hue::Green: return g > r + 40 && g > b + 40;
    default: return r > g + 40 && b > g + 40 && std::abs(r - b) < 60;
    }
}

QRect hueBox(const QImage& img, Hue h)
{
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (hasHue(img.pixel(x, y), h)) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// The centre of the black handle drawn near a point, from its ring of black pixels (white
// within: the handle's centre is drawn inverted twice); null when there is none.
std::optional<QPointF> handleNear(const QImage& img, QPoint at, int reach)
{
    const auto black = [](QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; };
    const QRect ring = InkBox(img, black, QRect(at - QPoint(reach, reach), at + QPoint(reach, reach)));
    if (ring.isNull())
        return std::nullopt;
    return QPointF((ring.left() + ring.right() + 1) / 2.0, (ring.top() + ring.bottom() + 1) / 2.0);
}

// With the grid shown, the label's edge still shows: the dots stay on the label and the surface
// just outside it keeps its own colour all along the right and bottom sides.
TEST_F(LabelLookOnDisplay, GridKeepsTheLabelEdge)
{
    openLabel(QStringLiteral("grid.lab"), [](classAtomCol&) {});
    classGrid* grid = Child()->LocalObjects().g_Grid.get();
    ASSERT_NE(grid, nullptr);
    QImage seen[2];
    for (bool show : {false, true}) {
        grid->SetShow(show);
        bucket().ReDrawAll();
        LiveDisplay::Settle(300);
        seen[show] = Child()->picDraw->grab().toImage().convertToFormat(QImage::Format_RGB32);
        seen[show].save(shot(QStringLiteral("grid-%1.png").arg(show ? "on" : "off")));
    }
    const double ppi = Child()->PixelsPerInch();
    const int right = int(std::lround(4 * ppi)), bottom = int(std::lround(3 * ppi));
    const QImage& on = seen[1];
    ASSERT_GT(on.width(), right + 12);
    ASSERT_GT(on.height(), bottom + 12);
    // The grid is drawn: dots on the label.
    int dots = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < right; ++x)
            dots += (on.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_GT(dots, 100);
    const QRgb surface = seen[0].pixel(right + 6, bottom + 6);
    EXPECT_NE(surface & 0xFFFFFF, 0xFFFFFFu);
    int lost = 0;
    for (int y = 0; y <= bottom + 12; ++y)
        for (int x = right + 1; x <= right + 12; ++x)
            lost += on.pixel(x, y) != surface;
    for (int y = bottom + 1; y <= bottom + 12; ++y)
        for (int x = 0; x <= right; ++x)
            lost += on.pixel(x, y) != surface;
    EXPECT_EQ(lost, 0) << "pixels beside the label's edge that are not the surface's colour";
}

// Italic, hooked and slanted texts, each selected alone, turned a quarter at a time by the Edit >
// Rotate items at several zooms: the handles stand round every pixel of the text's ink, shaded
// edges included, and are drawn where they should be; the texts' stored sizes stay as they were.
TEST_F(LabelLookOnDisplay, SelectedTextKeepsItsInkWithinItsHandles)
{
    const struct {
        const char* value;
        const char* face;
        const char* size;
        bool bold;
    } texts[] = {{"fjord jiffy", "Times New Roman", "20", false},
                 {"Wjfy gj", "Arial", "16", true},
                 {"lofty jig", "Courier New", "12", false}};
    openLabel(QStringLiteral("slanted.lab"), [&](classAtomCol& b) {
        int n = 0;
        for (const auto& t : texts) {
            auto a = std::make_shared<classAtom>();
            a->AtomSetUp(AtomKind::Text, 0.3f + 1.3f * n, 0.4f, 1.3f + 1.3f * n, 0.7f, false);
            a->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Text%1").arg(++n));
            a->StoreMemberText(*classAtom::FindMember("m_sSValue"), QString::fromLatin1(t.value));
            a->StoreMemberText(*classAtom::FindMember("m_sFontName"), QString::fromLatin1(t.face));
            a->StoreMemberText(*classAtom::FindMember("m_nFontSize"), QString::fromLatin1(t.size));
            a->StoreMemberText(*classAtom::FindMember("m_bFontItalic"), QStringLiteral("True"));
            a->StoreMemberText(*classAtom::FindMember("m_bFontBold"), t.bold ? QStringLiteral("True")
                                                                             : QStringLiteral("False"));
            a->StoreMemberText(*classAtom::FindMember("m_lForeColor"), QString::number(kHueColor[n - 1]));
            b.AddAtom(a);
        }
    });
    ASSERT_EQ(bucket().Atoms().size(), 3);
    Child()->LocalObjects().g_Grid->SetShow(false);
    bucket().ReDrawAll();
    LiveDisplay::Settle(300);
    QList<QSizeF> sizes;
    for (const classAtom* a : bucket().Atoms())
        sizes << QSizeF(a->GetWidth(), a->GetHeight());
    int grown = 0;
    for (int16_t zoom : {int16_t(100), int16_t(150), int16_t(200), int16_t(75)}) {
        Child()->LocalObjects().g_Zoom->SetZoomPct(zoom);
        modVeltraneCommon::lc_fnZoom(*Child());
        LiveDisplay::Settle(200);
        for (int16_t turn : {int16_t(1), int16_t(2), int16_t(3), int16_t(0)}) {
            bucket().SelectAll(1);
            Child()->MenuItem(QStringLiteral("mnuRotate(%1)").arg(turn))->trigger();
            ASSERT_TRUE(LiveDisplay::WaitFor([&] { return bucket().Atoms()[2]->GetRotation() == turn; }, 5000));
            for (int i = 0; i < 3; ++i) {
                classAtom* a = bucket().Atoms()[i];
                bucket().SelectOneByName(a->GetName(), 1);
                LiveDisplay::Settle(250);
                const QImage surface = Child()->picDraw->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QString name = QStringLiteral("handles-%1-%2-%3.png").arg(zoom).arg(turn * 90).arg(i + 1);
                surface.save(shot(name));
                const std::string what = a->GetSValue().toStdString() + " turned " + std::to_string(turn * 90)
                    + " at " + std::to_string(zoom) + "% (" + name.toStdString() + ')';
                const QRect frame = handleFrameOf(*a);
                const QRect ink = hueBox(surface, Hue(i));
                ASSERT_FALSE(ink.isNull()) << what;
                // The handles' pixels keep clear of the ink, but where they are held in sight at
                // the surface's edge.
                const double ppi = Child()->PixelsPerInch();
                const int clear = int(std::floor(drawing::kHandleHalf * ppi)) + drawing::kHandleGapPx - 1;
                const int edge = int(std::floor(drawing::kHandleHalf * ppi + 0.5));
                EXPECT_TRUE((frame.left() <= edge || frame.left() + clear <= ink.left())
                            && (frame.top() <= edge || frame.top() + clear <= ink.top())
                            && ink.right() + 1 + clear <= frame.right() && ink.bottom() + 1 + clear <= frame.bottom())
                    << what << ": ink " << ink.left() << ',' << ink.top() << " to " << ink.right() + 1 << ','
                    << ink.bottom() + 1 << ", handles " << frame.left() << ',' << frame.top() << " to "
                    << frame.right() << ',' << frame.bottom();
                // The handles are drawn there: the four corners'.
                const int reach = int(std::ceil(drawing::kHandleHalf * Child()->PixelsPerInch())) + 1;
                for (const QPoint corner : {frame.topLeft(), QPoint(frame.right(), frame.top()),
                                            QPoint(frame.left(), frame.bottom()), frame.bottomRight()}) {
                    const std::optional<QPointF> seen = handleNear(surface, corner, reach);
                    ASSERT_TRUE(seen.has_value()) << what << ", corner " << corner.x() << ',' << corner.y();
                    EXPECT_LE(std::abs(seen->x() - corner.x()), 1.0) << what;
                    EXPECT_LE(std::abs(seen->y() - corner.y()), 1.0) << what;
                }
                const QMarginsF past = a->InkPast();
                grown += past.left() > 0 || past.top() > 0 || past.right() > 0 || past.bottom() > 0;
                const QSizeF stored = turn % 2 ? sizes[i].transposed() : sizes[i];
                EXPECT_EQ(QSizeF(a->GetWidth(), a->GetHeight()), stored) << what;
            }
        }
    }
    EXPECT_GT(grown, 0) << "the italic texts' ink reaches past their boxes somewhere";
}

// A text given a prompt through its Source dialog draws its placeholder 'Text1:Prompt'. The text
// stays selected after the dialog: its handles stand clear of both apostrophes, so the surface
// shows every pixel of the text as it does without a selection; saved and reopened, the label
// draws the same.
TEST_F(LabelLookOnDisplay, APromptedTextShowsItsQuotesWhileSelected)
{
    const QString path = Folder() + QStringLiteral("/prompted.lab");
    openLabel(QStringLiteral("prompted.lab"), [](classAtomCol& b) {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(AtomKind::Text, 0.5f, 0.5f, 1.5f, 0.8f, false);
        a->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Text1"));
        a->StoreMemberText(*classAtom::FindMember("m_sSValue"), QStringLiteral("plain"));
        a->StoreMemberText(*classAtom::FindMember("m_nFontSize"), QStringLiteral("16"));
        b.AddAtom(a);
    });
    Child()->LocalObjects().g_Grid->SetShow(false);
    bucket().SelectOneByName(QStringLiteral("Text1"), 1);
    Child()->picDraw->setFocus();
    LiveDisplay::Settle(200);

    // F6, the prompt option, then Escape (which presses Finish).
    const auto shownSourceDialog = []() -> frmObjectSource* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmObjectSource*>(w); d && d->isVisible())
                return d;
        return nullptr;
    };
    bool acted = false;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        frmObjectSource* d = shownSourceDialog();
        if (!d || acted || !d->isActiveWindow())
            return;
        acted = true;
        poll.stop();
        QRadioButton* prompt = d->optType[AtomSource::Prompt];
        LiveDisplay::Click(ScreenRect(prompt).center());
        LiveDisplay::WaitFor([&] { return prompt->isChecked(); }, 5000);
        LiveDisplay::Keys({QStringLiteral("Escape")});
    });
    poll.start();
    LiveDisplay::Keys({QStringLiteral("F6")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return acted && !shownSourceDialog(); }, 20000)) << "no Source dialog";
    classAtom* a = bucket().Atoms()[0];
    ASSERT_EQ(a->GetSVType(), AtomSource::Prompt);
    LiveDisplay::Settle(400);
    ASSERT_TRUE(a->IsSelected());

    const auto look = [&](const QString& name) {
        const QImage img = Child()->picDraw->grab().toImage().convertToFormat(QImage::Format_RGB32);
        img.save(shot(name));
        return img;
    };
    const QImage selected = look(QStringLiteral("prompted-selected.png"));
    bucket().UnSelectAll(true, 1);
    LiveDisplay::Settle(300);
    const QImage plain = look(QStringLiteral("prompted-plain.png"));

    // The text's pixels: the apostrophes are its first and last columns of ink.
    const QRect box = boxOf(*a).adjusted(-1, -1, 1, 1);
    const auto dark = [](QRgb p) { return qGray(p) < 128; };
    const QRect ink = InkBox(plain, dark, box);
    ASSERT_FALSE(ink.isNull());
    const auto differing = [&](const QImage& img, const QRect& where) {
        int n = 0;
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x)
                n += img.pixel(x, y) != plain.pixel(x, y);
        return n;
    };
    const int quote = std::max(2, ink.height() / 4);
    const QRect leftQuote(ink.topLeft(), QSize(quote, ink.height()));
    const QRect rightQuote(QPoint(ink.right() - quote + 1, ink.top()), QSize(quote, ink.height()));
    EXPECT_EQ(differing(selected, leftQuote), 0) << "the first apostrophe is covered";
    EXPECT_EQ(differing(selected, rightQuote), 0) << "the last apostrophe is covered";
    EXPECT_EQ(differing(selected, box), 0) << "the selection changes the text's pixels";

    // Saved and reopened: the same drawing.
    const QDateTime before = QFileInfo(path).lastModified();
    QThread::msleep(20);
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+s")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(path).lastModified() != before; }, 10000));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child()->AmIDirty(); }, 10000));
    Child()->close();
    LiveDisplay::Settle(200);
    ASSERT_EQ(StartMDI::OpenDroppedFiles({path}), 1);
    ASSERT_NE(Child(), nullptr);
    Child()->showMaximized();
    Child()->LocalObjects().g_Grid->SetShow(false);
    bucket().ReDrawAll();
    LiveDisplay::Settle(400);
    ASSERT_EQ(bucket().SelectCount(), 0);
    const QImage reopened = look(QStringLiteral("prompted-reopened.png"));
    EXPECT_EQ(differing(reopened, box), 0) << "the reopened label draws the text otherwise";
}

// A barcode bound to a text whose value is known only at print time (typed at print time, a
// data-source column, another binding, a user list, a list picked at print time) shows its own
// sample on the design screen, not the text's placeholder; one bound to a fixed text shows that
// text's value.
TEST_F(LabelLookOnDisplay, ABarcodeBoundToALaterKnownTextShowsItsOwnSample)
{
    const struct {
        int source;
        const char* placeholder;
        const char* shown;
    } rows[] = {
        {AtomSource::Prompt, "98765", "1234"},       {AtomSource::ExternalData, "55555", "1234"},
        {AtomSource::BoundObject, "66666", "1234"},  {AtomSource::UserList, "44444", "1234"},
        {AtomSource::PromptUserList, "33333", "1234"}, {AtomSource::Static, "", "777"},
    };
    const auto set = [](classAtom& a, const char* member, const QString& v) {
        a.StoreMemberText(*classAtom::FindMember(member), v);
    };
    openLabel(QStringLiteral("bound.lab"), [&](classAtomCol& b) {
        int i = 0;
        for (const auto& r : rows) {
            const float top = 0.1f + 0.48f * float(i);
            const QString n = QString::number(++i);
            auto text = std::make_shared<classAtom>();
            text->AtomSetUp(AtomKind::Text, 0.1f, top, 1.4f, top + 0.3f, false);
            set(*text, "m_sName", QStringLiteral("Text") + n);
            set(*text, "m_sSValue", QStringLiteral("777"));
            set(*text, "m_nSVType", QString::number(r.source));
            set(*text, "m_sSPlaceHld", QString::fromLatin1(r.placeholder));
            if (r.source == AtomSource::ExternalData)
                set(*text, "m_sDbTableDotField", QStringLiteral("Parts.Number"));
            if (r.source == AtomSource::BoundObject)
                set(*text, "m_sOOName", QStringLiteral("Text6"));
            if (r.source == AtomSource::UserList || r.source == AtomSource::PromptUserList)
                set(*text, "m_sPickListID", QStringLiteral("Colours"));
            b.AddAtom(text);
            auto code = std::make_shared<classAtom>();
            code->AtomSetUp(AtomKind::Devezor, 1.6f, top, 3.8f, top + 0.4f, false);
            set(*code, "m_sName", QStringLiteral("Code") + n);
            set(*code, "m_nBcSym", QString::number(AtomSym::kCode128));
            set(*code, "m_nSVType", QString::number(AtomSource::BoundObject));
            set(*code, "m_sOOName", QStringLiteral("Text") + n);
            set(*code, "m_fBcBarHeight", QStringLiteral("0.3"));
            b.AddAtom(code);
        }
    });
    Child()->LocalObjects().g_Grid->SetShow(false);
    bucket().ReDrawAll();
    LiveDisplay::Settle(400);
    const QImage img = Child()->picDraw->grab().toImage().convertToFormat(QImage::Format_RGB32);
    img.save(shot(QStringLiteral("bound-barcodes.png")));
    int i = 0;
    for (const auto& r : rows) {
        const QString name = QStringLiteral("Code") + QString::number(++i);
        int16_t nError = 0;
        classAtom* code = bucket().GetAtomRef(name, nError, false);
        ASSERT_NE(code, nullptr) << name.toStdString();
        EXPECT_EQ(decodeIn(img, boxOf(*code), Folder()), QString::fromLatin1(r.shown))
            << name.toStdString() << " bound to a text of source " << r.source;
    }
}

}
