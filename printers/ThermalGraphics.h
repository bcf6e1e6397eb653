#pragma once
// What the EPL2 and KRX drivers share about graphics stored in the printer:
// the list of graphics believed stored, the drawn sizes of barcode captions,
// the caption test, text and pictures turned into one-bit PCX data at the
// printer's resolution, and the printer's own error-code list.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class classAtom;
class classLTMgr;
class INWOChannel;

namespace ThermalGraphics {

// Names of the graphics downloaded in the current document, in order (a
// name may repeat: only its presence counts).
class StoredGraphics {
public:
    void Clear() { m_names.clear(); }
    void Add(const QString& sName) { m_names << sName; }
    // Exact, case counts.
    bool IsStored(const QString& sName) const { return m_names.contains(sName); }
    int Count() const { return int(m_names.size()); }

private:
    QStringList m_names;
};

// The barcode shows a caption (its caption alignment is not 0).
bool BcShowsCaption(const classAtom& atom);
// The quiet zone (inches) before a barcode's first bar: 0.13 for the UPC
// family, none for PDF417, MaxiCode and Micro PDF, else ten bar widths.
float QuietZone(const classAtom& atom);
// The add-on digits (2 or 5, else 0) of a UPC/EAN value by its length: two
// and five are the lengths with those add-ons.
int UpcAddOn(qsizetype nLen, qsizetype nTwo, qsizetype nFive);
// A barcode among the objects for which needsImage holds (a symbology the
// printer has no command for): the label then prints as one image.
bool AnyBarcode(const QList<classAtom*>& atoms, bool (*needsImage)(const classAtom&));

// A one-bit PCX picture with its drawn size in inches.
struct PcxGraphic {
    QByteArray bytes;
    float fWidth = 0;    // inches, as the bitmap is (the rasteriser's real width)
    float fHeight = 0;
};

// The trace lines of the steps that turn a text, a picture or a sheet into
// PCX bytes, each written whole while tracing is on (an empty one is not
// written); a failure's line is followed by the error number.
struct PcxSteps {
    QString sRender, sRenderFailed;   // the rasteriser draws the text
    QString sSave;                    // the drawn bitmap is taken from the surface
    QString sClean;                   // the rasteriser's surface is put back
    QString sLoad, sLoadFailed;       // the bitmap (or picture) becomes the working picture
    QString sRotateFailed;
    QString sPcx, sPcxFailed;         // the working picture is written as PCX
};

// Renders a text object's value (nGimmeType 2) or a barcode's caption (1) at
// lResolution dots per inch, turned by the object's rotation. 0 with the
// picture, or the failing step's error number (traced under sCaller).
int16_t RenderText(classAtom& atom, int32_t lResolution, int16_t nGimmeType, PcxGraphic& out, const QString& sCaller);
int16_t RenderText(classAtom& atom, int32_t lResolution, int16_t nGimmeType, PcxGraphic& out, const PcxSteps& steps);
// A picture object's picture at lResolution, turned and sized as it draws,
// halftoned, as PCX (empty when the object has no picture file). 0 or the
// failing step's error number.
int16_t RenderPicture(classAtom& atom, int32_t lResolution, PcxGraphic& out, const QString& sCaller);
int16_t RenderPicture(classAtom& atom, int32_t lResolution, PcxGraphic& out, const PcxSteps& steps);
// The picture pool the drivers load pictures through (the program's, else one of their own).
classLTMgr& PicturePool();

// The sheet the print job drew (the page bitmap) as one-bit PCX at lResolution,
// turned a quarter for a landscape label. 0 or the failing step's error number.
int16_t PagePcx(bool bLandscape, int32_t lResolution, QByteArray& out, const QString& sCaller);
int16_t PagePcx(bool bLandscape, int32_t lResolution, QByteArray& out, const PcxSteps& steps);

// Writes bytes through the channel's chunk copy (as a file's contents would go).
int16_t SendBytes(INWOChannel& pipe, const QByteArray& bytes);

// The printer's error codes ERR01 to ERR51 under a heading with the language name.
QString ErrorDescriptions(const QString& sLangName);

// The outcome of a native-job check: 1 when an entry aborts the label, else
// 0. On the document's first label (lLabelCount 0), when there are entries,
// one box shows "Warning", a line end and sEntries under the title
// "<product> Print Job Aborted|Warning - '<printer>'".
int16_t PreCheckReport(const QString& sEntries, bool bAbort, bool bAny, int32_t lLabelCount,
                       const QString& sPrinterName, const QString& sTracePrefix);
}
