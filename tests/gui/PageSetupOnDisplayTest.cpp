// Page Setup on the X display with real clicks and keys: a new stock with an edited width reaches
// the stock library and the label file; screenshots of the sheet preview are kept for a look.
#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "platform/Folders.h"
#include "print/DemoLabel.h"
#include "model/classAtomCol.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "print/modChooseLayout.h"
#include "print/ui/frmChooseLayout.h"
#include "print/ui/frmNewLayout.h"
#include "print/ui/frmPageSetup.h"
#include "printers/classNWPPBagList.h"
#include "printers/ui/ThermalSettingsDialog.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Page Setup once it shows and has settled, or null.
frmPageSetup* shownPageSetup()
{
    if (!LiveDisplay::WaitFor([] { return frmPageSetup::Instance() && frmPageSetup::Instance()->isVisible(); }))
        return nullptr;
    LiveDisplay::Settle(400);
    return frmPageSetup::Instance();
}


QString sqlite(const QString& file, const QString& sql)
{
    int rc = -1;
    const QByteArray out = LiveDisplay::Run(QStringLiteral("sqlite3"), {file, sql}, &rc);
    return rc == 0 ? QString::fromUtf8(out).trimmed() : QStringLiteral("sqlite3 failed");
}
}

class PageSetupOnDisplay : public LiveSession {
protected:
    static QPoint centre(const QWidget* w) { return ScreenRect(w).center(); }
    // The printer list by keys, as a user chooses: opened, the ZPL printer typed, taken with
    // Return. Empty, or what went wrong.
    static QString chooseZplPrinter(frmPageSetup* d)
    {
        LiveDisplay::Settle(300);
        LiveDisplay::Click(centre(d->cboPrinterName));
        LiveDisplay::Settle(400);
        LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                     QStringLiteral("60"), QStringLiteral("ZPL")});
        LiveDisplay::Keys({QStringLiteral("Return")});
        if (!LiveDisplay::WaitFor([&] { return d->cboPrinterName->currentText() == QLatin1String("ZPLII Printer"); },
                                  5000))
            return QStringLiteral("the ZPL printer was not chosen: ") + d->cboPrinterName->currentText();
        return {};
    }
    // Starts the program on a new demo label at path; the label window's Page Setup command
    // (null, with the failure reported, when there is none).
    QAction* StartOnDemoLabel(const QString& path)
    {
        QFile::remove(path);
        EXPECT_EQ(DemoLabel::Write(path), QString());
        Start({path});
        EXPECT_NE(Child(), nullptr);
        QAction* pageSetup = Child() ? Child()->MenuItem(QStringLiteral("mnuFilePageSetup")) : nullptr;
        EXPECT_NE(pageSetup, nullptr);
        return pageSetup;
    }
};

