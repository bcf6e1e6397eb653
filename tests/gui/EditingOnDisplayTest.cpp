// Editing with the real mouse and keys on the X display: a value typed in place, copy, paste,
// delete, undo and save; a drag that moves an object and Ctrl+Z that puts it back; a rubber
// band that selects; a double click that opens the in-place editor; the right button's object
// menu; and a copy in this program pasted into a second running program.

#include "app/AppObjects.h"
#include "app/DesignSurface.h"
#include "app/classProp.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/mod_Chocolate.h"
#include "design/ui/frmObjectSource.h"
#include "design/ui/frmProp.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "model/ModelServices.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <cmath>
#include <QComboBox>
#include <QToolBar>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

class EditingOnDisplay : public LiveSession {
protected:
    // A 4 x 2 inch label with the given objects, opened in the program.
    void openLabel(const QString& name, const std::function<void(classAtomCol&)>& add)
    {
        m_path = Folder() + u'/' + name;
        QFile::remove(m_path);
        ASSERT_EQ(DemoLabel::WriteLabel(m_path, 4, 2, add), QString());
        Start({m_path});
        ASSERT_NE(Child(), nullptr);
        Child()->showMaximized();
        LiveDisplay::Settle(400);
        Child()->picDraw->setFocus();
    }
    // A point of the label (inches) on the screen.
    QPoint screenAt(float x, float y) const
    {
        const double ppi = Child()->PixelsPerInch();
        return Child()->picDraw->mapToGlobal(QPoint(int(x * ppi), int(y * ppi)));
    }
    // The label point (inches) under a screen point.
    QPointF labelAt(QPoint screen) const
    {
        const double ppi = Child()->PixelsPerInch();
        const QPoint p = Child()->picDraw->mapFromGlobal(screen);
        return {p.x() / ppi, p.y() / ppi};
    }
    // Moves out from a box's point by the step until the pointer offers that handle's shape.
    QPoint findHandle(QPoint from, QPoint step, Qt::CursorShape shape) const
    {
        for (int d = 0; d <= 14; ++d) {
            LiveDisplay::MoveTo(from + step * d);
            if (LiveDisplay::WaitFor([&] { return Child()->picDraw->cursor().shape() == shape; }, 300))
                return from + step * d;
        }
        return {};
    }
    void drag(QPoint from, QPoint to)
    {
        LiveDisplay::MoveTo(from);
        LiveDisplay::Settle(150);
        LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
        LiveDisplay::Settle(150);
        const QPoint mid = (from + to) / 2;
        LiveDisplay::MoveTo(mid);
        LiveDisplay::Settle(100);
        LiveDisplay::MoveTo(to);
        LiveDisplay::Settle(150);
        LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
        LiveDisplay::Settle(300);
    }
    classAtomCol& bucket() const { return *Child()->BucketLocal(); }
    QList<classAtom*> atoms() const { return bucket().Atoms(); }
    void saveWithKeys()
    {
        Child()->picDraw->setFocus();
        const QDateTime before = QFileInfo(m_path).lastModified();
        QThread::msleep(20);
        LiveDisplay::Keys({QStringLiteral("ctrl+s")});
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(m_path).lastModified() != before; }, 10000));
    }
    // Screenshots for a look: into VELTRANE_TEST_SHOTS when set, else the test's folder.
    QString shot(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("VELTRANE_TEST_SHOTS");
        return (dir.isEmpty() ? Folder() : dir) + u'/' + name;
    }
    QString m_path;
};

// Objects written straight into a file take their names here (selection goes by name).
void addBox(classAtomCol& b, const QString& name, float l, float t, float r, float bt)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(AtomKind::Rectangle, l, t, r, bt, false);
    a->StoreMemberText(*classAtom::FindMember("m_sName"), name);
    b.AddAtom(a);
}

// Insert > Text, a value typed in place, Copy, Paste twice, Delete, Undo, Save: the file holds
// three objects with that value at 1/6-inch steps.
TEST_F(EditingOnDisplay, TypedValueCopiedPastedDeletedUndoneAndSaved)
{
    openLabel(QStringLiteral("typed.lab"), [](classAtomCol&) {});
    Child()->MenuItem(QStringLiteral("mnuObj"), 0)->trigger();   // Insert > Text Object
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->ChocoIsVisible(); }, 5000));
    // The sample text is selected: typing replaces it; F2 ends the edit.
    QWidget* editor = Child()->Choco().txtChoco0;
    ASSERT_TRUE(LiveDisplay::Type(editor, QStringLiteral("Hello Label")));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->Choco().txtChoco0->toPlainText() == QLatin1String("Hello Label"); }));
    ASSERT_TRUE(LiveDisplay::Keys(editor, {QStringLiteral("F2")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child()->ChocoIsVisible(); }, 5000));
    ASSERT_EQ(atoms().size(), 1);
    EXPECT_EQ(atoms()[0]->GetSValue(), QStringLiteral("Hello Label"));
    const float left = atoms()[0]->GetLeft(), top = atoms()[0]->GetTop();

    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+c")});
    LiveDisplay::Settle(300);
    LiveDisplay::Keys({QStringLiteral("ctrl+v")});
    LiveDisplay::Settle(300);
    LiveDisplay::Keys({QStringLiteral("ctrl+v")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 3; }, 5000));
    LiveDisplay::Keys({QStringLiteral("Delete")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 2; }, 5000));
    LiveDisplay::Keys({QStringLiteral("ctrl+z")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 3; }, 5000));
    saveWithKeys();

    const QStringList rows = ObjectRows(m_path);
    ASSERT_EQ(rows.size(), 3);
    for (const QString& r : rows)
        EXPECT_TRUE(r.contains(QStringLiteral("'Hello Label'"))) << r.toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(atoms()[i]->GetLeft(), left + i / 6.0f, 1e-4) << i;
        EXPECT_NEAR(atoms()[i]->GetTop(), top + i / 6.0f, 1e-4) << i;
    }
    QStringList names;
    for (classAtom* a : atoms())
        names << a->GetName();
    EXPECT_EQ(names, (QStringList{"Text1", "Text2", "Text3"}));
}

