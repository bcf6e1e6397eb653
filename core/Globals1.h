#pragma once
// Program-wide enumeration texts, symbology tables, messages and small helpers.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace Globals1 {

// --- Enumeration texts (an unknown code gives a logic-error report and the unknown text) ---
// Object kinds 1 to 7, 1010 "DBSlave", 1011 "Proton".
QString fnbAtomStr(int16_t nType);
// Value sources 0 to 9 (4 and 9 share a text).
QString fnbSVTypeStr(int16_t nType);
// The long name of a value-source type (4 and 9 share the external-data name); another code
// is a logic error and gives "Unknown".
QString fnbSVTypeFancy(int16_t nType);
// Long names of the program's symbologies 0 to 27.
QString fnbBcSymStr(int16_t nSym);
// Short names of the program's symbologies 0 to 27.
QString fnbBcSymMiniStr(int16_t nSym);
// Rotation codes 0 to 3.
QString fnbRotationStr(int16_t nRotation);
// True when one code is 0 or 2 and the other 1 or 3.
bool fnbRotationIsCrosswise(int16_t nRotation1, int16_t nRotation2);
QString fnbPropTitleX1();
QString fnbPropTitleY1();
QString fnbPropTitleX2();
QString fnbPropTitleY2();
QString fnbFillStyleStr(int16_t nStyle);   // 0 to 7
QString fnbDrawStyleStr(int16_t nStyle);   // 0 to 6
QString fnbDrawModeStr(int16_t nMode);     // 0 to 15
QString fnbCapAlignStr(int16_t nAlign);    // 0 to 6
QString fnbJustifyStr(int16_t nJustify);   // 0 to 2
QString fnbTxtAutoSizeStr(int16_t nMode);  // 0 and 1
// Codabar start and stop characters: 0 "<Auto>" (or "A" with bNoAuto), 1 "A" ... 4 "D"; else "???".
QString fn_CodabarSS_Str(int16_t nType, bool bNoAuto = false);
// "<not mapped>"
QString fnbNotMappedStr();
QString fnbSample123Str();
// 0 "Beginning", 1 "Middle", 2 "End", any other an empty text.
QString fnbAppendPositionStr(int16_t nPos);
// 1 "Prompt on each label", 2 "Prompt once", any other an empty text.
QString fnbPromptModeStr(int16_t nMode);
// The eight named colours; any other value "???".
QString fnbColorStr(int32_t lColor);
// 0 to 3: the letter-case choices; any other value "?".
QString fnbAlphaCaseStr(int16_t nChoice);
// 2 "As Objects", 3 "As an Image", any other "???".
QString fnbTextModeStr(int16_t nMode);
QString fnbNoPrintersStr();
// Insert tool keys: 0 "Select", 1 "Insert Line", 2 "Insert Rectangle", 4 "Insert Ellipse",
// 5 "Insert Text", 6 "Insert Devezor", 7 "Insert Picture"; other numbers an empty text.
QString fnbToolKeyStr(int16_t nTool);
// The reverse; any other text 999.
int16_t fnbToolKeyToType(const QString& sKey);

// --- Symbology tables ---
bool fnbIsBcSym2D(int16_t nSym);
// The encoder library's symbology number (0 -> 1 ... 27 -> 29); 999 after a logic error.
int16_t fnbBcSymDLLConvert(int16_t nSym);
// Narrow bar width <-> density, R = nRatio / 10 (see the table in the source).
void fnbBarWidthDensityConvert(float fInput, int16_t nRatio, int16_t nSym, const QString& sData, float& fResult);

// --- MaxiCode sub-value <-> property identifier maps (status 0 ok, 1 unknown) ---
int16_t fnMapProtonIDToPropID(int16_t nProtonID, int16_t& nPropID);
int16_t fnMapPropIDToProtonID(int16_t nPropID, int16_t& nProtonID);

// --- Messages ---
// The information box about objects whose binding to a deleted object was reset.
void fnbMsgBoundObjectsReset(const QString& sName, const QString& sList);
QString BoundObjectsResetText(const QString& sList);
// "This feature is not available for the editing mode!" titled "Label File Editing".
void fnbMsgEditingMode();
// The notice for a command whose feature is not part of this build yet.
void fnbMsgNotAvailableYet(const QString& sFeature);
// The draw-error dialog: 1 Ignore, 2 Ignore To All, 3 Abort; 0 when the same message was
// shown less than 2 whole seconds ago.
int16_t fnbShowDrawError(const QString& sTitle, const QString& sMsg, int16_t nError, bool bIncludeDontShow,
                         const QString& sMore, int16_t nButtonType);
// Forgets the last draw error shown (tests).
void ResetDrawErrorMemory();

// --- Files ---
// Deletes a file: 0 on success or when it did not exist, else the error number (reported).
int16_t fnbKillFile(const QString& sPath, const QString& vCaller);
// Deletes the picture temporary files ("vtb*") of the program's private temporary folder.
void fnbKillTempFiles_Pic(bool bTrace = false);
// The path up to and including its last separator; empty when it has none.
QString fnGetPathPart(const QString& sPath);
// The part after the last separator; the whole text when there is none.
QString fnGetFilePart(const QString& sPath);
// True when the first three characters, upper-cased, are "COM" or "LPT".
bool fnbIsDirectPort(const QString& sPort);

// --- Text and number helpers ---
float fnbMinSng(float a, float b);
float fnbMaxSng(float a, float b);
// The digits of the text, in order.
QString fnbNumericCharsOnly(const QString& sText);
// Date and time text with offsets: nPart 0 date, 1 time, 2 date time, 3 time date.
QString fnbDateTimeStr(int16_t nPart, int16_t nDateFormat, int16_t nTimeFormat, int16_t nYearOffset,
                       int16_t nMonthOffset, int16_t nDayOffset);
// The internal version text (program, operating system, libraries).
QString fnbInternalVersionStr();
}
