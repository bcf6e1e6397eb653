// The main window's tools: the table, their pictures, what a click runs, the context refresh's
// states in its edge cases, the Formatting and zoom boxes, the keys, the status panels and the
// Toolbars dialog.

#include "app/AppObjects.h"
#include "core/ui/ToolPictures.h"
#include "app/classBoss.h"
#include "app/classGUIContext.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/frmTulBaarz.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/Globals2.h"
#include "core/WindowServices.h"
#include "core/classZoom.h"
#include "design/DesignObjects.h"
#include "design/classClippy.h"
#include "design/classToolBox.h"
#include "design/classUndo.h"
#include "design/ui/frmGrid.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/classPtResource.h"
#include "tests/app/ProgramFixture.h"

#include <QAction>
#include <QMenu>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPixmap>
#include <QImage>
#include <QIcon>
#include <QFile>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <QToolBar>
#include <QWidgetAction>
#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

namespace {

class Toolbars : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        g_bMainLoaded = true;
        scoped = std::make_unique<ScopedDialogService>(&dlg);
    }
    void TearDown() override
    {
        // A copy leaves objects on the system clipboard; later tests start without them.
        QApplication::clipboard()->clear();
        if (classClippy* clippy = ProgramObjects::Clippy())
            clippy->ClearClippy();
        scoped.reset();
    }
    static classAtom* add(frmChild* c, int16_t nKind, bool bSelected, float x = 0.1f)
    {
        classAtom* a = c->BucketLocal()->AddNewAtom_InitPlacement(nKind, x, 0.1f, x + 0.5f, 0.6f);
        a->SelectMe(bSelected, 2);
        return a;
    }
    // A window with one document, refreshed as after an edit.
    frmChild* openDocument(frmMain& w)
    {
        frmChild* c = w.NewChildFrm(0, QStringLiteral("/tmp/t.lab"), false);
        w.MdiArea()->setActiveSubWindow(c);
        return c;
    }
    static void refresh() { modVeltraneCommon2::lc_SetContext(3); }
    static bool on(frmMain& w, const char* sTool)
    {
        QAction* a = w.Tool(QString::fromLatin1(sTool));
        EXPECT_TRUE(a) << sTool;
        return a && a->isEnabled();
    }
    static bool down(frmMain& w, const char* sTool) { return w.Tool(QString::fromLatin1(sTool))->isChecked(); }
    // Typed into an editable box as a user types: a click gives it the focus, its text is
    // selected, then the keys and Enter.
    static void typeInto(QComboBox* box, const QString& sText)
    {
        QLineEdit* edit = box->lineEdit();
        ASSERT_NE(edit, nullptr);
        QWidget* window = box->window();
        window->show();
        // The box's toolbar shown, wide enough for all its tools: none is left to its extension menu.
        if (auto* bar = qobject_cast<QToolBar*>(box->parentWidget()))
            bar->show();
        window->resize(std::max(window->width(), 2400), window->height());
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->isVisible());
        QApplication::setActiveWindow(window);
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, sText);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    ScriptedDialogService dlg;
    std::unique_ptr<ScopedDialogService> scoped;
};

QString kindOf(const QAction* a)
{
    if (a->isSeparator())
        return QStringLiteral("|");
    if (qobject_cast<const QWidgetAction*>(a))
        return QStringLiteral("C");
    return a->isCheckable() ? QStringLiteral("S") : QStringLiteral("B");
}

// Every toolbar holds its tools in the table's order, with their kinds, tips and group.
TEST_F(Toolbars, ToolsMatchTheTable)
{
    frmMain w;
    struct Bar {
        const char* name;
        QStringList rows;   // identifier, kind and tip
    };
    const Bar bars[] = {
        {"FileToolbar",
         {"Lock Label|B|Lock Label", "separator|||", "Label Wizard|B|Label Wizard", "New|B|New",
          "Open File (Ctrl+O)|B|Open File (Ctrl+O)", "File Save|B|File Save", "separator|||",
          "Print (Ctrl+P)|B|Print (Ctrl+P)", "Print Preview|B|Print Preview", "PageSetup (F8)|B|Page Setup (F8)",
          "separator|||", "Cut (Ctrl+X)|B|Cut (Ctrl+X)", "Copy (Ctrl+C)|B|Copy (Ctrl+C)", "Paste (Ctrl+V)|B|Paste (Ctrl+V)",
          "Undo (Ctrl+Z)|B|Undo (Ctrl+Z)", "Redo (Ctrl+Y)|B|Redo (Ctrl+Y)", "separator|||", "Help|B|Help",
          "Zoom In|B|Zoom In", "Zoom Out|B|Zoom Out", "ZoomTool|C|"}},
        {"EditToolbar",
         {"Bring to Front (Ctrl+J)|B|Bring to Front (Ctrl+J)", "Send to Back (Ctrl+K)|B|Send to Back (Ctrl+K)", "separator|||",
          "Align Top|B|Align Top", "Align Bottom|B|Align Bottom", "Align Left|B|Align Left", "Align Right|B|Align Right",
          "separator|||", "Center Horizontally|B|Center Horizontally", "Center Vertically|B|Center Vertically",
          "Center Both|B|Center Both", "separator|||", "Space Across|B|Space Across", "Space Down|B|Space Down",
          "separator|||", "Rotate Clockwise|B|Rotate Clockwise", "Rotate Counter-clockwise|B|Rotate Counter-clockwise"}},
        {"FontToolbar",
         {"DevezorTool|C|", "FontTool|C|", "FontSizeTool|C|", "ktbBtnFontBold|S|Bold (Ctrl+B)",
          "ktbBtnFontItalic|S|Italic (Ctrl+I)", "ktbBtnFontUnderline|S|Underline (Ctrl+U)",
          "Left Justify  (Ctrl+L)|S|Left Justify (Ctrl+L)", "Center Justify  (Ctrl+E)|S|Center Justify (Ctrl+E)",
          "Right Justify  (Ctrl+R)|S|Right Justify (Ctrl+R)", "Color|B|Color", "Draw Width|B|Draw Width"}},
        {"ObjectToolbar",
         {"Select|S|Select", "Insert Text|S|Insert Text", "Insert Devezor|S|Insert Devezor", "Insert Line|S|Insert Line",
          "Insert Rectangle|S|Insert Rectangle", "Insert Ellipse|S|Insert Ellipse", "Insert Picture|S|Insert Picture",
          "separator|||", "Object Properties... (F4)|B|Object Properties...(F4)",
          "Object Source... (F6)|B|Object Source...(F6)"}},
    };
    for (const Bar& b : bars) {
        QStringList got;
        for (QAction* a : w.ToolsOf(QString::fromLatin1(b.name))) {
            const QString kind = kindOf(a);
            got << a->objectName() + u'|' + kind + u'|' + (kind == u'|' || kind == u'C' ? QString() : a->toolTip());
        }
        EXPECT_EQ(got, b.rows) << b.name;
    }
    // The seven toolbox tools are one exclusive group; the justify tools have none.
    const auto* group = w.Tool(QStringLiteral("Select"))->actionGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->objectName(), QStringLiteral("tbxGroup"));
    EXPECT_EQ(group->actions().size(), 7);
    EXPECT_EQ(w.Tool(QStringLiteral("Left Justify  (Ctrl+L)"))->actionGroup(), nullptr);
    // The three top bars in the top area, the toolbox on the left; the bars carry their
    // catalogue names.
    EXPECT_EQ(w.Band(QStringLiteral("Font Toolbar")), w.Band(QStringLiteral("FontToolbar")));
    EXPECT_EQ(w.toolBarArea(w.Band(QStringLiteral("ObjectToolbar"))), Qt::LeftToolBarArea);
    // After building, Undo and Redo are disabled and Lock Label shows the open padlock.
    EXPECT_FALSE(w.Tool(QStringLiteral("Undo (Ctrl+Z)"))->isEnabled());
    EXPECT_FALSE(w.Tool(QStringLiteral("Redo (Ctrl+Y)"))->isEnabled());
    EXPECT_EQ(w.Tool(QStringLiteral("Lock Label"))->icon().pixmap(16, 16).toImage(),
              ToolPictures::Icon(501).pixmap(16, 16).toImage());
}

