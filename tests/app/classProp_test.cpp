// The properties window's controller in a main window with one document: the object list,
// the chosen object, several selected, a name chosen in the list, the refresh hold, the
// close box, the window kept on the screen, where it first opens, and the document kept current
// while the window has the focus.

#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/classProp.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "design/classToolBox.h"
#include "design/ui/frmProp.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class PropController : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        m_main = std::make_unique<frmMain>();
        m_main->show();
        m_child = m_main->NewChildFrm(0, QStringLiteral("/tmp/Shipping.lab"), false);
        ASSERT_NE(m_child, nullptr);
        settle();
        g_bMainLoaded = true;
        prop = ProgramObjects::Prop();
        ASSERT_NE(prop, nullptr);
        prop->SetOwner(m_main.get());
        WindowServices::PropertiesWindowSlot().Install(prop);
        b = m_child->BucketLocal();
        ASSERT_NE(b, nullptr);
        rect = b->AddNewAtom_InitPlacement(AtomKind::Rectangle, 0.5f, 0.5f, 1.0f, 1.0f);
        text = b->AddNewAtom_InitPlacement(AtomKind::Text, 1.5f, 0.5f, 2.5f, 1.0f);
    }
    void TearDown() override
    {
        WindowServices::PropertiesWindowSlot().Install(nullptr);
        m_main.reset();
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < prop->Form().cboName->count(); ++i)
            names << prop->Form().cboName->itemText(i);
        return names;
    }

    ScriptedDialogService m_dlg;
    ScopedDialogService m_scoped{&m_dlg};
    std::unique_ptr<frmMain> m_main;
    frmChild* m_child = nullptr;
    classProp* prop = nullptr;
    classAtomCol* b = nullptr;
    classAtom* rect = nullptr;
    classAtom* text = nullptr;
};

TEST_F(PropController, FollowsTheSelection)
{
    b->UnSelectAll(false, 2);
    prop->SuperShow(true, true, 1);
    frmProp& f = prop->Form();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Object Properties - Shipping.lab");
    EXPECT_EQ(listed(), QStringList({rect->GetName(), text->GetName()}));
    EXPECT_EQ(f.cboName->currentIndex(), -1);
    EXPECT_EQ(f.lblType->text(), "Object List:");
    EXPECT_FALSE(f.tabProp->isVisibleTo(&f));

    // One selected object: chosen, its kind in front of the list, its tabs shown.
    b->SelectOneByName(text->GetName(), 1);
    EXPECT_EQ(f.cboName->currentText(), text->GetName());
    EXPECT_EQ(f.lblType->text(), "Text:");
    EXPECT_TRUE(f.tabProp->isVisibleTo(&f));
    EXPECT_TRUE(f.tabProp->isTabVisible(2));

    // Two selected: none chosen.
    rect->SelectMe(true, 1);
    prop->SuperShow(true, false, 1);
    EXPECT_EQ(f.cboName->currentIndex(), -1);
    EXPECT_FALSE(f.tabProp->isVisibleTo(&f));

    // A name chosen in the list selects exactly that object.
    f.cboName->setCurrentIndex(f.cboName->findText(rect->GetName()));
    settle();
    EXPECT_TRUE(rect->IsSelected());
    EXPECT_FALSE(text->IsSelected());
    EXPECT_EQ(f.cboName->currentText(), rect->GetName());
    EXPECT_EQ(f.lblType->text(), "Rectangle:");

    // While an insert tool clears the selection the window is left alone.
    g_bPropRefreshHold = true;
    b->UnSelectAll(true, 1);
    EXPECT_EQ(f.cboName->currentText(), rect->GetName());
}

TEST_F(PropController, TheCloseBoxHidesAndTheWindowStaysOnTheScreen)
{
    prop->SuperShow(true, true, 1);
    frmProp& f = prop->Form();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(ProgramObjects::Boss()->GetPropertiesVis(), -1);
    prop->Hide();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ProgramObjects::Boss()->GetPropertiesVis(), 0);
    EXPECT_TRUE(prop->IsLoaded());

    // Dragged above and far left of the screen: moved back on the next show.
    f.move(-5000, -5000);
    prop->SuperShow(true, true, 1);
    EXPECT_GE(f.x(), 0);
    EXPECT_GE(f.y(), 0);
}

