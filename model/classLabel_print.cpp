/*
 * Holds the options of the next print job and splits the copies of each label between program and
 * printer. The setters for label count, multiplier and option drop a value out of range and keep
 * the old one. The split is worked out anew at each call from the stored multiplier, the current
 * printer and GetIdentConsec, so the total can change with the printer alone.
 */
#include "model/classLabel.h"

#include "core/AppInfo.h"
#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "model/ModelServices.h"

#include <cstdint>

void classLabel::ResetPrintOptions(bool bDirty)
{
    m_nPrintNumLabs = 1;
    m_nLabMult = 1;
    m_nPrintOpt = 1;
    m_bIdentConsec = false;
    m_lCurrentPageZB = 0;
    m_lCurrentLabelZB = 0;
    // Set directly, as are the fields around it: SetPhoneBook and SetPostJobBlanks would mark the
    // document changed whatever bDirty says.
    m_dirty = bDirty;
    bOvrLyinPtrDrv = false;
    bLabelLock = false;
    bPhoneBook = false;
    m_nDbSchemaVersion = 0;
    nPostJobBlanks = 0;
    m_nStartColZB = 0;
    m_nStartRowZB = 0;
    m_fileVersion = {};
}

void classLabel::SetFilePrint_NumLabs(int32_t n)
{
    if (n >= 1)
        m_nPrintNumLabs = n;
}

void classLabel::SetFilePrint_LabMult(int16_t n, int16_t nSerialize)
{
    if (n < 1)
        return;
    m_nLabMult = n;
    m_nSerialize = nSerialize;
}

void classLabel::SetFilePrint_Opt(int16_t n)
{
    if (n < 0 || n > 1) {
        classTrace::Current().LogicErr(QStringLiteral("classLabel::"), QStringLiteral("SetFilePrint_Opt()"), QString());
        return;
    }
    m_nPrintOpt = n;
}

bool classLabel::GetIdentConsec() const { return g_bCmdLineFilter || m_bIdentConsec; }

int16_t classLabel::GetFilePrint_LabMult(int16_t nPCopiesType, int16_t nOvrNum) const
{
    const int16_t m = m_nLabMult;
    const int32_t p = ModelServices::Printing().Current().PrinterCopies();
    const bool ident = GetIdentConsec();
    // Types 1 and 2 multiply to m, so no copies are lost or doubled: m = 3 gives 1 and 3 when p =
    // 5, but 3 and 1 when p = 2. With ident they are m and 1 for any p.
    switch (nPCopiesType) {
    case 1: return ident ? m : (p >= m ? int16_t(1) : m);
    case 2: return ident ? int16_t(1) : (p >= m ? m : int16_t(1));
    case 3:
    case 4: return m;
    case 5: return 1;
    case 6: return nOvrNum;
    default: {
        const QString text = QStringLiteral("classLabel::GetFilePrint_LabMult() FATAL SOFTWARE ERROR, nPCopiesType (") +
                             QString::number(nPCopiesType) + QStringLiteral(") is invalid.");
        if (g_bTraceOn)
            classTrace::Current().Log(text);
        DialogService::Current().MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle());
        return m;
    }
    }
}

int32_t classLabel::GetEffectiveTotalLabs() const
{
    // Widened before multiplying: 3 times 1,000,000,000 passes 32 bits and is held at
    // 2,147,483,647.
    const int64_t n = static_cast<int64_t>(GetFilePrint_LabMult(1)) * m_nPrintNumLabs;
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

void classLabel::SetPhoneBook(bool b)
{
    if (b != bPhoneBook) {
        bPhoneBook = b;
        m_dirty = true;
    }
}

void classLabel::SetPostJobBlanks(int16_t n)
{
    if (n != nPostJobBlanks) {
        nPostJobBlanks = n;
        m_dirty = true;
    }
}
