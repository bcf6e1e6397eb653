// UPC-A, UPC-E, EAN-8, EAN-13 (and ISBN as EAN-13) with the two- and five-digit
// add-ons: ISO/IEC 15420, GS1 General Specifications 5.2.
#include "barform/Encoder.h"

namespace barform {

namespace {

// Item bytes of the UPC/EAN drawing alphabet.
constexpr uint8_t kGuard = 42;
constexpr uint8_t kCentre = 124;
constexpr uint8_t kUpcEEnd = 94;
constexpr uint8_t kAddOnGuard = 61;
constexpr uint8_t kAddOnDelineator = 64;
constexpr uint8_t kBlank = 95;

uint8_t leftText(int d) { return uint8_t(d == 9 ? 43 : 33 + d); }
uint8_t rightText(int d) { return uint8_t(d == 9 ? 96 : 85 + d); }
uint8_t setA(int d) { return uint8_t(48 + d); }
uint8_t setB(int d) { return uint8_t(97 + d); }
uint8_t setC(int d) { return uint8_t(65 + d); }
uint8_t setALong(int d)
{
    static const uint8_t kBytes[10] = {117, 118, 119, 120, 121, 122, 123, 125, 60, 62};
    return kBytes[d];
}
uint8_t setCLong(int d) { return uint8_t(75 + d); }
uint8_t addOnA(int d) { return uint8_t(107 + d); }
uint8_t addOnB(int d) { return uint8_t(161 + d); }

// Parity of the left half of EAN-13 by its first digit ('A' odd, 'B' even),
// ISO/IEC 15420 table 3.
constexpr const char *kEan13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                         "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Parity of UPC-E (number system 0) by its check digit, ISO/IEC 15420 table 5.
constexpr const char *kUpcEParity[10] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                        "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
// Parity of the two-digit add-on by its value modulo 4, and of the five-digit add-on
// by its check value (ISO/IEC 15420 annex, GS1 General Specifications 5.2.2.6).
constexpr const char *kAddOn2Parity[4] = {"AA", "AB", "BA", "BB"};
constexpr const char *kAddOn5Parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                          "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

int digit(Data d, size_t i) { return d[i] - '0'; }

// The main symbol's digits, the add-on's digits, or a status.
struct Parts {
    Bytes main;  // data digits without the check digit
    Bytes addOn; // 0, 2 or 5 digits
};

int32_t split(Data data, size_t mainLen, int32_t lengthError, Parts &parts)
{
    if (int32_t st = checkDigits(data))
        return st;
    if (data.size() > mainLen + 5)
        return BC_ERR_TOO_MANY;
    if (data.size() != mainLen && data.size() != mainLen + 2 && data.size() != mainLen + 5)
        return lengthError;
    parts.main = Bytes(data.substr(0, mainLen));
    parts.addOn = Bytes(data.substr(mainLen));
    return BC_OK;
}

// UPC-E body (six digits, number system 0) expanded to the eleven digits of its UPC-A
// (GS1 General Specifications 5.2.2.4.2); 32509 when the body is not the
// zero-suppressed form that the rules give for that UPC-A.
int32_t expandUpcE(Data body, Bytes &upcA)
{
    const auto d = [&](int i) { return body[size_t(i - 1)]; };
    const uint8_t last = d(6);
    upcA = Bytes(1, '0');
    if (last <= '2') {
        upcA += Bytes{d(1), d(2), last, '0', '0', '0', '0', d(3), d(4), d(5)};
    } else if (last == '3') {
        if (d(3) <= '2')
            return BC_ERR_UPCE_ZEROS;
        upcA += Bytes{d(1), d(2), d(3), '0', '0', '0', '0', '0', d(4), d(5)};
    } else if (last == '4') {
        if (d(4) == '0')
            return BC_ERR_UPCE_ZEROS;
        upcA += Bytes{d(1), d(2), d(3), d(4), '0', '0', '0', '0', '0', d(5)};
    } else {
        if (d(5) == '0')
            return BC_ERR_UPCE_ZEROS;
        upcA += Bytes{d(1), d(2), d(3), d(4), d(5), '0', '0', '0', '0', last};
    }
    return BC_OK;
}

int32_t splitUpcE(Data data, Parts &parts, Bytes &upcA)
{
    if (int32_t st = checkDigits(data))
        return st;
    // Six body digits with number system 0 implied, or seven with it written first.
    size_t skip = 0;
    if (data.size() == 7 || data.size() == 9 || data.size() == 12) {
        if (data[0] != '0')
            return BC_ERR_FIRST_NOT_ZERO;
        skip = 1;
    }
    if (int32_t st = split(data.substr(skip), 6, BC_ERR_UPCE_LENGTH, parts))
        return st;
    return expandUpcE(parts.main, upcA);
}

int32_t parse(Data data, int32_t symbology, Parts &parts, int &check)
{
    int32_t st = BC_OK;
    switch (symbology) {
    case SymUpcA:
        st = split(data, 11, BC_ERR_UPCA_LENGTH, parts);
        break;
    case SymEan8:
        st = split(data, 7, BC_ERR_EAN8_LENGTH, parts);
        break;
    case SymEan13:
    case SymIsbn:
        st = split(data, 12, BC_ERR_EAN13_LENGTH, parts);
        break;
    case SymUpcE: {
        Bytes upcA;
        st = splitUpcE(data, parts, upcA);
        if (st == BC_OK)
            check = gs1CheckDigit(upcA);
        return st;
    }
    default:
        return BC_ERR_UNKNOWN_SYMBOLOGY;
    }
    if (st == BC_OK)
        check = gs1CheckDigit(parts.main);
    return st;
}

void appendAddOn(const Bytes &addOn, Bytes &out)
{
    if (addOn.empty())
        return;
    const char *parity;
    if (addOn.size() == 2) {
        parity = kAddOn2Parity[(digit(addOn, 0) * 10 + digit(addOn, 1)) % 4];
    } else {
        const int sum = 3 * (digit(addOn, 0) + digit(addOn, 2) + digit(addOn, 4))
                        + 9 * (digit(addOn, 1) + digit(addOn, 3));
        parity = kAddOn5Parity[sum % 10];
    }
    out += kAddOnGuard;
    for (size_t i = 0; i < addOn.size(); ++i) {
        if (i)
            out += kAddOnDelineator;
        out += parity[i] == 'A' ? addOnA(digit(addOn, i)) : addOnB(digit(addOn, i));
    }
    out += kBlank; // the add-on's right quiet zone
}

} // namespace

Encoded encodeUpcEan(Data data, int32_t symbology)
{
    Parts parts;
    int check = 0;
    if (int32_t st = parse(data, symbology, parts, check))
        return failed(st);
    const Bytes &m = parts.main;
    Bytes out;
    switch (symbology) {
    case SymUpcA: {
        const int ns = digit(m, 0);
        out += leftText(ns);
        out += kGuard;
        out += setALong(ns);
        for (size_t i = 1; i <= 5; ++i)
            out += setA(digit(m, i));
        out += kCentre;
        for (size_t i = 6; i <= 10; ++i)
            out += setC(digit(m, i));
        out += setCLong(check);
        out += kGuard;
        out += rightText(check);
        break;
    }
    case SymUpcE: {
        const char *parity = kUpcEParity[check];
        out += leftText(0);
        out += kGuard;
        for (size_t i = 0; i < 6; ++i)
            out += parity[i] == 'A' ? setA(digit(m, i)) : setB(digit(m, i));
        out += kUpcEEnd;
        out += rightText(check);
        break;
    }
    case SymEan8:
        out += kBlank;
        out += kGuard;
        for (size_t i = 0; i < 4; ++i)
            out += setA(digit(m, i));
        out += kCentre;
        for (size_t i = 4; i < 7; ++i)
            out += setC(digit(m, i));
        out += setC(check);
        out += kGuard;
        out += kBlank;
        break;
    default: { // EAN-13, ISBN
        const char *parity = kEan13Parity[digit(m, 0)];
        out += leftText(digit(m, 0));
        out += kGuard;
        for (size_t i = 1; i <= 6; ++i)
            out += parity[i - 1] == 'A' ? setA(digit(m, i)) : setB(digit(m, i));
        out += kCentre;
        for (size_t i = 7; i <= 11; ++i)
            out += setC(digit(m, i));
        out += setC(check);
        out += kGuard;
        out += kBlank;
        break;
    }
    }
    appendAddOn(parts.addOn, out);
    return Encoded{BC_OK, std::move(out)};
}

int32_t checkUpcEan(Data data, int32_t symbology)
{
    Parts parts;
    int check = 0;
    if (int32_t st = parse(data, symbology, parts, check))
        return -st;
    return '0' + check;
}

} // namespace barform