// Every picture is drawn, at its size, not blank, and no two are alike; each tool and picture
// panel shows one, and no two tools share one.
TEST_F(Toolbars, PicturesAreDrawnAndDistinct)
{
    QList<QImage> seen;
    for (int n : ToolPictures::Numbers()) {
        const QImage img = ToolPictures::Draw(n);
        ASSERT_FALSE(img.isNull()) << n;
        EXPECT_EQ(img.size(), ToolPictures::SizeOf(n)) << n;
        int drawn = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                drawn += img.pixel(x, y) != ToolPictures::kGround;
        EXPECT_GE(drawn, 12) << n;
        EXPECT_FALSE(seen.contains(img)) << n;
        seen << img;
    }
    EXPECT_EQ(ToolPictures::Numbers().size(), 50);
    EXPECT_TRUE(ToolPictures::Draw(499).isNull());

    frmMain w;
    QList<QImage> tools;
    for (const char* bar : {"FileToolbar", "EditToolbar", "FontToolbar", "ObjectToolbar"})
        for (QAction* a : w.ToolsOf(QString::fromLatin1(bar))) {
            if (a->isSeparator() || qobject_cast<QWidgetAction*>(a))
                continue;
            const QImage img = a->icon().pixmap(16, 16).toImage();
            ASSERT_FALSE(img.isNull()) << a->objectName().toStdString();
            EXPECT_FALSE(tools.contains(img)) << a->objectName().toStdString();
            tools << img;
        }
    EXPECT_EQ(tools.size(), 46);
    for (const char* key : {"kPanelPrinter", "kPanelLayout", "kPanelEDS"}) {
        auto* l = w.findChild<QLabel*>(QString::fromLatin1(key));
        ASSERT_TRUE(l && !l->pixmap().isNull()) << key;
    }
}

// The text-style tools take the pictures of the resource folder; a missing one is reported in
// the trace and a box naming the path, and the tool keeps its drawn picture.
TEST_F(Toolbars, TextStylePicturesComeFromTheResourceFolder)
{
    frmMain w;
    w.LoadMyToolBars();
    EXPECT_TRUE(dlg.Questions().isEmpty());
    for (const char* f : {"img_transbg_toolbar_fontbold.gif", "img_transbg_toolbar_fontitalics.gif",
                          "img_transbg_toolbar_fontunderline.gif"})
        EXPECT_TRUE(w.LoadLocalizedImg(QString::fromLatin1(f), QStringLiteral("ktbBtnFontBold"), 538)) << f;
    EXPECT_TRUE(dlg.Questions().isEmpty());
    const QImage bitmap = ToolPictures::Icon(539).pixmap(16, 16).toImage();
    EXPECT_FALSE(w.LoadLocalizedImg(QStringLiteral("no_such_picture.gif"), QStringLiteral("ktbBtnFontItalic"), 539));
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.LastQuestion().text.startsWith(g_objPtResource.Text(QStringLiteral("ID_ERROR_FINDING_IMAGE_FILE"))));
    EXPECT_TRUE(dlg.LastQuestion().text.endsWith(QStringLiteral("/PtResource/no_such_picture.gif)")));
    EXPECT_EQ(w.Tool(QStringLiteral("ktbBtnFontItalic"))->icon().pixmap(16, 16).toImage(), bitmap);
}

