#pragma once
// The drawing surface of a document window (picDraw) as the object list, the mouse handler and
// the designer see it. It has two layers: the persistent picture (what stays after a redraw) and
// a temporary layer above it for rubber bands. hdc() draws on the persistent picture while
// AutoRedraw is on and on the temporary layer while it is off, as a picture box does. Both take
// label inches at the window's zoom, origin at the surface's top-left corner.

#include <QString>
#include <cstdint>

class classAtom;

class DeviceContext;

// The pen, fill and font settings of the surface (kept by the designer and put back before
// every mouse press).
struct SurfaceSettings {
    int16_t nDrawMode = 13;   // copy pen
    int16_t nDrawStyle = 0;   // solid
    int16_t nDrawWidth = 1;
    uint32_t lFillColor = 0;
    int16_t nFillStyle = 1;   // transparent
    uint32_t lForeColor = 0;
    QString sFontName;
    float fFontSize = 8.25f;
    bool operator==(const SurfaceSettings&) const = default;
};

class IDesignSurface {
public:
    virtual ~IDesignSurface() = default;
    // The identifier of the document the surface belongs to.
    virtual int16_t SurfaceDocumentID() const = 0;
    // The device context of the layer AutoRedraw selects (see above).
    virtual DeviceContext& hdc() = 0;
    virtual bool AutoRedraw() const = 0;
    virtual void SetAutoRedraw(bool b) = 0;
    // Clears the layer hdc() draws on: the persistent picture to the surface colour, the
    // temporary layer to nothing.
    virtual void Cls() = 0;
    // Shows what was drawn.
    virtual void Refresh() = 0;
    // Pointer codes: 0 default, 2 crosshair, 5 four-way move, 6 NE/SW sizing, 7 N/S sizing,
    // 8 NW/SE sizing, 9 W/E sizing, 11 hourglass, 12 no-drop, 99 the custom icon.
    virtual void SetMousePointer(int16_t nCode) = 0;
    virtual int16_t MousePointer() const = 0;
    // Loads the custom pointer (code 99) from an icon file; False when it cannot be read.
    virtual bool SetMouseIcon(const QString& sIconFile) = 0;
    virtual void SetToolTipText(const QString& sText) = 0;
    virtual SurfaceSettings Settings() const = 0;
    virtual void SetSettings(const SurfaceSettings& s) = 0;
    // The caption of the barcode error line under the surface (lblErrorBC).
    virtual void SetErrorBCCaption(const QString& sCaption) = 0;
    // Paints the white label area on the persistent picture.
    virtual void DrawVirtualDesignBorder() = 0;
    // Writes back a value being typed in place over the surface (the in-place editor closes).
    virtual void CommitInPlaceEdit() {}
    // Opens the in-place editor over the object; False when it did not open.
    virtual bool ShowInPlaceEditor(classAtom& /*atom*/) { return false; }
};
