#pragma once
// Status-bar procedures the design code shares.

#include <QString>

namespace modVeltraneCommon {

// The main window's status panel numbers.
inline constexpr int kPanelSts = 1, kPanelMouseXY = 2, kPanelMouseDelta = 3, kPanelLayout = 5, kPanelPrinter = 6,
                     kPanelEDS = 7;

// ---- size panel (modVeltraneCommon_status.cpp) ----
// Shows a width and a height (the document's units) in the size panel as
// "2.000 x  1.500"; empties the panel when both are 0. Nothing without a
// status bar.
void lc_StsMouseDelta(float fWidth, float fHeight);
// The pointer position panel: "1.250, 0.500" for 1.25 and 0.5 (the document's units).
void lc_StsMousePos(float fX, float fY);
QString StsMousePosText(float fX, float fY);

// ---- message panel (modVeltraneCommon_status.cpp) ----
// Shows the text followed by a blank in the message panel, shortened to the
// panel's width. Nothing without a status bar.
void lc_fnStatus(const QString& sText);

// ---- mode (modVeltraneCommon_status.cpp) ----
// After the mode may have changed: the menus and tools are set again for it (context 3).
void lc_fnbSetModeState();

}
