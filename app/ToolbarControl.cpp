/*
 * Turns the arrangement of a group of docked toolbars into JSON and back, working from where the
 * bars lie in the window. Layout reads each bar's geometry and derives rows and places;
 * ApplyLayout checks such a text in full, then takes the named bars out of the window and docks
 * them again in order. Saving, loading and wrapping are built on that pair: wrapping edits the row
 * numbers in a fresh layout and applies it. Failures leave as VbError, whose number tells a
 * missing file, a file access failure and a bad format apart.
 */
#include "app/ToolbarControl.h"

#include "platform/AtomicFile.h"
#include "platform/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace {

// Written into each layout and compared for equality on reading, so raising it makes layouts saved
// under the earlier number be refused.
constexpr int kFormatVersion = 1;
constexpr int kErrFileNotFound = 53;
constexpr int kErrFileAccess = 75;
constexpr int kErrInvalidFormat = 321;

// These words are stored in saved layouts; renaming one makes files that contain the old word fail
// as damaged.
const std::map<Qt::ToolBarArea, QString>& areaNames()
{
    static const std::map<Qt::ToolBarArea, QString> m = {{Qt::TopToolBarArea, QStringLiteral("top")},
                                                          {Qt::BottomToolBarArea, QStringLiteral("bottom")},
                                                          {Qt::LeftToolBarArea, QStringLiteral("left")},
                                                          {Qt::RightToolBarArea, QStringLiteral("right")}};
    return m;
}

// The match is exact, including case. A missing area arrives as an empty string, matches no name
// and gives nullopt, which ApplyLayout reports as damage.
std::optional<Qt::ToolBarArea> areaOf(const QString& s)
{
    for (const auto& [area, name] : areaNames())
        if (name == s)
            return area;
    return std::nullopt;
}

bool horizontal(Qt::ToolBarArea area) { return area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea; }

// How far a toolbar lies from its area's window edge (its row), and along the row (its place).
int depth(const QToolBar* tb, Qt::ToolBarArea area)
{
    // Bottom and right coordinates are negated so that a smaller result is nearer the window edge
    // in each area: bottom bars ending at 600 and 570 give -600 and -570, and the one at 600 sorts
    // first.
    switch (area) {
    case Qt::BottomToolBarArea:
        return -tb->geometry().bottom();
    case Qt::LeftToolBarArea:
        return tb->geometry().left();
    case Qt::RightToolBarArea:
        return -tb->geometry().right();
    default:
        return tb->geometry().top();
    }
}

int along(const QToolBar* tb, Qt::ToolBarArea area) { return horizontal(area) ? tb->geometry().left() : tb->geometry().top(); }

// One checked entry of a layout, held until the whole text has passed. The bar is borrowed from
// the group.
struct Placed {
    QToolBar* bar;
    Qt::ToolBarArea area;
    int row;
    int pos;
};

// Being noreturn lets ApplyLayout use the optional area after its check without a further branch.
[[noreturn]] void damaged(const QString& sWhat)
{
    throw VbError(kErrInvalidFormat, QStringLiteral("Invalid file format: ") + sWhat, QStringLiteral("ToolbarControl"));
}

}

ToolbarControl::ToolbarControl(QMainWindow* window, const QString& sName) : m_window(window), m_sName(sName) {}

// The name must be unique within the group: layouts identify bars by it, and two bars sharing one
// would make ApplyLayout reject the group's own layout as naming a toolbar twice. The window is
// the parent and owns the bar; m_bars only points to it.
QToolBar* ToolbarControl::AddToolbar(const QString& sObjectName, int area)
{
    auto* tb = new QToolBar(m_window);
    tb->setObjectName(sObjectName);
    // A floating bar could not be put back where it was: the bars dock only.
    tb->setFloatable(false);
    m_window->addToolBar(static_cast<Qt::ToolBarArea>(area), tb);
    m_bars << tb;
    return tb;
}

QToolBar* ToolbarControl::Toolbars(int nIndex) const
{
    return nIndex >= 1 && nIndex <= m_bars.size() ? m_bars[nIndex - 1] : nullptr;
}

