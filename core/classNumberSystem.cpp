/*
 * Converts whole numbers to strings of a character set and back. Both directions treat the strings
 * of one length as a block that follows all shorter ones: an offset from powers of m_dBase skips
 * those, and the remainder is an ordinary positional number. SetCharacterSet keeps m_dBase equal
 * to the set's length, which both rely on.
 */
#include "core/classNumberSystem.h"

#include <cmath>

QString classNumberSystem::CharSetForCode(int32_t nCharSet)
{
    switch (nCharSet) {
    case 1: return CharSet_AlphaLowerCase();
    case 2: return CharSet_AlphaUpperThenLowerCase();
    case 3: return CharSet_AlphaLowerThenUpperCase();
    default: return CharSet_AlphaUpperCase();
    }
}

void classNumberSystem::SetCharacterSet(const QString& s)
{
    m_sCharacterSet = s;
    m_dBase = s.size();
}

QString classNumberSystem::GetNumberSystemStrGivenDecimalValue(double value) const
{
    if (m_dBase < 1 || !std::isfinite(value) || value < 0)
        return {};
    double sum = 0;
    double offset = 0;
    int length = 0;
    // Finds the block holding the value. For 27 in base 26, the sum 26 is too small and 702 is
    // enough, so the length is 2, the offset 26 and the rest 1, written AB.
    for (int i = 1; i <= kMaxLength; ++i) {
        const double before = sum;
        sum += std::pow(m_dBase, i);
        if (sum > value) {
            length = i;
            offset = before;
            break;
        }
    }
    if (length == 0)
        return {};
    double rest = value - offset;
    QString out;
    out.reserve(length);
    for (int i = length - 1; i >= 0; --i) {
        const double weight = std::pow(m_dBase, i);
        const double d = std::floor(rest / weight);
        if (d < 0 || d >= m_dBase)
            return {};
        out += m_sCharacterSet.at(static_cast<qsizetype>(d));
        rest -= d * weight;
    }
    return out;
}

double classNumberSystem::GetDecimalValueGivenNumberSystemStr(const QString& text) const
{
    const qsizetype n = text.size();
    double offset = 0;
    // For AB the offset is 26 and the digits add 0 * 26 + 1, which gives 27 again.
    for (qsizetype i = 1; i < n; ++i)
        offset += std::pow(m_dBase, static_cast<double>(i));
    double sum = 0;
    double weight = 1;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const qsizetype digit = m_sCharacterSet.indexOf(text.at(i), 0, Qt::CaseSensitive);
        if (digit < 0)
            return -1;
        sum += static_cast<double>(digit) * weight;
        weight *= m_dBase;
    }
    return offset + sum;
}
