// The properties window on the X display: F4 shows it for the selected object; the name, the
// left and the top typed into its rows reach the object and the saved file; a barcode is
// exported as PNG and BMP through the export dialog, and both images decode.

#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/DesignSurface.h"
#include "app/classProp.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "design/ui/frmObjectSource.h"
#include "design/ui/frmProp.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QMessageBox>
#include <QThread>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

class PropertiesOnDisplay : public LiveSession {
protected:
    classAtomCol& bucket() const { return *Child()->BucketLocal(); }
    classAtom* atom(int i) const { return bucket().Atoms().value(i); }
    // Starts the program on the label, its window maximised.
    void openMaximised(const QString& path)
    {
        Start({path});
        ASSERT_NE(Child(), nullptr);
        Child()->showMaximized();
        LiveDisplay::Settle(300);
    }
    // Selects the object and gives the label surface the focus.
    void selectOnSurface(const QString& name)
    {
        bucket().SelectOneByName(name, 1);
        // The label's window takes the keys back from the properties window that F4 gave them.
        Main().activateWindow();
        Child()->picDraw->setFocus();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->hasFocus(); }, 10000));
    }
    // A click on tab t of the properties window until done holds (see LiveDisplay::ClickTab).
    static bool clickTab(frmProp& f, int t, const std::function<bool()>& done)
    {
        return LiveDisplay::ClickTab(f.tabProp->tabBar(), t, done);
    }
    static bool clickTab(frmProp& f, int t)
    {
        return clickTab(f, t, [&f, t] { return f.tabProp->currentIndex() == t; });
    }
    // Selects the object and brings up the properties window with F4; null when it did not come.
    frmProp* propertiesOf(const QString& name)
    {
        selectOnSurface(name);
        LiveDisplay::Keys({QStringLiteral("F4")});
        classProp* prop = ProgramObjects::Prop();
        if (!prop || !LiveDisplay::WaitFor([&] { return prop->IsLoaded() && prop->Form().isVisible(); }, 10000))
            return nullptr;
        frmProp& f = prop->Form();
        return LiveDisplay::WaitFor([&] { return f.tabProp->isVisible(); }, 10000) ? &f : nullptr;
    }
    // Clicks a row's value box, types over its text and presses Enter (which moves on and so
    // applies the value). The text is selected with End and Shift+Home: Ctrl+A in this window
    // is the document window's Select All.
    void typeInto(frmProp& f, int row, const QString& text)
    {
        QLineEdit* box = f.txtEntry[size_t(row)];
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->isVisible(); }, 10000)) << row;
        LiveDisplay::Click(box->mapToGlobal(box->rect().center()));
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->hasFocus(); }, 10000)) << row;
        // The label stays the current document while the properties window has the focus.
        ASSERT_EQ(CurrentDocument::Bucket(), &bucket()) << row;
        LiveDisplay::Keys({QStringLiteral("End"), QStringLiteral("shift+Home")});
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->selectedText() == box->text(); }, 10000))
            << row << " " << box->text().toStdString();
        LiveDisplay::Type(text);
        LiveDisplay::Keys({QStringLiteral("Return")});
    }
    // Drops the object list with a click and clicks the object's entry; whether the list closed
    // with that object chosen and selected alone.
    bool chooseInList(frmProp& f, const QString& name)
    {
        LiveDisplay::Click(f.cboName->mapToGlobal(f.cboName->rect().center()));
        QAbstractItemView* view = f.cboName->view();
        if (!LiveDisplay::WaitFor([&] { return view->isVisible(); }, 10000)) {
            ADD_FAILURE() << "the object list did not drop for " << name.toStdString();
            return false;
        }
        const int i = f.cboName->findText(name);
        if (i < 0) {
            ADD_FAILURE() << name.toStdString() << " is not listed";
            LiveDisplay::Keys({QStringLiteral("Escape")});
            return false;
        }
        const QModelIndex index = view->model()->index(i, 0);
        view->scrollTo(index);
        LiveDisplay::Settle(100);
        LiveDisplay::Click(view->viewport()->mapToGlobal(view->visualRect(index).center()));
        const bool chosen = LiveDisplay::WaitFor(
            [&] {
                QStringList selected;
                for (classAtom* a : bucket().AtomList())
                    if (a->IsSelected())
                        selected << a->GetName();
                return !view->isVisible() && f.cboName->currentText() == name && selected == QStringList{name};
            },
            10000);
        if (!chosen && view->isVisible())
            LiveDisplay::Keys({QStringLiteral("Escape")});
        return chosen;
    }
    // Runs the export with the keys: Enter in the export dialog once it is up; the file
    // chooser answers with the path.
    void exportTo(const QString& path)
    {
        ScriptedDialogService script;
        script.Push(ScriptedDialogService::File(path));
        ScopedDialogService scoped(&script);
        QAction* a = Child()->MenuItem(QStringLiteral("mnuExportAsImageFile"));
        ASSERT_NE(a, nullptr);
        Child()->RefreshMenuContext(3);
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return a->isEnabled(); }, 10000));
        bool pressed = false;
        ModalKeys keys([&](QWidget*) -> QStringList {
            if (pressed)
                return {};
            pressed = true;
            return {QStringLiteral("Return")};
        });
        a->trigger();
        ASSERT_TRUE(pressed) << "the export dialog did not show";
        ASSERT_FALSE(keys.TimedOut());
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
};

