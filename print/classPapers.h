#pragma once
// The paper sizes and paper sources (bins) one printer offers, each kept in
// the driver's order under the key of its number written as decimal text, so
// one number is held once. Positions count from 1. An unknown position or
// key gives the first record (traced); an empty list raises VbError 5. Adding
// a number already held raises VbError 457.

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

struct classPaper {
    QString sPaperName;   // at most 64 characters
    float fPaperWid = 0;  // inches
    float fPaperHt = 0;
    int16_t nPaperNum = 0;   // Windows paper code; 256 the user-defined size
};

struct classPaperBin {
    QString sBinName;     // at most 24 characters
    int16_t nBinNum = 0;  // Windows paper-source code
};

namespace PaperLists {
// The longest side of a user-defined paper, in inches (what a printer's settings block holds
// in tenths of a millimetre).
inline constexpr double kMaxUserSide = 129.0;
// Why the user-defined paper typed as sWidth by sHeight (inches, in the user's number format)
// cannot be used, or empty when it can: each side must be a number greater than zero and no
// greater than kMaxUserSide. nBadSide: 1 the width, 2 the height, 0 when both are usable.
QString UserSizeError(const QString& sWidth, const QString& sHeight, int& nBadSide);
// A length typed in the user's number format, as UserSizeError reads it (0 when not a number).
double ReadLength(const QString& sText);

// The records of one keyed list; T has a number member read through Number().
template <class T>
class Keyed {
public:
    int16_t Count() const { return int16_t(m_items.size()); }
    // vKey: a position from 1 (a number) or a key (text).
    void Remove(const QVariant& vKey);
    T& item(const QVariant& vKey);
    const QList<T>& Items() const { return m_items; }

protected:
    explicit Keyed(const char* traceName) : m_traceName(traceName) {}
    T& add(const T& rec, int16_t number);
    int find(const QVariant& vKey) const;

private:
    QList<T> m_items;
    const char* m_traceName;
};
}

class classPapers : public PaperLists::Keyed<classPaper> {
public:
    classPapers() : Keyed("classPapers::") {}
    classPaper& Add(const QString& sPaperName, float fPaperWid, float fPaperHt, int16_t nPaperNum);
    // A diagnostic hook; writes nothing.
    void DumpPapers() const {}
};

class classPaperBins : public PaperLists::Keyed<classPaperBin> {
public:
    classPaperBins() : Keyed("classPaperBins::") {}
    classPaperBin& Add(const QString& sBinName, int16_t nBinNum);
};
