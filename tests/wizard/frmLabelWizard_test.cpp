// The wizard and tips windows offscreen, found by their control names, on a plain document.

#include "WizardFakes.h"

#include "core/ini.h"
#include "core/mod_Localization.h"
#include "platform/Folders.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"
#include "wizard/LabelWizardArt.h"
#include "wizard/ui/frmLabelWizard.h"
#include "wizard/ui/frmLabelWizerdMini.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

using namespace wiztest;
using namespace LabelWizardPages;

namespace {

// Runs the real window on FakeDoc. Tests set doc before Open and queue a dialog answer before the
// click that needs it. Open may be called again in one test, which replaces the window but keeps
// doc, dlg and the picture files.
struct WizardWindow : ::testing::Test {
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    FakeDoc doc;
    std::unique_ptr<frmLabelWizard> w;

    void SetUp() override
    {
        // Tests change both the global scheme and the picture files, so both are set up again
        // before each test.
        g_LangSchemeName = QStringLiteral("enUS");
        ASSERT_TRUE(LabelWizardArt::WriteProgramFolderPictures(Folders::ProgramFolder()));
    }
    void TearDown() override { w.reset(); }
    void Open(int16_t nMajor = -1, int16_t nMinor = -1)
    {
        // The new window is built before the previous one is destroyed. Friend_PreLoadInit hands
        // over the start page and therefore comes before Form_Load; pending events are run after
        // show() so that visibility checks see a window that is up.
        w = std::make_unique<frmLabelWizard>(doc);
        w->Friend_PreLoadInit(nMajor, nMinor);
        w->Form_Load({});
        w->show();
        QApplication::processEvents();
    }
    template <class T = QWidget>
    T* Find(const char* name) const
    {
        // Gives null for an unknown name, hence the ASSERT_TRUE on pointers in some tests.
        // Repeated controls carry a zero-based index in the name, as in lblObjectName(7) for the
        // eighth row.
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    QString VisibleFrame() const
    {
        // Names are joined, so two frames shown at once give a string that matches no single
        // frame, and none gives an empty one. isHidden() looks at the frame's own state, which
        // holds even while its window is not shown.
        QString shown;
        for (QFrame* f : w->contentFrames)
            if (!f->isHidden())
                shown += f->objectName();
        return shown;
    }
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent runs the window's handler before returning, so a test can check the result on
        // the next line and press may live on the stack.
        QApplication::sendEvent(w.get(), &press);
    }
};

TEST_F(WizardWindow, NextAndBackByTheirButtonsShowEachPagesFrameAndTabs)
{
    // A configured source keeps the data-source page from asking a question when Next leaves it.
    doc.edsGood = true;
    doc.Add(6, QStringLiteral("Code"), 0, QStringLiteral("123"));
    Open();
    auto* next = Find<QPushButton>("cmdNext");
    auto* back = Find<QPushButton>("cmdBack");
    ASSERT_TRUE(next && back);
    EXPECT_FALSE(back->isEnabled());
    for (const PageRow& row : PageTable()) {
        EXPECT_EQ(VisibleFrame(), QString::fromLatin1(row.sFrame));
        EXPECT_EQ(w->tabMajor->currentIndex(), row.page.nMajor - 1);
        // Pages count from 1 and tab indexes from 0: for {4, 2} the section bar is at 3, strip 3
        // is the one shown, and it stands at 1.
        for (int m = 0; m < 6; ++m)
            EXPECT_EQ(!w->tabMinor[size_t(m)]->isHidden(), m == row.page.nMajor - 1);
        EXPECT_EQ(w->tabMinor[size_t(row.page.nMajor - 1)]->currentIndex(), row.page.nMinor - 1);
        // The thirteenth click lands on a disabled button, which Qt ignores, so the wizard is
        // still on {6, 1} after the loop.
        next->click();
    }
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(Find<QPushButton>("cmdClose")->text(), QStringLiteral("Finished"));
    back->click();
    EXPECT_EQ(w->Model().Current(), (PagePair{5, 4}));
    EXPECT_EQ(Find<QPushButton>("cmdClose")->text(), QStringLiteral("Exit Wizard"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Label Wizard - Shipping.lab"));
    EXPECT_EQ(w->tabMinor[3]->tabText(1), QStringLiteral("External Data Source"));
    EXPECT_EQ(w->tabMinor[4]->tabText(2), QStringLiteral("Graphics Objects"));
}

TEST_F(WizardWindow, TabClicksAndARefusedPageRedisplayed)
{
    Open(1, 2);
    // Setting the index raises the same change signal as a click on the tab. Index 4 is section 5,
    // which opens at its first page; index 2 of its strip is then page 3.
    w->tabMajor->setCurrentIndex(4);
    EXPECT_EQ(w->Model().Current(), (PagePair{5, 1}));
    EXPECT_EQ(VisibleFrame(), QStringLiteral("fraContent_Generic"));
    EXPECT_TRUE(Find<QPlainTextEdit>("txtStateGeneric")->toPlainText().contains(QStringLiteral("external data source.")));
    w->tabMinor[4]->setCurrentIndex(2);
    EXPECT_EQ(w->Model().Current(), (PagePair{5, 3}));
    // No data source: a click on another section asks, No keeps the page and its tabs.
    w->tabMajor->setCurrentIndex(3);
    w->tabMinor[3]->setCurrentIndex(1);
    EXPECT_EQ(w->Model().Current(), (PagePair{4, 2}));
    dlg.PushResult(Vb::vbNo);
    w->tabMajor->setCurrentIndex(5);
    // The count covers the whole test: the earlier moves asked nothing, and setting the tabs back
    // did not ask a second time.
    EXPECT_EQ(dlg.Questions().size(), 1);
    EXPECT_EQ(w->Model().Current(), (PagePair{4, 2}));
    // The tab bar has already moved to 5 when the page refuses, so the window has to set it back
    // to 3; without that the tabs would name another section than the frame shows.
    EXPECT_EQ(w->tabMajor->currentIndex(), 3);
    EXPECT_EQ(w->tabMinor[3]->currentIndex(), 1);
    EXPECT_EQ(VisibleFrame(), QStringLiteral("fraContent_DataSrcAllEds"));
}

// The data-source page's View Data button shows the records of a configured source, and is
// unavailable while the source is not configured.
TEST_F(WizardWindow, ViewDataOnTheDataSourcePageShowsTheRecords)
{
    for (const bool good : {true, false}) {
        doc.edsGood = good;
        // The log outlives the window, so it is emptied to make the count below that of this pass.
        // In the second pass click() on the disabled button does nothing.
        doc.log.clear();
        Open(4, 2);
        ASSERT_EQ(VisibleFrame(), QStringLiteral("fraContent_DataSrcAllEds")) << good;
        auto* view = Find<QPushButton>("cmdViewData");
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->text(), QStringLiteral("&View Data"));
        EXPECT_EQ(view->isEnabled(), good);
        view->click();
        EXPECT_EQ(doc.log.count(QStringLiteral("view data")), good ? 1 : 0) << doc.log.join(", ").toStdString();
        w->hide();
    }
}

TEST_F(WizardWindow, EnterIsNextAndEscapeIsExitWizard)
{
    Open();
    Key(Qt::Key_Return);
    EXPECT_EQ(w->Model().Current(), (PagePair{1, 2}));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(w->ActionIsLaunchMiniWindow());

    // A page that refuses keeps the window.
    Open(4, 2);
    dlg.PushResult(Vb::vbNo);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(w->isHidden());
    // A close by the program goes ahead unasked.
    dlg.Clear();
    // The page that has just refused Escape lets close() through. Clear() emptied the record, so
    // the check below speaks for this close alone.
    w->close();
    EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST_F(WizardWindow, PicturesOnTheTabsOrErrorCaptions)
{
    Open();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w->tabMajor->tabText(i).isEmpty());
        EXPECT_FALSE(w->tabMajor->tabIcon(i).isNull());
    }
    EXPECT_TRUE(dlg.Questions().isEmpty());
    EXPECT_TRUE(Find<QLabel>("imgLogo")->isVisible());

    const QString missing = Folders::ProgramFolder() + QStringLiteral("/PtResource/imgTabMajor_Finish.gif");
    ASSERT_TRUE(QFile::remove(missing));
    QFile::remove(Folders::ProgramFolder() + QStringLiteral("/AppResources/wizardlogo_overview.bmp"));
    Open();
    // Two files are gone but one message comes, the tab picture's; that single file turns the
    // captions of all six sections to the error text.
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.LastQuestion().text.endsWith(QStringLiteral("(") + missing + QStringLiteral(")")));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->tabMajor->tabText(i), QStringLiteral("?error?"));
    EXPECT_FALSE(Find<QLabel>("imgLogo")->isVisible()) << "a missing logo hides it without a message";
    // The clicks go {1, 2}, {1, 3}, {2, 1}: the third reaches section 2, whose logo file exists.
    Find<QPushButton>("cmdNext")->click();
    Find<QPushButton>("cmdNext")->click();
    Find<QPushButton>("cmdNext")->click();
    EXPECT_TRUE(Find<QLabel>("imgLogo")->isVisible());
}

