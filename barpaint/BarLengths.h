#pragma once
// Length helpers shared by the core routine and the symbology families.

#include "barpaint/barpaint32.h"

namespace BarPaint {

class BarCanvas;

enum ResolutionIndex { LOGPIXELSX = 88, LOGPIXELSY = 90 };

// Record units per inch of a unit code; 1 for pixels and unknown codes.
float UnitsPerInch(int32_t unit);

// Dots per inch of the resolution pair along one axis, filling a 0 entry
// from the canvas first; 96 for any other index.
int32_t GetResolution(const BarCanvas& canvas, int32_t index, BarResolution* res);

// Rounds halves away from zero.
int32_t RoundHalfAway(float v);

// trunc(points * 20 / (1440 / r)), r the resolution across the text of the rotation.
int32_t PointsToPixels(const BarCanvas& canvas, float points, int32_t rotation, BarResolution* res);

// Moves (x, y) by d along the reading direction of the rotation.
void StepAlong(float& x, float& y, float d, int32_t rotation);

// Truncation toward zero of a float to a device coordinate.
inline int32_t Trunc(float v) { return static_cast<int32_t>(v); }

}
