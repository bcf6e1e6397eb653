#pragma once
// The description's named filter and sort criteria as the description sees
// them. The criteria themselves (their conditions, their tables in the label
// file, their windows) live in data/criteria; tests may make other criteria
// (EDSCriteriaFactory, data/DataWindowService.h).

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>

namespace jet {
class Database;
}
class classEDS;

// How the builder writes names: the display text of the description, or the
// quoting of the back end that runs the statement (with values bound).
struct SqlNames {
    std::function<QString(const QString&)> name;    // a table or column name
    std::function<QString(const QString&)> alias;   // a column alias
    QVariantList* params = nullptr;                 // where values go; null: written as text
};

class IEDSCriteria {
public:
    virtual ~IEDSCriteria() = default;
    // The description the criteria belong to (its tables, columns and types).
    virtual void SetOwner(classEDS*) {}
    virtual int Count() const = 0;
    virtual void Clear() = 0;
    // The name of the first default criterion of a kind (1 filter, 2 sort); "" when none.
    virtual QString DefaultName(int32_t nKind) const = 0;
    // The WHERE body of a filter (without WHERE) and the ORDER BY body of a
    // sort (without ORDER BY); "" for a name that names none of that kind.
    virtual QString WhereBody(const QString& sName, int32_t nPromptMode, const SqlNames& names) = 0;
    virtual QString OrderByBody(const QString& sName, const SqlNames& names) = 0;
    // Drops conditions on tables the description no longer selects.
    virtual void CheckOrphans(classEDS& eds) = 0;
    // Label-file tables: drop and create empty, write, read count rows.
    virtual void CreateTables(jet::Database& db) = 0;
    virtual void SaveData(jet::Database& db) = 0;
    virtual void OpenData(jet::Database& db, int32_t nCount) = 0;
    // A label file older than 5.00: its one filter and sort (tables Filter and Sort).
    virtual void OpenDataPre500(jet::Database& db, classEDS& eds) = 0;
    // After reading: the columns a converted sort uses become selected columns.
    virtual void AfterRead(classEDS& eds) = 0;
};

namespace EDSCriteria {
// The criteria the installed data windows make, else the program's own.
std::unique_ptr<IEDSCriteria> Make();
}
