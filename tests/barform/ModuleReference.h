#pragma once
// Reference rendering of barform32 output into modules, for comparison with zint.
// The byte alphabets are those the drawing families read; the element patterns are
// typed in from the symbologies' standards. Wide elements are drawn `wide` modules.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace barformtest {

// '1' bar module, '0' space module; nullopt when a byte has no meaning for the family.
std::optional<std::string> modulesOf(int32_t symbology, const std::vector<uint8_t> &bytes, int wide);

// The encoder's bytes for data, or the status as a failure.
struct EncodeResult {
    int32_t status = 0;
    std::vector<uint8_t> bytes;
};
EncodeResult encode(int32_t symbology, const std::string &data, bool check, int32_t bufSize = 500);

// zint's --dump of one row symbol as a module string ("" when zint fails), and the
// same with leading and trailing spaces removed.
std::string zintModules(const std::vector<std::string> &args);
// Every row of zint's --dump, untrimmed.
std::vector<std::string> zintRows(const std::vector<std::string> &args);
std::string trimSpaces(const std::string &modules);

} // namespace barformtest
