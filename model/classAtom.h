#pragma once
// A label object: line, rectangle, circle, ellipse, text, barcode, picture,
// or one of the internal kinds (row holder, linked sub-value).
//
// Every member that initialisation sets, copying copies, the object row
// stores or the trace dump shows is listed once in the member table
// (classAtom::MemberTable(), classAtom_members.cpp); those four operations
// walk the table, so they cannot drift apart.

#include "model/AtomRow.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <variant>

class classAtom;
class DeviceContext;
class classLTMgr;
class IAtomDocument;
struct AtomBarRecords;
namespace Imaging {
struct Picture;
}
namespace jet {
class Database;
class Field;
class Recordset;
}

// Object kinds (m_nType).
namespace AtomKind {
inline constexpr int16_t Line = 1, Rectangle = 2, Circle = 3, Ellipse = 4, Text = 5, Devezor = 6, Picture = 7;
inline constexpr int16_t DBSlave = 1010, Proton = 1011, None = 999;
}

// Value-source types (m_nSVType).
namespace AtomSource {
inline constexpr int16_t Static = 0, SerialNumeric = 1, Prompt = 2, DateTime = 3, ExternalData = 4, BoundObject = 5,
                         SerialAlpha = 6, UserList = 7, PromptUserList = 8, LabelOfRecord = 9;
}

// Draw targets (nWorkPal).
namespace AtomTarget {
inline constexpr int16_t Screen = 1, Printer = 2, Preview = 3, Clipboard = 4;
}

// Properties-window row identifiers.
namespace AtomProp {
inline constexpr int16_t kPropName = 0, kPropLeft = 1, kPropTop = 2, kPropWidth = 3, kPropHeight = 4,
                         kPropRotation = 5, kPropPicFileName = 6, kPropPicStretch = 7, kPropPicLinkFile = 8,
                         kPropVisible = 9, kPropForeColor = 10, kPropDrawMode = 11, kPropDrawStyle = 12,
                         kPropDrawWidth = 13, kPropFillColor = 14, kPropFillStyle = 15, kPropSValue = 16,
                         kPropSVIndexPrompt = 17, kPropTxtJustify = 18, kPropBcCapAlign = 19, kPropFontName = 20,
                         kPropTxtAutoSize = 21, kPropBcSym = 22, kPropBcBarWidth = 23, kPropBcDensity = 24,
                         kPropBcSpecifyHeight = 25, kPropBcBarHeight = 26, kPropBcCheck = 27,
                         kPropBcCheckInCaption = 28, kPropBcRatio = 29, kPropBcUCCEAN128 = 30,
                         kPropBcUCCChkDigit = 31, kPropBcAppend = 32, kPropBcAppendPos = 33, kPropBcStartChar = 34,
                         kPropBcStopChar = 35, kPropBcShowStartStop = 36, kProp2DCols = 37, kProp2DRows = 38,
                         kProp2DErrLvl = 39, kProp2DTruncate = 40, kPropBcMaxiMode = 41, kPropBcMaxiPostCode = 42,
                         kPropBcMaxiCountryCode = 43, kPropBcMaxiClassOfService = 44, kPropBearerBarType = 45,
                         kPropBearerBarWidth = 46, kPropPreString = 47, kPropPostString = 48, kPropSValueBC = 49,
                         kPropSVIndexPromptBC = 50, kPropPreStringBC = 51, kPropPostStringBC = 52,
                         kPropBcCheckDigitType = 999, kPropSVPrompt = 1000, kPropPicTmpFile = 1001;
}

// The program-wide object-number counter: 1 to 32000, then 1 again.
extern int16_t g_nNextAtomID;

// An object-table column: name, place (1..118), type and text size.
struct AtomColumn {
    enum class Kind : uint8_t { None, Integer, Long, Single, Double, YesNo, Text, Memo };
    const char* name = nullptr;   // null when the member is not stored
    int16_t no = 0;
    Kind kind = Kind::None;
    int16_t size = 0;             // characters of a Text column
};

// One row of the member table.
struct AtomMemberInfo {
    enum class Type : uint8_t { Integer, Long, Single, Double, Boolean, String };
    // When EquateMeTo copies the member: always, with bFullEquate, with
    // bIncludeFmt, or never.
    enum class Copy : uint8_t { Always, Full, Fmt, Never };
    using Ptr = std::variant<int16_t classAtom::*, int32_t classAtom::*, float classAtom::*, double classAtom::*,
                             bool classAtom::*, QString classAtom::*>;

    const char* name;     // "m_nType"
    Ptr ptr;
    const char* initial;  // initial value as text: "999", "0.02", "True", "NoName"; null for the catalogue sample text
    Copy copy;
    int8_t step;          // EquateMeTo step 1..12; 0 when never copied
    AtomColumn column;    // where the object row keeps it

    Type type() const { return static_cast<Type>(ptr.index()); }
    bool stored() const { return column.name != nullptr; }
};

class classAtom : public AtomRow {
public:
    classAtom();
    ~classAtom() override;
    classAtom(const classAtom&) = delete;
    classAtom& operator=(const classAtom&) = delete;

    // ---- public members ----
    QString m_sErrorMessageBC;
    int16_t m_nErrorMessageBC = 0;
    int16_t g_mapIndex = 0;
    bool g_mapped = false;

    // ---- the member table ----
    static std::span<const AtomMemberInfo> MemberTable();
    static const AtomMemberInfo* FindMember(QAnyStringView name);
    // The member's value as the trace dump writes it.
    QString MemberText(const AtomMemberInfo& m) const;
    // Trace dump of every member (one line each) while tracing is on
    // (classAtom_summary.cpp); DebugLines gives the lines it writes.
    void DebugLogMe() const;
    QStringList DebugLines() const;

    // ---- object numbers ----
    // Object numbers run from 1 to this, so no more objects can be open at once.
    static constexpr int kMaxAtomCount = 32000;
    // Numbers held by live objects are skipped when the counter hands one out.
    static bool IsAtomIDInUse(int16_t nID);
    static int LiveAtomCount();