TEST_F(PropertiesOnDisplay, NameLeftAndTopEditedAndBarcodeExported)
{
    REQUIRE_TEST_DISPLAY();
    if (QStandardPaths::findExecutable(QStringLiteral("ZXingReader")).isEmpty())
        SKIP_OR_FAIL_IN_CI("ZXingReader is not installed");
    const QString path = Folder() + QStringLiteral("/props.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 4, 2,
                                    [](classAtomCol& b) {
                                        auto r = std::make_shared<classAtom>();
                                        r->AtomSetUp(AtomKind::Rectangle, 0.5f, 0.5f, 1.0f, 1.0f, false);
                                        r->StoreMemberText(*classAtom::FindMember("m_sName"),
                                                           QStringLiteral("Rectangle1"));
                                        b.AddAtom(r);
                                        auto c = std::make_shared<classAtom>();
                                        c->AtomSetUp(AtomKind::Devezor, 1.5f, 0.25f, 3.5f, 1.25f, false);
                                        c->StoreMemberText(*classAtom::FindMember("m_sName"),
                                                           QStringLiteral("Devezor1"));
                                        c->StoreMemberText(*classAtom::FindMember("m_nBcSym"), QStringLiteral("6"));
                                        c->SetSValue(QStringLiteral("PROP-26"), false, false);
                                        b.AddAtom(c);
                                    }),
              QString());
    openMaximised(path);
    frmProp* shown = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    EXPECT_EQ(f.cboName->currentText(), QStringLiteral("Rectangle1"));

    typeInto(f, 0, QStringLiteral("Box9"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atom(0)->GetName() == QStringLiteral("Box9"); }, 10000));
    typeInto(f, 1, QStringLiteral("1.25"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atom(0)->GetLeft() - 1.25f) < 1e-4; }, 10000));
    typeInto(f, 2, QStringLiteral("0.75"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atom(0)->GetTop() - 0.75f) < 1e-4; }, 10000));
    EXPECT_EQ(f.cboName->currentText(), QStringLiteral("Box9"));
    EXPECT_EQ(f.txtEntry[1]->text(), QStringLiteral("1.25"));

    Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    const QStringList rows = ObjectRows(path);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].contains(QStringLiteral("'Box9'"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("1.25"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("0.75"))) << rows[0].toStdString();

    // The barcode, chosen in the window's object list, exported twice.
    bucket().SelectOneByName(QStringLiteral("Devezor1"), 1);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.cboName->currentText() == QStringLiteral("Devezor1"); }, 10000));
    Main().activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().isActiveWindow(); }, 10000));
    const QString png = Folder() + QStringLiteral("/Devezor1.png");
    const QString bmp = Folder() + QStringLiteral("/Devezor1.bmp");
    exportTo(png);
    exportTo(bmp);
    for (const QString& file : {png, bmp}) {
        const QImage img(file);
        ASSERT_FALSE(img.isNull()) << file.toStdString();
        EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 300.0, 1.0);
        QProcess p;
        p.start(QStringLiteral("ZXingReader"), {QStringLiteral("-1"), file});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("PROP-26")))
            << file.toStdString();
    }
}

// A label with one rectangle, written for a test; the path.
QString rectangleLabel(const QString& path)
{
    QFile::remove(path);
    const QString err = DemoLabel::WriteLabel(path, 4, 2, [](classAtomCol& b) {
        auto r = std::make_shared<classAtom>();
        r->AtomSetUp(AtomKind::Rectangle, 0.5f, 0.5f, 1.0f, 1.0f, false);
        r->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Rectangle1"));
        b.AddAtom(r);
    });
    EXPECT_EQ(err, QString());
    return path;
}

// The rows filled as a form is filled: the name typed and Enter, then "1.25" and Enter, "0.5" and
// Enter, with no click between; each value reaches the object and the saved file, and the row
// with the focus shows it.
TEST_F(PropertiesOnDisplay, EnterMovesFromRowToRow)
{
    REQUIRE_TEST_DISPLAY();
    const QString path = rectangleLabel(Folder() + QStringLiteral("/enter.lab"));
    openMaximised(path);
    frmProp* shown = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    QLineEdit* name = f.txtEntry[0];
    LiveDisplay::Click(name->mapToGlobal(name->rect().center()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return name->hasFocus(); }, 10000));
    // Each key goes to the box once it holds the focus, as a user types into the box.
    LiveDisplay::Keys(name, {QStringLiteral("End"), QStringLiteral("shift+Home")});
    LiveDisplay::Type(name, QStringLiteral("Box7"));
    LiveDisplay::Keys(name, {QStringLiteral("Return")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atom(0)->GetName() == QStringLiteral("Box7"); }, 10000))
        << "the object is named " << atom(0)->GetName().toStdString() << ", the box shows " << name->text().toStdString()
        << ", the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.txtEntry[1]->hasFocus(); }, 10000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus") << " "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    // The row with the focus is marked: its value is selected, ready to be typed over.
    EXPECT_EQ(f.txtEntry[1]->selectedText(), f.txtEntry[1]->text());
    const QImage shot = LiveDisplay::Grab(ScreenRect(&f));
    shot.save(LiveDisplay::ShotPath(Folder(), QStringLiteral("properties-enter.png")));
    LiveDisplay::Type(f.txtEntry[1], QStringLiteral("1.25"));
    LiveDisplay::Keys(f.txtEntry[1], {QStringLiteral("Return")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atom(0)->GetLeft() - 1.25f) < 1e-4; }, 10000))
        << atom(0)->GetLeft();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.txtEntry[2]->hasFocus(); }, 10000));
    LiveDisplay::Type(f.txtEntry[2], QStringLiteral("0.5"));
    LiveDisplay::Keys(f.txtEntry[2], {QStringLiteral("Return")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atom(0)->GetTop() - 0.5f) < 1e-4; }, 10000))
        << atom(0)->GetTop();

    Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    const QStringList rows = ObjectRows(path);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].contains(QStringLiteral("'Box7'"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral(",1.25,"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral(",0.5,"))) << rows[0].toStdString();
}

