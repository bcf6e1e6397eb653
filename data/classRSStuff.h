#pragma once
// classRSStuff: the record set of one run over the data source's records
// (printing, preview, the copies dialog, printing from the record grid). It
// keeps one row entry per record (marked or not, its copies and the copies
// drawn so far) and the run's totals, and answers record by record whether
// the record prints and how often.

#include "data/PrintRecordTotals.h"

#include <QList>
#include <cstdint>
#include <memory>

namespace source {
class Recordset;
}
class classEDS;

class classRsRowHelper {
public:
    int32_t RowIndexZB = -1;
    bool Selected = false;
    int32_t NumPrintCopies = -1;
    int32_t NumCopiesAlreadyDrawn = 0;
    static constexpr int32_t ValueUndefined() { return -1; }
};

using RowHelperList = std::shared_ptr<QList<classRsRowHelper>>;

// The totals live in the PrintRecordTotals base, which the Print dialog reads.
class classRSStuff : public PrintRecordTotals {
public:
    enum : int32_t { kAllRows = 1, kMarkedRows = 2, kUnmarkedRows = 3 };

    // eds: the description whose copies settings apply (null: the current document's).
    explicit classRSStuff(classEDS* eds = nullptr);

    // colRowHelperList empty (or null): one marked entry per record is built.
    void SettUp(std::shared_ptr<source::Recordset> objRS, int32_t nRSPrintMode, RowHelperList colRowHelperList = {});
    // Recomputes the copies and hands out the record set (null before SettUp).
    void GetRS(std::shared_ptr<source::Recordset>& objReturnedRS);
    bool IfPrintThisRow(int32_t lngIndexZB, int32_t& lngNumEdsCopies, bool blnIncAlreadyDrawn,
                        int32_t& lngNumEdsNumAlreadyDrawn, bool blnIgnoreCopies);
    int32_t ResultantMarkedRows() const { return lResultantMarkedRows; }
    int32_t ResultantTotalRows() const { return lResultantTotalRows; }
    int32_t ResultantTotalWithCopies() const { return m_lResultantTotalWithCopies; }
    static constexpr int32_t ValueUndefined() { return -1; }
    bool PrntCopiesEdsEngaged() const;
    bool IsInitializedProperly() const { return m_bInitialized; }
    bool RecordSetIsInitialized() const { return m_bInitialized; }
    void ResetAlreadyDrawnCopies();
    int32_t PrintMode() const { return m_nPrintMode; }
    const QList<classRsRowHelper>& RowHelpers() const { return *m_rows; }
    // The record set without a copies pass (the copies dialog's preview).
    std::shared_ptr<source::Recordset> Recordset() const { return m_rs; }
    classEDS* EDS() const;

private:
    void EnsureHelperCollectionIsPopulated();
    void CountRowsSelectedByPrintMode();
    void CacheRowHelperEdsNumPrintCopies();
    const classRsRowHelper* FindRowHelperAndCopies(int32_t lngIndexZB) const;
    classRsRowHelper* findRow(int32_t lngIndexZB);
    bool modeSelects(const classRsRowHelper& r) const;
    void setTotals(int32_t marked, int32_t total, int32_t withCopies);

    classEDS* m_eds = nullptr;
    std::shared_ptr<source::Recordset> m_rs;
    int32_t m_nPrintMode = 0;
    RowHelperList m_rows = std::make_shared<QList<classRsRowHelper>>();
    // Row index -> first entry with that index (entries keep their order).
    QList<int32_t> m_index;
    bool m_bInitialized = false;
    int32_t m_lResultantTotalWithCopies = -1;
};
