// The thermal-printer windows, offscreen and found by objectName: the serial
// port settings dialog, the manager with its add/modify wizard, and the
// generic text-only mapping dialog.
#include "PrintTestSupport.h"
#include "ScriptedPrinterServices.h"

#include "platform/IniFile.h"
#include "platform/ScriptedDialogService.h"
#include "printers/CommCfg_Bas.h"
#include "platform/CupsQueues.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"
#include "printers/ui/frmCommCfg.h"
#include "printers/ui/frmGenMap.h"
#include "printers/ui/frmNWPmgr.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The waits not yet met; a test's end drops them, so a wait left over (the window never came)
// cannot act on a later test's window.
QObject& pendingWaits()
{
    // Holds the timers of WhenShown as children. They cannot be children of the window they wait
    // for, because that window does not exist yet when the wait is set up.
    static QObject o;
    return o;
}

void dropPendingWaits()
{
    // findChildren returns a list of its own, so deleting the timers while walking it is fine.
    // Deleting a timer stops it and drops its connection, and with that the stored action. It also
    // cancels a deleteLater still pending on a timer that has already fired.
    for (QTimer* t : pendingWaits().findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        delete t;
}

// Runs `act` on the modal window of that objectName once it is shown.
void WhenShown(const QString& name, std::function<void(QWidget*)> act)
{
    // The callers open their windows with calls that block until the window closes, so the wait
    // must be set up before such a call. The timer then fires inside the window's own event loop
    // and drives the window from there.
    auto* timer = new QTimer(&pendingWaits());
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, name, act, started] {
        QWidget* w = QApplication::activeModalWidget();
        // After 20 seconds the wait gives up, and without a window of that name the action is
        // skipped silently. A test therefore has to check something the action recorded, or an
        // effect it had, to notice that it never ran.
        if ((w && w->objectName() == name && w->isVisible()) || started->elapsed() > 20000) {
            // The timer stops before the action runs, because the action may click a button that
            // opens another modal window. That window's event loop would otherwise fire this timer
            // again and start the action a second time. It is released with deleteLater since its
            // own signal is still being delivered.
            timer->stop();
            timer->deleteLater();
            if (w && w->objectName() == name)
                act(w);
        }
    });
    timer->start(10);
}

// Looks through the whole widget tree for the object name and the type together, so a widget with
// the right name but another class counts as missing. A miss is recorded as a failure without
// ending the test, and null is returned.
template <class T>
T* Child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// click() runs the button's handler before it returns and does nothing on a disabled button. If
// the handler opens a modal window, the call comes back after that window has closed, so the wait
// for the window has to be set up first.
void Click(QWidget* w, const char* name) { Child<QPushButton>(w, name)->click(); }

