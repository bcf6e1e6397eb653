/*
 * Supplies the fixed page data of the wizard and the rules that work on it, keeping no record of
 * the page being shown: a caller passes a pair in and gets a pair, a text or a file name back.
 * Stepping and the last-page test rest on the minor tab counts, while the help lookup searches the
 * page table, so the two must describe the same pages. Captions and most headers are read from the
 * shared text catalogue at the time of the call. The logo lookup at the end also checks the disk.
 */
#include "wizard/LabelWizardPages.h"

#include "core/AppInfo.h"
#include "core/com_file.h"
#include "platform/Folders.h"
#include "text/classPtResource.h"

namespace LabelWizardPages {

const QList<PageRow>& PageTable()
{
    // Built on the first call and shared afterwards. The rows hold catalogue ids rather than
    // texts, so the table itself is independent of the language. A page added or removed here
    // needs the same change in the counts of MinorTabCount, or Next and Back will not follow the
    // table.
    static const QList<PageRow> t = {
        {{1, 1}, "ID_frmLabelWizard_TabMinor_Intro", "fraContent_Overview", "classLabelWizardOverview", 56},
        {{1, 2}, "ID_frmLabelWizard_TabMinor_Nav", "fraContent_Generic", "classLabelWizardGeneric", 58},
        {{1, 3}, "ID_frmLabelWizard_TabMinor_LearnMore", "fraContent_Marketing", "classLabelWizardMarketing", 57},
        {{2, 1}, "ID_frmLabelWizard_TabMinor_Examples", "fraContent_Templates", "classLabelWizardTemplates", 51},
        {{3, 1}, "ID_frmLabelWizard_TabMinor_Intro", "fraContent_Generic", "classLabelWizardGeneric", 59},
        {{3, 2}, "ID_frmLabelWizard_TabMinor_PageSetupLayout", "fraContent_LabelStock", "classLabelWizardLabelStock",
         66},
        {{4, 1}, "ID_frmLabelWizard_TabMinor_Intro", "fraContent_Generic", "classLabelWizardGeneric", 53},
        {{4, 2}, nullptr, "fraContent_DataSrcAllEds", "classLabelWizardDataSrcAllEds", 54},
        {{5, 1}, "ID_frmLabelWizard_TabMinor_Intro", "fraContent_Generic", "classLabelWizardGeneric", 11},
        {{5, 2}, "ID_frmLabelWizard_TabMinor_ObjAdd", "fraContent_Objects", "classLabelWizardObjects", 43},
        {{5, 3}, "ID_frmLabelWizard_TabMinor_ObjGraphics", "fraContent_OtherObjects", "classLabelWizardOtherObjects",
         4},
        {{5, 4}, "ID_frmLabelWizard_TabMinor_ObjProperties", "fraContent_ObjProperties",
         "classLabelWizardObjPositioning", 16},
        {{6, 1}, "ID_frmLabelWizard_TabMinor_Summary", "fraContent_Print", "classLabelWizardPrinting", 67},
    };
    return t;
}

int16_t MinorTabCount(int16_t nMajor)
{
    // Indexed by major tab less one: major 5 reads entry 4 and gives 4, matching rows (5, 1) to
    // (5, 4). The range test must come before the index.
    static constexpr int16_t kCounts[kNumMajorTabs] = {3, 1, 2, 2, 4, 1};
    return nMajor >= 1 && nMajor <= kNumMajorTabs ? kCounts[nMajor - 1] : 0;
}

QString MinorTabCaption(const PageRow& row, const QString& sUCaseSrcName)
{
    return row.sCaptionId ? g_objPtResource.Text(row.sCaptionId) : sUCaseSrcName;
}

PagePair StartPage(PagePair start)
{
    // One -1 is enough to drop the whole pair, so (3, -1) opens (1, 1) and not (3, 1). Other
    // values pass through unchecked.
    if (start.nMajor == -1 || start.nMinor == -1)
        return {1, 1};
    return start;
}

bool IsFirstPage(PagePair p) { return p.nMajor == 1 && p.nMinor == 1; }

bool IsLastPage(PagePair p) { return p.nMajor == kNumMajorTabs && p.nMinor == MinorTabCount(p.nMajor); }

PagePair StepTabs(int16_t nAction, PagePair p)
{
    if (nAction == kNext) {
        // Minor tabs run out before the major tab moves on: (3, 1) gives (3, 2), then (4, 1). At
        // (6, 1) neither branch applies and the pair stays.
        if (p.nMinor < MinorTabCount(p.nMajor))
            ++p.nMinor;
        else if (p.nMajor < kNumMajorTabs)
            p = {int16_t(p.nMajor + 1), 1};
    } else if (nAction == kBack) {
        // Going back over a major tab lands on the last minor tab of the one before: (4, 1) gives
        // (3, 2). Action codes other than Next and Back return the pair unchanged.
        if (p.nMinor > 1)
            --p.nMinor;
        else if (p.nMajor > 1)
            p = {int16_t(p.nMajor - 1), MinorTabCount(int16_t(p.nMajor - 1))};
    }
    return p;
}

void GetPageHelp(PagePair p, int32_t& nHelp)
{
    for (const PageRow& row : PageTable())
        if (row.page == p) {
            nHelp = row.nHelpId;
            return;
        }
}

QString HeaderText(PagePair p, const QString& sScheme)
{
    const classPtResource& R = g_objPtResource;
    const QString step = R.ID_FRM_LABELWIZARD_STEP() + u' ';
    const QString minor = QString::number(p.nMinor);
    switch (p.nMajor) {
    case 1:
        if (p.nMinor == 3)
            return sScheme == QLatin1String("enUK") || sScheme == QLatin1String("enUS")
                       ? QStringLiteral("For more information, visit us online")
                       : R.ID_FRM_LABELWIZARD_FOR_FURTHER_INFO_HDR();
        return R.ID_FRM_LABELWIZARD_WELCOME_TO_WIZARD();
    case 2:
        return R.ID_FRM_LABELWIZARD_STARTING_WITH_EXAMPLE();
    case 3:
        // The step number is the major tab less two, since majors 1 and 2 carry no step: page (3,
        // 2) reads as step 1.2 and page (5, 4) as step 3.4.
        return step + QStringLiteral("1.") + minor + QStringLiteral(" - ") + R.ID_FRM_LABELWIZARD_PAGE_SETUP();
    case 4:
        return step + QStringLiteral("2.") + minor + QStringLiteral(" - ") + R.ID_FRM_LABELWIZARD_EDS_WITH_CAPS();
    case 5: {
        QString title;
        switch (p.nMinor) {
        case 1: title = R.ID_FRM_LABELWIZARD_ADDING_OBJECTS(); break;
        case 2: title = R.ID_FRM_LABELWIZARD_ADD_TEXT_AND_DEVEZORS(); break;
        case 3: title = R.ID_FRM_LABELWIZARD_ADDING_GRAPHICS(); break;
        case 4: title = R.ID_FRM_LABELWIZARD_PROPERTIES_AND_POSITIONING(); break;
        default: title = R.ID_FRM_LABELWIZARD_TEXT_AND_DEVEZORS(); break;
        }
        return step + QStringLiteral("3.") + minor + QStringLiteral(" - ") + title;
    }
    case 6:
        return R.ID_FRM_LABELWIZARD_SAVE_AND_PRINT();
    default:
        return {};
    }
}

int HeaderFontSize(const std::function<int(int)>& rightEdgeAt, int nFrameWidth)
{
    int size = 14;
    // The loop has no early exit, but once a size fits, later rounds measure that same size again
    // and keep it. With a width of 280 and right edges of 300 at 14 and 260 at 12, the result is
    // 12. The callback runs three times in all.
    for (int smaller : {12, 10, 8})
        if (rightEdgeAt(size) > nFrameWidth)
            size = smaller;
    return size;
}

QStringList TabPictureFiles()
{
    return {QStringLiteral("imgTabMajor_General.gif"),        QStringLiteral("imgTabMajor_SampleTemplates.gif"),
            QStringLiteral("imgTabMajor_PageSetup.gif"),      QStringLiteral("imgTabMajor_ExternalData.gif"),
            QStringLiteral("imgTabMajor_AssembleLabelObjects.gif"), QStringLiteral("imgTabMajor_Finish.gif")};
}

QString AddBarCodePictureFile() { return QStringLiteral("img_transbg_BtnAddDevEzor.gif"); }
QString AddTextPictureFile() { return QStringLiteral("img_transbg_BtnAddText.gif"); }

QString LogoFileName(int16_t nMajorTab)
{
    static const char* const kLogos[kNumMajorTabs] = {
        "wizardlogo_overview.bmp", "wizardlogo_sampletemplates.bmp", "wizardlogo_pagesetup.bmp",
        "wizardlogo_datasrc.bmp",  "wizardlogo_objects.bmp",         "wizardlogo_finish.bmp"};
    return nMajorTab >= 1 && nMajorTab <= kNumMajorTabs ? QString::fromLatin1(kLogos[nMajorTab - 1]) : QString();
}

}

namespace modLabelWizard {

QString WizardLogoFile(int32_t nMajorTab)
{
    // Tested on the 32-bit value, before the cast below: 65537 would otherwise narrow to 1 and
    // pick the first logo.
    if (nMajorTab < 1 || nMajorTab > LabelWizardPages::kNumMajorTabs)
        return {};
    const QString path = Folders::ProgramFolder() + QStringLiteral("/AppResources/")
                         + LabelWizardPages::LogoFileName(int16_t(nMajorTab));
    return com_file::FileExists(path) ? path : QString();
}

QString ProductDisplayName() { return AppInfo::ProductName(); }

QString AppDisplayTitle() { return AppInfo::ProgramTitle(); }

}
