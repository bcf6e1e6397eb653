#pragma once
// The printer of a label document: which printer prints it (an office
// printer, a CUPS queue, or one of the program's own thermal printers), the
// page settings chosen for it, what the printer can do, and the operations
// of a print job. Settings travel between instances by copying
// (EquateMeTo): a document copies the catalogue's object of its printer.
//
// Printer kinds (nPType): 1 office printer, 2 thermal printer driven by the
// program's own drivers, 3 placeholder (no printer), 4 office printer that
// takes raw jobs, mapped to a printer language; 0 not yet set. Kinds 2 and
// 4 are non-office printers (bIsNonWin) and defer many values to the driver
// of their language (one driver per language is owned by the object).
//
// Office printers draw through the current PrinterDevice into a PDF job;
// thermal printers that print as one image draw on the PageBitmap.

#include "model/LabelTableOwner.h"
#include "print/IPrintJob.h"
#include "print/PrintServices.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class AtomRow;
class DeviceContext;
class IProgressPrinting;
class IThermalDriver;
class classAtomCol;
class QImage;
class QObject;
struct LayoutPrinterPage;
namespace jet {
class Database;
}

// Printer kinds.
inline constexpr int16_t kPRN_None = 0;
inline constexpr int16_t kPRN_Win = 1;
inline constexpr int16_t kPRN_NWP = 2;
inline constexpr int16_t kPRN_Placeholder = 3;
inline constexpr int16_t kPRN_GenericText = 4;
// The user-defined paper size.
inline constexpr int16_t kPaperUser = 256;
// Status of a job whose office printer is not installed.
inline constexpr int16_t kPrinterNotInstalled = 555;

// What every object of a page is drawn with (the page canvas).
struct PageCanvas {
    DeviceContext* dc = nullptr;    // the printer's page or the page bitmap
    bool bIsBitmap = false;         // the thermal page bitmap
    int16_t nResScreen = 96;        // dots per inch of the document window's surface
    int16_t nResPrinter = 0;        // the printer's horizontal resolution
    int16_t nMagnification = 100;   // per cent
};

// Program-wide options the printer objects read (set at start-up from the
// settings; tests set them directly).
struct PrinterAppOptions {
    bool bPtrOneCopy = false;         // lPrintCopies reads 1 (unless PrintServices::OneCopySource answers)
    bool bEndDocVsNewPage = false;    // a page turn ends the document
    bool bOpenWithDefPtr = false;     // labels open with the default printer
    bool bRespectMaxCopies = false;   // an office printer's copies limit is respected
};

class classPrinterMDI : public IPrintJob {
public:
    classPrinterMDI();
    ~classPrinterMDI() override;
    classPrinterMDI(const classPrinterMDI&) = delete;
    classPrinterMDI& operator=(const classPrinterMDI&) = delete;

    // The number of live printer objects (reported at shut-down).
    static int LiveCount();
    static PrinterAppOptions& AppOptions();

    // --- settings (a change marks the object changed) ---
    void Setup(const QString& sName, const QString& sLoc);
    QString sPrinterName() const override { return m_sPrinterName; }
    void SetPrinterName(const QString& s);
    QString sPrinterLoc() const { return m_sPrinterLoc; }
    void SetPrinterLoc(const QString& s);
    int16_t nPType() const { return m_nPType; }
    void SetPType(int16_t n);
    int16_t nUserAuto() const { return m_nUserAuto; }
    void SetUserAuto(int16_t n);
    int16_t nPaperSource() const { return m_nPaperSource; }
    void SetPaperSource(int16_t n);
    int16_t nPaperSize() const { return m_nPaperSize; }
    void SetnPaperSize(int16_t n);
    bool bPOSize() const { return m_bPOSize; }
    void SetPOSize(bool b);
    bool bPOSource() const { return m_bPOSource; }
    void SetPOSource(bool b);
    bool bPOOrient() const { return m_bPOOrient; }
    void SetPOOrient(bool b);

