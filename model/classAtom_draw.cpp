// Drawing an object on its target: the kinds that draw themselves (line,
// rectangle, ellipse), the hand-over to text, barcode and picture drawing,
// and the one report of a drawing failure per target.

#include "model/classAtom.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/GlobalComErrors.h"
#include "core/Globals1.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/drawing.h"
#include "model/AtomDrawContext.h"
#include "model/AtomDrawErrorText.h"
#include "model/AtomValueContext.h"
#include "model/PrinterDrawError.h"
#include "platform/DeviceContext.h"
#include "platform/ScreenMetrics.h"
#include "platform/ServiceHook.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "text/PtText.h"

namespace {

const QString kModule = QStringLiteral("classAtom::");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int16_t kIgnore = 1, kIgnoreToAll = 2, kAbort = 3;
// The report was not made: the pass ignores every error already.
constexpr int16_t kAlreadyIgnoring = -1;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kRed = 0x0000FF;

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + s);
}

// The last drawing-error message answered in a dialog and its answer: the
// dialog does not show the same message again within 2 seconds, and such a
// repeat takes the answer the user gave to it.
struct RepeatMemory {
    QString sMsg;
    int16_t nChoice = 0;
};
// Program state, not a service: the program-state reset forgets it.
RepeatMemory& repeatMemory()
{
    static RepeatMemory& m = []() -> RepeatMemory& {
        static RepeatMemory memory;
        Services::OnReset([] { memory = RepeatMemory{}; });
        return memory;
    }();
    return m;
}

int16_t askDialog(const QString& sTitle, const QString& sMsg, int16_t nError, int16_t nButtonType)
{
    int16_t nChoice = Globals1::fnbShowDrawError(sTitle, sMsg, nError, false, QString(), nButtonType);
    RepeatMemory& mem = repeatMemory();
    if (nChoice == 0) {
        nChoice = mem.sMsg == sMsg && mem.nChoice != 0 ? mem.nChoice : kIgnore;
        trace(QStringLiteral("DrawMe() the same error within 2 seconds takes the earlier answer ")
              + QString::number(nChoice));
        return nChoice;
    }
    mem.sMsg = sMsg;
    mem.nChoice = nChoice;
    return nChoice;
}

QString drawErrorText(int32_t nError) { return AtomDrawErrorText::Of(nError); }

// The first lines of a drawing-error report: the object and, on the printer
// or the preview, the page and label (a page or label that cannot be learnt
// counts as the first: the report itself never fails).
QString messageHead(int16_t nWorkPallette, const QString& sName)
{
    QString sMsg = PtText("ID_CLS_ATOM_ERROR_WHILE_DRAWING_OBJECT") + sName + QLatin1Char('.');
    if (nWorkPallette == AtomTarget::Printer || nWorkPallette == AtomTarget::Preview) {
        qint64 nPage = 0, nLabel = 0;
        try {
            nPage = AtomDrawContext::CurrentPageNumZB();
            nLabel = AtomValueContext::CurrentLabelNumZB();
        } catch (...) {
            trace(QStringLiteral("DrawMe() page and label numbers unknown: ")
                  + TraceErr::FromCurrentException().sDescription);
        }
        sMsg += QStringLiteral("  ") + PtText("ID_CLS_ATOM_ERROR_ON_PAGE_LABEL") + QLatin1Char(' ')
            + QString::number(nPage + 1) + QStringLiteral(", ") + QString::number(nLabel + 1) + QLatin1Char('.');
    }
    return sMsg + kCrLf + kCrLf;
}

// The print or preview question (Ignore, Ignore To All, Abort) of a report.
int16_t askPrintOrPreview(int16_t nWorkPallette, QString& sMsg, int32_t lNumber)
{
    sMsg += kCrLf + kCrLf + kCrLf + PtText("ID_CLS_ATOM_LIKE_TO_IGNORE_ERR_AND_CONTINUE");
    return askDialog(PtText(nWorkPallette == AtomTarget::Preview ? "ID_CLS_ATOM_ERROR_PRINT_PREVIEW_DRAWING"
                                                                   : "ID_CLS_ATOM_PRINT_DRAWING_ERROR"),
                     sMsg, int16_t(lNumber), 1);
}

// Traces the report and its answer; Ignore To All sets the pass's flag.
void noteChoice(const QString& sMsg, int16_t nChoice, bool& bIgnoreAll)
{
    trace(sMsg);
    if (nChoice == kIgnore) {
        trace(QStringLiteral("ignoring this error..."));
    } else if (nChoice == kIgnoreToAll) {
        bIgnoreAll = true;
        trace(QStringLiteral("ignoring all errors..."));
    }
}

