// Exported entry points of barform32: dispatch by symbology.
#include "barform/Encoder.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace barform;

namespace {

// The check flag reaches only the Code 39, Interleaved 2 of 5, Codabar and MSI encoders; for the
// other families it has no effect. Numbers without a case, such as SymPdf417, end as an unknown
// symbology even though accepts knows them.
Encoded encode(int32_t symbology, Data data, bool check)
{
    switch (symbology) {
    case SymCode39Ext:
        return encodeCode39(data, true, check);
    case SymCode39:
    case SymLogmars:
        return encodeCode39(data, false, check);
    case SymI2of5:
        return encodeI2of5(data, check);
    case SymItf14:
        return encodeItf14(data);
    case SymCodabar:
        return encodeCodabar(data, check);
    case SymMsi:
        return encodeMsi(data, check);
    case SymCode93:
        return encodeCode93(data);
    case SymPostnet:
        return encodePostnet(data);
    case SymCode128:
    case SymCode128A:
    case SymCode128B:
    case SymCode128C:
    case SymUccEan128:
        return encodeCode128(data, symbology);
    case SymUpcA:
    case SymUpcE:
    case SymEan8:
    case SymEan13:
    case SymIsbn:
        return encodeUpcEan(data, symbology);
    default:
        return failed(BC_ERR_UNKNOWN_SYMBOLOGY);
    }
}

// Takes the same symbology groups as encode, so a new encoder needs a case in both. Errors are
// negated statuses, which lets one return value carry either a character code or a failure.
int32_t checkCharacter(int32_t symbology, Data data)
{
    switch (symbology) {
    case SymCode39Ext:
        return checkCode39(data, true);
    case SymCode39:
    case SymLogmars:
        return checkCode39(data, false);
    case SymI2of5:
        return checkI2of5(data);
    case SymItf14:
        return checkItf14(data);
    case SymCodabar:
        return checkCodabar(data);
    case SymMsi:
        return checkMsi(data);
    case SymCode93:
        return checkCode93(data);
    case SymPostnet:
        return checkPostnet(data);
    case SymCode128:
    case SymCode128A:
    case SymCode128B:
    case SymCode128C:
    case SymUccEan128:
        return checkCode128(data, symbology);
    case SymUpcA:
    case SymUpcE:
    case SymEan8:
    case SymEan13:
    case SymIsbn:
        return checkUpcEan(data, symbology);
    default:
        return -BC_ERR_UNKNOWN_SYMBOLOGY;
    }
}

// The range test depends on SymCode128A to SymUccEan128 being consecutive (24..27) in the enum;
// SymCode128 is 11 and is tested by itself.
bool isCode128(int32_t symbology)
{
    return symbology == SymCode128 || (symbology >= SymCode128A && symbology <= SymUccEan128);
}

// The number the program gives plain text (Normal Text) in the character check.
constexpr int32_t kNormalText = 50;

// Judges one character in isolation, so length and position rules are left to the encoders: '5'
// passes for SymUpcE whatever its place in the data.
bool accepts(int32_t symbology, uint8_t c)
{
    if (c == 0)
        return false; // cannot cross a NUL-terminated interface
    switch (symbology) {
    case SymCode39Ext:
    case SymCode93:
        return c <= 127;
    case SymCode39:
    case SymLogmars:
        return acceptsCode39(c, false);
    case SymCodabar:
        return acceptsCodabar(c);
    case SymI2of5:
    case SymItf14:
    case SymMsi:
    case SymPostnet:
    case SymUpcA:
    case SymUpcE:
    case SymEan8:
    case SymEan13:
    case SymIsbn:
    case SymRss14:
    case SymRss14Truncated:
    case SymRss14Limited:
    case SymRss14Stacked:
    case SymRss14StackedOmni:
        return isDigit(c);
    case SymRss14Expanded:
        return acceptsCode128(c, SymUccEan128);
    case SymPdf417:
    case SymMicroPdf:
    case SymDataMatrix:
    case SymMaxiCode:
        return true;
    case kNormalText:
        // Plain text: tab, line breaks and every character Windows-1252 defines.
        return c == 9 || c == 10 || c == 13 || (c >= 32 && c != 127 && c != 0x81 && c != 0x8d && c != 0x8f &&
                                                c != 0x90 && c != 0x9d);
    // An unknown symbology number fails isCode128 and therefore accepts nothing.
    default:
        return isCode128(symbology) && acceptsCode128(c, symbology);
    }
}

// Names of the control characters 0-31 (ASCII).
constexpr const char *kControlNames[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// Expects a character that accepts has passed.
std::string displayText(int32_t symbology, uint8_t c)
{
    // The function codes must be tested before the general cases, because the same bytes are
    // ordinary characters elsewhere: 185 is shown as FNC1 here but as the single byte 185 for
    // SymMaxiCode. SymRss14Expanded has a name for FNC1 only.
    if (isCode128(symbology) || symbology == SymRss14Expanded) {
        if (c == 185)
            return "FNC1";
        if (c == 178 && isCode128(symbology))
            return "FNC2";
        if (c == 179 && isCode128(symbology))
            return "FNC3";
    }
    if (c < 32)
        return kControlNames[c];
    if (c == 32)
        return "Space";
    if (c == 127)
        return "DEL";
    // Positions that Windows-1252 leaves undefined, and the no-break space.
    if (c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d || c == 0xa0) {
        static const char kHex[] = "0123456789ABCDEF";
        // The high and low four bits each pick one hex digit, so 0x8D gives "0x8D".
        return std::string{'0', 'x', kHex[c >> 4], kHex[c & 15]};
    }
    return std::string(1, char(c));
}

// Copies text into a caller's buffer of size bytes (cut to fit, NUL-terminated).
void copyOut(const std::string &text, char *buf, int32_t size)
{
    // A missing or zero-sized buffer is skipped quietly, which lets the exported functions pass
    // their arguments on without testing them.
    if (!buf || size <= 0)
        return;
    // One byte is kept for the terminator: "Space" in a buffer of 4 becomes "Spa".
    const size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
}

// Returns a string literal for every input, so the pointer stays valid and is never null. BC_OK
// has no case and gets the default text.
const char *errorText(int32_t error)
{
    switch (error) {
    case 32500: return "ERROR: Incomplete number of UPC-A characters, must be 11, 13 (2 Digit supplement) or 16 (5 Digit supplement) digits.";
    case 32501: return "ERROR: Incomplete number of UPC-E characters, must be 6, 8 (2 Digit supplement) or 11 (5 Digit supplement) digits.";
    case 32502: return "ERROR: Incomplete number of EAN/JAN characters, must be 7, 9 (2 Digit supplement) or 12 (5 Digit supplement) digits.";
    case 32503: return "ERROR: Incomplete number of EAN/JAN characters, must be 12, 14 (2 Digit supplement) or 17 (5 Digit supplement) digits.";
    case 32504: return "ERROR: Incomplete number of PostNet characters, must be 5, 9 (Zip+4) or 11 (Zip+4+DP) digits.";
    case 32505: return "ERROR: Illegal character for this symbology.";
    case 32506: return "ERROR: Illegal character for this symbology.  Character must be in ASCII range 0...127.";
    case 32507: return "ERROR: Illegal character for this symbology.  All characters must be numeric.";
    case 32508: return "ERROR: Illegal character for this symbology.  First digit must be a '0'.";
    case 32509: return "ERROR: Missing a required placement of one or more zeros for UPC-E.";
    case 32510: return "ERROR: Too many characters for this symbology.";
    case 32511: return "ERROR: Unknown symbology type.";
    case 32512: return "ERROR: Returned string too long for given buffer.";
    case 32513: return "ERROR: Software Logic error, contact manufacturer.";
    case 32514: return "ERROR: Bar code value does not translate into a valid symbol for the current symbology.";
    default: return "ERROR: Unknown error.";
    }
}

// The view does not own the bytes; text must stay alive and unchanged while the view is in use.
Data asData(const char *text, size_t n) { return Data(reinterpret_cast<const uint8_t *>(text), n); }

} // namespace

BARFORM32_API int32_t BC_Encode(int32_t nSymbology, const char *pData, int32_t nCheck, uint8_t *pOut,
                                int32_t nOutSize, int32_t *pOutLen)
{
    // The length is cleared before anything can fail, so the caller reads 0 after every error.
    if (pOutLen)
        *pOutLen = 0;
    if (!pData || !pOut || !pOutLen || nOutSize < 0)
        return BC_ERR_LOGIC;
    // The data ends at the first NUL, so a zero byte cannot be encoded through this entry point.
    Encoded e = encode(nSymbology, asData(pData, std::strlen(pData)), nCheck != 0);
    if (e.status != BC_OK)
        return e.status;
    // The size is tested before copying, so a short buffer is left untouched rather than partly
    // filled. The output is counted bytes with no terminator, and an exact fit is accepted.
    if (e.bytes.size() > size_t(nOutSize))
        return BC_ERR_BUFFER_TOO_SMALL;
    std::memcpy(pOut, e.bytes.data(), e.bytes.size());
    *pOutLen = int32_t(e.bytes.size());
    return BC_OK;
}

BARFORM32_API int32_t BC_GetCheckDigit(int32_t nSymbology, char *pText, int32_t nBufSize)
{
    if (!pText || nBufSize <= 0)
        return -BC_ERR_LOGIC;
    // The search for the terminator is bounded by nBufSize, so an unterminated buffer is refused
    // without reading beyond its stated size.
    const void *nul = std::memchr(pText, 0, size_t(nBufSize));
    if (!nul)
        return -BC_ERR_LOGIC;
    const size_t len = size_t(static_cast<const char *>(nul) - pText);
    // The view points into pText itself, so the check character must be computed before the buffer
    // is changed below.
    const int32_t result = checkCharacter(nSymbology, asData(pText, len));
    if (nSymbology == SymMsi && result >= 0) {
        // The next call gives the second check digit over the data and this one.
        if (len + 2 > size_t(nBufSize))
            return -BC_ERR_BUFFER_TOO_SMALL;
        // The digit overwrites the old terminator, hence the room needed for len + 2 bytes. "1234"
        // returns '4' and becomes "12344"; a second call returns '8' and leaves "123448", the same
        // digits that encodeMsi appends when its check flag is set. When there is no room, the
        // text stays as it was.
        pText[len] = char(result);
        pText[len + 1] = '\0';
    }
    return result;
}

BARFORM32_API int32_t BC_CharCheck(int32_t nSymbology, int32_t nChar, int32_t /*nReserved*/, char *pBuf,
                                   int32_t nBufSize, int32_t *pLen)
{
    if (pLen)
        *pLen = 0;
    // The range must be tested before the cast to uint8_t, which would otherwise turn 321 into 65
    // and accept it as 'A'.
    if (nChar < 0 || nChar > 255 || !accepts(nSymbology, uint8_t(nChar))) {
        // A refused character leaves an empty string in the buffer, not the text of an earlier
        // call.
        copyOut({}, pBuf, nBufSize);
        return 0;
    }
    const std::string text = displayText(nSymbology, uint8_t(nChar));
    copyOut(text, pBuf, nBufSize);
    // Reports the length actually stored, without the terminator, so a cut text gives the shorter
    // count. With no usable buffer it stays 0, while the return value still says that the
    // character is accepted.
    if (pLen && pBuf && nBufSize > 0)
        *pLen = int32_t(std::min(text.size(), size_t(nBufSize - 1)));
    return 1;
}

// A fixed list in which unknown numbers give 0. SymCode39Ext is in it but SymCode39 and SymLogmars
// are not, and of the Code 128 group only SymCode128 and SymCode128A are.
BARFORM32_API int32_t BC_Sym_CR(int32_t nSymbology)
{
    switch (nSymbology) {
    case SymCode39Ext:
    case SymCode93:
    case SymCode128:
    case SymCode128A:
    case SymPdf417:
    case SymMaxiCode:
    case SymDataMatrix:
    case SymMicroPdf:
        return 1;
    default:
        return 0;
    }
}

BARFORM32_API int32_t BC_StrErr(int32_t nError, char *pBuf, int32_t nBufSize)
{
    const std::string text = errorText(nError);
    copyOut(text, pBuf, nBufSize);
    // Returns the full length even when the text was cut, unlike the length from BC_CharCheck. A
    // caller can pass a null buffer first and then allocate the result plus one byte.
    return int32_t(text.size());
}
