// The Source dialog offscreen, by objectName: captions, page rows, loading, checks with
// their page and focus, Esc and the close box, and the mended handlers.

#include "ObjectSourceFixture.h"

#include "core/ui/ToolPictures.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/classCustomListMgr.h"
#include "data/classEDS.h"
#include "design/DesignObjects.h"
#include "design/ui/frmBCmaskPattern.h"
#include "design/ui/frmInsertSymbol.h"
#include "design/ui/frmObjectSource.h"
#include "design/ui/frmSampleSeries.h"
#include "text/classPtResource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QDesktopServices>
#include <QUrl>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>


using namespace objsrc;

// Catches the addresses the dialog makes the desktop open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot, because QDesktopServices calls its handler by method name through the
    // meta-object.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// Sends the press and the release straight to the widget, so the test needs neither keyboard focus
// nor an active window. Both events live on the stack, since sendEvent delivers at once and takes
// no ownership.
void Key(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Handles events until cond holds or ms passed; whether it holds.
bool waitFor(const std::function<bool()>& cond, int ms)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before events are handled, so one that already holds returns at
    // once. A condition that stays false turns the call into a plain wait of ms with events
    // running.
    while (!cond() && t.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    return cond();
}

// Types one character at a time, so that filters on key presses see each of them; setText would
// pass them by. The character code doubles as the key code, which fits digits, the minus sign and
// capitals; small letters are carried by the event's text.
void Type(QWidget* w, const QString& text)
{
    for (QChar c : text)
        Key(w, c.unicode(), QString(c));
}

// Fixture for the whole dialog. The form is a member and DocFixture a base, so the form is
// destroyed before the document whose objects it points at. Questions the dialog asks go to asker,
// where a test queues the answer beforehand and reads the wording afterwards.
struct Dialog : DocFixture {
    ScriptedDialogService& asker = DocFixture::dlg;
    frmObjectSource form;

    // Finds a control by its objectName, which also checks the name itself. A missing control is
    // reported but the null pointer is still returned, so a caller that uses the result directly
    // stops there.
    template <class W = QWidget>
    W* Ctl(const char* name)
    {
        auto* w = form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Loads the object before the window appears. Tests call it again on the same form to make the
    // dialog read an object whose values have changed.
    void Open(classAtom* a)
    {
        form.PreShow(1, a, nullptr, true, 1);
        form.show();
    }
    QStringList Tabs()
    {
        QStringList l;
        for (int i = 0; i < form.tsMain->count(); ++i)
            l << form.tsMain->tabText(i);
        return l;
    }
    // Gives the first page in list order that is visible, or an empty string when none is. The
    // form must be shown, since isVisible() also depends on the parents.
    QString ShownPage() const
    {
        for (const QString& f : form.Pages().FrameNames())
            if (form.findChild<QWidget*>(f)->isVisible())
                return f;
        return {};
    }
};

TEST_F(Dialog, CaptionsAndSourceTypePage)
{
    EXPECT_EQ(Ctl<QPushButton>("cmdOK")->text(), "&Finish");
    EXPECT_EQ(Ctl<QPushButton>("cmdNext")->text(), "&Next  >");
    EXPECT_TRUE(Ctl<QPushButton>("cmdNext")->isDefault());
    EXPECT_EQ(Ctl<QPushButton>("cmdBack")->text(), "<  &Back");
    EXPECT_EQ(Ctl<QPushButton>("cmdConvertToSubString")->text(), "&Convert to Substrings");
    EXPECT_EQ(Ctl<QPushButton>("cmdSerialUserDefListMgr")->text(), "Manage Lists...");
    EXPECT_EQ(Ctl<QLabel>("lblSerialDecimalHdrRollover")->text(), "&Rollover after:");
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text3"));
    Open(t);
    int shown = 0;
    for (int i = 0; i < 10; ++i) {
        // The options are named "optType(0)" to "optType(9)". Number 8 exists but stays hidden,
        // which leaves 9 of the 10 visible.
        auto* o = Ctl<QRadioButton>(QStringLiteral("optType(%1)").arg(i).toLatin1().constData());
        shown += o->isVisible() ? 1 : 0;
        if (i == 8) {
            EXPECT_FALSE(o->isVisible());
        }
    }
    EXPECT_EQ(shown, 9);
    EXPECT_TRUE(form.optType[0]->isChecked());
    // isVisibleTo leaves out whether the form itself is on screen, but still counts a hidden
    // parent between the label and the form.
    EXPECT_FALSE(Ctl<QWidget>("lblPromptFrequencyHdr")->isVisibleTo(&form));
    EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Object Source - ")));
}

TEST_F(Dialog, PageRowsFollowTheSourceOption)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text3"));
    Open(t);
    EXPECT_EQ(Tabs(), (QStringList{"'Text3' - Source &Type", "&Static Settings", "Fo&rmatting"}));
    // click() is used rather than setChecked() because it also emits clicked, as a user's click
    // does. The middle tab follows the option, while the first tab and Formatting stay.
    form.optType[1]->click();
    EXPECT_EQ(Tabs(), (QStringList{"'Text3' - Source &Type", "&Serial Settings", "Fo&rmatting"}));
    // With this option the extra page comes after Formatting, not before it, so the Next steps
    // below meet fraFormat first and fraPlaceholder last.
    form.optType[9]->click();
    EXPECT_EQ(Tabs(), (QStringList{"'Text3' - Source &Type", "Fo&rmatting", "&Placeholder"}));
    // Next walks the row; Next is greyed on the last page, Back on the first.
    EXPECT_FALSE(form.cmdBack->isEnabled());
    form.cmdNext->click();
    EXPECT_EQ(ShownPage(), "fraFormat");
    form.cmdNext->click();
    EXPECT_EQ(ShownPage(), "fraPlaceholder");
    EXPECT_FALSE(form.cmdNext->isEnabled());
    form.cmdBack->click();
    EXPECT_EQ(form.tsMain->currentIndex(), 1);
}

TEST_F(Dialog, LoadsEveryPageFromTheObject)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    // Rollover is stored as off but with a value, and reset as on, so the test can tell a box that
    // is disabled from one that is merely empty.
    t->SetSerialNumericParms(1, 2, 40, true, 0, QStringLiteral("5"), false, QStringLiteral("9"), true);
    Open(t);
    form.optType[1]->click();
    EXPECT_TRUE(form.optSerialDecimalDirection[1]->isChecked());
    EXPECT_EQ(form.txtSerialDecimalStep->text(), "2");
    EXPECT_EQ(form.txtSerialDecimalSeed->text(), "40");
    // The box is left empty instead of showing 0, a value that the validation test below sees
    // refused when it is entered.
    EXPECT_EQ(form.txtSerialDecimalEvery->text(), "");
    EXPECT_TRUE(form.chkSerialDecimalSaveNextSeed->isChecked());
    // Rollover off: rollover, reset box and reset value stay disabled whatever reset says.
    EXPECT_FALSE(form.txtSerialDecimalRollover->isEnabled());
    EXPECT_FALSE(form.chkSerialDecimalReset->isEnabled());
    EXPECT_FALSE(form.txtSerialDecimalReset->isEnabled());
    // Switching rollover on enables the reset value in the same step, because the reset box was
    // already ticked when the object was loaded.
    form.chkSerialDecimalRollover->click();
    EXPECT_TRUE(form.txtSerialDecimalRollover->isEnabled());
    EXPECT_TRUE(form.txtSerialDecimalReset->isEnabled());

    t->SetDTStuff(3, 0, 1, 1, -2, 3);
    t->SetPromptColor(128);
    // Opened again so that the pages are filled from the date and prompt values just set on the
    // object.
    Open(t);
    form.optType[3]->click();
    // The combos are compared by item data, not by row, so the order of their entries may change
    // without breaking the test.
    EXPECT_EQ(form.cboDateType->currentData().toInt(), 3);
    EXPECT_EQ(form.cboMatDate->currentData().toInt(), 0);
    EXPECT_EQ(form.txtDTOffsetMns->text(), "-2");
    EXPECT_TRUE(form.lblExampleDT->text().startsWith(QStringLiteral("  ")));
    form.optType[2]->click();
    EXPECT_EQ(form.cboPromptColor->currentIndex(), -1);   // 128 is no named colour
    EXPECT_FALSE(form.fraPromptUserDefListAttributes->isVisibleTo(form.fraPrompt));

    // The second object joins the document after the dialog was opened, so it can be offered only
    // if the list is filled later than that. One entry out of two objects means the object being
    // edited is not offered as its own source.
    Add(AtomKind::Devezor, QStringLiteral("Bar1"));
    form.optType[5]->click();
    EXPECT_EQ(form.cboOO->count(), 1);
    EXPECT_TRUE(form.cboOO->isEnabled());
    EXPECT_EQ(form.lblOOTitle->text(), g_objPtResource.ID_FRM_TXTDEF_BIND_SRC_TO_OBJ());
    form.optType[4]->click();
    form.cmdNext->click();
    // This document has no data source: the page shows another instruction than in the column test
    // below, the column list is empty, and Setup is there to define a source.
    EXPECT_EQ(form.lblInstruction->text(), g_objPtResource.ID_FRMOBJECTSOURCE_String13());
    EXPECT_TRUE(form.cmdEDSsetup->isVisible());
    EXPECT_EQ(form.cboColumns->count(), 0);
}