// The items of the wizard's drop-down list.
QStringList ChoiceTexts(QWidget* w)
{
    QStringList out;
    auto* c = Child<QComboBox>(w, "cboChoice");
    // Child may return null after recording its failure; the list then stays empty.
    for (int i = 0; c && i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// From the wizard's welcome page to its spooled-port page for a local printer: the language at
// nLanguage in its list, the name typed, Local, Spooled.
void ToLocalSpooledPorts(QWidget* w, const QString& sName, int nLanguage = 0)
{
    // The pages share their controls: cboChoice holds the languages here and the ports at the end,
    // and optFirst means local on one page and spooled on the next. Each value must therefore be
    // set after the click that brings up its page and before the click that leaves it.
    Click(w, "cmdNext");                                          // -> language
    Child<QComboBox>(w, "cboChoice")->setCurrentIndex(nLanguage);
    Click(w, "cmdNext");                                          // -> name
    Child<QLineEdit>(w, "txtName")->setText(sName);
    Click(w, "cmdNext");                                          // -> attachment
    Child<QRadioButton>(w, "optFirst")->setChecked(true);          // local
    Click(w, "cmdNext");                                          // -> connection
    Child<QRadioButton>(w, "optFirst")->setChecked(true);          // spooled
    Click(w, "cmdNext");                                          // -> spooled port
}

// The order of the members matters, since they are destroyed in reverse. The scope that holds the
// address of dialogs goes before dialogs itself, and boss, which is given the address of bag, goes
// before bag. The temporary home outlives them.
struct ThermalWindows : ::testing::Test {
    TempHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    classNWPPBagList bag;
    std::unique_ptr<classPBoss> boss;
    void SetUp() override
    {
        // Points the queue lookup at port 1 of the local host before boss is created, so a test
        // starts without the queues of the machine it runs on. GenericMappingDialogMovesPrinters
        // relies on this for its first check.
        CupsQueues::SetServer(QStringLiteral("127.0.0.1:1"));
        boss = std::make_unique<classPBoss>();
        boss->SetBag(&bag);
        ThermalPrinterWindows::Install(*boss);
    }
    void TearDown() override
    {
        // The test body has returned by now, and many waiting actions hold references to its local
        // variables. They have to go before anything runs an event loop again.
        dropPendingWaits();
        boss.reset();
    }
    // The printer list file inside the temporary home. The tests read it to see what the windows
    // stored, and one writes it to set up a full list.
    QString ListFile() const { return home.Path("NWP_LIST.INI"); }
};

TEST_F(ThermalWindows, SerialSettingsDialogParsesAndBuildsTheString)
{
    struct Case {
        const char* in;
        int16_t flow;
        const char* baud;
        const char* data;
        const char* parity;
        const char* stop;
        const char* flowText;
        const char* out;
        int16_t outFlow;
    };
    // An unknown part falls back to its own default while the others are kept: "4800,O,8,1" shows
    // 9600 but keeps Odd, and comes back as "9600,O,8,1". A lower-case parity letter is accepted
    // and returned in upper case. The flow values 0 to 3 stand for None, Xon/Xoff, RTS/CTS and
    // both; 9 is unknown and becomes 1.
    const Case cases[] = {
        {"9600,N,8,1", 1, "9600", "8", "None", "1", "Xon/Xoff", "9600,N,8,1", 1},
        {"19200,e,7,2", 2, "19200", "7", "Even", "2", "RTS/CTS (hardware)", "19200,E,7,2", 2},
        {"9600,N,8,1.5", 0, "9600", "8", "None", "1.5", "None", "9600,N,8,1.5", 0},
        {"4800,O,8,1", 3, "9600", "8", "Odd", "1", "Both RTS and Xon/Xoff", "9600,O,8,1", 3},
        {"", 9, "9600", "8", "None", "1", "Xon/Xoff", "9600,N,8,1", 1},
        {"115200,S,x,1", 0, "9600", "8", "None", "1", "None", "9600,N,8,1", 0},
    };
    for (const Case& c : cases) {
        QStringList seen;
        WhenShown("frmCommCfg", [&](QWidget* w) {
            for (const char* n : {"cboBaud", "cboData", "cboParity", "cboStop", "cboFlow"})
                seen << Child<QComboBox>(w, n)->currentText();
            Click(w, "cmdOK");
        });
        QString s = QString::fromLatin1(c.in);
        int16_t flow = c.flow;
        // The string and the flow value are both input and output. The call blocks until the
        // action above has pressed OK, and returns true because the settings were accepted.
        EXPECT_TRUE(CommCfg_Bas::ShowCommCfg("EPL2 Printer", "COM1:", s, flow)) << c.in;
        EXPECT_EQ(seen, QStringList({c.baud, c.data, c.parity, c.stop, c.flowText})) << c.in;
        EXPECT_EQ(s, QString::fromLatin1(c.out)) << c.in;
        EXPECT_EQ(flow, c.outFlow) << c.in;
    }
}

TEST_F(ThermalWindows, SerialSettingsDefaultsCancelAndTitle)
{
    QString title, status;
    QStringList seen;
    WhenShown("frmCommCfg", [&](QWidget* w) {
        title = w->windowTitle();
        Click(w, "cmdDefaults");
        for (const char* n : {"cboBaud", "cboData", "cboParity", "cboStop", "cboFlow"})
            seen << Child<QComboBox>(w, n)->currentText();
        // The status line follows the mouse. Sending the Enter event straight to the button brings
        // up its hint without a real pointer, which the offscreen run does not have.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Child<QPushButton>(w, "cmdOK"), &enter);
        status = Child<QLabel>(w, "pnlStatus")->text();
        Click(w, "cmdCancel");
    });
    QString s = "19200,E,7,2";
    int16_t flow = 2;
    EXPECT_FALSE(CommCfg_Bas::ShowCommCfg("EPL2 Printer", "LPT1:", s, flow));
    EXPECT_EQ(title, "'EPL2 Printer' on 'LPT1:' Properties");
    EXPECT_EQ(seen, QStringList({"9600", "8", "None", "1", "Xon/Xoff"}));
    EXPECT_EQ(status, " Accept the changes and exit.");
    // Defaults had already changed the boxes to 9600,N,8,1 when Cancel was pressed, so the
    // unchanged values show that the boxes are copied back on acceptance and not while they are
    // edited.
    EXPECT_EQ(s, "19200,E,7,2");
    EXPECT_EQ(flow, 2);

    // The close box cancels as well.
    WhenShown("frmCommCfg", [](QWidget* w) {
        // A choice is made before closing, so that the flow still being 2 afterwards shows the
        // edit was dropped.
        Child<QComboBox>(w, "cboFlow")->setCurrentIndex(0);
        w->close();
    });
    EXPECT_FALSE(CommCfg_Bas::ShowCommCfg("EPL2 Printer", "LPT1:", s, flow));
    EXPECT_EQ(flow, 2);
}

TEST_F(ThermalWindows, ManagerAddsThroughTheWizardModifiesAndDeletes)
{
    // In the empty home this yields three printers, EPL2, ZPLII and KRX in that order, numbered 0
    // to 2. The rows and the NWP_3 entry checked below build on that.
    NWP_Ini_Bas::NWPini_Startup(bag);
    QStringList rows;
    auto rowsOf = [](QWidget* m) {
        QStringList r;
        auto* l = Child<QListWidget>(m, "lstPrinters");
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    };
    WhenShown("frmNWPmgr", [&](QWidget* m) {
        EXPECT_FALSE(Child<QPushButton>(m, "cmdDelete")->isEnabled());
        EXPECT_EQ(m->windowTitle(), "Thermal Printers");
        // Set up inside the manager's action and before cmdAdd is clicked, because that click
        // returns only when the wizard has closed. While the manager is still the active window,
        // this wait sees another object name and keeps polling.
        WhenShown("frmNWP_Add", [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Add Thermal Printer Wizard");
            EXPECT_FALSE(Child<QPushButton>(w, "cmdBack")->isEnabled());
            // The caption above the field of a page, empty when hidden.
            const auto caption = [&] {
                auto* l = Child<QLabel>(w, "lblCaption");
                return l->isVisibleTo(w) ? l->text() : QString();
            };
            EXPECT_EQ(caption(), "");
            Click(w, "cmdNext");                                          // -> language
            EXPECT_EQ(caption(), "Language:");
            Child<QComboBox>(w, "cboChoice")->setCurrentIndex(1);          // EPL2
            Click(w, "cmdNext");                                          // -> name
            EXPECT_EQ(caption(), "Name:");
            // Differs from the existing "EPL2 Printer" in case alone, so the refusal shows that
            // names are compared without regard to case. The wizard stays on the name page, and
            // the next name goes into the same field.
            Child<QLineEdit>(w, "txtName")->setText("epl2 printer");
            Click(w, "cmdNext");                                          // taken: stays
            EXPECT_EQ(dialogs.LastQuestion().text,
                      "There is a printer already defined with this name.  You must specify a unique name.");
            // The blanks around the name are dropped: the review page and the list file both show
            // "Shipping".
            Child<QLineEdit>(w, "txtName")->setText("  Shipping ");
            Click(w, "cmdNext");                                          // -> attachment
            Child<QRadioButton>(w, "optFirst")->setChecked(true);          // local
            Click(w, "cmdNext");                                          // -> connection
            Child<QRadioButton>(w, "optSecond")->setChecked(true);         // direct
            Click(w, "cmdNext");                                          // -> direct port
            EXPECT_EQ(caption(), "");
            auto* ports = Child<QComboBox>(w, "cboChoice");
            ports->setCurrentIndex(ports->findText("FILE: "));
            Click(w, "cmdNext");                                          // -> review
            EXPECT_EQ(Child<QPushButton>(w, "cmdNext")->text(), "&Finish");
            EXPECT_TRUE(Child<QLabel>(w, "lblInstruct")->text().contains("Printer Name : 'Shipping'"));
            // Lets the pending layout work finish; before that the label may still have the height
            // of the previous page. The check then compares its height with what the wrapped text
            // needs at the current width.
            QCoreApplication::processEvents();
            auto* review = Child<QLabel>(w, "lblInstruct");
            EXPECT_GE(review->height(), review->heightForWidth(review->width())) << "the review text is cut";
            // Going back must turn Finish into Next again and keep the chosen port. The first Next
            // after this returns to the review, the second one finishes, and the new row still
            // ends in FILE:.
            Click(w, "cmdBack");                                          // back to the direct port
            EXPECT_EQ(Child<QPushButton>(w, "cmdNext")->text(), "&Next  >");
            Click(w, "cmdNext");
            Click(w, "cmdNext");                                          // Finish
        });
        Click(m, "cmdAdd");
        rows = rowsOf(m);
        // delete the first printer, answering Yes
        auto* list = Child<QListWidget>(m, "lstPrinters");
        list->setCurrentRow(0);
        list->currentItem()->setSelected(true);
        // Selecting a row from code does not send itemClicked, which a mouse click would. The
        // signal is sent by hand so that the manager reacts as it does to a user, and Delete
        // becomes enabled.
        emit list->itemClicked(list->currentItem());
        EXPECT_TRUE(Child<QPushButton>(m, "cmdDelete")->isEnabled());
        // The answer has to be queued before the click, since the question is asked and answered
        // while the click is being handled.
        dialogs.PushResult(Vb::vbYes);
        Click(m, "cmdDelete");
        // Appends to the rows read before the deletion, so the final comparison covers four rows
        // and then the three that remain.
        rows << rowsOf(m);
        Click(m, "cmdClose");
    });
    boss->SetupNWP();
    EXPECT_EQ(rows, QStringList({"EPL2 Printer  LPT1:", "ZPLII Printer  LPT1:", "KRX Printer  LPT1:", "Shipping  FILE:",
                                 "ZPLII Printer  LPT1:", "KRX Printer  LPT1:", "Shipping  FILE:"}));
    // Deleting does not renumber the others: Shipping keeps number 3, NWP_0 is gone and the count
    // drops from 4 to 3. The count is therefore not the highest number plus one.
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_3", "", ListFile()), "Shipping");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_3", "PLang", "", ListFile()), "2");
    EXPECT_EQ(pbaglist_BAS::pbag_Get_NWPDest(bag, 2, "Shipping"), 3) << "FILE: on a direct connection";
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_0", "", ListFile()), "");
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_", "NWP_Count", "", ListFile()), "3");
}