    // --- values that only store ---
    int16_t nNWBlankCounter() const { return m_nNWBlankCounter; }
    void SetNWBlankCounter(int16_t n) { m_nNWBlankCounter = n; }
    int16_t nLblCopies() const { return m_nLblCopies; }
    // The offset of the label being drawn on the sheet (inches).
    float fLabelLeft() const { return m_fLabelLeft; }
    float fLabelTop() const { return m_fLabelTop; }
    void SetLblCopies(int16_t n) { m_nLblCopies = n; }
    int16_t nNWPClassID() const { return m_nNWPClassID; }
    void SetNWPClassID(int16_t n) { m_nNWPClassID = n; }

    // --- values that defer to the selected driver (EMT_: the stored value) ---
    int32_t EMT_lPrinterResH() const { return m_lPrinterResH; }
    int32_t lPrinterResH() const;
    void SetPrinterResH(int32_t v) { m_lPrinterResH = v; }
    int32_t EMT_lPrinterResV() const { return m_lPrinterResV; }
    int32_t lPrinterResV() const;
    void SetPrinterResV(int32_t v) { m_lPrinterResV = v; }
    int32_t EMT_lPrintCopies() const { return m_lPrintCopies; }
    int32_t lPrintCopies() const override;
    void SetPrintCopies(int32_t v) { m_lPrintCopies = v; }
    float EMT_fPageWidth() const { return m_fPageWidth; }
    float fPageWidth() const;
    void SetPageWidth(float v) { m_fPageWidth = v; }
    float EMT_fPageHeight() const { return m_fPageHeight; }
    float fPageHeight() const;
    void SetPageHeight(float v) { m_fPageHeight = v; }
    float EMT_fPrinterWidth() const { return m_fPrinterWidth; }
    float fPrinterWidth() const;
    void SetPrinterWidth(float v) { m_fPrinterWidth = v; }
    float EMT_fPrinterHeight() const { return m_fPrinterHeight; }
    float fPrinterHeight() const;
    void SetPrinterHeight(float v) { m_fPrinterHeight = v; }
    float EMT_fOffsetLeft() const { return m_fOffsetLeft; }
    float fOffsetLeft() const;
    void SetOffsetLeft(float v) { m_fOffsetLeft = v; }
    float EMT_fOffsetTop() const { return m_fOffsetTop; }
    float fOffsetTop() const;
    void SetOffsetTop(float v) { m_fOffsetTop = v; }
    int16_t EMT_nOrientation() const { return m_nOrientation; }
    int16_t nOrientation() const;
    void SetOrientation(int16_t n);   // marks changed when different
    float EMT_fUserWidth() const { return m_fUserWidth; }
    float fUserWidth() const;
    void SetUserWidth(float v);       // marks changed when different
    float EMT_fUserHeight() const { return m_fUserHeight; }
    float fUserHeight() const;
    void SetUserHeight(float v);      // marks changed when different

    // --- page size ---
    // The page size in inches; computed from the current layout when 0.
    float GetPaperWidth() const;
    float GetPaperHeight() const;
    void SetPaperSize(int16_t nPaperNum);
    // The layout the paper-size fallback reads (the print services').
    using LayoutMetrics = PrinterLayoutMetrics;

    bool bIsNonWin() const;
    void EquateMeTo(const classPrinterMDI& oSource);
    bool IsDirty() const;
    // The document now prints on another printer than the one it was saved with.
    void MarkChanged() { m_bDirty = true; }
    // Takes every setting of an edited copy (Page Setup's OK): changed when it was, when the
    // copy's thermal settings were changed, or when a value the label file stores differs
    // (another printer included); opening and confirming the dialog alone changes nothing.
    void TakeEdited(const classPrinterMDI& edited);
    QString GetSummary() const;

    // --- fonts ---
    int16_t GetFontCount() const;
    QString GetAFont(const QVariant& vTarget) const;
    bool IsValidFont(const QString& sString) const override;
    bool CheckValidFont(const QString& sFont) const;

    // --- label file (table PrintInfo) ---
    void NewData();
    void OpenData(jet::Database& dbobj);
    // "name, location" of the printer the label file named when it was missing as a print from
    // the command line opened it (nobody chose another); empty otherwise.
    const QString& MissingPrinter() const { return m_sMissingPrinter; }
    // Writes the table; the changed flag is cleared by SavedOK once the
    // saved file is in place (a failed save leaves the document changed).
    void SaveData(jet::Database& dbobj, bool blnSaveAsExampleTemplate);
    void SavedOK() { m_bDirty = false; }
    static void CreatePrintInfoTable(jet::Database& dbobj);

