#pragma once
// Substring groups as the Source dialog makes and changes them: Convert (a plain text or
// barcode object becomes a group of two), Add (one more member) and Delete (one member less;
// a group left with one member is dissolved). Questions go through the dialog service.
//
// Members are named after the group and their position ("Text1.000", "Text1.001"). Objects
// bound to a member follow it when Add renumbers it, and follow the last member back to the
// group's name when Delete dissolves the group.

class classAtom;
class classAtomCol;

namespace ObjectSourceSubstrings {

// Convert after the user's Yes: the object becomes the parent (N.000) and a copy of it the
// first substring (N.001, fixed value "Sample 123"). Returns the new substring, or null when
// the object is already a member (logic error reported) or the user said No.
classAtom* ChangeAtomIntoSubStrings(classAtomCol& doc, classAtom& cur);

// Add: after the parent, the user chooses after (Yes), before (No) or nothing (Cancel);
// after member k the new member takes k + 1. Returns the new member, or null.
classAtom* Add_One(classAtomCol& doc, classAtom& cur);

// Delete after the user's Yes. Returns the object that becomes current (the first remaining
// member in list order, or the object that left the group), or null when nothing changed.
classAtom* Delete_One(classAtomCol& doc, classAtom& cur);

}