// Drag to move, Ctrl+Z to move back; a rubber band around two objects selects them; a double
// click on a text object opens the editor over it.
TEST_F(EditingOnDisplay, DragRubberBandAndDoubleClick)
{
    openLabel(QStringLiteral("mouse.lab"), [](classAtomCol& b) {
        addBox(b, QStringLiteral("Rectangle1"), 0.5f, 0.5f, 1.0f, 1.0f);
        addBox(b, QStringLiteral("Rectangle2"), 1.5f, 0.5f, 2.0f, 1.0f);
        auto t = std::make_shared<classAtom>();
        t->AtomSetUp(AtomKind::Text, 2.5f, 1.25f, 3.5f, 1.5f, false);
        t->SetSValue(QStringLiteral("Edit me"), false, false);
        t->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Text1"));
        b.AddAtom(t);
    });
    ASSERT_EQ(atoms().size(), 3);
    const float w0 = atoms()[0]->MyWest(), n0 = atoms()[0]->MyNorth();
    LiveDisplay::Grab(ScreenRect(Child())).save(shot(QStringLiteral("before-drag.png")));
    // Pressed on the box's left edge (an empty box is hit on its outline).
    drag(screenAt(0.5f, 0.75f), screenAt(1.0f, 1.0f));
    EXPECT_NEAR(atoms()[0]->MyWest(), w0 + 0.5f, 0.03f);
    EXPECT_NEAR(atoms()[0]->MyNorth(), n0 + 0.25f, 0.03f);
    LiveDisplay::Keys({QStringLiteral("ctrl+z")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atoms()[0]->MyWest() - w0) < 1e-4; }, 5000));
    EXPECT_NEAR(atoms()[0]->MyNorth(), n0, 1e-4);
    LiveDisplay::Grab(ScreenRect(Child()->picDraw)).save(shot(QStringLiteral("after-undo.png")));

    // A rubber band from empty space around the two boxes.
    bucket().UnSelectAll(true, 1);
    drag(screenAt(0.25f, 0.25f), screenAt(2.25f, 1.15f));
    EXPECT_TRUE(atoms()[0]->IsSelected());
    EXPECT_TRUE(atoms()[1]->IsSelected());
    EXPECT_FALSE(atoms()[2]->IsSelected());
    LiveDisplay::Grab(ScreenRect(Child()->picDraw)).save(shot(QStringLiteral("band.png")));

    // A double click on the text: the editor opens with its value.
    const QPoint onText = screenAt(2.75f, 1.35f);
    LiveDisplay::MoveTo(onText);
    LiveDisplay::Settle(100);
    LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                                 QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->ChocoIsVisible(); }, 5000));
    EXPECT_EQ(Child()->Choco().txtChoco0->toPlainText(), QStringLiteral("Edit me"));
    LiveDisplay::Grab(ScreenRect(Child())).save(shot(QStringLiteral("editor.png")));
    // Escape writes back (unchanged here: no undo step, no change).
    LiveDisplay::Keys(Child()->Choco().txtChoco0, {QStringLiteral("End"), QStringLiteral("exclam"), QStringLiteral("Escape")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child()->ChocoIsVisible(); }, 5000));
    EXPECT_EQ(atoms()[2]->GetSValue(), QStringLiteral("Edit me!"));
}

// The mouse with Shift on the display: a Shift-click adds an object to the selection and, on a
// selected one, takes it out without moving it; a Shift-marquee keeps the selection and toggles
// what lies inside; a line drawn with Shift runs straight across; a dragged line end lands where
// the button is released.
TEST_F(EditingOnDisplay, ShiftClicksMarqueesLinesAndLineEnds)
{
    openLabel(QStringLiteral("shift.lab"), [](classAtomCol& b) {
        addBox(b, QStringLiteral("Rectangle1"), 0.5f, 0.5f, 1.0f, 1.0f);
        addBox(b, QStringLiteral("Rectangle2"), 1.5f, 0.5f, 2.0f, 1.0f);
    });
    ASSERT_EQ(atoms().size(), 2);
    classAtom* one = atoms()[0];
    classAtom* two = atoms()[1];
    const auto shiftDown = [] { LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("shift")}); };
    const auto shiftUp = [] { LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("shift")}); };
    const auto shiftClick = [&](QPoint at) {
        LiveDisplay::MoveTo(at);
        LiveDisplay::Settle(150);
        shiftDown();
        LiveDisplay::Settle(100);
        LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
        LiveDisplay::Settle(100);
        shiftUp();
        LiveDisplay::Settle(300);
    };

    // A click on the first box's outline, a Shift-click on the second's: both selected.
    ASSERT_TRUE(LiveDisplay::Click(screenAt(0.5f, 0.75f)));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return one->IsSelected(); }, 5000));
    shiftClick(screenAt(1.5f, 0.75f));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return one->IsSelected() && two->IsSelected(); }, 5000));
    // Shift-click on the selected first box: out of the selection, where it was.
    shiftClick(screenAt(0.5f, 0.75f));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !one->IsSelected(); }, 5000));
    EXPECT_TRUE(two->IsSelected());
    EXPECT_NEAR(one->MyWest(), 0.5f, 1e-4);
    EXPECT_NEAR(one->MyNorth(), 0.5f, 1e-4);

    // A Shift-marquee round the first box: the second stays selected, the first comes in.
    shiftDown();
    drag(screenAt(0.25f, 0.25f), screenAt(1.25f, 1.2f));
    shiftUp();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return one->IsSelected(); }, 5000));
    EXPECT_TRUE(two->IsSelected());
    EXPECT_NEAR(two->MyWest(), 1.5f, 1e-4);

    // The Line tool, then a drag with Shift that runs more across than down: a level line.
    QAction* tool = Main().Tool(QStringLiteral("Insert Line"));
    ASSERT_TRUE(tool);
    QWidget* button = ToolButton(tool);
    ASSERT_TRUE(button && button->isVisible());
    ASSERT_TRUE(LiveDisplay::Click(ScreenRect(button).center()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return tool->isChecked(); }, 5000));
    shiftDown();
    drag(screenAt(0.5f, 1.5f), screenAt(1.5f, 1.7f));
    shiftUp();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 3; }, 5000));
    classAtom* line = atoms()[2];
    ASSERT_EQ(line->GetType(), AtomKind::Line);
    EXPECT_NEAR(line->GetX1(), 0.5f, 0.03f);
    EXPECT_NEAR(line->GetY1(), 1.5f, 0.03f);
    EXPECT_NEAR(line->GetX2(), 1.5f, 0.03f);
    EXPECT_FLOAT_EQ(line->GetY2(), line->GetY1());
    EXPECT_TRUE(line->IsSelected());
    // Back to the pointer tool.
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !tool->isChecked(); }, 3000));
    EXPECT_TRUE(Main().Tool(QStringLiteral("Select"))->isChecked());
    LiveDisplay::Grab(ScreenRect(Child()->picDraw)).save(shot(QStringLiteral("shift-line.png")));

    // Its second end dragged without Shift: it lands at the release point; the first end stays.
    const float x1 = line->GetX1(), y1 = line->GetY1();
    drag(screenAt(line->GetX2(), line->GetY2()), screenAt(2.25f, 1.8f));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(line->GetX2() - 2.25f) < 0.03f; }, 5000)) << line->GetX2();
    EXPECT_NEAR(line->GetY2(), 1.8f, 0.03f);
    EXPECT_FLOAT_EQ(line->GetX1(), x1);
    EXPECT_FLOAT_EQ(line->GetY1(), y1);
    Child()->SetIgnoreDirty(true);
}