// An installation missing one of the three pictures: one box naming its full path, the built-in
// picture on that button, the other two keep the pictures of their files.
TEST_F(Toolbars, AMissingTextStylePictureFallsBackAlone)
{
    const QString folder = Globals2::GetResourceFolder();
    struct Aside {
        QString from, to;
        ~Aside() { QFile::remove(from), QFile::rename(to, from); }
    };
    const QString italic = folder + QStringLiteral("img_transbg_toolbar_fontitalics.gif");
    const QString bold = folder + QStringLiteral("img_transbg_toolbar_fontbold.gif");
    ASSERT_TRUE(QFile::rename(italic, italic + QStringLiteral(".aside")));
    const Aside italicBack{italic, italic + QStringLiteral(".aside")};
    // A picture of the installation's own, unlike the built-in one.
    ASSERT_TRUE(QFile::rename(bold, bold + QStringLiteral(".aside")));
    const Aside boldBack{bold, bold + QStringLiteral(".aside")};
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(bold, "PNG"));

    frmMain w;
    // Whatever the button showed before, a missing picture gives it the built-in one.
    w.Tool(QStringLiteral("ktbBtnFontItalic"))->setIcon(QIcon(QPixmap::fromImage(red)));
    w.LoadMyToolBars();
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_EQ(dlg.LastQuestion().text,
              g_objPtResource.Text(QStringLiteral("ID_ERROR_FINDING_IMAGE_FILE")) + QStringLiteral(" (") + italic + u')');
    auto shown = [&](const char* tool) {
        return w.Tool(QString::fromLatin1(tool))->icon().pixmap(16, 16).toImage();
    };
    EXPECT_EQ(shown("ktbBtnFontItalic"), ToolPictures::Icon(539).pixmap(16, 16).toImage());
    EXPECT_EQ(shown("ktbBtnFontBold").convertToFormat(QImage::Format_ARGB32), red);
    const QImage underline(folder + QStringLiteral("img_transbg_toolbar_fontunderline.gif"));
    EXPECT_EQ(shown("ktbBtnFontUnderline"), QIcon(QPixmap::fromImage(underline)).pixmap(16, 16).toImage());
}

// The refresh's edge cases: which tools and entries each state offers.
TEST_F(Toolbars, ContextEdgeCases)
{
    struct Case {
        const char* what;
        std::function<void(frmMain&, frmChild*&)> setup;
        QStringList enabled, disabled, pressed, released;
    };
    auto label = [this](frmMain& w, frmChild*& c) { c = openDocument(w); };
    const QList<Case> cases = {
        {"no window", [](frmMain&, frmChild*&) {}, {"New", "Open File (Ctrl+O)", "Help"},
         {"File Save", "Print (Ctrl+P)", "Print Preview", "Zoom In", "Zoom Out", "ZoomTool", "PageSetup (F8)",
          "Cut (Ctrl+X)", "Copy (Ctrl+C)", "Paste (Ctrl+V)", "Lock Label", "Undo (Ctrl+Z)", "Redo (Ctrl+Y)", "Align Left",
          "Center Both", "Select", "Insert Text", "Object Source... (F6)", "Color", "Draw Width", "ktbBtnFontBold",
          "FontTool"},
         {},
         {"ktbBtnFontBold", "Left Justify  (Ctrl+L)", "Select"}},
        {"locked",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             add(c, 5, true);
             add(c, 5, true, 1.0f);
             refresh();
             c->LabelLocal()->SetLabelLock(true);
         },
         // The label window's entries stay as the refresh before the lock left them.
         {"Lock Label", "File Save", "Print (Ctrl+P)", "Print Preview", "Zoom In", "Zoom Out", "PageSetup (F8)",
          "mnuEditCut", "mnuEditCopy", "mnuEditSelectAll", "mnuEditAlign", "mnuCenter"},
         {"Cut (Ctrl+X)", "Copy (Ctrl+C)", "Paste (Ctrl+V)", "Align Left", "Center Both", "Rotate Clockwise", "Select",
          "Insert Text", "ZoomTool", "Object Source... (F6)", "Color", "Draw Width", "Undo (Ctrl+Z)", "ktbBtnFontBold"},
         {"mnuEditLock"},
         {}},
        {"one circle",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             add(c, 3, true);
         },
         {"Cut (Ctrl+X)", "Center Both", "Select"},
         {"Color", "Draw Width", "Object Source... (F6)", "Bring to Front (Ctrl+J)", "Align Left", "Space Across"},
         {},
         {}},
        {"one rectangle of two",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             add(c, 2, true);
             add(c, 5, false, 1.0f);
         },
         {"Color", "Draw Width", "Bring to Front (Ctrl+J)", "Send to Back (Ctrl+K)", "Center Both", "mnuEditFront"},
         {"Object Source... (F6)", "Align Left", "ktbBtnFontBold", "FontTool"},
         {},
         {}},
        {"one text",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             add(c, 5, true);
         },
         {"Color", "Object Source... (F6)", "ktbBtnFontBold", "Left Justify  (Ctrl+L)", "FontTool", "FontSizeTool"},
         {"Draw Width", "DevezorTool", "Bring to Front (Ctrl+J)"},
         {"Left Justify  (Ctrl+L)"},
         {"ktbBtnFontBold", "Center Justify  (Ctrl+E)"}},
        {"bold text and bold barcode",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             add(c, 5, true)->SetFontBold(true);
             add(c, 6, true, 1.0f)->SetFontBold(true);
         },
         {"Align Left", "Center Both", "DevezorTool"},
         {"Space Across", "Bring to Front (Ctrl+J)"},
         {"ktbBtnFontBold"},
         {"ktbBtnFontItalic"}},
        {"bold text, bold barcode and a line",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             add(c, 5, true)->SetFontBold(true);
             add(c, 6, true, 1.0f)->SetFontBold(true);
             add(c, 1, true, 2.0f);
         },
         {"Space Across", "Draw Width"},
         {},
         {},
         {"ktbBtnFontBold"}},
        {"PDF417 only",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             add(c, 6, true)->SetBcSym(12);
         },
         {"DevezorTool", "mnuExportAsImageFile"},
         {"FontTool", "FontSizeTool", "ktbBtnFontBold", "ktbBtnFontItalic", "ktbBtnFontUnderline",
          "Left Justify  (Ctrl+L)", "Right Justify  (Ctrl+R)"},
         {},
         {"Left Justify  (Ctrl+L)", "Center Justify  (Ctrl+E)", "Right Justify  (Ctrl+R)"}},
        {"after Copy",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             add(c, 5, true);
             refresh();
             c->MenuItem(QStringLiteral("mnuEditCopy"))->trigger();
         },
         {"Paste (Ctrl+V)", "mnuEditPaste"},
         {},
         {},
         {}},
        {"after Delete only",
         [&](frmMain& w, frmChild*& c) {
             label(w, c);
             if (classClippy* clippy = ProgramObjects::Clippy())
                 clippy->ClearClippy();
             QApplication::clipboard()->clear();
             add(c, 5, true);
             refresh();
             c->MenuItem(QStringLiteral("mnuEditDelete"))->trigger();
         },
         {},
         {"Paste (Ctrl+V)", "mnuEditPaste"},
         {},
         {}},
    };
    for (const Case& k : cases) {
        frmMain w;
        frmChild* c = nullptr;
        k.setup(w, c);
        refresh();
        auto action = [&](const QString& n) -> QAction* {
            if (n.startsWith(QLatin1String("mnu")))
                return c ? c->MenuItem(n) : nullptr;
            return w.Tool(n);
        };
        for (const QString& n : k.enabled) {
            ASSERT_TRUE(action(n)) << k.what << ' ' << n.toStdString();
            EXPECT_TRUE(action(n)->isEnabled()) << k.what << ": " << n.toStdString();
        }
        for (const QString& n : k.disabled) {
            ASSERT_TRUE(action(n)) << k.what << ' ' << n.toStdString();
            EXPECT_FALSE(action(n)->isEnabled()) << k.what << ": " << n.toStdString();
        }
        for (const QString& n : k.pressed)
            EXPECT_TRUE(action(n)->isChecked()) << k.what << ": " << n.toStdString();
        for (const QString& n : k.released)
            EXPECT_FALSE(action(n)->isChecked()) << k.what << ": " << n.toStdString();
    }
}

