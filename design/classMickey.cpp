#include "design/classMickey.h"

#include "barpaint/barpaint32.h"
#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "design/DesignObjects.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/modVeltraneCommon.h"
#include "design/classDesigner.h"
#include "design/classToolBox.h"
#include "design/classUndo.h"
#include "core/drawing.h"
#include "model/IDesignSurface.h"
#include "design/DesignWindowService.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Folders.h"
#include "text/classPtResource.h"
#include "platform/Vb.h"

#include <QFileInfo>
#include <cmath>
#include <optional>

namespace {
const QString kModule = QStringLiteral("classMickey::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + s);
}

IDesignSurface* surface()
{
    ICurrentDocumentWindow* w = WindowServices::CurrentDocumentWindow();
    return w ? w->ActiveSurface() : nullptr;
}

classAtomCol* bucket() { return CurrentDocument::Bucket(); }
classUndo* undoStack() { return CurrentDocument::UndoStack(); }
classDesigner* designer() { return CurrentDocument::Designer(); }
classToolBox* toolBox() { return ProgramObjects::ToolBox(); }

int16_t activeTool()
{
    const classToolBox* t = toolBox();
    return t ? t->GetAtomState() : 0;
}

void setPointer(int16_t nCode)
{
    if (IDesignSurface* s = surface())
        s->SetMousePointer(nCode);
}

// Inches to the current document's units.
float toDocUnits(float fInches)
{
    const classUnits* u = CurrentDocument::Units();
    return u ? COMutils::ConvertUnitsValue(fInches, 5, u->GetUnits()) : fInches;
}

void showDelta(float fWidth, float fHeight)
{
    modVeltraneCommon::lc_StsMouseDelta(toDocUnits(fWidth), toDocUnits(fHeight));
}

void band(int16_t nKind, const std::optional<QString>& sCaption, float x1, float y1, float x2, float y2, bool bDotted,
          bool bHandles)
{
    IDesignSurface* s = surface();
    if (!s)
        return;
    drawing::RubberBand how;
    how.bDotted = bDotted;
    how.bHandles = bHandles;
    drawing::DrawRubberBand(s->hdc(), nKind, sCaption, x1, y1, x2, y2, how);
}

// The pointer of the active insert tool: crosshair for the shapes, the tool's icon from the
// program folder for text, barcode and picture (crosshair when it cannot be loaded), the
// default pointer for the pointer tool.
void showToolPointer(int16_t nTool)
{
    IDesignSurface* s = surface();
    if (!s)
        return;
    const char* icon = nTool == 5 ? "Ins_Text.ico" : nTool == 6 ? "Ins_BC.ico" : nTool == 7 ? "Ins_Pic.ico" : nullptr;
    if (icon) {
        const QString file = Folders::ProgramFile(QString::fromLatin1(icon));
        if (QFileInfo::exists(file) && s->SetMouseIcon(file)) {
            s->SetMousePointer(Vb::vbCustom);
            return;
        }
        s->SetMousePointer(Vb::vbCrosshair);
        return;
    }
    s->SetMousePointer(nTool >= 1 && nTool <= 4 ? Vb::vbCrosshair : Vb::vbDefault);
}

// The Shift rule of a line: horizontal when it runs more across than down, else vertical.
void constrainLine(float fromX, float fromY, float& x, float& y)
{
    if (std::fabs(x - fromX) > std::fabs(y - fromY))
        y = fromY;
    else
        x = fromX;
}

// Runs one step of a release; a failure is reported and the release goes on.
template <class F>
void step(const QString& sProc, F&& f)
{
    classTrace::Guarded(kModule + sProc, f);
}
}

classMickey::classMickey()
{
    try {
        ResetState();
        m_bEnabled = true;
    } catch (...) {
        classTrace::Current().FatalSysError(QStringLiteral("classMickey::Initialize()"));
    }
}

classMickey::~classMickey() { trace(QStringLiteral("Terminate()")); }