// A box resized by its bottom-right handle on the display: the pointer shows the diagonal sizing
// cursor over the handle, the drag grows the box by the distance dragged, Ctrl+Z takes the
// resize back, and with Shift held the box keeps its proportions.
TEST_F(EditingOnDisplay, TheCornerHandleResizesFreelyAndWithShiftInProportion)
{
    openLabel(QStringLiteral("resize.lab"), [](classAtomCol& b) { addBox(b, QStringLiteral("Rectangle1"), 0.5f, 0.5f, 1.5f, 1.0f); });
    classAtom* box = atoms()[0];
    ASSERT_TRUE(LiveDisplay::Click(screenAt(0.5f, 0.75f)));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->IsSelected(); }, 5000));
    // Out from the corner along the diagonal until the pointer offers the handle.
    const QPoint handle = findHandle(screenAt(1.5f, 1.0f), QPoint(1, 1), Qt::SizeFDiagCursor);
    ASSERT_FALSE(handle.isNull()) << "no sizing pointer near the corner";
    const double ppi = Child()->PixelsPerInch();
    const QPoint by(int(std::lround(0.5 * ppi)), int(std::lround(0.25 * ppi)));
    drag(handle, handle + by);
    // The corner goes to where the pointer was let go.
    const QPointF to = labelAt(handle + by);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(box->MyEast() - to.x()) < 0.01f; }, 5000))
        << box->MyEast() << " " << to.x();
    EXPECT_NEAR(box->MySouth(), to.y(), 0.01f);
    EXPECT_NEAR(box->MyWest(), 0.5f, 1e-4);
    EXPECT_NEAR(box->MyNorth(), 0.5f, 1e-4);
    EXPECT_EQ(Child()->MenuItem(QStringLiteral("mnuEditUndo"))->text(), QStringLiteral("&Undo 'Resize'"));
    LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("ctrl+z")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atoms()[0]->MyEast() - 1.5f) < 1e-4; }, 5000));
    box = atoms()[0];
    EXPECT_NEAR(box->MySouth(), 1.0f, 1e-4);

    // With Shift: dragged across only, the box still keeps its 2 : 1 proportions.
    if (!box->IsSelected()) {
        ASSERT_TRUE(LiveDisplay::Click(screenAt(0.5f, 0.75f)));
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->IsSelected(); }, 5000));
    }
    LiveDisplay::MoveTo(handle);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->cursor().shape() == Qt::SizeFDiagCursor; }, 3000));
    LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("shift")});
    drag(handle, handle + QPoint(by.x(), 0));
    LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("shift")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->MyEast() - box->MyWest() > 1.2f; }, 5000)) << box->MyEast();
    EXPECT_NEAR((box->MyEast() - box->MyWest()) / (box->MySouth() - box->MyNorth()), 2.0f, 0.08f);
    LiveDisplay::Grab(ScreenRect(Child()->picDraw)).save(shot(QStringLiteral("resized.png")));
    Child()->SetIgnoreDirty(true);
}

