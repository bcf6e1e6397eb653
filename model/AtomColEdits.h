#pragma once
// What the editing operations of an object list ask before and after they change objects: the
// label lock, the status bar's size panel, and the data preview after a deletion or a new column.

#include <functional>

class classAtom;
class classAtomCol;

namespace AtomColEdits {
// True while the list is the current document's and its label is locked (outside the Plivant
// mode, where the lock only changes the tools): every change of its objects is refused.
bool EditsLocked(const classAtomCol& list);
// The status bar's size panel: the object's width and height in the document's units.
void ShowSizeOf(const classAtom& atom);
// Asked after a deletion: the current document's data preview hides itself when no object takes
// external data any more (the program's windows answer; nothing without them).
void CheckDataPreview();
// The current document's data preview refills its objects' values from the record it shows.
void RefillDataPreview();
}