void classMickey::ResetState()
{
    m_nDrawState = kIdle;
    m_fDownX = m_fDownY = 0;
    m_fSelEast = m_fSelSouth = m_fSelNorth = m_fSelWest = 0;
    m_sSelName.clear();
    m_nSelType = 0;
    m_nHitCode = 0;
    m_nAtomID = -1;
    m_fEdgeLeft = m_fEdgeRight = m_fEdgeTop = m_fEdgeBottom = 0;
    m_bHadSelection = true;
    m_bPressRecorded = false;
    m_bEdgesFetched = false;
}

void classMickey::ShowLockedCursor()
{
    if (!m_bEnabled)
        setPointer(Vb::vbNoDrop);
}

bool classMickey::GimmeDragTopLeft(float x, float y, float& fLeft, float& fTop) const
{
    if (m_nDrawState == kMoving) {
        fLeft = x - m_fDownX + m_fSelWest;
        fTop = y - m_fDownY + m_fSelNorth;
        return true;
    }
    fLeft = x;
    fTop = y;
    return false;
}

void classMickey::SetEnabled(bool bFlag)
{
    m_bEnabled = bFlag;
    ResetState();
    if (IDesignSurface* s = surface()) {
        if (bFlag) {
            if (g_bMainLoaded)
                s->SetMousePointer(Vb::vbDefault);
            s->SetToolTipText(QString());
        } else {
            s->SetMousePointer(Vb::vbNoDrop);
            s->SetToolTipText(g_objPtResource.Text(QStringLiteral("ID_CLS_MICKEY_LABEL_IS_LOCKED")));
        }
    }
    if (classAtomCol* b = bucket())
        b->UnSelectAll(false, 1);
}

// ---- press ----

void classMickey::MouseDown(int16_t nButton, int16_t nShift, float x, float y)
{
    if (m_bBusy) {
        trace(QStringLiteral("MouseDown() m_bBusy is set"));
        return;
    }
    if (!m_bEnabled) {
        ShowLockedCursor();
        return;
    }
    try {
        modVeltraneCommon::lc_StsMouseDelta(0, 0);
        if (classDesigner* d = designer())
            d->ResetDrawingSurface();
        if (nButton != 1)
            return;
        classAtomCol* b = bucket();
        if (!b)
            return;
        m_fDownX = x;
        m_fDownY = y;
        m_bPressRecorded = true;
        if (m_nDrawState >= kResizing && m_nDrawState <= kSecondLineEnd) {
            b->RetrieveSC_Stuff(m_fEdgeLeft, m_fEdgeRight, m_fEdgeTop, m_fEdgeBottom);
            m_bEdgesFetched = true;
        } else {
            const int16_t tool = activeTool();
            if (tool >= 1 && tool <= 7)
                m_nDrawState = kInserting;
            else
                PressHitTest(nShift, x, y);
        }
        if (m_nDrawState >= kInserting && m_nDrawState <= kSecondLineEnd) {
            if (IDesignSurface* s = surface())
                s->SetAutoRedraw(false);
        }
    } catch (...) {
        classTrace::Current().SysError(kModule + QStringLiteral("MouseDown()"));
    }
}

void classMickey::PressHitTest(int16_t nShift, float x, float y)
{
    classAtomCol* b = bucket();
    if (!b)
        return;
    QString sName;
    const int16_t hit = b->MouseFindHit(x, y, sName);
    if (nShift == 1) {
        if (hit == 1 || hit == 2) {
            // Shift-click toggles the one object and starts nothing (not even over a line,
            // where the hover left "moving" pending).
            b->MickeySelectByName(sName, hit == 2, true, 1);
            m_nDrawState = kIdle;
        } else {
            m_nDrawState = kMarquee;
        }
        return;
    }
    if (hit == 1 || hit == 2) {
        if (hit == 2)
            b->UnSelectAll(false, 1);
        b->MickeySelectByName(sName, true, true, 1);
        m_nDrawState = kMoving;
        b->GimmeSelDimensions(m_fSelEast, m_fSelSouth, m_fSelNorth, m_fSelWest, m_sSelName, m_nSelType, m_nSelCount);
        setPointer(Vb::vbSizePointer);
    } else {
        m_bHadSelection = b->SelectCount() > 0;
        if (m_bHadSelection)
            b->UnSelectAll(false, 1);
        m_nDrawState = kMarquee;
    }
}

