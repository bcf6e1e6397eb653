// KRX text and pictures: PCX graphics downloaded into the printer's memory
// (DOWNLOAD ... EOP) and placed per label (PUTPCX), text in the printer's
// own font (TEXT), and a whole sheet sent as one graphic.
#include "printers/krx/classKRX.h"
#include "printers/classXPLHelper.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/INWOChannel.h"
#include "text/classPtResource.h"

#include <QBuffer>
#include <limits>

namespace {
const QString kPre = QStringLiteral("classKRX::");
const QString kCrLf = QStringLiteral("\r\n");
const QChar kComma = QLatin1Char(',');

void box(const QString& text) { DialogService::Current().MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle()); }
}

QString classKRX::printable(classAtom& atom, int16_t nGimmeType) const
{
    // Kind 1 is printed as its own value followed by the extra text that a second call, for kind
    // 2, puts into sAdd. KRX_DownloadText() and KRX_TextNativeFont() both go through here, so they
    // agree on what counts as empty.
    QString value = atom.GimmeTextBCStringValue(AtomTarget::Printer, nGimmeType, true);
    if (nGimmeType == 1) {
        QString sAdd;
        atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, true, sAdd);
        value += sAdd;
    }
    return value;
}

// ---- downloads ----------------------------------------------------------------------------------

int16_t classKRX::KRX_DeleteGraphic(const QString& sName)
{
    // For the name ID12 this writes KILL "ID12". A failure is shown to the user and also returned,
    // so FilePCX_Send() stops before it downloads over a graphic that may still be there.
    const int16_t s = KRX_BlurtCR(QStringLiteral("KILL ") + KRX_Quote() + sName + KRX_Quote());
    if (s != 0)
        box(QString::number(s) + g_objPtResource.ID_EXTRA_String29() + sName + QStringLiteral("."));
    return s;
}

int16_t classKRX::ReadSendPCX(int32_t nGraphic, const QByteArray& pcx)
{
    // The PCX picture is made in memory: it is opened, sent and closed there.
    trace(QStringLiteral("ReadSendPCX() calling FilePCX_Open() "));
    QBuffer file;
    int16_t s = FilePCX_Open(pcx, file);
    // A failed open returns at once: nothing has been sent and there is nothing to close.
    if (s != 0) {
        trace(QStringLiteral("ReadSendPCX() FilePCX_Open() returned error=") + QString::number(s));
        return s;
    }
    trace(QStringLiteral("ReadSendPCX() calling FilePCX_Send()"));
    // The whole buffer is sent, and its size becomes the byte count in the DOWNLOAD header.
    s = FilePCX_Send(file, int32_t(file.size()), nGraphic);
    if (s != 0)
        trace(QStringLiteral("ReadSendPCX() FilePCX_Send() returned error=") + QString::number(s));
    trace(QStringLiteral("ReadSendPCX() calling FilePCX_Close()"));
    // The buffer is closed after a failed send too. The close has no status of its own, so the
    // result of the send is what the caller gets.
    FilePCX_Close(file);
    return s;
}

int16_t classKRX::FilePCX_Open(const QByteArray& pcx, QBuffer& file)
{
    trace(QStringLiteral("FilePCX_Open() begin"));
    return guarded(QStringLiteral("FilePCX_Open() error"), [&]() -> int16_t {
        // The bytes must be set before the open, because QBuffer ignores setData() while it is
        // open.
        file.setData(pcx);
        return file.open(QIODevice::ReadOnly) ? 0 : 1;
    });
}

void classKRX::FilePCX_Close(QBuffer& file)
{
    trace(QStringLiteral("FilePCX_Close()"));
    guarded(QStringLiteral("FilePCX_Close() error"), [&]() -> int16_t {
        file.close();
        return 0;
    });
}

