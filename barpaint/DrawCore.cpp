/*
 * Draws one bar code symbol from a caller's record onto a canvas and writes the drawn size back.
 * DrawDevEzor runs the steps of EzorDraw in a fixed order: check the record, turn its sizes into
 * pixels, encode, measure, paint, copy. The steps share their results through EzorDraw's fields,
 * so each relies on those before it. Canvas points either at the target or at an off-screen bitmap
 * that reaches the target only after every step has succeeded. Nonzero statuses end the run early,
 * and destructors then put back the record's borrowed fields and the device context.
 */
#include "barpaint/DrawCore.h"

#include "barpaint/BarLengths.h"
#include "barpaint/DrawSettings.h"
#include "barpaint/MaxiCodeFamily.h"
#include "barpaint/RssFamily.h"
#include "barpaint/SymbolContext.h"
#include "barpaint/UpcEanFamily.h"

#include "platform/DeviceContext.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace BarPaint {

namespace {
constexpr int32_t kPatternSize = 500;

// These symbologies take fBarWidth as a percentage rather than a width, derive their font size
// from the module and get no caption from DrawCaption.
bool IsUpcEan(int32_t sym)
{
    return sym == BARSYM_UPCA || sym == BARSYM_UPCE || sym == BARSYM_EAN8 || sym == BARSYM_EAN13
           || sym == BARSYM_ISBN;
}

bool IsTwoD(int32_t sym)
{
    return sym == BARSYM_PDF417 || sym == BARSYM_MAXICODE || sym == BARSYM_DATAMATRIX || sym == BARSYM_MICROPDF;
}

bool IsRss(int32_t sym) { return RssVariant(sym) >= 0; }

// A target in MM_TEXT without origins (an image, a PDF page or another
// painter), and a symbology whose drawing cannot fail once it has begun: the
// symbol is drawn straight in, bars as filled rectangles and the caption as
// text. MaxiCode stays off-screen: a one-pixel module outside the target's
// area fails the draw part-way.
bool DrawsStraightIn(const DeviceContext* dc, int32_t sym)
{
    // ReadSettings calls this before CheckRecord has looked at the symbology, so the range is
    // tested here too.
    if (!dc || sym == BARSYM_MAXICODE || sym < 0 || sym > 29)
        return false;
    if (!dc->IsRaster() && !dc->Painter())
        return false;
    return dc->GetMapMode() == Gdi::MM_TEXT && dc->GetWindowOrg() == QPoint(0, 0)
           && dc->GetViewportOrg() == QPoint(0, 0);
}

// The off-screen bitmap, kept from one symbol to the next (a print job draws
// thousands): grown when a symbol needs more, replaced when it is far larger
// than the symbol at hand; the area a symbol uses is white when it begins.
QImage* OffscreenSurface(int width, int height, int dpiX, int dpiY)
{
    // One image serves all calls. Each call whitens its corner and may replace the pixels, so a
    // symbol must be copied out before the next one begins.
    static QImage surface;
    constexpr qint64 kKeptBytes = 16 * 1024 * 1024;
    const qint64 needed = qint64(width) * height * 4;
    const bool tooSmall = surface.width() < width || surface.height() < height;
    // Both conditions must hold. A 3000 x 2000 surface takes 24,000,000 bytes, above the 16 MiB
    // kept; a 500 x 400 symbol needs 800,000, and four times that is still less, so the surface is
    // replaced by one of exactly 500 x 400.
    const bool tooLarge = surface.sizeInBytes() > kKeptBytes && surface.sizeInBytes() > 4 * needed;
    if (surface.isNull() || tooSmall || tooLarge) {
        // Growing keeps the larger of old and new on each side: 600 x 200 asked for 400 x 300
        // becomes 600 x 300, so alternating wide and tall symbols do not reallocate every time.
        const int w = tooLarge ? width : std::max(width, surface.width());
        const int h = tooLarge ? height : std::max(height, surface.height());
        // The old pixels are released first, so that both images are never held together.
        surface = QImage();
        try {
            surface = QImage(w, h, QImage::Format_RGB32);
        } catch (const std::bad_alloc&) {
            surface = QImage();
        }
        // A failed allocation leaves the surface null, which makes the next call try again.
        if (surface.isNull())
            return nullptr;
    }
    // Set on every call, since the kept image may last have served a device of another resolution:
    // 300 dpi gives 11811 dots per metre.
    surface.setDotsPerMeterX(qRound(dpiX / 0.0254));
    surface.setDotsPerMeterY(qRound(dpiY / 0.0254));
    for (int y = 0; y < height; ++y) {
        // Only the symbol's own area is cleared. Pixels beyond width and height may still show an
        // earlier, larger symbol and must not be copied.
        auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
        std::fill(line, line + width, 0xFFFFFFFFu);
    }
    return &surface;
}

bool IsStackedRss(int32_t sym)
{
    const int32_t v = RssVariant(sym);
    return v == RSS_STACKED || v == RSS_STACKED_OMNI;
}

// The caller's temporary fields, put back on every exit.
struct RecordGuard {
    BarDrawRecord* rec;
    const char* data;
    const char* caption;
    float left;
    float top;
    explicit RecordGuard(BarDrawRecord* r)
        : rec(r), data(r->sData), caption(r->sCaption), left(r->fLeft), top(r->fTop)
    {
    }
    // Only these four fields are put back. Corrections made by CheckRecord and the sizes set by
    // SizeSymbology stay in the caller's record.
    ~RecordGuard()
    {
        rec->sData = data;
        rec->sCaption = caption;
        rec->fLeft = left;
        rec->fTop = top;
    }
};
}