QByteArray ToolbarControl::Layout() const
{
    // Rows and places follow from where the window shows the bars: one row per distance from
    // the area's edge, in order along it.
    std::map<Qt::ToolBarArea, QList<QToolBar*>> byArea;
    for (QToolBar* tb : m_bars)
        byArea[m_window->toolBarArea(tb)] << tb;
    QJsonArray bars;
    for (auto& [area, list] : byArea) {
        // Sorts by distance from the edge, then along it. Top bars at (left 200, top 0), (0, 0)
        // and (0, 30) come out as (0, 0), (200, 0), (0, 30), numbered row 1 place 1, row 1 place
        // 2, row 2 place 1. The area is copied into the capture because a structured binding could
        // not be captured directly before C++20.
        std::stable_sort(list.begin(), list.end(), [a = area](const QToolBar* x, const QToolBar* y) {
            return std::pair(depth(x, a), along(x, a)) < std::pair(depth(y, a), along(y, a));
        });
        int row = 0, pos = 0, lastDepth = 0;
        for (int i = 0; i < list.size(); ++i) {
            const int d = depth(list[i], area);
            // The break test keeps rows apart when geometry alone gives two bars the same
            // distance.
            const bool newRow = i == 0 || d != lastDepth || m_window->toolBarBreak(list[i]);
            if (newRow) {
                ++row;
                pos = 0;
            }
            lastDepth = d;
            QJsonObject o;
            o[QStringLiteral("name")] = list[i]->objectName();
            o[QStringLiteral("area")] = areaNames().count(area) ? areaNames().at(area) : QStringLiteral("top");
            o[QStringLiteral("row")] = row;
            o[QStringLiteral("pos")] = ++pos;
            bars.append(o);
        }
    }
    QJsonObject doc;
    doc[QStringLiteral("control")] = m_sName;
    doc[QStringLiteral("version")] = kFormatVersion;
    doc[QStringLiteral("toolbars")] = bars;
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

// Bars of the group that the layout does not name stay where they are, and a layout without a
// toolbar list moves nothing.
void ToolbarControl::ApplyLayout(const QByteArray& layout)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(layout, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        damaged(err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("not a toolbar layout"));
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("control")).toString() != m_sName)
        damaged(QStringLiteral("the layout of another toolbar control"));
    if (o.value(QStringLiteral("version")).toInt() != kFormatVersion)
        damaged(QStringLiteral("unknown layout version"));

    // Everything is checked before anything moves.
    QList<Placed> placed;
    for (const QJsonValue& v : o.value(QStringLiteral("toolbars")).toArray()) {
        const QJsonObject b = v.toObject();
        const QString name = b.value(QStringLiteral("name")).toString();
        const auto area = areaOf(b.value(QStringLiteral("area")).toString());
        // A missing or non-integer number becomes 0 and so fails the range check below. That check
        // comes before the name lookup, so a bad entry rejects the layout even when its toolbar is
        // unknown here.
        const int row = b.value(QStringLiteral("row")).toInt(0);
        const int pos = b.value(QStringLiteral("pos")).toInt(0);
        if (!area || row < 1 || pos < 1)
            damaged(QStringLiteral("toolbar \"%1\"").arg(name));
        auto it = std::find_if(m_bars.begin(), m_bars.end(), [&](const QToolBar* tb) { return tb->objectName() == name; });
        if (it == m_bars.end())
            continue;   // a toolbar this version does not have
        if (std::any_of(placed.begin(), placed.end(), [&](const Placed& p) { return p.bar == *it; }))
            damaged(QStringLiteral("toolbar \"%1\" twice").arg(name));
        placed.append({*it, *area, row, pos});
    }
    // Grouping by area and row lets the docking loop find a row change by comparing neighbours.
    // Only the order counts: rows 1 and 3 with nothing between them dock as two adjacent rows.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& x, const Placed& y) {
        return std::tuple(int(x.area), x.row, x.pos) < std::tuple(int(y.area), y.row, y.pos);
    });
    QList<bool> shown;
    for (const Placed& p : placed) {
        // removeToolBar also hides the bar, so its state is noted first. isHidden reports an
        // explicit hide, whereas isVisible would be false for all bars while the window itself is
        // not yet shown.
        shown << !p.bar->isHidden();
        m_window->removeToolBar(p.bar);
    }
    for (int i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        // A break goes only between two rows of the same area, never before the first bar placed
        // there.
        if (i > 0 && placed[i - 1].area == p.area && placed[i - 1].row != p.row)
            m_window->addToolBarBreak(p.area);
        m_window->addToolBar(p.area, p.bar);
        p.bar->setVisible(shown[i]);
    }
}

