/*
 * Turns encoder output into strings of modules, in general 1 for bar and 0 for space, that tests
 * can compare with the bars zint draws. encode calls BC_Encode and watches the memory behind the
 * buffer. modulesOf then rebuilds the bars from pattern tables of its own and gives nullopt for a
 * byte or symbology it has no pattern for. zintRows runs zint as a separate process, and
 * zintModules and trimSpaces bring its dump into the same form. No state is kept between calls.
 */
#include "ModuleReference.h"

#include "barform/barform32.h"

#include <QProcess>
#include <QStringList>

#include <cstring>

namespace barformtest {

namespace {

// Appends elements given as width digits, bar first when bar is true.
void widths(std::string &out, const char *digits, bool bar = true)
{
    // The colour flips after each digit, so 212222 from a bar gives 11 0 11 00 11 00. It is not
    // carried over to the next call.
    for (const char *p = digits; *p; ++p, bar = !bar)
        out.append(size_t(*p - '0'), bar ? '1' : '0');
}

// Appends elements given as wide (1) / narrow (0) flags, bar first.
void flags(std::string &out, const char *bits, int wide)
{
    // Starting on a bar is right only if the string so far ends in a space, so callers whose
    // patterns end on a bar, such as Code 39, add a gap first.
    bool bar = true;
    for (const char *p = bits; *p; ++p, bar = !bar)
        out.append(*p == '1' ? size_t(wide) : 1u, bar ? '1' : '0');
}

// ISO/IEC 16388 table 1: characters "0-9A-Z-. $/+%" then "*"; nine elements, 1 wide.
const char *const kCode39[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000",
    "000100101", "100100100", "001100100", "100001001", "001001001", "101001000", "000011001",
    "100011000", "001011000", "000001101", "100001100", "001001100", "000011100", "100000011",
    "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
    "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000",
    "011010000", "010000101", "110000100", "011000100", "010101000", "010100010", "010001010",
    "000101010", "010010100"};
// The place in this string is the index into kCode39, so the two must keep the same order; the
// asterisk is last, at 43.
const char kCode39Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";

// Byte -> Code 39 characters, the drawing family's translation table.
std::string code39Chars(uint8_t b)
{
    auto two = [](char a, char c) { return std::string{a, c}; };
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || b == '-' || b == '.')
        return std::string(1, char(b));
    if (b == 95) return " ";
    if (b == 42 || b == 96 || b == 126) return "*";
    if (b >= 176 && b <= 179) return std::string(1, "+/$%"[b - 176]);
    // From here on a byte gives two characters, the Full ASCII pairs: 33 becomes /A and 41 becomes
    // /I.
    if (b >= 33 && b <= 41) return two('/', char('A' + b - 33));
    if (b == 43 || b == 44) return two('/', char('K' + b - 43));
    if (b == 47) return "/O";
    if (b == 58) return "/Z";
    if (b >= 59 && b <= 63) return two('%', char('F' + b - 59));
    if (b == 64) return "%V";
    if (b >= 91 && b <= 94) return two('%', char('K' + b - 91));
    if (b >= 97 && b <= 122) return two('+', char('A' + b - 97));
    if (b >= 123 && b <= 125) return two('%', char('P' + b - 123));
    // Control characters 2 to 12 and 17 to 28 have 128 added, so 130 is $B. The others, 1, 13 to
    // 16 and 29 to 31, sit at 168 to 175 instead.
    if (b >= 130 && b <= 140) return two('$', char('B' + b - 130));
    if (b >= 145 && b <= 154) return two('$', char('Q' + b - 145));
    if (b == 155 || b == 156) return two('%', char('A' + b - 155));
    if (b >= 161 && b <= 163) return two('%', "OWS"[b - 161]);
    if (b == 165) return "/J";
    if (b == 166 || b == 167) return two('%', char('T' + b - 166));
    if (b == 168) return "$A";
    if (b >= 169 && b <= 172) return two('$', char('M' + b - 169));
    if (b >= 173 && b <= 175) return two('%', char('C' + b - 173));
    return {};
}

// AIM USS-Codabar: "0-9-$:/.+ABCD", seven elements, 1 wide.
const char *const kCodabar[20] = {"0000011", "0000110", "0001001", "1100000", "0010010",
                                  "1000010", "0100001", "0100100", "0110000", "1001000",
                                  "0001100", "0011000", "1000101", "1010001", "1010100",
                                  "0010101", "0011010", "0101001", "0001011", "0001110"};
const char kCodabarChars[] = "0123456789-$:/.+ABCD";

// AIM USS-93: values 0-46 then start/stop, element widths.
const char *const kCode93[48] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211",
    "141111", "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212",
    "112311", "122112", "132111", "111123", "111222", "111321", "121122", "131121", "212112",
    "212211", "211122", "211221", "221121", "222111", "112122", "112221", "122121", "123111",
    "121131", "311112", "311211", "321111", "112131", "113121", "211131", "121221", "312111",
    "311121", "122211", "111141"};
