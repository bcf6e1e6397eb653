// Device context drawing speed on a raster target: barcode bars painted one
// pixel column at a time (as the barcode painter does), filled ellipses, and
// rotated text.
#include "OffscreenMain.h"
#include "platform/DeviceContext.h"

#include <benchmark/benchmark.h>

namespace {
void BarsAt600Dpi(benchmark::State& state)
{
    QImage im(2400, 1200, QImage::Format_RGB32); // 4 x 2 inch at 600 dpi
    im.fill(Qt::white);
    DeviceContext dc(&im, 600, 600);
    dc.SetPen(Gdi::PS_SOLID, 1, 0);
    for (auto _ : state) {
        // 100 bars of 6 columns, 600 pixels tall.
        for (int bar = 0; bar < 100; ++bar)
            for (int x = bar * 20; x < bar * 20 + 6; ++x) {
                dc.MoveTo(x, 100);
                dc.LineTo(x, 700);
            }
        benchmark::DoNotOptimize(im.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BarsAt600Dpi);

void FilledEllipses(benchmark::State& state)
{
    QImage im(1200, 1200, QImage::Format_RGB32);
    im.fill(Qt::white);
    DeviceContext dc(&im, 300, 300);
    dc.SetPen(Gdi::PS_SOLID, 3, 0);
    dc.SetHatchBrush(Gdi::HS_DIAGCROSS, 0xFF);
    for (auto _ : state)
        dc.Ellipse(100, 100, 1100, 900);
}
BENCHMARK(FilledEllipses);

void RotatedText(benchmark::State& state)
{
    QImage im(1200, 1200, QImage::Format_RGB32);
    im.fill(Qt::white);
    DeviceContext dc(&im, 300, 300);
    dc.SelectFont(QStringLiteral("Arial"), 12.0, false, false, false, false, 900);
    for (auto _ : state)
        dc.TextOut(600, 900, QStringLiteral("Label 0123456789"));
}
BENCHMARK(RotatedText);
}

int main(int argc, char** argv) { return benchmain::Offscreen(argc, argv); }