// The refresh after an edit (2) sets the tools and the password, export and barcode-error
// entries; the Edit and Data entries wait for their menu to open (3).
TEST_F(Toolbars, EditAndDataEntriesFollowTheMenuNotEveryEdit)
{
    frmMain w;
    frmChild* c = openDocument(w);
    classAtom* text = add(c, 5, false);
    classAtom* code = add(c, 6, false, 1.0f);
    refresh();
    auto entry = [c](const char* n) { return c->MenuItem(QString::fromLatin1(n))->isEnabled(); };
    EXPECT_FALSE(entry("mnuEditCut"));
    EXPECT_FALSE(entry("mnuExportAsImageFile"));
    EXPECT_FALSE(entry("mnuDataView"));   // no data source
    text->SelectMe(false, 2);
    code->SelectMe(true, 2);
    modVeltraneCommon2::lc_SetContext(2);
    EXPECT_TRUE(on(w, "Cut (Ctrl+X)"));
    EXPECT_TRUE(entry("mnuExportAsImageFile"));
    EXPECT_FALSE(entry("mnuEditCut")) << "an edit's refresh changed the Edit menu";
    QMenu* edit = c->MenuItem(QStringLiteral("mnuEdit"))->menu();
    ASSERT_TRUE(edit);
    emit edit->aboutToShow();
    EXPECT_TRUE(entry("mnuEditCut"));
    EXPECT_TRUE(entry("mnuEditRotate"));
    code->SelectMe(false, 2);
    modVeltraneCommon2::lc_SetContext(2);
    EXPECT_FALSE(entry("mnuExportAsImageFile"));
    EXPECT_TRUE(entry("mnuEditCut"));
    QMenu* data = c->MenuItem(QStringLiteral("mnuData"))->menu();
    ASSERT_TRUE(data);
    emit data->aboutToShow();
    EXPECT_FALSE(entry("mnuEditCut"));
}

// Plivant mode hides the editing tools and bars, keeps the user's bar choices, and the refresh
// after switching it off shows them again.
TEST_F(Toolbars, PlivantModeHidesTheEditingToolsAndBars)
{
    frmMain w;
    frmChild* c = openDocument(w);
    classBoss* boss = ProgramObjects::Boss();
    boss->SetEditBarVis(true);
    boss->SetFontBarVis(true);
    boss->SetToolBoxVis(true);
    refresh();
    g_bPlivant = true;
    refresh();
    for (const char* n : {"Lock Label", "Label Wizard", "New", "PageSetup (F8)", "Cut (Ctrl+X)", "Paste (Ctrl+V)",
                          "Copy (Ctrl+C)", "Undo (Ctrl+Z)", "Redo (Ctrl+Y)"})
        EXPECT_FALSE(w.Tool(QString::fromLatin1(n))->isVisible()) << n;
    for (const char* bar : {"EditToolbar", "FontToolbar", "ObjectToolbar"})
        EXPECT_TRUE(w.Band(QString::fromLatin1(bar))->isHidden()) << bar;
    EXPECT_FALSE(c->MenuItem(QStringLiteral("mnuEdit"))->isVisible());
    EXPECT_FALSE(c->MenuItem(QStringLiteral("mnuDataEDS"))->isEnabled());
    // A second refresh in the mode keeps the data-source entry refused.
    refresh();
    EXPECT_FALSE(c->MenuItem(QStringLiteral("mnuDataEDS"))->isEnabled());
    EXPECT_TRUE(boss->GetEditBarVis());
    g_bPlivant = false;
    refresh();
    for (const char* bar : {"EditToolbar", "FontToolbar", "ObjectToolbar"})
        EXPECT_FALSE(w.Band(QString::fromLatin1(bar))->isHidden()) << bar;
    EXPECT_TRUE(w.Tool(QStringLiteral("Cut (Ctrl+X)"))->isVisible());
    EXPECT_TRUE(c->MenuItem(QStringLiteral("mnuDataEDS"))->isEnabled());
}

