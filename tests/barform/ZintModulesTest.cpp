// The module sequences that the encoder's output stands for, compared with zint's.
#include "ModuleReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace barformtest;

namespace {

// One case pairs what the encoder is given with the zint arguments that must draw the same bars.
// The two sides may spell the data differently: for I2of5Odd the encoder gets 12345 and zint gets
// 012345, so the case also pins the leading zero that the encoder adds. The cases of families
// without wide elements, such as Code 128 and UPC, set wide to 0.
struct ZintCase {
    const char *name;
    int32_t symbology;
    std::string data; // Windows-1252 bytes as the encoder receives them
    bool check;
    int wide; // modules of a wide element in zint's rendering of the symbology
    std::vector<std::string> zint;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ZintCase. Without it a failing case would be printed as a dump of raw bytes.
void PrintTo(const ZintCase &c, std::ostream *os) { *os << c.name; }

class ZintModules : public ::testing::TestWithParam<ZintCase> {};

TEST_P(ZintModules, MatchZint)
{
    const ZintCase &c = GetParam();
    const EncodeResult r = encode(c.symbology, c.data, c.check);
    // The assertions run from cause to effect: a refused input, then an unknown byte, then a zint
    // failure, and only then the comparison. The has_value check must come before *ours, as
    // reading an empty optional is undefined.
    ASSERT_EQ(r.status, 0);
    const auto ours = modulesOf(c.symbology, r.bytes, c.wide);
    ASSERT_TRUE(ours.has_value()) << "a byte outside the family's alphabet";
    const std::string theirs = zintModules(c.zint);
    ASSERT_FALSE(theirs.empty()) << "zint failed";
    // Only our side is trimmed here, so the match relies on zintModules returning a string with no
    // outer spaces.
    EXPECT_EQ(trimSpaces(*ours), theirs);
}

// Belongs to the encoder's data, not to zint's arguments, which mark the fields with brackets.
// Being a separate string also keeps the hex escape apart from the digits after it, which would
// otherwise be read as part of the escape.
const std::string kZintFnc1 = "\xB9";

// Add-on digits follow the encoder's data with no separator, so length alone tells them apart:
// 0360002914512 is 11 digits plus 12, which zint takes as 03600029145+12. The literal ending in
// \x7F is split before "a" because a hex escape would swallow that letter. Case names become test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Symbols, ZintModules,
    ::testing::Values(
        ZintCase{"Code39", 12, "CODE39", false, 2, {"-b", "8", "-d", "CODE39"}},
        ZintCase{"Code39Check", 12, "CODE39", true, 2, {"-b", "8", "--vers=1", "-d", "CODE39"}},
        ZintCase{"Code39Specials", 12, "A-. $/+%Z", true, 2, {"-b", "8", "--vers=1", "-d", "A-. $/+%Z"}},
        ZintCase{"Logmars", 16, "LOGMARS-1", false, 3, {"-b", "50", "-d", "LOGMARS-1"}},
        ZintCase{"Code39Extended", 1, "Hello, World! *_`~@[]{}", false, 2,
                 {"-b", "9", "-d", "Hello, World! *_`~@[]{}"}},
        ZintCase{"Code39ExtendedControls", 1, "\x01\x0D\x1B\x1F\x7F" "a", true, 2,
                 {"-b", "9", "--vers=1", "--esc", "-d", "\\x01\\r\\e\\x1F\\x7Fa"}},
        ZintCase{"Codabar", 3, "A37859B", false, 2, {"-b", "18", "-d", "A37859B"}},
        ZintCase{"CodabarCheck", 3, "A40156-$:/.+D", true, 2, {"-b", "18", "--vers=1", "-d", "A40156-$:/.+D"}},
        ZintCase{"Code93", 5, "TEST93", false, 2, {"-b", "25", "-d", "TEST93"}},
        ZintCase{"Code93FullAscii", 5, "Hello, World! $%+/\x01\x7F", false, 2,
                 {"-b", "25", "--esc", "-d", "Hello, World! $%+/\\x01\\x7F"}},
        ZintCase{"I2of5Even", 2, "1234567890", false, 3, {"-b", "3", "-d", "1234567890"}},
        ZintCase{"I2of5Odd", 2, "12345", false, 3, {"-b", "3", "-d", "012345"}},
        ZintCase{"I2of5Check", 2, "1234", true, 3, {"-b", "3", "--vers=1", "-d", "1234"}},
        ZintCase{"Itf14", 28, "1234567890123", false, 3, {"-b", "89", "--border=0", "-d", "1234567890123"}},
        ZintCase{"Msi", 4, "1234567", false, 2, {"-b", "47", "-d", "1234567"}},
        ZintCase{"MsiTwoChecks", 4, "1234567", true, 2, {"-b", "47", "--vers=2", "-d", "1234567"}},
        ZintCase{"Code128Mixed", 11, "Hello123456", false, 0, {"-b", "20", "-d", "Hello123456"}},
        ZintCase{"Code128Digits", 11, "1234567890", false, 0, {"-b", "20", "-d", "1234567890"}},
        ZintCase{"Code128Controls", 11, "AB\tC\r\n", false, 0, {"-b", "20", "--esc", "-d", "AB\\tC\\r\\n"}},
        ZintCase{"Code128Extended", 11, "caf\xE9", false, 0, {"-b", "20", "-d", "caf\xC3\xA9"}},
        ZintCase{"Code128B", 25, "Hello", false, 0, {"-b", "60", "-d", "Hello"}},
        ZintCase{"Gs1128", 27, kZintFnc1 + "0112345678901231", false, 0,
                 {"-b", "16", "--gs1", "-d", "[01]12345678901231"}},
        ZintCase{"Gs1128Implicit", 27, "0112345678901231", false, 0,
                 {"-b", "16", "--gs1", "-d", "[01]12345678901231"}},
        ZintCase{"Gs1128TwoFields", 27, kZintFnc1 + "10ABC123" + kZintFnc1 + "3710", false, 0,
                 {"-b", "16", "--gs1", "-d", "[10]ABC123[37]10"}},
        ZintCase{"UpcA", 6, "03600029145", false, 0, {"-b", "34", "-d", "03600029145"}},
        ZintCase{"UpcAAddOn2", 6, "0360002914512", false, 0, {"-b", "34", "-d", "03600029145+12"}},
        ZintCase{"UpcAAddOn5", 6, "0360002914552495", false, 0, {"-b", "34", "-d", "03600029145+52495"}},
        ZintCase{"UpcE", 7, "425261", false, 0, {"-b", "37", "-d", "0425261"}},
        ZintCase{"UpcEWithNumberSystem", 7, "0123456", false, 0, {"-b", "37", "-d", "0123456"}},
        ZintCase{"UpcEAddOn2", 7, "12345699", false, 0, {"-b", "37", "--addongap=9", "-d", "0123456+99"}},
        ZintCase{"Ean8", 9, "9638507", false, 0, {"-b", "13", "-d", "9638507"}},
        ZintCase{"Ean13", 10, "400638133393", false, 0, {"-b", "13", "-d", "400638133393"}},
        ZintCase{"Ean13AddOn2", 10, "97801430072340", false, 0,
                 {"-b", "13", "--addongap=9", "-d", "978014300723+40"}},
        ZintCase{"Ean13AddOn5", 10, "97801430072351234", false, 0,
                 {"-b", "13", "--addongap=9", "-d", "978014300723+51234"}},
        ZintCase{"Isbn", 29, "978030640615", false, 0, {"-b", "69", "-d", "9780306406157"}}),
    [](const ::testing::TestParamInfo<ZintCase> &info) { return std::string(info.param.name); });

// PostNet: tall and short bars against zint's two rows (tall part, full bars).
TEST(ZintModules, PostnetBars)
{
    for (const char *zip : {"12345", "555551237", "12345678901"}) {
        const EncodeResult r = encode(8, zip, false);
        ASSERT_EQ(r.status, 0) << zip;
        const auto ours = modulesOf(8, r.bytes, 1);
        ASSERT_TRUE(ours.has_value());
        // In this family's module string '2' marks a short bar. Two copies are made from it: 10201
        // becomes 10001 for the tall part and 10101 for the full set of bars.
        std::string tall = *ours, all = *ours;
        for (char &m : tall)
            m = m == '2' ? '0' : m;
        for (char &m : all)
            m = m == '2' ? '1' : m;
        const std::vector<std::string> rows = zintRows({"-b", "40", "-d", zip});
        // Must hold before rows[0] and rows[1] are read.
        ASSERT_EQ(rows.size(), 2u) << zip;
        // Each row is trimmed on its own, yet they stay comparable because a PostNet symbol starts
        // and ends with a tall bar.
        EXPECT_EQ(trimSpaces(tall), trimSpaces(rows[0])) << zip;
        EXPECT_EQ(trimSpaces(all), trimSpaces(rows[1])) << zip;
    }
}

} // namespace

