// The print preview and the copies-from-column dialog on the X display: the preview's progress
// bar and the page growing label by label while it is drawn, Esc stopping a drawing and closing the idle window, the page box
// taking a typed page over its selected text, the steps of its scroll bars; a click in the
// copies dialog's record list puts the focus in its column box.

#include "app/frmMain.h"
#include "core/ProgramObjects.h"
#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "model/classLabel.h"
#include "print/DemoLabel.h"
#include "print/PrintPreview.h"
#include "print/ui/frmPreview.h"
#include "print/ui/frmPrntCopiesEDS.h"
#include "tests/gui/LiveSession.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <algorithm>
#include <vector>

namespace {

class PreviewOnDisplay : public LiveSession {
protected:
    static QPoint centre(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }
    // The demo label with a job of nLabels, its preview window shown and page 1 drawn.
    std::unique_ptr<frmPreview> OpenPreview(int32_t nLabels)
    {
        const QString lab = Folder() + QStringLiteral("/preview.lab");
        QFile::remove(lab);
        EXPECT_EQ(DemoLabel::Write(lab), QString());
        Start({lab});
        if (!CurrentDocument::Label() || !CurrentDocument::Bucket())
            return nullptr;
        CurrentDocument::Label()->SetFilePrint_NumLabs(nLabels);
        CurrentDocument::Label()->SetFilePrint_Opt(0);
        return std::make_unique<frmPreview>(*CurrentDocument::Bucket(), &Main());
    }
    static bool pageShown(const frmPreview& w)
    {
        return !w.PageImage().isNull() && !PrintPreview::IsDrawing() && w.cboZoom->isEnabled();
    }
};

struct Shown {
    int value;
    bool whiteText;
    bool visible;
    int ink;   // dark pixels of the page as the window shows it
};

int inkOf(const QLabel* picture)
{
    const QImage page = picture->pixmap().toImage();
    int ink = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            ink += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
    return ink;
}

TEST_F(PreviewOnDisplay, ProgressBarFollowsTheLabelsOfThePage)
{
    std::unique_ptr<frmPreview> w = OpenPreview(90);
    ASSERT_NE(w, nullptr);
    std::vector<Shown> seen;
    QObject::connect(w->pnlProg, &QProgressBar::valueChanged, [&](int v) {
        seen.push_back({v, w->pnlProg->palette().color(QPalette::Text) == QColor(Qt::white), w->pnlProg->isVisible(),
                        inkOf(w->picPreview)});
    });
    bool cancelShown = false, closeEnabled = true, busy = false;
    QObject::connect(w->pnlProg, &QProgressBar::valueChanged, [&](int v) {
        if (v > 0) {
            cancelShown = w->cmdCancel->isVisible();
            closeEnabled = w->cmdClose->isEnabled();
            busy = w->cursor().shape() == Qt::WaitCursor;
        }
    });
    w->show();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return pageShown(*w) && !seen.empty(); }, 60000));
    const int perPage = 30;   // the demo sheet, 3 by 10
    std::vector<int> values, inks;
    for (const Shown& s : seen) {
        if (s.value == 0)
            continue;
        values.push_back(s.value);
        inks.push_back(s.ink);
        EXPECT_TRUE(s.visible) << s.value;
        EXPECT_EQ(s.whiteText, s.value >= 49) << "text colour at " << s.value;
    }
    ASSERT_EQ(int(values.size()), perPage) << "once per label of the page";
    EXPECT_EQ(values.front(), 3);
    EXPECT_EQ(values[13], 47);
    EXPECT_EQ(values[14], 50);
    EXPECT_EQ(values.back(), 100);
    // The page shows each label as soon as it is drawn.
    EXPECT_GT(inks.front(), 0) << "the first label shown while the page draws";
    EXPECT_LT(inks.front(), inks[14]);
    EXPECT_LT(inks[14], inks.back());
    EXPECT_TRUE(std::is_sorted(inks.begin(), inks.end()));
    EXPECT_EQ(inks.back(), inkOf(w->picPreview)) << "the last label's picture is the page shown at the end";
    EXPECT_TRUE(cancelShown) << "Cancel while drawing";
    EXPECT_FALSE(closeEnabled) << "Close disabled while drawing";
    EXPECT_TRUE(busy) << "the hourglass while drawing";
    EXPECT_NE(w->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(w->pnlProg->isVisible());
    EXPECT_EQ(w->pnlProg->value(), 0);
    EXPECT_FALSE(w->cmdCancel->isVisible());
    EXPECT_TRUE(w->cmdClose->isEnabled());
}

