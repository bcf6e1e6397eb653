#pragma once
// classFSCriteria: one named filter or sort of a document's data source, with
// its kind (1 filter, 2 sort), whether it is the default of its kind, and its
// two parts (only the part of its kind is used and saved).

#include "data/criteria/classFilterNew.h"
#include "data/criteria/classSortNew.h"

#include <QString>
#include <cstdint>

class classFSCriteria {
public:
    QString Name;
    bool Default = false;
    int32_t AmIFilterOrSort = 1;
    classFilterNew Filter;
    classSortNew Sort;

    // The part's key in the collection: the name followed by the kind digit.
    QString Key() const { return Key(Name, AmIFilterOrSort); }
    static QString Key(const QString& sName, int32_t nKind) { return sName + QString::number(nKind); }

    // The WHERE body of the filter part (prompt modes as GetWhereClauseNew) and the ORDER BY
    // body of the sort part.
    QString GetFilterSQL(int32_t eShowPrompt, classEDS& eds, const SqlNames& names) const
    {
        return Filter.GetWhereClauseNew(eShowPrompt, eds, names, Name);
    }
    QString GetSortSQL(const classEDS& eds, const SqlNames& names) const { return Sort.GetOrderByClauseNew(eds, names, Name); }

    void StoreVals();
    void ReStoreVals();
    // Reads a FSCriteria row and the part rows of its name.
    void OpenData(jet::Database& db, const jet::Recordset& rs);
    // Appends row nIndex and the rows of the part of its kind; throws on failure.
    void SaveData(jet::Database& db, int32_t nIndex);
};
