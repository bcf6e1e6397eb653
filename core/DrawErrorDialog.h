#pragma once
// The draw-error dialog as core code sees it. core/ui installs the window
// (frmErrDraw, through ICoreDialogs); without one (tests, unattended runs) the
// default answer is taken and traced.

#include <QString>
#include <cstdint>

struct DrawErrorRequest {
    QString sCaption;           // program title, a blank and the title
    QString sMsg;
    int16_t nError = 0;
    bool bIncludeDontShow = false;
    QString sMore;              // put before the don't-show text of the check box
    int16_t nButtonType = 1;    // 1 Ignore / Ignore To All / Abort; 2 OK
};

namespace DrawErrorDialog {
enum : int16_t { kIgnore = 1, kIgnoreToAll = 2, kAbort = 3 };

// Shows the dialog through the installed core dialogs; returns 1, 2 or 3.
int16_t Show(const DrawErrorRequest& req);
// The result of a button: type 2's OK gives 2 when the don't-show box is ticked, else 1.
int16_t ResultOf(int16_t nButtonType, int16_t nButton, bool bDontShowTicked);
}
