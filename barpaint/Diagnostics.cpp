#include "barpaint/Diagnostics.h"

#include "barpaint/barpaint32.h"

#include <QByteArray>
#include <atomic>

namespace {
std::atomic<BarDiagnosticSink> g_sink{nullptr};
}

BARPAINT32_API BarDiagnosticSink BarSetDiagnosticSink(BarDiagnosticSink sink) { return g_sink.exchange(sink); }

namespace BarPaint {
void Diagnose(const QString& sText)
{
    if (const BarDiagnosticSink sink = g_sink.load())
        sink(sText.toUtf8().constData());
}
}
