// Picture objects: the file to draw for each label, drawing through the
// picture pool, the object's private temporary copy of an embedded picture,
// its bytes in the object row, and pictures taken from data-source columns.

#include "model/classAtom.h"

#include "core/FileDialogs.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/com_file.h"
#include "core/COMDB.h"
#include "core/CmdLineValues.h"
#include "model/AtomPictureContext.h"
#include "model/AtomTable.h"
#include "model/AtomValueContext.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "model/classLTMgr.h"
#include "platform/DeviceContext.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/Imaging.h"
#include "platform/ScreenMetrics.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Recordset.h"
#include "text/PtText.h"
#include "text/classPtResource.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int32_t kChunk = 16384;
constexpr int32_t kErrFileNotFound = 53;

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::") + s);
}

bool isImagingError(int32_t n) { return n >= 20000 && n <= 20100; }

// Deletes a file of the private temporary folder; files elsewhere are never touched.
void killOwnTempFile(const QString& sPath, const QString& sCaller)
{
    if (sPath.isEmpty() || !Folders::IsInTempFolder(sPath))
        return;
    Globals1::fnbKillFile(sPath, sCaller);
}

// Copies a file to a new temporary file; the new file's path, or an empty
// text with the reason in sWhy (the new file is then removed).
QString copyToNewTempFile(const QString& sFrom, QString& sWhy, QByteArray* pBytes = nullptr)
{
    const QString sNew = Globals2::fn_MyNextTmpFile(QStringLiteral("vtb"));
    if (sNew.isEmpty()) {
        sWhy = QStringLiteral("no temporary file could be made");
        return {};
    }
    QFile in(sFrom);
    QFile out(sNew);
    if (!in.open(QIODevice::ReadOnly)) {
        sWhy = in.errorString();
    } else if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        sWhy = out.errorString();
    } else {
        const QByteArray bytes = in.readAll();
        const bool ok = in.error() == QFileDevice::NoError && out.write(bytes) == bytes.size() && out.flush();
        if (!ok)
            sWhy = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
        out.close();
        if (ok) {
            if (pBytes)
                *pBytes = bytes;
            return sNew;
        }
    }
    out.close();
    QFile::remove(sNew);
    return {};
}

// The pool that draws pictures: the program's, or one just for this draw.
classLTMgr& drawingPool(std::unique_ptr<classLTMgr>& own)
{
    if (auto* pool = dynamic_cast<classLTMgr*>(ModelServices::PicturePool().Installed()))
        return *pool;
    own = std::make_unique<classLTMgr>();
    return *own;
}

int32_t roundPixels(double v) { return int32_t(std::floor(v + 0.5)); }

}

// ---- the file to draw ----

bool classAtom::GimmeDrawTimePicFile(QString& sFilename, bool& bReusable, int16_t nWorkPal)
{
    sFilename.clear();
    bReusable = false;
    switch (m_nSVType) {
    case AtomSource::Prompt:
        if (nWorkPal != AtomTarget::Printer)
            return true;
        sFilename = m_sSV_EV;
        return AskForMissingPicFile(sFilename) == 0;
    case AtomSource::ExternalData:
        if (nWorkPal == AtomTarget::Clipboard)
            return true;
        if (nWorkPal == AtomTarget::Screen && !AtomValueContext::IsPreviewDataModeEnabled())
            return true;
        if (!m_sEDSBinFile.isEmpty()) {
            sFilename = m_sEDSBinFile;
            return true;
        }
        sFilename = com_file::ResolveFullyQualFName(m_sSV_EV, AtomPictureContext::DataSourceFolder());
        return AskForMissingPicFile(sFilename) == 0;
    default:
        if (!m_bPicLinkFile && m_sPicTmpFile.isEmpty() && !m_baPictureData.isEmpty())
            RestoreHeldPicture();
        sFilename = m_bPicLinkFile ? m_sPicFileName : m_sPicTmpFile;
        bReusable = true;
        return true;
    }
}

