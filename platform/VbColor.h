#pragma once
// VB colour longs: 0x00BBGGRR for an RGB colour, 0x800000nn for system colour
// nn (the Windows COLOR_* index), taken from the palette where a role fits and
// otherwise from the standard Windows scheme.

#include <QColor>

#include <cstdint>

class QPalette;

namespace VbColor {

inline constexpr int32_t kSystemFlag = static_cast<int32_t>(0x80000000u);
inline constexpr int kSystemColorCount = 31;  // COLOR_SCROLLBAR (0) .. COLOR_MENUBAR (30)

// VB's named system colours.
enum SystemColor : int32_t {
    vbScrollBars = kSystemFlag | 0,
    vbDesktop = kSystemFlag | 1,
    vbActiveTitleBar = kSystemFlag | 2,
    vbInactiveTitleBar = kSystemFlag | 3,
    vbMenuBar = kSystemFlag | 4,
    vbWindowBackground = kSystemFlag | 5,
    vbWindowFrame = kSystemFlag | 6,
    vbMenuText = kSystemFlag | 7,
    vbWindowText = kSystemFlag | 8,
    vbTitleBarText = kSystemFlag | 9,
    vbActiveBorder = kSystemFlag | 10,
    vbInactiveBorder = kSystemFlag | 11,
    vbApplicationWorkspace = kSystemFlag | 12,
    vbHighlight = kSystemFlag | 13,
    vbHighlightText = kSystemFlag | 14,
    vbButtonFace = kSystemFlag | 15,
    vbButtonShadow = kSystemFlag | 16,
    vbGrayText = kSystemFlag | 17,
    vbButtonText = kSystemFlag | 18,
    vbInactiveCaptionText = kSystemFlag | 19,
    vb3DHighlight = kSystemFlag | 20,
    vb3DDKShadow = kSystemFlag | 21,
    vb3DLight = kSystemFlag | 22,
    vbInfoText = kSystemFlag | 23,
    vbInfoBackground = kSystemFlag | 24,
};

// VB's colour constants.
inline constexpr int32_t vbBlack = 0x000000;
inline constexpr int32_t vbRed = 0x0000FF;
inline constexpr int32_t vbGreen = 0x00FF00;
inline constexpr int32_t vbYellow = 0x00FFFF;
inline constexpr int32_t vbBlue = 0xFF0000;
inline constexpr int32_t vbMagenta = 0xFF00FF;
inline constexpr int32_t vbCyan = 0xFFFF00;
inline constexpr int32_t vbWhite = 0xFFFFFF;

// RGB(r, g, b): components above 255 count as 255; a negative one raises
// VbError 5.
int32_t RGB(int32_t red, int32_t green, int32_t blue);
// QBColor(0..15): the sixteen QuickBASIC colours; other numbers raise VbError 5.
int32_t QBColor(int32_t color);

bool IsSystemColor(int32_t vbColor);
// An RGB colour (high byte 0) or a known system colour.
bool IsValid(int32_t vbColor);

// The colour a VB long stands for. A system colour is looked up in palette
// (the application's palette when none is given and a GUI application runs);
// an unknown system index gives black. For other values the high byte is
// ignored.
QColor ToQColor(int32_t vbColor, const QPalette* palette = nullptr);
// The RGB long of a system colour resolved as ToQColor does; RGB longs pass.
int32_t Resolve(int32_t vbColor, const QPalette* palette = nullptr);
// 0x00BBGGRR of a colour (alpha dropped).
int32_t FromQColor(const QColor& color);
// The standard Windows colour of system index 0..30 (black for others).
QColor DefaultSystemColor(int index);

}
