// The menus and tools of the running program with the real mouse and keys on the X display:
// objects inserted from the Insert menu, Select All, Edit > Align > Left and Edit > Center >
// Both, then saved; and a toolbar click that runs the same command as its menu item.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/mod_Chocolate.h"
#include "core/classGrid.h"
#include "core/classUnits.h"
#include "design/ui/frmGrid.h"
#include "design/ui/frmLineWidth.h"
#include "model/AtomDefaultsBas.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QDir>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class MenusAndToolsOnDisplay : public LiveSession {
protected:
    void openLabel(const QString& name)
    {
        m_path = Folder() + u'/' + name;
        QFile::remove(m_path);
        ASSERT_EQ(DemoLabel::WriteLabel(m_path, 4, 2, [](classAtomCol&) {}), QString());
        Start({m_path});
        ASSERT_NE(Child(), nullptr);
        Child()->showMaximized();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->isMaximized() && Child()->picDraw->isVisible(); }, 10000));
        Child()->picDraw->setFocus();
    }
    // Clicks through a menu path with the mouse: the menu-bar title, then each entry once the
    // menu holding it shows.
    void clickMenuPath(const QStringList& path)
    {
        QMenuBar* bar = Main().menuBar();
        QMenu* menu = Child()->Menu(path[0]);
        ASSERT_TRUE(menu) << path[0].toStdString();
        const QRect title = bar->actionGeometry(menu->menuAction());
        ASSERT_TRUE(title.isValid()) << path[0].toStdString();
        // The menu of an earlier click may still be closing: the title is clicked again until
        // its menu shows.
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activePopupWidget(); }, 10000));
        // A floating window the window manager placed over the title (the properties window an
        // insertion shows) is moved aside first.
        const QRect titleOnScreen(bar->mapToGlobal(title.topLeft()), title.size());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &Main() && top->isVisible() && !qobject_cast<QMenu*>(top) &&
                top->frameGeometry().intersects(titleOnScreen)) {
                const QRect screen = top->screen()->availableGeometry();
                top->move(screen.right() - top->frameGeometry().width(), screen.bottom() - top->frameGeometry().height());
                ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !top->frameGeometry().intersects(titleOnScreen); }, 5000));
            }
        bool open = false;
        for (int attempt = 0; attempt < 4 && !open; ++attempt) {
            LiveDisplay::Click(bar->mapToGlobal(title.center()));
            open = LiveDisplay::WaitFor([&] { return menu->isVisible(); }, 4000);
        }
        ASSERT_TRUE(open) << path[0].toStdString();
        for (int i = 1; i < path.size(); ++i) {
            ASSERT_TRUE(LiveDisplay::WaitFor([&] { return menu->isVisible(); }, 10000)) << path[i - 1].toStdString();
            QAction* a = Child()->MenuItem(path[i]);
            ASSERT_TRUE(a) << path[i].toStdString();
            ASSERT_TRUE(LiveDisplay::WaitFor([&] { return a->isEnabled(); }, 5000)) << path[i].toStdString();
            const QRect r = menu->actionGeometry(a);
            LiveDisplay::Click(menu->mapToGlobal(r.center()));
            if (QMenu* sub = Child()->Menu(path[i]))
                menu = sub;
        }
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activePopupWidget(); }, 10000));
    }
    QList<classAtom*> atoms() const { return Child()->BucketLocal()->Atoms(); }
    // fLeft, fTop, fWidth and fHeight of each stored object.
    QList<QList<double>> storedBoxes() const
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), QStringLiteral("-separator"), QStringLiteral(" "), m_path,
                                            QStringLiteral("SELECT fLeft, fTop, fWidth, fHeight FROM \"AtomBucket\" ORDER BY rowid")});
        p.waitForFinished(20000);
        QList<QList<double>> boxes;
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            QList<double> b;
            for (const QString& v : line.split(u' '))
                b << v.toDouble();
            boxes << b;
        }
        return boxes;
    }
    QString m_path;
};