// A click on a handle out from the box, without moving: that edge goes to the pointer.
TEST_F(EditingOnDisplay, AClickOnAHandleMovesThatEdgeToThePointer)
{
    openLabel(QStringLiteral("handle-click.lab"), [](classAtomCol& b) { addBox(b, QStringLiteral("Rectangle1"), 0.5f, 0.5f, 1.5f, 1.0f); });
    classAtom* box = atoms()[0];
    ASSERT_TRUE(LiveDisplay::Click(screenAt(0.5f, 0.75f)));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->IsSelected(); }, 5000));
    // The right edge's handle, as far out as the pointer still offers it.
    QPoint handle = findHandle(screenAt(1.5f, 0.75f), QPoint(1, 0), Qt::SizeHorCursor);
    ASSERT_FALSE(handle.isNull()) << "no sizing pointer near the right edge";
    while (true) {
        LiveDisplay::MoveTo(handle + QPoint(1, 0));
        if (!LiveDisplay::WaitFor([&] { return Child()->picDraw->cursor().shape() == Qt::SizeHorCursor; }, 300))
            break;
        handle += QPoint(1, 0);
    }
    LiveDisplay::MoveTo(handle);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->cursor().shape() == Qt::SizeHorCursor; }, 3000));
    const QPointF at = labelAt(handle);
    ASSERT_GT(at.x() - 1.5, 0.001) << "the handle lies on the edge itself";
    ASSERT_TRUE(LiveDisplay::Click(handle));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(box->MyEast() - at.x()) < 0.005; }, 5000))
        << box->MyEast() << " " << at.x();
    EXPECT_NEAR(box->MyWest(), 0.5f, 1e-4);
    EXPECT_NEAR(box->MyNorth(), 0.5f, 1e-4);
    EXPECT_NEAR(box->MySouth(), 1.0f, 1e-4);
    EXPECT_EQ(Child()->MenuItem(QStringLiteral("mnuEditUndo"))->text(), QStringLiteral("&Undo 'Resize'"));
    Child()->SetIgnoreDirty(true);
}

// A label locked with the padlock tool: the pointer over the surface is the no-drop pointer, its
// tip names the Edit/Lock menu, and a drag on an object leaves it where it was.
TEST_F(EditingOnDisplay, ALockedLabelShowsTheNoDropPointerAndDoesNotMove)
{
    openLabel(QStringLiteral("locked.lab"), [](classAtomCol& b) { addBox(b, QStringLiteral("Rectangle1"), 0.5f, 0.5f, 1.0f, 1.0f); });
    QAction* lock = Main().Tool(QStringLiteral("Lock Label"));
    ASSERT_TRUE(lock);
    QWidget* button = ToolButton(lock);
    ASSERT_TRUE(button && button->isVisible());
    ASSERT_TRUE(LiveDisplay::Click(ScreenRect(button).center()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->LabelLocal()->GetLabelLock(); }, 5000));
    LiveDisplay::MoveTo(screenAt(2.0f, 1.0f));
    LiveDisplay::MoveTo(screenAt(2.1f, 1.1f));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->cursor().shape() == Qt::ForbiddenCursor; }, 5000));
    EXPECT_EQ(Child()->picDraw->toolTip(), QStringLiteral("Label is locked.  Use 'Edit/Lock' menu to unlock."));
    drag(screenAt(0.5f, 0.75f), screenAt(1.5f, 1.25f));
    EXPECT_NEAR(atoms()[0]->MyWest(), 0.5f, 1e-4);
    EXPECT_NEAR(atoms()[0]->MyNorth(), 0.5f, 1e-4);
    EXPECT_FALSE(atoms()[0]->IsSelected());
    EXPECT_EQ(Child()->picDraw->cursor().shape(), Qt::ForbiddenCursor);
    Child()->SetIgnoreDirty(true);
}

// A dialog over the main window takes the focus from the document without switching it: the
// objects selected before it opened are still selected when it closes.
TEST_F(EditingOnDisplay, ADialogLeavesTheSelectionAsItWas)
{
    openLabel(QStringLiteral("kept.lab"), [](classAtomCol& b) { addBox(b, QStringLiteral("Rectangle1"), 0.5f, 0.5f, 1.0f, 1.0f); });
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->hasFocus(); }, 10000));
    LiveDisplay::Keys({QStringLiteral("ctrl+a")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms()[0]->IsSelected(); }, 10000));
    QAction* about = Child()->MenuItem(QStringLiteral("mnuHelpAbout"));
    ASSERT_TRUE(about);
    bool bAsked = false;
    {
        ModalKeys keys([&](QWidget*) -> QStringList {
            bAsked = true;
            return {QStringLiteral("Escape")};
        });
        about->trigger();
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
        ASSERT_FALSE(keys.TimedOut());
    }
    ASSERT_TRUE(bAsked);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().isActiveWindow(); }, 10000));
    LiveDisplay::Settle(300);
    EXPECT_TRUE(atoms()[0]->IsSelected()) << "after a dialog";
    // Another window of the desktop takes the focus and gives it back.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window"));
    other.resize(300, 200);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return other.isActiveWindow(); }, 10000));
    LiveDisplay::Click(ScreenRect(&Main()).topLeft() + QPoint(ScreenRect(&Main()).width() / 2, 10));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().isActiveWindow(); }, 10000));
    LiveDisplay::Settle(300);
    EXPECT_TRUE(atoms()[0]->IsSelected()) << "after another window";
    EXPECT_EQ(CurrentDocument::ID(), Child()->GetInternalID());
    Child()->SetIgnoreDirty(true);
}

