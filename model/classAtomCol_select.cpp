// Redrawing the design surface, the selection of the list's objects, and what
// lies under the mouse. Coordinates are label inches, y growing downwards.

#include "model/classAtomCol.h"

#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/modVeltraneCommon.h"
#include "core/classGrid.h"
#include "core/classZoom.h"
#include "model/AtomColEdits.h"
#include "model/AtomSelectionBatch.h"
#include "model/IDesignSurface.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"
#include "model/classLabel.h"
#include "platform/DeviceContext.h"
#include "platform/Vb.h"

#include <algorithm>
#include <utility>

namespace {

const QString kModule = QStringLiteral("classAtomCol::");

// Hit codes of MouseEdge.
enum EdgeCode : int16_t {
    kEdgeNone = 0,
    kEdgeTop = 1,
    kEdgeTopRight = 2,
    kEdgeRight = 3,
    kEdgeBottomRight = 4,
    kEdgeBottom = 5,
    kEdgeBottomLeft = 6,
    kEdgeLeft = 7,
    kEdgeTopLeft = 8,
    kEdgeInside = 9,
    kEdgeLineFirstEnd = 10,
    kEdgeLineSecondEnd = 11,
    kEdgeOnLine = 12,
};

constexpr float kLineEndTolerance = 1.0f / 12;
constexpr float kEdgeTolerance = 1.0f / 32;

void trace(const QString& sText)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + sText);
}

bool within(float v, float lo, float hi) { return lo <= v && v <= hi; }

// Clears the redraw flag however the redraw ends.
struct RedrawFlag {
    bool& flag;
    explicit RedrawFlag(bool& f) : flag(f) { flag = true; }
    ~RedrawFlag() { flag = false; }
};

}

// ---- the drawing surface ----

void classAtomCol::SetMouseToBusy()
{
    if (m_oTargetForm)
        m_oTargetForm->SetMousePointer(Vb::vbHourglass);
}

void classAtomCol::SetMouseToDefault()
{
    if (m_oTargetForm)
        m_oTargetForm->SetMousePointer(Vb::vbDefault);
}

void classAtomCol::BlankTheDisplay()
{
    if (!m_oTargetForm)
        return;
    m_oTargetForm->Cls();
    m_oTargetForm->SetAutoRedraw(true);
}

void classAtomCol::ReDrawAll()
{
    if (m_bRedrawing) {
        trace(QStringLiteral("ReDrawAll - recursion skipped"));
        return;
    }
    // A list without a window (the stand-alone list, snapshots, templates) has nothing to draw.
    if (!m_oTargetForm)
        return;
    // A value being typed in place reaches its object before the objects are drawn again.
    m_oTargetForm->CommitInPlaceEdit();
    RedrawFlag busy(m_bRedrawing);
    bool bIgnoreAll = false;
    trace(QStringLiteral("ReDrawAll() InternalID=") + QString::number(m_nInternalID));
    if (!g_bMainLoaded) {
        trace(QStringLiteral("ReDrawAll() called, but frmMain not loaded yet..."));
        return;
    }

    // Every step reports its own failure and the next one runs.
    const auto step = [](auto&& f) { classTrace::Guarded(kModule + QStringLiteral("ReDrawAll"), f); };
    int16_t nZoom = 100;
    step([&] {
        nZoom = ModelServices::Editing().Current().DesignerZoom();
    });

    step([&] { SetMouseToBusy(); });
    step([&] {
        if (auto* palette = CurrentDocument::WorkPalette())
            palette->SetMargins(0, 0);
        if (auto* label = CurrentDocument::Label()) {
            label->SetCurrentPageNumZB(0);
            label->SetCurrentLabelNumZB(0);
        }
    });
    step([&] { BlankTheDisplay(); });
    step([&] { m_oTargetForm->DrawVirtualDesignBorder(); });
    step([&] {
        const auto* grid = CurrentDocument::Grid();
        if (!grid)
            return;
        DeviceContext& dc = m_oTargetForm->hdc();
        DeviceContext::StateGuard keep(dc);
        // The dots stay on the label, so that its edge shows against the surface around it.
        float fWidth = 0, fHeight = 0;
        classAtom::CurrentLabelSize(fWidth, fHeight);
        if (fWidth > 0 && fHeight > 0) {
            const auto* palette = CurrentDocument::WorkPalette();
            const double x = palette ? palette->GetMarginLeft() : 0.0, y = palette ? palette->GetMarginTop() : 0.0;
            dc.SelectClipRect(QRect(dc.ScaleToDevicePoint(x, y), dc.ScaleToDevicePoint(x + fWidth, y + fHeight)));
        }
        grid->Draw(dc, nZoom);
    });
    step([&] { m_oTargetForm->SetErrorBCCaption(QString()); });
    for (classAtom* atom : AtomList())
        step([&] { atom->DrawMe(m_oTargetForm->hdc(), AtomTarget::Screen, 0, 0, nZoom, bIgnoreAll); });
    step([&] { m_oTargetForm->Refresh(); });
    step([&] {
        const int16_t nSelected = SelectCount();
        if (nSelected <= 0)
            return;
        for (const classAtom* atom : AtomList())
            atom->SeeIfIamSelected(m_oTargetForm->hdc(), nSelected > 1);
    });
    step([&] { SetMouseToDefault(); });
}