    // ---- lifecycle ----
    void AtomSetUp(int16_t nType, float x1, float y1, float x2, float y2, bool bInitialPlacement);
    void EquateMeTo(const classAtom& cAtom, bool bFullEquate, bool bIncludeFmt);
    void SetDirty(bool bFlag) override { m_bDirty = bFlag; }
    bool IsDirty() const override { return m_bDirty; }
    int16_t GetType() const { return m_nType; }
    int16_t GetAtomID() const { return m_nAtomID; }
    bool IsBroken() const;
    bool IsSelected() const { return m_bSelected; }
    int16_t BrandID() const { return m_nBrandID; }
    void BrandID(int16_t n) { m_nBrandID = n; }
    int16_t InternalID() const { return m_nInternalID; }
    void InternalID(int16_t n) { m_nInternalID = n; }
    bool bFirstPlacement() const { return m_bFirstPlacement; }
    void bFirstPlacement(bool b) { m_bFirstPlacement = b; }
    void SetIncludePrefix(bool b) { m_bIncludePrefix = b; }
    void SetIncludeSuffix(bool b) { m_bIncludeSuffix = b; }
    void SetIncludePrefixBC(bool b) { m_bIncludePrefixBC = b; }
    void SetIncludeSuffixBC(bool b) { m_bIncludeSuffixBC = b; }
    // Selection flag; nWho 1 (the user in the design window) also tells the document.
    void SelectMe(bool bNewSelectValue, int16_t nWho);
    bool GetFitToPicture() const { return m_bFitToPicture; }
    // Copies leave the flag alone; the undo history hands it on so that a step undone does not
    // change how a placed picture takes its picture's proportions.
    void SetFitToPicture(bool b) { m_bFitToPicture = b; }

    // ---- names, groups, linked sub-values ----
    QString GetName(bool bForDisplay = false) const;
    QString GetBaseName() const;
    void GetNextAtomName();
    void RenameMe(const QString& sNewName);
    void NotificationOfNameChange(const QString& sOldName, const QString& sNewName);
    QString GetOOName() const { return m_sOOName; }
    void SetOOName(const QString& sTxt);
    int16_t GetSubSMode() const { return m_nSubSMode; }
    void SetSubSMode(int16_t nSubSMode, bool bDeletion);
    QString GetParent() const { return m_sSubSParent; }
    void SetParent(const QString& s);
    static QString DelimiterForSubStringNames() { return QStringLiteral("."); }
    void new_atom_setup(int16_t nSub_S_Mode, int16_t nSVType);
    void Init_ProtonID(int16_t nProton, const QString& sParentName);
    int16_t GetProtonID() const { return m_nProtonID; }
    int16_t GetProtonID_Prop() const;
    // The title of a linked sub-value's property (42, 43, 44); empty for others.
    static QString ProtonPropTitle(int16_t nPropID);

    bool Is_SubS_Parent() const;
    bool Is_SubS_Kid() const;
    bool Is_SubS_Member() const;
    bool Is_OldestAncestor() const;
    bool IsToBePrinted() const { return Is_OldestAncestor() && m_bVisible; }
    bool IsVisibleAtDrawTime(int16_t nWorkPal) const;
    bool AmI_ChocoCapable() const;
    bool AmIAllStatic(const QList<classAtom*>& theColl) const;
    bool IfBCHasCaption() const;
    bool IfBC_is_2D() const;

    // ---- geometry ----
    float GetTop() const { return m_fTop; }
    float GetY1() const { return m_fTop; }
    float GetLeft() const { return m_fLeft; }
    float GetX1() const { return m_fLeft; }
    float GetWidth() const { return m_fWidth; }
    float GetX2() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    float GetY2() const { return m_fHeight; }
    float MyWidth() const;
    float MyHeight() const;
    float MyWest() const;
    float MyEast() const;
    float MyNorth() const;
    float MySouth() const;
    float MyCenterX() const;
    float MyCenterY() const;
    float MyWestExpanded() const;
    float MyEastExpanded() const;
    float MyNorthExpanded() const;
    float MySouthExpanded() const;
    bool GetLineSlope() const { return m_bLineSlope; }
    void SetLineSlope(bool b) { m_bLineSlope = b; }
    void SetTop(float f);
    void SetY1(float f);
    void SetLeft(float f);
    void SetX1(float f);
    void SetWidth(float f);
    void SetX2(float f);
    void SetDrawnWidth(float f);
    void SetHeight(float f);
    void SetY2(float f);
    void SetDrawnHeight(float f);
    void MoveWestTo(float f);
    void MoveEastTo(float f);
    void MoveNorthTo(float f);
    void MoveSouthTo(float f);

    // ---- value, source and format ----
    int16_t GetSVType() const { return m_nSVType; }
    void SetSVType(int16_t n);
    bool IsOfPromptableSourceType() const { return m_nSVType == 2 || m_nSVType == 8; }
    // Why a stored value of the object cannot be printed, empty when none: a value source its
    // kind cannot have (a barcode never has 9), a serial number's labels per value below one, a
    // bar colour that is no RGB colour, a bar width outside what the properties window accepts.
    // The text names the object, the value and the field.
    QString PrintFault() const;
    int32_t PromptFrequency() const { return m_nPromptFrequency; }
    void PromptFrequency(int32_t n);
    int16_t GetSVIndexPrompt() const { return m_nSVIndexPrompt; }
    void SetSVIndexPrompt(int16_t n);
    void SetSVIndexPromptChecked(int16_t n, bool bAdjustOthers);
    QString GetSVPrompt() const { return m_sSVPrompt; }
    void SetSVPrompt(const QString& s);
    QString GetSValue() const { return m_sSValue; }
    void SetSValue(const QString& sTmp, bool bSymbologyChanged, bool bOperChanged);
    bool GetSVOperHasChanged() const { return m_bSVOperHasChanged; }
    QString GetSV_EV() const { return m_sSV_EV; }
    void SetSV_EV(const QString& s) { m_sSV_EV = s; }
    QString GetDbTableDotField() const { return m_sDbTableDotField; }
    void SetDbTableDotField(const QString& s);
    void TxtColumnSanityCheck();
    QString GetPickListID() const { return m_sPickListID; }
    void SetPickListID(const QString& s);
    double GetLoopThruPickListStep() const { return m_dLoopThruPickListStep; }
    void SetLoopThruPickListStep(double d);
    double GetLoopThruPickListEvery() const { return m_dLoopThruPickListEvery; }
    void SetLoopThruPickListEvery(double d);
    QString GetSPlaceHld() const { return m_sSPlaceHld; }
    bool SetSPlaceHld(const QString& s);
    QString GetSFormat() const { return m_sSFormat; }
    QString GetSFormatBC() const { return m_sSFormatBC; }
    bool SetSFormat(const QString& s);
    bool SetSFormatBC(const QString& s);
    QString Get_sPreString() const { return m_sPreString; }
    QString Get_sPostString() const { return m_sPostString; }
    void Set_sPreString(const QString& s);
    void Set_sPostString(const QString& s);
    bool IfIncludePrefix() const { return m_bIncludePrefix; }
    bool IfIncludeSuffix() const { return m_bIncludeSuffix; }
    bool IfIncludePrefixBC() const { return m_bIncludePrefixBC; }
    bool IfIncludeSuffixBC() const { return m_bIncludeSuffixBC; }

