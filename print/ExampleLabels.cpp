/*
 * Produces the example label files, a thumbnail picture for each and a metadata text that
 * describes them, and can also reopen a label file to check or draw it. WriteAll goes through the
 * list in All, picks a builder by file name, writes the label through DemoLabel and reads it back
 * from disk for the thumbnail, so a file that does not open is noticed at once. Reading uses a
 * ScratchDocument, which holds a complete document outside any window. Errors travel as texts, and
 * an empty one means success.
 */
#include "print/ExampleLabels.h"

#include "core/AtomSymbology.h"
#include "core/classUnits.h"
#include "model/UnitsTableOwner.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/Codec1252.h"
#include "platform/DeviceContext.h"
#include "platform/Folders.h"
#include "print/DemoLabel.h"
#include "print/PrintingSetup.h"
#include "print/classLayout.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <memory>

namespace ExampleLabels {
namespace {
// Program symbology numbers.
using AtomSym::kCode39, AtomSym::kCode128, AtomSym::kEan13, AtomSym::kPdf417, AtomSym::kDataMatrix, AtomSym::kItf14;

// An unknown member name changes nothing and reports nothing, so the names passed in must match
// the object's members exactly.
void set(classAtom& a, const char* member, const QString& value)
{
    if (const AtomMemberInfo* m = classAtom::FindMember(member))
        a.StoreMemberText(*m, value);
}

// An object inserted as the user inserts one: named by the program (Text1, Text2, ...).
classAtom* add(classAtomCol& b, int16_t kind, float l, float t, float r, float bottom)
{
    // Naming needs the list to be registered as a document. DemoLabel does that around the
    // callbacks in which the builders below call this.
    return b.AddNewAtom_InitPlacement(kind, l, t, r, bottom);
}

// Returns the new object so that a caller can go on to change it. The date and serial texts pass
// an empty string here and then switch to a source that supplies the content.
classAtom* text(classAtomCol& b, float l, float t, float r, float bottom, const QString& s, int size, bool bold = false)
{
    classAtom* a = add(b, AtomKind::Text, l, t, r, bottom);
    set(*a, "m_nFontSize", QString::number(size));
    // Member values are stored as text, and -1 is VB's True.
    if (bold)
        set(*a, "m_bFontBold", QStringLiteral("-1"));
    a->SetSValue(s, false, false);
    return a;
}

classAtom* barcode(classAtomCol& b, float l, float t, float r, float bottom, int sym, const QString& s)
{
    classAtom* a = add(b, AtomKind::Devezor, l, t, r, bottom);
    a->SetBcSym(int16_t(sym));
    // An empty text leaves the value alone, for a barcode that gets its content from a serial
    // number afterwards.
    if (!s.isEmpty())
        a->SetSValue(s, false, false);
    return a;
}

// The name the picture example's logo is stored under: the label keeps the picture itself, so
// no folder of the machine that built it goes with it.
const QString kLogoName = QStringLiteral("Logo.png");

// A small logo for the picture example: drawn here, embedded in the label file.
QString writeLogo()
{
    QImage logo(160, 160, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background has to be filled before anything is
    // drawn.
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x5f, 0xa8));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(10, 10, 140, 140));
    p.setBrush(Qt::white);
    // The outline runs down to the tip at (80, 115) and back up through the notch at (80, 85),
    // which leaves a white V on the blue disc.
    p.drawPolygon(QPolygonF({QPointF(50, 45), QPointF(80, 115), QPointF(110, 45), QPointF(95, 45), QPointF(80, 85),
                             QPointF(65, 45)}));
    // Painting has to end before the image is saved.
    p.end();
    // The file is temporary and belongs to the caller; WriteAll removes it once the labels are
    // written.
    const QString path = Folders::TempFileName(QStringLiteral("vtb"), QStringLiteral(".png"));
    logo.save(path, "PNG");
    return path;
}