void selectFill(DeviceContext& dc, int16_t nFillStyle, ColorRef color)
{
    if (nFillStyle == 0) {
        dc.SetSolidBrush(color);
        return;
    }
    const int hatch = Gdi::HatchForFillStyle(nFillStyle);
    if (hatch < 0) {
        dc.SetNullBrush();
        return;
    }
    dc.SetBkMode(Gdi::TRANSPARENT);
    dc.SetHatchBrush(hatch, color);
}

}

// ---- small helpers ----

QString classAtom::GetSelectionCaption() const
{
    const bool bTextOrBc = m_nType == AtomKind::Text || m_nType == AtomKind::Devezor;
    if (bTextOrBc && m_nSVType == AtomSource::ExternalData) {
        const QString sColumn = m_sDbTableDotField.isEmpty() ? Globals1::fnbNotMappedStr() : m_sDbTableDotField;
        return sColumn + QStringLiteral(" : ") + m_sName;
    }
    return m_sName;
}

void classAtom::SwapSidesIfTurned()
{
    if (m_nTempRotation < 0 || m_nTempRotation > 3)
        return;
    if ((m_nTempRotation % 2) == (m_nRotation % 2))
        return;
    // The stored sides are valid already: exchange them as they are, without
    // snapping them to the grid or marking the document changed.
    const float w = m_fWidth, h = m_fHeight;
    SetDrawnWidth(h);
    SetDrawnHeight(w);
}

int16_t classAtom::GetPenWidthPixels(int16_t nWorkPallette, int16_t nMagnification, int16_t nResScreen,
                                     int16_t nResPrinter) const
{
    float w = float(nMagnification) / 100.0f * float(m_nDrawWidth);
    if (nWorkPallette == AtomTarget::Printer) {
        // A caller without a screen resolution gets the screen's.
        const float fScreen = nResScreen > 0 ? float(nResScreen) : float(ScreenMetrics::DpiX());
        w = float(m_nDrawWidth) / fScreen * float(nResPrinter) * float(nMagnification) / 100.0f;
    }
    const double r = Vb::RoundHalfEven(double(w));
    if (!(r > 0))
        return 1;
    return r > 32767 ? int16_t(32767) : int16_t(r);
}

// ---- DrawMe ----

int16_t classAtom::DrawKind(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nResScreen, int16_t nResPrinter,
                            int16_t nMagnification)
{
    const QPointF m = AtomDrawContext::Margins();
    const double mx = m.x(), my = m.y();
    auto pen = [&] {
        oTarget.SetROP2(m_nDrawMode + 1);
        oTarget.SetPen(m_nDrawStyle, GetPenWidthPixels(nWorkPallette, nMagnification, nResScreen, nResPrinter),
                       ColorRef(m_lForeColor));
    };
    switch (m_nType) {
    case AtomKind::Line:
        pen();
        oTarget.LineF(mx + m_fLeft, my + m_fTop, mx + m_fWidth, my + m_fHeight);
        return 0;
    case AtomKind::Rectangle:
        SwapSidesIfTurned();
        pen();
        selectFill(oTarget, m_nFillStyle, ColorRef(m_lFillColor));
        oTarget.RectangleF(mx + m_fLeft, my + m_fTop, mx + m_fLeft + m_fWidth, my + m_fTop + m_fHeight);
        SyncTempRotation();
        return 0;
    case AtomKind::Ellipse:
        SwapSidesIfTurned();
        pen();
        selectFill(oTarget, m_nFillStyle, ColorRef(m_lFillColor));
        if (MyWidth() != 0)
            oTarget.EllipseF(mx + m_fLeft, my + m_fTop, mx + m_fLeft + m_fWidth, my + m_fTop + m_fHeight);
        SyncTempRotation();
        return 0;
    case AtomKind::Text: {
        float fRenderOffset = -1;
        bool bMagChk = true;
        if (nWorkPallette == AtomTarget::Printer) {
            fRenderOffset = AtomDrawContext::TextRenderAt00() ? 0.0f : -1.0f;
            bMagChk = AtomDrawContext::TextRenderMagCheck();
        }
        float w = 0, h = 0;
        return DrawAsText(oTarget, nWorkPallette, nMagnification, fRenderOffset, bMagChk, 2, w, h);
    }
    case AtomKind::Devezor:
        return DrawAsDevEzor(oTarget, nWorkPallette, nMagnification);
    case AtomKind::Picture:
        return DrawPictureObject(oTarget, nWorkPallette, nMagnification);
    default:
        // Circles are drawn by nobody (the insert tools offer none).
        return 0;
    }
}

void classAtom::MarkFailedDevezor(DeviceContext& oTarget)
{
    oTarget.SetROP2(Gdi::R2_COPYPEN);
    oTarget.SetNullBrush();
    const double w = MyWest(), n = MyNorth(), e = MyEast(), s = MySouth();
    oTarget.SetPen(Gdi::PS_SOLID, 1, kBlack);
    oTarget.RectangleF(w, n, e, s);
    oTarget.SetPenColor(kRed);
    oTarget.LineF(w, n, e, s);
    oTarget.LineF(w, s, e, n);
    oTarget.SetPenColor(kBlack);
    oTarget.RectangleF(w, n, e, s);
}

