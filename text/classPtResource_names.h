#pragma once
// Tables generated from the catalogue's data file (build/generated/text/classPtResource_names.cpp).

namespace PtResourceNames {
// The identifiers in the order of the data file, which is the order of PtId.
extern const char* const kNames[];
// One line naming the generator, the time of generation, what it wrote and what it read.
extern const char* const kGenerationDetails;
// How many data files the catalogue was generated from.
extern const int kSourceFiles;
} // namespace PtResourceNames