    int32_t GetSerialDecimalDirection() const { return m_nSerialDecimalDirection; }
    void SetSerialDecimalDirection(int32_t n);
    double GetSerialDecimalStep() const { return m_dSerialDecimalStep; }
    double GetSerialDecimalSeed() const { return m_dSerialDecimalSeed; }
    bool IfSerialDecimalSaveSeed() const { return m_bSerialDecimalSaveSeed; }
    double GetSerialDecimalEvery() const { return m_dSerialDecimalEvery; }
    QString GetSerialDecimalRollover() const { return m_sSerialDecimalRollover; }
    bool IfSerialDecimalRollover() const { return m_bSerialDecimalRollover; }
    QString GetSerialDecimalReset() const { return m_sSerialDecimalReset; }
    bool IfSerialDecimalReset() const { return m_bSerialDecimalReset; }
    int32_t GetSerialAlphaDirection() const { return m_nSerialAlphaDirection; }
    void SetSerialAlphaDirection(int32_t n);
    int32_t GetSerialAlphaCharSet() const { return m_nSerialAlphaCharSet; }
    void SetSerialAlphaCharSet(int32_t n);
    double GetSerialAlphaStep() const { return m_dSerialAlphaStep; }
    double GetSerialAlphaSeed() const { return m_dSerialAlphaSeed; }
    void SetSerialAlphaSeed(double d);
    bool IfSerialAlphaSaveSeed() const { return m_bSerialAlphaSaveSeed; }
    double GetSerialAlphaEvery() const { return m_dSerialAlphaEvery; }
    double GetSerialAlphaRollover() const { return m_dSerialAlphaRollover; }
    bool IfSerialAlphaRollover() const { return m_bSerialAlphaRollover; }
    void SetSerialAlphaRollover(double d);
    double GetSerialAlphaReset() const { return m_dSerialAlphaReset; }
    bool IfSerialAlphaReset() const { return m_bSerialAlphaReset; }
    void SetSerialAlphaReset(double d);
    int16_t GetDTVal() const { return m_nDTVal; }
    int16_t GetDT4Mat_D() const { return m_nDT4Mat_D; }
    int16_t GetDT4Mat_T() const { return m_nDT4Mat_T; }
    int16_t GetDTOffsetDays() const { return m_nDTOffsetDays; }
    int16_t GetDTOffsetYrs() const { return m_nDTOffsetYrs; }
    int16_t GetDTOffsetMns() const { return m_nDTOffsetMns; }

    bool bGetSubSTxIncBefore() const { return m_bSubSTxIncBefore; }
    void bSetSubSTxIncBefore(bool b);
    int16_t nGetSubSTxIncBefore() const { return m_nSubSTxIncBefore; }
    void nSetSubSTxIncBefore(int16_t n);
    bool bGetSubSTxIncAfter() const { return m_bSubSTxIncAfter; }
    void bSetSubSTxIncAfter(bool b);
    int16_t nGetSubSTxIncAfter() const { return m_nSubSTxIncAfter; }
    void nSetSubSTxIncAfter(int16_t n);
    bool bGetSubSTxIgPrevBlk() const { return m_bSubSTxIgPrevBlk; }
    void bSetSubSTxIgPrevBlk(bool b);
    bool bGetSubSBCIncInCap() const { return m_bSubSBCIncInCap; }
    void bSetSubSBCIncInCap(bool b);
    bool bGetSubSBCIncInBCV() const { return m_bSubSBCIncInBCV; }
    void bSetSubSBCIncInBCV(bool b);

    static QString fnSubSCellText();
    static QString fnPromptText();
    static QString fnExternalDataText();
    static QString fnUninitializedText();
    static QString fnNumCharsRangeText();

    // ---- pen, fill, font, barcode, picture ----
    int32_t GetForeColor() const { return m_lForeColor; }
    int32_t GetFillColor() const { return m_lFillColor; }
    int32_t GetPromptColor() const { return m_lPromptColor; }
    void SetForeColor(int32_t l);
    void SetFillColor(int32_t l);
    void SetPromptColor(int32_t l);
    int16_t GetDrawWidth() const { return m_nDrawWidth; }
    void SetDrawWidth(int16_t n);
    int16_t GetDrawMode() const { return m_nDrawMode; }
    int16_t GetRelativeDrawMode() const { return int16_t(m_nDrawMode + 1); }
    int16_t GetDrawStyle() const { return m_nDrawStyle; }
    int16_t GetFillStyle() const { return m_nFillStyle; }
    int16_t GetRotation() const { return m_nRotation; }
    int16_t GetTempRotation() const { return m_nTempRotation; }

    QString GetFontName() const { return m_sFontName; }
    void SetFontName(const QString& s, bool bSymbologyChanged);
    int16_t GetFontSize() const { return m_nFontSize; }
    void SetFontSize(int16_t n);
    bool GetFontBold() const { return m_bFontBold; }
    bool GetFontItalic() const { return m_bFontItalic; }
    bool GetFontStrike() const { return m_bFontStrike; }
    bool GetFontUnder() const { return m_bFontUnder; }
    void SetFontBold(bool b);
    void SetFontItalic(bool b);
    void SetFontStrike(bool b);
    void SetFontUnder(bool b);
    bool GetFontOperHasChanged() const { return m_bFontOperHasChanged; }
    int16_t GetTxtJustify() const { return m_nTxtJustify; }
    void SetTxtJustify(int16_t n);
    int16_t GetTxtAutoSize() const { return m_nTxtAutoSize; }

