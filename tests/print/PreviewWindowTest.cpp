// The print preview window offscreen: the best fit and its zoom list, zooms outside the list,
// the double click stepping the zoom, and the pages of a job prompting at print time.
#include "print/ui/frmPreview.h"

#include "PrintTestDoc.h"
#include "ScriptedPrintServices.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/classLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Drives the preview window offscreen on a fixed sheet of 3 by 10 labels, whose single rectangle
// gives the pages something to draw. SetUp fills the layout and the atom list before a test builds
// a frmPreview on that list. Tests that open a window stop its initial timer, show it and call
// InitialLoad themselves, so the load happens at a known point. After that they drive zoom and
// paging through the window's own methods, button clicks or synthetic mouse events, and read the
// result back from its state.
struct PreviewWindow : ::testing::Test {
    printtest::CurrentDoc doc;
    classAtomCol list;
    ScriptedDialogService dialogs;
    // Declared after dialogs, so it is destroyed first and its pointer cannot outlive the service.
    ScopedDialogService scoped{&dialogs};
    ScriptedPrintServices print;

    void SetUp() override
    {
        // A fixed page keeps the sizes independent of any installed printer. The grid fits on it:
        // 3 x 2.5 = 7.5 of 8.5 across, 10 x 1 = 10 of 11 down.
        print.printerPage = [] {
            LayoutPrinterPage page;
            page.fPageWidth = 8.5f;
            page.fPageHeight = 11.0f;
            return page;
        };
        doc.layout->SetNumAcross(3);
        doc.layout->SetNumDown(10);
        doc.layout->SetLabelWidth(2.5f);
        doc.layout->SetLabelHeight(1.0f);
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(AtomKind::Rectangle, 0.1f, 0.1f, 1.0f, 0.5f, false);
        list.AddAtom(a);
    }
    static QStringList entries(QComboBox* c)
    {
        QStringList s;
        for (int i = 0; i < c->count(); ++i)
            s << c->itemText(i);
        return s;
    }
    // Sends the press before the double click, as a real mouse would. sendEvent delivers
    // synchronously, so the caller can check the zoom right after, and the events may live on the
    // stack.
    static void doubleClick(QWidget* w, Qt::MouseButton b)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &dbl);
    }
};

TEST_F(PreviewWindow, BestFitTable)
{
    // The smaller of the two percentages decides, less one, capped at 100. In the last row both
    // sides give 100, so the fit is 99.
    struct Row {
        QSize viewport;
        QSizeF page;
        int16_t fit;
    } rows[] = {
        {{2000, 2000}, {816, 1056}, 100},   // a small page in a large window: 100, centred
        {{900, 700}, {816, 1056}, 65},      // 70000 / 1056 = 66, less one
        {{700, 2000}, {1056, 816}, 65},     // landscape: the width decides
        {{816, 1056}, {816, 1056}, 99},
    };
    for (const Row& r : rows)
        EXPECT_EQ(frmPreview::BestFitFor(r.viewport, r.page), r.fit) << r.viewport.width() << "x" << r.viewport.height();
}

TEST_F(PreviewWindow, ZoomListDoubleClickAndZoomsOutsideTheList)
{
    frmPreview w(list);
    w.tmrInitialLoad->stop();
    w.resize(600, 500);
    w.show();
    w.fnb_BestFit();
    const int16_t fit = w.BestFit();
    // The steps below need a fit under 100, otherwise the first left double click would have no
    // step up to 100. The 500 high window ensures it for a page 1056 high.
    ASSERT_LT(fit, 100);
    EXPECT_EQ(entries(w.cboZoom), QStringList({QStringLiteral("%1%").arg(fit), "100%", "150%", "200%"}));
    EXPECT_EQ(w.Zoom(), fit);
    w.InitialLoad();
    w.ZoomTo(int16_t(fit - 1));
    EXPECT_EQ(w.Zoom(), fit) << "below the best fit";
    w.ZoomTo(300);
    EXPECT_EQ(w.Zoom(), fit) << "above 200 %";

    doubleClick(w.picPreview, Qt::RightButton);
    EXPECT_EQ(w.Zoom(), fit) << "right double click at the best fit: nothing";
    doubleClick(w.picPreview, Qt::LeftButton);
    EXPECT_EQ(w.Zoom(), 100);
    // Width at 100 %, the base for the check at 200 % two double clicks later; the tolerance of 2
    // pixels leaves room for rounding.
    const int small = w.PageImage().width();
    doubleClick(w.picPreview, Qt::LeftButton);
    doubleClick(w.picPreview, Qt::LeftButton);
    EXPECT_EQ(w.Zoom(), 200);
    EXPECT_NEAR(w.PageImage().width(), 2 * small, 2) << "the page is drawn again at the new zoom";
    doubleClick(w.picPreview, Qt::LeftButton);
    EXPECT_EQ(w.Zoom(), 200) << "left double click at 200 %: nothing";
    doubleClick(w.picPreview, Qt::RightButton);
    EXPECT_EQ(w.Zoom(), 150);
}