TEST_F(PropController, TheDocumentStaysCurrentWhileTheWindowHasTheFocus)
{
    const auto waitFor = [](const std::function<bool()>& cond) {
        for (int i = 0; i < 200 && !cond(); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return cond();
    };
    m_main->activateWindow();
    ASSERT_TRUE(waitFor([&] { return m_main->isActiveWindow() && m_main->ActiveChild() == m_child; }));
    ASSERT_EQ(CurrentDocument::Bucket(), b);
    b->SelectOneByName(rect->GetName(), 1);
    prop->SuperShow(true, true, 1);
    frmProp& f = prop->Form();
    f.activateWindow();
    ASSERT_TRUE(waitFor([&] { return f.isActiveWindow(); }));
    EXPECT_EQ(CurrentDocument::Bucket(), b);
    EXPECT_EQ(m_main->ActiveChild(), m_child);

    // A name typed in the window and Enter: the object is renamed in the document.
    f.txtEntry[0]->setFocus();
    ASSERT_TRUE(waitFor([&] { return f.txtEntry[0]->hasFocus(); }));
    f.txtEntry[0]->setText(QStringLiteral("Box9"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(f.txtEntry[0], &enter);
    settle();
    EXPECT_EQ(b->Atoms().value(0)->GetName(), QStringLiteral("Box9"));
    EXPECT_EQ(f.cboName->currentText(), QStringLiteral("Box9"));

    // Ctrl+A in a value box selects the value being typed: the object stays chosen and the
    // typed text stays.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->window(), &f);
    const QString shown = box->text();
    box->setText(QStringLiteral("Typed"));
    box->deselect();
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QCoreApplication::sendEvent(box, &selectAll);
    settle();
    EXPECT_EQ(box->selectedText(), QStringLiteral("Typed"));
    EXPECT_FALSE(text->IsSelected());
    EXPECT_EQ(f.cboName->currentText(), QStringLiteral("Box9"));
    box->setText(shown);

    // Elsewhere in the window Ctrl+A is the document window's Select All.
    f.cboName->setFocus();
    ASSERT_TRUE(waitFor([&] { return f.cboName->hasFocus(); }));
    QKeyEvent selectAll2(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QCoreApplication::sendEvent(f.cboName, &selectAll2);
    settle();
    EXPECT_TRUE(rect->IsSelected());
    EXPECT_TRUE(text->IsSelected());
}

TEST(PropPlacement, StoredPlaceOrFirstRunPlace)
{
    // 15 twips a pixel: 1440 twips are 96 pixels, 50 twips 3 pixels.
    const QRect screen(0, 0, 1600, 1200), second(1600, 0, 1280, 1024);
    const QRect workspace(160, 200, 1280, 840);
    const QSize size(267, 333);
    const struct {
        const char* what;
        QRect screen, workspace;
        int32_t left, top;
        QPoint want;
    } cases[] = {
        {"first run: top right of the workspace", screen, workspace, 50, 50, {160 + 1280 - 267 - 8, 208}},
        {"first run on the second screen", second, QRect(1700, 100, 1000, 700), 50, 50, {2700 - 267 - 8, 108}},
        {"first run, workspace narrower than the window", screen, QRect(100, 100, 200, 300), 50, 50, {100, 108}},
        {"first run, workspace past the screen's edge", screen, QRect(1500, 1100, 400, 400), 50, 50,
         {1600 - 267, 1200 - 333}},
        {"first run without a main window: the stored place", screen, QRect(), 50, 50, {3, 3}},
        {"0, 0 centres", screen, workspace, 0, 0, {(1600 - 267) / 2, (1200 - 333) / 2}},
        {"a stored place", screen, workspace, 3000, 1500, {200, 100}},
        {"a stored place on the second screen", second, workspace, 3000, 1500, {1800, 100}},
        {"negative becomes 0", screen, workspace, -600, 1500, {0, 100}},
        {"kept 1440 twips from the right and bottom", screen, workspace, 40000, 40000,
         {1600 - 267 - 96, 1200 - 333 - 96}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classProp::PlaceFor(c.screen, c.workspace, size, c.left, c.top), c.want) << c.what;
}

TEST_F(PropController, FirstOpensBesideTheDocumentThenWhereItWasLeft)
{
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    boss->SetPropertiesLeft(classProp::kFirstLeft);
    boss->SetPropertiesTop(classProp::kFirstTop);
    prop->SuperShow(true, true, 1);
    frmProp& f = prop->Form();
    ASSERT_TRUE(f.isVisible());
    QMdiArea* mdi = m_main->MdiArea();
    const QRect area(mdi->mapToGlobal(QPoint(0, 0)), mdi->size());
    const QRect placed = f.frameGeometry();
    EXPECT_TRUE(area.contains(placed.topLeft())) << placed.x() << "," << placed.y();
    EXPECT_GT(placed.center().x(), area.center().x()) << "on the workspace's right";
    EXPECT_TRUE(f.screen()->availableGeometry().contains(placed.topLeft()));

    // Moved by the user: kept, and restored there when the window is loaded again.
    const QPoint moved = f.screen()->availableGeometry().topLeft() + QPoint(40, 60);
    f.move(moved);
    settle();
    EXPECT_EQ(boss->GetPropertiesLeft(), 40 * 15);
    EXPECT_EQ(boss->GetPropertiesTop(), 60 * 15);
    delete &f;
    ASSERT_FALSE(prop->IsLoaded());
    prop->SuperShow(true, true, 1);
    EXPECT_EQ(prop->Form().pos(), moved);
}

bool waitUntil(const std::function<bool()>& cond)
{
    // Generous: only a hang fails.
    for (int i = 0; i < 1000 && !cond(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return cond();
}

// Closing the last label: the window is emptied and hidden, and nothing of the closed label can
// be edited through it any more.
TEST_F(PropController, ClosingTheLastLabelEmptiesAndHidesTheWindow)
{
    b->SelectOneByName(text->GetName(), 1);
    prop->SuperShow(true, true, 1);
    frmProp& f = prop->Form();
    ASSERT_TRUE(f.isVisible());
    ASSERT_EQ(f.cboName->currentText(), text->GetName());
    m_child->SetIgnoreDirty(true);
    m_child->close();
    ASSERT_TRUE(waitUntil([&] { return !f.isVisible(); }));
    EXPECT_EQ(f.cboName->count(), 0);
    EXPECT_FALSE(f.tabProp->isVisibleTo(&f));
    EXPECT_FALSE(m_main->tmrChildUnload->isActive());
    for (const DialogQuestion& q : m_dlg.Questions())
        EXPECT_FALSE(q.text.contains(QStringLiteral("SOFTWARE LOGIC ERROR"))) << q.text.toStdString();
}

// With another label still open the window stays as it is.
TEST_F(PropController, ClosingOneOfTwoLabelsKeepsTheWindow)
{
    frmChild* other = m_main->NewChildFrm(0, QStringLiteral("/tmp/Other.lab"), false);
    ASSERT_NE(other, nullptr);
    settle();
    prop->SuperShow(true, true, 1);
    frmProp& f = prop->Form();
    ASSERT_TRUE(f.isVisible());
    other->SetIgnoreDirty(true);
    other->close();
    ASSERT_TRUE(waitUntil([&] { return !m_main->tmrChildUnload->isActive(); }));
    settle();
    EXPECT_TRUE(f.isVisible());
}

// Minimising the main window takes the properties window along; restoring does not bring it back.
TEST_F(PropController, MinimisingTheMainWindowHidesTheWindow)
{
    prop->SuperShow(true, true, 1);
    frmProp& f = prop->Form();
    ASSERT_TRUE(f.isVisible());
    m_main->showMinimized();
    settle();
    EXPECT_FALSE(f.isVisible());
    m_main->showNormal();
    settle();
    EXPECT_FALSE(f.isVisible());
}

// Opening an unlocked label loads the window hidden and lets the window events that wait run.
TEST_F(PropController, OpeningALabelLoadsTheWindowHiddenAndRunsWaitingEvents)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Opened.lab"));
    classLabel* label = m_child->LabelLocal();
    label->LabFN = path;
    m_dlg.Push(ScriptedDialogService::File(path));
    ASSERT_TRUE(label->SaveTheFile(false));
    ASSERT_FALSE(prop->IsLoaded());

    bool bRan = false;
    QTimer::singleShot(0, m_main.get(), [&bRan] { bRan = true; });
    ASSERT_EQ(label->OpenFile(false, false), 0);
    EXPECT_TRUE(prop->IsLoaded());
    EXPECT_FALSE(prop->Form().isVisible());
    EXPECT_TRUE(bRan) << "the waiting events did not run";
}

// A locked label: the window does not come up for it (Properties, F4, Alt+Enter all ask this).
TEST_F(PropController, ALockedLabelDoesNotBringTheWindowUp)
{
    b->SelectOneByName(rect->GetName(), 1);
    m_child->LabelLocal()->LabelLockToggleValue();
    ASSERT_TRUE(m_child->LabelLocal()->GetLabelLock());
    prop->SuperShow(true, true, 1);
    EXPECT_FALSE(prop->Form().isVisible());
    m_child->LabelLocal()->LabelLockToggleValue();
    prop->SuperShow(true, true, 1);
    EXPECT_TRUE(prop->Form().isVisible());
}

// A form filled as a person fills it: each value typed where the focus is and ended with Enter.
// Enter applies the row and moves to the next one, which shows that it has the focus.
TEST_F(PropController, EnterAppliesTheRowAndMovesToTheNext)
{
    m_main->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return m_main->isActiveWindow() && m_main->ActiveChild() == m_child; }));
    b->SelectOneByName(rect->GetName(), 1);
    prop->SuperShow(true, true, 1);
    frmProp& f = prop->Form();
    f.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return f.isActiveWindow(); }));
    f.txtEntry[0]->setFocus();
    ASSERT_TRUE(waitUntil([&] { return f.txtEntry[0]->hasFocus(); }));
    const auto type = [&](const QString& s) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->window(), &f) << "the focus left the window";
        for (QChar c : s) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &k);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(QApplication::focusWidget(), &enter);
        settle();
    };
    auto* first = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(first, nullptr);
    first->selectAll();
    type(QStringLiteral("Box7"));
    EXPECT_EQ(rect->GetName(), QStringLiteral("Box7"));
    auto* left = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left, f.txtEntry[1]);
    EXPECT_TRUE(left->hasSelectedText());   // the whole value is selected: typing replaces it
    type(QStringLiteral("1.25"));
    EXPECT_FLOAT_EQ(rect->GetLeft(), 1.25f);
    EXPECT_EQ(QApplication::focusWidget(), f.txtEntry[2]);
    type(QStringLiteral("0.5"));
    EXPECT_FLOAT_EQ(rect->GetTop(), 0.5f);
}

// The size panel follows the selected object's size after an edit of it.
TEST_F(PropController, TheSizePanelFollowsAnEdit)
{
    WindowServices::StatusBarSlot().Install(m_main.get());
    b->SelectOneByName(rect->GetName(), 1);
    const auto shown = [&] { return m_main->StatusText(3).simplified(); };
    EXPECT_EQ(shown(), QStringLiteral("0.500 x 0.500"));
    b->PropTxtChange(rect->GetName(), 3, QStringLiteral("2"));
    ASSERT_FLOAT_EQ(rect->GetWidth(), 2.0f);
    EXPECT_EQ(shown(), QStringLiteral("2.000 x 0.500"));
}

}