// A picture file that is there but holds no picture is reported where it was read: a tab picture
// leaves every section tab "?error?", an add-button picture leaves the built-in one, a logo leaves
// the previous one shown. A missing add-button picture is one message and the built-in picture.
TEST_F(WizardWindow, UnreadablePicturesAreReportedAndTheWizardGoesOn)
{
    const QString pictures = Folders::ProgramFolder() + QStringLiteral("/PtResource/");
    // Truncating removes the real picture, and f closes at the end of the lambda, so the text is
    // on disk before a window reads it. A failed ASSERT inside leaves the lambda, not the test.
    const auto spoil = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a picture");
    };
    // QImage equality needs the same size and format on both sides, so the icon is drawn at a
    // fixed size and, like the built-in picture, converted to ARGB32.
    const auto addText = [&] {
        return Find<QPushButton>("cmdObjectAddText")
            ->icon()
            .pixmap(LabelWizardArt::kAddButtonWidth, 14)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage builtIn = LabelWizardArt::AddTextButton().convertToFormat(QImage::Format_ARGB32);
    spoil(pictures + QStringLiteral("imgTabMajor_PageSetup.gif"));
    spoil(pictures + QStringLiteral("img_transbg_BtnAddText.gif"));
    QFile::remove(pictures + QStringLiteral("img_transbg_BtnAddDevEzor.gif"));
    dlg.Clear();
    Open();
    // Fatal, as three entries are read below. They come in loading order: the tab picture, the
    // missing button picture, then the unreadable one. Unreadable files are reported with the
    // function that read them, the missing one with the resource text and its path.
    ASSERT_EQ(dlg.Questions().size(), 3);
    EXPECT_TRUE(dlg.Questions()[0].text.contains("frmLabelWizard::LoadMyResTabImages()"));
    EXPECT_TRUE(dlg.Questions()[0].text.contains("imgTabMajor_PageSetup.gif"));
    EXPECT_EQ(dlg.Questions()[1].text, g_objPtResource.ID_ERROR_FINDING_IMAGE_FILE() + " (" + pictures
                                           + "img_transbg_BtnAddDevEzor.gif)");
    EXPECT_TRUE(dlg.Questions()[2].text.contains("frmLabelWizard::LoadMyResBtnImages()"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->tabMajor->tabText(i), QStringLiteral("?error?"));
    EXPECT_EQ(addText(), builtIn);
    EXPECT_FALSE(Find<QPushButton>("cmdObjectAddBC")->icon().isNull());

    // The next section's logo spoilt: reported, the overview's stays up.
    spoil(Folders::ProgramFolder() + QStringLiteral("/AppResources/wizardlogo_sampletemplates.bmp"));
    // The logo is read when its section is entered, not when the window opens, so spoiling the
    // file at this point still takes effect.
    auto* logo = Find<QLabel>("imgLogo");
    const QImage overview = logo->pixmap().toImage();
    dlg.Clear();
    for (int i = 0; i < 3; ++i)
        Find<QPushButton>("cmdNext")->click();
    ASSERT_EQ(w->Model().Current(), (PagePair{2, 1}));
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.Questions()[0].text.contains("frmLabelWizard::InitCurrentLogoImage()"));
    EXPECT_TRUE(logo->isVisible());
    EXPECT_EQ(logo->pixmap().toImage(), overview);
}

