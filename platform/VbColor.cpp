#include "platform/VbColor.h"

#include "platform/VbError.h"

#include <QGuiApplication>
#include <QPalette>

namespace VbColor {
namespace {

// The standard Windows scheme, COLOR_SCROLLBAR (0) to COLOR_MENUBAR (30), as
// 0x00BBGGRR. Index 25 has no colour of its own.
constexpr int32_t kDefaults[kSystemColorCount] = {
    0xC8D0D4,  //  0 scroll bars          (212, 208, 200)
    0xA56E3A,  //  1 desktop              ( 58, 110, 165)
    0x6A240A,  //  2 active caption       ( 10,  36, 106)
    0x808080,  //  3 inactive caption     (128, 128, 128)
    0xC8D0D4,  //  4 menu                 (212, 208, 200)
    0xFFFFFF,  //  5 window               (255, 255, 255)
    0x000000,  //  6 window frame
    0x000000,  //  7 menu text
    0x000000,  //  8 window text
    0xFFFFFF,  //  9 caption text
    0xC8D0D4,  // 10 active border
    0xC8D0D4,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x6A240A,  // 13 highlight            ( 10,  36, 106)
    0xFFFFFF,  // 14 highlight text
    0xC8D0D4,  // 15 button face          (212, 208, 200)
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xC8D0D4,  // 19 inactive caption text
    0xFFFFFF,  // 20 3D highlight
    0x404040,  // 21 3D dark shadow
    0xC8D0D4,  // 22 3D light
    0x000000,  // 23 tool tip text
    0xE1FFFF,  // 24 tool tip background  (255, 255, 225)
    0x000000,  // 25 (none)
    0x800000,  // 26 hot-tracked item     (  0,   0, 128)
    0xF0CAA6,  // 27 active caption gradient   (166, 202, 240)
    0xC0C0C0,  // 28 inactive caption gradient (192, 192, 192)
    0x6A240A,  // 29 menu highlight
    0xC8D0D4,  // 30 menu bar
};

// The palette role that stands for a system colour, where one fits (found is false where none does).
struct PaletteRole {
    bool found = false;
    QPalette::ColorGroup group = QPalette::Active;
    QPalette::ColorRole role = QPalette::NoRole;
};

PaletteRole roleOf(int index)
{
    using R = QPalette::ColorRole;
    const auto active = [](R role) { return PaletteRole{true, QPalette::Active, role}; };
    switch (index) {
    case 4: return active(R::Window);           // menu
    case 5: return active(R::Base);             // window background
    case 7: return active(R::WindowText);       // menu text
    case 8: return active(R::Text);             // window text
    case 13: return active(R::Highlight);
    case 14: return active(R::HighlightedText);
    case 15: return active(R::Button);          // button face
    case 16: return active(R::Dark);            // button shadow
    case 17: return PaletteRole{true, QPalette::Disabled, R::Text};
    case 18: return active(R::ButtonText);
    case 20: return active(R::Light);           // 3D highlight
    case 21: return active(R::Shadow);          // 3D dark shadow
    case 22: return active(R::Midlight);        // 3D light
    case 23: return active(R::ToolTipText);
    case 24: return active(R::ToolTipBase);
    case 26: return active(R::Link);            // hot-tracked item
    case 29: return active(R::Highlight);       // menu highlight
    case 30: return active(R::Window);          // menu bar
    default: return {};
    }
}

QColor fromLong(int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

}

int32_t RGB(int32_t red, int32_t green, int32_t blue)
{
    if (red < 0 || green < 0 || blue < 0)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("RGB"));
    const auto clamp = [](int32_t c) { return c > 255 ? 255 : c; };
    return clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16);
}

int32_t QBColor(int32_t color)
{
    // QuickBASIC's sixteen colours, as 0x00BBGGRR.
    static constexpr int32_t kTable[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    if (color < 0 || color > 15)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("QBColor"));
    return kTable[color];
}

bool IsSystemColor(int32_t vbColor) { return (static_cast<uint32_t>(vbColor) & 0xFF000000u) == 0x80000000u; }

bool IsValid(int32_t vbColor)
{
    const auto v = static_cast<uint32_t>(vbColor);
    if (IsSystemColor(vbColor))
        return (v & 0x00FFFFFFu) < static_cast<uint32_t>(kSystemColorCount);
    return (v & 0xFF000000u) == 0;
}

QColor DefaultSystemColor(int index)
{
    if (index < 0 || index >= kSystemColorCount)
        return QColor(0, 0, 0);
    return fromLong(kDefaults[index]);
}

QColor ToQColor(int32_t vbColor, const QPalette* palette)
{
    if (!IsSystemColor(vbColor))
        return fromLong(vbColor);
    const uint32_t index = static_cast<uint32_t>(vbColor) & 0x00FFFFFFu;
    if (index >= static_cast<uint32_t>(kSystemColorCount))
        return QColor(0, 0, 0);
    const PaletteRole r = roleOf(static_cast<int>(index));
    if (r.found) {
        if (palette)
            return palette->color(r.group, r.role);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return QGuiApplication::palette().color(r.group, r.role);
    }
    return DefaultSystemColor(static_cast<int>(index));
}

int32_t Resolve(int32_t vbColor, const QPalette* palette)
{
    if (!IsSystemColor(vbColor))
        return vbColor & 0x00FFFFFF;
    return FromQColor(ToQColor(vbColor, palette));
}

int32_t FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

}