// A locked label: F4 and Alt+Enter bring no properties window up, keys change nothing, closing
// asks nothing and the file keeps its rows.
TEST_F(PropertiesOnDisplay, ALockedLabelTakesNoEdits)
{
    REQUIRE_TEST_DISPLAY();
    const QString path = rectangleLabel(Folder() + QStringLiteral("/locked.lab"));
    openMaximised(path);
    // Saved once as the program computes it, then locked and saved again.
    Child()->MenuItem(QStringLiteral("mnuEditLock"))->trigger();
    Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    const QStringList saved = ObjectRows(path);
    ASSERT_EQ(saved.size(), 1);
    selectOnSurface(QStringLiteral("Rectangle1"));
    classProp* prop = ProgramObjects::Prop();
    for (const char* key : {"F4", "alt+Return"}) {
        LiveDisplay::Keys({QString::fromLatin1(key)});
        LiveDisplay::Settle(500);
        EXPECT_FALSE(prop->IsLoaded() && prop->Form().isVisible()) << key;
    }
    // The Properties command itself, as the Format menu gives it.
    Child()->MenuItem(QStringLiteral("mnuObjectProperties"))->trigger();
    LiveDisplay::Settle(300);
    EXPECT_FALSE(prop->IsLoaded() && prop->Form().isVisible());
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("ctrl+b"), QStringLiteral("Delete")});
    LiveDisplay::Settle(300);
    EXPECT_EQ(bucket().Count(), 1);
    EXPECT_FLOAT_EQ(atom(0)->GetLeft(), 0.5f);
    EXPECT_FALSE(Child()->AmIDirty());
    // Closing asks nothing: no window but the main one comes up.
    const QString before = QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);
    Child()->close();
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return Child() == nullptr; }, 10000));
    EXPECT_EQ(QFileInfo(path).lastModified().toString(Qt::ISODateWithMs), before);
    EXPECT_EQ(ObjectRows(path), saved);
}

// F4 brings the properties window up with the keyboard focus.
TEST_F(PropertiesOnDisplay, F4GivesThePropertiesWindowTheFocus)
{
    REQUIRE_TEST_DISPLAY();
    const QString path = rectangleLabel(Folder() + QStringLiteral("/focus.lab"));
    openMaximised(path);
    frmProp* f = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return f->isActiveWindow(); }, 10000))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
}

// A size typed with its unit after it is read by the number it begins with: "1.5in" moves the
// object to 1.5, "0.75 inch" to 0.75; the saved file holds them.
TEST_F(PropertiesOnDisplay, ATypedValueIsReadByItsLeadingNumber)
{
    REQUIRE_TEST_DISPLAY();
    const QString path = rectangleLabel(Folder() + QStringLiteral("/leading.lab"));
    openMaximised(path);
    frmProp* shown = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    typeInto(f, 1, QStringLiteral("1.5in"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atom(0)->GetLeft() - 1.5f) < 1e-4; }, 10000))
        << atom(0)->GetLeft();
    typeInto(f, 2, QStringLiteral("0.75 inch"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atom(0)->GetTop() - 0.75f) < 1e-4; }, 10000))
        << atom(0)->GetTop();
    EXPECT_EQ(f.txtEntry[1]->text(), QStringLiteral("1.5"));
    // The pen width takes the whole number "12abc" begins with.
    QLineEdit* pen = f.txtEntry[13];
    for (int tab = 0; tab < f.tabProp->count() && !pen->isVisible(); ++tab) {
        f.tabProp->setCurrentIndex(tab);
        LiveDisplay::Settle(300);
    }
    typeInto(f, 13, QStringLiteral("12abc"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atom(0)->GetDrawWidth() == 12; }, 10000)) << atom(0)->GetDrawWidth();
    EXPECT_EQ(pen->text(), QStringLiteral("12"));
    Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    const QStringList rows = ObjectRows(path);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].contains(QStringLiteral(",1.5,"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral(",0.75,"))) << rows[0].toStdString();
}

// Opening a locked label while the properties window shows another label's object hides the
// window: nothing of the locked label can be typed into it. An unlocked label opened while the
// window is not up loads it without showing it.
TEST_F(PropertiesOnDisplay, OpeningALockedLabelHidesTheWindow)
{
    REQUIRE_TEST_DISPLAY();
    const QString locked = rectangleLabel(Folder() + QStringLiteral("/locked-open.lab"));
    const QString open = rectangleLabel(Folder() + QStringLiteral("/unlocked-open.lab"));
    openMaximised(locked);
    Child()->MenuItem(QStringLiteral("mnuEditLock"))->trigger();
    Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    const QStringList saved = ObjectRows(locked);
    Child()->close();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child() == nullptr; }, 10000));
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->FileOpen(open, false), -1);
    ASSERT_NE(Child(), nullptr);
    classProp* prop = ProgramObjects::Prop();
    EXPECT_TRUE(prop->IsLoaded());
    Child()->showMaximized();
    LiveDisplay::Settle(300);
    frmProp* shown = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(boss->FileOpen(locked, false), -1);
    LiveDisplay::Settle(300);
    ASSERT_TRUE(Child()->LabelLocal()->bLabelLock);
    EXPECT_FALSE(shown->isVisible());
    // Keys typed now reach no label.
    LiveDisplay::Type(QStringLiteral("Changed"));
    LiveDisplay::Keys({QStringLiteral("Return")});
    LiveDisplay::Settle(300);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(Child()->AmIDirty());
    EXPECT_EQ(ObjectRows(locked), saved);
}

