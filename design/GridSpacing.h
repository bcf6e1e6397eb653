#pragma once
// The arithmetic of the Grid Spacing dialog: the grid counts divisions per inch, the dialog
// shows divisions per unit of the document (5 inches, 6 millimetres, 7 centimetres).

#include <QString>
#include <cstdint>

namespace GridSpacing {

// Divisions per inch shown as divisions per unit: the step 1/n inch in the unit, its
// reciprocal rounded with halves up (inches: unchanged).
int32_t PerInchToUnit(int16_t nPerInch, int16_t nUnits);
// Divisions per unit as divisions per inch, the same way; 0 stays 0. The result may exceed
// 16 bits (see Check).
int32_t ToInchDivisions(int32_t nPerUnit, int16_t nUnits);

// The leading number of a text (blanks, tabs and line feeds ignored; "." the decimal point;
// 0 when there is none).
double NumericValue(const QString& sText);
// The text's number as a whole count, halves to even (the count OK and the preview take).
int32_t WholeCount(const QString& sText);
// The text as the box shows it after its focus leaves: a number rounded, halves away from
// zero; anything else unchanged.
QString FormatOnLeave(const QString& sText);

enum class Verdict { Ok, Invalid, TooLarge };
// Whether OK may take the text: a number in the user's format of at least 1 whose count per
// inch fits 16 bits. nPerInch is the count OK stores.
Verdict Check(const QString& sText, int16_t nUnits, int16_t& nPerInch);
// Too dense to draw at the zoom: D x 100 / zoom above the grid's maximum.
bool TooDense(int16_t nPerInch, int16_t nZoomPct, int16_t nMax);
// The caption of the divisions label ("&Divisions per mm").
QString DivisionsCaption(int16_t nUnits);

}
