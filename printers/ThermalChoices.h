#pragma once
// The setting texts the EPL2 and KRX drivers share (orientation, print
// direction, top-of-form backup, error reporting, form length, density,
// clearing the image, setup-string step), the choice-list filler and the
// display text of a printer's settings.

#include "printers/classPBoss.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace ThermalChoices {
using ChoiceList = QList<PBossListItem>;

QString OORR(int16_t n);               // 1 "Portrait", 2 "Landscape"
QString PrntDir(int16_t n);            // 1 "Rightside Up", 2 "Upside Down", 3 "Not Applicable"
QString OnOff(int16_t n);              // 1 "On", 2 "Off", 3 "Not Applicable"
QString SetFormLenType(int16_t n);     // 1 "(through sensor)", 2 "(via black line)"
QString SetFormLenP2Hdr(int16_t n);    // 1 "Gap Length", 2 "Height of black line"
QString ClearImageEachLabel(int16_t n);  // 1 "Yes", 2 "No"
QString Dencity(int16_t n);            // 0 "0 light", 15 "15 dark", else the number
QString ApplyUSS(int16_t n);           // "9. Set Density" for 8
// Others "???".

// The sign-blank form of a Single: a blank in place of the sign of a value of
// 0 or more, "." as decimal point, no 0 before it, at most 7 significant
// digits (" 4", " .75", "-2.5").
QString StrSng(float value);

// The validators' rule for whole numbers: the typed text's leading number,
// halves to even, within lo to hi; otherwise the message in an OK box titled
// with the program title, and false. A number beyond 32 bits raises.
bool WholeIn(const QString& sVal, int32_t lo, int32_t hi, const QString& sMessage);
// The message of an optional offset length outside -9999 to 9999.
QString OffsetLengthMessage();

// Fills the list with the values and their texts; the index of the entry of
// current, or -1.
int Fill(ChoiceList& l, std::initializer_list<int16_t> values, QString (*text)(int16_t), int16_t current);

// The seven lines (each ending CR LF) that describe a thermal printer's settings.
QString DispSettings(int16_t nClassID, int16_t nNWP_Opt, int16_t nOORR, float fStockWidth, float fStockHeight,
                     int32_t lResH, int32_t lResV);
}