TEST_F(Dialog, ValidationShowsMessagePageAndFocusAndEscValidates)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Open(t);
    form.optType[1]->click();
    form.txtSerialDecimalEvery->setText("0");
    Key(&form, Qt::Key_Escape);   // Esc presses Finish, which validates
    EXPECT_TRUE(form.isVisible());
    // The message is checked by its start, which names the object, and its end, which gives the
    // reason, so the wording between them is left open.
    EXPECT_TRUE(asker.LastQuestion().text.startsWith(QStringLiteral("Validation Error for Object 'Text1'.")));
    EXPECT_TRUE(asker.LastQuestion().text.endsWith(g_objPtResource.ID_FRM_TXTDEF_EVERY_X_VALUE_INVALID()));
    EXPECT_EQ(ShownPage(), "fraSerialNumeric");
    EXPECT_EQ(form.focusWidget(), form.txtSerialDecimalEvery);
    // The chosen option lives in the dialog until the check passes. A refused Finish must leave
    // the object with its former source type.
    EXPECT_NE(t->GetSVType(), 1);   // nothing written

    form.txtSerialDecimalEvery->setText("1");
    form.cmdOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(t->GetSVType(), 1);

    // The close box hides without validating.
    Open(t);
    form.txtSerialDecimalEvery->setText("0");
    // The number of questions asked so far is kept, because an unchanged count is what shows that
    // closing raised no message for the 0 in the box.
    const int asked = int(asker.Questions().size());
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(int(asker.Questions().size()), asked);
    // The object keeps the 1 written by Finish above; the 0 typed afterwards is dropped with the
    // window.
    EXPECT_EQ(t->GetSerialDecimalEvery(), 1);
}

TEST_F(Dialog, DevezorTabLeavesTheObjectsFlagsAlone)
{
    classAtom* b = Add(AtomKind::Devezor, QStringLiteral("Bar2"));
    // The caption prefix and both barcode flags are set before opening, so a flag overwritten
    // while the tabs change shows up as false.
    b->SetIncludePrefix(true);
    b->SetIncludePrefixBC(true);
    b->SetIncludeSuffixBC(true);
    Open(b);
    form.tsMain->setCurrentIndex(2);   // Formatting
    EXPECT_TRUE(form.tsFormat->isVisible());
    EXPECT_TRUE(form.chkIncludePrefix->isChecked());
    // Both format tabs share the same check boxes and entry field, and changing the tab refills
    // them. If that refill were taken for the user's edits, the values of one tab would be written
    // over those of the other, or a hidden box would clear its flag.
    form.tsFormat->setCurrentIndex(1);   // Devezor
    EXPECT_FALSE(form.chkIncludePrefix->isVisible());
    EXPECT_TRUE(b->IfIncludePrefixBC());
    EXPECT_TRUE(b->IfIncludeSuffixBC());
    EXPECT_TRUE(b->IfIncludePrefix());
    // Typing on the Devezor tab changes the barcode format only.
    form.txtForemattEntryField->setText(QStringLiteral("[LEFT:2]"));
    EXPECT_EQ(b->GetSFormatBC(), "[LEFT:2]");
    // The caption format must stay empty. The entry field is the same widget on both tabs, so only
    // the selected tab decides which of the two formats an edit reaches.
    EXPECT_EQ(b->GetSFormat(), "");
    // Leaving the page hides the format tabs; coming back selects Caption again.
    form.tsMain->setCurrentIndex(0);
    EXPECT_FALSE(form.tsFormat->isVisible());
    // The barcode tab was selected when the page was left, so index 0 here shows that the choice
    // is reset on return and not remembered.
    form.tsMain->setCurrentIndex(2);
    EXPECT_EQ(form.tsFormat->currentIndex(), 0);
}

