// After Page Setup changed a layout, every open label window of the same stock is offered the
// new values; the status bar's layout and printer tips follow the window that becomes current.
#include "app/AppObjects.h"
#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/modVeltraneCommon.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "print/LayoutLibrary.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "tests/app/ProgramFixture.h"
#include "tests/print/ScriptedPrintWindows.h"
#include "tests/app/ScriptedAppServices.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QTemporaryDir>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {
// One recorded call of the layout question. The callback copies these values out because it gets
// its arguments by reference and the assertions run after it has returned.
struct Asked {
    QString sOne, sTwo;
    int16_t nMode;
    float fWidthTwo;
};

// The window keeps ownership; the pointer is good only while the window is open.
classLayout* layoutOf(frmChild* c) { return c->LocalObjects().g_Layout.get(); }
}

using LayoutCheckWindows = ProgramFixture;

// Runs the check three times against windows a, b and c: the first offer to b is declined, the
// second accepted, and the third finds nothing left to ask about.
TEST_F(LayoutCheckWindows, SameStockWithOtherValuesIsOfferedTheNewLayout)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QList<Asked> asked;
    // Captured by reference below, so assigning a new value between calls changes the reply
    // without installing the callback again.
    int16_t answer = 1;
    ScriptedPrintWindows windows;
    windows.chooseLayout = [&](const classLayout&, const QString& sOne, const classLayout& two, const QString& sTwo,
                               int16_t nMode) {
        asked << Asked{sOne, sTwo, nMode, two.GetLabelWidth()};
        return answer;
    };
    {
        // The inner block destroys the main window while the scripted services and the lists the
        // callback writes to still exist.
        frmMain w;
        w.show();
        // Routes status bar updates to w; the PanelToolTip() checks further down read what arrives
        // this way.
        WindowServices::StatusBarSlot().Install(&w);
        frmChild* a = w.NewChildFrm(0, QStringLiteral("/tmp/a.lab"), false);
        frmChild* b = w.NewChildFrm(0, QStringLiteral("/tmp/b.lab"), false);
        frmChild* c = w.NewChildFrm(0, QStringLiteral("/tmp/c.lab"), false);
        ASSERT_TRUE(a && b && c);
        settle();
        for (frmChild* x : {a, b, c}) {
            // Family and type together make the stock: c will differ from the others in type
            // alone, and that is enough to leave it out.
            layoutOf(x)->SetFamily(QStringLiteral("Address"));
            layoutOf(x)->SetType(QStringLiteral("30 a sheet"));
            layoutOf(x)->SetLabelWidth(2.625f);
        }
        layoutOf(c)->SetType(QStringLiteral("10 a sheet"));   // another stock: never asked

        classLayout changed;
        // Starting from a full copy keeps family and type equal to those of a and b, so the width,
        // 2.5 against 2.625, is the only difference.
        changed.CopyThisLayout(*layoutOf(a));
        changed.SetLabelWidth(2.5f);
        // With its old width a would differ from changed just as b does, and the count of one
        // question below would no longer single out b.
        layoutOf(a)->CopyThisLayout(changed);   // a is the document Page Setup changed

        // Declining leaves b at 2.625, so it still differs and the second call asks again, taking
        // the count from 1 to 2.
        answer = 2;   // b keeps its own
        modVeltraneCommon::mdicom_CheckLayoutAll(changed);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].sOne, QStringLiteral("PageSetup Layout"));
        EXPECT_EQ(asked[0].sTwo, QStringLiteral("Layout b.lab"));
        EXPECT_EQ(asked[0].nMode, 2);
        // The second layout handed to the question is the window's own, still 2.625 here, and not
        // the offered 2.5.
        EXPECT_FLOAT_EQ(asked[0].fWidthTwo, 2.625f);
        EXPECT_FLOAT_EQ(layoutOf(b)->GetLabelWidth(), 2.625f);

        answer = 1;   // b takes the new values; c is of another stock
        modVeltraneCommon::mdicom_CheckLayoutAll(changed);
        ASSERT_EQ(asked.size(), 2);
        EXPECT_FLOAT_EQ(layoutOf(b)->GetLabelWidth(), 2.5f);
        EXPECT_FLOAT_EQ(layoutOf(c)->GetLabelWidth(), 2.625f);
        // By now a and b both hold 2.5 and c is of another stock, so the count must stay at 2.
        modVeltraneCommon::mdicom_CheckLayoutAll(changed);
        EXPECT_EQ(asked.size(), 2) << "equal layouts are not asked about";

        // The tips describe the current window's stock and printer, as a switch to it shows them.
        w.MdiArea()->setActiveSubWindow(a);
        // c was made last and may already be current; going to a first makes the later activation
        // of c a real change. The queued events have to run before the tips are read.
        settle();
        w.MdiArea()->setActiveSubWindow(c);
        settle();
        EXPECT_EQ(w.PanelToolTip(modVeltraneCommon::kPanelLayout), QStringLiteral("Layout: Address : 10 a sheet"));
        const classPrinterMDI* p = c->LocalObjects().g_Printer.get();
        ASSERT_NE(p, nullptr);
        // The expected name comes from the window's own printer object, so the check does not
        // depend on which printer the machine offers.
        EXPECT_EQ(w.PanelToolTip(modVeltraneCommon::kPanelPrinter), QStringLiteral("Printer:  ") + p->sPrinterName());
        w.MdiArea()->setActiveSubWindow(b);
        settle();
        EXPECT_EQ(w.PanelToolTip(modVeltraneCommon::kPanelLayout), QStringLiteral("Layout: Address : 30 a sheet"));
        for (frmChild* x : {a, b, c})
            x->close();
        settle();
    }
}

