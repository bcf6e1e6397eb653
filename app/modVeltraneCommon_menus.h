#pragma once
// The shared commands behind a document window's menus: each acts on the window it is given
// (always the active one, whose objects are the current document's). Every command runs in the
// common command form (app/CommandFrame.h).

#include <QPoint>
#include <QString>
#include <cstdint>

class frmChild;
class IProgressPrinting;
class QWidget;

class classLabel;
class classLayout;

namespace modVeltraneCommon {

// ---- File ----
// Set, change or remove the label password (refused in the label-file editing mode); the
// Password item is ticked after the label's password state.
void lc_mnuFilePassword_Click(frmChild& frm);
// Page Setup for the window's document (bPrinterPage: opened on its printer page).
void lc_mnuFilePageSetup_Click(frmChild& frm, bool bFromWindow, bool bPrinterPage);
// Print: nMode 1 interactive (the Print dialog), 2 command line with the given label count and
// multiplier (0 or below: the document's own). The job reports to progress (null: the print
// progress window). caller is the window the command came from (null: the document window). The
// job's status (classAtomCol::PrintAll).
int16_t lc_FilePrint_Click(frmChild& frm, int16_t nMode, int32_t nNumLabs, int16_t nLabMult, int16_t nForceFetch,
                           IProgressPrinting* progress = nullptr, QWidget* caller = nullptr);
void lc_FilePrintPreview_Click(frmChild& frm, IProgressPrinting* progress = nullptr, QWidget* caller = nullptr);

// ---- Edit ----
// The undo history's Undo and Redo captions go to the current document window's items, its
// tips naming the step to the main window's Undo and Redo tools (the main window passes them on).
void ShowUndoItems(const QString& sUndo, bool bUndo, const QString& sRedo, bool bRedo);
void ShowUndoTools(const QString& sUndoTip, bool bUndo, const QString& sRedoTip, bool bRedo);
void lc_mnuEditSelectAll_Click(frmChild& frm);
// Cut, Copy and Paste Object (the object clipboard; nothing in the Plivant mode).
void lc_mnuEditCut_Click(frmChild& frm);
void lc_mnuEditCopy_Click(frmChild& frm);
void lc_mnuEditPaste_Click(frmChild& frm);
// Rotate 0 to 3; Bring to Front, Send to Back; Align (0 top, 1 bottom, 2 left, 3 right),
// Center (0 horizontally, 1 vertically, 2 both) and Space (0 across, 1 down).
void lc_mnuRotate_Click(frmChild& frm, int16_t Index);
void lc_mnuEditFront_Click(frmChild& frm);
void lc_mnuEditBack_Click(frmChild& frm);
void lc_mnuAlign_Click(frmChild& frm, int16_t Index);
void lc_mnuCenterAtom_Click(frmChild& frm, int16_t Index);
void lc_mnuSpaceAtom_Click(frmChild& frm, int16_t Index);
// The Formatting toolbar's Draw Width tool: the width picker at the main window's centre, the
// chosen width for the selected lines, rectangles and ellipses.
void lc_DrawWidthTool(QWidget& mainWindow);
// Paste Picture: one picture object not linked to its file, and a picture on the clipboard;
// the picture becomes the object's (saved to a private temporary file).
bool fnbCanPastePicture(const frmChild& frm);
void lc_mnuEditPastePic_Click(frmChild& frm);
// The object list's align code of an Align item.
int16_t AlignCodeOf(int16_t Index);
void lc_mnuSelectNext_Click(frmChild& frm);
// Edit > Delete: the selected objects go, one undo step (nothing in the Plivant mode or on a
// locked label).
void lc_mnuEditDelete_Click(frmChild& frm);
// Edit > Lock: locks or unlocks the window's label.
void lc_mnuEditLock_Click(frmChild& frm);
// What the window's label asks of its window: the lock shown in the menu and the mouse
// editing, the undo history cleared, the properties window hidden.
void lc_InstallLabelHooks(frmChild& frm);
// What an opened or locked label asks of the properties window; installed before the label's
// file is read.
void lc_InstallPropertiesHooks(classLabel& label);
// The Edit menu in its context layout (bNormal False) or its menu-bar layout (True).
void lc_EditPopup(frmChild& frm, bool bNormal);
// A right-button release on the drawing surface at a point of the window (pixels): the Edit
// menu pops up there in its context layout. False when no menu was shown.
bool lc_fnbPopupStuff(frmChild& frm, QPoint pt);

// ---- View ----
// Loads the zoom entries (one per zoom step, "150%") into the window's View > Zoom menu.
void lc_fnInitZoom(frmChild& frm, bool bMenu, bool bToolbar);
// The View menu opened: ticks the zoom entry showing the current percent.
void lc_mnuView_Click(frmChild& frm, bool bZoomItems);
// A zoom entry: the percent is the number of the entry's caption digits.
void lc_mnuZoom_Click(frmChild& frm, int16_t Index);
// Applies the current zoom to the window: rescaled and every object deselected.
void lc_fnZoom(frmChild& frm);
void lc_mnuRefresh_Click(frmChild& frm);
// View > Toolbox: the toolbox shown or hidden (nothing in Plivant mode).
void lc_mnuToolBox_Click(frmChild& frm);

// ---- Insert ----
// The Insert menu opened: its entries disabled while the label is locked, else enabled.
void lc_mnuObject_Click(frmChild& frm);
// Index 0 text, 1 barcode, 2 line, 3 rectangle, 4 ellipse, 5 picture (others: text).
void lc_mnuObj_Click(frmChild& frm, int16_t Index);
// A new object of a kind at 1/8 inch from the label's corner, half an inch square, selected alone.
void lc_InsertNewObject(frmChild& frm, int16_t nKind, int16_t nPropSmarts);
// The kind of an Insert entry.
int16_t InsertKindOf(int16_t Index);

// ---- Format ----
// The Format menu opened: Properties, Source, Character Formatting and the style templates.
void lc_mnuFormat_Click(frmChild& frm);
void lc_mnuObjectProperties_Click(frmChild& frm);
// Format > Source: the Source dialog for the selection.
void lc_mnuObjValDef_Click(frmChild& frm);
// Format > Character Formatting: the Source dialog at its format page (when it applies).
void lc_mnuObjFormat_Click(frmChild& frm);

// ---- Tools ----
// The Tools menu opened: Units and Grid enabled unless the label is locked, the current units ticked.
void lc_mnuTools_Click(frmChild& frm);
// Index 0 inches (5), 1 centimetres (7), 2 millimetres (6).
void lc_mnuUnits_Click(frmChild& frm, int16_t Index);
int16_t UnitsOfIndex(int16_t Index);
int16_t IndexOfUnits(int16_t nUnits);
void lc_mnuOptions_Click(frmChild& frm);
// Tools > Grid: the undo history emptied (not in the Plivant mode), the Grid Spacing dialog.
void lc_mnuGrid_Click(frmChild& frm);

// ---- Data ----
// The data-source wizard, the mappings, the record grid (View Data), Filter and Sort; the wizard,
// Filter and Sort are refused in the label-file editing mode.
void lc_mnuDataEDS_Click(frmChild& frm);
void lc_mnuDataMap_Click(frmChild& frm);
void lc_mnuDataView_Click(frmChild& frm);
// Data > Refresh QuickBooks Data: the data marked as not fully read, then View Data.
void lc_mnuDataRefreshQBData_Click(frmChild& frm);
void lc_mnuDataDefFilter_Click(frmChild& frm);
void lc_mnuDataDefSort_Click(frmChild& frm);

// ---- Window ----
// Tiled one above the other across the whole area.
void lc_WindowTileHorizontal(frmChild& frm);
// The minimised windows in a row along the bottom of the area.
void lc_WindowArrangeIcons(frmChild& frm);
void mdicom_MinimizeAll(frmChild& frm);
void mdicom_RestoreMinimized(frmChild& frm);
// Every open document window of every main window checks the given layout (frmChild::CheckLayout).
void mdicom_CheckLayoutAll(const classLayout& layout);

// ---- Edit: the selected barcode's drawing error ----
void lc_ShowErrorBC(frmChild& frm);

// ---- Debug ----
void lc_mnuDBG_Click(frmChild& frm);
void lc_mnuLogAllObjects_Click(frmChild& frm);
void lc_mnuInternalVersion_Click();
// Walk every object's property titles; nothing shows.
void lc_mnuDebug1_Click();
void lc_mnuBucketDebug1_Click();
void lc_mnuPrnDefaults_Click(frmChild& frm);

}
