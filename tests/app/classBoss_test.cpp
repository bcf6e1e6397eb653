/*
 * Drives a whole running program through its document commands (new, open, save, close, exit) and
 * checks the windows, label files, settings and questions that result. The Documents fixture
 * starts a session and routes dialogs to a scripted service; an answer has to be queued before the
 * command that asks for it, since the command takes it while it runs. Tests find documents through
 * the main window's MDI area and call settle() after closing one, so that pending events are
 * handled before windows are counted. Settings, the next file number, the edit mode and the locale
 * live outside a document, so what a test sets there can reach beyond the document it works on.
 */
#include "app/StartMDI.h"
#include "tests/app/ScriptedAppServices.h"
#include "app/classBoss.h"
#include "app/LabelWizardCommands.h"
#include "wizard/classLabelWizard_Window.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/AppObjects.h"
#include "app/classProp.h"
#include "design/ui/frmProp.h"
#include <QComboBox>
#include "app/modMayBSave.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/classRecent.h"
#include "core/classUnits.h"
#include "core/mod_Localization.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteria.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "text/classPtResource.h"
#include "design/classDesigner.h"
#include "core/classGrid.h"
#include "core/classZoom.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/classLayout.h"
#include "data/classEDS.h"
#include "platform/DialogService.h"
#include "print/classPrinterMDI.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Settings.h"
#include "platform/Vb.h"
#include "tests/common/BarcodeSamples.h"
#include "print/DemoLabel.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TraceCapture.h"
#include "tests/print/CmdLineRun.h"
#include "tests/wizard/ScriptedLabelWizardWindows.h"

#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QPointer>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Settings key that holds the remembered folders: LabSaveAsPath for new file names and LabelFiles
// for the open dialog.
const QString kDirectories = QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES");

std::shared_ptr<classAtom> atom(int32_t id, const QString& name)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(AtomKind::Text, 0.25f * float(id), 0, 0.25f * float(id) + 1, 0.5f, false);
    // The name is stored through the member table. FindMember's result is dereferenced unchecked,
    // so the text has to be the exact name of a member.
    a->StoreMemberText(*classAtom::FindMember("m_sName"), name);
    return a;
}

// Object names in bucket order. Items count from 1, not 0, and a null bucket gives an empty list,
// so a comparison fails instead of crashing.
QStringList names(const classAtomCol* bucket)
{
    QStringList n;
    for (int i = 1; bucket && i <= bucket->Count(); ++i)
        n << bucket->Item(i)->AtomName();
    return n;
}

// Handling one event can post another, so a single pass may leave work behind. Five passes let
// such chains run out without waiting on a clock.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A running program (quiet start-up) with scripted answers and a folder for label files.
class Documents : public ::testing::Test {
protected:
    // The checks run in order of need: the folder first, then the session, then the two parts of
    // it that the tests use. An ASSERT leaves SetUp at once, and the test body is then not run.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        s = StartMDI::Main({"-Q"}, CmdLineRunOptions({}));
        ASSERT_TRUE(s->boss);
        ASSERT_TRUE(s->main);
        boss = s->boss;
    }
    // Changed documents are told to ignore their changes first; otherwise closing would ask a
    // question for which no answer is queued. The events are settled before the session goes, so
    // that the windows finish closing while the program still exists.
    void TearDown() override
    {
        for (frmChild* c : windows()) {
            c->SetIgnoreDirty(true);
            c->close();
        }
        settle();
        s.reset();
    }
    // Open documents as a list of its own, so a caller may close windows while walking it. A
    // closed window can stay in the MDI area until its events have run, hence the IsClosed()
    // check; subwindows of another type are skipped by the cast.
    QList<frmChild*> windows() const
    {
        QList<frmChild*> list;
        for (QMdiSubWindow* w : s->main->MdiArea()->subWindowList())
            if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
                list << c;
        return list;
    }
    // Null when no subwindow is active or the active one is not a document.
    frmChild* active() const { return qobject_cast<frmChild*>(s->main->MdiArea()->activeSubWindow()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // A new document with objects, saved under a name.
    frmChild* savedDocument(const QString& file, const QStringList& objects)
    {
        // Returns null when the document is not made or not saved. On success the window stays
        // open and unchanged, and its objects have ids 1, 2, 3 and so on in list order.
        if (boss->FileNewCreateBlank() == -1)
            return nullptr;
        frmChild* c = active();
        int id = 1;
        for (const QString& o : objects)
            c->BucketLocal()->AddAtom(atom(id++, o));
        // Queued before FileSave, whose second argument true makes it ask for a file name even
        // when the document has one.
        dlg.Push(ScriptedDialogService::File(file));
        return boss->FileSave(c, true) ? c : nullptr;
    }

    // Order matters here: members are destroyed from the last to the first, so the session ends
    // before the scripted service is taken out, and the service object itself goes after that.
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    QTemporaryDir dir;
    std::unique_ptr<StartMDI::Session> s;
    // Taken from the session in SetUp; not to be used once s is reset.
    classBoss* boss = nullptr;
};

TEST_F(Documents, ANewDocumentSavedClosedAndOpenedAgainShowsItsObjects)
{
    const int16_t id = boss->FileNewCreateBlank();
    ASSERT_GT(id, 1);
    frmChild* c = active();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetInternalID(), id);
    EXPECT_FALSE(c->AmIDirty());   // nothing changed yet
    c->BucketLocal()->AddAtom(atom(1, "Text1"));
    c->BucketLocal()->AddAtom(atom(2, "Barcode1"));
    // Grid and units are changed as well as the objects, because they live in separate parts of
    // the document and each has to come back from the file.
    c->LocalObjects().g_Grid.get()->SetDivisions(8);
    c->LocalObjects().g_Units.get()->SetUnits(classUnits::kCentimetres);
    EXPECT_TRUE(c->AmIDirty());

    const QString file = path("Round.lab");
    dlg.Push(ScriptedDialogService::File(file));
    ASSERT_TRUE(boss->FileSave(c, true));
    EXPECT_EQ(c->LabFN(), file);
    EXPECT_EQ(c->windowTitle(), file);
    EXPECT_FALSE(c->AmIDirty());
    // The Save As question is already counted, so the number is taken here and compared after
    // closing instead of expecting zero.
    const int asked = dlg.Questions().size();
    EXPECT_TRUE(boss->FileClose(c));
    settle();
    EXPECT_EQ(dlg.Questions().size(), asked);   // saved: closing asks nothing
    EXPECT_TRUE(windows().isEmpty());

    const int16_t again = boss->FileOpen(file, true);
    EXPECT_GT(again, id);   // identifiers are never given twice
    frmChild* d = active();
    ASSERT_TRUE(d);
    EXPECT_EQ(names(d->BucketLocal()), (QStringList{"Text1", "Barcode1"}));
    EXPECT_EQ(d->LocalObjects().g_Grid.get()->GetDivisions(), 8);
    EXPECT_EQ(d->LocalObjects().g_Units.get()->GetUnits(), classUnits::kCentimetres);
    EXPECT_FALSE(d->AmIDirty());
    // Entry 1 of the recent list is the file used last.
    EXPECT_EQ(ProgramObjects::Recent()->GetText(1), file);
    EXPECT_EQ(CurrentDocument::ID(), again);
}