TEST_F(Dialog, FormatTestRecoversAfterAWarning)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    // A stand-alone formatter makes the outcome predictable: it puts the format before the sample,
    // so "A" and "x" give "Ax", and it throws for "BAD" to play a format that cannot be applied.
    form.SetSampleFormatter([](const classAtom& a, const QString& s, int16_t) {
        if (a.GetSFormat() == QStringLiteral("BAD"))
            throw std::runtime_error("bad format");
        return a.GetSFormat() + s;
    });
    Open(t);
    form.txtForemattSample->setText(QStringLiteral("x"));
    form.txtForemattEntryField->setText(QStringLiteral("A"));
    EXPECT_EQ(form.lblForemattResult->text(), QStringLiteral("Test Results : 'Ax'"));
    // The edit is tried at once. The exception turns into a warning, and both the entry field and
    // the object go back to "A", the last format that worked.
    form.txtForemattEntryField->setText(QStringLiteral("BAD"));
    EXPECT_EQ(asker.LastQuestion().title, QStringLiteral("Invalid Format"));
    EXPECT_EQ(form.txtForemattEntryField->text(), "A");   // the last good format is back
    EXPECT_EQ(t->GetSFormat(), "A");
    // The next edit shows its result at once.
    form.txtForemattSample->setText(QStringLiteral("y"));
    EXPECT_EQ(form.lblForemattResult->text(), QStringLiteral("Test Results : 'Ay'"));
    // Clearing empties the format on the object as well, and the result line then shows neither a
    // value nor quotes, unlike the 'Ay' before it.
    form.cmdForemattClear->click();
    EXPECT_EQ(t->GetSFormat(), "");
    EXPECT_EQ(form.lblForemattResult->text(), QStringLiteral("Test Results : "));
}

// Adds a temporary folder of list files. The program-wide list manager is replaced by one on that
// folder and file links go to the catcher, so the tests touch no real lists and open no file
// manager.
struct Lists : Dialog {
    QTemporaryDir dir;
    // Member initialisers run before the constructor body, so this keeps the manager that was in
    // place before the swap, and the destructor can put it back.
    std::shared_ptr<classCustomListMgr> saved = ProgramObjects::All().g_CustomListMgr.object;
    Lists()
    {
        Write("Sizes.txt", "S\nM\nL\n");
        Write("Empty.txt", "");
        ProgramObjects::All().g_CustomListMgr.object = std::make_shared<classCustomListMgr>(dir.path());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    }
    ~Lists() override
    {
        // The handler is removed while the catcher still exists, since members are destroyed only
        // after this body. Otherwise the desktop service would be left pointing at a destroyed
        // object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        ProgramObjects::All().g_CustomListMgr.object = saved;
    }
    void Write(const char* name, const QByteArray& bytes)
    {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    UrlCatcher opened;
};

TEST_F(Lists, DropDownKeepsTheChosenListAndManageOpensTheFolder)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    t->SetPickListID(QStringLiteral("Sizes.txt"));
    Set(*t, "m_nSVType", "7");
    // The form was constructed with the base fixture, before the list manager was swapped, so the
    // combo is filled here from the temporary folder. Sizes.txt must be in it for Open to be able
    // to select it.
    form.FillSerialUserDefListCombo();
    Open(t);
    EXPECT_EQ(form.cboSerialUserDefList->currentText(), "Sizes.txt");
    // Each line of the file makes one row with its number, counted from 1, and its text: the third
    // row reads "3" and "L".
    ASSERT_EQ(form.lvSerialUserDefListPreview->topLevelItemCount(), 3);
    EXPECT_EQ(form.lvSerialUserDefListPreview->topLevelItem(2)->text(0), "3");
    EXPECT_EQ(form.lvSerialUserDefListPreview->topLevelItem(2)->text(1), "L");
    // Both previews: no column headers, "Count" 400 twips, "Data" the view's width less 500 twips.
    for (QTreeWidget* v : {form.lvSerialUserDefListPreview, form.lvPromptUserDefListPreview}) {
        EXPECT_TRUE(v->isHeaderHidden()) << v->objectName().toStdString();
        // At 15 twips to a pixel, 400 twips are 26 whole pixels.
        EXPECT_EQ(v->columnWidth(0), 400 / 15) << v->objectName().toStdString();
    }
    form.cmdNext->click();   // the list page
    ASSERT_TRUE(form.lvSerialUserDefListPreview->isVisible());
    // The view has to be visible here, because Qt holds back the resize event of a hidden widget
    // until it is shown. The width follows as 300 - 33 = 267 pixels.
    form.lvSerialUserDefListPreview->resize(300, 120);
    EXPECT_EQ(form.lvSerialUserDefListPreview->columnWidth(1), 300 - 500 / 15);
    Write("New.txt", "n\n");
    // Opening the drop-down reads the folder again, so a file written while the dialog is open
    // appears. The refill must not lose the chosen list, or Finish would store another one.
    form.cboSerialUserDefList->showPopup();
    form.cboSerialUserDefList->hidePopup();
    EXPECT_NE(form.cboSerialUserDefList->findText("New.txt"), -1);
    EXPECT_EQ(form.cboSerialUserDefList->currentText(), "Sizes.txt");   // still chosen
    form.cmdOK->click();
    EXPECT_EQ(t->GetPickListID(), "Sizes.txt");

