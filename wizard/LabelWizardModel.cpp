/*
 * Drives the wizard's pages: m_current names the page, and a move with Next, Back or a tab asks
 * the present handler for leave, changes the pair and redraws everything through RefreshPage.
 * Form_Load must run first, since it builds the handlers from the page table; InitCurrentFrame
 * then offers them the pair in turn and keeps the one that accepts. Most page buttons run a
 * document command and refill the page, because the command may have changed what it shows. While
 * printing, the model is itself the progress object, and its callbacks pump events so that Cancel
 * can be noticed.
 */
#include "wizard/LabelWizardModel.h"

#include "wizard/LabelWizardHandlers.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/mod_Localization.h"
#include "platform/DialogService.h"
#include "text/classPtResource.h"

#include <algorithm>

using namespace LabelWizardPages;

LabelWizardModel::LabelWizardModel(ILabelWizardView& view, ILabelWizardDocument& doc) : m_view(view), m_doc(doc) {}

LabelWizardModel::~LabelWizardModel() = default;

void LabelWizardModel::guarded(const char* sProc, const std::function<void()>& f)
{
    // A failure inside f is reported under this name and ends f alone; the code after the call
    // still runs. A result that f sets therefore needs a starting value that suits failure.
    classTrace::Guarded(QStringLiteral("frmLabelWizard::") + QLatin1String(sProc), f);
}

// ---- load and unload ----

void LabelWizardModel::Form_Load(const std::function<void()>& onForget)
{
    // Each step has its own guard, so a data source that cannot be opened does not keep the title
    // or the first page from appearing.
    guarded("Form_Load()", [&] { m_doc.UndoClear(); });
    guarded("Form_Load()", [&] { m_doc.PrepareDataSource(); });
    guarded("Form_Load()", [&] { SetWizardTitle(); });
    m_bLaunchMini = false;
    m_returnPage = {-1, -1};
    m_sSrcLCase = g_objPtResource.ID_FRM_LABELWIZARD_EDS_NO_CAPS();
    m_sSrcUCase = g_objPtResource.ID_FRM_LABELWIZARD_EDS_WITH_CAPS();
    CreateStateHandlers();
    // The start page is worked out before onForget runs, so the callback may drop the stored start
    // without affecting this load.
    m_current = StartPage(m_start);
    if (onForget)
        onForget();
    guarded("Form_Load()", [&] { RefreshPage(); });
}

void LabelWizardModel::Form_Unload()
{
    // This plain pointer refers to an object owned by m_handlers, so it is cleared before the
    // owners go.
    m_objStateCurrent = nullptr;
    m_handlers.clear();
}

void LabelWizardModel::CreateStateHandlers()
{
    // Emptied first, so a second load does not register the handlers twice.
    m_handlers.clear();
    m_objStateCurrent = nullptr;
    // Registration order; each handler then gets its pairs in page-table order.
    std::vector<std::pair<const char*, std::unique_ptr<ILabWizStateHandler>>> made;
    // Each name must equal the sHandler text of its page-table rows; it is the only link between
    // the two. Order matters as well, since InitCurrentFrame takes the first handler that accepts
    // a pair.
    made.emplace_back("classLabelWizardGeneric", std::make_unique<classLabelWizardGeneric>());
    made.emplace_back("classLabelWizardOverview", std::make_unique<classLabelWizardOverview>());
    made.emplace_back("classLabelWizardMarketing", std::make_unique<classLabelWizardMarketing>());
    made.emplace_back("classLabelWizardTemplates", std::make_unique<classLabelWizardTemplates>());
    made.emplace_back("classLabelWizardLabelStock", std::make_unique<classLabelWizardLabelStock>());
    made.emplace_back("classLabelWizardDataSrcAllEds", std::make_unique<classLabelWizardDataSrcAllEds>());
    made.emplace_back("classLabelWizardObjects", std::make_unique<classLabelWizardObjects>());
    made.emplace_back("classLabelWizardOtherObjects", std::make_unique<classLabelWizardOtherObjects>());
    made.emplace_back("classLabelWizardObjPositioning", std::make_unique<classLabelWizardObjPositioning>());
    made.emplace_back("classLabelWizardPrinting", std::make_unique<classLabelWizardPrinting>());
    for (auto& [sClass, handler] : made) {
        bool bSetUp = false;
        for (const PageRow& row : PageTable()) {
            if (qstrcmp(row.sHandler, sClass) != 0)
                continue;
            // Setup runs once, with the frame of the first matching row, so the rows of one
            // handler must all name the same frame. It comes before ManageScreen, which then runs
            // for each matching row.
            if (!bSetUp) {
                handler->Setup(*this, QString::fromLatin1(row.sFrame));
                bSetUp = true;
            }
            handler->ManageScreen(row.page.nMajor, row.page.nMinor);
        }
        m_handlers.push_back(std::move(handler));
    }
}