// A click in the page box selects its text: the page typed then replaces the number shown.
TEST_F(PreviewOnDisplay, PageBoxTakesATypedPageOverItsSelectedText)
{
    std::unique_ptr<frmPreview> w = OpenPreview(90);
    ASSERT_NE(w, nullptr);
    w->show();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return pageShown(*w); }, 60000));
    ASSERT_EQ(w->LastPageZB(), 2);
    w->cmdNext->setFocus();
    ASSERT_TRUE(LiveDisplay::Click(centre(w->cboPageNumber->lineEdit())));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w->cboPageNumber->lineEdit()->hasFocus(); }));
    LiveDisplay::Settle(200);
    EXPECT_EQ(w->cboPageNumber->lineEdit()->selectedText(), w->cboPageNumber->currentText());
    ASSERT_TRUE(LiveDisplay::Type(w->cboPageNumber->lineEdit(), QStringLiteral("2")));
    ASSERT_TRUE(LiveDisplay::Keys(w->cboPageNumber->lineEdit(), {QStringLiteral("Return")}));
    LiveDisplay::WaitFor([&] { return w->CurrentPageZB() != 0 && pageShown(*w); }, 30000);
    EXPECT_EQ(w->CurrentPageZB(), 1) << "typed over \"" << w->cboPageNumber->currentText().toStdString() << "\"";
}

// At 200 % the page is larger than its viewport: a click on a bar's arrow moves the page by a
// fiftieth of its hidden part, a click beside the slider by a fifth.
TEST_F(PreviewOnDisplay, ScrollBarsStepByAFiftiethAndAFifthOfTheHiddenPage)
{
    std::unique_ptr<frmPreview> w = OpenPreview(90);
    ASSERT_NE(w, nullptr);
    w->show();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return pageShown(*w); }, 60000));
    w->cboZoom->setFocus();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w->cboZoom->hasFocus(); }));
    ASSERT_TRUE(LiveDisplay::Keys(w->cboZoom, {QStringLiteral("End")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w->cboZoom->currentText() == QStringLiteral("200%") && pageShown(*w); }, 30000));
    LiveDisplay::Settle(300);
    const auto part = [](QScrollBar* bar, QStyle::SubControl sc) {
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.subControls = QStyle::SC_All;
        opt.orientation = bar->orientation();
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        opt.upsideDown = bar->invertedAppearance();
        if (bar->orientation() == Qt::Horizontal)
            opt.state |= QStyle::State_Horizontal;
        const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, bar);
        return bar->mapToGlobal(r.center());
    };
    for (QScrollBar* bar : {w->pnlWork->horizontalScrollBar(), w->pnlWork->verticalScrollBar()}) {
        ASSERT_TRUE(bar->isVisible());
        const int d = bar->maximum() - bar->minimum();
        ASSERT_GT(d, 50);
        ASSERT_EQ(bar->value(), 0);
        ASSERT_TRUE(LiveDisplay::Click(part(bar, QStyle::SC_ScrollBarAddLine)));
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return bar->value() != 0; }, 3000));
        EXPECT_EQ(bar->value(), d / 50) << "arrow, hidden part " << d;
        const int before = bar->value();
        ASSERT_TRUE(LiveDisplay::Click(part(bar, QStyle::SC_ScrollBarAddPage)));
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return bar->value() != before; }, 3000));
        EXPECT_EQ(bar->value(), before + d / 5) << "beside the slider, hidden part " << d;
    }
}

