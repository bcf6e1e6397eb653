// A label keeps the printer it was saved with: saved untouched with each kind of printer (an
// office CUPS queue, the queue "PDF", the thermal printers, each also as the default printer a new
// label takes), it opens with that printer, unchanged, and closes without the save question. A
// printer that is really missing is replaced by one the user picks, and that is a change.

#include "PrintTestSupport.h"
#include "ScriptedPrinterServices.h"

#include "app/AppObjects.h"
#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/ProgramObjects.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Vb.h"
#include "print/IPrinterCatalogue.h"
#include "print/classPrinterMDI.h"
#include "printers/classPBoss.h"
#include "tests/common/TestEnv.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DocumentPrinter : ::testing::Test {
    QTemporaryDir dir;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    std::unique_ptr<StartMDI::Session> session;
    QString office, raw;

    void SetUp() override
    {
        REQUIRE_TEST_CUPS();
        // An office queue with its own driver, and a raw queue, which stands for the thermal printers.
        office = QStringLiteral("vt_docprinter_%1").arg(QCoreApplication::applicationPid());
        raw = office + QStringLiteral("_raw");
        ASSERT_EQ(TestCups::LpAdmin({QStringLiteral("-p"), office, QStringLiteral("-v"), QStringLiteral("lpd://127.0.0.1:9/q"),
                                     QStringLiteral("-E"), QStringLiteral("-P"),
                                     QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd")}),
                  QString());
        ASSERT_EQ(TestCups::LpAdmin({QStringLiteral("-p"), raw, QStringLiteral("-v"), QStringLiteral("socket://127.0.0.1:9"),
                                     QStringLiteral("-E"), QStringLiteral("-m"), QStringLiteral("raw")}),
                  QString());
    }
    void TearDown() override
    {
        if (session)
            for (frmChild* c : windows()) {
                c->SetIgnoreDirty(true);
                c->close();
            }
        session.reset();
        if (!office.isEmpty()) {
            TestCups::LpAdmin({QStringLiteral("-x"), office});
            TestCups::LpAdmin({QStringLiteral("-x"), raw});
        }
    }
    void Start()
    {
        StartMDI::Options o;
        o.serverName = QStringLiteral("vtrn-docprinter-%1").arg(QCoreApplication::applicationPid());
        o.handOffDelayMs = 0;
        o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        o.traceFolder = dir.path();
        session = StartMDI::Main({QStringLiteral("-Q")}, o);
        ASSERT_TRUE(session && session->main);
    }
    QList<frmChild*> windows() const
    {
        QList<frmChild*> list;
        for (QMdiSubWindow* w : session->main->MdiArea()->subWindowList())
            if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
                list << c;
        return list;
    }
    static classPrinterMDI* printerOf(frmChild* c) { return c ? c->LocalObjects().g_Printer.get() : nullptr; }
    static QString nameAndPort(const classPrinterMDI* p)
    {
        return p ? p->sPrinterName() + u'|' + p->sPrinterLoc() : QStringLiteral("no printer");
    }
    // The printer a label file names, as sqlite3 reads its PrintInfo row.
    static QString savedPrinter(const QString& lab)
    {
        return TestEnv::SqliteRows(lab, QStringLiteral("SELECT PrinterName || '|' || PrinterLoc FROM PrintInfo"))
            .value(0)
            .remove(u'\'');
    }
};

TEST_F(DocumentPrinter, AnUntouchedLabelOpensWithItsPrinterUnchanged)
{
    struct Row {
        const char* what;
        QByteArray lpdest;    // the user's default queue: the printer a new label takes
        QString name, port;   // empty: the new label's own printer, else the one Page Setup chose
        QString expected;
    };
    const QString officePort = QStringLiteral("lpd://127.0.0.1:9/q");
    const Row rows[] = {
        {"office queue as the default", office.toUtf8(), {}, {}, office + u'|' + officePort},
        {"thermal printer as the default (a raw default queue)", raw.toUtf8(), {}, {}, QStringLiteral("EPL2 Printer|LPT1:")},
        {"office queue chosen", raw.toUtf8(), office, officePort, office + u'|' + officePort},
        {"PDF chosen", office.toUtf8(), QStringLiteral("PDF"), QStringLiteral("PDF:"), QStringLiteral("PDF|PDF:")},
        {"EPL2 chosen", office.toUtf8(), QStringLiteral("EPL2 Printer"), QStringLiteral("LPT1:"), QStringLiteral("EPL2 Printer|LPT1:")},
        {"ZPL chosen", office.toUtf8(), QStringLiteral("ZPLII Printer"), QStringLiteral("LPT1:"), QStringLiteral("ZPLII Printer|LPT1:")},
        {"KRX chosen", office.toUtf8(), QStringLiteral("KRX Printer"), QStringLiteral("LPT1:"), QStringLiteral("KRX Printer|LPT1:")},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TestEnv::ScopedEnv lpdest("LPDEST", r.lpdest);
        TestEnv::ScopedEnv printerEnv("PRINTER", QByteArray());
        Start();
        classBoss* boss = ProgramObjects::Boss();
        ASSERT_NE(boss->FileNewCreateBlank(), -1);
        frmChild* c = session->main->ActiveChild();
        classPrinterMDI* p = printerOf(c);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(c->AmIDirty()) << "a new label";
        if (!r.name.isEmpty()) {
            p->Setup(r.name, r.port);
            p->SavedOK();
        }
        ASSERT_EQ(nameAndPort(p), r.expected);
        const QString file = dir.filePath(QStringLiteral("printer%1.lab").arg(n++));
        dialogs.Push(ScriptedDialogService::File(file));
        ASSERT_TRUE(boss->FileSave(c, true));
        EXPECT_EQ(savedPrinter(file), r.expected);
        ASSERT_TRUE(boss->FileClose(c));

        dialogs.Clear();
        ASSERT_GT(boss->FileOpen(file, true), 0);
        frmChild* d = session->main->ActiveChild();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(nameAndPort(printerOf(d)), r.expected);
        EXPECT_FALSE(printerOf(d)->IsDirty());
        EXPECT_FALSE(d->AmIDirty());
        EXPECT_TRUE(boss->FileClose(d));
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.Questions().isEmpty()) << dialogs.LastQuestion().text.toStdString();
        EXPECT_TRUE(windows().isEmpty());
        session.reset();
    }
}