int16_t classAtom::AskForMissingPicFile(QString& sFile)
{
    if (com_file::FileExists(sFile))
        return 0;
    // Unattended nobody can look for the file: the draw fails on it, naming the file.
    if (g_bCmdLinePrinting) {
        trace(QStringLiteral("AskForMissingPicFile() unattended, not asked for the missing file ") + sFile);
        return 0;
    }
    const QString sMsg = g_objPtResource.ID_CLS_ATOM_PICTURE_OBJ_DISK_FILE_NOT_EXIST() + QLatin1Char(' ') + sFile
        + QStringLiteral("\r\n\r\n") + g_objPtResource.ID_CLS_ATOM_FIND_FILE_YOURSELF();
    if (DialogService::Current().MsgBox(sMsg, Vb::vbYesNo) != Vb::vbYes)
        return -1;
    bool bCancel = false;
    const QString sChosen = PicVeltrane_BAS::PicLab_ShowDlg(sFile, bCancel);
    if (bCancel || sChosen.isEmpty())
        return -1;
    sFile = sChosen;
    return 0;
}

// ---- drawing ----

void classAtom::DrawPicPlaceholder(DeviceContext& oTarget, int16_t nWorkPal)
{
    if (nWorkPal != AtomTarget::Screen && nWorkPal != AtomTarget::Preview)
        return;
    float fMarginLeft = 0, fMarginTop = 0;
    AtomPictureContext::LabelMargins(fMarginLeft, fMarginTop);
    DeviceContext::StateGuard keep(oTarget);
    oTarget.SetROP2(Gdi::R2_COPYPEN);
    oTarget.SetPen(Gdi::PS_DASHDOTDOT, 1, Gdi::Rgb(0, 0, 0));
    oTarget.SetSolidBrush(Gdi::Rgb(255, 255, 255));
    const double x = double(fMarginLeft) + m_fLeft;
    const double y = double(fMarginTop) + m_fTop;
    oTarget.RectangleF(x, y, x + m_fWidth, y + m_fHeight);
}

void classAtom::PrintPicMessage(DeviceContext& oTarget, const QString& sText)
{
    float fMarginLeft = 0, fMarginTop = 0;
    AtomPictureContext::LabelMargins(fMarginLeft, fMarginTop);
    const QString sMsg = QLatin1Char('<') + GetName() + QStringLiteral(": ") + sText + QLatin1Char('>');
    {
        // The message stays on its label: a long one on a small label would run onto the
        // surface around it, or onto the next label of a sheet.
        DeviceContext::StateGuard keep(oTarget);
        oTarget.SelectFont(m_sFontName, 10);
        float fLabelWidth = 0, fLabelHeight = 0;
        CurrentLabelSize(fLabelWidth, fLabelHeight);
        QRect onLabel;
        if (fLabelWidth > 0 && fLabelHeight > 0) {
            const QPoint a = oTarget.ScaleToDevicePoint(fMarginLeft, fMarginTop);
            const QPoint b = oTarget.ScaleToDevicePoint(double(fMarginLeft) + fLabelWidth, double(fMarginTop) + fLabelHeight);
            const QRect clip = oTarget.GetClipBox();
            onLabel = QRect(a, b - QPoint(1, 1)).normalized();
            if (clip.isValid())
                onLabel = onLabel.intersected(clip);
            if (!onLabel.isEmpty())
                oTarget.SelectClipRect(onLabel);
        }
        // (An empty clip rectangle would mean the whole device: nothing of the label shows then.)
        if (!(fLabelWidth > 0 && fLabelHeight > 0) || !onLabel.isEmpty())
            oTarget.TextOutF(double(fMarginLeft) + m_fLeft, double(fMarginTop) + m_fTop, sMsg);
    }
    oTarget.SelectFont(m_sFontName, 10);   // the surface keeps the message's font
    trace(sMsg);
}

// What the steps of drawing a picture share: sizes in inches, the target's resolution and the
// place in device pixels.
struct classAtom::PicDraw {
    double fW = 0, fH = 0;           // the picture's own size
    double fDrawW = 0, fDrawH = 0;   // the size drawn
    double fResX = 0, fResY = 0;
    const AtomPictureContext::Providers* ctx = nullptr;
    int32_t x = 0, y = 0, w = 0, h = 0;
};

QString classAtom::PicCaption() const
{
    QString sCaption;
    if (m_nSVType == AtomSource::Prompt)
        sCaption = fnPromptText();
    else if (m_nSVType == AtomSource::ExternalData)
        sCaption = fnExternalDataText();
    else
        sCaption = fnUninitializedText();
    return sCaption;
}