// The wizard's spooled ports: a raw queue on a USB printer or a serial line is a local one, a
// raw queue on a network socket a network one; each list holds its own.
TEST_F(ThermalWindows, WizardListsLocalAndNetworkSpooledQueuesApart)
{
    REQUIRE_TEST_CUPS();
    const QString stem = QStringLiteral("vt_spool_%1").arg(QCoreApplication::applicationPid());
    const QString usb = QStringLiteral("usb://Zebra/LP2844?serial=42A");
    const QString serial = QStringLiteral("serial:/dev/ttyS0?baud=9600");
    // The port list holds one entry per device URI: a URI no other test's queue shares.
    const QString net = QStringLiteral("socket://127.0.0.1:%1").arg(20000 + QCoreApplication::applicationPid() % 30000);
    // A failed ASSERT returns from the test at once, so the queues are removed by a destructor. A
    // name is added after its queue was created, which means a failure halfway removes just the
    // queues made so far.
    struct Remove {
        QStringList q;
        ~Remove()
        {
            for (const QString& n : q)
                TestCups::LpAdmin({QStringLiteral("-x"), n});
        }
    } remove;
    for (const auto& [suffix, uri] : {std::pair{"_usb", usb}, {"_serial", serial}, {"_net", net}}) {
        const QString name = stem + QLatin1String(suffix);
        ASSERT_EQ(TestCups::LpAdmin({"-p", name, "-v", uri, "-E", "-m", "raw"}), "") << name.toStdString();
        remove.q << name;
    }
    NWP_Ini_Bas::NWPini_Startup(bag);
    boss->InitAvailPtrs();
    QStringList local, network;
    WhenShown("frmNWPmgr", [&](QWidget* m) {
        WhenShown("frmNWP_Add", [&](QWidget* w) {
            ToLocalSpooledPorts(w, "Spooled", 1);
            local = ChoiceTexts(w);
            auto* caption = Child<QLabel>(w, "lblCaption");
            EXPECT_TRUE(caption->isVisibleTo(w));
            EXPECT_EQ(caption->text(), "Port:");
            EXPECT_TRUE(Child<QPushButton>(w, "cmdNext")->isEnabled());
            // Two steps back lead from the spooled ports to the attachment page. With Network
            // chosen, a single Next already shows the port list, as there is no connection page on
            // this path.
            Click(w, "cmdBack");                                          // connection
            Click(w, "cmdBack");                                          // attachment
            Child<QRadioButton>(w, "optSecond")->setChecked(true);         // network
            Click(w, "cmdNext");
            network = ChoiceTexts(w);
            Click(w, "cmdCancel");
        });
        Click(m, "cmdAdd");
        Click(m, "cmdClose");
    });
    boss->SetupNWP();
    // Other tests' queues on the same scheduler may stand in the lists too: this test's own.
    QStringList own = local.filter(stem);
    // The order of the queues in the list is not part of the check. After sorting, the "serial:"
    // entry comes before the "usb:" one; each entry is the device URI, a blank and the queue name.
    own.sort();
    EXPECT_EQ(own, QStringList({serial + " " + stem + "_serial", usb + " " + stem + "_usb"})) << local.join('|').toStdString();
    EXPECT_TRUE(network.contains(net + " " + stem + "_net")) << network.join('|').toStdString();
    EXPECT_FALSE(network.contains(usb + " " + stem + "_usb")) << network.join('|').toStdString();
    EXPECT_FALSE(network.contains(serial + " " + stem + "_serial"));
}

