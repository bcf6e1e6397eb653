// The data source's side of a run over its records: loading a record into the objects,
// the copies of a record, filling a run's record set, the source's display name.

#include "data/classEDS.h"

#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "data/DataWindowService.h"
#include "data/QBFetch.h"
#include "data/classRSStuff.h"
#include "design/classViewDisplay.h"
#include "model/AtomColRecords.h"
#include "model/classAtomCol.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/source/SourceDb.h"

#include <cmath>
#include <limits>

namespace {
// Columns of this type are passed over when a column is looked up for its text.
constexpr int16_t kLongBinary = 11;
}

// Keeps the display names of the last column set and looks them up again only when the column
// count, a name or the order differs, so a run over many records does the lookup once. Entry i of
// the result belongs to column i of the record set; GetStringDataForGivenColumn relies on that.
QStringList classEDS::DisplayNamesOf(const source::Recordset& rs) const
{
    const int n = rs.FieldCount();
    // The count is compared first: it keeps at(i) below within the stored list.
    bool same = m_namesColumns.size() == n;
    for (int i = 0; same && i < n; ++i)
        same = m_namesColumns.at(i) == rs.ColumnAt(i).name;
    if (!same) {
        m_namesColumns.clear();
        m_namesDisplay.clear();
        for (int i = 0; i < n; ++i) {
            m_namesColumns << rs.ColumnAt(i).name;
            m_namesDisplay << GetTableAndFieldName(rs.ColumnAt(i).name);
        }
    }
    return m_namesDisplay;
}

// A null bucket stands for the current document's objects. With no document either, the objects
// are skipped but the number of copies is still worked out for the record.
void classEDS::ExtractDataForThisRow(const source::Recordset& rs, classAtomCol* bucket)
{
    trace(QStringLiteral("ExtractDataForThisRow() BEGIN"));
    if (!bucket)
        bucket = CurrentDocument::Bucket();
    if (bucket)
        AtomColRecords::PopulateEDF_Atoms(*bucket, rs, DisplayNamesOf(rs));
    ExtractPrintNumCopiesForCurrentRecord(rs);
}

// Returns the trimmed text of the first column whose display name equals the wanted one, case
// included. No match and a failed read both give an empty string, which CopiesForColumnText then
// treats like a blank cell.
QString classEDS::GetStringDataForGivenColumn(const source::Recordset& rs, const QString& sTableDotField)
{
    try {
        const QString want = sTableDotField.trimmed();
        const QStringList names = DisplayNamesOf(rs);
        for (int i = 0; i < names.size(); ++i) {
            // A long binary column is skipped even when its name matches, and the search goes on
            // to the columns after it.
            if (names.at(i).trimmed() != want || rs.ColumnAt(i).type == kLongBinary)
                continue;
            return AtomColRecords::RecordCellText(rs.Value(i), rs.ColumnAt(i).type).trimmed();
        }
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classEDS::GetStringDataForGivenColumn"),
                                       TraceErr::FromCurrentException());
    }
    return {};
}

// Turns the cell's text into a number of copies. Blank or non-numeric text gives the default, a
// value of 1 or more is used up to the maximum, and anything lower follows the zero-value setting.
// With the limit on and a maximum of 50, "3" gives 3, "75" gives 50, and "-2" is handled like "0".
int32_t classEDS::CopiesForColumnText(const QString& sText) const
{
    const auto withDefault = [this](const char* why) {
        trace(QStringLiteral("ExtractPrintNumCopiesForCurrentRecord() ") + QLatin1String(why) +
              QString::number(m_nPrntCopiesDefaultValue));
        return m_nPrntCopiesDefaultValue;
    };
    if (sText.isEmpty())
        return withDefault("column data is blank, returning default of: ");
    // One reading of the text, by the regional settings: "1,200" is 1200 where "," groups digits.
    double d = 0;
    if (!Vb::TryParseNumber(sText, &d) || std::isnan(d))
        return withDefault("column data is not numeric, returning default of: ");
    // A value beyond the 32-bit range fails the computation (overflow, 6).
    const int32_t v = Vb::CLng(d);
    if (v >= 1) {
        // The cap applies to a count read from the column; the default is returned as it is set.
        if (m_bPrntCopiesLimitToMax && v > m_nPrntCopiesMaxValue) {
            trace(QStringLiteral("ExtractPrintNumCopiesForCurrentRecord() column data is over max limit, returning max of: ") +
                  QString::number(m_nPrntCopiesMaxValue));
            return m_nPrntCopiesMaxValue;
        }
        return v;
    }
    // Setting 1 replaces a count below 1 by the default. Setting 0 and any other value both give
    // 0; they differ only in the trace line.
    if (m_nPrntCopiesZeroValueEnum == 1)
        return withDefault("zero value, returning default of: ");
    if (m_nPrntCopiesZeroValueEnum == 0)
        trace(QStringLiteral("ExtractPrintNumCopiesForCurrentRecord() zero value, returning: 0"));
    return 0;
}

