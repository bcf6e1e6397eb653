#pragma once
// The core drawing routine behind every draw entry point: checks and sizes
// the record, converts it to pixels of the drawing surface (the narrow bar a
// whole number of the output device's dots), lets the family encode, measure
// and paint, writes the caption and the drawn size.

#include "barpaint/BarCanvas.h"

namespace BarPaint {

// PostNet's fixed sizes (0.125 inch tall, 0.020 inch bars) in record units.
float PostnetHeight(const BarCanvas& dc, int32_t unit, int32_t rotation);
float PostnetBarWidth(const BarCanvas& dc, int32_t unit, int32_t rotation);

// Draws a record onto a canvas; resX and resY are the output device's dots
// per inch. Returns 0 or a status.
int32_t DrawDevEzor(BarCanvas& dc, int32_t resX, int32_t resY, BarDrawRecord* rec, void* extra,
                    BarBearerInfo* bearer, BarResolution* res);

// Where the caption of a position stands: anchor point and text alignment.
struct CaptionAnchor {
    int32_t x = 0;
    int32_t y = 0;
    int32_t align = 0;
};
CaptionAnchor CaptionAnchorOf(int32_t rotation, int32_t capAlign, float Xa, float Ya, float Q, float B, float W,
                              float T);

}
