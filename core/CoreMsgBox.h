#pragma once
// Message boxes of the core services, through the platform's dialog service.

#include <QString>
#include <cstdint>

namespace CoreMsgBox {
// VB's MsgBox button and icon flags and results.
enum : int32_t {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbMsgBoxHelpButton = 16384,
};
enum : int16_t { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a modal message box; returns the VB result code.
int16_t Show(const QString& sPrompt, int32_t nButtons, const QString& sTitle);
}
