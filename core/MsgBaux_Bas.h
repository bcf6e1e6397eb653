#pragma once
// The message window with an optional check box (frmMsgBaux).

#include <QString>
#include <cstdint>

struct MsgBauxRequest {
    int16_t nButtons = 0;   // 4: Yes and No; any other value: OK alone
    QString sTitle;
    QString sMsg;
    QString sCheckCaption;  // empty: no check box
};

struct MsgBauxResult {
    int16_t nButton = 1;    // 1 OK, 6 Yes, 7 No
    bool bTicked = false;
};

namespace MsgBaux_Bas {
// Shows the window modally (through the installed core dialogs; without them the question goes
// to the dialog service, the box unticked); returns the button pressed and sets bTicked.
int16_t MsgBaux(int16_t nButtons, const QString& sTitle, const QString& sMsg, const QString& sCheckCaption,
                bool& bTicked);
}