bool classAtom::PicFileReady(DeviceContext& oTarget, int16_t nWorkPallette, const QString& sFile,
                             const QString& sCaption)
{
    if (sFile.isEmpty()) {
        DrawPicPlaceholder(oTarget, nWorkPallette);
        PrintPicMessage(oTarget, sCaption);
        return false;
    }
    if (!com_file::FileExists(sFile)) {
        PrintPicMessage(oTarget, g_objPtResource.ID_CLS_ATOM_ERR_FILE_NOT_EXIST());
        throw VbError(kErrFileNotFound,
                      g_objPtResource.ID_CLS_ATOM_ERR_FILE_NOT_EXIST() + QStringLiteral(" (") + sFile
                          + QLatin1Char(')'),
                      QStringLiteral("classAtom::DrawPictureObject()"));
    }
    return true;
}

void classAtom::ReadyPicPool(classLTMgr* pool, DeviceContext& oTarget, int16_t nWorkPallette, bool bReusable,
                             const QString& sFile)
{
    try {
        pool->GetReady(&oTarget, nWorkPallette, bReusable, m_nAtomID, sFile);
    } catch (const VbError& e) {
        // The screen and the preview still show what the pool holds for
        // the file (the grey placeholder) in the object's box.
        if (isImagingError(e.Number()) && !pool->leadWork().IsNull()
            && (nWorkPallette == AtomTarget::Screen || nWorkPallette == AtomTarget::Preview)) {
            float fMarginLeft = 0, fMarginTop = 0;
            AtomPictureContext::LabelMargins(fMarginLeft, fMarginTop);
            const QPointF p0 = oTarget.ScaleToDevice(double(fMarginLeft) + m_fLeft, double(fMarginTop) + m_fTop);
            const QPointF p1 = oTarget.ScaleToDevice(double(fMarginLeft) + m_fLeft + MyWidth(),
                                                     double(fMarginTop) + m_fTop + MyHeight());
            DeviceContext::StateGuard keep(oTarget);
            oTarget.SetMapMode(Gdi::MM_TEXT);
            oTarget.SetWindowOrg(0, 0);
            oTarget.SetViewportOrg(0, 0);
            oTarget.StretchDIBits(roundPixels(p0.x()), roundPixels(p0.y()), roundPixels(p1.x() - p0.x()),
                                  roundPixels(p1.y() - p0.y()), pool->leadWork().image, 0, 0, 0, 0);
        }
        throw;
    }
}

void classAtom::RotatePic(Imaging::Picture& work) const
{
    int32_t nWorkResult = 0;
    switch (m_nRotation) {
    case 1: nWorkResult = Imaging::Rotate(work, -9000); break;
    case 2: nWorkResult = Imaging::Rotate(work, 18000); break;
    case 3: nWorkResult = Imaging::Rotate(work, -27000); break;
    default: nWorkResult = 0; break;
    }
    if (nWorkResult != 0)
        throw VbError(nWorkResult, g_objPtResource.ID_CLS_ATOM_COULD_NOT_ROTATE_PICTURE(),
                      QStringLiteral("classAtom::DrawPictureObject()"));
}

void classAtom::PicInches(Imaging::Picture& work, PicDraw& d)
{
    if (work.dpiX <= 0)
        work.dpiX = ScreenMetrics::DpiX();
    if (work.dpiY <= 0)
        work.dpiY = ScreenMetrics::DpiY();
    d.fW = work.Width() / work.dpiX;
    d.fH = work.Height() / work.dpiY;
}

void classAtom::FitBoxToPicture(const PicDraw& d, bool bKeepBox)
{
    if (m_bFitToPicture) {
        m_bFitToPicture = false;
        if (d.fW > 0 && d.fH > 0 && !bKeepBox) {
            if (m_fWidth < m_fHeight)
                m_fHeight = float(m_fWidth / d.fW * d.fH);
            else
                m_fWidth = float(m_fHeight / d.fH * d.fW);
        }
    }
}