TEST_F(MenusAndToolsOnDisplay, InsertedObjectsAlignedCentredAndSaved)
{
    openLabel(QStringLiteral("aligned.lab"));
    // Two objects from the Insert menu, each at its own place (the second is moved off the first).
    clickMenuPath({QStringLiteral("mnuObject"), QStringLiteral("mnuObj(3)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 1; }, 10000));
    clickMenuPath({QStringLiteral("mnuObject"), QStringLiteral("mnuObj(4)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 2; }, 10000));
    atoms()[1]->SetLeft(2.5f);
    atoms()[1]->SetTop(1.25f);

    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+a")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms()[0]->IsSelected() && atoms()[1]->IsSelected(); }, 10000));
    // The tools follow the selection: the alignment tools are offered for two objects.
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().Tool(QStringLiteral("Align Left"))->isEnabled(); }, 5000));

    clickMenuPath({QStringLiteral("mnuEdit"), QStringLiteral("mnuEditAlign"), QStringLiteral("mnuAlign(2)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atoms()[0]->GetLeft() - atoms()[1]->GetLeft()) < 1e-4; }, 10000));
    clickMenuPath({QStringLiteral("mnuEdit"), QStringLiteral("mnuCenter"), QStringLiteral("mnuCenterAtom(2)")});
    // The two are centred as a group: their common box has the label's centre.
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return std::abs(atoms()[0]->GetTop() + atoms()[1]->GetTop() + atoms()[1]->GetHeight() - 2.0f) < 1e-3; },
                                     10000));

    Child()->picDraw->setFocus();
    const QDateTime before = QFileInfo(m_path).lastModified();
    QThread::msleep(20);
    LiveDisplay::Keys({QStringLiteral("ctrl+s")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(m_path).lastModified() != before; }, 10000));

    const QList<QList<double>> boxes = storedBoxes();
    ASSERT_EQ(boxes.size(), 2);
    for (const QList<double>& b : boxes) {
        ASSERT_EQ(b.size(), 4);
        // Aligned left and of one width: each is centred across the 4 x 2 inch label.
        EXPECT_NEAR(b[0] + b[2] / 2, 2.0, 1e-3);
    }
    EXPECT_NEAR(boxes[0][0], boxes[1][0], 1e-4);
    // Their common box is centred down the label.
    const double top = std::min(boxes[0][1], boxes[1][1]);
    const double bottom = std::max(boxes[0][1] + boxes[0][3], boxes[1][1] + boxes[1][3]);
    EXPECT_NEAR((top + bottom) / 2, 1.0, 1e-3);
    EXPECT_GT(bottom - top, 1.0);
}

// Tools > Units > Centimeters with the mouse gives the document centimetres and the Tools menu
// then ticks that entry alone; Edit > Rotate > 180 turns the selected object to rotation code 2;
// a locked label's Insert menu offers none of its six entries.
TEST_F(MenusAndToolsOnDisplay, UnitsRotateAndTheLockedInsertMenu)
{
    openLabel(QStringLiteral("units.lab"));
    clickMenuPath({QStringLiteral("mnuTools"), QStringLiteral("mnuUnitsTop"), QStringLiteral("mnuUnits(1)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->LocalObjects().g_Units->GetUnits() == 7; }, 10000));
    // The Tools menu opened again ticks only Centimeters.
    QMenu* tools = Child()->Menu(QStringLiteral("mnuTools"));
    QMenuBar* bar = Main().menuBar();
    ASSERT_TRUE(LiveDisplay::Click(bar->mapToGlobal(bar->actionGeometry(tools->menuAction()).center())));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return tools->isVisible(); }, 5000));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Child()->MenuItem(QStringLiteral("mnuUnits"), i)->isChecked(), i == 1) << i;
    LiveDisplay::Keys({QStringLiteral("Escape")});
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activePopupWidget(); }, 5000));

    clickMenuPath({QStringLiteral("mnuObject"), QStringLiteral("mnuObj(3)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 1 && atoms()[0]->IsSelected(); }, 10000));
    clickMenuPath({QStringLiteral("mnuEdit"), QStringLiteral("mnuEditRotate"), QStringLiteral("mnuRotate(2)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms()[0]->GetRotation() == 2; }, 10000));

    clickMenuPath({QStringLiteral("mnuEdit"), QStringLiteral("mnuEditLock")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->LabelLocal()->GetLabelLock(); }, 10000));
    QMenu* insert = Child()->Menu(QStringLiteral("mnuObject"));
    ASSERT_TRUE(LiveDisplay::Click(bar->mapToGlobal(bar->actionGeometry(insert->menuAction()).center())));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return insert->isVisible(); }, 5000));
    LiveDisplay::Grab(ScreenRect(insert)).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("locked-insert.png")));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Child()->MenuItem(QStringLiteral("mnuObj"), i)->isEnabled()) << i;
    LiveDisplay::Keys({QStringLiteral("Escape")});
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
    Child()->SetIgnoreDirty(true);
}

// A toolbar click runs the command of its menu item: Zoom In changes the zoom box, and Cut
// from the toolbar takes the selected object away.
TEST_F(MenusAndToolsOnDisplay, ToolbarClicksRunTheCommands)
{
    openLabel(QStringLiteral("tools.lab"));
    clickMenuPath({QStringLiteral("mnuObject"), QStringLiteral("mnuObj(3)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 1 && atoms()[0]->IsSelected(); }, 10000));

    auto clickTool = [this](const char* sTool) {
        QAction* a = Main().Tool(QString::fromLatin1(sTool));
        ASSERT_TRUE(a) << sTool;
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return a->isEnabled(); }, 5000)) << sTool;
        QWidget* button = ToolButton(a);
        ASSERT_TRUE(button && button->isVisible()) << sTool;
        LiveDisplay::Click(button->mapToGlobal(button->rect().center()));
    };
    clickTool("Zoom In");
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().ToolCombo(QStringLiteral("ZoomTool"))->currentText() == u"150%"; },
                                     10000));
    // Zooming deselects; the object is selected again for the cut.
    atoms()[0]->SelectMe(true, 1);
    Child()->BucketLocal()->ReeDoo(true, 1);
    clickTool("Cut (Ctrl+X)");
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().isEmpty(); }, 10000));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return Main().Tool(QStringLiteral("Paste (Ctrl+V)"))->isEnabled(); }, 5000));
}

