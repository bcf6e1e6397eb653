#pragma once
// Window placement and text-control helpers of the forms.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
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
// Where a window keeps its place in the per-user settings (Settings::GetSetting/SaveSetting), in
// twips: the application name, the section and the key of each measure kept (empty: not kept).
struct PlacementKeys {
    QString appName;
    QString section;
    QString left;
    QString top;
    QString width = {};
    QString height = {};
};
// Measures in twips.
struct TwipsRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};
// The stored measures; one missing or not kept is the default's.
TwipsRect LoadPlacement(const PlacementKeys& keys, const TwipsRect& defaults);
// Stores the window's place, and its size where kept, in twips: left, top, width, height, stopping
// at the first write that fails (traced). True when every kept measure was stored.
bool SavePlacement(const QWidget* w, const PlacementKeys& keys);
// The measures in pixels, each rounded to the nearest.
QRect PixelRect(const TwipsRect& r);
// Places a control by twips, as a form's layout gives it.
void Place(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height);
// A window's coordinate in twips for a 16-bit store: rounded, limited to -32768..32767.
int16_t ShortTwipsX(int pixels);
int16_t ShortTwipsY(int pixels);

// Makes a control of type W on parent, with its object name.
template <class W>
W* MakeNamed(QWidget* parent, const QString& name)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// The hourglass pointer while it lives; the arrow comes back however the scope ends.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// The normal pointer while it lives, over an hourglass the caller shows; the pointer before comes
// back however the scope ends.
class NormalPointer {
public:
    NormalPointer();
    ~NormalPointer();
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;
};

// Selects the whole text of a text box.
void SelectAllText(QLineEdit* t);
// Selects the whole text of the box each time it takes the focus.
void SelectAllOnFocus(QLineEdit* t);
// The same for the text field of an editable combo box.
void SelectAllOnFocus(QComboBox* c);
// Selects the whole text of the box each time it is clicked.
void SelectAllOnClick(QLineEdit* t);
// A click on an entry of the combo box's open list picks it, also the click that comes right
// after the list opened under the pointer (which the list lets pass, leaving the entry only
// marked while the box keeps its old choice).
void PickOnClick(QComboBox* c);
// A progress fill at nPercent (0 to 100), its text white from 49 on, black below; painted at once.
void ShowPercent(QProgressBar* bar, int nPercent);
// Shows sHint through show each time the mouse enters the widget ("" clears the status line).
void ShowHintOnEnter(QWidget* w, const QString& sHint, const std::function<void(const QString&)>& show);
// Calls action each time the mouse moves over the window's own surface, not over one of its
// controls (a status line that a control's hint filled is emptied there).
void OnOwnSurfaceMove(QWidget* form, const std::function<void()>& action);
// The Escape key does nothing in the window (a dialog without a cancel button; its close box
// still closes it).
void EscapeDoesNothing(QWidget* form);
// The room the window manager's title bar takes besides the title: its icon and three buttons.
inline constexpr int kTitleBarReserve = 96;
// The width a window needs for its title bar to show the title whole.
int TitleBarWidth(const QWidget* w);
// Widens the window, when it is narrower, so that its title shows whole.
void FitWidthToTitle(QWidget* w);
// Makes a window stay on top of the others, or not.
void SetFormTopMost(QWidget* w, bool bOnTop);
// Makes a list box editable with what is typed as its value: nothing completes the typed text
// to an entry of the list, Enter matches an entry only when it is the same text, case and all,
// and adds nothing to the list.
void SetTypedEntry(QComboBox* c);
// The help topic of a form (its help context id), shown by F1.
void SetHelpContext(QWidget* form, int32_t nHelpID);
// The help context of the nearest widget holding one, from w up to its window; none: nullopt.
std::optional<int32_t> HelpContextOf(const QWidget* w);
// F1 in a dialog, or in a window with a help context, shows its topic: the help context, else
// the window's Help button, else the contents. Installed once on the application.
void InstallHelpKey();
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
