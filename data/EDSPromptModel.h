#pragma once
// What the print-time filter value prompt (frmEDSprompt) lists and answers, without a window.

#include <QList>
#include <QString>

class classEDS;

namespace EDSPromptModel {

// One entry of the value list: the text shown and the value it answers.
struct Entry {
    QString text;
    QString value;
};

// The column's values from sSelectSQL in the order of the records: Null left out, a date column's
// days once each (shown as short dates between "#" for a file source or "'" for ODBC, answered as
// ISO dates between the same signs, so a day-first locale cannot turn them round), other values
// as text with duplicates kept. An empty list when the query fails.
QList<Entry> Values(classEDS& eds, const QString& sTableName, const QString& sFieldName, const QString& sSelectSQL);

// The DAO type of a column of the description's tables (0 when not found).
int GetFieldDataType(const classEDS& eds, const QString& sTableName, const QString& sFieldName);

QString AddQuotes(const QString& s);
QString AddPoundSigns(const QString& s);

// OK's answer for the edit text: trimmed, "<Ignore>" when nothing is left; a listed text
// answers its entry's value.
QString Answer(const QString& sEditText, const QList<Entry>& entries);

}