int16_t classKRX::FilePCX_Send(QIODevice& file, int32_t length, int32_t nGraphic)
{
    trace(QStringLiteral("FilePCX_Send()"));
    const QString name = KRX_GraphicName(nGraphic);
    // Checks both counters before either changes. The byte total is compared by subtraction, since
    // adding first could itself overflow: a picture of 1000 bytes is refused once the total is
    // above 2147482647. This needs a length that is not negative.
    if (m_nGraphicsCount == std::numeric_limits<int16_t>::max() ||
        m_lGraphicsBytes > std::numeric_limits<int32_t>::max() - length) {
        classTrace::Current().SysError(kPre + QStringLiteral("FilePCX_Send() error"),
                                       TraceErr{6, QStringLiteral("Overflow"), kPre + QStringLiteral("FilePCX_Send()")});
        return 6;
    }
    // Counted before the transfer, so a download that fails later still counts towards the
    // document's totals.
    ++m_nGraphicsCount;
    m_lGraphicsBytes += length;
    return guarded(QStringLiteral("FilePCX_Send() error"), [&]() -> int16_t {
        const QString S = g_objPtResource.ID_EXTRA_String153();
        // Traces the short text, shows it with the place added, and hands the status back, so a
        // failing step can report and leave in one return statement.
        auto fail = [&](const QString& text, int16_t s) {
            const QString full = text + kCrLf + kCrLf + QStringLiteral("[") + g_objPtResource.ID_EXTRA_String150() +
                                 QStringLiteral(": ") + kPre + QStringLiteral("FilePCX_Send()]");
            trace(QStringLiteral("FilePCX_Send() ") + text);
            box(full);
            return s;
        };
        // Leaves before any name is recorded, so the lists do not claim a graphic that was never
        // sent.
        if (!m_Pipe) {
            trace(QStringLiteral("FilePCX_Send() BUT m_Pipe is NOTHING!!!"));
            return NWOChannels::kErrNotOpen;
        }
        // The graphic's number comes from the object, so the same name returns on a later label.
        // The stored copy is removed first, and a failure there stops the new download.
        if (KRX_bIsStoredGraphic(name)) {
            if (const int16_t s = KRX_DeleteGraphic(name); s != 0)
                return fail(S + QStringLiteral("  KRX_DeleteGraphic(): ") + QString::number(s), s);
        }
        // Both lists are filled before the bytes go out. If the transfer breaks off, the name is
        // still known as stored, and the next download of it begins with a KILL. The first list
        // answers that question; the second tells KRX_RecallGraphic() that this label has its
        // picture.
        KRX_AddStoredGraphic(name);
        m_labelGraphics.Add(name);
        // For object 12 with 3456 bytes the header is DOWNLOAD "ID12",3456, and the data follows
        // right after the last comma. A line end here would be taken as the first bytes of the
        // picture, hence the writer without one.
        if (const int16_t s = KRX_BlurtNoCR(QStringLiteral("DOWNLOAD ") + KRX_Quote() + name + KRX_Quote() + kComma +
                                            QString::number(length) + kComma);
            s != 0)
            return fail(QString::number(s) + S + name + QStringLiteral("."), s);
        // The picture goes straight to the pipe, past m_out, and the length must be the one
        // announced in the header.
        if (const int16_t s = m_Pipe->BlurtChunk(file, length); s != 0)
            return fail(S + QStringLiteral("  m_Pipe.BlurtChunk(): ") + QString::number(s), s);
        // The data is closed by LF and then CR, sent as single bytes, before EOP follows as an
        // ordinary command line.
        if (const int16_t s = m_Pipe->BlurtByte(10); s != 0)
            return fail(S + QStringLiteral("  m_Pipe.BlurtByte(10): ") + QString::number(s), s);
        if (const int16_t s = m_Pipe->BlurtByte(13); s != 0)
            return fail(S + QStringLiteral("  m_Pipe.BlurtByte(13): ") + QString::number(s), s);
        if (const int16_t s = KRX_BlurtCR(QStringLiteral("EOP")); s != 0)
            return fail(S + QStringLiteral("  KRX_BlurtCR: ") + QString::number(s), s);
        return 0;
    });
}