QString classAtom::PrintFault() const
{
    if (m_nType != AtomKind::Text && m_nType != AtomKind::Devezor)
        return {};
    const bool bBarcode = m_nType == AtomKind::Devezor;
    // Source 9 (the record's copy number) is offered for texts only; a barcode prints nothing for it.
    const int16_t nLastSource = bBarcode ? int16_t(AtomSource::LabelOfRecord - 1) : AtomSource::LabelOfRecord;
    if (m_nSVType < AtomSource::Static || m_nSVType > nLastSource)
        return PtText("ID_CLS_ATOM_FAULT_VALUE_SOURCE")
            .arg(m_sName, QString::number(m_nSVType), QString::number(nLastSource));
    // A serial number's labels per value: below one no group is counted, and every label prints
    // the number before the seed.
    if (m_nSVType == AtomSource::SerialNumeric || m_nSVType == AtomSource::SerialAlpha) {
        const double dEvery = m_nSVType == AtomSource::SerialAlpha ? m_dSerialAlphaEvery : m_dSerialDecimalEvery;
        if (!(Vb::RoundHalfEven(dEvery) >= 0))
            return PtText("ID_CLS_ATOM_FAULT_EVERY_X_LABELS").arg(m_sName, QString::number(dEvery));
    }
    if (!bBarcode)
        return {};
    // The bars in a colour that is no RGB colour print invisible.
    if (m_lForeColor < 0 || m_lForeColor > 0xFFFFFF)
        return PtText("ID_CLS_ATOM_FAULT_BAR_COLOUR").arg(m_sName, QString::number(m_lForeColor));
    if (m_nBcSym == AtomSym::kMaxiCode)   // a MaxiCode symbol has one size
        return {};
    // The ranges the properties window accepts.
    if (AtomSym::IsUpcEanFamily(m_nBcSym)) {
        if (!(m_fBcBarWidth_Percent >= 80.0f && m_fBcBarWidth_Percent <= 200.0f))
            return PtText("ID_CLS_ATOM_FAULT_BAR_WIDTH_PERCENT")
                .arg(m_sName, QString::number(double(m_fBcBarWidth_Percent)));
    } else if (!(m_fBcBarWidth >= 0.0026f && m_fBcBarWidth <= 1.0f)) {
        return PtText("ID_CLS_ATOM_FAULT_BAR_WIDTH_INCHES")
            .arg(m_sName, QString::number(double(m_fBcBarWidth)));
    }
    return {};
}

int16_t classAtom::DrawMe(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nResScreen, int16_t nResPrinter,
                          int16_t nMagnification, bool& bIgnoreAll)
{
    ICurrentDocumentWindow* pWindow = WindowServices::CurrentDocumentWindow();
    if (m_nSubSMode >= 1)
        return 0;
    if (!IsVisibleAtDrawTime(nWorkPallette))
        return 0;

    DeviceContext::StateGuard keep(oTarget);
    // A step that throws is reported at once; Ignore goes on with the next
    // step, Ignore To All ends the object, any other answer stops the pass.
    auto failedStep = [&](int16_t& nStop) {
        const TraceErr err = TraceErr::FromCurrentException();
        const int16_t nChoice = ReportDrawError(nWorkPallette, err.lNumber, err.sDescription, true, bIgnoreAll);
        if (nChoice == kIgnore)
            return false;
        nStop = (nChoice == kIgnoreToAll || nChoice == kAlreadyIgnoring) ? int16_t(0) : int16_t(err.lNumber);
        return true;
    };

    int16_t nResult = 0;
    int16_t nStop = 0;
    try {
        // A stored value outside its domain prints nothing or a wrong symbol: a drawing error,
        // not a blank object.
        if (nWorkPallette == AtomTarget::Printer)
            if (const QString sFault = PrintFault(); !sFault.isEmpty())
                throw VbError(380, QStringLiteral("Invalid property value: ") + sFault, QStringLiteral("classAtom"));
        nResult = DrawKind(oTarget, nWorkPallette, nResScreen, nResPrinter, nMagnification);
    } catch (...) {
        if (failedStep(nStop))
            return nStop;
    }

    if (m_nType == AtomKind::Devezor) {
        try {
            m_sErrorMessageBC.clear();
            m_nErrorMessageBC = 0;
            if (pWindow && pWindow->ErrorLineCaption().isEmpty())
                pWindow->SetErrorLineVisible(false);
            if (nResult != 0 && nWorkPallette == AtomTarget::Screen)
                MarkFailedDevezor(oTarget);
        } catch (...) {
            if (failedStep(nStop))
                return nStop;
        }
    }

    if (nResult == 0)
        return 0;
    trace(QStringLiteral("DrawMe() raising error=") + QString::number(nResult));
    const int16_t nChoice = ReportDrawError(nWorkPallette, nResult, QString(), false, bIgnoreAll);
    if (nChoice == kIgnore || nChoice == kIgnoreToAll || nChoice == kAlreadyIgnoring)
        return 0;
    return nResult;
}