TEST_F(PageSetupOnDisplay, NewStockWithAnEditedWidthReachesTheLibraryAndTheLabel)
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        SKIP_OR_FAIL_IN_CI("sqlite3 is not installed");
    const QString path = Folder() + QStringLiteral("/stock.lab");
    QAction* pageSetup = StartOnDemoLabel(path);
    ASSERT_NE(pageSetup, nullptr);

    bool bDriven = false;
    QTimer::singleShot(0, [&] {
        // Inside the dialog's own loop.
        frmPageSetup* d = shownPageSetup();
        if (!d)
            return;
        LiveDisplay::Grab(ScreenRect(d->fraView)).save(Folder() + QStringLiteral("/preview-before.png"));
        // New...: the family and type typed into the New Layout dialog, from inside its loop.
        bool bTyped = false;
        QTimer newLayout;
        newLayout.setInterval(100);
        QObject::connect(&newLayout, &QTimer::timeout, [&] {
            auto* n = qobject_cast<frmNewLayout*>(QApplication::activeModalWidget());
            if (bTyped || !n || !n->isActiveWindow())
                return;
            bTyped = true;
            QPointer<frmNewLayout> guard(n);
            if (!LiveDisplay::Keys(n->cboFamily, {QStringLiteral("ctrl+a")}) || !guard ||
                !LiveDisplay::Type(n->cboFamily, QStringLiteral("Test Stock")) || !guard ||
                !LiveDisplay::WaitFor([&] { return guard && guard->cboFamily->currentText() == QLatin1String("Test Stock"); }) ||
                !LiveDisplay::Keys(n->cboFamily, {QStringLiteral("Tab")}) || !guard ||
                !LiveDisplay::Type(n->txtType, QStringLiteral("T1")) || !guard ||
                !LiveDisplay::WaitFor([&] { return guard && guard->txtType->text() == QLatin1String("T1"); }))
                return;
            LiveDisplay::Keys(n->txtType, {QStringLiteral("Return")});
        });
        newLayout.start();
        LiveDisplay::Click(centre(d->cmdNew));
        LiveDisplay::WaitFor([&] { return bTyped && !qobject_cast<frmNewLayout*>(QApplication::activeModalWidget()); }, 20000);
        newLayout.stop();
        // The new stock is unlocked: a new width typed and the input left.
        LiveDisplay::Click(centre(d->txtInput[2]));
        LiveDisplay::Keys(d->txtInput[2], {QStringLiteral("ctrl+a")});
        LiveDisplay::Type(d->txtInput[2], QStringLiteral("2.5"));
        LiveDisplay::WaitFor([&] { return d->txtInput[2]->text() == QLatin1String("2.5"); });
        LiveDisplay::Keys(d->txtInput[2], {QStringLiteral("Tab")});
        LiveDisplay::Settle(400);
        LiveDisplay::Grab(ScreenRect(d->fraView)).save(Folder() + QStringLiteral("/preview-after.png"));
        // OK; every question that follows (the changed stock) is answered with its default, Yes.
        bDriven = true;
        LiveDisplay::Click(centre(d->cmdOk));
    });
    ModalKeys answers([&](QWidget* modal) {
        const bool question = bDriven && modal != frmPageSetup::Instance() && !qobject_cast<frmNewLayout*>(modal);
        return question ? QStringList{QStringLiteral("Return")} : QStringList{};
    });
    pageSetup->trigger();
    ASSERT_TRUE(bDriven);
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return frmPageSetup::Instance() == nullptr; }, 20000));

    const classLayout* layout = CurrentDocument::Layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetFamily(), QStringLiteral("Test Stock"));
    EXPECT_EQ(layout->GetType(), QStringLiteral("T1"));
    EXPECT_FLOAT_EQ(layout->GetLabelWidth(), 2.5f);
    const QString lib = Folders::DataFile(QStringLiteral("layouts.mdb"));
    EXPECT_EQ(sqlite(lib, QStringLiteral("SELECT LabelWidth, LCID FROM PageLayout WHERE Family='Test Stock' AND "
                                         "Type='T1'")),
              QStringLiteral("2.5|%1").arg(g_lUserLCID));

    // Saved, the label file holds the new stock.
    Child()->picDraw->setFocus();
    const QDateTime before = QFileInfo(path).lastModified();
    QThread::msleep(20);
    LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("ctrl+s")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(path).lastModified() != before; }, 10000));
    EXPECT_EQ(sqlite(path, QStringLiteral("SELECT Family, Type, LabelWidth FROM PageLayout")),
              QStringLiteral("Test Stock|T1|2.5"));
}

