#pragma once
// Windows-1252 text bytes, from a fixed table. The five bytes that code page
// leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 controls of the
// same number, so every byte string survives Decode then Encode unchanged.
// A character with no byte becomes '?' (one per code point).

#include <QByteArray>
#include <QChar>
#include <QString>

namespace Codec1252 {

QString Decode(const QByteArray& bytes);
QString Decode(const char* data, qsizetype length);
QByteArray Encode(const QString& text);

// One byte to its character, and a character (BMP) to its byte.
QChar DecodeByte(unsigned char byte);
// False (and '?' in *byte) when the character has no byte.
bool EncodeChar(char16_t ch, unsigned char* byte);
// True when every character of the text has a byte.
bool CanEncode(const QString& text);

}  // namespace Codec1252