    Open(t);
    QFile::remove(QDir(dir.path()).filePath("Sizes.txt"));
    // The button opens the folder and also refreshes the combo. With its file gone the chosen list
    // has no entry to return to, so the selection becomes -1 and the preview is emptied.
    form.cmdSerialUserDefListMgr->click();
    EXPECT_EQ(opened.urls.value(0), QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(form.cboSerialUserDefList->currentIndex(), -1);   // a removed list is forgotten
    EXPECT_EQ(form.lvSerialUserDefListPreview->topLevelItemCount(), 0);

    // The loop-through boxes refuse anything but digits.
    form.txtLoopThruPickListStep->clear();
    // The point and the minus sign are dropped as they are typed, which leaves "15". The serial
    // number boxes differ: they accept a leading minus.
    Type(form.txtLoopThruPickListStep, QStringLiteral("1.5-"));
    EXPECT_EQ(form.txtLoopThruPickListStep->text(), "15");
}

TEST_F(Dialog, DeleteAnsweredNoWritesNothing)
{
    Add(AtomKind::Text, QStringLiteral("Text1.000"), 0, QStringLiteral("Text1"));
    classAtom* m = Add(AtomKind::Text, QStringLiteral("Text1.001"), 1, QStringLiteral("Text1"));
    Open(m);
    // A substring member can be deleted but not converted, so of these two buttons it shows only
    // Delete.
    EXPECT_TRUE(form.cmdDeleteSubstringChild->isVisibleTo(&form));
    EXPECT_FALSE(form.cmdConvertToSubString->isVisibleTo(&form));
    // The option and the seed of 77 are edits that have not been applied. They show whether Delete
    // saves the page before it asks, which a No could not take back.
    form.optType[1]->click();
    form.txtSerialDecimalSeed->setText(QStringLiteral("77"));
    // The answer is queued before the click, because the question is asked and answered inside
    // click().
    asker.PushResult(Vb::vbNo);
    form.cmdDeleteSubstringChild->click();
    EXPECT_EQ(doc.Count(), 2);
    EXPECT_EQ(m->GetSVType(), 0);
    EXPECT_NE(m->GetSerialDecimalSeed(), 77);
}

TEST_F(Dialog, ConvertThroughTheTree)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Add(AtomKind::Devezor, QStringLiteral("Bar1"));
    Open(t);
    // Both objects stand side by side at first. Conversion keeps two top-level nodes, because the
    // new member goes beneath its parent and not beside it.
    EXPECT_EQ(form.tvObjects->topLevelItemCount(), 2);
    asker.PushResult(Vb::vbYes);
    form.cmdConvertToSubString->click();
    ASSERT_EQ(form.tvObjects->topLevelItemCount(), 2);
    QTreeWidgetItem* parent = form.tvObjects->topLevelItem(0);
    // The original object becomes the parent and takes the suffix .000, while the new member gets
    // .001.
    EXPECT_EQ(parent->text(0), "Text1.000");
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_EQ(form.tvObjects->currentItem(), parent->child(0));   // the new member is current
    EXPECT_EQ(form.CurrentObject()->GetName(), "Text1.001");
    EXPECT_TRUE(form.cmdNewSubstringChild->isVisibleTo(&form));
    // A member has one page more than an ordinary object, Substring Details, placed before
    // Formatting.
    EXPECT_EQ(Tabs(), (QStringList{"'Text1.001' - Source &Type", "&Static Settings", "S&ubstring Details",
                                   "Fo&rmatting"}));
}

// The new member of a converted object takes a fixed value; the source-type page shows its own
// source, so that Finish keeps that value whatever source the object had (a serial number,
// a date) instead of writing the object's source into the member.
TEST_F(Dialog, ConvertingKeepsTheNewMembersFixedValueThroughFinish)
{
    // One round for each source the object may have. The text serves only to name the round in a
    // failure message.
    const struct {
        int16_t nType;
        const char* sOption;
    } cases[] = {{AtomSource::SerialNumeric, "serial"}, {AtomSource::DateTime, "date"}, {AtomSource::Static, "fixed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sOption);
        // The source number is part of the name, because the objects of earlier rounds stay in the
        // document and names such as Conv1 must remain distinct.
        const QString name = QStringLiteral("Conv%1").arg(c.nType);
        classAtom* t = Add(AtomKind::Text, name);
        if (c.nType == AtomSource::SerialNumeric)
            t->SetSerialNumericParms(0, 1, 123, false, 1, QString(), false, QString(), false);
        Open(t);
        // The option is only clicked, not applied, before the conversion. The parent is
        // nevertheless expected to have this source at the end, so the conversion has to save it
        // first.
        form.optType[size_t(c.nType)]->click();
        asker.PushResult(Vb::vbYes);
        form.cmdConvertToSubString->click();
        classAtom* member = form.CurrentObject();
        ASSERT_EQ(member->GetName(), name + QStringLiteral(".001"));
        EXPECT_TRUE(form.optType[AtomSource::Static]->isChecked());
        // Checks that the former source is no longer selected. In the round that starts from the
        // fixed source there is no other one, so option 1 is looked at instead.
        EXPECT_FALSE(form.optType[size_t(c.nType == 0 ? 1 : c.nType)]->isChecked());
        form.cmdOK->click();
        EXPECT_EQ(member->GetSVType(), AtomSource::Static);
        EXPECT_EQ(member->GetSValue(), "Sample 123");
        EXPECT_EQ(t->GetName(), name + QStringLiteral(".000"));
        // The pointer still refers to the original object, which was renamed but kept its source;
        // only the member turned to a fixed value.
        EXPECT_EQ(t->GetSVType(), c.nType);
        form.hide();
    }
}

// Each box offers its whole text when it takes the focus (the picture file box when it is
// clicked), so that typing replaces it.
TEST_F(Dialog, BoxesSelectTheirWholeTextOnFocus)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Open(t);
    // The selection is removed and the cursor put in the middle first, so the whole text can end
    // up selected only through the event. Pending events are run before the check, in case the
    // selection is made after the event has been handled.
    const auto check = [](QLineEdit* e, QEvent* ev, const char* name) {
        ASSERT_NE(e, nullptr) << name;
        e->setText(QStringLiteral("1234"));
        e->deselect();
        e->setCursorPosition(2);
        QApplication::sendEvent(e, ev);
        QCoreApplication::processEvents();
        EXPECT_EQ(e->selectedText(), QStringLiteral("1234")) << name;
    };
    const char* const boxes[] = {"txtSerialDecimalSeed", "txtSerialDecimalStep", "txtSerialDecimalEvery",
                                 "txtSerialDecimalRollover", "txtSerialDecimalReset", "txtSerialAlphaStep",
                                 "txtSerialAlphaEvery", "txtSerialAlphaSetting(0)", "txtSerialAlphaSetting(1)",
                                 "txtSerialAlphaSetting(2)", "txtDTOffsetYrs", "txtDTOffsetMns", "txtDTOffsetDays",
                                 "txtLoopThruPickListStep", "txtLoopThruPickListEvery", "txtPrompt",
                                 "txtForemattEntryField", "txtForemattSample"};
    for (const char* name : boxes) {
        // The event is sent directly, which also reaches boxes on pages that are not shown;
        // setFocus() would only take effect there once the box became visible.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        check(Ctl<QLineEdit>(name), &in, name);
    }
    // The file box reacts to the release of the button, so no press is sent.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    check(Ctl<QLineEdit>("txtPicObjStatic"), &click, "txtPicObjStatic");

    frmSampleSeries series;
    t->SetSerialNumericParms(0, 1, 1, false, 1, QString(), false, QString(), false);
    // The window reads its object in Form_Load, so the object has to be set before that call.
    series.m_atom = t;
    series.Form_Load();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    check(series.txtMax, &in, "txtMax");
}

