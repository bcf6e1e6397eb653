/*
 * Turns the print dialog's typed text and the document's settings into numbers, captions and
 * control states, and finally into stored print options. The helpers keep no state of their own,
 * so a window can call them after any change. ValidatePersist is the step that writes: it converts
 * and checks the entries in a fixed order, reports the first problem through a message and a focus
 * field, and touches the label only when every check has passed.
 */
#include "print/PrintDialogModel.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <cmath>

namespace PrintDialogModel {
namespace {
const QString kForm = QStringLiteral("frmPrint1");

double valueOf(const QString& text)
{
    try {
        return Vb::Val(text);
    } catch (const VbError&) {
        return HUGE_VAL;   // too many digits: beyond every limit
    }
}

void error(const QString& text) { DialogService::Current().MsgBox(text, Vb::vbCritical, AppInfo::ProgramTitle()); }

void traceLine(const QString& name, const QString& value)
{
    classTrace::Current().Log(kForm + QStringLiteral(".ValidatePersist() ") + name.leftJustified(32, u' ') +
                              QStringLiteral(" = ") + value);
}
}

int16_t PhoneBookToListIndex(bool bPhoneBook) { return bPhoneBook ? 0 : 1; }
// Any index other than 1 counts as phone-book order, a list without a selection (-1) included.
bool ListIndexToPhoneBook(int nIndex) { return nIndex != 1; }

std::optional<int16_t> BoxValue(const QString& text)
{
    // Rounding comes before the range check: 32767.4 becomes 32767 and passes, 32767.5 becomes
    // 32768 and is refused. The negated test also refuses a value that is not a number.
    const double v = Vb::RoundHalfEven(valueOf(text));
    if (!(v >= -32768.0 && v <= 32767.0))
        return std::nullopt;
    return int16_t(v);
}

int32_t BoxValue32(const QString& text)
{
    // The limits are tested before the cast, because converting a double outside the 32-bit range
    // is undefined in C++.
    const double v = Vb::RoundHalfEven(valueOf(text));
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0 || std::isnan(v))
        return INT32_MIN;
    return int32_t(v);
}

QString BoxValueText(const QString& text)
{
    // A number too large to hold leaves the text as the user typed it.
    const double v = valueOf(text);
    return std::isfinite(v) ? Vb::CStr(v) : text;
}

QString FullPageCaption(int16_t nAcross, int16_t nDown, int16_t nStartRowZB, int16_t nStartColZB, int32_t nCount)
{
    const classPtResource& r = g_objPtResource;
    if (nStartRowZB != 0 || nStartColZB != 0)
        return r.ID_FRM_PRINT1_REMAINDER_ONE_FULL_PAGE() + QStringLiteral(" = ") + QString::number(nCount) + u' ' +
               r.ID_FRM_PRINT1_LABELS();
    return r.ID_FRM_PRINT1_ONE_FULL_PAGE() + QStringLiteral(" (") + QString::number(nAcross) + QStringLiteral(" x ") +
           QString::number(nDown) + QStringLiteral(") = ") + QString::number(nCount) + u' ' + r.ID_FRM_PRINT1_LABELS();
}

QString BeginLabelCaption(int16_t nStartRowZB, int16_t nStartColZB)
{
    return g_objPtResource.ID_FRM_PRINT1_BEGINNING_ROWCOL() + QStringLiteral(" = ") + QString::number(nStartRowZB + 1) +
           u'/' + QString::number(nStartColZB + 1);
}

QString RecordCountText(const QString& sSourceName, const PrintRecordTotals& totals, bool bCopiesFromColumn)
{
    const classPtResource& r = g_objPtResource;
    // A negative total gives no number to show, so the text names just the source.
    if (totals.lResultantTotalRows <= -1)
        return r.ID_FRM_PRINT1_ALL_FILTERED_RECS_FROM_SOURCE() + u' ' + mod_Chars::LocalizedColon() + QStringLiteral(" '") +
               sSourceName + QStringLiteral("'.");
    const int32_t n = bCopiesFromColumn ? totals.lResultantTotalRows : totals.lResultantMarkedRows;
    return QString::number(n) + u' ' + r.ID_FRM_PRINT1_RECS_FROM_SOURCE() + QStringLiteral(" '") + sSourceName + u'\'';
}

QString ModeTitle(int16_t nMode)
{
    return nMode == kModePreview ? g_objPtResource.ID_FRM_PRINT1_PRINT_PREVIEW() : g_objPtResource.ID_FRM_PRINT1_PRINT();
}

int32_t ModeHelpContext(int16_t nMode) { return nMode == kModePrint ? 26 : nMode == kModePreview ? 27 : 0; }

// With 5 copies and a printer limit of 3 the box is ticked and locked; with a limit of 10 it is
// open to the user and gets the stored mark back only when bRestore is set. On a 1 x 1 layout more
// than one copy clears the mark and locks the box.
IdentConsecState RefreshIdentConsec(const QString& sNumCopies, bool b1x1, int32_t lPrinterCopies, bool bRestore,
                                    bool bStoredIdentConsec)
{
    IdentConsecState s;
    const double v = sNumCopies.isEmpty() ? 0 : valueOf(sNumCopies);
    bool multiple = !sNumCopies.isEmpty() && v > 1 && v < 32767;
    if (multiple && b1x1) {
        s.checked = false;
        multiple = false;
    }
    if (multiple) {
        if (v > lPrinterCopies) {
            s.checked = true;
        } else {
            if (bRestore)
                s.checked = bStoredIdentConsec;
            s.bEnabled = true;
        }
    }
    return s;
}