// ---- services ----

void LabelWizardModel::MakeMyFrameControlVisible(const QString& strFrameCntlName)
{
    m_view.ShowContentFrame(strFrameCntlName);
}

QString LabelWizardModel::SetTextIfChanged(const QString& sKeep, const QString& sBox)
{
    // An empty result means there is nothing to put back: keep "A" with box "B" gives "A", while
    // keep "A" with box "A", or an empty keep, gives the empty string.
    return !sKeep.isEmpty() && sKeep != sBox ? sKeep : QString();
}

void LabelWizardModel::RefreshPage()
{
    // The buttons are reset before the page is filled, because the reset also puts back the Exit
    // Wizard caption; in the other order it would overwrite a caption that the page brings along.
    // SelectTabs raises no click, so this does not lead back into OnTabClicked.
    SelectCurrentTabs();
    UpdateNavButtons();
    InitCurrentFrame();
}

void LabelWizardModel::SelectCurrentTabs() { m_view.SelectTabs(m_current); }

void LabelWizardModel::UpdateNavButtons()
{
    const bool bNext = !IsLastPage(m_current);
    m_view.SetNavButtons(!IsFirstPage(m_current), bNext, g_objPtResource.ID_BAS_LABELWIZARD_EXIT_WIZARD());
    if (!bNext)
        m_view.FocusClose();
}

void LabelWizardModel::InitCurrentFrame()
{
    m_view.ShowLogo(m_current.nMajor);
    // The size is chosen by measuring the header's present text, so the new caption has to be in
    // place before HeaderFontSize asks for right edges.
    m_view.SetHeaderFontSize(14);
    m_view.SetHeaderCaption(HeaderText(m_current, g_LangSchemeName));
    m_view.SetHeaderFontSize(
        HeaderFontSize([this](int nPointSize) { return m_view.HeaderRightEdge(nPointSize); }, m_view.HeaderFrameWidth()));
    // Cleared before the search, so the former page's handler cannot stay in charge when none
    // accepts the new pair.
    m_objStateCurrent = nullptr;
    // Asking is harmless, since a handler that does not serve the pair changes nothing. The one
    // that answers True has by then shown its frame and filled the page.
    for (const auto& h : m_handlers)
        if (h->InitScreenContents(m_current.nMajor, m_current.nMinor)) {
            m_objStateCurrent = h.get();
            break;
        }
    // Form_KeyDown acts only on this page, the one with the two add buttons.
    m_bKeyPreview = m_current == PagePair{5, 2};
    m_view.SetKeyPreview(m_bKeyPreview);
    // If the lookup leaves -1, the help context of the page before stays in force.
    int32_t nHelp = -1;
    GetPageHelp(m_current, nHelp);
    if (nHelp != -1) {
        m_nHelp = nHelp;
        m_view.SetHelpContext(nHelp);
    }
    if (!m_objStateCurrent) {
        // ShowContentFrame shows only a frame whose name equals its argument, so a name that no
        // frame bears hides them all.
        MakeMyFrameControlVisible(QStringLiteral("qwertyuiop"));
        classTrace::Current().LogicErr(QStringLiteral("frmLabelWizard::"), QStringLiteral("InitCurrentFrame()"),
                                       QStringLiteral("Did not find an instance of XXX that manages MajorTab=")
                                           + QString::number(m_current.nMajor) + QStringLiteral(" MinorTab=")
                                           + QString::number(m_current.nMinor));
    }
}

