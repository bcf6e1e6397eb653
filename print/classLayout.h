#pragma once
// The page layout of a label document: the label stock (family, type, description) and how
// labels sit on a sheet (labels across and down, label size, top and left margins, gaps,
// rounded corners). Lengths are inches whatever unit the document shows. The label file keeps
// it as the one row of its table PageLayout.

#include "model/LabelTableOwner.h"
#include "model/classTypeDesc.h"
#include "print/IPageSetupForm.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace jet {
class Database;
class Recordset;
}
class LayoutLibrary;

// What the margin check needs of a printer's page (inches).
struct LayoutPrinterPage {
    float fOffsetLeft = 0.0f;
    float fOffsetTop = 0.0f;
    float fPageWidth = 0.0f;
    float fPageHeight = 0.0f;
    int16_t nOrientation = 1;   // 2 landscape
};

class classLayout : public LabelTableOwner {
public:
    // The printer whose page the margin check uses (see SetPrnClass).
    using PrinterPageSource = std::function<LayoutPrinterPage()>;

    classLayout();

    // ---- public data ----
    PrinterPageSource m_clsPrn;   // empty: the current document's printer, stored at first use
    float m_fStartX = 0.0f;
    float m_fStartY = 0.0f;
    int16_t m_iAcross = 0, m_iDown = 1, m_iLabelWidth = 2, m_iLabelHeight = 3, m_iMarginTop = 5, m_iMarginLeft = 4,
            m_iSpaceHorz = 6, m_iSpaceVert = 7, m_iViewWidth = 8, m_iViewHeight = 9;

    // The page of the current document's printer (the print services'), for layouts without a
    // printer of their own; without one the margin check passes. That page now (all zero
    // without one).
    static LayoutPrinterPage CurrentPrinterPage();

    // ---- stock-library and Page Setup flags ----
    // Outside Plivant mode: stores the flag and enables Page Setup's Save button with it.
    void SetLayoutDirty(bool bLayoutDirty);
    bool IsLayoutDirty() const { return m_bLayoutDirty; }
    bool IsLockChangeAllowed() const { return m_bLockChangeAllowed; }
    // Sets Page Setup's Lock Edits box while lock changes are allowed.
    void LockEdits(bool bFlag);

    // ---- the Page Setup dialog this layout works for (its working copy only) ----
    void SetForm(IPageSetupForm* form) { m_pForm = form; }
    IPageSetupForm* Form() const { return m_pForm; }

    // ---- label stock library (layouts.mdb) ----
    // The library's path: the data folder's copy of the shipped seed unless set.
    QString LayoutFile() const;
    void SetLayoutFile(const QString& sPath) { m_sLayoutFile = sPath; }
    // Opens the library, creating it when missing (nothing in Plivant mode). Raises with a message
    // naming the file when it cannot be read.
    void GetLayoutFile();
    void CreateLayoutDB();
    bool IsLibraryOpen() const;
    LayoutLibrary* Library() const { return m_dbLayout.get(); }
    // Fills the family list with the families of the user's locale; the position of the wanted
    // family, -1 when it is not listed.
    int16_t GetFamilies(const QString& sWanted);
    // Fills the type list with the types of the selected family; the position of the wanted type.
    int16_t GetTypes(const QString& sWanted);
    // Loads the selected stock into this layout and the dialog.
    void GetDetails();
    // Shows this layout's values in the dialog.
    void RestoreDetails();
    // Takes the dialog's family, type, description and values into this layout.
    void StoreDetails();
    // Writes this layout as a stock of the user's locale and clears the changed mark.
    void SaveLayout();
    // Asks for a new family and type and adds the shown values as a new stock.
    void NewLayout();
    // Tells why a new stock was refused; true when the user wants to try again.
    bool NewLayoutError(int16_t nKind, const QString& sFamily, const QString& sType);
    // After confirmation deletes the selected stock of the user's locale.
    void Delete();
    // Reconciles this layout with the library's row of its family and type (the user's locale
    // first). When they differ the user chooses: the library's values, taken into this layout,
    // or the label's, written over the library's row of the user's locale. A stock the library
    // lacks is listed with the document's values until the user saves it.
    void SyncDBData(const QString& sCfgFName);
    // The document's stock as listed while the library does not hold it (null: none).
    const classLayout* OwnStock() const { return m_pOwnStock.get(); }
    // Loads the default stock of the user's locale, or saves this layout as one.
    void LoadDefaultLayout();
    // A roll of one label of that size (inches) on a thermal printer's stock: the layout takes
    // it, listed in the dialog as the document's own stock until the user saves it.
    void UseRollStock(float fWidth, float fHeight);
    // The family of the rolls of a thermal printer's stock.
    static QString RollFamily();
    // The types of the family listed last (keyed by their display text).
    const TypeDescList& TypeList() const { return m_colTypeDesc; }

