// Working picture operations for the thermal printers: pictures prepared in
// leadWork() at the printer's resolution, turned and halftoned.
#include "model/classLTMgr.h"

#include "core/classTrace.h"
#include "model/classAtom.h"
#include "platform/Pcx.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <cmath>

namespace {
const QString kPre = QStringLiteral("classLTMgr::");
void trace(const QString& s) { classTrace::Current().Log(kPre + s); }
// A picture whose file records no resolution is taken at 96 dots per inch.
constexpr double kDefaultDpi = 96.0;

// Resamples the picture to the size in dots; 0, or the imaging error.
int32_t resize(Imaging::Picture& work, double fWidthDots, double fHeightDots, int32_t lRes)
{
    const int w = int(std::lround(fWidthDots));
    const int h = int(std::lround(fHeightDots));
    if (work.IsNull())
        return Imaging::kErrNoImage;
    if (w < 1 || h < 1)
        return Imaging::kErrConvert;
    QImage scaled = work.image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return Imaging::kErrConvert;
    work.image = std::move(scaled);
    work.dpiX = work.dpiY = double(lRes);
    return 0;
}

// Sizes the working picture for the printer; a failure is traced under the
// operation's name and raised with the number 1.
void sizeTo(Imaging::Picture& work, double fWidthDots, double fHeightDots, int32_t lRes, const QString& sOperation)
{
    if (const int32_t r = resize(work, fWidthDots, fHeightDots, lRes); r != 0) {
        trace(sOperation + QStringLiteral(" leadWork.Size() error=") + QString::number(r));
        throw VbError(1, g_objPtResource.ID_CLS_LTMGR_ERROR_CANT_RESIZE(), kPre + sOperation);
    }
}

// Runs a loading operation; a failure is traced, shown in an error box and
// its number returned.
template <class F>
int16_t reported(const QString& sOperation, F&& run)
{
    try {
        return run();
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + sOperation, err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}
}

int16_t classLTMgr::Grayize()
{
    trace(QStringLiteral("Grayize() Begin"));
    const int32_t r = Imaging::Halftone(m_leadWork);
    if (r != 0)
        trace(QStringLiteral("Grayize() - leadWork.Halftone() returned Error = ") + QString::number(r));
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
        trace(QStringLiteral("GrayizeMe - nonzero return:  ") + QString::number(r));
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
    // The picture is reported where it failed; the driver goes on without it.
    return reported(QStringLiteral("Load_leadWork_PicAtom()"), [&] { return loadPicAtom(theAtom, lThePrinterRes); });
}

int16_t classLTMgr::Load_leadWork_FromFile(const QString& sPicFile, int16_t nAtomID, float fMyWidth, float fMyHeight,
                                           int32_t lThePrinterRes)
{
    trace(QStringLiteral("Load_leadWork_FromFile() Begin, PicFile=") + sPicFile + QStringLiteral(" AtomID=")
          + QString::number(nAtomID) + QStringLiteral(" Width=") + QString::number(fMyWidth)
          + QStringLiteral(" Height=") + QString::number(fMyHeight) + QStringLiteral(" Res=")
          + QString::number(lThePrinterRes));
    return reported(QStringLiteral("Load_leadWork_FromFile()"), [&]() -> int16_t {
        // Always loaded again, into the shared uncached slot.
        GetReady(nullptr, AtomTarget::Printer, false, nAtomID, sPicFile);
        if (lThePrinterRes <= 0)
            return 0;   // kept at its own size, not halftoned
        sizeTo(m_leadWork, double(fMyWidth * float(lThePrinterRes)), double(fMyHeight * float(lThePrinterRes)),
               lThePrinterRes, QStringLiteral("Load_leadWork_FromFile()"));
        return Grayize();
    });
}

int16_t classLTMgr::SavePCX_leadWork(const QString& sFilename)
{
    trace(QStringLiteral("SavePCX_leadWork() Begin, File=") + sFilename);
    int32_t r = 0;
    if (m_leadWork.IsNull())
        r = Imaging::kErrNoImage;
    else if (!Pcx::Save1Bit(m_leadWork.image, sFilename, nullptr, int(std::lround(m_leadWork.dpiX)),
                            int(std::lround(m_leadWork.dpiY))))
        r = Imaging::kErrWrite;
    if (r != 0)
        trace(QStringLiteral("SavePCX_leadWork() filename='") + sFilename + QStringLiteral("' returned error = ")
              + QString::number(r));
    return int16_t(r);
}

int16_t classLTMgr::loadPicAtom(classAtom& theAtom, int32_t lThePrinterRes)
{
    QString sFile;
    bool bReusable = false;
    if (!theAtom.GimmeDrawTimePicFile(sFile, bReusable, AtomTarget::Printer) || sFile.isEmpty())
        return 0;
    classTrace::Current().Log(QStringLiteral("Load_leadWork_PicAtom() GimmeDrawTimePicFile() returned '") + sFile
                              + QLatin1Char('\''));
    GetReady(nullptr, AtomTarget::Printer, bReusable, theAtom.GetAtomID(), sFile);
    if (const int16_t r = RotateLeadWork(theAtom.GetRotation()); r != 0) {
        trace(QStringLiteral("Load_leadWork_PicAtom() frmLead.leadWork.Rotate() error=") + QString::number(r));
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
    sizeTo(m_leadWork, w * lThePrinterRes, h * lThePrinterRes, lThePrinterRes, QStringLiteral("Load_leadWork_PicAtom()"));
    return Grayize();
}
