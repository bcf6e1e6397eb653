#pragma once
// A document window: a child of the main window's MDI area that owns its document's objects
// (label, object list, units, grid, zoom, ... and its rulers). While it is the current document
// the thirteen current-document references point at its set; when it is deactivated or closed
// they go back to the stand-alone set.

#include "core/ProgramObjects.h"
#include "core/ui/CommandTable.h"
#include "design/classRuler.h"

#include <QMap>
#include <QMdiSubWindow>
#include <functional>

class ChocoEditor;
class DesignSurface;
class IDesignSurface;
class QImage;
class QLabel;
class QScrollBar;
class QTimer;
class classAtomCol;
class classLabel;
class QAction;
class QMenu;

class classLayout;
class frmChild : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit frmChild(QWidget* parent = nullptr);
    ~frmChild() override;

    int16_t GetInternalID() const { return m_nInternalID; }
    // True once the window has closed (it may wait for its deletion).
    bool IsClosed() const { return m_bClosed; }
    // Gives the window its document: nEvent 0 a new document, 1 open the file sFName.
    // False when the file was not opened (the window is then closed).
    bool PostLoadInit(int16_t nTask, int16_t nEvent, const QString& sFName, bool bAddToMRUList);
    void ChildSetTitle(bool bGiven, const QString& sGivenTitle);
    // Refreshes the main window for this window's document: the font box, the status-panel tips,
    // Undo and Redo, the lock and the data preview.
    void JustSwitchedToMe();
    // The rotate tools: every selected object a quarter turn ("Rotate Clockwise" or
    // "Rotate Counter-clockwise").
    void fnRotateAtoms(const QString& sKey);
    // True when the document has unsaved changes (nothing when bIgnoreDirty is set).
    bool AmIDirty() const;
    void SetIgnoreDirty(bool b);
    // The document's label file name (the label's, once the window has its document).
    QString LabFN() const;
    // The document and its object list (null until PostLoadInit, or when not available).
    classLabel* LabelLocal() const;
    classAtomCol* BucketLocal() const;
    // Saves the document through the registered saver; False when it was not saved.
    bool Save(bool bSaveAs);

    // ---- menus (frmChild_menus.cpp) ----
    // The window's own menu bar, shown by the main window while this window is active. Items are
    // found by name; an entry of an item array by its name and index ("mnuUnits", 1).
    // The command table: each item bound to its command (core/ui/CommandTable.h).
    using MenuEntry = Command<frmChild>;
    static const QList<MenuEntry>& MenuTable();
    QAction* MenuItem(const QString& sName, int index = -1) const;
    QMenu* Menu(const QString& sName) const;
    // The top menus in menu-bar order.
    QList<QMenu*> TopMenus() const { return m_topMenus; }
    void LoadMyResStrings();
    // Loads entry index of an item array after its last loaded entry (the entry when it exists).
    QAction* LoadMenuItem(const QString& sArrayName, int index);
    // The recent-file entries between mnuSepPreMRU and mnuSep04.
    void FillRecentMenu(const QStringList& captions);
    // Menu states of a refresh (2 after an edit, 3 when a menu opens).
    void RefreshMenuContext(int16_t nCode);
    void ObjStyle_MenuSet();
    // The commands other windows call on the active document window.
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileSaveAll_Click();
    void mnuFilePassword_Click();
    void mnuFilePageSetup_Click();
    void mnuFilePrintPreview_Click();
    void mnuFilePrint_Click();
    // Command-line printing: File > Print without the Print dialog (nMode 2), the given label
    // count and multiplier, the records fetched afresh. The job's status.
    int16_t CmdLine_Print(int16_t nMode, int32_t nNumLabs, int16_t nNumCopies);
    void mnuEdit_Click();
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuEditPastePic_Click();
    void mnuEditDelete_Click();
    void mnuEditSelectAll_Click();
    void mnuSelectNext_Click();
    void mnuEditFront_Click();
    void mnuEditBack_Click();
    void mnuEditLock_Click();
    void mnuRotate_Click(int16_t Index);
    void mnuAlign_Click(int16_t Index);
    void mnuCenterAtom_Click(int16_t Index);
    void mnuSpaceAtom_Click(int16_t Index);
    void mnuObj_Click(int16_t Index);
    void mnuToolBox_Click();
    void mnuRefresh_Click();
    void mnuObjectProperties_Click();
    void mnuObjValDef_Click();
    void mnuDataEDS_Click();
    void mnuDataView_Click();
    void mnuHelp_Click(int16_t Index);
    void mnuHelpAbout_Click();

private:
    void InitMenus();       // the tree, captions and load-time states (the window's load)
    void MenusPostLoad();   // zoom entries and the document's menu hooks (after PostLoadInit)
    void buildWindowList();
    void connectMenuItem(QAction* a, const QString& sName, void (*run)(frmChild&, int16_t));
    QMap<QString, QAction*> m_menuItems;
    QMap<QString, QMenu*> m_menuMenus;
    QList<QMenu*> m_topMenus;
    QList<QAction*> m_recentItems;
    QList<QAction*> m_windowListItems;

