#pragma once
// The object defaults file Default.lat: at most one style template per
// object kind, kept in the program-wide list clsAtomDef and stored as the
// table AtomTmplate. Every change rewrites the whole file atomically.

#include "model/classAtom.h"
#include "model/classAtomCol.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace AtomDefaultsBas {

// The program-wide template list (empty until AtomDef_Setup).
classAtomCol& clsAtomDef();

// Creates the list and reads the file. Reads the file of the data folder
// unless a path was set (tests).
void AtomDef_Setup();
void AtomDef_Release();
QString AtomDef_FileName();
void SetFileNameForTests(const QString& path);

// 0 read, 9999 no file, else the error number (after a message).
int16_t AtomDef_OpenFile();
// Writes the whole list; false when the file could not be written (the
// old file then stays as it was and the failure was reported).
bool AtomDef_CreateFile();

// Removes every template, writes the file and tells the user.
bool AtomDef_RestoreAll();
// Removes the first template of a kind; true when one was removed.
bool AtomDef_RestoreType(int16_t nKind);

struct SavedTypes {
    bool any = false, text = false, barcode = false, rectangle = false, line = false, ellipse = false, picture = false;
};
SavedTypes AtomDef_GetSavedTypes();

// A new object takes the style of its kind's first template (font, pen,
// fill, fixed value, barcode, serial, date, list settings, placeholder and
// formats); it keeps its identity, geometry, name, value-source type and
// picture. Without a template it keeps its built-in defaults.
void AtomDef_ApplyTemplate(classAtom& newAtom);
// Every template of the kind becomes a full copy of the object; a kind
// without a template gets one appended.
void AtomDef_StoreTemplate(int16_t nKind, const classAtom& atom);
// Format > Object Style Template > Save Selected Object Style(s): the style
// of each kind that has exactly one selected object (circles not counted)
// becomes that kind's template, the file is written and the user told.
// True when templates were stored and written.
bool AtomDef_SaveSelected(const classAtomCol& list);

// The first template of a kind, or null.
classAtom* TemplateFor(int16_t nKind);

}