// Next and Previous leave cmdLast as the last choice in the page list (or cmdFirst, cmdLast)
// set it: enabled unless that choice was the last page.
TEST_F(PreviewWindow, LastKeepsWhatThePageListGaveIt)
{
    doc.label->SetFilePrint_NumLabs(70);   // three sheets of 30
    frmPreview w(list);
    w.tmrInitialLoad->stop();
    w.show();
    w.InitialLoad();
    ASSERT_EQ(w.cboPageNumber->count(), 3);
    // The rows form one sequence, each starting on the page the row before left. Page index 2 is
    // reached twice: by cmdNext, which leaves cmdLast enabled, and by cmdLast, which disables it.
    // The following cmdPrevious keeps it disabled until cmdFirst enables it again.
    struct Step {
        QPushButton* button;
        int32_t page;
        bool next, last;
    } steps[] = {
        {w.cmdNext, 1, true, true},       {w.cmdNext, 2, false, true},  {w.cmdPrevious, 1, true, true},
        {w.cmdLast, 2, false, false},     {w.cmdPrevious, 1, true, false}, {w.cmdFirst, 0, true, true},
    };
    EXPECT_TRUE(w.cmdLast->isEnabled());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button->objectName().toStdString() + " to page " + std::to_string(s.page + 1));
        // click() on a disabled button does nothing, so the page check would then fail for a
        // misleading reason.
        ASSERT_TRUE(s.button->isEnabled());
        s.button->click();
        EXPECT_EQ(w.CurrentPageZB(), s.page);
        EXPECT_EQ(w.cmdNext->isEnabled(), s.next);
        EXPECT_EQ(w.cmdLast->isEnabled(), s.last);
    }
}

TEST_F(PreviewWindow, PromptedJobsOfferAThousandPagesWithoutALastOne)
{
    auto p = std::make_shared<classAtom>();
    p->AtomSetUp(AtomKind::Text, 0.1f, 0.6f, 1.0f, 0.3f, false);
    p->SetSVType(AtomSource::Prompt);
    p->PromptFrequency(1);
    list.AddAtom(p);
    frmPreview w(list);
    w.tmrInitialLoad->stop();
    w.show();
    w.InitialLoad();
    EXPECT_EQ(w.windowTitle().left(36), QStringLiteral("Print Preview (Prompt at print time)"));
    EXPECT_EQ(w.cboPageNumber->count(), 1000);
    EXPECT_EQ(w.cboPageNumber->itemText(0), QStringLiteral(" 1"));
    // Meaningful only because the window is shown: the children of a hidden window report
    // themselves invisible too.
    EXPECT_FALSE(w.cmdLast->isVisible());
    // Page numbers are zero-based here, so 2 is the page the status calls 3.
    w.GoToPage(2);
    EXPECT_TRUE(w.cmdNext->isEnabled());
    EXPECT_EQ(w.pnlStatus->text(), QStringLiteral("Page 3, total number of pages will be determined at prompt-time"));
    // Page 3 holds a full sheet of outlines: the job is as long as the preview needs.
    const QImage page = w.PageImage();
    ASSERT_FALSE(page.isNull());
    // Counts dark pixels along the row at mid-height, which the vertical edges of outlines cross;
    // a blank page would give 0.
    int dark = 0;
    for (int x = 0; x < page.width(); ++x)
        dark += qGray(page.pixel(x, page.height() / 2)) < 160 ? 1 : 0;
    EXPECT_GT(dark, 0);
    // A typed page past the listed ones is shown.
    w.GoToPage(1200);
    EXPECT_EQ(w.CurrentPageZB(), 1200);
}

}