// Each node shows the picture of its object's kind: the toolbox's text, bar code and picture tools.
TEST_F(Dialog, TreeNodesShowTheirKindsPicture)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Add(AtomKind::Devezor, QStringLiteral("Bar1"));
    Add(AtomKind::Picture, QStringLiteral("Pic1"));
    Open(t);
    ASSERT_EQ(form.tvObjects->topLevelItemCount(), 3);
    // QIcon has no comparison of its own, so both icons are drawn at 16 by 16 pixels and compared
    // as images. Converting them to one format keeps a difference in pixel layout from counting as
    // a difference in picture.
    const auto image = [](const QIcon& i) { return i.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32); };
    // Listed in the order in which the objects were added: text, bar code, picture.
    const int pictures[] = {530, 531, 535};
    for (int i = 0; i < 3; ++i) {
        const QIcon icon = form.tvObjects->topLevelItem(i)->icon(0);
        ASSERT_FALSE(icon.isNull()) << i;
        EXPECT_EQ(image(icon), image(ToolPictures::Icon(pictures[i]))) << i;
    }
    // A substring member takes its parent's picture.
    asker.PushResult(Vb::vbYes);
    form.cmdConvertToSubString->click();
    QTreeWidgetItem* parent = form.tvObjects->topLevelItem(0);
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_EQ(image(parent->child(0)->icon(0)), image(ToolPictures::Icon(530)));
    // The members stay in view: the tree has no buttons that fold a group away.
    EXPECT_FALSE(form.tvObjects->rootIsDecorated());
    EXPECT_TRUE(parent->isExpanded());
}

TEST_F(Dialog, MaskPatternSelectAndCancel)
{
    QTemporaryDir d;
    const QString file = d.filePath("BCmaskPatterns.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The number after BEGIN is matched by nBcSym below. Of the four fields in a line the first
    // two form the list row, joined by a tab, the third is the format and the fourth the mask.
    f.write("**BEGIN 25\r\n(01)|GTIN|n14|(01)X\r\n(10)|Batch|an20|(10)Y\r\n**END\r\n");
    // Closing writes out what QFile still holds in its buffer; the form opens the file by name and
    // would otherwise find it short or empty.
    f.close();
    frmBCmaskPattern m;
    m.sFile = file;
    m.nBcSym = 25;
    m.Form_Load();
    ASSERT_EQ(m.List1->count(), 2);
    EXPECT_EQ(m.List1->item(1)->text(), QStringLiteral("(10)\tBatch"));
    // Loading selects the first row, so its mask is shown before anything has been clicked.
    EXPECT_EQ(m.txtMask->text(), "(01)X");
    m.List1->setCurrentRow(1);
    EXPECT_EQ(m.lblFormatV->text(), "an20");
    // The mask may be edited after a row is chosen. Select takes the text of the box, "(10)Z", and
    // not the "(10)Y" of the row.
    m.txtMask->setText(QStringLiteral("(10)Z"));
    m.cmdSelect->click();
    EXPECT_EQ(m.sMask, "(10)Z");
    m.show();
    // Esc empties the mask even though an earlier Select had set it, so an empty string stands for
    // no choice.
    Key(&m, Qt::Key_Escape);
    EXPECT_EQ(m.sMask, "");
}


// "..." on the static page: the character chosen in Insert Character replaces the selection of
// the text box the object uses; Cancel changes nothing.
TEST_F(Dialog, InsertCharacterReplacesTheSelection)
{
    // Works the dialog from inside its own modal loop. The click that opens it does not return
    // until it closes, so the timer has to be started first and fires once that loop runs. The
    // code is captured by value, since pick has returned by then; a negative code presses Cancel.
    auto pick = [](int code) {
        QTimer::singleShot(0, [code] {
            auto* dlg = qobject_cast<frmInsertSymbol*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            if (code < 0) {
                dlg->cmdCancel->click();
                return;
            }
            // The row is found through the character code kept in the item's data, so the test
            // does not depend on the order of the list.
            for (int i = 0; i < dlg->lstSymbol->count(); ++i)
                if (dlg->lstSymbol->item(i)->data(Qt::UserRole).toInt() == code)
                    dlg->lstSymbol->setCurrentRow(i);
            dlg->cmdOk->click();
        });
    };
    classAtom* text = Add(AtomKind::Text, QStringLiteral("T"));
    text->SetSValue(QStringLiteral("abc"), false, false);
    Open(text);
    auto* multi = Ctl<QPlainTextEdit>("txtTextMulti");
    ASSERT_EQ(multi->toPlainText(), QStringLiteral("abc"));
    QTextCursor c = multi->textCursor();
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);   // "b"
    multi->setTextCursor(c);
    // 233 is é (U+00E9). It replaces the selected "b", and "abc" becomes "aéc".
    pick(233);
    form.cmdStaticCharWiz->click();
    EXPECT_EQ(multi->toPlainText(), QStringLiteral("a\u00e9c"));
    pick(-1);
    form.cmdStaticCharWiz->click();
    EXPECT_EQ(multi->toPlainText(), QStringLiteral("a\u00e9c"));
}

