#pragma once
// The object defaults file Default.lat: at most one style template per
// object kind, kept in the program-wide list clsAtomDef and stored as the
// table AtomTmplate. Every change rewrites the whole file atomically.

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

// The first template of a kind, or null.
std::shared_ptr<AtomRow> TemplateFor(int16_t nKind);

}