// Page Setup's OK offers the layout it applied to every other open label of the same family and
// type with other values, whether F8 or the Print dialog's Setup opened it: "Choose these
// settings" under the other label keeps its own layout, under Page Setup's it takes the new one.
// The library lacks the stock: opening Page Setup adds it. Page Setup's window is kept as a screenshot.
TEST_F(PageSetupOnDisplay, OkOffersTheLayoutToTheOtherLabelsOfTheStockFromF8AndFromThePrintDialog)
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        SKIP_OR_FAIL_IN_CI("sqlite3 is not installed");
    const QString sheet = Folder() + QStringLiteral("/sheet.lab");
    const QString roll = Folder() + QStringLiteral("/roll.lab");
    QFile::remove(sheet);
    QFile::remove(roll);
    ASSERT_EQ(DemoLabel::Write(sheet), QString());
    ASSERT_EQ(DemoLabel::WriteLabel(roll, 3.0f, 1.0f, [](classAtomCol&) {}), QString());
    Start({roll, sheet});
    ASSERT_NE(Child(), nullptr);
    ASSERT_EQ(QFileInfo(Child()->LabFN()).fileName(), QStringLiteral("sheet.lab"));
    const classLayout* sheetLayout = Child()->LocalObjects().g_Layout.get();
    classLayout* rollLayout = nullptr;
    for (QMdiSubWindow* w : Main().MdiArea()->subWindowList())
        if (auto* c = qobject_cast<frmChild*>(w); c && QFileInfo(c->LabFN()).fileName() == QLatin1String("roll.lab"))
            rollLayout = c->LocalObjects().g_Layout.get();
    ASSERT_TRUE(sheetLayout && rollLayout);
    // The roll of the same stock, with its own label size.
    rollLayout->SetFamily(sheetLayout->GetFamily());
    rollLayout->SetType(sheetLayout->GetType());
    ASSERT_FALSE(rollLayout->CompareMeTo(*sheetLayout));
    const QString lib = Folders::DataFile(QStringLiteral("layouts.mdb"));
    // A test before this one in the same data folder may have added the stock already.
    if (QFile::exists(lib))
        sqlite(lib, QStringLiteral("DELETE FROM PageLayout WHERE Family='Demo'"));
    const auto libraryRows = [&] {
        return QFile::exists(lib) ? sqlite(lib, QStringLiteral("SELECT COUNT(*) FROM PageLayout WHERE Family='Demo'"))
                                  : QStringLiteral("0");
    };
    const QString rowsBefore = libraryRows();

    QStringList mismatches;   // the titles of the two columns of each question
    int pick = 1;
    int typeShort = -1;
    QString family;
    bool okClicked = false;
    bool setupClicked = false;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isActiveWindow())
            return;
        if (modal->objectName() == QLatin1String("frmChooseLayout")) {
            QStringList titles;
            for (QGroupBox* g : modal->findChildren<QGroupBox*>())
                titles << g->title();
            titles.sort();
            mismatches << titles.join(u'|');
            if (auto* b = modal->findChild<QPushButton*>(QStringLiteral("cmdPick(%1)").arg(pick)))
                b->click();
        } else if (auto* d = qobject_cast<frmPageSetup*>(modal); d && !okClicked) {
            okClicked = true;
            LiveDisplay::Settle(400);
            family = d->cboFamily->currentText() + u'|' + d->cboType->currentText();
            // The chosen type's text fits the box's text area.
            QStyleOptionComboBox opt;
            opt.initFrom(d->cboType);
            opt.currentText = d->cboType->currentText();
            const QRect field =
                d->cboType->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, d->cboType);
            typeShort = field.width() - d->cboType->fontMetrics().horizontalAdvance(opt.currentText);
            GrabWidget(d).save(Folder() + QStringLiteral("/page-setup-own-stock.png"));
            // Clicked outside this handler: the question OK brings up must find the poll free.
            const QPoint ok = centre(d->cmdOk);
            QTimer::singleShot(0, [ok] { LiveDisplay::Click(ok); });
        } else if (modal->objectName() == QLatin1String("frmPrint1")) {
            auto* setup = modal->findChild<QPushButton*>(QStringLiteral("cmdPrintSetUp"));
            auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
            if (!setupClicked && setup) {
                setupClicked = true;
                const QPoint at = centre(setup);
                QTimer::singleShot(0, [at] { LiveDisplay::Click(at); });
            } else if (okClicked && cancel) {
                cancel->click();
            }
        }
    });
    poll.start();
    // F8, the other label's own settings kept.
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F8")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return okClicked && !QApplication::activeModalWidget(); }, 30000));
    EXPECT_EQ(mismatches, QStringList{QStringLiteral("Layout roll.lab|PageSetup Layout")});
    EXPECT_TRUE(family.startsWith(QStringLiteral("Demo|3x10"))) << family.toStdString();
    EXPECT_GE(typeShort, 0) << "the type's text is cut";
    EXPECT_FLOAT_EQ(rollLayout->GetLabelWidth(), 3.0f);
    EXPECT_EQ(rollLayout->GetNumAcross(), 1);

    // The Print dialog's Setup, Page Setup's settings chosen: the other label takes them.
    mismatches.clear();
    pick = 0;
    okClicked = false;
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("ctrl+p")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return setupClicked && okClicked && !QApplication::activeModalWidget(); },
                                     30000));
    poll.stop();
    EXPECT_EQ(mismatches, QStringList{QStringLiteral("Layout roll.lab|PageSetup Layout")});
    EXPECT_TRUE(rollLayout->CompareMeTo(*sheetLayout));
    EXPECT_EQ(libraryRows(), QString::number(rowsBefore.toInt() + 1)) << "opening Page Setup added the label's stock, once";
}