    int16_t GetBcSym() const { return m_nBcSym; }
    int16_t GetBcCapAlign() const { return m_nBcCapAlign; }
    void SetBcCapAlign(int16_t n);
    bool GetBcCheck() const { return m_bBcCheck; }
    bool GetBcCheckInCaption() const { return m_bBcCheckInCaption; }
    int16_t GetBcCheckDigitType() const { return m_nBcCheckDigitType; }
    float GetBcBarWidth() const;
    float GetBcBarWidth_Norm() const { return m_fBcBarWidth; }
    float GetBcBarWidth_Percent() const { return m_fBcBarWidth_Percent; }
    float GetBcBarHeight() const;
    float GetBcNormBarHeight() const { return m_fBcBarHeight; }
    float GetBcUpcEanBarHeight() const { return m_fBcUpcEanBarHeight; }
    bool GetBcSpecifyHeight() const { return m_bBcSpecifyHeight; }
    void SetBcSpecifyHeight(bool b) { m_bBcSpecifyHeight = b; }
    bool GetBcHeightOperHasChanged() const { return m_bBcHeightOperHasChanged; }
    int16_t GetBcRatio() const { return m_nBcRatio; }
    int16_t GetBearerBarType() const { return m_nBearerBarType; }
    float GetBearerBarWidth() const { return m_fBearerBarWidth; }
    bool GetBcUCCEAN128() const { return m_bBcUCCEAN128; }
    bool GetBcUCCChkDigit() const { return m_bBcUCCChkDigit; }
    bool GetBcAppend() const { return m_bBcAppend; }
    int16_t GetBcAppendPos() const { return m_nBcAppendPos; }
    bool GetBcShowStartStop() const { return m_bBcShowStartStop; }
    int16_t GetBcStartChar() const { return m_nBcStartChar; }
    int16_t GetBcStopChar() const { return m_nBcStopChar; }
    bool GetBcMapCrLfToCr() const { return m_bBcMapCrLfToCr; }
    int16_t GetBcMaxiMode() const { return m_nBcMaxiMode; }
    int16_t Get2DRows() const { return m_n2DRows; }
    int16_t Get2DCols() const { return m_n2Dcols; }
    int16_t Get2DErrLvl() const { return m_n2DErrLvl; }
    void Set2DRows(int16_t n);
    void Set2DCols(int16_t n);
    void Set2DErrLvl(int16_t n);
    bool Get2DTruncate() const { return m_b2DTruncate; }
    void Set2DTruncate(bool b) { m_b2DTruncate = b; }
    bool GetVisible() const;
    void SetVisible(bool b);

    bool GetPicStretch() const { return m_bPicStretch; }
    bool GetPicLinkFile() const { return m_bPicLinkFile; }
    QString GetPicFileName() const { return m_sPicFileName; }
    QString GetPicTmpFile() const { return m_sPicTmpFile; }

    // The symbology defaults of the current symbology.
    QString SampleDevezorValue() const;
    // The fill colour an object of the kind starts with (a barcode's background is white).
    static int32_t KindFillColor(int16_t nType);
    QString SampleCaptionFont() const;
    void SampleBarHeight(float& fHeight) const;

    // ---- value for the current label (classAtom_value.cpp) ----
    // The value that the object shows on a draw target for the current label.
    // nGimmeVal: 2 a barcode's data, 1 its caption (both return the data).
    // Raises VbError (a serial overflow, for one) to the caller.
    QString GimmeTextBCStringValue(int16_t nWorkPallette, int16_t nGimmeVal, bool bInc_UCCEAN128,
                                   QString& sReturnedChkDigit);
    QString GimmeTextBCStringValue(int16_t nWorkPallette, int16_t nGimmeVal = 2, bool bInc_UCCEAN128 = true);
    QString GetLastValue() const { return m_sLastValue; }
    QString GetLastCaptionText() const { return m_sLastCaptionText; }
    // The Source dialog's format test: nGimmeFormat 1 the barcode mask, 2 the text mask.
    QString GetSampleTestFormat(const QString& sInput, int16_t nGimmeFormat) const;

    // ---- serials, lists, date and time (classAtom_serial.cpp) ----
    double CalculateSerialDecimalResult(double dVal);
    QString CalculateSerialAlphaResult(double dVal);
    double CalculateSerialAlphaReturningDecimal(double dVal);
    QString ConvertDecimalNumToAlphaNumStr(double dblBase10Value) const;
    // The text of an alphabetic seed, rollover or reset box, trimmed and
    // without the characters outside the object's character set.
    QString SerialAlphaSetting_TextBoxChange(const QString& sText) const;
    void SetSerialNumericParms(int32_t nDirection, double dStep, double dSeed, bool bSaveSeed, double dEvery,
                               const QString& sRollover, bool bRollover, const QString& sReset, bool bReset);
    void SetSerialAlphaParms(int32_t nDirection, const QString& strAAAA_Seed, const QString& strAAAA_Rollover,
                             const QString& strAAAA_Reset, double dStep, bool bSaveSeed, double dEvery, bool bRollover,
                             bool bReset);
    void SetDTStuff(int16_t nDTVal, int16_t n4Mat_D, int16_t n4Mat_T, int16_t nDT_OYrs, int16_t nDT_OMns,
                    int16_t nDT_ODays);
    // Moves a saved seed on at the end of a print job. False when a seed could
    // not move on (reported to the user; the seed keeps its old value).
    bool PrintJobIsDone(int16_t nIncSeedsBy);

    // ---- MaxiCode carrier fields (classAtom_value.cpp) ----
    int16_t GetProton_SVType(int16_t nProperty, IAtomDocument* theBucket);
    QString GetProton_SValue(int16_t nProperty, bool bStaticOnly, int16_t nWorkPal, IAtomDocument* theBucket,
                             int16_t& nRetError);
    QString GetProton_ActualValue(int16_t nProtonID, int16_t nUtility, bool bStaticOnly, int16_t nWorkPal,
                                  int16_t& nRetError);
    // Opens the Source dialog for this object on its first tab; the label wizard hides its Apply button.
    void ShowSrcForm(bool blnAppyBtnVisible);

    // ---- the object table row (classAtom_table.cpp) ----
    static QString DBT_Name(int16_t nTblMode);
    static bool DBT_Exists(const jet::Database& dbObj, int16_t nTblMode);
    static void DBT_Create(jet::Database& dbObj, int16_t nTblMode);
    // Adds one row for this object. A failing column or update is passed on
    // (VbError), so the save fails as a whole.
    void DBT_SaveData(jet::Recordset& rs) const override;
    // Loads this (new) object from the current row; nSchemaVersion is the
    // label-file schema version of the file being read.
    void DBT_OpenData(jet::Recordset& rs, int16_t nSchemaVersion) override;
    // A group member read as a member of its own group would never be drawn: it is taken out of
    // the group as an object of its own, with a trace line.
    void DBT_LeaveLostGroup();

    // ---- object list rows (classAtom_table.cpp) ----
    // The object as a row of the object list (AtomRow).
    int32_t AtomID() const override { return m_nAtomID; }
    QString AtomName() const override { return m_sName; }
    int16_t AtomType() const override { return m_nType; }
    // The table-level calls of the label objects: AtomBucket / AtomTmplate
    // with every column, one new classAtom per row.
    static AtomRowFormat RowFormat();
    // The bytes of an embedded picture file as the PictureData column keeps
    // them, unchanged. Stored for an embedded picture object (kind 7, not
    // linked) when not empty; Null in every other row.
    const QByteArray& GetPictureData() const { return m_baPictureData; }
    void SetPictureData(const QByteArray& data) { m_baPictureData = data; }