void classAtom::PicDrawnSize(PicDraw& d, bool bKeepBox)
{
    if (!m_bPicStretch) {
        d.fDrawW = d.fW;
        d.fDrawH = d.fH;
    } else {
        d.fDrawW = MyWidth();
        d.fDrawH = MyHeight();
        if (m_nTempRotation >= 0 && m_nTempRotation <= 3 && (m_nTempRotation % 2) != (m_nRotation % 2))
            std::swap(d.fDrawW, d.fDrawH);
    }
    if (!bKeepBox) {
        SetDrawnHeight(float(d.fDrawH));
        SetDrawnWidth(float(d.fDrawW));
    }
}

void classAtom::PicTargetResolution(DeviceContext& oTarget, int16_t nWorkPallette, PicDraw& d)
{
    d.fResX = ScreenMetrics::DpiX();
    d.fResY = ScreenMetrics::DpiY();
    d.ctx = &AtomPictureContext::Get();
    if (nWorkPallette == AtomTarget::Printer) {
        int32_t nResX = oTarget.DpiX(), nResY = oTarget.DpiY();
        if (d.ctx->printerResolution)
            d.ctx->printerResolution(nResX, nResY);
        d.fResX = nResX;
        d.fResY = nResY;
    }
}

void classAtom::PicDevicePixels(DeviceContext& oTarget, int16_t nWorkPallette, double fMagFactor, PicDraw& d) const
{
    float fMarginLeft = 0, fMarginTop = 0;
    AtomPictureContext::LabelMargins(fMarginLeft, fMarginTop);
    const QPointF origin = oTarget.ScaleToDevice(double(fMarginLeft) + m_fLeft, double(fMarginTop) + m_fTop);
    d.x = roundPixels(origin.x());
    d.y = roundPixels(origin.y());
    d.w = roundPixels(d.fDrawW * fMagFactor * d.fResX);
    d.h = roundPixels(d.fDrawH * fMagFactor * d.fResY);
    if (nWorkPallette == AtomTarget::Preview) {
        // The preview's page carries its zoom in the surface's scale: the picture
        // takes the pixels the surface gives its inches, as the printed page does.
        const QPointF o = oTarget.ScaleToDevice(0, 0), inch = oTarget.ScaleToDevice(1, 1);
        d.w = roundPixels(d.fDrawW * std::abs(inch.x() - o.x()));
        d.h = roundPixels(d.fDrawH * std::abs(inch.y() - o.y()));
    }
}

int32_t classAtom::RenderPic(DeviceContext& oTarget, int16_t nWorkPallette, Imaging::Picture& work,
                             PicDraw& d) const
{
    int32_t nWorkResult = 0;
    oTarget.SetMapMode(Gdi::MM_TEXT);
    oTarget.SetWindowOrg(0, 0);
    oTarget.SetViewportOrg(0, 0);
    if (nWorkPallette == AtomTarget::Printer && d.ctx->printerRender) {
        if (d.ctx->printerSizeGrayize)
            d.ctx->printerSizeGrayize(work, d.w, d.h);
        nWorkResult = d.ctx->printerRender(oTarget, m_nAtomID, d.x, d.y, d.w, d.h, work);
    } else {
        nWorkResult = oTarget.StretchDIBits(d.x, d.y, d.w, d.h, work.image, 0, 0, 0, 0, Gdi::SRCCOPY, true)
            ? 0
            : Imaging::kErrRender;
    }
    return nWorkResult;
}

