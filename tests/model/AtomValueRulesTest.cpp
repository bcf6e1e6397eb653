/*
 * Two table-driven tests call plain functions on strings, with no document or fixture behind them.
 * The first fixes how many trailing digits of a value count towards its check digit and what that
 * digit is. The second fixes how a class of service, country code or postal code is padded, cut or
 * refused. Each row is traced, so a failure names its input.
 */
#include "model/AtomValueRules.h"

#include <gtest/gtest.h>

using namespace AtomValueRules;

TEST(AtomValueRules, UccCheckDigit)
{
    struct Row {
        const char* text;
        int length;
        const char* digit;
    };
    // Weights run 3, 1, 3 from the right: 12345 gives 15 + 4 + 9 + 2 + 3 = 33, and 7 more reach
    // 40.
    const Row rows[] = {
        {"", 0, "0"},
        {"ABC", 0, "0"},
        {"12345", 5, "7"},
        {"\xC2\xB9" "12345", 5, "7"},                    // behind the function-one character
        // Published GS1 examples: EAN-13 5901234123457, UPC-A 036000291452,
        // EAN-8 96385074, SSCC 006141411234567890.
        {"590123412345", 12, "7"},
        {"03600029145", 11, "2"},
        {"9638507", 7, "4"},
        {"00614141123456789", 17, "0"},
        {"A00614141123456789", 17, "0"},
        {"12345678901234", 13, "4"},                     // 14 digits: the last 13 count
        {"1234567890123456", 13, "0"},                   // 16 digits: the last 13 count
        {"x12345678901234567890", 17, "0"},              // 20 digits: the last 17 count
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const QString s = QString::fromUtf8(r.text);
        EXPECT_EQ(UccDataLength(s), r.length);
        EXPECT_EQ(UccCheckDigit(s), QString::fromUtf8(r.digit));
    }
}

TEST(AtomValueRules, ProtonFitting)
{
    struct Row {
        int proton;
        int mode;
        const char* value;
        const char* result;
        int error;
    };
    // A refused value comes back unchanged beside its error; modes 4 and 5 empty the postal code
    // without checking it.
    const Row rows[] = {
        {1, 0, "3", "003", 0},
        {1, 0, "12", "012", 0},
        {1, 0, "123", "123", 0},
        {1, 0, "1234", "123", 0},
        {1, 0, "12a", "12a", kErrClassOfService},
        {1, 0, "", "", kErrClassOfService},
        {2, 0, "840", "840", 0},
        {2, 0, "", "", kErrCountryCode},
        {2, 0, "8 4", "8 4", kErrCountryCode},
        {3, 2, "12345", "123450000", 0},
        {3, 2, "123456789", "123456789", 0},
        {3, 2, "1234567890", "123456789", 0},
        {3, 2, "1234A", "1234A", kErrPostalCode},
        {3, 3, "12345", "12345 ", 0},
        {3, 3, "AB12cd", "AB12cd", 0},
        {3, 3, "AB12cd9", "AB12cd", 0},
        {3, 3, "AB-12", "AB-12", kErrPostalCode},
        {3, 3, "", "", kErrPostalCode},
        {3, 4, "12345", "", 0},
        {3, 5, "AB-12", "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.proton) + " " + std::to_string(r.mode) + " " + r.value);
        QString s;
        // No row expects -7, so a pass also proves that the error was written, 0 included.
        int16_t err = -7;
        EXPECT_TRUE(FitProtonValue(int16_t(r.proton), int16_t(r.mode), QString::fromUtf8(r.value), s, err));
        EXPECT_EQ(s, QString::fromUtf8(r.result));
        EXPECT_EQ(err, r.error);
    }
    QString s;
    int16_t err = -7;
    // An unknown number returns false, yet still hands the text back and sets the error to 0.
    EXPECT_FALSE(FitProtonValue(4, 0, "12", s, err));
    EXPECT_EQ(s, "12");
    EXPECT_EQ(err, 0);
}