// A raw queue added to the scheduler while the wizard is open is on its spooled-port page the
// next time the page shows, as Page Setup lists it: the queues are read when the list is shown.
TEST_F(ThermalWindows, WizardListsAQueueAddedWhileItIsOpen)
{
    REQUIRE_TEST_CUPS();
    const QString name = QStringLiteral("vt_late_%1").arg(QCoreApplication::applicationPid());
    const QString uri = QStringLiteral("usb://Zebra/LP2844?serial=LATE");
    struct Remove {
        QString q;
        ~Remove() { TestCups::LpAdmin({QStringLiteral("-x"), q}); }
    } remove{name};
    NWP_Ini_Bas::NWPini_Startup(bag);
    QStringList before, after;
    bool nextAfter = false;
    QString added;
    WhenShown("frmNWPmgr", [&](QWidget* m) {
        WhenShown("frmNWP_Add", [&](QWidget* w) {
            ToLocalSpooledPorts(w, "Late");
            before = ChoiceTexts(w);
            // The result is kept and asserted after the windows have closed. An ASSERT in here
            // would leave just this action, and the wizard would stay open with nobody to cancel
            // it.
            added = TestCups::LpAdmin({"-p", name, "-v", uri, "-E", "-m", "raw"});
            Click(w, "cmdBack");                                          // connection
            Click(w, "cmdNext");                                          // spooled port again
            after = ChoiceTexts(w);
            nextAfter = Child<QPushButton>(w, "cmdNext")->isEnabled();
            Click(w, "cmdCancel");
        });
        Click(m, "cmdAdd");
        Click(m, "cmdClose");
    });
    boss->SetupNWP();
    ASSERT_EQ(added, "");
    EXPECT_FALSE(before.contains(uri + " " + name)) << before.join('|').toStdString();
    EXPECT_TRUE(after.contains(uri + " " + name)) << after.join('|').toStdString();
    EXPECT_TRUE(nextAfter);
}

