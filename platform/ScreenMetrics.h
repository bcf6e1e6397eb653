#pragma once
// Screen measures in VB's terms: 1440 twips per inch, and 15 twips per pixel
// (96 dots per inch) unless a test sets another.

#include <cstdint>

namespace ScreenMetrics {

inline constexpr int32_t kTwipsPerInch = 1440;
inline constexpr int32_t kTwipsPerPoint = 20;
inline constexpr float kDefaultTwipsPerPixel = 15.0f;

// Screen.TwipsPerPixelX / Y.
float TwipsPerPixelX();
float TwipsPerPixelY();
// Dots per inch that follow from them (96 by default).
double DpiX();
double DpiY();

// Sets the twips per pixel (values <= 0 are refused and leave them as they are).
void SetTwipsPerPixel(float x, float y);
// Back to 15 by 15.
void Reset();

// Conversions; pixels come out as doubles, callers round as their rule says.
double TwipsToPixelsX(double twips);
double TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);
inline constexpr double TwipsToInches(double twips) { return twips / kTwipsPerInch; }
inline constexpr double InchesToTwips(double inches) { return inches * kTwipsPerInch; }
inline constexpr double TwipsToPoints(double twips) { return twips / kTwipsPerPoint; }
inline constexpr double PointsToTwips(double points) { return points * kTwipsPerPoint; }
inline constexpr double TwipsToMillimeters(double twips) { return twips * 25.4 / kTwipsPerInch; }
inline constexpr double MillimetersToTwips(double mm) { return mm * kTwipsPerInch / 25.4; }

// Sets the twips per pixel for one scope and restores the previous ones.
class Override {
public:
    Override(float x, float y);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    float m_x;
    float m_y;
};

}
