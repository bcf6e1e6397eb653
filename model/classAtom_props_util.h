#pragma once
// Number texts and readings of the properties-window rows and the bar-size
// setters: the document's unit, range checks, range texts in the document's
// unit, and the strict reading of a typed real number.

#include <QString>
#include <cstdint>

class IAtomDocument;

namespace PropsUtil {

// The unit of the current document (5 inches, 6 mm, 7 cm); inches without one.
int16_t DocUnits();
// Grid divisions per inch of a document (16 without one).
int16_t GridDivisions(const IAtomDocument* pDoc);
// lo <= v <= hi, allowing for the rounding of a value converted between units.
bool InRange(float v, float lo, float hi);
// A number as a message writes it: at most seven significant digits, a digit
// before the point, the language scheme's decimal separator.
QString NumberText(double v);
// A length in inches written in the unit u.
QString LengthText(float fInches, int16_t u);
// "lo...hi unit" with both bounds (inches) written in the unit u.
QString RangeText(float fLoInches, float fHiInches, int16_t u);
// A number text with "." turned into the language scheme's separator.
QString ToSchemeText(const QString& sNumber);
// The short form of a real-number row's value with the language scheme's separator.
QString RowNumberText(float v);
// Reads a typed real number: the language scheme's separator (or "."), an
// optional sign, digits with at most one decimal point, blanks around.
// False for anything else (an empty text, letters, a second number, a
// non-finite value).
bool ReadNumber(const QString& sTxt, double& dResult);
// The leading number of a typed text, as VB's Val reads it ("12abc" gives 12, blanks skipped,
// "." the decimal point once the language's separator is turned back). False when the text
// does not begin with a number at all.
bool ReadLeadingNumber(const QString& sTxt, double& dResult);

}
