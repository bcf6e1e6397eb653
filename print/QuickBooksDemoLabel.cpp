/*
 * Fills a label document in code: a callback binds one text object and one Code 128 object to
 * columns of a Customer table, and DemoLabel::WriteOnDemoSheet gives back the result text. The
 * callback first sets up the local data source, then adds the objects whose field references name
 * its table. The writer receives the same data source through its last argument.
 */
#include "print/QuickBooksDemoLabel.h"
#include "core/AtomSymbology.h"

#include "data/classEDS.h"
#include "data/clsTable.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"

#include <memory>

namespace QuickBooksDemoLabel {
QString Write(const QString& sPath)
{
    // Declared outside the callback because the callback fills it by reference and the writer also
    // receives its address.
    classEDS eds;
    return DemoLabel::WriteOnDemoSheet(
        sPath, QStringLiteral("QuickBooks customers"),
        [&eds](classAtomCol& bucket) {
            // The customers of the QuickBooks cache.
            eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
            clsTable customer;
            customer.TableName = QStringLiteral("Customer");
            customer.Selected = true;
            // The columns are stored with the table: the selection is kept through them.
            customer.AddField(QStringLiteral("ListID"), QStringLiteral("10"), 255, 1, false);
            customer.AddField(QStringLiteral("FullName"), QStringLiteral("10"), 255, 2, false);
            // customer is moved from here, so its fields have to be added before this line.
            eds.DBTables.Add(std::move(customer), QStringLiteral("Customer"));
            eds.Set_sRecordSource(QStringLiteral("Customer"));
            eds.AddASelectedField(QStringLiteral("Customer"), QStringLiteral("FullName"));
            eds.AddASelectedField(QStringLiteral("Customer"), QStringLiteral("ListID"));

            auto name = std::make_shared<classAtom>();
            name->AtomSetUp(AtomKind::Text, 0.1f, 0.08f, 2.5f, 0.3f, false);   // room for 40 characters
            name->SetSVType(AtomSource::ExternalData);
            name->SetDbTableDotField(QStringLiteral("[Customer].[FullName]"));
            bucket.AddAtom(name);

            auto code = std::make_shared<classAtom>();
            // At 0.01 a module, 180 modules take 1.8 of the 2.4 width. The top at 0.4 clears the
            // name, which ends at 0.08 + 0.3 = 0.38.
            code->AtomSetUp(AtomKind::Devezor, 0.2f, 0.4f, 2.4f, 0.92f, false);
            code->SetBcSym(AtomSym::kCode128);
            // 10-mil bars: a ListID of 20 characters (about 180 modules) fits the object's width.
            if (const AtomMemberInfo* m = classAtom::FindMember("m_fBcBarWidth"))
                code->StoreMemberText(*m, QStringLiteral("0.01"));
            code->SetSVType(AtomSource::ExternalData);
            code->SetDbTableDotField(QStringLiteral("[Customer].[ListID]"));
            bucket.AddAtom(code);
        },
        &eds);
}
}
