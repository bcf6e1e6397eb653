#pragma once
// The characters a symbology accepts (or plain text, number 50), as the Insert Character
// dialog lists them: the encoder's display text and the character code, codes 0 to 255 in
// order. Codes 128 to 255 are Windows-1252 characters.

#include <QList>
#include <QString>
#include <cstdint>

namespace InsertSymbol {

struct Entry {
    QString sText;
    int16_t nCode = 0;
};
// Asks the encoder (BC_CharCheck) once per code.
QList<Entry> AcceptedCharacters(int16_t nSymbology);
// The character of a code for inserting into a text (Windows-1252 above 127).
QString CharacterOf(int16_t nCode);
// The frame caption: "Character Set" and the symbology's name.
QString CharacterSetCaption(int16_t nSymbology);

}
