#pragma once
// The shared commands behind a document window's surface, scroll bars, ruler area and keys:
// zoom applied to the window, the scroll-bar layout, the object extents, and the forwarding of
// the surface's events to the current document's mouse handler and object list.

#include <cstdint>

class frmChild;

namespace modVeltraneCommon {

// ---- zoom and scroll bars (modVeltraneCommon_window.cpp) ----
// Applies the current zoom to the window: the white label area, the surface and a full
// re-layout with a redraw.
void lc_fnbZoomMe(frmChild& w);
// Shows, places and sizes the scroll bars and the corner square, and sets their ranges.
void lc_fnbSetScrollBars(frmChild& w);
inline void lc_AlignScrollBars(frmChild& w) { lc_fnbSetScrollBars(w); }
// The label or an object lies beyond the ruler area (M: the ruler margin, label inches).
bool lc_fnbPicDrawTooWide(frmChild& w, float M);
bool lc_fnbPicDrawTooTall(frmChild& w, float M);
// The largest left + width and top + height over the current document's objects (inches);
// 0 without objects or when every value is below 0.
float lc_fnMaxAtomRight();
float lc_fnMaxAtomBottom();
// The scroll bars moved: the surface and the rulers' scale follow.
void lc_hsDraw_Change(frmChild& w);
void lc_vsDraw_Change(frmChild& w);

// ---- surface, ruler and keys (modVeltraneCommon_window.cpp) ----
// The surface's mouse events for the current document's mouse handler (buttons 1 left,
// 2 right; shift bits 1 Shift, 2 Ctrl, 4 Alt; label inches). Nothing before the main window is
// up or in Plivant mode. A move also places the rulers' indicators; a left release lays the
// scroll bars out again, a right one shows the Edit menu as a popup.
void lc_picDraw_MouseDown(frmChild& w, int16_t nButton, int16_t nShift, float x, float y);
void lc_picDraw_MouseMove(frmChild& w, int16_t nButton, int16_t nShift, float x, float y);
void lc_picDraw_MouseUp(frmChild& w, int16_t nButton, int16_t nShift, float x, float y);
// A double click redraws and refreshes the properties window for editing the selection.
void lc_picDraw_DblClick(frmChild& w);
// A click on the ruler area deselects every object and gives the surface the focus.
void lc_picRuler_Click(frmChild& w);
// The window's keys: arrows move or size the selection, Page Up and Down select the next
// object, F2 and Enter open the selection's properties. A key acted on comes back as 0.
void lc_Form_KeyDown(frmChild& w, int16_t& KeyCode, int16_t Shift);

}
