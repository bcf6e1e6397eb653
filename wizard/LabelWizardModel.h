#pragma once
// The label wizard's logic (frmLabelWizard without its widgets): the page state machine, the
// services its page handlers call, the event handlers of the page buttons and the print
// progress of the jobs started from the summary page. The window (wizard/ui) owns one, shows
// what it is told through ILabelWizardView and passes its events here.

#include "print/IProgressPrinting.h"
#include "wizard/ILabWizStateHandler.h"
#include "wizard/ILabelWizardDocument.h"
#include "wizard/ILabelWizardView.h"
#include "wizard/LabelWizardPages.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class LabelWizardModel : public IProgressPrinting {
public:
    using PagePair = LabelWizardPages::PagePair;

    LabelWizardModel(ILabelWizardView& view, ILabelWizardDocument& doc);
    ~LabelWizardModel() override;

    // ---- the controller's side ----
    void Friend_PreLoadInit(int16_t intMajor, int16_t intMinor) { m_start = {intMajor, intMinor}; }
    // The window loads: undo history cleared, data source prepared, title, handlers made, the
    // start page shown. onForget tells the controller to forget its remembered page.
    void Form_Load(const std::function<void()>& onForget);
    // The window unloads: handlers released.
    void Form_Unload();
    bool ActionIsLaunchMiniWindow() const { return m_bLaunchMini; }
    int32_t ActionReturnFromMiniWindowMajorTab() const { return m_returnPage.nMajor; }
    int32_t ActionReturnFromMiniWindowMinorTab() const { return m_returnPage.nMinor; }

    // ---- services of the window to its handlers ----
    ILabelWizardView& View() { return m_view; }
    ILabelWizardDocument& Document() { return m_doc; }
    void MakeMyFrameControlVisible(const QString& strFrameCntlName);
    QString GetPrettySrcNameLCase() const { return m_sSrcLCase; }
    QString GetPrettySrcNameUCase() const { return m_sSrcUCase; }
    void Friend_SetMajorMinorTabs(int16_t intMajor, int16_t intMinor) { m_current = {intMajor, intMinor}; }
    PagePair Current() const { return m_current; }
    // The generic page's text: the window's text box keeps it (empty: the guard is off).
    QString m_strImposterTextBox_1;
    // The text a guarded box must get back after a change; empty when it may keep its own.
    static QString SetTextIfChanged(const QString& sKeep, const QString& sBox);
    void RefreshPage();
    void NavigateTabs(int16_t nAction);
    void LaunchMiniWindow(int16_t intMajor, int16_t intMinor);
    void ReinitCurrentPage();
    void SetWizardTitle();
    void RefreshWorkspacePreview();
    ILabWizStateHandler* CurrentHandler() const { return m_objStateCurrent; }
    // The rows of page (5, 2) as last filled.
    QList<WizardObjectRow> m_objectRows;

    // ---- events of the window ----
    void cmdNext_Click();
    void cmdBack_Click();
    // Exit Wizard (or Escape): the window hides unless the page refuses.
    void cmdClose_Click();
    // A close from the title bar: True lets the window close (asks when the page refuses).
    bool Form_QueryUnload();
    void cmdHelp_Click();
    // A click on the tab strips: the major tab and the minor tab now selected; bMajorStrip when
    // the click came from the major strip (failures are reported under that strip's name).
    void OnTabClicked(int16_t nSelectedMajor, int16_t nSelectedMinor, bool bMajorStrip = false);
    // A key while the window previews keys; True when it was used.
    bool Form_KeyDown(int nKeyCode, bool bAlt);
    int32_t HelpContext() const { return m_nHelp; }

    void cmdStateChooseTemplate_Click();
    void cmdStateLabelStockBtn_Click();
    void cmdDataSrc_Click();
    void cmdViewData_Click();
    void AddNewObject(int16_t nType);
    void cmdObjectAddBC_Click();
    void cmdObjectAddText_Click();
    void cmdObjectEdit_Click(int nIndex);
    void cmdObjectDelete_Click(int nIndex);
    void cmdAddOtherObjects_Click();
    void imgOtherObjectToolbox_Click();
    void cmdObjProperties_Click();
    void imgLabelPrev_Click();
    void cmdFileSave_Click();
    void cmdPrintPreview_Click();
    void cmdPrint_Click();
    void JumpTo_lblStatePrintItem_Page(int16_t nIndex);
    void cmdPrintCancel_Click() { CancelMe(); }

    // ---- IProgressPrinting ----
    void State(bool bStarting, int16_t nIgnoredMode) override;
    void CancelMe() override;
    void Percent(float fN, float fM) override;
    bool CheckForCancel() override;
    void LabPercent() override {}
    void PageZB(int32_t) override {}
    void Title(const QString&) override {}
    void CancelButton(bool) override {}
    void TotalRecs(int32_t fTotal) override { m_fTotalRecs = float(fTotal); }

    // The size of the preview picture as designed (twips).
    static constexpr double kPreviewMaxWidth = 3045, kPreviewMaxHeight = 2100;
    static constexpr double kPreviewFrameWidth = 3255, kPreviewFrameHeight = 2415;
    static WizardPreviewGeometry PreviewGeometry(double fW, double fHt, double fMaxW, double fMaxH, double fFrameW,
                                                 double fFrameH);

private:
    void CreateStateHandlers();
    void SelectCurrentTabs();
    void UpdateNavButtons();
    void InitCurrentFrame();
    bool ValidatePersistCurrentPage(int16_t nAction);
    void guarded(const char* sProc, const std::function<void()>& f);
    void RestoreScroll(int nRemembered);

    ILabelWizardView& m_view;
    ILabelWizardDocument& m_doc;
    PagePair m_start;
    PagePair m_current{1, 1};
    PagePair m_returnPage;
    bool m_bLaunchMini = false;
    QString m_sSrcLCase, m_sSrcUCase;
    std::vector<std::unique_ptr<ILabWizStateHandler>> m_handlers;
    ILabWizStateHandler* m_objStateCurrent = nullptr;
    int32_t m_nHelp = -1;
    bool m_bKeyPreview = false;
    // Print progress.
    bool m_bPrintCanceled = false;
    bool m_bStatusShown = false;
    float m_fTotalRecs = 0;
    QString m_sSavedHeader;
};
