#pragma once
// What the ZPL II settings dialog checks and writes, apart from its window:
// every box is checked before anything is written, so a refused value leaves
// every setting as it was.

#include <QString>
#include <cstdint>

class classZPL;

namespace ZplSettingsCheck {

// The dialog's boxes as typed, and its choices.
struct Values {
    QString sResH, sMaxCopies, sWidth, sHeight;   // width and height in the document's unit
    QString sUSS;
    int16_t nDest = 0;        // 1 port, 2 spooler, 3 file; 0 none chosen
    bool bLandscape = false;
    int16_t nOpt = 0;         // 2 or 3; 0 none chosen
};

enum Box : int16_t { kNone = 0, kResH = 1, kMaxCopies = 2, kWidth = 3, kHeight = 4, kMode = 5, kDest = 6 };

struct Result {
    Box box = kNone;    // the first box that failed
    QString sMessage;
};

// Bounds of the checks.
inline constexpr int32_t kMaxRes = 1200;
inline constexpr int32_t kMaxCopiesLimit = 9999;
inline constexpr float kMaxStock = 200.0f;

// A typed number by its leading number (no number reads 0); whole numbers
// round halves to the even neighbour. False when the number is too large.
bool ReadWhole(const QString& s, int32_t& out);
float ReadSingle(const QString& s);
// A number as the boxes show it: a point, no zero before it below 1, no trailing zeros.
QString BoxText(double v);

// Checks every box in the dialog's order; kNone when all pass.
Result Check(const Values& v);
// Writes the printer's and the label's values to the driver (after Check
// passed); the destination is the dialog's to write.
void Persist(classZPL& zpl, const Values& v);

}