TEST_F(Dialog, SampleSeriesWindow)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    t->SetSerialNumericParms(0, 1, 1, false, 1, QString(), false, QString(), false);
    t->SetSFormat(QStringLiteral("00000"));
    frmSampleSeries s;
    s.m_atom = t;
    // The kind of series and the object are both set before Form_Load, which builds the list from
    // them.
    s.m_blnSerialNumeric = true;
    s.Form_Load();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Serialization - 'Text1'"));
    ASSERT_EQ(s.lstSeries->count(), 100);
    // The series starts at 1 and goes up by 1, so the item at index 2 is label 3; the format 00000
    // pads its value to 00003.
    EXPECT_EQ(s.lstSeries->item(2)->text(), QStringLiteral("Label 3      00003"));
    // Clicking the box takes the format away and refills the list at once, so the first value is
    // shown as 1 and not as 00001.
    s.chkCharFmt->click();
    EXPECT_EQ(s.lstSeries->item(0)->text(), QStringLiteral("Label 1      1"));
    // Text that is no number is refused with the range message. The box then returns to 100 and
    // the list keeps its 100 entries.
    s.txtMax->setText(QStringLiteral("abc"));
    s.cmdRefresh->click();
    EXPECT_EQ(s.txtMax->text(), "100");
    EXPECT_EQ(asker.LastQuestion().text, g_objPtResource.ID_FRM_SERIES_NUM_SAMPLES_OUT_OF_RANGE());
    EXPECT_EQ(s.lstSeries->count(), 100);
}

// Each group's bracket: the west line 150 twips left of the first option, from 35 % of the
// first option's height to 65 % of the last one's; north and south lines end 60 twips short.
TEST_F(Dialog, SourceTypeBrackets)
{
    Open(Add(AtomKind::Text, QStringLiteral("Text1")));
    const struct {
        int first, last;
    } groups[] = {{0, 5}, {4, 9}, {1, 7}, {2, 2}};
    ASSERT_EQ(form.lnLineWest.size(), 4);
    // 15 twips make a pixel: 150 twips are 10 pixels, 60 are 4 and 90 are 6. Real positions are
    // whole pixels, hence the tolerance of 1 in the comparisons.
    const auto px = [](double twips) { return twips / 15.0; };
    for (int g = 0; g < 4; ++g) {
        const QRect f = form.optType[size_t(groups[g].first)]->geometry();
        const QRect l = form.optType[size_t(groups[g].last)]->geometry();
        const QRect west = form.lnLineWest[g]->geometry(), north = form.lnLineNorth[g]->geometry(),
                    south = form.lnLineSouth[g]->geometry();
        EXPECT_NEAR(west.x(), f.x() - px(150), 1) << g;
        EXPECT_NEAR(west.top(), f.y() + 0.35 * f.height(), 1) << g;
        // The lower end is computed as top plus height because QRect::bottom() lies one pixel
        // above it.
        EXPECT_NEAR(west.top() + west.height(), l.y() + 0.65 * l.height(), 1) << g;
        EXPECT_EQ(north.topLeft(), west.topLeft()) << g;
        // The line starts 10 pixels left of the option and ends 4 pixels left of it, which makes
        // it about 6 pixels long.
        EXPECT_NEAR(north.x() + north.width(), f.x() - px(60), 1) << g;
        EXPECT_EQ(south.x(), west.x()) << g;
        EXPECT_NEAR(south.y(), west.top() + west.height(), 1) << g;
        EXPECT_NEAR(south.x() + south.width(), l.x() - px(60), 1) << g;
        EXPECT_TRUE(form.lnLineWest[g]->isVisibleTo(&form) && form.lnLineSouth[g]->isVisibleTo(&form)) << g;
    }
    // Each heading's separator runs from 90 twips after the heading to 5600 twips, at its middle.
    ASSERT_EQ(form.lnLineSep.size(), 4);
    for (int n = 0; n < 4; ++n) {
        const QRect h = form.lblSrcTypeHeading[n]->geometry(), sep = form.lnLineSep[n]->geometry();
        EXPECT_NEAR(sep.x(), h.x() + h.width() + px(90), 1) << n;
        EXPECT_NEAR(sep.x() + sep.width(), px(5600), 1) << n;
        EXPECT_NEAR(sep.y(), h.y() + h.height() / 2, 1) << n;
    }
    // Options follow one another 36 twips apart, inside their bracket.
    const QRect a = form.optType[0]->geometry(), b = form.optType[3]->geometry();
    EXPECT_NEAR(b.y(), a.y() + a.height() + px(36), 1);
}

// In label-file editing mode only the external-data option can be chosen; Setup only says so.
TEST_F(Dialog, EditingModeOffersOnlyExternalData)
{
    // The mode is set before the dialog opens, because loading the object already has to switch to
    // option 4 and disable the others.
    g_bEditMode = true;
    Open(Add(AtomKind::Text, QStringLiteral("Text1")));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(form.optType[size_t(i)]->isEnabled(), i == 4) << i;
        EXPECT_EQ(form.optType[size_t(i)]->isChecked(), i == 4) << i;
    }
    // value(1) gives an empty string when there is no second tab, so a short row fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(Tabs().value(1), g_objPtResource.ID_FRM_MAPPINGS_OBJ_TO_COL_MAPPINGS());
    // Each activation of the window (after a message box, another program) enforces it again.
    form.optType[0]->setChecked(true);
    QEvent activate(QEvent::WindowActivate);
    // The activation is sent by hand, because offscreen there is no window manager to depend on
    // for it.
    QApplication::sendEvent(&form, &activate);
    EXPECT_TRUE(form.optType[4]->isChecked());
    EXPECT_FALSE(form.optType[0]->isChecked());
    EXPECT_EQ(Tabs().value(1), g_objPtResource.ID_FRM_MAPPINGS_OBJ_TO_COL_MAPPINGS());
    const int asked = asker.Questions().size();
    form.cmdEDSsetup->click();
    EXPECT_EQ(asker.Questions().size(), asked + 1);
    // In this mode Setup adds one message and nothing more: no request for the data-source dialog
    // is left behind, and the window stays open.
    EXPECT_FALSE(form.ShowEDSAfterUnload());
    EXPECT_TRUE(form.isVisible());
}