int16_t classKRX::KRX_DownloadText(classAtom& atom, int16_t nGimmeType, float& fWidth, float& fHeight)
{
    if (g_bTraceOn)
        trace(QStringLiteral("KRX_DownloadText() Atom=") + atom.GetName() + QStringLiteral(" nGimmeType=") +
              QString::number(nGimmeType));
    return guarded(QStringLiteral("KRX_DownloadText()"), [&]() -> int16_t {
        // Nothing to print counts as success; fWidth and fHeight keep the values the caller gave
        // them.
        if (printable(atom, nGimmeType).isEmpty())
            return 0;
        ThermalGraphics::PcxSteps steps;
        steps.sRender = kPre + QStringLiteral("KRX_DownloadText() calling .TextToTmpTarget_Go()");
        steps.sRenderFailed = kPre + QStringLiteral("KRX_DownloadText() classXPLHelper.TextToTmpTarget_Go() returned error=");
        steps.sSave = kPre + QStringLiteral("KRX_DownloadText() calling SavePicture()");
        steps.sClean = kPre + QStringLiteral("KRX_DownloadText() calling .TextToTmpTarget_Clean()");
        steps.sLoad = kPre + QStringLiteral("KRX_DownloadText() calling clsLTMgr.Load_leadWork_FromFile()");
        steps.sLoadFailed = kPre + QStringLiteral("KRX_DownloadText() Load_leadWork_FromFile() returned error=");
        steps.sRotateFailed = kPre + QStringLiteral("KRX_DownloadText() RotateLeadWork() returned error=");
        steps.sPcx = kPre + QStringLiteral("KRX_DownloadText() calling clsLTMgr.SavePCX_leadWork() ");
        steps.sPcxFailed = kPre + QStringLiteral("KRX_DownloadText() clsLTMgr.SavePCX_leadWork() returned error=");
        ThermalGraphics::PcxGraphic g;
        if (const int16_t s = ThermalGraphics::RenderText(atom, lPrinterResH(), nGimmeType, g, steps); s != 0)
            return s;
        // The size as drawn, before the graphic was turned by the object's rotation.
        const bool turned = atom.GetRotation() == 1 || atom.GetRotation() == 3;
        // A quarter turn swaps the sides, so they are swapped back here. With rotation 1 a graphic
        // 0.5 wide and 2 high reports a width of 2 and a height of 0.5.
        fWidth = turned ? g.fHeight : g.fWidth;
        fHeight = turned ? g.fWidth : g.fHeight;
        trace(QStringLiteral("KRX_DownloadText() calling ReadSendPCX()"));
        // This return must come after the size is set, because KRX_TextNativeFont() needs the
        // drawn size to place turned text.
        if (lFontUse() != 0)
            return 0;   // the printer's own font writes it: measured only
        // The object's ID becomes the graphic's number; KRX_RecallGraphic() builds the same name
        // from it to place the graphic.
        const int16_t s = ReadSendPCX(atom.GetAtomID(), g.bytes);
        if (s != 0)
            trace(QStringLiteral("KRX_DownloadText() ReadSendPCX() returned error=") + QString::number(s));
        return s;
    });
}

int16_t classKRX::KRX_PictureObject(classAtom& atom, int32_t lResolution)
{
    // Stops at the first failing step: no picture of an earlier label is ever sent.
    return guarded(QStringLiteral("KRX_PictureObject()"), [&]() -> int16_t {
        ThermalGraphics::PcxSteps steps;
        steps.sLoad = kPre + QStringLiteral("KRX_PictureObject() calling clsLTMgr.Load_leadWork_PicAtom()");
        steps.sLoadFailed = kPre + QStringLiteral("KRX_PictureObject() clsLTMgr.Load_leadWork_PicAtom() returned error=");
        steps.sPcxFailed = kPre + QStringLiteral("KRX_PictureObject() clsLTMgr.SavePCX_leadWork() returned error=");
        ThermalGraphics::PcxGraphic g;
        // A failed render returns before ReadSendPCX(), so the label's list does not get this name
        // and no PUTPCX is written for the picture.
        if (const int16_t s = ThermalGraphics::RenderPicture(atom, lResolution, g, steps); s != 0)
            return s;
        if (g.bytes.isEmpty())
            return 0;   // no picture file: nothing stored, nothing placed
        const int16_t s = ReadSendPCX(atom.GetAtomID(), g.bytes);
        if (s != 0)
            trace(QStringLiteral("KRX_PictureObject() ReadSendPCX() returned error=") + QString::number(s));
        return s;
    });
}

