/*
 * Carries the transaction filter's choices from the registry to the result that requests are built
 * from. Load must come first: it fills screen, on which Enables, Accept and Store then work. Show
 * runs this path for one table, and each run writes into the same program-wide QBFilterResult.
 */
#include "data/QBFilterModel.h"

#include "core/ini.h"
#include "data/DataWindowService.h"
#include "data/modQuickBooksUtils.h"
#include "platform/Clock.h"
#include "platform/ServiceHook.h"

#include <cmath>

namespace {
using Settings::RegistryRoot;

QString read(const QString& name)
{
    QString v;
    ini::ReadEntryValue(RegistryRoot::LocalMachine, modQuickBooksUtils::kQBSelectionKey, name, v);
    return v;
}

int32_t readOption(const QString& name)
{
    bool ok = false;
    const double d = read(name).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return 0;
    // Rounded before the range test: "3.4" gives 3, while "3.6" becomes 4 and so falls back to 0.
    const double r = std::nearbyint(d);
    return r < 0 || r > 3 ? 0 : int32_t(r);
}

QDate readDate(const QString& name, const QDate& today)
{
    const QString v = read(name).trimmed();
    if (v.isEmpty())
        return today;
    QDate d = QDate::fromString(v, Qt::ISODate);
    return d.isValid() ? d : today;
}

// The results of the last dialog: program state, cleared by the program-state reset.
QBFilterResult& results()
{
    static QBFilterResult r;
    // The initializer of this static runs once, so the reset is registered once. The reset assigns
    // to r in place, and references handed out earlier stay valid.
    static const bool registered = (Services::OnReset([] { r = QBFilterResult{}; }), true);
    (void)registered;
    return r;
}
}

const QStringList& QBFilterModel::TopChoices()
{
    static const QStringList c = {"10", "50", "100", "500", "1000", "ALL"};
    return c;
}

void QBFilterModel::Load(const QDate& today)
{
    // Starts from defaults so that nothing of an earlier Load remains; sTable is kept.
    screen = Screen();
    screen.filterOption = readOption(QStringLiteral("FilterOption"));
    const QString top = read(QStringLiteral("TopN")).trimmed();
    // The match is exact: a stored "all" is not "ALL" and gives "10".
    screen.topN = TopChoices().contains(top) ? top : QStringLiteral("10");
    screen.fromT = readDate(QStringLiteral("DateFromT"), today);
    screen.toT = readDate(QStringLiteral("DateToT"), today);
    screen.fromM = readDate(QStringLiteral("DateFromM"), today);
    screen.toM = readDate(QStringLiteral("DateToM"), today);
    screen.refOption = readOption(QStringLiteral("RefNumberOption"));
    for (int i = 0; i < 5; ++i)
        screen.refNumbers[size_t(i)] = read(QStringLiteral("RefNumber") + QString::number(i));
    nIdle = kIdleSeconds;
}

void QBFilterModel::Store() const
{
    const QString key = modQuickBooksUtils::kQBSelectionKey;
    ini::CreateKey(RegistryRoot::LocalMachine, key);
    auto put = [&](const QString& name, const QString& v) { ini::WriteEntryValue(RegistryRoot::LocalMachine, key, name, v); };
    put(QStringLiteral("FilterOption"), QString::number(screen.filterOption));
    put(QStringLiteral("TopN"), screen.topN);
    // Dates as ISO text, whatever the user's date format.
    put(QStringLiteral("DateFromT"), screen.fromT.toString(Qt::ISODate));
    // An invalid date is written as empty text, which the next Load turns into today.
    put(QStringLiteral("DateToT"), screen.toT.toString(Qt::ISODate));
    put(QStringLiteral("DateFromM"), screen.fromM.toString(Qt::ISODate));
    put(QStringLiteral("DateToM"), screen.toM.toString(Qt::ISODate));
    put(QStringLiteral("RefNumberOption"), QString::number(screen.refOption));
    for (int i = 0; i < 5; ++i)
        put(QStringLiteral("RefNumber") + QString::number(i), screen.refNumbers[size_t(i)]);
}

QBFilterModel::Enabled QBFilterModel::Enables() const
{
    Enabled e;
    e.cboTop = screen.filterOption == 0;
    e.dtpT = screen.filterOption == 1;
    e.dtpM = screen.filterOption == 2;
    if (screen.filterOption == 3) {
        e.optRefNumber = true;
        e.listRefNumber = true;
        // Each match option has the box of its own index, and the range (3) also takes box 4 as
        // its upper end. Option 1 enables box 1 alone, option 3 boxes 3 and 4.
        for (int i = 0; i < 4; ++i)
            e.tbRefNumber[size_t(i)] = screen.refOption == i;
        e.tbRefNumber[4] = e.tbRefNumber[3];
    }
    return e;
}

bool QBFilterModel::Tick()
{
    // Stops at zero, so further calls keep answering true until Touch or Load. From 60, the
    // sixtieth call is the first to do so.
    if (nIdle > 0)
        --nIdle;
    return nIdle <= 0;
}

void QBFilterModel::Accept(QBFilterResult& r) const
{
    // Only the fields of the chosen filter are written. The others keep what an earlier dialog
    // left, so a reader must go by filterOption first.
    r.filterOption = screen.filterOption;
    switch (screen.filterOption) {
    case 0:
        r.sFilter = screen.topN;
        break;
    case 1:
        r.sFromDate = screen.fromT.toString(QStringLiteral("yyyy-MM-dd"));
        r.sToDate = screen.toT.toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case 2:
        r.sFromDate = screen.fromM.toString(QStringLiteral("yyyy-MM-dd"));
        r.sToDate = screen.toM.toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case 3:
        r.refNUmberFilterOption = screen.refOption;
        // Cleared first so that the list holds exactly five texts. Empty ones are kept, since a
        // text's position tells which match option it belongs to.
        r.g_QBRefNumbers.clear();
        for (const QString& t : screen.refNumbers)
            r.g_QBRefNumbers.append(t.trimmed());
        break;
    default:
        break;
    }
}

QBFilterResult& QBFilterModel::Results() { return results(); }

void QBFilterModel::Show(const QString& sTable)
{
    QBFilterModel m;
    m.sTable = sTable;
    m.Load(Clock::Date());
    QBFilterResult& r = Results();
    // The results outlive the dialog, so a cancel from an earlier one must be cleared here.
    r.bCancel = false;
    if (QuickBooksWindows().Current().ShowFilter(m, r))
        return;
    // No window: closed as by the countdown, with the choices as stored.
    m.Accept(r);
    // Writes back what Load settled on: a stored value it could not use is now replaced by its
    // default.
    m.Store();
}