    // ---- Page Setup editing (edit units, bounds, the stock lists) ----
    void SetUp_classLayout(bool bFullyFunctional);
    void InitForm(bool bLoaded, const QString& sCfgFName);
    void InitFrmCtls(bool bLoaded);
    float CalcUnitsFactor(int16_t nUnits) const;
    void UpdateUnits(int16_t nUnits);
    void SetBounds();
    // Clamps the number in the text to the input's bounds; true when it clamped.
    bool RangeCheckString(QString& strNumberWithPeriods, int16_t intII);
    int16_t GetEditUnits() const { return m_nEditUnits; }
    void SetEditUnits(int16_t nUnits);
    void ShowUnitsCaption();
    float Minimum(int i) const { return m_fMinimum.at(size_t(i)); }
    float Maximum(int i) const { return m_fMaximum.at(size_t(i)); }
    float Increment(int i) const { return m_fIncrement.at(size_t(i)); }
    // Selects the entry with exactly that text, else the first; true when found.
    bool fnbSelectListText(IPageSetupForm::List list, const QString& sText);

    // ---- sheet preview ----
    // Draws one sheet to scale into the host's preview box. For the Page Setup dialog: nothing
    // when it is hidden unless bOverRide, and the shown values; for any other host the stored ones.
    void RefreshView(ISheetPreviewHost& objForm, bool bOverRide);
    // RefreshView of the Page Setup dialog when it is visible or bOverRide.
    void Refresh(bool bOverRide);
    // Device pixels a unit of the last drawing (for the margin markers).
    float m_fViewScale = 0.0f;

    // True when the layout differs from the PageLayout row of that saved file. A file that does
    // not exist gives False; any other failure gives True.
    bool IsDirty(const QString& sCfgFName) const;

    // A new document: outside Plivant mode, when no file of that name exists, the layout takes
    // the default stock of the user's locale and the document's window is told (the print
    // services' LayoutChanged).
    void NewData(const QString& sCfgFName);
    // LabelTableOwner: reads the first row (a missing table or column leaves the values) and
    // tells the document's window; writes the table's one row.
    void OpenData(jet::Database& dbobj, const LabelIoContext& context) override;
    void SaveData(jet::Database& dbobj, const LabelIoContext& context) override;
    void OpenData(jet::Database& dbobj);
    // Raises when a value read from a file lies outside what Page Setup allows (no label on a
    // sheet, lengths beyond 30 inches or below zero, not finite).
    void CheckStoredRanges() const;
    void SaveData(jet::Database& dbobj);

    // ---- values ----
    void SetFamily(const QString& s) { m_sFamily = s; }
    QString GetFamily() const { return m_sFamily; }
    void SetType(const QString& s) { m_sType = s; }
    QString GetType() const { return m_sType; }
    void SetDesc(const QString& s) { m_sDesc = s; }
    QString GetDesc() const { return m_sDesc; }
    void SetNumAcross(int16_t n) { m_nAcross = n; }
    int16_t GetNumAcross() const { return m_nAcross; }
    bool Is_1x1() const { return m_nAcross == 1 && m_nDown == 1; }
    void SetNumDown(int16_t n) { m_nDown = n; }
    int16_t GetNumDown() const { return m_nDown; }
    void SetLabelWidth(float f) { m_fLabelWidth = f; }
    float GetLabelWidth() const { return m_fLabelWidth; }
    void SetLabelHeight(float f) { m_fLabelHeight = f; }
    float GetLabelHeight() const { return m_fLabelHeight; }
    void SetMarginTop(float f) { m_fMarginTop = f; }
    float GetMarginTop() const { return m_fMarginTop; }
    void SetMarginLeft(float f) { m_fMarginLeft = f; }
    float GetMarginLeft() const { return m_fMarginLeft; }
    // The gaps read 0 when there is one label in that direction; the stored value is kept.
    void SetSpaceHorz(float f) { m_fSpaceHorz = f; }
    float GetSpaceHorz() const { return m_nAcross > 1 ? m_fSpaceHorz : 0.0f; }
    void SetSpaceVert(float f) { m_fSpaceVert = f; }
    float GetSpaceVert() const { return m_nDown > 1 ? m_fSpaceVert : 0.0f; }
    void SetRoundedBorder(bool b) { m_bRoundedBorder = b; }
    bool GetRoundedBorder() const { return m_bRoundedBorder; }