// An eighth of an inch in the record's unit, for example 180 at 1440 units per inch. In pixels it
// follows the axis the bars stand on, which is x when the symbol is turned sideways.
float PostnetHeight(const BarCanvas& dc, int32_t unit, int32_t rotation)
{
    switch (unit) {
    case 2: return 31.75f;
    case 3: return 317.5f;
    case 4: return 12.5f;
    case 5: return 125.0f;
    case 6: return 180.0f;
    default:
        return 0.125f * float((rotation == 0 || rotation == 2) ? dc.LogPixelsY() : dc.LogPixelsX());
    }
}

// A fiftieth of an inch, in pixels taken along the row of bars: the opposite axis to
// PostnetHeight.
float PostnetBarWidth(const BarCanvas& dc, int32_t unit, int32_t rotation)
{
    switch (unit) {
    case 2: return 5.08f;
    case 3: return 50.8f;
    case 4: return 2.0f;
    case 5: return 20.0f;
    case 6: return 28.8f;
    default:
        return 0.02f * float((rotation == 0 || rotation == 2) ? dc.LogPixelsX() : dc.LogPixelsY());
    }
}

// Finds the point and text alignment for a caption. Xa and Ya are the top left of the drawn box; W
// and T are the unturned width and height, Q the quiet zone and B the width of the bars. The
// caption starts at s and ends at e along the bars, and sits on one of the two edges across them.
CaptionAnchor CaptionAnchorOf(int32_t rotation, int32_t capAlign, float Xa, float Ya, float Q, float B, float W,
                              float T)
{
    int32_t s = 0, e = 0, nearEdge = 0, farEdge = 0;
    switch (rotation) {
    case 1:
        // Turned this way the text reads upwards, so it starts at the larger y and e lies above s.
        s = Trunc(Ya + W - Q);
        e = Trunc(Ya + W - Q - B);
        nearEdge = Trunc(Xa);
        farEdge = Trunc(Xa + T);
        break;
    case 2:
        e = Trunc(Xa + W - Q - B);
        s = e + Trunc(B);
        nearEdge = Trunc(Ya);
        farEdge = Trunc(Ya + T);
        break;
    case 3:
        s = Trunc(Ya + Q);
        e = Trunc(Ya + W - Q);
        nearEdge = Trunc(Xa);
        farEdge = Trunc(Xa + T);
        break;
    default:
        s = Trunc(Xa + Q);
        e = s + Trunc(B);
        nearEdge = Trunc(Ya);
        farEdge = Trunc(Ya + T);
        break;
    }
    const bool below = capAlign >= 1 && capAlign <= 3;
    // At rotations 2 and 3 the symbol's lower side faces the top or the left of the box, so a
    // caption below the bars belongs to the near edge there.
    const bool farSide = (rotation == 0 || rotation == 1) ? below : !below;
    const int32_t edge = farSide ? farEdge : nearEdge;
    int32_t along = 0;
    int32_t align = below ? TA_BOTTOM : TA_TOP;
    switch (capAlign) {
    case 1: case 4:
        along = s;
        align |= TA_LEFT;
        break;
    case 3: case 6:
        along = e;
        align |= TA_RIGHT;
        break;
    default:
        // s may be greater than e, hence the minimum and the absolute value: s = 110 and e = 10
        // give 10 + 50 = 60.
        along = std::min(s, e) + std::abs(s - e) / 2;
        align |= TA_CENTER;
        break;
    }
    CaptionAnchor a;
    a.align = align;
    if (rotation == 1 || rotation == 3) {
        a.x = edge;
        a.y = along;
    } else {
        a.x = along;
        a.y = edge;
    }
    return a;
}

