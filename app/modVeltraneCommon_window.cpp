#include "app/modVeltraneCommon_window.h"

#include "app/modVeltraneCommon_menus.h"

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/mod_Chocolate.h"
#include "design/ui/mod_ObjectSource.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "design/SurfaceLayout.h"
#include "design/classMickey.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScreenMetrics.h"
#include "platform/Vb.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

namespace modVeltraneCommon {

namespace {
void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

double twipsX(int pixels) { return pixels * double(ScreenMetrics::TwipsPerPixelX()); }
double twipsY(int pixels) { return pixels * double(ScreenMetrics::TwipsPerPixelY()); }
int pixelsX(double twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsX(twips))); }
int pixelsY(double twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsY(twips))); }

// The extent of the current document's objects along one direction.
float maxExtent(bool bRight)
{
    const auto* bucket = CurrentDocument::Bucket();
    float fMax = 0;
    if (!bucket)
        return fMax;
    for (int i = 1; i <= bucket->Count(); ++i)
        if (const classAtom* a = bucket->AtomAt(i)) {
            const float f = bRight ? a->GetLeft() + a->GetWidth() : a->GetTop() + a->GetHeight();
            fMax = std::max(fMax, f);
        }
    return fMax;
}

SurfaceLayout::ScrollInput scrollInput(frmChild& w, float M)
{
    SurfaceLayout::ScrollInput in;
    in.fBackWidth = twipsX(w.pnlBack->width());
    in.fBackHeight = twipsY(w.pnlBack->height());
    in.fRulerWidth = twipsX(w.picRuler->width());
    in.fRulerHeight = twipsY(w.picRuler->height());
    if (auto* main = qobject_cast<QMainWindow*>(w.window()); main && main->statusBar()->isVisible())
        in.fStatusBarHeight = twipsY(main->statusBar()->height());
    in.fMargin = M;
    in.nZoomPct = w.SurfaceZoom();
    in.fVirtualWidth = w.m_fVirtualBorderWidth;
    in.fVirtualHeight = w.m_fVirtualBorderHeight;
    in.fMaxRight = lc_fnMaxAtomRight();
    in.fMaxBottom = lc_fnMaxAtomBottom();
    in.fDrawWidth = w.DrawWidth();
    in.fDrawHeight = w.DrawHeight();
    in.nHsValue = w.hsDraw->value();
    in.nVsValue = w.vsDraw->value();
    return in;
}

void applyBar(QScrollBar* bar, const SurfaceLayout::ScrollBar& b)
{
    const QSignalBlocker block(bar);
    if (b.bVisible) {
        bar->setGeometry(pixelsX(b.fLeft), pixelsY(b.fTop), pixelsX(b.fWidth), pixelsY(b.fHeight));
        bar->setRange(b.nMin, b.nMax);
        bar->setSingleStep(b.nSmallChange);
        bar->setPageStep(b.nLargeChange);
    }
    bar->setValue(b.nValue);
    bar->setVisible(b.bVisible);
    if (b.bVisible)
        bar->raise();
}

classMickey* currentMickey() { return CurrentDocument::Mickey(); }
classAtomCol* currentBucket() { return CurrentDocument::Bucket(); }

bool labelLocked()
{
    const auto* label = CurrentDocument::Label();
    return label && label->bLabelLock;
}

// Runs one step of a command; a failure is reported under the command's name and the next
// step runs.
void step(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QString::fromLatin1(sProc), f);
}

// The hourglass on the surface while a key's command runs.
class Busy {
public:
    explicit Busy(frmChild& w) : m_w(w) { m_w.Surface()->SetMousePointer(Vb::vbHourglass); }
    ~Busy() { m_w.Surface()->SetMousePointer(Vb::vbDefault); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    frmChild& m_w;
};

// The surface follows the scroll positions, and the rulers' scale with it.
void followBars(frmChild& w, bool bLeft)
{
    w.SetDrawTop(SurfaceLayout::ScrollOffset(w.vsDraw->value()));
    if (bLeft)
        w.SetDrawLeft(SurfaceLayout::ScrollOffset(w.hsDraw->value()));
    w.RulerLocal().SetScaleTopLeft(-w.DrawTop(), -w.DrawLeft());
    w.RulerLocal().Refresh();
}
}

float lc_fnMaxAtomRight() { return maxExtent(true); }