// Two labels open, the second current: its barcode selected, a symbology picked in the toolbar's
// box (which takes the focus), then the toolbox's Barcode tool and a click on the second label.
// The new barcode goes into the second label, which stays in front; the first is untouched.
TEST_F(MenusAndToolsOnDisplay, AnInsertAfterTheSymbologyBoxGoesIntoTheLabelClicked)
{
    const QString first = Folder() + QStringLiteral("/first.lab");
    const QString second = Folder() + QStringLiteral("/second.lab");
    for (const QString& path : {first, second}) {
        QFile::remove(path);
        ASSERT_EQ(DemoLabel::WriteLabel(path, 4, 2,
                                        [](classAtomCol& bucket) {
                                            auto code = std::make_shared<classAtom>();
                                            code->AtomSetUp(AtomKind::Devezor, 0.2f, 0.2f, 1.6f, 0.6f, false);
                                            bucket.AddAtom(code);
                                        }),
                  QString());
    }
    Start({first, second});
    frmChild* one = nullptr;
    frmChild* two = nullptr;
    for (QMdiSubWindow* w : Main().MdiArea()->subWindowList())
        if (auto* c = qobject_cast<frmChild*>(w))
            (c->LabFN() == first ? one : two) = c;
    ASSERT_TRUE(one && two);
    two->showMaximized();
    Main().MdiArea()->setActiveSubWindow(two);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child() == two && two->picDraw->isVisible(); }, 10000));
    // The second label's barcode, selected with Ctrl+A on its surface.
    two->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return two->picDraw->hasFocus(); }, 10000));
    LiveDisplay::Keys({QStringLiteral("ctrl+a")});
    classAtomCol* bucketTwo = two->BucketLocal();
    classAtomCol* bucketOne = one->BucketLocal();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return bucketTwo->Atoms().size() == 1 && bucketTwo->Atoms()[0]->IsSelected(); }, 10000));
    // Another symbology from the toolbar's box, with the pointer and keys.
    QComboBox* symbology = Main().ToolCombo(QStringLiteral("DevezorTool"));
    ASSERT_TRUE(symbology);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return symbology->isEnabled() && symbology->isVisible(); }, 10000));
    const int16_t before = bucketTwo->Atoms()[0]->GetBcSym();
    LiveDisplay::Click(ScreenRect(symbology).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return symbology->view()->isVisible(); }, 10000));
    LiveDisplay::Keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return bucketTwo->Atoms()[0]->GetBcSym() != before; }, 10000));
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activePopupWidget(); }, 10000));
    // The toolbox's Barcode tool, then a click on an empty part of the second label.
    QAction* tool = Main().Tool(QStringLiteral("Insert Devezor"));
    ASSERT_TRUE(tool);
    QWidget* button = ToolButton(tool);
    ASSERT_TRUE(button && button->isVisible());
    LiveDisplay::Click(ScreenRect(button).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return tool->isChecked(); }, 10000));
    // Inside the label, below its barcode.
    LiveDisplay::Click(ScreenRect(two->picDraw).topLeft() + QPoint(60, 120));
    LiveDisplay::WaitFor([&] { return bucketTwo->Atoms().size() == 2 || bucketOne->Atoms().size() == 2; }, 10000);
    LiveDisplay::Settle(500);
    LiveDisplay::Grab(ScreenRect(&Main())).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("insert-after-symbology.png")));
    EXPECT_EQ(bucketOne->Atoms().size(), 1) << "the first label took the new object";
    EXPECT_EQ(bucketTwo->Atoms().size(), 2);
    EXPECT_EQ(Child(), two);
    EXPECT_EQ(Main().MdiArea()->activeSubWindow(), two);
}

// Help > Visit us on the Web on a system where no web browser can be started: a message box
// says so and gives the address.
TEST_F(MenusAndToolsOnDisplay, VisitUsOnTheWebWithoutABrowserShowsTheAddress)
{
    openLabel(QStringLiteral("web.lab"));
    // No program that opens web pages is found while the command runs.
    const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
    const QString empty = Folder() + QStringLiteral("/no-programs");
    QDir().mkpath(empty);
    qputenv("PATH", QFile::encodeName(empty));
    qunsetenv("BROWSER");
    QString text, title;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow())
            return;
        poll.stop();
        qputenv("PATH", path);
        text = box->text();
        title = box->windowTitle();
        LiveDisplay::Settle(300);
        LiveDisplay::Grab(box->frameGeometry()).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("no-browser.png")));
        LiveDisplay::Keys({QStringLiteral("Return")});
    });
    poll.start();
    QAction* item = Child()->MenuItem(QStringLiteral("mnuHelpWeb"));
    ASSERT_TRUE(item);
    item->trigger();
    poll.stop();
    qputenv("PATH", path);
    if (!browser.isNull())
        qputenv("BROWSER", browser);
    EXPECT_TRUE(text.contains(QStringLiteral("No web browser could be started"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("https://www.pellucor.com"))) << text.toStdString();
    EXPECT_FALSE(title.isEmpty());
    EXPECT_FALSE(QApplication::activeModalWidget());
}

namespace {
// The window of the toolbox tool's button, to be clicked.
QWidget* toolButton(frmMain& main, const QString& sTool)
{
    QAction* tool = main.Tool(sTool);
    QWidget* button = nullptr;
    for (QToolBar* tb : main.findChildren<QToolBar*>())
        if (QWidget* w = tool ? tb->widgetForAction(tool) : nullptr)
            button = w;
    return button;
}
}   // namespace

