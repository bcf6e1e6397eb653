/*
 * Keeps a zoom percent between the ends of a fixed step table and moves it from step to step. The
 * table must stay in descending order, since the limits are its first and last entries and both
 * searches rely on it. Stepping uses the same setter as a direct choice, so it is limited and
 * traced alike.
 */
#include "core/classZoom.h"

#include "core/classTrace.h"

#include <QString>

namespace {
void trace(const char* cls, const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QString::fromLatin1(cls) + QStringLiteral("::") + s);
}
}

classZoom::classZoom() { trace("classZoom", QStringLiteral("Initialize")); }

classZoom::~classZoom() { trace("classZoom", QStringLiteral("Terminate()")); }

void classZoom::SetZoomPct(int32_t nNewValue)
{
    // Limited while still 32 bits wide, so 70000 becomes 200 instead of wrapping in the cast
    // below. Without the test for 0, a 0 would end up as Min, 25.
    int32_t v = nNewValue == 0 ? 100 : nNewValue;
    if (v < Min())
        v = Min();
    else if (v > Max())
        v = Max();
    m_nZoomPct = static_cast<int16_t>(v);
    trace("classZoom", QStringLiteral("Zoom =") + QString::number(m_nZoomPct));
}

int16_t classZoom::GetStep(int16_t nIndex) const
{
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > kSteps - 1)
        nIndex = kSteps - 1;
    return m_nSteps[nIndex];
}

void classZoom::NextStep()
{
    // Runs from the smallest step up, so the first hit is the nearest larger one: 110 passes 25 to
    // 100 and takes 150.
    for (int i = kSteps - 1; i >= 0; --i)
        if (m_nSteps[i] > m_nZoomPct) {
            SetZoomPct(m_nSteps[i]);
            return;
        }
}

void classZoom::PreviousStep()
{
    // Runs from the largest step down: 110 passes 200 and 150 and takes 100.
    for (int i = 0; i < kSteps; ++i)
        if (m_nSteps[i] < m_nZoomPct) {
            SetZoomPct(m_nSteps[i]);
            return;
        }
}

classWorkingPalette::classWorkingPalette() = default;

classWorkingPalette::~classWorkingPalette() { trace("classWorkingPalette", QStringLiteral("Terminate()")); }