    // --- office printer selection ---
    // Makes the office printer of the name and port (empty: the object's own;
    // for a non-office kind, the raw office printer on that port) the current
    // PrinterDevice. nReturnedError is written only when it is not found: 1
    // when bErrorWhenNotFound (no message), else 555 after telling the user
    // and rebuilding the catalogue.
    void SetWinPrinter(const QString& sName, const QString& sLoc, bool bErrorWhenNotFound, int16_t& nReturnedError);
    bool m_bNoPrinters() const;

    // --- print job ---
    // Lets the printer's copies and the labels per page follow the current document and the
    // options (the print services give the rest).
    static void InstallProgramHooks();
    // The page of a printer as the layout's margin check and preview read it (empty for none).
    static LayoutPrinterPage PageOf(const classPrinterMDI* p);

    int16_t PrintJob_Begin() override;
    int16_t PrimeThisPage(int16_t nPCopiesType, int16_t nOvrNum, int16_t nWhichPage, bool bFlush) override;
    // New_Page and End_Doc return the status of the driver's or the
    // printer's step (0 for success).
    int16_t New_Page();
    // bConsiderBlanks: feed the pending blank labels (an end of job); the
    // counter is cleared once they are fed.
    int16_t End_Doc(bool bConsiderBlanks = false) override;
    void Kill_Doc() override;
    // Draws one label: offered to the thermal driver first, else every
    // object is drawn on the page canvas. nTargetFormDpi: dots per inch of
    // the document window's drawing surface.
    int16_t PrintJob_DrawLabel(classAtomCol& theBucket, int16_t nTargetFormDpi, bool bFreshPage, bool& io_bIgnoreAll,
                               IProgressPrinting* clsGress);
    // The same at the screen's resolution (the print loops' call).
    int16_t PrintJob_DrawLabel(classAtomCol& theBucket, bool bFreshPage, bool& io_bIgnoreAll,
                               IProgressPrinting& clsGress) override;
    int16_t PrintJob_PageIsDone() override;
    void PrintJob_End() override;
    // The label's top left corner in inches from the printable corner of
    // the page: where the objects of the next label draw.
    void SetLabelOrigin(float fLeft, float fTop) override;
    const PageCanvas& Canvas() const { return m_canvas; }
    bool FirstLabelPending() const { return m_bFirstLabelPending; }

    // --- page canvas and pictures ---
    bool bTextRender_At00() const;
    bool bTextRender_MagCheck() const;
    void DAP_GetXYRes(float& fDestDPIx, float& fDestDPIy) const;
    // Resizes the picture to fWidth x fHeight pixels and, for a non-office
    // printer, halftones it to one bit.
    int16_t DAP_SizeGrayize(QImage& image, float fWidth, float fHeight) const;
    int16_t DAP_Render(const PageCanvas& canvas, const QImage& image, int16_t nAtomID, float fLeft, float fTop,
                       float fWidth, float fHeight, bool bOvrLyinPtrDrv = false) const;

    // --- driver settings block (opaque CUPS options) ---
    // The printer whose settings block is cached, and the block: CUPS
    // options as "name=value" lines (UTF-8); two zero bytes when empty.
    QString msDMcached;
    QByteArray m_DMbuf = QByteArray(2, '\0');
    using DriverOptions = QList<QPair<QByteArray, QByteArray>>;
    static QByteArray OptionsToDMbuf(const DriverOptions& options);
    static DriverOptions DMbufToOptions(const QByteArray& buf);

    // --- printer setup screens ---
    // The settings screen of the printer: the queue's options for an office
    // printer, the driver's dialog for a thermal printer; True for non-office kinds.
    bool ShowMySetupScreen(QObject* oForm);
    void ShowWinSetupScreen(QObject* oForm);
    int32_t DMCacheUB() const { return int32_t(m_DMbuf.size()) - 1; }
    uint8_t DMbufByte(int32_t lByte) const { return uint8_t(m_DMbuf.at(lByte)); }
    // Where the printer prints ("Port: ipp://host/q"), and a thermal driver's settings.
    QString sDisp_PrinterLoc() const;
    QString sNWP_DispSettings() const;
    // The queue's settings as its screen (print's windows) shows them on a copy; the copy is
    // taken back when the user confirms.
    struct QueueSettings {
        int16_t nPaperSize = 0;
        int16_t nPaperSource = 0;
        int16_t nOrientation = 1;
        int16_t nCopies = 1;
        float fUserWidth = 0;
        float fUserHeight = 0;
        DriverOptions options;    // the queue's own options (name, choice)
    };