bool LabelWizardModel::ValidatePersistCurrentPage(int16_t nAction)
{
    // Without a handler the fault is logged and the move allowed, so the user is not held on a
    // page that nobody serves.
    if (!m_objStateCurrent) {
        classTrace::Current().LogicErr(QStringLiteral("frmLabelWizard::"), QStringLiteral("ValidatePersistCurrentPage()"),
                                       QStringLiteral("m_objStateCurrent is set to NOTHING"));
        return true;
    }
    const bool ok = m_objStateCurrent->ValidatePersistScreen(nAction);
    // After a refused tab click the strip may already stand on the other tab; the refresh brings
    // it back to m_current, which has not changed.
    if (!ok)
        RefreshPage();
    return ok;
}

void LabelWizardModel::NavigateTabs(int16_t nAction)
{
    // m_current changes only after leave is given, so the handler is asked while its own page is
    // still the current one.
    if (!ValidatePersistCurrentPage(nAction))
        return;
    m_current = StepTabs(nAction, m_current);
    RefreshPage();
}

void LabelWizardModel::LaunchMiniWindow(int16_t intMajor, int16_t intMinor)
{
    // Both values are set before the window is hidden, because hiding ends the modal show and the
    // code waiting behind it goes on from there.
    m_bLaunchMini = true;
    m_returnPage = {intMajor, intMinor};
    m_view.HideWizard();
}

void LabelWizardModel::ReinitCurrentPage()
{
    // Refills the page in place: the tabs, Back and Next, the header and the current handler stay
    // as they are. The title is renewed too, since a command may have changed the document's name.
    m_doc.UndoClear();
    if (m_objStateCurrent)
        m_objStateCurrent->InitScreenContents(m_current.nMajor, m_current.nMinor);
    SetWizardTitle();
}

void LabelWizardModel::SetWizardTitle()
{
    const QString fn = m_doc.LabFN();
    // The part after the last folder separator ("\" in names from stored files).
    const qsizetype cut = std::max(fn.lastIndexOf(u'/'), fn.lastIndexOf(u'\\'));
    // Without a separator both searches give -1, so cut + 1 is 0 and the whole name is shown. For
    // "a/b\c" the later separator, at 3, decides and "c" remains.
    m_view.SetTitle(g_objPtResource.ID_BAS_LABELWIZARD_LABEL_WIZARD() + QStringLiteral(" - ") + fn.mid(cut + 1));
}

// ---- navigation events ----

void LabelWizardModel::cmdNext_Click()
{
    guarded("cmdNext_Click()", [&] { NavigateTabs(kNext); });
}

void LabelWizardModel::cmdBack_Click()
{
    guarded("cmdBack_Click()", [&] { NavigateTabs(kBack); });
}

void LabelWizardModel::cmdClose_Click()
{
    // Starts True, so a failure during the check still lets Exit Wizard hide the window.
    // Form_QueryUnload starts from False instead and asks the user.
    bool ok = true;
    guarded("cmdClose_Click()", [&] { ok = ValidatePersistCurrentPage(kExitWizard); });
    if (ok)
        m_view.HideWizard();
}

bool LabelWizardModel::Form_QueryUnload()
{
    // True lets the window close. Both a refusal by the page and a failure of the check leave
    // False here and lead to the question below.
    bool ok = false;
    guarded("Form_QueryUnload()", [&] { ok = ValidatePersistCurrentPage(kCloseBox); });
    if (ok)
        return true;
    // Stays False on No, on Cancel and when the question itself fails, so the window remains open.
    bool bClose = false;
    guarded("Form_QueryUnload()", [&] {
        bClose = DialogService::Current().MsgBox(g_objPtResource.ID_FRM_LABELWIZARD_ERROR_OCCURRED_SURE_TO_CLOSE(),
                                                 Vb::vbYesNoCancel | Vb::vbQuestion, AppInfo::ProgramTitle())
                 == Vb::vbYes;
    });
    return bClose;
}

