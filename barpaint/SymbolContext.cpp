/*
 * Picks the painter family for a symbology, builds it from the caller's arguments and forwards
 * encoding, measuring and drawing to it. Create must succeed first: it stores the symbology, which
 * Encode passes on and Draw uses to interpret the family's result, and it fills m_family. Without
 * a family, each forwarding call answers with a fixed fallback instead of failing. Release drops
 * the family, and Create may then be called again.
 */
#include "barpaint/SymbolContext.h"

#include "barpaint/CodabarFamily.h"
#include "barpaint/Code39Family.h"
#include "barpaint/DataMatrixFamily.h"
#include "barpaint/Itf25Family.h"
#include "barpaint/MaxiCodeFamily.h"
#include "barpaint/ModuleFamily.h"
#include "barpaint/MsiFamily.h"
#include "barpaint/Pdf417Family.h"
#include "barpaint/PostnetFamily.h"
#include "barpaint/RssFamily.h"
#include "barpaint/UpcEanFamily.h"

#include <new>

namespace BarPaint {

// Several symbologies can share one family, which is why the symbology itself is also kept and
// passed on. A value not listed here, Code 39 included, falls to the Code39 family, so an unknown
// symbology is not reported as an error.
FamilyKind FamilyOf(int32_t symbology)
{
    switch (symbology) {
    case BARSYM_CODABAR: return FamilyKind::Codabar;
    case BARSYM_I2OF5: case BARSYM_ITF14: return FamilyKind::Itf25;
    case BARSYM_MSI: return FamilyKind::Msi;
    case BARSYM_CODE93: return FamilyKind::Code93;
    case BARSYM_POSTNET: return FamilyKind::Postnet;
    case BARSYM_CODE128: case BARSYM_CODE128A: case BARSYM_CODE128B: case BARSYM_CODE128C:
    case BARSYM_UCCEAN128:
        return FamilyKind::Code128;
    case BARSYM_UPCA: case BARSYM_UPCE: case BARSYM_EAN8: case BARSYM_EAN13: case BARSYM_ISBN:
        return FamilyKind::UpcEan;
    case BARSYM_PDF417: return FamilyKind::Pdf417;
    case BARSYM_MICROPDF: return FamilyKind::MicroPdf;
    case BARSYM_MAXICODE: return FamilyKind::MaxiCode;
    case BARSYM_DATAMATRIX: return FamilyKind::DataMatrix;
    case BARSYM_RSS14: case BARSYM_RSS14_TRUNCATED: case BARSYM_RSS14_LIMITED: case BARSYM_RSS14_EXPANDED:
    case BARSYM_RSS14_STACKED: case BARSYM_RSS14_STACKED_OMNI:
        return FamilyKind::Rss;
    default: return FamilyKind::Code39;
    }
}

// The numbers must match RssVariantKind, since RssFamily compares them with RSS_STACKED and
// RSS_STACKED_OMNI and picks the symbol height by them. -1 marks a symbology that is not RSS.
int32_t RssVariant(int32_t symbology)
{
    switch (symbology) {
    case BARSYM_RSS14: return 0;
    case BARSYM_RSS14_TRUNCATED: return 1;
    case BARSYM_RSS14_LIMITED: return 2;
    case BARSYM_RSS14_EXPANDED: return 3;
    case BARSYM_RSS14_STACKED: return 4;
    case BARSYM_RSS14_STACKED_OMNI: return 5;
    default: return -1;
    }
}

bool SymbolContext::Create(const SymbolArgs& a)
{
    m_nSymbology = a.symbology;
    // The old family goes first, so a failed Create leaves none behind rather than one that
    // doesn't fit the new symbology.
    m_family.reset();
    try {
        // There is no default: a kind added to FamilyOf without a case here leaves m_family empty,
        // and Create returns false.
        switch (FamilyOf(a.symbology)) {
        case FamilyKind::Code39:
            m_family = std::make_unique<Code39Family>(a.narrow, a.barHeight, a.ratio, a.rotation, a.textHeight,
                                                      a.capAlign);
            break;
        case FamilyKind::Codabar:
            m_family = std::make_unique<CodabarFamily>(a.narrow, a.barHeight, a.ratio, a.rotation, a.textHeight,
                                                       a.capAlign);
            break;
        case FamilyKind::Itf25:
            m_family = std::make_unique<Itf25Family>(a.narrow, a.barHeight, a.ratio, a.rotation, a.textHeight,
                                                     a.capAlign, a.bearer);
            break;
        case FamilyKind::Msi:
            m_family = std::make_unique<MsiFamily>(a.narrow, a.barHeight, a.ratio, a.rotation, a.textHeight,
                                                   a.capAlign);
            break;
        case FamilyKind::Code93:
            m_family = std::make_unique<Code93Family>(a.narrow, a.barHeight, a.rotation, a.textHeight, a.capAlign);
            break;
        case FamilyKind::Postnet:
            m_family = std::make_unique<PostnetFamily>(a.narrow, a.barHeight, a.rotation, a.textHeight, a.capAlign);
            break;
        case FamilyKind::Code128:
            m_family = std::make_unique<Code128Family>(a.narrow, a.barHeight, a.rotation, a.textHeight, a.capAlign,
                                                       a.symbology);
            break;
        case FamilyKind::UpcEan: {
            // Stands in when the caller gives no caption font. Being static, it outlives this
            // call, so a reference to it stays valid.
            static const BarFont kNoFont;
            // The device context is dereferenced here and for MaxiCode, so a.dc must not be null
            // for these two families; the other cases don't touch it.
            m_family = std::make_unique<UpcEanFamily>(*a.dc, a.narrow, a.barHeight, a.rotation,
                                                      a.captionFont ? *a.captionFont : kNoFont, a.symbology,
                                                      a.resolution);
            break;
        }
        case FamilyKind::Pdf417:
            // What a.extra points to depends on the symbology, and the cast checks nothing:
            // BarPdfInfo for both PDF417 kinds, BarMaxiInfo for MaxiCode, BarDmOption for Data
            // Matrix. A caller that changes the symbology must change the extra data with it.
            m_family = std::make_unique<Pdf417Family>(a.narrow, a.barHeight, a.rotation, a.textHeight, a.capAlign,
                                                      static_cast<const BarPdfInfo*>(a.extra));
            break;
        case FamilyKind::MicroPdf:
            m_family = std::make_unique<MicroPdfFamily>(a.narrow, a.barHeight, a.rotation, a.textHeight,
                                                        a.capAlign, static_cast<const BarPdfInfo*>(a.extra));
            break;
        case FamilyKind::MaxiCode:
            m_family = std::make_unique<MaxiCodeFamily>(*a.dc, a.narrow, a.rotation, a.textHeight, a.capAlign,
                                                        static_cast<const BarMaxiInfo*>(a.extra));
            break;
        case FamilyKind::DataMatrix:
            m_family = std::make_unique<DataMatrixFamily>(a.narrow, a.rotation, a.textHeight, a.capAlign,
                                                          static_cast<const BarDmOption*>(a.extra));
            break;
        case FamilyKind::Rss: {
            // Kept as an RssFamily until the resolution is set, then moved into m_family. The bar
            // height is passed along but has no effect, as that constructor derives the height
            // from the module.
            auto rss = std::make_unique<RssFamily>(RssVariant(a.symbology), a.narrow, a.barHeight, a.rotation,
                                                   a.textHeight, a.capAlign);
            // Without resolution data 0 is passed, which makes RssFamily draw in whole pixels.
            // This has to come before measuring or drawing, because it recomputes the drawing
            // module.
            rss->SetResolution(a.resolution ? a.resolution->nResX : 0);
            m_family = std::move(rss);
            break;
        }
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes a false return; any other exception from a constructor
        // passes through to the caller.
        m_family.reset();
    }
    return m_family != nullptr;
}

int32_t SymbolContext::Encode(const QByteArray& data, int32_t checkDigit, uint8_t* buffer, int32_t bufferSize,
                              int32_t& length)
{
    // The same status covers a failed Create, a call before Create and one after Release. The
    // length is left as the caller had it.
    if (!m_family)
        return BARSTS_OUT_OF_MEMORY;
    return m_family->Encode(m_nSymbology, data, checkDigit, buffer, bufferSize, length);
}

// The measuring calls have no status to return, so without a family they give 0; Encode and Draw
// are the ones that report it.
float SymbolContext::GetFullHeight() { return m_family ? m_family->GetFullHeight() : 0.0f; }

float SymbolContext::GetFullWidth(const uint8_t* pattern, int32_t length)
{
    return m_family ? m_family->GetFullWidth(pattern, length) : 0.0f;
}

int32_t SymbolContext::TranslatePattern(const uint8_t* codes, int32_t length, uint8_t* out, int32_t outSize)
{
    // Without a family the answer is -2, not the status that Encode and Draw give.
    return m_family ? m_family->TranslatePattern(codes, length, out, outSize) : -2;
}

void SymbolContext::SetColors(BarColorRef bar, BarColorRef back)
{
    if (m_family)
        m_family->SetColors(bar, back);
}

int32_t SymbolContext::Draw(BarCanvas& dc, float x, float y, const uint8_t* pattern, int32_t length)
{
    if (!m_family)
        return BARSTS_OUT_OF_MEMORY;
    const int32_t result = m_family->Draw(dc, x, y, pattern, length);
    // For the families listed, the result is a status and is passed on: a stacked RSS pattern of
    // 41 elements comes back as BARSTS_TRANSLATION. A new family whose Draw returns a status must
    // be added here, or its errors are turned into 0.
    switch (FamilyOf(m_nSymbology)) {
    case FamilyKind::Pdf417:
    case FamilyKind::MicroPdf:
    case FamilyKind::MaxiCode:
    case FamilyKind::DataMatrix:
    case FamilyKind::Rss:
        return result;
    default:
        // A one-dimensional family's result is not a status (the UPC/EAN
        // painter answers the width of its last item).
        return 0;
    }
}

float SymbolContext::GetQuietZone() { return m_family ? m_family->GetQuietZone() : 0.0f; }

float SymbolContext::GetBarWidth(const uint8_t* pattern, int32_t length)
{
    return m_family ? m_family->GetBarWidth(pattern, length) : 0.0f;
}

// The stored symbology stays, but it has no effect until the next Create replaces it, since Encode
// and Draw check for a family first.
void SymbolContext::Release() { m_family.reset(); }

}