// Browse on the picture page takes the chosen file and applies it at once; Cancel keeps both.
TEST_F(Dialog, PictureBrowseApplies)
{
    QTemporaryDir d;
    const QString file = d.filePath("dot.png");
    QImage dot(8, 8, QImage::Format_RGB32);
    dot.fill(Qt::black);
    // A real picture is written, because the chosen file is applied to the object at once and has
    // to exist.
    ASSERT_TRUE(dot.save(file));
    classAtom* p = Add(AtomKind::Picture, QStringLiteral("Picture1"));
    Open(p);
    // The scripted service answers the file dialog: first with Cancel, which must leave the box
    // and the object empty, then with the file.
    asker.Push(ScriptedDialogService::Cancel());
    form.cmdPicObjBrowse->click();
    EXPECT_EQ(form.txtPicObjStatic->text(), "");
    EXPECT_EQ(p->GetPicFileName(), "");
    asker.Push(ScriptedDialogService::File(file));
    form.cmdPicObjBrowse->click();
    EXPECT_EQ(form.txtPicObjStatic->text(), file);
    EXPECT_EQ(p->GetPicFileName(), file);   // applied without Apply or Finish
    EXPECT_TRUE(form.isVisible());
}

// A right click on the tree shows, after its short delay, the menu of the current object's
// role; its command works as the button does.
TEST_F(Dialog, TreeContextMenu)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Open(t);
    // The signal is emitted directly in place of a right click, so the menu depends on the current
    // object and not on what lies under the point.
    emit form.tvObjects->customContextMenuRequested(QPoint(5, 5));
    EXPECT_FALSE(form.mnuHiddenObjectListNonSSAtom->isVisible());   // not before the delay
    ASSERT_TRUE(waitFor([&] { return form.mnuHiddenObjectListNonSSAtom->isVisible(); }, 2000));
    EXPECT_EQ(form.mnuConvertToSubstring->text(), g_objPtResource.ID_FRMOBJECTSOURCE_String35());
    form.mnuHiddenObjectListNonSSAtom->hide();
    asker.PushResult(Vb::vbYes);
    // Triggering the action runs the command without a click on the menu. The answer Yes is
    // already queued, since converting asks first.
    form.mnuConvertToSubstring->trigger();
    ASSERT_EQ(form.CurrentObject()->GetName(), "Text1.001");
    // A member: add, and delete naming the member.
    emit form.tvObjects->customContextMenuRequested(QPoint(5, 5));
    ASSERT_TRUE(waitFor([&] { return form.mnuHiddenObjectListSSAtom->isVisible(); }, 2000));
    EXPECT_EQ(form.mnuAddSubstringChild->text(), g_objPtResource.ID_FRMOBJECTSOURCE_String31());
    // The delete command carries the member's name, so its text has to be set again for the
    // current object whenever the menu is shown.
    EXPECT_EQ(form.mnuDelSubstringChild->text(),
              g_objPtResource.ID_FRMOBJECTSOURCE_String34() + QStringLiteral(" 'Text1.001'"));
    form.mnuHiddenObjectListSSAtom->hide();
    const int before = doc.Count();
    asker.PushResult(Vb::vbYes);
    form.mnuAddSubstringChild->trigger();
    EXPECT_EQ(doc.Count(), before + 1);
    // A picture has no menu.
    Open(Add(AtomKind::Picture, QStringLiteral("Picture1")));
    emit form.tvObjects->customContextMenuRequested(QPoint(5, 5));
    // The condition never holds, so this runs events for the full 400 ms; a menu falling due in
    // that time would be visible afterwards.
    waitFor([] { return false; }, 400);
    EXPECT_FALSE(form.mnuHiddenObjectListNonSSAtom->isVisible());
    EXPECT_FALSE(form.mnuHiddenObjectListSSAtom->isVisible());
}

// The column page lists the document's data-source columns, the stored one chosen; Setup
// saves without a column and closes to open the data-source dialog.
TEST_F(Dialog, ColumnPageListsTheDataSourcesColumns)
{
    DocumentObjects set;
    set.g_EDS = std::make_shared<classEDS>();
    classEDS& eds = *set.g_EDS;
    eds.Set_sDataSource(QStringLiteral("/data/shop.sqlite"));
    clsTable table;
    table.TableName = QStringLiteral("Customers");
    table.Selected = true;
    table.AddField(QStringLiteral("Company"), QStringLiteral("10"), 255, 0, false);
    table.AddField(QStringLiteral("City"), QStringLiteral("10"), 255, 1, false);
    eds.DBTables.Add(std::move(table), QStringLiteral("Customers"));
    eds.AddASelectedField("Customers", "Company");
    eds.AddASelectedField("Customers", "City");
    // The document has to point at this data source before the dialog opens, since the column page
    // is filled from it.
    CurrentDocument::PointAt(set);
    // The display name is taken from the data source instead of being written out, so that the
    // stored column has the same text as its entry in the combo.
    const QString city = eds.GetPrettyFieldName2(QStringLiteral("Customers"), QStringLiteral("City"));
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Set(*t, "m_nSVType", QString::number(AtomSource::ExternalData));
    t->SetDbTableDotField(city);
    Open(t);
    form.cmdNext->click();
    EXPECT_EQ(ShownPage(), "fraEDS");
    // With a data source in place the instruction differs from the one shown when there is none.
    EXPECT_EQ(form.lblInstruction->text(), g_objPtResource.ID_FRMOBJECTSOURCE_String14());
    ASSERT_EQ(form.cboColumns->count(), 2);
    EXPECT_EQ(form.cboColumns->itemText(0), eds.GetPrettyFieldName2(QStringLiteral("Customers"), QStringLiteral("Company")));
    EXPECT_EQ(form.cboColumns->currentText(), city);
    EXPECT_TRUE(form.lblTxtFileDisplay->text().contains(QStringLiteral("shop.sqlite")));
    form.cboColumns->setCurrentIndex(0);
    form.cmdApply->click();
    EXPECT_EQ(t->GetDbTableDotField(), form.cboColumns->itemText(0));
    // Setup: saved even without a column, the dialog closes asking for the data-source dialog.
    form.cboColumns->setCurrentIndex(-1);
    form.cmdEDSsetup->click();
    // The dialog does not open the next window itself. It closes and leaves this flag set, which
    // tells that the data-source dialog is wanted.
    EXPECT_TRUE(form.ShowEDSAfterUnload());
    EXPECT_FALSE(form.isVisible());
    // Leaves an empty set of document objects behind, so that no later test finds this data
    // source.
    CurrentDocument::PointAt(DocumentObjects());
}