void LabelWizardModel::cmdHelp_Click()
{
    guarded("cmdHelp_Click()", [&] {
        // Only a positive number opens help; if the lookup leaves the 0, nothing happens.
        int32_t nHelp = 0;
        GetPageHelp(m_current, nHelp);
        if (nHelp > 0)
            Globals2::ShowHelpDlgID(nHelp);
    });
}

void LabelWizardModel::OnTabClicked(int16_t nSelectedMajor, int16_t nSelectedMinor, bool bMajorStrip)
{
    // bMajorStrip only picks the name for the trace; the new pair decides what happens. From (4,
    // 2), major tab 5 leads to (5, 1) whatever nSelectedMinor holds, and minor tab 1 leads to (4,
    // 1). A click on the present pair ends early, without asking the handler or refilling.
    guarded(bMajorStrip ? "tabMajor_Click()" : "tabMinor_Click()", [&] {
        const bool bMajorChanged = nSelectedMajor != m_current.nMajor;
        if (!bMajorChanged && nSelectedMinor == m_current.nMinor)
            return;
        if (!ValidatePersistCurrentPage(kTabClicked))
            return;
        // Another major tab always opens at its first page.
        m_current = {nSelectedMajor, bMajorChanged ? int16_t(1) : nSelectedMinor};
        RefreshPage();
    });
}

bool LabelWizardModel::Form_KeyDown(int nKeyCode, bool bAlt)
{
    if (!m_bKeyPreview || !bAlt || m_current != PagePair{5, 2})
        return false;
    // Key codes of letters are the capitals, with or without Shift. True marks the key as used,
    // even when adding the object failed, because the guard has already reported that.
    if (nKeyCode == 'A') {
        guarded("Form_KeyDown()", [&] { AddNewObject(6); });
        return true;
    }
    if (nKeyCode == 'T') {
        guarded("Form_KeyDown()", [&] { AddNewObject(5); });
        return true;
    }
    return false;
}

// ---- page buttons ----

void LabelWizardModel::cmdStateChooseTemplate_Click()
{
    int32_t nResult = 0;
    guarded("cmdStateChooseTemplate_Click()", [&] { nResult = m_doc.ShowExamples(); });
    // 1 means that no example was read, so the wizard stays here; otherwise it moves on. The
    // refill after this then works on whichever page is current and shows the new document's name
    // in the title.
    guarded("cmdStateChooseTemplate_Click()", [&] {
        if (nResult != 1)
            NavigateTabs(kNext);
    });
    guarded("cmdStateChooseTemplate_Click()", [&] { ReinitCurrentPage(); });
}

void LabelWizardModel::cmdStateLabelStockBtn_Click()
{
    guarded("cmdStateLabelStockBtn_Click()", [&] { m_doc.PageSetup(); });
    // Guarded apart from the dialog, so the page is refilled even after Page Setup failed part
    // way.
    guarded("cmdStateLabelStockBtn_Click()", [&] { ReinitCurrentPage(); });
}

void LabelWizardModel::cmdDataSrc_Click()
{
    guarded("cmdDataSrc_Click()", [&] { m_doc.DataSourceWizard(); });
    guarded("cmdDataSrc_Click()", [&] { ReinitCurrentPage(); });
}

void LabelWizardModel::cmdViewData_Click()
{
    guarded("cmdViewData_Click()", [&] { m_doc.ViewData(); });
}

void LabelWizardModel::RestoreScroll(int nRemembered)
{
    // -1 stands for a list that had no visible scroll bar when its position was noted.
    if (nRemembered != -1)
        m_view.SetObjectScrollValue(nRemembered);
}