// The choose-layout question on the display: both "Choose these settings" buttons show whole
// inside their columns, and a real click on one answers it.
TEST_F(PageSetupOnDisplay, ChooseLayoutButtonsShowWholeAndAnswer)
{
    Start({});
    classLayout library, label;
    library.SetFamily(QStringLiteral("Custom"));
    library.SetType(QStringLiteral("Type A"));
    label.CopyThisLayout(library);
    label.SetNumAcross(3);
    label.SetNumDown(2);
    label.SetLabelWidth(1.0f);
    label.SetLabelHeight(1.0f);
    QList<QRect> buttons, columns;
    QSize hint;
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        if (!LiveDisplay::WaitFor([] {
                auto* d = qobject_cast<frmChooseLayout*>(QApplication::activeModalWidget());
                return d && d->isActiveWindow();
            }))
            return;
        auto* d = qobject_cast<frmChooseLayout*>(QApplication::activeModalWidget());
        LiveDisplay::Settle(400);
        GrabWidget(d).save(Folder() + QStringLiteral("/choose-layout.png"));
        for (int i = 0; i < 2; ++i) {
            buttons << QRect(d->cmdPick[size_t(i)]->mapTo(d, QPoint(0, 0)), d->cmdPick[size_t(i)]->size());
            columns << QRect(d->fraTitle[size_t(i)]->mapTo(d, QPoint(0, 0)), d->fraTitle[size_t(i)]->size());
        }
        hint = d->cmdPick[0]->sizeHint();
        clicked = true;
        LiveDisplay::Click(centre(d->cmdPick[1]));
    });
    const int16_t answer = modChooseLayout::ChooseLayout(library, QStringLiteral("PageSetup Layout"), label,
                                                         QStringLiteral("example.lab Layout"), 1);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(answer, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(columns[i].contains(buttons[i])) << i;
        EXPECT_GE(buttons[i].height(), hint.height()) << i;
        EXPECT_GE(buttons[i].width(), hint.width()) << i;
    }
}

