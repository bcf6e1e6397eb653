#pragma once
// The lines of the sample-series window: the values an object's serial number takes on
// labels 1, 2, 3 and so on. The series is computed on a copy of the object, so a preview
// leaves the object's next seed as it was.

#include <QString>
#include <QStringList>

class classAtom;

namespace SampleSeries {

// The number of samples the count box asks for: its leading number (2.5 counts as 2.5,
// text that is no number as 0); bOutOfRange when it is below 1 or above 1000 (100 is used).
double SampleCount(const QString& sCount, bool& bOutOfRange);

struct Result {
    QStringList lines;    // "Label 3      00003"
    bool bOverflow = false;   // the calculation left the calculator's range; lines so far kept
};

// bNumeric: the decimal serial, else the alphabetic one; bApplyFormat: the object's format
// text formats the decimal values.
Result Lines(const classAtom& a, bool bNumeric, double dCount, bool bApplyFormat);

}