public:

    bool SetGlobalToLocal();
    void SetGlobalToStag();
    bool ZapMePlease();
    // After Page Setup changed a layout: when this window's layout has the same family and type
    // but other values, offers to take the given layout.
    void CheckLayout(const classLayout& clsLLaayy);
    void Form_Activate();
    void Form_Deactivate();
    // The status bar's layout, printer and data-source tips for the current document.
    static void RefreshPanelTips();

    const DocumentObjects& LocalObjects() const { return m_local; }
    classRuler& RulerLocal() { return m_RulerLocal; }
    // The full re-layout at the current zoom, with a redraw of every object.
    void fnbDoEverything();
    // The ruler area as it shows: rulers, tray and surface with the label and its objects.
    QImage RenderSurface();

    // (Reading a label file into a window's objects and saving it: the app services'.)

    // ---- layout and surface events (frmChild_surface.cpp) ----
    // The ruler margin in label inches for this window's zoom (0.3 inch on screen).
    float fn_AdjRulerMargin() const;
    // Sizes the white label area (label inches), the surface and the tray.
    void Refresh_WhiteLabel_Sizes(float fWidth, float fHeight);
    // Lays out the ruler area, tray, rulers and scroll bars; bReDraaw also redraws every object.
    void fnbAlignComponents(bool bReDraaw);
    // A re-layout 200 ms from now (restarted by every call).
    void DoResize();
    // Paints the white label area on the surface.
    void DrawVirtualDesignBorder();
    // The rulers option of the application controller.
    static bool RulersOption();
    // The drawing surface (picDraw) as the object list and the mouse handler see it.
    IDesignSurface* Surface() const;
    // The zoom of the surface's scale: the designer's, else the window's own zoom (percent).
    int16_t SurfaceZoom() const;
    // Screen pixels of one label inch at the surface zoom.
    double PixelsPerInch() const;
    // picDraw's place in the tray and its size, picTray's in the ruler area (label inches).
    float DrawLeft() const { return m_draw.fLeft; }
    float DrawTop() const { return m_draw.fTop; }
    float DrawWidth() const { return m_draw.fWidth; }
    float DrawHeight() const { return m_draw.fHeight; }
    void SetDrawLeft(float f);
    void SetDrawTop(float f);
    void SetDrawWidth(float f);
    void SetDrawHeight(float f);
    float TrayLeft() const { return m_tray.fLeft; }
    float TrayTop() const { return m_tray.fTop; }
    float TrayWidth() const { return m_tray.fWidth; }
    float TrayHeight() const { return m_tray.fHeight; }
    // The ruler area's size in label inches (its scale width and height).
    float RulerScaleWidth() const;
    float RulerScaleHeight() const;
    // The drawing-error line under the objects (lblErrorBC).
    QString ErrorLineCaption() const;
    void SetErrorLine(const QString& sCaption, const QString& sToolTip);
    void SetErrorLineVisible(bool bVisible);
    // Redraws every object on the surface.
    void ReDrawObjects();
    // The rulers in the document's units, repainted (after a change of units).
    void RefreshRulers();

    // The window's in-place value editor (mod_Chocolate.h).
    ChocoEditor& Choco() const { return *m_choco; }
    bool ChocoIsVisible() const;
    void ChocoDeleteKey();
    // Keys the window previews (the in-place editor turns it off while it is open).
    void SetKeyPreview(bool b) { m_bKeyPreview = b; }
    bool KeyPreview() const { return m_bKeyPreview; }

    // The events of the window and its controls, under their names.
    void Form_Resize();
    void Form_KeyDown(int16_t& KeyCode, int16_t Shift);
    void tmrResize_Timer();
    void TimerMove_Timer();
    void hsDraw_Change();
    void vsDraw_Change();
    void picRuler_Click();
    void picDraw_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void picDraw_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void picDraw_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void picDraw_DblClick();
    void picDraw_OLEDragDrop(const QStringList& files);

    // The controls (tests find them by their object names too).
    QWidget* pnlBack = nullptr;
    QWidget* picRuler = nullptr;
    QWidget* picTray = nullptr;
    DesignSurface* picDraw = nullptr;
    QScrollBar* hsDraw = nullptr;
    QScrollBar* vsDraw = nullptr;
    QWidget* pnlSquare = nullptr;
    QLabel* lblErrorBC = nullptr;
    QWidget* imgArrowDown = nullptr;
    QWidget* imgArrowRight = nullptr;
    QTimer* tmrResize = nullptr;
    QTimer* TimerMove = nullptr;

    float fOrigDrawWidth = 0;    // m_fVirtualBorderWidth when the last full re-layout began
    float fOrigDrawHeight = 0;
    float m_fMouseX = 0;         // the last mouse move on the surface (label inches)
    float m_fMouseY = 0;

    float m_fVirtualBorderWidth = 4.0f;   // inches of white label area
    float m_fVirtualBorderHeight = 3.0f;

signals:
    void closedDocument(int16_t nID);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A minimised window shows only the file name; restored, the full path.
    void changeEvent(QEvent* e) override;

private:
    struct Geometry {
        float fLeft = 0, fTop = 0, fWidth = 0, fHeight = 0;
    };
    void buildSurface();
    void placeTray();
    void placeDraw();
    void placeIndicators();
    void placeErrorLine();
    void previewKeysOf(QWidget* w);
    int16_t zoomPct() const;
    int16_t units() const;

    int16_t m_nInternalID = 0;
    DocumentObjects m_local;
    ChocoEditor* m_choco = nullptr;
    classRuler m_RulerLocal;
    Geometry m_tray, m_draw;
    bool m_bKeyPreview = true;
    bool m_bErrorLineShown = false;
    QString m_sLabFN;
    bool m_bIgnoreDirty = false;
    bool m_bClosed = false;
};