// Four labels open, each with a barcode. With the focus on the label's surface, then in a box of
// the main window's toolbars (the zoom box, then the symbology box), the keys of the label's
// commands reach the label in front and only that one: Ctrl+S saves it, Ctrl+F4 closes it. The
// zoom box keeps the keys its text needs (Ctrl+A selects the text, not the label's objects).
// A size typed into the Formatting bar's size box is applied as typed to the selected text, by
// Tab, by Enter and by leaving the box for the label: 3 stays 3 (no list entry completes it),
// 10.5 gives 10; a text without a leading number changes nothing.
TEST_F(MenusAndToolsOnDisplay, ASizeTypedIntoTheSizeBoxIsAppliedAsTyped)
{
    m_path = Folder() + QStringLiteral("/sizes.lab");
    QFile::remove(m_path);
    ASSERT_EQ(DemoLabel::WriteLabel(m_path, 4, 2,
                                    [](classAtomCol& bucket) {
                                        auto text = std::make_shared<classAtom>();
                                        text->AtomSetUp(AtomKind::Text, 0.2f, 0.2f, 2.0f, 0.6f, false);
                                        text->SetSValue(QStringLiteral("Sizes"), false, false);
                                        text->SetFontSize(12);
                                        bucket.AddAtom(text);
                                    }),
              QString());
    Start({m_path});
    ASSERT_NE(Child(), nullptr);
    Child()->showMaximized();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->isMaximized() && Child()->picDraw->isVisible(); }, 10000));
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->hasFocus(); }, 10000));
    LiveDisplay::Keys({QStringLiteral("ctrl+a")});
    classAtom* text = Child()->BucketLocal()->Atoms().value(0);
    ASSERT_TRUE(text);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return text->IsSelected(); }, 10000));
    QComboBox* size = Main().ToolCombo(QStringLiteral("FontSizeTool"));
    ASSERT_TRUE(size && size->lineEdit());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return size->isEnabled() && size->isVisible(); }, 10000));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return size->currentText() == QStringLiteral("12"); }, 5000));

    struct Row {
        const char* typed;
        const char* key;   // null: a click on the label's surface
        int16_t want;
    };
    const Row rows[] = {{"3", "Tab", 3},  {"14", "Return", 14}, {"9", nullptr, 9},
                        {"10.5", "Return", 10}, {"abc", "Return", 10}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        LiveDisplay::Click(ScreenRect(size->lineEdit()).center());
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return size->lineEdit()->hasFocus(); }, 5000));
        ASSERT_TRUE(LiveDisplay::Keys(size->lineEdit(), {QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(LiveDisplay::Type(size->lineEdit(), QString::fromLatin1(r.typed)));
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return size->currentText() == QLatin1String(r.typed); }, 5000))
            << size->currentText().toStdString();
        if (r.key)
            ASSERT_TRUE(LiveDisplay::Keys({QString::fromLatin1(r.key)}));
        else
            LiveDisplay::Click(ScreenRect(Child()->picDraw).bottomRight() - QPoint(40, 40));
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return text->GetFontSize() == r.want; }, 5000)) << text->GetFontSize();
        LiveDisplay::Settle(200);
        EXPECT_EQ(text->GetFontSize(), r.want);
        if (!r.key) {
            // The click on the surface unselected the text: select it again.
            Child()->picDraw->setFocus();
            ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->hasFocus(); }, 10000));
            LiveDisplay::Keys({QStringLiteral("ctrl+a")});
            ASSERT_TRUE(LiveDisplay::WaitFor([&] { return text->IsSelected(); }, 10000));
        }
    }
    LiveDisplay::Grab(ScreenRect(&Main())).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("typed-sizes.png")));
    Child()->SetIgnoreDirty(true);
}