float lc_fnMaxAtomBottom() { return maxExtent(false); }

void lc_fnbZoomMe(frmChild& w)
{
    try {
        w.picRuler->hide();
        w.picTray->hide();
        w.picDraw->hide();
        // One transform from label inches to pixels carries the zoom: the label keeps its size
        // in label inches and the surface scale follows the zoom.
        w.Refresh_WhiteLabel_Sizes(w.fOrigDrawWidth, w.fOrigDrawHeight);
        trace(QStringLiteral("lc_fnbZoomMe() calling .fnbAlignComponents(True)"));
        w.fnbAlignComponents(true);
        trace(QStringLiteral("lc_fnbZoomMe() exiting"));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_fnbZoomMe()"), TraceErr::FromCurrentException());
    }
}

bool lc_fnbPicDrawTooWide(frmChild& w, float M)
{
    try {
        return SurfaceLayout::PicDrawTooWide(scrollInput(w, M));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_fnbPicDrawTooWide()"), TraceErr::FromCurrentException());
        return true;
    }
}

bool lc_fnbPicDrawTooTall(frmChild& w, float M)
{
    try {
        return SurfaceLayout::PicDrawTooTall(scrollInput(w, M));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_fnbPicDrawTooTall()"), TraceErr::FromCurrentException());
        return true;
    }
}

void lc_fnbSetScrollBars(frmChild& w)
{
    try {
        const float M = frmChild::RulersOption() ? w.fn_AdjRulerMargin() : 0.0f;
        const SurfaceLayout::ScrollLayout out = SurfaceLayout::SetScrollBars(scrollInput(w, M));
        const float fLeft = w.DrawLeft(), fTop = w.DrawTop();
        applyBar(w.hsDraw, out.hs);
        applyBar(w.vsDraw, out.vs);
        if (out.bSquare)
            w.pnlSquare->setGeometry(pixelsX(out.fSquareLeft), pixelsY(out.fSquareTop),
                                     pixelsX(SurfaceLayout::kBarThickness), pixelsY(SurfaceLayout::kBarThickness));
        w.pnlSquare->setVisible(out.bSquare);
        if (out.bSquare)
            w.pnlSquare->raise();
        if (out.fDrawWidth != w.DrawWidth())
            w.SetDrawWidth(out.fDrawWidth);
        if (out.fDrawHeight != w.DrawHeight())
            w.SetDrawHeight(out.fDrawHeight);
        // A hidden bar puts the surface back at 0; a shown one keeps it at its (clamped) position.
        w.SetDrawLeft(out.bResetDrawLeft ? 0.0f : SurfaceLayout::ScrollOffset(w.hsDraw->value()));
        w.SetDrawTop(out.bResetDrawTop ? 0.0f : SurfaceLayout::ScrollOffset(w.vsDraw->value()));
        if (w.DrawLeft() != fLeft || w.DrawTop() != fTop) {
            w.RulerLocal().SetScaleTopLeft(-w.DrawTop(), -w.DrawLeft());
            w.RulerLocal().Refresh();
        }
    } catch (...) {
        // The bars' layout is best effort: a failure leaves them as they are, in the trace only.
        trace(QStringLiteral("lc_fnbSetScrollBars() ") + TraceErr::FromCurrentException().sDescription);
    }
}

// The surface is refreshed after a scroll as View > Refresh does it: every object deselected.
void refreshAfterScroll(frmChild& w)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (classAtomCol* bucket = w.BucketLocal())
        bucket->UnSelectAll(true, 1);
}

void lc_hsDraw_Change(frmChild& w)
{
    step("lc_hsDraw_Change()", [&w] { w.Choco().Commit(); });
    step("lc_hsDraw_Change()", [&w] { followBars(w, true); });
    step("lc_hsDraw_Change()", [&w] { refreshAfterScroll(w); });
}

void lc_vsDraw_Change(frmChild& w)
{
    step("lc_vsDraw_Change()", [&w] { w.Choco().Commit(); });
    step("lc_vsDraw_Change()", [&w] { followBars(w, false); });
    step("lc_vsDraw_Change()", [&w] { refreshAfterScroll(w); });
}