int16_t classAtom::DrawPictureObject(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nMagnification)
{
    const double fMagFactor = nMagnification / 100.0;
    int32_t nWorkResult = 0;
    std::unique_ptr<classLTMgr> ownPool;
    classLTMgr* pool = nullptr;
    // Set while the surface is switched to device pixels (steps 12 to 14).
    std::optional<DeviceContext::StateGuard> pixels;

    try {
        QString sFile;
        bool bReusable = false;
        if (!GimmeDrawTimePicFile(sFile, bReusable, nWorkPallette))
            return 0;

        const QString sCaption = PicCaption();
        const bool bKeepBox = m_nSVType == AtomSource::Prompt || m_nSVType == AtomSource::ExternalData;
        if (!PicFileReady(oTarget, nWorkPallette, sFile, sCaption))
            return 0;

        pool = &drawingPool(ownPool);
        ReadyPicPool(pool, oTarget, nWorkPallette, bReusable, sFile);
        Imaging::Picture& work = pool->leadWork();

        // Turn the working picture with the object (angles count clockwise).
        RotatePic(work);

        // The picture's own size; a file that records no resolution is measured at the screen's.
        PicDraw d;
        PicInches(work, d);

        // A picture that comes with each record or answer fits nothing: the box the user drew
        // stays whatever picture the first label brings.
        FitBoxToPicture(d, bKeepBox);

        PicDrawnSize(d, bKeepBox);

        // The target's resolution.
        PicTargetResolution(oTarget, nWorkPallette, d);

        // Position and size in device pixels.
        PicDevicePixels(oTarget, nWorkPallette, fMagFactor, d);

        pixels.emplace(oTarget);
        nWorkResult = RenderPic(oTarget, nWorkPallette, work, d);
        pixels.reset();
        work.Clear();

        if (nWorkResult != 0)
            PrintPicMessage(oTarget, g_objPtResource.ID_ERROR_EQUALS() + QString::number(nWorkResult));
        else
            m_nTempRotation = m_nRotation;
        return int16_t(std::clamp<int32_t>(nWorkResult, INT16_MIN, INT16_MAX));
    } catch (const VbError& e) {
        pixels.reset();
        if (pool)
            pool->leadWork().Clear();
        if (e.Number() == kErrFileNotFound)
            throw;
        PrintPicMessage(oTarget, g_objPtResource.ID_ERROR_EQUALS() + QString::number(e.Number()));
        if (isImagingError(e.Number()))
            throw;
        trace(QStringLiteral("DrawPictureObject() error=") + QString::number(e.Number()) + QLatin1Char(' ')
              + e.Description());
        return int16_t(std::clamp<int32_t>(e.Number(), 1, INT16_MAX));
    }
}

// ---- choosing the file ----

void classAtom::Show_Pic_FileOpen(bool bConsiderPlacement)
{
    if (m_nType != AtomKind::Picture)
        return;
    if (bConsiderPlacement) {
        if (!m_bFirstPlacement)
            return;
        m_bFirstPlacement = false;
    }
    bool bCancel = false;
    const QString sChosen = PicVeltrane_BAS::PicLab_ShowDlg(m_sPicFileName, bCancel);
    if (!bCancel && !sChosen.isEmpty())
        PicFileNameUpdate(sChosen, true);
}

bool classAtom::PicFileNameUpdate(const QString& sFileName, bool bModeFlag)
{
    bool bResult = true;
    bool bChanged = false;
    const QString sOldName = m_sPicFileName;
    try {
        // A path longer than the label file keeps could never be saved.
        const AtomTable::Column* column = AtomTable::FindColumn(QStringLiteral("sPicFileName"));
        if (bModeFlag && column && sFileName.size() > column->size) {
            const QString sMsg = PtText("ID_CLS_ATOM_PIC_FILE_NAME_TOO_LONG").arg(column->size) + u' ' + sFileName;
            trace(QStringLiteral("PicFileNameUpdate() ") + sMsg);
            DialogService::Current().MsgBox(sMsg, Vb::vbCritical);
            return false;
        }
        if (bModeFlag) {
            if (sFileName == m_sPicFileName) {
                bResult = false;
            } else {
                m_sPicFileName = sFileName;
                bChanged = true;
            }
        } else {
            PicTmpFileCleanup(false);
            m_sPicTmpFile = sFileName;
            QFile adopted(sFileName);
            if (adopted.open(QIODevice::ReadOnly))
                m_baPictureData = adopted.readAll();
            SetDirty(true);
        }

        if (!m_bPicLinkFile && bModeFlag) {
            // The chosen file becomes the object's copy only once it is copied whole.
            QString sWhy;
            QByteArray bytes;
            const QString sCopy = copyToNewTempFile(m_sPicFileName, sWhy, &bytes);
            if (sCopy.isEmpty()) {
                m_sPicFileName = sOldName;
                const QString sMsg = PtText("ID_CLS_ATOM_PIC_COPY_FAILED").arg(sFileName, sWhy);
                trace(QStringLiteral("PicFileNameUpdate() ") + sMsg);
                DialogService::Current().MsgBox(sMsg, Vb::vbCritical);
                return false;
            }
            PicTmpFileCleanup(true);
            m_sPicTmpFile = sCopy;
            m_baPictureData = bytes;
        }
        if (bChanged)
            SetDirty(true);
        // The object's embedded file is a new one: its old image is released.
        if (!m_bPicLinkFile) {
            if (IAtomPicturePool* pool = ModelServices::PicturePool().Installed())
                pool->ByeBye(m_nAtomID);
        }
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classAtom::PicFileNameUpdate()"));
    }
    return bResult;
}