// A printer put on a raw queue whose device URI is longer than a Windows port name keeps the
// whole URI as its port when the list is read again (as at the next start): the queue still
// spools for it.
TEST_F(ThermalWindows, APrinterOnAQueueWithALongDeviceUriKeepsItsPort)
{
    REQUIRE_TEST_CUPS();
    const QString name = QStringLiteral("vt_long_%1").arg(QCoreApplication::applicationPid());
    const QString uri = QStringLiteral("usb://Zebra%20Technologies/ZTC%20ZD420-203dpi%20ZPL?serial=D2J184801234ABCDEF&interface=1");
    // Guards the premise of the test: with a shorter URI the checks below could pass without a
    // long port ever being stored.
    ASSERT_GT(uri.size(), 80);
    struct Remove {
        QString q;
        ~Remove() { TestCups::LpAdmin({QStringLiteral("-x"), q}); }
    } remove{name};
    ASSERT_EQ(TestCups::LpAdmin({"-p", name, "-v", uri, "-E", "-m", "raw"}), "");
    NWP_Ini_Bas::NWPini_Startup(bag);
    QString chosen;
    WhenShown("frmNWPmgr", [&](QWidget* m) {
        WhenShown("frmNWP_Add", [&](QWidget* w) {
            ToLocalSpooledPorts(w, "Dock");
            auto* c = Child<QComboBox>(w, "cboChoice");
            // If the queue is not listed, findText gives -1, the selection is cleared and chosen
            // stays empty. The assertion after the windows have closed then reports it.
            c->setCurrentIndex(c->findText(uri + " " + name));
            chosen = c->currentText();
            Click(w, "cmdNext");                                          // -> review
            Click(w, "cmdNext");                                          // Finish
        });
        Click(m, "cmdAdd");
        Click(m, "cmdClose");
    });
    boss->SetupNWP();
    ASSERT_EQ(chosen, uri + " " + name);
    // The list entry shows the URI with the queue name behind it, but the stored port is the URI
    // alone. The section is NWP_3 because the three starting printers hold 0 to 2.
    EXPECT_EQ(IniFile::GetPrivateProfileString("NWP_3", "DirPort", "", ListFile()), uri);
    // A second object shares the bag and the files with the first one but none of its lists, so
    // what it shows has to come from what was stored.
    classPBoss again;
    again.SetBag(&bag);
    QList<PBossListItem> rows;
    again.FillNWP_ListBox(rows, true);
    QStringList texts;
    for (const PBossListItem& r : rows)
        texts << r.text;
    EXPECT_TRUE(texts.contains("Dock  " + uri)) << texts.join('|').toStdString();
    EXPECT_TRUE(again.GetNWPspooled(uri));
    EXPECT_EQ(again.GetSpoolName(uri), name);
}

