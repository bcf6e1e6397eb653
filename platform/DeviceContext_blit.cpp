// Block transfers: BitBlt, StretchBlt, StretchDIBits, PatBlt.

#include "platform/DeviceContextImpl.h"

#include <algorithm>

#include <cmath>

using namespace DcRaster;

namespace {
// Any ternary raster operation, from its truth table (bits by P, S, D).
uint32_t rop3(uint32_t d, uint32_t s, uint32_t p, uint32_t rop)
{
    // Bits 16 to 23 of the operation number are its truth table: bit i holds the result for P =
    // bit 2, S = bit 1, D = bit 0 of i.
    const uint32_t code = (rop >> 16) & 0xFF;
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(code & (1u << i)))
            continue;
        // Each set table bit adds the positions where P, S and D have exactly that combination,
        // handling 32 bits at once. PATINVERT has table 0x5A, bits 1, 3, 4 and 6: the terms where
        // P and D differ, so the sum is P xor D.
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    // The inverted operands also set bits in the top byte, so it is forced to opaque, as in the
    // pixels ToRgb32 makes.
    return 0xFF000000u | (r & 0xFFFFFFu);
}

bool usesSource(uint32_t rop)
{
    // Bits 0, 1, 4 and 5 are the S = 0 half, and shifting by 2 lays the S = 1 half over them.
    // SRCCOPY (0xCC) compares 0x33 with 0x00 and needs a source; PATCOPY (0xF0) compares 0x30 with
    // 0x30 and does not.
    const uint32_t code = (rop >> 16) & 0xFF;
    // The result depends on S when the table differs between S = 0 and S = 1.
    return ((code >> 2) & 0x33) != (code & 0x33);
}

bool usesPattern(uint32_t rop)
{
    // The high nibble is the P = 1 half, the low nibble the P = 0 half. PATINVERT (0x5A) compares
    // 5 with 10 and needs the brush; DSTINVERT (0x55) compares equal and ignores it.
    const uint32_t code = (rop >> 16) & 0xFF;
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

// The source as 32-bit pixels: monochrome images either through their colour
// table or as GDI maps a monochrome bitmap (0 text colour, 1 background).
QImage sourcePixels(const QImage& image, bool useColorTable, ColorRef textColor, ColorRef bkColor)
{
    const bool mono = image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
    if (mono && !useColorTable) {
        // The new colours go into a copy, so the caller's image keeps its own colour table.
        QImage m = image;
        m.setColorCount(2);
        m.setColor(0, ToRgb32(textColor));
        m.setColor(1, ToRgb32(bkColor));
        return m.convertToFormat(QImage::Format_ARGB32);
    }
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32)
        return image;
    // Straight rather than premultiplied alpha: the blend in blitRaster multiplies the colour by
    // alpha itself.
    return image.convertToFormat(QImage::Format_ARGB32);
}
}

namespace {
// Device rectangle from a logical origin and extent; negative extents mirror.
struct DevBox {
    // x0, y0 is the mapped origin, not necessarily the top left: x0 = 100 with w = -30 covers
    // columns 70 to 99.
    int x0, y0, w, h; // w, h may be negative (mirrored)
};
}

