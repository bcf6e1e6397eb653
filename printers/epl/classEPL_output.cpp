// EPL command output: the job header and printer-control commands, the
// memory flag and the printer information tasks.
#include "printers/epl/classEPL.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/PrinterObjects.h"
#include "printers/classNWPPBagList.h"
#include "text/classPtResource.h"

namespace {
// Sends the commands that set up a print job and runs the printer's information and maintenance
// tasks. epl_JobHeader sends the setup in a fixed order, with points in between where the user's
// own command string can go out, and stops at the first failure. DoEPLTask opens the target, sends
// a single command and closes it again. Both can send the memory allocation, whose pending flag is
// kept in a property list outside the driver under the printer's name.
const QString kPre = QStringLiteral("classEPL::");
// The property number under which the flag is both read and written. The two uses must agree, or a
// cleared flag would still be read as pending.
constexpr int16_t kPropMemPending = 18;

void msg(const QString& text) { DialogService::Current().MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle()); }
QString tf(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
}

// ---- printer-control commands ---------------------------------------------------------

int16_t classEPL::epl_SetMemAlloc(bool bLead)
{
    const int16_t nImg = nMemImage(), nForms = nMemForms(), nGrp = nMemGraphics();
    if (nImg == 0 || nGrp == 0) {
        classTrace::Current().LogicErr(kPre, QStringLiteral("epl_SetMemAlloc()"), QStringLiteral("nImg or nGrp, is = 0"));
        return 1;
    }
    const QString line = QStringLiteral("M") + QString::number(nImg) + QStringLiteral(",") + QString::number(nForms) +
                         QStringLiteral(",") + QString::number(nGrp);
    // The leading line break ends whatever partial line the printer may still hold, so that M is
    // read as a new command.
    const int16_t r = epl_BlurtCR(bLead ? QStringLiteral("\r\n") + line : line);
    if (r == 0)
        SetSend_MemAllocCmds(0);
    return r;
}

int16_t classEPL::epl_ErrorReport()
{
    trace(QStringLiteral("epl_ErrorReport(") + QString::number(m_nErrRep) + QStringLiteral(")"));
    // Setting 3 leaves the printer's own error reporting as it is. An unexpected value is logged
    // but returns 0, so a bad setting does not stop the job.
    switch (m_nErrRep) {
    case 1: return epl_BlurtCR(QStringLiteral("US"));
    case 2: return epl_BlurtCR(QStringLiteral("UN"));
    case 3: return 0;
    default:
        classTrace::Current().LogicErr(kPre, QStringLiteral("epl_ErrorReport()"),
                                       QStringLiteral("m_nErrRep = ") + QString::number(m_nErrRep) +
                                           QStringLiteral(" is unexpected."));
        return 0;
    }
}

// Builds the Q command from the stock height, a second value and an optional signed offset. At 200
// dots per inch, a 2 inch label with values 24 and -8 gives Q400,24-8, and type 2 makes it
// Q400,B24-8. An offset of 0 is left out.
int16_t classEPL::epl_SetFormLen()
{
    trace(QStringLiteral("epl_SetFormLen()"));
    QString s = QStringLiteral("Q") + epl_InchesToDots(fStockHeight()) + QStringLiteral(",");
    if (nSetFormLenType() == 2)
        s += QStringLiteral("B");
    s += QString::number(lSetFormLenP2());
    const int32_t p3 = lSetFormLenP3();
    if (p3 > 0)
        s += QStringLiteral("+") + QString::number(p3);
    else if (p3 < 0)
        s += QStringLiteral("-") + QString::number(-int64_t(p3));
    return epl_BlurtCR(s);
}

int16_t classEPL::epl_SetFormWidth()
{
    trace(QStringLiteral("epl_SetFormWidth()"));
    return epl_BlurtCR(QStringLiteral("q") + epl_InchesToDots(fStockWidth()));
}

int16_t classEPL::epl_TopOfFormBackup()
{
    trace(QStringLiteral("epl_TopOfFormBackup(") + QString::number(m_nTOFBackup) + QStringLiteral(")"));
    // Values other than 1 and 2 send nothing and leave the printer's setting alone.
    switch (m_nTOFBackup) {
    case 1: return epl_BlurtCR(QStringLiteral("JF"));
    case 2: return epl_BlurtCR(QStringLiteral("JB"));
    default: return 0;
    }
}

