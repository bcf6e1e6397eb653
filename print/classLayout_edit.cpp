// The page layout as Page Setup edits it: set-up, the stock lists at opening, edit units and the
// input bounds.
#include "print/classLayout.h"

#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/mod_Chars.h"
#include "platform/Vb.h"
#include "text/PtText.h"

#include <cmath>

namespace {
using List = IPageSetupForm::List;

// One inch and the smallest length in the edit units (inches for any code but 6 and 7).
double inchIn(int16_t units) { return units == 6 ? 25.4 : units == 7 ? 25.4 / 10 : 1.0; }
// A hundred of these lengths make one step of an edit field in SetBounds: 0.1 inch, 10 mm or 1 cm.
double smallestIn(int16_t units) { return units == 6 ? 0.1 : units == 7 ? 0.01 : 0.001; }
}

// Without bFullyFunctional no library is opened here, and library() throws until GetLayoutFile has
// run.
void classLayout::SetUp_classLayout(bool bFullyFunctional)
{
    if (bFullyFunctional)
        GetLayoutFile();
    SetBounds();
}

// The reconcile comes first: it may replace this layout's values or add its stock to the library,
// and the lists filled afterwards must show the result.
void classLayout::InitForm(bool bLoaded, const QString& sCfgFName)
{
    SyncDBData(sCfgFName);
    InitFrmCtls(bLoaded);
}

void classLayout::InitFrmCtls(bool bLoaded)
{
    if (!m_pForm)
        return;
    const classUnits* units = CurrentDocument::Units();
    SetEditUnits(units ? units->GetUnits() : int16_t(5));
    SetLayoutDirty(false);
    // GetFamilies only fills the list and reports where the family stands; -1 means it is not
    // there, and the first entry is selected instead.
    const int16_t n = GetFamilies(m_sFamily);
    if (m_pForm->ListCount(List::Family) > 0)
        m_pForm->ListSelect(List::Family, n < 0 ? 0 : n);
    else
        RestoreDetails();   // no stock to load: the dialog shows this layout's own values
    // Filling the controls does not count as an edit by the user.
    SetLayoutDirty(false);
    if (bLoaded) {
        fnbSelectListText(List::Type, fnTypeDisplayText(m_sType, m_sDesc));
        LockEdits(true);
    }
    // SetLayoutDirty returns early under g_bPlivant, so Save is turned off directly as well.
    m_pForm->SetSaveEnabled(false);
    SetLayoutDirty(false);
}

// The match is exact, case included. When nothing matches, the first entry is selected all the
// same, so false means "not the text asked for", not "nothing selected".
bool classLayout::fnbSelectListText(IPageSetupForm::List list, const QString& sText)
{
    if (!m_pForm)
        return false;
    const int n = m_pForm->ListCount(list);
    for (int i = 0; i < n; ++i)
        if (m_pForm->ListItem(list, i) == sText) {
            m_pForm->ListSelect(list, i);
            return true;
        }
    if (n > 0)
        m_pForm->ListSelect(list, 0);
    return false;
}

// From inches to code 6 the factor is 25.4 / 1, so a 4 inch width becomes 101.6. From code 7 to
// code 5 it is 1 / 2.54, about 0.394. If the current code is none of the three, the factor is 1
// and lengths keep their numbers.
float classLayout::CalcUnitsFactor(int16_t nUnits) const
{
    const int16_t c = m_nEditUnits;
    if (c != 5 && c != 6 && c != 7)
        return 1.0f;
    // Both in inches per unit: the factor takes a length from the current units to nUnits.
    return static_cast<float>(inchIn(nUnits == 6 || nUnits == 7 ? nUnits : 5) / inchIn(c));
}

// Changes the unit code and the caption only. Shown lengths and bounds keep their numbers;
// UpdateUnits converts those.
void classLayout::SetEditUnits(int16_t nUnits)
{
    m_nEditUnits = nUnits;
    ShowUnitsCaption();
}

void classLayout::ShowUnitsCaption()
{
    if (!m_pForm)
        return;
    const PtId word = m_nEditUnits == 6   ? PtId::ID_UNIT_MM_WORD
                      : m_nEditUnits == 7 ? PtId::ID_UNIT_CM_WORD
                                          : PtId::ID_UNIT_INCHES_WORD;
    m_pForm->SetUnitsCaption(PtText(PtId::ID_UNITS_WORD) + mod_Chars::LocalizedColon() + u' ' + PtText(word));
}

void classLayout::UpdateUnits(int16_t nUnits)
{
    if (g_bPlivant)
        return;
    // The factor must be taken before SetEditUnits, because it converts from the units still held
    // in m_nEditUnits.
    const float f = CalcUnitsFactor(nUnits);
    SetEditUnits(nUnits);
    if (m_pForm) {
        // Only the numbers on the form are converted. The layout's own members stay in inches, and
        // the counts across and down have no unit.
        PageSetupValues& v = m_pForm->ShownValues();
        v.fMarginTop *= f;
        v.fMarginLeft *= f;
        v.fSpaceHorz *= f;
        v.fSpaceVert *= f;
        v.fLabelWidth *= f;
        v.fLabelHeight *= f;
    }
    SetBounds();
    Refresh(false);
}

void classLayout::SetBounds()
{
    // Slots the loop does not reach keep 0 for all three values.
    m_fMinimum.fill(0.0f);
    m_fMaximum.fill(0.0f);
    m_fIncrement.fill(0.0f);
    const double u = inchIn(m_nEditUnits), m = smallestIn(m_nEditUnits);
    for (int i = 0; i < 8; ++i) {
        if (i == m_iAcross || i == m_iDown) {
            m_fMinimum[size_t(i)] = 1.0f;
            m_fMaximum[size_t(i)] = 100.0f;
            m_fIncrement[size_t(i)] = 1.0f;
        } else {
            const bool bSize = i == m_iLabelWidth || i == m_iLabelHeight;
            m_fMinimum[size_t(i)] = bSize ? static_cast<float>(m) : 0.0f;
            // With millimetres a label side may reach 30 x 25.4 = 762 and a margin or space 20 x
            // 25.4 = 508.
            m_fMaximum[size_t(i)] = static_cast<float>((bSize ? 30.0 : 20.0) * u);
            m_fIncrement[size_t(i)] = static_cast<float>(100.0 * m);
        }
    }
}

// Returns true only if the text was replaced by a limit; text in range stays as typed. In inches,
// "35" for the label width becomes 30. Text without a number counts as 0, which a label side
// raises to its minimum and a margin accepts.
bool classLayout::RangeCheckString(QString& strNumberWithPeriods, int16_t intII)
{
    const float v = static_cast<float>(Vb::Val(strNumberWithPeriods));
    // An index outside 0 to 10 gets 0 for both limits, so the array is not read out of range.
    const float lo = intII >= 0 && intII < 11 ? m_fMinimum[size_t(intII)] : 0.0f;
    const float hi = intII >= 0 && intII < 11 ? m_fMaximum[size_t(intII)] : 0.0f;
    classTrace& t = classTrace::Current();
    if (t.AreWeLogging())
        t.Log(QStringLiteral("classLayout::RangeCheckString (") + Vb::Str(v) + QStringLiteral(") between (") +
              Vb::Str(lo) + u',' + Vb::Str(hi) + u')');
    bool clamped = false;
    if (v < lo) {
        strNumberWithPeriods = Vb::CStr(lo);
        clamped = true;
    } else if (v > hi) {
        strNumberWithPeriods = Vb::CStr(hi);
        clamped = true;
    }
    Refresh(false);
    return clamped;
}