// A label just opened, nothing selected: the Edit toolbar's tools are off until something is.
TEST_F(Documents, AnOpenedLabelWithNothingSelectedOffersNoEditTools)
{
    const QString file = path("Opened.lab");
    ASSERT_EQ(DemoLabel::Write(file), QString());
    int16_t id = -1;
    // The trace is collected only while the lambda runs, so its lines belong to this one open. The
    // id is carried out through the captured variable.
    const QString log = TestTrace::While([&] { id = boss->FileOpen(file, false); });
    ASSERT_NE(id, -1);
    frmChild* c = active();
    ASSERT_TRUE(c && c->BucketLocal());
    int16_t n = 0;
    bool one = false, dw = false, co = false;
    // Fills its arguments by reference. The count of selected objects has to be 0 here, or the
    // disabled tools below would prove nothing.
    c->BucketLocal()->ContextQuery(n, one, dw, co);
    ASSERT_EQ(n, 0);
    for (const char* tool : {"Align Top", "Align Bottom", "Align Left", "Align Right", "Center Horizontally",
                             "Center Vertically", "Center Both", "Space Across", "Space Down", "Rotate Clockwise",
                             "Rotate Counter-clockwise", "Bring to Front (Ctrl+J)", "Send to Back (Ctrl+K)"}) {
        // Tools are looked up by their full text, shortcut included, so a changed caption shows up
        // as a null action with the tool named in the message.
        QAction* a = s->main->Tool(QString::fromLatin1(tool));
        ASSERT_TRUE(a) << tool;
        EXPECT_FALSE(a->isEnabled()) << tool;
    }
    // indexOf gives -1 for a missing line. Asking that the first place is at least 0 and the
    // second is greater proves both that the two lines are there and that the recent list is
    // ordered before the toolbar is set.
    const qsizetype recent = log.indexOf(QStringLiteral("classBoss::NewChildFrm() calling clsRecent.OrderList()"));
    const qsizetype context = log.indexOf(QStringLiteral("classBoss::NewChildFrm() calling lc_SetContext(kSCntex_Butts)"));
    EXPECT_GE(recent, 0);
    EXPECT_GT(context, recent) << log.right(3000).toStdString();
}

