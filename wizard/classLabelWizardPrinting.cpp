// The summary page (6, 1): the checklist, its header and the instructions.

#include "wizard/LabelWizardHandlers.h"
#include "wizard/LabelWizardModel.h"

#include "core/mod_Chars.h"
#include "core/mod_Localization.h"
#include "text/classPtResource.h"

// Builds the page from its three arguments and the resource texts, without reading the document,
// so the outcome depends on nothing else but the language loaded.
WizardSummaryPage classLabelWizardPrinting::Summary(bool bEdsGood, int nObjects, const QString& sScheme)
{
    const classPtResource& R = g_objPtResource;
    WizardSummaryPage s;
    s.items = {R.ID_CLS_LABELWIZARDPRINTING_SELECT_LAYOUT(), R.ID_CLS_LABELWIZARDPRINTING_SELECT_PRINTER(),
               R.ID_CLS_LABELWIZARDPRINTING_CONFIGURED_EDS(), R.ID_CLS_LABELWIZARDPRINTING_ADDED_TEXT_BC_OBJS()};
    // The ticks run parallel to the items above, and the form's click handlers use the same
    // indexes 0 to 3; a change of order has to be made in all these places.
    s.ticked = {true, true, bEdsGood, nObjects > 0};
    s.bPrintEnabled = nObjects > 0;
    // Items 0, 1 and 3 are required; only item 3 can be missing.
    const bool bAllDone = s.ticked[0] && s.ticked[1] && s.ticked[3];
    // The data source has no say here: with bEdsGood false and two objects the third item stays
    // unticked, yet the header reports completion and the button says finished.
    if (bAllDone) {
        s.sHeader = R.ID_CLS_LABELWIZARDPRINTING_ALL_STEPS_COMPLETED();
        s.sCloseCaption = R.ID_BAS_LABELWIZARD_FINISHED();
    } else {
        s.sHeader = R.ID_CLS_LABELWIZARDPRINTING_ALL_STEPS_NOT_COMPLETED() + mod_Chars::LocalizedColon(sScheme);
        s.sCloseCaption = R.ID_BAS_LABELWIZARD_EXIT_WIZARD();
    }
    const QString crlf = QStringLiteral("\r\n");
    s.sFooter = R.ID_CLS_LABELWIZARDPRINTING_CLICK_THE() + u' ' + R.ID_BTN_SAVE() + u' '
                + R.ID_CLS_LABELWIZARDPRINTING_BUTTON_TO_SAVE();
    // The preview and print sentence appears only when printing is enabled, so the footer does not
    // point to disabled buttons.
    if (s.bPrintEnabled)
        s.sFooter += crlf + R.ID_CLS_LABELWIZARDPRINTING_CLICK() + u' ' + R.ID_frmLabelWizard_cmdPrintPreview() + u' '
                     + R.ID_CLS_LABELWIZARDPRINTING_TO_SEE_HOW() + u' ' + R.ID_BTN_FILE_PRINT() + u' '
                     + R.ID_CLS_LABELWIZARDPRINTING_TO_PRINT_YOUR_LABELS();
    // The footer quotes the caption chosen above, so it names the button as the user sees it.
    s.sFooter += crlf + R.ID_CLS_LABELWIZARDPRINTING_CLICK() + u' ' + s.sCloseCaption + u' '
                 + R.ID_CLS_LABELWIZARDPRINTING_BUTTON_TO_EXIT() + crlf + R.ID_CLS_LABELWIZARDPRINTING_TO_RETURN()
                 + u' ' + R.ID_BAS_LABELWIZARD_RUN_LABEL_WIZARD() + u' '
                 + R.ID_CLS_LABELWIZARDPRINTING_FROM_FILE_MENU();
    return s;
}

void classLabelWizardPrinting::Fill(int16_t, int16_t)
{
    ILabelWizardDocument& doc = m_objForm->Document();
    const bool g = doc.EdsIfGoodToGo();
    // The count covers objects of all types, not just the text and bar code objects of the list
    // page.
    const WizardSummaryPage s = Summary(g, int(doc.Objects().size()), g_LangSchemeName);
    m_objForm->View().SetCloseCaption(s.sCloseCaption);
    m_objForm->View().SetSummaryPage(s);
}