int16_t classEPL::epl_PrintDirection(bool bTop)
{
    trace(QStringLiteral("epl_PrintDirection(") + tf(bTop) + QStringLiteral(")"));
    return epl_BlurtCR(bTop ? QStringLiteral("ZT") : QStringLiteral("ZB"));
}

int16_t classEPL::epl_SetSpeed()
{
    trace(QStringLiteral("epl_SetSpeed()"));
    return epl_BlurtCR(QStringLiteral("S") + QString::number(m_nSpeeed));
}

int16_t classEPL::epl_SetDensity()
{
    trace(QStringLiteral("epl_SetDensity()"));
    return epl_BlurtCR(QStringLiteral("D") + QString::number(m_nDencity));
}

// Sends the user's own string if n is the point chosen for it. epl_JobHeader calls this with 0 to
// 8, each once, so the string goes out at most once per header. It is sent exactly as entered,
// with no quoting or checking.
int16_t classEPL::epl_USS(int16_t n)
{
    if (m_sUSS.isEmpty() || m_nApplyUSS != n)
        return 0;
    trace(QStringLiteral("epl_USS() nApplyUSS=") + QString::number(n) + QStringLiteral(", ") + m_sUSS);
    return epl_BlurtCR(m_sUSS);
}

int16_t classEPL::epl_PrintConfiguration(bool bLead)
{
    trace(QStringLiteral("epl_PrintConfiguration()"));
    return epl_BlurtCR(bLead ? QStringLiteral("\r\nU") : QStringLiteral("U"));
}

int16_t classEPL::epl_SoftFontInfo()
{
    trace(QStringLiteral("epl_SoftFontInfo()"));
    return epl_BlurtCR(QStringLiteral("EI"));
}

int16_t classEPL::epl_GraphicInfo()
{
    trace(QStringLiteral("epl_GraphicInfo()"));
    return epl_BlurtCR(QStringLiteral("GI"));
}

int16_t classEPL::epl_FormInfo()
{
    trace(QStringLiteral("epl_FormInfo()"));
    return epl_BlurtCR(QStringLiteral("FI"));
}

int16_t classEPL::epl_DeleteAllGraphics()
{
    // The list is emptied together with the printer's memory. Later downloads in the job then skip
    // the separate delete that SendPCX makes for a listed name.
    m_storedGraphics.Clear();
    return epl_BlurtCR(QStringLiteral("GK\"*\""));
}

int16_t classEPL::epl_JobHeader()
{
    int16_t r = 0;
    // Runs a step while no earlier one has failed. The first nonzero code is kept and becomes the
    // result, and the steps after it are passed over.
    auto step = [&r](auto&& f) {
        if (r == 0)
            r = f();
    };
    if (IfSend_MemAllocCmds())
        step([&] { return epl_SetMemAlloc(false); });
    step([&] { return epl_ClearImageBuffer(true); });
    step([&] { return epl_USS(0); });
    step([&] { return epl_ErrorReport(); });
    step([&] { return epl_USS(1); });
    step([&] { return epl_SetFormLen(); });
    step([&] { return epl_USS(2); });
    step([&] { return epl_SetFormWidth(); });
    step([&] { return epl_USS(3); });
    // Stored graphics are removed in the header, so the images for this job have to be downloaded
    // after it.
    step([&] { return epl_DeleteAllGraphics(); });
    step([&] { return epl_USS(4); });
    step([&] { return epl_TopOfFormBackup(); });
    step([&] { return epl_USS(5); });
    step([&] {
        // Direction 1 sends ZB and 2 sends ZT. Another value sends nothing.
        if (m_nPrntDir == 1 || m_nPrntDir == 2)
            return epl_PrintDirection(m_nPrntDir == 2);
        // The cast gives both return statements the same type, which the lambda needs to deduce
        // its result.
        return int16_t(0);
    });
    step([&] { return epl_USS(6); });
    step([&] { return epl_SetSpeed(); });
    step([&] { return epl_USS(7); });
    step([&] { return epl_SetDensity(); });
    step([&] { return epl_USS(8); });
    return r;
}

// ---- the pending memory-allocation flag ------------------------------------------------

bool classEPL::GetSend_MemAllocCmds() const
{
    // Starts as pending, so without a property list the memory allocation is sent rather than left
    // out.
    int32_t v = 1;
    if (classNWPPBagList* mem = ProgramObjects::PBagListMem())
        mem->RetrieveLong(kClassID, sPreenterName(), kPropMemPending, v);
    return v != 0;
}

