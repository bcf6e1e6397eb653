#pragma once
// The loaded form of the text catalogue behind classPtResource.

#include <QString>

#include <cstdint>
#include <vector>

namespace PtResourceDetail {

struct Catalogue
{
    std::vector<QString> texts;   // indexed by PtId
    std::vector<uint16_t> byName; // PtId values sorted by name without case
    QString error;                // why the compiled-in data could not be used; empty when it was
};

// Reads the compiled-in data file. Each text reads as its identifier when the data does not
// match the generated identifiers (a broken build), and error says why.
Catalogue LoadCatalogue();

} // namespace PtResourceDetail
