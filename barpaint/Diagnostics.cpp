/*
 * Hands each message, as UTF-8, to the registered sink, or drops it.
 */
#include "barpaint/Diagnostics.h"

#include "barpaint/BarPaintServices.h"

#include <QByteArray>

namespace BarPaint {
void Diagnose(const QString& sText)
{
    if (void (*sink)(const char*) = *BarPaintServices::DiagnosticSink())
        sink(sText.toUtf8().constData());
}
}
