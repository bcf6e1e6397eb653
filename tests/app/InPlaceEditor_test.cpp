// The in-place value editor on a document window (offscreen): which box opens, F2, Escape and
// the loss of focus write back (one undo step "Typing" when the value changed, none when not),
// an empty value keeps the old one, a redraw keeps what was typed, a locked label opens nothing.
// Paste Picture gives a selected picture object the clipboard's picture.

#include "app/AppObjects.h"
#include "app/DesignSurface.h"
#include "app/StartMDI.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/mod_Chocolate.h"
#include "core/AppState.h"
#include "core/WindowServices.h"
#include "design/DesignObjects.h"
#include "design/classUndo.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/ModelServices.h"
#include "model/classLabel.h"
#include "platform/VbError.h"
#include "platform/ScriptedDialogService.h"
#include "tests/app/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {
// Key presses delivered as the window system would (no QtTest in this build).
void keyClick(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}
void keyClicks(QWidget* w, const QString& text)
{
    for (QChar c : text)
        keyClick(w, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c == u' ' ? Qt::Key_Space : Qt::Key_unknown,
                 QString(c));
}
}

namespace {

class DocumentEditing : public ProgramFixture {
protected:
    DocumentEditing() : ProgramFixture(Controller::Without) {}
    void SetUp() override
    {
        ProgramFixture::SetUp();
        g_bMainLoaded = true;
        main = std::make_unique<frmMain>();
        main->resize(900, 700);
        main->show();
        WindowServices::StatusBarSlot().Install(main.get());
        WindowServices::CurrentDocumentWindowSlot().Install(main.get());
        child = main->NewChildFrm(0, QStringLiteral("/tmp/choco.lab"), false);
        settle();
        child->SetGlobalToLocal();
    }
    void TearDown() override
    {
        child = nullptr;
        main.reset();
    }
    classAtom* add(int16_t kind, const QString& value, int16_t sym = 0)
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, 0.5f, 0.5f, 2.0f, 1.0f, false);
        if (sym)
            a->StoreMemberText(*classAtom::FindMember("m_nBcSym"), QString::number(sym));
        a->SetSValue(value, false, false);
        child->BucketLocal()->AddAtom(a);
        a->SelectMe(true, 1);
        return a.get();
    }
    bool start()
    {
        bool bTextOrDevezor = false;
        return mod_Chocolate::choco_StartFromSelection(*child->BucketLocal(), bTextOrDevezor);
    }
    classUndo& undo() const { return *child->LocalObjects().g_UndoStack; }
    ChocoEditor& ed() const { return child->Choco(); }

    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    std::unique_ptr<frmMain> main;
    frmChild* child = nullptr;
};

TEST_F(DocumentEditing, EndsByF2EscapeAndFocusLoss)
{
    classAtom* t = add(AtomKind::Text, QStringLiteral("Old"));
    const struct {
        const char* how;
        bool change;
    } cases[] = {{"F2", true}, {"Escape", true}, {"focus", true}, {"F2", false}, {"Escape", false}};
    for (const auto& c : cases) {
        undo().UndoClear();
        t->SetSValue(QStringLiteral("Old"), false, false);
        ASSERT_TRUE(start()) << c.how;
        ASSERT_TRUE(ed().IsVisible());
        EXPECT_TRUE(ed().txtChoco0->isVisible());
        EXPECT_FALSE(ed().txtChoco2->isVisible());
        EXPECT_EQ(ed().txtChoco0->toPlainText(), QStringLiteral("Old"));
        EXPECT_FALSE(child->KeyPreview());
        if (c.change) {
            ed().txtChoco0->moveCursor(QTextCursor::End);
            keyClicks(ed().txtChoco0, QStringLiteral(" New"));
        }
        const QString how = QString::fromLatin1(c.how);
        if (how == QLatin1String("F2"))
            keyClick(ed().txtChoco0, Qt::Key_F2);
        else if (how == QLatin1String("Escape"))
            keyClick(ed().txtChoco0, Qt::Key_Escape);
        else
            child->picDraw->setFocus();
        settle();
        EXPECT_FALSE(ed().IsVisible()) << c.how;
        EXPECT_TRUE(child->KeyPreview());
        EXPECT_EQ(t->GetSValue(), c.change ? QStringLiteral("Old New") : QStringLiteral("Old")) << c.how;
        EXPECT_EQ(undo().UndoCount(), c.change ? 1 : 0) << c.how;
        if (c.change) {
            EXPECT_EQ(undo().NextUndoType(), 38);
        }
    }
}

