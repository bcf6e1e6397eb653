#pragma once
// The object list's side of printing from the data source: loading one record into the objects
// that take external data (PopulateEDF_Atoms), forgetting their remembered columns
// (ResetMappedFlag), and the text a record-set cell prints as.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class classAtomCol;
namespace source {
class Recordset;
}

namespace AtomColRecords {

// Loads the current record into every object of the list that takes external data.
// displayNames holds each record-set column's Table.Column name (as the objects store their
// mapping). An object first gets "error" (a picture nothing); a remembered column position is
// used only while that column still has the object's name, otherwise the columns are searched.
// A binary column gives a picture its bytes; any other column gives its text.
void PopulateEDF_Atoms(classAtomCol& list, const source::Recordset& objRs, const QStringList& displayNames);
// The same load without remembered positions: column by column, every object mapped to it (an
// object mapped to a column the record set holds twice takes the later one).
void PopulateEDF_AtomsOld(classAtomCol& list, const source::Recordset& objRs, const QStringList& displayNames);
// Forgets every remembered column position.
void ResetMappedFlag(classAtomCol& list);
// A record-set cell as the objects print it: Null and binaries empty, numbers and dates in the
// regional settings, Yes/No as True and False.
QString RecordCellText(const QVariant& v, int16_t nDaoType);

}