// The window sees the letters before its controls: typed into the focused
// printer list they act as the buttons, in either case.
TEST_F(ThermalWindows, ManagerLettersActWithTheListFocused)
{
    NWP_Ini_Bas::NWPini_Startup(bag);
    auto type = [](QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(w, &release);
    };
    bool closedByKey = false;
    int wizards = 0;
    int rowAfterCtrl = -1;
    WhenShown("frmNWPmgr", [&](QWidget* m) {
        auto* list = Child<QListWidget>(m, "lstPrinters");
        list->setFocus();
        list->setCurrentRow(1);
        list->currentItem()->setSelected(true);
        emit list->itemClicked(list->currentItem());
        // Ctrl with a letter is not one of the window's keys.
        type(list, Qt::Key_D, QString(), Qt::ControlModifier);
        // Despite its name this holds the number of questions asked so far. It must be 0: had
        // Ctrl+D counted as Delete, the confirmation would already have been asked.
        rowAfterCtrl = int(dialogs.Questions().size());
        // Answering No keeps the printer and its selection, which the Modify key below needs.
        dialogs.PushResult(Vb::vbNo);
        type(list, Qt::Key_D, QStringLiteral("d"));             // Delete: asks
        WhenShown("frmNWP_Add", [&](QWidget* w) {
            ++wizards;
            Click(w, "cmdCancel");
        });
        type(list, Qt::Key_M, QStringLiteral("M"));             // Modify: the wizard
        // A wait serves a single window, so the second wizard needs one of its own.
        WhenShown("frmNWP_Add", [&](QWidget* w) {
            ++wizards;
            Click(w, "cmdCancel");
        });
        type(list, Qt::Key_A, QStringLiteral("a"));             // Add: the wizard
        type(list, Qt::Key_C, QStringLiteral("c"));             // Close
        closedByKey = !m->isVisible();
        // If the key did not close the manager, the button does. The test then fails on
        // closedByKey instead of hanging in SetupNWP.
        if (!closedByKey)
            Click(m, "cmdClose");
    });
    boss->SetupNWP();
    EXPECT_EQ(rowAfterCtrl, 0);
    ASSERT_EQ(dialogs.Questions().size(), 1);
    EXPECT_EQ(dialogs.LastQuestion().title, "Delete Thermal Printer");
    EXPECT_EQ(wizards, 2);
    EXPECT_TRUE(closedByKey);
}

