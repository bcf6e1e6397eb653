/*
 * Pairs each source field with its column text and type name once, at construction, and answers
 * the dialog from that list. A field's position there is also its position in ColumnEntries and
 * the nField that Apply takes, so the order has to stay the same.
 */
#include "data/MappingsList.h"

#include "core/COMDB.h"
#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"

MappingsList::MappingsList(const classEDS* eds, const QList<source::Column>& fields)
{
    for (const source::Column& c : fields)
        m_fields.append({eds ? eds->GetTableAndFieldNameFromAlias(c.name) : QString(), COMDB::DataTypeName(c.type)});
}

QStringList MappingsList::ColumnEntries() const
{
    QStringList out;
    for (const Field& f : m_fields)
        out << f.columnText + QStringLiteral("::") + f.typeName;
    return out;
}

int MappingsList::FieldOf(const QString& sColumn) const
{
    // Fields without a column hold empty text as well, so an empty search would otherwise match
    // the first of them.
    if (sColumn.isEmpty())
        return -1;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].columnText == sColumn)
            return i;
    return -1;
}

QString MappingsList::ColumnEntryText(const QString& sColumn) const
{
    const int i = FieldOf(sColumn);
    if (i < 0)
        return {};
    return QLatin1Char(' ') + m_fields[i].columnText + QStringLiteral("::") + m_fields[i].typeName;
}

QList<classAtom*> MappingsList::Considered(const classAtomCol& atoms)
{
    QList<classAtom*> out;
    for (classAtom* a : atoms.AtomList())
        if (a && a->GetSVType() == 4)
            out << a;
    return out;
}

QString MappingsList::ObjectEntry(const classAtom& atom) const
{
    return atom.GetName(true) + QStringLiteral("  -->>  ") + ColumnEntryText(atom.GetDbTableDotField());
}

bool MappingsList::Apply(classAtomCol& atoms, const QString& sObjectName, int nField) const
{
    if (nField < 0 || nField >= m_fields.size())
        return false;
    int16_t err = 0;
    classAtom* a = atoms.GetAtomRef(sObjectName, err, true);
    if (!a)
        return false;
    // A field without a column writes empty text here and still counts as success. Both failures
    // return earlier, before any object is changed.
    a->SetDbTableDotField(m_fields[nField].columnText);
    return true;
}