// Closing the last label: the properties window is emptied and hidden, so nothing typed can reach
// the closed label's objects.
TEST_F(PropertiesOnDisplay, ClosingTheLastLabelHidesTheWindow)
{
    REQUIRE_TEST_DISPLAY();
    const QString path = rectangleLabel(Folder() + QStringLiteral("/unload.lab"));
    openMaximised(path);
    frmProp* shown = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    EXPECT_EQ(f.cboName->currentText(), QStringLiteral("Rectangle1"));
    Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    const QStringList saved = ObjectRows(path);
    Main().activateWindow();
    Child()->close();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child() == nullptr; }, 10000));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !f.isVisible(); }, 10000));
    EXPECT_EQ(f.cboName->count(), 0);
    // Keys typed now reach no label.
    LiveDisplay::Type(QStringLiteral("Changed"));
    LiveDisplay::Keys({QStringLiteral("Return")});
    LiveDisplay::Settle(300);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ObjectRows(path), saved);
    const QImage shot = LiveDisplay::Grab(ScreenRect(&Main()));
    shot.save(LiveDisplay::ShotPath(Folder(), QStringLiteral("after-unload.png")));
}

// Tools > Units > Millimeters and back to inches: the properties window shows the selected
// object's left and top in the new units at once, without a new selection.
TEST_F(PropertiesOnDisplay, UnitsChosenInTheMenuShowAtOnce)
{
    REQUIRE_TEST_DISPLAY();
    openMaximised(rectangleLabel(Folder() + QStringLiteral("/units.lab")));
    frmProp* shown = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    ASSERT_NEAR(f.txtEntry[1]->text().toDouble(), 0.5, 1e-6);
    struct Step {
        int index;      // of Tools > Units
        double left;    // 0.5 inch in its units
    };
    for (const Step& s : {Step{2, 12.7}, Step{1, 1.27}, Step{0, 0.5}}) {
        QAction* units = Child()->MenuItem(QStringLiteral("mnuUnits"), s.index);
        ASSERT_NE(units, nullptr);
        units->trigger();
        LiveDisplay::Settle(200);
        EXPECT_NEAR(f.txtEntry[1]->text().toDouble(), s.left, 1e-4) << s.index;
        EXPECT_NEAR(f.txtEntry[2]->text().toDouble(), s.left, 1e-4) << s.index;
    }
}

// The value boxes show their whole texts: "Size Rectangle to Text" and a value source's text
// ("<serialization numeric>"); the symbology list drops without sideways scrolling.
// A barcode's properties: every tab of the window shows its whole caption, none cut by the
// window's edge behind scroll arrows.
TEST_F(PropertiesOnDisplay, EveryTabShowsItsWholeCaption)
{
    const QString path = Folder() + QStringLiteral("/prop-tabs.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 4.0f, 2.0f,
                                    [](classAtomCol& b) {
                                        auto c = std::make_shared<classAtom>();
                                        c->AtomSetUp(AtomKind::Devezor, 1.5f, 0.25f, 3.5f, 1.25f, false);
                                        c->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Devezor1"));
                                        b.AddAtom(c);
                                        auto r = std::make_shared<classAtom>();
                                        r->AtomSetUp(AtomKind::Rectangle, 0.25f, 1.5f, 1.0f, 1.8f, false);
                                        r->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Rectangle1"));
                                        b.AddAtom(r);
                                    }),
              QString());
    openMaximised(path);
    frmProp* first = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(first, nullptr);
    // Tab captions in a larger font than the rows: the tab row, not the rows, sets the width.
    QFont big = first->tabProp->tabBar()->font();
    big.setPointSizeF(big.pointSizeF() * 3);
    first->tabProp->tabBar()->setFont(big);
    frmProp* shown = propertiesOf(QStringLiteral("Devezor1"));
    ASSERT_NE(shown, nullptr);
    // As narrow as the window lets itself be made.
    shown->resize(0, shown->height());
    LiveDisplay::Settle(600);
    const QTabBar* bar = shown->tabProp->tabBar();
    LiveDisplay::Grab(ScreenRect(shown)).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("prop-tabs.png")));
    int visible = 0;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        ++visible;
        const QRect r = bar->tabRect(i);
        // The caption as drawn: its mnemonic's "&" is not.
        const int need = bar->fontMetrics().horizontalAdvance(QString(bar->tabText(i)).remove(QLatin1Char('&')));
        EXPECT_TRUE(r.left() >= 0 && r.right() < bar->width())
            << "\"" << bar->tabText(i).toStdString() << "\" at " << r.left() << ".." << r.right() << " of " << bar->width();
        EXPECT_LE(need, r.width()) << bar->tabText(i).toStdString();
        // Inside the window, not only inside a tab row wider than it.
        const QRect inWindow(bar->mapTo(shown, r.topLeft()), r.size());
        EXPECT_TRUE(shown->rect().contains(inWindow))
            << "\"" << bar->tabText(i).toStdString() << "\" at " << inWindow.left() << ".." << inWindow.right()
            << " of the window's " << shown->width();
    }
    EXPECT_EQ(visible, 4);
}

