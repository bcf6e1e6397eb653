#pragma once
// What the label wizard reads of the current document and the commands it runs on it. The
// program's implementation works through the current-document references and the shared
// commands of the document window (app/LabelWizardDocument); tests give their own.

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class AtomRow;
class IProgressPrinting;

// One object of the document as the object pages show it. The handle is the object itself,
// so a row acts on its own object even when the object number was reused meanwhile.
struct WizardObject {
    std::weak_ptr<AtomRow> handle;
    int16_t nType = 0;  // 5 text, 6 bar code; 1 to 4 and 7 the graphics kinds
    bool bOldestAncestor = true;
    bool bSelected = false;
    QString sName;
    int16_t nSVType = 0;
    QString sSValue;
    QString sTableDotField;
};

struct WizardLayoutInfo {
    QString sFamily;
    QString sType;
    QString sDesc;
    int16_t nAcross = 1;
    int16_t nDown = 1;
    float fLabelWidth = 0;  // inches
};

// Where the main window and the document window are, in pixels: the main window's frame and
// client area, and the document window's frame (its top-left corner in the main window's
// coordinates) and client area.
struct WizardWindowPlaces {
    QRect mainOuter;
    QRect mainClient;
    QRect childOuter;
    QRect childClient;
};

class ILabelWizardDocument {
public:
    virtual ~ILabelWizardDocument() = default;

    // ---- what the pages read ----
    virtual QString LabFN() const = 0;
    // The document's objects in list (drawing) order.
    virtual QList<WizardObject> Objects() const = 0;
    virtual WizardLayoutInfo Layout() const = 0;
    virtual QString PrinterName() const = 0;
    // The data source: silent validation, type name, file or connection, tables.
    virtual bool EdsIfGoodToGo() = 0;
    virtual QString EdsTypeName() const = 0;
    virtual QString EdsPrettyName() const = 0;
    virtual QString EdsTablesSummary() const = 0;
    virtual bool EdsIsODBC() const = 0;
    virtual bool EdsIsQuickBook() const = 0;

    // ---- what the wizard does to the document ----
    virtual void UndoClear() = 0;
    // Opens the data source when it is configured and not open.
    virtual void PrepareDataSource() = 0;
    // Deselects every object and redraws.
    virtual void UnSelectAll() = 0;
    // Deletes that object alone (nothing when it is gone).
    virtual void DeleteObject(const WizardObject& obj) = 0;
    // A new object of kind 5 or 6, selected alone, at the standard place.
    virtual void InsertNewObject(int16_t nType) = 0;
    // The selected object moved below the others (or by the paste cascade) and redrawn.
    virtual void RepositionAndRedraw(const WizardObject& obj) = 0;
    // The object's Source dialog, without its Apply button.
    virtual void ShowSrcForm(const WizardObject& obj) = 0;
    // The example browser in wizard mode: 1 when nothing was read.
    virtual int32_t ShowExamples() = 0;
    // Page Setup on its layout page.
    virtual void PageSetup() = 0;
    // The External Data Source Wizard.
    virtual void DataSourceWizard() = 0;
    // The records of the data source in the record grid.
    virtual void ViewData() = 0;
    // Saves under the document's name (asked when it has none); True when written.
    virtual bool SaveTheFile() = 0;
    // Print (the Print dialog shown) and Print Preview, reporting to the progress object.
    virtual void FilePrint(IProgressPrinting& progress) = 0;
    virtual void FilePrintPreview(IProgressPrinting& progress) = 0;

    // ---- the document window ----
    // The picture of the document window's drawing surface; nullopt when the document has no
    // window.
    virtual std::optional<QImage> SurfacePicture() const { return std::nullopt; }
    // Where the windows are, for the tips window to stand beside the label; nullopt when the
    // document has no window.
    virtual std::optional<WizardWindowPlaces> WindowPlaces() const { return std::nullopt; }
};
