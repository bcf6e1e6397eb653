// File > Print on a label bound to QuickBooks whose customers were already fetched completely:
// the question whether to fetch them again comes first, on the real display; Yes (Enter) marks
// the data for a new fetch, then the Print dialog opens. The qbxml-responder stands in for
// QuickBooks.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "data/QBFetch.h"
#include "print/QuickBooksDemoLabel.h"
#include "data/basEDSnew_QuickBooks.h"
#include "data/classEDS.h"
#include "data/modQuickBooksUtils.h"
#include "data/ui/frmAskQBRefetchData.h"
#include "data/ui/frmDBEdit.h"
#include "tests/common/TestEnv.h"
#include "tests/gui/LiveSession.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The qbxml-responder stands in for QuickBooks; the program opens the QuickBooks demo label.
class QuickBooksRefetchOnDisplay : public LiveSession {
protected:
    void TearDown() override
    {
        if (responder.state() != QProcess::NotRunning) {
            qunsetenv("VELTRANE_QB_ENDPOINT");
            modQuickBooksUtils::SaveShowBgWarning(true);
            basEDSnew::SaveShowRefreshData(true);
            responder.kill();
            responder.waitForFinished(5000);
        }
        LiveSession::TearDown();
    }

    // Starts the responder on a socket of that name and opens the demo label written under
    // that name; whether the fetch-again question is shown.
    void OpenDemoLabel(const QString& name, bool bShowRefresh)
    {
        const QString socket = Folder() + u'/' + name + QStringLiteral(".sock");
        responder.start(QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/qbxml-responder"),
                        {QStringLiteral("--listen"), socket, QStringLiteral("--fixtures"),
                         QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/qbxml")});
        ASSERT_TRUE(responder.waitForReadyRead(10000));
        qputenv("VELTRANE_QB_ENDPOINT", socket.toUtf8());
        modQuickBooksUtils::SaveShowBgWarning(false);
        basEDSnew::SaveShowRefreshData(bShowRefresh);
        const QString lab = Folder() + u'/' + name + QStringLiteral(".lab");
        QFile::remove(lab);
        ASSERT_EQ(QuickBooksDemoLabel::Write(lab), QString());
        Start({lab});
        ASSERT_NE(Child(), nullptr);
    }

    QProcess responder;
};

QString shot(const QString& folder, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELTRANE_TEST_SHOTS");
    return (dir.isEmpty() ? folder : dir) + u'/' + name;
}

TEST_F(QuickBooksRefetchOnDisplay, FilePrintAsksBeforeThePrintDialog)
{
    OpenDemoLabel(QStringLiteral("QuickBooksRefetch"), true);
    if (HasFatalFailure())
        return;
    classEDS* eds = Child()->LocalObjects().g_EDS.get();
    ASSERT_TRUE(eds && eds->fnbIsQuickBook());
    // The customers fetched completely, as after a first print.
    bool multi = true, top10 = false;
    ASSERT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(*eds, 2, multi, top10));
    ASSERT_TRUE(eds->bEDSFullyRead);
    eds->bRefreshQBData = false;

    QStringList seen;
    QString question;
    QTimer poll;
    poll.setInterval(200);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isActiveWindow())
            return;
        const QString name = modal->objectName();
        if (!seen.isEmpty() && seen.last() == name)
            return;
        seen << name;
        if (name == QLatin1String("frmAskQBRefetchData")) {
            auto* dlg = static_cast<frmAskQBRefetchData*>(modal);
            question = dlg->lblQuestion->text();
            LiveDisplay::Settle(300);
            LiveDisplay::Grab(ScreenRect(dlg)).save(shot(Folder(), QStringLiteral("refetch-question.png")));
            LiveDisplay::Keys({QStringLiteral("Return")});   // Yes
        } else {
            LiveDisplay::Keys({QStringLiteral("Escape")});   // the Print dialog: Cancel
            poll.stop();
        }
    });
    poll.start();
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+p")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !poll.isActive() && !QApplication::activeModalWidget(); }, 60000))
        << seen.join(' ').toStdString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("frmAskQBRefetchData"), QStringLiteral("frmPrint1")}));
    EXPECT_EQ(question, g_objPtResource.Text("ID_FRMASKQBREFETCHDATA_String2"));
    // Yes: the next data access fetches the customers again.
    EXPECT_TRUE(eds->bRefreshQBData);
    EXPECT_FALSE(eds->bEDSFullyRead);
}