// Measures are inches on a 4 x 3 label. The barcode and the date get their content from a source,
// while the other texts are fixed, with CR LF between their lines.
QString shipping(const QString& path)
{
    return DemoLabel::WriteLabel(path, 4.0f, 3.0f, [](classAtomCol& b) {
        add(b, AtomKind::Rectangle, 0.05f, 0.05f, 3.95f, 2.95f);
        text(b, 0.2f, 0.15f, 1.6f, 0.4f, QStringLiteral("FROM:"), 9, true);
        text(b, 0.2f, 0.4f, 2.4f, 0.85f, QStringLiteral("Pellucor Warehouse\r\n12 Dock Road, Springfield"), 8);
        auto date = text(b, 2.5f, 0.15f, 3.85f, 0.4f, QString(), 8);
        date->SetSVType(AtomSource::DateTime);
        add(b, AtomKind::Line, 0.05f, 0.95f, 3.95f, 0.95f);
        text(b, 0.2f, 1.05f, 1.6f, 1.3f, QStringLiteral("SHIP TO:"), 9, true);
        text(b, 0.4f, 1.3f, 3.8f, 1.8f, QStringLiteral("Ada Lovelace\r\n1 Analytical Way, London"), 10);
        auto code = barcode(b, 0.3f, 1.95f, 3.7f, 2.85f, kCode128, QString());
        code->SetSVType(AtomSource::SerialNumeric);
        code->SetSerialNumericParms(0, 1, 4000001, false, 1, QString(), false, QString(), false);
    });
}

QString assetTags(const QString& path)
{
    return DemoLabel::WriteOnDemoSheet(path, QStringLiteral("Asset tags"), [](classAtomCol& b) {
        text(b, 0.1f, 0.08f, 1.7f, 0.3f, QStringLiteral("PROPERTY OF PELLUCOR"), 7, true);
        auto tag = text(b, 0.1f, 0.35f, 1.7f, 0.6f, QString(), 12, true);
        // The letters run from AA to ZZ, starting at AA. The Data Matrix symbol beside them has a
        // fixed text and does not follow this serial.
        tag->SetSVType(AtomSource::SerialAlpha);
        tag->SetSerialAlphaParms(0, QStringLiteral("AA"), QStringLiteral("ZZ"), QStringLiteral("AA"), 1, false, 1,
                                 false, false);
        barcode(b, 1.8f, 0.1f, 2.55f, 0.9f, kDataMatrix, QStringLiteral("ASSET-0001"));
        add(b, AtomKind::Line, 0.1f, 0.7f, 1.7f, 0.7f);
        text(b, 0.1f, 0.72f, 1.7f, 0.92f, QStringLiteral("Call 555-0100 if found"), 6);
    });
}

// The EAN-13 value is given as 12 digits, without the check digit. By the standard's weights these
// digits sum to 17 + 3 * 22 = 83, which makes the check digit 7.
QString product(const QString& path, const QString& logo)
{
    return DemoLabel::WriteLabel(path, 3.0f, 2.0f, [&logo](classAtomCol& b) {
        add(b, AtomKind::Ellipse, 0.05f, 0.05f, 2.95f, 0.75f);
        text(b, 0.9f, 0.2f, 2.6f, 0.55f, QStringLiteral("Veltrane Coffee"), 12, true);
        classAtom* picture = add(b, AtomKind::Picture, 0.25f, 0.12f, 0.8f, 0.67f);
        // The picture is loaded from the temporary file first and its stored name replaced
        // afterwards, so the label shows kLogoName and not a path that is about to be deleted.
        picture->PicFileNameUpdate(logo, true);
        set(*picture, "m_sPicFileName", kLogoName);
        text(b, 0.2f, 0.85f, 2.8f, 1.05f, QStringLiteral("Whole beans, 500 g"), 9);
        // At 80 % the symbol with its digits stays above the label's bottom edge.
        set(*barcode(b, 0.4f, 1.1f, 2.6f, 1.95f, kEan13, QStringLiteral("590123412345")), "m_fBcBarWidth_Percent",
            QStringLiteral("80"));
    });
}

