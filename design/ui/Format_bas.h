#pragma once
// The Character Formatting command on the selected object of a label.

class classAtomCol;

namespace Format_bas {

// One selected text or barcode object whose value is a serial, a prompt or a data column.
bool fnbCanFormatSelected(const classAtomCol& list);
// Opens the Source dialog at its format page when the command applies; True when it opened.
bool fnbShowCharFormatting(const classAtomCol& list);

}
