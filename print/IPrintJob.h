#pragma once
// What the print loops ask of the current document's printer for one job: begin, prime each
// sheet, draw a label, finish a sheet, end or abort the document, end the job. The printer
// object implements it; tests record the calls.

#include <QString>
#include <cstdint>
#include <functional>

class classAtomCol;
class IProgressPrinting;

class IPrintJob {
public:
    virtual ~IPrintJob() = default;
    virtual int16_t PrintJob_Begin() = 0;
    // nWhichPage 1 the first sheet (the document starts), 2 a following sheet, 3 close the
    // previous sheet only. 0 for success.
    virtual int16_t PrimeThisPage(int16_t nPCopiesType, int16_t nOvrNum, int16_t nWhichPage, bool bFlush) = 0;
    // Draws every object of the list at the current label origin; 0 for success.
    virtual int16_t PrintJob_DrawLabel(classAtomCol& theBucket, bool bFreshPage, bool& io_bIgnoreAll,
                                       IProgressPrinting& clsGress) = 0;
    virtual int16_t PrintJob_PageIsDone() = 0;
    // Ends the document; with bConsiderBlanks the post-job blank labels are fed. 0 for success.
    virtual int16_t End_Doc(bool bConsiderBlanks) = 0;
    virtual void Kill_Doc() = 0;
    virtual void PrintJob_End() = 0;
    // Moves the label origin (inches from the printable corner of the page).
    virtual void SetLabelOrigin(float fLeft, float fTop) = 0;
    virtual QString sPrinterName() const = 0;
    virtual bool IsValidFont(const QString& sFont) const = 0;
    // The most copies the printer makes of a page by itself (0: none).
    virtual int32_t lPrintCopies() const { return 0; }
    // False while the sheet being filled is one the job does not draw (a preview of another
    // page): the record loop then skips reading the record's values.
    virtual bool DrawsCurrentSheet() const { return true; }
    // The record loop reaches record nRowZB: it prints, or it is passed over.
    virtual void RecordReached(int32_t /*nRowZB*/, bool /*bPrints*/) {}
    // Puts the values of record nRowZB into the objects with read: 0, or the status that stops
    // the job before the label is drawn.
    virtual int16_t ReadRecord(int32_t /*nRowZB*/, const std::function<void()>& read)
    {
        read();
        return 0;
    }
};

// "0": every full sheet ends the print document; anything else turns the page. Read from the
// settings at the start of every job.
extern QString g_sOneUp;
// The zero-based copy within the current record (record loop).
extern int16_t g_nCopyIndexZB;

namespace PrintJobs {
// The current document's printer as a job target (the print services'). Null when there is none.
IPrintJob* Current();
// Reads OneUp (value "OneUp" of the OPTIONS key); "0" when missing.
QString ReadOneUp();
}