// A label whose printer is gone: the user picks another, and the label counts as changed, so the
// choice is saved or dropped knowingly.
TEST_F(DocumentPrinter, AMissingPrinterIsPickedByTheUserAndChangesTheLabel)
{
    TestEnv::ScopedEnv lpdest("LPDEST", office.toUtf8());
    Start();
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss->FileNewCreateBlank(), -1);
    frmChild* c = session->main->ActiveChild();
    const QString file = dir.filePath(QStringLiteral("gone.lab"));
    dialogs.Push(ScriptedDialogService::File(file));
    ASSERT_TRUE(boss->FileSave(c, true));
    ASSERT_TRUE(boss->FileClose(c));
    ASSERT_EQ(TestCups::LpAdmin({QStringLiteral("-x"), office}), QString());

    QStringList asked;
    ScriptedPrinterServices printers;
    printers.picker = [&](QString& name, QString& port) {
        asked << name + u'|' + port;
        name = QStringLiteral("ZPLII Printer");
        port = QStringLiteral("LPT1:");
    };
    ASSERT_GT(boss->FileOpen(file, true), 0);
    frmChild* d = session->main->ActiveChild();
    EXPECT_EQ(asked, QStringList{office + QStringLiteral("|lpd://127.0.0.1:9/q")});
    EXPECT_EQ(nameAndPort(printerOf(d)), QStringLiteral("ZPLII Printer|LPT1:"));
    EXPECT_TRUE(d->AmIDirty());
    dialogs.Clear();
    dialogs.PushResult(Vb::vbCancel);
    EXPECT_FALSE(boss->FileClose(d));
    ASSERT_EQ(dialogs.Questions().size(), 1);
    EXPECT_TRUE(dialogs.LastQuestion().text.startsWith(QStringLiteral("The label file needs to be saved.")));
}

}