// A click on the tab strip takes the row buttons away, also on the tab already shown; a click on
// another tab lays it out in its steps, each traced in order.
TEST_F(PropertiesOnDisplay, AClickOnATabTakesTheRowButtonsAwayAndLaysTheTabOutInSteps)
{
    openMaximised(rectangleLabel(Folder() + QStringLiteral("/prop-tabclick.lab")));
    frmProp* shown = propertiesOf(QStringLiteral("Rectangle1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    // The Drawing tab: the focus goes to the fore colour, which shows its "..." button.
    ASSERT_TRUE(clickTab(f, PropRows::kTabDrawing));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.cmdMore->isVisible(); }, 10000)) << "no button by the colour";
    EXPECT_TRUE(clickTab(f, PropRows::kTabDrawing, [&] { return !f.cmdMore->isVisible(); })) << "the button stayed";

    classTrace& trace = classTrace::Current();
    trace.ForceLogOn();
    ASSERT_TRUE(clickTab(f, PropRows::kTabGeneral));
    LiveDisplay::Settle(200);
    trace.StopLog();
    QFile log(trace.LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const char* steps[] = {"tabProp_Click() BEGIN", "tabProp_Click(), calling RefreshMyView()", "RefreshMyView() BEGIN",
                           "RefreshMyView(), calling SizeTabToForm()", "SizeTabToForm BEGIN", "SizeTabToForm END",
                           "RefreshMyView(), calling SizeBackGndToTab()", "SizeBackGndToTab BEGIN", "SizeBackGndToTab END",
                           "RefreshMyView(), calling PositionControls()", "PositionControls BEGIN", "PositionControls END",
                           "RefreshMyView(), calling CalcScrollLargeChange()", "CalcScrollLargeChange BEGIN",
                           "CalcScrollLargeChange END", "RefreshMyView(), calling PositionScrollBar()",
                           "PositionScrollBar() BEGIN", "PositionScrollBar() END", "RefreshMyView() END",
                           "tabProp_Click() END"};
    qsizetype at = 0;
    for (const char* step : steps) {
        const qsizetype i = text.indexOf(QStringLiteral("frmProp::") + QLatin1String(step), at);
        ASSERT_GE(i, 0) << "\"" << step << "\" not traced after the lines before it:\n" << text.toStdString();
        at = i + 1;
    }
}

// A MaxiCode carrier field's row shows its sub-value's stored value fitted to the mode (mode 2:
// nine digits); its "..." button opens the Source dialog of that sub-value, with its Apply button.
TEST_F(PropertiesOnDisplay, AMaxiCodeFieldOpensTheSourceOfItsSubValue)
{
    REQUIRE_TEST_DISPLAY();
    const QString path = Folder() + QStringLiteral("/maxi.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 4, 2,
                                    [](classAtomCol& b) {
                                        auto c = std::make_shared<classAtom>();
                                        c->AtomSetUp(AtomKind::Devezor, 0.5f, 0.25f, 1.25f, 1.25f, false);
                                        c->StoreMemberText(*classAtom::FindMember("m_sName"),
                                                           QStringLiteral("Devezor1"));
                                        c->StoreMemberText(*classAtom::FindMember("m_nBcSym"), QStringLiteral("13"));
                                        c->SetSValue(QStringLiteral("MAXI-1"), false, false);
                                        b.AddAtom(c);
                                        auto p = std::make_shared<classAtom>();
                                        p->Init_ProtonID(3, QStringLiteral("Devezor1"));
                                        p->StoreMemberText(*classAtom::FindMember("m_sSValue"),
                                                           QStringLiteral("12345"));
                                        b.AddAtom(p);
                                    }),
              QString());
    openMaximised(path);
    frmProp* shown = propertiesOf(QStringLiteral("Devezor1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    QLineEdit* postal = f.txtEntry[42];
    const QTabBar* bar = f.tabProp->tabBar();
    for (int i = 0; i < bar->count() && !postal->isVisible(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        EXPECT_TRUE(clickTab(f, i)) << "tab " << i;
        LiveDisplay::Settle(100);
    }
    ASSERT_TRUE(postal->isVisible()) << "no tab shows the postal code row";
    EXPECT_EQ(postal->text(), QStringLiteral("123450000"));
    // A click on the row's box shows its "..." button; a click the tab's layout moved the box
    // away from is made again (a second click in the box does what one does).
    bool bMore = false;
    for (int attempt = 0; attempt < 3 && !bMore; ++attempt) {
        LiveDisplay::Settle(200);
        LiveDisplay::Click(postal->mapToGlobal(postal->rect().center()));
        bMore = LiveDisplay::WaitFor([&] { return f.cmdMore->isVisible(); }, 5000);
    }
    ASSERT_TRUE(bMore) << "no \"...\" button by the postal code row";

    // The dialog runs its own loop: a timer notes it and closes it with Escape.
    bool bOpened = false, bApply = false;
    QTimer watch;
    watch.setInterval(200);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmObjectSource*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || bOpened)
            return;
        bOpened = true;
        bApply = d->cmdApply->isVisible();
        LiveDisplay::Grab(ScreenRect(d)).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("maxi-source.png")));
        LiveDisplay::Keys({QStringLiteral("Escape")});
    });
    watch.start();
    LiveDisplay::Click(f.cmdMore->mapToGlobal(f.cmdMore->rect().center()));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return bOpened; }, 10000));
    EXPECT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    watch.stop();
    EXPECT_TRUE(bApply);
    // The one postal code sub-value the label had; no second one was made.
    int nPostal = 0;
    for (classAtom* a : bucket().AtomList())
        if (a->GetType() == AtomKind::Proton && a->GetProtonID() == 3 && a->GetParent() == QStringLiteral("Devezor1"))
            ++nPostal;
    EXPECT_EQ(nPostal, 1);
}

