// File > Print and Print Preview on a label bound to QuickBooks: data read completely are
// fetched again only when the user says so, asked before the Print dialog; data not read
// completely are fetched again without a question. The qbxml-responder stands in for QuickBooks.

#include "app/StartMDI.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/modVeltraneCommon_menus.h"
#include "print/QuickBooksDemoLabel.h"
#include "data/basEDSnew_QuickBooks.h"
#include "data/classEDS.h"
#include "tests/print/ScriptedPrintWindows.h"
#include "print/PrintingSetup.h"
#include "tests/data/QuickBooksFixture.h"
#include "tests/data/ScriptedDataWindows.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {
class QuickBooksPrintCommands : public QuickBooksTest {
protected:
    std::unique_ptr<StartMDI::Session> start(const QString& lab)
    {
        static int n = 0;
        StartMDI::Options o;
        o.serverName = QStringLiteral("vtrn-qbprint-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
        o.handOffDelayMs = 0;
        o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        o.traceFolder = m_dir.path();
        return StartMDI::Main({QStringLiteral("-Q"), lab}, o);
    }
    int customerRequests() const { return LoggedRequests().count(QStringLiteral("<CustomerQueryRq ")); }
};

TEST_F(QuickBooksPrintCommands, PrintAndPreviewAskBeforeFetchingAgain)
{
    const QString lab = m_dir.filePath(QStringLiteral("customers.lab"));
    ASSERT_EQ(QuickBooksDemoLabel::Write(lab), QString());
    modQuickBooksUtils::SaveShowBgWarning(false);
    basEDSnew::SaveShowRefreshData(true);
    const auto settingsBack = qScopeGuard([] { modQuickBooksUtils::SaveShowBgWarning(true); });
    StartResponder();
    auto s = start(lab);
    ASSERT_TRUE(s && s->main);
    frmChild* c = s->main->ActiveChild();
    ASSERT_NE(c, nullptr);
    classEDS* eds = c->LocalObjects().g_EDS.get();
    ASSERT_TRUE(eds && eds->fnbIsQuickBook());
    PrintingSetup::SetPdfOutputFile(m_dir.filePath(QStringLiteral("customers.pdf")));

    // What happens, in order: the question and its answer, the Print dialog by its mode.
    QStringList steps;
    int answer = Vb::vbYes;
    int16_t command = 1;
    ScriptedQuickBooksWindows qbWindows;
    qbWindows.refetchQuestion = [&](IQBDataSource& e) {
        steps << (answer == Vb::vbYes ? QStringLiteral("question yes") : QStringLiteral("question no"));
        QBRefetchQuestion::Answer(e, answer == Vb::vbYes, false);
    };
    ScriptedPrintWindows printWindows;
    printWindows.printDialog = [&](int16_t nMode, bool, PrintRecordTotals*) {
        steps << (nMode == 3 ? QStringLiteral("preview dialog") : QStringLiteral("print dialog"));
        return command;
    };

    struct Row {
        const char* name;
        bool preview;
        int answer;
        int16_t command;   // 1 print, 2 cancel
        QStringList steps;
        int fetches;
    };
    const Row rows[] = {
        // Not read yet: no question, the job fetches.
        {"first print", false, Vb::vbYes, 1, {"print dialog"}, 1},
        {"print, yes", false, Vb::vbYes, 1, {"question yes", "print dialog"}, 1},
        {"print, no", false, Vb::vbNo, 1, {"question no", "print dialog"}, 0},
        // Asked before the dialog even when the dialog is then cancelled.
        {"print, yes, cancelled", false, Vb::vbYes, 2, {"question yes", "print dialog"}, 0},
        {"preview, no", true, Vb::vbNo, 2, {"question no", "preview dialog"}, 0},
        {"preview, yes", true, Vb::vbYes, 2, {"question yes", "preview dialog"}, 1},
    };
    for (const Row& r : rows) {
        steps.clear();
        answer = r.answer;
        command = r.command;
        const int before = customerRequests();
        if (r.preview)
            modVeltraneCommon::lc_FilePrintPreview_Click(*c);
        else
            modVeltraneCommon::lc_FilePrint_Click(*c, 1, -1, -1, -1);
        EXPECT_EQ(steps, r.steps) << r.name;
        EXPECT_EQ(customerRequests() - before, r.fetches) << r.name;
        // The label was read completely by the job or the preview, or stays so.
        EXPECT_TRUE(eds->bEDSFullyRead || r.command == 2) << r.name;
        eds->bEDSFullyRead = true;
    }
    // Not read completely: printing forgets the fetched tables and asks nothing.
    eds->bEDSFullyRead = false;
    steps.clear();
    command = 2;
    eds->SetQBTableFetched(QStringLiteral("Customer"), true);
    modVeltraneCommon::lc_FilePrint_Click(*c, 1, -1, -1, -1);
    EXPECT_EQ(steps, QStringList{QStringLiteral("print dialog")});
    EXPECT_FALSE(eds->QBTableFetched(QStringLiteral("Customer")));
}

}
