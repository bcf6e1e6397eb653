// Loading one record of the data source into the objects that take external data: with the
// remembered column positions and without them.

#include "model/AtomColRecords.h"

#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/source/SourceDb.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct RecordLoad {
    classAtomCol list;

    classAtom* Add(int16_t kind, const QString& mapping)
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, 0.1f, 0.1f, 1.0f, 0.5f, false);
        a->SetSVType(AtomSource::ExternalData);
        a->SetDbTableDotField(mapping);
        EXPECT_TRUE(list.AddAtom(a));
        return a.get();
    }
};

source::Column column(const char* name, int16_t type) { return source::Column{QString::fromLatin1(name), type}; }

}

TEST(AtomColRecords, BothLoadsGiveEachObjectItsColumnsValue)
{
    // Name, a number, a Null, a binary and the name's column once more.
    const QList<source::Column> columns{column("Name", 10), column("Qty", 4), column("Note", 10),
                                        column("Pic", 11), column("Name", 10)};
    const QStringList names{" [Items].[Name] ", "[Items].[Qty]", "[Items].[Note]", "[Items].[Pic]", "[Items].[Name]"};
    const source::Recordset rs(columns, {QVariant(QStringLiteral("bolt")), QVariant(qint32(12)), QVariant(),
                                         QVariant(QByteArray("\x89PNG")), QVariant(QStringLiteral("nut"))});
    const struct {
        const char* mapping;
        const char* cached;   // the load with remembered positions
        const char* walked;   // the load column by column
    } rows[] = {
        {"[Items].[Name]", "bolt", "nut"},   // the first column of the name, or the last one walked
        {"[Items].[Qty]", "12", "12"},
        {"[Items].[Note]", "", ""},          // Null prints as empty text
        {"[Items].[Pic]", "error", "error"}, // a binary column gives a text nothing
        {"[Items].[Gone]", "error", "error"},
    };
    for (const bool bOld : {false, true}) {
        RecordLoad load;
        QList<classAtom*> atoms;
        for (const auto& r : rows)
            atoms << load.Add(AtomKind::Text, QString::fromLatin1(r.mapping));
        if (bOld)
            AtomColRecords::PopulateEDF_AtomsOld(load.list, rs, names);
        else
            AtomColRecords::PopulateEDF_Atoms(load.list, rs, names);
        for (int i = 0; i < atoms.size(); ++i)
            EXPECT_EQ(atoms[i]->GetSV_EV(), QString::fromLatin1(bOld ? rows[i].walked : rows[i].cached))
                << (bOld ? "column by column: " : "remembered: ") << rows[i].mapping;
        // Only the load with remembered positions keeps them.
        EXPECT_EQ(atoms[0]->g_mapped, !bOld);
    }
}