// The refused value changes nothing, so no undo step is recorded for it: a step "Typing" would
// undo nothing.
TEST_F(DocumentEditing, AnEmptyValueKeepsTheOldOneAndRecordsNoStep)
{
    classAtom* t = add(AtomKind::Text, QStringLiteral("Keep"));
    ASSERT_TRUE(start());
    ed().txtChoco0->clear();
    dlg.Clear();
    keyClick(ed().txtChoco0, Qt::Key_F2);
    EXPECT_EQ(t->GetSValue(), QStringLiteral("Keep"));
    EXPECT_EQ(undo().UndoCount(), 0);
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.LastQuestion().text.contains(QStringLiteral("at least one or more characters")));
}

// A redraw that closed the editor without writing back would lose what was typed.
TEST_F(DocumentEditing, ARedrawWritesTheTypedTextBack)
{
    classAtom* t = add(AtomKind::Text, QStringLiteral("Before"));
    ASSERT_TRUE(start());
    ed().txtChoco0->selectAll();
    keyClicks(ed().txtChoco0, QStringLiteral("Typed"));
    child->BucketLocal()->ReDrawAll();
    EXPECT_FALSE(ed().IsVisible());
    EXPECT_EQ(t->GetSValue(), QStringLiteral("Typed"));
    EXPECT_EQ(undo().UndoCount(), 1);
}

// A step of the write-back that fails is reported under the handler of the key; the editor
// stays open with what was typed, and the next end of the edit writes it back.
TEST_F(DocumentEditing, AFailingWriteBackIsReportedUnderItsKeyAndTheEditCanEndAgain)
{
    struct FailingUndo : IModelEditing {
        void RecordUndo(int16_t) override { throw VbError(7, QStringLiteral("Out of memory"), QStringLiteral("test")); }
    };
    const struct {
        Qt::Key key;
        const char* handler;
    } cases[] = {{Qt::Key_F2, "frmChild::txtChoco_KeyDown()"}, {Qt::Key_Escape, "frmChild::txtChoco_KeyPress()"}};
    for (const auto& c : cases) {
        classAtom* t = add(AtomKind::Text, QStringLiteral("Before"));
        ASSERT_TRUE(start()) << c.handler;
        ed().txtChoco0->selectAll();
        keyClicks(ed().txtChoco0, QStringLiteral("Typed"));
        dlg.Clear();
        {
            FailingUndo failing;
            ServiceSlot<IModelEditing>::Scoped installed(ModelServices::Editing(), &failing);
            keyClick(ed().txtChoco0, c.key);
        }
        bool reported = false;
        for (const DialogQuestion& q : dlg.Questions())
            reported = reported || q.text.contains(QString::fromLatin1(c.handler));
        EXPECT_TRUE(reported) << c.handler;
        EXPECT_TRUE(ed().IsVisible()) << c.handler;
        EXPECT_EQ(t->GetSValue(), QStringLiteral("Before")) << c.handler;
        keyClick(ed().txtChoco0, c.key);
        EXPECT_FALSE(ed().IsVisible()) << c.handler;
        EXPECT_EQ(t->GetSValue(), QStringLiteral("Typed")) << c.handler;
        child->BucketLocal()->UnSelectAll(false, 1);
    }
}