static bool blitRaster(DeviceContext::Impl& d, DevBox dst, const QImage& src, QRect srcBox, bool srcMirroredX,
                       bool srcMirroredY, uint32_t rop)
{
    // Works backwards from the destination: each pixel inside the clip looks up its nearest source
    // pixel, so stretching leaves no holes. src must hold 32-bit pixels, since its rows are read
    // as such. A blit that is clipped away entirely still returns true.
    if (!d.image)
        return false;
    const int aw = std::abs(dst.w), ah = std::abs(dst.h);
    const int sw = srcBox.width(), sh = srcBox.height();
    const bool needSrc = usesSource(rop);
    if (needSrc && (sw <= 0 || sh <= 0 || src.isNull()))
        return false;
    const bool pat = usesPattern(rop);
    // A mirrored destination and a mirrored source cancel out, so only a difference between the
    // two reverses the lookup.
    const bool mirrorX = (dst.w < 0) != srcMirroredX;
    const bool mirrorY = (dst.h < 0) != srcMirroredY;
    const int left = dst.w < 0 ? dst.x0 + dst.w : dst.x0;
    const int top = dst.h < 0 ? dst.y0 + dst.h : dst.y0;
    const uint32_t brush = ToRgb32(d.s.brushColor), bk = ToRgb32(d.s.bkColor);
    const uint8_t* hatch = Gdi::HatchPattern(d.s.hatch);
    // The QRect edges are inclusive here, hence the strict comparisons with bottom() and right()
    // below.
    const QRect clip = d.area();
    for (int j = 0; j < ah; ++j) {
        const int y = top + j;
        if (y < clip.top() || y > clip.bottom())
            continue;
        int sy = 0;
        if (needSrc) {
            const int jj = mirrorY ? ah - 1 - j : j;
            // Samples at the pixel centre. Stretching 2 rows to 4 gives 0.25, 0.75, 1.25, 1.75, so
            // rows 0, 0, 1, 1; shrinking 4 rows to 2 takes rows 1 and 3. The 0.5 also makes the
            // product floating point, so large sizes do not overflow an int.
            sy = srcBox.top() + int((jj + 0.5) * sh / ah);
            // Where the source box reaches beyond the image, the destination keeps its pixels.
            if (sy < 0 || sy >= src.height())
                continue;
        }
        auto* line = reinterpret_cast<uint32_t*>(d.image->scanLine(y));
        const auto* sline = needSrc ? reinterpret_cast<const uint32_t*>(src.constScanLine(sy)) : nullptr;
        for (int i = 0; i < aw; ++i) {
            const int x = left + i;
            if (x < clip.left() || x > clip.right())
                continue;
            uint32_t s = 0;
            if (needSrc) {
                const int ii = mirrorX ? aw - 1 - i : i;
                const int sx = srcBox.left() + int((ii + 0.5) * sw / aw);
                if (sx < 0 || sx >= src.width())
                    continue;
                s = sline[sx];
                // Only a plain copy honours alpha; the other operations combine the raw colour
                // bits. With a = 128, a red of 255 over 0 becomes 255 * 128 / 255 = 128.
                if (rop == Gdi::SRCCOPY && src.hasAlphaChannel() && qAlpha(s) < 255) {
                    const int a = qAlpha(s);
                    if (a == 0)
                        continue;
                    const uint32_t dd = line[x];
                    s = qRgb((qRed(s) * a + qRed(dd) * (255 - a)) / 255, (qGreen(s) * a + qGreen(dd) * (255 - a)) / 255,
                             (qBlue(s) * a + qBlue(dd) * (255 - a)) / 255);
                }
            }
            uint32_t p = 0;
            if (pat) {
                // With a null brush, an operation that uses the pattern leaves the destination as
                // it is.
                if (d.s.brushStyle == Gdi::BS_NULL)
                    continue;
                if (d.s.brushStyle == Gdi::BS_HATCHED) {
                    // The pattern is indexed by device position, not by position in the box, so
                    // neighbouring fills join without a seam. Column 10 tests bit 0x80 >> 2 =
                    // 0x20.
                    if (hatch[y & 7] & (0x80 >> (x & 7)))
                        p = brush;
                    else if (d.s.bkMode == Gdi::OPAQUE)
                        p = bk;
                    else
                        continue;
                } else {
                    p = brush;
                }
            }
            line[x] = rop3(line[x], s, p, rop);
        }
    }
    return true;
}

namespace {
// The two colours of an image that holds at most two; false for more.
bool twoColours(const QImage& image, QRgb& first, QRgb& second, bool& single)
{
    const QImage px = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32);
    single = true;
    first = second = 0;
    bool any = false;
    for (int y = 0; y < px.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(px.constScanLine(y));
        for (int x = 0; x < px.width(); ++x) {
            // The top byte of an RGB32 pixel carries no meaning, so it is set before colours are
            // compared.
            const QRgb c = line[x] | 0xFF000000u;
            // One transparent pixel is enough to refuse: neither a filled rectangle nor a one-bit
            // picture could show it.
            if (qAlpha(line[x]) != 255 && px.hasAlphaChannel())
                return false;
            if (!any) {
                first = c;
                any = true;
            } else if (c != first) {
                if (single) {
                    second = c;
                    single = false;
                } else if (c != second) {
                    // A third colour settles the answer, so the scan of a many-coloured picture
                    // usually ends early.
                    return false;
                }
            }
        }
    }
    // An image without pixels reports false, and first then holds no real colour.
    return any;
}