// ---- move ----

void classMickey::MouseMove(int16_t nButton, int16_t nShift, float x, float y)
{
    if (m_bBusy)
        return;
    if (!m_bEnabled) {
        ShowLockedCursor();
        return;
    }
    try {
        if (nButton == 0)
            Hover(x, y);
        else if (nButton & 1)
            Drag(nShift, x, y);
    } catch (...) {
        classTrace::Current().SysError(kModule + QStringLiteral("MouseMove()"));
    }
}

void classMickey::Hover(float x, float y)
{
    classAtomCol* b = bucket();
    if (b && b->GetCachedSC() == 1) {
        int16_t id = -1;
        m_nHitCode = b->MouseEdge(x, y, id);
        m_nAtomID = id;
        struct Row {
            int16_t pointer, state;
        };
        Row r{activeTool() != 0 ? Vb::vbCrosshair : Vb::vbDefault, kIdle};
        switch (m_nHitCode) {
        case 1: case 5: r = {Vb::vbSizeNS, kResizing}; break;
        case 2: case 6: r = {Vb::vbSizeNESW, kResizing}; break;
        case 3: case 7: r = {Vb::vbSizeWE, kResizing}; break;
        case 4: case 8: r = {Vb::vbSizeNWSE, kResizing}; break;
        case 9: r = {Vb::vbSizePointer, kIdle}; break;
        case 10: r = {Vb::vbCrosshair, kFirstLineEnd}; break;
        case 11: r = {Vb::vbCrosshair, kSecondLineEnd}; break;
        case 12: r = {Vb::vbSizePointer, kMoving}; break;
        default: break;
        }
        setPointer(r.pointer);
        m_nDrawState = r.state;
        return;
    }
    showToolPointer(activeTool());
    m_nDrawState = kIdle;
}

void classMickey::Drag(int16_t nShift, float x, float y)
{
    IDesignSurface* s = surface();
    switch (m_nDrawState) {
    case kInserting:
    case kMoving:
    case kMarquee:
    case kFirstLineEnd:
    case kSecondLineEnd:
        if (s)
            s->Cls();
        break;
    default:
        break;
    }
    switch (m_nDrawState) {
    case kInserting: {
        const int16_t tool = activeTool();
        float ex = x, ey = y;
        if (tool == 1 && nShift == 1)
            constrainLine(m_fDownX, m_fDownY, ex, ey);
        band(tool, QString(), m_fDownX, m_fDownY, ex, ey, false, true);
        showDelta(x - m_fDownX, y - m_fDownY);
        break;
    }
    case kMoving: {
        const float dx = x - m_fDownX, dy = y - m_fDownY;
        const bool bOne = m_nSelCount == 1;
        band(bOne && m_nSelType == 1 ? 1 : 2, bOne ? std::optional<QString>(m_sSelName) : std::nullopt,
             m_fSelWest + dx, m_fSelNorth + dy, m_fSelEast + dx, m_fSelSouth + dy, true, false);
        break;
    }
    case kMarquee:
        band(2, std::nullopt, m_fDownX, m_fDownY, x, y, true, false);
        break;
    case kFirstLineEnd:
    case kSecondLineEnd:
        DrawLineEndBand(m_nDrawState, nShift, x, y);
        break;
    case kResizing:
    case kResizingProportional:
        m_nDrawState = (nShift & 1) ? kResizingProportional : kResizing;
        DrawResizeBand(m_nDrawState, m_nHitCode, x, y);
        break;
    default:
        break;
    }
}

void classMickey::DrawLineEndBand(int16_t nState, int16_t nShift, float x, float y)
{
    const float fx = nState == kFirstLineEnd ? m_fEdgeRight : m_fEdgeLeft;
    const float fy = nState == kFirstLineEnd ? m_fEdgeBottom : m_fEdgeTop;
    float mx = x, my = y;
    if (nShift & 1)
        constrainLine(fx, fy, mx, my);
    band(1, std::nullopt, fx, fy, mx, my, true, false);
}