// ---- selecting ----

void classAtomCol::SelectAll(int16_t nWho)
{
    const QList<classAtom*> atoms = AtomList();
    trace(QStringLiteral("SelectAll() count=") + QString::number(atoms.size()));
    if (atoms.isEmpty())
        return;
    {
        AtomSelectionBatch batch(*this);
        for (classAtom* atom : atoms)
            batch.Select(*atom, true, nWho);
    }
    ReeDoo(true, 1);
}

void classAtomCol::SelectNext(int16_t nWho)
{
    const QList<classAtom*> atoms = AtomList();
    if (atoms.isEmpty())
        return;
    const auto firstTopLevelFrom = [&](qsizetype from) -> classAtom* {
        for (qsizetype i = from; i < atoms.size(); ++i)
            if (!atoms[i]->Is_SubS_Kid())
                return atoms[i];
        return nullptr;
    };
    classAtom* target = nullptr;
    const auto selected = std::find_if(atoms.begin(), atoms.end(), [](const classAtom* a) { return a->IsSelected(); });
    if (selected != atoms.end())
        target = firstTopLevelFrom(std::distance(atoms.begin(), selected) + 1);
    if (!target)
        target = firstTopLevelFrom(0);
    UnSelectAll(false, nWho);
    if (target)
        target->SelectMe(true, nWho);
    ReeDoo(true, 1);
}

void classAtomCol::UnSelectAll(bool bRedo, int16_t nWho)
{
    {
        AtomSelectionBatch batch(*this);
        for (classAtom* atom : AtomList())
            batch.Select(*atom, false, nWho);
    }
    m_sc.nCount = 0;
    if (bRedo)
        ReeDoo(true, 1);
}

void classAtomCol::SelectOneByName(const QString& sMyName, int16_t nWho)
{
    for (classAtom* atom : AtomList()) {
        if (atom->GetName() != sMyName)
            continue;
        UnSelectAll(false, nWho);
        atom->SelectMe(true, nWho);
        ReeDoo(true, 1);
        return;
    }
}

void classAtomCol::MickeySelectByName(const QString& sName, bool bSelect, bool bDeltaRefresh, int16_t nWho)
{
    const QList<classAtom*> atoms = AtomList();
    for (auto it = atoms.rbegin(); it != atoms.rend(); ++it) {
        classAtom* atom = *it;
        if (atom->GetName() != sName)
            continue;
        atom->SelectMe(bSelect, nWho);
        if (bSelect && m_oTargetForm)
            atom->SeeIfIamSelected(m_oTargetForm->hdc(), false);
        if (bDeltaRefresh)
            AtomColEdits::ShowSizeOf(*atom);
        return;
    }
}

