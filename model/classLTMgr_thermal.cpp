// Working picture operations for the thermal printers: pictures prepared in
// leadWork() at the printer's resolution, turned and halftoned.
#include "model/classLTMgr.h"

#include "core/classTrace.h"
#include "model/classAtom.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <cmath>

namespace {
const QString kPre = QStringLiteral("classLTMgr::");
void trace(const QString& s) { classTrace::Current().Log(kPre + s); }
// A picture whose file records no resolution is taken at 96 dots per inch.
constexpr double kDefaultDpi = 96.0;

[[noreturn]] void failResize()
{
    throw VbError(1, g_objPtResource.ID_CLS_LTMGR_ERROR_CANT_RESIZE(), kPre + QStringLiteral("Load_leadWork"));
}

void sizeTo(Imaging::Picture& work, double fWidthDots, double fHeightDots, int32_t lRes)
{
    const int w = int(std::lround(fWidthDots));
    const int h = int(std::lround(fHeightDots));
    if (work.IsNull() || w < 1 || h < 1)
        failResize();
    QImage scaled = work.image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        failResize();
    work.image = std::move(scaled);
    work.dpiX = work.dpiY = double(lRes);
}
}

int16_t classLTMgr::Grayize()
{
    trace(QStringLiteral("Grayize()"));
    const int32_t r = Imaging::Halftone(m_leadWork);
    if (r != 0)
        trace(QStringLiteral("Grayize() error=") + QString::number(r));
    return int16_t(r);
}

int16_t classLTMgr::GrayizeMe(QImage& picSrc)
{
    m_leadWork.Clear();
    m_leadWork.image = picSrc;
    int16_t r = picSrc.isNull() ? int16_t(Imaging::kErrNoImage) : Grayize();
    if (r == 0)
        picSrc = m_leadWork.image;
    else
        trace(QStringLiteral("GrayizeMe() error=") + QString::number(r));
    m_leadWork.Clear();
    return r;
}

int16_t classLTMgr::RotatePicture(Imaging::Picture& pic, int16_t nRot)
{
    switch (nRot) {
    case 1: return int16_t(Imaging::Rotate(pic, -9000));
    case 2: return int16_t(Imaging::Rotate(pic, 18000));
    case 3: return int16_t(Imaging::Rotate(pic, -27000));
    default: return 0;
    }
}

int16_t classLTMgr::Load_leadWork_PicAtom(classAtom& theAtom, int32_t lThePrinterRes)
{
    trace(QStringLiteral("Load_leadWork_PicAtom() Begin, AtomName=") + theAtom.GetName());
    try {
        return loadPicAtom(theAtom, lThePrinterRes);
    } catch (...) {
        // The picture is reported where it failed; the driver goes on without it.
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("Load_leadWork_PicAtom()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

int16_t classLTMgr::loadPicAtom(classAtom& theAtom, int32_t lThePrinterRes)
{
    QString sFile;
    bool bReusable = false;
    if (!theAtom.GimmeDrawTimePicFile(sFile, bReusable, AtomTarget::Printer) || sFile.isEmpty())
        return 0;
    trace(QStringLiteral("Load_leadWork_PicAtom() file=") + sFile);
    GetReady(nullptr, AtomTarget::Printer, bReusable, theAtom.GetAtomID(), sFile);
    if (const int16_t r = RotateLeadWork(theAtom.GetRotation()); r != 0) {
        trace(QStringLiteral("Load_leadWork_PicAtom() rotate error=") + QString::number(r));
        throw VbError(r, g_objPtResource.ID_CLS_LTMGR_ERROR_CANT_ROTATE(), kPre + QStringLiteral("Load_leadWork_PicAtom"));
    }
    // The size in inches: the object's box when stretched (turned with the
    // object), else the picture's own size at the resolution its file records.
    double w = 0, h = 0;
    if (theAtom.GetPicStretch()) {
        w = theAtom.MyWidth();
        h = theAtom.MyHeight();
        const int16_t rot = theAtom.GetRotation(), temp = theAtom.GetTempRotation();
        if (temp >= 0 && temp <= 3 && (rot % 2) != (temp % 2))
            std::swap(w, h);
    } else {
        w = m_leadWork.Width() / (m_leadWork.dpiX > 0 ? m_leadWork.dpiX : kDefaultDpi);
        h = m_leadWork.Height() / (m_leadWork.dpiY > 0 ? m_leadWork.dpiY : kDefaultDpi);
    }
    sizeTo(m_leadWork, w * lThePrinterRes, h * lThePrinterRes, lThePrinterRes);
    return Grayize();
}
