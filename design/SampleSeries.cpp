#include "design/SampleSeries.h"

#include "model/classAtom.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <QRegularExpression>

namespace SampleSeries {

double SampleCount(const QString& sCount, bool& bOutOfRange)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = lead.match(sCount);
    const double d = m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
    bOutOfRange = d < 1 || d > 1000;
    return bOutOfRange ? 100.0 : d;
}

Result Lines(const classAtom& a, bool bNumeric, double dCount, bool bApplyFormat)
{
    Result r;
    classAtom copy;
    copy.EquateMeTo(a, true, true);
    const QString sLabel = g_objPtResource.ID_FRM_SERIES_LABEL();
    try {
        for (double n = 1; n <= dCount; ++n) {
            QString sValue;
            if (bNumeric) {
                sValue = Vb::Format(copy.CalculateSerialDecimalResult(n)).trimmed();
                if (bApplyFormat)
                    sValue = Vb::Format(sValue.toDouble(), a.GetSFormat());
            } else {
                sValue = copy.CalculateSerialAlphaResult(n);
            }
            r.lines << sLabel + u' ' + QString::number(qint64(n)) + QStringLiteral("      ") + sValue;
        }
    } catch (const VbError& e) {
        if (e.Number() != 6)
            throw;
        r.bOverflow = true;
    }
    return r;
}

}
