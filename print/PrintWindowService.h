#pragma once
// The windows of printing as the print code reaches them: the Print dialog, its copies-from-column
// dialog and Page Setup, the beginning label, the choose-layout question, the New Layout dialog,
// the queue settings screen and the prompt-at-print-time window. print/ui installs the program's
// windows at start-up (PrintWindows::Install), a test its own; the program-state reset removes
// them. Without windows nothing is shown and each call gives its caller's default answer.

#include "print/classPrinterMDI.h"

#include <QStringList>
#include <cstdint>

class IPrintJob;
class IProgressPrinting;
class QObject;
class classAtomCol;
class classLayout;
struct PrintRecordTotals;

class IPrintWindows {
public:
    virtual ~IPrintWindows() = 0;
    // The Print dialog (nMode 2 print, 3 preview) on the job's records: 1 print (or preview),
    // 2 cancel, 3 select records now. Without a window: cancel.
    virtual int16_t PrintDialog(int16_t /*nMode*/, bool /*bShowEdsButton*/, PrintRecordTotals* /*rsMeta*/) { return 2; }
    // The copies-from-column dialog on the Print dialog's records (null: the data source's own);
    // false when there is no window.
    virtual bool CopiesColumn(PrintRecordTotals* /*rsMeta*/) { return false; }
    // Page Setup on one of its pages (1: the printer's); false when there is no window.
    virtual bool PageSetup(int16_t /*nStartTab*/) { return false; }
    // The beginning label: true (and the row and column set) when the user confirmed.
    virtual bool BeginLabel(const QString& /*sOrderLabels*/, bool /*bPhoneBook*/, int16_t& /*nRowZB*/,
                            int16_t& /*nColZB*/, int16_t /*nPrintMode*/)
    {
        return false;
    }
    // Which of two layouts of one family and type to keep: 1 the first, 2 the second. Without a
    // window the first.
    virtual int16_t ChooseLayout(const classLayout& /*objOne*/, const QString& /*sOne*/, const classLayout& /*objTwo*/,
                                 const QString& /*sTwo*/, int16_t /*nMode*/)
    {
        return 1;
    }
    // The New Layout dialog, offering the families with one selected: it sets the layout's
    // NewFamily, NewType and NewDesc ("-" for all three when cancelled). False when there is no
    // window.
    virtual bool NewLayout(classLayout& /*theclass*/, const QStringList& /*families*/, int /*selected*/) { return false; }
    // The queue's settings screen on a copy of the settings: 1 when the user confirmed, 2 when
    // cancelled (the settings as given), below 0 when the screen could not be shown (the queue
    // cannot be asked). Without a window: cancelled.
    virtual int16_t QueueSetup(QObject* /*oForm*/, const classPrinterMDI& /*printer*/,
                               classPrinterMDI::QueueSettings& /*io*/)
    {
        return 2;
    }
    // Prints a job whose objects ask for their values on each label, in the prompt window; the
    // status of the job. Without a window: says so and prints nothing.
    virtual int16_t PrintPromptable(classAtomCol& bucket, IPrintJob& job, IProgressPrinting& progress);
};

namespace PrintWindowService {
// Installs the windows (not owned); nullptr removes them.
void Install(IPrintWindows* windows);
// The installed windows; without any, the ones that show nothing.
IPrintWindows& Current();
// Whether windows are installed (the menu's Print says when they are not).
bool Installed();
}