bool classMickey::ResizeEdges(int16_t nState, int16_t nHandle, float x, float y, float& fTop, float& fLeft,
                              float& fBottom, float& fRight) const
{
    if (!m_bEdgesFetched)
        return false;
    fTop = m_fEdgeTop;
    fLeft = m_fEdgeLeft;
    fBottom = m_fEdgeBottom;
    fRight = m_fEdgeRight;
    fnResizeCalculateEdges(nState, nHandle, x, y, m_fEdgeTop, m_fEdgeLeft, m_fEdgeBottom, m_fEdgeRight, &fTop, &fLeft,
                           &fBottom, &fRight);
    const float change = std::fabs(fTop - m_fEdgeTop) + std::fabs(fLeft - m_fEdgeLeft) +
                         std::fabs(fBottom - m_fEdgeBottom) + std::fabs(fRight - m_fEdgeRight);
    return change >= 0.001f;
}

void classMickey::DrawResizeBand(int16_t nState, int16_t nHandle, float x, float y)
{
    float t, l, b, r;
    if (!ResizeEdges(nState, nHandle, x, y, t, l, b, r))
        return;
    if (IDesignSurface* s = surface())
        s->Cls();
    band(2, std::nullopt, l, t, r, b, true, false);
    if (r - l != 0 && b - t != 0)
        showDelta(r - l, b - t);
}

// ---- release ----

void classMickey::MouseUp(int16_t nButton, int16_t nShift, float x, float y)
{
    if (m_bBusy) {
        trace(QStringLiteral("MouseUp() m_bBusy is set"));
        return;
    }
    if (!m_bEnabled) {
        ShowLockedCursor();
        return;
    }
    const QString proc = QStringLiteral("MouseUp()");
    m_bBusy = true;
    bool bBlank = true;
    step(proc, [] {
        if (IDesignSurface* s = surface())
            s->SetAutoRedraw(true);
    });

    step(proc, [&] {
        classAtomCol* b = bucket();
        if (!b)
            return;
        if (nButton == 2) {
            // Only the object under the pointer stays selected. A selection that was on the
            // screen before is drawn away even when the pointer hits nothing.
            const bool bHad = b->SelectCount() > 0;
            b->UnSelectAll(false, 1);
            PressHitTest(nShift, x, y);
            if (bHad)
                m_bHadSelection = true;
            return;
        }
        if (nButton != 1)
            return;
        switch (m_nDrawState) {
        case kInserting:
            InsertDone(nShift, x, y, bBlank);
            break;
        case kMoving:
            if (m_bPressRecorded)
                b->MoveAllSelected(x - m_fDownX, y - m_fDownY);
            break;
        case kMarquee:
            b->SelectInBox(m_fDownX, x, m_fDownY, y, 1);
            modVeltraneCommon::lc_StsMouseDelta(0, 0);
            break;
        case kResizing:
        case kResizingProportional:
            fnbResizeDone(m_nDrawState, m_nHitCode, x, y);
            break;
        case kFirstLineEnd:
        case kSecondLineEnd:
            fnbLnEndMoveDone(nShift, m_nDrawState, x, y);
            break;
        default:
            break;
        }
    });

    // Refresh by the state the release ended in (an insertion refreshed itself).
    step(proc, [&] {
        classAtomCol* b = bucket();
        if (!b || (nButton == 1 && m_nDrawState == kInserting))
            return;
        if (m_nDrawState == kMarquee) {
            if (b->SelectCount() > 0 || m_bHadSelection)
                b->ReeDoo(true, 1);
            return;
        }
        if (IPropertiesWindow* p = WindowServices::PropertiesWindow())
            p->SetPropChangeType(0);
        b->ReeDoo(true, 1);
    });

    step(proc, [&] {
        if (classToolBox* t = toolBox()) {
            ++g_nToolChangeDepth;
            struct Release {
                ~Release() { --g_nToolChangeDepth; }
            } release;
            t->SetAtomState(0, true, bBlank);
        }
    });
    ResetState();
    step(proc, [] { setPointer(Vb::vbDefault); });
    m_bBusy = false;
}

