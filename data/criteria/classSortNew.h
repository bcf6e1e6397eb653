#pragma once
// classSortNew: the sort part of one named criterion, an ordered list of
// columns, each ascending or descending. It builds the ORDER BY body of the
// data source's statement, reads and writes its rows of the label file's
// SortNew table and keeps a snapshot for the editor's Cancel.

#include "data/EDSCriteria.h"
#include "data/criteria/CriteriaExprs.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace jet {
class Database;
}
class classEDS;

struct SortExpr {
    QString TableName;
    QString ColName;
    bool Ascending = true;
    QString Logical;
};

class classSortNew : public CriteriaExprs<classSortNew, SortExpr> {
public:
    classSortNew();

    static QString GetDefaultName();          // "(None)" (ID_CLS_SORT_NONE)
    static QString GetDefaultColName();       // "(None)" (ID_CLS_FILTER_NONE)
    static QString GetDefaultName_English() { return QStringLiteral("(None)"); }
    static QString GetDefaultLogical();       // "(End)"

    static SortExpr DefaultExpr();

    void SetSortInfoToDefault(int i);
    void SetTable(int i, const QString& s);
    void SetColumn(int i, const QString& s);
    // Ascending exactly when the text is "Ascending".
    void SetSortOrder(int i, const QString& s);
    void SetLogical(int i, const QString& s);
    void GetSortInfo(int i, QString& sTableName, QString& sColName, bool& bAsc, QString& sLogical) const;
    void GetColumnInfo(int i, QString& sColName, bool& bAsc) const;

    QStringList GetTableNames(const classEDS& eds) const;
    QStringList GetColumnNames(classEDS& eds, const QString& sTableName) const;
    static QStringList GetLogicals();

    bool IsDefaultExpr(int i) const;
    bool IsAllSortConditionsOK() const;
    int16_t GetNumColsSortedOn() const;
    bool AnySettings() const { return GetNumColsSortedOn() > 0; }
    // Drops the expressions whose table the description no longer has; a
    // sort left without one gets one default expression back.
    void CheckOrphans(const classEDS& eds);
    QString GetSelectColumnSQL(int i, const SqlNames& names) const;
    void SetSortInfo(int i, const QString& sTableName, const QString& sColName, bool bAsc, const QString& sLogical);

    // The one-column sort of a clicked column: the column becomes the only key, its
    // direction turned round when it already was the key; builds the older ORDER BY
    // text ("Company Asc,[Ship Date] Desc") and the sort sentence.
    void ColumnClick(const classEDS& eds, const QString& sColumn);
    void SetSortCriteria(int i, const QString& s);
    void SetSortDirection(int i, bool bAsc);
    void SetOrderByClause(const classEDS& eds);
    QString GetOrderByClause() const;
    QString GetPrettyOrderBySentence() const { return m_sSentence; }
    static QString GetAscDescText(bool bAsc) { return bAsc ? QStringLiteral("Asc") : QStringLiteral("Desc"); }

    // The snapshot also keeps the older ORDER BY text.
    void StoreVals();
    void ReStoreVals();
    // Makes the sort one column ("[T].[C]", "C", with or without ASC/DESC).
    void AddCondition(const classEDS& eds, const QString& sFieldName, bool bAsc);

    // The ORDER BY body. Without bound values (names.params null) it is the
    // display text; with them every name is checked against the description
    // (a refusal throws VbError naming the criterion) and a disabled sort
    // sorts nothing.
    QString GetOrderByClauseNew(const classEDS& eds, const SqlNames& names, const QString& sCriterion = {}) const;

    void OpenData(jet::Database& db, const QString& sName);
    void OpenDataPre500(jet::Database& db, const QString& sRecordSource);
    void SaveData(jet::Database& db, const QString& sName);
    void NewData();
    QString GetSummary() const;

private:
    QString m_sOrderBy;
    QString m_sSentence;
    QString m_sOrderBySnap;
};