// A label on a sheet of address labels (3 across, 10 down) given the ZPL printer in Page Setup,
// with clicks and keys: the Layout tab turns to a roll of one label on the printer's stock, and
// OK gives the label that layout, which lies on the stock.
TEST_F(PageSetupOnDisplay, AThermalPrinterGivesASheetLabelARollOfItsStock)
{
    const QString path = Folder() + QStringLiteral("/sheet.lab");
    QAction* pageSetup = StartOnDemoLabel(path);
    ASSERT_NE(pageSetup, nullptr);
    // The font list holds the fonts of the label's printer until another printer comes.
    QComboBox* fonts = Main().ToolCombo(QStringLiteral("FontTool"));
    ASSERT_NE(fonts, nullptr);
    Main().init_FB_cboFontName();
    ASSERT_GT(fonts->count(), 1);
    QString family, type;
    QString failure;
    bool bDriven = false;
    QTimer::singleShot(0, [&] {
        frmPageSetup* d = shownPageSetup();
        if (!d)
            return;
        LiveDisplay::ClickTab(d->tabPageSet->tabBar(), 1);
        failure = chooseZplPrinter(d);
        LiveDisplay::Settle(400);
        LiveDisplay::ClickTab(d->tabPageSet->tabBar(), 0);
        family = d->cboFamily->currentText();
        type = d->cboType->currentText();
        LiveDisplay::Grab(d->frameGeometry()).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("thermal-roll.png")));
        bDriven = true;
        LiveDisplay::Click(centre(d->cmdOk));
    });
    pageSetup->trigger();
    ASSERT_TRUE(bDriven);
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return frmPageSetup::Instance() == nullptr; }, 20000));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(family, QStringLiteral("Thermal Roll"));
    EXPECT_TRUE(type.startsWith(QStringLiteral("2.625 x 1 in"))) << type.toStdString();
    const classLayout* layout = CurrentDocument::Layout();
    const classPrinterMDI* printer = CurrentDocument::Printer();
    ASSERT_TRUE(layout && printer);
    EXPECT_EQ(printer->sPrinterName(), QStringLiteral("ZPLII Printer"));
    EXPECT_LE(fonts->count(), 1) << "the font list is emptied for the new printer's fonts";
    EXPECT_EQ(layout->GetNumAcross(), 1);
    EXPECT_EQ(layout->GetNumDown(), 1);
    EXPECT_TRUE(layout->FitsOn(printer->GetPaperWidth(), printer->GetPaperHeight()))
        << layout->GetLabelWidth() << " x " << layout->GetLabelHeight() << " on " << printer->GetPaperWidth() << " x "
        << printer->GetPaperHeight();
}