// Pressed states and box texts set by the refresh run no command: the objects keep their
// values and no undo step is taken; the boxes show two blanks where the selection differs.
TEST_F(Toolbars, RefreshSetsStatesWithoutRunningCommands)
{
    frmMain w;
    frmChild* c = openDocument(w);
    classAtom* t = add(c, 5, true);
    t->SetFontBold(true);
    t->SetFontName(QStringLiteral("Arial"), false);
    classAtom* b = add(c, 6, true, 1.0f);
    b->SetFontBold(true);
    b->SetFontName(QStringLiteral("Courier"), false);
    const int undo = c->LocalObjects().g_UndoStack->UndoCount();
    refresh();
    EXPECT_TRUE(down(w, "ktbBtnFontBold"));
    EXPECT_EQ(w.ToolCombo(QStringLiteral("FontTool"))->currentText(), QStringLiteral("  "));
    EXPECT_EQ(w.ToolCombo(QStringLiteral("FontTool"))->itemText(0), QStringLiteral("  "));
    EXPECT_EQ(w.ToolCombo(QStringLiteral("DevezorTool"))->currentText(), w.ToolCombo(QStringLiteral("DevezorTool"))->itemText(
                                                                            w.ToolCombo(QStringLiteral("DevezorTool"))->currentIndex()));
    EXPECT_TRUE(t->GetFontBold() && b->GetFontBold());
    EXPECT_EQ(t->GetFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(c->LocalObjects().g_UndoStack->UndoCount(), undo);
    EXPECT_FALSE(modVeltraneCommon2::Context().Semaphore());
    // Once they agree, the blank entry goes and the common name is shown.
    b->SetFontName(QStringLiteral("Arial"), false);
    refresh();
    EXPECT_EQ(w.ToolCombo(QStringLiteral("FontTool"))->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(w.ToolCombo(QStringLiteral("FontTool"))->findText(QStringLiteral("  ")), -1);
    // Any other context number is refused and changes nothing.
    w.Tool(QStringLiteral("Cut (Ctrl+X)"))->setEnabled(false);
    modVeltraneCommon2::lc_SetContext(4);
    EXPECT_FALSE(w.Tool(QStringLiteral("Cut (Ctrl+X)"))->isEnabled());
}

// A click on a tool runs the document window's command of its row, as the menu item does.
TEST_F(Toolbars, ToolsRunTheDocumentCommands)
{
    // Every document tool names a command row of the document window that has a handler.
    for (const frmMain::ToolEntry& t : frmMain::ToolTable()) {
        if (!t.sDocCommand)
            continue;
        bool found = false;
        for (const frmChild::MenuEntry& e : frmChild::MenuTable())
            found = found || (qstrcmp(e.sName, t.sDocCommand) == 0 && e.run);
        EXPECT_TRUE(found) << t.sName;
    }
    struct Case {
        const char* tool;
        std::function<bool(QList<classAtom*>&)> check;   // after the click
    };
    const Case cases[] = {
        {"Align Left", [](QList<classAtom*>& a) { return std::abs(a[0]->GetLeft() - a[1]->GetLeft()) < 1e-4; }},
        {"Align Top", [](QList<classAtom*>& a) { return std::abs(a[0]->GetTop() - a[1]->GetTop()) < 1e-4; }},
        {"Center Horizontally",
         [](QList<classAtom*>& a) {
             float w = 0, h = 0;
             classAtom::CurrentLabelSize(w, h);
             return std::abs((a[0]->MyWest() + a[1]->MyEast()) / 2 - w / 2) < 1e-3;
         }},
        {"Rotate Clockwise", [](QList<classAtom*>& a) { return a[0]->GetRotation() != 0; }},
        {"Cut (Ctrl+X)", [](QList<classAtom*>& a) { return a.isEmpty(); }},
    };
    for (const Case& k : cases) {
        frmMain w;
        frmChild* c = openDocument(w);
        add(c, 2, true, 0.2f);
        classAtom* second = add(c, 2, true, 1.5f);
        second->SetTop(1.0f);
        refresh();
        w.Tool(QString::fromLatin1(k.tool))->trigger();
        QList<classAtom*> atoms = c->BucketLocal()->Atoms();
        EXPECT_TRUE(k.check(atoms)) << k.tool;
    }
    // A document tool with no document does nothing and reports nothing; the toolbox is put up.
    frmMain w;
    w.SSTopToolControl_ToolClick(QStringLiteral("Cut (Ctrl+X)"));
    w.SSLeftToolControl_ToolClick(QStringLiteral("Insert Text"));
    EXPECT_TRUE(dlg.Questions().isEmpty());
    EXPECT_FALSE(down(w, "Insert Text"));
    // The insert tools choose the toolbox's insert kind; Object Properties puts every tool up.
    frmChild* c = openDocument(w);
    ASSERT_TRUE(c);
    w.Tool(QStringLiteral("Insert Text"))->trigger();
    EXPECT_EQ(ProgramObjects::ToolBox()->GetAtomState(), 5);
    EXPECT_TRUE(down(w, "Insert Text"));
    w.Tool(QStringLiteral("Insert Rectangle"))->trigger();
    EXPECT_EQ(ProgramObjects::ToolBox()->GetAtomState(), 2);
    EXPECT_FALSE(down(w, "Insert Text"));
    w.SSLeftToolControl_ToolClick(QStringLiteral("Object Properties... (F4)"));
    for (QAction* a : w.ToolsOf(QStringLiteral("ObjectToolbar")))
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    ProgramObjects::ToolBox()->SetAtomState(0, false, false);
    // Lock Label locks the label and shows the closed padlock.
    w.Tool(QStringLiteral("Lock Label"))->trigger();
    EXPECT_TRUE(c->LabelLocal()->GetLabelLock());
    refresh();
    EXPECT_EQ(w.Tool(QStringLiteral("Lock Label"))->icon().pixmap(16, 16).toImage(),
              ToolPictures::Icon(500).pixmap(16, 16).toImage());
}

// Zoom In and Out step through the zoom and stop at its ends; the box shows the zoom.
TEST_F(Toolbars, ZoomToolsAndBox)
{
    frmMain w;
    frmChild* c = openDocument(w);
    classZoom* zoom = c->LocalObjects().g_Zoom.get();
    QComboBox* box = w.ToolCombo(QStringLiteral("ZoomTool"));
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    EXPECT_EQ(items, (QStringList{"200%", "150%", "100%", "75%", "50%", "25%"}));
    refresh();
    for (int i = 0; i < 4; ++i)
        w.Tool(QStringLiteral("Zoom In"))->trigger();
    EXPECT_EQ(zoom->ZoomPct(), 200);
    EXPECT_EQ(box->currentText(), QStringLiteral("200%"));
    EXPECT_FALSE(w.Tool(QStringLiteral("Zoom In"))->isEnabled());
    EXPECT_TRUE(w.Tool(QStringLiteral("Zoom Out"))->isEnabled());
    for (int i = 0; i < 7; ++i)
        w.SSTopToolControl_ToolClick(QStringLiteral("Zoom Out"));
    EXPECT_EQ(zoom->ZoomPct(), 25);
    EXPECT_FALSE(w.Tool(QStringLiteral("Zoom Out"))->isEnabled());

    // A zoom typed with Enter: the zoom applied and the one message; nothing completes the typed
    // text to an entry of the list (10 is no 100 %, 15 no 150 %).
    struct Row {
        const char* text;
        int16_t pct;
        const char* message;   // null: none
    };
    const Row rows[] = {
        {"300", 200, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_LARGE"}, {"10", 25, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_SMALL"},
        {"15", 25, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_SMALL"},    {"2", 25, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_SMALL"},
        {"abc", 25, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_SMALL"},  {"75%", 75, nullptr},
        {"1500%", 200, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_LARGE"}, {"150%", 150, nullptr},
        {"120", 120, nullptr},
    };
    // The first message takes the focus from the box, as a message box does.
    bool boxFocused = true;
    dlg.SetTrace([box, &boxFocused](const DialogQuestion&, const QString&) {
        if (!std::exchange(boxFocused, false))
            return;
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box, &out);
    });
    for (const Row& r : rows) {
        // The user comes back to the box from elsewhere.
        box->clearFocus();
        zoom->SetZoomPct(100);
        w.nPrevZoom = 100;
        boxFocused = true;
        dlg.Clear();
        typeInto(box, QString::fromLatin1(r.text));
        EXPECT_EQ(zoom->ZoomPct(), r.pct) << r.text;
        if (r.message) {
            EXPECT_EQ(dlg.Questions().size(), 1) << r.text;
            if (!dlg.Questions().isEmpty()) {
                EXPECT_EQ(dlg.Questions().first().text, g_objPtResource.Text(QString::fromLatin1(r.message))) << r.text;
            }
        } else {
            EXPECT_TRUE(dlg.Questions().isEmpty()) << r.text;
        }
    }
    dlg.SetTrace({});
    // Leaving the box unchanged does nothing; a choice in the list applies at once.
    dlg.Clear();
    zoom->SetZoomPct(100);
    w.nPrevZoom = 100;
    typeInto(box, QStringLiteral("100%"));
    EXPECT_TRUE(dlg.Questions().isEmpty());
    box->setCurrentIndex(3);
    w.ZoomChanged();
    EXPECT_EQ(zoom->ZoomPct(), 75);
}

// The Formatting boxes: the symbology list, applying a choice in one undo step, and a size that
// is no number or out of range refused.
TEST_F(Toolbars, FormattingBoxes)
{
    frmMain w;
    QComboBox* sym = w.ToolCombo(QStringLiteral("DevezorTool"));
    ASSERT_EQ(sym->count(), 28);
    EXPECT_EQ(sym->itemText(0), QStringLiteral("Codabar"));
    EXPECT_EQ(sym->itemText(27), QStringLiteral("UPC - E"));
    EXPECT_EQ(sym->itemData(sym->findText(QStringLiteral("Micro PDF"))).toInt(), 19);
    QComboBox* size = w.ToolCombo(QStringLiteral("FontSizeTool"));
    EXPECT_EQ(size->count(), 16);
    EXPECT_EQ(size->itemText(15), QStringLiteral("72"));

    frmChild* c = openDocument(w);
    classAtom* text = add(c, 5, true);
    classAtom* bc = add(c, 6, true, 1.0f);
    classAtom* line = add(c, 1, true, 2.0f);
    const int16_t lineSize = line->GetFontSize();
    refresh();
    const int undo0 = c->LocalObjects().g_UndoStack->UndoCount();
    sym->setCurrentIndex(sym->findText(QStringLiteral("Micro PDF")));
    w.cboBCSym_Click();
    EXPECT_EQ(bc->GetBcSym(), 19);
    EXPECT_EQ(c->LocalObjects().g_UndoStack->UndoCount(), undo0 + 1);

    struct SizeRow {
        const char* text;
        int16_t want;   // the size afterwards (12 is the size before)
    };
    // Typed sizes are taken as typed: 3 is no 36, 1 no 10.
    const SizeRow rows[] = {{"14", 14}, {"10.5", 10}, {"11.5", 12}, {"12pt", 12}, {"abc", 12}, {"0", 12},
                            {"99999", 12}, {"3", 3}, {"1", 1}, {"4", 4}, {"7", 7}, {"2", 2}};
    for (const SizeRow& r : rows) {
        text->SetFontSize(12);
        typeInto(size, QString::fromLatin1(r.text));
        EXPECT_EQ(text->GetFontSize(), r.want) << r.text;
    }
    // A line is not changed; the two-blank entry applies nothing.
    EXPECT_EQ(line->GetFontSize(), lineSize);
    text->SetFontSize(12);
    bc->SetFontSize(20);
    refresh();
    EXPECT_EQ(size->currentText(), QStringLiteral("  "));
    const int undo1 = c->LocalObjects().g_UndoStack->UndoCount();
    w.cboFontSize_LostFocus();
    w.cboFontSize_KeyPress(9);
    EXPECT_EQ(c->LocalObjects().g_UndoStack->UndoCount(), undo1);
    EXPECT_EQ(text->GetFontSize(), 12);
    // With nothing selected a choice changes nothing and takes no undo step.
    c->BucketLocal()->UnSelectAll(false, 1);
    typeInto(size, QStringLiteral("30"));
    EXPECT_EQ(text->GetFontSize(), 12);
    EXPECT_EQ(c->LocalObjects().g_UndoStack->UndoCount(), undo1);
}

// The keys of a document window: Ctrl+B, I, U, L, E, R act as a click on their tool.
TEST_F(Toolbars, FormatKeys)
{
    frmMain w;
    frmChild* c = openDocument(w);
    classAtom* t = add(c, 5, true);
    refresh();
    struct Row {
        int16_t key;
        bool shift;
        std::function<bool()> check;
    };
    const Row rows[] = {
        {66, false, [t] { return t->GetFontBold(); }},
        {66, false, [t] { return !t->GetFontBold(); }},   // a second Ctrl+B takes bold off
        {73, false, [t] { return t->GetFontItalic(); }},
        {85, false, [t] { return t->GetFontUnder(); }},
        {82, false, [t] { return t->GetTxtJustify() == 2; }},
        {69, false, [t] { return t->GetTxtJustify() == 1; }},
        {76, false, [t] { return t->GetTxtJustify() == 0; }},
    };
    int i = 0;
    for (const Row& r : rows) {
        int16_t key = r.key;
        c->Form_KeyDown(key, r.shift ? 3 : 2);
        EXPECT_EQ(key, 0) << i;
        EXPECT_TRUE(r.check()) << i;
        ++i;
    }
    // Keys the window does not handle stay with it.
    int16_t other = 81;
    c->Form_KeyDown(other, 2);
    EXPECT_EQ(other, 81);
    // A shortcut works without its menu having been opened: the key brings its entry up to date
    // first, while the refresh after an edit leaves the Edit menu as it was.
    t->SelectMe(false, 2);
    c->BucketLocal()->ReeDoo(true, 1);
    refresh();
    EXPECT_FALSE(c->MenuItem(QStringLiteral("mnuEditCut"))->isEnabled());
    t->SelectMe(true, 2);
    c->BucketLocal()->ReeDoo(true, 1);
    EXPECT_FALSE(c->MenuItem(QStringLiteral("mnuEditCut"))->isEnabled());
    w.show();
    QApplication::setActiveWindow(&w);
    c->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(c->BucketLocal()->Count(), 0) << "Ctrl+X did not cut";
}

// The status panels' tips name the layout, the printer and the data source.
TEST_F(Toolbars, StatusPanelTips)
{
    frmMain w;
    openDocument(w);
    WindowServices::StatusBarSlot().Install(&w);
    modVeltraneCommon::lc_StsLayout();
    modVeltraneCommon::lc_StsPrinter();
    modVeltraneCommon::lc_StsEDS();
    auto tip = [&w](const char* key) { return w.findChild<QLabel*>(QString::fromLatin1(key))->toolTip(); };
    EXPECT_TRUE(tip("kPanelLayout").startsWith(g_objPtResource.Text(QStringLiteral("ID_BAS_LABCOM_LAYOUT")) + u':'));
    EXPECT_TRUE(tip("kPanelPrinter").startsWith(g_objPtResource.Text(QStringLiteral("ID_BAS_LABCOM_PRINTER")) +
                                                QStringLiteral(":  ")));
    EXPECT_EQ(tip("kPanelEDS"), g_objPtResource.Text(QStringLiteral("ID_BAS_LABCOM_DATA_SRC_NONE")));
    EXPECT_EQ(g_objPtResource.Text(QStringLiteral("ID_BAS_LABCOM_DATA_SRC_NONE")), QStringLiteral("Data Source: None"));
}

// The Toolbars dialog: Cancel changes nothing; unticking Standard hides the band at once, and
// the choice is kept with the settings for the next start.
TEST_F(Toolbars, ToolbarsDialog)
{
    frmMain w;
    classBoss* boss = ProgramObjects::Boss();
    boss->SetUp_IniRead();
    for (auto set : {&classBoss::SetToolBarVis, &classBoss::SetEditBarVis, &classBoss::SetFontBarVis,
                     &classBoss::SetToolBoxVis, &classBoss::SetStatusBarVis})
        (boss->*set)(1);
    w.ShowBars(*boss);
    auto answer = [](bool bOK, bool bUntickStandard) {
        QTimer::singleShot(0, [=] {
            auto* d = qobject_cast<frmTulBaarz*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Toolbars"));
            EXPECT_TRUE(d->chkToolBar->isChecked());
            EXPECT_TRUE(d->chkEditBar->isEnabled());
            EXPECT_TRUE(d->cmdCustToolBar->isHidden());
            if (bUntickStandard)
                d->chkToolBar->setChecked(false);
            (bOK ? d->cmdOK : d->cmdCancel)->click();
        });
    };
    answer(false, true);
    w.MenuAction(QStringLiteral("mnuAllToolbars"))->trigger();
    EXPECT_FALSE(w.Band(QStringLiteral("FileToolbar"))->isHidden());
    EXPECT_TRUE(boss->GetToolBarVis());

    answer(true, true);
    w.MenuAction(QStringLiteral("mnuAllToolbars"))->trigger();
    EXPECT_TRUE(w.Band(QStringLiteral("FileToolbar"))->isHidden());
    EXPECT_FALSE(boss->GetToolBarVis());
    EXPECT_FALSE(w.Band(QStringLiteral("EditToolbar"))->isHidden());

    // The next start reads the choice back.
    boss->IniFile(2);
    classBoss next;
    next.SetUp_IniRead();
    EXPECT_FALSE(next.GetToolBarVis());
    EXPECT_TRUE(next.GetEditBarVis());
    frmMain again;
    again.ShowBars(next);
    EXPECT_TRUE(again.Band(QStringLiteral("FileToolbar"))->isHidden());

    // In Plivant mode the bars it hides are offered disabled and unticked, and OK stores them as
    // not shown: they stay hidden once the mode is off, until the user ticks them again.
    g_bPlivant = true;
    w.BuildMainWindow(true);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmTulBaarz*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        for (QCheckBox* c : {d->chkEditBar, d->chkFontBar, d->chkToolBox}) {
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
            EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
        }
        EXPECT_TRUE(d->chkStatusBar->isEnabled());
        d->cmdOK->click();
    });
    w.MenuAction(QStringLiteral("mnuAllToolbars"))->trigger();
    EXPECT_FALSE(boss->GetEditBarVis());
    EXPECT_FALSE(boss->GetFontBarVis());
    EXPECT_FALSE(boss->GetToolBoxVis());
    EXPECT_TRUE(boss->GetStatusBarVis());
    EXPECT_TRUE(w.Band(QStringLiteral("EditToolbar"))->isHidden());
    g_bPlivant = false;
    w.BuildMainWindow(true);
    for (const char* bar : {"EditToolbar", "FontToolbar", "ObjectToolbar"})
        EXPECT_TRUE(w.Band(QString::fromLatin1(bar))->isHidden()) << bar;
}

// The Toolbars dialog comes up centred on the screen, wherever the main window is.
TEST_F(Toolbars, ToolbarsDialogIsCentred)
{
    frmMain w;
    w.setGeometry(10, 10, 500, 400);
    w.show();
    QRect shown;
    QRect screen;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmTulBaarz*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        shown = d->frameGeometry();
        screen = d->screen()->geometry();
        d->cmdCancel->click();
    });
    w.MenuAction(QStringLiteral("mnuAllToolbars"))->trigger();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_LE(std::abs(shown.center().x() - screen.center().x()), 2) << shown.x() << " " << screen.width();
    EXPECT_LE(std::abs(shown.center().y() - screen.center().y()), 2) << shown.y() << " " << screen.height();
}