    // ---- drawing on a target (classAtom_draw.cpp, classAtom_drawtext.cpp, classAtom_drawbc.cpp) ----
    // Draws the object on a target surface (AtomTarget): lines, rectangles
    // and ellipses itself, texts, barcodes and pictures through their own
    // routines. The surface is a device context at the target's resolution
    // whose scale is inches (SetScaleMode(vbInches)), zoomed by the
    // magnification (SetScaleZoom(nMagnification / 100.0)), with the scroll
    // position as its scale origin; the label's origin on it is the working
    // palette's margins. A failure is reported for the target (dialog,
    // notice or the document window's error line) and never thrown.
    // Returns 0 when drawn, skipped or the error was ignored; otherwise the
    // number of the error that stopped the pass. bIgnoreAll is the pass's
    // ignore-all flag.
    int16_t DrawMe(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nResScreen, int16_t nResPrinter,
                   int16_t nMagnification, bool& bIgnoreAll);
    // The text beside a selected object's outline.
    QString GetSelectionCaption() const;
    // Exchanges width and height when the rotation turned by an odd number of
    // quarter turns since the last draw. Drawing never marks the object
    // changed: the exchange keeps the values as they are (no grid snap).
    void SwapSidesIfTurned();
    void SyncTempRotation() { m_nTempRotation = m_nRotation; }
    int16_t GetPenWidthPixels(int16_t nWorkPallette, int16_t nMagnification, int16_t nResScreen,
                              int16_t nResPrinter) const;
    // Draws a text object's value, or a barcode's caption (thermal drivers).
    // fRenderOffset 0: at the device origin, unrotated; > 0: at x =
    // fRenderOffset inches, unrotated; < 0: at the object's place, rotated.
    // Returns 0 or the text service's error number; the drawn size (inches)
    // is returned only when something was drawn.
    int16_t DrawAsText(DeviceContext& oo_Obj, int16_t nWorkPal, int16_t nMagnification, float fRenderOffset,
                       bool bMagChk, int16_t nGimmeVal, float& fReturnedDrwWidth, float& fReturnedDrwHeight);
    // Fills the barcode library's records for a target; 0, or the error of
    // fetching a MaxiCode carrier field (or of a value the record cannot hold).
    int16_t bcInfo(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nMagnification, AtomBarRecords& records);
    // The bar width the record carries: percent of nominal for UPC/EAN and
    // ISBN, else the narrow bar in thousandths of an inch.
    float Get_Derived_BcBarWidth() const;
    // Rows and columns of the PDF417 symbol of the printer value (thermal
    // drivers). Returns the library's result, 30031 for another object, or a
    // run-time error number.
    int16_t GetPDF417_EstRowCol(int32_t lPrinterResH, int32_t lPrinterResV, int16_t& nRetRows, int16_t& nRetCols);
    // The human-readable line of a barcode, from the last value computation.
    QString DeriveTheCaption(const QString& sHrText) const;

    // ---- selection and hit testing (classAtom_select.cpp, classAtom_hit.cpp) ----
    // Draws the selection marks of a selected object on the design surface
    // (scale in inches): handles, grey for a multiple selection, and the
    // object's caption when object names are shown.
    void SeeIfIamSelected(DeviceContext& surface, bool bMultiSelected) const;
    // How far a text's ink reached past its box when last drawn on the design surface (inches
    // of the label, at that draw's zoom): its handles are drawn that much further out. Not
    // part of the object's size; never stored.
    QMarginsF InkPast() const { return m_inkPast; }
    // Where the centres of the handles of a box object stand out from its box on that surface
    // (inches): past its ink, by half a handle and a gap of a few pixels, so that they never
    // cover what is drawn; at the surface's left and top edges no further than keeps them in
    // sight. A line's handles stand on its ends and middle: no margins. Without a surface, one
    // of 96 pixels an inch is taken.
    QMarginsF HandleReach(const DeviceContext* surface) const;
    // Point hit test in label inches: a line within 1/16 inch across (none
    // along), any other object inside its box, edges included.
    bool IsAHit(float X_mouse, float Y_mouse) const;
    // Marquee test (left, right, top, bottom, in order): a box object the
    // marquee overlaps, a line with a 1/16-inch sample inside it; never for a
    // marquee under 1/12 inch in both directions.
    bool IsWithinBox(float Box_X1, float Box_X2, float Box_Y1, float Box_Y2) const;
    // Positions on the drawing surface: the label origin plus the members.
    float RelativeLeft() const;
    float RelativeTop() const;
    float RelativeRight() const;
    float RelativeBottom() const;
    float RelativeX2() const;
    float RelativeY2() const;
    // RelativeLeft (Top) plus, on the design screen (nWP 1), where the drawing
    // surface lies inside its scrolled container (inches).
    float RelScrollLeft(float fSurfaceLeft, int16_t nWP) const;
    float RelScrollTop(float fSurfaceTop, int16_t nWP) const;

    // ---- moving, resizing, rotating, keys (classAtom_move.cpp) ----
    // Moves by the distances through the snapping writers; stops at the
    // label's left and top edge (a line keeps its extent).
    void MoveMe(float fDeltaX, float fDeltaY);
    // The design window's arrow keys (virtual-key codes 37 to 40; Shift mask
    // 1 Shift, 2 Ctrl, 4 Alt) on a selected object: a grid step, five with
    // Ctrl; with Shift the width or height steps instead. True when handled.
    bool Arrow_KeyDown(int16_t KeyCode, int16_t Shift);
    // Gives the object the rectangle of a resize drag.
    void ResizeMe(float fLeft, float fTop, float fRight, float fBottom);
    // Typing into a selected text object: 127 removes the last character.
    bool KeyPress(int16_t nKey);
    // Sets the rotation code; a crosswise turn keeps the box's centre.
    // Lines refuse with a message.
    void SetRotation(int16_t n);
    void RotateClockwise(bool bClockwise);
    // True when the object lies partly outside the label.
    bool OuttaBorderBounds() const;
    // The current document's label width and height in inches (0 without a page layout).
    static void CurrentLabelSize(float& fWidth, float& fHeight);

    // ---- member-wise access through the table (copying, row loading, tests) ----
    // Any member of the table by its entry (initialisation, copying, row loading).
    void StoreMember(const AtomMemberInfo& m, const classAtom& from);
    void StoreMemberText(const AtomMemberInfo& m, const QString& sValue);
    // The member's initial value from the table.
    void ApplyInitial(const AtomMemberInfo& m);
    bool MemberEquals(const AtomMemberInfo& m, const classAtom& other) const;