    // The answers of the New Layout dialog.
    QVariant NewFamily() const { return m_sNewFamily; }
    void NewFamily(const QVariant& v) { m_sNewFamily = v.toString(); }
    QVariant NewType() const { return m_sNewType; }
    void NewType(const QVariant& v) { m_sNewType = v.toString(); }
    QVariant NewDesc() const { return m_sNewDesc; }
    void NewDesc(const QVariant& v) { m_sNewDesc = v.toString(); }

    // Checks a sheet against the printer's page and warns (lengths in the current document's
    // unit). True to go on.
    bool CheckMargins(float fLabelWidth, float fLabelHeight, int16_t nAcross, int16_t nDown, float fLeftOffset,
                      float fTopOffset, const QString& sTitle);
    // The same with this layout's values.
    bool CheckMarginsWarning(const QString& sTitle);
    // True when the whole sheet (margins, labels and gaps) lies on a page of that size (inches,
    // as the page lies), as on a thermal printer's stock.
    bool FitsOn(float fPageWidth, float fPageHeight) const;

    // The page-setup block of the summary.
    QString GetSummary() const;
    void SetPrnClass(PrinterPageSource clsPrn) { m_clsPrn = std::move(clsPrn); }

    // Takes the twelve stored values as they are (the gaps too).
    void TakeStoredValues(const classLayout& x);
    // Writes the twelve values into the current row of a record set being added or edited.
    void WriteStoredValues(jet::Recordset& rs) const;

    // Copies and compares the twelve values through the getters.
    void CopyThisLayout(const classLayout& xSource);
    bool CompareMeTo(const classLayout& xSource) const;

    // The column names of the table, in their order.
    static const QStringList& ColumnNames();
    static void CreateTbl(jet::Database& db);
    // Makes sure PageLayout exists with every column; missing columns are added.
    static void EnsurePageLayoutTable(jet::Database& db);

    // Stores value x factor into the target when it differs by more than 0.0001.
    static void StoreConverted(float& fTarget, float fValue, float fFactor);
    static QString fnTypeDisplayText(const QString& sType, const QString& sDesc);

private:
    void SetLockChangeAllowed(bool b) { m_bLockChangeAllowed = b; }

    QString m_sFamily;
    QString m_sType;
    QString m_sDesc;
    int16_t m_nAcross = 2;
    int16_t m_nDown = 2;
    float m_fMarginTop = 1.0f;
    float m_fMarginLeft = 1.0f;
    float m_fSpaceHorz = 0.1f;
    float m_fSpaceVert = 0.1f;
    float m_fLabelWidth = 3.0f;
    float m_fLabelHeight = 3.0f;
    bool m_bRoundedBorder = true;

    bool m_bLayoutDirty = false;
    bool m_bLockChangeAllowed = true;
    QString m_sNewFamily, m_sNewType, m_sNewDesc;

    IPageSetupForm* m_pForm = nullptr;
    QString m_sLayoutFile;
    std::shared_ptr<LayoutLibrary> m_dbLayout;
    std::shared_ptr<classLayout> m_pOwnStock;
    TypeDescList m_colTypeDesc;
    int16_t m_nEditUnits = 0;
    std::array<float, 11> m_fMinimum{}, m_fMaximum{}, m_fIncrement{};

    bool isOwnStock(const QString& sFamily, const QString& sType) const;
    void tellWindow() const;
    QString selectedFamily() const;
    QString selectedType() const;
    LayoutLibrary& library();
};