TEST_F(ThermalWindows, ModifyRefusedWhileInUseAndAddRefusedWhenFull)
{
    NWP_Ini_Bas::NWPini_Startup(bag);
    ScriptedPrinterServices printers;
    printers.openDocuments = [] { return QList<OpenDocPrinter>{{"KRX Printer", "LPT1:", "/l/Box.lab"}}; };
    bool wizard = false;
    WhenShown("frmNWPmgr", [&](QWidget* m) {
        auto* list = Child<QListWidget>(m, "lstPrinters");
        // Row 2 is "KRX Printer", the one the scripted services report as used by an open label.
        list->setCurrentRow(2);
        list->currentItem()->setSelected(true);
        emit list->itemClicked(list->currentItem());
        // No wizard is expected. The wait is there so that one opened by mistake is recorded and
        // cancelled instead of blocking the test. Unused here, it can still catch a wizard in the
        // second half.
        WhenShown("frmNWP_Add", [&](QWidget* w) {
            wizard = true;
            Click(w, "cmdCancel");
        });
        Click(m, "cmdModify");
        Click(m, "cmdClose");
    });
    boss->SetupNWP();
    EXPECT_FALSE(wizard);
    EXPECT_EQ(dialogs.LastQuestion().title, "Modify a Thermal Printer");
    EXPECT_TRUE(dialogs.LastQuestion().text.startsWith("This printer is in use by the following label file(s)"));
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("Box.lab, "));

    // A full list of 100 printers, P0 to P99 under the keys NWP_0 to NWP_99. It replaces the file
    // on disk, and the manager picks it up when it is opened again, as the row count shows.
    QByteArray ini = "[NWP_]\nNWP_Count=100\n";
    for (int n = 0; n < 100; ++n)
        ini += "NWP_" + QByteArray::number(n) + "=P" + QByteArray::number(n) + "\n";
    IniFile full;
    full.ParseBytes(ini);
    ASSERT_TRUE(full.Save(ListFile()));
    WhenShown("frmNWPmgr", [&](QWidget* m) {
        EXPECT_EQ(Child<QListWidget>(m, "lstPrinters")->count(), 100);
        Click(m, "cmdAdd");
        Click(m, "cmdClose");
    });
    boss->SetupNWP();
    EXPECT_FALSE(wizard);
    EXPECT_EQ(dialogs.LastQuestion().title, "Add Printer Error");
}

TEST_F(ThermalWindows, GenericMappingDialogMovesPrinters)
{
    // Only the PDF queue: no printer can take raw jobs.
    boss->InitAvailPtrs();
    // GenMap returns true here although it merely reported that spooling is not available, so the
    // result does not tell whether the mapping window was shown. The message title does.
    EXPECT_TRUE(boss->GenMap());
    EXPECT_EQ(dialogs.LastQuestion().title, "Spooling not available");

    REQUIRE_TEST_CUPS();
    const QString q = QStringLiteral("vt_map_%1").arg(QCoreApplication::applicationPid());
    ASSERT_EQ(TestCups::LpAdmin({"-p", q, "-v", "lpd://127.0.0.1:9/map", "-E", "-P",
                                 QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd")}),
              "");
    // The lists were last read before this queue existed, so they have to be read again for the
    // dialog to offer it.
    boss->InitAvailPtrs();
    QStringList left, right;
    WhenShown("frmGenMap", [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Generic Printer Driver Setup");
        auto* win = Child<QListWidget>(d, "lstWinPtrs");
        auto* gto = Child<QListWidget>(d, "lstGTO");
        Click(d, "cmdAdd");   // nothing selected: nothing moves
        const auto found = win->findItems(q, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        win->setCurrentItem(found[0]);
        Click(d, "cmdAdd");
        right << (gto->findItems(q, Qt::MatchExactly).size() == 1 ? "moved" : "missing");
        // value(0) gives null when the printer did not arrive on this side. The selection is then
        // cleared and no missing element is accessed.
        gto->setCurrentItem(gto->findItems(q, Qt::MatchExactly).value(0));
        Click(d, "cmdRemove");
        left << (win->findItems(q, Qt::MatchExactly).size() == 1 ? "back" : "missing");
        Click(d, "cmdOK");
    });
    EXPECT_TRUE(boss->GenMap());
    EXPECT_EQ(right, QStringList({"moved"}));
    EXPECT_EQ(left, QStringList({"back"}));
    // The printer was moved over and back before OK, so accepting the dialog must leave no mapping
    // entry for it.
    EXPECT_EQ(IniFile::GetPrivateProfileString("Map", q, "", ListFile()), "");
    TestCups::LpAdmin({"-x", q});
}

}
