#pragma once
// Small drawing routines the design code shares: selection handles, the
// rubber band that follows the mouse (with the object's caption), the
// rounded label outline of the page previews, and the text of a barcode
// engine error number. They draw on the caller's surface in its own scale
// units (inches in every caller).

#include <QString>
#include <cstdint>
#include <optional>

class DeviceContext;

namespace drawing {

// Half the side of a selection handle, and of its centre mark (inches).
inline constexpr double kHandleHalf = 1.0 / 36.0;
inline constexpr double kHandleCentreHalf = 1.0 / 120.0;
// The clear pixels between an object's ink and the handles round it, at every zoom.
inline constexpr int kHandleGapPx = 2;
// Handle colours: black, dark grey when asked; the centre mark white.
inline constexpr uint32_t kHandleColor = 0x000000;
inline constexpr uint32_t kHandleGreyColor = 0x808080;
inline constexpr uint32_t kHandleCentreColor = 0xFFFFFF;
// The caption: Arial 8 points in pure blue.
inline constexpr uint32_t kCaptionColor = 0xFF0000;

// The text of a barcode engine error number (32500 to 32560); "ERROR:
// Unknown error." for any other number.
QString GetEngineErrorText(int32_t nError);

// One selection handle centred on (x, y).
void DrawHandle(DeviceContext& surface, double x, double y, bool bGrey);

// Where a caption goes and what it says, without drawing it.
struct CaptionPlacement {
    double x = 0;
    double y = 0;
    QString text;
};
// An empty caption means the kind word of the object kind; a caption
// left of (or above) the surface is moved in and marked "< " (or "^ ").
CaptionPlacement PlaceObjectCaption(const QString& sCaption, int16_t nKind, double x1, double y1, double x2,
                                    double y2);
// The caption beside an object's outline; nothing when the caption is absent.
void DrawObjectCaption(const std::optional<QString>& sCaption, int16_t nKind, DeviceContext& surface, double x1,
                       double y1, double x2, double y2);

struct RubberBand {
    bool bOutline = true;
    uint32_t lColor = 0;
    bool bHandles = false;
    bool bDotted = false;
    bool bGreyHandles = false;
};
// An object's outline, caption and handles in invert mode: drawing the same
// band twice (without a caption) leaves the surface as it was. Failures of
// single steps are skipped.
void DrawRubberBand(DeviceContext& surface, int16_t nKind, const std::optional<QString>& sCaption, double x1,
                    double y1, double x2, double y2, const RubberBand& band);

// The corner radius of a rounded rectangle of that size: 0.15 times the
// smaller side.
double RoundedCornerRadius(double w, double h);
// A rectangle with rounded corners; radius 0 takes the default. Returns 1
// when drawn, 0 when a step failed.
int32_t DrawRoundedRect(DeviceContext& surface, double x1, double y1, double x2, double y2, uint32_t lColor,
                        double fRadius = 0);

}
