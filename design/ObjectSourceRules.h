#pragma once
// What the Source dialog decides without a window: the pages an object gets for a source
// type, the object tree, the bindable objects, the check of the dialog's values and their
// saving into the object. The dialog (design/ui/frmObjectSource) reads its controls into
// ObjSrcValues and shows what these functions return.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class classAtom;
class classAtomCol;

namespace ObjectSourceRules {

// Help topics of the pages.
inline constexpr int32_t kHelpBarcode = 52, kHelpPicture = 55, kHelpOther = 38, kHelpSubstring = 76,
                         kHelpFormat = 39;

struct Page {
    QString sFrame;         // the page frame's control name ("fraTypes")
    QString sInstruction;
    QString sCaption;
    int32_t lHelpID = 0;
    bool operator==(const Page&) const = default;
};

// The page row of an object for a source type and what the row enables.
struct PageRow {
    QList<Page> pages;
    QString sFormatInstruction;       // the Formatting page's instruction (empty without one)
    bool bShowFormatNew = false;      // the Format Prefix / Suffix frame (barcodes)
    bool bShowPattern = false;        // the mask-pattern button
    bool bShowEDSsetup = false;       // the Setup button of the column page
    bool bPrefixEnabled = false, bSuffixEnabled = false;
    std::array<bool, 10> optEnabled{};
    bool bClearOpt9 = false;          // option 9 is disabled and unselected
    QStringList frames() const;
};

// The objects of the document in list order (the tree and the group rules read them).
using AtomList = QList<classAtom*>;

// The display name: a MaxiCode sub-value shows its parent's name and its property title.
QString DisplayName(const classAtom& a);

// No object of the document has the object's group name and a higher position.
bool IsLastSubstring(const classAtom& a, const AtomList& atoms);

// The pages of an object for source type nSrcType. nSelectedColumns: the document's data
// source's selected columns (0 while no data source is set up).
PageRow BuildPageRow(const classAtom& a, int16_t nSrcType, const AtomList& atoms, bool bMaskFileExists,
                     int nSelectedColumns);

// The head of every validation message.
QString FormatValidationMessage(const classAtom& a, const QString& sContext);

// The object tree: pictures and objects that print by themselves, members of a group under
// their parent sorted by name.
struct TreeNode {
    int16_t nID = 0;
    QString sKey;     // "key_12"
    QString sText;
    QString sImage;   // "key_text", "key_devezor", "key_picture"
    bool bSelected = false;
    QList<TreeNode> kids;
};
// nCurID is the current object number; -1 selects the first node and gives its number back.
QList<TreeNode> BuildTree(const AtomList& atoms, int16_t& nCurID);

// Names the object can be bound to: text and barcode objects not bound themselves, not the
// object itself nor a member of its own group.
QStringList BindableNames(const classAtom& a, const AtomList& atoms);

// ---- the dialog's values ----

struct ObjSrcValues {
    int16_t nSrcType = 0;
    // static
    QString sValue;                 // the visible value box
    QString sPicFile;
    bool bPicLink = false, bPicStretch = false;
    // decimal serial
    bool bDecDecrement = false;
    QString sDecStep, sDecSeed, sDecEvery, sDecRollover, sDecReset;
    bool bDecRollover = false, bDecReset = false, bDecSaveSeed = false;
    // alphabetic serial (letters)
    bool bAlphaDecrement = false;
    QString sAlphaStep, sAlphaEvery, sAlphaSeed, sAlphaRollover, sAlphaReset;
    bool bAlphaRollover = false, bAlphaReset = false, bAlphaSaveSeed = false;
    // user list (empty: no entry selected)
    QString sPickList;
    QString sLoopStep, sLoopEvery;
    // date and time: item data of the selected entries (nullopt: none selected)
    std::optional<int16_t> nDateType, nDateFormat, nTimeFormat;
    QString sOffYrs, sOffMns, sOffDays;
    // external data, binding
    QString sColumn, sBind;
    // prompt
    QString sPrompt;
    std::optional<int32_t> lPromptColor, nPromptFrequency;
    QString sPromptList;
    // substring details
    bool bIgPrevBlk = false, bIncBefore = false, bIncAfter = false;
    std::optional<int16_t> nIncBefore, nIncAfter;
    bool bSSinCaption = true, bSSinBCValue = true;
    QString sSSinCaptionText, sSSinBCValueText;   // the two boxes' captions
    // placeholder
    QString sPlaceholder;
};

// The values the dialog shows for an object and a source type.
ObjSrcValues LoadValues(const classAtom& a, int16_t nSrcType);

// A setting the dialog refuses: the resolution text, the page to show, the control to focus
// (empty: none).
struct Fault {
    QString sResolution;
    QString sFrame;
    QString sFocus;
};

// The first fault of the values, in the fixed order; nullopt when they pass. A box holding no
// number (a lone "-") counts as empty; numbers outside what the object can keep are refused
// with the same message; date offsets must lie in -32768..32767.
std::optional<Fault> Validate(const ObjSrcValues& v, const classAtom& a, bool bNoColumnNeeded);

// The date offsets as the dialog writes them back: a box whose value is 0 (or no number) reads "0".
QString NormalisedOffset(const QString& sText);

// The serial boxes' number; nullopt for an empty box or one that is no number.
std::optional<double> BoxNumber(const QString& sText);

// Writes the values into the object: the source type, the pages' settings through the
// object's setters and the document's property-change path (undo and redraw), then tells the
// document. frames: the frames of the pages in the dialog's row.
void Persist(classAtom& a, classAtomCol* pDoc, const ObjSrcValues& v, const QStringList& frames);

// The document's property-change path: the undo step of the property (not in the Plivant
// mode), the object takes the text, the document is marked changed when the object changed.
bool PropTxtChange(classAtom& a, classAtomCol* pDoc, int16_t nPropType, const QString& sTxt);
bool PropNumChange(classAtom& a, classAtomCol* pDoc, int16_t nPropType, int16_t nValue);

// The caption of the format test's result line.
QString FormatTestResultCaption(const QString& sResult);

// The caption of the data-source option (the QuickBooks word for the enUS and enCA schemes).
QString ExternalDataOptionCaption(const QString& sLangScheme);

// The date/time choice texts; any other number gives an empty text.
QString fnbDateTypeStr(int16_t n);
QString fnbDateFormatStr(int16_t n);
QString fnbTimeFormatStr(int16_t n);

}
