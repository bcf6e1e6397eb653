#pragma once
// The text catalogue: every user-visible text of the program under its identifier,
// the same on every call and in every locale.
//
//     g_objPtResource.ID_BTN_CANCEL()            // "&Cancel"
//     g_objPtResource.Text("ID_BTN_CANCEL")      // the same, by name (any case)
//
// The texts are kept in text/resources/PtResource.txt and compiled in as a resource;
// PtId and the accessors are generated from the same file when the build is configured.
// The catalogue loads once, on first use or when start-up calls Load().

#include "text/classPtResource_ids.h"

#include <QString>
#include <QAnyStringView>

#include <cstdint>
#include <optional>

class classPtResource
{
public:
    constexpr classPtResource() = default;

    // Loads the catalogue now; later calls do nothing.
    void Load() const;

    // The text of an identifier; empty for a value outside PtId.
    QString Text(PtId id) const;
    // The text of an identifier given by name, compared without case; empty when unknown.
    QString Text(QAnyStringView name) const;
    std::optional<PtId> Find(QAnyStringView name) const;
    bool Contains(QAnyStringView name) const { return Find(name).has_value(); }
    // The identifier's name as the data file spells it.
    static const char* Name(PtId id);
    static int Count() { return kPtIdCount; }
    // False when the compiled-in data could not be read as expected (each text then reads
    // as its identifier); LoadError() says why.
    bool Loaded() const;
    QString LoadError() const;

    // Descriptions of the catalogue itself, written to the trace log at start-up.
    QString ClassAutoGenerationDetails() const;
    int16_t ClassNumSrcFiles() const;
    int16_t ClassNumSrcStrings() const;

#include "text/classPtResource_accessors.inc"
};

// The program-wide catalogue.
extern const classPtResource g_objPtResource;
