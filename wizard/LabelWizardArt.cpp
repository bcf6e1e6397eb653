/*
 * Paints each picture from code onto a new canvas, so no drawing reads an image file or keeps
 * state between calls. The helpers in the unnamed namespace draw stripes, section signs and plain
 * text, and the public functions place them at fixed pixel positions on tabs, buttons, logos and
 * icons. Only WriteProgramFolderPictures touches the disk: it sends tabs and buttons through
 * EncodeGif and saves the logos as BMP. Letters are drawn with QFont, so a QGuiApplication must
 * exist before the pictures that contain text are made.
 */
#include "wizard/LabelWizardArt.h"

#include "platform/Imaging.h"
#include "wizard/LabelWizardPages.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace LabelWizardArt {
namespace {

const QColor kInk(0, 0, 156);
const QColor kDark(32, 32, 32);

QImage canvas(int w, int h, QColor fill)
{
    // A new QImage holds undefined pixels, so the fill has to come before the first drawing. The
    // alpha channel of ARGB32 lets Qt::transparent stay transparent in the icons.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

// Text without smoothing, so that no colour mixes with the transparent red.
QFont plainFont(int nPixelSize, bool bBold = false)
{
    QFont f(QStringLiteral("Sans Serif"));
    // Pixels, not points, so the text keeps its size on these fixed canvases whatever the screen's
    // resolution.
    f.setPixelSize(nPixelSize);
    f.setBold(bBold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Bars and gaps alternate, starting with a bar at r's left edge, and the widths are not scaled to
// the box. The whole pattern is 22 pixels wide; a wider box stays empty to the right. A box of 12
// takes the first eight stripes (1+1+2+1+1+3+1+2 = 12), the last of them a gap.
void bars(QPainter& p, QRect r, QColor c)
{
    // A bar code symbol of fixed widths.
    static const int kWidths[] = {1, 1, 2, 1, 1, 3, 1, 2, 1, 1, 2, 1, 3, 1, 1};
    int x = r.left();
    bool bar = true;
    for (int w : kWidths) {
        // QRect::right() is the last column inside the box, so right() + 1 is the first outside; a
        // stripe that ends exactly at the edge is still drawn.
        if (x + w > r.right() + 1)
            break;
        if (bar)
            p.fillRect(x, r.top(), w, r.height(), c);
        x += w;
        bar = !bar;
    }
}

// The small sign of a section, in a box of 24 x 24 at (x, y).
void sectionSign(QPainter& p, int nMajor, int x, int y, int s)
{
    // Pen, brush, font and transform change below; saving them gives the caller its own back, so
    // TabPicture can go on with the same painter.
    p.save();
    // Moving comes before scaling, so x and y stay in canvas pixels. The logo's sign at (10, 10)
    // with s = 40 is enlarged by 40 / 24 but still starts at 10; the other way round it would
    // start near 17.
    p.translate(x, y);
    p.scale(s / 24.0, s / 24.0);
    p.setPen(QPen(kDark, 1));
    switch (nMajor) {
    case 1:  // a question mark in a circle
        p.setBrush(QColor(255, 255, 160));
        p.drawEllipse(1, 1, 21, 21);
        p.setFont(plainFont(16, true));
        p.drawText(QRect(1, 1, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 2:  // two stacked labels
        p.setBrush(Qt::white);
        p.drawRect(5, 2, 16, 11);
        p.drawRect(2, 9, 16, 11);
        bars(p, QRect(4, 12, 12, 6), kDark);
        break;
    case 3:  // a sheet of labels
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 16, 22);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c)
                p.drawRect(6 + c * 7, 3 + r * 5, 5, 3);
        break;
    case 4:  // a database drum
        p.setBrush(QColor(200, 220, 255));
        p.drawRect(4, 5, 16, 14);
        // The ellipses come after the body, so their fill covers its straight top and bottom
        // edges.
        p.drawEllipse(4, 1, 16, 7);
        p.drawEllipse(4, 16, 16, 7);
        break;
    case 5:  // a bar code and a letter
        p.setBrush(Qt::white);
        p.drawRect(1, 3, 22, 18);
        bars(p, QRect(3, 5, 12, 14), kDark);
        p.setFont(plainFont(12, true));
        p.drawText(QRect(15, 5, 8, 14), Qt::AlignCenter, QStringLiteral("A"));
        break;
    // Taken by 6 and also by numbers outside 1 to 6, for which SectionWord has no word.
    default:  // a printer
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(2, 9, 20, 10);
        p.setBrush(Qt::white);
        p.drawRect(6, 2, 12, 8);
        p.drawRect(6, 17, 12, 6);
        break;
    }
    p.restore();
}

QString sectionWord(int nMajor) { return SectionWord(nMajor); }

QImage addButton(bool bBarCode)
{
    QImage img = canvas(kAddButtonWidth, 14, QColor::fromRgb(kMaskColour));
    QPainter p(&img);
    if (bBarCode)
        bars(p, QRect(1, 1, 14, 12), kDark);
    else {
        p.setPen(kDark);
        p.setFont(plainFont(13, true));
        p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, QStringLiteral("A"));
    }
    p.setPen(Qt::black);
    QFont f = plainFont(11);
    p.setFont(f);
    const QString words = bBarCode ? QStringLiteral("Add Bar Code") : QStringLiteral("Add Text");
    const QRect text(18, 0, kAddButtonWidth - 18, 13);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, words);
    // The access letter (A or T) underlined.
    const QFontMetrics fm(f);
    // Position of the access letter in the words: the A that starts "Add Bar Code", or the T after
    // the four characters of "Add ". Form_KeyDown in LabelWizardModel takes the same letters with
    // Alt, so words, index and keys have to change together.
    const int index = bBarCode ? 0 : 4;
    const int x0 = text.left() + fm.horizontalAdvance(words.left(index));
    const int w = fm.horizontalAdvance(words.mid(index, 1));
    // drawLine paints both end points, hence the - 1 for a line of w pixels.
    p.drawLine(x0, 12, x0 + w - 1, 12);
    return img;
}

}

QImage TabPicture(int nMajor)
{
    QImage img = canvas(107, 36, QColor::fromRgb(kMaskColour));
    QPainter p(&img);
    sectionSign(p, nMajor, 4, 6, 24);
    p.setPen(Qt::black);
    p.setFont(plainFont(12, true));
    // The text begins right of the sign and takes the remaining 75 of 107 pixels; word wrap lets a
    // long name such as "Text and Bar Codes" continue on another line.
    p.drawText(QRect(32, 0, 75, 36), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, sectionWord(nMajor));
    return img;
}

QImage AddBarCodeButton() { return addButton(true); }
QImage AddTextButton() { return addButton(false); }

QImage Logo(int nMajor)
{
    QImage img = canvas(60, 60, QColor(236, 240, 255));
    QPainter p(&img);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(1, 1, 57, 57), 8, 8);
    sectionSign(p, nMajor, 10, 10, 40);
    return img;
}