QString badge(const QString& path)
{
    return DemoLabel::WriteLabel(path, 3.5f, 3.0f, [](classAtomCol& b) {
        add(b, AtomKind::Rectangle, 0.05f, 0.05f, 3.45f, 2.95f);
        // The box is 0.8 inch in both directions, which makes the ellipse a circle.
        add(b, AtomKind::Ellipse, 0.2f, 0.2f, 1.0f, 1.0f);
        text(b, 1.2f, 0.25f, 3.3f, 0.6f, QStringLiteral("VISITOR"), 16, true);
        text(b, 1.2f, 0.65f, 3.3f, 0.95f, QStringLiteral("Name: ____________"), 9);
        barcode(b, 0.3f, 1.15f, 3.2f, 2.8f, kPdf417, QStringLiteral("VISITOR PASS 2026 GATE B"));
    });
}

QString cartons(const QString& path)
{
    return DemoLabel::WriteLabel(path, 4.0f, 2.0f, [](classAtomCol& b) {
        text(b, 0.15f, 0.1f, 2.0f, 0.35f, QStringLiteral("CARTON"), 11, true);
        auto date = text(b, 2.1f, 0.1f, 3.9f, 0.35f, QString(), 8);
        date->SetSVType(AtomSource::DateTime);
        barcode(b, 0.15f, 0.4f, 3.85f, 1.1f, kCode39, QStringLiteral("LOT-42"));
        // These are 13 digits, one short of the 14 in the symbol's name. The last is the check
        // digit, by the standard 3 * 25 + 22 = 97, so 3.
        barcode(b, 0.15f, 1.15f, 3.85f, 1.95f, kItf14, QStringLiteral("1540014128876"));
    });
}

// Names and descriptions are put between quotation marks without escaping, so the entries in All
// must not contain any. The lines end in CR LF.
QString metadataText()
{
    QString s = QStringLiteral("REM Example label files: one record each, closed by <ENDROW>.\r\n"
                               "REM METADATA=file|uses a data source|uses QuickBooks\r\n\r\n");
    for (const Example& e : All())
        s += QStringLiteral("METADATA=\"") + e.fileName + QStringLiteral("\"|FALSE|FALSE\r\nID_Description=\"") +
             e.description + QStringLiteral("\"\r\n<ENDROW>\r\n\r\n");
    return s;
}
}

// Built at the first call and kept until the program ends, so the reference stays valid. A new
// entry also needs a branch in WriteAll, where a name that matches none is built as the carton
// label, and a name with a four-character ending such as ".lab".
const QList<Example>& All()
{
    static const QList<Example> examples = {
        {QStringLiteral("Shipping.lab"),
         QStringLiteral("A 4 x 3 inch shipping label: sender and receiver, the date it prints, and a Code 128 "
                        "tracking number counting up from 4000001.")},
        {QStringLiteral("AssetTags.lab"),
         QStringLiteral("Asset tags, 30 to a Letter sheet: a lettered serial number (AA, AB, ...) beside a Data "
                        "Matrix symbol.")},
        {QStringLiteral("Product.lab"),
         QStringLiteral("A product label with an embedded logo picture, an ellipse and an EAN-13 barcode.")},
        {QStringLiteral("VisitorBadge.lab"),
         QStringLiteral("A visitor badge with a frame, a circle for a photo and a PDF417 symbol.")},
        {QStringLiteral("Cartons.lab"),
         QStringLiteral("A carton label: the print date, a Code 39 lot number and an ITF-14 case code.")},
    };
    return examples;
}

