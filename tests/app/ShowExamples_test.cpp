// The shipped examples: the browser lists them sorted and shows the chosen one's thumbnail and
// description; an example opens as a new unsaved label (or replaces the design of the current
// one in wizard mode) from a read-only folder without a question; each one prints with -P.

#include "app/AppObjects.h"
#include "tests/app/ScriptedAppServices.h"
#include "app/ShowExamples.h"
#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/frmShwExamp.h"
#include "core/ProgramObjects.h"
#include "core/classEXPList.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/Folders.h"
#include "platform/ScriptedDialogService.h"
#include "print/ExampleLabels.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TraceCapture.h"
#include "tests/print/CmdLineRun.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The macro has to expand to a string literal: it is joined to the neighbouring literal at compile
// time. The path has no slash at its end, so users of it add one.
const QString kBuilt = QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/Examples");

// Gives a fingerprint of the file's content. Tests take it before and after an action to show that
// the example on disk was not changed.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The examples made by the build, staged read-only in the program folder's Examples.
class ShippedExamples : public ::testing::Test {
protected:
    // The order matters: clear the folder, copy the files, make each one read-only and lock the
    // folder last. Once the folder has lost its write permission nothing more can be copied into
    // it.
    void SetUp() override
    {
        folder = ShowExamples::GetExamplesFolder();
        // QFile::copy() does not overwrite, so files left by an earlier run would make the copies
        // below fail.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        const QStringList files = QDir(kBuilt).entryList(QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << "no examples in " << kBuilt.toStdString();
        for (const QString& f : files) {
            ASSERT_TRUE(QFile::copy(kBuilt + u'/' + f, folder + f)) << f.toStdString();
            QFile::setPermissions(folder + f, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        // Without write permission no file can be created in or removed from the folder. The
        // execute permission stays because a directory needs it for the files inside to be opened.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override
    {
        // Removing the files needs write permission on the folder that holds them, so it is given
        // back first. Tests that already gave it back themselves lose nothing by this.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(folder).removeRecursively();
    }
    // Ends with a separator, as GetExamplesFolder() returns it, so file names are appended
    // directly.
    QString folder;
};

// Compares the dialog with ExampleLabels::All(), the table the examples come from: first the order
// of the names, then the description, frame title and thumbnail of each row, and last what OK
// hands back.
TEST_F(ShippedExamples, TheBrowserListsThemSortedAndMatchesByID)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    classEXPList list;
    frmShwExamp dlg(list);
    dlg.show();
    // The list need not be filled when show() returns, so the test waits for the first entry
    // before reading any.
    ASSERT_TRUE(TestEnv::WaitFor([&] { return dlg.lstFiles->count() > 0; }));
    QStringList shown, sorted;
    for (int i = 0; i < dlg.lstFiles->count(); ++i)
        shown << dlg.lstFiles->item(i)->text();
    for (const ExampleLabels::Example& e : ExampleLabels::All())
        sorted << e.fileName;
    // The expected names are sorted without regard to case, so a browser that put capitals first
    // would fail.
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(shown, sorted);
    // The first of the sorted list is chosen and shown.
    EXPECT_EQ(dlg.lstFiles->currentRow(), 0);
    for (int row = 0; row < dlg.lstFiles->count(); ++row) {
        dlg.lstFiles->setCurrentRow(row);
        const QString name = dlg.lstFiles->item(row)->text();
        QString want;
        for (const ExampleLabels::Example& e : ExampleLabels::All())
            if (e.fileName == name)
                want = e.description;
        EXPECT_EQ(dlg.txtDesc->toPlainText(), want) << name.toStdString();
        EXPECT_EQ(dlg.fraDesc->title(), QStringLiteral("Description for '") + name + u'\'');
        EXPECT_TRUE(dlg.imgPreview->isVisible()) << name.toStdString();
        EXPECT_FALSE(dlg.lblPreviewNotAvail->isVisible()) << name.toStdString();
        // Inside the preview frame.
        EXPECT_TRUE(dlg.fraPreview->rect().contains(dlg.imgPreview->geometry())) << name.toStdString();
    }
    // Typing into the description changes nothing.
    dlg.txtDesc->insertPlainText(QStringLiteral("xyz"));
    // insertPlainText() called from code also works on a read-only QPlainTextEdit, so this asks
    // for more than the read-only flag: the inserted text must not stay.
    EXPECT_FALSE(dlg.txtDesc->toPlainText().contains(QStringLiteral("xyz")));
    // Row 1 and not row 0, which was chosen at the start, so the name returned below proves that
    // OK takes the current selection.
    dlg.lstFiles->setCurrentRow(1);
    dlg.cmdOK->click();
    EXPECT_EQ(dlg.m_nRC, frmShwExamp::kOpen);
    EXPECT_EQ(dlg.m_sExampFile, sorted[1]);
    EXPECT_TRUE(dialogs.Questions().isEmpty());
}

// Two failures with different weight: a missing thumbnail only swaps the picture for a notice and
// the dialog goes on, while a missing description file brings up a message and the dialog ends
// without a choice.
TEST_F(ShippedExamples, AMissingThumbnailAndAMissingMetadataFile)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    {
        classEXPList list;
        frmShwExamp dlg(list);
        dlg.show();
        ASSERT_TRUE(TestEnv::WaitFor([&] { return dlg.lstFiles->count() > 0; }));
        // Called directly with a name that is not in the list, since every shipped example has a
        // thumbnail and no row could show this case.
        dlg.ShowPreview(QStringLiteral("NoSuch.lab"));
        EXPECT_FALSE(dlg.imgPreview->isVisible());
        EXPECT_TRUE(dlg.lblPreviewNotAvail->isVisible());
        dlg.cmdCancel->click();
        EXPECT_EQ(dlg.m_nRC, frmShwExamp::kCancel);
    }
    // Deleting a file needs write permission on its folder, not on the file, so only the folder is
    // unlocked.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(QFile::remove(classEXPList::ExamplesMetadataFile()));
    // A new list and a new dialog, so that nothing read before the file was removed can hide its
    // absence.
    classEXPList list;
    frmShwExamp dlg(list);
    dlg.show();
    ASSERT_TRUE(TestEnv::WaitFor([&] { return !dialogs.Questions().isEmpty(); }));
    EXPECT_EQ(dialogs.LastQuestion().text,
              QStringLiteral("Non-fatal error, the Example Labels description file does not contain any records.  (file) (") +
                  classEXPList::ExamplesMetadataFile() + u')');
    // No button was clicked, so the result is neither kOpen nor kCancel.
    EXPECT_EQ(dlg.m_nRC, frmShwExamp::kNone);
}

// Adds a running program to the staged examples. A test first calls choose() to set what the
// browser will answer, then calls ShowExamples(), and looks at windows() and the recorded
// questions to see the effect.
class ExamplesInTheProgram : public ShippedExamples {
protected:
    void SetUp() override
    {
        // The examples are staged before the program starts, so the folder is complete from its
        // first access on.
        ShippedExamples::SetUp();
        s = StartMDI::Main({"-Q"}, CmdLineRunOptions({}));
        ASSERT_TRUE(s->boss);
        boss = s->boss;
    }
    void TearDown() override
    {
        // windows() returns its own list, so closing a window does not disturb the loop.
        for (frmChild* c : windows()) {
            // A changed label would ask whether to save it, and no answer is queued here, so the
            // question is turned off before the close.
            c->SetIgnoreDirty(true);
            c->close();
        }
        QCoreApplication::processEvents();
        // The session ends before the base class removes the folder, so the program is gone by the
        // time its examples disappear.
        s.reset();
        ShippedExamples::TearDown();
    }
    QList<frmChild*> windows() const
    {
        QList<frmChild*> list;
        for (QMdiSubWindow* w : s->main->MdiArea()->subWindowList())
            if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
                list << c;
        return list;
    }
    // Null when no window is active or the active one is not a frmChild, so callers assert on it
    // first.
    frmChild* active() const { return qobject_cast<frmChild*>(s->main->MdiArea()->activeSubWindow()); }
    void choose(int32_t rc, const QString& file)
    {
        // Both values are captured by copy. The browser function runs later, when the string
        // passed to choose() may no longer exist.
        app.browser = [rc, file] { return ShowExamples::BrowserResult{rc, file}; };
    }