void LabelWizardModel::AddNewObject(int16_t nType)
{
    // The new object arrives selected alone, and that selection is how it is found again below,
    // since InsertNewObject returns nothing.
    m_doc.InsertNewObject(nType);
    ReinitCurrentPage();
    int nRemembered = -1;
    // The refill has to come first so that the maximum counts the new row. Ten rows give a maximum
    // of 10 - 7 = 3, which brings the last row into view.
    if (m_view.ObjectScrollVisible()) {
        m_view.SetObjectScrollValue(m_view.ObjectScrollMax());
        nRemembered = m_view.ObjectScrollValue();
    }
    const QList<WizardObject> objects = m_doc.Objects();
    const auto it = std::find_if(objects.begin(), objects.end(), [](const WizardObject& o) { return o.bSelected; });
    if (it == objects.end())
        return;
    m_doc.RepositionAndRedraw(*it);
    m_doc.ShowSrcForm(*it);
    // The Source dialog may have changed the name or source shown in the row, so the list is built
    // again and the noted position put back.
    ReinitCurrentPage();
    RestoreScroll(nRemembered);
}

void LabelWizardModel::cmdObjectAddBC_Click()
{
    guarded("cmdObjectAddBC_Click()", [&] { AddNewObject(6); });
}

void LabelWizardModel::cmdObjectAddText_Click()
{
    guarded("cmdObjectAddText_Click()", [&] { AddNewObject(5); });
}

void LabelWizardModel::cmdObjectEdit_Click(int nIndex)
{
    guarded("cmdObjectEdit_Click()", [&] {
        // Noted before the refill builds the list anew.
        const int nRemembered = m_view.ObjectScrollVisible() ? m_view.ObjectScrollValue() : -1;
        // The inner guard keeps a failure of the dialog from skipping the refill and the scroll
        // position below.
        if (nIndex >= 0 && nIndex < m_objectRows.size() && !m_objectRows[nIndex].object.handle.expired())
            guarded("cmdObjectEdit_Click()", [&] { m_doc.ShowSrcForm(m_objectRows[nIndex].object); });
        ReinitCurrentPage();
        RestoreScroll(nRemembered);
    });
}

void LabelWizardModel::cmdObjectDelete_Click(int nIndex)
{
    guarded("cmdObjectDelete_Click()", [&] {
        // The row holds its object; a row whose object is gone deletes nothing.
        const WizardObject obj = nIndex >= 0 && nIndex < m_objectRows.size() ? m_objectRows[nIndex].object
                                                                              : WizardObject{};
        const int answer = DialogService::Current().MsgBox(g_objPtResource.ID_FRM_LABELWIZARD_ARE_YOU_SURE_TO_DELETE(),
                                                           Vb::vbYesNo | Vb::vbQuestion, AppInfo::ProgramTitle());
        if (answer != Vb::vbYes)
            return;
        // Tested after the answer, because the handle is weak: the copy of the row does not keep
        // the object alive while the question is open.
        if (!obj.handle.expired())
            m_doc.DeleteObject(obj);
        ReinitCurrentPage();
    });
}

void LabelWizardModel::cmdAddOtherObjects_Click()
{
    guarded("cmdAddOtherObjects_Click()", [&] { LaunchMiniWindow(5, 3); });
}

void LabelWizardModel::imgOtherObjectToolbox_Click()
{
    guarded("imgOtherObjectToolbox_Click()", [&] {
        DialogService::Current().MsgBox(g_objPtResource.ID_FRM_LABELWIZARD_WANT_TO_ADD_GRAPHICS() + u'.',
                                        Vb::vbInformation, AppInfo::ProgramTitle());
    });
}

void LabelWizardModel::cmdObjProperties_Click()
{
    guarded("cmdObjProperties_Click()", [&] { LaunchMiniWindow(5, 4); });
}

void LabelWizardModel::imgLabelPrev_Click()
{
    guarded("imgLabelPrev_Click()", [&] {
        DialogService::Current().MsgBox(g_objPtResource.ID_FRM_LABELWIZARD_WANT_TO_EDIT_PROPERTIES(), Vb::vbInformation,
                                        AppInfo::ProgramTitle());
    });
}

