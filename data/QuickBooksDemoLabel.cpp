/*
 * Builds a label document in memory that lists QuickBooks customers, three across and ten down,
 * and saves it to the given path. The object collection, layout, units, printer and data source
 * are separate objects that the label reaches through its owner slots. The data source is
 * described first, and then two objects are bound to its columns by their "[Table].[Column]"
 * names. An empty result means the file was saved; otherwise the result is the error text.
 */
#include "data/QuickBooksDemoLabel.h"

#include "core/classUnits.h"
#include "data/classEDS.h"
#include "data/clsTable.h"
#include "model/UnitsTableOwner.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/VbError.h"
#include "print/PrintingSetup.h"
#include "print/classLayout.h"

#include <QFile>
#include <memory>

namespace QuickBooksDemoLabel {
QString Write(const QString& sPath)
{
    classLabel label;
    classAtomCol bucket;
    classLayout layout;
    classUnits units;
    classEDS eds;
    UnitsTableOwner unitsOwner(units);
    // The slots below receive plain addresses, so these objects must stay alive until SaveTheFile
    // has run.
    const std::unique_ptr<LabelTableOwner> printerOwner = PrintingSetup::MakePdfPrinterOwner();
    label.Owners().Set(LabelTableSlot::Objects, &bucket);
    label.Owners().Set(LabelTableSlot::Layout, &layout);
    label.Owners().Set(LabelTableSlot::Units, &unitsOwner);
    label.Owners().Set(LabelTableSlot::Printer, printerOwner.get());
    label.Owners().Set(LabelTableSlot::DataSource, &eds);

    layout.SetFamily(QStringLiteral("Demo"));
    layout.SetType(QStringLiteral("3x10"));
    layout.SetDesc(QStringLiteral("QuickBooks customers"));
    layout.SetNumAcross(3);
    layout.SetNumDown(10);
    // Across, 3 labels of 2.625, 2 gaps of 0.125 and 2 margins of 0.1875 make 8.5; down, 10 labels
    // of 1.0 and 2 margins of 0.5 make 11.
    layout.SetLabelWidth(2.625f);
    layout.SetLabelHeight(1.0f);
    layout.SetMarginTop(0.5f);
    layout.SetMarginLeft(0.1875f);
    layout.SetSpaceHorz(0.125f);

    // A VbError ends the run before the file is opened, so whatever stands at sPath is left alone.
    try {
        // The customers of the QuickBooks cache.
        eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
        clsTable customer;
        customer.TableName = QStringLiteral("Customer");
        customer.Selected = true;
        // The key repeats TableName because DBTables is keyed by it; the table is moved in, so its
        // members must be set before this.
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
        code->AtomSetUp(AtomKind::Devezor, 0.2f, 0.4f, 2.4f, 0.92f, false);
        if (const AtomMemberInfo* m = classAtom::FindMember("m_nBcSym"))
            code->StoreMemberText(*m, QStringLiteral("6"));   // Code 128
        code->SetSVType(AtomSource::ExternalData);
        code->SetDbTableDotField(QStringLiteral("[Customer].[ListID]"));
        bucket.AddAtom(code);
    } catch (const VbError& e) {
        return e.Description();
    }

    QFile file(sPath);
    // Opening first gives Qt's own error text for a path that cannot be written. From here on an
    // existing file is emptied, and it is closed again before the label is saved to it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    file.close();
    label.LabFN = sPath;
    if (!label.SaveTheFile(false))
        return QStringLiteral("the label file was not saved");
    return {};
}
}