namespace {
// The label stock library of the data folder with the default stock, while the test runs.
struct DefaultStockLibrary {
    QString path = LayoutLibrary::DefaultPath();
    DefaultStockLibrary()
    {
        // Clears a library left by an earlier run, so that the only stock saved here is the one
        // below.
        QFile::remove(path);
        LayoutLibrary::Create(path);
        LayoutLibrary lib;
        lib.Open(path);
        classLayout stock;
        stock.SetFamily(QStringLiteral("Cards (Letter)"));
        stock.SetType(QStringLiteral("5389"));
        stock.SetDesc(QStringLiteral("6 x 4 in postcards, 2 a sheet"));
        // One across and two down give the 2 a sheet of the description; the test reads both
        // numbers back from the new label.
        stock.SetNumAcross(1);
        stock.SetNumDown(2);
        stock.SetLabelWidth(6.0f);
        stock.SetLabelHeight(4.0f);
        lib.Save(stock, LayoutLibrary::kSeedLCID);
        lib.Close();
    }
    ~DefaultStockLibrary() { QFile::remove(path); }
};
}

// The program as start-up makes it: File > New gives a label of the user's default stock, and a
// label file read whose objects lie outside its label warns of them (the document window is told
// of the layout it read), the hourglass showing while the file is read.
TEST(LayoutOnStartUp, NewLabelTakesTheDefaultStockAndAReadLayoutReachesItsWindow)
{
    // Declared first and so destroyed last: the library file is removed only after the program
    // objects are gone.
    DefaultStockLibrary library;
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.lab"));
    // The label is 2.0 by 1.0 and the rectangle starts at 3.0, so it lies wholly outside and
    // opening the file must warn.
    ASSERT_EQ(DemoLabel::WriteLabel(outside, 2.0f, 1.0f,
                                    [](classAtomCol& bucket) {
                                        auto a = std::make_shared<classAtom>();
                                        a->AtomSetUp(AtomKind::Rectangle, 3.0f, 0.2f, 3.5f, 0.6f, false);
                                        bucket.AddAtom(a);
                                    }),
              QString());
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    ScriptedAppServices app;
    app.welcome = [](bool&, QStringList&) { return -1; };
    StartMDI::Options o;
    // The process id keeps two test processes running at once from sharing a server name.
    o.serverName = QStringLiteral("vtrn-test-layout-%1").arg(QCoreApplication::applicationPid());
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    auto s = StartMDI::Main({QStringLiteral("-nosplash")}, o);
    ASSERT_EQ(s->course, StartMDI::Course::Running);
    ASSERT_NE(s->boss, nullptr);
    ScriptedCoreDialogs core;
    QStringList warnings;
    QList<Qt::CursorShape> pointers;
    core.msgBaux = [&](const MsgBauxRequest& r) {
        // Keeps the text before the first full stop. Without one, indexOf() gives -1 and left(-1)
        // returns the whole message.
        warnings << r.sMsg.left(r.sMsg.indexOf(u'.'));
        // Qt returns null when no override cursor is set, which is recorded as the plain arrow.
        const QCursor* c = QApplication::overrideCursor();
        pointers << (c ? c->shape() : Qt::ArrowCursor);
        return MsgBauxResult{1, false};
    };

    ASSERT_GT(s->boss->FileNewCreateBlank(), 0);
    const classLayout* made = CurrentDocument::Layout();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFamily(), QStringLiteral("Cards (Letter)"));
    EXPECT_EQ(made->GetType(), QStringLiteral("5389"));
    EXPECT_EQ(made->GetNumAcross(), 1);
    EXPECT_EQ(made->GetNumDown(), 2);
    EXPECT_FLOAT_EQ(made->GetLabelWidth(), 6.0f);
    EXPECT_FLOAT_EQ(made->GetLabelHeight(), 4.0f);
    // The list is still empty here, so whatever it holds after FileOpen() came from reading the
    // file.
    EXPECT_TRUE(warnings.isEmpty());

    ASSERT_GT(s->boss->FileOpen(outside, false), 0);
    // Comparing whole lists also fails the test if the warning is shown twice.
    EXPECT_EQ(warnings, QStringList{QStringLiteral(
                            "WARNING: One or more objects lie outside the edges of the current label's boundary")});
    EXPECT_EQ(pointers, QList<Qt::CursorShape>{Qt::WaitCursor}) << "the hourglass while the file is read";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back once it is open";
    // The locals declared after s would otherwise be destroyed before it; resetting here ends the
    // program while the message callback and its lists are still alive.
    s.reset();
}
