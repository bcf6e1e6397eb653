#pragma once
// Window placement and text-control helpers of the forms.

#include <QString>
#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace CommonForm {
// Centres the window on the screen unless it is minimised.
void CenterForm(QWidget* w);
// Moves a window to a saved position in twips: (0, 0) centres it; negatives become 0;
// the left is limited to screen width - window width - 1440, the top to screen height - window height - 1440.
void PositionForm(QWidget* w, int32_t lLeftTwips, int32_t lTopTwips);
// The position PositionForm gives, in twips (screen and window sizes in twips).
struct Placement {
    bool bCentre = false;
    int32_t lLeft = 0;
    int32_t lTop = 0;
};
Placement PositionFor(int32_t lLeft, int32_t lTop, int32_t lScreenW, int32_t lScreenH, int32_t lFormW, int32_t lFormH);
// Selects the whole text of a text box.
void SelectAllText(QLineEdit* t);
// Selects the whole text of the box each time it takes the focus.
void SelectAllOnFocus(QLineEdit* t);
// Shows sHint through show each time the mouse enters the widget ("" clears the status line).
void ShowHintOnEnter(QWidget* w, const QString& sHint, const std::function<void(const QString&)>& show);
// Makes a window stay on top of the others, or not.
void SetFormTopMost(QWidget* w, bool bOnTop);
}

namespace COMutils {
// Keeps only the characters of the box's text that occur in sAllowed.
void TextBoxAllowedChars(QLineEdit* t, const QString& sAllowed);
// Keeps only digits and a minus sign in the first position.
void TextBoxNumericOnly(QLineEdit* t);
// Selects the first entry equal to the text (case-sensitive); none (-1) when there is none.
void ComboSelectText(QComboBox* c, const QString& sText);
// Selects the entry whose item data equals the value; none (-1) when there is none.
void ListSelectItemData(QListWidget* l, int32_t lValue);
void ListSelectItemData(QComboBox* c, int32_t lValue);
}
