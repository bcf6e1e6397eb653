// Serial numbers, user-list entries and date/time texts of an object, and the
// saved seeds at the end of a print job.

#include "model/classAtom.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classCustomListMgr.h"
#include "core/classNumberSystem.h"
#include "core/classSerialCalculator.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "text/PtText.h"

namespace {

// Produces the texts an object takes from serial numbers, user lists and dates, and moves saved
// seeds on when a print job ends. A serial value is figured by a classSerialCalculator filled from
// the object's members; the next seed it leaves behind is the state that PrintJobIsDone later
// builds on. Alphanumeric serials are stored and calculated as decimal numbers and turned into
// characters of the chosen set at the very end. List texts come through listMgr, which falls back
// on one shared manager of its own when the program has none.
classCustomListMgr& listMgr()
{
    if (classCustomListMgr* m = ProgramObjects::CustomListMgr())
        return *m;
    static classCustomListMgr fallback;
    return fallback;
}

}

// Not a pure query: the next seed goes into the calculator and the updated one is stored back, so
// each call can move the series on. If the calculator throws, the store is not reached and the old
// next seed stays.
double classAtom::CalculateSerialDecimalResult(double dVal)
{
    classSerialCalculator calc;
    calc.m_intDirection = m_nSerialDecimalDirection;
    calc.m_dblStep = m_dSerialDecimalStep;
    calc.m_dblSeed = m_dSerialDecimalSeed;
    calc.m_blnSaveSeed = m_bSerialDecimalSaveSeed;
    calc.m_dblEvery = m_dSerialDecimalEvery;
    calc.m_strRollover = m_sSerialDecimalRollover;
    calc.m_blnRollover = m_bSerialDecimalRollover;
    calc.m_strReset = m_sSerialDecimalReset;
    calc.m_blnReset = m_bSerialDecimalReset;
    calc.m_dblNextSeed = m_dSerialDecimalNextSeed;
    const double d = calc.FigureSerialNumberResult(dVal, true);
    m_dSerialDecimalNextSeed = calc.m_dblNextSeed;
    return d;
}

namespace {

// Takes the next seed by reference so that the caller decides whether the series moves on: passing
// the member keeps the update, passing a copy drops it.
double alphaValue(const classAtom& a, double dVal, double& dNextSeed)
{
    classSerialCalculator calc;
    calc.m_intDirection = a.GetSerialAlphaDirection();
    calc.m_dblStep = a.GetSerialAlphaStep();
    calc.m_dblSeed = a.GetSerialAlphaSeed();
    calc.m_blnSaveSeed = a.IfSerialAlphaSaveSeed();
    calc.m_dblEvery = a.GetSerialAlphaEvery();
    // The alphanumeric rollover and reset are held as decimal numbers, while the calculator takes
    // them as text, as it does for numeric serials.
    calc.m_strRollover = Vb::CStr(a.GetSerialAlphaRollover());
    calc.m_blnRollover = a.IfSerialAlphaRollover();
    calc.m_strReset = Vb::CStr(a.GetSerialAlphaReset());
    calc.m_blnReset = a.IfSerialAlphaReset();
    calc.m_dblNextSeed = dNextSeed;
    const double d = calc.FigureSerialNumberResult(dVal, true);
    dNextSeed = calc.m_dblNextSeed;
    return d;
}

}

QString classAtom::CalculateSerialAlphaResult(double dVal)
{
    const double d = alphaValue(*this, dVal, m_dSerialAlphaNextSeed);
    return ConvertDecimalNumToAlphaNumStr(d);
}

// Works on a copy of the next seed, so unlike CalculateSerialAlphaResult it leaves the object's
// series where it was.
double classAtom::CalculateSerialAlphaReturningDecimal(double dVal)
{
    double dNext = m_dSerialAlphaNextSeed;
    return alphaValue(*this, dVal, dNext);
}

QString classAtom::ConvertDecimalNumToAlphaNumStr(double dblBase10Value) const
{
    classNumberSystem ns;
    ns.SetCharacterSet(classNumberSystem::CharSetForCode(m_nSerialAlphaCharSet));
    return ns.GetNumberSystemStrGivenDecimalValue(dblBase10Value);
}

// Filters typed text down to the current set. The comparison is case-sensitive: with a set of A to
// Z, " ab-C " gives "C". Blanks at the ends go first, even if the set contains a blank.
QString classAtom::SerialAlphaSetting_TextBoxChange(const QString& sText) const
{
    const QString sSet = classNumberSystem::CharSetForCode(m_nSerialAlphaCharSet);
    QString sOut;
    for (QChar c : sText.trimmed()) {
        if (sSet.contains(c))
            sOut += c;
    }
    return sOut;
}

