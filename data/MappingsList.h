#pragma once
// The lists of the object-to-column mappings dialog: the objects that take
// their value from the data source with their present column, the columns on
// offer, and applying a column to an object.

#include "platform/source/SourceDb.h"

#include <QList>
#include <QString>
#include <QStringList>

class classAtom;
class classAtomCol;
class classEDS;

class MappingsList {
public:
    struct Field {
        QString columnText;   // "[T].[C]" of the selected column it stands for; "" for none
        QString typeName;
    };
    // eds gives each field's column text (null: none).
    MappingsList(const classEDS* eds, const QList<source::Column>& fields);

    const QList<Field>& Fields() const { return m_fields; }
    // The column list: "text::type" per field, in field order.
    QStringList ColumnEntries() const;
    // " text::type" of the first field whose column text is sColumn; "" when none or sColumn is "".
    QString ColumnEntryText(const QString& sColumn) const;
    // The field whose column text is sColumn (-1 when none or sColumn is "").
    int FieldOf(const QString& sColumn) const;

    // The objects whose value comes from the data source, in list order.
    static QList<classAtom*> Considered(const classAtomCol& atoms);
    // "name  -->>  column part".
    QString ObjectEntry(const classAtom& atom) const;
    // Writes field nField's column text into the object of that internal name;
    // false when there is no such object or field.
    bool Apply(classAtomCol& atoms, const QString& sObjectName, int nField) const;

private:
    QList<Field> m_fields;
};