    // --- thermal drivers ---
    void NLO_EquateMeTo(const classPrinterMDI& oSource);
    // A driver is asked only while the kind is a thermal one (2 or 4).
    bool HasActiveSlave() const
    {
        return (m_nPType == kPRN_NWP || m_nPType == kPRN_GenericText) && m_oSlave != nullptr;
    }
    IThermalDriver* ActiveSlave() const { return m_oSlave; }
    const std::vector<std::unique_ptr<IThermalDriver>>& m_col_Slaves() const { return m_slaves; }
    void PreDestructCleanup();

private:
    // The steps of ShowWinSetupScreen, which reports what fails in them.
    void showQueueSetup(QObject* oForm);
    void setDirty() { m_bDirty = true; }
    // The catalogue's size and printable area of a paper of this printer; nothing changes
    // when the catalogue does not know the paper.
    void takeCataloguePaper(int16_t nPaperNum);
    int16_t StartThisPage(int16_t nPCopiesType, int16_t nOvrNum);
    int16_t PrintJob_FreshPage(int16_t nTargetFormDpi, PageCanvas& canvas);
    int16_t PrintJob_CustomLanguage(classAtomCol& bucket, bool bFirst, int16_t& rc, IProgressPrinting* clsGress,
                                    bool& bHandled);
    void NLO_Initialize();
    void NLO_ObjectSet();
    void NLO_NewData();
    void NLO_OpenData(jet::Database& db);
    void NLO_SaveData(jet::Database& db);
    bool NLO_IsDirty() const;
    int16_t copiesFor(int16_t nPCopiesType, int16_t nOvrNum) const;
    void applyLabelOrigin();

    QString m_sPrinterName;
    QString m_sPrinterLoc;
    QString m_sMissingPrinter;
    int16_t m_nPType = 0;
    int16_t m_nNWPClassID = 0;
    int16_t m_nPaperSize = 0;
    int16_t m_nPaperSource = 0;
    int16_t m_nOrientation = 0;
    float m_fUserWidth = 0;
    float m_fUserHeight = 0;
    int16_t m_nUserAuto = 0;
    float m_fPageWidth = 0;
    float m_fPageHeight = 0;
    float m_fPrinterWidth = 0;
    float m_fPrinterHeight = 0;
    float m_fOffsetLeft = 0;
    float m_fOffsetTop = 0;
    int32_t m_lPrinterResH = 0;
    int32_t m_lPrinterResV = 0;
    int32_t m_lPrintCopies = 0;
    bool m_bPOSource = false;
    bool m_bPOSize = false;
    bool m_bPOOrient = false;
    int16_t m_nLblCopies = 0;
    int16_t m_nNWBlankCounter = 0;
    bool m_bDirty = false;

    std::vector<std::unique_ptr<IThermalDriver>> m_slaves;
    IThermalDriver* m_oSlave = nullptr;

    // job state
    bool m_bFirstLabelPending = false;
    bool m_bDocBegun = false;
    PageCanvas m_canvas;
    float m_fLabelLeft = 0;
    float m_fLabelTop = 0;
};

// The document's printer in the label file's table order (table PrintInfo
// and the thermal drivers' tables).
class PrintInfoTableOwner : public LabelTableOwner {
public:
    explicit PrintInfoTableOwner(classPrinterMDI& printer) : m_printer(printer) {}
    void OpenData(jet::Database& db, const LabelIoContext&) override { m_printer.OpenData(db); }
    void SaveData(jet::Database& db, const LabelIoContext& context) override
    {
        m_printer.SaveData(db, context.printerDefaults);
    }
    void SavedOK() override { m_printer.SavedOK(); }

private:
    classPrinterMDI& m_printer;
};
