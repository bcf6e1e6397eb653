#pragma once
// What the page layout's library and editing operations reach of the Page Setup dialog, and
// what the sheet preview needs of any window that shows one. The dialog implements both; tests
// implement them without a window.

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

// A window with a sheet preview box (picLayoutPreview).
class ISheetPreviewHost {
public:
    virtual ~ISheetPreviewHost() = default;
    // Inner size of the preview box in device pixels (96 a inch).
    virtual QSize PreviewPixelSize() const = 0;
    // Shows a new drawing of the box.
    virtual void SetPreviewImage(const QImage& image) = 0;
};

// The values the dialog shows, in its edit units (m_nAcross ... m_fSpaceVert).
struct PageSetupValues {
    int16_t nAcross = 0;
    int16_t nDown = 0;
    float fLabelWidth = 0.0f;
    float fLabelHeight = 0.0f;
    float fMarginLeft = 0.0f;
    float fMarginTop = 0.0f;
    float fSpaceHorz = 0.0f;
    float fSpaceVert = 0.0f;
};

class IPageSetupForm : public ISheetPreviewHost {
public:
    enum class List { Family, Type };   // cboFamily, cboType

    virtual void ListClear(List list) = 0;
    virtual void ListAdd(List list, const QString& text) = 0;
    virtual int ListCount(List list) const = 0;
    virtual QString ListItem(List list, int index) const = 0;
    // The selected position, -1 for none.
    virtual int ListIndex(List list) const = 0;
    // Selects a position; runs the list's Click handling as a user's choice would.
    virtual void ListSelect(List list, int index) = 0;

    virtual QString DescText() const = 0;                  // txtDesc
    virtual void SetDescText(const QString& text) = 0;
    virtual int RoundedValue() const = 0;                  // chkBorderRounded: 1 checked, 0 not
    virtual void SetRoundedValue(int value) = 0;
    virtual PageSetupValues& ShownValues() = 0;
    virtual void SetSaveEnabled(bool enabled) = 0;         // cmdSave
    // chkLock: 1 checked, 0 not; a change runs its Click handling.
    virtual int LockValue() const = 0;
    virtual void SetLockValue(int value) = 0;
    virtual void SetUnitsCaption(const QString& caption) = 0;   // pnlStsUnits
    virtual bool IsShown() const = 0;
    // Rewrites the inputs or the locked captions from the shown values.
    virtual void ValuesToForm() = 0;
};
