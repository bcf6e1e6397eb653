#pragma once
// The demo label: a frame, a text and a Code 128 barcode numbered from a serial number, on a
// sheet of 3 x 10 address labels (2.625 x 1 in on Letter paper), printed on the queue "PDF".
// Written with the program's own label document code, so it always has the current format.

#include <QString>
#include <functional>

class classAtomCol;
class LabelTableOwner;

namespace DemoLabel {
inline constexpr int kAcross = 3;
inline constexpr int kDown = 10;
inline constexpr double kFirstSerial = 100001;
// Writes the label file; an empty text when done, else why it was not written.
QString Write(const QString& sPath);
// Writes a label file on the demo's sheet (described as sDesc) with the objects that addObjects
// puts in (a VbError it throws is the reason) and, when given, a data source; as Write.
QString WriteOnDemoSheet(const QString& sPath, const QString& sDesc, const std::function<void(classAtomCol&)>& addObjects,
                         LabelTableOwner* dataSource = nullptr);
// Writes a label file of one label of the size given (inches, on Letter paper) holding the
// objects that addObjects puts in; as Write.
QString WriteLabel(const QString& sPath, float fWidth, float fHeight, const std::function<void(classAtomCol&)>& addObjects);
}
