#pragma once
// What the copies-from-column dialog (frmPrntCopiesEDS) lists and stores, without a window.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class classEDS;
class classRSStuff;

namespace PrntCopiesEDSModel {

inline constexpr int kMaxRows = 200;

// A column the copies may come from: its position in the record set and its Table.Column name.
struct Candidate {
    int field = 0;
    QString name;
};

// The record set's columns that are not binaries and have a name, in field order.
QList<Candidate> Candidates(classRSStuff& rsMeta, classEDS& eds);
// The stored copies column's entry, else the first one (-1 without candidates).
int PreSelection(const QList<Candidate>& cands, const QString& sStored);
// Rows of the preview: the chosen column first, then the others in field order; at most
// kMaxRows records that the run's print mode selects. bMore: records were left out.
QList<QStringList> Rows(classRSStuff& rsMeta, const QList<Candidate>& cands, int nChosen, bool& bMore);
// A number typed into the dialog: the nearest whole number (halves to even), nothing for an
// empty or non-numeric text or one beyond the 32-bit range.
std::optional<int32_t> BoxNumber(const QString& sText);

}