    // The order of the members matters. The dialog service is in place before SetUp() starts the
    // program, and members are destroyed in reverse, so a session that is still there ends while
    // the services it uses are alive.
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    ScriptedAppServices app;
    std::unique_ptr<StartMDI::Session> s;
    // Belongs to the session and must not be used after s is reset.
    classBoss* boss = nullptr;
};

// An example opened from the menu is a new label that is not saved yet: it is marked changed, so
// closing it asks whether to save it; No closes it and leaves the example file as it is.
TEST_F(ExamplesInTheProgram, AnExampleOpensAsANewUnsavedLabel)
{
    const QByteArray before = hashOf(folder + "Product.lab");
    choose(frmShwExamp::kOpen, QStringLiteral("Product.lab"));
    EXPECT_EQ(boss->ShowExamples(false), 0);
    ASSERT_EQ(windows().size(), 1);
    frmChild* c = windows()[0];
    // The window gets a new label name instead of the example's, so a later save cannot land on
    // the example. The file need not exist yet, and after the No below it still does not.
    EXPECT_EQ(QFileInfo(c->LabFN()).fileName(), QStringLiteral("Label1.LAB"));
    EXPECT_TRUE(c->windowTitle().startsWith(c->LabFN())) << c->windowTitle().toStdString();
    EXPECT_TRUE(c->AmIDirty());
    // The design of Product.lab counts 5 here, which shows that its content was read and not only
    // a blank window opened.
    EXPECT_EQ(c->BucketLocal()->CountNumOldestAncestors(), 5);
    EXPECT_TRUE(dialogs.Questions().isEmpty()) << dialogs.Questions().value(0).text.toStdString();
    EXPECT_EQ(hashOf(folder + "Product.lab"), before);
    // Cancelled: 1 and nothing opened.
    choose(frmShwExamp::kCancel, QString());
    EXPECT_EQ(boss->ShowExamples(false), 1);
    EXPECT_EQ(windows().size(), 1);
    // Closing it asks the save question; Cancel keeps it, No lets it go unsaved.
    dialogs.PushResult(Vb::vbCancel);
    // The answer is queued before the call, because the question is asked inside FileClose().
    // False means the close was called off.
    EXPECT_FALSE(boss->FileClose(c));
    QCoreApplication::processEvents();
    EXPECT_EQ(windows().size(), 1);
    // Exactly one in total: opening the example and cancelling the browser added none.
    ASSERT_EQ(dialogs.Questions().size(), 1);
    EXPECT_TRUE(dialogs.LastQuestion().text.contains(c->LabFN())) << dialogs.LastQuestion().text.toStdString();
    EXPECT_EQ(dialogs.LastQuestion().buttons, Vb::vbYesNoCancel);
    // Copied while the window is still open, since c may be gone after the next FileClose().
    const QString name = c->LabFN();
    dialogs.PushResult(Vb::vbNo);
    EXPECT_TRUE(boss->FileClose(c));
    QCoreApplication::processEvents();
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_EQ(dialogs.Questions().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(name));
    EXPECT_EQ(hashOf(folder + "Product.lab"), before);
}

// The shipped example's embedded picture is stored under its own name, not under a path the
// build once wrote it to.
TEST_F(ShippedExamples, TheEmbeddedPictureKeepsItsOwnName)
{
    // The label file is an SQLite database and is read directly, without the program. Text values
    // come back in SQL quotes, hence the inner quotes in the expected 'Logo.png'. Exactly one row
    // is expected.
    const QStringList names =
        TestEnv::SqliteRows(folder + "Product.lab", QStringLiteral("SELECT sPicFileName FROM AtomBucket WHERE nType = 7"));
    EXPECT_EQ(names, QStringList{QStringLiteral("'Logo.png'")});
}

// A data source stored relative to the example has to become a full path in the examples folder,
// but only when the file is there. AfterExampleLoaded() is called directly, so one open window
// serves for all three stored names.
TEST_F(ExamplesInTheProgram, ADataSourceBesideTheExampleIsFoundInTheExamplesFolder)
{
    choose(frmShwExamp::kOpen, QStringLiteral("Shipping.lab"));
    ASSERT_EQ(boss->ShowExamples(false), 0);
    frmChild* c = active();
    ASSERT_TRUE(c);
    classEDS* eds = c->LocalObjects().g_EDS.get();
    ASSERT_TRUE(eds);
    // The test adds a file of its own, so the folder has to be writable for a moment. TearDown()
    // removes the file together with the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile csv(folder + "Parts.csv");
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Part\n1\n");
    csv.close();
    for (const char* stored : {".\\Parts.csv", "./Parts.csv"}) {
        // Set anew in each pass, because the pass before replaced it with the full path. Both
        // spellings, with a backslash and with a slash, must give the folder followed by
        // Parts.csv.
        eds->Set_sDataSource(QString::fromLatin1(stored));
        ShowExamples::AfterExampleLoaded(*c, false);
        EXPECT_EQ(eds->Get_sDataSource(), folder + "Parts.csv") << stored;
    }
    eds->Set_sDataSource(QStringLiteral("./Missing.csv"));   // not there: left as it is
    ShowExamples::AfterExampleLoaded(*c, false);
    EXPECT_EQ(eds->Get_sDataSource(), QStringLiteral("./Missing.csv"));
}

// The result is 0 although nothing opens: the browser was not cancelled. The refusal shows only in
// the message and in the missing window, so both are checked.
TEST_F(ExamplesInTheProgram, ANameOutsideTheFolderIsRefused)
{
    choose(frmShwExamp::kOpen, QStringLiteral("../../etc/passwd.lab"));
    EXPECT_EQ(boss->ShowExamples(false), 0);
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(dialogs.LastQuestion().text.contains(QStringLiteral("is not in the examples folder")));
}

// Follows one label through three attempts, with the count of its design as the witness: 1 after
// No, 5 after Yes, and still 5 after a file that cannot be loaded. The label's own name must
// survive the replacement.
TEST_F(ExamplesInTheProgram, WizardModeReplacesTheDesignOnlyWhenAsked)
{
    ASSERT_NE(boss->FileNewCreateBlank(), -1);
    frmChild* c = active();
    ASSERT_TRUE(c);
    const QString ownName = c->LabFN();
    // Gives the blank label a single rectangle, so there is a design to overwrite and its count of
    // 1 cannot be confused with the example's 5.
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(AtomKind::Rectangle, 0.1f, 0.1f, 0.5f, 0.5f, false);
    c->BucketLocal()->AddAtom(a);
    choose(frmShwExamp::kOpen, QStringLiteral("VisitorBadge.lab"));
    dialogs.PushResult(Vb::vbNo);
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(true), 1);
    EXPECT_EQ(dialogs.LastQuestion().title, QStringLiteral("Overwrite the current label design?"));
    EXPECT_EQ(c->BucketLocal()->CountNumOldestAncestors(), 1);
    dialogs.PushResult(Vb::vbYes);
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(true), 0);
    EXPECT_EQ(c->BucketLocal()->CountNumOldestAncestors(), 5);
    EXPECT_EQ(c->LabFN(), ownName);
    EXPECT_TRUE(c->AmIDirty());
    EXPECT_EQ(windows().size(), 1);
    // An example that does not load leaves the design as it was.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(folder + "Broken.lab");
    QFile broken(folder + "Broken.lab");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a label file");
    broken.close();
    choose(frmShwExamp::kOpen, QStringLiteral("Broken.lab"));
    // Yes is queued so that the 1 returned below comes from the failed load and not from a refused
    // question.
    dialogs.PushResult(Vb::vbYes);
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(true), 1);
    EXPECT_EQ(c->BucketLocal()->CountNumOldestAncestors(), 5);
}