// A default filter or sort chosen for the document's data source (criteria list or record grid)
// changes the document: closing asks, and the saved file keeps it.
TEST_F(Documents, ADefaultCriterionChangesTheDocument)
{
    const QString file = path("Criteria.lab");
    frmChild* c = savedDocument(file, {"A"});
    ASSERT_TRUE(c);
    classEDS* eds = c->LocalObjects().g_EDS.get();
    ASSERT_TRUE(eds);
    EXPECT_FALSE(c->AmIDirty());
    classFSCriteriaCol* col = CriteriaOf(*eds);
    ASSERT_TRUE(col);
    // Has to come before the insertion below, which places the new entry behind the one with the
    // key "No Sort2".
    col->SetupNoFilterAndNoSortCriteria();
    auto big = std::make_shared<classFSCriteria>();
    big->Name = "Big";
    // The same number 2 selects the kind in ReSetDefaultFSCriteria and GetDefaultFSName, so the
    // three have to agree.
    big->AmIFilterOrSort = 2;
    col->Items.InsertAfter(big, big->Key(), "No Sort2");
    ASSERT_TRUE(col->ReSetDefaultFSCriteria("Big", 2));
    eds->SetDirty(true);   // what the list and the grid do with a new default
    EXPECT_TRUE(c->AmIDirty());
    const int asked = dlg.Questions().size();
    // One answer is enough: the document already has a file name, so Yes saves to it without a
    // Save As question. The count of asked + 1 below confirms that.
    dlg.PushResult(Vb::vbYes);
    EXPECT_TRUE(boss->FileClose(c));
    settle();
    ASSERT_EQ(dlg.Questions().size(), asked + 1);
    // Only the start is compared, since more text may follow the resource string.
    EXPECT_TRUE(dlg.Questions().last().text.startsWith(
        g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_LAB_FILE_NEEDS_TO_BE_SAVED"))));
    ASSERT_GT(boss->FileOpen(file, true), 0);
    frmChild* d = active();
    ASSERT_TRUE(d);
    EXPECT_EQ(CriteriaOf(*d->LocalObjects().g_EDS.get())->GetDefaultFSName(2), "Big");
    EXPECT_FALSE(d->AmIDirty());
}

// Runs one change per document, so that a part which fails to report itself cannot hide behind
// another that does.
TEST_F(Documents, ALayoutDataSourceOrPrinterChangeAloneMakesTheDocumentChanged)
{
    // Each change touches one part of the document only; closing must still ask.
    const std::function<void(frmChild*)> changes[] = {
        [](frmChild* c) { c->LocalObjects().g_EDS.get()->Set_sRecordSource(QStringLiteral("Elsewhere")); },
        [](frmChild* c) {
            classLayout* l = c->LocalObjects().g_Layout.get();
            // Added to the present width instead of set to a fixed one, so the new value differs
            // whatever the default is.
            l->SetLabelWidth(l->GetLabelWidth() + 0.25f);
        },
        [](frmChild* c) {
            classPrinterMDI* p = c->LocalObjects().g_Printer.get();
            // Switches between 1 and 2 (2 becomes 1, anything else becomes 2), so the call is a
            // real change for either default.
            p->SetOrientation(p->EMT_nOrientation() == 2 ? 1 : 2);
        },
    };
    int n = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(n);
        // n goes up inside the file name: the first pass traces 0 and saves Part0.lab, the second
        // traces 1 and saves Part1.lab. Separate names keep a document from overwriting the file
        // of an earlier one.
        frmChild* c = savedDocument(path(QStringLiteral("Part%1.lab").arg(n++)), {"A"});
        ASSERT_TRUE(c);
        ASSERT_FALSE(c->AmIDirty());
        change(c);
        EXPECT_TRUE(c->AmIDirty());
        // Drops the Save As question asked by savedDocument, so that exactly one question is
        // expected below.
        dlg.Clear();
        dlg.Push(ScriptedDialogService::Result(Vb::vbCancel));
        EXPECT_FALSE(boss->FileClose(c));
        settle();
        ASSERT_EQ(dlg.Questions().size(), 1);
        EXPECT_TRUE(dlg.LastQuestion().text.startsWith(QStringLiteral("The label file needs to be saved.")));
        // Cancel has to leave the document open. The No that follows then closes it without
        // saving, and the next change starts with no window left over.
        EXPECT_TRUE(windows().contains(c));
        dlg.Push(ScriptedDialogService::Result(Vb::vbNo));
        EXPECT_TRUE(boss->FileClose(c));
        settle();
    }
}

TEST_F(Documents, FileNewShowsPageSetupWhenTheOptionIsOn)
{
    // Each modal window that comes up is noted and closed.
    QStringList shown;
    // A modal window runs its own event loop and holds up the command that opened it. The timer
    // still fires inside that loop and closes the window; without it the test would hang.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            shown << QString::fromLatin1(m->metaObject()->className());
            m->close();
        }
    });
    closer.start(50);
    for (const bool on : {false, true}) {
        // Emptied for each setting, so a window noted in one pass cannot count for the other.
        shown.clear();
        boss->bShowPageSetup(on);
        ASSERT_GT(boss->FileNewCreateBlank(), 0);
        settle();
        EXPECT_EQ(shown, on ? QStringList{QStringLiteral("frmPageSetup")} : QStringList{}) << on;
    }
    // The loop ends with the option on; it is turned off again so that it does not stay on behind
    // this test.
    boss->bShowPageSetup(false);
    for (const DialogQuestion& q : dlg.Questions())
        EXPECT_FALSE(q.text.contains(QStringLiteral("not available"))) << q.text.toStdString();
}