WizardPreviewGeometry LabelWizardModel::PreviewGeometry(double fW, double fHt, double fMaxW, double fMaxH,
                                                        double fFrameW, double fFrameH)
{
    WizardPreviewGeometry g;
    // Reduction keeps the proportions. With a limit of 4000 x 4000, a surface of 6000 x 5000
    // exceeds it by 2000 and 1000, so the width becomes 4000 and the height 5000 * 4000 / 6000 =
    // 3333. The divisor is a side above its own limit, so it cannot be zero while the limits are
    // not negative.
    if (fW > fMaxW || fHt > fMaxH) {
        g.bReduced = true;
        // The larger excess in twips decides; on a tie the height does.
        if (fHt - fMaxH >= fW - fMaxW) {
            g.fHeight = fMaxH;
            g.fWidth = fW * fMaxH / fHt;
        } else {
            g.fWidth = fMaxW;
            g.fHeight = fHt * fMaxW / fW;
        }
    } else {
        g.fWidth = fW;
        g.fHeight = fHt;
    }
    // Centred when the frame has at least 120 twips to spare in width and 240 in height, with the
    // top moved down by 60: a 3000 x 2000 picture in a 5000 x 4000 frame stands at (1000, 1060).
    // Otherwise it is pinned near the top left corner.
    if (fFrameW - 120 >= g.fWidth && fFrameH - 240 >= g.fHeight) {
        g.fLeft = (fFrameW - g.fWidth) / 2;
        g.fTop = (fFrameH - g.fHeight) / 2 + 60;
    } else {
        g.fLeft = 120;
        g.fTop = 240;
    }
    return g;
}

void LabelWizardModel::RefreshWorkspacePreview()
{
    // Each step reports its own failure and the next one goes on.
    const classPtResource& R = g_objPtResource;
    // If the size cannot be read, the zeros give an empty preview and the steps below still run.
    double fW = 0, fHt = 0;
    guarded("RefreshWorkspacePreview()", [&] { m_view.SurfaceSize(fW, fHt); });
    WizardPreviewGeometry g;
    guarded("RefreshWorkspacePreview()", [&] {
        g = PreviewGeometry(fW, fHt, kPreviewMaxWidth, kPreviewMaxHeight, kPreviewFrameWidth, kPreviewFrameHeight);
    });
    QString tip;
    guarded("RefreshWorkspacePreview()", [&] {
        // Counts the objects of every kind, unlike the list of page (5, 2), which shows text and
        // bar codes only.
        const int nCount = int(m_doc.Objects().size());
        if (nCount == 0)
            tip = R.ID_FRM_LABELWIZARD_NO_OBJECTS_ON_LABEL();
        else if (nCount == 1)
            tip = R.ID_FRM_LABELWIZARD_ONE_OBJECT_ON_LABEL();
        else
            tip = QString::number(nCount) + u' ' + R.ID_FRM_LABELWIZARD_OBJECTS_EXIST();
    });
    guarded("RefreshWorkspacePreview()", [&] {
        m_view.SetWorkspacePreview(
            g, g.bReduced ? R.ID_FRM_LABELWIZARD_LABEL_PREVIEW_REDUCED() : R.ID_FRM_LABELWIZARD_LABEL_PREVIEW(), tip);
    });
}

void LabelWizardModel::cmdFileSave_Click()
{
    // Stays False when saving fails or nothing was written, and then no message appears. The name
    // in the message is read after the save, which may have asked for a new one.
    bool ok = false;
    guarded("cmdFileSave_Click()", [&] { ok = m_doc.SaveTheFile(); });
    guarded("cmdFileSave_Click()", [&] { ReinitCurrentPage(); });
    if (ok)
        guarded("cmdFileSave_Click()", [&] {
            const classPtResource& R = g_objPtResource;
            DialogService::Current().MsgBox(R.ID_FRM_LABELWIZARD_FILE_SAVED_OKAY() + QStringLiteral("\r\n\r\n")
                                                + m_doc.LabFN(),
                                            Vb::vbInformation,
                                            AppInfo::ProgramTitle() + QStringLiteral(" - ") + R.ID_FRM_LABELWIZARD_FILE_SAVE());
        });
    // Also reached when the refill above failed before it came to the title.
    guarded("cmdFileSave_Click()", [&] { SetWizardTitle(); });
}