    // ---- properties-window rows (classAtom_props.cpp, classAtom_props_change.cpp) ----
    // Whether row nPropType (AtomProp) applies to this object.
    bool IsProp(int16_t nPropType) const;
    // The row's title; "??? error" (after a logic-error report) for an unknown row.
    QString PropTitle(int16_t nPropType) const;
    // Rows whose text is a real number written with the language scheme's decimal separator.
    static bool IsPropertyARealNumber(int16_t nPropType);
    // The value cell of rows 16, 49 and 42 to 44.
    QString GetSValueForPropertiesForm(int16_t nProperty, IAtomDocument* theBucket);
    // The cell of row 6: the value source's text, or the picture file.
    QString GetPicFNameForPropertiesForm() const;
    // The text a row shows for the object's current value: lengths in the document's unit,
    // the ratio with one decimal, the density per unit, codes and flags as numbers;
    // real-number rows with the language scheme's separator.
    QString GetPropValueText(int16_t nPropType, IAtomDocument* theBucket);
    // Apply a typed text, a choice (code, flag, colour, number) or one spin step.
    // True when the object took the value; a refused value (message shown) gives False
    // and leaves the object and its dirty flag alone.
    bool PropTxtChange(int16_t nPropType, const QString& sTxt);
    bool PropNumChange(int16_t nPropType, int16_t nValue, int32_t lValue, float fValue);
    bool PropChangeSpin(int16_t nPropType, int16_t bStepUp);

    // ---- bar sizes, symbology change, density, fitting (classAtom_bars.cpp, classAtom_bars_sym.cpp) ----
    // A new symbology with its sample value, caption font, bar height and caption position;
    // no dirty mark of its own.
    void SetBcSym(int16_t nVal);
    // Characters per inch of the narrow bar width and ratio (0 where no density applies).
    float GetBcDensity();
    // Sets the narrow bar width from characters per inch; False when refused (message shown).
    bool SetBcDensity(float fVal);
    // Whether the object's value may hold line breaks.
    bool Does_CR_Apply() const;
    // Fit the bars to a new box (inches). True when a bar size was stored.
    bool FitBarHeightToBox(float fLeft, float fTop, float fRight, float fBottom);
    bool FitBarWidthToBox(float fLeft, float fTop, float fRight, float fBottom);
    bool FitDevezorToBox(float fLeft, float fTop, float fRight, float fBottom);
    // The RSS symbol height in narrow-bar widths (0 for other symbologies).
    static float RssHeightFactor(int16_t nSym);

    // ---- summary and trace dump (classAtom_summary.cpp) ----
    // One line of the Summary window; empty on an error (reported).
    QString GetSummary(bool bDetails, bool bShowAll);

    // ---- picture objects (classAtom_picture.cpp) ----
    // The file to draw for the current label on target nWorkPal, and whether
    // it stays the same from label to label. False: nothing is to be drawn.
    bool GimmeDrawTimePicFile(QString& sFilename, bool& bReusable, int16_t nWorkPal);
    // Draws the picture on its target at nMagnification percent. 0 when drawn
    // or when nothing had to be drawn, else the number that stopped it; file
    // not found (53) and the imaging errors (20000 to 20100) are raised.
    // Drawing never marks the object changed.
    int16_t DrawPictureObject(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nMagnification);
    // The picture file dialog for this object (once after placing it when
    // bConsiderPlacement is True).
    void Show_Pic_FileOpen(bool bConsiderPlacement);
    // Sets the picture file: bModeFlag True a file the user chose (copied into
    // the object's temporary copy unless linked), False a ready temporary file
    // the object adopts. False when nothing changed: the same name again, or a
    // copy that failed (reported; the object keeps its old picture).
    bool PicFileNameUpdate(const QString& sFileName, bool bModeFlag);
    // Deletes the object's temporary copy (only files of the private temporary folder).
    void PicTmpFileCleanup(bool bQuiet);
    // Gives this object its own temporary copy of the picture.
    void DuplicatePicTmpFile();
    // The picture of the current record, from a binary column.
    void EDS_BinaryData(const jet::Field& rs_fld);
    QString GetEDSBinFile() const { return m_sEDSBinFile; }
    // Forgets the current external value when the object has source nSVType.
    void ClearExternalAtom(int16_t nSVType);
    // Writes the embedded picture's bytes into PictureData of the row being
    // added: the temporary copy's, else the bytes held (GetPictureData). A
    // copy that cannot be read fails the row (VbError).
    void DBT_PictureSave(jet::Recordset& rs) const;
    // Makes the new temporary copy of the picture bytes the row gave. A
    // picture that cannot be read back keeps its name and bytes and is reported.
    void DBT_PictureOpen(jet::Recordset& rs);

private:
    int16_t AskForMissingPicFile(QString& sFile);
    void DrawPicPlaceholder(DeviceContext& oTarget, int16_t nWorkPal);
    void PrintPicMessage(DeviceContext& oTarget, const QString& sText);
    // The steps of DrawPictureObject.
    struct PicDraw;
    QString PicCaption() const;
    bool PicFileReady(DeviceContext& oTarget, int16_t nWorkPallette, const QString& sFile, const QString& sCaption);
    void ReadyPicPool(classLTMgr* pool, DeviceContext& oTarget, int16_t nWorkPallette, bool bReusable,
                      const QString& sFile);
    void RotatePic(Imaging::Picture& work) const;
    static void PicInches(Imaging::Picture& work, PicDraw& d);
    void FitBoxToPicture(const PicDraw& d, bool bKeepBox);
    void PicDrawnSize(PicDraw& d, bool bKeepBox);
    static void PicTargetResolution(DeviceContext& oTarget, int16_t nWorkPallette, PicDraw& d);
    void PicDevicePixels(DeviceContext& oTarget, int16_t nWorkPallette, double fMagFactor, PicDraw& d) const;
    int32_t RenderPic(DeviceContext& oTarget, int16_t nWorkPallette, Imaging::Picture& work, PicDraw& d) const;
    void Clean_sEDSBinFile();
    // Writes the held picture bytes to a new temporary copy; true when the object has one.
    bool RestoreHeldPicture();
    // How far ink (device pixels) reaches past the object's box on a surface, in its inches.
    QMarginsF inkPastBox(const DeviceContext& surface, const QRect& ink) const;

private:
    // ---- store procedures: assign, nothing else ----
    void Store_nType(int16_t v) { m_nType = v; }
    void Store_nProtonID(int16_t v) { m_nProtonID = v; }
    void Store_nSubSMode(int16_t v) { m_nSubSMode = v; }
    void Store_sSubSParent(const QString& v) { m_sSubSParent = v; }
    void Store_sName(const QString& v) { m_sName = v; }
    void Store_fTop(float v) { m_fTop = v; }
    void Store_fLeft(float v) { m_fLeft = v; }
    void Store_fWidth(float v) { m_fWidth = v; }
    void Store_fHeight(float v) { m_fHeight = v; }
    void Store_nRotation(int16_t v) { m_nRotation = v; }
    void Store_nBcSym(int16_t v) { m_nBcSym = v; }
    void Store_sFontName(const QString& v) { m_sFontName = v; }
    void Store_sSValue(const QString& v) { m_sSValue = v; }
    void Store_lFillColor(int32_t v) { m_lFillColor = v; }
    void Store_fBcBarHeight(float v) { m_fBcBarHeight = v; }
    void Store_nFontSize(int16_t v) { m_nFontSize = v; }
    void Store_nSVType(int16_t v) { m_nSVType = v; }
    void Store_bPicStretch(bool v) { m_bPicStretch = v; }
    void Store_bPicLinkFile(bool v) { m_bPicLinkFile = v; }
    void Store_sPicFileName(const QString& v) { m_sPicFileName = v; }
    void Store_sPicTmpFile(const QString& v) { m_sPicTmpFile = v; }