TEST_F(PropertiesOnDisplay, ValueBoxesAndListsShowTheirWholeTexts)
{
    const QString path = Folder() + QStringLiteral("/prop-texts.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 4.0f, 2.0f,
                                    [](classAtomCol& b) {
                                        auto t = std::make_shared<classAtom>();
                                        t->AtomSetUp(AtomKind::Text, 0.25f, 0.25f, 1.25f, 0.5f, false);
                                        t->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Text1"));
                                        t->StoreMemberText(*classAtom::FindMember("m_nTxtAutoSize"), QStringLiteral("1"));
                                        t->StoreMemberText(*classAtom::FindMember("m_nSVType"), QStringLiteral("1"));
                                        b.AddAtom(t);
                                        auto c = std::make_shared<classAtom>();
                                        c->AtomSetUp(AtomKind::Devezor, 1.5f, 0.25f, 3.5f, 1.25f, false);
                                        c->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Devezor1"));
                                        c->SetSValue(QStringLiteral("12345"), false, false);
                                        b.AddAtom(c);
                                    }),
              QString());
    openMaximised(path);
    // The text within a box: its frame and text margins take 4 pixels on each side.
    const auto fits = [](const QLineEdit* box) {
        return box->fontMetrics().horizontalAdvance(box->text()) + 2 * 4 <= box->width();
    };
    frmProp* shown = propertiesOf(QStringLiteral("Text1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    for (int tab = 0; tab < f.tabProp->count(); ++tab) {
        f.tabProp->setCurrentIndex(tab);
        LiveDisplay::Settle(300);
        for (QLineEdit* box : f.txtEntry)
            if (box && box->isVisible() && !box->text().isEmpty()) {
                EXPECT_TRUE(fits(box)) << tab << ": \"" << box->text().toStdString() << "\" in " << box->width() << " px";
            }
    }
    bool seenSerial = false, seenAutoSize = false;
    for (QLineEdit* box : f.txtEntry) {
        seenSerial = seenSerial || (box && box->text() == QLatin1String("<serialization numeric>"));
        seenAutoSize = seenAutoSize || (box && box->text() == QLatin1String("Size Rectangle to Text"));
    }
    EXPECT_TRUE(seenSerial && seenAutoSize);
    GrabWidget(&f).save(Folder() + QStringLiteral("/prop-text.png"));

    shown = propertiesOf(QStringLiteral("Devezor1"));
    ASSERT_NE(shown, nullptr);
    const int symbology = 22;
    QLineEdit* box = f.txtEntry[size_t(symbology)];
    for (int tab = 0; tab < f.tabProp->count() && !box->isVisible(); ++tab) {
        f.tabProp->setCurrentIndex(tab);
        LiveDisplay::Settle(300);
    }
    ASSERT_TRUE(box->isVisible());
    LiveDisplay::Click(box->mapToGlobal(box->rect().center()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.cmdList->isVisible(); }, 10000));
    LiveDisplay::Click(f.cmdList->mapToGlobal(f.cmdList->rect().center()));
    QListWidget* list = f.lstEntry[size_t(symbology)];
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return list->isVisible(); }, 10000));
    LiveDisplay::Settle(300);
    GrabWidget(&f).save(Folder() + QStringLiteral("/prop-symbology.png"));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    EXPECT_LE(widest, list->viewport()->width()) << "the widest symbology needs " << widest;
}

