// The data-source block of the program summary.
#include "data/classEDS.h"

#include "core/ProgramObjects.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "model/classAtomCol.h"
#include "text/classPtResource.h"

QString classEDS::GetSummary() const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString dashes(72, QLatin1Char('-'));
    QString s = dashes + crlf + QStringLiteral("------ EXTERNAL DATA SOURCE") + crlf + dashes + crlf;
    s += QStringLiteral("Type  : ") + GetTypeName() + crlf;
    // A stored connect text never shows its password.
    s += QStringLiteral("File  : ") + WithoutPassword(m_sDataSource) + crlf;
    s += QStringLiteral("Table : ") + m_sRecordSource + crlf;
    s += (m_bIsDBOpen ? QStringLiteral("(The database is currently open)")
                      : QStringLiteral("(The database is not currently open)"))
        + crlf;
    s += crlf;
    const classAtomCol* bucket = CurrentDocument::Bucket();
    s += QStringLiteral("There are currently ") + QString::number(bucket ? bucket->NumOfEDF() : 0)
        + QStringLiteral(" object(s) set to 'External Data'") + crlf;
    // Then the blocks of the default filter and sort.
    if (const classFSCriteriaCol* criteria = CriteriaOf(*this))
        s += criteria->GetSummary();
    return s;
}

QString classEDS::Get_PrettySummaryOfSelectedTableNames() const
{
    // Every table counts, selected or not.
    if (DBTables.Count() < 2)
        return Get_sRecordSource();
    return u'<' + g_objPtResource.ID_CLASSEDS_PRETTYSUMMARY_MULT_TBL_SELECTED() + u'>';
}
