#pragma once
// The Devezor mask pattern file "BCmaskPatterns.txt" of the program folder (Windows-1252):
// sections "**BEGIN n" ... "**END" per symbology number, one pattern a line as
// AI|Description|Format|Mask.

#include <QList>
#include <QString>
#include <cstdint>

namespace BCmaskPatterns {

struct Pattern {
    QString sAI, sDescription, sFormat, sMask;
    bool operator==(const Pattern&) const = default;
};

// The file in the program folder.
QString FilePath();
bool FileExists();

// True when the file holds a section for the symbology. The number after "**BEGIN " must be
// the whole number: the section of 25 is not taken for 2.
bool HasSection(const QString& sFile, int16_t nBcSym);

// The patterns of the symbology's section, in file order; empty when the file or the
// section is missing or holds no pattern lines.
QList<Pattern> ReadSection(const QString& sFile, int16_t nBcSym);

}