const char kCode93Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Full-ASCII representation in Code 93 values (AIM USS-93 table).
std::vector<int> code93Values(uint8_t a)
{
    auto v = [](char c) { return int(std::strchr(kCode93Chars, c) - kCode93Chars); };
    // strchr also finds the terminator, so without the test for 0 a NUL would pass as value 43; it
    // needs the pair 44 and U.
    if (a < 128 && a && std::strchr(kCode93Chars, char(a)))
        return {v(char(a))};
    if (a == 0) return {44, v('U')};
    if (a <= 26) return {43, v(char('A' + a - 1))};
    if (a <= 31) return {44, v(char('A' + a - 27))};
    if (a <= 58) return {45, v(char('A' + a - 33))};
    if (a <= 63) return {44, v(char('F' + a - 59))};
    if (a == 64) return {44, v('V')};
    if (a >= 91 && a <= 95) return {44, v(char('K' + a - 91))};
    if (a == 96) return {44, v('W')};
    if (a >= 97 && a <= 122) return {46, v(char('A' + a - 97))};
    return {44, v(char('P' + a - 123))};
}

// ISO/IEC 15417 table 1: values 0-105, then the stop with its final bar.
const char *const kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

int code128Value(uint8_t b)
{
    // Different bytes can share a value because their bars are the same: 68 as a digit pair and
    // 163 as a character both give 35.
    if (b >= 33 && b <= 125) return b - 33;
    if ((b >= 130 && b <= 140) || (b >= 145 && b <= 156)) return b - 127;
    if (b >= 161 && b <= 234) return b - 128;
    if (b >= 236 && b <= 242) return b - 143;
    if (b >= 243 && b <= 245) return b - 243;
    if (b >= 246 && b <= 249) return b - 232;
    if (b >= 250 && b <= 252) return b - 220;
    return -1;
}

// ISO/IEC 16390: digit patterns of five elements, 1 wide.
const char *const kI25[10] = {"00110", "10001", "01001", "11000", "00101",
                              "10100", "01100", "00011", "10010", "01010"};

// ISO/IEC 15420: number set A (odd parity), seven modules starting with a space.
const char *const kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};

std::string upcDigit(char set, int d)
{
    // Set C inverts set A, and set B is set C read backwards: 0 is 0001101 in A, 1110010 in C and
    // 0100111 in B.
    std::string a = kSetA[d];
    std::string c;
    for (char m : a)
        c += m == '1' ? '0' : '1';
    if (set == 'A') return a;
    if (set == 'C') return c;
    return std::string(c.rbegin(), c.rend()); // set B
}