namespace {

// Every ASCII character 1-127 through the full-ASCII tables, against zint (in pieces
// of 32 characters, within zint's length limits).
TEST(ZintModules, FullAsciiEveryCharacter)
{
    // The windows are 1-32, 33-64, 65-96 and 97-127; std::min cuts the last one to 31 characters.
    for (int from = 1; from < 128; from += 32) {
        std::string data, escaped;
        for (int c = from; c < std::min(from + 32, 128); ++c) {
            data += char(c);
            char hex[8];
            // The doubled backslash puts a literal \x0A for character 10 into the argument, which
            // zint turns back into the byte under --esc. Control characters thus never stand raw
            // on the command line. Four characters and the terminator fit in hex.
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            escaped += hex;
        }
        // Each pair holds the encoder's symbology number and zint's number for the same family.
        // make_pair turns "9" and "25" into plain pointers; as arrays of different length they
        // could not share one list.
        for (const auto &[sym, zintSym] : {std::make_pair(1, "9"), std::make_pair(5, "25")}) {
            const EncodeResult r = encode(sym, data, false);
            ASSERT_EQ(r.status, 0);
            const auto ours = modulesOf(sym, r.bytes, 2);
            ASSERT_TRUE(ours.has_value());
            // A zint failure needs no check of its own here: its empty string cannot equal a
            // symbol that has bars.
            EXPECT_EQ(trimSpaces(*ours), zintModules({"-b", zintSym, "--esc", "-d", escaped}))
                << "symbology " << sym << " from " << from;
        }
    }
}

} // namespace
