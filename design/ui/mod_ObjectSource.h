#pragma once
// Opens the Source dialog for the selection or for one object, and tidies up after it.

#include <cstdint>
#include <functional>

class classAtom;
class classUndo;
class frmObjectSource;
class QWidget;

namespace mod_ObjectSource {

// One selected text, barcode or picture object: the dialog opens for it (0 is returned, also
// when the one object is of another kind and nothing opens). Otherwise the number of selected
// objects, and nothing opens. nInitialTab 1 the first page, 2 the Formatting page.
int16_t ShowObjectSourceDlgForSelection(int16_t nInitialTab);

void ShowObjectSourceDlg(int16_t nSFocus, classAtom* theObject, classUndo* theUndo, bool blnAppyBtnVisible,
                         int16_t intDefaultInitialTab);

// The dialog, made and loaded on first use; it stays loaded between showings.
frmObjectSource& Dialog();
// The window the dialog belongs to (the main window); null before start-up sets it.
void SetOwner(QWidget* owner);
// Start-up: the dialog belongs to owner, and object drawing learns while it is up.
void Install(QWidget* owner);
// True while the dialog is shown modally.
bool IsUp();
// Unloads the dialog (its position is saved).
void Unload();

}