// Copy here, paste in a second running program: its saved label holds the object.
TEST_F(EditingOnDisplay, CopyHerePasteInAnotherProgram)
{
    openLabel(QStringLiteral("source.lab"), [](classAtomCol& b) {
        auto t = std::make_shared<classAtom>();
        t->AtomSetUp(AtomKind::Text, 0.5f, 0.5f, 2.0f, 0.75f, false);
        t->SetSValue(QStringLiteral("Across programs"), false, false);
        b.AddAtom(t);
    });
    bucket().SelectAll(1);
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+c")});
    const QString mime = QStringLiteral("application/x-veltrane-objects");
    ASSERT_TRUE(LiveDisplay::WaitFor(
        [&] {
            const QMimeData* d = QGuiApplication::clipboard()->mimeData();
            return d && d->hasFormat(mime);
        },
        5000))
        << "Ctrl+C did not fill the clipboard";

    const QString target = Folder() + QStringLiteral("/target.lab");
    QFile::remove(target);
    ASSERT_EQ(DemoLabel::WriteLabel(target, 4, 2, [](classAtomCol&) {}), QString());
    LiveProgram other({target});
    // Its main window, whose title names the label. Start-up may replace the first X window it
    // shows, so the window is looked up again before each try.
    const QString pattern = QStringLiteral("Veltrane - .*target");
    ASSERT_FALSE(other.WaitForWindow(pattern).isEmpty());
    QString id, active;
    auto activeIsOther = [&] {
        active = QString::fromUtf8(LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})).trimmed();
        return active == id;
    };
    // Paste and save once the window is active; the keys can come before the program is ready
    // for them, so a save without the object is tried again.
    QStringList rows;
    for (int attempt = 0; attempt < 4 && rows.isEmpty(); ++attempt) {
        id = other.WaitForWindow(pattern);
        LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
        if (!LiveDisplay::WaitFor(activeIsOther, 5000))
            continue;
        const QDateTime before = QFileInfo(target).lastModified();
        // The other program reads the clipboard (this process serves it) before it takes Ctrl+S.
        other.Keys(pattern, {QStringLiteral("ctrl+v"), QStringLiteral("ctrl+s")});
        if (LiveDisplay::WaitFor([&] { return QFileInfo(target).lastModified() != before; }, 8000))
            rows = ObjectRows(target);
    }
    if (rows.isEmpty())
        LiveDisplay::Grab(QRect(0, 0, 1600, 1200)).save(Folder() + QStringLiteral("/paste-failed.png"));
    ASSERT_EQ(rows.size(), 1) << "the other program's window " << id.toStdString() << "; the active window is "
                              << active.toStdString() << " (" << LiveProgram::WindowName(active).toStdString()
                              << "); screen: " << (Folder() + QStringLiteral("/paste-failed.png")).toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("'Across programs'"))) << rows[0].toStdString();
}

// A double click on a picture object opens its Source dialog.
TEST_F(EditingOnDisplay, ADoubleClickOnAPictureOpensItsSource)
{
    const QString picture = Folder() + QStringLiteral("/dot.png");
    QImage dot(40, 40, QImage::Format_RGB32);
    dot.fill(Qt::darkBlue);
    ASSERT_TRUE(dot.save(picture));
    openLabel(QStringLiteral("picture.lab"), [&picture](classAtomCol& b) {
        auto p = std::make_shared<classAtom>();
        p->AtomSetUp(AtomKind::Picture, 0.5f, 0.5f, 1.5f, 1.5f, false);
        p->PicFileNameUpdate(picture, true);
        b.AddAtom(p);
    });
    // The dialog runs its own loop: a timer notes it and closes it with Escape.
    bool bOpened = false;
    QTimer watch;
    watch.setInterval(200);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmObjectSource*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || bOpened)
            return;
        bOpened = true;
        LiveDisplay::Grab(ScreenRect(d)).save(shot(QStringLiteral("picture-source.png")));
        LiveDisplay::Keys({QStringLiteral("Escape")});
    });
    watch.start();
    LiveDisplay::MoveTo(screenAt(1.0f, 1.0f));
    LiveDisplay::Settle(100);
    LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                                 QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return bOpened; }, 10000));
    EXPECT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    watch.stop();
    EXPECT_TRUE(atoms()[0]->IsSelected());
}

// The right button on a text object at 200 percent: the Edit menu opens where the pointer is,
// in its object form (Source, Character Formatting, Edit Static Value; no layout items), and
// its Source item opens the Source dialog; afterwards the menu bar's Edit menu is whole again.
// On a locked label the same menu offers no Properties.
TEST_F(EditingOnDisplay, TheRightButtonShowsTheObjectMenuWhereThePointerIs)
{
    openLabel(QStringLiteral("popup.lab"), [](classAtomCol& b) {
        auto t = std::make_shared<classAtom>();
        t->AtomSetUp(AtomKind::Text, 0.25f, 0.25f, 1.5f, 0.5f, false);
        t->SetSValue(QStringLiteral("Menu me"), false, false);
        t->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Text1"));
        b.AddAtom(t);
    });
    ASSERT_FALSE(HasFatalFailure());
    QAction* zoom200 = nullptr;
    for (int i = 0; QAction* a = Child()->MenuItem(QStringLiteral("mnuZoom"), i); ++i)
        if (a->text() == QLatin1String("200%"))
            zoom200 = a;
    ASSERT_NE(zoom200, nullptr);
    zoom200->trigger();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->SurfaceZoom() == 200; }, 5000));
    LiveDisplay::Settle(300);
    auto item = [&](const char* n) { return Child()->MenuItem(QString::fromLatin1(n)); };
    QMenu* edit = Child()->Menu(QStringLiteral("mnuEdit"));
    ASSERT_NE(edit, nullptr);

    struct Seen {
        bool shown = false;
        QPoint at;
        bool source = false, format = true, staticValue = false, props = false, selectAll = true, align = true;
    };
    // The menu runs its own loop: a timer notes what it shows, then clicks an item or leaves.
    auto rightClick = [&](QPoint where, bool bChooseSource) {
        Seen seen;
        bool acted = false;
        QTimer watch;
        watch.setInterval(150);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (acted || QApplication::activePopupWidget() != edit || !edit->isVisible())
                return;
            acted = true;
            watch.stop();
            LiveDisplay::Settle(200);
            seen.shown = true;
            seen.at = edit->geometry().topLeft();
            seen.source = item("mnuEditValDef")->isVisible() && item("mnuEditValDef")->isEnabled();
            seen.format = item("mnuEditFormat")->isVisible() && item("mnuEditFormat")->isEnabled();
            seen.staticValue = item("mnuChocoValue")->isVisible() && item("mnuChocoValue")->isEnabled();
            seen.props = item("mnuEditProps")->isVisible() && item("mnuEditProps")->isEnabled();
            seen.selectAll = item("mnuEditSelectAll")->isVisible();
            seen.align = item("mnuEditAlign")->isVisible();
            LiveDisplay::Grab(ScreenRect(&Main())).save(shot(bChooseSource ? QStringLiteral("popup.png")
                                                                           : QStringLiteral("popup-locked.png")));
            if (bChooseSource)
                LiveDisplay::Click(edit->mapToGlobal(edit->actionGeometry(item("mnuEditValDef")).center()));
            else
                LiveDisplay::Keys({QStringLiteral("Escape")});
        });
        watch.start();
        LiveDisplay::Click(where, 3);
        LiveDisplay::WaitFor([&] { return acted && !QApplication::activePopupWidget(); }, 15000);
        watch.stop();
        return seen;
    };

    // The Source dialog the menu opens is closed with Escape.
    bool bSourceOpened = false;
    QTimer dialogs;
    dialogs.setInterval(200);
    QObject::connect(&dialogs, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmObjectSource*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || !d->isActiveWindow() || bSourceOpened)
            return;
        bSourceOpened = true;
        LiveDisplay::Keys({QStringLiteral("Escape")});
    });
    dialogs.start();

    const QPoint onText = screenAt(0.75f, 0.375f);
    LiveDisplay::Click(onText);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms()[0]->IsSelected(); }, 5000));
    const Seen first = rightClick(onText, true);
    ASSERT_TRUE(first.shown) << "no menu on the right button";
    EXPECT_LE((first.at - onText).manhattanLength(), 6)
        << "menu at " << first.at.x() << "," << first.at.y() << ", pointer at " << onText.x() << "," << onText.y();
    EXPECT_TRUE(first.source);
    EXPECT_FALSE(first.format) << "a fixed text has no character formatting";
    EXPECT_TRUE(first.staticValue);
    EXPECT_TRUE(first.props);
    EXPECT_FALSE(first.selectAll);
    EXPECT_FALSE(first.align);
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return bSourceOpened && !QApplication::activeModalWidget(); }, 15000))
        << "Source... opened no Source dialog";
    // The menu bar's Edit menu has its layout items back and no object items.
    EXPECT_TRUE(item("mnuEditSelectAll")->isVisible());
    EXPECT_TRUE(item("mnuEditAlign")->isVisible());
    EXPECT_FALSE(item("mnuEditValDef")->isVisible());
    EXPECT_FALSE(item("mnuEditProps")->isVisible());

    // Locking leaves nothing selected: the menu then offers neither Properties nor Source.
    item("mnuEditLock")->trigger();
    ASSERT_TRUE(Child()->LabelLocal()->bLabelLock);
    const Seen locked = rightClick(onText, false);
    dialogs.stop();
    ASSERT_TRUE(locked.shown) << "no menu on the right button of a locked label";
    EXPECT_FALSE(locked.props) << "Properties offered on a locked label";
    EXPECT_FALSE(locked.source);
}

}


