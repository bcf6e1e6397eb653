#pragma once
// The rows of the properties window without the window: which tab a row lies on, how its
// value is entered, the choices of its list, what it shows for an object, which rows a tab
// lays out and in what order, where Enter moves the focus, and the typed-value rules.
// Rows are numbered by the object's property codes (AtomProp); 49 to 52 are the Bar code
// tab's copies of 16, 17, 47 and 48.

#include <QList>
#include <QString>
#include <cstdint>

class classAtom;
class IAtomDocument;

namespace PropRows {

inline constexpr int16_t kTabGeneral = 0, kTabDrawing = 1, kTabText = 2, kTabBc = 3;
inline constexpr int16_t kLastRow = 52;         // the highest row number
inline constexpr int16_t kLastObjectRow = 48;   // rows 0 to 48 come from the object

// How a row's value is entered.
enum EntryKind : int16_t { kEntryText = 0, kEntryList = 1, kEntryColor = 2, kEntryDialog = 3, kEntrySpin = 4,
                           kEntryYesNo = 5 };

int16_t GetEntryKind(int16_t nRow);
// The row belongs to that tab (rows 16 and 17 belong to the Text and the Bar code tab).
bool IsRowOnTab(int16_t nRow, int16_t nTab);
// 16 -> 49, 17 -> 50, 47 -> 51, 48 -> 52; -1 for any other row.
int16_t TwinOf(int16_t nRow);
// The reverse: 49 -> 16 ... 52 -> 48; the row itself for any other row.
int16_t TwinSource(int16_t nRow);

// One choice of a list row and the number it stands for.
struct ListEntry {
    QString text;
    int32_t data = 0;
};
// The choices of a list or yes/no row in list order. Rows 37 and 38 depend on the object
// (null: "<Auto>" alone); the symbologies are sorted by name. Empty for other rows.
QList<ListEntry> ListEntries(int16_t nRow, const classAtom* atom);
// The entry chosen when the list is first filled (-1: none).
int InitialListIndex(int16_t nRow);
// The object's value picks the entry by item data (else by position).
bool SelectsByItemData(int16_t nRow);
// The entry a stored value selects (-1: none; yes/no rows match -1 for any non-zero value).
int ListIndexForValue(int16_t nRow, const QList<ListEntry>& entries, int32_t nValue);

// Which tabs an object kind shows, their captions and the window's help topic.
struct TabSet {
    bool visible[4] = {true, false, false, false};
    QString caption[4];
    int16_t nHelpContext = 29;
};
// Captions at load ("&General  ", " &Drawing  ", ...).
TabSet LoadedTabs();
TabSet TabsFor(int16_t nKind);

// What one row shows for an object.
struct RowDisplay {
    QString caption;           // the object's title for the row (no dot leaders)
    QString text;              // the value box's text
    int listIndex = -1;        // list and yes/no rows: the selected entry
    int32_t color = 0;         // colour rows: the colour (0x00BBGGRR)
    bool enabled = true;       // the value box can be used
};
RowDisplay FillRowValue(classAtom& atom, int16_t nRow, IAtomDocument* doc);

// The rows a tab lays out for an object, top to bottom (a barcode's 16, 17, 47 and 48 as
// their copies 49 to 52 on the Bar code tab, and not at all on the Caption tab).
QList<int16_t> RowsOnTab(const classAtom& atom, int16_t nTab);

// Enabled value boxes of the Codabar rows 33 to 35 and of row 28 (Show in Caption); rows
// not named keep their state.
struct Enabling {
    int16_t nRow;
    bool bEnabled;
};
QList<Enabling> BarcodeEnabling(const classAtom& atom);

// Enter in a row: the rows tried in order, and whether the first row of the tab takes the
// focus when none of them can (else the focus stays).
struct FocusOrder {
    QList<int16_t> rows;
    bool bFirstRowOtherwise = true;
};
FocusOrder NextRows(int16_t nTab, int16_t nRow);
// The rows tried for the first row of a tab (nKind: the chosen object's kind, 0 none).
QList<int16_t> FirstRows(int16_t nTab, int16_t nKind);

// The next or previous entry of a list with wrap-around (-1 for an empty list).
int NextIndex(int nIndex, int nCount);
int PrevIndex(int nIndex, int nCount);
// Type-ahead: the first entry whose beginning equals the typed text without case (-1: none,
// or an empty text).
int TypedEntryIndex(const QList<ListEntry>& entries, const QString& sTyped);

// The text a typed value goes to the object with: the ratio row (29) takes ten times the
// leading number typed with the scheme's separator ("2,5" under enDE gives "25").
QString TextToApply(int16_t nRow, const QString& sTyped);
// An emptied box is refused (the old text comes back) except in the prefix and suffix rows.
bool MayBeEmpty(int16_t nRow);

// Caption with dot leaders: " ." appended (at most 101 times) until the text measures at
// least 3120 twips.
template <class Measure>
QString PadWithDots(QString sText, Measure widthInTwips)
{
    for (int i = 0; i < 101; ++i) {
        const int w = widthInTwips(sText + QStringLiteral(" ."));
        sText += QStringLiteral(" .");
        if (w >= 3120)
            break;
    }
    return sText;
}

}
