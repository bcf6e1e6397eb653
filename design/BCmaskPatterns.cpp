#include "design/BCmaskPatterns.h"

#include "platform/Codec1252.h"
#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace BCmaskPatterns {

namespace {

// The file's lines, read in the Windows code page.
QStringList readLines(const QString& sFile)
{
    QFile f(sFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    const QList<QByteArray> raw = f.readAll().split('\n');
    for (QByteArray b : raw) {
        if (b.endsWith('\r'))
            b.chop(1);
        lines << Codec1252::Decode(b);
    }
    return lines;
}

// "**BEGIN 25" and "**BEGIN 25 UCC/EAN 128" open the section of 25; "**BEGIN 250" does not.
bool opensSection(const QString& sLine, int16_t nBcSym)
{
    const QString head = QStringLiteral("**BEGIN ") + QString::number(nBcSym);
    if (!sLine.startsWith(head))
        return false;
    return sLine.size() == head.size() || !sLine.at(head.size()).isDigit();
}

// Fields of fewer than two characters stay empty.
QString field(const QStringList& parts, int i)
{
    const QString s = i < parts.size() ? parts.at(i).trimmed() : QString();
    return s.size() >= 2 ? s : QString();
}

}

QString FilePath() { return Folders::ProgramFile(QStringLiteral("BCmaskPatterns.txt")); }

bool FileExists() { return QFileInfo(FilePath()).isFile(); }

bool HasSection(const QString& sFile, int16_t nBcSym)
{
    for (const QString& l : readLines(sFile))
        if (opensSection(l, nBcSym))
            return true;
    return false;
}

QList<Pattern> ReadSection(const QString& sFile, int16_t nBcSym)
{
    const QStringList lines = readLines(sFile);
    QList<Pattern> out;
    qsizetype i = 0;
    while (i < lines.size() && !opensSection(lines.at(i), nBcSym))
        ++i;
    if (i == lines.size())
        return out;
    for (++i; i < lines.size(); ++i) {
        const QString& raw = lines.at(i);
        if (raw.startsWith(QStringLiteral("**END")))
            break;
        QString l = raw;
        l.remove(u'\t');
        l = l.trimmed();
        if (l.isEmpty())
            continue;
        const QStringList parts = l.split(u'|');
        out << Pattern{field(parts, 0), field(parts, 1), field(parts, 2), field(parts, 3)};
    }
    return out;
}

}