// ---- temporary copies ----

void classAtom::DuplicatePicTmpFile()
{
    if (m_nType != AtomKind::Picture || m_bPicLinkFile || m_sPicTmpFile.isEmpty())
        return;
    const QString sOld = m_sPicTmpFile;
    // Whatever happens, the copy never shares the other object's file.
    m_sPicTmpFile.clear();
    QString sWhy;
    const QString sNew = copyToNewTempFile(sOld, sWhy);
    if (sNew.isEmpty()) {
        classTrace::Current().SysError(QStringLiteral("classAtom::DuplicatePicTmpFile()"),
                                       TraceErr{75, PtText("ID_CLS_ATOM_PIC_DUPLICATE_FAILED").arg(sOld, sWhy),
                                                QStringLiteral("classAtom")});
        return;
    }
    m_sPicTmpFile = sNew;
    trace(QStringLiteral("DuplicatePicTmpFile() ") + sOld + QStringLiteral(" to ") + sNew);
}

void classAtom::PicTmpFileCleanup(bool bQuiet)
{
    if (m_nType != AtomKind::Picture || m_sPicTmpFile.isEmpty())
        return;
    if (!bQuiet)
        trace(QStringLiteral("PicTmpFileCleanup() DELETING TEMP FILE=") + m_sPicTmpFile);
    try {
        if (Folders::IsInTempFolder(m_sPicTmpFile) && QFileInfo::exists(m_sPicTmpFile)
            && !QFile::remove(m_sPicTmpFile) && !bQuiet)
            classTrace::Current().TError(QStringLiteral("classAtom::PicTmpFileCleanup() cannot delete ")
                                         + m_sPicTmpFile);
    } catch (...) {
        if (!bQuiet)
            classTrace::Current().SysError(QStringLiteral("classAtom::PicTmpFileCleanup()"), false);
    }
    m_sPicTmpFile.clear();
    m_baPictureData.clear();
}

bool classAtom::RestoreHeldPicture()
{
    if (!m_sPicTmpFile.isEmpty())
        return true;
    if (m_baPictureData.isEmpty())
        return false;
    const QString sNew = Folders::TempFileName(QStringLiteral("vtb"));
    if (sNew.isEmpty())
        return false;
    QFile f(sNew);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(m_baPictureData) == m_baPictureData.size()
        && f.flush()) {
        f.close();
        m_sPicTmpFile = sNew;
        return true;
    }
    f.close();
    QFile::remove(sNew);
    return false;
}

// ---- the object row ----

void classAtom::DBT_PictureSave(jet::Recordset& rs) const
{
    if (m_nType != AtomKind::Picture || m_bPicLinkFile)
        return;
    jet::Field field = rs.Fields(QString::fromLatin1(AtomTable::kPictureData));
    if (m_sPicTmpFile.isEmpty()) {
        // Bytes that have no temporary copy (one could not be written) are stored as they are.
        if (!m_baPictureData.isEmpty()) {
            for (qsizetype off = 0; off < m_baPictureData.size(); off += kChunk)
                field.AppendChunk(m_baPictureData.mid(off, kChunk));
            return;
        }
        trace(QStringLiteral("DBT_SavePicture() m_sPicTmpFile empty, no work to do"));
        return;
    }
    auto fail = [&](const QString& sWhy) {
        throw VbError(75, PtText("ID_CLS_ATOM_PIC_SAVE_UNREADABLE").arg(m_sName, m_sPicTmpFile, sWhy),
                      QStringLiteral("classAtom::DBT_PictureSave()"));
    };
    const QFileInfo fi(m_sPicTmpFile);
    if (!fi.isFile())
        fail(PtText("ID_CLS_ATOM_PIC_FILE_GONE"));
    const qint64 nSize = fi.size();
    for (qint64 off = 0; off < nSize; off += kChunk) {
        const qint64 nPiece = std::min<qint64>(kChunk, nSize - off);
        QFile f(m_sPicTmpFile);
        if (!f.open(QIODevice::ReadOnly))
            fail(f.errorString());
        if (!f.seek(off))
            fail(f.errorString());
        const QByteArray piece = f.read(nPiece);
        if (piece.size() != nPiece)
            fail(PtText("ID_CLS_ATOM_PIC_FILE_SHORT"));
        f.close();
        field.AppendChunk(piece);
    }
}

