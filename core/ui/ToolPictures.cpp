/*
 * Paints each toolbar and status picture from shapes on a small unit grid and turns it into an
 * icon. Draw asks SizeOf for the grid, fills an image with the ground colour, scales a painter and
 * hands it to drawPicture, which picks the shapes by number and draws most of them through Pen.
 * Icon draws the picture at two scales and masks out the ground colour. A picture number must be
 * known to Numbers, SizeOf and drawPicture alike, and SizeOf's ranges decide whether Draw paints
 * at all.
 */
#include "core/ui/ToolPictures.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace ToolPictures {
namespace {

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kGrey(128, 128, 128), kNavy(0, 0, 128), kBlue(0, 0, 255),
    kRed(192, 0, 0), kYellow(255, 255, 0), kGreen(0, 128, 0), kTeal(0, 128, 128), kBrown(128, 96, 0),
    kLight(224, 224, 224);

// A drawing on a 16-unit (or 18- or 32-unit) grid.
struct Pen {
    // Borrowed from the caller and shared by all the helpers: a pen, brush or antialiasing hint
    // set by one call stays set for the next.
    QPainter& p;
    // The square cap runs half the pen's width past both ends, so a thick line reaches further
    // than its coordinates.
    void line(double x1, double y1, double x2, double y2, const QColor& c, double w = 1)
    {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    // Covers the units from x to x + w: the half-unit inset centres the one-unit edge inside them,
    // so box(2, 0, 12, 16) has its outline at 2.5 and 13.5 and its ink from 2 to 14. An invalid
    // QColor() leaves out the edge or the fill.
    void box(double x, double y, double w, double h, const QColor& edge, const QColor& fill)
    {
        p.setPen(edge.isValid() ? QPen(edge, 1) : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
    }
    // There is no edge to centre here, so whole units are filled without an inset.
    void fill(double x, double y, double w, double h, const QColor& c) { p.fillRect(QRectF(x, y, w, h), c); }
    // Takes its points as they are, without the half-unit inset of box; page adds it by hand.
    void poly(std::initializer_list<QPointF> pts, const QColor& edge, const QColor& fill)
    {
        p.setPen(edge.isValid() ? QPen(edge, 1) : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawPolygon(QPolygonF(QList<QPointF>(pts)));
    }
    void ellipse(double x, double y, double w, double h, const QColor& edge, const QColor& fill, double pw = 1)
    {
        p.setPen(edge.isValid() ? QPen(edge, pw) : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
    }
    // px counts grid units, as the painter's scale enlarges the text along with the shapes.
    void text(const QRectF& r, const QString& s, const QColor& c, int px, bool bold, bool italic, bool underline = false)
    {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(px);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, s);
    }
    // A page with a folded corner.
    void page(double x, double y, double w, double h)
    {
        // The top right corner is cut off by three units each way; the two lines that follow draw
        // the inner edges of the fold.
        poly({{x + 0.5, y + 0.5}, {x + w - 3.5, y + 0.5}, {x + w - 0.5, y + 3.5}, {x + w - 0.5, y + h - 0.5}, {x + 0.5, y + h - 0.5}},
             kBlack, kWhite);
        line(x + w - 4, y + 1, x + w - 4, y + 4, kBlack);
        line(x + w - 4, y + 4, x + w - 1, y + 4, kBlack);
    }
    // A curved arrow across the top: bLeft points left.
    void curvedArrow(bool bLeft, const QColor& c)
    {
        // Only the curve is smoothed. The head is filled with smoothing off, and the painter is
        // left that way for the caller.
        p.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        if (bLeft) {
            path.moveTo(13, 12);
            path.cubicTo(13, 4, 5, 3, 4, 8);
        } else {
            // Mirror image of the left arrow about x 8: each x becomes 16 - x, so the start at 13
            // turns into 3 and the end at 4 into 12. The head's points are mirrored alike.
            path.moveTo(3, 12);
            path.cubicTo(3, 4, 11, 3, 12, 8);
        }
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (bLeft)
            poly({{1, 7}, {7, 7}, {4, 11}}, c, c);
        else
            poly({{9, 7}, {15, 7}, {12, 11}}, c, c);
    }
    // The lens is 2 * r across. The handle starts at its lower right and ends at a fixed 14.5, so
    // its start must stay short of that: it is 9.5 for (1, 1, 5) and 11.5 for (6, 6, 3.5).
    void magnifier(double x, double y, double r)
    {
        p.setRenderHint(QPainter::Antialiasing, true);
        ellipse(x, y, 2 * r, 2 * r, kBlack, QColor(200, 230, 255), 1.2);
        p.setRenderHint(QPainter::Antialiasing, false);
        line(x + 2 * r - 1.5, y + 2 * r - 1.5, 14.5, 14.5, kBrown, 2.5);
    }
    // Lines of a paragraph: nAlign 0 left, 1 centre, 2 right.
    void paragraph(int nAlign)
    {
        const int widths[] = {12, 8, 12, 6, 10};
        for (int i = 0; i < 5; ++i) {
            const int w = widths[i];
            // The lines lie between 2 and 14: the one of width 8 starts at 2, 4 or 6 for left,
            // centre and right.
            const int x = nAlign == 0 ? 2 : nAlign == 1 ? 8 - w / 2 : 14 - w;
            fill(x, 2 + i * 3, w, 1, kBlack);
        }
    }
    // Two shapes against an edge line: side 0 top, 1 bottom, 2 left, 3 right.
    void aligned(int side)
    {
        const bool across = side < 2;
        const int edge = side == 0 || side == 2 ? 1 : 14;
        if (across) {
            line(1, edge, 14, edge, kNavy);
            // At the bottom the two tops differ so that the feet agree: 6 + 8 and 9 + 5 both give
            // 14, where the edge line is. Left and right work the same way with x.
            const int y1 = side == 0 ? 2 : 14 - 8, y2 = side == 0 ? 2 : 14 - 5;
            box(2, y1, 5, 8, kBlack, kBlue);
            box(9, y2, 5, 5, kBlack, kRed);
        } else {
            line(edge, 1, edge, 14, kNavy);
            const int x1 = side == 2 ? 2 : 14 - 8, x2 = side == 2 ? 2 : 14 - 5;
            box(x1, 2, 8, 5, kBlack, kBlue);
            box(x2, 9, 5, 5, kBlack, kRed);
        }
    }
};

// Works in grid units whatever the output size. A case may leave antialiasing or a brush set at
// its end, since Draw makes a new painter for each picture.
void drawPicture(int n, QPainter& p)
{
    Pen d{p};
    switch (n) {
    case 500:   // closed padlock
    case 501: { // open padlock
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(kGrey, 2));
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: start 0
        // and span 180 * 16 give the upper half.
        if (n == 500)
            p.drawArc(QRectF(4, 1.5, 8, 9), 0, 180 * 16);
        else
            p.drawArc(QRectF(8, 0.5, 7, 8), 0, 180 * 16);
        if (n == 500) {
            p.drawLine(QPointF(4, 6), QPointF(4, 8));
            p.drawLine(QPointF(12, 6), QPointF(12, 8));
        } else {
            p.drawLine(QPointF(15, 4.5), QPointF(15, 7));
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        // The open lock's body moves one unit left, while its shackle stands further right, at 8
        // to 15 instead of 4 to 12.
        const double x = n == 500 ? 2 : 1;
        d.box(x, 7, 11, 8, kBlack, QColor(230, 180, 0));
        // The body is 11 wide, so x + 5 is its middle column in both pictures.
        d.fill(x + 5, 9, 1, 4, kBlack);
        break;
    }
    case 502:
        d.page(3, 1, 10, 14);
        break;
    case 503:   // opening folder
        d.poly({{1, 4}, {5, 4}, {6, 5}, {12, 5}, {12, 14}, {1, 14}}, kBlack, QColor(255, 255, 160));
        // The front is drawn after the back so that it covers the back's lower part.
        d.poly({{3, 8}, {15, 8}, {12, 14}, {1, 14}}, kBlack, QColor(220, 200, 60));
        d.line(10, 1, 13, 1, kNavy);
        d.line(13, 1, 13, 4, kNavy);
        d.poly({{11, 4}, {15, 4}, {13, 6}}, kNavy, kNavy);
        break;
    case 504:   // diskette
        d.box(1, 1, 14, 14, kBlack, kNavy);
        d.fill(4, 2, 8, 5, kWhite);
        d.fill(4, 10, 8, 5, kGrey);
        d.fill(9, 11, 2, 3, kNavy);
        break;
    case 505:   // printer
        d.box(4, 1, 8, 6, kBlack, kWhite);
        d.box(1, 6, 14, 6, kBlack, kLight);
        d.fill(11, 8, 2, 1, kGreen);
        d.box(3, 11, 10, 4, kBlack, kWhite);
        break;
    case 506:   // page under a magnifier
        d.page(1, 1, 10, 13);
        for (int y = 5; y < 12; y += 2)
            d.fill(3, y, 6, 1, kGrey);
        d.magnifier(6, 6, 3.5);
        break;
    case 507:   // sheet of six labels
        d.box(2, 0, 12, 16, kBlack, kWhite);
        // Columns step by 5 and are 5 wide, so they touch; rows step by 5 but are 4 high, which
        // leaves one unit between them.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                d.box(3 + c * 5, 1 + r * 5, 5, 4, kBlue, QColor(230, 240, 255));
        break;
    case 508: { // scissors
        p.setRenderHint(QPainter::Antialiasing, true);
        d.line(4, 1, 10, 10, kGrey, 1.5);
        d.line(12, 1, 6, 10, kGrey, 1.5);
        d.ellipse(2, 9, 5, 6, kBlack, kWhite, 1.5);
        d.ellipse(9, 9, 5, 6, kBlack, kWhite, 1.5);
        d.fill(7.5, 6.5, 1, 1, kBlack);
        break;
    }
    case 509:   // two pages
        d.page(1, 1, 8, 10);
        d.page(7, 5, 8, 10);
        break;
    case 510:   // clipboard with page
        d.box(1, 2, 10, 13, kBlack, kBrown);
        d.box(4, 1, 4, 3, kBlack, kGrey);
        d.page(7, 6, 8, 10);
        break;
    case 511:
        d.curvedArrow(true, kNavy);
        break;
    case 512:
        d.curvedArrow(false, kNavy);
        break;
    case 513:   // magnifier with plus
    case 514:   // magnifier with minus
        d.magnifier(1, 1, 5);
        d.fill(3, 5.5, 6, 1, kBlack);
        // The upright crosses the bar at the lens's centre, 6, and is all that tells plus from
        // minus.
        if (n == 513)
            d.fill(5.5, 3, 1, 6, kBlack);
        break;
    case 515: { // question mark
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kNavy);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 516:   // square brought over another
        d.box(1, 1, 9, 9, kBlack, kGrey);
        d.box(6, 6, 9, 9, kBlack, kBlue);
        break;
    case 517:   // square sent behind another
        // The same two squares as in 516, painted in the other order: the later one covers the
        // overlap from 6 to 10.
        d.box(6, 6, 9, 9, kBlack, kBlue);
        d.box(1, 1, 9, 9, kBlack, kGrey);
        break;
    case 518:
    case 519:
    case 520:
    case 521:
        // The case numbers must keep the order of the sides in aligned: 518 gives 0, the top, and
        // 521 gives 3, the right.
        d.aligned(n - 518);
        break;
    case 522:   // block centred between side bars
        d.fill(1, 2, 1, 12, kNavy);
        d.fill(14, 2, 1, 12, kNavy);
        d.box(5, 5, 6, 6, kBlack, kBlue);
        d.line(2, 8, 4, 8, kGrey);
        d.line(11, 8, 13, 8, kGrey);
        break;
    case 523:   // block centred between top and bottom bars
        d.fill(2, 1, 12, 1, kNavy);
        d.fill(2, 14, 12, 1, kNavy);
        d.box(5, 5, 6, 6, kBlack, kBlue);
        d.line(8, 2, 8, 4, kGrey);
        d.line(8, 11, 8, 13, kGrey);
        break;
    case 524:   // block centred in a frame
        // Without a fill the ground shows inside the frame, so that part is transparent in the
        // icon.
        d.box(1, 1, 14, 14, kNavy, QColor());
        d.box(5, 5, 6, 6, kBlack, kBlue);
        break;
    case 525:   // upright bars evenly spaced
        // Bars 4 wide at a step of 5 start at 1, 6 and 11, with one unit between them.
        for (int i = 0; i < 3; ++i)
            d.box(1 + i * 5, 3, 4, 10, kBlack, kBlue);
        break;
    case 526:   // flat bars evenly spaced
        for (int i = 0; i < 3; ++i)
            d.box(3, 1 + i * 5, 10, 4, kBlack, kBlue);
        break;
    case 527:   // triangle with a clockwise arrow
    case 528: { // triangle with a counter-clockwise arrow
        d.poly({{3, 14}, {13, 14}, {8, 6}}, kBlack, kYellow);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(kRed, 1.5));
        p.setBrush(Qt::NoBrush);
        // The arc runs over the top from 20 to 160 degrees and is the same for both pictures. The
        // head alone gives the direction: at the right end for clockwise, at the left end,
        // mirrored about x 8, for counter-clockwise.
        p.drawArc(QRectF(2, 1, 12, 8), 20 * 16, 140 * 16);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (n == 527)
            d.poly({{11, 3}, {15, 3}, {14, 7}}, kRed, kRed);
        else
            d.poly({{5, 3}, {1, 3}, {2, 7}}, kRed, kRed);
        break;
    }
    case 529:   // arrow pointer
        d.poly({{4, 1}, {4, 13}, {7, 10}, {9, 15}, {11, 14}, {9, 9}, {13, 9}}, kBlack, kWhite);
        break;
    case 530:   // letter A
        d.text(QRectF(0, 0, 16, 16), QStringLiteral("A"), kBlack, 15, true, false);
        break;
    case 531: { // barcode (18 x 18)
        d.fill(1, 2, 16, 14, kWhite);
        static const int bars[] = {1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1};
        double x = 2;
        bool dark = true;
        // Bars and gaps take turns, a gap moving x on without drawing: the first three widths give
        // a bar at 2, a gap at 3 and a bar from 4 to 6.
        for (int w : bars) {
            if (dark)
                d.fill(x, 3, w, 12, kBlack);
            x += w;
            dark = !dark;
        }
        break;
    }
    case 532:   // diagonal line
        p.setRenderHint(QPainter::Antialiasing, true);
        d.line(2, 14, 14, 2, kBlack, 1.5);
        break;
    case 533:   // rectangle
        d.box(1, 3, 14, 10, kBlack, QColor());
        break;
    case 534:   // ellipse
        p.setRenderHint(QPainter::Antialiasing, true);
        d.ellipse(1, 3, 14, 10, kBlack, QColor(), 1.2);
        break;
    case 535:   // landscape picture
        d.box(0, 2, 16, 12, kBlack, QColor(160, 210, 255));
        d.poly({{1, 13}, {6, 6}, {10, 11}, {12, 9}, {15, 13}}, kGreen, kGreen);
        d.ellipse(10, 3, 4, 4, QColor(), kYellow);
        break;
    case 536:   // form being edited
        d.box(1, 1, 12, 14, kBlack, kWhite);
        d.fill(1, 1, 12, 3, kNavy);
        // Rows fall at 6, 9 and 12. Each field box starts one unit above its label line and is
        // three high, so the boxes touch.
        for (int y = 6; y < 14; y += 3) {
            d.fill(3, y, 3, 1, kBlack);
            d.box(7, y - 1, 5, 3, kGrey, kWhite);
        }
        // The red stroke comes last so that it lies over the fields.
        p.setRenderHint(QPainter::Antialiasing, true);
        d.line(9, 14, 15, 8, kRed, 2);
        break;
    case 537:   // page under spectacles
        d.page(2, 1, 12, 14);
        // The text lines fall at 4, 6 and 8 and end there, because the lenses begin at 9.
        for (int y = 4; y < 9; y += 2)
            d.fill(4, y, 8, 1, kGrey);
        p.setRenderHint(QPainter::Antialiasing, true);
        d.ellipse(1, 9, 6, 5, kBlack, QColor(200, 230, 255), 1.2);
        d.ellipse(9, 9, 6, 5, kBlack, QColor(200, 230, 255), 1.2);
        d.line(7, 11, 9, 11, kBlack, 1.2);
        break;
    case 538:
        d.text(QRectF(0, 0, 16, 16), QStringLiteral("B"), kBlack, 14, true, false);
        break;
    case 539:
        d.text(QRectF(0, 0, 16, 16), QStringLiteral("I"), kBlack, 14, true, true);
        break;
    case 540:
        // The underline is a filled bar in row 14, not the font's own; the letter's rectangle runs
        // from -1 to 14 and so ends just above it.
        d.text(QRectF(0, -1, 16, 15), QStringLiteral("U"), kBlack, 13, true, false);
        d.fill(3, 14, 10, 1, kBlack);
        break;
    case 541:
    case 542:
    case 543:
        // paragraph counts its alignments from 0, so these three case numbers must stay
        // consecutive: left, centre, right.
        d.paragraph(n - 541);
        break;
    case 544: { // painter's palette (18 x 18)
        p.setRenderHint(QPainter::Antialiasing, true);
        d.ellipse(1, 2, 16, 14, kBlack, QColor(230, 200, 150), 1.2);
        // The thumb hole has the same colour as kGround, so the mask makes it transparent along
        // with the ground. Change one and the other must follow.
        d.ellipse(10, 9, 4, 4, kBlack, QColor(0xC0, 0xC0, 0xC0));
        const QColor paints[] = {kRed, kBlue, kYellow, kGreen};
        const QPointF at[] = {{4, 5}, {8, 4}, {12, 5}, {4, 10}};
        for (int i = 0; i < 4; ++i)
            d.ellipse(at[i].x() - 1, at[i].y() - 1, 4, 4, QColor(), paints[i]);
        break;
    }
    case 545:   // lines of growing width
        // Each line is one unit thicker than the one before, so from the third on i - 1 is added
        // to the step of 3: the tops fall at 2, 5, 9 and 13.
        for (int i = 0; i < 4; ++i)
            d.fill(2, 2 + i * 3 + (i > 1 ? i - 1 : 0), 12, i + 1, kBlack);
        break;
    case 546: { // magic wand
        p.setRenderHint(QPainter::Antialiasing, true);
        d.line(2, 14, 10, 6, kBlack, 2.5);
        // White over the black stick's upper end makes the tip, so it must be drawn second.
        d.line(9, 7, 10, 6, kWhite, 2.5);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Each spark is two bars of three units that cross at s.
        for (const QPointF& s : {QPointF(12, 2), QPointF(14, 6), QPointF(8, 1)}) {
            d.fill(s.x() - 1, s.y(), 3, 1, kYellow);
            d.fill(s.x(), s.y() - 1, 1, 3, kYellow);
        }
        break;
    }
    case 362:   // printer (32 x 32)
        d.box(8, 2, 16, 11, kBlack, kWhite);
        for (int y = 5; y < 12; y += 3)
            d.fill(11, y, 10, 1, kGrey);
        d.box(2, 12, 28, 12, kBlack, kLight);
        d.fill(24, 16, 3, 2, kGreen);
        d.box(6, 22, 20, 8, kBlack, kWhite);
        break;
    case 363:   // sheet of labels (32 x 32)
        d.box(4, 1, 24, 30, kBlack, kWhite);
        // Labels 9 wide at a step of 10 and 6 high at a step of 7 leave one unit between
        // neighbours both ways.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c)
                d.box(6 + c * 10, 3 + r * 7, 9, 6, kBlue, QColor(230, 240, 255));
        break;
    case 364:   // data table (32 x 32)
        d.box(2, 4, 28, 24, kBlack, kWhite);
        d.fill(3, 5, 26, 5, kTeal);
        for (int y = 15; y < 28; y += 5)
            d.line(3, y, 28, y, kGrey);
        // Rules at 11 and 20 make three columns; they start at 5 and so divide the header band
        // too, which is why they come after its fill.
        for (int x = 11; x < 28; x += 9)
            d.line(x, 5, x, 27, kGrey);
        break;
    // Draw turns unknown numbers away by their empty size before it gets here.
    default:
        break;
    }
}

}   // namespace

// The list is built once, on the first call, and callers share it by reference.
const QList<int>& Numbers()
{
    static const QList<int> numbers = [] {
        QList<int> l{362, 363, 364};
        for (int n = 500; n <= 546; ++n)
            l << n;
        return l;
    }();
    return numbers;
}

QSize SizeOf(int nPicture)
{
    if (nPicture >= 362 && nPicture <= 364)
        return {32, 32};
    // Must come before the range test, as both numbers also lie within 500 to 546 and would be
    // given 16 x 16.
    if (nPicture == 531 || nPicture == 544)
        return {18, 18};
    if (nPicture >= 500 && nPicture <= 546)
        return {16, 16};
    return {};
}

// Enlarges the shapes, not the pixels: at scale 2 a 16-unit picture becomes a 32 x 32 image with
// finer curves, while drawPicture still works on 16 units. A scale below 1 gives a null image.
QImage Draw(int nPicture, int nScale)
{
    const QSize size = SizeOf(nPicture);
    if (size.isEmpty() || nScale < 1)
        return {};
    QImage img(size * nScale, QImage::Format_RGB32);
    // Fills every pixel first, since a new QImage is uninitialised. The format has no
    // transparency, so the ground colour marks what the icon is to hide.
    img.fill(kGround);
    QPainter p(&img);
    p.scale(nScale, nScale);
    drawPicture(nPicture, p);
    // The painter must let go of the image before it is returned.
    p.end();
    return img;
}

// Hides just the pixels that have exactly the ground colour. Smoothed edges that are a blend with
// it stay visible, and a shape painted in that very colour vanishes.
QIcon IconOf(const QImage& picture)
{
    QPixmap pm = QPixmap::fromImage(picture);
    pm.setMask(QBitmap::fromImage(picture.createMaskFromColor(kGround, Qt::MaskInColor)));
    return QIcon(pm);
}

QIcon Icon(int nPicture)
{
    QIcon icon = IconOf(Draw(nPicture, 1));
    // Drawn anew at double size instead of stretched, so that QIcon has a sharp pixmap to choose
    // for larger sizes. For an unknown number the image is null and is not added.
    const QImage big = Draw(nPicture, 2);
    if (!big.isNull()) {
        QPixmap pm = QPixmap::fromImage(big);
        pm.setMask(QBitmap::fromImage(big.createMaskFromColor(kGround, Qt::MaskInColor)));
        icon.addPixmap(pm);
    }
    return icon;
}

}
