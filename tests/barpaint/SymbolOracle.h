#pragma once
// Test oracles for the two-dimensional symbols: module grids rendered to images, the
// readers ZXingReader and dmtxread run over many images per call, and zint's --dump.

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace barpainttest {

using Bytes = std::vector<uint8_t>;

// Rows of '1' (dark) and '0' (light) modules as an image: each module scale pixels
// wide, each row rowHeight modules high, with a light margin of quiet modules.
QImage renderGrid(const std::vector<std::string> &rows, int scale, int rowHeight, int quiet);
// The image turned a quarter counter-clockwise.
QImage rotate90(const QImage &image);

// Decodes each image; nullopt where the reader found nothing.
std::vector<std::optional<Bytes>> zxingDecode(const std::vector<QImage> &images, const char *format);
std::vector<std::optional<Bytes>> dmtxDecode(const std::vector<QImage> &images);

// zint's --dump rows for the given arguments (empty when zint fails): four modules a
// hex digit, two digits a group.
std::vector<std::string> zintDump(const std::vector<std::string> &args);

// Module rows in zint's --dump form.
std::vector<std::string> zintHex(const std::vector<std::string> &rows);

// Element widths (bar first) expanded into a module row.
std::string expandElements(const std::vector<uint8_t> &widths);

Bytes toBytes(const std::string &s);
std::string printable(const Bytes &b);

} // namespace barpainttest
