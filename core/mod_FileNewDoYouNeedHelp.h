#pragma once
// File New's offer of the label wizard: whether to ask (the per-user setting BotherUser of
// section "FileNewDoYouNeedHelp", "True" or "False", missing means True) and the question.

#include <cstdint>

namespace mod_FileNewDoYouNeedHelp {
bool GetBotherUser();
void SaveBotherUser(bool bBother);

// The dialog's outcome: vbYes, vbNo or vbCancel, and whether "Don't ask this question each
// time." was ticked.
struct Response {
    int16_t nAnswer = 2;
    bool bDontAsk = false;
};

// vbNo at once when the user asked not to be bothered; otherwise the answer of the question's
// window (IFileNewWindows, core/CoreDialogService.h), after storing the box's state (after
// every answer, Cancel included). Without a window: vbNo.
int16_t AskAboutWizard();
}
