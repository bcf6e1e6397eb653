#pragma once
// The wizard's long texts in their designed boxes.

class QLabel;

namespace WizardTextFit {
// Shrinks a label's font half a point at a time from its window's size, down to 7 points, until
// its text fits its box.
void FitToBox(QLabel* l);
}