// In wizard mode the document's printer starts again from the default printer (its drivers'
// settings too) before the example is read in.
TEST_F(ExamplesInTheProgram, WizardModeStartsThePrinterAgainBeforeReadingTheExample)
{
    ASSERT_NE(boss->FileNewCreateBlank(), -1);
    frmChild* c = active();
    ASSERT_TRUE(c);
    choose(frmShwExamp::kOpen, QStringLiteral("VisitorBadge.lab"));
    // Starts at -1, a value that neither success (0) nor cancel (1) gives, so a call that never
    // ran is noticed.
    int16_t rc = -1;
    const QString log = TestTrace::While([&] { rc = ShowExamples::ShowExamplesDlg(true); });
    EXPECT_EQ(rc, 0);
    const qsizetype reset = log.indexOf(QStringLiteral("classZPL::NLO_NewData()"));
    // The last open is the one into the document (the example is read on its own first).
    const qsizetype read = log.lastIndexOf(QStringLiteral("classLabel::OpenFile() begin"));
    // indexOf() gives -1 for a text it does not find. Without this check a missing reset would
    // still satisfy the comparison below, because any position is greater than -1.
    EXPECT_GE(reset, 0) << log.toStdString();
    EXPECT_GT(read, reset) << log.toStdString();
    EXPECT_TRUE(c->AmIDirty());
}

