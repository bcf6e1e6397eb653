#pragma once
// classFilterNew: the filter part of one named criterion, an on/off switch and
// an ordered list of conditions (opening parentheses, table and column,
// operator, value, closing parentheses, AND/OR/"(End)"). It builds the WHERE
// body of the data source's statement, reads and writes its rows of the label
// file's FilterNew table and keeps a snapshot for the editor's Cancel.

#include "data/EDSCriteria.h"
#include "data/criteria/CriteriaExprs.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <vector>

namespace jet {
class Database;
}
class classEDS;

struct FilterExpr {
    QString LParen;
    QString TableName;
    QString LVal;
    QString Op;
    QString RVal;
    QString RParen;
    QString Logical;
};

class classFilterNew : public CriteriaExprs<classFilterNew, FilterExpr> {
public:
    classFilterNew();

    // Markers, from the text catalogue.
    static QString GetDefaultColName();   // "(None)"
    static QString GetDefaultLogical();   // "(End)"
    static QString GetDefaultOp() { return QStringLiteral("="); }
    static QString GetDefaultParen() { return {}; }
    static QString GetQuote() { return QStringLiteral("'"); }
    static QString PromptMarker();        // "<Prompt>"
    static QString IgnoreMarker();        // "<Ignore>"
    static QString IsNullOp();            // "IsNull"
    static QString IsNotNullOp();         // "IsNotNull"

    static FilterExpr DefaultExpr();

    void GetFilterInfo(int i, QString& sLParen, QString& sTableName, QString& sLVal, QString& sOp, QString& sRVal,
                       QString& sRParen, QString& sLogical) const;
    void SetFilterInfoToDefault(int i);
    void SetLParen(int i, const QString& s);
    void SetLVal(int i, const QString& s);
    void SetTable(int i, const QString& s);
    void SetOp(int i, const QString& s);
    void SetRVal(int i, const QString& s);
    void SetRParen(int i, const QString& s);
    void SetLogical(int i, const QString& s);
    void SetFilterInfo(int i, const QString& sLParen, const QString& sTableName, const QString& sLVal, const QString& sOp,
                       const QString& sRVal, const QString& sRParen, const QString& sLogical);

    // The choice lists of an editor row, in the order they are listed.
    static QStringList GetLogicals();
    static QStringList GetOperators();
    static QStringList GetParens(bool bLeft);
    QStringList GetTableNames(const classEDS& eds) const;
    QStringList GetColumnNames(classEDS& eds, const QString& sTableName) const;

    bool IsDefaultExpr(int i) const;
    bool AnySettings() const;
    bool IsAllFilterConditionsOK() const;
    // Equal numbers of "(" and ")", never more ")" than "(" so far.
    bool IsParenMatch() const;
    bool ContainsPrompt() const;
    // Drops the expressions whose table the description no longer has; a
    // filter left without one gets one default expression back.
    void CheckOrphans(const classEDS& eds);
    QString GetSelectColumnSQL(int i, const SqlNames& names) const;

    // The WHERE body. Without bound values (names.params null) it is the
    // display text; with them it is checked (tokens, names, values, balance)
    // and written with "?" for every value; a refusal throws VbError naming
    // the criterion sCriterion.
    QString GetWhereClauseNew(int32_t eShowPrompt, classEDS& eds, const SqlNames& names, const QString& sCriterion = {}) const;

    // Label file (table FilterNew, and Filter of files older than 5.00).
    void OpenData(jet::Database& db, const QString& sName);
    void OpenDataPre500(jet::Database& db, const QString& sRecordSource);
    void SaveData(jet::Database& db, const QString& sName);
    void NewData();
    QString GetSummary() const;

private:
    // Reports an index outside the expressions, once for each of the seven fields.
    void reportBadIndex(const char* sProc, int i) const;
    void set(int i, QString FilterExpr::*member, const char* sName, const QString& s);
    // Resets the part and reads the rows of a query; sRecordSource: the older table, whose
    // rows have no table of their own.
    void readRows(jet::Database& db, const QString& sTable, const QString& sql, const QVariantList& params,
                  const QString* sRecordSource);
};
