// The properties window's rows as data: tabs, entry kinds, list choices, values, order.

#include "design/PropRows.h"

#include "core/AtomSymbology.h"
#include "core/Globals1.h"
#include "core/mod_Localization.h"
#include "model/classAtom.h"
#include "platform/Vb.h"
#include "text/PtText.h"

#include <algorithm>
#include <iterator>

namespace PropRows {

namespace {

QList<ListEntry> numbered(QString (*text)(int16_t), int16_t nLast)
{
    QList<ListEntry> out;
    for (int16_t i = 0; i <= nLast; ++i)
        out.append({text(i), i});
    return out;
}

QList<ListEntry> counted(int32_t nFirst, int32_t nLast)
{
    QList<ListEntry> out;
    for (int32_t i = nFirst; i <= nLast; ++i)
        out.append({QString::number(i), i});
    return out;
}

QString codabarChar(int16_t n) { return Globals1::fn_CodabarSS_Str(n); }
QString appendPos(int16_t n) { return Globals1::fnbAppendPositionStr(n); }

bool isYesNo(int16_t nRow) { return GetEntryKind(nRow) == kEntryYesNo; }

}

namespace {

using namespace AtomProp;

constexpr uint8_t G = 1 << kTabGeneral, D = 1 << kTabDrawing, T = 1 << kTabText, B = 1 << kTabBc;
constexpr int8_t kNone = -1;

// One row per row number: how its value is entered, the tabs it lies on, its copy on the Bar
// code tab, the list entry chosen when its list is first filled, whether its stored value
// picks the entry by item data, and whether an emptied box is taken.
struct RowInfo {
    int16_t nRow;
    EntryKind kind;
    uint8_t tabs;
    int16_t nTwin;
    int8_t nFirstEntry;
    bool bByItemData;
    bool bMayBeEmpty;
};

// clang-format off
constexpr RowInfo kRows[] = {
    // row                          entry         tabs   twin               first  by data  may be empty
    {kPropName,                     kEntryText,   G,     kNone,             kNone, false,   false},
    {kPropLeft,                     kEntrySpin,   G,     kNone,             kNone, false,   false},
    {kPropTop,                      kEntrySpin,   G,     kNone,             kNone, false,   false},
    {kPropWidth,                    kEntrySpin,   G,     kNone,             kNone, false,   false},
    {kPropHeight,                   kEntrySpin,   G,     kNone,             kNone, false,   false},
    {kPropRotation,                 kEntryList,   G,     kNone,             0,     false,   false},
    {kPropPicFileName,              kEntryDialog, G,     kNone,             kNone, false,   false},
    {kPropPicStretch,               kEntryYesNo,  G,     kNone,             1,     true,    false},
    {kPropPicLinkFile,              kEntryYesNo,  G,     kNone,             1,     true,    false},
    {kPropVisible,                  kEntryYesNo,  G,     kNone,             1,     true,    false},
    {kPropForeColor,                kEntryColor,  D,     kNone,             kNone, false,   false},
    {kPropDrawMode,                 kEntryList,   D,     kNone,             12,    false,   false},   // "CopyPen"
    {kPropDrawStyle,                kEntryList,   D,     kNone,             0,     false,   false},
    {kPropDrawWidth,                kEntrySpin,   D,     kNone,             kNone, false,   false},
    {kPropFillColor,                kEntryColor,  D,     kNone,             kNone, false,   false},
    {kPropFillStyle,                kEntryList,   D,     kNone,             1,     false,   false},   // "Transparent"
    {kPropSValue,                   kEntryDialog, T | B, kPropSValueBC,     kNone, false,   false},
    {kPropSVIndexPrompt,            kEntryText,   T | B, kPropSVIndexPromptBC, kNone, false, false},
    {kPropTxtJustify,               kEntryList,   T,     kNone,             0,     false,   false},
    {kPropBcCapAlign,               kEntryList,   T,     kNone,             2,     false,   false},   // "Below Center"
    {kPropFontName,                 kEntryDialog, T,     kNone,             kNone, false,   false},
    {kPropTxtAutoSize,              kEntryList,   T,     kNone,             1,     false,   false},   // "Size Rectangle to Text"
    {kPropBcSym,                    kEntryList,   B,     kNone,             0,     true,    false},
    {kPropBcBarWidth,               kEntrySpin,   B,     kNone,             kNone, false,   false},
    {kPropBcDensity,                kEntrySpin,   B,     kNone,             kNone, false,   false},
    {kPropBcSpecifyHeight,          kEntryYesNo,  B,     kNone,             1,     true,    false},
    {kPropBcBarHeight,              kEntrySpin,   B,     kNone,             kNone, false,   false},
    {kPropBcCheck,                  kEntryYesNo,  B,     kNone,             1,     true,    false},
    {kPropBcCheckInCaption,         kEntryYesNo,  B,     kNone,             1,     true,    false},
    {kPropBcRatio,                  kEntrySpin,   B,     kNone,             kNone, false,   false},
    {kPropBcUCCEAN128,              kEntryYesNo,  B,     kNone,             1,     true,    false},
    {kPropBcUCCChkDigit,            kEntryYesNo,  B,     kNone,             1,     true,    false},
    {kPropBcAppend,                 kEntryYesNo,  B,     kNone,             1,     true,    false},
    {kPropBcAppendPos,              kEntryList,   B,     kNone,             0,     false,   false},
    {kPropBcStartChar,              kEntryList,   B,     kNone,             0,     false,   false},
    {kPropBcStopChar,               kEntryList,   B,     kNone,             0,     false,   false},
    {kPropBcShowStartStop,          kEntryYesNo,  B,     kNone,             1,     true,    false},
    {kProp2DCols,                   kEntryList,   B,     kNone,             kNone, false,   false},
    {kProp2DRows,                   kEntryList,   B,     kNone,             0,     true,    false},
    {kProp2DErrLvl,                 kEntryList,   B,     kNone,             0,     true,    false},
    {kProp2DTruncate,               kEntryYesNo,  B,     kNone,             1,     true,    false},
    {kPropBcMaxiMode,               kEntryList,   B,     kNone,             0,     true,    false},
    {kPropBcMaxiPostCode,           kEntryDialog, B,     kNone,             kNone, false,   false},
    {kPropBcMaxiCountryCode,        kEntryDialog, B,     kNone,             kNone, false,   false},
    {kPropBcMaxiClassOfService,     kEntryDialog, B,     kNone,             kNone, false,   false},
    {kPropBearerBarType,            kEntryList,   B,     kNone,             2,     false,   false},
    {kPropBearerBarWidth,           kEntrySpin,   B,     kNone,             kNone, false,   false},
    {kPropPreString,                kEntryText,   T | B, kPropPreStringBC,  kNone, false,   true},
    {kPropPostString,               kEntryText,   T | B, kPropPostStringBC, kNone, false,   true},
    {kPropSValueBC,                 kEntryDialog, B,     kNone,             kNone, false,   false},
    {kPropSVIndexPromptBC,          kEntryText,   B,     kNone,             kNone, false,   false},
    {kPropPreStringBC,              kEntryDialog, B,     kNone,             kNone, false,   true},
    {kPropPostStringBC,             kEntryDialog, B,     kNone,             kNone, false,   true},
};
// clang-format on

static_assert(std::size(kRows) == kLastRow + 1);
constexpr bool numberedInOrder()
{
    for (int16_t i = 0; i <= kLastRow; ++i)
        if (kRows[i].nRow != i)
            return false;
    return true;
}
static_assert(numberedInOrder(), "kRows holds row n at index n");

// The row's line of the table; null for a number that is no row.
const RowInfo* row(int16_t nRow) { return nRow >= 0 && nRow <= kLastRow ? &kRows[nRow] : nullptr; }

}

int16_t GetEntryKind(int16_t nRow)
{
    const RowInfo* r = row(nRow);
    return r ? r->kind : kEntryText;
}

bool IsRowOnTab(int16_t nRow, int16_t nTab)
{
    const RowInfo* r = row(nRow);
    return r && nTab >= kTabGeneral && nTab <= kTabBc && (r->tabs & (1 << nTab)) != 0;
}

int16_t TwinOf(int16_t nRow)
{
    const RowInfo* r = row(nRow);
    return r ? r->nTwin : -1;
}

int16_t TwinSource(int16_t nRow)
{
    for (const RowInfo& r : kRows)
        if (r.nTwin != kNone && r.nTwin == nRow)
            return r.nRow;
    return nRow;
}

QList<ListEntry> ListEntries(int16_t nRow, const classAtom* atom)
{
    const bool bc = atom && atom->GetType() == AtomKind::Devezor;
    const bool micro = bc && atom->GetBcSym() == AtomSym::kMicroPdf;
    switch (nRow) {
    case kPropRotation: return numbered(&Globals1::fnbRotationStr, 3);
    case kPropDrawMode: return numbered(&Globals1::fnbDrawModeStr, 15);
    case kPropDrawStyle: return numbered(&Globals1::fnbDrawStyleStr, 6);
    case kPropFillStyle: return numbered(&Globals1::fnbFillStyleStr, 7);
    case kPropTxtJustify: return numbered(&Globals1::fnbJustifyStr, 2);
    case kPropBcCapAlign: return numbered(&Globals1::fnbCapAlignStr, 6);
    case kPropTxtAutoSize: return numbered(&Globals1::fnbTxtAutoSizeStr, 1);
    case kPropBcSym: {
        QList<ListEntry> out = numbered(&Globals1::fnbBcSymStr, AtomSym::kLast);
        std::stable_sort(out.begin(), out.end(), [](const ListEntry& a, const ListEntry& b) {
            return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
        return out;
    }
    case kPropBcAppendPos: return numbered(&appendPos, 2);
    case kPropBcStartChar:
    case kPropBcStopChar: return numbered(&codabarChar, 4);
    case kProp2DCols: {
        QList<ListEntry> out{{PtText("ID_FRM_PROP2_AUTO_AUTO"), 0}};
        if (bc)
            out += counted(1, micro ? 4 : 30);
        return out;
    }
    case kProp2DRows: {
        QList<ListEntry> out{{PtText("ID_FRM_PROP2_AUTO_AUTO"), 0}};
        if (bc)
            out += micro ? counted(4, 44) : counted(3, 90);
        return out;
    }
    case kProp2DErrLvl: return QList<ListEntry>{{PtText("ID_FRM_PROP2_AUTO_AUTO"), -1}} + counted(0, 8);
    case kPropBcMaxiMode: return counted(2, 6);
    case kPropBearerBarType:
        return {{PtText("ID_FRM_PROP2_BEARER_BAR_NONE"), 0},
                {PtText("ID_FRM_PROP2_BEARER_BAR_TOPANDBOTTOM"), 1},
                {PtText("ID_FRM_PROP2_BEARER_BAR_ALL"), 2}};
    default:
        if (isYesNo(nRow))
            return {{PtText("ID_TRUE_WORD"), -1}, {PtText("ID_FALSE_WORD"), 0}};
        return {};
    }
}

int InitialListIndex(int16_t nRow)
{
    const RowInfo* r = row(nRow);
    return r ? r->nFirstEntry : -1;
}

bool SelectsByItemData(int16_t nRow)
{
    const RowInfo* r = row(nRow);
    return r && r->bByItemData;
}

int ListIndexForValue(int16_t nRow, const QList<ListEntry>& entries, int32_t nValue)
{
    if (isYesNo(nRow))
        nValue = nValue != 0 ? -1 : 0;
    if (!SelectsByItemData(nRow))
        return nValue >= 0 && nValue < entries.size() ? int(nValue) : -1;
    int found = -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].data == nValue) {
            found = i;
            if (!isYesNo(nRow))
                break;
        }
    return found;
}

TabSet LoadedTabs()
{
    TabSet t;
    t.caption[0] = PtText("ID_frmProp_tabProp_0") + QStringLiteral("  ");
    t.caption[1] = QLatin1Char(' ') + PtText("ID_frmProp_tabProp_1") + QStringLiteral("  ");
    t.caption[2] = QLatin1Char(' ') + PtText("ID_frmProp_tabProp_2") + QStringLiteral("  ");
    t.caption[3] = QLatin1Char(' ') + PtText("ID_frmProp_tabProp_3") + QStringLiteral("  ");
    return t;
}

TabSet TabsFor(int16_t nKind)
{
    TabSet t = LoadedTabs();
    t.visible[0] = true;
    switch (nKind) {
    case AtomKind::Text:
        t.caption[2] = PtText("ID_FRM_PROP2_MNU_TEXT") + QStringLiteral("  ");
        t.visible[2] = true;
        t.nHelpContext = 29;
        break;
    case AtomKind::Devezor:
        t.caption[2] = PtText("ID_FRM_PROP2_MNU_CAPTION") + QLatin1Char(' ');
        t.caption[3] = PtText("ID_FRM_PROP2_MNU_BAR_CODE") + QLatin1Char(' ');
        t.visible[1] = t.visible[2] = t.visible[3] = true;
        t.nHelpContext = 34;
        break;
    case AtomKind::Picture:
        t.nHelpContext = 33;
        break;
    default:
        t.visible[1] = true;
        t.nHelpContext = nKind == AtomKind::Line        ? 30
                         : nKind == AtomKind::Rectangle ? 31
                         : nKind == AtomKind::Ellipse   ? 32
                                                        : 29;
        break;
    }
    return t;
}

RowDisplay FillRowValue(classAtom& atom, int16_t nRow, IAtomDocument* doc)
{
    const int16_t nSource = TwinSource(nRow);
    RowDisplay d;
    d.caption = atom.PropTitle(nSource);
    const int16_t kind = GetEntryKind(nRow);
    if (kind == kEntryList || kind == kEntryYesNo) {
        const QList<ListEntry> entries = ListEntries(nRow, &atom);
        const QString sValue = atom.GetPropValueText(nSource, doc);
        const int32_t nValue = kind == kEntryYesNo ? (sValue == Vb::CStr(true) ? -1 : 0) : sValue.toInt();
        d.listIndex = ListIndexForValue(nRow, entries, nValue);
        // A value no entry stands for shows an empty box, not the last object's text.
        d.text = d.listIndex >= 0 ? entries[d.listIndex].text : QString();
    } else if (kind == kEntryColor) {
        d.color = atom.GetPropValueText(nSource, doc).toInt();
    } else {
        d.text = atom.GetPropValueText(nSource, doc);
    }
    return d;
}

QList<int16_t> RowsOnTab(const classAtom& atom, int16_t nTab)
{
    QList<int16_t> out;
    const bool bc = atom.GetType() == AtomKind::Devezor;
    for (int16_t r = 0; r <= kLastObjectRow; ++r) {
        if (!atom.IsProp(r) || !IsRowOnTab(r, nTab))
            continue;
        const int16_t twin = TwinOf(r);
        if (bc && twin >= 0) {
            if (nTab == kTabBc)
                out.append(twin);
        } else {
            out.append(r);
        }
    }
    return out;
}

QList<Enabling> BarcodeEnabling(const classAtom& atom)
{
    QList<Enabling> out;
    if (atom.GetType() != AtomKind::Devezor)
        return out;
    using namespace AtomSym;
    const int16_t s = atom.GetBcSym();
    // Codabar: the start and stop characters the appended position leaves to the user.
    constexpr int16_t pos = kPropBcAppendPos, start = kPropBcStartChar, stop = kPropBcStopChar;
    if (s == kCodabar) {
        if (!atom.GetBcAppend()) {
            out += {{pos, false}, {start, true}, {stop, true}};
        } else {
            switch (atom.GetBcAppendPos()) {
            case 0: out += {{pos, true}, {start, true}, {stop, false}}; break;
            case 1: out += {{pos, true}, {start, false}, {stop, false}}; break;
            case 2: out += {{pos, true}, {start, false}, {stop, true}}; break;
            default: break;
            }
        }
    }
    bool bShowInCaption = false;
    if (s == kCode39Ext || s == kI2of5 || s == kCode39 || s == kItf14)
        bShowInCaption = atom.GetBcCheck();
    else if (s == kCodabar || s == kMsi)
        bShowInCaption = true;
    else if (s == kUccEan128)
        bShowInCaption = atom.GetBcUCCChkDigit();
    out.append({kPropBcCheckInCaption, bShowInCaption});
    return out;
}

FocusOrder NextRows(int16_t nTab, int16_t nRow)
{
    FocusOrder f;
    const auto range = [&f](int16_t from, int16_t to) {
        for (int16_t r = from; r <= to; ++r)
            f.rows.append(r);
    };
    switch (nTab) {
    case kTabGeneral: range(int16_t(nRow + 1), kPropVisible); break;
    case kTabDrawing: range(int16_t(nRow + 1), kPropFillStyle); break;
    case kTabText:
        if (nRow < kPropTxtAutoSize)
            range(int16_t(nRow + 1), kPropTxtAutoSize);
        else if (nRow == kPropTxtAutoSize || nRow == kPropPreString) {
            f.rows = {nRow == kPropTxtAutoSize ? kPropPreString : kPropPostString};
            f.bFirstRowOtherwise = false;
        }
        break;
    case kTabBc:
        if (nRow <= kPropPostString) {
            range(int16_t(nRow + 1), kPropPostString);
            f.rows.append(kPropPreStringBC);
        } else if (nRow >= kPropSValueBC && nRow <= kPropPreStringBC) {
            f.rows = nRow == kPropSValueBC          ? QList<int16_t>{kPropSVIndexPromptBC, kPropBcSym}
                     : nRow == kPropSVIndexPromptBC ? QList<int16_t>{kPropBcSym}
                                                    : QList<int16_t>{kPropPostStringBC};
            f.bFirstRowOtherwise = false;
        }
        break;
    default: break;
    }
    return f;
}

QList<int16_t> FirstRows(int16_t nTab, int16_t nKind)
{
    switch (nTab) {
    case kTabGeneral:
        if (nKind == 0)
            return {};
        return {nKind == AtomKind::Picture ? kPropPicFileName : kPropName};
    case kTabDrawing: return {kPropForeColor};
    case kTabText: return {kPropSValue, kPropBcCapAlign};
    case kTabBc: return {kPropSValueBC};
    default: return {};
    }
}

int NextIndex(int nIndex, int nCount)
{
    if (nCount <= 0)
        return -1;
    return nIndex + 1 >= nCount ? 0 : nIndex + 1;
}

int PrevIndex(int nIndex, int nCount)
{
    if (nCount <= 0)
        return -1;
    return nIndex - 1 < 0 ? nCount - 1 : nIndex - 1;
}

int TypedEntryIndex(const QList<ListEntry>& entries, const QString& sTyped)
{
    const int n = int(sTyped.size());
    if (n == 0)
        return -1;
    const QString typed = sTyped.toUpper();
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].text.left(n).toUpper() == typed)
            return i;
    return -1;
}

QString TextToApply(int16_t nRow, const QString& sTyped)
{
    if (nRow != kPropBcRatio)
        return sTyped;
    // The ratio is shown with the scheme's separator; it is stored in tenths.
    const QString s = mod_Localization::TargetLanguage_NumStrConvert(1, sTyped, g_LangSchemeName);
    return Vb::CStr(Vb::Val(s) * 10.0);
}

bool MayBeEmpty(int16_t nRow)
{
    const RowInfo* r = row(nRow);
    return r && r->bMayBeEmpty;
}

}