void lc_picDraw_MouseDown(frmChild&, int16_t nButton, int16_t nShift, float x, float y)
{
    if (!g_bMainLoaded || g_bPlivant)
        return;
    step("lc_picDraw_MouseDown()", [&] {
        if (classMickey* mickey = currentMickey())
            mickey->MouseDown(nButton, nShift, x, y);
    });
}

void lc_picDraw_MouseMove(frmChild& w, int16_t nButton, int16_t nShift, float x, float y)
{
    if (!g_bMainLoaded || g_bPlivant)
        return;
    classMickey* mickey = currentMickey();
    step("lc_picDraw_MouseMove()", [&] {
        if (mickey)
            mickey->MouseMove(nButton, nShift, x, y);
    });
    step("lc_picDraw_MouseMove()", [&] {
        // The indicators mark the dragged objects' corner during a move, else the pointer.
        float fLeft = x, fTop = y;
        if (!mickey || !mickey->GimmeDragTopLeft(x, y, fLeft, fTop)) {
            fLeft = x;
            fTop = y;
        }
        w.RulerLocal().SetIndicators(fLeft, fTop);
    });
}

void lc_picDraw_MouseUp(frmChild& w, int16_t nButton, int16_t nShift, float x, float y)
{
    if (!g_bMainLoaded || g_bPlivant)
        return;
    step("lc_picDraw_MouseUp()", [&] {
        if (classMickey* mickey = currentMickey())
            mickey->MouseUp(nButton, nShift, x, y);
    });
    if (nButton == 1)
        lc_fnbSetScrollBars(w);
    else if (nButton == 2)
        lc_fnbPopupStuff(w, w.picDraw->mapTo(&w, (QPointF(x, y) * w.PixelsPerInch()).toPoint()));
}

void lc_picDraw_DblClick(frmChild&)
{
    if (g_bPlivant || labelLocked())
        return;
    step("lc_picDraw_DblClick()", [] {
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
            prop->SetPropChangeType(0);
        if (classAtomCol* bucket = currentBucket())
            bucket->ReeDoo(true, 2);
    });
}

void lc_picRuler_Click(frmChild& w)
{
    step("lc_picRuler_Click()", [&w] {
        if (classAtomCol* bucket = currentBucket())
            bucket->UnSelectAll(true, 1);
        w.picDraw->setFocus();
    });
}

void lc_Form_KeyDown(frmChild& w, int16_t& KeyCode, int16_t Shift)
{
    if (!g_bMainLoaded)
        return;
    classAtomCol* bucket = currentBucket();
    const int16_t nKey = KeyCode;
    step("lc_Form_KeyDown()", [&] {
        switch (nKey) {
        case 37:
        case 38:
        case 39:
        case 40: {
            Busy busy(w);
            if (bucket && !labelLocked())
                bucket->Arrow_KeyDown(nKey, Shift);
            KeyCode = 0;
            break;
        }
        case 33:
        case 34: {
            Busy busy(w);
            if (bucket)
                bucket->SelectNext(1);
            KeyCode = 0;
            break;
        }
        case 113:   // F2: in-place editing of a lone text or barcode; its properties here
        case 13: {  // Enter: the same, and the properties for any other selection
            KeyCode = 0;
            if (nKey == 13 && (Shift & 4)) {
                modVeltraneCommon::lc_mnuObjectProperties_Click(w);
                break;
            }
            if (labelLocked() || !bucket)
                break;
            // The in-place editor first; a text or barcode it does not take opens its Source
            // dialog; Enter on any other selection opens the properties.
            bool bTextOrDevezor = false;
            if (mod_Chocolate::choco_StartFromSelection(*bucket, bTextOrDevezor))
                break;
            if (bTextOrDevezor)
                mod_ObjectSource::ShowObjectSourceDlgForSelection(1);
            else if (nKey == 13)
                modVeltraneCommon::lc_mnuObjectProperties_Click(w);
            else
                KeyCode = nKey;   // F2 with another selection: not a command here
            break;
        }
        default:
            // Ctrl+B, I, U, L, E, R: the Formatting tools; Ctrl+Shift+P, F, Y: the focus to the
            // size, font and symbology boxes.
            if ((Shift & 2) && !(Shift & 4))
                if (auto* main = qobject_cast<frmMain*>(w.window()))
                    if (main->FormatKey(nKey, (Shift & 1) != 0))
                        KeyCode = 0;
            break;
        }
    });
}

}