TEST_F(Documents, StatusPanelsOpenTheirDialogs)
{
    QStringList shown;
    QTimer closer;
    // A QPointer becomes null when its window is destroyed, so a later window at the same address
    // is not taken for the one already being counted.
    QPointer<QWidget> seen;
    int ticks = 0;
    // Each modal window is looked at once its own start-up timers ran (a few ticks), then closed.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        // A window seen for the first time only starts the count. With a 50 ms timer the next four
        // ticks bring ticks to 4, so a dialog is noted and closed on its fifth tick, about 200 ms
        // after it was first seen.
        if (!m || m != seen) {
            seen = m;
            ticks = 0;
            return;
        }
        if (++ticks < 4)
            return;
        QString what = QString::fromLatin1(m->metaObject()->className());
        // Adds the title of the current tab without its mnemonic mark, because two panels open the
        // same window class and differ only in the tab shown, as in "frmPageSetup Printer Setup".
        if (auto* tabs = m->findChild<QTabWidget*>())
            what += u' ' + tabs->tabText(tabs->currentIndex()).remove(u'&');
        shown << what;
        m->close();
        seen = nullptr;
    });
    closer.start(50);
    // Finds the panel by its object name and sends it a left press and release near its corner.
    // The ASSERT leaves the lambda only, so a missing panel is reported while the test goes on.
    const auto click = [&](const char* key) {
        auto* panel = s->main->findChild<QLabel*>(QString::fromLatin1(key));
        ASSERT_TRUE(panel) << key;
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, panel->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, panel->mapToGlobal(at), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(panel, &press);
        QCoreApplication::sendEvent(panel, &release);
        settle();
    };
    click("kPanelLayout");   // no label open: nothing
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_GT(boss->FileNewCreateBlank(), 0);
    for (const char* key : {"kPanelLayout", "kPanelPrinter", "kPanelEDS", "kPanelSts"})
        click(key);
    // Four panels are clicked but three dialogs are expected, in the order of the first three
    // keys: page setup on a tab other than the printer's, page setup on the printer tab, and a
    // window of another class. kPanelSts adds none.
    ASSERT_EQ(shown.size(), 3) << shown.join(u',').toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("frmPageSetup"))) << shown[0].toStdString();
    EXPECT_FALSE(shown[0].contains(QStringLiteral("Printer Setup"))) << shown[0].toStdString();
    EXPECT_EQ(shown[1], QStringLiteral("frmPageSetup Printer Setup"));
    EXPECT_FALSE(shown[2].startsWith(QStringLiteral("frmPageSetup"))) << shown[2].toStdString();
}

TEST_F(Documents, ThePropertiesTitleFollowsSaveAsAndTheDocumentOpened)
{
    classProp* prop = ProgramObjects::Prop();
    ASSERT_TRUE(prop);
    frmChild* c = savedDocument(path("First.lab"), {"A"});
    ASSERT_TRUE(c);
    // The window is shown before the second save and the later open, since the test is about a
    // visible window keeping up with them.
    prop->SuperShow(true, true, 1);
    ASSERT_TRUE(prop->Form().isVisible());
    EXPECT_TRUE(prop->Form().windowTitle().endsWith(QStringLiteral("First.lab")));
    dlg.Push(ScriptedDialogService::File(path("Second.lab")));
    ASSERT_TRUE(boss->FileSave(c, true));
    EXPECT_TRUE(prop->Form().windowTitle().endsWith(QStringLiteral("Second.lab")))
        << prop->Form().windowTitle().toStdString();
    // Opened from the recent list: the window shows the newly opened label.
    frmChild* other = savedDocument(path("Third.lab"), {"B"});
    ASSERT_TRUE(other);
    ASSERT_TRUE(boss->FileClose(other));
    settle();
    // Makes sure that entry 1 is Third.lab before it is opened; otherwise the open would bring in
    // another file and the title check would mislead.
    ASSERT_EQ(ProgramObjects::Recent()->GetText(1), path("Third.lab"));
    ASSERT_NE(boss->FileOpen(ProgramObjects::Recent()->GetText(1), true), -1);
    settle();
    EXPECT_TRUE(prop->Form().windowTitle().endsWith(QStringLiteral("Third.lab")))
        << prop->Form().windowTitle().toStdString();
    // The object list has to follow too: Third.lab holds one object, B, while the document shown
    // before it holds A.
    EXPECT_EQ(prop->Form().cboName->itemText(0), QStringLiteral("B"));
}

TEST_F(Documents, ODBCFromTheCommandLineIsTheDataSourceOfEveryLabelOpened)
{
    const QString file = path("Odbc.lab");
    frmChild* saved = savedDocument(file, {"A"});
    ASSERT_TRUE(saved);
    ASSERT_TRUE(boss->FileClose(saved));
    settle();
    const QString source = QStringLiteral("ODBC;DSN=Fieldkeep;Trusted_connection=Yes");
    // The command carries a PWD part behind the source, and the document is expected to hold the
    // source without it. Both values go in with one arg() call, so a percent sign inside the path
    // is not taken for a place marker.
    StartMDI::LaunchThisCommand(QStringLiteral("\"%1\" -ODBC \"%2;PWD=secret\"").arg(file, source));
    settle();
    frmChild* opened = active();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->LabFN(), file);
    EXPECT_EQ(opened->LocalObjects().g_EDS.get()->sDataSource(), source);
    EXPECT_FALSE(opened->AmIDirty());   // the plain property: the label is not changed by it
    // A label made afterwards takes it too, until the next command line.
    ASSERT_GT(boss->FileNewCreateBlank(), 0);
    EXPECT_EQ(active()->LocalObjects().g_EDS.get()->sDataSource(), source);
    // A command line without -ODBC ends the effect: the next new label no longer takes the source.
    StartMDI::LaunchThisCommand(QStringLiteral("-Q"));
    ASSERT_GT(boss->FileNewCreateBlank(), 0);
    EXPECT_NE(active()->LocalObjects().g_EDS.get()->sDataSource(), source);
}