TEST_F(DocumentEditing, BoxByKindAndLineBreaks)
{
    // Code 128 takes line breaks: the box with scroll bars, CR LF kept.
    classAtom* bc = add(AtomKind::Devezor, QStringLiteral("AB\r\nCD"), 6);
    ASSERT_TRUE(bc->Does_CR_Apply());
    ASSERT_TRUE(start());
    EXPECT_TRUE(ed().txtChoco1->isVisible());
    EXPECT_EQ(ed().txtChoco1->toPlainText(), QStringLiteral("AB\nCD"));
    ed().txtChoco1->moveCursor(QTextCursor::Start);
    ed().txtChoco1->moveCursor(QTextCursor::Right);
    ed().txtChoco1->moveCursor(QTextCursor::Right);
    ed().DeleteKey();   // the line break goes as one
    EXPECT_EQ(ed().BoxText(1), QStringLiteral("ABCD"));
    keyClick(ed().txtChoco1, Qt::Key_Escape);
    EXPECT_EQ(bc->GetSValue(), QStringLiteral("ABCD"));

    // Interleaved 2 of 5 takes none: the one-line box.
    child->BucketLocal()->UnSelectAll(false, 1);
    classAtom* itf = add(AtomKind::Devezor, QStringLiteral("1234"), 1);
    ASSERT_FALSE(itf->Does_CR_Apply());
    ASSERT_TRUE(start());
    EXPECT_TRUE(ed().txtChoco2->isVisible());
    EXPECT_EQ(ed().txtChoco2->text(), QStringLiteral("1234"));
    keyClick(ed().txtChoco2, Qt::Key_F2);
    EXPECT_FALSE(ed().IsVisible());
}

TEST_F(DocumentEditing, LockedLabelsAndOtherSelectionsOpenNothing)
{
    add(AtomKind::Text, QStringLiteral("x"));
    child->LabelLocal()->bLabelLock = true;
    EXPECT_TRUE(start());   // the key is taken, nothing opens
    EXPECT_FALSE(ed().IsVisible());
    child->LabelLocal()->bLabelLock = false;
    add(AtomKind::Text, QStringLiteral("y"));   // two selected
    EXPECT_FALSE(start());
    EXPECT_FALSE(ed().IsVisible());
    child->BucketLocal()->UnSelectAll(false, 1);
    classAtom* serial = add(AtomKind::Text, QStringLiteral("1"));
    serial->SetSVType(1);
    bool bTextOrDevezor = false;
    EXPECT_FALSE(mod_Chocolate::choco_StartFromSelection(*child->BucketLocal(), bTextOrDevezor));
    EXPECT_TRUE(bTextOrDevezor);
}

// A new text object from the Insert menu opens the editor with its sample text selected.
TEST_F(DocumentEditing, InsertOpensTheEditorWithTheSampleSelected)
{
    child->MenuItem(QStringLiteral("mnuObj"), 0)->trigger();
    settle();
    ASSERT_TRUE(ed().IsVisible());
    EXPECT_TRUE(ed().txtChoco0->textCursor().hasSelection());
    keyClicks(ed().txtChoco0, QStringLiteral("Z"));
    keyClick(ed().txtChoco0, Qt::Key_F2);
    ASSERT_EQ(child->BucketLocal()->Atoms().size(), 1);
    EXPECT_EQ(child->BucketLocal()->Atoms()[0]->GetSValue(), QStringLiteral("Z"));
}

TEST_F(DocumentEditing, PastePictureGivesThePictureObjectTheClipboardsPicture)
{
    auto pic = std::make_shared<classAtom>();
    pic->AtomSetUp(AtomKind::Picture, 0.5f, 0.5f, 1.5f, 1.5f, false);
    child->BucketLocal()->AddAtom(pic);
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(img);
    // Nothing selected: not offered.
    child->RefreshMenuContext(3);
    EXPECT_FALSE(child->MenuItem(QStringLiteral("mnuEditPastePic"))->isEnabled());
    pic->SelectMe(true, 1);
    child->RefreshMenuContext(3);
    ASSERT_TRUE(child->MenuItem(QStringLiteral("mnuEditPastePic"))->isEnabled());
    child->MenuItem(QStringLiteral("mnuEditPastePic"))->trigger();
    // The object's own copy of the picture (kept in the label file).
    const QImage got = QImage::fromData(pic->GetPictureData());
    ASSERT_FALSE(got.isNull()) << pic->GetPicTmpFile().toStdString();
    EXPECT_EQ(got.size(), QSize(20, 10));
    EXPECT_EQ(got.pixel(5, 5), QColor(Qt::red).rgb());
    QGuiApplication::clipboard()->clear();
}

}