// Tools > Grid in a label measured in millimetres: the dialog counts per mm (16 per inch shows
// as 1, and OK stores the 25 per inch that 1 per mm is); 2.5 typed becomes 3 when the focus leaves the box, and OK stores 76 per inch after saying
// that so dense a grid is not drawn; 0 typed and OK is refused with the message and the dialog
// stays open until cancelled. The dialog has a fixed size.
TEST_F(MenusAndToolsOnDisplay, TheGridDialogCountsInTheLabelsUnit)
{
    openLabel(QStringLiteral("grid.lab"));
    QAction* mm = Child()->MenuItem(QStringLiteral("mnuUnits(2)"));
    ASSERT_NE(mm, nullptr);
    mm->trigger();
    classGrid* grid = Child()->LocalObjects().g_Grid.get();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetDivisions(), 16);
    QAction* command = Child()->MenuItem(QStringLiteral("mnuGrid"));
    ASSERT_NE(command, nullptr);

    QString caption, shown, left, dense, actions;
    bool bFixed = false;
    // OK without a change applies the count shown: 1 per mm, 25 per inch.
    {
        ModalKeys keys([&](QWidget* modal) -> QStringList {
            auto* d = qobject_cast<frmGrid*>(modal);
            if (!d || !caption.isEmpty())
                return {};
            caption = d->lblDivisions->text();
            shown = d->txtDivisions->text();
            bFixed = d->minimumSize() == d->maximumSize();
            actions = QString::fromUtf8(LiveDisplay::Run(
                QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(d->winId()), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")}));
            LiveDisplay::Grab(ScreenRect(d).adjusted(-8, -40, 8, 8))
                .save(LiveDisplay::ShotPath(Folder(), QStringLiteral("grid-dialog-mm.png")));
            return {QStringLiteral("Return")};
        });
        command->trigger();
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
        ASSERT_FALSE(keys.TimedOut());
    }
    EXPECT_EQ(caption, QStringLiteral("&Divisions per mm"));
    EXPECT_EQ(shown, QStringLiteral("1"));
    EXPECT_EQ(grid->GetDivisions(), 25);
    // A fixed dialog that offers no maximising.
    EXPECT_TRUE(bFixed);
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions.toStdString();
    EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE"))) << actions.toStdString();

    int step = 0;
    {
        ModalKeys keys([&](QWidget* modal) -> QStringList {
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && dense.isEmpty()) {
                dense = box->text();
                return {QStringLiteral("Return")};
            }
            auto* d = qobject_cast<frmGrid*>(modal);
            if (!d)
                return {};
            if (step == 0) {
                step = 1;
                shown = d->txtDivisions->text();
                LiveDisplay::Click(ScreenRect(d->txtDivisions).center());
                if (LiveDisplay::Keys(d->txtDivisions, {QStringLiteral("ctrl+a")}) &&
                    LiveDisplay::Type(d->txtDivisions, QStringLiteral("2.5")))
                    return {QStringLiteral("Tab")};
                return {};
            }
            if (step == 1) {
                step = 2;
                left = d->txtDivisions->text();
                return {QStringLiteral("Return")};
            }
            return {};
        });
        command->trigger();
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
        ASSERT_FALSE(keys.TimedOut());
    }
    EXPECT_EQ(shown, QStringLiteral("1"));
    EXPECT_EQ(left, QStringLiteral("3"));
    // 76 dots per inch are too dense to draw at 100 %: OK says so and stores them all the same.
    EXPECT_EQ(dense, QStringLiteral("The number of divisions specified produces a grid spacing that is too dense to display.  "
                                    "No grid will be displayed."));
    EXPECT_EQ(grid->GetDivisions(), 76);

    QString message;
    bool bStayed = false;
    step = 0;
    {
        ModalKeys keys([&](QWidget* modal) -> QStringList {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                step = 2;
                return {QStringLiteral("Return")};
            }
            auto* d = qobject_cast<frmGrid*>(modal);
            if (!d)
                return {};
            if (step == 0) {
                step = 1;
                shown = d->txtDivisions->text();
                LiveDisplay::Click(ScreenRect(d->txtDivisions).center());
                if (LiveDisplay::Keys(d->txtDivisions, {QStringLiteral("ctrl+a")}) &&
                    LiveDisplay::Type(d->txtDivisions, QStringLiteral("0")))
                    return {QStringLiteral("Return")};
                return {};
            }
            if (step == 2) {
                step = 3;
                bStayed = true;
                return {QStringLiteral("Escape")};
            }
            return {};
        });
        command->trigger();
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
        ASSERT_FALSE(keys.TimedOut());
    }
    EXPECT_EQ(shown, QStringLiteral("3"));
    EXPECT_EQ(message, QStringLiteral("The number of divisions specified is invalid. Please specifiy a number greater than 0."));
    EXPECT_TRUE(bStayed);
    EXPECT_EQ(grid->GetDivisions(), 76);
    Child()->SetIgnoreDirty(true);
}

// The Formatting bar's Draw Width tool on a selected line: the picker's window opens with its
// top-left corner at the centre of the main window; a click on the fifth sample line gives the line a width of
// 6 pixels; Esc in the picker changes nothing.
TEST_F(MenusAndToolsOnDisplay, TheDrawWidthPickerSetsTheWidthClicked)
{
    m_path = Folder() + QStringLiteral("/widths.lab");
    QFile::remove(m_path);
    ASSERT_EQ(DemoLabel::WriteLabel(m_path, 4, 2,
                                    [](classAtomCol& bucket) {
                                        auto line = std::make_shared<classAtom>();
                                        line->AtomSetUp(AtomKind::Line, 0.2f, 0.5f, 2.5f, 0.5f, false);
                                        bucket.AddAtom(line);
                                    }),
              QString());
    Start({m_path});
    ASSERT_NE(Child(), nullptr);
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->hasFocus(); }, 10000));
    LiveDisplay::Keys({QStringLiteral("ctrl+a")});
    classAtom* line = Child()->BucketLocal()->Atoms().value(0);
    ASSERT_TRUE(line);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return line->IsSelected(); }, 10000));
    ASSERT_EQ(line->GetDrawWidth(), 1);
    QAction* tool = Main().Tool(QStringLiteral("Draw Width"));
    ASSERT_NE(tool, nullptr);
    QWidget* button = ToolButton(tool);
    ASSERT_TRUE(button && button->isVisible());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return tool->isEnabled(); }, 10000));

    struct Step {
        const char* sKey;   // null: a click on the fifth line
        int16_t want;
    };
    for (const Step& st : {Step{"Escape", 1}, Step{nullptr, 6}}) {
        SCOPED_TRACE(st.sKey ? st.sKey : "row 5");
        QPoint corner;
        bool bPicked = false;
        ModalKeys keys([&](QWidget* modal) -> QStringList {
            auto* d = qobject_cast<frmLineWidth*>(modal);
            if (!d || bPicked)
                return {};
            bPicked = true;
            corner = d->frameGeometry().topLeft();
            if (st.sKey)
                return {QString::fromLatin1(st.sKey)};
            LiveDisplay::Grab(ScreenRect(d).adjusted(-8, -40, 8, 8))
                .save(LiveDisplay::ShotPath(Folder(), QStringLiteral("draw-width-picker.png")));
            // Row 5 lies 0.75 inch from the top of the sample area.
            const int y = int(0.75 * d->picArea->logicalDpiY());
            LiveDisplay::Click(d->picArea->mapToGlobal(QPoint(d->picArea->width() / 2, y)));
            return {};
        });
        LiveDisplay::Click(ScreenRect(button).center());
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return bPicked && !QApplication::activeModalWidget(); }, 30000));
        ASSERT_FALSE(keys.TimedOut());
        const QPoint centre = Main().frameGeometry().center();
        EXPECT_LE((corner - centre).manhattanLength(), 2) << corner.x() << "," << corner.y();
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return line->GetDrawWidth() == st.want; }, 5000)) << line->GetDrawWidth();
    }
    Child()->SetIgnoreDirty(true);
}

