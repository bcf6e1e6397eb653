#pragma once
// Taking an example label in: the browser, then either a new unsaved document made from the
// chosen example (browse mode) or the example's design put into the current document, which
// keeps its own file name (wizard mode, the label wizard's "Show Examples"). Examples are read
// from a private copy, so a read-only examples folder is never asked to change.

#include "core/classEXPList.h"

#include <QString>
#include <cstdint>
#include <functional>

class frmChild;

namespace ShowExamples {
// Shows the browser and takes the chosen example in. 1 when the user cancelled (the browser or
// the overwrite question), otherwise 0 (taken in, nothing listed, or refused in editing mode).
// Start-up registers it as the program's example taker (ShowExamples::ShowExamplesDlg of
// core/classEXPList.h, which every caller uses).
int16_t TakeExampleIn(bool bWizardMode);

// The common ending on the document of window w: the program's default unit and the window's
// title refreshed; with bGiveNewName the next new file name and a document that holds nothing
// unsaved (the example as shipped), else (the wizard's document) marked changed.
void AfterExampleLoaded(frmChild& w, bool bGiveNewName);

// The browser's answer: the code (frmShwExamp::m_nRC) and, for 1, the chosen file name.
struct BrowserResult {
    int32_t nRC = 2;
    QString sFile;
};
}
