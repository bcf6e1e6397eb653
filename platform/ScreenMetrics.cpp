/*
 * Keeps the twips per pixel of each axis in a process-wide atomic and works out the dots per inch
 * and the twip/pixel conversions from them on each call, so a new value takes effect at once.
 * Reset and the scoped Override both go through SetTwipsPerPixel; the program-state reset stores
 * the defaults directly.
 */
#include "platform/ScreenMetrics.h"

#include "platform/ServiceHook.h"

#include <atomic>

namespace ScreenMetrics {
namespace {
std::atomic<float> g_twipsX{kDefaultTwipsPerPixel};
std::atomic<float> g_twipsY{kDefaultTwipsPerPixel};
// Part of the program-state reset: the default screen.
const bool kMetricsReset = (Services::OnReset([] {
                                g_twipsX.store(kDefaultTwipsPerPixel);
                                g_twipsY.store(kDefaultTwipsPerPixel);
                            }),
                            true);
}

float TwipsPerPixelX() { return g_twipsX.load(); }
float TwipsPerPixelY() { return g_twipsY.load(); }
double DpiX() { return kTwipsPerInch / static_cast<double>(TwipsPerPixelX()); }
double DpiY() { return kTwipsPerInch / static_cast<double>(TwipsPerPixelY()); }

void SetTwipsPerPixel(float x, float y)
{
    // Negated comparisons also refuse NaN, and one bad axis refuses both, so the divisions above
    // never meet zero.
    if (!(x > 0.0f) || !(y > 0.0f))
        return;
    g_twipsX.store(x);
    g_twipsY.store(y);
}

void Reset() { SetTwipsPerPixel(kDefaultTwipsPerPixel, kDefaultTwipsPerPixel); }

double TwipsToPixelsX(double twips) { return twips / TwipsPerPixelX(); }
double TwipsToPixelsY(double twips) { return twips / TwipsPerPixelY(); }
double PixelsToTwipsX(double pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(double pixels) { return pixels * TwipsPerPixelY(); }

// The old values are read before the body sets the new ones; nested overrides must therefore end
// in reverse order.
Override::Override(float x, float y) : m_x(TwipsPerPixelX()), m_y(TwipsPerPixelY()) { SetTwipsPerPixel(x, y); }

Override::~Override() { SetTwipsPerPixel(m_x, m_y); }

}
