#pragma once
// Small value rules of label objects that need no object: the UCC/EAN check
// digit, and the fitting of MaxiCode carrier fields (class of service,
// country code, postal code).

#include <QString>
#include <cstdint>

namespace AtomValueRules {

// Field errors of the MaxiCode carrier fields.
inline constexpr int16_t kProtonNotFound = 1;
inline constexpr int16_t kErrClassOfService = 30028;
inline constexpr int16_t kErrCountryCode = 30029;
inline constexpr int16_t kErrPostalCode = 30030;

// The number of trailing digits the UCC check digit covers: the trailing
// digit count, 13 to 16 taken as 13, 17 and more as 17.
int16_t UccDataLength(const QString& sText);
// The modulo-10 UCC/EAN check digit over those digits ("0" without any).
QString UccCheckDigit(const QString& sText);

// A carrier field's value checked and fitted. nProtonID 1 class of service,
// 2 country code, 3 postal code (nMode the MaxiCode mode). nRetError gets 0,
// or the field's error number, in which case the value comes back unchanged.
// Returns false for an unknown field (the value comes back unfitted).
bool FitProtonValue(int16_t nProtonID, int16_t nMode, const QString& sValue, QString& sResult, int16_t& nRetError);

}