// The toolbox's Picture tool clicked on the label without a drag makes a 0.25-inch object; its
// picture file dialog is cancelled. Moved with an arrow key and put back with Ctrl+Z, the object
// still takes the proportions of the picture first typed into its row: a 2:1 picture makes it
// 0.5 by 0.25 inch instead of squeezing into the square.
TEST_F(PropertiesOnDisplay, ANewPictureTakesItsPicturesProportionsAfterAnUndo)
{
    const QString path = Folder() + QStringLiteral("/picture-undo.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 4.0f, 2.0f, [](classAtomCol&) {}), QString());
    const QString picture = Folder() + QStringLiteral("/wide.png");
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(picture));
    openMaximised(path);

    bool cancelled = false;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (cancelled || modal->windowTitle() != QLatin1String("Picture File Selection"))
            return {};
        cancelled = true;
        return {QStringLiteral("Escape")};
    });
    QAction* tool = Main().Tool(QStringLiteral("Insert Picture"));
    ASSERT_TRUE(tool);
    QWidget* button = ToolButton(tool);
    ASSERT_TRUE(button && button->isVisible());
    LiveDisplay::Click(ScreenRect(button).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return tool->isChecked(); }, 10000));
    const double ppi = Child()->PixelsPerInch();
    LiveDisplay::Click(Child()->picDraw->mapToGlobal(QPoint(int(1.0 * ppi), int(0.75 * ppi))));
    ASSERT_TRUE(LiveDisplay::WaitFor(
        [&] { return cancelled && !QApplication::activeModalWidget() && bucket().Count() == 1; }, 30000));
    ASSERT_FALSE(keys.TimedOut());
    ASSERT_EQ(atom(0)->GetType(), AtomKind::Picture);
    EXPECT_FLOAT_EQ(atom(0)->MyWidth(), 0.25f);
    EXPECT_FLOAT_EQ(atom(0)->MyHeight(), 0.25f);

    const float left = atom(0)->GetLeft();
    selectOnSurface(atom(0)->GetName());
    LiveDisplay::Keys({QStringLiteral("Right")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atom(0)->GetLeft() > left + 1e-4f; }, 10000));
    LiveDisplay::Keys({QStringLiteral("ctrl+z")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atom(0)->GetLeft() - left) < 1e-4f; }, 10000));

    frmProp* f = propertiesOf(atom(0)->GetName());
    ASSERT_NE(f, nullptr);
    typeInto(*f, 6, picture);   // Picture File
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atom(0)->GetPicFileName() == picture; }, 10000));
    LiveDisplay::Settle(500);
    LiveDisplay::Grab(ScreenRect(Child()->picDraw)).save(Folder() + QStringLiteral("/picture-undo.png"));
    EXPECT_NEAR(atom(0)->MyWidth(), 0.5f, 1e-4f);
    EXPECT_NEAR(atom(0)->MyHeight(), 0.25f, 1e-4f);
}

// A picture file whose path is longer than a label file keeps, typed into the Picture File row, is
// refused with a message naming the limit: the object keeps its picture and the label can be saved.
TEST_F(PropertiesOnDisplay, APicturePathTooLongForTheLabelIsRefused)
{
    const QString path = Folder() + QStringLiteral("/picture-path.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 4.0f, 2.0f,
                                    [](classAtomCol& b) {
                                        auto p = std::make_shared<classAtom>();
                                        p->AtomSetUp(AtomKind::Picture, 0.5f, 0.5f, 1.5f, 1.0f, false);
                                        p->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Picture1"));
                                        b.AddAtom(p);
                                    }),
              QString());
    QString folder = Folder();
    for (const char c : {'a', 'b', 'c'})
        folder += u'/' + QString(90, QLatin1Char(c));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString picture = folder + QStringLiteral("/wide.png");
    ASSERT_GT(picture.size(), 255);
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(picture));
    openMaximised(path);

    QStringList said;
    QTimer answer;
    answer.setInterval(100);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow() || said.contains(box->text()))
            return;
        said << box->text();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            LiveDisplay::Click(ScreenRect(ok).center());
    });
    answer.start();
    frmProp* f = propertiesOf(QStringLiteral("Picture1"));
    ASSERT_NE(f, nullptr);
    typeInto(*f, 6, picture);   // Picture File
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !said.isEmpty() && !QApplication::activeModalWidget(); }, 20000))
        << "no message; the picture file is now " << atom(0)->GetPicFileName().size() << " characters";
    answer.stop();
    EXPECT_TRUE(said[0].contains(QStringLiteral("longer than the 255 characters"))) << said[0].toStdString();
    EXPECT_TRUE(atom(0)->GetPicFileName().isEmpty()) << atom(0)->GetPicFileName().toStdString();

    const QDateTime before = QFileInfo(path).lastModified();
    QThread::msleep(20);
    Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(path).lastModified() != before; }, 10000)) << "not saved";
}