// The toolbox picture's tool tip only where its English text fits the scheme.
TEST_F(WizardWindow, ToolboxTipOnlyForEnglishSchemes)
{
    for (const char* scheme : {"enUS", "enUK", "enCA", "enDE", "enFR"}) {
        // Set before Open, as the tip is settled while the window is made and loaded.
        g_LangSchemeName = QString::fromLatin1(scheme);
        Open();
        const bool kept = QByteArray(scheme) != "enDE" && QByteArray(scheme) != "enFR";
        EXPECT_EQ(Find("imgOtherObjectToolbox")->toolTip(),
                  kept ? QStringLiteral(" This is what the Toolbox looks like on the Veltrane's main window ") : QString())
            << scheme;
    }
}

TEST_F(WizardWindow, ObjectRowsAndTheirButtons)
{
    for (int i = 0; i < 8; ++i)
        doc.Add(5, QStringLiteral("T%1").arg(i + 1), 0, QStringLiteral("v%1").arg(i + 1));
    Open(5, 2);
    EXPECT_EQ(Find<QLabel>("lblObjectName(7)")->text(), QStringLiteral("T8"));
    EXPECT_EQ(Find<QLabel>("lblObjectCounter(7)")->text(), QStringLiteral("8."));
    EXPECT_TRUE(Find("vsObjectPanelScroll")->isVisible());
    dlg.PushResult(Vb::vbYes);
    // Index 2 is the third row, T3. Eight rows needed the scroll bar; the seven left fit without
    // it, and the last row control is hidden.
    Find<QPushButton>("cmdObjectDelete(2)")->click();
    EXPECT_TRUE(doc.log.contains(QStringLiteral("delete T3")));
    EXPECT_FALSE(Find("vsObjectPanelScroll")->isVisible()) << "seven rows left";
    EXPECT_TRUE(Find("lblObjectName(7)")->isHidden());
    Find<QPushButton>("cmdObjectEdit(0)")->click();
    EXPECT_TRUE(doc.log.contains(QStringLiteral("source T1")));
}

