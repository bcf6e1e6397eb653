#pragma once
// The ZPL II printer-language driver. A label prints natively (lines and
// boxes as ^GB fields, barcodes as the printer's own symbology commands,
// text, pictures and barcode captions rendered here and downloaded as ~DG
// graphics) or as one image of the sheet (print option 3). Every piece goes
// to the output channel with one Blurt; a file destination writes a line a
// piece.
//
// Field data goes through ^FH with _XX escapes for ^, ~, _ and control
// characters, so no value can end a field or start a command; object names
// in ^FX comments are cleaned the same way.

#include "printers/ThermalPrinterSettings.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IAtomDocument;
class INWOChannel;
class classAtom;
class classNWPPBagList;

class classZPL : public ThermalPrinterSettings {
public:
    classZPL();
    ~classZPL() override;
    classZPL(const classZPL&) = delete;
    classZPL& operator=(const classZPL&) = delete;

    // The number of live drivers (reported at shut-down).
    static int LiveCount();
    // Registers the driver for language 1.
    static void Register();

    static constexpr int16_t kClassID = 1;
    static QString sClassName() { return QStringLiteral("classZPL"); }

    // --- operation set ---
    int16_t nNWPClassID() const override { return kClassID; }
    void SavePtrRef(classPrinterMDI* pPrinter) override { m_owner = pPrinter; }
    int16_t StartDoc() override;
    int16_t DrawCustom(bool& bRetCustomLang, classAtomCol& objBeachPail, bool bFirstLabelInJob,
                       IProgressPrinting* clsPROGress) override;
    int16_t PrintJob_PageIsDone() override;
    int16_t NewPage() override;
    int16_t EndDoc(int16_t nBlanks) override;
    int16_t KillDoc() override;
    void PrintJob_End() override;
    bool bTextRender_At00() const override { return false; }
    QString sDisp_PrinterLoc() const override;

    // --- per-printer settings (the property bag, class 1): ThermalPrinterSettings' and its own vertical resolution ---
    int32_t lPrinterResV() const override;
    void SetPrinterResV(int32_t v);

    // --- page as the printer object sees it ---
    float fPageWidth() const override;
    float fPageHeight() const override;
    float fOffsetLeft() const override { return 0.0f; }
    float fOffsetTop() const override { return 0.0f; }
    int16_t nOrientation() const override { return 1; }

    // --- per-label settings (table classZPL of the label file) ---
    void DefaultSettings();
    QString sUSS() const { return m_sUSS; }
    // Longer texts keep their first kMaxUSS characters (the column's size).
    void SetUSS(const QString& s);
    int16_t nNWP_Opt() const { return m_nNWP_Opt; }
    void SetNWP_Opt(int16_t n);
    int16_t nOrient() const { return m_nOrient; }
    void SetOrient(int16_t n);
    bool IsDirty() const override { return m_bDirty; }
    void NLO_NewData() override;
    void NLO_OpenData(jet::Database& db) override;
    void NLO_SaveData(jet::Database& db) override;
    void NLO_EquateMeTo(const IThermalDriver& other) override;

    // --- texts and screens ---
    void ShowSetupScreen() override;
    QString sNWP_DispSettings() const override;
    QString GetSummary() const override { return {}; }
    void ShowAbout() const;
    static QString sPWidthTitle();
    static QString sPHeightTitle();

    static constexpr int kMaxUSS = 255;
    static QString DefaultUSS() { return QStringLiteral("^PRC^MD0^SZ2"); }
    // The bag the per-printer settings live in and a channel in place of the destination's
    // (benchmarks and tests capture the stream): the printer services'.

    // --- helpers (public for the tests) ---
    QString zpl_InchesToDots(double v) const;
    float zpl_Top(const classAtom& a) const;
    float zpl_Right(const classAtom& a) const;
    float zpl_Bottom(const classAtom& a) const;
    float zpl_Left(const classAtom& a) const;
    bool zpl_bIsHorizontal(const classAtom& a) const;
    bool zpl_bIsVertical(const classAtom& a) const;
    int16_t zpl_PrinterRotation(int16_t nRotation) const;
    static QString zpl_RotationLetter(int16_t nRotation);
    static QString zpl_YesNo(bool b) { return b ? QStringLiteral("Y") : QStringLiteral("N"); }

    // Graphics: a picture as ~DG rows (rotation 0 to 3 quarter turns).
    int16_t zpl_ScanNBlurt(int32_t n, const QImage& picBox, int16_t nRotation = 0);
    QString zpl_Compress(const QString& row);
    static QString zpl_RepeatCode(int n, QChar digit);

