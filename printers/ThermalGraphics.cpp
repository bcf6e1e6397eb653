/*
 * Turns texts, barcode captions, pictures and the drawn sheet into one-bit PCX bytes at the
 * printer's resolution, and holds small barcode and message helpers beside that. Each of these
 * routes empties its output, obtains a working picture, turns it where needed and ends in the PCX
 * writer; a non-zero status comes from the step that stopped it. The overloads taking a caller's
 * name only fill in failure lines and pass on to the PcxSteps ones, which do the work. Pictures go
 * through the pool's one shared working picture, so that route has to empty it again before
 * returning.
 */
#include "printers/ThermalGraphics.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/classTrace.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"
#include "model/classLTMgr.h"
#include "platform/DialogService.h"
#include "platform/Imaging.h"
#include "platform/Pcx.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "print/PageBitmap.h"
#include "printers/INWOChannel.h"
#include "printers/classXPLHelper.h"
#include "text/classPtResource.h"

#include <QBuffer>
#include <cmath>

namespace ThermalGraphics {

namespace {
void trace(const QString& sCaller, const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(sCaller + s);
}

// The inch size comes from the pixels, so it is that of the picture as already turned: 406 by 203
// pixels at 203 dots per inch give 2 by 1 inches. On failure the size fields are left alone.
int16_t toPcx(Imaging::Picture& pic, int32_t lResolution, PcxGraphic& out)
{
    out.bytes = Pcx::Write1Bit(pic.image, int(lResolution), int(lResolution));
    if (out.bytes.isEmpty())
        return int16_t(Imaging::kErrWrite);
    out.fWidth = float(double(pic.image.width()) / lResolution);
    out.fHeight = float(double(pic.image.height()) / lResolution);
    return 0;
}
}

bool BcShowsCaption(const classAtom& atom) { return atom.GetBcCapAlign() != 0; }

// Should both lengths be equal, the two-digit add-on wins. With nTwo 13 and nFive 16, a value of
// 16 characters gives 5 and one of 11 gives 0.
int UpcAddOn(qsizetype nLen, qsizetype nTwo, qsizetype nFive) { return nLen == nTwo ? 2 : nLen == nFive ? 5 : 0; }

float QuietZone(const classAtom& atom)
{
    const int16_t sym = atom.GetBcSym();
    if (AtomSym::IsUpcEanFamily(sym))
        return 0.13f;
    if (AtomSym::IsPdf417Family(sym) || sym == AtomSym::kMaxiCode)
        return 0.0f;
    return 10.0f * atom.GetBcBarWidth();
}

bool AnyBarcode(const QList<classAtom*>& atoms, bool (*needsImage)(const classAtom&))
{
    for (const classAtom* a : atoms) {
        if (a && a->GetType() == 6 && needsImage(*a))
            return true;
    }
    return false;
}

namespace {
// A step's line; a failure's line with its number.
void step(const QString& s)
{
    if (!s.isEmpty())
        trace(QString(), s);
}
// Hands the number back unchanged, so a caller can trace and return in one statement; 0 is not
// traced.
int16_t failed(const QString& s, int16_t r)
{
    if (r != 0 && !s.isEmpty())
        trace(s, QString::number(r));
    return r;
}
}

int16_t RenderText(classAtom& atom, int32_t lResolution, int16_t nGimmeType, PcxGraphic& out, const QString& sCaller)
{
    // No line is set for a halftoning failure, so that one reaches the caller as a number without
    // a trace.
    PcxSteps steps;
    steps.sRenderFailed = sCaller + QStringLiteral("TextToTmpTarget_Go() returned error=");
    steps.sRotateFailed = sCaller + QStringLiteral("Rotate() returned error=");
    steps.sPcxFailed = sCaller + QStringLiteral("PCX conversion returned error=");
    return RenderText(atom, lResolution, nGimmeType, out, steps);
}

int16_t RenderText(classAtom& atom, int32_t lResolution, int16_t nGimmeType, PcxGraphic& out, const PcxSteps& steps)
{
    out = PcxGraphic{};
    if (lResolution < 1)
        return 1;
    classXPLHelper helper;
    QImage box;
    float w = 0, h = 0;
    step(steps.sRender);
    // The sizes returned in w and h are not used further: the size reported is measured from the
    // bitmap.
    if (const int16_t r = helper.TextToTmpTarget_Go(atom, lResolution, box, nGimmeType, w, h); r != 0)
        return failed(steps.sRenderFailed, r);
    step(steps.sSave);
    Imaging::Picture pic;
    pic.image = box;
    step(steps.sClean);
    helper.TextToTmpTarget_Clean(box);
    // The bitmap already is at the printer's resolution: it goes out as drawn,
    // the rasteriser's margin included, never squeezed to the text's width.
    step(steps.sLoad);
    pic.dpiX = pic.dpiY = lResolution;
    if (const int16_t r = int16_t(Imaging::Halftone(pic)); r != 0)
        return failed(steps.sLoadFailed, r);
    // Has to precede the PCX step, which measures the picture: a quarter turn makes a 2 by 0.5
    // inch text 0.5 by 2.
    if (const int16_t r = classLTMgr::RotatePicture(pic, atom.GetRotation()); r != 0)
        return failed(steps.sRotateFailed, r);
    step(steps.sPcx);
    return failed(steps.sPcxFailed, toPcx(pic, lResolution, out));
}

classLTMgr& PicturePool()
{
    // The cast gives null both when nothing is installed and when the installed pool is of another
    // class; the local pool is then made on first need and kept until the program ends.
    if (auto* pool = dynamic_cast<classLTMgr*>(ModelServices::PicturePool().Installed()))
        return *pool;
    static classLTMgr own;
    return own;
}

int16_t RenderPicture(classAtom& atom, int32_t lResolution, PcxGraphic& out, const QString& sCaller)
{
    PcxSteps steps;
    steps.sLoadFailed = sCaller + QStringLiteral("Load_leadWork_PicAtom() returned error=");
    return RenderPicture(atom, lResolution, out, steps);
}

int16_t RenderPicture(classAtom& atom, int32_t lResolution, PcxGraphic& out, const PcxSteps& steps)
{
    out = PcxGraphic{};
    classLTMgr& pool = PicturePool();
    // A picture that cannot be loaded has been reported by the pool.
    step(steps.sLoad);
    int16_t r = pool.Load_leadWork_PicAtom(atom, lResolution);
    // This is success with empty bytes, so callers must look at the bytes as well as the status.
    if (r == 0 && pool.leadWork().IsNull())
        return 0;   // no picture file: nothing to store
    if (r != 0) {
        pool.leadWork().Clear();
        return failed(steps.sLoadFailed, r);
    }
    step(steps.sPcx);
    // The bytes are written before the working picture is cleared, and r keeps the status across
    // that.
    r = failed(steps.sPcxFailed, toPcx(pool.leadWork(), lResolution, out));
    pool.leadWork().Clear();
    return r;
}

int16_t PagePcx(bool bLandscape, int32_t lResolution, QByteArray& out, const QString& sCaller)
{
    PcxSteps steps;
    steps.sRotateFailed = sCaller + QStringLiteral("RotateLeadWork(kRotate_90) returned error=");
    return PagePcx(bLandscape, lResolution, out, steps);
}

int16_t PagePcx(bool bLandscape, int32_t lResolution, QByteArray& out, const PcxSteps& steps)
{
    out.clear();
    step(steps.sSave);
    Imaging::Picture pic;
    pic.image = PageBitmap::Current().Image();
    // Loaded as it is: no resizing, no halftoning.
    step(steps.sLoad);
    // Tested before the turn, so neither it nor the PCX writer is given an empty picture.
    if (pic.IsNull())
        return failed(steps.sLoadFailed, int16_t(Imaging::kErrNoImage));
    if (bLandscape) {
        if (const int16_t e = classLTMgr::RotatePicture(pic, 1); e != 0)
            return failed(steps.sRotateFailed, e);
    }
    step(steps.sPcx);
    out = Pcx::Write1Bit(pic.image, int(lResolution), int(lResolution));
    return failed(steps.sPcxFailed, out.isEmpty() ? int16_t(Imaging::kErrWrite) : int16_t(0));
}

int16_t SendBytes(INWOChannel& pipe, const QByteArray& bytes)
{
    QBuffer src;
    src.setData(bytes);
    src.open(QIODevice::ReadOnly);
    return pipe.BlurtChunk(src, int32_t(bytes.size()));
}

QString ErrorDescriptions(const QString& sLangName)
{
    const QString crlf = QStringLiteral("\r\n");
    const classPtResource& r = g_objPtResource;
    const std::pair<const char*, QString> rows[] = {
        {"ERR01 = ", r.ID_EXTRA_String135()}, {"ERR02 = ", r.ID_EXTRA_String136()},
        {"ERR03 = ", r.ID_EXTRA_String137()}, {"ERR04 = ", r.ID_EXTRA_String138()},
        {"ERR05 = ", r.ID_EXTRA_String139()}, {"ERR06 = ", r.ID_EXTRA_String140()},
        {"ERR07 = ", r.ID_EXTRA_String141()}, {"ERR08 = ", r.ID_EXTRA_String142()},
        {"ERR09 = ", r.ID_EXTRA_String143()}, {"ERR16 = ", r.ID_EXTRA_String144()},
        {"ERR50 = ", r.ID_EXTRA_String145()}, {"ERR51 = ", r.ID_EXTRA_String146()},
    };
    // The heading ends its line and each row starts with a line end, so a blank line separates
    // them and the list closes without one.
    QString s = QStringLiteral("\t") + sLangName + r.ID_EXTRA_String134() + crlf;
    for (const auto& [code, text] : rows)
        s += crlf + QString::fromLatin1(code) + text;
    return s;
}

int16_t PreCheckReport(const QString& sEntries, bool bAbort, bool bAny, int32_t lLabelCount,
                       const QString& sPrinterName, const QString& sTracePrefix)
{
    // Only the message is held back here, not the verdict: an aborting entry with a label count of
    // 3 still returns 1, without a box.
    if (lLabelCount != 0 || !bAny)
        return bAbort ? 1 : 0;
    const classPtResource& r = g_objPtResource;
    const QString title = AppInfo::ProductName() + QStringLiteral(" ") + r.ID_EXTRA_String122() + QStringLiteral(" ") +
                          (bAbort ? r.ID_EXTRA_String132() : r.ID_EXTRA_String133()) + QStringLiteral(" - '") +
                          sPrinterName + QStringLiteral("'");
    const QString prompt = r.ID_EXTRA_String133() + QStringLiteral("\r\n") + sEntries;
    if (g_bTraceOn)
        classTrace::Current().Log(sTracePrefix + QStringLiteral("NativeJobPreValidate() ERROR - ") + title +
                                  QStringLiteral(" // ") + prompt);
    DialogService::Current().MsgBox(prompt, Vb::vbOKOnly, title);
    return bAbort ? 1 : 0;
}

}
