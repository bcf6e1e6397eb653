#pragma once
// classViewDisplay: opens the record grid of the current document's data source (frmDBEdit) as a
// modal window through a short-lived object. The data windows (design/DesignWindowService.h)
// show it; until they are installed, the user is told that the record view is not available yet.

class classViewDisplay {
public:
    // Shows the record grid modally; returns when it has been closed. bChoosingToPrint: the
    // grid chooses the records of the print the user asked for (the rows marked when it closes).
    void ShowForm(bool bChoosingToPrint = false);
};
