#pragma once
// The page layout of a label document: the label stock (family, type, description) and how
// labels sit on a sheet (labels across and down, label size, top and left margins, gaps,
// rounded corners). Lengths are inches whatever unit the document shows. The label file keeps
// it as the one row of its table PageLayout.

#include "model/LabelTableOwner.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace jet {
class Database;
}

// What the margin check needs of a printer's page (inches).
struct LayoutPrinterPage {
    float fOffsetLeft = 0.0f;
    float fOffsetTop = 0.0f;
    float fPageWidth = 0.0f;
    float fPageHeight = 0.0f;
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

    // The page of the current document's printer, for layouts without a printer of their own.
    // Registered by the printing code; without one the margin check passes.
    static void SetCurrentPrinterPageSource(PrinterPageSource source);
    // That page now (all zero without a source).
    static LayoutPrinterPage CurrentPrinterPage();

    // The designer of the document window, told after every read of the table.
    void SetLayoutChangedHandler(std::function<void()> handler) { m_layoutChanged = std::move(handler); }

    // ---- stock-library and Page Setup flags ----
    void SetLayoutDirty(bool bLayoutDirty) { m_bLayoutDirty = bLayoutDirty; }
    bool IsLayoutDirty() const { return m_bLayoutDirty; }
    bool IsLockChangeAllowed() const { return m_bLockChangeAllowed; }

    // True when the layout differs from the PageLayout row of that saved file. A file that does
    // not exist gives False; any other failure gives True.
    bool IsDirty(const QString& sCfgFName) const;

    // A new document: when no file of that name exists, the designer is told.
    void NewData(const QString& sCfgFName);
    // LabelTableOwner: reads the first row (a missing table or column leaves the values) and
    // tells the designer; writes the table's one row.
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

    // The page-setup block of the summary.
    QString GetSummary() const;
    void SetPrnClass(PrinterPageSource clsPrn) { m_clsPrn = std::move(clsPrn); }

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
    std::function<void()> m_layoutChanged;
};