namespace {
// One symbol's drawing: what its steps share.
struct EzorDraw {
    EzorDraw(BarCanvas& target, int32_t resX, int32_t resY, BarDrawRecord* rec, void* extra,
             BarBearerInfo* bearer, BarResolution* res)
        : target(target), resX(resX), resY(resY), rec(rec), extra(extra), bearer(bearer), res(res), guard(rec),
          offCanvas(target.LogPixelsX(), target.LogPixelsY())
    {
    }

    void ReadSettings();
    void BeginOnTarget();
    void UsePixelUnits();
    int32_t CheckRecord();
    int32_t SizeSymbology();
    int32_t CheckZoomAndLengths();
    void PositionInPixels();
    void NarrowWidth();
    void ApplyZoom();
    int32_t SelectCaptionFont();
    void MeasureCaption();
    int32_t Heights();
    void IsbnData();
    void ClearBuffers();
    int32_t Encode();
    int32_t Measure();
    int32_t MakeBitmap();
    void Background();
    int32_t DrawBars();
    int32_t DrawCaption();
    void OutValues();
    void CopyToTarget();

    // Undoes the SaveDC of BeginOnTarget on every exit. dc stays null until the save has been
    // made, and when the target has no device context.
    struct DcRestore {
        DeviceContext* dc;
        ~DcRestore()
        {
            if (dc)
                dc->RestoreDC(-1);
        }
    };