    // ---- properties-window rows and bar sizes: store procedures and checked setters ----
    void Store_nBcCapAlign(int16_t v) { m_nBcCapAlign = v; }
    void Store_fBcBarWidth(float v) { m_fBcBarWidth = v; }
    void Store_fBcBarWidth_Percent(float v) { m_fBcBarWidth_Percent = v; }
    void Store_fBcUpcEanBarHeight(float v) { m_fBcUpcEanBarHeight = v; }
    void Store_nBcRatio(int16_t v) { m_nBcRatio = v; }
    void Store_bBcHeightOperHasChanged(bool v) { m_bBcHeightOperHasChanged = v; }
    void Store_nDrawWidth(int16_t v) { m_nDrawWidth = v; }
    void Store_nDrawMode(int16_t v) { m_nDrawMode = v; }
    void Store_nDrawStyle(int16_t v) { m_nDrawStyle = v; }
    void Store_nFillStyle(int16_t v) { m_nFillStyle = v; }
    void Store_lForeColor(int32_t v) { m_lForeColor = v; }
    void Store_bVisible(bool v) { m_bVisible = v; }
    void Store_nTxtJustify(int16_t v) { m_nTxtJustify = v; }
    void Store_nTxtAutoSize(int16_t v) { m_nTxtAutoSize = v; }
    void Store_bBcSpecifyHeight(bool v) { m_bBcSpecifyHeight = v; }
    void Store_bBcCheck(bool v) { m_bBcCheck = v; }
    void Store_bBcCheckInCaption(bool v) { m_bBcCheckInCaption = v; }
    void Store_bBcUCCEAN128(bool v) { m_bBcUCCEAN128 = v; }
    void Store_bBcUCCChkDigit(bool v) { m_bBcUCCChkDigit = v; }
    void Store_bBcAppend(bool v) { m_bBcAppend = v; }
    void Store_nBcAppendPos(int16_t v) { m_nBcAppendPos = v; }
    void Store_nBcStartChar(int16_t v) { m_nBcStartChar = v; }
    void Store_nBcStopChar(int16_t v) { m_nBcStopChar = v; }
    void Store_bBcShowStartStop(bool v) { m_bBcShowStartStop = v; }
    void Store_b2DTruncate(bool v) { m_b2DTruncate = v; }
    void Store_nBcMaxiMode(int16_t v) { m_nBcMaxiMode = v; }
    void Store_nBearerBarType(int16_t v) { m_nBearerBarType = v; }
    void Store_fBearerBarWidth(float v) { m_fBearerBarWidth = v; }
    void Store_nBcCheckDigitType(int16_t v) { m_nBcCheckDigitType = v; }
    void Store_sSVPrompt(const QString& v) { m_sSVPrompt = v; }
    // Checked bar-size setters: False when the value was refused (message shown).
    bool SetBcBarWidthChecked(bool bDelta, float fValue, bool bConvertUnits);
    bool SetBcBarHeightChecked(float fHeight, bool bResetForSymbology);
    bool SetBcRatioChecked(int16_t nRatio);
    // The rules of the change operations (classAtom_props_change.cpp).
    bool PropTxtRule(int16_t nPropType, const QString& sTxt);
    bool SetProtonValue(int16_t nProperty, const QString& sTxt);
    // Row 8: link the picture to its file (non-zero) or keep a private copy (0).
    bool fnb_bPLF_mod(int16_t nValue);
    void releasePoolImage();

    // ---- value helpers (classAtom_value.cpp, classAtom_serial.cpp, classAtom_table.cpp) ----
    bool SharedSourceValue(int16_t nWorkPallette, double dCounter, QString& v, bool& bMasked);
    QString TextPathValue(int16_t nWorkPallette, int16_t nGimmeVal);
    QString DevezorPathValue(int16_t nWorkPallette, int16_t nGimmeVal, bool bInc_UCCEAN128, QString& sReturnedChkDigit);
    QString DevezorDecorate(const QString& sText, const QString& sRaw, int16_t nGimmeVal, bool bInc_UCCEAN128,
                            QString* pChkDigit) const;
    void JoinSubstringValues(QString& sValue, int16_t nWorkPal, int16_t nGimmeVal);
    QString GimmeMyOOValue(int16_t nWorkPal);
    QString BindingErrorValue() const;
    QString GetListElementForLabel(double dLabelZB);
    QString GetFirstListElementOrName() const;
    QString DateTimeText() const;
    void DBT_UpgradeOldRow(int16_t nSchemaVersion);
    void DBT_ConvertOldLine();

    // ---- drawing helpers (classAtom_draw*.cpp) ----
    int16_t DrawKind(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nResScreen, int16_t nResPrinter,
                     int16_t nMagnification);
    int16_t DrawAsDevEzor(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nMagnification);
    void DrawErrorText(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nError);
    void MarkFailedDevezor(DeviceContext& oTarget);
    int16_t ReportDrawError(int16_t nWorkPallette, int32_t lNumber, const QString& sDescription, bool bException,
                            bool& bIgnoreAll);
    static bool IsCodabarStartStop(const QString& sChar);