std::optional<std::string> upcEanItem(uint8_t b)
{
    auto in = [b](int lo, int hi) { return b >= lo && b <= hi; };
    if (in(48, 57)) return upcDigit('A', b - 48);
    if (in(97, 106)) return upcDigit('B', b - 97);
    if (in(65, 74)) return upcDigit('C', b - 65);
    if (in(117, 123)) return upcDigit('A', b - 117);
    if (b == 125) return upcDigit('A', 7);
    if (b == 60) return upcDigit('A', 8);
    if (b == 62) return upcDigit('A', 9);
    if (in(75, 84)) return upcDigit('C', b - 75);
    // Bytes 107 to 116 and 161 to 170 are the add-on digits in sets A and B; the add-on 12 comes
    // as 108 and 109, both set A.
    if (in(107, 116)) return upcDigit('A', b - 107);
    if (in(161, 170)) return upcDigit('B', b - 161);
    // Blanks of nine modules. At the outer edges trimSpaces can drop them, but between a symbol
    // and its add-on they stay.
    if (in(33, 41) || b == 43 || in(85, 93) || b == 96 || in(171, 180) || b == 95)
        return std::string(9, '0');
    if (b == 42 || b == 126) return std::string("101");
    if (b == 124) return std::string("01010");
    if (b == 94) return std::string("010101");
    if (b == 61) return std::string("1011");
    if (b == 64) return std::string("01");
    return std::nullopt;
}

// USPS POSTNET: 1 tall, 0 short.
const char *const kPostnet[10] = {"11000", "00011", "00101", "00110", "01001",
                                  "01010", "01100", "10001", "10010", "10100"};

} // namespace

// wide is the width of a wide element for Code 39, Codabar, Interleaved 2 of 5 and MSI, whose
// elements are either wide or narrow. The other symbologies have fixed widths and ignore it. One
// unknown byte gives nullopt for the whole symbol.
std::optional<std::string> modulesOf(int32_t symbology, const std::vector<uint8_t> &bytes, int wide)
{
    std::string out;
    switch (symbology) {
    case 1: case 12: case 16:
        for (uint8_t b : bytes) {
            const std::string chars = code39Chars(b);
            if (chars.empty())
                return std::nullopt;
            for (char c : chars) {
                // The nine elements start and end with a bar, so without this narrow space the
                // bars of two neighbours would run into one.
                if (!out.empty())
                    out += '0'; // inter-character gap
                flags(out, kCode39[std::strchr(kCode39Chars, c) - kCode39Chars], wide);
            }
        }
        return out;
    case 3:
        for (uint8_t b : bytes) {
            const uint8_t u = (b >= 'a' && b <= 'd') ? uint8_t(b - 32) : b;
            // 0 is kept from strchr, which would find the terminator and give index 20, past the
            // end of kCodabar.
            const char *p = u ? std::strchr(kCodabarChars, char(u)) : nullptr;
            if (!p)
                return std::nullopt;
            if (!out.empty())
                out += '0';
            flags(out, kCodabar[p - kCodabarChars], wide);
        }
        return out;
    case 5:
        for (uint8_t b : bytes) {
            // Characters have six elements and end in a space, so no gap is needed; the stop has a
            // seventh element, its last bar. Data bytes are ASCII plus 48 up to 32 and plus 128
            // above that: 80 is the space and 212 is T.
            if (b >= 121 && b <= 124)
                widths(out, kCode93[43 + b - 121]);
            else if (b == 125)
                widths(out, kCode93[47]);
            else if (b == 126)
                widths(out, "1111411");
            else if ((b >= 48 && b <= 80) || b >= 161)
                for (int v : code93Values(uint8_t(b <= 80 ? b - 48 : b - 128)))
                    widths(out, kCode93[v]);
            else
                return std::nullopt;
        }
        return out;
    case 11: case 24: case 25: case 26: case 27:
        for (uint8_t b : bytes) {
            const int v = code128Value(b);
            if (v < 0)
                return std::nullopt;
            widths(out, kCode128[v]);
        }
        return out;
    case 2: case 28:
        for (uint8_t b : bytes) {
            if (b == 151) {
                flags(out, "0000", wide);
            } else if (b == 152) {
                flags(out, "100", wide);
            } else if ((b >= 146 && b <= 150) || b >= 161) {
                // Pairs 00 to 04 are bytes 146 to 150 and pairs 05 to 99 are bytes 161 to 255, so
                // 179 is 23.
                const int p = b <= 150 ? b - 146 : b - 156;
                const char *hi = kI25[p / 10];
                const char *lo = kI25[p % 10];
                // The tens digit sets the five bars and the units digit the space after each: 01
                // mixes 00110 and 10001 into 0100101001. The eleventh byte stays zero and ends the
                // string.
                char both[11] = {};
                for (int i = 0; i < 5; ++i) {
                    both[2 * i] = hi[i];
                    both[2 * i + 1] = lo[i];
                }
                flags(out, both, wide);
            } else {
                return std::nullopt;
            }
        }
        return out;
    case 4:
        for (uint8_t b : bytes) {
            if (b == 96) {
                flags(out, "10", wide);
            } else if (b == 126) {
                flags(out, "010", wide);
            } else if (b >= '0' && b <= '9') {
                // Four bits, highest first. A 1 is a wide bar and a narrow space, a 0 the reverse,
                // so 5 becomes 01 10 01 10.
                for (int bit = 3; bit >= 0; --bit)
                    flags(out, ((b - '0') >> bit) & 1 ? "10" : "01", wide);
            } else {
                return std::nullopt;
            }
        }
        return out;
    case 8: // tall bars as '1', short bars as '2', each bar followed by a space
        for (uint8_t b : bytes) {
            if (b == '*') {
                out += "10";
            } else if (b >= '0' && b <= '9') {
                for (const char *p = kPostnet[b - '0']; *p; ++p)
                    out += *p == '1' ? "10" : "20";
            } else {
                return std::nullopt;
            }
        }
        return out;
    case 6: case 7: case 9: case 10: case 29:
        for (uint8_t b : bytes) {
            const auto item = upcEanItem(b);
            if (!item)
                return std::nullopt;
            out += *item;
        }
        return out;
    default:
        return std::nullopt;
    }
}

