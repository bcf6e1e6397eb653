#pragma once
// classViewDisplay: opens the record grid of the current document's data source (frmDBEdit) as a
// modal window through a short-lived object. The grid window registers how it is shown; until
// it does, the user is told that the record view is not available yet.

#include <functional>

class classViewDisplay {
public:
    // Shows the record grid modally; returns when it has been closed.
    void ShowForm();

    // How the record grid is loaded and shown modally (registered by the grid window);
    // beforeShow runs once the window is made, before it shows.
    using GridWindow = std::function<void(const std::function<void()>& beforeShow)>;
    static void SetGridWindow(GridWindow show);
    static bool HasGridWindow();
};
