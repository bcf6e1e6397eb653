/*
 * Writes label files without a window. A label document is assembled from local tables, one
 * callback sets its layout, another adds its objects, and after a single drawing pass the document
 * is saved. The public functions differ in the layout and objects they supply and meet in
 * writeFile. The order matters: the tables are attached before they are filled, and the objects
 * are drawn before saving because drawing settles their sizes. An empty text means success,
 * otherwise the text is the reason.
 */
#include "print/DemoLabel.h"

#include "core/AtomSymbology.h"
#include "core/classUnits.h"
#include "data/classEDS.h"
#include "model/UnitsTableOwner.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/IAtomDocument.h"
#include "model/classLabel.h"
#include "platform/VbError.h"
#include "print/classLayout.h"
#include "print/PrintingSetup.h"

#include "model/AtomDrawContext.h"
#include "platform/DeviceContext.h"
#include "platform/ScreenMetrics.h"
#include "platform/CupsQueues.h"

#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <memory>

namespace DemoLabel {
namespace {
// A member name that is not found is skipped without an error and the object keeps its value, so a
// misspelt name shows only in the written file.
void set(classAtom& a, const char* member, const QString& value)
{
    if (const AtomMemberInfo* m = classAtom::FindMember(member))
        a.StoreMemberText(*m, value);
}

// The file holds what the program computes: each object drawn once on a screen surface at 100 %
// (texts and barcodes take the size they draw), against the printer the file names, the queue
// "PDF".
void drawOnce(classAtomCol& bucket, const classLayout& layout)
{
    // The providers are shared by the whole program. They are put back by the guard below, also
    // when drawing throws, so later drawing does not measure against the PDF resolution.
    const AtomDrawContext::Providers saved = AtomDrawContext::Get();
    AtomDrawContext::Providers printer = saved;
    printer.printerResH = [] { return CupsQueues::kPdfResolution; };
    printer.printerResV = [] { return CupsQueues::kPdfResolution; };
    AtomDrawContext::Set(printer);
    const auto restore = qScopeGuard([&saved] { AtomDrawContext::Set(saved); });
    const double dpi = ScreenMetrics::DpiX();
    // At least one inch each way, plus one pixel for lines on the far edge: a 2.625 x 1 inch label
    // at 96 dpi gets 253 x 97 pixels.
    QImage surface(std::max(1, int(std::ceil(std::max(layout.GetLabelWidth(), 1.0f) * dpi))) + 1,
                   std::max(1, int(std::ceil(std::max(layout.GetLabelHeight(), 1.0f) * dpi))) + 1, QImage::Format_RGB32);
    surface.fill(Qt::white);
    DeviceContext dc(&surface, int(std::lround(dpi)), int(std::lround(ScreenMetrics::DpiY())));
    dc.SetScaleMode(Gdi::vbInches);
    bool bIgnoreAll = true;
    for (classAtom* a : bucket.Atoms())
        a->DrawMe(dc, AtomTarget::Screen, 0, 0, 100, bIgnoreAll);
}

QString writeFile(const QString& sPath, const std::function<void(classLayout&)>& setLayout,
                  const std::function<void(classAtomCol&)>& addObjects, LabelTableOwner* dataSource = nullptr)
{
    classLabel label;
    classAtomCol bucket;
    classLayout layout;
    classUnits units;
    UnitsTableOwner unitsOwner(units);
    const std::unique_ptr<LabelTableOwner> printerOwner = PrintingSetup::MakePdfPrinterOwner();
    // The label is given plain addresses of locals in this function, which stay valid until it
    // returns; the unique_ptr keeps the printer owner alive as long.
    label.Owners().Set(LabelTableSlot::Objects, &bucket);
    label.Owners().Set(LabelTableSlot::Layout, &layout);
    label.Owners().Set(LabelTableSlot::Units, &unitsOwner);
    label.Owners().Set(LabelTableSlot::Printer, printerOwner.get());
    // A label without a data source still holds the data-source tables, as the program's own
    // save writes them: a file without them opens as changed.
    classEDS noSource;
    label.Owners().Set(LabelTableSlot::DataSource, dataSource ? dataSource : &noSource);
    setLayout(layout);
    {
        // Objects inserted into the list (AddNewAtom_InitPlacement) are named against it, as in
        // a document window; window documents are numbered from 1.
        constexpr int16_t kWriterDocument = -1;
        bucket.InternalID(kWriterDocument);
        AtomDocuments::Register(kWriterDocument, &bucket);
        // Takes the bucket out of the registry on every way out of this block, including the early
        // return and a foreign exception, so no pointer to a dead local stays behind. drawOnce
        // sits inside the block and still finds the document registered.
        const auto forget = qScopeGuard([] { AtomDocuments::Unregister(kWriterDocument); });
        try {
            addObjects(bucket);
        } catch (const VbError& e) {
            // Returned before the target file is opened, so a file already at that path is left
            // untouched.
            return e.Description();
        }
        drawOnce(bucket, layout);
    }

    // A new file is saved in place of an empty one (no Save As question).
    QFile file(sPath);
    // Creates or empties the file and finds out early whether the path can be written, with the
    // system's own reason if not.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    // Closed again because SaveTheFile writes by the path in LabFN, not through this handle.
    file.close();
    label.LabFN = sPath;
    if (!label.SaveTheFile(false))
        return QStringLiteral("the label file was not saved");
    return {};
}
}

QString WriteOnDemoSheet(const QString& sPath, const QString& sDesc, const std::function<void(classAtomCol&)>& addObjects,
                         LabelTableOwner* dataSource)
{
    return writeFile(
        sPath,
        [&sDesc](classLayout& layout) {
            layout.SetFamily(QStringLiteral("Demo"));
            layout.SetType(QStringLiteral("3x10"));
            layout.SetDesc(sDesc);
            // The measures fill a Letter page: 2 * 0.1875 + 3 * 2.625 + 2 * 0.125 = 8.5 inches
            // across, and 10 labels of 1 inch with 0.5 above and below make 11 down.
            layout.SetNumAcross(kAcross);
            layout.SetNumDown(kDown);
            layout.SetLabelWidth(2.625f);
            layout.SetLabelHeight(1.0f);
            layout.SetMarginTop(0.5f);
            layout.SetMarginLeft(0.1875f);
            layout.SetSpaceHorz(0.125f);
            layout.SetSpaceVert(0.0f);
            layout.SetRoundedBorder(true);
        },
        addObjects, dataSource);
}

QString Write(const QString& sPath)
{
    return WriteOnDemoSheet(sPath, QStringLiteral("Address labels"), [](classAtomCol& bucket) {
        auto frame = std::make_shared<classAtom>();
        // Placement is left, top, right, bottom in inches. On the 2.625 x 1 inch label this frame
        // stays 0.05 inch inside each edge.
        frame->AtomSetUp(AtomKind::Rectangle, 0.05f, 0.05f, 2.575f, 0.95f, false);
        bucket.AddAtom(frame);

        auto text = std::make_shared<classAtom>();
        text->AtomSetUp(AtomKind::Text, 0.15f, 0.08f, 2.45f, 0.3f, false);
        text->SetSValue(QStringLiteral("Veltrane demo"), false, false);
        bucket.AddAtom(text);

        auto code = std::make_shared<classAtom>();
        code->AtomSetUp(AtomKind::Devezor, 0.2f, 0.35f, 2.4f, 0.9f, false);
        set(*code, "m_nBcSym", QString::number(AtomSym::kCode128));
        code->SetSVType(AtomSource::SerialNumeric);
        code->SetSerialNumericParms(0, 1, kFirstSerial, false, 1, QString(), false, QString(), false);
        bucket.AddAtom(code);
    });
}

QString WriteLabel(const QString& sPath, float fWidth, float fHeight, const std::function<void(classAtomCol&)>& addObjects)
{
    return writeFile(
        sPath,
        [fWidth, fHeight](classLayout& layout) {
            // Sets one label and its size; margins, gaps and the rest stay as a new classLayout
            // has them.
            layout.SetNumAcross(1);
            layout.SetNumDown(1);
            layout.SetLabelWidth(fWidth);
            layout.SetLabelHeight(fHeight);
        },
        addObjects);
}
}
