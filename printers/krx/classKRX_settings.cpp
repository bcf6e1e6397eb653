// The KRX driver's own per-printer settings in the property bag, and its texts.
#include "printers/krx/classKRX.h"

#include "printers/ThermalChoices.h"
#include "text/classPtResource.h"

namespace {
// Property numbers of the bag beyond ThermalDriverBase's.
enum Prop : int16_t {
    // These numbers are the keys of the stored values, so each must keep its number and clash with
    // none of ThermalDriverBase's; renumbering one would make its getter read another setting.
    kGapM = 19, kGapN = 20, kBlineM = 21, kBlineN = 22, kOffset = 23,
    kRefX = 24, kRefY = 25, kFontUse = 26,
};
}

// Each getter and setter below must name the same key. The getters pass 0 as the default.
float classKRX::lGapM() const { return getSingle(kGapM, 0); }
void classKRX::SetGapM(float v) { putSingle(kGapM, v); }
float classKRX::lGapN() const { return getSingle(kGapN, 0); }
void classKRX::SetGapN(float v) { putSingle(kGapN, v); }
float classKRX::lBlineM() const { return getSingle(kBlineM, 0); }
void classKRX::SetBlineM(float v) { putSingle(kBlineM, v); }
float classKRX::lBlineN() const { return getSingle(kBlineN, 0); }
void classKRX::SetBlineN(float v) { putSingle(kBlineN, v); }
float classKRX::lOffset() const { return getSingle(kOffset, 0); }
void classKRX::SetOffset(float v) { putSingle(kOffset, v); }
float classKRX::lRefX() const { return getSingle(kRefX, 0); }
void classKRX::SetRefX(float v) { putSingle(kRefX, v); }
float classKRX::lRefY() const { return getSingle(kRefY, 0); }
void classKRX::SetRefY(float v) { putSingle(kRefY, v); }
// While job settings are valid, the job's own copy wins over the bag. SetFontUse writes the bag
// only, so its new value does not show here until the job settings no longer apply.
int32_t classKRX::lFontUse() const { return jobSettingsValid() ? m_lJobFontUse : getLong(kFontUse, 0); }
void classKRX::SetFontUse(int32_t v) { putLong(kFontUse, v); }

// ---- texts ---------------------------------------------------------------------------------

QString classKRX::sPWidthTitle() { return g_objPtResource.ID_EXTRA_String75(); }
// The size titles come from the common strings, the ones below from the KRX form's own. They are
// looked up at each call, with no copy kept here.
QString classKRX::sPHeightTitle() { return g_objPtResource.ID_EXTRA_String76(); }
QString classKRX::sGapMTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String5(); }
QString classKRX::sGapNTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String6(); }
QString classKRX::sBlineMTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String7(); }
QString classKRX::sBlineNTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String8(); }
QString classKRX::sOffsetTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String9(); }
QString classKRX::sRefXTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String15(); }
QString classKRX::sRefYTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String16(); }
// The wording comes from ThermalChoices, as does the form-length header in the settings dialog.
QString classKRX::fn_sOORR(int16_t n) { return ThermalChoices::OORR(n); }