void classAtom::SetSerialNumericParms(int32_t nDirection, double dStep, double dSeed, bool bSaveSeed, double dEvery,
                                      const QString& sRollover, bool bRollover, const QString& sReset, bool bReset)
{
    // Compared before the members are overwritten, since afterwards no difference would be left to
    // find. A switch from another value source counts as a change too.
    if (m_nSVType != AtomSource::SerialNumeric || m_nSerialDecimalDirection != nDirection
        || m_dSerialDecimalStep != dStep || m_dSerialDecimalSeed != dSeed || m_bSerialDecimalSaveSeed != bSaveSeed
        || m_dSerialDecimalEvery != dEvery || m_sSerialDecimalRollover != sRollover
        || m_bSerialDecimalRollover != bRollover || m_sSerialDecimalReset != sReset
        || m_bSerialDecimalReset != bReset)
        SetDirty(true);
    m_nSVType = AtomSource::SerialNumeric;
    m_nSerialDecimalDirection = nDirection;
    m_dSerialDecimalStep = dStep;
    m_dSerialDecimalSeed = dSeed;
    m_bSerialDecimalSaveSeed = bSaveSeed;
    m_dSerialDecimalEvery = dEvery;
    m_sSerialDecimalRollover = sRollover;
    m_bSerialDecimalRollover = bRollover;
    m_sSerialDecimalReset = sReset;
    m_bSerialDecimalReset = bReset;
}

void classAtom::SetSerialAlphaParms(int32_t nDirection, const QString& strAAAA_Seed, const QString& strAAAA_Rollover,
                                    const QString& strAAAA_Reset, double dStep, bool bSaveSeed, double dEvery,
                                    bool bRollover, bool bReset)
{
    // The three texts are read in the character set the object holds now, so a new set has to be
    // stored before this call.
    classNumberSystem ns;
    ns.SetCharacterSet(classNumberSystem::CharSetForCode(m_nSerialAlphaCharSet));
    const double dSeed = ns.GetDecimalValueGivenNumberSystemStr(strAAAA_Seed);
    const double dRollover = ns.GetDecimalValueGivenNumberSystemStr(strAAAA_Rollover);
    const double dReset = ns.GetDecimalValueGivenNumberSystemStr(strAAAA_Reset);
    // A character outside the set gives no number: refuse the settings.
    for (const auto& [value, text] : {std::pair{dSeed, strAAAA_Seed}, std::pair{dRollover, strAAAA_Rollover},
                                      std::pair{dReset, strAAAA_Reset}}) {
        // Checked in the order seed, rollover, reset, and the first failure ends the call before a
        // member is touched; the value source stays as it was too. Rollover and reset are checked
        // even when their flags are off.
        if (value < 0) {
            DialogService::Current().MsgBox(
                PtText("ID_CLS_ATOM_SERIAL_TEXT_OUTSIDE_CHARSET").arg(text, ns.CharacterSet()), Vb::vbExclamation,
                AppInfo::ProgramTitle());
            return;
        }
    }
    if (m_nSVType != AtomSource::SerialAlpha || m_nSerialAlphaDirection != nDirection || m_dSerialAlphaSeed != dSeed
        || m_dSerialAlphaRollover != dRollover || m_dSerialAlphaReset != dReset || m_dSerialAlphaStep != dStep
        || m_bSerialAlphaSaveSeed != bSaveSeed || m_dSerialAlphaEvery != dEvery
        || m_bSerialAlphaRollover != bRollover || m_bSerialAlphaReset != bReset)
        SetDirty(true);
    m_nSVType = AtomSource::SerialAlpha;
    m_nSerialAlphaDirection = nDirection;
    m_dSerialAlphaSeed = dSeed;
    m_dSerialAlphaRollover = dRollover;
    m_dSerialAlphaReset = dReset;
    m_dSerialAlphaStep = dStep;
    m_bSerialAlphaSaveSeed = bSaveSeed;
    m_dSerialAlphaEvery = dEvery;
    m_bSerialAlphaRollover = bRollover;
    m_bSerialAlphaReset = bReset;
}