namespace {
// What the window shows follows what is current: a text chosen after a barcode shows no
// symbology, and once the last label has closed the position panels are empty. In a window
// 1280 pixels wide the font, size, bold and alignment tools are on show, none behind an overflow.
TEST_F(EditingOnDisplay, DisplaysFollowTheSelectionAndTheClosedLabel)
{
    openLabel(QStringLiteral("stale.lab"), [](classAtomCol& b) {
        auto code = std::make_shared<classAtom>();
        code->AtomSetUp(AtomKind::Devezor, 0.3f, 0.2f, 2.2f, 0.9f, false);
        b.AddAtom(code);
        auto text = std::make_shared<classAtom>();
        text->AtomSetUp(AtomKind::Text, 0.3f, 1.2f, 2.2f, 1.6f, false);
        text->SetSValue(QStringLiteral("Hello"), false, false);
        b.AddAtom(text);
    });
    ASSERT_FALSE(HasFatalFailure());
    Main().showNormal();
    Main().setGeometry(QRect(0, 0, 1280, 900));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().width() == 1280; }, 10000)) << Main().width();
    LiveDisplay::Settle(600);
    Child()->showMaximized();
    LiveDisplay::Settle(400);
    QStringList hidden;
    for (const char* name : {"FontTool", "FontSizeTool", "ktbBtnFontBold", "Left Justify  (Ctrl+L)", "Right Justify  (Ctrl+R)"}) {
        QAction* a = Main().Tool(QString::fromLatin1(name));
        ASSERT_TRUE(a) << name;
        QWidget* w = ToolButton(a);
        if (!w || !w->isVisible())
            hidden << QString::fromLatin1(name);
    }
    LiveDisplay::Grab(ScreenRect(&Main())).save(shot(QStringLiteral("toolbars-1280.png")));
    EXPECT_TRUE(hidden.isEmpty()) << "behind the overflow: " << hidden.join(u',').toStdString();

    QComboBox* symbology = Main().ToolCombo(QStringLiteral("DevezorTool"));
    ASSERT_TRUE(symbology);
    Child()->picDraw->setFocus();
    LiveDisplay::Click(screenAt(1.2f, 0.5f));   // the barcode
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms()[0]->IsSelected() && !atoms()[1]->IsSelected(); }, 10000));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !symbology->currentText().trimmed().isEmpty(); }, 5000));
    const QString barcodeSym = symbology->currentText();
    LiveDisplay::Click(screenAt(0.4f, 1.28f));   // the text
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms()[1]->IsSelected() && !atoms()[0]->IsSelected(); }, 10000));
    LiveDisplay::Settle(300);
    EXPECT_TRUE(symbology->currentText().trimmed().isEmpty())
        << "a text chosen, the box still shows " << symbology->currentText().toStdString() << " (" << barcodeSym.toStdString() << ")";

    // The pointer over the label fills the position panel; the label closed, it is empty.
    LiveDisplay::MoveTo(screenAt(3.0f, 1.0f));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Main().StatusText(2).trimmed().isEmpty(); }, 10000));
    Child()->MenuItem(QStringLiteral("mnuFileClose"))->trigger();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child() == nullptr; }, 10000));
    LiveDisplay::Settle(800);
    EXPECT_EQ(Main().StatusText(2).trimmed(), QString()) << "the closed label's position";
    EXPECT_EQ(Main().StatusText(3).trimmed(), QString());
    EXPECT_TRUE(symbology->currentText().trimmed().isEmpty()) << symbology->currentText().toStdString();
}