QImage Toolbox(int nWidth, int nHeight)
{
    QImage img = canvas(nWidth, nHeight, QColor(212, 208, 200));
    QPainter p(&img);
    const int n = 7;
    // Whole pixels only: a height of 200 gives seven cells of 28, and the last 4 rows keep the
    // ground colour. The box for a cell's sign is step - 12 high, so nHeight must be at least 91
    // (91 / 7 = 13) for it to hold one pixel row.
    const int step = nHeight / n;
    for (int i = 0; i < n; ++i) {
        const QRect r(2, i * step + 2, nWidth - 4, step - 4);
        // White above and left, grey below and right make the cell look raised.
        p.setPen(Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        const QRect in = r.adjusted(5, 4, -5, -4);
        p.setPen(QPen(kDark, 1));
        p.setBrush(Qt::NoBrush);
        switch (i) {
        case 0: {  // Select: an arrow
            QPainterPath a;
            a.moveTo(in.left(), in.top());
            a.lineTo(in.left(), in.bottom());
            a.lineTo(in.left() + in.width() / 3, in.bottom() - in.height() / 3);
            a.lineTo(in.right(), in.bottom() - in.height() / 3);
            a.closeSubpath();
            p.fillPath(a, kDark);
            break;
        }
        case 1:
            p.setFont(plainFont(in.height(), true));
            p.drawText(in, Qt::AlignCenter, QStringLiteral("A"));
            break;
        case 2: bars(p, in, kDark); break;
        case 3:  // Picture: a mountain in a frame
            p.drawRect(in);
            p.drawLine(in.left(), in.bottom(), in.center().x(), in.top() + 2);
            p.drawLine(in.center().x(), in.top() + 2, in.right(), in.bottom());
            break;
        case 4: p.drawEllipse(in); break;
        case 5: p.drawRect(in); break;
        default: p.drawLine(in.bottomLeft(), in.topRight()); break;
        }
    }
    return img;
}

QImage ChequeredFlag()
{
    QImage img = canvas(30, 24, Qt::transparent);
    QPainter p(&img);
    p.fillRect(3, 2, 2, 22, kDark);
    // Six by four squares of 4 x 3 pixels cover x 5 to 28 and y 2 to 13. The outline drawn
    // afterwards runs over their outermost pixels, since drawRect with a one-pixel pen reaches
    // width + 1.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            p.fillRect(5 + c * 4, 2 + r * 3, 4, 3, (r + c) % 2 ? Qt::white : Qt::black);
    p.setPen(kDark);
    p.setBrush(Qt::NoBrush);
    p.drawRect(5, 2, 23, 11);
    return img;
}

QImage EditGlasses()
{
    QImage img = canvas(16, 16, Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 12, 9);
    p.fillRect(3, 2, 11, 2, QColor(0, 0, 128));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 128, 128));
    p.drawEllipse(1, 9, 5, 5);
    p.drawEllipse(9, 9, 5, 5);
    p.drawLine(6, 11, 9, 11);
    return img;
}

