#pragma once
// The encoders' diagnostics: handed to the sink the program sets (BarSetDiagnosticSink,
// kept in BarPaintServices).

#include <QString>

namespace BarPaint {
void Diagnose(const QString& sText);
}