// F2 on a selected text opens the editor with the caret after the value; F2 writes a changed
// text back as one "Typing" step; an emptied box is refused with the object's message and adds
// no step, so one Ctrl+Z goes back to the value before the typing; with two objects selected
// F2 opens nothing.
TEST_F(EditingOnDisplay, F2EditsInPlaceAndAnEmptiedValueIsRefused)
{
    openLabel(QStringLiteral("f2.lab"), [](classAtomCol& b) {
        addBox(b, QStringLiteral("Rectangle1"), 0.5f, 0.5f, 1.0f, 1.0f);
        auto t = std::make_shared<classAtom>();
        t->AtomSetUp(AtomKind::Text, 2.0f, 1.0f, 3.0f, 1.25f, false);
        t->SetSValue(QStringLiteral("Edit me"), false, false);
        t->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Text1"));
        b.AddAtom(t);
    });
    ASSERT_EQ(atoms().size(), 2);
    classAtom* text = atoms()[1];
    ASSERT_TRUE(LiveDisplay::Click(screenAt(2.25f, 1.1f)));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return text->IsSelected() && bucket().SelectCount() == 1; }, 5000));
    auto* editor = Child()->Choco().txtChoco0;
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F2")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->ChocoIsVisible(); }, 5000));
    EXPECT_FALSE(editor->textCursor().hasSelection());
    ASSERT_TRUE(LiveDisplay::Type(editor, QStringLiteral("!")));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return editor->toPlainText() == QLatin1String("Edit me!"); }));
    ASSERT_TRUE(LiveDisplay::Keys(editor, {QStringLiteral("F2")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child()->ChocoIsVisible(); }, 5000));
    EXPECT_EQ(text->GetSValue(), QStringLiteral("Edit me!"));
    EXPECT_EQ(Child()->MenuItem(QStringLiteral("mnuEditUndo"))->text(), QStringLiteral("&Undo 'Typing'"));

    // Emptied: the message, the value kept, the editor closed.
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F2")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->ChocoIsVisible(); }, 5000));
    QString message;
    {
        ModalKeys keys([&](QWidget* modal) -> QStringList {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                return {QStringLiteral("Return")};
            }
            return {};
        });
        ASSERT_TRUE(LiveDisplay::Keys(editor, {QStringLiteral("ctrl+a"), QStringLiteral("BackSpace"), QStringLiteral("F2")}));
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !message.isEmpty() && !QApplication::activeModalWidget(); }, 20000));
        ASSERT_FALSE(keys.TimedOut());
    }
    EXPECT_EQ(message, QStringLiteral("Error, at least one or more characters must be entered for this property."));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child()->ChocoIsVisible(); }, 5000));
    text = atoms()[1];
    EXPECT_EQ(text->GetSValue(), QStringLiteral("Edit me!"));
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 2 && atoms()[1]->GetSValue() == QLatin1String("Edit me"); }, 5000))
        << atoms()[1]->GetSValue().toStdString();

    // Two selected: F2 opens neither the editor nor a dialog.
    bucket().UnSelectAll(true, 1);
    ASSERT_TRUE(LiveDisplay::Click(screenAt(2.25f, 1.1f)));
    LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("shift")});
    LiveDisplay::Click(screenAt(0.5f, 0.75f));
    LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("shift")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return bucket().SelectCount() == 2; }, 5000));
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F2")}));
    LiveDisplay::Settle(500);
    EXPECT_FALSE(Child()->ChocoIsVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Child()->SetIgnoreDirty(true);
}

// A barcode whose symbology takes line breaks is edited in the multi-line box: Delete at a line's
// end joins the lines (the line break goes as one), Return starts a new line, and F2 writes the
// value back with CR LF. A barcode without line breaks gets the one-line box.
TEST_F(EditingOnDisplay, ABarcodeWithLineBreaksIsEditedInTheMultiLineBox)
{
    // The first symbology that takes line breaks and the first that does not.
    int16_t nBreaks = -1, nSingle = -1;
    for (int16_t n = 0; n < 64 && (nBreaks < 0 || nSingle < 0); ++n) {
        classAtom probe;
        probe.AtomSetUp(AtomKind::Devezor, 0, 0, 1, 1, false);
        probe.StoreMemberText(*classAtom::FindMember("m_nBcSym"), QString::number(n));
        int16_t& found = probe.Does_CR_Apply() ? nBreaks : nSingle;
        if (found < 0)
            found = n;
    }
    ASSERT_GE(nBreaks, 0);
    ASSERT_GE(nSingle, 0);
    openLabel(QStringLiteral("codes.lab"), [&](classAtomCol& b) {
        auto add = [&](int16_t sym, float top, const QString& name) {
            auto code = std::make_shared<classAtom>();
            code->AtomSetUp(AtomKind::Devezor, 0.5f, top, 2.5f, top + 0.6f, false);
            code->StoreMemberText(*classAtom::FindMember("m_nBcSym"), QString::number(sym));
            code->SetSValue(QStringLiteral("AB"), false, false);
            code->StoreMemberText(*classAtom::FindMember("m_sName"), name);
            b.AddAtom(code);
        };
        add(nBreaks, 0.2f, QStringLiteral("Devezor1"));
        add(nSingle, 1.1f, QStringLiteral("Devezor2"));
    });
    ASSERT_EQ(atoms().size(), 2);
    ASSERT_TRUE(atoms()[0]->Does_CR_Apply());
    ASSERT_FALSE(atoms()[1]->Does_CR_Apply());

    atoms()[0]->SelectMe(true, 1);
    bucket().ReeDoo(true, 1);
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F2")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->ChocoIsVisible(); }, 5000));
    auto* multi = Child()->Choco().txtChoco1;
    ASSERT_TRUE(multi->isVisible());
    EXPECT_FALSE(Child()->Choco().txtChoco0->isVisible());
    EXPECT_FALSE(Child()->Choco().txtChoco2->isVisible());
    ASSERT_TRUE(LiveDisplay::Keys(multi, {QStringLiteral("Return"), QStringLiteral("C"), QStringLiteral("D")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return multi->toPlainText() == QLatin1String("AB\nCD"); })) << multi->toPlainText().toStdString();
    // Up to the first line's end, then Delete: the break goes.
    ASSERT_TRUE(LiveDisplay::Keys(multi, {QStringLiteral("Up"), QStringLiteral("End"), QStringLiteral("Delete")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return multi->toPlainText() == QLatin1String("ABCD"); })) << multi->toPlainText().toStdString();
    ASSERT_TRUE(LiveDisplay::Keys(multi, {QStringLiteral("Return"), QStringLiteral("F2")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child()->ChocoIsVisible(); }, 5000));
    EXPECT_EQ(atoms()[0]->GetSValue(), QStringLiteral("AB\r\nCD"));

    bucket().UnSelectAll(true, 1);
    atoms()[1]->SelectMe(true, 1);
    bucket().ReeDoo(true, 1);
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F2")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->ChocoIsVisible(); }, 5000));
    EXPECT_TRUE(Child()->Choco().txtChoco2->isVisible());
    EXPECT_FALSE(multi->isVisible());
    ASSERT_TRUE(LiveDisplay::Keys(Child()->Choco().txtChoco2, {QStringLiteral("Escape")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child()->ChocoIsVisible(); }, 5000));
    EXPECT_EQ(atoms()[1]->GetSValue(), QStringLiteral("AB"));
    Child()->SetIgnoreDirty(true);
}

