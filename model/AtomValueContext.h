#pragma once
// What the value computation of label objects reads from the print job and
// the documents: the current label number, the copy of the current record,
// the data-preview mode, the current document's label-file schema version,
// and the object list's creation of missing linked sub-values. The label
// document, the print loops and the data preview install their providers at
// start-up; tests set them directly.

#include <cstdint>
#include <functional>

class classAtom;
class IAtomDocument;

namespace AtomValueContext {

struct Providers {
    // The current label number of the print job, zero-based.
    std::function<int32_t()> currentLabelNumZB;
    // The copy of the current data-source record being printed, zero-based.
    std::function<int32_t()> recordCopyZB;
    // True while the data preview shows a record in the objects.
    std::function<bool()> previewDataMode;
    // Creates the missing linked sub-value nProtonID of a barcode in its
    // document and returns it (null when it cannot).
    std::function<classAtom*(IAtomDocument& doc, classAtom& owner, int16_t nProtonID)> addProton;
};

void Set(const Providers& providers);
const Providers& Get();
// Back to no providers: label 0, record copy 0, preview off, schema version 0, no creation.
void Reset();

int32_t CurrentLabelNumZB();
int32_t RecordCopyZB();
bool IsPreviewDataModeEnabled();

}