// Leaves the count in m_nPrntCopies_NumCopiesForCurrentRow as well as returning it, so it has to
// run once for each record before that member is read. An overflow raised in CopiesForColumnText
// is not caught here and reaches the caller.
int32_t classEDS::ExtractPrintNumCopiesForCurrentRecord(const source::Recordset& rs)
{
    if (!m_bPrntCopiesComeFromEDS) {
        // Storing 0 keeps a count from an earlier record from lingering once the copies no longer
        // come from the source.
        m_nPrntCopies_NumCopiesForCurrentRow = 0;
        return 0;
    }
    trace(QStringLiteral("ExtractPrintNumCopiesForCurrentRecord() BEGIN"));
    int32_t n = 0;
    if (!PrntCopies_IsReadyToGo()) {
        n = m_nPrntCopiesDefaultValue;
        trace(QStringLiteral("ExtractPrintNumCopiesForCurrentRecord() not ready, returning default of: ") +
              QString::number(n));
    } else {
        n = CopiesForColumnText(GetStringDataForGivenColumn(rs, m_sPrntCopiesTableDotField));
    }
    m_nPrntCopies_NumCopiesForCurrentRow = n;
    trace(QStringLiteral("ExtractPrintNumCopiesForCurrentRecord() caching m_nPrntCopies_NumCopiesForCurrentRow = ") +
          QString::number(n) + QStringLiteral(" from column: '") + m_sPrntCopiesTableDotField + QStringLiteral("'"));
    return n;
}

bool classEDS::EnsureRsMetaObjIsPopulatedWithAll(classRSStuff& objRsMeta, int32_t intRsPrintMode,
                                                 int16_t intForceAFetch)
{
    // The flag has its own try block, so a failure here is logged and the load below still goes
    // ahead.
    try {
        if (!bEDSFullyRead)
            SetRefetchQBFlag();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classEDS::EnsureRsMetaObjIsPopulatedWithAll"),
                                       TraceErr::FromCurrentException());
    }
    return EnsureRsMetaObjIsPopulatedWithRS(objRsMeta, intRsPrintMode, intForceAFetch);
}

// Fills objRsMeta from a newly obtained record set unless it can be reused. When the fetch or the
// column check fails, it returns false before SettUp, so objRsMeta is not given the new set.
bool classEDS::EnsureRsMetaObjIsPopulatedWithRS(classRSStuff& objRsMeta, int32_t intRsPrintMode,
                                                int16_t intForceAFetch)
{
    try {
        // An initialized set is reused only if the source was fully read; otherwise a refetch is
        // requested first.
        if (objRsMeta.RecordSetIsInitialized() && bEDSFullyRead)
            return true;
        if (!bEDSFullyRead)
            SetRefetchQBFlag();
        // Get_RS brings a QuickBooks cache up to date first.
        std::shared_ptr<source::Recordset> rs;
        bool bTop10 = false;
        if (!Get_RS(rs, intForceAFetch, bTop10, true, true) || !IsFieldsOK(rs))
            return false;
        // The columns may differ from the last run's: names are looked up afresh.
        m_namesColumns.clear();
        m_namesDisplay.clear();
        objRsMeta.SettUp(rs, intRsPrintMode, {});
        return true;
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classEDS::EnsureRsMetaObjIsPopulatedWithRS"),
                                       TraceErr::FromCurrentException());
        return false;
    }
}

void classEDS::ShowPrntCopiesDialog(classRSStuff& objRsMeta)
{
    try {
        EnsureRsMetaObjIsPopulatedWithAll(objRsMeta, 1, 0);
        DataWindows().Current().ShowPrntCopies(objRsMeta);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classEDS::ShowPrntCopiesDialog()"),
                                       TraceErr::FromCurrentException());
    }
}

// Builds the type name followed by the source and record source in brackets. For a file
// "C:\data\list.mdb" and record source "Customers" the bracketed part is "[list.mdb::Customers]".
// QuickBooks shows just the record source.
QString classEDS::SourceNameAggregateStrForDisplay() const
{
    QString s = GetTypeName() + QStringLiteral(" [");
    if (Get_nDBType() != kQuickBooks) {
        QString src = Get_sDataSource();
        src.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // An ODBC connect text is shown without its password.
        if (fnbIsODBC())
            src = WithoutPassword(src);
        s += src.section(QLatin1Char('/'), -1) + QStringLiteral("::");
    }
    return s + Get_sRecordSource() + QStringLiteral("]");
}

bool classEDS::IsDataSourceFiltered(const QString& strFilterName)
{
    // Prompted conditions count as restricting: the markers are kept, nothing is asked.
    QString name = strFilterName;
    return !GetWhereSQL(name, 2).trimmed().isEmpty();
}

// The local cache is brought up to date before the open check and the grid, so the grid is not
// shown ahead of the fetch.
void classEDS::ViewData()
{
    trace(QStringLiteral("ViewData() BEGIN"));
    trace(QStringLiteral("ViewData() calling .FetchDataToLocalCacheIfNecessary(True)"));
    try {
        bool bMultiTable = true, bTop10 = false;
        QBFetch::FetchDataToLocalCacheIfNecessary(*this, 2, bMultiTable, bTop10);
        trace(QStringLiteral("ViewData() 'If Not fnbCheckDBOpen Then'"));
        // The source is opened by the caller beforehand; without it the grid is not shown.
        if (!fnbCheckDBOpen()) {
            if (g_bTraceOn)
                classTrace::Current().Log(QStringLiteral("ERROR - classEDS::ViewData") + m_sLastError + QStringLiteral(" (exiting sub)"));
            return;
        }
        classViewDisplay().ShowForm();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classEDS::ViewData"), TraceErr::FromCurrentException());
    }
}

void classEDS::ShowForm()
{
    try {
        if (!DataWindows().Current().ShowWizard())
            Globals1::fnbMsgNotAvailableYet(QStringLiteral("the data source wizard"));
        // The redraw and IfGoodToGo also run when the wizard could not be shown.
        if (classAtomCol* bucket = CurrentDocument::Bucket())
            bucket->ReDrawAll();
        IfGoodToGo();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classEDS::ShowForm"), TraceErr::FromCurrentException());
    }
}