// The ZPL printer chosen for a sheet label gives it a roll of the printer's stock; the stock set to
// 4 x 6 in in the printer's settings (Setup, typed into its boxes) turns the roll to 4 x 6 in. The
// roll has no space between labels, as shown and as OK gives it to the label, and the preview shows
// the whole outline of its label, which is as large as the page.
TEST_F(PageSetupOnDisplay, TheRollFollowsTheStockSetInTheThermalPrintersSettings)
{
    const QString path = Folder() + QStringLiteral("/roll.lab");
    QAction* pageSetup = StartOnDemoLabel(path);
    ASSERT_NE(pageSetup, nullptr);
    // The printer's settings as a printer new to the program has them, also afterwards.
    const auto fresh = [] {
        classNWPPBagList bag;
        bag.CleanCache(QStringLiteral("ZPLII Printer"));
    };
    fresh();
    const auto restore = qScopeGuard(fresh);
    QString typeBefore, typeAfter, spacing, failure;
    int lowestDark = -1, lowestWhite = -1;
    bool bDriven = false, bTyped = false;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (modal->objectName() != QLatin1String("frmZPLSettings"))
            return {};
        auto* z = static_cast<ThermalSettingsDialog*>(modal);

        for (auto [box, text] : {std::pair{z->txtPageWidth, "4"}, std::pair{z->txtPageHeight, "6"}}) {
            if (box->text() == QLatin1String(text))
                continue;
            // The box's page first, then the box, as the user clicks them.
            if (auto* tabs = z->findChild<QTabWidget*>(); tabs && !box->isVisible()) {
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(box)) {
                        QTabBar* bar = tabs->tabBar();
                        LiveDisplay::Click(bar->mapToGlobal(bar->tabRect(i).center()));
                    }
                return {};
            }
            if (!box->hasFocus()) {
                LiveDisplay::Click(LiveDisplay::OnScreen(box).center());
                return {};
            }
            return {QStringLiteral("ctrl+a"), QString::fromLatin1(text)};
        }
        if (!bTyped) {
            bTyped = true;
            LiveDisplay::Click(LiveDisplay::OnScreen(z->cmdOK).center());
        }
        return {};
    });
    QTimer::singleShot(0, [&] {
        frmPageSetup* d = shownPageSetup();
        if (!d)
            return;
        LiveDisplay::ClickTab(d->tabPageSet->tabBar(), 1);
        failure = chooseZplPrinter(d);
        if (!failure.isEmpty()) {
            LiveDisplay::Click(centre(d->cmdCancel));
            return;
        }
        LiveDisplay::Settle(400);
        typeBefore = d->cboType->currentText();
        // Setup opens the printer's settings; the keys above type the stock and take OK.
        LiveDisplay::Click(centre(d->cmdSetup));
        if (!LiveDisplay::WaitFor([&] { return bTyped && QApplication::activeModalWidget() == d; }, 60000))
            failure = QStringLiteral("the printer's settings were not taken");
        LiveDisplay::Settle(400);
        LiveDisplay::ClickTab(d->tabPageSet->tabBar(), 0);
        typeAfter = d->cboType->currentText();
        spacing = d->lblInput[6]->text();
        // Down the middle of the preview: the label's bottom edge lies below the whole white page.
        const QImage preview = GrabWidget(d->picLayoutPreview);
        for (int y = 0; y < preview.height(); ++y) {
            const int grey = qGray(preview.pixel(preview.width() / 2, y));
            if (grey < 80)
                lowestDark = y;
            else if (grey > 250)
                lowestWhite = y;
        }
        LiveDisplay::Grab(d->frameGeometry()).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("thermal-4x6.png")));
        bDriven = true;
        LiveDisplay::Click(centre(d->cmdOk));
    });
    pageSetup->trigger();
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return frmPageSetup::Instance() == nullptr; }, 20000));
    keys.CloseAll();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(bDriven);
    EXPECT_TRUE(typeBefore.startsWith(QStringLiteral("2.625 x 1 in"))) << typeBefore.toStdString();
    EXPECT_TRUE(typeAfter.startsWith(QStringLiteral("4 x 6 in"))) << typeAfter.toStdString();
    EXPECT_TRUE(spacing.endsWith(QStringLiteral(" 0.0"))) << spacing.toStdString();
    EXPECT_GT(lowestDark, lowestWhite) << "the label's outline is cut off at the foot of the preview";
    const classLayout* layout = CurrentDocument::Layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetType(), QStringLiteral("4 x 6 in"));
    EXPECT_FLOAT_EQ(layout->GetLabelWidth(), 4.0f);
    EXPECT_FLOAT_EQ(layout->GetLabelHeight(), 6.0f);
}

// The status line follows the pointer: a button's hint on the button, and the window's or a
// frame's own hint again once the pointer is back on its open face.
TEST_F(PageSetupOnDisplay, TheStatusLineGivesTheHintOfWhatThePointerIsOver)
{
    const QString path = Folder() + QStringLiteral("/hints.lab");
    QAction* pageSetup = StartOnDemoLabel(path);
    ASSERT_NE(pageSetup, nullptr);
    QStringList seen;
    bool bDriven = false;
    QTimer::singleShot(0, [&] {
        frmPageSetup* d = shownPageSetup();
        if (!d)
            return;
        // A point on the open face of w, clear of its controls.
        const auto face = [](QWidget* w) {
            for (int y = 4; y < w->height() - 4; y += 3)
                for (int x = 4; x < w->width() - 4; x += 3)
                    if (!w->childAt(QPoint(x, y)) && QApplication::widgetAt(w->mapToGlobal(QPoint(x, y))) == w)
                        return w->mapToGlobal(QPoint(x, y));
            return QPoint(-1, -1);
        };
        const auto at = [&](QPoint p) {
            const QString before = d->pnlStsMsg->text();
            LiveDisplay::MoveTo(p);
            LiveDisplay::WaitFor([&] { return d->pnlStsMsg->text() != before; }, 3000);
            LiveDisplay::Settle(150);
            seen << d->pnlStsMsg->text();
        };
        at(centre(d->cmdOk));
        at(face(d));
        at(centre(d->cmdNew));
        at(face(d->fraLayout));
        LiveDisplay::Grab(d->frameGeometry()).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("page-setup-layout.png")));
        // The printer page: Cancel's hint, then the open face of the printer frame.
        LiveDisplay::ClickTab(d->tabPageSet->tabBar(), 1);
        LiveDisplay::Settle(300);
        at(centre(d->cmdCancel));
        at(face(d->fraPrinter));
        LiveDisplay::Grab(d->frameGeometry()).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("page-setup-printer.png")));
        at(centre(d->cmdCancel));
        bDriven = true;
        LiveDisplay::Click(centre(d->cmdCancel));
    });
    pageSetup->trigger();
    ASSERT_TRUE(bDriven);
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return frmPageSetup::Instance() == nullptr; }, 20000));
    EXPECT_EQ(seen.join(u'|'), QStringLiteral(" Click to accept the current page setup| Page Setup"
                                              "| Click to define a new layout based on the current layout"
                                              "| Specify layout family, type, and description"
                                              "| Click to dismiss the page setup without accepting any changes"
                                              "| Select printer"
                                              "| Click to dismiss the page setup without accepting any changes"));
}

