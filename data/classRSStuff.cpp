#include "data/classRSStuff.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"
#include "platform/source/SourceDb.h"
#include "text/classPtResource.h"

#include <limits>

namespace {
const QString kModule = QStringLiteral("classRSStuff::");
}

classRSStuff::classRSStuff(classEDS* eds) : m_eds(eds) {}

classEDS* classRSStuff::EDS() const { return m_eds ? m_eds : classEDS::Current(); }

void classRSStuff::setTotals(int32_t marked, int32_t total, int32_t withCopies)
{
    lResultantMarkedRows = marked;
    lResultantTotalRows = total;
    m_lResultantTotalWithCopies = withCopies;
}

void classRSStuff::SettUp(std::shared_ptr<source::Recordset> objRS, int32_t nRSPrintMode,
                          RowHelperList colRowHelperList)
{
    m_rs = std::move(objRS);
    m_nPrintMode = nRSPrintMode;
    m_rows = colRowHelperList ? std::move(colRowHelperList) : std::make_shared<QList<classRsRowHelper>>();
    m_bInitialized = true;
    setTotals(-1, -1, -1);
    EnsureHelperCollectionIsPopulated();
    CacheRowHelperEdsNumPrintCopies();
}

bool classRSStuff::modeSelects(const classRsRowHelper& r) const
{
    switch (m_nPrintMode) {
    case kAllRows:
    case kMarkedRows:
        return r.Selected;
    case kUnmarkedRows:
        return !r.Selected;
    default:
        return false;
    }
}

void classRSStuff::EnsureHelperCollectionIsPopulated()
{
    try {
        if (m_rows->isEmpty()) {
            if (!m_rs || m_rs->RecordCount() < 1) {
                DialogService::Current().MsgBox(g_objPtResource.ID_FRM_PREVIEW_NO_RECORDS_RETURNED(),
                                                Vb::vbInformation, AppInfo::ProgramTitle());
                m_index.clear();
                return;
            }
            m_rs->MoveLast();
            const int32_t n = m_rs->RecordCount();
            m_rs->MoveFirst();
            m_rows->reserve(n);
            for (int32_t i = 0; i < n; ++i) {
                classRsRowHelper r;
                r.RowIndexZB = i;
                r.Selected = true;
                m_rows->append(r);
            }
        }
        // Which entry answers for a row: the first one with its index.
        m_index.clear();
        for (int32_t k = 0; k < m_rows->size(); ++k) {
            const int32_t ix = m_rows->at(k).RowIndexZB;
            if (ix < 0)
                continue;
            if (ix >= m_index.size())
                m_index.resize(ix + 1, -1);
            if (m_index[ix] < 0)
                m_index[ix] = k;
        }
        // Totals count what the print mode really prints, also for built entries.
        CountRowsSelectedByPrintMode();
    } catch (...) {
        classTrace::Current().SysError(kModule + QStringLiteral("EnsureHelperCollectionIsPopulated()"),
                                       TraceErr::FromCurrentException());
        setTotals(-1, -1, -1);
    }
}

void classRSStuff::CountRowsSelectedByPrintMode()
{
    int32_t n = 0;
    for (const classRsRowHelper& r : *m_rows)
        n += modeSelects(r) ? 1 : 0;
    lResultantMarkedRows = n;
    lResultantTotalRows = n;
}

bool classRSStuff::PrntCopiesEdsEngaged() const
{
    classEDS* eds = EDS();
    return eds && eds->PrntCopies_IsReadyToGo() && eds->PrntCopiesComeFromEDS() && eds->IfGoodToGo();
}

void classRSStuff::CacheRowHelperEdsNumPrintCopies()
{
    if (!PrntCopiesEdsEngaged())
        return;
    classEDS* eds = EDS();
    setTotals(-1, -1, -1);
    try {
        if (!m_rs || m_rs->RecordCount() < 1)
            throw VbError(3021, QStringLiteral("No current record."), kModule);
        int32_t marked = 0, printing = 0;
        int64_t labels = 0;
        m_rs->MoveFirst();
        for (classRsRowHelper& r : *m_rows) {
            r.NumPrintCopies = -1;
            if (modeSelects(r)) {
                ++marked;
                const int32_t n = eds->ExtractPrintNumCopiesForCurrentRecord(*m_rs);
                if (n >= 1) {
                    r.NumPrintCopies = n;
                    ++printing;
                    labels += n;
                }
            }
            m_rs->MoveNext();
        }
        if (labels > std::numeric_limits<int32_t>::max())
            throw VbError(6, QStringLiteral("Overflow: more than 2,147,483,647 labels in all."), kModule);
        setTotals(marked, printing, static_cast<int32_t>(labels));
    } catch (...) {
        classTrace::Current().SysError(kModule + QStringLiteral("CacheRowHelperEdsNumPrintCopies()"),
                                       TraceErr::FromCurrentException());
    }
}

void classRSStuff::GetRS(std::shared_ptr<source::Recordset>& objReturnedRS)
{
    objReturnedRS.reset();
    if (!m_bInitialized) {
        classEDS* eds = EDS();
        if (!(eds && eds->Get_nDBType() == classEDS::kQuickBooks))
            classTrace::Current().LogicErr(kModule, QStringLiteral("GetRS()"),
                                           QStringLiteral("was called and IsInitializedProperly() is FALSE..."));
        return;
    }
    CacheRowHelperEdsNumPrintCopies();
    objReturnedRS = m_rs;
}

const classRsRowHelper* classRSStuff::FindRowHelperAndCopies(int32_t lngIndexZB) const
{
    if (lngIndexZB < 0 || lngIndexZB >= m_index.size() || m_index[lngIndexZB] < 0)
        return nullptr;
    return &m_rows->at(m_index[lngIndexZB]);
}

classRsRowHelper* classRSStuff::findRow(int32_t lngIndexZB)
{
    const classRsRowHelper* r = FindRowHelperAndCopies(lngIndexZB);
    return r ? &(*m_rows)[m_index[lngIndexZB]] : nullptr;
}

bool classRSStuff::IfPrintThisRow(int32_t lngIndexZB, int32_t& lngNumEdsCopies, bool blnIncAlreadyDrawn,
                                  int32_t& lngNumEdsNumAlreadyDrawn, bool blnIgnoreCopies)
{
    lngNumEdsCopies = -1;
    if (!m_bInitialized) {
        // Not set up: the row prints, with no copies of its own.
        if (g_bTraceOn)
            classTrace::Current().Log(kModule + QStringLiteral("IfPrintThisRow( lngIndexZB=") +
                                      QString::number(lngIndexZB) + QStringLiteral(" ), IsInitializedProperly() is FALSE"));
        return true;
    }
    bool expected = true;
    if (m_nPrintMode == kUnmarkedRows)
        expected = false;
    else if (m_nPrintMode != kAllRows && m_nPrintMode != kMarkedRows)
        return false;
    classRsRowHelper* r = findRow(lngIndexZB);
    if (!r)
        return false;
    if (r->Selected != expected)
        return false;
    if (blnIncAlreadyDrawn)
        ++r->NumCopiesAlreadyDrawn;
    lngNumEdsNumAlreadyDrawn = r->NumCopiesAlreadyDrawn;
    if (blnIgnoreCopies || !PrntCopiesEdsEngaged())
        return true;
    lngNumEdsCopies = r->NumPrintCopies;
    return lngNumEdsCopies >= 1;
}

void classRSStuff::ResetAlreadyDrawnCopies()
{
    for (classRsRowHelper& r : *m_rows)
        r.NumCopiesAlreadyDrawn = 0;
}