    // ---- surface origin helpers (classAtom_select.cpp) ----
    void GetRelativeLeft(float& f) const { f = RelativeLeft(); }
    void GetRelativeTop(float& f) const { f = RelativeTop(); }
    // The surface's scale origin on the design screen (nWorkPal 1), else 0.
    static float SurfaceScaleLeft(const DeviceContext& oSurface, int16_t nWorkPal);
    static float SurfaceScaleTop(const DeviceContext& oSurface, int16_t nWorkPal);
    // The object's origin on the surface in thousandths of an inch.
    void RelLeftMils(const DeviceContext& oSurface, int16_t nWorkPal, float& f) const;
    void RelTopMils(const DeviceContext& oSurface, int16_t nWorkPal, float& f) const;
    // Not selectable, never hit: substring members other than the parent,
    // and the internal kinds.
    bool IsUnselectable() const;

    void GenesisTheAtom(int16_t nType);
    bool DefaultSVPrompt(bool bApply);
    QString DefaultSVPromptFor(const QString& sName, const QString& sDisplayName) const;
    void ResetBoundObjects(const QString& sName);
    void ReportEdges(int16_t nCode);
    float Snap(float f) const;

    // identity and state
    int16_t m_nAtomID = 0;
    QString m_sName;
    int16_t m_nType = 999;
    int16_t m_nInternalID = -1;
    int16_t m_nBrandID = 0;
    bool m_bFirstPlacement = false;
    bool m_bBroken = true;
    bool m_bSelected = false;
    bool m_bDirty = true;
    bool m_bVisible = true;
    bool m_bDontShow = false;
    int16_t m_nDontShow = 0;
    int16_t m_nProtonID = 0;
    // substring group
    int16_t m_nSubSMode = -1;
    QString m_sSubSParent;
    bool m_bSubSTxIgPrevBlk = false;
    bool m_bSubSTxIncBefore = false;
    int16_t m_nSubSTxIncBefore = 32;
    bool m_bSubSTxIncAfter = false;
    int16_t m_nSubSTxIncAfter = 13;
    bool m_bSubSBCIncInCap = true;
    bool m_bSubSBCIncInBCV = true;
    // geometry, pen and fill
    float m_fTop = 0, m_fLeft = 0, m_fWidth = 1, m_fHeight = 1;
    bool m_bLineSlope = false;
    int16_t m_nRotation = 0;
    int16_t m_nTempRotation = 0;
    QMarginsF m_inkPast;
    int32_t m_lForeColor = 0, m_lFillColor = 0, m_lPromptColor = 0;
    int16_t m_nDrawMode = 12, m_nDrawWidth = 1, m_nDrawStyle = 0, m_nFillStyle = 1;
    // value and source
    int16_t m_nSVType = 0;
    QString m_sSValue;
    bool m_bSVOperHasChanged = false;
    QString m_sSV_EV;
    QString m_sOOName;
    QString m_sSVPrompt;
    int16_t m_nSVIndexPrompt = 0;
    int32_t m_nPromptFrequency = 1;
    QString m_sDbTableDotField;
    QString m_sPickListID;
    double m_dLoopThruPickListStep = 1, m_dLoopThruPickListEvery = 1;
    QString m_sSPlaceHld, m_sSFormat, m_sSFormatBC, m_sPreString, m_sPostString;
    bool m_bPreString = true, m_bPostString = true;
    bool m_bIncludePrefix = false, m_bIncludeSuffix = false, m_bIncludePrefixBC = false, m_bIncludeSuffixBC = false;
    // decimal serial
    int32_t m_nSerialDecimalDirection = 0;
    double m_dSerialDecimalStep = 1, m_dSerialDecimalSeed = 1, m_dSerialDecimalEvery = 1;
    bool m_bSerialDecimalSaveSeed = false;
    QString m_sSerialDecimalRollover, m_sSerialDecimalReset;
    bool m_bSerialDecimalRollover = false, m_bSerialDecimalReset = false;
    double m_dSerialDecimalNextSeed = 0;
    // alphabetic serial
    int32_t m_nSerialAlphaDirection = 0, m_nSerialAlphaCharSet = 0;
    double m_dSerialAlphaStep = 1, m_dSerialAlphaSeed = 0, m_dSerialAlphaEvery = 1;
    bool m_bSerialAlphaSaveSeed = false;
    double m_dSerialAlphaRollover = 25, m_dSerialAlphaReset = 0;
    bool m_bSerialAlphaRollover = false, m_bSerialAlphaReset = false;
    double m_dSerialAlphaNextSeed = 0;
    // date and time
    int16_t m_nDTVal = 2, m_nDT4Mat_D = 2, m_nDT4Mat_T = 1, m_nDTOffsetDays = 0, m_nDTOffsetYrs = 0, m_nDTOffsetMns = 0;
    // text and font
    QString m_sFontName;
    int16_t m_nFontSize = 10;
    bool m_bFontBold = false, m_bFontItalic = false, m_bFontStrike = false, m_bFontUnder = false;
    int16_t m_nTxtJustify = 0, m_nTxtAutoSize = 1;
    bool m_bFontOperHasChanged = false;
    // barcode
    int16_t m_nBcSym = 0;
    bool m_bBcCheck = false, m_bBcCheckInCaption = false;
    int16_t m_nBcCheckDigitType = 0;
    float m_fBcBarWidth = 0.02f, m_fBcBarWidth_Percent = 100, m_fBcBarHeight = 0.4f, m_fBcUpcEanBarHeight = 1;
    bool m_bBcSpecifyHeight = false, m_bBcHeightOperHasChanged = false;
    int16_t m_nBcRatio = 25, m_nBcCapAlign = 2, m_nBcCapAlignSaved = 2;
    bool m_bBcUCCEAN128 = false, m_bBcUCCChkDigit = false, m_bBcAppend = false;
    int16_t m_nBcAppendPos = 0, m_nBcStartChar = 0, m_nBcStopChar = 0;
    bool m_bBcShowStartStop = false, m_bBcMapCrLfToCr = true;
    int16_t m_nBearerBarType = -1;
    float m_fBearerBarWidth = 0;
    int16_t m_n2DRows = 0, m_n2Dcols = 0, m_n2DErrLvl = -1;
    bool m_b2DTruncate = false;
    int16_t m_nBcMaxiMode = 2;
    // picture
    QString m_sPicFileName, m_sPicTmpFile, m_sEDSBinFile;
    bool m_bPicStretch = true, m_bPicLinkFile = false;
    // embedded picture bytes (the PictureData column)
    QByteArray m_baPictureData;
    // run-time state, never stored or copied
    bool m_bFitToPicture = false;
    QString m_sLastCaptionText, m_sLastValue;
    // Set while the object's value is being computed: a binding or a join that
    // comes back to the object ends with an error value instead of recursing.
    bool m_bInValue = false;
};
