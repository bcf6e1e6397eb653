#pragma once
// Shared helpers for texts, numbers, units, geometry and paths.

#include <QString>
#include <cstdint>
#include <functional>

class QFontMetrics;

namespace COMutils {

// True when the text is non-empty and holds only the digits 0 to 9.
bool IsAllDigits(const QString& sText);
// True when the text is non-empty and holds only A-Z, a-z and 0-9.
bool IsAlphaNumeric(const QString& sText);
// Removes every line feed that directly follows a carriage return.
QString CrLfToCr(const QString& sText);
// The text without its leading characters whose code is nCode1 or nCode2.
QString StripLeadingChars(const QString& sText, int nCode1, int nCode2);
// The text with every occurrence of the character removed.
QString RemoveChar(const QString& sText, int nCharCode);
// The characters of the text that occur in sAllowed, in order.
QString AllowedChars(const QString& sText, const QString& sAllowed);
// The digits of the text, in order, and a minus sign standing in the first position.
QString NumericOnly(const QString& sText);

// Converts a length between the unit codes 5 inches, 6 millimetres and 7 centimetres.
float ConvertUnitsValue(float fValue, int16_t nFromUnits, int16_t nToUnits);
// x + 0.5 with its fraction cut off.
float RoundSingle(float x);

// 1 for a non-zero value, else 0 (a check box's value).
int16_t BoolToCheck(bool b);
// True only for 1 (checked).
bool CheckToBool(int nValue);

bool PointNearLine(float x, float y, float x1, float y1, float x2, float y2, float fTolerance);
bool LineCrossesRect(float fLeft, float fTop, float fRight, float fBottom, float x1, float y1, float x2, float y2,
                     float fStep);
bool RangesOverlap(float a1, float a2, float b1, float b2);

// Screen resolution in logical pixels per inch (96 when there is no screen).
float GetScreenDpiX();
float GetScreenDpiY();

// The part of the path after its last separator ("\" or "/"); the whole text when there is none.
QString FileNameFromPath(const QString& sPath);
// Every folder after the first that is longer than three characters becomes "...",
// and runs of such folders merge into one.
QString AbbreviatePath(const QString& sPath);
// Shortens the text until measure(text) is below nWidth: folders first, then the last character.
QString FitPathToWidth(const QString& sText, int nWidth, const std::function<int(const QString&)>& measure);
QString FitPathToWidth(const QString& sText, int nWidthPixels, const QFontMetrics& metrics);

// Saves the clipboard's picture to the file; False when the clipboard holds none or the save fails.
bool SaveClipboardPicture(const QString& sFileName);
// True when the clipboard holds a picture.
bool ClipboardHasPicture();

// Removes every item of a collection.
template <typename C>
void ClearCollection(C& collection)
{
    collection.clear();
}
}