void classEPL::SetSend_MemAllocCmds(int32_t lTheVal)
{
    // Any nonzero value means pending. Without a list the call does nothing, and
    // GetSend_MemAllocCmds goes on answering true.
    if (classNWPPBagList* mem = ProgramObjects::PBagListMem())
        mem->PersistLong(kClassID, sPreenterName(), kPropMemPending, lTheVal);
}

bool classEPL::IfSend_MemAllocCmds()
{
    // The flag clears once an M line reached the printer (epl_SetMemAlloc), so
    // a first job that failed to send it leaves it pending.
    const bool b = GetSend_MemAllocCmds();
    if (b)
        trace(QStringLiteral("IfSend_MemAllocCmds() returning TRUE!!!"));
    return b;
}

// ---- maintenance tasks ------------------------------------------------------------------

QString classEPL::fn_sTaskName(int16_t nTask)
{
    const classPtResource& r = g_objPtResource;
    switch (nTask) {
    case 1: return r.ID_EXTRA_String187();
    case 2: return r.ID_EXTRA_String188();
    case 3: return r.ID_EXTRA_String189();
    case 4: return r.ID_EXTRA_String190();
    case 5: return r.ID_EXTRA_String191();
    default: return QStringLiteral("???");
    }
}

// Runs one task as a complete connection of its own, reports any failure in a message and returns
// its code. A number outside 1 to 5 opens and closes the target without sending a command.
int16_t classEPL::DoEPLTask(int16_t nTask)
{
    auto failed = [](const QString& what, int16_t r) {
        msg(g_objPtResource.ID_EXTRA_String154() + QStringLiteral(" ") + kPre + what + QStringLiteral(": ") +
            QString::number(r));
    };
    const QString name = fn_sTaskName(nTask);
    int16_t r = 0;
    try {
        // A task is a document of its own: an output file is written anew.
        const bool keepAppend = m_bJobFileStarted;
        // The flag is cleared just for epl_InitPipe and then put back, so that a job file already
        // in progress is still continued afterwards.
        m_bJobFileStarted = false;
        r = epl_InitPipe();
        m_bJobFileStarted = keepAppend;
        if (r != 0) {
            failed(QStringLiteral("DoEPLTask() epl_InitPipe()"), r);
            return r;
        }
        r = epl_OpenTarget();
        if (r != 0) {
            failed(QStringLiteral("DoEPLTask() epl_OpenTarget()"), r);
            // Once epl_InitPipe has succeeded the pipe must be closed on each way out, including
            // this one and the exception handler below.
            epl_CloseThePipe();
            return r;
        }
        QString routine;
        switch (nTask) {
        case 1: r = epl_PrintConfiguration(true); routine = QStringLiteral("DoEPLTask() epl_PrintConfiguration()"); break;
        case 2: r = epl_SetMemAlloc(true); routine = QStringLiteral("DoEPLTask() epl_SetMemAlloc()"); break;
        case 3: r = epl_GraphicInfo(); routine = QStringLiteral("DoEPLTask() epl_GraphicInfo()"); break;
        case 4: r = epl_FormInfo(); routine = QStringLiteral("DoEPLTask() epl_FormInfo()"); break;
        case 5: r = epl_SoftFontInfo(); routine = QStringLiteral("DoEPLTask() epl_SoftFontInfo()"); break;
        default: break;
        }
        if (r == 0)
            r = epl_Flush();
        if (r != 0)
            failed(routine, r);
        const int16_t rClose = epl_CloseThePipe();
        // A close error is reported if the task itself went well. Otherwise the first error is
        // kept, as it is nearer the cause.
        if (r == 0 && rClose != 0) {
            r = rClose;
            failed(QStringLiteral("DoEPLTask() epl_CloseThePipe()"), r);
        }
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("DoEPLTask()"), err);
        epl_CloseThePipe();
        // An exception that carries error number 0 still returns 1, so it is not taken for
        // success.
        r = int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
    // For destination 3 the output went to a file, so the message names that file and the task.
    if (nNWP_Dest() == 3 && r == 0)
        msg(g_objPtResource.ID_EXTRA_String105() + QStringLiteral(" '") + sNWP_File() + QStringLiteral("'") +
            QStringLiteral("\r\n\r\n") + g_objPtResource.ID_EXTRA_String186() + QStringLiteral(" ") + name +
            QStringLiteral("\r\n\r\n") + g_objPtResource.ID_EXTRA_String106());
    return r;
}