// Esc while a far page is drawn stops the drawing and leaves the window open; Esc while idle
// closes it without printing.
TEST_F(PreviewOnDisplay, EscStopsTheDrawingThenClosesTheWindow)
{
    std::unique_ptr<frmPreview> w = OpenPreview(300000);
    ASSERT_NE(w, nullptr);
    w->show();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return pageShown(*w); }, 60000));
    ASSERT_GT(w->LastPageZB(), 9000);
    // Once the far page is being drawn, Esc goes out from inside the drawing.
    bool sent = false, arrivedWhileDrawing = false, cancelShown = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (sent || !PrintPreview::IsDrawing() || w->CurrentPageZB() == 0)
            return;
        sent = true;
        cancelShown = w->cmdCancel->isVisible() && w->pnlProg->isVisible();
        LiveDisplay::Keys(w.get(), {QStringLiteral("Escape")});
        arrivedWhileDrawing = PrintPreview::CancelRequested() || !PrintPreview::IsDrawing();
    });
    poll.start();
    ASSERT_TRUE(w->cmdLast->isEnabled());
    ASSERT_TRUE(LiveDisplay::Click(centre(w->cmdLast)));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return sent && !PrintPreview::IsDrawing(); }, 60000));
    poll.stop();
    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(arrivedWhileDrawing);
    EXPECT_TRUE(w->isVisible()) << "Esc while drawing does not close the window";
    EXPECT_EQ(w->CurrentPageZB(), w->LastPageZB());
    EXPECT_FALSE(w->cmdCancel->isVisible());
    EXPECT_TRUE(w->cmdClose->isEnabled());
    // Nothing of the far page was drawn: the drawing stopped before it.
    const QImage page = w->PageImage();
    int ink = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            ink += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
    EXPECT_EQ(ink, 0);

    ASSERT_TRUE(LiveDisplay::Keys(w.get(), {QStringLiteral("Escape")}));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !w->isVisible(); }, 10000)) << "Esc while idle closes";
    EXPECT_FALSE(w->PrintWasSelected());
}

// The copies-from-column dialog: a click on a record of its list moves the focus to the
// column box.
TEST_F(PreviewOnDisplay, ClickInTheCopiesListFocusesTheColumnBox)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("items.sqlite"));
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "CREATE TABLE Items (Name TEXT, Qty INTEGER)", nullptr, nullptr, nullptr);
    for (int i = 0; i < 12; ++i)
        sqlite3_exec(db, QStringLiteral("INSERT INTO Items VALUES ('n%1', %2)").arg(i).arg(i % 4).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
    classEDS eds;
    classRSStuff rs{&eds};
    eds.SetLabelFileName(dir.filePath(QStringLiteral("a.lab")));
    eds.AddATable(QStringLiteral("items.sqlite"), QStringLiteral("Items"), 0, QStringLiteral(","), true);
    eds.Set_sRecordSource(QStringLiteral("Items"));
    eds.AddASelectedField(QStringLiteral("Items"), QStringLiteral("Name"));
    eds.AddASelectedField(QStringLiteral("Items"), QStringLiteral("Qty"));
    ASSERT_TRUE(eds.EnsureRsMetaObjIsPopulatedWithAll(rs, 1, 0));

    frmPrntCopiesEDS w;
    w.SetupInitPrntCopiesEDSDlg(&rs);
    w.Form_Load();
    w.show();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.isActiveWindow(); }));
    auto* lvw = w.findChild<QTreeWidget*>(QStringLiteral("lvwMain"));
    auto* cbo = w.findChild<QComboBox*>(QStringLiteral("cboColumnName"));
    auto* txt = w.findChild<QLineEdit*>(QStringLiteral("txtDefault"));
    ASSERT_TRUE(lvw && cbo && txt);
    ASSERT_GT(lvw->topLevelItemCount(), 3);
    txt->setFocus();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return txt->hasFocus(); }));
    const QRect row = lvw->visualItemRect(lvw->topLevelItem(2));
    ASSERT_TRUE(LiveDisplay::Click(lvw->viewport()->mapToGlobal(row.center())));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return cbo->hasFocus(); }, 5000));
    EXPECT_FALSE(lvw->hasFocus());
}

}
