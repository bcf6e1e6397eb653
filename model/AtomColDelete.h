#pragma once
// Deleting one object of an object list.

class classAtom;
class classAtomCol;

namespace AtomColDelete {
// Deletes that very object alone (selected alone, then deleted with a redraw), found by
// identity, not by its number, which wraps and may be reused; an object no longer in the list,
// or none, deletes nothing.
void DeleteAtom(classAtomCol& list, const classAtom* target);
}