void classAtom::DBT_PictureOpen(jet::Recordset&)
{
    if (m_nType != AtomKind::Picture || m_bPicLinkFile)
        return;
    // The row code has read the column's bytes into m_baPictureData.
    m_sPicTmpFile.clear();
    QString sProblem;
    if (!m_baPictureData.isEmpty()) {
        const QString sFile = Globals2::fn_MyNextTmpFile(QStringLiteral("vtb"));
        QFile f(sFile);
        if (!sFile.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && f.write(m_baPictureData) == m_baPictureData.size() && f.flush()) {
            f.close();
            m_sPicTmpFile = sFile;
            return;
        }
        sProblem = PtText("ID_CLS_ATOM_PIC_NO_TEMP_COPY")
                       .arg(sFile.isEmpty() ? PtText("ID_CLS_ATOM_PIC_NO_TEMP_FILE") : f.errorString());
        f.close();
        trace(QStringLiteral("DBT_PictureOpen() - no temporary copy could be written: ") + sProblem);
        killOwnTempFile(sFile, QStringLiteral("DBT_PictureOpen() Cleanup"));
    } else {
        // An object that never had a picture has lost nothing.
        if (m_sPicFileName.isEmpty()) {
            trace(QStringLiteral("DBT_PictureOpen() no picture stored"));
            return;
        }
        sProblem = PtText("ID_CLS_ATOM_PIC_NOT_IN_FILE");
    }

    // The picture could not be read back: the object keeps its file name and
    // bytes, and when it has no bytes but its original file is still there it
    // shows that file as a linked picture.
    QString sMsg = PtText("ID_CLS_ATOM_PIC_OPEN_FAILED").arg(m_sName, sProblem);
    if (m_baPictureData.isEmpty() && com_file::FileExists(m_sPicFileName)) {
        m_bPicLinkFile = true;
        sMsg += PtText("ID_CLS_ATOM_PIC_OPEN_NOW_LINKED").arg(m_sPicFileName);
    } else if (m_baPictureData.isEmpty()) {
        sMsg += PtText("ID_CLS_ATOM_PIC_OPEN_ORIGINAL_WAS").arg(m_sPicFileName);
    }
    trace(QStringLiteral("DBT_PictureOpen() ") + sMsg);
    SetDirty(true);
    DialogService::Current().MsgBox(sMsg, Vb::vbExclamation);
}

// ---- pictures from data-source columns ----

void classAtom::EDS_BinaryData(const jet::Field& rs_fld)
{
    trace(QStringLiteral("EDS_BinaryData()..."));
    const QString sFile = Globals2::fn_MyNextTmpFile(QStringLiteral("vtb"));
    Clean_sEDSBinFile();
    const int16_t nRes = COMDB::RsFld_GraphicToFile(rs_fld, sFile, AtomPictureContext::EDSPicHdrLen(), true);
    if (nRes == 0) {
        m_sEDSBinFile = sFile;
        return;
    }
    trace(QStringLiteral("Error extracting binary data from database field named '") + rs_fld.Name()
          + QStringLiteral("' ") + QString::number(nRes));
    killOwnTempFile(sFile, QStringLiteral("EDS_BinaryData() Cleanup"));
}

void classAtom::Clean_sEDSBinFile()
{
    if (m_sEDSBinFile.isEmpty())
        return;
    killOwnTempFile(m_sEDSBinFile, QStringLiteral("Clean_sEDSBinFile()"));
    m_sEDSBinFile.clear();
}

void classAtom::ClearExternalAtom(int16_t nSVType)
{
    if (m_nSVType != nSVType)
        return;
    SetSV_EV(QString());
    if (nSVType == AtomSource::ExternalData)
        Clean_sEDSBinFile();
}