// Every shipped example opens and prints unattended to the queue "PDF".
TEST_F(ShippedExamples, EveryExamplePrintsToPdf)
{
    QTemporaryDir dir;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    for (const ExampleLabels::Example& e : ExampleLabels::All()) {
        const QString lab = dir.filePath(e.fileName);
        // Each example is printed from a copy, since the examples folder is read-only and the PDF
        // is looked for in the temporary folder.
        ASSERT_TRUE(QFile::copy(folder + e.fileName, lab));
        {
            // The session lives only in this inner block, so one program has ended before the next
            // example starts another.
            auto s = StartMDI::Main({lab, QStringLiteral("-P")}, CmdLineRunOptions(dir.path()));
            EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 0) << e.fileName.toStdString();
            if (s->trace)
                s->trace->StopLog();   // a print run always traces; later tests start with it off
        }
        // Cuts off the four characters of ".lab": "Shipping.lab" has 12, so the first 8 are kept
        // and the result is "Shipping.pdf".
        const QString pdf = dir.filePath(e.fileName.left(e.fileName.size() - 4) + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFile::exists(pdf)) << e.fileName.toStdString() << " " << dialogs.LastQuestion().text.toStdString();
        EXPECT_GT(QFileInfo(pdf).size(), 500) << e.fileName.toStdString();
    }
    // The barcodes of two of them read back from the printed page.
    const struct {
        const char* pdf;
        const char* want;
    } reads[] = {{"Shipping.pdf", "4000001"}, {"Product.pdf", "5901234123457"}};
    // Runs after the loop, when the pages of all examples are in the folder. Reading a barcode
    // back shows that the page has usable content, which the size check alone cannot.
    for (const auto& r : reads)
        EXPECT_TRUE(TestEnv::BarcodesInPdf(dir.filePath(QString::fromLatin1(r.pdf))).contains(QString::fromLatin1(r.want)))
            << r.pdf;
}
}