void classMickey::InsertDone(int16_t nShift, float x, float y, bool& bBlankStatus)
{
    classAtomCol* b = bucket();
    const int16_t tool = activeTool();
    if (tool < 1 || tool > 7)
        return;
    IDesignWindows& windows = DesignWindows().Current();
    windows.SetToolButton(Globals1::fnbToolKeyStr(tool), 0);
    windows.SetToolButton(Globals1::fnbToolKeyStr(0), 1);
    // Text and barcode go on into their value editor; these and the picture (its file chooser)
    // keep the status text.
    const int16_t nMode = (tool == 5 || tool == 6) ? 2 : 1;
    if (tool >= 5)
        bBlankStatus = false;
    float ex = x, ey = y;
    if (tool == 1 && nShift == 1)
        constrainLine(m_fDownX, m_fDownY, ex, ey);
    classAtom* atom = b->AddNewAtom_InitPlacement(tool, m_fDownX, m_fDownY, ex, ey);
    if (!atom)
        return;
    b->UnSelectAll(false, 1);
    atom->SelectMe(true, 1);
    atom->Show_Pic_FileOpen(true);
    b->ReeDoo(true, nMode);
    m_bBusy = false;
    showDelta(atom->MyWidth(), atom->MyHeight());
}

void classMickey::fnbResizeDone(int16_t nState, int16_t nHandle, float x, float y)
{
    try {
        float t, l, b, r;
        if (!ResizeEdges(nState, nHandle, x, y, t, l, b, r))
            return;
        int16_t nErr = 0;
        classAtomCol* col = bucket();
        classAtom* atom = col ? col->GetAtomRfr(m_nAtomID, nErr, false) : nullptr;
        if (!atom) {
            trace(QStringLiteral("fnbResizeDone() clsBucket.GetAtomRfr() failed for '") + QString::number(m_nAtomID) +
                  u'\'');
            return;
        }
        if (classUndo* u = undoStack())
            u->Snapshot(7);
        atom->ResizeMe(l, t, r, b);
        showDelta(atom->MyWidth(), atom->MyHeight());
    } catch (...) {
        classTrace::Current().SysError(kModule + QStringLiteral("fnbResizeDone"));
    }
}

void classMickey::fnbLnEndMoveDone(int16_t nShift, int16_t nState, float x, float y)
{
    try {
        int16_t nErr = 0;
        classAtomCol* col = bucket();
        classAtom* atom = col ? col->GetAtomRfr(m_nAtomID, nErr, false) : nullptr;
        if (!atom) {
            trace(QStringLiteral("fnbLnEndMoveDone() clsBucket.GetAtomRfr() failed for '") +
                  QString::number(m_nAtomID) + u'\'');
            return;
        }
        if (classUndo* u = undoStack())
            u->Snapshot(6);
        modVeltraneCommon::lc_StsMouseDelta(0, 0);
        const bool bShift = nShift & 1;
        if (nState == kFirstLineEnd) {
            if (!bShift) {
                atom->SetX1(x);
                atom->SetY1(y);
            } else {
                const float x2 = atom->GetX2(), y2 = atom->GetY2();
                if (std::fabs(y2 - y) >= std::fabs(x2 - x)) {
                    atom->SetY1(y);
                    atom->SetX1(x2);
                } else {
                    atom->SetX1(x);
                    atom->SetY1(y2);
                }
            }
        } else if (nState == kSecondLineEnd) {
            if (!bShift) {
                atom->SetX2(x);
                atom->SetY2(y);
            } else {
                const float x1 = atom->GetX1(), y1 = atom->GetY1();
                if (std::fabs(y1 - y) >= std::fabs(x1 - x)) {
                    atom->SetX2(x1);
                    atom->SetY2(y);
                } else {
                    atom->SetX2(x);
                    atom->SetY2(y1);
                }
            }
        } else {
            classTrace::Current().LogicErr(kModule, QStringLiteral("fnbLnEndMoveDone()"),
                                           QStringLiteral("nDrawState unknown"));
        }
    } catch (...) {
        classTrace::Current().SysError(kModule + QStringLiteral("fnbLnEndMoveDone"));
    }
}
