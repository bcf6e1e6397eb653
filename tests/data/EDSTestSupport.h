#pragma once
// Helpers of the data-source tests: fixtures written into a temporary folder
// and a fake set of criteria whose bodies the test chooses.

#include "data/EDSCriteria.h"
#include "data/classEDS.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace EDSTest {

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// Criteria with fixed bodies; a failing writer when asked.
class FakeCriteria : public IEDSCriteria {
public:
    QString where, order;
    bool failSave = false;
    int count = 0;
    int Count() const override { return count; }
    void Clear() override { count = 0; }
    QString DefaultName(int32_t nKind) const override { return nKind == 1 ? QStringLiteral("F") : QStringLiteral("S"); }
    QString WhereBody(const QString& sName, int32_t nPromptMode, const SqlNames& names) override
    {
        if (sName != QLatin1String("F") || nPromptMode == 1 || where.isEmpty())
            return {};
        // "<T>" and "<C>" stand for names, "?" for a value 100.
        QString w = where;
        w.replace(QStringLiteral("<T>"), names.name(QStringLiteral("Orders")));
        w.replace(QStringLiteral("<C>"), names.name(QStringLiteral("Amount")));
        if (names.params) {
            names.params->append(100);
        } else {
            w.replace(QStringLiteral("?"), QStringLiteral("100"));
        }
        return w;
    }
    QString OrderByBody(const QString& sName, const SqlNames& names) override
    {
        if (sName != QLatin1String("S") || order.isEmpty())
            return {};
        QString o = order;
        o.replace(QStringLiteral("<T>"), names.name(QStringLiteral("Orders")));
        o.replace(QStringLiteral("<D>"), names.name(QStringLiteral("Order Date")));
        return o;
    }
    void CheckOrphans(classEDS&) override {}
    void CreateTables(jet::Database&) override {}
    void SaveData(jet::Database&) override
    {
        if (failSave)
            throw VbError(3163, QStringLiteral("The field is too small to accept the amount of data you attempted to add."));
    }
    void OpenData(jet::Database&, int32_t n) override { count = n; }
    void OpenDataPre500(jet::Database&, classEDS&) override {}
    void AfterRead(classEDS&) override {}
};

}