    BarCanvas& target;
    const int32_t resX, resY;
    BarDrawRecord* const rec;
    void* const extra;
    BarBearerInfo* bearer;
    BarResolution* res;
    // Built from the record in the constructor, before any step changes it. Declared ahead of data
    // and caption, it is destroyed after them, so the record's pointers into those arrays are
    // replaced as the object goes.
    RecordGuard guard;
    int32_t writeToDC = 0, maxWidthInches = 5;
    bool limited = false, offscreen = false;
    BarResolution localRes{0, 0};
    BarBearerInfo localBearer{0, 0.0f};
    DeviceContext* targetDc = nullptr;
    DcRestore dcRestore{nullptr};
    // Declared before offCanvas, which is made from its pointer, so that the canvas is destroyed
    // first.
    std::unique_ptr<DeviceContext> memoryDc;
    BarCanvas offCanvas;
    BarCanvas* canvas = nullptr;
    int32_t sym = 0, rotation = 0, unit = 0;
    float upi = 0;
    float X = 0, Y = 0, w = 0, h = 0, T = 0, bw = 0;
    float z = 0;
    BarFont font;
    QByteArray callerCaption;
    int32_t capAlign = 0, cy = 0;
    QByteArray data, caption;
    uint8_t codes[kPatternSize];
    uint8_t pattern[kPatternSize];
    SymbolArgs args;
    SymbolContext ctx;
    int32_t length = 0;
    float W = 0;
    int32_t patternLength = 0;
    bool sideways = false;
    float boxW = 0, boxH = 0;
};

void EzorDraw::ReadSettings()
{
    ReadDrawSettings(writeToDC, maxWidthInches);
    // The off-screen bitmap keeps a failing symbol off the target. Where the
    // size and every error are known before the first bar, drawing straight
    // in gives the same ink without the bitmap and its copy (on an image,
    // pixel for pixel; on a PDF page, rectangles and text in place of a
    // picture).
    limited = writeToDC == 0;
    // The symbology is read from the record because sym is not set until CheckRecord.
    offscreen = limited && !DrawsStraightIn(target.Dc(), rec->nSymbology);

    // The later steps use res and bearer without testing for null, so local zeroed ones stand in
    // for those the caller left out.
    if (!res)
        res = &localRes;
    if (!bearer)
        bearer = &localBearer;
}

void EzorDraw::BeginOnTarget()
{
    // PositionInPixels reads the position from the record, so zeroing it here puts the symbol at
    // the bitmap's origin. CopyToTarget takes the real position from guard.
    if (offscreen) {
        rec->fLeft = 0;
        rec->fTop = 0;
    }
    targetDc = target.Dc();
    if (targetDc)
        targetDc->SaveDC();
    dcRestore.dc = targetDc;
    canvas = offscreen ? &offCanvas : &target;
    if (offscreen)
        offCanvas = target; // measures on the target until the bitmap exists
}

void EzorDraw::UsePixelUnits()
{
    if (targetDc) {
        const int mode = targetDc->GetMapMode();
        if (mode == Gdi::MM_ISOTROPIC || mode == Gdi::MM_ANISOTROPIC) {
            const QSize ext = targetDc->GetWindowExt();
            // Equal window and viewport extents make one logical unit one pixel. The change falls
            // within the saved state and is undone with it.
            targetDc->SetViewportExt(ext.width(), ext.height());
        }
    }
}

int32_t EzorDraw::CheckRecord()
{
    sym = rec->nSymbology;
    // Each rejected field gets a valid value as well as an error, so the same record passes that
    // check on the next call. Only the first wrong field is reported.
    if (sym < 0 || sym > 29) {
        rec->nSymbology = 1;
        return BARSTS_INVALID_SYMBOLOGY;
    }
    if ((sym == BARSYM_CODE39_EXTENDED || sym == BARSYM_I2OF5 || sym == BARSYM_CODABAR || sym == BARSYM_ITF14)
        && (rec->nRatio < 20 || rec->nRatio > 30)) {
        rec->nRatio = 30;
        return BARSTS_INVALID_RATIO;
    }
    if (rec->nCapAlign < 0 || rec->nCapAlign > 6) {
        rec->nCapAlign = 2;
        return BARSTS_INVALID_CAPALIGN;
    }
    if (rec->nRotation < 0 || rec->nRotation > 3) {
        rec->nRotation = 0;
        return BARSTS_INVALID_ROTATION;
    }
    if (rec->nUnits < 1 || rec->nUnits > 6) {
        rec->nUnits = 1;
        return BARSTS_INVALID_UNITS;
    }
    rotation = rec->nRotation;
    unit = rec->nUnits;
    upi = UnitsPerInch(unit);
    return 0;
}

int32_t EzorDraw::SizeSymbology()
{
    BarCanvas& dc = *canvas;
    if (IsUpcEan(sym)) {
        const float p = rec->fBarWidth;
        // Written as a negated range so that a NaN, which fails every comparison, is refused too;
        // the height and width tests below use the same form.
        if (!(p >= 80.0f && p <= 200.0f))
            return BARSTS_INVALID_BAR_WIDTH;
        // From here fBarWidth holds a module width in record units: 100 gives the nominal module,
        // 200 twice that.
        rec->fBarWidth = UpcModuleInUnits(dc, unit, rotation, res) * p / 100.0f;
        // A nonzero total height asks for the nominal bar height at the same percentage. It is
        // then cleared so that Heights builds the total from the bar height.
        if (rec->fTotalHeight != 0.0f) {
            rec->fBarHeight = UpcHeightInUnits(dc, unit, rotation, res) * p / 100.0f;
            rec->fTotalHeight = 0;
        }
        if (!(rec->fBarHeight > 0.0f))
            return BARSTS_INVALID_BAR_HEIGHT;
    } else if (sym == BARSYM_POSTNET) {
        rec->fBarWidth = PostnetBarWidth(dc, unit, rotation);
        rec->fBarHeight = PostnetHeight(dc, unit, rotation);
    } else if (sym == BARSYM_MAXICODE) {
        // A negative width is the caller's own size with its sign dropped, so -3 means 3; zero or
        // more selects the computed size.
        rec->fBarWidth = rec->fBarWidth >= 0.0f ? std::fabs(MaxiCodeSize(dc, unit, rotation)) : std::fabs(rec->fBarWidth);
    } else {
        if (!(rec->fBarWidth > 0.0f))
            return BARSTS_INVALID_BAR_WIDTH;
        // Data Matrix needs no bar height: its family works out the height from the module and the
        // number of rows.
        if (sym != BARSYM_DATAMATRIX && !(rec->fBarHeight > 0.0f))
            return BARSTS_INVALID_BAR_HEIGHT;
    }
    return 0;
}

int32_t EzorDraw::CheckZoomAndLengths()
{
    // This also keeps z above zero for the divisions that later remove the zoom.
    if (rec->nZoomPercent < 10)
        return BARSTS_INVALID_ZOOM;
    if (sym == BARSYM_MAXICODE) {
        // What extra points to depends on the symbology, so it is cast only once sym is known to
        // be MaxiCode.
        const auto* maxi = static_cast<const BarMaxiInfo*>(extra);
        if (!maxi || maxi->nMode < 2 || maxi->nMode > 6)
            return BARSTS_MAXICODE_MODE;
    }
    const size_t dataLength = rec->sData ? std::strlen(rec->sData) : 0;
    if ((sym == 17 || sym == 18 || sym == 19 || sym == 22 || sym == 23 || sym == BARSYM_ITF14) && dataLength > 13)
        return BARSTS_TOO_MANY_CHARACTERS;
    // Together with the test above, ITF-14 passes with exactly 13 characters.
    if (sym == BARSYM_ITF14 && dataLength < 13)
        return BARSTS_INCOMPLETE;
    // No symbology holds more than a few thousand characters: a longer value is refused before
    // its caption is measured or anything encoded.
    constexpr size_t kMaxDataLength = 8192;
    if (dataLength > kMaxDataLength || (rec->sCaption && std::strlen(rec->sCaption) > kMaxDataLength))
        return BARSTS_TOO_MANY_CHARACTERS;
    return 0;
}

void EzorDraw::PositionInPixels()
{
    BarCanvas& dc = *canvas;
    X = rec->fLeft, Y = rec->fTop, w = rec->fBarWidth, h = rec->fBarHeight, T = rec->fTotalHeight;
    if (unit != 1) {
        X = X / upi * float(GetResolution(dc, LOGPIXELSX, res));
        Y = Y / upi * float(GetResolution(dc, LOGPIXELSY, res));
    }
    bw = bearer->fBearerWidth;
    if (unit != 1)
        bw = bw / upi * float(GetResolution(dc, LOGPIXELSY, res));
    // The bearer is cut to whole pixels, 3.9 becoming 3, and is zero without a positive type. The
    // result goes back into the bearer record, which Encode hands to the family, so that Heights
    // and the family see the same width.
    bw = bearer->nBearerType > 0 ? std::trunc(bw) : 0.0f;
    bearer->fBearerWidth = bw;
}

void EzorDraw::NarrowWidth()
{
    BarCanvas& dc = *canvas;
    // Sideways, the row of bars runs down the y axis, so the width uses the vertical resolution
    // and the height the horizontal one.
    const bool sideways = rotation == 1 || rotation == 3;
    const int32_t resAlong = GetResolution(dc, sideways ? LOGPIXELSY : LOGPIXELSX, res);
    const int32_t resAcross = GetResolution(dc, sideways ? LOGPIXELSX : LOGPIXELSY, res);
    const float D = float(sideways ? dc.LogPixelsY() : dc.LogPixelsX());
    float outRes = float(sideways ? resY : resX);
    // Without an output resolution the drawing surface counts as the output, and w becomes whole
    // pixels.
    if (outRes <= 0.0f)
        outRes = D;
    if (unit != 1)
        w = w / upi * float(resAlong);
    if (D > 0.0f) {
        // With 96 pixels and 600 output dots per inch, w = 1.248 pixels is 7.8 dots; that rounds
        // to 8 dots, and w becomes 1.28 pixels. The minimum of one dot keeps a very thin bar from
        // vanishing.
        const float d = w / D * outRes;
        const int32_t dots = std::max(1, RoundHalfAway(d));
        w = float(dots) / outRes * D;
    }
    if (unit != 1) {
        h = h / upi * float(resAcross);
        T = T / upi * float(resAcross);
    }
}

void EzorDraw::ApplyZoom()
{
    // Zoom follows the rounding to dots, so a zoomed width need not be whole: 3 dots at 150
    // percent are 4.5.
    z = float(rec->nZoomPercent);
    X *= z / 100.0f;
    Y *= z / 100.0f;
    w *= z / 100.0f;
    h *= z / 100.0f;
    T *= z / 100.0f;
}

int32_t EzorDraw::SelectCaptionFont()
{
    BarCanvas& dc = *canvas;
    float points = 0;
    // w is already zoomed, so the digits grow with the symbol; the other symbologies apply the
    // zoom to the font size themselves.
    if (IsUpcEan(sym))
        points = w / UpcModuleInUnits(dc, 1, rotation, res) * UpcDigitPoints - 1.0f;
    else
        points = float(rec->nFontSize) * z / 100.0f;
    // A negative lfHeight asks for a character height rather than a cell height, and lfEscapement
    // counts tenths of a degree, so rotation 1 gives 900.
    font.lfHeight = -PointsToPixels(dc, points, rotation, res);
    font.lfEscapement = rotation * 900;
    // The style is a set of bits: 5 is bold and underlined.
    font.lfWeight = (rec->nFontStyle & 1) ? 700 : 0;
    font.lfItalic = (rec->nFontStyle & 2) != 0;
    font.lfUnderline = (rec->nFontStyle & 4) != 0;
    font.lfStrikeOut = (rec->nFontStyle & 8) != 0;
    if (rec->sFontName)
        std::strncpy(font.lfFaceName, rec->sFontName, sizeof font.lfFaceName - 1);
    if (!dc.SelectFont(font))
        return BARSTS_FONT_CREATE;
    return 0;
}

void EzorDraw::MeasureCaption()
{
    BarCanvas& dc = *canvas;
    dc.SetTextColor(rec->lTextColor);
    callerCaption = QByteArray(rec->sCaption ? rec->sCaption : "");
    // Alignment 0 makes cy zero here and DrawCaption do nothing later.
    if (IsUpcEan(sym) || IsTwoD(sym))
        rec->nCapAlign = 0;
    capAlign = rec->nCapAlign;
    // The extent depends on the selected font, so SelectCaptionFont must have run.
    cy = capAlign == 0 ? 0 : dc.TextExtent(callerCaption).height();
}

int32_t EzorDraw::Heights()
{
    // A given total includes the caption: 100 with a caption of 12 leaves bars of 88. Otherwise
    // the total is built up: bars of 60, a caption of 12 and bearers of 3 give 60 + 12 + 7 = 79.
    if (rec->fTotalHeight > 0.0f) {
        h = T - float(cy);
    } else {
        T = float(cy) + h;
        if ((sym == BARSYM_I2OF5 || sym == BARSYM_ITF14) && bearer->nBearerType != 0)
            T += 2.0f * bw + 1.0f;
    }
    // A caption at least as tall as the given total ends here. Two-dimensional symbols are exempt
    // because Measure takes their height from the family.
    if (!(h > 0.0f) && sym != BARSYM_DATAMATRIX && !IsTwoD(sym))
        return BARSTS_INVALID_BAR_HEIGHT;
    return 0;
}

void EzorDraw::IsbnData()
{
    data = QByteArray(rec->sData ? rec->sData : "");
    caption = callerCaption;
    if (sym == BARSYM_ISBN) {
        QByteArray isbn = "978" + data.left(46);
        // These lengths are 978 plus ten characters, alone or with two or five more. Index 12 is
        // the tenth character, the old check digit: 1234567890 becomes 9781234567890 and then
        // 978123456789.
        if (isbn.size() == 13 || isbn.size() == 15 || isbn.size() == 18)
            isbn.remove(12, 1);
        data = isbn;
        caption = isbn;
        // The record now points into this object's arrays, which is valid only until guard puts
        // the caller's pointers back.
        rec->sData = data.constData();
        rec->sCaption = caption.constData();
    }
}

void EzorDraw::ClearBuffers()
{
    // The arrays have no initial value, and clearing them leaves zeros after whatever the encoder
    // writes.
    std::memset(codes, 0, sizeof codes);
    std::memset(pattern, 0, sizeof pattern);
}

int32_t EzorDraw::Encode()
{
    // This is the address of the canvas, not a copy: off-screen, it leads to the bitmap once
    // MakeBitmap has assigned offCanvas. The sizes passed below are zoomed pixels.
    args.dc = canvas;
    args.symbology = sym;
    args.narrow = w;
    args.barHeight = h;
    args.ratio = rec->nRatio;
    args.rotation = rotation;
    args.captionFont = &font;
    args.textHeight = cy;
    args.capAlign = capAlign;
    args.extra = extra;
    args.bearer = bearer;
    args.resolution = res;
    if (!ctx.Create(args))
        return BARSTS_OUT_OF_MEMORY;
    length = 0;
    const int32_t status = ctx.Encode(data, rec->bCheckDigit, codes, kPatternSize, length);
    if (status != 0)
        return status;
    return 0;
}

int32_t EzorDraw::Measure()
{
    W = 0;
    patternLength = 0;
    // The family holds the modules itself, so no pattern is passed. Data Matrix rounds its module
    // to whole units: w = 2.6 becomes 3, and 12 columns plus a quiet module on each side measure
    // 42.
    if (IsTwoD(sym)) {
        T = ctx.GetFullHeight();
        W = ctx.GetFullWidth(nullptr, 0);
    } else if (IsRss(sym)) {
        // For these symbologies the codes already are the pattern and are copied untranslated,
        // leaving at least one zero at the end.
        patternLength = std::min<int32_t>(length, kPatternSize - 1);
        // A stacked symbol needs both rows: refused before anything is drawn.
        if (IsStackedRss(sym) && patternLength < 42)
            return BARSTS_TRANSLATION;
        std::memcpy(pattern, codes, size_t(patternLength));
        T = ctx.GetFullHeight();
        W = ctx.GetFullWidth(pattern, patternLength);
    } else {
        patternLength = ctx.TranslatePattern(codes, length, pattern, kPatternSize);
        // Tested before the general negative case, which would otherwise report it as a
        // translation error.
        if (patternLength == -2)
            return BARSTS_OUT_OF_MEMORY;
        if (patternLength < 0)
            return BARSTS_TRANSLATION;
        W = ctx.GetFullWidth(pattern, patternLength);
    }
    sideways = rotation == 1 || rotation == 3;
    // W and T describe the unturned symbol; the box is what it covers on the surface.
    boxW = sideways ? T : W;
    boxH = sideways ? W : T;
    return 0;
}

int32_t EzorDraw::MakeBitmap()
{
    BarCanvas& dc = *canvas;
    if (limited) {
        const float limitAlong = float(maxWidthInches) * float(GetResolution(dc, sideways ? LOGPIXELSY : LOGPIXELSX, res));
        const float limitAcross = float(maxWidthInches) * float(GetResolution(dc, sideways ? LOGPIXELSX : LOGPIXELSY, res));
        // The limit applies to the size without zoom: 750 pixels at 200 percent count as 375. The
        // extra half pixel absorbs rounding.
        if (W * 100.0f / z > limitAlong + 0.5f || T * 100.0f / z > limitAcross + 0.5f)
            return BARSTS_TOO_MANY_CHARACTERS;
    }
    if (offscreen) {
        // X and Y are zero here. The added pixel takes in a fractional edge, so a width of 42.7
        // gets 43 columns.
        const int32_t iw = std::max(1, Trunc(X + boxW) + 1), ih = std::max(1, Trunc(Y + boxH) + 1);
        if (targetDc) {
            QImage* surface = OffscreenSurface(iw, ih, targetDc->DpiX(), targetDc->DpiY());
            if (!surface)
                return BARSTS_OUT_OF_MEMORY;
            memoryDc = std::make_unique<DeviceContext>(surface, targetDc->DpiX(), targetDc->DpiY());
        }
        // canvas already points at offCanvas, so this assignment sends all later drawing to the
        // bitmap.
        offCanvas = BarCanvas(memoryDc.get());
        if (memoryDc)
            memoryDc->SetBkColor(targetDc->GetBkColor());
        // Colour and font were set while offCanvas still stood for the target, so the new context
        // needs them again.
        offCanvas.SetTextColor(rec->lTextColor);
        if (!offCanvas.SelectFont(font))
            return BARSTS_FONT_SELECT;
    }
    return 0;
}

void EzorDraw::Background()
{
    BarCanvas& dc = *canvas;
    // The first paint of the symbol. It covers the whole box, quiet zone and caption included, so
    // it must come before the bars.
    dc.FillRect(Trunc(X), Trunc(Y), Trunc(X + boxW), Trunc(Y + boxH), rec->lBackColor);
}

int32_t EzorDraw::DrawBars()
{
    BarCanvas& dc = *canvas;
    dc.SelectBarColor(rec->lBarColor);
    ctx.SetColors(rec->lBarColor, rec->lBackColor);
    const int32_t drawStatus = ctx.Draw(dc, X, Y, pattern, patternLength);
    // Flushed before the status is examined, so this happens after a failed draw as well.
    dc.Flush();
    if (drawStatus != 0)
        return drawStatus;
    return 0;
}

int32_t EzorDraw::DrawCaption()
{
    BarCanvas& dc = *canvas;
    if (capAlign != 0) {
        const CaptionAnchor a = CaptionAnchorOf(rotation, capAlign, X, Y, ctx.GetQuietZone(),
                                                ctx.GetBarWidth(pattern, patternLength), W, T);
        const int32_t oldAlign = dc.TextAlign();
        // The old alignment is put back before the result is tested, so a failed caption does not
        // leave it changed.
        dc.SetTextAlign(a.align);
        const bool ok = dc.TextOut(a.x, a.y, caption);
        dc.SetTextAlign(oldAlign);
        if (!ok)
            return BARSTS_CAPTION_DRAW;
    }
    return 0;
}

void EzorDraw::OutValues()
{
    BarCanvas& dc = *canvas;
    float outW = W * 100.0f / z, outT = T * 100.0f / z;
    if (unit != 1) {
        if (!sideways) {
            outW = outW * upi / float(GetResolution(dc, LOGPIXELSX, res));
            outT = outT * upi / float(GetResolution(dc, LOGPIXELSY, res));
        } else {
            outW = outW * upi / float(GetResolution(dc, LOGPIXELSY, res));
            outT = outT * upi / float(GetResolution(dc, LOGPIXELSX, res));
        }
    }
    // The record reports extents as seen on the surface: at rotation 1 and 200 percent, W = 300
    // and T = 100 pixels give a width of 50 and a height of 150.
    rec->fDrawnWidth = sideways ? outT : outW;
    rec->fDrawnHeight = sideways ? outW : outT;
}

void EzorDraw::CopyToTarget()
{
    BarCanvas& dc = *canvas;
    if (offscreen && targetDc && memoryDc) {
        // The record's own position was zeroed for the bitmap, so the caller's comes from guard
        // and goes through the same conversion and zoom as in PositionInPixels.
        float dx = guard.left, dy = guard.top;
        if (unit != 1) {
            dx = dx / upi * float(GetResolution(dc, LOGPIXELSX, res));
            dy = dy / upi * float(GetResolution(dc, LOGPIXELSY, res));
        }
        dx *= z / 100.0f;
        dy *= z / 100.0f;
        // The position is in pixels, so the copy needs pixel mapping; the caller's mode returns
        // with RestoreDC.
        targetDc->SetMapMode(Gdi::MM_TEXT);
        targetDc->BitBlt(Trunc(dx), Trunc(dy), Trunc(boxW), Trunc(boxH), *memoryDc, 0, 0, Gdi::SRCCOPY);
    }
}
}

