/*
 * Holds the grid settings of a label, snaps coordinates to them, draws the dots and stores the
 * settings as a one-row table. The setters raise m_bDirty when a value changes, and saving,
 * resetting or reading a stored row clears it. SetDivisions and OpenData both keep m_nDivisions at
 * 1 or more, which SlamValue relies on when it divides. Draw thins nothing out: it draws the full
 * pattern or none, depending on the zoom and the screen's limit.
 */
#include "core/classGrid.h"

#include "barpaint/barpaint32.h"
#include "core/classTrace.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <cmath>

namespace {
const QString kTable = QStringLiteral("Grid");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classGrid::") + s);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// value must fit 16 bits.
int16_t roundEven(double v) { return static_cast<int16_t>(std::nearbyint(v)); }
}

classGrid::classGrid() : m_nMax(measureMax()) { trace(QStringLiteral("Initialize")); }

classGrid::~classGrid() { trace(QStringLiteral("Terminate()")); }

int16_t classGrid::measureMax()
{
    double dx = ScreenMetrics::DpiX(), dy = ScreenMetrics::DpiY();
    if (dx <= 0)
        dx = 96;
    if (dy <= 0)
        dy = 96;
    // A third of the coarser resolution keeps the dots about three pixels apart or more: 96 dpi
    // allows 32 per inch. The fallback of 96 covers a screen that reports no resolution.
    return roundEven(std::min(dx, dy) / 3.0);
}

bool classGrid::SetShow(bool bVal)
{
    const bool old = m_bShow;
    // The flag is only raised here; setting the old value again does not lower it.
    if (bVal != old)
        m_bDirty = true;
    m_bShow = bVal;
    return old;
}

bool classGrid::SetSnap(bool bVal)
{
    const bool old = m_bSnap;
    if (bVal != old)
        m_bDirty = true;
    m_bSnap = bVal;
    return old;
}

int16_t classGrid::SetDivisions(float nVal)
{
    const int16_t old = m_nDivisions;
    if (nVal != static_cast<float>(old))
        m_bDirty = true;
    const int16_t n = roundEven(nVal);
    // A count below 1 would divide by zero in the snapping and the drawing.
    m_nDivisions = n < 1 ? int16_t(1) : n;
    return old;
}

float classGrid::SlamValue(float nOld) const
{
    if (!m_bSnap)
        return nOld;
    // With 16 divisions the step is 0.0625 inch: 0.3 / 0.0625 is 4.8, rounded to 5, so the result
    // is 0.3125.
    const float step = 1.0f / static_cast<float>(m_nDivisions);
    const float q = nOld / step;
    const double n = std::nearbyint(static_cast<double>(q));
    if (n < -32768 || n > 32767)
        throw VbError(6, QStringLiteral("Overflow"), QStringLiteral("classGrid"));
    return step * static_cast<float>(n);
}

void classGrid::NewData()
{
    m_nDivisions = 16;
    m_bShow = false;
    m_bSnap = false;
    m_nMax = measureMax();
    m_bDirty = false;
}

void classGrid::OpenData(jet::Database& db)
{
    trace(QStringLiteral("OpenData"));
    if (!db.TableExists(kTable))
        return;
    jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Snapshot);
    if (rs.Eof()) {
        m_bDirty = true;
        return;
    }
    // Hands a column's number to apply, and does nothing when the column is absent, Null or not
    // numeric. FieldIndex is asked first so that Fields is used only for a column that exists.
    auto read = [&rs](const char* col, auto&& apply) {
        const QString c = QString::fromLatin1(col);
        if (rs.FieldIndex(c) < 0)
            return;
        const QVariant v = rs.Fields(c).Value();
        if (v.isNull() || !v.isValid())
            return;
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok)
            apply(d);
    };
    // Any nonzero number counts as true, which covers the -1 that SaveData writes.
    read("Show", [this](double d) { m_bShow = d != 0; });
    read("Snap", [this](double d) { m_bSnap = d != 0; });
    read("Divisions", [this](double d) {
        const int16_t n = roundEven(d);
        // A stored count below 1 is ignored here, not raised to 1 as in SetDivisions.
        if (n >= 1)
            m_nDivisions = n;
    });
    // The members now match the file, so an earlier change no longer counts.
    m_bDirty = false;
}

void classGrid::SaveData(jet::Database& db)
{
    trace(QStringLiteral("SaveData"));
    // Creating the table afresh ensures the three expected columns and a single row, whatever an
    // earlier table held.
    if (db.TableExists(kTable))
        db.DropTable(kTable);
    jet::FieldDef show, snap, div;
    show.name = QStringLiteral("Show");
    show.type = jet::DataType::Boolean;
    snap.name = QStringLiteral("Snap");
    snap.type = jet::DataType::Boolean;
    div.name = QStringLiteral("Divisions");
    div.type = jet::DataType::Integer;
    db.CreateTable(kTable, {show, snap, div});
    jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Dynaset);
    rs.AddNew();
    rs.Fields(QStringLiteral("Show")).SetValue(static_cast<int16_t>(m_bShow ? -1 : 0));
    rs.Fields(QStringLiteral("Snap")).SetValue(static_cast<int16_t>(m_bSnap ? -1 : 0));
    rs.Fields(QStringLiteral("Divisions")).SetValue(m_nDivisions);
    rs.Update();
    // Cleared last, so an exception in any step above leaves the flag as it was.
    m_bDirty = false;
}

int16_t classGrid::PointsPerScreenInch(int16_t nDivisions, int16_t nZoomPct)
{
    if (nZoomPct <= 0)
        nZoomPct = 100;
    // 16 divisions give 8 points per screen inch at 200 percent, 32 at 50 and 64 at 25. A zoom of
    // 0 or less is taken as 100.
    return roundEven(static_cast<float>(nDivisions) / (static_cast<float>(nZoomPct) / 100.0f));
}

int16_t classGrid::Draw(DeviceContext& hdc, int16_t nZoomPct) const
{
    if (!m_bShow)
        return 0;
    const int16_t a = PointsPerScreenInch(m_nDivisions, nZoomPct);
    // With a limit of 32, the 64 points of a 25 percent zoom are not drawn, while 32 still are. A
    // very large zoom can round to 0, which is left out too.
    if (a > m_nMax || a < 1)
        return 0;
    trace(QStringLiteral("Draw") + QString::number(a) + QStringLiteral(" div/inch"));
    BC_DrawGrid(&hdc, a, 0);
    return a;
}

QString classGrid::GetSummary() const
{
    auto tf = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    return QStringLiteral("Grid - Show : ") + tf(m_bShow) + QStringLiteral("    Snap : ") + tf(m_bSnap) +
           QStringLiteral("\r\n");
}