// A drawing copied from a memory surface onto a PDF page or another
// painter, without loss: one colour is a filled rectangle, black and white a
// one-bit picture, anything else a picture compressed without loss.
void drawDrawing(QPainter& painter, const QRect& target, const QImage& part)
{
    QRgb first = 0, second = 0;
    bool single = true;
    // first and second follow scan order, which is why black and white are tested both ways round
    // below.
    const bool few = twoColours(part, first, second, single);
    if (few && single) {
        painter.fillRect(target, QColor(first));
        return;
    }
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    if (few && ((first == black && second == white) || (first == white && second == black))) {
        // Index 0 black, 1 white: the table the PDF writer keeps as one bit a pixel.
        QImage bits(part.size(), QImage::Format_Mono);
        bits.setColorTable({black, white});
        const QImage px = part.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < px.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(px.constScanLine(y));
            uchar* out = bits.scanLine(y);
            // A new QImage has uninitialised pixels. Zero means black here, so the loop has only
            // to set the white bits.
            std::fill(out, out + bits.bytesPerLine(), uchar(0));
            // Mono format puts the leftmost pixel in the high bit: x = 10 is byte 1, mask 0x20.
            for (int x = 0; x < px.width(); ++x)
                if ((line[x] | 0xFF000000u) == white)
                    out[x >> 3] |= uchar(0x80 >> (x & 7));
        }
        painter.drawImage(target, bits);
        return;
    }
    // Save and restore keep the lossless hint from staying on for the painter's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, part);
    painter.restore();
}
}

static bool blitVector(DeviceContext::Impl& d, DevBox dst, const QImage& src, QRect srcBox, uint32_t rop,
                       bool drawing = false)
{
    // The counterpart of blitRaster for targets whose pixels cannot be read back. The signs of
    // dst.w and dst.h say whether the picture is mirrored; drawing marks a source that is a memory
    // surface and lets drawDrawing pick a compact form.
    if (!d.painter.isActive())
        return false;
    d.applyVectorClip();
    const QRect target(QPoint(std::min(dst.x0, dst.x0 + dst.w), std::min(dst.y0, dst.y0 + dst.h)),
                       QSize(std::abs(dst.w), std::abs(dst.h)));
    // The painter outlives this call and may still hold the composition mode of an earlier
    // drawing.
    d.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    switch (rop) {
    case Gdi::BLACKNESS:
        d.painter.fillRect(target, Qt::black);
        return true;
    case Gdi::WHITENESS:
        d.painter.fillRect(target, Qt::white);
        return true;
    case Gdi::PATCOPY: {
        QPainterPath path;
        path.addRect(target);
        const QBrush b = d.vectorBrush();
        // A null brush draws nothing but still counts as success, as on a raster target.
        if (b.style() != Qt::NoBrush)
            d.painter.fillPath(path, b);
        return true;
    }
    default:
        break;
    }
    // PATINVERT and DSTINVERT end here and return false.
    if (!usesSource(rop) || src.isNull())
        return false; // destination-dependent operations need pixels to read
    QImage part = src.copy(srcBox);
    // Inverts the colour channels only; alpha stays, so transparent parts remain transparent.
    if (rop == Gdi::NOTSRCCOPY || rop == Gdi::NOTSRCERASE)
        part.invertPixels();
    part = part.mirrored(dst.w < 0, dst.h < 0);
    if (drawing && (rop == Gdi::SRCCOPY || rop == Gdi::NOTSRCCOPY)) {
        drawDrawing(d.painter, target, part);
    } else {
        // Every pixel as given: the PDF writer would otherwise store a picture of many
        // colours as JPEG, blurring a logo's edges and a scanned barcode's bars.
        d.painter.save();
        d.painter.setRenderHint(QPainter::LosslessImageRendering, true);
        d.painter.drawImage(target, part);
        d.painter.restore();
    }
    return true;
}

bool DeviceContext::StretchBlt(int x, int y, int width, int height, const DeviceContext& src, int sx, int sy, int sw,
                               int sh, uint32_t rop)
{
    // Both corners are mapped instead of the size, so two boxes sharing a logical edge get the
    // same device edge, without a gap or overlap from rounding.
    const QPoint a = d->toDev(x, y), b = d->toDev(x + width, y + height);
    const DevBox dst{a.x(), a.y(), b.x() - a.x(), b.y() - a.y()};
    if (dst.w == 0 || dst.h == 0)
        return true;
    QImage srcImage;
    QRect srcBox;
    bool mx = false, my = false;
    // For operations such as PATCOPY or BLACKNESS src is not read, so a vector context is accepted
    // there.
    if (usesSource(rop)) {
        if (!src.IsRaster())
            return false;
        srcImage = *src.Image();
        // The source box goes through the source's own mapping mode and origins, which may differ
        // from the destination's.
        const QPoint sa = src.d->toDev(sx, sy), sb = src.d->toDev(sx + sw, sy + sh);
        mx = sb.x() < sa.x();
        my = sb.y() < sa.y();
        srcBox = QRect(QPoint(std::min(sa.x(), sb.x()), std::min(sa.y(), sb.y())),
                       QSize(std::abs(sb.x() - sa.x()), std::abs(sb.y() - sa.y())));
    }
    if (d->kind == Impl::Raster) {
        // Copy first when source and destination share the image.
        if (&src == this)
            srcImage = srcImage.copy();
        return blitRaster(*d, dst, srcImage, srcBox, mx, my, rop);
    }
    // The whole image is mirrored first, so the box must move to its mirrored place: in an image
    // 100 wide, columns 10 to 29 become 100 - 29 - 1 = 70 to 89.
    return blitVector(*d, dst, srcImage.mirrored(mx, my),
                      QRect(mx ? srcImage.width() - srcBox.right() - 1 : srcBox.left(),
                            my ? srcImage.height() - srcBox.bottom() - 1 : srcBox.top(), srcBox.width(),
                            srcBox.height()),
                      rop, true);
}