TEST_F(Dialog, SerialBoxesFilterWhatIsTypedAndResetTakesTheSeed)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Open(t);
    form.optType[1]->click();
    // Typed text and what must remain. A minus counts only as the first character: "12a-3" loses
    // the letter and the inner minus and gives 123, "-5" stays, and "5-5" becomes 55.
    const std::pair<const char*, const char*> typed[] = {{"12a-3", "123"}, {"-5", "-5"}, {"5-5", "55"}};
    for (QLineEdit* box : {form.txtSerialDecimalSeed, form.txtSerialDecimalStep, form.txtSerialDecimalEvery})
        for (const auto& [in, out] : typed) {
            // The box is emptied before each entry, since text left in it would put a leading
            // minus in a later position.
            box->clear();
            Type(box, QString::fromLatin1(in));
            EXPECT_EQ(box->text(), QString::fromLatin1(out)) << box->objectName().toStdString() << " " << in;
        }
    // Reset offered with rollover only; an empty reset value takes the seed, a value stays.
    form.txtSerialDecimalSeed->setText(QStringLiteral("7"));
    form.chkSerialDecimalRollover->click();
    form.txtSerialDecimalReset->clear();
    // Ticking reset with an empty value copies the seed, 7. It is then unticked, given 9 and
    // ticked again, and the 9 must survive.
    form.chkSerialDecimalReset->click();
    EXPECT_EQ(form.txtSerialDecimalReset->text(), "7");
    form.chkSerialDecimalReset->click();
    form.txtSerialDecimalReset->setText(QStringLiteral("9"));
    form.chkSerialDecimalReset->click();
    EXPECT_EQ(form.txtSerialDecimalReset->text(), "9");
    form.chkSerialDecimalRollover->click();
    EXPECT_FALSE(form.txtSerialDecimalRollover->isEnabled());
    EXPECT_FALSE(form.chkSerialDecimalReset->isEnabled());
    EXPECT_FALSE(form.txtSerialDecimalReset->isEnabled());

    // The letter boxes keep only the letters of the object's set (upper case).
    form.optType[6]->click();
    form.txtSerialAlphaSetting[0]->clear();
    // The blanks, the digit and the small letters are all refused. Small letters are not turned
    // into capitals, so only "C" is left.
    Type(form.txtSerialAlphaSetting[0], QStringLiteral(" ab1C "));
    EXPECT_EQ(form.txtSerialAlphaSetting[0]->text(), "C");
}

TEST_F(Dialog, TreeClickOnAnInvalidPageKeepsTheCurrentObject)
{
    classAtom* t1 = Add(AtomKind::Text, QStringLiteral("Text1"));
    classAtom* t2 = Add(AtomKind::Text, QStringLiteral("Text2"));
    Open(t1);
    // Makes sure that the object uses the multi-line box emptied below; otherwise clearing it
    // would not make the page invalid.
    ASSERT_TRUE(t1->Does_CR_Apply());
    form.txtTextMulti->clear();   // a fixed value needs a value
    // Finds a node by the object's id kept in its data, going through children as well. It is
    // looked up afresh each time, because a tree that has been refilled would leave an old pointer
    // dangling.
    auto node = [this](const classAtom* a) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator i(form.tvObjects); *i; ++i)
            if ((*i)->data(0, Qt::UserRole).toInt() == a->GetAtomID())
                return *i;
        return nullptr;
    };
    ASSERT_NE(node(t2), nullptr);
    form.tvObjects->setCurrentItem(node(t2));
    // Selecting the item and calling the handler together stand for a click. The handler checks
    // the page of the object being left before it moves on.
    form.ObjectListClick();
    // The message has three parts: the object that failed, the note that another one cannot be
    // selected, and the page's own reason.
    const QString head = g_objPtResource.ID_FRM_TXTDEF_VALIDATION_ERROR() + QStringLiteral(" 'Text1'.\r\n\r\n") +
                         g_objPtResource.ID_FRM_TXTDEF_CANT_SELECT_DIFF_SUBSTRING() + QStringLiteral("\r\n\r\n");
    EXPECT_EQ(asker.LastQuestion().text, head + g_objPtResource.ID_FRM_TXTDEF_ENTER_VALUE_STRING());
    EXPECT_EQ(form.CurrentObject(), t1);
    // The tree had already moved to the second node, so it has to be set back; otherwise it would
    // mark one object while the pages edit another.
    EXPECT_EQ(form.tvObjects->currentItem(), node(t1));

    // Once the page is valid the click moves to the other object.
    form.txtTextMulti->setPlainText(QStringLiteral("A"));
    form.tvObjects->setCurrentItem(node(t2));
    form.ObjectListClick();
    EXPECT_EQ(form.CurrentObject(), t2);
    // Moving on saves the page being left, so the first object holds "A" without Apply or Finish.
    EXPECT_EQ(t1->GetSValue(), "A");
    EXPECT_TRUE(t2->IsSelected());
}

}

#include "frmObjectSourceTest.moc"