void LabelWizardModel::cmdPrintPreview_Click()
{
    // The document calls State, Percent and CheckForCancel on this object while the command runs.
    guarded("cmdPrintPreview_Click()", [&] { m_doc.FilePrintPreview(*this); });
}

void LabelWizardModel::cmdPrint_Click()
{
    guarded("cmdPrint_Click()", [&] { m_doc.FilePrint(*this); });
}

void LabelWizardModel::JumpTo_lblStatePrintItem_Page(int16_t nIndex)
{
    guarded("JumpTo_lblStatePrintItem_Page()", [&] {
        // The first two checklist items share page (3, 2). Another index leaves m_current alone
        // and merely redraws the page. The handler is not asked for leave here.
        switch (nIndex) {
        case 0:
        case 1: m_current = {3, 2}; break;
        case 2: m_current = {4, 2}; break;
        case 3: m_current = {5, 2}; break;
        default: break;
        }
        RefreshPage();
    });
}

// ---- print progress ----

void LabelWizardModel::State(bool bStarting, int16_t)
{
    const classPtResource& R = g_objPtResource;
    // Called with True before a job and with False after it. The first call saves the header that
    // the second puts back, so they have to come in that order.
    m_view.SetPrintCancelEnabled(bStarting);
    if (bStarting) {
        // Lets the first Percent call of the new job write the label count again.
        m_bStatusShown = false;
    } else if (!m_bPrintCanceled) {
        const QString done = R.ID_FRM_LABELWIZARD_PRINTING_COMPLETE() + u'.';
        m_view.SetHeaderCaption(done);
        DialogService::Current().MsgBox(done, Vb::vbInformation, AppInfo::ProgramTitle());
    }
    // Cleared only after the test above has used it to leave out the completion message for a
    // cancelled job. Clearing it at both ends keeps one job's cancel from stopping the next.
    m_bPrintCanceled = false;
    if (bStarting) {
        m_sSavedHeader = m_view.HeaderCaption();
        m_view.SetHeaderCaption(R.ID_FRM_LABELWIZARD_PRINTING_IN_PROGRESS() + QStringLiteral("..."));
    } else {
        m_view.SetHeaderCaption(m_sSavedHeader);
    }
    m_view.SetPrintStatusShown(bStarting);
    m_view.SetPrintStatusText(QString());
    // Printing keeps this thread busy, so the status frame needs this chance to be painted.
    if (bStarting)
        m_view.PumpEvents();
}

void LabelWizardModel::CancelMe()
{
    // Only records the wish; the job ends when the printing code asks CheckForCancel and acts on
    // the answer.
    m_bPrintCanceled = true;
    m_view.SetPrintCancelEnabled(false);
}

void LabelWizardModel::Percent(float fN, float fM)
{
    // fM must not be zero. 1 of 4 gives 25 and the dark text, 1 of 2 gives 50 and the white.
    const float p = fN / fM * 100.0f;
    m_view.SetPrintPercent(p, p >= 49.0f);
    // Written once per job, and only when the total is known; later calls just move the bar.
    if (!m_bStatusShown && m_fTotalRecs != 0) {
        const classPtResource& R = g_objPtResource;
        m_view.SetPrintStatusText(R.ID_PRINTING_WORD() + u' ' + QString::number(double(m_fTotalRecs)) + u' '
                                  + R.ID_FRM_LABELWIZARD_LABELS());
        m_bStatusShown = true;
    }
    m_view.PumpEvents();
}

bool LabelWizardModel::CheckForCancel()
{
    // The flag is read after the pumping, so a Cancel click still waiting in the queue can reach
    // CancelMe first. It is not cleared here; State does that.
    for (int i = 0; i < 11; ++i)
        m_view.PumpEvents();
    return m_bPrintCanceled;
}
