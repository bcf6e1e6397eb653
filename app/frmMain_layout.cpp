// The main window's place on the screen, the bars it shows, and the toolbar layout files.

#include "app/frmMain.h"

#include "app/classBoss.h"
#include "platform/Folders.h"
#include "platform/ScreenMetrics.h"
#include "text/PtText.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QToolBar>
#include <cmath>

namespace {

// Creates and names the four toolbars, shows or hides the bars, and moves toolbar layouts and the
// window's place between the frame and where they are stored. The controller holds the place in
// twips, Qt works in pixels, and the four rounding helpers here convert in both directions.
// ApplySavedLayout reads what SaveMainGeometry wrote.
int toPixelsX(int32_t twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsX(twips))); }
int toPixelsY(int32_t twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsY(twips))); }
int32_t toTwipsX(int px) { return int32_t(std::lround(ScreenMetrics::PixelsToTwipsX(px))); }
int32_t toTwipsY(int px) { return int32_t(std::lround(ScreenMetrics::PixelsToTwipsY(px))); }
}

void frmMain::buildToolbars()
{
    // NameToolbars and ShowBars address the top toolbars by number, 1 File, 2 Edit, 3 Font, so
    // these calls must keep that order.
    SSTopToolControl.AddToolbar(QStringLiteral("FileToolbar"), Qt::TopToolBarArea);
    SSTopToolControl.AddToolbar(QStringLiteral("EditToolbar"), Qt::TopToolBarArea);
    SSTopToolControl.AddToolbar(QStringLiteral("FontToolbar"), Qt::TopToolBarArea);
    SSLeftToolControl.AddToolbar(QStringLiteral("ObjectToolbar"), Qt::LeftToolBarArea);
    NameToolbars();
    buildTools();
}

void frmMain::NameToolbars()
{
    if (QToolBar* tb = SSLeftToolControl.Toolbars(1))
        tb->setWindowTitle(PtText("ID_LEFT_TOOLBAR_NAME"));
    const char* const top[] = {"ID_TOP_TOOLBAR_NAME", "ID_EDIT_TOOLBAR_NAME", "ID_FONT_TOOLBAR_NAME"};
    for (int i = 0; i < 3; ++i)
        if (QToolBar* tb = SSTopToolControl.Toolbars(i + 1))
            tb->setWindowTitle(PtText(top[i]));
}

QString frmMain::ToolbarLayoutPath(const char* sFile) { return Folders::DataFile(QString::fromLatin1(sFile)); }

void frmMain::LoadToolbarLayouts()
{
    // Only the top control's file decides whether the layouts are loaded.
    if (!QFileInfo::exists(ToolbarLayoutPath(kTopLayoutFile)))
        return;
    SSTopToolControl.LoadLayout(ToolbarLayoutPath(kTopLayoutFile));
    SSLeftToolControl.LoadLayout(ToolbarLayoutPath(kLeftLayoutFile));
    NameToolbars();
    init_FB_cboBCSym();
    init_FB_cboFontName();
    init_FB_cboFontSize();
}

void frmMain::SaveToolbarLayout(const char* sFile)
{
    // Any name other than the left file's selects the top control.
    ToolbarControl& c = QLatin1String(sFile) == QLatin1String(kLeftLayoutFile) ? SSLeftToolControl : SSTopToolControl;
    c.SaveLayout(ToolbarLayoutPath(sFile));
}

void frmMain::ShowBars(const classBoss& boss)
{
    const bool shown[] = {boss.GetToolBarVis(), boss.GetEditBarVis(), boss.GetFontBarVis()};
    for (int i = 0; i < 3; ++i)
        if (QToolBar* tb = SSTopToolControl.Toolbars(i + 1))
            tb->setVisible(shown[i]);
    if (QToolBar* tb = SSLeftToolControl.Toolbars(1))
        tb->setVisible(boss.GetToolBoxVis());
    statusBar()->setVisible(boss.GetStatusBarVis());
}

void frmMain::ApplySavedLayout(const classBoss& boss)
{
    ShowBars(boss);
    // The position and size are the restored ones also for a maximised window.
    move(toPixelsX(boss.GetMainLeft()), toPixelsY(boss.GetMainTop()));
    // A stored width or height of 0 still gives a window one pixel wide or high.
    resize(std::max(1, toPixelsX(boss.GetMainWidth())), std::max(1, toPixelsY(boss.GetMainHeight())));
    // Only the minimised bit is cleared. When the controller says not maximised, the present
    // window state is left alone.
    if (boss.GetMainMaximized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void frmMain::SaveMainGeometry(classBoss& boss) const
{
    // A maximised window reports its enlarged size, and storing that would lose the size to go
    // back to. SetMainDimen takes top, left, width, height, so the vertical position comes first.
    if (!isMaximized() && !isMinimized())
        boss.SetMainDimen(toTwipsY(pos().y()), toTwipsX(pos().x()), toTwipsX(width()), toTwipsY(height()));
    boss.SetMainMaximized(isMaximized());
}