// ---- placing ---------------------------------------------------------------------------------------

int16_t classKRX::KRX_RecallGraphic(classAtom& atom, int16_t nGimmeType)
{
    if (g_bTraceOn)
        trace(QStringLiteral("KRX_RecallGraphic() AtomName=") + atom.GetName());
    return guarded(QStringLiteral("KRX_RecallGraphic()"), [&]() -> int16_t {
        const int16_t type = atom.GetType();
        // Types 5 and 6 carry text. With an empty value there is nothing to place, and the label
        // goes on with status 0.
        if (type == 5 || type == 6) {
            if (atom.GimmeTextBCStringValue(AtomTarget::Printer, nGimmeType, true).isEmpty())
                return 0;
        }
        float x = 0, y = 0;
        // Text and pictures start at their own top left corner plus the margins. For a barcode,
        // type 6, it is the caption that is placed, so its position comes from CaptionPosition().
        switch (type) {
        case 5:
        case 7:
            x = atom.MyWest() + MarginLeft();
            y = atom.MyNorth() + MarginTop();
            break;
        case 6:
            if (const int16_t s = CaptionPosition(atom, x, y); s != 0)
                return s;
            break;
        default:
            // Any other type is a mistake by the caller: it is reported as a logic error and
            // returns 1.
            classTrace::Current().LogicErr(kPre, QStringLiteral("KRX_RecallGraphic()"),
                                           QStringLiteral("unknown localAtom.GetType=") + QString::number(type));
            return 1;
        }
        // With a printer font chosen, text and captions are written as TEXT and no graphic is
        // recalled. Pictures, type 7, are placed as graphics whatever the font choice.
        if (type != 7 && lFontUse() != 0) {
            return KRX_TextNativeFont(atom, nGimmeType, x, y, type == 6);
        }
        // The shift is worked out with the same resolution and kind as the rendering in
        // KRX_DownloadText(), so the two must be changed together. It applies to text objects;
        // captions already have their final position.
        if (type == 5) {
            const QPointF shift = classXPLHelper::TextPictureShift(atom, lPrinterResH(), nGimmeType);
            x += float(shift.x());
            y += float(shift.y());
        }
        const QString name = KRX_GraphicName(atom.GetAtomID());
        if (type == 7 && !m_labelGraphics.IsStored(name))
            return 0;   // a picture without a file stored nothing for this label
        // The position is converted from inches to dots last, after all shifts were added in
        // inches.
        return KRX_BlurtCR(QStringLiteral("PUTPCX  ") + KRX_InchesToDots(x) + kComma + KRX_InchesToDots(y) + kComma +
                           KRX_Quote() + name + KRX_Quote());
    });
}

