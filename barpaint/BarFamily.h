#pragma once
// The operations every symbology family answers for the core routine, and
// the frame shared by the one-dimensional families: encode, translate the
// encoder's codes into pattern indices, measure, paint along the reading
// direction of the rotation.

#include "barpaint/BarCanvas.h"
#include "barpaint/BarLengths.h"

#include <QByteArray>
#include <vector>

namespace BarPaint {

class BarFamily {
public:
    virtual ~BarFamily() = default;

    // Encodes the data into one code per symbol character; 0 or a status.
    virtual int32_t Encode(int32_t symbology, const QByteArray& data, int32_t checkDigit, uint8_t* buffer,
                           int32_t bufferSize, int32_t& length);
    // Symbol height of the families that set their own; 0 for the linear ones.
    virtual float GetFullHeight() { return 0.0f; }
    // The whole symbol with both quiet zones, along the reading direction.
    virtual float GetFullWidth(const uint8_t* pattern, int32_t length) = 0;
    // Encoder codes -> pattern indices; the count, -1 for a code without an
    // entry (or a pattern that does not fit), -2 when memory ran out.
    virtual int32_t TranslatePattern(const uint8_t* codes, int32_t length, uint8_t* out, int32_t outSize);
    virtual void SetColors(BarColorRef, BarColorRef) {}
    // Paints the symbol into its box with top-left corner (x, y); 0 or a status.
    virtual int32_t Draw(BarCanvas& canvas, float x, float y, const uint8_t* pattern, int32_t length) = 0;
    virtual float GetQuietZone() = 0;
    virtual float GetBarWidth(const uint8_t* pattern, int32_t length) = 0;

protected:
    // Pattern index of an encoder code: count 0 (invalid), 1 or 2 indices.
    struct Translation {
        uint8_t count;
        uint8_t index[2];
    };
    virtual Translation Translate(uint8_t code) const;
};

// Paints one bar of width w at the pen (x, y), reaching from o to e across the
// pen line. The frame of the linear families (splitTrunc) truncates position
// and width apart in rotation 0; the others truncate the sums.
void PaintElement(BarCanvas& canvas, int32_t rotation, float x, float y, float w, float o, float e,
                  bool splitTrunc);

// True for caption positions above the bars.
inline bool CaptionAbove(int32_t capAlign) { return capAlign >= 4 && capAlign <= 6; }

// A family drawn as alternating bars and spaces in the shared frame: a
// quiet zone, then every element; bars reach h across from the pen line.
class LinearFamily : public BarFamily {
public:
    LinearFamily(float narrow, float height, int32_t rotation, int32_t capHeight, int32_t capAlign)
        : m_fNarrow(narrow), m_fHeight(height), m_nRotation(rotation), m_nCapHeight(capHeight),
          m_nCapAlign(capAlign)
    {
    }

    int32_t Draw(BarCanvas& canvas, float x, float y, const uint8_t* pattern, int32_t length) override;
    float GetQuietZone() override { return 10.0f * m_fNarrow; }

    // Element widths (bar first, alternating) of the whole pattern.
    virtual void Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const = 0;

    float Narrow() const { return m_fNarrow; }
    float Height() const { return m_fHeight; }

protected:
    // Offset of the pen line from the box's top (t) and of the bars' far edge (b).
    virtual float NearOffset() const;
    virtual float FarOffset() const;
    virtual void DrawExtras(BarCanvas&, float /*x0*/, float /*y0*/, float /*fullWidth*/) {}
    // Pen start of the frame, given the box length L.
    void PenStart(float x0, float y0, float L, float& x, float& y) const;

    float m_fNarrow;
    float m_fHeight;
    int32_t m_nRotation;
    int32_t m_nCapHeight;
    int32_t m_nCapAlign;
};

}