QImage TextIcon()
{
    QImage img = canvas(18, 18, Qt::transparent);
    QPainter p(&img);
    p.setPen(kInk);
    p.setFont(plainFont(16, true));
    p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QStringLiteral("A"));
    return img;
}

QImage BarCodeIcon()
{
    QImage img = canvas(18, 18, Qt::transparent);
    QPainter p(&img);
    // Sixteen pixels hold exactly the first eleven stripes, so the symbol ends on a bar.
    bars(p, QRect(1, 2, 16, 14), kDark);
    return img;
}

QImage Tick()
{
    // Drawn on the empty box itself, so ticked and unticked items share size and border.
    QImage img = EmptyBox();
    QPainter p(&img);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawLine(2, 5, 4, 8);
    p.drawLine(4, 8, 9, 2);
    return img;
}

QImage EmptyBox()
{
    QImage img = canvas(11, 11, Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 10, 10);
    return img;
}

QImage ShowTipsArrow()
{
    QImage img = canvas(9, 8, Qt::transparent);
    QPainter p(&img);
    p.fillRect(0, 0, 9, 2, Qt::black);
    // Rows of 9, 7, 5, 3 and 1 pixels, each one pixel further in on both sides; starting at y = 3
    // leaves a blank row below the bar.
    for (int row = 0; row < 5; ++row)
        p.fillRect(row, 3 + row, 9 - 2 * row, 1, Qt::black);
    return img;
}

QImage HideTipsArrow()
{
    QImage img = canvas(9, 8, Qt::transparent);
    QPainter p(&img);
    for (int row = 0; row < 5; ++row)
        p.fillRect(row, 6 - row, 9 - 2 * row, 1, Qt::black);
    return img;
}

QByteArray EncodeGif(const QImage& image)
{
    // The picture's own colours when they fit the table (the drawings here use a few), else
    // Qt's reduction to 256.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The RGB32 copy has no alpha, so colours that differed only in alpha share one table entry.
    QImage img(rgb.size(), QImage::Format_Indexed8);
    QHash<QRgb, int> index;
    QList<QRgb> colours;
    bool fits = true;
    for (int y = 0; y < rgb.height() && fits; ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                // Tested before the insert: 256 colours use indexes 0 to 255, which fit a byte,
                // and the 257th ends the search. The break leaves this row; fits in the outer
                // condition ends the rest.
                if (colours.size() == 256) {
                    fits = false;
                    break;
                }
                // The size before the append is the new colour's index, so the hash entry must be
                // made before the list grows.
                it = index.insert(c, int(colours.size()));
                colours << c;
            }
            img.scanLine(y)[x] = uchar(*it);
        }
    if (fits)
        img.setColorTable(colours);
    else
        img = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return Imaging::EncodeGif(img);
}

bool WriteProgramFolderPictures(const QString& sProgramFolder, QString* error)
{
    const QString pt = sProgramFolder + QStringLiteral("/PtResource/");
    const QString app = sProgramFolder + QStringLiteral("/AppResources/");
    QDir().mkpath(pt);
    QDir().mkpath(app);
    // Gives False so that a caller can return its result directly. The first failure ends the
    // writing, and the pictures already written stay.
    auto fail = [error](const QString& path) {
        if (error)
            *error = QStringLiteral("cannot write ") + path;
        return false;
    };
    auto gif = [&](const QString& path, const QImage& img) {
        QFile f(path);
        // QFile buffers what it writes, so a full disk may show only at the flush.
        return f.open(QIODevice::WriteOnly) && f.write(EncodeGif(img)) >= 0 && f.flush();
    };
    const QStringList tabs = LabelWizardPages::TabPictureFiles();
    // The list counts from 0 and the sections from 1, so its order has to follow the major tabs.
    for (int i = 0; i < tabs.size(); ++i)
        if (!gif(pt + tabs[i], TabPicture(i + 1)))
            return fail(pt + tabs[i]);
    if (!gif(pt + LabelWizardPages::AddBarCodePictureFile(), AddBarCodeButton()))
        return fail(pt + LabelWizardPages::AddBarCodePictureFile());
    if (!gif(pt + LabelWizardPages::AddTextPictureFile(), AddTextButton()))
        return fail(pt + LabelWizardPages::AddTextPictureFile());
    for (int m = 1; m <= LabelWizardPages::kNumMajorTabs; ++m) {
        const QString path = app + LabelWizardPages::LogoFileName(int16_t(m));
        if (!Logo(m).convertToFormat(QImage::Format_RGB32).save(path, "BMP"))
            return fail(path);
    }
    return true;
}


QString SectionWord(int nMajor)
{
    static const char* const kWords[] = {"Overview", "Examples", "Page Setup", "Data Source", "Text and Bar Codes", "Finish"};
    // The range test comes before the subtraction reaches the array; 0 and 7 both give the empty
    // string.
    return nMajor >= 1 && nMajor <= 6 ? QString::fromLatin1(kWords[nMajor - 1]) : QString();
}
}