QString WriteAll(const QString& sFolder)
{
    // Also succeeds when the folder is already there, so the examples can be written again over an
    // earlier set.
    if (!QDir().mkpath(sFolder))
        return QStringLiteral("cannot make the folder ") + sFolder;
    const QString logo = writeLogo();
    for (const Example& e : All()) {
        const QString path = sFolder + u'/' + e.fileName;
        // An earlier file is cleared away first; that there may be none is no error, so the result
        // is not looked at.
        QFile::remove(path);
        QString error;
        if (e.fileName == QLatin1String("Shipping.lab"))
            error = shipping(path);
        else if (e.fileName == QLatin1String("AssetTags.lab"))
            error = assetTags(path);
        else if (e.fileName == QLatin1String("Product.lab"))
            error = product(path, logo);
        else if (e.fileName == QLatin1String("VisitorBadge.lab"))
            error = badge(path);
        else
            error = cartons(path);
        // The first failure ends the run and names the file it came from; examples written before
        // it stay in the folder.
        if (!error.isEmpty())
            return e.fileName + QStringLiteral(": ") + error;
        QImage thumb;
        // Reads the file just written instead of reusing the objects in memory. At 96 dpi the 4 x
        // 3 inch shipping label gives a picture of 384 x 288 pixels.
        error = DrawLabelFile(path, 96, thumb);
        if (!error.isEmpty())
            return e.fileName + QStringLiteral(": ") + error;
        // Cuts the four characters of ".lab": Shipping.lab becomes Shipping_thumbnail.jpg.
        const QString thumbPath = sFolder + u'/' + e.fileName.left(e.fileName.size() - 4) + QStringLiteral("_thumbnail.jpg");
        if (!thumb.save(thumbPath, "JPG", 90))
            return QStringLiteral("cannot write ") + thumbPath;
    }
    // The product label carries the picture itself, so the file is no longer needed after the
    // loop.
    QFile::remove(logo);
    QFile meta(sFolder + QStringLiteral("/ExampleLabelsMetadata.idm"));
    // Written last, after every label and thumbnail has succeeded. The text is stored in Windows
    // code page 1252, and a negative count from write means failure.
    if (!meta.open(QIODevice::WriteOnly | QIODevice::Truncate) || meta.write(Codec1252::Encode(metadataText())) < 0)
        return meta.errorString();
    return {};
}

namespace {
// A label file read into a document of its own, outside any window.
struct ScratchDocument {
    classLabel label;
    classAtomCol bucket;
    classLayout layout;
    classUnits units;
    // Refers to units and therefore has to be declared after it, since members are initialised in
    // the order of declaration.
    UnitsTableOwner unitsOwner{units};
    std::unique_ptr<LabelTableOwner> printerOwner = PrintingSetup::MakePdfPrinterOwner();

    QString read(const QString& sPath)
    {
        // The tables are attached before OpenFile, which reads the file's content into them.
        label.Owners().Set(LabelTableSlot::Objects, &bucket);
        label.Owners().Set(LabelTableSlot::Layout, &layout);
        label.Owners().Set(LabelTableSlot::Units, &unitsOwner);
        label.Owners().Set(LabelTableSlot::Printer, printerOwner.get());
        label.LabFN = sPath;
        // Any result other than kOpenOk becomes the same text; the particular reason is not passed
        // on.
        if (label.OpenFile(false, false) != classLabel::kOpenOk)
            return QStringLiteral("the label file did not open");
        return {};
    }
};
}

// The document is read and thrown away at once; what counts is whether it opened. An empty text
// means it did.
QString CheckLabelFile(const QString& sPath)
{
    ScratchDocument doc;
    return doc.read(sPath);
}

QString DrawLabelFile(const QString& sPath, int dpi, QImage& out)
{
    ScratchDocument doc;
    // Errors up to the size check return before out is assigned, so the caller's image stays as it
    // was.
    if (QString error = doc.read(sPath); !error.isEmpty())
        return error;
    const double w = doc.layout.GetLabelWidth(), h = doc.layout.GetLabelHeight();
    if (w <= 0 || h <= 0)
        return QStringLiteral("the label has no size");
    // Adding 0.5 before the cut rounds to the nearest pixel: 2.625 inches at 100 dpi is 262.5 and
    // gives 263.
    out = QImage(int(w * dpi + 0.5), int(h * dpi + 0.5), QImage::Format_RGB32);
    out.fill(Qt::white);
    DeviceContext dc(&out, dpi, dpi);
    dc.SetScaleMode(Gdi::vbInches);
    bool bIgnoreAll = true;
    // Objects that are not to be printed are left out, so the picture shows what a print would.
    // The others are drawn in list order, later ones over earlier ones.
    for (classAtom* a : doc.bucket.Atoms())
        if (a->IsToBePrinted())
            a->DrawMe(dc, AtomTarget::Preview, int16_t(dpi), int16_t(dpi), 100, bIgnoreAll);
    QPainter p(&out);
    p.setPen(QColor(160, 160, 160));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
    // reduced by 1 to keep the right and bottom lines inside the image.
    p.drawRect(out.rect().adjusted(0, 0, -1, -1));
    return {};
}
}
