#pragma once
// What the label wizard's logic shows on its window (frmLabelWizard); tests record it.

#include "wizard/ILabelWizardDocument.h"
#include "wizard/LabelWizardPages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// One row of the object list of page (5, 2).
struct WizardObjectRow {
    WizardObject object;
    QString sCounter;        // "1."
    bool bTextIcon = true;   // the text icon, else the bar code icon
    QString sName;
    QString sSource;
    QString sSourceToolTip;
    QString sEditToolTip;
    QString sDeleteToolTip;
};

struct WizardDataSourceSummary {
    QString sType;
    QString sFile;  // not yet fitted to the file line
    QString sTable;
    bool bSetFileHeader = false;  // False: the file header's caption is left alone
    QString sFileHeader;
    bool bFileLineVisible = true;
    bool bViewDataEnabled = false;  // the source is configured: its records can be shown
};

struct WizardSummaryPage {
    std::array<QString, 4> items;
    std::array<bool, 4> ticked{};
    QString sHeader;
    QString sCloseCaption;
    bool bPrintEnabled = false;
    QString sFooter;
};

struct WizardPreviewGeometry {
    double fWidth = 0, fHeight = 0;  // twips
    double fLeft = 0, fTop = 0;
    bool bReduced = false;
};

class ILabelWizardView {
public:
    virtual ~ILabelWizardView() = default;

    // ---- the window frame ----
    virtual void SetTitle(const QString& sTitle) = 0;
    // The minor strip of the pair's major tab alone visible, both tabs selected (no click raised).
    virtual void SelectTabs(LabelWizardPages::PagePair p) = 0;
    virtual void SetNavButtons(bool bBack, bool bNext, const QString& sCloseCaption) = 0;
    // Exit Wizard takes the focus (Next disabled on the last page).
    virtual void FocusClose() = 0;
    virtual void SetCloseCaption(const QString& sCaption) = 0;
    virtual QString CloseCaption() const = 0;
    virtual void ShowLogo(int16_t nMajor) = 0;
    virtual QString HeaderCaption() const = 0;
    virtual void SetHeaderCaption(const QString& sText) = 0;
    virtual void SetHeaderFontSize(int nPointSize) = 0;
    // The header's right edge (twips) with its present text at a font size, and the header frame's width.
    virtual int HeaderRightEdge(int nPointSize) const = 0;
    virtual int HeaderFrameWidth() const = 0;
    virtual void SetHelpContext(int32_t nHelpId) = 0;
    virtual void SetKeyPreview(bool bOn) = 0;
    // Every content frame visible exactly when its name equals sFrame.
    virtual void ShowContentFrame(const QString& sFrame) = 0;
    // Hides the window, ending the modal show.
    virtual void HideWizard() = 0;
    virtual void PumpEvents() = 0;

    // ---- pages ----
    virtual void SetOverviewTexts(const QString& sHdr, const QStringList& steps, const QString& sClickNext) = 0;
    virtual void SetGenericText(const QString& sText) = 0;
    virtual QString GenericText() const = 0;
    virtual void SetMarketingOtherScheme(const QString& sClickNext) = 0;
    virtual void SetTemplateTexts(const QString& sHdr1, const QString& sHdr2) = 0;
    virtual void SetLabelStock(const QString& sLayout, const QString& sPrinter) = 0;
    virtual void RefreshLayoutPreview() = 0;
    virtual void SetDataSourceSummary(const WizardDataSourceSummary& s) = 0;
    virtual void SetObjectRows(const QList<WizardObjectRow>& rows, bool bScroll, int nScrollMax) = 0;
    virtual bool ObjectScrollVisible() const = 0;
    virtual int ObjectScrollValue() const = 0;
    virtual int ObjectScrollMax() const = 0;
    virtual void SetObjectScrollValue(int nValue) = 0;
    virtual void SetObjPositioning(bool bPropertiesEnabled, const QString& sText) = 0;
    // Page (5, 4): the design surface's picture and its size in twips.
    virtual void SurfaceSize(double& fWidth, double& fHeight) const = 0;
    virtual void SetWorkspacePreview(const WizardPreviewGeometry& g, const QString& sCaption,
                                     const QString& sToolTip) = 0;
    virtual void SetSummaryPage(const WizardSummaryPage& s) = 0;
    // The checklist item underlined (-1: none).
    virtual void UnderlinePrintItem(int16_t n) = 0;

    // ---- the print status frame ----
    virtual void SetPrintCancelEnabled(bool bEnabled) = 0;
    // The status frame in place of the summary page (True) or the page back.
    virtual void SetPrintStatusShown(bool bShown) = 0;
    virtual void SetPrintStatusText(const QString& sText) = 0;
    virtual void SetPrintPercent(float fPercent, bool bWhiteText) = 0;
};