TEST_F(MenusAndToolsOnDisplay, TheFrontLabelsKeysWorkWhileAToolbarBoxHasTheFocus)
{
    QStringList paths;
    for (const char* name : {"keys-one.lab", "keys-two.lab", "keys-three.lab", "keys-four.lab"}) {
        paths << Folder() + u'/' + QLatin1String(name);
        QFile::remove(paths.last());
        ASSERT_EQ(DemoLabel::WriteLabel(paths.last(), 4, 2,
                                        [](classAtomCol& bucket) {
                                            auto code = std::make_shared<classAtom>();
                                            code->AtomSetUp(AtomKind::Devezor, 0.2f, 0.2f, 1.6f, 0.6f, false);
                                            bucket.AddAtom(code);
                                        }),
                  QString());
    }
    Start(paths);
    ASSERT_EQ(Main().MdiArea()->subWindowList().size(), 4);

    struct Case {
        const char* sBox;   // null: the label's surface
        bool bEditable;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"ZoomTool", true}, Case{"DevezorTool", false}}) {
        SCOPED_TRACE(c.sBox ? c.sBox : "surface");
        frmChild* front = Child();
        ASSERT_TRUE(front);
        front->showMaximized();
        Main().MdiArea()->setActiveSubWindow(front);
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return front->picDraw->isVisible(); }, 10000));
        // The barcode selected, so that the symbology box is offered.
        front->picDraw->setFocus();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return front->picDraw->hasFocus(); }, 10000));
        LiveDisplay::Keys({QStringLiteral("ctrl+a")});
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return front->BucketLocal()->Atoms()[0]->IsSelected(); }, 10000));

        QComboBox* box = c.sBox ? Main().ToolCombo(QString::fromLatin1(c.sBox)) : nullptr;
        QWidget* focus = box ? static_cast<QWidget*>(box) : front->picDraw;
        ASSERT_TRUE(!c.sBox || box);
        if (box) {
            ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->isEnabled() && box->isVisible(); }, 10000));
            if (c.bEditable) {
                LiveDisplay::Click(ScreenRect(box->lineEdit()).center());
                ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->hasFocus(); }, 5000));
                // The box's own keys: Ctrl+A selects its text.
                box->lineEdit()->deselect();
                LiveDisplay::Keys({QStringLiteral("ctrl+a")});
                EXPECT_TRUE(LiveDisplay::WaitFor([&] { return box->lineEdit()->selectedText() == box->currentText(); }, 5000));
            } else {
                LiveDisplay::Click(ScreenRect(box).center());
                ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->view()->isVisible(); }, 10000));
                LiveDisplay::Keys({QStringLiteral("Escape")});
                ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activePopupWidget(); }, 10000));
            }
        }
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return focus->hasFocus(); }, 5000));

        QMap<QString, QDateTime> stamps;
        for (const QString& p : paths)
            stamps[p] = QFileInfo(p).lastModified();
        const QString saved = front->LabFN();
        QThread::msleep(20);
        LiveDisplay::Keys({QStringLiteral("ctrl+s")});
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(saved).lastModified() != stamps[saved]; }, 10000));
        LiveDisplay::Settle(300);
        for (const QString& p : paths) {
            if (p != saved) {
                EXPECT_EQ(QFileInfo(p).lastModified(), stamps[p]) << p.toStdString() << " was saved too";
            }
        }

        const qsizetype open = Main().MdiArea()->subWindowList().size();
        QPointer<frmChild> closing(front);
        ASSERT_TRUE(focus->hasFocus());
        LiveDisplay::Keys({QStringLiteral("ctrl+F4")});
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !closing || closing->IsClosed(); }, 10000));
        LiveDisplay::Settle(300);
        EXPECT_EQ(Main().MdiArea()->subWindowList().size(), open - 1);
        LiveDisplay::Grab(ScreenRect(&Main()))
            .save(LiveDisplay::ShotPath(Folder(), QStringLiteral("keys-from-%1.png").arg(QLatin1String(c.sBox ? c.sBox : "surface"))));
        ASSERT_FALSE(HasFailure());
    }
}

// After an object is inserted with a toolbox tool, the insert does not blank the status bar: a
// picture (its file chooser cancelled) keeps the tool's prompt; text shows the prompt of its value
// editor.
TEST_F(MenusAndToolsOnDisplay, AnInsertKeepsTheStatusTextOfTextAndPicture)
{
    openLabel(QStringLiteral("prompt.lab"));
    // The picture's file chooser is cancelled as it comes up.
    QTimer watch;
    watch.setInterval(200);
    int nChoosers = 0;
    QPointer<QWidget> answered;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->isActiveWindow() || modal == answered)
            return;
        answered = modal;
        ++nChoosers;
        LiveDisplay::Keys({QStringLiteral("Escape")});
    });
    watch.start();
    struct Case {
        const char* sTool;
        const char* sKind;
        const char* sAfter;   // what the status panel starts with after the insert
    };
    int nObjects = 0;
    for (const Case& c : {Case{"Insert Picture", "Picture", "Click left mouse button on label to insert Picture"},
                          Case{"Insert Text", "Text", "Enter the value for"}}) {
        SCOPED_TRACE(c.sTool);
        QWidget* button = toolButton(Main(), QString::fromLatin1(c.sTool));
        ASSERT_TRUE(button && button->isVisible());
        LiveDisplay::Click(ScreenRect(button).center());
        const QString prompt = QStringLiteral("Click left mouse button on label to insert ") + QLatin1String(c.sKind);
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().StatusText(1).trimmed() == prompt; }, 10000))
            << Main().StatusText(1).toStdString();
        LiveDisplay::Click(ScreenRect(Child()->picDraw).topLeft() + QPoint(40 + 150 * nObjects, 40));
        ++nObjects;
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == nObjects; }, 10000));
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
        LiveDisplay::Settle(500);
        LiveDisplay::Grab(ScreenRect(&Main()))
            .save(LiveDisplay::ShotPath(Folder(), QStringLiteral("after-%1.png").arg(QLatin1String(c.sKind))));
        const QString status = Main().StatusText(1).trimmed();
        EXPECT_TRUE(status.startsWith(QLatin1String(c.sAfter))) << status.toStdString();
        // Out of the text's value editor.
        LiveDisplay::Keys({QStringLiteral("Escape")});
        LiveDisplay::Settle(300);
    }
    watch.stop();
    EXPECT_EQ(nChoosers, 1);
}

