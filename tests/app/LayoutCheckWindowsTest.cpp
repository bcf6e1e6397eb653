// After Page Setup changed a layout, every open label window of the same stock is offered the
// new values; the status bar's layout and printer tips follow the window that becomes current.
#include "app/AppObjects.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/modVeltraneCommon.h"
#include "platform/ScriptedDialogService.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "print/modChooseLayout.h"
#include "tests/app/ProgramFixture.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {
struct Asked {
    QString sOne, sTwo;
    int16_t nMode;
    float fWidthTwo;
};

classLayout* layoutOf(frmChild* c) { return c->LocalObjects().g_Layout.get(); }
}

using LayoutCheckWindows = ProgramFixture;

TEST_F(LayoutCheckWindows, SameStockWithOtherValuesIsOfferedTheNewLayout)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QList<Asked> asked;
    int16_t answer = 1;
    modChooseLayout::SetChooser([&](const classLayout&, const QString& sOne, const classLayout& two,
                                    const QString& sTwo, int16_t nMode) {
        asked << Asked{sOne, sTwo, nMode, two.GetLabelWidth()};
        return answer;
    });
    {
        frmMain w;
        w.show();
        WindowServices::SetStatusBar(&w);
        frmChild* a = w.NewChildFrm(0, QStringLiteral("/tmp/a.lab"), false);
        frmChild* b = w.NewChildFrm(0, QStringLiteral("/tmp/b.lab"), false);
        frmChild* c = w.NewChildFrm(0, QStringLiteral("/tmp/c.lab"), false);
        ASSERT_TRUE(a && b && c);
        settle();
        for (frmChild* x : {a, b, c}) {
            layoutOf(x)->SetFamily(QStringLiteral("Address"));
            layoutOf(x)->SetType(QStringLiteral("30 a sheet"));
            layoutOf(x)->SetLabelWidth(2.625f);
        }
        layoutOf(c)->SetType(QStringLiteral("10 a sheet"));   // another stock: never asked

        classLayout changed;
        changed.CopyThisLayout(*layoutOf(a));
        changed.SetLabelWidth(2.5f);
        layoutOf(a)->CopyThisLayout(changed);   // a is the document Page Setup changed

        answer = 2;   // b keeps its own
        modVeltraneCommon::mdicom_CheckLayoutAll(changed);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].sOne, QStringLiteral("PageSetup Layout"));
        EXPECT_EQ(asked[0].sTwo, QStringLiteral("b.lab Layout"));
        EXPECT_EQ(asked[0].nMode, 2);
        EXPECT_FLOAT_EQ(asked[0].fWidthTwo, 2.625f);
        EXPECT_FLOAT_EQ(layoutOf(b)->GetLabelWidth(), 2.625f);

        answer = 1;   // b takes the new values; c is of another stock
        modVeltraneCommon::mdicom_CheckLayoutAll(changed);
        ASSERT_EQ(asked.size(), 2);
        EXPECT_FLOAT_EQ(layoutOf(b)->GetLabelWidth(), 2.5f);
        EXPECT_FLOAT_EQ(layoutOf(c)->GetLabelWidth(), 2.625f);
        modVeltraneCommon::mdicom_CheckLayoutAll(changed);
        EXPECT_EQ(asked.size(), 2) << "equal layouts are not asked about";

        // The tips describe the current window's stock and printer, as a switch to it shows them.
        w.MdiArea()->setActiveSubWindow(a);
        settle();
        w.MdiArea()->setActiveSubWindow(c);
        settle();
        EXPECT_EQ(w.PanelToolTip(modVeltraneCommon::kPanelLayout), QStringLiteral("Layout: Address : 10 a sheet"));
        const classPrinterMDI* p = c->LocalObjects().g_Printer.get();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(w.PanelToolTip(modVeltraneCommon::kPanelPrinter), QStringLiteral("Printer:  ") + p->sPrinterName());
        w.MdiArea()->setActiveSubWindow(b);
        settle();
        EXPECT_EQ(w.PanelToolTip(modVeltraneCommon::kPanelLayout), QStringLiteral("Layout: Address : 30 a sheet"));
        WindowServices::SetStatusBar(nullptr);
        for (frmChild* x : {a, b, c})
            x->close();
        settle();
    }
    modChooseLayout::SetChooser({});
}
