// The data-source page (4, 2): the summary of the document's data source and the question
// whether to skip the section while the source is not usable.

#include "wizard/LabelWizardHandlers.h"
#include "wizard/LabelWizardModel.h"

#include "core/AppInfo.h"
#include "core/mod_Chars.h"
#include "core/mod_Localization.h"
#include "platform/DialogService.h"
#include "text/classPtResource.h"

using namespace LabelWizardPages;

// While the source is not usable the result stays as constructed, and the document is not asked
// for type, file or table names.
WizardDataSourceSummary classLabelWizardDataSrcAllEds::Summary(ILabelWizardDocument& doc, const QString& sScheme)
{
    WizardDataSourceSummary s;
    if (!doc.EdsIfGoodToGo())
        return s;
    s.sType = doc.EdsTypeName();
    s.sFile = doc.EdsPrettyName();
    s.sTable = doc.EdsTablesSummary();
    s.bSetFileHeader = true;
    // In a Qt caption the ampersand makes the letter after it the access key, so it has to stand
    // directly before the word.
    s.sFileHeader = u'&' + (doc.EdsIsODBC() ? QStringLiteral("ODBC") : g_objPtResource.ID_FILE_WORD())
                    + mod_Chars::LocalizedColon(sScheme);
    s.bFileLineVisible = !doc.EdsIsQuickBook();
    s.bViewDataEnabled = true;
    return s;
}

void classLabelWizardDataSrcAllEds::Fill(int16_t, int16_t)
{
    m_objForm->View().SetDataSourceSummary(Summary(m_objForm->Document(), g_LangSchemeName));
}

// The source name ends the middle paragraph; blank lines set it apart from the question above and
// the Yes explanation below.
QString classLabelWizardDataSrcAllEds::SkipQuestion(const QString& sLCaseSrcName)
{
    const classPtResource& R = g_objPtResource;
    const QString two = QStringLiteral("\r\n\r\n");
    return R.ID_CLS_LABELWIZARDDATASRCALLEDS_SKIP_SECTION() + two
           + R.ID_CLS_LABELWIZARDDATASRCALLEDS_DATASRC_NOT_CONFIGURED() + QStringLiteral("  ")
           + R.ID_CLS_LABELWIZARDDATASRCALLEDS_SKIPPING_SECTION() + u' ' + sLCaseSrcName + two
           + R.ID_CLS_LABELWIZARDDATASRCALLEDS_YES_TO_SKIP();
}

// True lets the user's action go ahead, false keeps it from doing so. The question comes up only
// when the source is not usable and the user is neither going back nor using the close box.
bool classLabelWizardDataSrcAllEds::ValidatePersistScreen(int16_t intUserAction)
{
    if (intUserAction == kBack || intUserAction == kCloseBox)
        return true;
    if (m_objForm->Document().EdsIfGoodToGo())
        return true;
    const int answer = DialogService::Current().MsgBox(SkipQuestion(m_objForm->GetPrettySrcNameLCase()),
                                                       Vb::vbYesNo | Vb::vbQuestion, AppInfo::ProgramTitle());
    // Whatever is not Yes counts as No.
    if (answer != Vb::vbYes)
        return false;
    switch (intUserAction) {
    case kNext:
        // Skipping means jumping over the rest of section 4 to page (5, 1). The jump is made here,
        // so false is returned to prevent a second move.
        m_objForm->Friend_SetMajorMinorTabs(5, 1);
        return false;
    case kTabClicked:
    case kExitWizard:
        return true;
    default:
        return false;
    }
}