// True means one row was split and another may still be cut, so a caller wanting all rows settled
// calls again after the window has laid itself out.
bool ToolbarControl::WrapCutToolbars()
{
    const auto cut = [](const QToolBar* tb) {
        if (tb->isHidden() || tb->isFloating())
            return false;
        // A bar is cut when it has less length than its size hint along its own direction;
        // thickness does not matter.
        const QSize hint = tb->sizeHint(), now = tb->size();
        return tb->orientation() == Qt::Horizontal ? now.width() < hint.width() : now.height() < hint.height();
    };
    QJsonObject doc = QJsonDocument::fromJson(Layout()).object();
    QJsonArray bars = doc.value(QStringLiteral("toolbars")).toArray();
    bool moved = false;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        QJsonObject b = bars[i].toObject();
        // A bar that already heads its row gains nothing from a new one, and moving it would
        // report a change on each call.
        if (b.value(QStringLiteral("pos")).toInt() <= 1)
            continue;
        const QString name = b.value(QStringLiteral("name")).toString();
        const auto it = std::find_if(m_bars.cbegin(), m_bars.cend(), [&](const QToolBar* tb) { return tb->objectName() == name; });
        if (it == m_bars.cend() || !cut(*it))
            continue;
        // This toolbar and those after it in its row go down one row; later rows follow.
        const QString area = b.value(QStringLiteral("area")).toString();
        // Copied before the loop, which also rewrites this bar's own entry. With A, B, C in row 1
        // and B cut, B becomes row 2 place 1, C row 2 place 2 (3 - 2 + 1), and the old row 2
        // becomes row 3.
        const int row = b.value(QStringLiteral("row")).toInt(), pos = b.value(QStringLiteral("pos")).toInt();
        for (qsizetype j = 0; j < bars.size(); ++j) {
            QJsonObject o = bars[j].toObject();
            if (o.value(QStringLiteral("area")).toString() != area)
                continue;
            const int r = o.value(QStringLiteral("row")).toInt(), p = o.value(QStringLiteral("pos")).toInt();
            if (r > row) {
                o[QStringLiteral("row")] = r + 1;
            } else if (r == row && p >= pos) {
                o[QStringLiteral("row")] = r + 1;
                o[QStringLiteral("pos")] = p - pos + 1;
            }
            bars[j] = o;
        }
        moved = true;
        break;   // one row at a time: the next call sees the rows laid out anew
    }
    if (!moved)
        return false;
    doc[QStringLiteral("toolbars")] = bars;
    ApplyLayout(QJsonDocument(doc).toJson());
    return true;
}

void ToolbarControl::SaveLayout(const QString& sPath) const
{
    QString error;
    if (!AtomicFile::Write(sPath, Layout(), &error))
        throw VbError(kErrFileAccess, error, QStringLiteral("ToolbarControl"));
}

void ToolbarControl::LoadLayout(const QString& sPath)
{
    // Checked apart from opening so that a missing file and an unreadable one carry different
    // error numbers; damaged content is reported by ApplyLayout.
    if (!QFileInfo::exists(sPath))
        throw VbError(kErrFileNotFound, QStringLiteral("File not found: ") + sPath, QStringLiteral("ToolbarControl"));
    QFile f(sPath);
    if (!f.open(QIODevice::ReadOnly))
        throw VbError(kErrFileAccess, QStringLiteral("Path/File access error: ") + sPath, QStringLiteral("ToolbarControl"));
    ApplyLayout(f.readAll());
}
