/*
 * Pure text rules for barcode values: the UCC check digit over a text's trailing digits, and the
 * fitting of MaxiCode sub-values to fixed lengths.
 */
#include "model/AtomValueRules.h"

#include "core/COMutils.h"

namespace AtomValueRules {

// Counts trailing digits, stopping at the first other character, and rounds down to a supported
// length: 14 to 16 digits give 13, 17 or more give 17, and 12 or fewer stay as they are.
int16_t UccDataLength(const QString& sText)
{
    int16_t n = 0;
    for (qsizetype i = sText.size() - 1; i >= 0; --i) {
        const QChar c = sText.at(i);
        if (c < u'0' || c > u'9')
            break;
        if (n < 17)
            ++n;
    }
    if (n >= 17)
        return 17;
    if (n >= 13)
        return 13;
    return n;
}

// For "12345" the sum is 15 + 4 + 9 + 2 + 3 = 33, so the result is "7". Without trailing digits it
// is "0".
QString UccCheckDigit(const QString& sText)
{
    const int16_t n = UccDataLength(sText);
    int sum = 0;
    for (int k = 0; k < n; ++k) {
        // k counts from the rightmost digit, which has weight 3.
        const int digit = sText.at(sText.size() - 1 - k).unicode() - u'0';
        sum += (k % 2 == 0) ? 3 * digit : digit;
    }
    const int r = sum % 10;
    return QString::number(r == 0 ? 0 : 10 - r);
}

// Returns false only for an unknown nProtonID. Invalid text still returns true, with nRetError set
// and sResult holding the unchanged input.
bool FitProtonValue(int16_t nProtonID, int16_t nMode, const QString& sValue, QString& sResult, int16_t& nRetError)
{
    nRetError = 0;
    sResult = sValue;
    switch (nProtonID) {
    case 1:
    case 2:
        if (!COMutils::IsAllDigits(sValue)) {
            nRetError = nProtonID == 1 ? kErrClassOfService : kErrCountryCode;
            return true;
        }
        // "7" becomes "007" and "1234" becomes "123".
        sResult = sValue.size() < 3 ? sValue.rightJustified(3, u'0') : sValue.left(3);
        return true;
    case 3:
        if (nMode == 2) {
            if (!COMutils::IsAllDigits(sValue)) {
                nRetError = kErrPostalCode;
                return true;
            }
            // Zeros go on the right here: "12345" becomes "123450000".
            sResult = sValue.size() < 9 ? sValue.leftJustified(9, u'0') : sValue.left(9);
        } else if (nMode == 3) {
            if (!COMutils::IsAlphaNumeric(sValue)) {
                nRetError = kErrPostalCode;
                return true;
            }
            sResult = sValue.size() < 6 ? sValue.leftJustified(6, u' ') : sValue.left(6);
        } else {
            sResult.clear();
        }
        return true;
    default:
        return false;
    }
}

}
