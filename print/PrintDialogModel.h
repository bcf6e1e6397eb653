#pragma once
// What the Print dialog (frmPrint1) computes and stores, without a window:
// its captions, the state of its order list and of the identical-copies box,
// and ValidatePersist, which checks the user's entries and writes them into
// the document's print options.
//
// Numbers typed into the dialog read as VB's Val of the text, rounded to a
// whole number with halves to the even one. A number of labels, copies or
// blank labels beyond 32767 is refused with the too-large message.

#include "data/PrintRecordTotals.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class classLabel;

namespace PrintDialogModel {

inline constexpr int16_t kModePrint = 2;
inline constexpr int16_t kModePreview = 3;
inline constexpr int16_t kCmdPrint = 1;
inline constexpr int16_t kCmdCancel = 2;
inline constexpr int16_t kCmdSelectRecords = 3;

// The order list: index 0 down, then across (phone-book order); 1 across, then down.
int16_t PhoneBookToListIndex(bool bPhoneBook);
bool ListIndexToPhoneBook(int nIndex);

// The value of a box as a whole number; nullopt beyond 16 bits.
std::optional<int16_t> BoxValue(const QString& text);
// The value of a box as a whole number of up to 32 bits (clamped beyond).
int32_t BoxValue32(const QString& text);
// The text a box shows after it loses the focus: its value written as a number.
QString BoxValueText(const QString& text);

// "&One Full Page (3 x 10) = 30 label(s)", or the remainder form when the
// beginning label is not the first position.
QString FullPageCaption(int16_t nAcross, int16_t nDown, int16_t nStartRowZB, int16_t nStartColZB, int32_t nCount);
// "Beginning Row/Col = 1/1".
QString BeginLabelCaption(int16_t nStartRowZB, int16_t nStartColZB);
// The record text of the number-of-labels frame.
QString RecordCountText(const QString& sSourceName, const PrintRecordTotals& totals, bool bCopiesFromColumn);
// The title for a mode ("Print", "Print Preview"), and its help context (0: unchanged).
QString ModeTitle(int16_t nMode);
int32_t ModeHelpContext(int16_t nMode);

// The identical-copies box after a change of the copies box.
struct IdentConsecState {
    bool bEnabled = false;
    std::optional<bool> checked;   // set: the box takes this mark; else it keeps its own
};
IdentConsecState RefreshIdentConsec(const QString& sNumCopies, bool b1x1, int32_t lPrinterCopies, bool bRestore,
                                    bool bStoredIdentConsec);

// The order list for a layout.
struct OrderState {
    bool bVisible = true;
    bool bEnabled = true;
    int16_t nIndex = 1;
};
OrderState SetupOrder(int16_t nAcross, int16_t nDown, bool bPhoneBook);

// The user's entries when they confirm.
struct Entries {
    int32_t nNumLabsToPrint = 1;
    QString sNumCopies = QStringLiteral("1");
    bool bCopiesFromColumn = false;
    QString sPostJobBlanks;      // empty on layouts other than 1 x 1
    int16_t nNumOption = 1;      // 0 specify, 1 one full page, -1 neither selected
    bool bIdentConsec = false;
    int nOrderIndex = 1;
};

// What the validation reads of the document and its printer.
struct Context {
    classLabel* label = nullptr;
    int32_t lPrintCopies = 0;             // the printer's copies limit
    bool bAnyPromptOnEveryLabel = false;
    int16_t nAcross = 1;
    int16_t nDown = 1;
    bool bCopiesColumnSet = false;        // classEDS.PrntCopies_IsReadyToGo
    std::function<void()> showCopiesColumnDialog;
    QString sPrinterName;                 // traced
    QList<std::pair<QString, QString>> copiesTrace;   // the copies-from-column settings, traced
};

enum class Field { None, Specify, NumCopies, PostJobBlanks };

// Checks the entries and writes them into the label's print options; false
// (a message shown, nothing written) names the box that takes the focus.
bool ValidatePersist(const Entries& entries, const Context& context, Field* focus = nullptr);
}
