// The handlers' shared part and the pages that only inform: the introduction, the four text
// pages and the learn-more page.

#include "wizard/LabelWizardHandlers.h"
#include "wizard/LabelWizardModel.h"

#include "core/mod_Localization.h"
#include "text/classPtResource.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

// The model is kept as a plain pointer and not owned. This must run before InitScreenContents,
// which uses the pointer unchecked.
void LabelWizardHandlerBase::Setup(LabelWizardModel& objForm, const QString& cntlFrame)
{
    m_objForm = &objForm;
    m_cntlFrame = cntlFrame;
}

bool LabelWizardHandlerBase::DoIManageScreen(int16_t intMajorTab, int16_t intMinorTab) const
{
    return intMajorTab == m_intMajorTab && intMinorTab == m_intMinorTab;
}

// One pair is held, so a second call replaces the first; the generic handler overrides this to
// collect several pages.
void LabelWizardHandlerBase::ManageScreen(int16_t intMajorTab, int16_t intMinorTab)
{
    m_intMajorTab = intMajorTab;
    m_intMinorTab = intMinorTab;
}

// Returns false and changes nothing for a page that DoIManageScreen declines, so the result tells
// the caller whether the page was handled. Otherwise the handler's frame is shown first and then
// filled by the derived Fill.
bool LabelWizardHandlerBase::InitScreenContents(int16_t intMajorTab, int16_t intMinorTab)
{
    if (!DoIManageScreen(intMajorTab, intMinorTab))
        return false;
    m_objForm->MakeMyFrameControlVisible(m_cntlFrame);
    Fill(intMajorTab, intMinorTab);
    return true;
}

// ---- generic pages ----

QString classLabelWizardGeneric::Key(int16_t intMajorTab, int16_t intMinorTab)
{
    // Page (5, 1) gives "5 - 1". Registration and lookup must both use this form to match.
    return QString::number(intMajorTab) + QStringLiteral(" - ") + QString::number(intMinorTab);
}

bool classLabelWizardGeneric::DoIManageScreen(int16_t intMajorTab, int16_t intMinorTab) const
{
    // A pair that was registered twice still matches just once here, so duplicates in the list do
    // no harm.
    return m_colScreens.contains(Key(intMajorTab, intMinorTab));
}

void classLabelWizardGeneric::ManageScreen(int16_t intMajorTab, int16_t intMinorTab)
{
    m_colScreens.append(Key(intMajorTab, intMinorTab));
}

QString classLabelWizardGeneric::BulletPrefix() { return QStringLiteral("    ") + QChar(0x00BB) + QStringLiteral("  "); }

// Builds the text of the four pages (1, 2), (3, 1), (4, 1) and (5, 1); another pair gives the
// unknown-state text. The source name is used on (5, 1) alone.
QString classLabelWizardGeneric::ComposeText(int16_t intMajorTab, int16_t intMinorTab, const QString& sLCaseSrcName)
{
    const classPtResource& R = g_objPtResource;
    const QString two = kCrLf + kCrLf;
    // The line break is part of the bullet, so an item follows the text before it without a
    // separator of its own.
    const QString bullet = kCrLf + BulletPrefix();
    const auto is = [&](int a, int b) { return intMajorTab == a && intMinorTab == b; };
    if (is(1, 2))
        return R.ID_LabelWizardCommon_Nav1() + two + R.ID_LabelWizardCommon_Nav2() + bullet
               + R.ID_LabelWizardCommon_Nav3() + bullet + R.ID_LabelWizardCommon_Nav4() + bullet
               + R.ID_LabelWizardCommon_Nav5() + two + R.ID_LabelWizardCommon_Nav6() + two
               + R.ID_LabelWizardCommon_Nav7() + two + R.ID_LabelWizardCommon_ClickNext();
    if (is(3, 1))
        return R.ID_LabelWizardCommon_ThisSectionWillHelp() + bullet + R.ID_LabelWizardCommon_PageSetup1() + bullet
               + R.ID_LabelWizardCommon_PageSetup2() + two + R.ID_LabelWizardCommon_PageSetup3() + two
               + R.ID_LabelWizardCommon_ClickNext();
    if (is(4, 1))
        return R.ID_LabelWizardCommon_ThisSectionWillHelp() + bullet + R.ID_LabelWizardCommon_EDS1() + bullet
               + R.ID_LabelWizardCommon_EDS2() + bullet + R.ID_LabelWizardCommon_EDS3() + two
               + R.ID_LabelWizardCommon_EDS4() + two + R.ID_LabelWizardCommon_EDS5() + two
               + R.ID_LabelWizardCommon_ClickNextOtherwise();
    if (is(5, 1))
        return R.ID_LabelWizardCommon_ThisSectionWillHelp() + bullet + R.ID_LabelWizardCommon_Objects1() + bullet
               + R.ID_LabelWizardCommon_Objects2() + u' ' + sLCaseSrcName + u'.' + bullet
               + R.ID_LabelWizardCommon_Objects3() + bullet + R.ID_LabelWizardCommon_Objects4() + bullet
               + R.ID_LabelWizardCommon_Objects5() + two + R.ID_LabelWizardCommon_ClickNext();
    return R.ID_BAS_LABELWIZARD_UNKNOW_STATE();
}

void classLabelWizardGeneric::Fill(int16_t intMajorTab, int16_t intMinorTab)
{
    // Setting the box raises the form's textChanged handler, which compares the box with this copy
    // and may write text back. Clearing the copy first keeps the previous page's text out of that
    // comparison.
    m_objForm->m_strImposterTextBox_1.clear();
    ILabelWizardView& view = m_objForm->View();
    view.SetGenericText(ComposeText(intMajorTab, intMinorTab, m_objForm->GetPrettySrcNameLCase()));
    // The copy is read back from the view because a QPlainTextEdit, which the form uses, returns
    // line breaks as \n while ComposeText writes \r\n. A copy of the composed text would differ
    // from the box at once.
    m_objForm->m_strImposterTextBox_1 = view.GenericText();
}

// ---- introduction ----

void classLabelWizardOverview::Fill(int16_t, int16_t)
{
    const classPtResource& R = g_objPtResource;
    m_objForm->View().SetOverviewTexts(
        R.ID_CLS_LABELWIZARDOVERVIEW_EASY_TO_FOLLOW() + kCrLf + kCrLf + R.ID_CLS_LABELWIZARDOVERVIEW_EACH_OF_THE_TOPICS(),
        {R.ID_LabelWizardCommon_Overview1(), R.ID_LabelWizardCommon_Overview2(), R.ID_LabelWizardCommon_Overview3(),
         R.ID_LabelWizardCommon_Overview4()},
        R.ID_LabelWizardCommon_ClickNext());
}

// ---- learn more ----

bool classLabelWizardMarketing::SchemeShowsLinks(const QString& sScheme)
{
    // The comparison is exact, so "enCA" counts as another scheme here.
    return sScheme == QLatin1String("enUS") || sScheme == QLatin1String("enUK");
}

void classLabelWizardMarketing::Fill(int16_t, int16_t)
{
    // For these two schemes the page keeps the captions and links that the form loaded when it was
    // built.
    if (SchemeShowsLinks(g_LangSchemeName))
        return;
    const classPtResource& R = g_objPtResource;
    m_objForm->View().SetMarketingOtherScheme(R.ID_FRM_LABELWIZARD_FOR_FURTHER_INFO_BODY() + kCrLf + kCrLf
                                              + R.ID_LabelWizardCommon_ClickNext());
}