void classAtom::SetDTStuff(int16_t nDTVal, int16_t n4Mat_D, int16_t n4Mat_T, int16_t nDT_OYrs, int16_t nDT_OMns,
                           int16_t nDT_ODays)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::") + QStringLiteral("SetDTStuff()"));
    if (m_nDTVal != nDTVal || m_nDT4Mat_D != n4Mat_D || m_nDT4Mat_T != n4Mat_T || m_nDTOffsetYrs != nDT_OYrs
        || m_nDTOffsetMns != nDT_OMns || m_nDTOffsetDays != nDT_ODays)
        SetDirty(true);
    m_nDTVal = nDTVal;
    m_nDT4Mat_D = n4Mat_D;
    m_nDT4Mat_T = n4Mat_T;
    m_nDTOffsetYrs = nDT_OYrs;
    m_nDTOffsetMns = nDT_OMns;
    m_nDTOffsetDays = nDT_ODays;
}

// Returns false when a saved seed could not move on, true otherwise, including for kinds that are
// neither Text nor Devezor.
bool classAtom::PrintJobIsDone(int16_t nIncSeedsBy)
{
    // The next job reports list problems afresh.
    listMgr().ResetJobReports();
    if (m_nType != AtomKind::Text && m_nType != AtomKind::Devezor)
        return true;
    bool bDone = true;
    // A seed that cannot move on is always reported: the next job would
    // otherwise print the same numbers again without a word.
    auto report = [&](const VbError& e) {
        bDone = false;
        classTrace::Current().SysError(QStringLiteral("classAtom::") + QStringLiteral("PrintJobIsDone()"),
                                       TraceErr::FromVbError(e), true,
                                       PtText("ID_CLS_ATOM_SAVED_SEED_KEEPS_OLD_VALUE").arg(m_sName));
    };
    if (m_nSVType == AtomSource::SerialNumeric && m_bSerialDecimalSaveSeed) {
        try {
            // With a next seed of 10 and nIncSeedsBy 1 the calculator is asked for 11, and its
            // answer becomes the new seed. A VbError skips the assignment, so the old seed
            // survives. The call also updates m_dSerialDecimalNextSeed.
            m_dSerialDecimalSeed = CalculateSerialDecimalResult(m_dSerialDecimalNextSeed + nIncSeedsBy);
        } catch (const VbError& e) {
            report(e);
        }
        SetDirty(true);
    }
    if (m_nSVType == AtomSource::SerialAlpha && m_bSerialAlphaSaveSeed) {
        try {
            // Here the next seed itself is not updated, because the decimal variant works on a
            // copy.
            m_dSerialAlphaSeed = CalculateSerialAlphaReturningDecimal(m_dSerialAlphaNextSeed + nIncSeedsBy);
        } catch (const VbError& e) {
            report(e);
        }
        SetDirty(true);
    }
    return bDone;
}

QString classAtom::GetListElementForLabel(double dLabelZB)
{
    classCustomListMgr& mgr = listMgr();
    QString sProblem;
    const QString s = mgr.GetListItemLoopThruElement(m_sPickListID, dLabelZB, m_dLoopThruPickListStep,
                                                     m_dLoopThruPickListEvery, &sProblem);
    // ReportOnce is asked after a problem has been found, so a label without one never reaches it.
    // It goes by the list's ID, not by the object. The text is returned in either case, and the
    // message quotes it.
    if (!sProblem.isEmpty() && mgr.ReportOnce(m_sPickListID)) {
        const QString sMsg = PtText("ID_CLS_ATOM_LIST_ENTRY_IN_ITS_PLACE").arg(m_sName, sProblem, s);
        if (g_bTraceOn)
            classTrace::Current().TError(sMsg);
        DialogService::Current().MsgBox(sMsg, Vb::vbExclamation, AppInfo::ProgramTitle());
    }
    return s;
}

// Falls back on the object's name when the list is unknown or its element 1 is empty.
QString classAtom::GetFirstListElementOrName() const
{
    classCustomListMgr& mgr = listMgr();
    if (mgr.DoesIDExist(m_sPickListID)) {
        const QString s = mgr.GetListItemElement(m_sPickListID, 1);
        if (!s.isEmpty())
            return s;
    }
    return GetName();
}

QString classAtom::DateTimeText() const
{
    // The offsets go in the order years, months, days, as in SetDTStuff. All six arguments are
    // int16_t members, so the compiler would not notice a swap.
    return Globals1::fnbDateTimeStr(m_nDTVal, m_nDT4Mat_D, m_nDT4Mat_T, m_nDTOffsetYrs, m_nDTOffsetMns,
                                    m_nDTOffsetDays);
}