// The list is open only when both counts exceed 1. A layout 1 across and 10 down is locked on
// index 0, one 3 across and 1 down on index 1, whatever bPhoneBook says; a single label hides the
// list.
OrderState SetupOrder(int16_t nAcross, int16_t nDown, bool bPhoneBook)
{
    OrderState s;
    if (nAcross > 1 && nDown > 1) {
        s.nIndex = PhoneBookToListIndex(bPhoneBook);
    } else if (nAcross == 1 && nDown == 1) {
        s.bVisible = false;
        s.bEnabled = true;
        s.nIndex = PhoneBookToListIndex(bPhoneBook);
    } else {
        s.nIndex = nAcross == 1 ? 0 : 1;   // a single column reads down, a single row across
        s.bEnabled = false;
    }
    return s;
}

bool ValidatePersist(const Entries& e, const Context& c, Field* focus)
{
    const classPtResource& r = g_objPtResource;
    Field dummy = Field::None;
    Field& f = focus ? *focus : dummy;
    f = Field::None;
    try {
        // The throw ends in the catch below, so a missing label is logged and returned as false.
        if (!c.label)
            throw VbError(91, QStringLiteral("Object variable or With block variable not set"));
        // 1. labels
        if (e.nNumLabsToPrint > 32767) {
            error(r.ID_FRM_PRINT1_NUM_TOO_LARGE());
            f = Field::Specify;
            return false;
        }
        if (e.nNumLabsToPrint <= 0) {
            error(r.ID_FRM_PRINT1_INVALID_NUM_LABELS());
            f = Field::Specify;
            return false;
        }
        // 2./3. copies
        int16_t copies = 1;
        // With copies taken from a column, copies stays 1: the printer's limit is then never
        // exceeded, and 1 is what the label stores.
        if (e.bCopiesFromColumn) {
            // The result is false even after the column dialog was shown, so the user has to
            // confirm again.
            if (!c.bCopiesColumnSet) {
                if (c.showCopiesColumnDialog)
                    c.showCopiesColumnDialog();
                return false;
            }
        } else {
            const std::optional<int16_t> v = BoxValue(e.sNumCopies);
            if (!v) {
                error(r.ID_FRM_PRINT1_NUM_TOO_LARGE());
                f = Field::NumCopies;
                return false;
            }
            copies = *v;
            if (copies <= 0) {
                error(r.ID_FRM_PRINT1_INVALID_NUM_COPIES());
                f = Field::NumCopies;
                return false;
            }
        }
        // the blanks are converted before anything is asked or written
        const std::optional<int16_t> blanks = BoxValue(e.sPostJobBlanks);
        // Only the 16-bit range is tested here; a negative number gets its own message after the
        // question about copies.
        if (!blanks) {
            error(r.ID_FRM_PRINT1_NUM_TOO_LARGE());
            f = Field::PostJobBlanks;
            return false;
        }
        // 4. more copies than the printer makes
        if (c.lPrintCopies > 0 && copies > c.lPrintCopies && !c.bAnyPromptOnEveryLabel) {
            // With a limit of 10, 11 copies bring the question and 10 do not. A limit of 0 or less
            // skips it, as does a prompt on every label.
            const QString crlf2 = QStringLiteral("\r\n\r\n");
            const QString text = r.ID_FRM_PRINT1_NUM_COPIES_TOO_BIG() + QStringLiteral(" (") +
                                 QString::number(c.lPrintCopies) + QStringLiteral(")") + crlf2 +
                                 r.ID_FRM_PRINT1_PRINTING_SLOWER_THAN_NORMAL() + crlf2 + r.ID_FRM_PRINT1_WISH_TO_CONTINUE();
            if (DialogService::Current().MsgBox(text, Vb::vbYesNo, AppInfo::ProgramTitle()) != Vb::vbYes)
                return false;
        }
        // 5. blanks
        if (*blanks < 0) {
            error(r.ID_FRM_PRINT1_INVALID_NUM_POSTJOB_BLANKS());
            f = Field::PostJobBlanks;
            return false;
        }
        // From here on the function only writes; each refusal has returned before this line.
        classLabel& label = *c.label;
        label.SetPostJobBlanks(*blanks);
        label.SetFilePrint_NumLabs(e.nNumLabsToPrint);
        label.SetFilePrint_LabMult(copies, 0);
        // No selection (-1) is stored as 0, the same as the specify option.
        label.SetFilePrint_Opt(e.nNumOption == 1 ? int16_t(1) : int16_t(0));
        label.SetIdentConsec(e.bIdentConsec);
        // With a single row or column the list shows a forced index, so the label keeps the order
        // it had.
        if (c.nAcross != 1 && c.nDown != 1)
            label.SetPhoneBook(ListIndexToPhoneBook(e.nOrderIndex));
        if (g_bTraceOn) {
            classTrace::Current().Log(kForm + QStringLiteral(".ValidatePersist() User Selections ---------------------"));
            traceLine(QStringLiteral("clsPrinter.sPrinterName"), c.sPrinterName);
            traceLine(QStringLiteral("m_nNumLabsToPrint"), QString::number(e.nNumLabsToPrint));
            traceLine(QStringLiteral("nNumCopies"), QString::number(copies));
            for (const auto& [name, value] : c.copiesTrace)
                traceLine(name, value);
        }
        return true;
    } catch (...) {
        // Nothing half written is taken for a success.
        classTrace::Current().SysError(kForm + QStringLiteral("::ValidatePersist()"), TraceErr::FromCurrentException());
        return false;
    }
}
}