void classAtomCol::SelectInBox(float x1, float x2, float y1, float y2, int16_t nWho)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const QList<classAtom*> atoms = AtomList();
    AtomSelectionBatch batch(*this);
    for (auto it = atoms.rbegin(); it != atoms.rend(); ++it)
        if ((*it)->IsWithinBox(x1, x2, y1, y2))
            batch.Select(**it, !(*it)->IsSelected(), nWho);
}

// ---- hit tests ----

int16_t classAtomCol::MouseFindHit(float MouseX, float MouseY, QString& sName) const
{
    const QList<classAtom*> atoms = AtomList();
    for (auto it = atoms.rbegin(); it != atoms.rend(); ++it) {
        if (!(*it)->IsAHit(MouseX, MouseY))
            continue;
        sName = (*it)->GetName();
        return (*it)->IsSelected() ? 1 : 2;
    }
    return 3;
}

int16_t classAtomCol::MouseEdge(float MouseX, float MouseY, int16_t& nReturnedID) const
{
    const float x = MouseX, y = MouseY;
    const float W = m_sc.fX1, E = m_sc.fX2, N = m_sc.fY1, S = m_sc.fY2;
    const int16_t nCachedID = int16_t(m_sc.sAtomID.toInt());

    if (m_sc.nType == AtomKind::Line) {
        const float t = kLineEndTolerance;
        if (within(x, W - t, W + t) && within(y, N - t, N + t)) {
            nReturnedID = nCachedID;
            return kEdgeLineFirstEnd;
        }
        if (within(x, E - t, E + t) && within(y, S - t, S + t)) {
            nReturnedID = nCachedID;
            return kEdgeLineSecondEnd;
        }
        return COMutils::PointNearLine(x, y, W, N, E, S, t) ? kEdgeOnLine : kEdgeNone;
    }

    const float t = kEdgeTolerance;
    const bool bText = m_sc.nType == AtomKind::Text;
    // The handles stand round the object's ink: an edge is caught from its box out to its handle.
    QMarginsF out;
    for (const classAtom* atom : AtomList())
        if (atom->GetAtomID() == nCachedID)
            out = atom->HandleReach(m_oTargetForm ? &m_oTargetForm->hdc() : nullptr);
    const float Wo = W - float(out.left()), Eo = E + float(out.right());
    const float No = N - float(out.top()), So = S + float(out.bottom());
    const bool bUpright = bText && (m_sc.nRotation == 0 || m_sc.nRotation == 2);
    const bool bTurned = bText && (m_sc.nRotation == 1 || m_sc.nRotation == 3);
    bool bTop = false, bRight = false, bBottom = false, bLeft = false;
    int nBands = 0;
    if (!bUpright && within(y, No - t, N + t) && within(x, Wo - t, Eo + t))
        bTop = true, ++nBands;
    if (!bTurned && within(y, No - t, So + t) && within(x, E - t, Eo + t))
        bRight = true, ++nBands;
    if (nBands < 2 && !bUpright && within(y, S - t, So + t) && within(x, Wo - t, Eo + t))
        bBottom = true, ++nBands;
    if (nBands < 2 && !bTurned && within(y, No - t, So + t) && within(x, Wo - t, W + t))
        bLeft = true, ++nBands;

    if (nBands == 0)
        return within(x, W + t, E - t) && within(y, N + t, S - t) ? kEdgeInside : kEdgeNone;
    nReturnedID = nCachedID;
    if (nBands == 1)
        return bTop ? kEdgeTop : bRight ? kEdgeRight : bBottom ? kEdgeBottom : kEdgeLeft;
    if (bTop && bRight)
        return kEdgeTopRight;
    if (bBottom && bRight)
        return kEdgeBottomRight;
    if (bBottom && bLeft)
        return kEdgeBottomLeft;
    if (bTop && bLeft)
        return kEdgeTopLeft;
    return kEdgeNone;   // opposite bands of an object thinner than two tolerances
}

// ---- the selection's extent ----