// The Undo and Redo tools' tips name the step the history would take back or do again.
TEST_F(Toolbars, UndoToolsNameTheStep)
{
    frmMain w;
    frmChild* c = openDocument(w);
    classUndo* undo = c->LocalObjects().g_UndoStack.get();
    ASSERT_TRUE(undo);
    add(c, AtomKind::Line, true);
    undo->Snapshot(1);
    const QString kind = classUndo::UndoTypeText(1);
    QAction* undoTool = w.Tool(QStringLiteral("Undo (Ctrl+Z)"));
    QAction* redoTool = w.Tool(QStringLiteral("Redo (Ctrl+Y)"));
    EXPECT_EQ(undoTool->toolTip(), QStringLiteral("Undo (Ctrl+Z) ") + kind);
    EXPECT_TRUE(undoTool->isEnabled());
    EXPECT_EQ(redoTool->toolTip(), QStringLiteral("Redo (Ctrl+Y) "));
    EXPECT_FALSE(redoTool->isEnabled());
    undoTool->trigger();
    EXPECT_EQ(undoTool->toolTip(), QStringLiteral("Undo (Ctrl+Z) "));
    EXPECT_FALSE(undoTool->isEnabled());
    EXPECT_EQ(redoTool->toolTip(), QStringLiteral("Redo (Ctrl+Y) ") + kind);
    EXPECT_TRUE(redoTool->isEnabled());
    // A locked label offers neither.
    c->LabelLocal()->SetLabelLock(true);
    c->SetIgnoreDirty(true);
    undo->SetMenu();
    EXPECT_FALSE(redoTool->isEnabled());
}