// F2 on a text whose value comes from a prompt opens its Source dialog, not the editor; on a
// locked label F2 and Enter open nothing at all.
TEST_F(EditingOnDisplay, F2OnANonFixedTextOpensItsSourceAndOnALockedLabelNothing)
{
    openLabel(QStringLiteral("prompted.lab"), [](classAtomCol& b) {
        auto t = std::make_shared<classAtom>();
        t->AtomSetUp(AtomKind::Text, 0.5f, 0.5f, 2.0f, 0.8f, false);
        t->SetSValue(QStringLiteral("Asked"), false, false);
        t->StoreMemberText(*classAtom::FindMember("m_nSVType"), QStringLiteral("2"));
        t->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Text1"));
        b.AddAtom(t);
    });
    ASSERT_EQ(atoms().size(), 1);
    ASSERT_FALSE(atoms()[0]->AmI_ChocoCapable());
    int nOpened = 0;
    QTimer watch;
    watch.setInterval(200);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || !d->isVisible())
            return;
        if (qobject_cast<frmObjectSource*>(d))
            ++nOpened;
        LiveDisplay::Keys({QStringLiteral("Escape")});
    });
    watch.start();
    atoms()[0]->SelectMe(true, 1);
    bucket().ReeDoo(true, 1);
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F2")}));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return nOpened == 1; }, 10000));
    EXPECT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    EXPECT_FALSE(Child()->ChocoIsVisible());

    // Locked: neither key opens anything.
    QAction* lock = Child()->MenuItem(QStringLiteral("mnuEditLock"));
    ASSERT_TRUE(lock);
    lock->trigger();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return lock->isChecked(); }, 5000));
    atoms()[0]->SelectMe(true, 1);
    bucket().ReeDoo(true, 1);
    nOpened = 0;
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F2")}));
    LiveDisplay::Settle(700);
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("Return")}));
    LiveDisplay::Settle(700);
    watch.stop();
    EXPECT_EQ(nOpened, 0);
    EXPECT_FALSE(Child()->ChocoIsVisible());
    classProp* prop = ProgramObjects::Prop();
    EXPECT_FALSE(prop && prop->IsLoaded() && prop->Form().isVisible()) << "the properties window opened";
    Child()->SetIgnoreDirty(true);
}

// Cut then Paste with the keys: the name is free again, so the copy keeps it, offset by the
// paste counter; Copy with nothing selected keeps the clipboard, and the next Paste is a second
// copy one step further on.
TEST_F(EditingOnDisplay, CutPasteKeepsTheNameAndAnEmptyCopyKeepsTheClipboard)
{
    openLabel(QStringLiteral("cut.lab"), [](classAtomCol& b) { addBox(b, QStringLiteral("Rectangle1"), 0.5f, 0.5f, 1.0f, 1.0f); });
    ASSERT_EQ(atoms().size(), 1);
    const float left = atoms()[0]->GetLeft(), top = atoms()[0]->GetTop();
    atoms()[0]->SelectMe(true, 1);
    bucket().ReeDoo(true, 1);
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("ctrl+x")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().isEmpty(); }, 5000));
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("ctrl+v")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 1; }, 5000));
    EXPECT_EQ(atoms()[0]->GetName(), QStringLiteral("Rectangle1"));
    EXPECT_NEAR(atoms()[0]->GetLeft(), left + 1 / 6.0f, 1e-4);
    EXPECT_NEAR(atoms()[0]->GetTop(), top + 1 / 6.0f, 1e-4);

    bucket().UnSelectAll(true, 1);
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("ctrl+c")}));
    LiveDisplay::Settle(300);
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("ctrl+v")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 2; }, 5000));
    EXPECT_EQ(atoms()[1]->GetName(), QStringLiteral("Rectangle2"));
    EXPECT_NEAR(atoms()[1]->GetLeft(), left + 2 / 6.0f, 1e-4);
    EXPECT_NEAR(atoms()[1]->GetTop(), top + 2 / 6.0f, 1e-4);
    Child()->SetIgnoreDirty(true);
}
}