bool classAtomCol::GimmeSelDimensions(float& fEast, float& fSouth, float& fNorth, float& fWest, QString& sAtomName,
                                      int16_t& nAtomType, int16_t& nSelected) const
{
    int n = 0;
    const classAtom* first = nullptr;
    float east = 0, south = 0, north = 0, west = 0;
    for (const classAtom* atom : AtomList()) {
        if (!atom->IsSelected())
            continue;
        if (n++ == 0) {
            first = atom;
            north = atom->MyNorth();
            west = atom->MyWest();
            east = atom->MyEast();
            south = atom->MySouth();
        } else {
            north = std::min(north, atom->MyNorth());
            west = std::min(west, atom->MyWest());
            east = std::max(east, atom->MyEast());
            south = std::max(south, atom->MySouth());
        }
    }
    if (n == 0)
        return false;
    if (n == 1 && first->GetType() == AtomKind::Line) {
        west = first->GetX1();
        north = first->GetY1();
        east = first->GetX2();
        south = first->GetY2();
    }
    fEast = east;
    fSouth = south;
    fNorth = north;
    fWest = west;
    sAtomName = m_sc.sName;
    nAtomType = m_sc.nType;
    nSelected = m_sc.nCount;
    return true;
}

// ---- queries on the first selected object ----

namespace {

const classAtom* firstSelected(const QList<classAtom*>& atoms)
{
    for (const classAtom* atom : atoms)
        if (atom->IsSelected())
            return atom;
    return nullptr;
}

bool isTextBcPic(int16_t nType)
{
    return nType == AtomKind::Text || nType == AtomKind::Devezor || nType == AtomKind::Picture;
}

}

bool classAtomCol::GetAtomLTF() const
{
    const classAtom* atom = firstSelected(AtomList());
    return atom && atom->GetPicLinkFile();
}

int16_t classAtomCol::GetAtomType() const
{
    const classAtom* atom = firstSelected(AtomList());
    return atom ? atom->GetType() : int16_t(999);
}

QString classAtomCol::GetErrorBC() const
{
    const classAtom* atom = firstSelected(AtomList());
    return atom ? atom->m_sErrorMessageBC : QString();
}

QString classAtomCol::GetErrorNumberBC() const
{
    const classAtom* atom = firstSelected(AtomList());
    return atom ? QString::number(atom->m_nErrorMessageBC) : QString();
}

QString classAtomCol::GetAtomName() const
{
    const classAtom* atom = firstSelected(AtomList());
    return atom ? atom->GetName() : QString();
}

classAtom* classAtomCol::OnlySelected() const
{
    classAtom* one = nullptr;
    for (classAtom* a : AtomList()) {
        if (!a->IsSelected())
            continue;
        if (one)
            return nullptr;
        one = a;
    }
    return one;
}

bool classAtomCol::Only1TxtBcPicSelected() const
{
    if (SelectCount() != 1)
        return false;
    const classAtom* atom = firstSelected(AtomList());
    return atom && isTextBcPic(atom->GetType());
}

void classAtomCol::ContextQuery(int16_t& nSelected, bool& b1TxtBCPic, bool& bDW_Atoms, bool& bColor_Atoms) const
{
    nSelected = 0;
    b1TxtBCPic = false;
    bDW_Atoms = false;
    bColor_Atoms = false;
    bool bTxtBcPic = false;
    for (const classAtom* atom : AtomList()) {
        if (!atom->IsSelected())
            continue;
        ++nSelected;
        switch (atom->GetType()) {
        case AtomKind::Line:
        case AtomKind::Rectangle:
        case AtomKind::Ellipse:
            bDW_Atoms = true;
            bColor_Atoms = true;
            break;
        case AtomKind::Text:
        case AtomKind::Devezor:
            bColor_Atoms = true;
            bTxtBcPic = true;
            break;
        case AtomKind::Picture: bTxtBcPic = true; break;
        default: break;
        }
    }
    b1TxtBCPic = nSelected == 1 && bTxtBcPic;
}