// Every kind of object that prints by itself can be chosen in the window's object list with the
// mouse: the list opens with a click, the object's name is clicked, and the window shows that
// object (its kind before the list) while the label selects it alone. A circle, which draws
// nothing, is not listed.
TEST_F(PropertiesOnDisplay, EveryKindIsChosenInTheObjectList)
{
    REQUIRE_TEST_DISPLAY();
    struct Kind {
        int16_t nKind;
        const char* sName;
        float x1, y1, x2, y2;
    };
    static const Kind kinds[] = {{AtomKind::Line, "Line1", 0.2f, 0.2f, 1.2f, 0.2f},
                                 {AtomKind::Rectangle, "Rectangle1", 0.2f, 0.4f, 1.0f, 0.9f},
                                 {AtomKind::Circle, "Circle1", 1.2f, 0.4f, 1.7f, 0.9f},
                                 {AtomKind::Ellipse, "Ellipse1", 1.9f, 0.4f, 2.9f, 0.9f},
                                 {AtomKind::Text, "Text1", 0.2f, 1.1f, 1.2f, 1.4f},
                                 {AtomKind::Devezor, "Devezor1", 1.4f, 1.1f, 3.4f, 1.8f},
                                 {AtomKind::Picture, "Picture1", 3.0f, 0.2f, 3.6f, 0.8f}};
    const QString path = Folder() + QStringLiteral("/prop-kinds.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 4.0f, 2.0f,
                                    [](classAtomCol& b) {
                                        for (const Kind& k : kinds) {
                                            auto a = std::make_shared<classAtom>();
                                            a->AtomSetUp(k.nKind, k.x1, k.y1, k.x2, k.y2, false);
                                            a->StoreMemberText(*classAtom::FindMember("m_sName"),
                                                               QString::fromLatin1(k.sName));
                                            if (k.nKind == AtomKind::Text || k.nKind == AtomKind::Devezor)
                                                a->SetSValue(QStringLiteral("12345"), false, false);
                                            b.AddAtom(a);
                                        }
                                    }),
              QString());
    openMaximised(path);
    frmProp* shown = propertiesOf(QStringLiteral("Text1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    QStringList listed;
    for (int i = 0; i < f.cboName->count(); ++i)
        listed << f.cboName->itemText(i);
    EXPECT_EQ(listed, (QStringList{"Devezor1", "Ellipse1", "Line1", "Picture1", "Rectangle1", "Text1"}))
        << listed.join(u' ').toStdString();
    for (const Kind& k : kinds) {
        if (k.nKind == AtomKind::Circle)
            continue;
        const bool chosen = chooseInList(f, QString::fromLatin1(k.sName));
        EXPECT_TRUE(chosen) << k.sName << ": the list shows \"" << f.cboName->currentText().toStdString() << "\"";
        EXPECT_EQ(f.lblType->text(), Globals1::fnbAtomStr(k.nKind) + mod_Chars::LocalizedColon()) << k.sName;
    }
}

// A tab whose rows do not fit scrolls by whole rows. A barcode's Text tab already scrolls in a
// low window; choosing a text, whose Text tab has more rows, keeps the bar and lets its last row
// be reached with the bar's arrow; a window tall enough for every row hides the bar again and
// puts the first row back at the top.
TEST_F(PropertiesOnDisplay, AScrolledTabReachesEveryRowOfTheNextObject)
{
    REQUIRE_TEST_DISPLAY();
    const QString path = Folder() + QStringLiteral("/prop-scroll.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 4.0f, 2.0f,
                                    [](classAtomCol& b) {
                                        const std::pair<int16_t, const char*> kinds[] = {
                                            {AtomKind::Devezor, "Devezor1"}, {AtomKind::Text, "Text1"}};
                                        float y = 0.2f;
                                        for (const auto& [kind, name] : kinds) {
                                            auto a = std::make_shared<classAtom>();
                                            a->AtomSetUp(kind, 0.2f, y, 2.2f, y + 0.6f, false);
                                            a->StoreMemberText(*classAtom::FindMember("m_sName"),
                                                               QString::fromLatin1(name));
                                            a->SetSValue(QStringLiteral("12345"), false, false);
                                            b.AddAtom(a);
                                            y += 0.9f;
                                        }
                                    }),
              QString());
    openMaximised(path);
    frmProp* shown = propertiesOf(QStringLiteral("Devezor1"));
    ASSERT_NE(shown, nullptr);
    frmProp& f = *shown;
    const int textTab = 2;
    ASSERT_TRUE(clickTab(f, textTab));
    QWidget* panel = f.picBackgnd[textTab];
    QScrollBar* scroll = f.vscScroll[textTab];
    // The value boxes the tab shows, top to bottom.
    const auto rowsShown = [&] {
        QList<QLineEdit*> out;
        for (QLineEdit* box : f.txtEntry)
            if (box->parentWidget() == panel && box->isVisibleTo(panel))
                out.append(box);
        std::sort(out.begin(), out.end(), [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
        return out;
    };
    const int barcodeRows = int(rowsShown().size());
    ASSERT_GE(barcodeRows, 2);
    // Low enough that one row and a half fit.
    const int pitch = f.txtEntry[0]->height() + 2;
    f.resize(f.width(), f.height() - panel->height() + pitch + pitch / 2);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return scroll->isVisible(); }, 10000)) << panel->height();
    EXPECT_EQ(scroll->maximum(), barcodeRows - 1);

    ASSERT_TRUE(chooseInList(f, QStringLiteral("Text1")));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.tabProp->currentIndex() == textTab; }, 10000));
    const QList<QLineEdit*> rows = rowsShown();
    ASSERT_GT(rows.size(), barcodeRows);
    ASSERT_TRUE(scroll->isVisible());
    EXPECT_EQ(scroll->maximum(), rows.size() - 1);
    // The bar's down arrow, one row a click; each click a pixel aside from the last (a pointer
    // moved to where it already is would wait for a motion that never comes).
    for (int i = 0; i < 2 * rows.size() && scroll->value() < scroll->maximum(); ++i) {
        const int before = scroll->value();
        LiveDisplay::Click(scroll->mapToGlobal(QPoint(scroll->width() / 2 - i % 2, scroll->height() - 3)));
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return scroll->value() == before + 1; }, 10000))
            << "a click on the arrow moved from " << before << " to " << scroll->value();
    }
    EXPECT_EQ(scroll->value(), scroll->maximum());
    QLineEdit* last = rows.back();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return last->y() >= 0 && last->geometry().bottom() < panel->height(); },
                                     10000))
        << "the last row lies at " << last->y() << " in a panel " << panel->height() << " high";
    LiveDisplay::Grab(ScreenRect(&f)).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("properties-scrolled.png")));
    // The value boxes stop short of the bar.
    EXPECT_LT(last->x() + last->width(), scroll->x());

    f.resize(f.width(), f.height() - panel->height() + (int(rows.size()) + 1) * pitch + pitch);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !scroll->isVisible(); }, 10000)) << panel->height();
    EXPECT_EQ(scroll->value(), scroll->minimum());
    EXPECT_EQ(rowsShown().front()->y(), 0);
}

}