// A failing add is reported under the button's own handler and the window goes on.
TEST_F(WizardWindow, FailingAddButtonsReportUnderTheirOwnNames)
{
    // FakeDoc calls onInsert before it adds anything, so no object appears when the hook throws.
    doc.onInsert = [](int16_t) { throw VbError(5, QStringLiteral("Invalid procedure call or argument")); };
    Open(5, 2);
    for (const char* button : {"cmdObjectAddBC", "cmdObjectAddText"}) {
        dlg.Clear();
        Find<QPushButton>(button)->click();
        ASSERT_EQ(dlg.Questions().size(), 1) << button;
        EXPECT_TRUE(dlg.Questions()[0].text.contains(QStringLiteral("frmLabelWizard::%1_Click()").arg(button)))
            << dlg.Questions()[0].text.toStdString();
    }
    EXPECT_EQ(w->Model().Current(), (PagePair{5, 2}));
}

TEST_F(WizardWindow, SummaryPageAndPrintStatus)
{
    Open(6, 1);
    EXPECT_FALSE(Find<QPushButton>("cmdPrint")->isEnabled());
    EXPECT_EQ(Find<QLabel>("lblStatePrintHdr")->text(), QStringLiteral("All steps have not been completed:"));
    EXPECT_TRUE(Find("imgStatePrintItemUncheck(3)")->isVisible());
    EXPECT_FALSE(Find("imgStatePrintItemCheck(3)")->isVisible());
    // FakeDoc's printing reports no progress, so State() is driven by hand: true swaps the print
    // frame for the status frame with Cancel enabled, false swaps it back.
    w->Model().State(true, 1);
    EXPECT_TRUE(Find("fraContent_PrintStatus")->isVisible());
    EXPECT_TRUE(Find<QPushButton>("cmdPrintCancel")->isEnabled());
    // The click does not stop anything by itself; it is remembered, and CheckForCancel() reports
    // it. The disabled button cannot be clicked a second time.
    Find<QPushButton>("cmdPrintCancel")->click();
    EXPECT_FALSE(Find<QPushButton>("cmdPrintCancel")->isEnabled());
    EXPECT_TRUE(w->Model().CheckForCancel());
    w->Model().State(false, 1);
    EXPECT_TRUE(Find("fraContent_Print")->isVisible());
    EXPECT_EQ(Find<QLabel>("lblHdrBig")->text(), QStringLiteral("Save and Print Label"));
}