    // Barcode value maps.
    static QString zpl_Map39(const QString& value);
    static QString zpl_Map93(const QString& value);
    static QString zpl_MapMaxi(const QString& value, QString& sEscape);
    struct Extension {
        QString sMain, sExt;
        int nOffset = 0;   // modules from the main symbol's origin
        int nWidth = 4;    // modules
    };
    static Extension zpl_SplitExtension(int16_t nSym, const QString& value);

    // ^FH escapes: ^, ~, _ and control characters as _XX. bEscaped tells
    // whether anything was replaced (the field then needs ^FH).
    static QString zpl_Escape(const QString& value, bool& bEscaped);

    // The output channel of the current document (tests read it).
    INWOChannel* Pipe() const { return m_Pipe.get(); }
    // Where this driver's documents go instead of the printer's port: a caller that takes the
    // stream itself gives the channel each document opens (a null one fails the document).
    using ChannelSource = std::function<std::unique_ptr<INWOChannel>()>;
    void SendTo(ChannelSource source) { m_channelSource = std::move(source); }
    // The caption width recorded for an object (inches); -1 when none.
    float CaptionWidth(int32_t nAtomID) const { return m_colCaptionWidths.value(nAtomID, -1.0f); }
    QHash<int32_t, float>& CaptionWidths() { return m_colCaptionWidths; }

private:
    int16_t zpl_InitPipe(bool bAppend);
    int16_t zpl_CloseThePipe();
    int16_t zpl_Blanks(int16_t nCount);
    int16_t blurt(const QString& s);

    // Writers: 0 or the first failing status.
    int16_t zpl_AsLine(classAtom& a);
    int16_t zpl_AsRectangle(classAtom& a);
    int16_t zpl_DownloadText(classAtom& a);
    int16_t zpl_DownloadHRC(classAtom& a);
    int16_t zpl_DownloadPicture(classAtom& a);
    int16_t zpl_AsPicture(classAtom& a);
    int16_t zpl_SendAsImage();
    int16_t zpl_AsDevEzor(classAtom& a);
    // zpl_AsDevEzor's parts (classZPL_barcode.cpp). Each returns 0 or the failing status;
    // bReady is left False when there is nothing to send.
    struct BarcodeFields {
        QString field;          // ^FW ^FO ^BY and the symbology command
        QString data;           // the ^FD data
        QString addOnField;     // a UPC/EAN add-on's own field
        QString captionField;   // the caption graphic's field
        bool bReady = false;
    };
    int16_t zpl_UpcEanFields(classAtom& a, int16_t orient, BarcodeFields& f);
    int16_t zpl_BarcodeFields(classAtom& a, int16_t orient, BarcodeFields& f);
    QString zpl_ModuleField(const classAtom& a) const;
    int16_t zpl_SymbologyField(classAtom& a, const QString& value, bool above, BarcodeFields& f);
    static QString zpl_CodabarStartStop(const classAtom& a);
    QString zpl_Code128Data(const QString& value) const;
    int16_t zpl_MaxiCodeField(classAtom& a, const QString& value, BarcodeFields& f);
    // Warns once per job of objects the printer cannot draw natively.
    void nativeWarnings(const QList<classAtom*>& atoms);

    float penInches(const classAtom& a) const;
    float stockHeight() const;
    float labelLeft() const;
    float labelTop() const;
    int16_t copies() const;
    // The program's bag; none raises error 91.
    classNWPPBagList* bag() const override;
    void trace(const QString& s) const;

    std::unique_ptr<INWOChannel> m_Pipe;
    ChannelSource m_channelSource;
    bool m_bDirty = false;
    QString m_sLastRow;
    QHash<int32_t, float> m_colCaptionWidths;
    QString m_sUSS;
    int16_t m_nNWP_Opt = 2;
    int16_t m_nOrient = 1;
    // A document of the current job was started: the next one appends to its file.
    bool m_bJobStarted = false;
    // Labels of the job written natively (the warning shows on the first).
    int32_t m_nLabelsSoFar = 0;
    // The resolution and stock height of the open document, read once at StartDoc.
    int32_t m_lDocResH = 0;
    float m_fDocStockHeight = 0;
    // The label being written (MaxiCode reads its carrier fields from it).
    IAtomDocument* m_pBucket = nullptr;
    // Ignore To All was the answer to a drawing error of this job.
    bool m_bIgnoreAllDrawErrors = false;
};
