#pragma once
// What the command-language thermal drivers that keep their per-label
// settings in a label-file table (classEPL, classKRX) share: their further
// per-printer settings (while a document is open the resolution, stock size
// and clear-image choice are read once), the page as the printer object sees
// it (the stock, turned for landscape, always prepared upright), and the
// document's channel with the command lines every document ends with.

#include "model/classNameWdHt.h"
#include "printers/INWOChannel.h"
#include "printers/ThermalChannel.h"
#include "printers/ThermalGraphics.h"
#include "printers/ThermalLabelTable.h"
#include "printers/ThermalPrinterSettings.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class classAtom;
class classAtomCol;
class IProgressPrinting;

class ThermalDriverBase : public ThermalPrinterSettings, public ThermalLabelSettings {
public:
    struct Traits {
        int16_t nClassID;
        QString sModule;        // the trace prefix, e.g. "classEPL::"
        QString sDefaultFile;   // the name of the output file a printer proposes
        int16_t nDefaultSpeed;
        int16_t nTab;           // the settings dialog's first page
        QString sCmdPrefix;     // the command writers' names in the trace, e.g. "epl_"
        QString sClearCmd;      // clears the image buffer
        QString sPrintCmd;      // prints the buffer: followed by copies and ",1"
        bool bTraceClear;       // the clear-buffer writer traces its name
        QString sTable;         // the label file's table of the per-label settings
        int16_t nSpeedMax;      // the highest speed code the table holds
        // A barcode the printer has no command for: the label prints as one image.
        bool (*pfnForcesImage)(const classAtom&);
        // The label passes' trace lines go without the module's name, object
        // numbers in sign-blank form.
        bool bPlainPassTrace;
        // The spooler's missing-printer line goes without the module's name.
        bool bPlainSpoolTrace;
    };

    ~ThermalDriverBase() override;
    ThermalDriverBase(const ThermalDriverBase&) = delete;
    ThermalDriverBase& operator=(const ThermalDriverBase&) = delete;

    // ---- the printer object ----
    void SavePtrRef(classPrinterMDI* pPrinter) override;
    QString sDisp_PrinterLoc() const override;
    // The label's top left corner on the page (inches).
    float MarginLeft() const;
    float MarginTop() const;

    // ---- per-printer settings (beside ThermalPrinterSettings') ----
    int32_t lPrinterResH() const override;
    int32_t lPrinterResV() const override { return lPrinterResH(); }
    void SetPrinterResV(int32_t v) { SetPrinterResH(v); }
    float fStockWidth() const override;
    float fStockHeight() const override;
    int16_t nSetFormLenType() const;
    void SetSetFormLenType(int16_t n);
    int32_t lSetFormLenP2() const;
    void SetSetFormLenP2(int32_t v);
    int32_t lSetFormLenP3() const;
    void SetSetFormLenP3(int32_t v);
    int16_t nMemTotal() const;
    void SetMemTotal(int16_t n);
    int16_t nMemImage() const;
    void SetMemImage(int16_t n);
    int16_t nMemForms() const;
    void SetMemForms(int16_t n);
    int16_t nMemGraphics() const;
    void SetMemGraphics(int16_t n);
    int16_t nClearImageEachLabel() const;
    void SetClearImageEachLabel(int16_t n);
    // ---- the page ----
    float fPageWidth() const override { return m_nOORR == 2 ? fStockHeight() : fStockWidth(); }
    float fPageHeight() const override { return m_nOORR == 2 ? fStockWidth() : fStockHeight(); }
    float fOffsetLeft() const override { return 0; }
    float fOffsetTop() const override { return 0; }
    int16_t nOrientation() const override { return 1; }
    // Refused: the page is always prepared upright.
    void SetOrientation(int16_t n);

    QString GetSummary() const override { return {}; }
    QString sNWP_DispSettings() const override;

    // ---- per-label settings (ThermalLabelSettings) and the label file ----
    // The start values, no graphic stored, no caption drawn.
    void DefaultSettings();
    bool IsDirty() const override { return m_bDirty; }
    void NLO_NewData() override;
    void NLO_OpenData(jet::Database& db) override;
    void NLO_SaveData(jet::Database& db) override;
    void NLO_CreateTbl(jet::Database& db);
    void NLO_EquateMeTo(const IThermalDriver& other) override;

    // ---- graphics stored in the printer and drawn caption sizes ----
    const ThermalGraphics::StoredGraphics& StoredGraphicsList() const { return m_storedGraphics; }
    const NameWdHtList& CaptionSizeList() const { return m_captionSizes; }
    void DrawnCap_Set(const QString& sName, float fWidth, float fHeight) { m_captionSizes.Record(sName, fWidth, fHeight); }
    // The drawn caption's size in inches; false (the sizes untouched) when none was recorded.
    bool DrawnCap_Get(const QString& sName, float& fWidth, float& fHeight) const
    {
        return m_captionSizes.Get(sName, fWidth, fHeight);
    }

    // ---- one label ----
    // A symbology the printer has no command for turns the print mode to 3
    // (image), and the owner then draws the label (bRetCustomLang false).
    // Otherwise the label is checked, counted and written in two passes over
    // its objects (first the graphics they need stored, then one command per
    // object). An error is traced, closes the channel and is the status.
    int16_t DrawCustom(bool& bRetCustomLang, classAtomCol& bucket, bool bFirstLabelOfJob,
                       IProgressPrinting* clsGress) override;

    // ---- the end of a sheet, of a document and of a job ----
    int16_t PrintJob_PageIsDone() override;
    int16_t NewPage() override;
    int16_t EndDoc(int16_t nBlankLabels) override;
    int16_t KillDoc() override;
    void PrintJob_End() override;

