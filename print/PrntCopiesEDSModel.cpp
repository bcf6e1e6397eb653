/*
 * Turns a record set into what the dialog shows: the columns to pick from, the entry to preselect
 * and the preview rows, and parses the typed count. Candidates supplies the list that PreSelection
 * and Rows index into, so an index is valid only for the list it came from.
 */
#include "print/PrntCopiesEDSModel.h"

#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "model/AtomColRecords.h"
#include "model/classAtomCol.h"
#include "platform/Vb.h"
#include "platform/source/SourceDb.h"

#include <cmath>
#include <limits>

namespace PrntCopiesEDSModel {

QList<Candidate> Candidates(classRSStuff& rsMeta, classEDS& eds)
{
    QList<Candidate> out;
    const std::shared_ptr<source::Recordset> rs = rsMeta.Recordset();
    if (!rs)
        return out;
    const QStringList names = eds.DisplayNamesOf(*rs);
    for (int i = 0; i < rs->FieldCount(); ++i)
        if (rs->ColumnAt(i).type != 11 && !names.at(i).isEmpty())
            out.append({i, names.at(i)});
    return out;
}

int PreSelection(const QList<Candidate>& cands, const QString& sStored)
{
    for (int i = 0; i < cands.size(); ++i)
        if (cands.at(i).name == sStored)
            return i;
    return cands.isEmpty() ? -1 : 0;
}

QList<QStringList> Rows(classRSStuff& rsMeta, const QList<Candidate>& cands, int nChosen, bool& bMore)
{
    QList<QStringList> rows;
    bMore = false;
    const std::shared_ptr<source::Recordset> rs = rsMeta.Recordset();
    if (!rs || cands.isEmpty())
        return rows;
    QList<int> order;
    // An index outside the list adds nothing here, and the loop below then lists the columns in
    // plain field order.
    if (nChosen >= 0 && nChosen < cands.size())
        order << nChosen;
    for (int i = 0; i < cands.size(); ++i)
        if (i != nChosen)
            order << i;
    int32_t row = 0;
    // The row number also advances over records that are skipped, so it stays the record's own
    // position.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++row) {
        int32_t copies = 0, drawn = 0;
        if (!rsMeta.IfPrintThisRow(row, copies, false, drawn, true))
            continue;
        // Tested only after a further record was selected: exactly kMaxRows matches leave bMore
        // false.
        if (rows.size() >= kMaxRows) {
            bMore = true;
            break;
        }
        QStringList cells;
        for (int k : order) {
            const int f = cands.at(k).field;
            cells << AtomColRecords::RecordCellText(rs->Value(f), rs->ColumnAt(f).type);
        }
        rows << cells;
    }
    return rows;
}

std::optional<int32_t> BoxNumber(const QString& sText)
{
    double d = 0;
    if (sText.trimmed().isEmpty() || !Vb::TryParseNumber(sText, &d) || !std::isfinite(d))
        return std::nullopt;
    // Rounding comes before the range test: 2.5 gives 2, and 2147483647.5 becomes 2147483648 and
    // is refused.
    const double r = Vb::RoundHalfEven(d);
    if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

}
