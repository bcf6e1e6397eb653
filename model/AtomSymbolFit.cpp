#include "model/AtomSymbolFit.h"

#include "core/AtomSymbology.h"
#include "core/classTrace.h"
#include "model/AtomBarRecords.h"
#include "model/classAtom.h"
#include "platform/DeviceContext.h"
#include "text/PtText.h"

#include <QImage>
#include <QStringList>

namespace AtomSymbolFit {

int32_t Draw(const classAtom& atom, DeviceContext& dc, int32_t lResH, int32_t lResV, AtomBarRecords& b)
{
    switch (atom.GetBcSym()) {
    case AtomSym::kMaxiCode: return DrawTheDevEzor(&dc, lResH, lResV, &b.rec, &b.maxi);
    case AtomSym::kDataMatrix: return DrawTheDevEzor(&dc, lResH, lResV, &b.rec, &b.dataMatrix);
    default: return DrawTheDevEzorMiscInfo(&dc, lResH, lResV, &b.rec, &b.pdf, &b.bearer, &b.optionPair);
    }
}

int32_t Measure(const classAtom& atom, const AtomBarRecords& r, int nDpiX, int nDpiY, int32_t lResH, int32_t lResV,
                float& fWidth, float& fHeight)
{
    AtomBarRecords m = r;
    m.Bind();
    m.rec.nZoomPercent = 100;
    m.rec.fLeft = 0;
    m.rec.fTop = 0;
    QImage scratch(1, 1, QImage::Format_RGB32);
    DeviceContext measure(&scratch, nDpiX, nDpiY);
    const int32_t nResult = Draw(atom, measure, lResH, lResV, m);
    if (nResult == 0) {
        fWidth = m.rec.fDrawnWidth;
        fHeight = m.rec.fDrawnHeight;
    }
    return nResult;
}

int16_t Status(const classAtom& atom, float fWidth, float fHeight, QString* pWhy)
{
    float fLabelWidth = 0, fLabelHeight = 0;
    classAtom::CurrentLabelSize(fLabelWidth, fLabelHeight);
    // An object already outside the label is measured too: the opening warning about it may have
    // been answered "continue" by nobody (an unattended print), and a cut symbol is no symbol.
    if (!(fLabelWidth > 0 && fLabelHeight > 0))
        return 0;
    // Less than a dot of a 203 dpi printer is rounding, not an overhang.
    constexpr float kSlack = 0.005f;
    // All four edges: a symbol past the left or top edge is cut at the page's edge or lands on
    // the label beside or above it on the sheet.
    const float fLeft = atom.MyWest(), fTop = atom.MyNorth();
    const float fRight = fLeft + fWidth, fBottom = fTop + fHeight;
    const struct {
        const char* edge;
        float past;
    } edges[] = {{"ID_CLS_ATOM_EDGE_LEFT", -fLeft},
                 {"ID_CLS_ATOM_EDGE_TOP", -fTop},
                 {"ID_CLS_ATOM_EDGE_RIGHT", fRight - fLabelWidth},
                 {"ID_CLS_ATOM_EDGE_BOTTOM", fBottom - fLabelHeight}};
    QStringList past;
    for (const auto& e : edges)
        if (e.past > kSlack)
            past << PtText(past.isEmpty() ? "ID_CLS_ATOM_SYMBOL_PAST_FIRST_EDGE" : "ID_CLS_ATOM_SYMBOL_PAST_NEXT_EDGE")
                        .arg(PtText(e.edge), QString::number(double(e.past), 'f', 2));
    if (past.isEmpty())
        return 0;
    classTrace::Current().Log(QStringLiteral("AtomSymbolFit::Status() the symbol of '") + atom.GetName() +
                              QStringLiteral("' runs past the label: left ") + QString::number(fLeft) +
                              QStringLiteral(", top ") + QString::number(fTop) + QStringLiteral(", right ") +
                              QString::number(fRight) + QStringLiteral(", bottom ") + QString::number(fBottom) +
                              QStringLiteral(" of ") + QString::number(fLabelWidth) + QStringLiteral(" x ") +
                              QString::number(fLabelHeight) + QStringLiteral(" in"));
    if (pWhy)
        *pWhy = PtText("ID_CLS_ATOM_SYMBOL_RUNS_PAST")
                    .arg(atom.GetName(), past.join(PtText("ID_CLS_ATOM_SYMBOL_PAST_EDGES_AND")),
                         QString::number(double(fLabelWidth)),
                         QString::number(double(fLabelHeight)));
    return BARSTS_TOO_MANY_CHARACTERS;
}

bool RunsPastLabel(classAtom& atom, int32_t lResH, int32_t lResV)
{
    // A MaxiCode symbol has one size whatever it holds; its carrier fields are the driver's.
    if (atom.GetBcSym() == AtomSym::kMaxiCode)
        return false;
    const int32_t resH = lResH > 0 ? lResH : 300, resV = lResV > 0 ? lResV : resH;
    QImage scratch(1, 1, QImage::Format_RGB32);
    DeviceContext dc(&scratch, resH, resV);
    AtomBarRecords r;
    if (atom.bcInfo(dc, AtomTarget::Printer, 100, r) != 0 || r.value.isEmpty())
        return false;
    float w = 0, h = 0;
    return Measure(atom, r, resH, resV, resH, resV, w, h) == 0 && Status(atom, w / 1000.0f, h / 1000.0f) != 0;
}

int16_t PrinterCheck(classAtom& atom, int32_t lResH, int32_t lResV, bool& bIgnoreAll, bool& bPlace)
{
    bPlace = true;
    // A stored value outside its domain is reported by DrawMe as well.
    if (atom.PrintFault().isEmpty() && !RunsPastLabel(atom, lResH, lResV))
        return 0;
    bPlace = false;
    // Reported as the object's own drawing error: drawn for the printer on a scratch picture,
    // it fails the same way and DrawMe asks Ignore, Ignore To All or Abort.
    const int32_t resH = lResH > 0 ? lResH : 300, resV = lResV > 0 ? lResV : resH;
    QImage scratch(1, 1, QImage::Format_RGB32);
    DeviceContext dc(&scratch, resH, resV);
    return atom.DrawMe(dc, AtomTarget::Printer, 0, 0, 100, bIgnoreAll);
}

}