    // ---- bookkeeping read by the tests and the trace ----
    bool HasPipe() const { return m_Pipe != nullptr; }
    int16_t GraphicsCount() const { return m_nGraphicsCount; }
    int32_t GraphicsBytes() const { return m_lGraphicsBytes; }
    int32_t LabelCount() const { return m_lLabelCount; }

protected:
    explicit ThermalDriverBase(Traits traits);

    void trace(const QString& s) const;

    // Reads the settings a document uses throughout, once, when it opens;
    // dropped when it closes.
    void snapshotJobSettings();
    void dropJobSettings() { m_job.valid = false; }
    bool jobSettingsValid() const { return m_job.valid; }

    // ---- the document's channel and the command writers ----
    // Makes the channel of the printer's destination (a file is appended to
    // once the job has written it).
    int16_t initPipe();
    // Opens it; a failure is shown and traced with sWhere after the module.
    int16_t openTarget(const QString& sWhere);
    // Writes what is queued, closes and drops the channel: the first failure.
    int16_t closeThePipe();
    // Queues the text and CR LF. The queue goes out when it is large, before
    // graphic data, and when the document closes (flush); a failure of the
    // channel is the status of that step.
    int16_t blurtCR(const QString& sText);
    int16_t flush();
    int16_t clearImageBuffer(bool bLead);
    // The buffer printed with the owner's copy count, or once.
    int16_t endOfPage(bool bCopies);
    int16_t blank(int16_t n);
    // Clears the buffer (nothing printed) and closes the channel.
    int16_t killTheDoc();
    // Inches as whole dots at the printer's resolution (1 to 9999).
    QString inchesToDots(float fInches) const;
    // The sheet as one picture (print option 3).
    virtual int16_t sendPageImage() = 0;

    // ---- the label's objects as commands ----
    // The check before a label prints with commands: 0 to go on.
    virtual int16_t preCheck(classAtomCol& bucket) = 0;
    // Counts the label about to be written and readies what is kept per label.
    virtual void startLabel()
    {
        ++m_lLabelCount;
        if (m_lJobLabels < INT32_MAX)
            ++m_lJobLabels;
    }
    // First pass, one printable object: by kind, text (5) through
    // downloadTextObject, a barcode's caption the driver draws (6), a picture (7).
    virtual int16_t downloadObject(classAtom& atom, const QList<classAtom*>& atoms);
    // Second pass, one printable object: line (1), box (2), the recall of a
    // text or picture (5, 7), a barcode (6) after its caption's recall;
    // circles and ellipses have no command.
    int16_t placeObject(classAtom& atom);
    virtual int16_t downloadTextObject(classAtom& atom) = 0;
    // Downloads the caption as a graphic and records its drawn size.
    int16_t downloadCaption(classAtom& atom);
    // The barcode's caption is a graphic the driver downloads and places.
    virtual bool captionAsGraphic(const classAtom& atom) const = 0;
    virtual int16_t downloadText(classAtom& atom, int16_t nKind, float& fWidth, float& fHeight) = 0;
    virtual int16_t pictureObject(classAtom& atom, int32_t lRes) = 0;
    virtual int16_t recallGraphic(classAtom& atom, int16_t nKind) = 0;
    virtual int16_t drawLine(classAtom& atom) = 0;
    virtual int16_t drawRectangle(classAtom& atom) = 0;
    virtual int16_t drawBarcode(classAtom& atom) = 0;

    // ---- helpers of the command writers ----
    // Runs a writer; an error is traced under the module and sRoutine and its
    // number (1 when it has none) is the status.
    int16_t guarded(const QString& sRoutine, const std::function<int16_t()>& body) const;
    // The object's pen width as dots.
    QString penDots(const classAtom& atom) const;
    // Moves a barcode's extent (inches) past a caption above it (alignment 4
    // to 6) by the recorded caption size: the height for rotations 0 and 2;
    // for 1 and 3 the width, or the height when bTurnedByHeight. 1 after a
    // logic error when no size is recorded.
    int16_t shiftPastCaption(const classAtom& atom, bool bTurnedByHeight, float& fN, float& fS, float& fE,
                             float& fW) const;

    std::unique_ptr<INWOChannel> m_Pipe;
    // Command text not yet handed to the channel.
    ThermalChannel::CommandQueue m_out;
    // The file channel of this job has been written by an earlier document.
    bool m_bJobFileStarted = false;
    ThermalGraphics::StoredGraphics m_storedGraphics;
    NameWdHtList m_captionSizes;
    int16_t m_nGraphicsCount = 0;
    int32_t m_lGraphicsBytes = 0;
    // Labels written with commands since the document started.
    int32_t m_lLabelCount = 0;
    // Labels of the job written with commands (the check before a label shows
    // its message on the job's first label, however many documents the job has).
    int32_t m_lJobLabels = 0;
    // The object list of the label being written (linked MaxiCode fields).
    classAtomCol* m_pBucket = nullptr;
    // Ignore To All was the answer to a drawing error of this job.
    bool m_bIgnoreAllDrawErrors = false;

private:
    int16_t runPasses(classAtomCol& bucket, IProgressPrinting* clsGress);
    // A line of the label passes: "DrawCustom() pre-proc..." with the object.
    void tracePass(const QString& sHead, const classAtom& atom) const;
    // A writer's name in the trace, e.g. "epl_Blank()".
    QString cmd(const QString& sName) const { return m_traits.sCmdPrefix + sName; }

    Traits m_traits;
    // Stored label-file values outside these ranges keep the current setting.
    ThermalLabelTable::Columns m_columns;
    struct JobSettings {
        bool valid = false;
        int32_t lRes = 203;
        int16_t nClearImage = 1;
        float fStockW = 1, fStockH = 1;
    } m_job;
};
