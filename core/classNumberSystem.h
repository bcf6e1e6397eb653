#pragma once
// Whole numbers written as strings of a character set and read back. Strings
// are numbered by length first, then in the set's order: with the upper-case
// alphabet 0 is A, 25 Z, 26 AA, 701 ZZ, 702 AAA; up to 10 characters.

#include <QString>

class classNumberSystem {
public:
    static QString CharSet_HexUpperCase() { return QStringLiteral("0123456789ABCDEF"); }
    static QString CharSet_HexLowerCase() { return QStringLiteral("0123456789abcdef"); }
    static QString CharSet_AlphaUpperCase() { return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }
    static QString CharSet_AlphaLowerCase() { return QStringLiteral("abcdefghijklmnopqrstuvwxyz"); }
    static QString CharSet_AlphaUpperThenLowerCase() { return CharSet_AlphaUpperCase() + CharSet_AlphaLowerCase(); }
    static QString CharSet_AlphaLowerThenUpperCase() { return CharSet_AlphaLowerCase() + CharSet_AlphaUpperCase(); }

    // The set of an object's alphabetic character-set code: 0 upper case,
    // 1 lower case, 2 upper then lower, 3 lower then upper; others upper case.
    static QString CharSetForCode(int32_t nCharSet);

    const QString& CharacterSet() const { return m_sCharacterSet; }
    void SetCharacterSet(const QString& s);

    // The string for a number; empty when there is none (negative, too large).
    QString GetNumberSystemStrGivenDecimalValue(double value) const;
    // The number for a string; the empty text is 0; -1 when a character is
    // not in the set.
    double GetDecimalValueGivenNumberSystemStr(const QString& text) const;

private:
    static constexpr int kMaxLength = 10;
    QString m_sCharacterSet = CharSet_AlphaUpperCase();
    double m_dBase = 26;
};
