// The properties window's rows as data: tabs, entry kinds, list choices, values, order.

#include "design/PropRows.h"

#include "core/Globals1.h"
#include "core/mod_Localization.h"
#include "model/classAtom.h"
#include "platform/Vb.h"
#include "text/PtText.h"

#include <algorithm>

namespace PropRows {

namespace {

bool between(int16_t n, int16_t lo, int16_t hi) { return n >= lo && n <= hi; }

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

int16_t GetEntryKind(int16_t nRow)
{
    switch (nRow) {
    case 5: case 11: case 12: case 15: case 18: case 19: case 21: case 22: case 33: case 34: case 35: case 37:
    case 38: case 39: case 41: case 45:
        return kEntryList;
    case 10: case 14:
        return kEntryColor;
    case 6: case 16: case 20: case 42: case 43: case 44: case 49: case 51: case 52:
        return kEntryDialog;
    case 1: case 2: case 3: case 4: case 13: case 23: case 24: case 26: case 29: case 46:
        return kEntrySpin;
    case 7: case 8: case 9: case 25: case 27: case 28: case 30: case 31: case 32: case 36: case 40:
        return kEntryYesNo;
    default:
        return kEntryText;
    }
}

bool IsRowOnTab(int16_t nRow, int16_t nTab)
{
    switch (nTab) {
    case kTabGeneral: return between(nRow, 0, 9);
    case kTabDrawing: return between(nRow, 10, 15);
    case kTabText: return between(nRow, 16, 21) || nRow == 47 || nRow == 48;
    case kTabBc: return nRow == 16 || nRow == 17 || between(nRow, 22, 52);
    default: return false;
    }
}

int16_t TwinOf(int16_t nRow)
{
    switch (nRow) {
    case 16: return 49;
    case 17: return 50;
    case 47: return 51;
    case 48: return 52;
    default: return -1;
    }
}

int16_t TwinSource(int16_t nRow)
{
    switch (nRow) {
    case 49: return 16;
    case 50: return 17;
    case 51: return 47;
    case 52: return 48;
    default: return nRow;
    }
}

QList<ListEntry> ListEntries(int16_t nRow, const classAtom* atom)
{
    const bool bc = atom && atom->GetType() == AtomKind::Devezor;
    const bool micro = bc && atom->GetBcSym() == 19;
    switch (nRow) {
    case 5: return numbered(&Globals1::fnbRotationStr, 3);
    case 11: return numbered(&Globals1::fnbDrawModeStr, 15);
    case 12: return numbered(&Globals1::fnbDrawStyleStr, 6);
    case 15: return numbered(&Globals1::fnbFillStyleStr, 7);
    case 18: return numbered(&Globals1::fnbJustifyStr, 2);
    case 19: return numbered(&Globals1::fnbCapAlignStr, 6);
    case 21: return numbered(&Globals1::fnbTxtAutoSizeStr, 1);
    case 22: {
        QList<ListEntry> out = numbered(&Globals1::fnbBcSymStr, 27);
        std::stable_sort(out.begin(), out.end(), [](const ListEntry& a, const ListEntry& b) {
            return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
        return out;
    }
    case 33: return numbered(&appendPos, 2);
    case 34:
    case 35: return numbered(&codabarChar, 4);
    case 37: {
        QList<ListEntry> out{{PtText("ID_FRM_PROP2_AUTO_AUTO"), 0}};
        if (bc)
            out += counted(1, micro ? 4 : 30);
        return out;
    }
    case 38: {
        QList<ListEntry> out{{PtText("ID_FRM_PROP2_AUTO_AUTO"), 0}};
        if (bc)
            out += micro ? counted(4, 44) : counted(3, 90);
        return out;
    }
    case 39: return QList<ListEntry>{{PtText("ID_FRM_PROP2_AUTO_AUTO"), -1}} + counted(0, 8);
    case 41: return counted(2, 6);
    case 45:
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
    switch (nRow) {
    case 11: return 12;   // "CopyPen"
    case 15: return 1;    // "Transparent"
    case 19: return 2;    // "Below Center"
    case 21: return 1;    // "Size Rectangle to Text"
    case 37: return -1;
    case 45: return 2;
    default:
        if (isYesNo(nRow))
            return 1;     // "False"
        return GetEntryKind(nRow) == kEntryList ? 0 : -1;
    }
}

bool SelectsByItemData(int16_t nRow)
{
    return nRow == 22 || nRow == 38 || nRow == 39 || nRow == 41 || isYesNo(nRow);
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
    const int16_t s = atom.GetBcSym();
    if (s == 2) {
        if (!atom.GetBcAppend()) {
            out += {{33, false}, {34, true}, {35, true}};
        } else {
            switch (atom.GetBcAppendPos()) {
            case 0: out += {{33, true}, {34, true}, {35, false}}; break;
            case 1: out += {{33, true}, {34, false}, {35, false}}; break;
            case 2: out += {{33, true}, {34, false}, {35, true}}; break;
            default: break;
            }
        }
    }
    bool bShowInCaption = false;
    if (s == 0 || s == 1 || s == 11 || s == 26)
        bShowInCaption = atom.GetBcCheck();
    else if (s == 2 || s == 3)
        bShowInCaption = true;
    else if (s == 25)
        bShowInCaption = atom.GetBcUCCChkDigit();
    out.append({28, bShowInCaption});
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
    case kTabGeneral: range(int16_t(nRow + 1), 9); break;
    case kTabDrawing: range(int16_t(nRow + 1), 15); break;
    case kTabText:
        if (nRow <= 20)
            range(int16_t(nRow + 1), 21);
        else if (nRow == 21 || nRow == 47) {
            f.rows = {int16_t(nRow == 21 ? 47 : 48)};
            f.bFirstRowOtherwise = false;
        }
        break;
    case kTabBc:
        if (nRow <= 48) {
            range(int16_t(nRow + 1), 48);
            f.rows.append(51);
        } else if (nRow >= 49 && nRow <= 51) {
            f.rows = nRow == 49 ? QList<int16_t>{50, 22} : nRow == 50 ? QList<int16_t>{22} : QList<int16_t>{52};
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
        return {int16_t(nKind == AtomKind::Picture ? 6 : 0)};
    case kTabDrawing: return {10};
    case kTabText: return {16, 19};
    case kTabBc: return {49};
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
    if (nRow != 29)
        return sTyped;
    // The ratio is shown with the scheme's separator; it is stored in tenths.
    const QString s = mod_Localization::TargetLanguage_NumStrConvert(1, sTyped, g_LangSchemeName);
    return Vb::CStr(Vb::Val(s) * 10.0);
}

bool MayBeEmpty(int16_t nRow) { return nRow == 47 || nRow == 48 || nRow == 51 || nRow == 52; }

}
