#pragma once
// The rulers of a document window: a horizontal strip along the top and a vertical strip along
// the left of the label, meeting in a corner square, in inches (1/16-inch ticks) or centimetres
// (1-millimetre ticks), following zoom and scrolling. All lengths are in label inches at the
// current zoom (the ruler area's own scale).

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>

class QFont;
class QPaintDevice;
class QPainter;
class QTransform;

class classRuler {
public:
    struct Tick {
        float fPos;      // along the strip
        float fLength;   // from the edge facing the label
    };
    struct Number {
        float fPos;
        int nValue;
    };
    struct Marks {
        QList<Tick> ticks;
        QList<Number> numbers;
    };
    // The ticks and numbers of one strip from the label edge fStart to fEnd for a thickness W.
    // nUnits 6 and 7 give the metric ruler; every other code the inch ruler.
    static Marks MarksFor(int16_t nUnits, int16_t nZoomPct, float fStart, float fEnd, float fWidth);

    // What the ruler drives in its window: a repaint of the ruler area, and the placing (and
    // showing or hiding) of the two indicator images.
    struct Binding {
        std::function<void()> repaint;
        std::function<void()> placeIndicators;
    };
    classRuler();
    void classRuler_Init1(Binding binding) { m_binding = std::move(binding); }

    void ResetThickness(float fWidth) { m_fWidth = fWidth; }
    void classRuler_Init2(float fXOrigin, float fYOrigin, float fWidth, float fXLen, float fYLen);
    void SetColor(uint32_t lColor);
    uint32_t GetColor() const { return m_lColor; }
    void SetVisibility(bool bFlag) { m_bVisible = bFlag; }
    bool IsVisible() const { return m_bVisible; }
    void SetScaleTopLeft(float fTop, float fLeft)
    {
        m_fScaleTop = fTop;
        m_fScaleLeft = fLeft;
    }
    void SetSkip(bool bFlag) { m_bSkip = bFlag; }
    // Repaints the ruler area (nothing while skipping): the rulers when visible, and the
    // indicators shown or hidden with them.
    void Refresh();
    // Places the indicators for a label point (inches); nothing before the main window is up.
    void SetIndicators(float fX, float fY);
    void IndicatorVisibility(bool bState);
    bool IndicatorsVisible() const { return m_bIndicators; }
    QPointF XIndicator() const { return XIndicatorPos(m_fIndX); }
    QPointF YIndicator() const { return YIndicatorPos(m_fIndY); }
    // The indicators' side: a third of the thickness.
    float IndicatorSide() const { return m_fWidth / 3; }
    bool Skip() const { return m_bSkip; }
    void SetUnits(int16_t nUnits) { m_nUnits = nUnits; }
    void SetZoom(int16_t nZoomPct) { m_nZoom = nZoomPct; }

    // The indicators' top-left corners for a label point (inches), each indicator being a
    // square of W / 3; negative coordinates count as 0.
    QPointF XIndicatorPos(float fX) const;
    QPointF YIndicatorPos(float fY) const;

    // Draws both strips and the corner (nothing when not visible). The painter is scaled so
    // that one unit is one inch of label at the current zoom.
    void Draw(QPainter& p) const;

    float Width() const { return m_fWidth; }
    // The font of the numbers and the unit word for a thickness in device pixels.
    static QFont FontFor(double fThicknessPx, QPaintDevice* device);

    // A text of the rulers in device pixels: where its baseline starts and the box of its glyphs.
    // The box with kTextMargin around it is the text's plate: no tick shows within it.
    struct PlacedText {
        QString sText;
        QPointF origin;
        QRectF ink;
    };
    static constexpr double kTextMargin = 2.0;
    // The unit word first, then the numbers of the top strip, then those of the left strip (each
    // number that clears the text before it), as Draw places them for the painter's transform
    // (one unit one inch of label).
    QList<PlacedText> Texts(const QTransform& toDevice, QPaintDevice* device) const;

private:
    float m_fXOrigin = 0, m_fYOrigin = 0, m_fWidth = 0.3f, m_fXLen = 0, m_fYLen = 0;
    uint32_t m_lColor = 0x80FFFF;   // pale yellow: red 255, green 255, blue 128
    float m_fScaleLeft = 0, m_fScaleTop = 0;
    bool m_bVisible = false;
    bool m_bSkip = false;
    int16_t m_nUnits = 1;
    int16_t m_nZoom = 100;
    float m_fIndX = 0, m_fIndY = 0;
    bool m_bIndicators = false;
    Binding m_binding;
};