// A file is refused as open when an open label has its name, case aside, wherever the folders
// are (D:\\B\\LABEL.LAB while C:\\A\\label.lab is open), and when it is the open file itself under
// another name (a link). Another name opens.
TEST_F(Documents, AFileOfAnOpenLabelsNameIsRefused)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("other"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("upper"));
    const QString file = path("Ship.lab");
    // Saved with the object B and closed before being copied, so no label by this name is open
    // yet. The copies carry B too, which later tells Boat.lab's content from that of the open
    // Ship.lab, which holds A.
    frmChild* elsewhere = savedDocument(path("other/Ship.lab"), {"B"});
    ASSERT_TRUE(elsewhere);
    ASSERT_TRUE(boss->FileClose(elsewhere));
    ASSERT_TRUE(QFile::copy(path("other/Ship.lab"), path("upper/SHIP.LAB")));
    ASSERT_TRUE(QFile::copy(path("other/Ship.lab"), path("other/Boat.lab")));
    frmChild* first = savedDocument(file, {"A"});
    ASSERT_TRUE(first);
    ASSERT_TRUE(QFile::link(file, path("link.lab")));
    boss->FileNewCreateBlank();   // another window is active when the open is refused

    // The first three names lead to the open file itself: directly, through a path with dots, and
    // through the link. The next two are different files that share its name, one in other letter
    // case. Boat.lab has the same content as those two and opens, so the name decides, not the
    // content.
    const struct {
        QString name;
        bool opens;
    } cases[] = {
        {file, false},
        {dir.path() + "/./other/../Ship.lab", false},
        {path("link.lab"), false},
        {path("other/Ship.lab"), false},
        {path("upper/SHIP.LAB"), false},
        {path("other/Boat.lab"), true},
    };
    for (const auto& k : cases) {
        // Counted anew per case. A refused open must leave the number as it was, and a successful
        // one adds exactly one window.
        const int before = windows().size();
        dlg.Clear();
        const int16_t id = boss->FileOpen(k.name, true);
        settle();
        EXPECT_EQ(id != -1, k.opens) << k.name.toStdString();
        EXPECT_EQ(windows().size(), before + (k.opens ? 1 : 0)) << k.name.toStdString();
        if (k.opens) {
            EXPECT_EQ(names(active()->BucketLocal()), QStringList{"B"});
            continue;
        }
        // The first case is the telling one, since the blank document is active when it starts.
        // After that the open label is already in front and has to stay there.
        EXPECT_EQ(active(), first) << k.name.toStdString();   // the open window comes forward
        ASSERT_EQ(dlg.Questions().size(), 1);
        // The message repeats the name as it was passed in, dots and link name included, not the
        // path it resolves to.
        EXPECT_EQ(dlg.LastQuestion().text,
                  QStringLiteral("Label file is already opened by this application.  (") + k.name + u')');
        EXPECT_EQ(dlg.LastQuestion().title, QStringLiteral("Pellucor Veltrane"));
    }
}

TEST_F(Documents, CloseAllAndExitStopAtAFailingSave)
{
    frmChild* saved = savedDocument(path("Good.lab"), {"A"});
    ASSERT_TRUE(saved);
    // Makes the saved document changed again. It has a file name, so its save needs no answer from
    // the script.
    saved->BucketLocal()->AddAtom(atom(7, "Later"));
    ASSERT_NE(boss->FileNewCreateBlank(), -1);
    frmChild* fresh = active();
    fresh->BucketLocal()->AddAtom(atom(1, "B"));
    // Stands in for the list that asks which documents to save: every entry is marked, and true
    // lets the command go on.
    ScriptedAppServices app;
    app.saveChooser = [](QList<classMayBSave>& list, bool) {
        for (classMayBSave& e : list)
            e.bNeedToSave = true;
        return true;
    };

    // The never-saved document asks for a name that cannot be written.
    dlg.Push(ScriptedDialogService::File(path("missing-folder/Bad.lab")));
    EXPECT_FALSE(boss->FileCloseAll());
    settle();
    // A failing save has to stop the closing of both windows, including the one whose own save
    // succeeded.
    EXPECT_EQ(windows().size(), 2);
    EXPECT_FALSE(saved->AmIDirty());   // its save went through
    EXPECT_TRUE(fresh->AmIDirty());    // the failed one keeps its changes
    EXPECT_FALSE(QFile::exists(path("missing-folder/Bad.lab")));

    // Exit asks the same list: the program stays.
    saved->BucketLocal()->AddAtom(atom(8, "Again"));
    dlg.Push(ScriptedDialogService::Cancel());   // the Save As question of the new document
    // QWidget::close() returns false when the close event is refused, which is how the cancelled
    // exit shows.
    EXPECT_FALSE(s->main->close());
    EXPECT_TRUE(s->main->isVisible());
    EXPECT_EQ(windows().size(), 2);

    // Once every save succeeds, Close All closes every window.
    dlg.Push(ScriptedDialogService::File(path("Fresh.lab")));
    EXPECT_TRUE(boss->FileCloseAll());
    settle();
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(QFile::exists(path("Fresh.lab")));
}