EncodeResult encode(int32_t symbology, const std::string &data, bool check, int32_t bufSize)
{
    EncodeResult r;
    // At least sixteen bytes beyond bufSize are filled with 0xEE as a guard; max keeps a negative
    // size from becoming a huge size_t.
    std::vector<uint8_t> buf(size_t(std::max(bufSize, 1)) + 16, 0xEE);
    int32_t len = -1;
    r.status = BC_Encode(symbology, data.c_str(), check ? 1 : 0, buf.data(), bufSize, &len);
    // For a size of 0 or less the scan covers the whole buffer, since nothing may be written then.
    // A changed byte replaces the status with -1, which matches neither success nor an expected
    // error number.
    for (size_t i = size_t(std::max(bufSize, 0)); i < buf.size(); ++i)
        if (buf[i] != 0xEE)
            r.status = -1; // wrote beyond the buffer
    if (r.status == 0)
        r.bytes.assign(buf.begin(), buf.begin() + len);
    return r;
}

std::vector<std::string> zintRows(const std::vector<std::string> &args)
{
    QStringList list{"--dump"};
    for (const std::string &a : args)
        list << QString::fromUtf8(a.c_str());
    QProcess p;
    p.start("zint", list);
    // waitForFinished also gives false if zint could not be started, so a missing program, a run
    // of over 20 seconds and a nonzero exit code end alike in no rows.
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    std::vector<std::string> rows;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        std::string row;
        for (char c : line) {
            int v;
            if (c >= '0' && c <= '9') v = c - '0';
            else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
            else continue;
            // Each hex digit holds four modules, highest bit first: D is 1101.
            for (int bit = 3; bit >= 0; --bit)
                row += ((v >> bit) & 1) ? '1' : '0';
        }
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

std::string zintModules(const std::vector<std::string> &args)
{
    const std::vector<std::string> rows = zintRows(args);
    // Several rows give the empty string, the same as a failed run, so a symbol dumped in more
    // than one row has to be read through zintRows.
    return rows.size() == 1 ? trimSpaces(rows.front()) : std::string();
}

std::string trimSpaces(const std::string &modules)
{
    // Hex digits hold modules in fours, so a dump can end in zeros that only fill up the last
    // digit. Cutting at the first and last bar removes them together with blank margins: 0011010
    // becomes 1101.
    const size_t first = modules.find_first_not_of('0');
    // A string without bars has to leave here, as last would be npos too and the length below
    // meaningless.
    if (first == std::string::npos)
        return {};
    const size_t last = modules.find_last_not_of('0');
    return modules.substr(first, last - first + 1);
}

} // namespace barformtest
