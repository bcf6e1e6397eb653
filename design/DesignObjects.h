#pragma once
// The design classes' program-wide objects (each document window makes its own mouse handler,
// designer, grid, zoom, palette and undo stack from the same factories).

#include "core/ProgramObjects.h"

namespace ProgramObjects {
// The object clipboard.
inline classClippy* Clippy() { return All().g_Clippy.get(); }
inline classToolBox* ToolBox() { return All().g_ToolBox.get(); }
// The stand-alone undo stack: its depth is the program-wide setting new documents copy.
inline classUndo* UndoStackStag() { return All().g_UndoStackStag.get(); }
}