TEST_F(WizardWindow, TipsWindowFoldsAndRemembersIt)
{
    // Written first so that the window starts unfolded whatever an earlier run left in the
    // settings.
    ini::WriteIniValue(QStringLiteral("frmLabelWizerdMini"), QStringLiteral("m_bMax"), QStringLiteral("True"));
    auto tips = std::make_unique<frmLabelWizerdMini>();
    tips->PreloadSetTipsContext(5, 4);
    tips->Form_Load();
    tips->show();
    EXPECT_EQ(tips->findChild<QLabel*>(QStringLiteral("lblTip1"))->text(), QStringLiteral("Drag objects to position them"));
    EXPECT_EQ(tips->windowTitle(), QStringLiteral("Label Wizard"));
    EXPECT_TRUE(tips->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const int full = tips->height();
    tips->findChild<QPushButton*>(QStringLiteral("cmdMin"))->click();
    // 1440 twips at 15 to the pixel: folding takes 96 pixels off the height.
    EXPECT_EQ(tips->height(), full - 1440 / 15);
    EXPECT_TRUE(tips->findChild<QLabel*>(QStringLiteral("lblTip1"))->isHidden());
    EXPECT_TRUE(tips->findChild<QPushButton*>(QStringLiteral("cmdMax"))->isVisible());
    EXPECT_EQ(ini::ReadIniValue(QStringLiteral("frmLabelWizerdMini"), QStringLiteral("m_bMax"), QString()),
              QStringLiteral("False"));
    tips.reset();
    // The next tips window opens folded.
    tips = std::make_unique<frmLabelWizerdMini>();
    tips->PreloadSetTipsContext(5, 3);
    tips->Form_Load();
    // This window has not been shown, so its state is asked for directly; the fold comes from the
    // value the first window stored on its click.
    EXPECT_FALSE(tips->TipsExpanded());
    EXPECT_EQ(tips->findChild<QLabel*>(QStringLiteral("lblTip1"))->text(), QStringLiteral("Click Toolbox object type"));
    tips->findChild<QPushButton*>(QStringLiteral("cmdMax"))->click();
    EXPECT_EQ(tips->height(), full);
}

TEST(WizardArt, GifPicturesReadBackPixelForPixel)
{
    const QImage tab = LabelWizardArt::TabPicture(3);
    QImage back;
    ASSERT_TRUE(back.loadFromData(LabelWizardArt::EncodeGif(tab), "GIF"));
    ASSERT_EQ(back.size(), QSize(107, 36));
    // A GIF can be read into another format than the drawn picture has; in RGB32 both hold opaque
    // colours, so pixel() values compare directly.
    const QImage a = tab.convertToFormat(QImage::Format_RGB32), b = back.convertToFormat(QImage::Format_RGB32);
    // Mismatches are added up, so a failure gives one number out of 107 * 36 = 3852 pixels.
    int differ = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 107; ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(b.pixel(0, 0), LabelWizardArt::kMaskColour) << "the background is the transparent red";
}

}