bool DeviceContext::BitBlt(int x, int y, int width, int height, const DeviceContext& src, int sx, int sy, uint32_t rop)
{
    // Source extent in the source's logical units covering the same device size.
    const QPoint a = d->toDev(x, y), b = d->toDev(x + width, y + height);
    // Negative under a y-up mapping. The source extent then turns negative as well, and the two
    // mirrors cancel in StretchBlt, leaving the picture upright.
    const int devW = b.x() - a.x(), devH = b.y() - a.y();
    const QPoint sa = src.d->toDev(sx, sy);
    // Converting the device size back through the source's mapping is what makes this a copy at
    // pixel size, even when the two contexts use different units.
    const QPoint sEnd = src.DPtoLP(QPoint(sa.x() + devW, sa.y() + devH));
    return StretchBlt(x, y, width, height, src, sx, sy, sEnd.x() - sx, sEnd.y() - sy, rop);
}

bool DeviceContext::StretchDIBits(int x, int y, int width, int height, const QImage& image, int sx, int sy, int sw,
                                  int sh, uint32_t rop, bool useColorTable)
{
    if (image.isNull() && usesSource(rop))
        return false;
    // Either size being 0 selects the whole image and drops the given origin and the other size
    // too.
    if (sw == 0 || sh == 0) {
        sx = sy = 0;
        sw = image.width();
        sh = image.height();
    }
    const QPoint a = d->toDev(x, y), b = d->toDev(x + width, y + height);
    const DevBox dst{a.x(), a.y(), b.x() - a.x(), b.y() - a.y()};
    if (dst.w == 0 || dst.h == 0)
        return true;
    const QImage px = sourcePixels(image, useColorTable, d->s.textColor, d->s.bkColor);
    const bool mx = sw < 0, my = sh < 0;
    // Source coordinates are image pixels and pass through no mapping. A negative size runs back
    // from the origin: sx = 50 with sw = -20 takes columns 30 to 49.
    const QRect srcBox(QPoint(mx ? sx + sw : sx, my ? sy + sh : sy), QSize(std::abs(sw), std::abs(sh)));
    if (d->kind == Impl::Raster)
        return blitRaster(*d, dst, px, srcBox, mx, my, rop);
    return blitVector(*d, DevBox{dst.x0, dst.y0, mx ? -dst.w : dst.w, my ? -dst.h : dst.h}, px, srcBox, rop);
}

bool DeviceContext::DrawImage(int x, int y, const QImage& image, uint32_t rop)
{
    const QPoint a = d->toDev(x, y);
    // Finds the logical extent that covers one device pixel per image pixel. In a y-up mode
    // end.y() - y comes out negative, which maps back to a positive device height, so the image is
    // not flipped.
    const QPoint end = DPtoLP(QPoint(a.x() + image.width(), a.y() + image.height()));
    return StretchDIBits(x, y, end.x() - x, end.y() - y, image, 0, 0, image.width(), image.height(), rop);
}

bool DeviceContext::PatBlt(int x, int y, int width, int height, uint32_t rop)
{
    const QPoint a = d->toDev(x, y), b = d->toDev(x + width, y + height);
    const DevBox dst{a.x(), a.y(), b.x() - a.x(), b.y() - a.y()};
    if (dst.w == 0 || dst.h == 0)
        return true;
    // There is no source to read, so operations that depend on one are refused; an empty box has
    // already returned true by then.
    if (usesSource(rop))
        return false;
    // The null image and empty box are harmless because blitRaster looks at them only when the
    // operation uses a source.
    if (d->kind == Impl::Raster)
        return blitRaster(*d, dst, QImage(), QRect(), false, false, rop);
    // On a vector target PATCOPY, BLACKNESS and WHITENESS can succeed; the remaining operations
    // return false.
    return blitVector(*d, dst, QImage(), QRect(), rop);
}