// The toolbox's Insert Text tool on the display: a click deselects, empties the undo history,
// gives the surface the crosshair and the insert hint; a second click returns to the pointer
// with a blank status. A click on the ruler area deselects the object clicked before.
TEST_F(MenusAndToolsOnDisplay, TheInsertTextToolTogglesAndTheRulerClickDeselects)
{
    openLabel(QStringLiteral("toggle.lab"));
    clickMenuPath({QStringLiteral("mnuObject"), QStringLiteral("mnuObj(3)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 1 && atoms()[0]->IsSelected(); }, 10000));
    QAction* undo = Child()->MenuItem(QStringLiteral("mnuEditUndo"));
    ASSERT_TRUE(undo);

    // The ruler area left of the surface, below the top ruler.
    QWidget* ruler = Child()->picRuler;
    const QPoint inRuler = ruler->mapToGlobal(QPoint(4, Child()->picTray->geometry().top() + 40));
    ASSERT_TRUE(LiveDisplay::Click(inRuler));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !atoms()[0]->IsSelected(); }, 5000));
    EXPECT_TRUE(Child()->picDraw->hasFocus());

    // Select it again with a move (an undo step), then the tool.
    atoms()[0]->SelectMe(true, 1);
    Child()->BucketLocal()->ReeDoo(true, 1);
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("Right")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return undo->text() == QLatin1String("&Undo 'Move'"); }, 5000)) << undo->text().toStdString();

    QAction* tool = Main().Tool(QStringLiteral("Insert Text"));
    ASSERT_TRUE(tool);
    QWidget* button = ToolButton(tool);
    ASSERT_TRUE(button && button->isVisible());
    ASSERT_TRUE(LiveDisplay::Click(button->mapToGlobal(button->rect().center())));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->cursor().shape() == Qt::CrossCursor; }, 5000));
    EXPECT_FALSE(atoms()[0]->IsSelected());
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(Main().StatusText(1).trimmed(), QStringLiteral("Click left mouse button on label to insert Text"));

    LiveDisplay::Settle(QApplication::doubleClickInterval() + 100);
    ASSERT_TRUE(LiveDisplay::Click(button->mapToGlobal(button->rect().center())));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->picDraw->cursor().shape() == Qt::ArrowCursor; }, 5000));
    EXPECT_TRUE(Main().StatusText(1).trimmed().isEmpty()) << Main().StatusText(1).toStdString();
    EXPECT_EQ(atoms().size(), 1);
    Child()->SetIgnoreDirty(true);
}

// A value being typed in place reaches its object before a formatting tool acts: Insert > Text,
// typed text, the Bold tool clicked with the mouse; then, at 200 %, the editor's font is twice the
// object's point size.
TEST_F(MenusAndToolsOnDisplay, AFormattingToolWritesBackTheTypedValueFirst)
{
    openLabel(QStringLiteral("typedbold.lab"));
    clickMenuPath({QStringLiteral("mnuObject"), QStringLiteral("mnuObj(0)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->ChocoIsVisible(); }, 10000));
    auto* editor = Child()->Choco().txtChoco0;
    ASSERT_TRUE(LiveDisplay::Type(editor, QStringLiteral("Bold me")));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return editor->toPlainText() == QLatin1String("Bold me"); }));
    ASSERT_EQ(atoms().size(), 1);
    EXPECT_FALSE(atoms()[0]->GetFontBold());

    auto clickTool = [this](const QString& sTool) {
        QAction* a = Main().Tool(sTool);
        ASSERT_TRUE(a) << sTool.toStdString();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return a->isEnabled(); }, 5000)) << sTool.toStdString();
        QWidget* button = ToolButton(a);
        ASSERT_TRUE(button && button->isVisible()) << sTool.toStdString();
        LiveDisplay::Click(button->mapToGlobal(button->rect().center()));
    };
    clickTool(QStringLiteral("ktbBtnFontBold"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms()[0]->GetFontBold(); }, 5000));
    EXPECT_EQ(atoms()[0]->GetSValue(), QStringLiteral("Bold me"));
    EXPECT_FALSE(Child()->ChocoIsVisible());
    EXPECT_EQ(Child()->MenuItem(QStringLiteral("mnuEditUndo"))->text(), QStringLiteral("&Undo 'Font Bold'"));

    clickTool(QStringLiteral("Zoom In"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().ToolCombo(QStringLiteral("ZoomTool"))->currentText() == u"150%"; }, 10000));
    LiveDisplay::Settle(QApplication::doubleClickInterval() + 100);
    clickTool(QStringLiteral("Zoom In"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().ToolCombo(QStringLiteral("ZoomTool"))->currentText() == u"200%"; }, 10000));
    atoms()[0]->SelectMe(true, 1);
    Child()->BucketLocal()->ReeDoo(true, 1);
    Child()->picDraw->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F2")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->ChocoIsVisible(); }, 5000));
    EXPECT_DOUBLE_EQ(editor->font().pointSizeF(), 2.0 * atoms()[0]->GetFontSize());
    EXPECT_TRUE(editor->font().bold());
    LiveDisplay::Grab(ScreenRect(Child())).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("editor-200.png")));
    ASSERT_TRUE(LiveDisplay::Keys(editor, {QStringLiteral("Escape")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child()->ChocoIsVisible(); }, 5000));
    EXPECT_EQ(atoms()[0]->GetSValue(), QStringLiteral("Bold me"));
    Child()->SetIgnoreDirty(true);
}

