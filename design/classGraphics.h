#pragma once
// Exporting the selected barcode object as an image file: the drawing library measures the
// symbol, the export dialog asks for the file and the resolution, and the symbol is drawn
// again at that resolution into an 8-bit image with a white margin of 0.1 inch, saved as
// BMP, JPG, PNG, TIF (Qt's image writers) or EPS and WMF (writers of our own), by the
// file's extension.

#include "model/AtomBarRecords.h"

#include <QImage>
#include <QString>
#include <cstdint>

class classAtom;
class DeviceContext;

// What the export dialog shows and what the user chose in it.
struct ExportImageRequest {
    QString sSymbology;
    QString sValue;
    QString sFileName;     // offered file name (folder and name)
    QString sInitDir;      // the folder of the last export ("" when none)
};
struct ExportImageChoice {
    QString sPath;
    int32_t nResX = 300;   // dots per inch
    int32_t nResY = 300;
};

// The export dialog (frmSaveAsGraphic in the program, a script in tests).
class IExportImageDialog {
public:
    virtual ~IExportImageDialog() = default;
    // Shows the dialog; False when the user cancelled it.
    virtual bool Run(const ExportImageRequest& request, ExportImageChoice& choice) = 0;
    // A message about the chosen file (OK only, titled with the program title).
    virtual void Message(const QString& sText) = 0;
};

class classGraphics {
public:
    // Format codes of the file types.
    static constexpr int16_t kBmp = 6, kJpg = 10, kPng = 75, kEps = 16, kTif = 3, kWmf = 15;

    // The whole export of the selected barcode, dialog included; always 0.
    int16_t SaveDevezor(IExportImageDialog& dialog);
    // Fills the records from a barcode and measures the symbol; 0, or the error shown.
    int16_t Prepare(classAtom& atom);
    // Draws the measured symbol at x by y dots per inch and saves it; 0, or the draw's status,
    // or 1 when the file could not be written (nothing is left behind on a failure).
    int16_t SaveToFile(const QString& sPath, int32_t x, int32_t y);
    // The image SaveToFile writes (null on a failed draw, with nStatus set).
    QImage Render(int32_t x, int32_t y, int32_t& nStatus);
    // Sets the format from the extension (without case); False for any other.
    bool fnbFormatFromExtension(const QString& sPath);
    int16_t Format() const { return m_nFormat; }
    const AtomBarRecords& Records() const { return m_rec; }

    // The text after the last "."; the whole text without one.
    static QString fnGetExtension(const QString& sText);
    // The text without \ / : * ? < > , | and ".".
    static QString fnStripFileNameChars(const QString& sText);
    // The offered name: label file name without folder and ".lab", "_", the object's (or its
    // substring parent's) name; a never-saved label offers the object's name alone.
    static QString DefaultFileName(const QString& sLabFN, const QString& sParentName, const QString& sObjectName);
    // Image size for a symbol measured in thousandths of an inch: the symbol and 0.1 inch on
    // each side.
    static QSize ImageSize(float fWidthMils, float fHeightMils, int32_t x, int32_t y);

    // The small writers of our own: an 8-bit image as Encapsulated PostScript and as a
    // placeable Windows metafile; False when the file could not be written.
    static bool WriteEps(const QImage& image, const QString& sPath);
    static bool WriteWmf(const QImage& image, const QString& sPath);

private:
    int32_t draw(DeviceContext& dc, int32_t x, int32_t y);

    AtomBarRecords m_rec;
    classAtom* m_atom = nullptr;
    int16_t m_nFormat = kBmp;
    int16_t m_nQuality = 3;
};