int16_t classKRX::KRX_TextNativeFont(classAtom& atom, int16_t nGimmeType, float fX, float fY, bool bCaption)
{
    float w = 0, h = 0;
    // The size is the one recorded under the object's name, as the text was drawn before turning:
    // w runs along the text and h across it.
    DrawnCap_Get(atom.GetName(), w, h);
    const QString value = printable(atom, nGimmeType);
    if (value.isEmpty())
        return 0;
    QString rot;
    float x = fX, y = fY;
    // TEXT is anchored where the text begins, and that corner moves as the text turns. Rotation 1
    // is sent as 270 and reads upwards, so the anchor goes down by the text's width: fY 1 and w 2
    // give y 3. Rotation 3 is sent as 90 and moves right by the height. Rotation 2 moves both
    // ways, a caption by just half its height.
    switch (atom.GetRotation()) {
    case 0: rot = QStringLiteral("0"); break;
    case 1: rot = QStringLiteral("270"); y = fY + w; break;
    case 2:
        rot = QStringLiteral("180");
        x = fX + w;
        y = fY + (bCaption ? h / 2 : h);
        break;
    case 3: rot = QStringLiteral("90"); x = fX + h; break;
    default: break;
    }
    QString sY = KRX_InchesToDots(y);
    if (bCaption) {
        // The caption sits 8 dots lower; the sum stays within the printer's range.
        sY = QString::number(std::min<int32_t>(sY.toInt() + 8, 9999));
    }
    QString q;
    // A value that cannot be quoted ends here with the status in r, before any part of the TEXT
    // command is written.
    if (int16_t r = 0; !quoted(atom, value, q, r))
        return r;
    return KRX_BlurtCR(QStringLiteral("TEXT ") + KRX_InchesToDots(x) + kComma + sY + kComma + KRX_Quote() +
                QStringLiteral("ROMAN.TTF") + KRX_Quote() + kComma + rot + kComma + QStringLiteral("1") + kComma +
                QString::number(atom.GetFontSize()) + kComma + q);
}

// ---- a sheet as one graphic ------------------------------------------------------------------------

int16_t classKRX::KRX_SendAsImage()
{
    trace(QStringLiteral("KRX_SendAsImage() BEGIN"));
    return guarded(QStringLiteral("KRX_SendAsImage()"), [&]() -> int16_t {
        ThermalGraphics::PcxSteps steps;
        steps.sSave = kPre + QStringLiteral("KRX_SendAsImage() calling SavePicture()");
        steps.sLoad = kPre + QStringLiteral("KRX_SendAsImage() calling clsLTMgr.Load_leadWork_FromFile()");
        steps.sLoadFailed = kPre + QStringLiteral("KRX_SendAsImage() Load_leadWork_FromFile() returned error=");
        steps.sRotateFailed = kPre + QStringLiteral("KRX_SendAsImage() RotateLeadWork(kRotate_90) returned error=");
        steps.sPcx = kPre + QStringLiteral("KRX_SendAsImage() calling clsLTMgr.SavePCX_leadWork() ");
        steps.sPcxFailed = kPre + QStringLiteral("KRX_SendAsImage() clsLTMgr.SavePCX_leadWork() returned error=");
        QByteArray pcx;
        // The sheet is rendered at the horizontal resolution, with the flag set when m_nOORR is 2.
        // A failure returns before anything is sent to the printer.
        if (const int16_t s = ThermalGraphics::PagePcx(m_nOORR == 2, lPrinterResH(), pcx, steps); s != 0)
            return s;
        trace(QStringLiteral("KRX_SendAsImage() calling ReadSendPCX()"));
        // The sheet is stored as graphic 0, named ID0. Each further sheet uses that name again, so
        // FilePCX_Send() removes the one before it first.
        int16_t s = ReadSendPCX(0, pcx);
        if (s != 0) {
            trace(QStringLiteral("KRX_SendAsImage() ReadSendPCX() returned error=") + QString::number(s));
            return s;
        }
        // The download just stores the picture; this second step places it on the label, and it is
        // skipped when the download failed.
        s = KRX_RecallSAI(0);
        if (s != 0)
            trace(QStringLiteral("KRX_SendAsImage() KRX_RecallSAI() returned error=") + QString::number(s));
        return s;
    });
}

int16_t classKRX::KRX_RecallSAI(int16_t n)
{
    trace(QStringLiteral("KRX_RecallSAI() ID=") + QString::number(n));
    return guarded(QStringLiteral("KRX_RecallSAI()"), [&]() -> int16_t {
        // The sheet is placed at 0,0 without adding the margins, unlike the single objects in
        // KRX_RecallGraphic(). The number must be the one given to ReadSendPCX(), since the name
        // is built from it.
        return KRX_BlurtCR(QStringLiteral("PUTPCX ") + KRX_InchesToDots(0) + kComma + KRX_InchesToDots(0) + kComma +
                           KRX_Quote() + KRX_GraphicName(n) + KRX_Quote());
    });
}