// Checks the name offered and where the counter is left. No file is created for an offered name,
// so the second name of a pair differs through the counter alone.
TEST_F(Documents, NewDocumentNamesTakeTheNextFreeNumber)
{
    const struct {
        QStringList existing;      // files in the Save As folder
        bool folderGone;           // the stored folder was deleted
        // With counter 1 and files 1 and 2 present, the first call offers Label3 and the second
        // Label4, leaving 5. Label1.lab blocks Label1.LAB, so case does not matter. From 998 the
        // names run to 999 and the counter stops at 1000. If 999 is taken as well, the plain
        // Label.LAB is offered each time and the counter stays at 999.
        int16_t counter;
        QStringList expected;      // names of two New commands in a row
        int16_t counterAfter;
    } cases[] = {
        {{"Label1.LAB", "Label2.LAB"}, false, 1, {"Label3.LAB", "Label4.LAB"}, 5},
        {{"Label1.lab"}, false, 1, {"Label2.LAB", "Label3.LAB"}, 4},
        {{}, false, 998, {"Label998.LAB", "Label999.LAB"}, 1000},
        {{"Label999.LAB"}, false, 999, {"Label.LAB", "Label.LAB"}, 999},
        {{}, true, 1, {"@Label1.LAB", "@Label2.LAB"}, 3},
    };
    for (const auto& k : cases) {
        QTemporaryDir folder;
        for (const QString& f : k.existing) {
            QFile file(folder.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QString stored = folder.path() + u'/';
        // This subfolder was never made, so the stored path is well formed but leads nowhere, and
        // the names are expected in the documents folder instead.
        if (k.folderGone)
            stored = folder.path() + QStringLiteral("/gone/");
        ASSERT_TRUE(Settings::WriteValue(Settings::RegistryRoot::LocalMachine, kDirectories, QStringLiteral("LabSaveAsPath"), stored));
        // The counter is global and keeps running between calls and cases, so each case sets its
        // own start.
        g_nNextNewFileNo = k.counter;
        for (const QString& e : k.expected) {
            // "@": the user's documents folder (the test's own, see test_main), not the data folder.
            const QString want = e.startsWith(u'@') ? QDir(TestEnv::Home() + QStringLiteral("/Documents")).filePath(e.mid(1))
                                                    : folder.filePath(e);
            EXPECT_EQ(boss->DeriveNextNewFileName(), want) << k.counter;
        }
        EXPECT_EQ(g_nNextNewFileNo, k.counterAfter) << k.counter;
    }
    // The last stored path points into a temporary folder that is already gone; left behind, it
    // would steer the names of later documents.
    EXPECT_TRUE(Settings::DeleteValue(Settings::RegistryRoot::LocalMachine, kDirectories, QStringLiteral("LabSaveAsPath")));
}

TEST_F(Documents, TheOpenDialogRemembersItsFolderAndCancelOpensNothing)
{
    frmChild* c = savedDocument(path("Pick.lab"), {"P"});
    ASSERT_TRUE(c);
    ASSERT_TRUE(boss->FileClose(c));
    settle();
    (void)Settings::DeleteValue(Settings::RegistryRoot::LocalMachine, kDirectories, QStringLiteral("LabelFiles"));

    dlg.Push(ScriptedDialogService::Cancel());
    // An empty name makes FileOpen ask for one. Cancel gives -1, and no folder may be remembered
    // for a choice that was not made.
    EXPECT_EQ(boss->FileOpen(QString(), true), -1);
    EXPECT_FALSE(Settings::ReadValue(Settings::RegistryRoot::LocalMachine, kDirectories, "LabelFiles").has_value());

    dlg.Push(ScriptedDialogService::File(path("Pick.lab")));
    EXPECT_NE(boss->FileOpen(QString(), true), -1);
    DialogQuestion q;
    // The list also holds the Save As question from the preparation, so questions are filtered by
    // kind and the last open dialog is kept. That is the one answered with a file, not the
    // cancelled one.
    for (const DialogQuestion& asked : dlg.Questions())
        if (asked.kind == DialogQuestion::OpenFile)
            q = asked;
    EXPECT_EQ(q.title, QStringLiteral("Open label file"));
    // The folder is kept with its trailing slash. A missing value turns into an empty string, so
    // the comparison fails instead of throwing.
    EXPECT_EQ(Settings::ReadValue(Settings::RegistryRoot::LocalMachine, kDirectories, "LabelFiles").value_or(QString()),
              dir.path() + u'/');
    EXPECT_EQ(names(active()->BucketLocal()), QStringList{"P"});
}

TEST_F(Documents, EditingModeRefusesNewButNotOpen)
{
    // The file is made before the mode is switched on, because the mode refuses the New command
    // that savedDocument relies on.
    frmChild* c = savedDocument(path("Edit.lab"), {"E"});
    ASSERT_TRUE(c);
    ASSERT_TRUE(boss->FileClose(c));
    settle();
    g_bEditMode = true;
    const std::function<int16_t()> makes[] = {[this] { return boss->FileNewCreateBlank(); },
                                              [this] { return boss->FileNewCreateWithWizard(); },
                                              [this] { return boss->FileNewInquireAboutWizard(); }};
    for (const auto& make : makes) {
        // Clears the earlier questions, so the text and title checked below come from this
        // command.
        dlg.Clear();
        EXPECT_EQ(make(), -1);
        EXPECT_EQ(dlg.LastQuestion().text, QStringLiteral("This feature is not available for the editing mode!"));
        EXPECT_EQ(dlg.LastQuestion().title, QStringLiteral("Label File Editing"));
    }
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_NE(boss->FileOpen(path("Edit.lab"), false), -1);
}

TEST_F(Documents, TheWizardQuestionDecidesWhatNewMakes)
{
    // The wizard opens on the new document (a recording stands in for its window).
    QList<int16_t> opened;
    ScriptedLabelWizardWindows wizardWindows;
    // Notes which document is current at the moment the wizard is asked for, and returns no
    // window, so nothing modal opens.
    wizardWindows.newWizard = [&opened, this] {
        opened << CurrentDocument::ID();
        return std::unique_ptr<ILabelWizardDialog>();
    };
    const struct {
        int answer;
        // Number of windows the answer adds, not the total: Cancel adds none, while No and Yes add
        // one each.
        int windows;
        bool wizard;
    } cases[] = {{Vb::vbCancel, 0, false}, {Vb::vbNo, 1, false}, {Vb::vbYes, 1, true}};
    for (const auto& k : cases) {
        boss->SetWizardAsker([&k] { return k.answer; });
        dlg.Clear();
        opened.clear();
        const int before = windows().size();
        boss->FileNewInquireAboutWizard();
        EXPECT_EQ(windows().size(), before + k.windows) << k.answer;
        ASSERT_EQ(opened.size(), k.wizard ? 1 : 0) << k.answer;
        if (k.wizard) {
            // The ids match only if the new document became the current one before its wizard was
            // asked for.
            EXPECT_EQ(opened.first(), active()->GetInternalID());
        }
    }
    // The asker refers to the local table of cases, so it is removed before that table goes out of
    // scope.
    boss->SetWizardAsker({});
    // The main window's command: the open document's wizard, else a new document with it.
    opened.clear();
    const int before = windows().size();
    // A document is open at this point, so the command has to use it: the wizard is asked for once
    // and the number of windows stays the same.
    LabelWizardCommands::LabelWizardTool(*boss);
    EXPECT_EQ(windows().size(), before);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(Documents, ObjectsDrawThemselvesAtTheirPlacesOnTheLabelArea)
{
    ASSERT_NE(boss->FileNewCreateBlank(), -1);
    frmChild* c = active();
    ASSERT_TRUE(c);
    auto box = std::make_shared<classAtom>();
    box->AtomSetUp(AtomKind::Rectangle, 1.0f, 0.5f, 1.5f, 0.75f, false);
    box->StoreMemberText(*classAtom::FindMember("m_nDrawWidth"), QStringLiteral("0"));   // one pixel
    ASSERT_TRUE(c->BucketLocal()->AddAtom(box));
    auto* zoom = c->LocalObjects().g_Zoom.get();
    // Two zooms show that places on the label scale while the offset of the rulers does not.
    for (int16_t pct : {int16_t(100), int16_t(200)}) {
        zoom->SetZoomPct(pct);
        if (auto* designer = c->LocalObjects().g_Designer.get())
            designer->SetZoom(pct);   // the surface's zoom, as the zoom command sets it
        c->fnbDoEverything();
        const QImage img = c->RenderSurface();
        // 96 pixels per inch at 100 percent and 192 at 200 percent. With the fixed origin of 28.8
        // pixels, the box's left edge at 1.0 inch falls at 124.8 and then at 220.8, and its right
        // edge at 1.5 inches at 172.8 and then at 316.8.
        const double ppi = 96.0 * pct / 100.0;
        const double origin = 0.3 * 96.0;   // the rulers
        // The ink on the white label area (the layout's label), away from the rulers' edge.
        const double w = c->m_fVirtualBorderWidth, h = c->m_fVirtualBorderHeight;
        // The box reaches to 1.5 by 0.75 inches. On a smaller label the scan would cut it off and
        // measure the wrong edges.
        ASSERT_GT(w, 1.5);
        ASSERT_GT(h, 0.75);
        // Start values that the first ink pixel replaces. If nothing is drawn they stay as they
        // are, and all four edge checks fail.
        int l = INT_MAX, t = INT_MAX, r = -1, b = -1;
        for (int y = int(origin) + 3; y < std::min(img.height(), int(origin + h * ppi) - 2); ++y)
            for (int x = int(origin) + 3; x < std::min(img.width(), int(origin + w * ppi) - 2); ++x) {
                if (img.pixelColor(x, y) == QColor(Qt::white))
                    continue;
                // Grows the smallest rectangle that holds the pixels which are not white.
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
            }
        // Two pixels of tolerance cover the rounding from inches to whole pixels.
        EXPECT_NEAR(l, origin + 1.0 * ppi, 2) << pct;
        EXPECT_NEAR(t, origin + 0.5 * ppi, 2) << pct;
        EXPECT_NEAR(r, origin + 1.5 * ppi, 2) << pct;
        EXPECT_NEAR(b, origin + 0.75 * ppi, 2) << pct;
        // The middle of the box, 1.25 by 0.625 inches, has to be white: the rectangle is an
        // outline and not filled.
        EXPECT_EQ(img.pixelColor(int(origin + 1.25 * ppi), int(origin + 0.625 * ppi)), QColor(Qt::white)) << pct;
    }
}

// Stands outside the fixture because it needs its own start options; the fixture starts with the
// plain ones.
TEST(StartUpLocale, FormatsFollowTheUsersRegion)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    StartMDI::Options o = CmdLineRunOptions({});
    o.userLocale = QLocale(QLocale::German, QLocale::Germany);
    {
        auto s = StartMDI::Main({"-Q"}, o);
        EXPECT_EQ(Vb::CurrentLocale().decimalSep, u',');
        EXPECT_EQ(g_LangSchemeName, QStringLiteral("enDE"));
    }
    // The number format outlives the session, which ended with the block above. Without the reset,
    // code that runs later would still write a decimal comma.
    Vb::ResetLocale();
    EXPECT_EQ(Vb::CurrentLocale().decimalSep, u'.');
}
}

namespace {
// Every barcode kind, saved and reopened, keeps the size its file stores: the reopened label draws
// each symbol at the saved width and height, and saving it again writes the same rows. The sizes
// are measured against the label's printer (its dots), on the queue "PDF" and on a thermal printer.
TEST_F(Documents, EveryBarcodeKindKeepsItsStoredSizeThroughSaveAndReopen)
{
    struct Sample {
        int16_t sym;
        QString value;
    };
    std::vector<Sample> samples;
    // The linear kinds come from the shared list; the three kinds added below are not linear, so
    // they bring their own values.
    for (const LinearSample& s : LinearSamples())
        samples.push_back({s.sym, QString::fromLatin1(s.value)});
    for (const Sample& s : {Sample{12, QStringLiteral("PDF 417 text")}, Sample{14, QStringLiteral("DM 12345")},
                            Sample{19, QStringLiteral("Micro 417")}})
        samples.push_back(s);
    const struct {
        const char* name;
        const char* port;
    } printers[] = {{nullptr, nullptr}, {"PDF", "PDF:"}, {"EPL2 Printer", "LPT1:"}};   // first the new label's own
    // Nine significant digits tell apart any two different float values, so equal texts mean equal
    // sizes, and a failure prints readable numbers.
    const auto sizeOf = [](const classAtom* a) {
        return QStringLiteral("%1 x %2")
            .arg(double(a->GetWidth()), 0, 'g', 9)
            .arg(double(a->GetHeight()), 0, 'g', 9)
            .toStdString();
    };
    int n = 0;
    for (const auto& printer : printers) {
        SCOPED_TRACE(printer.name ? printer.name : "the default printer");
        ASSERT_NE(boss->FileNewCreateBlank(), -1);
        frmChild* c = active();
        classPrinterMDI* p = c->LocalObjects().g_Printer.get();
        if (printer.name) {
            p->Setup(QString::fromLatin1(printer.name), QString::fromLatin1(printer.port));
            ASSERT_EQ(p->sPrinterName(), QString::fromLatin1(printer.name));
        }
        classLayout* layout = c->LocalObjects().g_Layout.get();
        layout->SetLabelWidth(8.0f);
        // Room for one row per sample. Rows start at 0.1 and are 0.9 apart, each 0.6 high, so with
        // 10 samples the label is 9.5 high and the last row runs from 8.2 to 8.8.
        layout->SetLabelHeight(float(samples.size()) * 0.9f + 0.5f);
        float y = 0.1f;
        for (const Sample& s : samples) {
            auto a = std::make_shared<classAtom>();
            a->AtomSetUp(AtomKind::Devezor, 0.2f, y, 2.2f, y + 0.6f, false);
            a->SetBcSym(s.sym);
            a->SetSValue(s.value, false, false);
            c->BucketLocal()->AddAtom(a);
            y += 0.9f;
        }
        c->fnbDoEverything();
        // Must come before the save: until it is drawn, an object has the 2.0 by 0.6 rectangle it
        // was set up with, and that size would go into the file.
        c->RenderSurface();   // each symbol takes the size it draws
        const QString file = path(QStringLiteral("Sizes%1.lab").arg(n++));
        dlg.Push(ScriptedDialogService::File(file));
        ASSERT_TRUE(boss->FileSave(c, true));
        const QStringList saved = TestEnv::ObjectRows(file);
        ASSERT_EQ(saved.size(), int(samples.size()));
        // Kept as text because the objects belong to the document, which is closed before the
        // comparison.
        std::vector<std::string> sizes;
        for (classAtom* a : c->BucketLocal()->Atoms())
            sizes.push_back(sizeOf(a));
        ASSERT_TRUE(boss->FileClose(c));
        settle();

        ASSERT_GT(boss->FileOpen(file, true), 0);
        frmChild* d = active();
        // The reopened label is drawn as well, so the comparison covers the size after drawing and
        // would catch a symbol that changes when drawn a second time.
        d->RenderSurface();
        const QList<classAtom*> atoms = d->BucketLocal()->Atoms();
        ASSERT_EQ(atoms.size(), int(samples.size()));
        for (int i = 0; i < atoms.size(); ++i)
            EXPECT_EQ(sizeOf(atoms[i]), sizes[size_t(i)])
                << "symbology " << samples[size_t(i)].sym;
        // Drawing must not count as a change, or closing a label that was merely looked at would
        // ask to save it.
        EXPECT_FALSE(d->AmIDirty());
        // With false the document is saved under its own name, so no answer is queued.
        ASSERT_TRUE(boss->FileSave(d, false));
        const QStringList again = TestEnv::ObjectRows(file);
        // value(i) gives an empty string past the end, so a missing row shows up as a difference
        // and does not stop the program.
        for (int i = 0; i < saved.size(); ++i)
            EXPECT_EQ(again.value(i).toStdString(), saved[i].toStdString()) << "symbology " << samples[size_t(i)].sym;
        ASSERT_TRUE(boss->FileClose(d));
        settle();
    }
}
}