// The QuickBooks record grid (F9) opened and closed three times stands each time where it was
// left, as wide and as high as it was.
TEST_F(QuickBooksRefetchOnDisplay, TheGridReopensWhereItWasLeft)
{
    OpenDemoLabel(QStringLiteral("QuickBooksGrid"), false);
    if (HasFatalFailure())
        return;
    // Columns enough that the grid widens to show their headers when it first opens.
    classEDS* eds = Child()->LocalObjects().g_EDS.get();
    ASSERT_TRUE(eds);
    for (const char* c : {"CompanyName", "BillAddress_City", "BillAddress_PostalCode", "Phone", "Email", "Balance",
                          "TimeCreated", "TimeModified", "EditSequence", "Notes"})
        eds->AddASelectedField("Customer", QString::fromLatin1(c));
    QList<QRect> places;
    for (int round = 0; round < 3; ++round) {
        QRect place;
        QTimer poll;
        poll.setInterval(200);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* grid = qobject_cast<frmDBEdit*>(QApplication::activeModalWidget());
            if (!grid || !grid->isActiveWindow() || grid->Model()->RecordCount() == 0)
                return;
            poll.stop();
            // The cache of a QuickBooks source is only read.
            EXPECT_FALSE(grid->chkReadOnly->isEnabled());
            LiveDisplay::Settle(500);
            place = grid->frameGeometry();
            if (round == 0)
                LiveDisplay::Grab(ScreenRect(grid).adjusted(-4, -30, 4, 4)).save(shot(Folder(), QStringLiteral("qb-grid.png")));
            grid->close();
        });
        poll.start();
        Child()->picDraw->setFocus();
        LiveDisplay::Keys({QStringLiteral("F9")});
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !poll.isActive() && !QApplication::activeModalWidget(); }, 60000))
            << "round " << round;
        places << place;
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

// F9 on the QuickBooks label with the reminder switched on, the first fetch of the run: the
// reminder that QuickBooks is about to be asked shows before the fetch and again before the
// version probe (Enter closes each), then the record grid.
TEST_F(QuickBooksRefetchOnDisplay, F9ShowsTheReminderAtEachCall)
{
    OpenDemoLabel(QStringLiteral("QuickBooksReminder"), false);
    if (HasFatalFailure())
        return;
    modQuickBooksUtils::SaveShowBgWarning(true);
    modQuickBooksUtils::SetQBVersionSupported(QString());   // no version probed yet
    // The reminder's picture, which the build draws, in the program folder of the tests.
    const QString picture = QStringLiteral("/PtResource/img_QuickBooksShareWithVeltrane.jpg");
    QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane") + picture, TestEnv::ProgramFolder() + picture);
    QStringList seen;
    QTimer poll;
    poll.setInterval(200);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isActiveWindow() || !modal->isVisible())
            return;
        if (modal->objectName() == QLatin1String("frmQBInBgWarning")) {
            if (modal->property("vtSeen").toBool())
                return;
            modal->setProperty("vtSeen", true);
            seen << modal->objectName();
            LiveDisplay::Settle(300);
            LiveDisplay::Keys({QStringLiteral("Return")});
        } else if (auto* grid = qobject_cast<frmDBEdit*>(modal); grid && grid->Model()->RecordCount() > 0) {
            seen << modal->objectName();
            // The cache of a QuickBooks source is only read.
            EXPECT_FALSE(grid->chkReadOnly->isEnabled());
            EXPECT_TRUE(grid->chkReadOnly->isChecked());
            poll.stop();
            LiveDisplay::Settle(300);
            grid->close();
        }
    });
    poll.start();
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("F9")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !poll.isActive() && !QApplication::activeModalWidget(); }, 60000))
        << seen.join(u' ').toStdString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("frmQBInBgWarning"), QStringLiteral("frmQBInBgWarning"),
                                 QStringLiteral("frmDBEdit")}));
}

}