int16_t classAtom::ReportDrawError(int16_t nWorkPallette, int32_t lNumber, const QString& sDescription,
                                   bool bException, bool& bIgnoreAll)
{
    if (bIgnoreAll)
        return kAlreadyIgnoring;

    QString sMsg = messageHead(nWorkPallette, m_sName);
    const QString sColon = mod_Chars::LocalizedColon();
    QString sErrText;
    if (!bException) {
        sErrText = drawErrorText(lNumber);
        sMsg += AppInfo::ProgramTitle() + QLatin1Char(' ') + PtText("ID_ERROR_WORD") + QLatin1Char(' ')
            + QString::number(lNumber) + QLatin1Char(' ') + sColon + QLatin1Char(' ') + sErrText;
        if (m_nType == AtomKind::Text || m_nType == AtomKind::Devezor) {
            // The value drew a moment ago; should it fail now, the last one prepared is shown.
            QString sValue;
            try {
                sValue = GimmeTextBCStringValue(nWorkPallette, 2, true);
            } catch (...) {
                sValue = m_sLastValue;
            }
            sMsg += QStringLiteral("  [")
                + PtText(m_nType == AtomKind::Text ? "ID_CLS_ATOM_TEXT_VALUE" : "ID_CLS_ATOM_DEVEZOR_VALUE")
                + QStringLiteral(" '") + sValue + QStringLiteral("']");
        }
    } else {
        sMsg += PtText("ID_ERROR_WORD") + QLatin1Char(' ') + QString::number(lNumber) + QLatin1Char(' ') + sColon
            + QLatin1Char(' ') + sDescription;
    }

    int16_t nChoice = kIgnore;
    switch (nWorkPallette) {
    case AtomTarget::Clipboard:
        askDialog(PtText("ID_CLS_ATOM_ERROR_CLIPBOARD_DRAWING"), sMsg, int16_t(lNumber), 2);
        nChoice = kIgnore;
        break;
    case AtomTarget::Preview:
    case AtomTarget::Printer:
        nChoice = askPrintOrPreview(nWorkPallette, sMsg, lNumber);
        break;
    case AtomTarget::Screen:
        if (!AtomDrawContext::IsSourceDialogOpen()) {
            m_sErrorMessageBC = sMsg;
            m_nErrorMessageBC = int16_t(lNumber);
            if (ICurrentDocumentWindow* pWindow = WindowServices::CurrentDocumentWindow()) {
                const QString sCaption = bException ? QStringLiteral("0: ")
                                                    : QString::number(lNumber) + QStringLiteral(": ") + sErrText;
                pWindow->SetErrorLine(sCaption, QString::number(lNumber) + QStringLiteral(": ") + sMsg);
                pWindow->SetErrorLineVisible(true);
                pWindow->DoResize();
            }
        }
        nChoice = kIgnore;
        break;
    default:
        classTrace::Current().LogicErr(kModule, QStringLiteral("DrawMe()"), QStringLiteral("nWorkPallete unknown"));
        nChoice = kIgnore;
        break;
    }

    noteChoice(sMsg, nChoice, bIgnoreAll);
    return nChoice;
}

int16_t PrinterDrawError::Report(const QString& sName, int32_t lNumber, const QString& sDescription, bool& bIgnoreAll)
{
    if (bIgnoreAll)
        return 0;
    const QString sMsg = messageHead(AtomTarget::Printer, sName) + PtText("ID_ERROR_WORD") + QLatin1Char(' ') +
                         QString::number(lNumber) + QLatin1Char(' ') + mod_Chars::LocalizedColon() + QLatin1Char(' ') +
                         sDescription;
    trace(QStringLiteral("DrawMe() the printer refused the object, error=") + QString::number(lNumber));
    QString sAsked = sMsg;
    const int16_t nChoice = askPrintOrPreview(AtomTarget::Printer, sAsked, lNumber);
    noteChoice(sAsked, nChoice, bIgnoreAll);
    return nChoice == kIgnore || nChoice == kIgnoreToAll ? int16_t(0) : int16_t(lNumber);
}

namespace AtomDrawErrorText {
QString Of(int32_t nError)
{
    if (nError >= 30000 && nError <= 30031)
        return GlobalComErrors::fnbGlobErrStr(nError);
    QString s = drawing::GetEngineErrorText(nError);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}
}