int32_t DrawDevEzor(BarCanvas& target, int32_t resX, int32_t resY, BarDrawRecord* rec, void* extra,
                    BarBearerInfo* bearer, BarResolution* res)
{
    // Tested before EzorDraw is built, because its guard reads the record at once.
    if (!rec)
        return BARSTS_INVALID_DC;
    // 1. The caller's temporary fields and the settings.
    EzorDraw d(target, resX, resY, rec, extra, bearer, res);
    d.ReadSettings();
    // 2. Off-screen: the symbol is drawn at the origin of a memory bitmap that
    // is made once the symbol is measured; until then the target measures.
    d.BeginOnTarget();
    // 3. Logical units are pixels.
    d.UsePixelUnits();
    // 4. Check the record; the rejected field is corrected in place.
    if (const int32_t status = d.CheckRecord())
        return status;
    // 5. Size the symbology.
    if (const int32_t status = d.SizeSymbology())
        return status;
    // 6. Zoom, MaxiCode mode, data lengths.
    if (const int32_t status = d.CheckZoomAndLengths())
        return status;
    // 7. Position and bearer width in pixels.
    d.PositionInPixels();
    // 8. The narrow width: whole dots of the output device, at least one,
    // expressed in pixels of the drawing surface.
    d.NarrowWidth();
    // 9. Zoom.
    d.ApplyZoom();
    // 10, 11. The caption font.
    if (const int32_t status = d.SelectCaptionFont())
        return status;
    // 12, 13. Text colour; symbologies that draw no caption; the caption's
    // height, measured only where a caption is drawn.
    d.MeasureCaption();
    // 14. Heights; bars are never drawn without height.
    if (const int32_t status = d.Heights())
        return status;
    // 15. ISBN: "978" and the ISBN without its own check digit.
    d.IsbnData();
    // 16. Buffers.
    d.ClearBuffers();
    // 17, 18. The family; encode.
    if (const int32_t status = d.Encode())
        return status;
    // 19. Measure.
    if (const int32_t status = d.Measure())
        return status;
    // Off-screen: a symbol longer than the limit is refused rather than cut;
    // the bitmap is sized to the symbol.
    if (const int32_t status = d.MakeBitmap())
        return status;
    // 20. Background.
    d.Background();
    // 21, 22. Bars.
    if (const int32_t status = d.DrawBars())
        return status;
    // 23. Caption.
    if (const int32_t status = d.DrawCaption())
        return status;
    // 25. Out values: the drawn size in record units, zoom removed.
    d.OutValues();
    // 26. Off-screen: copy the drawn area to the caller's surface.
    d.CopyToTarget();
    // Leaving the function destroys d, which restores the device context and then the record's
    // borrowed fields, as on the early returns.
    return 0;
}

}