// Lock Edits unchecked by a click: the question whether to make a new stock instead, answered by
// keys. Escape (Cancel) checks the box again and the values are read-only once more; No leaves
// them in boxes to type into.
TEST_F(PageSetupOnDisplay, UnlockingAndCancellingTheQuestionLocksTheValuesAgain)
{
    const QString path = Folder() + QStringLiteral("/unlock.lab");
    QAction* pageSetup = StartOnDemoLabel(path);
    ASSERT_NE(pageSetup, nullptr);
    QStringList questions;
    QString answer = QStringLiteral("Escape");
    struct State {
        bool checked = false, boxesShown = false, deleteEnabled = false;
        QString widthCaption;
    } cancelled, unlocked;
    bool bDriven = false;
    const auto state = [](frmPageSetup* d) {
        return State{d->chkLock->isChecked(), !d->txtInput[2]->isHidden(), d->cmdDelete->isEnabled(),
                     d->lblInput[2]->text()};
    };
    QTimer::singleShot(0, [&] {
        frmPageSetup* d = shownPageSetup();
        if (!d)
            return;
        LiveDisplay::Click(centre(d->chkLock));
        LiveDisplay::WaitFor([&] { return questions.size() == 1 && QApplication::activeModalWidget() == d; }, 20000);
        LiveDisplay::Settle(300);
        cancelled = state(d);
        LiveDisplay::Grab(d->frameGeometry()).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("unlock-cancelled.png")));
        answer = QStringLiteral("alt+n");
        LiveDisplay::Click(centre(d->chkLock));
        LiveDisplay::WaitFor([&] { return questions.size() == 2 && QApplication::activeModalWidget() == d; }, 20000);
        LiveDisplay::Settle(300);
        unlocked = state(d);
        bDriven = true;
        LiveDisplay::Click(centre(d->cmdCancel));
    });
    ModalKeys answers([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return QStringList{};
        questions << box->text();
        return QStringList{answer};
    });
    pageSetup->trigger();
    ASSERT_TRUE(bDriven);
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return frmPageSetup::Instance() == nullptr; }, 20000));
    ASSERT_EQ(questions.size(), 2);
    // The box shows the two line breaks as new lines.
    EXPECT_EQ(QString(questions[0]).remove(u'\r').toStdString(),
              "Warning: unlocking the layout allows permanent modifications to the current layout.\n\nWould you "
              "rather create a new layout based on the settings of the current one?");
    EXPECT_TRUE(cancelled.checked);
    EXPECT_FALSE(cancelled.boxesShown) << "Cancel: the values are read-only again";
    EXPECT_FALSE(cancelled.deleteEnabled);
    EXPECT_TRUE(cancelled.widthCaption.contains(QStringLiteral("2.625"))) << cancelled.widthCaption.toStdString();
    EXPECT_FALSE(unlocked.checked);
    EXPECT_TRUE(unlocked.boxesShown) << "No: the values can be typed";
    EXPECT_TRUE(unlocked.deleteEnabled);
}