// Format > Object Style Template with the mouse: with no saved style every restore item is
// disabled; Save with nothing selected asks for an object and writes no file; a selected
// rectangle is saved, which enables only its restore item and All Object Types; restoring it
// tells so with the information icon and the kind's name, and leaves no style.
TEST_F(MenusAndToolsOnDisplay, AnObjectStyleIsSavedAndRestoredFromTheFormatMenu)
{
    openLabel(QStringLiteral("styles.lab"));
    const QString file = Folder() + QStringLiteral("/styles-Default.lat");
    QFile::remove(file);
    AtomDefaultsBas::SetFileNameForTests(file);
    struct Reset {
        ~Reset() { AtomDefaultsBas::SetFileNameForTests({}); }
    } reset;
    AtomDefaultsBas::clsAtomDef().DeleteAll();

    const QStringList restoreItems{QStringLiteral("mnuStyleDefaultClearAll"), QStringLiteral("mnuObjStyleText"),
                                   QStringLiteral("mnuObjStyleBC"),           QStringLiteral("mnuObjStyleLine"),
                                   QStringLiteral("mnuObjStyleRec"),          QStringLiteral("mnuObjStyleEll"),
                                   QStringLiteral("mnuObjStylePic")};
    // Opens the Format menu with the mouse and gives the enabled restore items.
    auto enabledOnOpen = [&]() -> QStringList {
        QMenu* format = Child()->Menu(QStringLiteral("mnuFormat"));
        EXPECT_TRUE(format);
        if (!format)
            return {};
        QMenuBar* bar = Main().menuBar();
        const QRect title = bar->actionGeometry(format->menuAction());
        EXPECT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activePopupWidget(); }, 10000));
        bool open = false;
        for (int attempt = 0; attempt < 4 && !open; ++attempt) {
            LiveDisplay::Click(bar->mapToGlobal(title.center()));
            open = LiveDisplay::WaitFor([&] { return format->isVisible(); }, 4000);
        }
        EXPECT_TRUE(open);
        QStringList on;
        for (const QString& item : restoreItems)
            if (Child()->MenuItem(item)->isEnabled())
                on << item;
        EXPECT_TRUE(Child()->MenuItem(QStringLiteral("mnuStyleDefaultSave"))->isEnabled());
        LiveDisplay::Keys({QStringLiteral("Escape")});
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !format->isVisible(); }, 5000));
        return on;
    };
    // Runs a menu path and answers the message boxes it shows with Return.
    auto messagesOf = [&](const QStringList& path) {
        QStringList texts;
        ModalKeys keys([&](QWidget* modal) -> QStringList {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return {};
            texts << box->text() + (box->icon() == QMessageBox::Information ? QStringLiteral(" [i]") : QString());
            return {QStringLiteral("Return")};
        });
        clickMenuPath(path);
        EXPECT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
        EXPECT_FALSE(keys.TimedOut());
        return texts;
    };
    const QStringList save{QStringLiteral("mnuFormat"), QStringLiteral("mnuOSDT"), QStringLiteral("mnuStyleDefaultSave")};

    EXPECT_EQ(enabledOnOpen(), QStringList());
    EXPECT_EQ(messagesOf(save), QStringList{QStringLiteral("Please select an Object in order to save the Object Style.")});
    EXPECT_FALSE(QFile::exists(file));

    clickMenuPath({QStringLiteral("mnuObject"), QStringLiteral("mnuObj(3)")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return atoms().size() == 1 && atoms()[0]->IsSelected(); }, 10000));
    EXPECT_EQ(messagesOf(save),
              QStringList{QStringLiteral("The Object Style settings for the selected objects have been saved as a template.")});
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(enabledOnOpen(), (QStringList{QStringLiteral("mnuStyleDefaultClearAll"), QStringLiteral("mnuObjStyleRec")}));

    EXPECT_EQ(messagesOf({QStringLiteral("mnuFormat"), QStringLiteral("mnuOSDT"), QStringLiteral("mnuObjStyleRes"),
                          QStringLiteral("mnuObjStyleRec")}),
              QStringList{QStringLiteral("The Object Style settings for the given object type have been restored to the default "
                                         "settings. (object type) (Rectangle) [i]")});
    EXPECT_EQ(AtomDefaultsBas::clsAtomDef().Count(), 0);
    EXPECT_EQ(enabledOnOpen(), QStringList());
    Child()->SetIgnoreDirty(true);
}
}