TEST_F(Toolbars, DialogTitlesNameTheLabel)
{
    // Without a document the caption keeps its " - ".
    EXPECT_EQ(modVeltraneCommon::ModalDlgTitle(QStringLiteral("Grid")), QStringLiteral("Grid - "));
    frmMain w;
    frmChild* c = openDocument(w);
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"/home/ann/Labels/Box.lab", "Grid - Box.lab"},
        {"C:\\Labels\\Box.lab", "Grid - Box.lab"},
        {"Box.lab", "Grid - Box.lab"},
        {"", "Grid - "},   // never saved
    };
    for (const auto& k : cases) {
        c->LabelLocal()->LabFN = QString::fromUtf8(k.file);
        EXPECT_EQ(modVeltraneCommon::ModalDlgTitle(QStringLiteral("Grid")), QString::fromUtf8(k.title)) << k.file;
    }
    // The dialogs take it when they load.
    c->LabelLocal()->LabFN = QStringLiteral("/tmp/labels/Ship.lab");
    frmGrid grid;
    grid.Form_Load();
    EXPECT_EQ(grid.windowTitle(), QStringLiteral("Grid Spacing - Ship.lab"));
    QDialog plain;
    plain.setWindowTitle(QStringLiteral("Options"));
    modVeltraneCommon::lc_SetModalDlgTitle(plain);
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Options - Ship.lab"));
}

}
